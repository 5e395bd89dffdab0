/*
 * Shows the network's pay-time rules and the overrides for single branches and positions, and
 * edits both kinds through one dialog. The table in choices() drives most of it: each entry ties a
 * code key to its options, to the record member that stores it and, for some, to a minutes field.
 * A stored record becomes an editable form in formOf, the dialog changes that form, valid decides
 * whether it may be saved, and rule turns it back into a record to send. The network's rules are
 * handed in from outside, while the overrides are fetched here. Either change rebuilds the whole
 * body from the current data.
 */
#include "ui/staff/pay_time_rules.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/staff/pay_form_fields.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QShowEvent>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {
const QString kLoad = u"load"_s;

// A code key with its codes in choice order and the field some code shows.
struct Choice {
    // Also the key of this choice in the form's codes and part of its select's object name.
    QString key;
    QStringList codes;
    // Blank for a choice without minutes. It is blank for overtimeRateKind as well, which has two
    // possible fields and is treated apart in fieldShown.
    QString field{};
    // The one code under which the field is shown, checked and sent.
    QString fieldCode{};
    // The code in a rule set.
    std::optional<QString> PayTimeRule::*code = nullptr;
    // The minutes of the field in a rule set.
    std::optional<qint64> PayTimeRule::*minutes = nullptr;
};

// The order of the entries is the order of the selects in the dialog, and the order of the codes
// that of the options. An entry has a minutes member exactly when it has a field, so testing
// either will do. A new entry also needs its own case in optionCaption and choiceLabel, where an
// unknown key ends up with the texts of roundingMode.
const QList<Choice>& choices() {
    static const QList<Choice> list{
        {.key = u"payBasis"_s, .codes = {u"PLAN_FACT"_s, u"FACT"_s, u"PLAN"_s}, .code = &PayTimeRule::payBasis},
        {.key = u"earlyArrivalPay"_s,
         .codes = {u"NONE"_s, u"ALL"_s, u"FROM"_s},
         .field = u"earlyArrivalFromMinutes"_s,
         .fieldCode = u"FROM"_s,
         .code = &PayTimeRule::earlyArrivalPay,
         .minutes = &PayTimeRule::earlyArrivalFromMinutes},
        {.key = u"overtimePay"_s,
         .codes = {u"APPROVED"_s, u"NONE"_s, u"AUTO"_s},
         .field = u"overtimeThresholdMinutes"_s,
         .fieldCode = u"AUTO"_s,
         .code = &PayTimeRule::overtimePay,
         .minutes = &PayTimeRule::overtimeThresholdMinutes},
        {.key = u"overtimeRateKind"_s,
         .codes = {u"BASE"_s, u"MULTIPLIER"_s, u"AMOUNT"_s},
         .code = &PayTimeRule::overtimeRateKind},
        {.key = u"shortfallPay"_s,
         .codes = {u"WORKED"_s, u"PLAN"_s, u"GRACE"_s},
         .field = u"shortfallGraceMinutes"_s,
         .fieldCode = u"GRACE"_s,
         .code = &PayTimeRule::shortfallPay,
         .minutes = &PayTimeRule::shortfallGraceMinutes},
        {.key = u"unplannedPay"_s, .codes = {u"APPROVAL"_s, u"FACT"_s, u"NONE"_s}, .code = &PayTimeRule::unplannedPay},
        {.key = u"roundingStep"_s, .codes = {u"0"_s, u"5"_s, u"15"_s, u"30"_s}, .code = &PayTimeRule::roundingStep},
        {.key = u"roundingMode"_s, .codes = {u"NEAREST"_s, u"DOWN"_s, u"UP"_s}, .code = &PayTimeRule::roundingMode},
    };
    return list;
}

// The multiplier and the amount are stored as text and not as minutes, so the table has no place
// for them. fieldShown, formOf, valid, rule and the dialog body handle them by these names.
const QString kMultiplier = u"overtimeMultiplier"_s;
const QString kAmount = u"overtimeAmount"_s;
const QString kRateKind = u"overtimeRateKind"_s;
const QString kRoundingStep = u"roundingStep"_s;

// Whole minutes of a stored value for the texts; "N" when there are none.
QVariant storedMinutes(const std::optional<qint64>& minutes) {
    if (minutes)
        return int(*minutes);
    return u"N"_s;
}

// Whole minutes of a typed field for the option captions; "N" while it holds none.
QVariant typedMinutes(const QString& typed) {
    // Nine digits still fit an int. The limit is looser than that of minutesOk on purpose of
    // display: a typed "1000" is echoed in the caption even though valid refuses it.
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,9}"_s));
    const QString trimmed = typed.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return u"N"_s;
    return trimmed.toInt();
}

// True for a new and for an existing override. Such rules belong to a branch or a position and may
// leave values blank to follow the level above; the network's rules have no level above them.
bool ownMode(PayTimeRules::Mode mode) {
    return mode != PayTimeRules::Mode::network;
}

