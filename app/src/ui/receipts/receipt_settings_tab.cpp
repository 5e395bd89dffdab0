/*
 * Shows and saves the receipt settings of a business: Kazakh names for paper, the seller of a
 * branch, till rules and two lists of reasons. One load fills the members, and _rebuild then draws
 * every section anew from them around a set of line edits that outlive each rebuild. User actions
 * run as named calls; a successful save stores the server's answer in the members before the next
 * rebuild. apply() alone decides which of the state-dependent buttons have an action, and runs
 * after each rebuild, keystroke and change of the running calls. The reason lists share these
 * members and _rebuild, though their sections and requests live in receipt_reason_sections.cpp.
 */
#include "ui/receipts/receipt_settings_tab.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/control/receipts_control_api.h"
#include "state/settings/devices_api.h"
#include "state/sites/site_documents_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/leave_guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/retext.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// A form section whose title and note follow the language.
template <class Group>
TabroFormSection* boundSection(BoundTexts& texts, const QString& key, QString (Group::*title)() const,
                               QString (Group::*note)() const, std::vector<QWidget*> fields) {
    // Works for members of different text groups, such as ReceiptTexts or SettingsTexts, but title
    // and note must come from the same one because they share a template parameter.
    auto* made = new TabroFormSection({.note = QString(), .fields = std::move(fields)});
    made->setObjectName(key);
    texts.bind(made, [made, title, note](const Strings& now) {
        made->setTitle(boundTextOf(title, now));
        made->setNote(boundTextOf(note, now));
    });
    return made;
}

// The whole result of one load. It is handed over in one piece, so the tab's own members stay
// untouched until all the reads have succeeded.
struct TabData {
    CompanySettings settings;
    QList<OrderReason> cancelReasons;
    std::optional<SiteContacts> contacts;
    QList<ReceiptDevice> stations;
    QList<OrderReason> deliveryReasons;
};

// The five reads one after another: a failure of any fails them all.
QCoro::Task<TabData> loadTab(BusinessController* c, bool withContacts) {
    // Without withContacts the contacts read is skipped and the field stays empty, which later
    // gives an empty seller rather than an error.
    TabData data;
    auto settingsCall = ReceiptsControlApi::companySettings(*c);
    data.settings = co_await std::move(settingsCall);
    auto reasonsCall = ReceiptsControlApi::cancelReasons(*c, true);
    data.cancelReasons = co_await std::move(reasonsCall);
    if (withContacts) {
        auto contactsCall = SiteDocumentsApi::siteContacts(*c);
        data.contacts = co_await std::move(contactsCall);
    }
    auto stationsCall = DevicesApi(*c).stations();
    const QList<ProductionStation> stations = co_await std::move(stationsCall);
    // A missing Kazakh name becomes an empty string, so that an empty input compares as unchanged.
    // The flag is turned round: active on the server is stored as not inactive.
    for (const ProductionStation& station : stations)
        data.stations.append({.id = station.id,
                              .name = station.name,
                              .nameKk = station.nameKk.value_or(QString()),
                              .inactive = !station.active});
    auto deliveryCall = ReceiptsControlApi::deliveryReasons(*c);
    data.deliveryReasons = co_await std::move(deliveryCall);
    co_return data;
}

// What of the Kazakh names has reached the server so far: a failure part-way keeps it.
struct PaperKkLanded {
    // Stays empty both when the network name wasn't part of the save and when its request failed;
    // in either case the settings already held remain valid.
    std::optional<CompanySettings> settings;
    QList<ReceiptDevice> stations;
};

// Sends one request after another, the network name first, and writes each answer to landed as
// soon as it comes. The first exception stops the rest. With stations A, B and C and a failure at
// B, landed holds the network answer and A, and C is never sent.
QCoro::Task<void> savePaperKkAll(BusinessController* c, std::optional<QString> networkNameKk,
                                 QList<QPair<QString, QString>> stations,
                                 std::shared_ptr<PaperKkLanded> landed) {
    // No value means unchanged and sends nothing; an empty string is a value and goes out as a
    // cleared name.
    if (networkNameKk) {
        auto settingsCall =
            ReceiptsControlApi::saveCompanySettings(*c, CompanySettingsChange{.networkNameKk = *networkNameKk});
        landed->settings = co_await std::move(settingsCall);
    }
    for (const auto& [id, nameKk] : stations) {
        auto stationCall = ReceiptsControlApi::saveStationKk(*c, id, nameKk);
        landed->stations.append(co_await std::move(stationCall));
    }
}
} // namespace

