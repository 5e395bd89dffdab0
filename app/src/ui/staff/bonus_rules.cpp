// The bonuses view of the pay rules tab and the dialog of a new rule or a new version.
#include "ui/staff/bonus_rules.h"

#include "async/awaiters.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/staff/staff_texts.h"
#include "state/common/business_controller.h"
#include "state/staff/pay_rules_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/message_area.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/menu/menu_chip.h"
#include "ui/staff/pay_form_fields.h"
#include "ui/staff/pay_rules_tab.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QDateTime>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;

namespace {
// The two limits only decide whether the dialog still offers its add button. bonusValid does not
// count rows, so a stored rule with more of them is still shown in full and can be saved.
constexpr int kMostTiers = 20;
constexpr int kMostConditions = 12;

// The whole text must match: one to three digits, then optionally a point or comma with one to
// four more. "12,5" and "7.25" pass; "5.", ".5", "-5" and the empty text do not.
const QRegularExpression& percentPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{1,3}([.,][0-9]{1,4})?"_s));
    return pattern;
}

// As for percentages but with up to twelve digits before the point, and again without a sign.
const QRegularExpression& thresholdPattern() {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[0-9]{1,12}([.,][0-9]{1,4})?"_s));
    return pattern;
}

// Tells zero from other amounts without parsing, so the separator does not matter: "0,00" and an
// empty text give false, "0.05" gives true.
bool hasNonZeroDigit(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });
}

// A threshold or percent as sent: trimmed, "." for ",", no spaces.
QString sentDecimal(const QString& typed) {
    QString text = typed.trimmed();
    text.replace(u',', u'.');
    text.remove(u' ');
    return text;
}

// A stored amount for a field, a trailing ".00" cut.
QString plainOf(const std::optional<QString>& value) {
    return PayRulesTab::_plain(value);
}

// For the options of the metric selects; _formulaText uses the same metric words unchanged in the
// middle of its text.
QString capital(const QString& text) {
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}
} // namespace

// The order here is the order in the selects, both for a condition's metric and for what a
// percentage is taken of. The two metrics of daily rules are not in this list; dailyParts offers
// them itself.
const QStringList& bonusMetricCodes() {
    static const QStringList codes{u"BRANCH_REVENUE"_s,
                                   u"BRANCH_ORDERS"_s,
                                   u"BRANCH_AVG_CHECK"_s,
                                   u"BRANCH_FOOD_COST_PCT"_s,
                                   u"BRANCH_WRITE_OFFS"_s,
                                   u"BRANCH_WRITE_OFF_PCT"_s,
                                   u"EMPLOYEE_SHIFTS"_s,
                                   u"EMPLOYEE_HOURS"_s,
                                   u"EMPLOYEE_DELIVERIES"_s,
                                   u"EMPLOYEE_LATE_DELIVERIES"_s,
                                   u"EMPLOYEE_LATE_DELIVERY_PCT"_s,
                                   u"EMPLOYEE_AVG_DELIVERY_MINUTES"_s,
                                   u"EMPLOYEE_BASE"_s};
    return codes;
}

// These codes are both the values of the select and what bonusBody sends as cmp; the words for
// them come from the texts.
const QStringList& bonusComparators() {
    static const QStringList codes{u">="_s, u">"_s, u"<="_s, u"<"_s, u"="_s};
    return codes;
}

