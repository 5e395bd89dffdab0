/*
 * Shows the bonus program's current settings, its tiers and the cashback rules, and sends a new
 * version of the settings, a new rule or the archiving of one. A load goes through _took() into
 * _fill(), which copies the server's version into the form; an edit sets _dirty, and _apply() then
 * brings notes, errors and buttons in line with the state. What the user types is kept in three
 * places: the line edits of _fields, the _tiers list and the three switch members; draft() gathers
 * them for saving. Presses that open a dialog or replace widgets are queued, so they run after the
 * pressed control has finished its own handling.
 */
#include "ui/loyalty/program_tab.h"

#include "api/core_api.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_errors.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "ui/common/tab_frame.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "ui/crm/crm_labels.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"

#include <QBoxLayout>
#include <QCoro/QCoroTask>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <exception>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The names under which this tab runs its calls; saving() asks about kSave to learn whether a
// version is on its way.
const QString kLoad = u"load"_s;
const QString kSave = u"save"_s;
const QString kRule = u"rule"_s;
const QString kArchive = u"archive"_s;

// The settings and the rules, asked side by side (tasks run as soon as they are made): the tab
// shows once both came. Both are awaited whatever the first one's end, so neither is left running.
QCoro::Task<std::pair<LoyaltySettings, QList<CashbackRule>>> settingsAndRules(BusinessController* c) {
    auto settingsCall = LoyaltyApi(*c).loyaltySettings();
    auto rulesCall = LoyaltyApi(*c).cashbackRules();
    std::optional<LoyaltySettings> settings;
    // A co_await may not stand inside a catch block, so a failure is kept here and thrown again
    // once the second task has been awaited too.
    std::exception_ptr failed;
    try {
        settings = co_await std::move(settingsCall);
    } catch (...) {
        failed = std::current_exception();
    }
    QList<CashbackRule> rules;
    std::exception_ptr rulesFailed;
    try {
        rules = co_await std::move(rulesCall);
    } catch (...) {
        rulesFailed = std::current_exception();
    }
    // The settings' failure is the one told, as when they were asked first.
    if (failed)
        std::rethrow_exception(failed);
    if (rulesFailed)
        std::rethrow_exception(rulesFailed);
    // The settings hold a value here: had the first await thrown, its failure would have been
    // rethrown above.
    co_return std::pair(*settings, rules);
}

// An amount text from 0 to 100, compared exactly.
bool percentInRange(const QString& typed) {
    // Both ends belong to the range: "0" and "100" pass, "101" does not. Text that is no amount
    // counts as out of range.
    const std::optional<QString> amount = amountOrNull(typed);
    if (!amount)
        return false;
    try {
        const Money value = Money::parse(*amount);
        return value >= Money::zero && value <= Money::parse(u"100"_s);
    } catch (const std::exception&) {
        // More digits than any amount holds.
        return false;
    }
}

// Gives the error text, or nothing when the number is good. With a minimum of 7, "7" passes, while
// "6" and "abc" get the same message.
std::optional<QString> wholeAtLeast(const QString& text, qint64 minimum, const BonusTexts& t) {
    const std::optional<qint64> value = ProgramTab::wholeNumber(text);
    if (value && *value >= minimum)
        return std::nullopt;
    return t.wholeNumber();
}

// A plain-text label in the ink, re-coloured on every change of theme.
QLabel* styled(QWidget* parent, int size, int weight, ThemeInk ink, bool wrap = true) {
    return followTheme(tabroMakeLabel(parent, QString(), wrap), size, weight, std::move(ink));
}

// The rule dialog's input as it was typed; ruleOf() turns it into the request and ruleReady()
// tells whether it can be sent.
struct RuleForm {
    QString code;
    QString name;
    bool fixed = false;
    QString value;
    QString minAmount;
    // In the order chosen; a code chosen again after being cleared goes last.
    QStringList channels;
};

NewCashbackRule ruleOf(const RuleForm& form) {
    // A form that ruleReady() accepts has amounts that parse, so the empty fallbacks are not
    // reached for it.
    NewCashbackRule rule{.code = form.code,
                         .name = form.name.trimmed(),
                         .fixed = form.fixed,
                         .value = amountOrNull(form.value).value_or(QString()),
                         .channels = form.channels};
    // An empty minimum leaves the field of the request unset, which is different from sending an
    // empty amount.
    if (!form.minAmount.isEmpty())
        rule.minAmount = amountOrNull(form.minAmount).value_or(QString());
    return rule;
}

// The name is measured without its outer spaces, so " A " is too short. The minimum sum may be
// left empty, but once something is typed it has to be an amount.
bool ruleReady(const RuleForm& form) {
    return ProgramTab::ruleCodeValid(form.code) && form.name.trimmed().size() >= 2 &&
           amountOrNull(form.value) && (form.minAmount.isEmpty() || amountOrNull(form.minAmount));
}

// A channel chip of the rule dialog, selected while its code is chosen.
void setChannelChip(TabroFilterChip* chip, std::shared_ptr<RuleForm> form, FormEdit edit, QString code,
                    QString label) {
    // Whether the chip is selected is worked out from the form at this moment. The handler
    // therefore calls this function again after a press, or the chip would keep the parameters
    // from before it.
    chip->setParams({.label = label,
                     .selected = form->channels.contains(code),
                     .onChanged =
                         [chip, form, edit, code, label](bool on) {
                             edit([&] {
                                 // Removing the code first keeps it in the list at most once, even
                                 // if the chip reports "on" twice. With POS and WEB chosen,
                                 // clearing POS and choosing it again gives WEB, POS.
                                 form->channels.removeAll(code);
                                 if (on)
                                     form->channels.append(code);
                             });
                             // Not from inside the chip's own press.
                             QMetaObject::invokeMethod(
                                 chip, [=] { setChannelChip(chip, form, edit, code, label); },
                                 Qt::QueuedConnection);
                         },
                     .key = u"ruleChannel-"_s + code});
}