// Leaves a document code on the controller for a screen that opens later, since the two screens
// don't know each other. A newer request overwrites one not yet taken.
void setReceiptsRequest(BusinessController& controller, const QString& document) {
    controller.receiptsDocumentRequest = document;
}

// Reading also clears the request, so it takes effect once: a second call gets no value.
std::optional<QString> takeReceiptsRequest(BusinessController& controller) {
    return std::exchange(controller.receiptsDocumentRequest, std::nullopt);
}

// Hands over a level the same way as the document request, through a slot of its own, so neither
// disturbs the other.
void setReceiptsLevel(BusinessController& controller, const ReceiptLevel& level) {
    controller.receiptsLevelRequest = level;
}

// Empties the slot as it reads, so a later visit doesn't meet an old level.
std::optional<ReceiptLevel> takeReceiptsLevel(BusinessController& controller) {
    return std::exchange(controller.receiptsLevelRequest, std::nullopt);
}

// The line edits come first because apply() and _rebuild rely on them, then the stack with its
// loading page, and the load last. Until the answers arrive, apply() finds no buttons and changes
// nothing.
ReceiptSettingsTab::ReceiptSettingsTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"receiptSettingsTab"_s);
    // With no current branch, _branch stays empty: the preview isn't asked for, the seller fields
    // are blank and the seller button gets no action.
    if (controller.currentBranch())
        _branch = controller.currentBranch()->id;
    _networkNameKk = _field(u"networkNameKk"_s, 100);
    _sellerName = _field(u"sellerLegalName"_s, 0);
    _sellerTaxId = _field(u"sellerTaxId"_s, 12);
    // Just a hint for on-screen keyboards: letters can still be typed or pasted, so _saveSeller
    // checks the format itself.
    _sellerTaxId->setInputMethodHints(Qt::ImhDigitsOnly);
    _sellerAddress = _field(u"sellerAddress"_s, 0);
    _newReason = _field(u"newReason"_s, 0);
    _newReasonKk = _field(u"newReasonKk"_s, 100);
    _newDeliveryReason = _field(u"newDeliveryReason"_s, 100);
    _newDeliveryReasonKk = _field(u"newDeliveryReasonKk"_s, 100);
    // The kept fields are worded once: the sections around them are drawn again on every change.
    BoundTexts& texts = boundTexts(this);
    texts.placeholder(_sellerName, &SettingsTexts::sellerNameHint);
    texts.placeholder(_newReason, &SettingsTexts::reasonName);
    texts.placeholder(_newDeliveryReason, &SettingsTexts::reasonName);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    // The loading page has to be the first one added, since _rebuild returns to it by index 0.
    _stack->addWidget(new PageLoading(this));
    layout->addWidget(_stack);
    // Starting or ending a call can change saving(), which decides whether the button for the
    // Kazakh names has an action.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
    apply();
    _load();
}

// Makes an input that lives as long as the tab. It starts hidden under the tab, and _rebuild moves
// it into a section. Entering it in _allFields is essential: a field missing there would be
// deleted along with the old page. A limit of 0 sets no maximum length here.
QLineEdit* ReceiptSettingsTab::_field(const QString& key, int limit) {
    auto* field = new QLineEdit(this);
    field->setObjectName(key);
    field->hide();
    if (limit > 0)
        field->setMaxLength(limit);
    // The buttons follow every keystroke.
    connect(field, &QLineEdit::textChanged, this, [this] { apply(); });
    _allFields.append(field);
    return field;
}

// Covers the two flows whose answers replace _settings. Each refuses to start while either is
// running, so one answer can't overwrite the other's.
bool ReceiptSettingsTab::saving() const {
    return calls().busy(u"settings"_s) || calls().busy(u"paperKk"_s);
}

bool ReceiptSettingsTab::_paperKkChanged() const {
    // apply() also runs before the load has finished, when there is nothing to compare with yet.
    if (!_settings)
        return false;
    return _networkNameKk->text().trimmed() != _settings->networkNameKk ||
           !_stationsChanged().isEmpty();
}