// Fills the form for a new rule or from the version being replaced. The start date is always the
// one passed in, never the stored rule's own. Fields that the stored formula lacks keep the
// defaults of BonusForm.
BonusForm bonusFormOf(const std::optional<BonusRule>& rule, const QString& from) {
    BonusForm form;
    form.from = from;
    if (!rule)
        return form;
    form.isNew = false;
    form.name = rule->name;
    const BonusFormula& formula = rule->formula;
    form.daily = formula.daily();
    if (formula.metric)
        form.dayMetric = *formula.metric;
    // Drops the form's default rows, so that only stored tiers are shown.
    form.tiers.clear();
    for (const DailyTier& tier : formula.tiers)
        form.tiers.append({plainOf(tier.from), plainOf(tier.amount)});
    // The dialog draws one line per entry, so a rule without tiers still gets an empty line to
    // type in.
    if (form.tiers.isEmpty())
        form.tiers.append({QString(), QString()});
    // Kept whole, because bonusBody sends its conditions back unchanged when the form cannot show
    // them.
    form.stored = formula;
    if (!form.daily) {
        // The rows of the form can only say "all of these conditions". Any other operator, or a
        // group nested among the items, marks the formula as complex: "A and (B or C)" has a
        // group, so its conditions are shown as a note and not as rows.
        const bool plain = formula.conditionsOp == u"AND" &&
                           std::none_of(formula.items.begin(), formula.items.end(),
                                        [](const BonusConditionItem& item) { return item.group; });
        form.complex = !plain;
    }
    form.conditions.clear();
    for (const BonusConditionItem& item : formula.items) {
        // An item without a metric has nothing that a row could show. For a complex formula the
        // rows collected here are neither displayed nor sent.
        if (!item.hasMetric)
            continue;
        form.conditions.append({.cmp = item.cmp,
                                .metric = item.metric,
                                .threshold = decimalText(item.threshold.value_or(QString()))});
    }
    // Again at least one row; the dialog also offers no way to remove the last one.
    if (form.conditions.isEmpty())
        form.conditions.append(BonusCondition());
    if (formula.awardType)
        form.awardType = *formula.awardType;
    if (formula.awardOf)
        form.awardOf = *formula.awardOf;
    // Must come after awardType has been set: one text field serves both kinds of award, and the
    // type decides whether it is filled from the percentage or from the sum.
    form.awardValue = form.awardType == u"PERCENT" ? decimalText(formula.percent.value_or(QString()))
                                                   : plainOf(formula.amount);
    // Repeated ids are dropped and the order of first appearance is kept.
    for (const QString& id : rule->positionIds)
        if (!form.positions.contains(id))
            form.positions.append(id);
    return form;
}

// Blank means both halves are empty. A tier with only one half filled is neither blank nor valid,
// and bonusValid turns the whole form down for it.
bool bonusTierBlank(const QPair<QString, QString>& tier) {
    return blank(tier.first) && blank(tier.second);
}

// The amount must also hold a digit other than zero, so "0" or "0,00" is refused as a bonus. The
// threshold has no such check.
bool tierOk(const QPair<QString, QString>& tier) {
    // A bonus below zero would take money: the amount refuses a minus, the threshold keeps it.
    return amountOrNull(tier.first) && rateAmount(tier.second) && hasNonZeroDigit(tier.second);
}

// Decides whether the form can be saved, checking only the half that its kind uses. What was typed
// for the other kind may be incomplete without blocking the save.
bool bonusValid(const BonusForm& form) {
    // Counted after trimming, so one letter between spaces is too short.
    if (form.name.trimmed().size() < 2)
        return false;
    if (form.daily) {
        // At least one complete tier is needed and blank rows are ignored. A row of "100000" and
        // "5000" with an empty row below it passes; "100000" with no amount fails, even beside a
        // complete row.
        bool one = false;
        for (const auto& tier : form.tiers) {
            if (tierOk(tier))
                one = true;
            else if (!bonusTierBlank(tier))
                return false;
        }
        return one;
    }
    // For a complex formula the thresholds are not checked, since bonusBody sends the stored
    // conditions in place of the rows.
    if (!form.complex)
        for (const BonusCondition& condition : form.conditions)
            if (!thresholdPattern().match(condition.threshold.trimmed()).hasMatch())
                return false;
    const QString value = form.awardValue.trimmed();
    if (form.awardType == u"PERCENT") {
        if (!percentPattern().match(value).hasMatch())
            return false;
    } else if (!rateAmount(value)) {
        return false;
    }
    // Both patterns of award let a zero through, so an award of "0" or "0,0" is stopped here.
    return hasNonZeroDigit(form.awardValue);
}

// Builds what is sent for a new rule or a new version. A version carries no code, and takes the
// description and the restaurants from its rule, because the form has no fields for them and they
// would otherwise be missing from the draft. The form is expected to have passed bonusValid.
BonusRuleDraft bonusBody(const BonusForm& form, const std::optional<BonusRule>& rule, const QString& code) {
    BonusRuleDraft draft{.code = rule ? std::nullopt : std::optional(code),
                         .name = form.name.trimmed(),
                         .description = rule ? rule->description : std::nullopt,
                         .positionIds = form.positions,
                         .restaurantIds = rule ? rule->restaurantIds : std::nullopt,
                         .daily = form.daily,
                         .dayMetric = form.dayMetric,
                         .tiers = {},
                         .keptConditions = std::nullopt,
                         .conditions = {},
                         .awardType = form.awardType,
                         .awardValue = {},
                         .awardOf = form.awardOf,
                         .effectiveFrom = form.from};
    if (form.daily) {
        // Rows left blank are dropped here, which is why bonusValid may let them pass.
        for (const auto& tier : form.tiers)
            if (!bonusTierBlank(tier))
                draft.tiers.append({.from = amountOrNull(tier.first).value_or(QString()),
                                    .amount = amountOrNull(tier.second).value_or(QString())});
        // Tiers are sent by rising threshold whatever order they were typed in. The comparison is
        // by number: 9000 comes before 10000, which comparing the texts would turn round. Equal
        // thresholds keep their typed order.
        std::stable_sort(draft.tiers.begin(), draft.tiers.end(),
                         [](const BonusTierDraft& a, const BonusTierDraft& b) {
                             return BonusRulesSection::_compareDecimal(a.from, b.from) < 0;
                         });
        // A daily rule ends here, with the conditions and the award value left empty.
        return draft;
    }
    // Exactly one of the two is filled: the stored conditions as they came, or the rows of the
    // form.
    if (form.complex)
        draft.keptConditions = form.stored.conditions;
    else
        for (const BonusCondition& condition : form.conditions)
            draft.conditions.append({.metric = condition.metric,
                                     .cmp = condition.cmp,
                                     .threshold = sentDecimal(condition.threshold)});
    // Follows the award type, as bonusValid does: a percentage only has its separator and spaces
    // put right, a sum goes through amountOrNull.
    draft.awardValue = form.awardType == u"PERCENT" ? sentDecimal(form.awardValue)
                                                    : amountOrNull(form.awardValue).value_or(QString());
    return draft;
}