// Makes a line edit that passes each change of its text to the keeper, inside the dialog's edit
// wrapper. It has no parent yet; the caller places it in a field of the dialog.
QLineEdit* dialogEdit(const QString& key, const FormEdit& edit, std::function<void(const QString&)> keep) {
    auto* input = new QLineEdit;
    input->setObjectName(key);
    QObject::connect(input, &QLineEdit::textChanged, input,
                     [edit, keep](const QString& text) { edit([&] { keep(text); }); });
    return input;
}

} // namespace

// A text field of the form: label, input, help and its error line.
struct ProgramTab::Field {
    // The key ties everything together: it is the object name of the input, the name _fill() and
    // draft() look up, and what _fieldError() chooses its check by. Renaming it in one place
    // breaks the others without a compile error.
    QString key;
    std::function<QString(const BonusTexts&)> label;
    std::function<QString(const BonusTexts&)> help;
    QWidget* box = nullptr;
    LabeledField* labeled = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* helpLabel = nullptr;
    QLabel* error = nullptr;
};

// The rule dialog makes its channel chips in this order, and the codes go into the rule as they
// are written here.
const QStringList& ProgramTab::channelCodes() {
    static const QStringList codes{u"POS"_s, u"OPERATOR"_s, u"WEB"_s, u"APP"_s, u"AGGREGATOR"_s, u"KIOSK"_s};
    return codes;
}

// Drops the zeros at the end of a decimal text: "10.50" becomes "10.5" and "5.00" becomes "5".
// Text without a point has to go back untouched, since the pattern would otherwise cut "100" down
// to "1".
QString ProgramTab::_plain(const QString& text) {
    if (!text.contains(u'.'))
        return text;
    static const QRegularExpression trailing(u"\\.?0+$"_s);
    QString plain = text;
    const QRegularExpressionMatch match = trailing.match(plain);
    if (match.hasMatch())
        plain.remove(match.capturedStart(), match.capturedLength());
    return plain;
}

// Outer spaces are allowed; a plus sign, a point or empty text is not. Negative numbers are
// accepted, so callers check their own minimum: " -5 " gives -5.
std::optional<qint64> ProgramTab::wholeNumber(const QString& text) {
    static const QRegularExpression digits(QRegularExpression::anchoredPattern(u"-?[0-9]+"_s));
    const QString trimmed = text.trimmed();
    if (!digits.match(trimmed).hasMatch())
        return std::nullopt;
    bool ok = false;
    // The pattern sets no limit on length, so a number of thirty digits gets this far; the
    // conversion then fails and the text counts as no number.
    const qint64 value = trimmed.toLongLong(&ok);
    return ok ? std::optional<qint64>(value) : std::nullopt;
}

// Gives the first problem of one tier, so a row shows one message at a time. The index has to lie
// within the list.
std::optional<QString> ProgramTab::_tierError(const QList<Tier>& tiers, qsizetype index,
                                              const BonusTexts& t) {
    const Tier& tier = tiers[index];
    if (tier.name.trimmed().size() < 2)
        return t.tierNameRequired();
    const std::optional<qint64> minimum = wholeNumber(tier.minOrders);
    if (!minimum || *minimum < 0)
        return t.wholeNumber();
    if (!percentInRange(tier.percent))
        return t.percentRange();
    if (index > 0) {
        // Minimums must rise strictly from tier to tier: after 5, another 5 is refused and 6
        // passes. When the tier before holds no number, this one is not blamed, as that row
        // reports its own error.
        const std::optional<qint64> above = wholeNumber(tiers[index - 1].minOrders);
        if (above && *above >= *minimum)
            return t.tierOrdersUp();
    }
    return std::nullopt;
}

// A capital Latin letter followed by 1 to 63 capitals, digits or underscores, so 2 to 64
// characters in all. "BONUS_10" passes; "A", "1A" and "bonus" do not.
bool ProgramTab::ruleCodeValid(const QString& code) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"[A-Z][A-Z0-9_]{1,63}"_s));
    return pattern.match(code).hasMatch();
}

ProgramTab::ProgramTab(BusinessController& c, QWidget* parent) : AppScreen(c, parent) {
    setObjectName(u"programTab"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _pageLoading = new PageLoading(this, nullptr, this);
    _pageLoading->setObjectName(u"programLoading"_s);
    _root->addWidget(_pageLoading);
    // The widgets have to exist before the rest of the constructor: the next line hides the scroll
    // area, and retranslate() writes to the switch rows. The scroll area stays hidden until
    // _took() has settings to show.
    _build();
    _scroll->hide();
    // A call that starts or ends changes what the save bar has to offer, so the state is applied
    // again.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { _apply(); });
    // The desktop's pull to refresh: the refresh key anywhere in the tab.
    auto* refresh = new QShortcut(QKeySequence::Refresh, this);
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { spawn(_load(), u"bonus program"_s); });
    retranslate();
    spawn(_load(), u"bonus program"_s);
}