// The field a choice shows for its code, if any.
QString fieldShown(const PayTimeRules::Form& form, const Choice& choice) {
    const QString code = form.codes.value(choice.key);
    // This choice has a field for each of two codes and none for BASE. For the others the table
    // decides: overtimePay with AUTO gives overtimeThresholdMinutes, and with APPROVED it gives an
    // empty text, meaning no field.
    if (choice.key == kRateKind)
        return code == u"MULTIPLIER" ? kMultiplier : code == u"AMOUNT" ? kAmount : QString();
    return !choice.field.isEmpty() && code == choice.fieldCode ? choice.field : QString();
}

// Accepts whole minutes from 0 to 240: "240" passes, "241" fails the comparison and "1000" fails
// the pattern. Blank is a matter for the caller, which allows it in overrides, where the value is
// then left unset.
bool minutesOk(const QString& typed, bool emptyAllowed) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"[0-9]{1,3}"_s));
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return emptyAllowed;
    return digits.match(trimmed).hasMatch() && trimmed.toInt() <= 240;
}

// Takes one or two digits and up to three more after a comma or a point, so "2", "1,5" and
// "10.125" pass while "100" and a blank field do not.
bool multiplierOk(const QString& typed) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"[0-9]{1,2}([.,][0-9]{1,3})?"_s));
    return pattern.match(typed.trimmed()).hasMatch();
}

QString optionCaption(const PayTimeTexts& texts, const TabroStrings& kit, const QString& key,
                      const QString& code, const PayTimeRules::Form& form) {
    // Three of the choices write the typed minutes into their captions. This is why the caption
    // needs the form, and why the dialog makes the options again after every change.
    const auto typed = [&form](const QString& field) { return typedMinutes(form.fields.value(field)); };
    if (key == u"payBasis")
        return texts.payBasisOption(code);
    if (key == u"earlyArrivalPay")
        return texts.earlyArrivalOption(code, typed(u"earlyArrivalFromMinutes"_s));
    if (key == u"overtimePay")
        return texts.overtimeOption(code, typed(u"overtimeThresholdMinutes"_s));
    if (key == u"overtimeRateKind")
        return code == u"MULTIPLIER" ? texts.rateKindMultiplier()
               : code == u"AMOUNT"   ? texts.rateKindAmount()
                                     : texts.rateKindBase();
    if (key == u"shortfallPay")
        return texts.shortfallOption(code, typed(u"shortfallGraceMinutes"_s));
    if (key == u"unplannedPay")
        return texts.unplannedOption(code);
    // The codes of this choice are minutes written as text, so "15" is worded as a duration of 15.
    // Zero gets its own words.
    if (key == u"roundingStep")
        return code == u"0" ? texts.noRounding() : kit.duration(code.toInt());
    // Reached for roundingMode, the one key of the table not handled above; NEAREST takes the last
    // arm.
    return code == u"DOWN" ? texts.roundingDown()
           : code == u"UP" ? texts.roundingUp()
                           : texts.roundingNearest();
}

QString choiceLabel(const PayTimeTexts& texts, const QString& key) {
    if (key == u"payBasis")
        return texts.payBasis();
    if (key == u"earlyArrivalPay")
        return texts.earlyArrival();
    if (key == u"overtimePay")
        return texts.overtime();
    if (key == u"overtimeRateKind")
        return texts.overtimeRate();
    if (key == u"shortfallPay")
        return texts.shortfall();
    if (key == u"unplannedPay")
        return texts.unplanned();
    if (key == u"roundingStep")
        return texts.rounding();
    return texts.roundingHow();
}

QString fieldLabel(const PayTimeTexts& texts, const QString& field) {
    if (field == u"earlyArrivalFromMinutes")
        return texts.earlyFromLabel();
    if (field == u"overtimeThresholdMinutes")
        return texts.thresholdLabel();
    if (field == u"shortfallGraceMinutes")
        return texts.graceLabel();
    if (field == kMultiplier)
        return texts.multiplierLabel();
    // What remains is the overtime amount, the only other field the dialog adds.
    return texts.amountLabel();
}

// The controls of the open dialog, which follow the working values after every change.
struct SelectPart {
    // Null until the dialog body builds the control. The branch and position selects exist for a
    // new override only, and show does nothing for them otherwise.
    TabroSelect* select = nullptr;
    // Kept whole, because setParams gets the full set each time: the options, the label and the
    // callback go along with a new value.
    TabroSelectParams params{};
    void show(const QVariant& value) {
        if (!select)
            return;
        params.value = value;
        select->setParams(params);
    }
};

struct DialogControls {
    // By choice key.
    QHash<QString, SelectPart> selects;
    // By field name. The value is the box with label and input together, so hiding it leaves no
    // stray label.
    QHash<QString, QWidget*> fieldBoxes;
    // The labelled box of the rounding mode, hidden while the step is 0.
    QWidget* roundingMode = nullptr;
    // Set for a new override only: the hint that a branch or a position has to be picked.
    QWidget* pickLevel = nullptr;
    SelectPart branch;
    SelectPart position;
};

} // namespace