// ---- The view ---------------------------------------------------------------------------------

int BonusRulesSection::_compareDecimal(const QString& a, const QString& b) {
    const bool aNegative = a.startsWith(u'-');
    const bool bNegative = b.startsWith(u'-');
    const auto parts = [](QString text) {
        if (text.startsWith(u'-'))
            text.remove(0, 1);
        const qsizetype point = text.indexOf(u'.');
        QString whole = point < 0 ? text : text.left(point);
        const QString fraction = point < 0 ? QString() : text.mid(point + 1);
        // Leading zeros would spoil the comparison by length below: "007" becomes "7". The last
        // digit stays, so "000" becomes "0".
        while (whole.size() > 1 && whole.startsWith(u'0'))
            whole.remove(0, 1);
        return std::pair{whole, fraction};
    };
    const auto magnitude = [&parts](const QString& x, const QString& y) {
        auto [xWhole, xFraction] = parts(x);
        auto [yWhole, yFraction] = parts(y);
        // Without leading zeros the longer whole part is the larger number, and at equal length
        // the order of the texts is the order of the numbers.
        if (xWhole.size() != yWhole.size())
            return xWhole.size() < yWhole.size() ? -1 : 1;
        if (const int c = xWhole.compare(yWhole); c != 0)
            return c < 0 ? -1 : 1;
        // Fractions are filled with zeros to the same width first: for 1000.5 and 1000.25, "50" is
        // compared with "25" and the first is larger. Comparing "5" with "50" unfilled would make
        // 0.5 and 0.50 differ.
        const qsizetype width = std::max(xFraction.size(), yFraction.size());
        xFraction = xFraction.leftJustified(width, u'0');
        yFraction = yFraction.leftJustified(width, u'0');
        const int c = xFraction.compare(yFraction);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    const bool aZero = !hasNonZeroDigit(a);
    const bool bZero = !hasNonZeroDigit(b);
    // "-0" is zero.
    const bool aBelow = aNegative && !aZero;
    const bool bBelow = bNegative && !bZero;
    // With one number below zero and the other not, the sign alone decides.
    if (aBelow != bBelow)
        return aBelow ? -1 : 1;
    const int m = magnitude(a, b);
    // Below zero the larger magnitude is the smaller number: for -5 and -3 the magnitudes give 1,
    // so the result is -1.
    return aBelow ? -m : m;
}

// The code is the present time in base 36 with capital letters. The clock is read in milliseconds
// and scaled up, so the number moves in steps of 1000.
QString BonusRulesSection::_newCode() {
    const qint64 micros = payRulesNow()().toMSecsSinceEpoch() * 1000;
    return u"BONUS_"_s + QString::number(micros, 36).toUpper();
}

QString BonusRulesSection::_metricLabel(const QString& code) const {
    return Strings::of(&_tab).staff().metric(code);
}

// Puts a period rule into one sentence: each condition as metric, comparator and threshold, joined
// by commas, then the award. The strings are fetched on each call, so the sentence follows the
// language in force at that moment.
QString BonusRulesSection::_formulaText(const BonusFormula& formula) const {
    const Strings& strings = Strings::of(&_tab);
    const StaffTexts& t = strings.staff();
    QStringList conditions;
    for (const BonusConditionItem& item : formula.items) {
        // A group within the group has no words of its own here.
        if (item.group)
            continue;
        conditions << _metricLabel(item.metric) + u' ' + item.cmp + u' ' +
                          decimalText(item.threshold.value_or(QString()));
    }
    // Only "PERCENT" is shown as a share of a metric; any other type, or none, is shown as a sum
    // of money.
    const QString awardText = formula.awardType == u"PERCENT"_s
                                  ? t.percentOf(decimalText(formula.percent.value_or(QString())),
                                                _metricLabel(formula.awardOf.value_or(QString())))
                                  : moneyWhole(formula.amount, &strings.finance());
    return t.periodFormula(conditions.join(u", "_s), awardText);
}

// Gives one label for a period rule, or a small table of tiers for a daily one. The text functions
// capture copies, because they can run after the rule passed in by reference is gone.
QWidget* BonusRulesSection::_formula(const BonusRule& rule) {
    BoundTexts& texts = boundTexts(&_tab);
    const BonusFormula& formula = rule.formula;
    if (!formula.daily())
        return texts.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text, u"formulaText"_s),
                          [this, formula](const Strings&) { return _formulaText(formula); });
    // The metric decides how the first column reads: revenue thresholds are money, while delivery
    // thresholds are plain numbers. The bonus column is money in both cases.
    const bool revenue = formula.metric == u"BRANCH_DAY_REVENUE"_s;
    auto* block = new QWidget;
    block->setObjectName(u"tiers-"_s + rule.id);
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(texts.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text, u"tiersTitle"_s),
                                 [revenue](const Strings& s) { return s.staff().dailyTiersTitle(revenue); }));
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(4);
    grid->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted),
                               [revenue](const Strings& s) { return s.staff().tierColumnFrom(revenue); }),
                    0, 0);
    grid->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted), &StaffTexts::colBonus), 0, 1);
    // Row 0 holds the two headings.
    int row = 1;
    for (const DailyTier& tier : formula.tiers) {
        const std::optional<QString>& from = tier.from;
        const std::optional<QString>& amount = tier.amount;
        grid->addWidget(texts.text(inkedLabel(nullptr, QString(), 14, 400, LabelInk::text, u"tierFrom"_s),
                                   [revenue, from](const Strings& s) {
                                       return revenue ? (from ? tengeWholeOrAsIs(*from) : s.finance().none())
                                                      : decimalText(from.value_or(QString()));
                                   }),
                        row, 0);
        grid->addWidget(texts.text(inkedLabel(nullptr, QString(), 14, 600, LabelInk::text, u"tierAmount"_s),
                                   [amount](const Strings& s) {
                                       return amount ? tengeWholeOrAsIs(*amount) : s.finance().none();
                                   }),
                        row, 1);
        ++row;
    }
    // An empty third column takes up the spare width, so the two real columns stay together at the
    // left.
    grid->setColumnStretch(2, 1);
    column->addLayout(grid);
    return block;
}

