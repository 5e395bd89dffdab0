/*
 * Builds the branch's work settings as one scrolled card and saves them group by group. _load()
 * reads the settings, the ready-time parameters and the norms, fills the fields, rows and kitchen
 * blocks, and lets apply() swap the loading page for the card. A save button checks its own fields
 * and refuses bad input before sending; a successful save loads the card again. _filled remembers
 * the text last put into a field, so that such a reload keeps unsaved typing in the other groups.
 * The two switches take their values from _settings in apply() and so show what was last loaded.
 */
#include "ui/branch/branch_screen.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/settings/branch_settings_api.h"
#include "theme/tabro_theme.h"
#include "ui/branch/fire_together_block.h"
#include "ui/branch/kitchen_mode_block.h"
#include "ui/branch/kitchen_phone_block.h"
#include "ui/branch/kitchen_screen_block.h"
#include "ui/branch/kitchen_ticket_block.h"
#include "ui/branch/kitchen_voice_block.h"
#include "ui/common/bound_texts.h"
#include "ui/common/amount_input_formatter.h"
#include "ui/common/ask_reason.h"
#include "ui/common/form_errors.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page_loading.h"
#include "ui/common/theme_inks.h"
#include "ui/common/wrap_layout.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shared by the refresh button, the first load and the reloads after saves, so a newer load takes
// the place of one still running.
const QString kLoad = u"load"_s;

// The three answers travel as one value: if a read fails, loadCard() ends without a result and the
// card on screen keeps its old settings, parameters and norms together.
struct LoadedCard {
    BranchSettings settings;
    ErtSettings ert;
    QList<ErtNorm> norms;
};

// The three reads one after another, as the card needs them all.
QCoro::Task<LoadedCard> loadCard(BusinessController* c) {
    LoadedCard card;
    auto settingsCall = BranchSettingsApi::branchSettings(*c);
    card.settings = co_await std::move(settingsCall);
    auto ertCall = BranchSettingsApi::ertSettings(*c);
    card.ert = co_await std::move(ertCall);
    auto normsCall = BranchSettingsApi::ertNorms(*c);
    card.norms = co_await std::move(normsCall);
    co_return card;
}

// A whole number as typed (a minus allowed); none for anything else or one out of range.
std::optional<qint64> wholeOf(const QString& text) {
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"-?[0-9]+"_s));
    // The pattern is anchored, so the whole text has to fit: "-5" and "007" pass, while "", "+5",
    // "5 " and "12a" give none. Callers trim first.
    if (!whole.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const qint64 value = text.toLongLong(&ok);
    // The pattern sets no limit on length, so a run of twenty-five digits gets this far;
    // toLongLong() then reports failure through ok and the result is none.
    return ok ? std::optional(value) : std::nullopt;
}

// A decimal number as typed with a point; none for anything else.
std::optional<double> decimalOf(const QString& text) {
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(u"-?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)"_s));
    if (!decimal.match(text).hasMatch())
        return std::nullopt;
    bool ok = false;
    const double value = text.toDouble(&ok);
    // Digits alone can still be too many for a double, which is why the result is checked after
    // the conversion as well.
    return ok && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

// A time of day from 00:00 to 23:59.
bool timeOfDay(const QString& text) {
    // Both parts need two digits: "09:30" passes, "9:30" and "24:00" do not. An empty text fails
    // too, so the time fields cannot be cleared by saving.
    static const QRegularExpression time(
        QRegularExpression::anchoredPattern(u"([01][0-9]|2[0-3]):[0-5][0-9]"_s));
    return time.match(text).hasMatch();
}

// Wrapped in a struct so that an answer without minutes stays apart from no answer: the first
// drops the branch's norm, the second changes nothing.
struct NormChoice {
    std::optional<double> minutes;
};