// Makes the widgets that stay for the tab's whole life. The tier rows, the rule rows and the save
// bar depend on data and are made later by _drawTiers(), _drawRules() and _makeSaveBar().
void ProgramTab::_build() {
    _scroll = new QScrollArea(this);
    _scroll->setObjectName(u"program"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(pagePadding(this));
    column->setSpacing(16);
    _scroll->setWidget(page);
    _root->addWidget(_scroll, 1);

    _header = styled(page, 14, 400, mutedInk);
    _header->setObjectName(u"loyaltySettings"_s);
    column->addWidget(_header);

    // Makes one text field and enters it in _fields. From then on valid() and _apply() include it
    // by themselves, but its value must still be set in _fill(), read in draft() and given a check
    // in _fieldError(); a key without a check there counts as correct.
    const auto field = [this](QString key, std::function<QString(const BonusTexts&)> label,
                              std::function<QString(const BonusTexts&)> help) {
        auto f =
            std::make_shared<Field>(Field{.key = key, .label = std::move(label), .help = std::move(help)});
        f->box = new QWidget;
        auto* boxColumn = new QVBoxLayout(f->box);
        boxColumn->setContentsMargins(0, 0, 0, 0);
        boxColumn->setSpacing(4);
        f->edit = new QLineEdit;
        f->edit->setObjectName(key);
        f->labeled = new LabeledField(QString(), f->edit);
        boxColumn->addWidget(f->labeled);
        f->helpLabel = styled(f->box, 12, 400, mutedInk);
        // The binding holds a bare pointer to the Field. The shared pointer stored in _fields
        // keeps it alive after this lambda returns.
        boundTexts(this).bind(f->labeled, [f = f.get()](const Strings& s) {
            const QString label = f->label(s.bonus());
            f->labeled->setLabel(label);
            f->edit->setAccessibleName(label);
            f->helpLabel->setText(f->help(s.bonus()));
        });
        boxColumn->addWidget(f->helpLabel);
        f->error = styled(f->box, 13, 400, statusInk(TabroStatus::problem));
        f->error->setObjectName(key + u"Error"_s);
        // Hidden explicitly from the start, because _apply() compares isHidden() with the new
        // error to see whether a line appears or goes.
        f->error->hide();
        boxColumn->addWidget(f->error);
        // textEdited is sent for the user's typing but not for setText(), so _fill() can write
        // into the field without marking the form as edited.
        connect(f->edit, &QLineEdit::textEdited, this, [this] { _edited(); });
        _fields.push_back(f);
        return f->box;
    };

    // The settings card.
    auto* settingsBody = new QWidget;
    auto* settingsColumn = new QVBoxLayout(settingsBody);
    settingsColumn->setContentsMargins(0, 0, 0, 0);
    settingsColumn->setSpacing(12);
    BoundTexts& texts = boundTexts(this);
    settingsColumn->addWidget(texts.text(styled(settingsBody, 17, 600, textInk), &BonusTexts::bonusesTitle));
    settingsColumn->addWidget(
        new FieldGrid({field(u"lifetimeDays"_s, &BonusTexts::lifetime, &BonusTexts::lifetimeHelp),
                       field(u"spendMaxPercent"_s, &BonusTexts::share, &BonusTexts::shareHelp),
                       field(u"welcomePoints"_s, &BonusTexts::welcome, &BonusTexts::welcomeHelp),
                       field(u"reviewPoints"_s, &BonusTexts::review, &BonusTexts::reviewHelp),
                       field(u"expiryReminderDays"_s, &BonusTexts::reminder, &BonusTexts::reminderHelp)},
                      260));
    // The row gets just its value here. Its title and its handler come from _setSwitches(), which
    // the constructor reaches through retranslate().
    const auto switchRow = [&](const QString& key, bool* value) {
        auto* row = new TabroSwitchRow({.value = *value});
        row->setObjectName(key);
        settingsColumn->addWidget(row);
        return row;
    };
    _earnWithSpendRow = switchRow(u"earnWithSpend"_s, &_earnWithSpend);
    _spendWithPromotionsRow = switchRow(u"spendWithPromotions"_s, &_spendWithPromotions);
    _earnOnAggregatorsRow = switchRow(u"earnOnAggregators"_s, &_earnOnAggregators);
    settingsColumn->addStretch(1);
    _settingsCard = new TabroCard({.child = settingsBody});
    _settingsCard->setObjectName(u"settingsCard"_s);

    // The tiers card.
    auto* tiersBody = new QWidget;
    auto* tiersColumn = new QVBoxLayout(tiersBody);
    tiersColumn->setContentsMargins(0, 0, 0, 0);
    tiersColumn->setSpacing(12);
    tiersColumn->addWidget(texts.text(styled(tiersBody, 17, 600, textInk), &BonusTexts::tiers));
    _tiersNote = styled(tiersBody, 13, 400, mutedInk);
    _tiersNote->setObjectName(u"tiersNote"_s);
    tiersColumn->addWidget(_tiersNote);
    _windowBox = field(u"tierWindowDays"_s, &BonusTexts::window, &BonusTexts::windowHelp);
    // Left-aligned by the stretch beside it: an aligned item would lose its height for width.
    auto* windowRow = new QHBoxLayout;
    windowRow->setContentsMargins(0, 0, 0, 0);
    windowRow->addWidget(_windowBox, 1);
    windowRow->addStretch(0);
    tiersColumn->addLayout(windowRow);
    _tierBox = new QWidget;
    _tierRows = new QVBoxLayout(_tierBox);
    _tierRows->setContentsMargins(0, 0, 0, 0);
    _tierRows->setSpacing(12);
    tiersColumn->addWidget(_tierBox);
    _addTierButton = new TabroButton(
        {.glyph = TabroIcon::named(u"add"), .kind = TabroButtonKind::text, .key = u"addTier"_s});
    tiersColumn->addWidget(_addTierButton, 0, Qt::AlignLeft);
    tiersColumn->addStretch(1);
    _tiersCard = new TabroCard({.child = tiersBody});
    _tiersCard->setObjectName(u"tiersCard"_s);
    // The layout of the tier rows depends on the width of this card, which can change without a
    // change of the window's width class. eventFilter() watches its resizes.
    _tiersCard->installEventFilter(this);

    _cards = new QWidget(page);
    _cards->setObjectName(u"programCards"_s);
    // Stacked, the tiers stand above the settings: bottom to top keeps one order of the two.
    _cardsLayout = new QBoxLayout(QBoxLayout::BottomToTop, _cards);
    _cardsLayout->setContentsMargins(0, 0, 0, 0);
    _cardsLayout->setSpacing(16);
    _cardsLayout->addWidget(_settingsCard, 1);
    _cardsLayout->addWidget(_tiersCard, 1);
    column->addWidget(_cards);

    // The change card, while the form holds edits.
    auto* changeBody = new QWidget;
    // The column is kept as a member because _makeSaveBar() adds the save bar below the comment
    // field later.
    _changeColumn = new QVBoxLayout(changeBody);
    _changeColumn->setContentsMargins(0, 0, 0, 0);
    _changeColumn->setSpacing(12);
    _changeColumn->addWidget(field(u"settingsComment"_s, &BonusTexts::change, &BonusTexts::changeHelp));
    _changeCard = new TabroCard({.child = changeBody});
    _changeCard->setObjectName(u"changeCard"_s);
    _changeCard->hide();
    column->addWidget(_changeCard);

    // The cashback rules.
    auto* rulesHead = new QHBoxLayout;
    rulesHead->addWidget(texts.text(styled(page, 17, 600, textInk, false), &BonusTexts::cashbackRules), 1);
    auto* newRule = new TabroButton(
        {.action = [this] { QMetaObject::invokeMethod(this, &ProgramTab::_newRule, Qt::QueuedConnection); },
         .glyph = TabroIcon::named(u"add"),
         .key = u"newRule"_s},
        page);
    rulesHead->addWidget(texts.text(newRule, &CrmTexts::rule));
    column->addLayout(rulesHead);
    _noRules = texts.text(styled(page, 14, 400, mutedInk), &CrmTexts::noRules);
    _noRules->setObjectName(u"noRules"_s);
    column->addWidget(_noRules);
    _ruleList = new TabroRowList({}, page);
    _ruleList->setObjectName(u"cashbackRules"_s);
    // The rules' row values are worded from the rules read.
    boundTexts(this).bind(_ruleList, [this](const Strings&) {
        // Before the first load there are no rules to word; _took() draws them when they arrive.
        if (_settings)
            _drawRules();
    });
    column->addWidget(_ruleList);
    column->addStretch(1);
}

bool ProgramTab::saving() const {
    return calls().busy(kSave);
}

// The returned task ends when the load does, so other calls can wait for it. If nothing was
// loaded, the settings, rules and edits on screen stay as they were.
QCoro::Task<void> ProgramTab::_load() {
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return settingsAndRules(c); });
        const auto loaded = co_await ticket.step(loadCall);
        if (!loaded)
            co_return;
        _took(loaded->first, loaded->second);
    });
}