// ---- Data ---------------------------------------------------------------------------------------

const QStringList& PayTimeRules::ruleKeys() {
    // The names that the form uses for its codes and fields. Each code key is followed by the
    // fields its codes can bring up, so overtimeRateKind comes before the multiplier and the
    // amount.
    static const QStringList keys{u"payBasis"_s,
                                  u"earlyArrivalPay"_s,
                                  u"earlyArrivalFromMinutes"_s,
                                  u"overtimePay"_s,
                                  u"overtimeThresholdMinutes"_s,
                                  u"overtimeRateKind"_s,
                                  u"overtimeMultiplier"_s,
                                  u"overtimeAmount"_s,
                                  u"shortfallPay"_s,
                                  u"shortfallGraceMinutes"_s,
                                  u"unplannedPay"_s,
                                  u"roundingStep"_s,
                                  u"roundingMode"_s};
    return keys;
}

// Rounds an amount to whole units for reading, working on the text so that no floating point error
// comes in. Text that is not a plain decimal number, or has more than 15 whole digits, is returned
// unchanged; the 15 digits fit a qint64 with room for the rounding.
QString PayTimeRules::wholeAmount(const QString& amount) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"(-?)([0-9]{1,15})(?:\\.([0-9]*))?"_s));
    const QRegularExpressionMatch match = pattern.match(amount.trimmed());
    if (!match.hasMatch())
        return amount;
    qint64 whole = match.captured(2).toLongLong();
    const QString fraction = match.captured(3);
    // The first digit after the point is enough to decide: "1234.49" stays at 1234 and "1234.50"
    // goes to 1235. The sign is put back afterwards, so "-2.5" becomes -3, away from zero.
    if (!fraction.isEmpty() && fraction[0] >= u'5')
        ++whole;
    // The minus is dropped when the result is zero, so "-0.4" reads 0 and not -0.
    const bool negative = !match.captured(1).isEmpty() && whole != 0;
    return (negative ? u"-"_s : QString()) + groupDigits(QString::number(whole));
}

// Prepares an amount for an input field. Unlike wholeAmount it keeps every digit of the fraction,
// so "1234.50" has its whole part grouped and ends in ",50". No number is made of the digits,
// hence no limit on their count. Other text passes through unchanged.
QString PayTimeRules::amountField(const QString& amount) {
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(u"(-?)([0-9]+)(?:\\.([0-9]*))?"_s));
    const QRegularExpressionMatch match = pattern.match(amount.trimmed());
    if (!match.hasMatch())
        return amount;
    QString out = match.captured(1) + groupDigits(match.captured(2));
    if (!match.captured(3).isEmpty())
        out += u',' + match.captured(3);
    return out;
}

QList<QPair<QString, QString>> PayTimeRules::lines(const PayTimeTexts& texts, const PayTimeRule& stored,
                                                   bool withDefaults) {
    // Gives the label and text pairs of a card in a fixed order. A code that is not set gives no
    // line, so an override lists just what it changes. With the defaults filled in first, the
    // network's card shows the values in force even where none is stored.
    const PayTimeRule rules = withDefaults ? stored.withDefaults() : stored;
    QList<QPair<QString, QString>> out;
    const auto add = [&](const std::optional<QString>& code, const QString& label,
                         const std::function<QString(const QString&)>& text) {
        if (code)
            out.append({label, text(*code)});
    };
    add(rules.payBasis, texts.payBasis(), [&](const QString& c) { return texts.payBasisOption(c); });
    add(rules.earlyArrivalPay, texts.earlyArrival(), [&](const QString& c) {
        return texts.earlyArrivalOption(c, storedMinutes(rules.earlyArrivalFromMinutes));
    });
    add(rules.overtimePay, texts.overtime(), [&](const QString& c) {
        return texts.overtimeOption(c, storedMinutes(rules.overtimeThresholdMinutes));
    });
    add(rules.overtimeRateKind, texts.overtimeRate(), [&](const QString& c) {
        // Rounded for reading only. The edit dialog takes the stored amount through amountField
        // and keeps its fraction.
        const std::optional<QString>& amount = rules.overtimeAmount;
        return texts.overtimeRateOption(c, rules.overtimeMultiplier,
                                        amount ? std::optional<QString>(wholeAmount(*amount)) : std::nullopt);
    });
    add(rules.shortfallPay, texts.shortfall(), [&](const QString& c) {
        return texts.shortfallOption(c, storedMinutes(rules.shortfallGraceMinutes));
    });
    add(rules.unplannedPay, texts.unplanned(), [&](const QString& c) { return texts.unplannedOption(c); });
    // Step and mode share one line, and either of them is enough to show it. The missing one is
    // filled in for the text: an override that sets only DOWN is worded with step 0.
    if (rules.roundingStep || rules.roundingMode)
        out.append({texts.rounding(),
                    texts.roundingOption(rules.roundingStep ? QVariant(*rules.roundingStep) : QVariant(0),
                                         rules.roundingMode.value_or(u"NEAREST"_s))});
    return out;
}