// The norm editor: none when dismissed; a choice without minutes drops the branch's own norm.
QCoro::Task<std::optional<NormChoice>> askNormMinutes(QWidget* context, ErtNorm norm) {
    const TabroOwnerWatch<QWidget> page(context);
    const SettingsTexts& t = Strings::of(context).settings();
    const TabroStrings& kit = Strings::of(context).common();
    QString title = norm.variantName;
    const QString& station = norm.stationName;
    if (!station.isEmpty())
        title += u" · "_s + station;
    // Tells the user what an empty field leads to: the network's norm with its minutes where there
    // is one, otherwise the norm by history.
    const QString help =
        norm.networkMinutes ? t.emptyNetworkNorm(decimalText(*norm.networkMinutes)) : t.emptyByHistory();
    // The stored text has a decimal point and is shown with a comma, "7.5" as "7,5"; the save
    // action turns it back. A branch without its own norm starts with an empty field.
    QString start = norm.branchMinutes.value_or(QString());
    start.replace(u'.', u',');
    QLineEdit* field = nullptr;
    TabroRoute* route = showTabroDialog(
        context,
        [&](TabroRoute* r) -> QWidget* {
            auto* content = new QWidget;
            auto* lines = new QVBoxLayout(content);
            lines->setContentsMargins(0, 0, 0, 0);
            lines->setSpacing(6);
            const TabroTheme& theme = TabroTheme::of(context);
            auto* caption = tabroMakeLabel(content, t.minutesPerUnitHere());
            tabroStyleLabel(caption, 13, 500, theme.neutrals.muted);
            field = new QLineEdit(start, content);
            field->setObjectName(u"normMinutes"_s);
            field->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            auto* helpLabel = tabroMakeLabel(content, help);
            helpLabel->setObjectName(u"normMinutesHelp"_s);
            tabroStyleLabel(helpLabel, 12, 400, theme.neutrals.muted);
            lines->addWidget(caption);
            lines->addWidget(field);
            lines->addWidget(helpLabel);
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton({.label = kit.cancel(),
                                            .action = [r] { r->dismiss(); },
                                            .kind = TabroButtonKind::secondary,
                                            .key = u"cancelNorm"_s}));
            // The save action runs after the builder has returned, so it captures this copy of the
            // pointer instead of reaching through the builder's references.
            QLineEdit* typed = field;
            row->addWidget(new TabroButton({.label = kit.save(),
                                            .action =
                                                [r, typed] {
                                                    const QString text =
                                                        typed->text().trimmed().replace(u',', u'.');
                                                    // An emptied field is a real answer and is passed on
                                                    // as an empty string; closing the dialog gives no
                                                    // value at all.
                                                    if (text.isEmpty()) {
                                                        r->pop(QVariant(QString()));
                                                        return;
                                                    }
                                                    // "7,5" arrives here as "7.5" and leaves as the
                                                    // double 7.5. "0", "-2" and "abc" do not pass the
                                                    // check below.
                                                    const std::optional<double> minutes = decimalOf(text);
                                                    // Anything else keeps the dialog open.
                                                    if (minutes && *minutes > 0)
                                                        r->pop(QVariant(*minutes));
                                                },
                                            .key = u"saveNorm"_s}));
            auto* frame = new TabroDialogFrame(
                {.title = title, .content = content, .footer = footer, .onClose = [r] { r->dismiss(); }});
            frame->setObjectName(u"normDialog"_s);
            return frame;
        },
        460);
    // The builder sets the pointer through its reference capture; without a field there is nothing
    // to focus.
    if (field)
        field->setFocus();
    auto resultCall = TabroRoute::result(route);
    const std::optional<QVariant> picked = co_await page.step(resultCall);
    if (!picked)
        co_return std::nullopt;
    // The type of the value tells the two answers apart: a double carries minutes, while the empty
    // string falls through to a choice without them.
    if (picked->typeId() == QMetaType::Double)
        co_return NormChoice{.minutes = picked->toDouble()};
    co_return NormChoice{};
}

} // namespace

// The order here is the order of the fields on the page and the order in which _saveErt() checks
// them. The same keys look up the loaded value, the label and the edit, so a key must match in all
// of these places.
const QStringList& BranchScreen::ertKeys() {
    static const QStringList keys{u"packingBufferMinutes"_s, u"pickupBufferMinutes"_s,
                                  u"deliveryMinutes"_s,      u"safetyBufferMinutes"_s,
                                  u"problemDelayMinutes"_s,  u"lateToleranceMinutes"_s};
    return keys;
}