// Compares each trimmed input with the last name known from the server, so a trailing space is no
// change. The stations returned still carry the old name; the new one has to be read from the
// field, as _savePaperKk does.
QList<ReceiptDevice> ReceiptSettingsTab::_stationsChanged() const {
    QList<ReceiptDevice> changed;
    for (const ReceiptDevice& station : _stations) {
        const QLineEdit* field = _stationFields.value(station.id);
        if (field && field->text().trimmed() != station.nameKk)
            changed.append(station);
    }
    return changed;
}

// Reads everything first and assigns afterwards, so a failed load leaves the members as they were.
// Then it fills the inputs, draws the sections and finally asks for the preview, which the page
// doesn't wait for.
void ReceiptSettingsTab::_load() {
    calls().run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // The same question decides in _rebuild whether the seller section is shown, so contacts
        // are read just for users who get to see it.
        const bool withContacts = SiteDocumentsApi::canManageSiteDocuments(*c);
        auto loadCall = guard(this, [c, withContacts] { return loadTab(c, withContacts); });
        const std::optional<TabData> data = co_await ticket.step(loadCall);
        if (!data)
            co_return;
        _settings = data->settings;
        _cancelReasons = data->cancelReasons;
        _contacts = data->contacts;
        _deliveryReasons = data->deliveryReasons;
        _networkNameKk->setText(_settings->networkNameKk);
        // Emptied so that another load doesn't list stations twice. The inputs are kept by station
        // id and used again; one whose station is gone no longer counts, because _stationsChanged
        // walks _stations.
        _stations.clear();
        for (const ReceiptDevice& station : data->stations) {
            // Only false switches a station off: one without "active" works.
            if (station.inactive)
                continue;
            _stations.append(station);
            QLineEdit* field = _stationFields.value(station.id);
            if (!field) {
                field = _field(u"stationKk-"_s + station.id, 100);
                _stationFields.insert(station.id, field);
            }
            field->setText(station.nameKk);
        }
        _fillSeller();
        _rebuild();
        Q_EMIT loaded();
        _refreshPreview();
    });
}

// Asks for the chosen branch's receipt preview, which tells whether the seller notice is needed.
// The branch is copied first, so the request keeps the one it was started for.
void ReceiptSettingsTab::_refreshPreview() {
    if (!_branch)
        return;
    const QString branch = *_branch;
    calls().run(u"preview"_s, [this, branch](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto previewCall = ReceiptsControlApi::receiptPreview(controller(), branch);
        try {
            const ReceiptPreview preview = co_await ticket.step(previewCall);
            _preview = preview;
        } catch (const TabroFlowEnded&) {
            // Has to get past the catch-all below; swallowed there, an ended flow would go on to
            // rebuild the page and emit previewed.
            throw;
        } catch (...) {
            // Silent: the notice follows the last preview that came.
        }
        _rebuild();
        Q_EMIT previewed();
    });
}

// Gives an empty seller in three cases: contacts not read, no branch chosen, or no entry for the
// branch. Callers can fill the fields without telling these apart.
SiteSeller ReceiptSettingsTab::_branchSeller() const {
    if (!_contacts || !_branch)
        return {};
    const std::optional<SiteBranchContacts> branch = _contacts->branch(*_branch);
    return branch ? branch->seller : SiteSeller();
}

// Overwrites whatever stands in the three fields, including text not yet saved. It therefore runs
// after a load, a change of branch and a successful save, and not from _rebuild.
void ReceiptSettingsTab::_fillSeller() {
    const SiteSeller seller = _branchSeller();
    _sellerName->setText(seller.legalName);
    _sellerTaxId->setText(seller.taxId);
    _sellerAddress->setText(seller.address);
}

void ReceiptSettingsTab::_chooseBranch(const QString& id) {
    // Choosing the same branch again does nothing, which also keeps seller text not yet saved. An
    // empty _branch never equals an id, so a first choice always goes through.
    if (_branch == id)
        return;
    _branch = id;
    // The notice belongs to the branch it was asked for.
    _preview.reset();
    _fillSeller();
    _rebuild();
    _refreshPreview();
}