// The settings must be stored before anything is drawn, since _fill() and _apply() read them. The
// closing _apply() is needed for a form with edits, which skips _fill(); the signal goes out last,
// when the widgets already show the new data.
void ProgramTab::_took(const LoyaltySettings& settings, const QList<CashbackRule>& rules) {
    _settings = settings;
    _rules = rules;
    if (_pageLoading) {
        endLoading(_pageLoading);
        _scroll->show();
    }
    // A form with edits keeps them; only the header, the tier note and the rules change.
    if (!_dirty)
        _fill();
    _drawRules();
    _apply();
    Q_EMIT loaded();
}

// Replaces everything typed with the current version, so _settings must be set and unsaved edits
// are lost. Values the server left out get a starting value: no points, 7 days for the reminder
// and 90 for the tier window.
void ProgramTab::_fill() {
    const BonusProgramVersion& v = _settings->current;
    const auto set = [this](const QString& key, const QString& text) {
        for (const auto& f : _fields)
            if (f->key == key)
                f->edit->setText(text);
    };
    set(u"lifetimeDays"_s, v.lifetimeDays);
    set(u"spendMaxPercent"_s, _plain(v.spendMaxPercent));
    set(u"welcomePoints"_s, _plain(v.welcomePoints.value_or(u"0"_s)));
    set(u"reviewPoints"_s, _plain(v.reviewPoints.value_or(u"0"_s)));
    set(u"expiryReminderDays"_s, v.expiryReminderDays.value_or(u"7"_s));
    set(u"tierWindowDays"_s, v.tierWindowDays.value_or(u"90"_s));
    set(u"settingsComment"_s, QString());
    _earnWithSpend = v.earnWithSpend;
    _spendWithPromotions = v.spendWithPromotions;
    _earnOnAggregators = v.earnOnAggregators;
    _tiers.clear();
    for (const BonusTier& tier : v.tiers)
        _tiers.append(Tier{.name = tier.name,
                           .minOrders = tier.minOrders,
                           .percent = _plain(tier.cashbackPercent),
                           .guests = tier.guests});
    // These three are reset before the drawing below, because _drawTiers() ends in _apply(), which
    // reads them to decide on the change card and the error lines.
    _dirty = false;
    _showErrors = false;
    _saveError.reset();
    _setSwitches();
    _drawTiers();
}

// The save error spoke of the form as it was sent, so the first edit after it takes it away.
// _showErrors is left alone: after a refused save the error lines follow the typing.
void ProgramTab::_edited() {
    _dirty = true;
    _saveError.reset();
    _apply();
}

// Goes back to the last version read or saved. The check for a running save is needed although the
// bar has no cancel action then, since a queued press can arrive after the save began.
void ProgramTab::_cancel() {
    if (_settings && !saving())
        _fill();
}

// Proposes a minimum three orders above the last tier: after 5 the new row starts with 8. An empty
// list or a last minimum that is no number gives 0. Name and percent start empty, so the form is
// not valid until they are filled in.
void ProgramTab::_addTier() {
    if (_tiers.size() >= kMaxTiers)
        return;
    QString minimum = u"0"_s;
    if (!_tiers.isEmpty())
        if (const std::optional<qint64> last = wholeNumber(_tiers.last().minOrders))
            minimum = QString::number(*last + 3);
    _tiers.append(Tier{.minOrders = minimum});
    _drawTiers();
    _edited();
}

// The index was fixed when the row was drawn and arrives through the event queue, so it may no
// longer exist. The rows are drawn again because those below the removed one move up by one.
void ProgramTab::_removeTier(qsizetype index) {
    if (index < 0 || index >= _tiers.size())
        return;
    _tiers.removeAt(index);
    _drawTiers();
    _edited();
}