BranchScreen::BranchScreen(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"branchScreen"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    // The loading page has to be added first and the card second: apply() picks between them by
    // index, 0 and 1.
    _stack->addWidget(new PageLoading(this));

    auto* scroll = new QScrollArea;
    scroll->setObjectName(u"branchPage"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    body->setObjectName(u"branchBody"_s);
    auto* list = new QVBoxLayout(body);
    list->setContentsMargins(16, 12, 16, 24);
    list->setSpacing(14);
    scroll->setWidget(body);
    _stack->addWidget(scroll);

    // 1. The header with the refresh.
    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    BoundTexts& texts = boundTexts(this);
    headerRow->addWidget(texts.text(inkedLabel(header, {}, 20, 600, LabelInk::text), &SettingsTexts::branchWork), 1);
    auto* refresh = new TabroRoundButton(TabroIcon::named(u"refresh").toIcon(),
                                         Strings::of(this).settings().refresh(), [this] { _load(); });
    refresh->setObjectName(u"refresh"_s);
    headerRow->addWidget(refresh);
    list->addWidget(header);

    // 2-5. The kitchen blocks, placed once the settings are loaded. Empty places take no room
    // between the parts around them.
    auto* kitchen = new QWidget;
    auto* kitchenLayout = new QVBoxLayout(kitchen);
    kitchenLayout->setContentsMargins(0, 0, 0, 0);
    kitchenLayout->setSpacing(0);
    list->addWidget(kitchen);
    // Makes an empty place that fixes a block's position now, though the block itself is created
    // later. Its layout is what _placeKitchen() and _placePhone() add the block to.
    const auto holder = [](QBoxLayout* in, const QString& key) {
        auto* place = new QWidget;
        place->setObjectName(key);
        auto* placeLayout = new QVBoxLayout(place);
        placeLayout->setContentsMargins(0, 0, 0, 0);
        in->addWidget(place);
        return place;
    };
    kitchenLayout->setSpacing(14);
    _kitchenModeHolder = holder(kitchenLayout, u"kitchenModePlace"_s);
    _kitchenScreenHolder = holder(kitchenLayout, u"kitchenScreenPlace"_s);
    _kitchenVoiceHolder = holder(kitchenLayout, u"kitchenVoicePlace"_s);
    _kitchenPhoneHolder = holder(kitchenLayout, u"kitchenPhonePlace"_s);

    // 6. The cash in/out slip.
    _cashSlip = new TabroSwitchRow({});
    _cashSlip->setObjectName(u"cashSlipPrint"_s);
    list->addWidget(_cashSlip);

    // Makes the save button for a group of fields. The reference to texts is used while the
    // constructor runs; the button keeps just its action.
    const auto saveButton = [&texts](const QString& key, std::function<void()> action) {
        return texts.text(new TabroButton({.action = std::move(action), .kind = TabroButtonKind::secondary, .key = key}),
                          [](const Strings& s) { return s.common().save(); });
    };
    const Qt::InputMethodHints decimalKeys = Qt::ImhFormattedNumbersOnly;
    const Qt::InputMethodHints numberKeys = Qt::ImhDigitsOnly;
    const Qt::InputMethodHints timeKeys = Qt::ImhTime;

    // 7-9. The till.
    using S = SettingsTexts;
    _threshold = _field(u"tillVarianceThreshold"_s, 320, decimalKeys, &S::tillThresholdLabel, &S::tillThresholdHelp);
    list->addWidget(
        _row({_threshold.box, saveButton(u"saveTillThreshold"_s, [this] { _saveTillThreshold(); })}));
    _cashLimit = _field(u"cashLimit"_s, 320, decimalKeys, &S::cashLimitLabel, &S::cashLimitHelp);
    // The money fields get this validator while typing; the text is still parsed again on saving,
    // since the field may be empty or not hold a usable amount.
    _cashLimit.edit->setValidator(new AmountInputFormatter(_cashLimit.edit));
    _cashMinutes = _field(u"cashLimitMinutes"_s, 180, numberKeys, &S::minutesToProblem, &S::minutesToProblemHelp);
    list->addWidget(_row(
        {_cashLimit.box, _cashMinutes.box, saveButton(u"saveCashLimit"_s, [this] { _saveCashLimit(); })}));
    _tillFloat = _field(u"tillFloat"_s, 320, decimalKeys, [](const Strings& s) { return s.branches().tillFloatLabel(); },
                        [](const Strings& s) { return s.branches().tillFloatHelp(); });
    _tillFloat.edit->setValidator(new AmountInputFormatter(_tillFloat.edit));
    list->addWidget(_row({_tillFloat.box, saveButton(u"saveTillFloat"_s, [this] { _saveTillFloat(); })}));

    // 10. Assembly.
    _noSeparateAssembly = new TabroSwitchRow({});
    _noSeparateAssembly->setObjectName(u"noSeparateAssembly"_s);
    list->addWidget(_noSeparateAssembly);

    // 11-13. The day, the site and the couriers.
    _dayClose = _field(u"dayCloseTime"_s, 320, timeKeys, &S::dayCloseLabel, &S::dayCloseHelp);
    list->addWidget(_row({_dayClose.box, saveButton(u"saveDayClose"_s, [this] { _saveDayClose(); })}));
    _onlineCutoff =
        _field(u"onlineOrdersCutoffMinutes"_s, 320, numberKeys, &S::onlineCutoffLabel, &S::onlineCutoffHelp);
    list->addWidget(
        _row({_onlineCutoff.box, saveButton(u"saveOnlineCutoff"_s, [this] { _saveOnlineCutoff(); })}));
    _cutoff = _field(u"courierCashCutoffTime"_s, 320, timeKeys, &S::cutoffLabel, &S::cutoffHelp);
    _redelivery = _field(u"redeliveryWindowMinutes"_s, 320, numberKeys, &S::redeliveryLabel, &S::redeliveryHelp);
    list->addWidget(_row(
        {_cutoff.box, _redelivery.box, saveButton(u"saveCourierRules"_s, [this] { _saveCourierRules(); })}));

    // 14-15. The ready-time parameters.
    list->addWidget(_divider());
    list->addWidget(texts.text(inkedLabel(body, {}, 16, 600, LabelInk::text), &S::readyTimeCalc));
    _ertWho = texts.text(inkedLabel(body, {}, 13, 400, LabelInk::muted, u"ertWhoChanges"_s), &S::ertWhoChanges);
    list->addWidget(_ertWho);
    // Without this right the parameters can be read but not typed in, and their save button is
    // hidden.
    const bool ert = BranchSettingsApi::canManageErt(controller);
    std::vector<QWidget*> ertBoxes;
    for (const QString& key : ertKeys()) {
        Field field = _field(u"setting-"_s + key, 320, decimalKeys,
                             [key](const Strings& s) { return s.settings().ertLabel(key); }, TextOf());
        field.edit->setReadOnly(!ert);
        _ertFields.insert(key, field);
        ertBoxes.push_back(field.box);
    }
    list->addWidget(_row(ertBoxes, false));
    auto* saveErt = texts.text(new TabroButton({.action = [this] { _saveErt(); }, .key = u"saveSettings"_s}),
                               &S::saveParameters);
    saveErt->setVisible(ert);
    list->addWidget(saveErt, 0, Qt::AlignLeft);

    // 16-17. The cooking norms.
    list->addWidget(_divider());
    list->addWidget(texts.text(inkedLabel(body, {}, 16, 600, LabelInk::text), &S::cookingNorms));
    list->addWidget(texts.text(inkedLabel(body, {}, 13, 400, LabelInk::muted, u"normsLine"_s), [this](const Strings& s) {
        return BranchSettingsApi::canManageErt(this->controller()) ? s.settings().minutesPerUnitTap()
                                                             : s.settings().minutesPerUnit();
    }));
    _normRows = new TabroRowList;
    _normRows->setObjectName(u"norms"_s);
    list->addWidget(_normRows);

    // 18-19. Firing together and the kitchen ticket.
    list->addWidget(_divider());
    _fireTogetherHolder = holder(list, u"fireTogetherPlace"_s);
    list->addWidget(new KitchenTicketBlock(controller));
    list->addStretch(1);

    // Calls that start or end bring the switches and the visible parts back in line with
    // _settings.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    // Rights can change while the screen is open, so the phone block gets another chance to be
    // made; _placePhone() does nothing once it exists.
    connect(&controller, &BusinessController::changed, this, [this] { _placePhone(); });
    // There are no settings yet, so this shows the loading page and sets up the switches before
    // the first answer comes.
    apply();
    _load();
}

// Builds a caption, an edit and an optional help line in a box of fixed width. The key names the
// edit, and with "Help" added the help line: cashLimit and cashLimitHelp. The caller keeps the
// returned pointers, and the box still has to be placed in a row.
BranchScreen::Field BranchScreen::_field(const QString& key, int width, Qt::InputMethodHints hints, TextOf caption,
                                         TextOf help) {
    Field field;
    field.box = new QWidget;
    field.box->setFixedWidth(width);
    auto* lines = new QVBoxLayout(field.box);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(4);
    BoundTexts& texts = boundTexts(this);
    lines->addWidget(texts.text(inkedLabel(field.box, {}, 13, 500, LabelInk::muted), std::move(caption)));
    field.edit = new QLineEdit(field.box);
    field.edit->setObjectName(key);
    field.edit->setInputMethodHints(hints);
    lines->addWidget(field.edit);
    // An empty function means no help line, as for the ready-time parameters.
    if (help)
        lines->addWidget(texts.text(inkedLabel(field.box, {}, 12, 400, LabelInk::muted, key + u"Help"_s), std::move(help)));
    // Keeps the caption and edit at the top when a neighbour in the same row is taller.
    lines->addStretch(1);
    return field;
}

// Puts the widgets of one group in a wrapping row, in the order given, so that the save button
// listed last comes after its fields.
QWidget* BranchScreen::_row(std::vector<QWidget*> items, bool centred) {
    auto* row = new QWidget;
    auto* wrap = new WrapLayout(row, 12, centred);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (QWidget* item : items)
        wrap->addWidget(item);
    return row;
}

QWidget* BranchScreen::_divider() {
    return new TabroDivider;
}

// Empty until the first load, and so not equal to PRINT_ONLY; callers that compare with it treat
// an unloaded card as one with a kitchen screen.
QString BranchScreen::_kitchenMode() const {
    return _settings ? _settings->kitchenMode : QString();
}

void BranchScreen::_load() {
    calls().run(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto loadCall = guard(this, [c] { return loadCard(c); });
        const std::optional<LoadedCard> card = co_await ticket.step(loadCall);
        // After a failed load the card stays as it was; if it was the first load, the loading page
        // stays and refresh is out of reach on the hidden page.
        if (!card)
            co_return;
        // The three members are set before the steps below, which read them; _fillAll() and
        // _placeKitchen() dereference _settings. apply() comes after them, so that the card
        // appears already filled.
        _settings = card->settings;
        _ert = card->ert;
        _norms = card->norms;
        _fillAll();
        _showNorms();
        _placeKitchen();
        apply();
        Q_EMIT loaded();
    });
}