// Builds the widgets of the view from the rules the tab has loaded, top to bottom, without
// parents; the caller has to place them. The buttons appear only if the user may manage pay rules.
QList<QWidget*> BonusRulesSection::_bonusesView() {
    BoundTexts& texts = boundTexts(&_tab);
    const bool manage = _tab._manage();
    QList<QWidget*> out;
    out << texts.text(new TabroNote(QString()), &StaffTexts::bonusesNote);
    if (manage) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addStretch(1);
        row->addWidget(texts.text(new TabroButton({.action = [this] { spawn(_editBonus(std::nullopt), u"bonus rule"_s); },
                                                   .glyph = TabroIcon::named(u"add"),
                                                   .kind = TabroButtonKind::secondary,
                                                   .key = u"newBonusRule"_s}),
                                  &StaffTexts::newBonusRule));
        out << line;
    }
    // The button for a new rule is already in the list by now, so the first rule can be added from
    // the empty view.
    if (_tab._bonusRules.isEmpty()) {
        auto* none = texts.text(new TabroNote(QString()), &StaffTexts::noBonusRules);
        none->setObjectName(u"noBonusRules"_s);
        out << none;
        return out;
    }
    // Grouped by code in the order each code first comes; a card shows a code's first record.
    QStringList codes;
    // The hash has no order of its own, which is why codes remembers it.
    QHash<QString, QList<BonusRule>> byCode;
    for (const BonusRule& rule : _tab._bonusRules) {
        const QString& code = rule.code;
        if (!byCode.contains(code))
            codes << code;
        byCode[code].append(rule);
    }
    for (const QString& code : codes) {
        // The reference into byCode holds because no further keys are added in this loop.
        const QList<BonusRule>& records = byCode[code];
        // A copy, since the button actions and text functions below use it long after byCode is
        // gone.
        const BonusRule rule = records.first();
        const bool archived = rule.archived();
        auto* inner = new QWidget;
        auto* column = new QVBoxLayout(inner);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
        auto* head = new QHBoxLayout;
        head->setSpacing(12);
        head->addWidget(inkedLabel(nullptr, rule.name, 15, 600, LabelInk::text, u"ruleName"_s), 1);
        auto* chip = new TabroChip(QString(), archived ? TabroStatus::neutral : TabroStatus::success);
        texts.text(chip, [archived, version = rule.version.value_or(QString())](const Strings& s) {
            return archived ? s.staff().archived() : s.staff().versionLabel(version);
        });
        chip->setObjectName(u"ruleChip"_s);
        head->addWidget(chip, 0, Qt::AlignTop);
        column->addLayout(head);
        column->addWidget(_formula(rule));
        // Counts the shown record too, so the number is mentioned from two records on: three
        // records with one code give versionsN(3).
        const int versions = int(records.size());
        column->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"ruleInfo"_s),
                                     [this, rule, versions](const Strings& s) {
                                         const StaffTexts& t = s.staff();
                                         QString info = _tab._positionsText(rule.positionIds) + u" · "_s +
                                                        PayRulesTab::_span(rule.effectiveFrom, rule.effectiveTo, t);
                                         if (versions >= 2)
                                             info += u" · "_s + t.versionsN(versions);
                                         return info;
                                     }));
        const QString reason = rule.archiveReason;
        if (archived && !reason.isEmpty())
            column->addWidget(texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"archiveReason"_s),
                                         [reason](const Strings& s) { return s.staff().archiveReason(reason); }));
        // An archived rule offers no actions. The button keys use the code, which is unique here
        // because each code has one card.
        if (manage && !archived) {
            auto* buttons = new QHBoxLayout;
            buttons->setSpacing(8);
            buttons->addStretch(1);
            buttons->addWidget(
                texts.text(new TabroButton({.action = [this, rule] { spawn(_archive(rule), u"bonus archive"_s); },
                                            .kind = TabroButtonKind::text,
                                            .compact = true,
                                            .key = u"archive-"_s + code}),
                           &StaffTexts::toArchive));
            buttons->addWidget(
                texts.text(new TabroButton({.action = [this, rule] { spawn(_editBonus(rule), u"bonus version"_s); },
                                            .kind = TabroButtonKind::secondary,
                                            .compact = true,
                                            .key = u"version-"_s + code}),
                           &StaffTexts::newVersionButton));
            column->addLayout(buttons);
        }
        auto* card = new TabroCard({.child = inner});
        card->setObjectName(u"bonus-"_s + code);
        out << card;
    }
    return out;
}