// Asks the leave guard first and goes on only with its consent, so a refusal leaves no request
// behind on the controller.
void ReceiptSettingsTab::_openGuestReceipt() {
    calls().run(u"leave"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto allowCall = LeaveGuard::allow();
        const bool allowed = co_await ticket.step(allowCall);
        if (!allowed)
            co_return;
        // Set before the page is opened, so the request is already there when the new screen looks
        // for it. openPlace may be unset and is tested for that.
        setReceiptsRequest(controller(), u"RECEIPT"_s);
        if (controller().openPlace)
            controller().openPlace(u"settings/receipts"_s, false);
    });
}

// Sends just the fields set in changes, but takes the complete settings back from the answer. The
// message comes from the caller because several rules share this path.
void ReceiptSettingsTab::_saveSettings(CompanySettingsChange changes, QString message) {
    if (saving())
        return;
    calls().run(u"settings"_s, [this, changes, message](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall =
            guard(this, [c, changes] { return ReceiptsControlApi::saveCompanySettings(*c, changes); });
        // Without an answer _settings stays as it was, so the rebuild below draws the rule still
        // in force and not the one the user picked.
        std::optional<CompanySettings> answer = co_await ticket.step(saveCall);
        if (answer) {
            _settings = std::move(*answer);
            showInfo(this, message);
        }
        _rebuild();
        Q_EMIT settled();
    });
    // Saving: the rules wait for the answer.
    _rebuild();
}

// Collects the names that differ and sends those alone. With the network name untouched and one of
// three stations edited, a single request goes out.
void ReceiptSettingsTab::_savePaperKk() {
    if (saving() || !_paperKkChanged())
        return;
    const QString networkKk = _networkNameKk->text().trimmed();
    // Kept apart from an empty text on purpose: a name the user cleared must be sent as an empty
    // string, while no value means leave it alone.
    std::optional<QString> networkChange;
    if (networkKk != _settings->networkNameKk)
        networkChange = networkKk;
    QList<QPair<QString, QString>> stations;
    for (const ReceiptDevice& station : _stationsChanged())
        stations.append({station.id, _stationFields.value(station.id)->text().trimmed()});
    calls().run(u"paperKk"_s, [this, networkChange, stations](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        // Created outside the guarded call and shared with it, so the partial results can still be
        // read here after the save has failed.
        auto landed = std::make_shared<PaperKkLanded>();
        auto saveCall = guard(this, [c, networkChange, stations, landed] {
            return savePaperKkAll(c, networkChange, stations, landed);
        });
        const bool saved = co_await ticket.step(saveCall);
        // What reached the server counts as saved even when a later request failed, so only
        // what failed still reads as changed.
        if (landed->settings)
            _settings = *landed->settings;
        // Replaces each saved station by the server's record, matched by id. From then on
        // _stationsChanged compares with the new name, and a retry sends just the stations that
        // didn't get through.
        for (const ReceiptDevice& answer : landed->stations)
            for (ReceiptDevice& station : _stations)
                if (station.id == answer.id)
                    station = answer;
        if (saved)
            showInfo(this, Strings::of(this).settings().paperKkSaved());
        _rebuild();
        Q_EMIT settled();
    });
    _rebuild();
}

// Checks the tax number, then sends all three seller texts for the chosen branch, empty ones
// included. It runs under its own key and isn't part of saving(), so it neither blocks nor waits
// for the other saves.
void ReceiptSettingsTab::_saveSeller() {
    if (!_branch)
        return;
    const QString taxId = _sellerTaxId->text().trimmed();
    // Anchored so that the whole text has to match: 12 digits pass, while 11 digits or 11 digits
    // and a letter fail. An empty number skips the check and may be saved.
    static const QRegularExpression twelveDigits(QRegularExpression::anchoredPattern(u"[0-9]{12}"_s));
    if (!taxId.isEmpty() && !twelveDigits.match(taxId).hasMatch()) {
        showError(this,
                  std::make_exception_ptr(UserTextException(Strings::of(this).settings().taxIdFormat())));
        return;
    }
    // Holds an entry for one branch, with the id as it is now; choosing another branch during the
    // request doesn't redirect the save.
    const SiteContactsChange change{.restaurants = QList<SiteContactsChange::Branch>{
                                        {.restaurantId = *_branch,
                                         .sellerLegalName = _sellerName->text().trimmed(),
                                         .sellerTaxId = taxId,
                                         .sellerAddress = _sellerAddress->text().trimmed()}}};
    calls().run(u"seller"_s, [this, change](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto saveCall = guard(this, [c, change] { return SiteDocumentsApi::updateSiteContacts(*c, change); });
        const std::optional<SiteContacts> answer = co_await ticket.step(saveCall);
        if (answer) {
            // Stored before _fillSeller, which reads the seller from _contacts. It fills in the
            // branch chosen at that moment, even if that is no longer the one just saved.
            _contacts = *answer;
            _fillSeller();
            showInfo(this, Strings::of(this).settings().sellerSaved());
            _rebuild();
            // Asked again because the notice about a missing seller hangs on the preview, and the
            // save may have changed its answer.
            _refreshPreview();
        }
        Q_EMIT settled();
    });
}