// Needs _settings. The mode, voice and fire-together blocks are made together on the first load,
// so the mode block alone is tested for all three. Later loads keep the blocks and just pass on
// the new mode.
void BranchScreen::_placeKitchen() {
    BusinessController& c = controller();
    const QString mode = _kitchenMode();
    if (!_kitchenModeBlock) {
        _kitchenModeBlock = new KitchenModeBlock(c, mode, [this](const QString& chosen) { _mode(chosen); });
        _kitchenModeHolder->layout()->addWidget(_kitchenModeBlock);
        _kitchenVoiceBlock = new KitchenVoiceBlock(c);
        _kitchenVoiceHolder->layout()->addWidget(_kitchenVoiceBlock);
        _fireTogetherBlock = new FireTogetherBlock(c);
        _fireTogetherHolder->layout()->addWidget(_fireTogetherBlock);
    } else {
        _kitchenModeBlock->setKitchenMode(mode);
    }
    _placePhone();
    // The screen block is first made when the branch is not print-only. A branch that starts as
    // PRINT_ONLY has none; after a change of mode the reload makes it here. Once made it is kept
    // and given fresh settings even in print-only mode, where apply() hides its place.
    if (_kitchenScreenBlock)
        _kitchenScreenBlock->setSettings(*_settings);
    else if (mode != u"PRINT_ONLY"_s) {
        _kitchenScreenBlock = new KitchenScreenBlock(
            c, *_settings, [this](BranchSettingsChange change) { _save(std::move(change)); });
        _kitchenScreenHolder->layout()->addWidget(_kitchenScreenBlock);
    }
}