// Checks the text now in the field and gives the message to show, or nothing if it is fine. A
// lifetime of "0" is refused while a reminder of "0" passes; the tier window starts at 7 days; a
// change comment needs three characters without its outer spaces, so " ok " is too short.
std::optional<QString> ProgramTab::_fieldError(const QString& key) const {
    const BonusTexts& t = Strings::of(this).bonus();
    QString text;
    for (const auto& f : _fields)
        if (f->key == key)
            text = f->edit->text();
    if (key == u"lifetimeDays")
        return wholeAtLeast(text, 1, t);
    if (key == u"spendMaxPercent")
        return percentInRange(text) ? std::nullopt : std::optional<QString>(t.percentRange());
    if (key == u"welcomePoints" || key == u"reviewPoints")
        return amountOrNull(text) ? std::nullopt : std::optional<QString>(t.wholeNumber());
    if (key == u"expiryReminderDays")
        return wholeAtLeast(text, 0, t);
    if (key == u"tierWindowDays")
        return wholeAtLeast(text, 7, t);
    if (key == u"settingsComment")
        return text.trimmed().size() >= 3 ? std::nullopt : std::optional<QString>(t.changeRequired());
    return std::nullopt;
}

// Checks the form whether or not errors are being shown, and stops at the first problem. The
// change comment is one of the fields, so a version without it is not valid.
bool ProgramTab::valid() const {
    for (const auto& f : _fields)
        if (_fieldError(f->key))
            return false;
    const BonusTexts& t = Strings::of(this).bonus();
    for (qsizetype i = 0; i < _tiers.size(); ++i)
        if (_tierError(_tiers, i, t))
            return false;
    return true;
}

// Turns the typed text into the request. Fields and tiers that pass valid() have numbers that
// parse, so the fallbacks of 0 and empty text serve a form that was not checked; _save() checks
// first. The tiers go out in the order of their rows, without their guest counts.
BonusProgramDraft ProgramTab::draft() const {
    const auto typed = [this](const QString& key) {
        for (const auto& f : _fields)
            if (f->key == key)
                return f->edit->text();
        return QString();
    };
    const auto whole = [&](const QString& key) { return wholeNumber(typed(key)).value_or(0); };
    const auto amount = [&](const QString& key) { return amountOrNull(typed(key)).value_or(QString()); };
    BonusProgramDraft out{.lifetimeDays = whole(u"lifetimeDays"_s),
                          .spendMaxPercent = amount(u"spendMaxPercent"_s),
                          .earnWithSpend = _earnWithSpend,
                          .spendWithPromotions = _spendWithPromotions,
                          .earnOnAggregators = _earnOnAggregators,
                          .welcomePoints = amount(u"welcomePoints"_s),
                          .reviewPoints = amount(u"reviewPoints"_s),
                          .expiryReminderDays = whole(u"expiryReminderDays"_s),
                          .tierWindowDays = whole(u"tierWindowDays"_s),
                          .comment = typed(u"settingsComment"_s).trimmed()};
    for (const Tier& tier : _tiers)
        out.tiers << BonusProgramDraft::Tier{.name = tier.name.trimmed(),
                                             .minOrders = wholeNumber(tier.minOrders).value_or(0),
                                             .cashbackPercent =
                                                 amountOrNull(tier.percent).value_or(QString())};
    return out;
}

void ProgramTab::_save() {
    if (!offersAction(controller(), u"loyalty/program"_s))
        return;
    // Errors are switched on before the check, so a refused save shows the user which fields are
    // wrong. They stay on until _fill() resets the form.
    _showErrors = true;
    _apply();
    if (!_settings || !valid() || saving())
        return;
    // The form is copied before the call starts, so a repeated attempt within this call sends the
    // same content whatever is typed meanwhile.
    const BonusProgramDraft sent = draft();
    calls().run(kSave, [this, sent](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The call holds its own share of the key. The member is replaced after a successful save
        // but not after a failed one, so pressing save again goes on with the same key.
        const std::shared_ptr<CallerKey> key = _versionKey;
        const ErrorSetter setError = [this](std::optional<QString> error) {
            _saveError = std::move(error);
            _apply();
        };
        // The refresh may be asked for when the tab is already gone, hence the guarded pointer; a
        // task that does nothing is returned then.
        const PageRefresh refresh = [page = QPointer<ProgramTab>(this)]() -> QCoro::Task<void> {
            if (page)
                return page->_load();
            // The lambda is a coroutine but captures nothing, so it may be destroyed at once while
            // the task it returned lives on.
            return []() -> QCoro::Task<void> { co_return; }();
        };
        auto saveCall = saveGuard(
            this,
            [c, key, sent] {
                // Every attempt of this form goes under the version key until the server answers.
                return CallerKey::attempt<LoyaltySettings>(key, c->api().keys(), [c, sent](QString k) {
                    return LoyaltyApi(*c).newLoyaltySettings(sent, k);
                });
            },
            setError, refresh);
        const std::optional<LoyaltySettings> saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        // The answer is taken as the new current version, without another load. It has to be
        // stored before _fill(), which reads it, clears the edits and so hides the change card.
        _settings = *saved;
        // The next version is a different request and needs a key of its own.
        _versionKey = std::make_shared<CallerKey>();
        _fill();
        showInfo(this, Strings::of(this).crm().versionSaved());
    });
}