// Gives each button its action, or an empty function when its condition fails. Every button is
// tested for null because this also runs before the first build and during later ones. It touches
// nothing but the actions, so it is cheap enough for every keystroke.
void ReceiptSettingsTab::apply() {
    if (_savePaperKkButton)
        _savePaperKkButton->setAction(!saving() && _paperKkChanged()
                                          ? std::function<void()>([this] { _savePaperKk(); })
                                          : std::function<void()>());
    // These lengths mirror the checks in _addReason (2) and _addDeliveryReason (3), which test
    // again when the action runs.
    if (_addReasonButton)
        _addReasonButton->setAction(_newReason->text().trimmed().size() >= 2
                                        ? std::function<void()>([this] { _addReason(); })
                                        : std::function<void()>());
    if (_addDeliveryReasonButton)
        _addDeliveryReasonButton->setAction(_newDeliveryReason->text().trimmed().size() >= 3
                                                ? std::function<void()>([this] { _addDeliveryReason(); })
                                                : std::function<void()>());
    // Without a branch there is no entry the seller could belong to.
    if (_saveSellerButton)
        _saveSellerButton->setAction(_branch ? std::function<void()>([this] { _saveSeller(); })
                                             : std::function<void()>());
}

// This button gets its action right here, as it doesn't depend on any input or running call;
// apply() leaves it alone.
QWidget* ReceiptSettingsTab::_guestLinkSection() {
    BoundTexts& texts = boundTexts(this);
    auto* button = texts.text(new TabroButton({.action = [this] { _openGuestReceipt(); },
                                               .glyph = TabroIcon::named(u"receipt_long"),
                                               .kind = TabroButtonKind::secondary,
                                               .key = u"openGuestReceipt"_s}),
                              &ReceiptTexts::linkButton);
    return boundSection(texts, u"guestReceiptLink"_s, &ReceiptTexts::guestTitle, &ReceiptTexts::guestLinkText,
                        {button});
}

// Needs _settings, which _rebuild has checked. The inputs are only put in place here: their text
// was set by the load and may hold edits not yet saved.
QWidget* ReceiptSettingsTab::_paperKkSection() {
    BoundTexts& texts = boundTexts(this);
    std::vector<QWidget*> fields;
    // Set on each build rather than once in the constructor, because the name comes from the
    // settings, which every save replaces.
    _networkNameKk->setPlaceholderText(_settings->networkName);
    fields.push_back(new LabeledField(TextOf(&SettingsTexts::networkNameKk), _networkNameKk));
    // Each station listed here has an input, as the load enters both together. The label copies
    // the name, since the list can be replaced while the label still follows the language.
    for (const ReceiptDevice& station : _stations)
        fields.push_back(new LabeledField(
            [name = station.name](const Strings& now) { return now.settings().stationKkOf(name); },
            _stationFields.value(station.id)));
    _savePaperKkButton = texts.text(new TabroButton({.kind = TabroButtonKind::main, .key = u"savePaperKk"_s}),
                                    &SettingsTexts::savePaperKk);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(_savePaperKkButton);
    rowLayout->addStretch(1);
    fields.push_back(row);
    return boundSection(texts, u"paperKkSection"_s, &SettingsTexts::paperKazakhTitle,
                        &SettingsTexts::paperKazakhNote, fields);
}