PayTimeRules::Form PayTimeRules::formOf(Mode mode, const PayTimeRule& source) {
    // Turns a record into the texts the dialog edits. Every choice gets an entry, blank where the
    // record has no code, which in an override stands for following the level above.
    Form form{.mode = mode};
    // Only an existing override brings its branch and position along. A new one starts without
    // them and the user has to pick at least one.
    if (mode == Mode::existing) {
        form.branchId = source.restaurantId;
        form.positionId = source.positionId;
    }
    // A new rule starts empty; the network's fills what it leaves out with the defaults.
    const PayTimeRule rules = mode == Mode::newRule   ? PayTimeRule()
                              : mode == Mode::network ? source.withDefaults()
                                                      : source;
    for (const Choice& choice : choices()) {
        const std::optional<QString>& code = rules.*choice.code;
        form.codes.insert(choice.key, code.value_or(QString()));
        // The stored minutes are filled in even when the current code hides their field, so they
        // are there as soon as the user picks the code that shows it.
        if (choice.minutes) {
            const std::optional<qint64>& minutes = rules.*choice.minutes;
            form.fields.insert(choice.field, minutes ? QString::number(*minutes) : QString());
        }
    }
    // Shown with a comma and turned back by rule: a stored "1.5" is edited as "1,5" and sent as
    // "1.5" again.
    form.fields.insert(kMultiplier, rules.overtimeMultiplier.value_or(QString()).replace(u'.', u','));
    // The stored amount exactly: a field in whole tenge would store the rounded amount on save.
    form.fields.insert(kAmount, amountField(rules.overtimeAmount.value_or(QString())));
    return form;
}

bool PayTimeRules::valid(const Form& form) {
    const bool own = ownMode(form.mode);
    // An override with neither a branch nor a position would apply to nothing in particular. The
    // network's form skips this check, as it has neither by its nature.
    if (own && !form.branchId && !form.positionId)
        return false;
    for (const Choice& choice : choices()) {
        // Only fields that the current codes show are checked. Leftover text in a hidden field
        // does not stop the save, and rule does not send it: with overtimePay set to NONE the
        // threshold may hold anything.
        const QString field = fieldShown(form, choice);
        if (field.isEmpty())
            continue;
        const QString typed = form.fields.value(field);
        if (field == kMultiplier) {
            if (!multiplierOk(typed))
                return false;
        } else if (field == kAmount) {
            // Not below zero: an hourly amount is never negative.
            if (!rateAmount(typed))
                return false;
        } else if (!minutesOk(typed, own)) {
            return false;
        }
    }
    return true;
}

PayTimeRule PayTimeRules::rule(const Form& form) {
    // The way back from formOf. A blank code leaves its member unset, so an override goes on
    // following the level above for it. The network's rules are sent without a branch or position.
    PayTimeRule out;
    if (ownMode(form.mode)) {
        out.restaurantId = form.branchId;
        out.positionId = form.positionId;
    }
    for (const Choice& choice : choices()) {
        const QString code = form.codes.value(choice.key);
        if (!code.isEmpty())
            out.*choice.code = code;
        if (!choice.minutes)
            continue;
        const QString typed = form.fields.value(choice.field).trimmed();
        // Relies on valid having accepted the form, since toInt would turn text that is no number
        // into 0. Minutes whose field is hidden, or left blank, stay unset.
        if (!fieldShown(form, choice).isEmpty() && !typed.isEmpty())
            out.*choice.minutes = typed.toInt();
    }
    // The two overtime values exclude each other: only the one that belongs to the chosen kind is
    // sent, even if the other field still holds text.
    const QString kind = form.codes.value(kRateKind);
    if (kind == u"MULTIPLIER")
        out.overtimeMultiplier = form.fields.value(kMultiplier).trimmed().replace(u',', u'.');
    if (kind == u"AMOUNT")
        out.overtimeAmount = rateAmount(form.fields.value(kAmount));
    return out;
}

// ---- The block ----------------------------------------------------------------------------------

PayTimeRules::PayTimeRules(BusinessController& controller, PayTimeRule settings, QList<Position> positions,
                           std::function<QCoro::Task<void>()> reload, QWidget* parent)
    : AppScreen(controller, parent), _settings(std::move(settings)), _positions(std::move(positions)),
      _reload(std::move(reload)) {
    setObjectName(u"payTime"_s);
    _column = new QVBoxLayout(this);
    _column->setContentsMargins(0, 8, 0, 0);
    _column->setSpacing(0);
    // Draws at once from the settings given. The overrides are still empty at this point and come
    // with the first load.
    _redraw();
}

void PayTimeRules::setInputs(PayTimeRule settings, QList<Position> positions) {
    // Takes new settings and positions without touching the overrides, so a redraw of the tab
    // costs no further request here.
    _settings = std::move(settings);
    _positions = std::move(positions);
    _redraw();
}

void PayTimeRules::firstShow() {
    spawn(_load(), u"pay time rules"_s);
}