void BranchScreen::_placePhone() {
    // The phone block asks its list only of a user who may see it: made once the card has loaded
    // for such a user, or once the user gains the right.
    if (_kitchenPhoneBlock || !_settings || !BranchSettingsApi::canManageKitchenPhone(controller()))
        return;
    _kitchenPhoneBlock = new KitchenPhoneBlock(controller());
    _kitchenPhoneHolder->layout()->addWidget(_kitchenPhoneBlock);
}

// Puts a loaded value into a field without losing unsaved typing. Filled with "30" and changed to
// "45", the field differs from the remembered text, so a reload leaves "45" in it; one still at
// "30" takes the new value.
void BranchScreen::_fill(QLineEdit* field, const QString& text) {
    const auto last = _filled.constFind(field);
    // A field typed in since it was last filled keeps what the user typed.
    if (last == _filled.constEnd() || field->text() == *last)
        field->setText(text);
    // The loaded text is remembered even when the field kept its own. If the server's value later
    // equals what was typed, the field counts as untouched again and follows the next loads.
    _filled.insert(field, text);
}

// Takes what the fields hold now as if it had been loaded, so the next _fill() replaces it. It has
// to run before the reload: otherwise " 21:00 " would stay in the field with its spaces after
// "21:00" was saved.
void BranchScreen::_untouched(const QList<QLineEdit*>& fields) {
    for (const QLineEdit* field : fields)
        _filled.insert(field, field->text());
}