// The rule comes by value because the work goes on after the button press has returned. The steps
// are the right, the reason and then the request; leaving at either of the first two changes
// nothing.
QCoro::Task<void> BonusRulesSection::_archive(BonusRule rule) {
    return _tab.calls().runAwaited(
        u"archive-"_s + rule.code, [this, rule](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Asked again although the button is shown only to those who may manage: the rights
            // can have changed since the view was drawn.
            if (!PayRulesApi(_tab.controller()).canManagePayRules())
                co_return;
            const StaffTexts& t = Strings::of(&_tab).staff();
            auto askCall = askReason(&_tab, {.title = t.archiveRuleTitle(rule.name), .hint = t.whyArchive()});
            const std::optional<QString> reason = co_await ticket.step(askCall);
            // No reason means that the question was dismissed, so the rule stays as it is.
            if (!reason)
                co_return;
            // The request is given the controller and copies of its values rather than this
            // section, so running it does not depend on the section or on the locals here.
            BusinessController* c = &_tab.controller();
            const QString id = rule.id;
            const QString said = *reason;
            auto doneCall = _tab._chain._done(
                u"archiveRule"_s, [c, id, said] { return PayRulesApi(*c).archiveBonusRule(id, said); },
                t.ruleArchived());
            co_await ticket.step(doneCall);
        });
}

// ---- The dialog -------------------------------------------------------------------------------

namespace {
// The parts of the form that change with a switch or a row: rebuilt whole from the form's values
// (which keep everything typed), after the press that asked for it has been handled.
class BonusFormulaBox : public QWidget {
public:
    // The form is shared with the dialog's other fields, its check and its submit, so what is
    // typed here is what gets sent. The texts are held as a bare pointer and must outlive the box.
    BonusFormulaBox(std::shared_ptr<BonusForm> form, const StaffTexts* texts, FormEdit edit)
        : _form(std::move(form)), _texts(texts), _edit(std::move(edit)) {
        setObjectName(u"bonusFormula"_s);
        _column = new QVBoxLayout(this);
        _column->setContentsMargins(0, 0, 0, 0);
        _column->setSpacing(12);
        build();
    }