QCoro::Task<void> PayTimeRules::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The call holds a plain pointer to the controller and nothing of this widget.
        auto listCall = guard(this, [c = &controller()] { return PayRulesApi(*c).payTimeOverrides(); });
        const std::optional<QList<PayTimeRule>> list = co_await ticket.step(listCall);
        // With no list there is nothing to show, so the load ends here and the overrides and the
        // drawing stay as they were.
        if (!list)
            co_return;
        // The list is stored before the redraw that reads it, and the signal comes last, so
        // whoever listens finds the new overrides already on screen.
        _overrides = *list;
        _loaded = true;
        _redraw();
        Q_EMIT loadedData();
    });
}

bool PayTimeRules::_manage() const {
    // Asked again at every redraw, so a changed right shows in the buttons from the next one on.
    return RightsTable::allowsAction(controller(), u"payRules/manage"_s);
}

QWidget* PayTimeRules::_card(const QString& key, const std::function<QString(const PayTimeTexts&)>& titleOf,
                             const PayTimeRule& rules, bool withDefaults, const QString& editKey,
                             std::function<void()> edit, QWidget* below) {
    // Builds one card for the network's rules or for an override. An empty edit function leaves
    // the button out, and a null below adds nothing under the lines. The title comes as a function
    // because the card has to word it again in another language.
    const PayTimeTexts& t = Strings::of(this).payTime();
    const QString title = titleOf(t);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    auto* head = new QHBoxLayout;
    head->setSpacing(8);
    QLabel* titleLabel = themedLabel(title, 15, 600, textInk, u"payTimeTitle"_s);
    head->addWidget(titleLabel, 1);
    TabroButton* editButton = nullptr;
    if (edit) {
        auto* button = new TabroButton({.action = std::move(edit),
                                        .glyph = TabroIcon::named(u"edit"),
                                        .kind = TabroButtonKind::secondary,
                                        .compact = true,
                                        .key = editKey});
        button->setToolTip(t.edit());
        head->addWidget(button, 0, Qt::AlignTop);
        editButton = button;
    }
    column->addLayout(head);
    const QList<QPair<QString, QString>> shown = lines(t, rules, withDefaults);
    QLabel* onlyAsAbove = nullptr;
    // An override that sets nothing would leave a bare title, so one sentence takes the place of
    // the lines. It carries the object name of the first line, which is free as no line is built
    // in this case.
    if (shown.isEmpty()) {
        onlyAsAbove = themedLabel(t.onlyAsAbove(), 14, 400, mutedInk, u"payTimeLine-0"_s);
        column->addWidget(onlyAsAbove);
    }
    const auto lineText = [this](const QPair<QString, QString>& shownLine) {
        // The label in the muted colour; every part escaped, so no text becomes markup.
        return u"<span style=\"color:%1\">%2: </span>%3"_s.arg(
            theme().neutrals.muted.name(), shownLine.first.toHtmlEscaped(), shownLine.second.toHtmlEscaped());
    };
    QList<QLabel*> lineLabels;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        QLabel* line = tabroMakeLabel(inner, QString());
        line->setObjectName(u"payTimeLine-"_s + QString::number(i));
        // Set outright because the text contains a span, so Qt does not have to guess the format
        // from the content.
        line->setTextFormat(Qt::RichText);
        line->setWordWrap(true);
        followTheme(line, 14, 400, textInk);
        line->setText(lineText(shown[i]));
        column->addWidget(line);
        lineLabels << line;
    }
    if (below)
        column->addWidget(below, 0, Qt::AlignLeft);
    auto* card = new TabroCard({.child = inner, .padding = QMargins(16, 14, 16, 14)});
    card->setObjectName(key);
    // The lines carry the muted ink in their markup: worded again on a change of theme too.
    const auto retext = [this, titleOf, titleLabel, editButton, onlyAsAbove, lineLabels, lineText, rules,
                         withDefaults] {
        // Works from its own copy of the rules, so the card can be worded again after the list of
        // overrides has been replaced.
        const PayTimeTexts& now = Strings::of(this).payTime();
        titleLabel->setText(titleOf(now));
        if (editButton)
            editButton->setToolTip(now.edit());
        if (onlyAsAbove)
            onlyAsAbove->setText(now.onlyAsAbove());
        // Which lines exist depends on the codes and not on the language, so the new list matches
        // the labels one to one; the second bound keeps the loop within the labels all the same.
        const QList<QPair<QString, QString>> again = lines(now, rules, withDefaults);
        for (qsizetype i = 0; i < again.size() && i < lineLabels.size(); ++i)
            lineLabels[i]->setText(lineText(again[i]));
    };
    retextOnLanguage(card, retext);
    restyleOnTheme(card, [retext](const TabroTheme&) { retext(); });
    return card;
}