void BranchScreen::_fillAll() {
    const BranchSettings& s = *_settings;
    _fill(_dayClose.edit, s.dayCloseTime);
    _fill(_cutoff.edit, s.courierCashCutoffTime);
    _fill(_redelivery.edit, s.redeliveryWindowMinutes.value_or(QString()));
    // A missing threshold is shown as 0, while missing money amounts, the redelivery window and
    // the online cutoff are shown as empty fields.
    _fill(_threshold.edit, s.tillVarianceThreshold ? decimalText(*s.tillVarianceThreshold) : u"0"_s);
    const auto money = [](const std::optional<QString>& value) {
        return value ? amountInputText(*value) : QString();
    };
    _fill(_cashLimit.edit, money(s.cashLimit));
    // With no minutes from the server the field shows 30, and since _saveCashLimit() sends both of
    // its fields, saving a limit sends that 30 too unless it is changed.
    _fill(_cashMinutes.edit, s.cashLimitMinutes.value_or(u"30"_s));
    _fill(_tillFloat.edit, money(s.tillFloat));
    _fill(_onlineCutoff.edit, s.onlineOrdersCutoffMinutes.value_or(QString()));
    // In the program's number form, with a decimal comma as the other fields; saving reads either.
    for (const QString& key : ertKeys())
        _fill(_ertFields.value(key).edit, _ert.byKey(key).value_or(QString()).replace(u'.', u','));
}

// Rebuilds the rows from _norms in the current language, so it serves both a new load and a
// language change.
void BranchScreen::_showNorms() {
    const SettingsTexts& t = Strings::of(this).settings();
    const bool ert = BranchSettingsApi::canManageErt(controller());
    std::vector<TabroRowValues> rows;
    rows.reserve(size_t(_norms.size()));
    for (const ErtNorm& norm : _norms) {
        QStringList parts;
        // Empty parts are left out so that the separator stands between two texts and not at an
        // end.
        if (!norm.stationName.isEmpty())
            parts << norm.stationName;
        const QString source = t.normSource(norm.source);
        if (!source.isEmpty())
            parts << source;
        // One variant can have a norm at several stations, so its id alone would not make the
        // row's key unique.
        TabroRowValues row{.key = norm.productVariantId + u'/' + norm.stationId,
                           .title = norm.variantName,
                           .subtitle = parts.join(u" · "_s),
                           .value = t.minutes(decimalText(norm.effectiveMinutes.value_or(QString())))};
        // Without the right the row has no tap. The action holds its own copy of the norm, as a
        // reload replaces _norms.
        if (ert)
            row.onTap = [this, norm] { _editNorm(norm); };
        rows.push_back(std::move(row));
    }
    _normRows->setRows(std::move(rows));
}

// showError() takes an exception, so the form's message is wrapped in one. It sends nothing; the
// caller has to return by itself.
void BranchScreen::_refuse(const QString& text) {
    showError(this, std::make_exception_ptr(UserTextException(text)));
}

// Saves one group and reloads the card on success. The fields are those whose typing the saved
// change covers; the switches and the kitchen blocks pass none. If saving fails, the fields keep
// what was typed and still count as changed.
void BranchScreen::_save(BranchSettingsChange change, QList<QLineEdit*> fields) {
    // Each group saves under its own key, so that one group's save never drops another's.
    const QString key = u"save:"_s + change.keys().join(u',');
    calls().run(key, [this, change, fields](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall =
            guard(this, [c, change] { return BranchSettingsApi::saveBranchSettings(*c, change); });
        const bool saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).settings().branchSaved());
        // What was saved is the server's now: the reload shows its values there.
        _untouched(fields);
        _load();
    });
}

void BranchScreen::_saveLater(BranchSettingsChange change) {
    // The switch's callback is replaced by the apply() the save starts: the save waits for the
    // event loop.
    QTimer::singleShot(0, this, [this, change] { _save(change); });
}

// Choosing the mode already loaded asks for no reason and sends nothing. Until the first load the
// mode is empty.
void BranchScreen::_mode(const QString& mode) {
    if (mode == _kitchenMode())
        return;
    calls().run(u"mode"_s, [this, mode](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto reasonCall = askReason(this, {.title = t.kitchenModeReason(t.kitchenMode(mode))});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // The save runs under its own key, not "mode", so it does not replace the call that starts
        // it.
        _save({.kitchenMode = mode, .reason = reason});
    });
}