// Opens the dialog for a new cashback rule and loads everything again once a rule was made. The
// right is checked here as well, since the button itself is shown to everyone who sees the tab.
void ProgramTab::_newRule() {
    if (!offersAction(controller(), u"loyalty/program"_s))
        return;
    calls().run(kRule, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const CrmTexts& t = Strings::of(this).crm();
        BusinessController* c = &controller();
        // Shared, because the dialog's body, its validity check and its submit callback all hold
        // the same form, and none of them is sure to be the last to go.
        const auto form = std::make_shared<RuleForm>();
        const auto errors = std::make_shared<FormErrors>();
        auto dialogCall = formDialog(
            this,
            FormDialogParams{
                .actionLabel = t.create(),
                .actionKey = u"saveRule"_s,
                .title = t.cashbackRule(),
                .body = [form, errors, &t](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
                    const TabroStrings& kit = TabroStrings::of(dialog);
                    QLineEdit* code =
                        dialogEdit(u"ruleCode"_s, edit, [form](const QString& text) { form->code = text; });
                    QLineEdit* name =
                        dialogEdit(u"ruleName"_s, edit, [form](const QString& text) { form->name = text; });
                    QLineEdit* value =
                        dialogEdit(u"ruleValue"_s, edit, [form](const QString& text) { form->value = text; });
                    auto* valueField = new LabeledField(t.percentOfOrder(), value);
                    // The segment values are those of RuleForm::fixed: false is a percent, true an
                    // amount. The selected segment has to match the default in RuleForm, since the
                    // form hears of a choice only when it changes.
                    auto* kind = new FitSegmentedButton(
                        {.segments = {{.value = false,
                                       .label = t.kindPercent(),
                                       .key = u"ruleKind-percent"_s},
                                      {.value = true, .label = t.kindAmount(), .key = u"ruleKind-amount"_s}},
                         .selected = false,
                         .onChanged = [form, edit, valueField, &t](const QVariant& chosen) {
                             edit([&] { form->fixed = chosen.toBool(); });
                             // The typed value stays; only what it means changes.
                             valueField->setLabel(form->fixed ? t.bonusPerOrder() : t.percentOfOrder());
                         }});
                    kind->setObjectName(u"ruleKind"_s);
                    QLineEdit* minimum = dialogEdit(u"ruleMinAmount"_s, edit,
                                                    [form](const QString& text) { form->minAmount = text; });
                    auto* chips = new QWidget;
                    chips->setObjectName(u"ruleChannels"_s);
                    auto* wrap = new WrapLayout(chips, 8);
                    for (const QString& channel : ProgramTab::channelCodes()) {
                        auto* chip = new TabroFilterChip({}, chips);
                        // No chip is chosen at first. Left that way, the rule is sent with an
                        // empty channel list, which the field's label words as applying to every
                        // channel.
                        setChannelChip(chip, form, edit, channel, kit.orderSource(channel));
                        wrap->addWidget(chip);
                    }
                    return {new LabeledField(t.ruleCode(), code),
                            new LabeledField(t.nameLabel(), name),
                            kind,
                            valueField,
                            new LabeledField(t.fromOrderSum(), minimum),
                            new LabeledField(t.channelsAllIfNone(), chips),
                            new FormFieldError(errors, u"code"_s)};
                },
                .valid = [form] { return ruleReady(*form); },
                .errors = errors,
                .submit = [form, c]() -> QCoro::Task<void> {
                    return LoyaltyApi(*c).createCashbackRule(ruleOf(*form));
                }});
        const bool made = co_await ticket.step(dialogCall);
        if (!made)
            co_return;
        showInfo(this, Strings::of(this).crm().ruleCreated());
        // A new rule reaches the list through a load. Unsaved edits of the settings survive it, as
        // _took() leaves a form with edits alone.
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void ProgramTab::_archive(const CashbackRule& rule) {
    if (!offersAction(controller(), u"loyalty/program"_s))
        return;
    // The rule is captured as a copy: a load may replace _rules while the question for a reason is
    // open.
    calls().run(kArchive, [this, rule](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall =
            askReason(this, ReasonAsk{.title = Strings::of(this).crm().toArchiveNamed(rule.name)});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        // Without a reason nothing is sent and the rule stays.
        if (!reason)
            co_return;
        BusinessController* c = &controller();
        auto archiveCall = guard(
            this, [c, id = rule.id, text = *reason] { return LoyaltyApi(*c).archiveCashbackRule(id, text); });
        const auto archived = co_await ticket.step(archiveCall);
        if (!archived)
            co_return;
        showInfo(this, Strings::of(this).crm().ruleArchived());
        auto reloadCall = _load();
        co_await ticket.step(reloadCall);
    });
}

void ProgramTab::retranslate() {
    // The switches' rows and the notes are worded from the settings and what is typed.
    _setSwitches();
    _apply();
}

// Gives the rows their titles, values and handlers. It has to run after the members change, as in
// _fill(), because the rows do not read them by themselves; in the other direction the handler
// writes straight into the member.
void ProgramTab::_setSwitches() {
    const BonusTexts& t = Strings::of(this).bonus();
    const auto set = [this](TabroSwitchRow* row, const QString& title, bool* value) {
        row->setParams({.title = title, .value = *value, .onChanged = [this, value](bool on) {
                            *value = on;
                            _edited();
                        }});
    };
    set(_earnWithSpendRow, t.earnWithSpend(), &_earnWithSpend);
    set(_spendWithPromotionsRow, t.spendWithPromotions(), &_spendWithPromotions);
    set(_earnOnAggregatorsRow, t.earnOnAggregators(), &_earnOnAggregators);
}

bool ProgramTab::eventFilter(QObject* watched, QEvent* event) {
    // Queued, because _arrange() may replace the tier rows, which should not happen in the middle
    // of the card's own resize. The event itself goes on to the base class.
    if (event->type() == QEvent::Resize && watched == _tiersCard)
        QMetaObject::invokeMethod(this, &ProgramTab::_arrange, Qt::QueuedConnection);
    return AppScreen::eventFilter(watched, event);
}

void ProgramTab::widthChanged(WidthClass) {
    QMetaObject::invokeMethod(this, &ProgramTab::_arrange, Qt::QueuedConnection);
}

// Takes two separate decisions: the tab's width places the two cards side by side or stacked, and
// the tiers card's own width picks the layout of the tier rows. Several queued calls in a row do
// no extra work, since the costly steps run on a difference.
void ProgramTab::_arrange() {
    const bool sideBySide = wideWidth();
    const QBoxLayout::Direction direction = sideBySide ? QBoxLayout::LeftToRight : QBoxLayout::BottomToTop;
    if (_cardsLayout->direction() != direction) {
        _cardsLayout->setDirection(direction);
        // Side by side, each card keeps its own height at the top of the row; stacked, the empty
        // alignment lets them fill the width again.
        _cardsLayout->setAlignment(_settingsCard, sideBySide ? Qt::AlignTop : Qt::Alignment());
        _cardsLayout->setAlignment(_tiersCard, sideBySide ? Qt::AlignTop : Qt::Alignment());
    }
    const bool wide = _tiersCard->width() >= kWideCard;
    _windowBox->setMaximumWidth(wide ? 300 : QWIDGETSIZE_MAX);
    // Rows are made anew only when the layout really flips, because new line edits lose the focus
    // and the cursor. The typed text survives, as it is kept in _tiers.
    if (wide != _wideTiers) {
        _wideTiers = wide;
        if (_settings)
            _drawTiers();
    }
}

// Makes the rows anew from _tiers. Each row's handlers hold its index, so whatever adds, removes
// or reorders tiers has to call this afterwards, or typing would land in the wrong tier.
void ProgramTab::_drawTiers() {
    const BonusTexts& t = Strings::of(this).bonus();
    tabroEmptyLayout(_tierRows);
    for (qsizetype i = 0; i < _tiers.size(); ++i) {
        const QString n = QString::number(i);
        auto* row = new QWidget(_tierBox);
        row->setObjectName(u"tier-"_s + n);
        // The pointer to member names the text that this input edits, so one lambda serves name,
        // minimum and percent. What is typed goes into _tiers at once and is there for the next
        // redraw.
        const auto edit = [this, i](const QString& key, const QString& text, QString Tier::*member) {
            auto* input = new QLineEdit(text);
            input->setObjectName(key);
            connect(input, &QLineEdit::textEdited, this, [this, i, member](const QString& typed) {
                if (i < _tiers.size())
                    _tiers[i].*member = typed;
                _edited();
            });
            return input;
        };
        // The captions follow the language themselves: what is typed, and the focus, stay.
        auto* name = new LabeledField([](const Strings& now) { return now.bonus().tierLabel(); },
                                      edit(u"tierName-"_s + n, _tiers[i].name, &Tier::name));
        auto* minimum = new LabeledField([](const Strings& now) { return now.bonus().fromOrders(); },
                                         edit(u"tierMin-"_s + n, _tiers[i].minOrders, &Tier::minOrders));
        auto* percent = new LabeledField([](const Strings& now) { return now.bonus().cashback(); },
                                         edit(u"tierPercent-"_s + n, _tiers[i].percent, &Tier::percent));
        QLabel* guests = styled(row, 14, 400, mutedInk, false);
        guests->setObjectName(u"tierGuests-"_s + n);
        // A tier just added has no guest count, so its label stays empty.
        if (const std::optional<qint64> count = _tiers[i].guests) {
            // The text takes an int, so the count is brought into its range first: -3 is shown as
            // 0, and a count above INT_MAX as INT_MAX.
            const int shown = int(std::clamp<qint64>(*count, 0, INT_MAX));
            guests->setText(t.guests(shown));
            retextOnLanguage(
                guests, [this, guests, shown] { guests->setText(Strings::of(this).bonus().guests(shown)); });
        }
        auto* remove =
            new TabroButton({.action =
                                 [this, i] {
                                     // Queued, because removing the tier empties the layout that
                                     // holds this very button.
                                     QMetaObject::invokeMethod(
                                         this, [this, i] { _removeTier(i); }, Qt::QueuedConnection);
                                 },
                             .glyph = TabroIcon::named(u"close"),
                             .kind = TabroButtonKind::text,
                             .key = u"removeTier-"_s + n});
        QLabel* error = styled(row, 13, 400, statusInk(TabroStatus::problem));
        // _apply() finds the error line and the remove button by these object names, built from
        // the index ("tierError-0"); the names must match in both places.
        error->setObjectName(u"tierError-"_s + n);
        error->hide();
        auto* column = new QVBoxLayout(row);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        if (_wideTiers) {
            auto* line = new QHBoxLayout;
            line->setSpacing(8);
            line->addWidget(name, 3);
            line->addWidget(minimum, 2);
            line->addWidget(percent, 2);
            // A fixed width keeps the columns in line from row to row, whatever the length of the
            // count.
            guests->setFixedWidth(110);
            line->addWidget(guests, 0, Qt::AlignBottom);
            line->addWidget(remove, 0, Qt::AlignBottom);
            column->addLayout(line);
        } else {
            auto* first = new QHBoxLayout;
            first->setSpacing(8);
            first->addWidget(name, 1);
            first->addWidget(remove, 0, Qt::AlignBottom);
            column->addLayout(first);
            auto* second = new QHBoxLayout;
            second->setSpacing(8);
            second->addWidget(minimum, 1);
            second->addWidget(percent, 1);
            column->addLayout(second);
            column->addWidget(guests);
        }
        column->addWidget(error);
        _tierRows->addWidget(row);
    }
    // The new rows have no tooltips or errors yet; this puts them in.
    _apply();
}

// Makes the rule rows from _rules. The words in them are fixed when drawn, so a change of language
// draws them again through the binding set in _build().
void ProgramTab::_drawRules() {
    const CrmTexts& t = Strings::of(this).crm();
    const TabroStrings& kit = TabroStrings::of(this);
    std::vector<TabroRowValues> rows;
    for (const CashbackRule& rule : _rules) {
        QString value;
        // A rule carries a percent or a fixed amount; without a percent the amount is shown.
        if (rule.percent)
            value = *rule.percent + u" %"_s;
        else
            value = CrmLabels::money(rule.fixedAmount, &t);
        QString subtitle =
            t.ruleVersion(QString::number(rule.versionNo), CrmLabels::dmy(rule.effectiveFrom, &t));
        // Channels and the minimum sum are added to the subtitle only where the rule limits itself
        // to them, each after a " · ".
        if (!rule.channels.isEmpty()) {
            QStringList labels;
            for (const QString& channel : rule.channels)
                labels.append(kit.orderSource(channel));
            subtitle += u" · "_s + labels.join(u", "_s);
        }
        if (rule.minAmount)
            subtitle += u" · "_s + t.fromSum(CrmLabels::money(rule.minAmount, &t));
        // The press handler takes its own copy of the rule, so it still has the right one after
        // _rules was replaced.
        rows.push_back(TabroRowValues{.key = u"rule-"_s + rule.code,
                                      .title = rule.name + u" · "_s + value,
                                      .subtitle = subtitle,
                                      .parts = {TabroCellPart{.key = u"archiveRule-"_s + rule.code,
                                                              .kind = TabroPartKind::button,
                                                              .icon = TabroIcon::named(u"archive"),
                                                              .tooltip = t.toArchive(),
                                                              .onPress = [this, rule] {
                                                                  QMetaObject::invokeMethod(
                                                                      this, [this, rule] { _archive(rule); },
                                                                      Qt::QueuedConnection);
                                                              }}}});
    }
    _ruleList->setRows(std::move(rows));
    // The list and the "no rules" note take turns, but the note is switched in _apply(); after
    // _rules changes both functions have to run, as they do in _took().
    _ruleList->setVisible(!_rules.isEmpty());
}

void ProgramTab::_makeSaveBar() {
    const bool busy = saving();
    SaveBar::Params params{.saveText = &BonusTexts::saveVersion,
                           .saveKey = u"saveSettingsButton"_s,
                           .hint = QString(),
                           .error = _saveError};
    // While a save is running the bar gets neither action, so it offers no second save and no
    // cancel.
    if (!busy) {
        params.onSave = [this] { QMetaObject::invokeMethod(this, &ProgramTab::_save, Qt::QueuedConnection); };
        params.onCancel = [this] {
            QMetaObject::invokeMethod(this, &ProgramTab::_cancel, Qt::QueuedConnection);
        };
    }
    // Made again only when what it shows changed: it holds the pressed button. Its words follow
    // the language in place.
    const QString state = QString::number(busy) + _saveError.value_or(QString());
    if (_saveBar && state == _saveBarState)
        return;
    _saveBarState = state;
    // The new bar is in place before the old one goes, and the old one is dropped later, because
    // this may run while its button is still handling a press.
    QWidget* old = _saveBar;
    _saveBar = new SaveBar(std::move(params));
    _saveBar->setObjectName(u"saveSettings"_s);
    boundTexts(this).bind(_saveBar, [bar = _saveBar](const Strings& s) { bar->setHint(s.bonus().unsaved()); });
    _changeColumn->addWidget(_saveBar);
    if (old)
        dropLater(old);
}

// Brings everything that follows from the state up to date and may be called at any time; before
// the first load it does nothing. It must not call _drawTiers() or _edited(), which both end in
// this function. Typed text is left as it is.
void ProgramTab::_apply() {
    if (!_settings)
        return;
    const BonusTexts& t = Strings::of(this).bonus();
    const BonusProgramVersion& v = _settings->current;
    const CrmTexts& crm = Strings::of(this).crm();
    _header->setText(t.version(int(std::clamp<qint64>(v.versionNo, 0, INT_MAX)),
                               CrmLabels::dmy(v.createdAt, &crm)));
    // The choice of note follows the form, while the numbers in it are those of the version read:
    // removing the last row changes the note at once, before any save.
    if (_tiers.isEmpty()) {
        _tiersNote->setText(t.noTiers());
    } else {
        const QString computed =
            v.tiersComputedOn ? t.computedOn(CrmLabels::dmy(*v.tiersComputedOn, &crm)) : t.notComputed();
        _tiersNote->setText(t.tiersNote() + u". "_s +
                            t.withoutTier(int(std::clamp<qint64>(v.guestsWithoutTier, 0, INT_MAX))) +
                            u". "_s + computed);
    }
    bool grew = false;
    for (const auto& f : _fields) {
        // Until the first try to save, a wrong field shows no error.
        const std::optional<QString> error = _showErrors ? _fieldError(f->key) : std::nullopt;
        f->error->setText(error.value_or(QString()));
        // True when the line is about to change: hidden with an error to show, or shown with none
        // left. It has to be read before setVisible(). isHidden() tells the line's own state even
        // while the whole tab is not on screen, which isVisible() would not.
        grew |= f->error->isHidden() == error.has_value();
        f->error->setVisible(error.has_value());
    }
    // The field grid places its cells by itself: the cards around it measure again.
    if (grew)
        for (QWidget* card : {static_cast<QWidget*>(_settingsCard), static_cast<QWidget*>(_tiersCard),
                              static_cast<QWidget*>(_changeCard)})
            for (QLayout* layout : card->findChildren<QLayout*>())
                layout->invalidate();
    // The rows are looked up by name and may be missing, so each result is checked before use.
    for (qsizetype i = 0; i < _tiers.size(); ++i) {
        const QString n = QString::number(i);
        if (auto* remove = _tierBox->findChild<QWidget*>(u"removeTier-"_s + n))
            remove->setToolTip(t.removeTier(_tiers[i].name));
        if (auto* error = _tierBox->findChild<QLabel*>(u"tierError-"_s + n)) {
            // The check reads the whole list, so editing one tier's minimum can raise or clear the
            // error of the row below it.
            const std::optional<QString> problem = _showErrors ? _tierError(_tiers, i, t) : std::nullopt;
            error->setText(problem.value_or(QString()));
            error->setVisible(problem.has_value());
        }
    }
    // At the limit of tiers the button gets an empty action. _addTier() checks the limit again, as
    // two presses may be queued before the first one is handled.
    _addTierButton->setParams({.label = t.addTierLabel(),
                               .action = _tiers.size() < kMaxTiers ? std::function<void()>([this] {
                                   QMetaObject::invokeMethod(this, &ProgramTab::_addTier,
                                                             Qt::QueuedConnection);
                               })
                                                                   : std::function<void()>(),
                               .glyph = TabroIcon::named(u"add"),
                               .kind = TabroButtonKind::text,
                               .key = u"addTier"_s});
    _noRules->setVisible(_rules.isEmpty());
    // The card follows _dirty, so it appears with the first edit and goes once _fill() has reset
    // the form. The save bar is made after that, and only for a form with edits.
    _changeCard->setVisible(_dirty);
    if (_dirty)
        _makeSaveBar();
}

#include "moc_program_tab.cpp"