void PayTimeRules::_redraw() {
    // The old body is handed to dropLater and not deleted on the spot, as a press on one of its
    // own buttons can be what led here.
    if (_body)
        dropLater(_body);
    const PayTimeTexts& t = Strings::of(this).payTime();
    // Decides on every button below: editing the network's rules, adding an override, and editing
    // or resetting each one.
    const bool manage = _manage();
    _body = new QWidget;
    auto* column = new QVBoxLayout(_body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    QLabel* heading = themedLabel(t.title(), 17, 700, textInk, u"payTimeHeading"_s);
    column->addWidget(heading);
    auto* intro = new TabroNote(t.intro());
    column->addWidget(intro);
    // The network's card is drawn with the defaults filled in, while the override cards further
    // down are drawn without them and show only what they set themselves.
    column->addWidget(_card(
        u"payTimeNetwork"_s,
        [](const PayTimeTexts& now) { return now.overrideTitle(std::nullopt, std::nullopt); }, _settings,
        true, u"editPayTime"_s,
        manage ? std::function<void()>([this] { _edit(Mode::network, _settings); }) : std::function<void()>(),
        nullptr));
    auto* whoApproves = new TabroNote(t.whoApproves());
    column->addWidget(whoApproves);

    auto* headingLine = new QWidget;
    auto* headingRow = new QHBoxLayout(headingLine);
    headingRow->setContentsMargins(0, 8, 0, 0);
    QLabel* overrides = themedLabel(t.overrides(), 17, 700, textInk, u"payTimeOverrides"_s);
    headingRow->addWidget(overrides, 1);
    // Stays null without the manage right, and none below stays null when there are overrides. The
    // language callback tests both before using them.
    TabroButton* newOverride = nullptr;
    if (manage) {
        newOverride = new TabroButton({.label = t.newOverride(),
                                       .action = [this] { _edit(Mode::newRule, PayTimeRule()); },
                                       .glyph = TabroIcon::named(u"add"),
                                       .kind = TabroButtonKind::secondary,
                                       .key = u"newPayTimeOverride"_s});
        headingRow->addWidget(newOverride);
    }
    column->addWidget(headingLine);
    TabroNote* none = nullptr;
    if (_overrides.isEmpty()) {
        none = new TabroNote(t.noOverrides());
        none->setObjectName(u"noPayTimeOverrides"_s);
        column->addWidget(none);
    }
    // Tied to the body, whose children the captured pointers are, so that a later redraw brings
    // its own callback for its own labels.
    retextOnLanguage(_body, [this, heading, intro, whoApproves, overrides, newOverride, none] {
        const PayTimeTexts& now = Strings::of(this).payTime();
        heading->setText(now.title());
        intro->setText(now.intro());
        whoApproves->setText(now.whoApproves());
        overrides->setText(now.overrides());
        if (newOverride)
            newOverride->setLabel(now.newOverride());
        if (none)
            none->setText(now.noOverrides());
    });
    // The const view keeps the loop from detaching the list, which Qt would do for a shared one on
    // non-const access.
    for (const PayTimeRule& rule : std::as_const(_overrides)) {
        // The id goes by value into the button's action, since a load replaces the records this
        // loop runs over. It also makes the object names of the cards and buttons distinct.
        const QString id = rule.id.value_or(QString());
        TabroButton* reset = nullptr;
        if (manage) {
            reset = new TabroButton({.label = t.resetToGeneral(),
                                     .action = [this, id] { _reset(id); },
                                     .kind = TabroButtonKind::text,
                                     .compact = true,
                                     .key = u"resetPayTime-"_s + id});
            retextOnLanguage(
                reset, [this, reset] { reset->setLabel(Strings::of(this).payTime().resetToGeneral()); });
        }
        const std::optional<QString> branch = rule.restaurantName;
        const std::optional<QString> position = rule.positionName;
        column->addWidget(_card(
            u"payTimeOverride-"_s + id,
            [branch, position](const PayTimeTexts& now) { return now.overrideTitle(branch, position); }, rule,
            false, u"editPayTimeOverride-"_s + id,
            manage ? std::function<void()>([this, rule] { _edit(Mode::existing, rule); })
                   : std::function<void()>(),
            reset));
    }
    _column->addWidget(_body);
    // After a redraw the parent may already be visible, and a child added to it then stays hidden
    // until it is shown.
    _body->show();
}

QString PayTimeRules::_title(Mode mode, const PayTimeRule& rule) const {
    const PayTimeTexts& t = Strings::of(this).payTime();
    if (mode == Mode::network)
        return t.title();
    if (mode == Mode::newRule)
        return t.newOverride();
    // Names by id: a branch or position that no longer exists drops out of the title.
    std::optional<QString> branch;
    if (const std::optional<QString>& id = rule.restaurantId)
        for (const Branch& b : controller().branches())
            if (b.id == *id)
                branch = b.name;
    std::optional<QString> position;
    // A position without an id is passed over, and one without a name counts as not found, so the
    // title does not get an empty name.
    if (const std::optional<QString>& id = rule.positionId)
        for (const Position& p : _positions)
            if (!p.id.isEmpty() && p.id == *id)
                position = p.name.isEmpty() ? std::nullopt : std::optional(p.name);
    return t.overrideTitle(branch, position);
}

void PayTimeRules::_edit(Mode mode, PayTimeRule rule) {
    // Runs the whole edit as one call: the dialog, the message and then the loads that bring the
    // screen up to date. The mode and the rule are copied in, because the card that was pressed
    // can be gone after a redraw.
    calls().run(u"edit"_s, [this, mode, rule](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const Strings& strings = Strings::of(this);
        const PayTimeTexts* texts = &strings.payTime();
        const TabroStrings* kit = &TabroStrings::of(this);
        // The form is shared by the body, valid and submit, and the controls by the body and
        // follow. Both have to outlive the building of the dialog.
        auto form = std::make_shared<Form>(formOf(mode, rule));
        auto controls = std::make_shared<DialogControls>();
        // Copies of the names as they are now; the selects of an open dialog keep to this list.
        QList<std::pair<QString, QString>> branches;
        for (const Branch& b : controller().branches())
            branches.append({b.id, b.name});
        QList<std::pair<QString, QString>> positions;
        for (const Position& p : _positions)
            positions.append({p.id, p.name});
        BusinessController* c = &controller();
        const bool own = ownMode(mode);

        // Every choice shows the working value; captions echo the typed minutes; dependent
        // fields show with their code.
        // Weak: the selects' own callbacks, kept in the controls, call this.
        const auto follow = [form, weak = std::weak_ptr<DialogControls>(controls), texts, kit, own] {
            // With a shared pointer kept here the controls would hold themselves alive: they keep
            // the select parameters, those keep the change callback, and that one keeps follow.
            // The lock lasts for one run, and once the controls are gone there is nothing to do.
            const std::shared_ptr<DialogControls> controls = weak.lock();
            if (!controls)
                return;
            for (const Choice& choice : choices()) {
                auto part = controls->selects.find(choice.key);
                if (part == controls->selects.end())
                    continue;
                // The options are made anew because their captions change with the typed minutes:
                // 15 typed as the overtime threshold puts 15 into the caption of AUTO.
                part->params.options.clear();
                // The blank option matches the blank code that rule leaves unset. The network's
                // selects do not have it, since nothing lies above them.
                if (own)
                    part->params.options.emplace_back(QString(), texts->asAbove());
                for (const QString& code : choice.codes)
                    part->params.options.emplace_back(code,
                                                      optionCaption(*texts, *kit, choice.key, code, *form));
                part->show(form->codes.value(choice.key));
            }
            for (auto it = controls->fieldBoxes.begin(); it != controls->fieldBoxes.end(); ++it) {
                // A box is shown if some choice currently asks for its field. With the rate kind
                // set to MULTIPLIER the multiplier box shows and the amount box does not; with
                // BASE both are hidden.
                bool shown = false;
                for (const Choice& choice : choices())
                    shown = shown || fieldShown(*form, choice) == it.key();
                it.value()->setVisible(shown);
            }
            // Rounding to no step needs no direction. In an override a blank step keeps the mode
            // visible, because the step then comes from the level above and may not be 0.
            if (controls->roundingMode)
                controls->roundingMode->setVisible(form->codes.value(kRoundingStep) != u"0");
            // The hint shows under the same condition that makes valid refuse an override, and
            // goes as soon as either one is picked.
            if (controls->pickLevel)
                controls->pickLevel->setVisible(!form->branchId && !form->positionId);
            controls->branch.show(form->branchId.value_or(QString()));
            controls->position.show(form->positionId.value_or(QString()));
        };

        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionKey = u"savePayTime"_s,
                .body = [form, controls, texts, kit, own, mode, branches, positions,
                         follow](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                    const PayTimeTexts& t = *texts;
                    QList<QWidget*> out;
                    if (own)
                        out << new TabroNote(t.overridesNote(), true);
                    // Branch and position can be picked for a new override only. An existing one
                    // keeps its own, which formOf put into the form and rule sends back.
                    if (mode == Mode::newRule) {
                        const auto levelSelect = [&](const QString& key, const QString& label,
                                                     const QString& any,
                                                     const QList<std::pair<QString, QString>>& entries,
                                                     std::optional<QString> Form::*member) {
                            // The first option, with a blank id, stands for any branch or any
                            // position.
                            std::vector<std::pair<QVariant, QString>> options{{QString(), any}};
                            for (const auto& [id, name] : entries)
                                options.emplace_back(id, name);
                            SelectPart part{.params = {.value = QVariant(QString()),
                                                       .options = options,
                                                       .onChanged =
                                                           [form, edit, follow, member](const QVariant& v) {
                                                               edit([&] {
                                                                   // A blank id is stored as no value and not as an
                                                                   // empty text, because valid and rule take any set
                                                                   // value for a real choice.
                                                                   const QString id = v.toString();
                                                                   (*form).*member = id.isEmpty()
                                                                                         ? std::nullopt
                                                                                         : std::optional(id);
                                                               });
                                                               // Comes after the edit, as follow reads the new
                                                               // value from the form.
                                                               follow();
                                                           },
                                                       .label = label}};
                            part.select = new TabroSelect(part.params);
                            part.select->setObjectName(key);
                            out << payLabelled(label, part.select);
                            return part;
                        };
                        controls->branch = levelSelect(u"payTime-restaurant"_s, t.branchLabel(),
                                                       t.anyBranch(), branches, &Form::branchId);
                        controls->position = levelSelect(u"payTime-position"_s, t.positionLabel(),
                                                         t.anyPosition(), positions, &Form::positionId);
                        controls->pickLevel = payNote([](const Strings& s) { return s.payTime().pickLevel(); }, u"payTimePickLevel"_s);
                        out << controls->pickLevel;
                    }
                    // A field is built whatever the current code is, and follow shows or hides it.
                    // Text typed before a switch of code is therefore still there when the user
                    // switches back.
                    const auto addField = [&](const QString& field) {
                        QLineEdit* line = payField(
                            u"payTime-"_s + field, form->fields.value(field), edit,
                            [form, field](const QString& typed) { form->fields.insert(field, typed); }, true);
                        // The captions that echo these minutes follow each keystroke.
                        QObject::connect(line, &QLineEdit::textEdited, line, [follow] { follow(); });
                        // Blank in an override means following the level above, and the
                        // placeholder says so.
                        if (own)
                            line->setPlaceholderText(t.asAbove());
                        QWidget* box = payLabelled(fieldLabel(t, field), line);
                        controls->fieldBoxes.insert(field, box);
                        out << box;
                    };
                    for (const Choice& choice : choices()) {
                        // No value or options are given yet. The call of follow at the end of the
                        // body fills in both, so there is one place that makes them.
                        SelectPart part{
                            .params = {.onChanged =
                                           [form, edit, follow, key = choice.key](const QVariant& v) {
                                               edit([&] { form->codes.insert(key, v.toString()); });
                                               follow();
                                           },
                                       .label = choiceLabel(t, choice.key)}};
                        part.select = new TabroSelect(part.params);
                        part.select->setObjectName(u"payTime-"_s + choice.key);
                        controls->selects.insert(choice.key, part);
                        QWidget* labelled = payLabelled(choiceLabel(t, choice.key), part.select);
                        if (choice.key == u"roundingMode")
                            controls->roundingMode = labelled;
                        out << labelled;
                        if (!choice.field.isEmpty())
                            addField(choice.field);
                        // The table names no field for this choice, so its two are added by hand.
                        // They stand right below it, and at most one of them is visible.
                        if (choice.key == u"overtimeRateKind") {
                            addField(kMultiplier);
                            addField(kAmount);
                        }
                    }
                    // Until this call the selects are empty and no field has been hidden, so it
                    // has to run after all the controls are registered.
                    follow();
                    return out;
                },
                .valid = [form] { return valid(*form); },
                .refresh = [this] { return _load(); },
                .submit = [c, form]() -> QCoro::Task<void> {
                    // The record carries no id. An override is sent with its branch and position,
                    // and a new and an existing one go through the same call.
                    const PayTimeRule sent = PayTimeRules::rule(*form);
                    if (form->mode == Mode::network) {
                        // Names the time rules alone, so the fines and the labour target stay
                        // unset in this change.
                        auto saveCall = PayRulesApi(*c).updatePayrollSettings({.timeRules = sent});
                        co_await std::move(saveCall);
                    } else {
                        auto saveCall = PayRulesApi(*c).savePayTimeOverride(sent);
                        co_await std::move(saveCall);
                    }
                },
                .texts =
                    [screen = QPointer<const PayTimeRules>(this), mode, rule,
                     shown = _title(mode, rule)](const Strings&) {
                        // The title names branches and positions the screen holds.
                        return FormDialogTexts{.title = screen ? screen->_title(mode, rule) : shown,
                                               .actionLabel = TabroStrings::of().save()};
                    }});
        // False when nothing was saved; the edit then ends without a message or a load.
        const bool saved = co_await ticket.step(dialogCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).payTime().saved());
        // The network's rules are held by whoever created this block, so the callback has them
        // fetched again; in the shifts view that is the tab's own load. Saving an override does
        // not touch them and skips this step. The callback may also be empty.
        if (mode == Mode::network && _reload) {
            auto reloadCall = _reload();
            co_await ticket.step(reloadCall);
        }
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

void PayTimeRules::_reset(QString id) {
    // The id is part of the call's key, so the resets of different overrides are separate calls.
    // It is copied into the callback because the button and its card can go while the request
    // runs.
    calls().run(u"reset-"_s + id, [this, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto removeCall =
            guard(this, [c = &controller(), id] { return PayRulesApi(*c).removePayTimeOverride(id); });
        // If the removal did not succeed, the override stays on screen and no message is shown.
        const bool removed = co_await ticket.step(removeCall);
        if (!removed)
            co_return;
        showInfo(this, Strings::of(this).payTime().removed());
        // The card disappears through this load, which fetches the list again, and not by taking
        // the entry out here.
        auto loadCall = _load();
        co_await ticket.step(loadCall);
    });
}

#include "moc_pay_time_rules.cpp"