// Built for users who may manage site documents. The three inputs show the branch selected at the
// top, and a change there goes through _chooseBranch, which refills them.
QWidget* ReceiptSettingsTab::_sellerSection() {
    BoundTexts& texts = boundTexts(this);
    std::vector<QWidget*> fields;
    TabroSelectParams branchParams{
        .value = _branch ? std::optional<QVariant>(*_branch) : std::nullopt,
        .onChanged = [this](const QVariant& value) { _chooseBranch(value.toString()); },
        .label = Strings::of(this).cashDesk().branch()};
    for (const Branch& branch : controller().branches())
        branchParams.options.push_back({branch.id, branch.name});
    auto* branch = new TabroSelect(branchParams);
    branch->setObjectName(u"receiptBranch"_s);
    fields.push_back(new LabeledField([](const Strings& now) { return now.cashDesk().branch(); }, branch));
    // Needs an actual answer saying there is no seller. While no preview has come for the branch,
    // the notice stays away rather than raise a false alarm.
    if (_preview && !_preview->hasSeller) {
        auto* missing = new TabroNotice({.tone = TabroStatus::problem,
                                         .text = QString(),
                                         .icon = TabroIcon::named(u"error"),
                                         .key = u"sellerMissing"_s});
        texts.bind(missing, [missing](const Strings& now) {
            missing->setTexts(now.settings().sellerMissing(), now.settings().sellerMissingText());
        });
        fields.push_back(missing);
    }
    fields.push_back(new LabeledField(TextOf(&SettingsTexts::sellerName), _sellerName));
    fields.push_back(
        new LabeledField([](const Strings& now) { return now.sites().taxIdLabel(); }, _sellerTaxId));
    fields.push_back(
        new LabeledField([](const Strings& now) { return now.sites().sellerAddress(); }, _sellerAddress));
    _saveSellerButton =
        texts.text(new TabroButton({.kind = TabroButtonKind::secondary, .key = u"saveSeller"_s}),
                   &SettingsTexts::saveSeller);
    auto* row = new QWidget;
    auto* rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->addWidget(_saveSellerButton);
    rowLayout->addStretch(1);
    fields.push_back(row);
    return boundSection(texts, u"sellerSection"_s, &SettingsTexts::sellerOnReceipt,
                        &SettingsTexts::sellerNote, fields);
}

// Draws the rules from _settings, so a choice shows as selected only once the server has confirmed
// it. While a save is running, the controls are built without handlers and a second choice can't
// start.
QWidget* ReceiptSettingsTab::_tillRulesSection() {
    BoundTexts& texts = boundTexts(this);
    const bool idle = !saving();
    // Settings without a value count as "ALLOW", so that card is selected and tapping it sends
    // nothing.
    const QString held = _settings->discountOverPromotion.value_or(u"ALLOW"_s);
    auto* options = new QWidget;
    auto* optionsColumn = new QVBoxLayout(options);
    optionsColumn->setContentsMargins(0, 0, 0, 0);
    optionsColumn->setSpacing(8);
    for (const char* code : {"ALLOW", "CONFIRM", "DENY"}) {
        const QString value = QLatin1String(code);
        std::function<void()> onTap;
        if (idle)
            onTap = [this, value, held] {
                // The option already in force sends nothing.
                if (value == held)
                    return;
                _saveSettings(CompanySettingsChange{.discountOverPromotion = value},
                              Strings::of(this).settings().discountRuleSaved());
            };
        auto* option = new TabroOptionCard({.selected = value == held, .onTap = onTap});
        option->setObjectName(u"discountOverPromotion-"_s + value);
        // Sets the full parameters again for each language, so the selection and the handler have
        // to be passed along with the words.
        texts.bind(option, [option, value, selected = value == held, onTap](const Strings& now) {
            option->setParams({.title = now.settings().approval(value),
                               .subtitle = now.settings().discountOverPromotionNote(value),
                               .selected = selected,
                               .onTap = onTap});
        });
        optionsColumn->addWidget(option);
    }
    auto* group = new TabroFieldGroup({.child = options});
    texts.bind(group,
               [group](const Strings& now) { group->setTexts(now.settings().discountOverPromotion()); });
    // Captured as it is at build time; the language binding below puts this same value back, and a
    // new one comes with a rebuild after the save.
    const bool on = _settings->shiftCloseCheck;
    std::function<void(bool)> onSwitch;
    if (idle)
        onSwitch = [this](bool value) {
            _saveSettings(CompanySettingsChange{.shiftCloseCheck = value},
                          Strings::of(this).settings().shiftCloseCheckSwitched(value));
        };
    auto* check = new TabroSwitchRow({.note = QString(), .value = on, .onChanged = onSwitch});
    check->setObjectName(u"shiftCloseCheck"_s);
    texts.bind(check, [check, on, onSwitch](const Strings& now) {
        check->setParams({.title = now.settings().shiftCloseCheck(),
                          .note = now.settings().shiftCloseCheckNote(),
                          .value = on,
                          .onChanged = onSwitch});
    });
    // Made directly and not with boundSection, because this section has a title but no note.
    auto* section = new TabroFormSection({.fields = {group, check}});
    section->setObjectName(u"tillRulesSection"_s);
    texts.bind(section, [section](const Strings& now) { section->setTitle(now.settings().tillRules()); });
    return section;
}