    // Rebuilding replaces every field, so the keyboard focus is lost; focus names the field in the
    // new part that should get it. With this box as the context of the queued call, the call is
    // dropped if the box goes first.
    void rebuild(const QString& focus = {}) {
        QMetaObject::invokeMethod(
            this,
            [this, focus] {
                // Queued after the press that asked for it, so nothing of the old part is running.
                delete _content;
                build();
                // The lookup comes after build, when the only field of that name is the new one.
                if (!focus.isEmpty())
                    if (auto* field = findChild<QLineEdit*>(focus))
                        field->setFocus();
            },
            Qt::QueuedConnection);
    }

private:
    void build() {
        _content = new QWidget(this);
        auto* column = new QVBoxLayout(_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        for (QWidget* part : _form->daily ? dailyParts() : periodParts())
            column->addWidget(part);
        _column->addWidget(_content);
        // A child made while its parent is already on screen starts hidden; showing it at once
        // lets rebuild set the focus in it.
        _content->show();
    }

    // The options show the words but carry the codes, so a change writes a code into the form. The
    // write goes through _edit like those of the other fields, so the dialog hears of it.
    QWidget* select(const QString& key, const QString& label, const QStringList& codes,
                    const std::function<QString(const QString&)>& text, const QString& value,
                    std::function<void(const QString&)> set, bool rebuilds = false) {
        std::vector<std::pair<QVariant, QString>> options;
        for (const QString& code : codes)
            options.emplace_back(code, text(code));
        auto* field = new TabroSelect({.value = value,
                                       .options = options,
                                       .onChanged =
                                           [this, set = std::move(set), rebuilds](const QVariant& v) {
                                               _edit([&] { set(v.toString()); });
                                               if (rebuilds)
                                                   rebuild();
                                           },
                                       .label = label});
        field->setObjectName(key);
        return payLabelled(label, field);
    }

    static TabroButton* plainButton(const QString& label, const TabroIcon& glyph, const QString& key,
                                    std::function<void()> press) {
        return new TabroButton({.label = label,
                                .action = std::move(press),
                                .glyph = glyph,
                                .kind = TabroButtonKind::text,
                                .key = key});
    }

    QWidget* textButton(const QString& label, const QString& key, std::function<void()> press) {
        auto* line = new QWidget;
        auto* row = new QHBoxLayout(line);
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(plainButton(label, TabroIcon::named(u"add"), key, std::move(press)));
        row->addStretch(1);
        return line;
    }

    // The fields of a daily rule: the metric, then one pair of threshold and amount per tier.
    // Changing the metric rebuilds the part, because the label of the threshold depends on it.
    QList<QWidget*> dailyParts() {
        const StaffTexts& t = *_texts;
        const std::shared_ptr<BonusForm> form = _form;
        QList<QWidget*> out;
        out << kindChoice(u"bonusDayMetric"_s,
                          {{u"BRANCH_DAY_REVENUE"_s, t.branchRevenue()}, {u"EMPLOYEE_DAY_DELIVERIES"_s, t.courierDeliveries()}},
                          form->dayMetric, _edit, [this, form](const QString& v) {
                              form->dayMetric = v;
                              rebuild();
                          });
        out << payNote(t.dayTiersNote());
        const bool revenue = form->dayMetric == u"BRANCH_DAY_REVENUE";
        // The handlers keep the index and not a reference to the tier, as appending may move the
        // list's elements. The index stays right because tiers are only ever appended here;
        // clearing both halves is how a tier is taken out.
        for (int i = 0; i < form->tiers.size(); ++i) {
            const QString n = QString::number(i);
            auto* from = payField(u"versionFrom-"_s + n, form->tiers[i].first, _edit,
                                  [form, i](const QString& v) { form->tiers[i].first = v; }, true);
            auto* amount = payField(u"versionAmount-"_s + n, form->tiers[i].second, _edit,
                                    [form, i](const QString& v) { form->tiers[i].second = v; }, true);
            out << new FieldPair({payLabelled(revenue ? t.revenueFrom() : t.deliveriesFrom(), from),
                                  payLabelled(t.bonusAmount(), amount)});
        }
        // With 19 tiers the button is still there; pressing it makes 20, and the rebuilt part
        // comes without it.
        if (form->tiers.size() < kMostTiers)
            out << textButton(t.moreTier(), u"addBonusTier"_s, [this, form] {
                // The row is added before the name is worked out: with one tier, the append makes
                // two and the focus goes to "versionFrom-1".
                _edit([&] { form->tiers.append({QString(), QString()}); });
                rebuild(u"versionFrom-"_s + QString::number(form->tiers.size() - 1));
            });
        return out;
    }

    // The fields of a period rule: the conditions, then the award. For a complex formula a note
    // takes the place of the conditions, while the award can still be changed.
    QList<QWidget*> periodParts() {
        const StaffTexts& t = *_texts;
        const std::shared_ptr<BonusForm> form = _form;
        const StaffTexts* texts = _texts;
        QList<QWidget*> out;
        out << payNote(form->complex ? t.complexNote() : t.allConditionsNote(), u"conditionsNote"_s);
        const auto metricText = [texts](const QString& code) { return capital(texts->metric(code)); };
        if (!form->complex) {
            for (int i = 0; i < form->conditions.size(); ++i) {
                const QString n = QString::number(i);
                out << select(u"conditionMetric-"_s + n, t.metricField(), bonusMetricCodes(), metricText,
                              form->conditions[i].metric, [form, i](const QString& v) { form->conditions[i].metric = v; });
                auto* line = new QWidget;
                auto* row = new QHBoxLayout(line);
                row->setContentsMargins(0, 0, 0, 0);
                row->setSpacing(8);
                row->addWidget(select(u"conditionCmp-"_s + n, t.condition(), bonusComparators(),
                                      [texts](const QString& code) { return texts->comparator(code); },
                                      form->conditions[i].cmp, [form, i](const QString& v) { form->conditions[i].cmp = v; }),
                               1);
                row->addWidget(payLabelled(t.threshold(),
                                        payField(u"conditionValue-"_s + n, form->conditions[i].threshold, _edit,
                                                 [form, i](const QString& v) { form->conditions[i].threshold = v; }, true)),
                               1);
                // The button is missing on a single condition, so the list cannot become empty
                // through the dialog.
                if (form->conditions.size() > 1) {
                    auto* remove = plainButton(QString(), TabroIcon::named(u"close"), u"removeCondition-"_s + n, [this, form, i] {
                        // The later conditions move up by one. The rebuild gives them new names
                        // and handlers: after removing row 1 of rows 0 to 2, the old row 2 is
                        // drawn as row 1.
                        _edit([&] { form->conditions.removeAt(i); });
                        rebuild();
                    });
                    remove->setToolTip(t.removeCondition());
                    // A button of its icon alone: its face is named by the tooltip's words.
                    remove->face()->setAccessibleName(t.removeCondition());
                    row->addWidget(remove, 0, Qt::AlignBottom);
                }
                out << line;
            }
            if (form->conditions.size() < kMostConditions)
                out << textButton(t.moreCondition(), u"addCondition"_s, [this, form] {
                    _edit([&] { form->conditions.append(BonusCondition()); });
                    rebuild(u"conditionValue-"_s + QString::number(form->conditions.size() - 1));
                });
        }
        // Switching the type keeps the number typed: 10 entered as a sum becomes 10 percent. The
        // rebuild changes the label and brings in or removes the select for what the percentage is
        // taken of.
        out << kindChoice(u"awardType"_s, {{u"FIXED"_s, t.fixedSum()}, {u"PERCENT"_s, t.percent()}}, form->awardType, _edit,
                          [this, form](const QString& v) {
                              form->awardType = v;
                              rebuild();
                          });
        const bool percent = form->awardType == u"PERCENT";
        out << payLabelled(percent ? t.percent() : t.bonusSum(),
                        payField(u"versionAward"_s, form->awardValue, _edit,
                                 [form](const QString& v) { form->awardValue = v; }, true));
        if (percent)
            out << select(u"awardOf"_s, t.percentFrom(), bonusMetricCodes(), metricText, form->awardOf,
                          [form](const QString& v) { form->awardOf = v; });
        return out;
    }

    std::shared_ptr<BonusForm> _form;
    const StaffTexts* _texts;
    FormEdit _edit;
    QVBoxLayout* _column;
    QWidget* _content = nullptr;
};
} // namespace

// Serves both cases: without a rule it creates one, with a rule it adds a version. It is no
// coroutine itself but hands back the task of the chain, or a finished one when the user may not
// manage pay rules.
QCoro::Task<void> BonusRulesSection::_editBonus(std::optional<BonusRule> rule) {
    if (!PayRulesApi(_tab.controller()).canManagePayRules())
        return doneTask();
    const StaffTexts& t = Strings::of(&_tab).staff();
    const StaffTexts* texts = &t;
    // Shared, because the fields, the check and the submit all work on the same values. The start
    // date is preset to tomorrow for a version as well.
    auto form = std::make_shared<BonusForm>(bonusFormOf(rule, PayRulesTab::_tomorrow()));
    // If the positions are not loaded the dialog opens without chips; ids from the rule stay in
    // the form and are sent all the same.
    const QList<Position> positions = _tab._positions.value_or(QList<Position>());
    auto errors = std::make_shared<FormErrors>();
    BusinessController* c = &_tab.controller();
    const QString ruleId = rule ? rule->id : QString();
    // Made once as the dialog opens and not at each submit, so saving again after an error sends
    // the same code.
    const QString code = rule ? QString() : _newCode();
    return _tab._chain._formThenLoad(
        u"editBonus"_s,
        FormDialogParams{
            .actionKey = u"saveVersion"_s,
            .body = [texts, form, positions, errors](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                const StaffTexts& t = *texts;
                QList<QWidget*> out;
                out << payNote([isNew = form->isNew](const Strings& s) { return isNew ? s.staff().bonusNewNote() : s.staff().bonusVersionNote(); }, u"bonusNote"_s, 14);
                out << payCaption([](const Strings& s) { return s.staff().nameLabel(); })
                    << payField(u"bonusName"_s, form->name, edit, [form](const QString& v) { form->name = v; });
                // Created before the choice of kind, whose handler needs it, though it is added
                // below it.
                auto* formula = new BonusFormulaBox(form, texts, edit);
                // Only a new rule can choose its kind; a version keeps the one it has.
                if (form->isNew)
                    out << kindChoice(u"bonusKind"_s, {{u"daily"_s, t.everyDay()}, {u"period"_s, t.forPeriod()}},
                                      form->daily ? u"daily"_s : u"period"_s, edit,
                                      [form, formula](const QString& v) {
                                          // Only the flag changes. Tiers and conditions both stay
                                          // in the form, so switching back shows what was typed
                                          // before.
                                          form->daily = v == u"daily";
                                          formula->rebuild();
                                      });
                out << formula;
                out << inkedLabel(nullptr, t.positions(), 15, 600, LabelInk::text);
                auto* chips = new QWidget;
                chips->setObjectName(u"bonusPositions"_s);
                auto* wrap = new WrapLayout(chips, 8);
                auto* note = payNote(QString(), u"positionsNote"_s);
                // No selection stands for all positions, and the note says so; it is worked out
                // anew after each press on a chip.
                const auto noteText = [texts, form, note] {
                    note->setText(form->positions.isEmpty() ? texts->allPositionsNote() : texts->selectedPositionsNote());
                };
                for (const Position& position : positions) {
                    const QString id = position.id;
                    auto* chip = new MenuChip(position.name, u"bonusPosition-"_s + id, chips);
                    // Set before the signal is connected, so filling in the stored state does not
                    // count as an edit.
                    chip->setChecked(form->positions.contains(id));
                    QObject::connect(chip, &QAbstractButton::toggled, chip, [edit, form, id, noteText](bool on) {
                        edit([&] {
                            // Guards against a second entry for an id that the form already holds.
                            if (on && !form->positions.contains(id))
                                form->positions.append(id);
                            if (!on)
                                form->positions.removeAll(id);
                        });
                        noteText();
                    });
                    wrap->addWidget(chip);
                }
                noteText();
                out << chips << note;
                out << new DatePickField({.label = t.validFrom(),
                                          .value = form->from,
                                          .onChanged = [form, edit](const QString& day) {
                                              edit([&] { form->from = day; });
                                          },
                                          .key = u"versionStart"_s});
                // Shows errors filed under "formula" in the same object that the dialog is given.
                out << new FormFieldError(errors, u"formula"_s);
                return out;
            },
            .valid = [form] { return bonusValid(*form); },
            .errors = errors,
            .refresh = [this] { return _tab._load(); },
            .submit = [c, form, rule, ruleId, code]() -> QCoro::Task<void> {
                // Built at the moment of saving, so it holds the latest values of the form; after
                // a failed attempt the next one builds it anew.
                const BonusRuleDraft body = bonusBody(*form, rule, code);
                if (rule) {
                    auto versionCall = PayRulesApi(*c).newBonusRuleVersion(ruleId, body);
                    co_await std::move(versionCall);
                } else {
                    auto createCall = PayRulesApi(*c).createBonusRule(body);
                    co_await std::move(createCall);
                }
            },
            .texts =
                [rule](const Strings& s) {
                    const StaffTexts& t = s.staff();
                    return FormDialogTexts{.title = rule ? t.newVersionTitle(rule->name) : t.newBonusRule(),
                                           .actionLabel = t.saveFromDate()};
                }},
        [this, rule] {
            return rule ? Strings::of(&_tab).staff().versionSaved() : Strings::of(&_tab).staff().bonusSaved();
        });
}