void BranchScreen::_saveTillThreshold() {
    const SettingsTexts& t = Strings::of(this).settings();
    const std::optional<QString> amount = amountOrNull(_threshold.edit->text().trimmed());
    // amountOrNull() may return a signed amount, so a minus is refused here: "-100" ends with the
    // format message.
    if (!amount || amount->startsWith(u'-')) {
        _refuse(t.tillThresholdFormat());
        return;
    }
    // The checked amount is copied into the call, so what is sent after the reason is given is
    // what was checked, not the field read again.
    const QString value = *amount;
    calls().run(u"reason:threshold"_s, [this, value](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, {.title = Strings::of(this).settings().tillThreshold()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        _save({.tillVarianceThreshold = value, .reason = reason}, {_threshold.edit});
    });
}

void BranchScreen::_saveCashLimit() {
    const SettingsTexts& t = Strings::of(this).settings();
    const QString limitText = _cashLimit.edit->text().trimmed();
    std::optional<QString> limit;
    // An empty limit is accepted and sent as none; a filled one has to be above zero, so "0" is
    // refused.
    if (!limitText.isEmpty()) {
        const std::optional<Money> money = Money::tryInput(limitText);
        if (!money || !money->isPositive()) {
            _refuse(t.cashLimitFormat());
            return;
        }
        limit = money->toApi();
    }
    // Unlike the limit, the minutes are required: an empty field gives none and is refused. The
    // range is 0 to 1440, a full day, with both ends allowed.
    const std::optional<qint64> minutes = wholeOf(_cashMinutes.edit->text().trimmed());
    if (!minutes || *minutes < 0 || *minutes > 1440) {
        _refuse(t.cashMinutesFormat());
        return;
    }
    // Both fields go in one change, and both are named so that the reload refreshes them together.
    _save({.cashLimit = limit, .cashLimitMinutes = *minutes}, {_cashLimit.edit, _cashMinutes.edit});
}

void BranchScreen::_saveTillFloat() {
    const QString text = _tillFloat.edit->text().trimmed();
    std::optional<QString> value;
    // An empty field is sent as no float. A filled one has to read as money but, unlike the cash
    // limit, need not be above zero.
    if (!text.isEmpty()) {
        const std::optional<Money> money = Money::tryInput(text);
        if (!money) {
            _refuse(Strings::of(this).branches().tillFloatFormat());
            return;
        }
        value = money->toApi();
    }
    _save({.tillFloat = value}, {_tillFloat.edit});
}

void BranchScreen::_saveDayClose() {
    const QString text = _dayClose.edit->text().trimmed();
    // The text is sent as typed apart from the trimmed spaces, so the pattern is the whole check:
    // "23:59" passes, "7:00" is refused.
    if (!timeOfDay(text)) {
        _refuse(Strings::of(this).settings().dayCloseFormat());
        return;
    }
    _save({.dayCloseTime = text}, {_dayClose.edit});
}

void BranchScreen::_saveOnlineCutoff() {
    const QString text = _onlineCutoff.edit->text().trimmed();
    std::optional<qint64> value;
    // Empty is sent as no cutoff. Otherwise 1 to 720 minutes are taken, so "0" is refused: leaving
    // the cutoff out is done by clearing the field.
    if (!text.isEmpty()) {
        const std::optional<qint64> minutes = wholeOf(text);
        if (!minutes || *minutes < 1 || *minutes > 720) {
            _refuse(Strings::of(this).settings().onlineCutoffFormat());
            return;
        }
        value = *minutes;
    }
    _save({.onlineOrdersCutoffMinutes = value}, {_onlineCutoff.edit});
}

void BranchScreen::_saveCourierRules() {
    const SettingsTexts& t = Strings::of(this).settings();
    const QString cutoff = _cutoff.edit->text().trimmed();
    // Both fields are checked before the reason is asked, so that the user does not explain a
    // change that would then be refused.
    if (!timeOfDay(cutoff)) {
        _refuse(t.cutoffFormat());
        return;
    }
    const std::optional<qint64> window = wholeOf(_redelivery.edit->text().trimmed());
    // Zero passes; an empty field is refused, as wholeOf() gives none for it.
    if (!window || *window < 0) {
        _refuse(t.redeliveryFormat());
        return;
    }
    const BranchSettingsChange change{.courierCashCutoffTime = cutoff, .redeliveryWindowMinutes = *window};
    calls().run(u"reason:courier"_s, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto reasonCall = askReason(this, {.title = Strings::of(this).settings().courierRules()});
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (!reason)
            co_return;
        // The captured change is const inside the lambda, so the reason goes into a copy.
        BranchSettingsChange given = change;
        given.reason = reason;
        _save(given, {_cutoff.edit, _redelivery.edit});
    });
}