// Throws the page away and builds it again from the members. The order matters: rescue the inputs,
// forget the old buttons, build the sections, swap the pages, show the inputs, and set the button
// actions last. Without the stack there is nothing to draw into yet.
void ReceiptSettingsTab::_rebuild() {
    if (!_stack)
        return;
    // Created before the inputs are moved, because hiding a focused field takes its focus away; it
    // lives until the function ends.
    const KeepFocus focus(this);
    // Qt deletes children with their parent, so the inputs go back to the tab before the old page
    // is dropped. Without this their text and the pointers to them would be lost.
    for (QLineEdit* field : std::as_const(_allFields)) {
        field->setParent(this);
        field->hide();
    }
    // These buttons belong to the page about to be dropped. With the pointers cleared, apply()
    // skips them until the sections below set new ones.
    _savePaperKkButton = nullptr;
    _addReasonButton = nullptr;
    _addDeliveryReasonButton = nullptr;
    _saveSellerButton = nullptr;
    if (!_settings || !_cancelReasons) {
        // The loading frame, with its failure and retry, until both are there.
        _stack->setCurrentIndex(0);
        return;
    }
    // Made once and kept for later rebuilds; only the page inside it is exchanged, so its scroll
    // bar is at hand for restoring the position.
    if (!_scroll) {
        _scroll = new QScrollArea;
        _scroll->setWidgetResizable(true);
        _scroll->setFrameShape(QFrame::NoFrame);
        _stack->addWidget(_scroll);
    }
    auto* outer = new QWidget;
    auto* outerLayout = new QVBoxLayout(outer);
    outerLayout->setContentsMargins(pagePadding(this));
    auto* column = new QWidget;
    column->setObjectName(u"receiptSettings"_s);
    auto* sections = new QVBoxLayout(column);
    sections->setContentsMargins(0, 0, 0, 0);
    sections->setSpacing(16);
    sections->addWidget(_guestLinkSection());
    sections->addWidget(_paperKkSection());
    if (SiteDocumentsApi::canManageSiteDocuments(controller()))
        sections->addWidget(_sellerSection());
    sections->addWidget(_tillRulesSection());
    sections->addWidget(_cancelReasonsSection());
    sections->addWidget(_deliveryReasonsSection());
    outerLayout->addWidget(new TabroFormWidth(column, 720));
    outerLayout->addStretch(1);
    // The scroll stays where the user left it: a save rebuilds the sections under the pointer.
    const int scrolled = _scroll->verticalScrollBar()->value();
    // takeWidget hands the old page over instead of letting setWidget delete it at once. Deletion
    // has to wait for the event loop, since a rebuild can be started by a control on that very
    // page, such as the write-off switch.
    if (QWidget* old = _scroll->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    _scroll->setWidget(outer);
    // Shows the inputs that a section has taken in. Those still under the tab, such as the seller
    // fields of a user without that section, stay hidden instead of floating over the page.
    for (QLineEdit* field : std::as_const(_allFields))
        if (field->parent() != this)
            field->show();
    _stack->setCurrentWidget(_scroll);
    // Put off to the next turn of the event loop, when the new page has had a chance to be laid
    // out; set now, the value could be cut to a range that doesn't fit the new page yet. With
    // _scroll as context, the call is dropped if that widget is gone.
    QTimer::singleShot(0, _scroll,
                       [scroll = _scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
    // The new buttons were made without actions, so this has to come after all the sections are
    // built.
    apply();
}

#include "moc_receipt_settings_tab.cpp"