// Sends the parameters whose number differs from the loaded one. The fields are read in the order
// of ertKeys(), and the first that is not a number stops the whole save, even if earlier ones were
// changed.
void BranchScreen::_saveErt() {
    const SettingsTexts& t = Strings::of(this).settings();
    QList<ErtValue> changes;
    QList<QLineEdit*> fields;
    for (const QString& key : ertKeys()) {
        QLineEdit* field = _ertFields.value(key).edit;
        const QString text = field->text().replace(u',', u'.').trimmed();
        ErtValue number{.key = key};
        // Whole is tried before decimal, since decimalOf() would take whole numbers too: "12" is
        // sent as a whole number, "12,5" as the decimal 12.5.
        if (const std::optional<qint64> whole = wholeOf(text))
            number.whole = *whole;
        else if (const std::optional<double> decimal = decimalOf(text))
            number.decimal = *decimal;
        else {
            _refuse(t.enterNumber(t.ertLabel(key)));
            return;
        }
        // A parameter the server holds no number for is sent whatever was typed.
        const std::optional<QString> loaded = _ert.byKey(key);
        bool isNumber = false;
        // Numbers are compared, not texts: with "10" loaded, "10,0" is no change and "12" is one.
        // When nothing is loaded isNumber stays false.
        const double held = loaded ? loaded->toDouble(&isNumber) : 0;
        const double typed = number.whole ? double(*number.whole) : number.decimal;
        if (!isNumber || held != typed) {
            changes.append(number);
            fields.append(field);
        }
    }
    // With nothing changed no call is started and no message is shown.
    if (changes.isEmpty())
        return;
    calls().run(u"ert"_s, [this, changes, fields](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, changes] { return BranchSettingsApi::saveErtSettings(*c, changes); });
        const bool saved = co_await ticket.step(saveCall);
        if (!saved)
            co_return;
        showInfo(this, Strings::of(this).settings().ertSaved());
        // Just the fields that were sent are marked; one left out because its number was equal
        // keeps its text, such as "10,0".
        _untouched(fields);
        _load();
    });
}

// Asks for the minutes and saves them within one call. A dismissed dialog ends it before anything
// is sent; a choice without minutes goes on to saveNorm() as none.
void BranchScreen::_editNorm(const ErtNorm& norm) {
    calls().run(u"norm"_s, [this, norm](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto askCall = askNormMinutes(this, norm);
        const std::optional<NormChoice> choice = co_await ticket.step(askCall);
        if (!choice)
            co_return;
        BusinessController* c = &controller();
        const QString variant = norm.productVariantId;
        const QString station = norm.stationId;
        const std::optional<double> minutes = choice->minutes;
        auto saveCall = guard(this, [c, variant, station, minutes] {
            return BranchSettingsApi::saveNorm(*c, variant, station, minutes);
        });
        co_await ticket.step(saveCall);
        // Saved or not, the norms show what the server holds now.
        _load();
    });
}

// The norm rows and the switches hold finished texts, so they are built again here. Before the
// first load there are no norms to show.
void BranchScreen::retranslate() {
    if (_settings)
        _showNorms();
    apply();
}

// Sets the page, the switches and the visible parts from _settings and the user's rights. It
// changes no stored state, so it may run at any time, even before the first load.
void BranchScreen::apply() {
    _stack->setCurrentIndex(_settings ? 1 : 0);
    const SettingsTexts& t = Strings::of(this).settings();
    const BusinessController& c = controller();
    // Before the first load default settings stand in, so the switches can be set up while the
    // loading page covers them.
    const BranchSettings settings = _settings.value_or(BranchSettings());
    const bool printOnly = _kitchenMode() == u"PRINT_ONLY"_s;
    _kitchenScreenHolder->setVisible(!printOnly);
    const bool phone = BranchSettingsApi::canManageKitchenPhone(c);
    _kitchenPhoneHolder->setVisible(phone);
    // The value is the loaded one, not the last tap: the switch takes its new position here once a
    // reload has brought it.
    _cashSlip->setParams({.title = t.cashSlip(),
                          .note = t.cashSlipNote(),
                          .value = settings.cashSlipPrint,
                          .onChanged = [this](bool on) { _saveLater({.cashSlipPrint = on}); }});
    // The switch says the opposite of the setting: separateAssembly true shows it off, and turning
    // it on saves false.
    TabroSwitchRowParams assembly{.title = t.noSeparateAssembly(),
                                  .note = printOnly ? t.printOnlyReady() : t.noAssemblyNote(),
                                  .value = !settings.separateAssembly};
    // In print-only mode the row has no callback, so no change can be saved from it, and its note
    // is the print-only one.
    if (!printOnly)
        assembly.onChanged = [this](bool on) { _saveLater({.separateAssembly = !on}); };
    _noSeparateAssembly->setParams(assembly);
    _ertWho->setVisible(!BranchSettingsApi::canManageErt(c));
}

#include "moc_branch_screen.cpp"
