/*
 * Runs an import from a chosen file to its result: reading, choices, load, then the steps after
 * it. Each choice is stored in a member and followed by _preview, which sends the whole request
 * afresh; its answer replaces _previewAnswer and _redraw builds the page again from the members.
 * _load sends the same kind of request under one operation name kept for the life of the screen.
 * Server work runs as named calls in calls(), and busy() together with _loadUnanswered decides
 * which controls accept a press. After a load, drafts can be posted one by one and loaded recipes
 * approved together.
 */
#include "ui/imports/import_preview_screen.h"

#include "api/api_exception.h"
#include "api/caller_key.h"
#include "api/operation_keys.h"
#include "api/uuid.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/menu/menu_api.h"
#include "state/menu/recipe_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/import_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/imports/import_contents.h"
#include "ui/imports/import_mapping_panel.h"
#include "ui/imports/import_options_panel.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QVBoxLayout>

#include <memory>
#include <type_traits>

using namespace Qt::StringLiterals;

namespace {

// Names of the calls in calls(). busy() counts the reading, the load, the posting and the
// approval; the lists and the reason dialog run without holding the page.
const QString kPreview = u"preview"_s;
const QString kLoad = u"load"_s;
const QString kAggregators = u"aggregators"_s;
const QString kCities = u"cities"_s;
const QString kWarehouses = u"warehouses"_s;
const QString kPost = u"post"_s;
const QString kApprove = u"approve"_s;
const QString kApproveAsk = u"approveAsk"_s;
const QString kAggregatorPrices = u"AGGREGATOR_PRICES"_s;
// Must match the prefix that the options panel puts before a city's id, as _options cuts it off by
// its length.
const QString kCityScope = u"city:"_s;

constexpr int kSheetPanelWidth = 640;

QWidget* spinnerBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(u"importPreviewWaiting"_s);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 48, 0, 48);
    row->addWidget(new TabroSpinner(36, box), 0, Qt::AlignCenter);
    return box;
}

// How a failed load left its key: kept (no answer said what became of it), used already, or
// given up with the refusal.
enum class LoadFailure { none, keyKept, recorded };

// Leaves the kind of failure in the shared note and throws on, so the guard around it still deals
// with the error. OperationRecorded is caught first, since the catch-all would file it as a
// refusal or a kept key. The request and the name come by value, because the coroutine outlives
// the expression that calls it.
QCoro::Task<ImportResult> loadNoting(BusinessController& c, ImportRequest request, QString name,
                                     std::shared_ptr<LoadFailure> failure) {
    try {
        auto loadCall = ImportApi(c).importLoad(std::move(request), std::move(name));
        co_return co_await std::move(loadCall);
    } catch (const OperationRecorded&) {
        *failure = LoadFailure::recorded;
        throw;
    } catch (...) {
        *failure = definiteRefusal(std::current_exception()) ? LoadFailure::none : LoadFailure::keyKept;
        throw;
    }
}

// An answer, or the server had this operation already (its mark set); other failures go on.
template <typename Make>
auto notingRecorded(Make make, std::shared_ptr<bool> recorded) -> std::invoke_result_t<Make&> {
    // make() is called inside the try, so a failure while the call is being built is noted like
    // one from the server.
    try {
        auto call = make();
        co_return co_await std::move(call);
    } catch (const OperationRecorded&) {
        *recorded = true;
        throw;
    }
}

} // namespace

// The operation name gets its UUID here and is never renewed, so a load pressed again after a lost
// answer goes out under the same name. No call starts yet: the page is only drawn, and firstShow
// begins the work.
ImportPreviewScreen::ImportPreviewScreen(BusinessController& c, std::optional<QString> kind, ImportFile file,
                                         QWidget* parent)
    : ImportPreviewFrame(c,
                         {.title = u"importPreviewTitle"_s,
                          .scroll = u"importPreviewScroll"_s,
                          .bar = u"importPreviewBar"_s,
                          .back = u"importPreviewBack"_s},
                         parent),
      _kind(std::move(kind)), _file(std::move(file)), _operationName(u"import:"_s + uuidV7()) {
    setObjectName(u"importPreviewScreen"_s);
    // Starting or ending a call changes busy(), so the controls are switched on or off again
    // whenever the calls change.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _redraw();
}

void ImportPreviewScreen::firstShow() {
    _open();
}

// Aggregator prices cannot be read before an aggregator is chosen, so that kind starts with the
// list of them; the others are read at once. Cities are asked for in each case, warehouses only
// for an opening balance.
void ImportPreviewScreen::_open() {
    _drawnWide = wideLayout();
    if (_kind == kAggregatorPrices)
        _loadAggregators();
    else
        _preview();
    _loadCities();
    if (_kind == u"OPENING_BALANCE")
        _loadWarehouses();
    _redraw();
}

bool ImportPreviewScreen::busy() const {
    // Until it is first shown the page waits for its first reading, except for aggregator
    // prices, which wait for the user's choice.
    if (!firstShown() && _kind != kAggregatorPrices)
        return true;
    // The aggregator list and the reason dialog must stay out of this test. chooseAggregator and
    // _approve are called from inside those calls and return when the page is busy, so a lone
    // aggregator would never be taken and a given reason never used.
    return calls().busy(kPreview) || calls().busy(kLoad) || calls().busy(kPost) || calls().busy(kApprove);
}

ImportOptions ImportPreviewScreen::_options() const {
    ImportOptions options{.includeUnsold = _includeUnsold, .createMissingItems = _createMissingItems};
    // "city:17" gives the city id "17"; a scope without the prefix, such as the whole network,
    // leaves cityId unset.
    if (_scope.startsWith(kCityScope))
        options.cityId = _scope.mid(kCityScope.size());
    options.aggregatorCopySuffix = _aggregatorCopySuffix;
    options.modifiersToAddons = _modifiersToAddons;
    options.warehouseId = _warehouseId;
    options.aggregator = _aggregator;
    return options;
}

// Gathers the members into a value. _preview and _load capture it when they start, so a later
// change of a member does not reach a request already under way.
ImportRequest ImportPreviewScreen::_request() const {
    return ImportRequest{
        .kind = _kind, .file = _file, .mapping = _mapping, .options = _options(), .sheet = _sheet};
}

// Asks for a new reading with all the choices as they stand. Store a choice before calling this,
// as the request is taken at once. The old answer stays in place until the new one arrives.
void ImportPreviewScreen::_preview() {
    BusinessController* c = &controller();
    calls().run(kPreview, [this, c, request = _request()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto previewCall = ImportApi(*c).importPreview(request);
        try {
            const ImportPreview answer = co_await ticket.step(previewCall);
            _previewAnswer = answer;
            _sheets = answer.sheets;
            // The sheet of the answer replaces the chosen one, so the requests that follow, the
            // load included, carry it as the server gave it.
            _sheet = answer.sheet;
            // _redraw looks at the error before the answer, so an old error left here would hide
            // the new reading.
            _error.reset();
        } catch (const TabroFlowEnded&) {
            // Must come before the catch-all, which would turn the end of the flow into an error
            // message and go on to draw the page.
            throw;
        } catch (const OfflineException&) {
            // A preview changes nothing: a lost one is only offline.
            _error = Strings::of(this).offline();
        } catch (...) {
            // A refusal its user message; a malformed answer too is shown, so the page is never
            // left busy.
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        // Reached after success and failure alike. After a failure the former answer is still
        // held, but the error takes its place on the page and hides the bar. The page is drawn
        // before the signal, so a listener finds it up to date.
        _redraw();
        Q_EMIT previewTaken();
    });
    apply();
}

// Sends the current choices as a load. The button can be pressed again after a failure, and then
// the same operation name goes with the request.
void ImportPreviewScreen::_load() {
    if (busy() || !_previewAnswer)
        return;
    BusinessController* c = &controller();
    calls().run(
        kLoad,
        [this, c, request = _request(), name = _operationName](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Shared, because the note is written inside the guarded coroutine and read here after
            // it has ended.
            auto failure = std::make_shared<LoadFailure>(LoadFailure::none);
            // The note is reset each time the lambda runs, so a new attempt does not inherit the
            // failure of the one before.
            auto loadCall = guard(this, [c, request, name, failure] {
                *failure = LoadFailure::none;
                return loadNoting(*c, request, name, failure);
            });
            const std::optional<ImportResult> result = co_await ticket.step(loadCall);
            // No result and a kept key mean the load may have happened. The choices are then
            // closed, while the load button stays open to send the same request again; a definite
            // refusal opens the choices.
            _loadUnanswered = !result && *failure == LoadFailure::keyKept;
            // With a result the page shows what was loaded. An operation already recorded brings
            // no result, so only the bar changes to its loaded state and there are no drafts or
            // approval to offer.
            if (result)
                _loaded = *result;
            else if (*failure == LoadFailure::recorded)
                _recorded = true;
            _redraw();
            Q_EMIT loadEnded(result.has_value());
        });
    apply();
}

// Fetches the aggregators to choose from, for a file of aggregator prices. No reading is asked
// until one of them is taken.
void ImportPreviewScreen::_loadAggregators() {
    BusinessController* c = &controller();
    calls().run(kAggregators, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listCall = guard(this, [c] { return MenuApi(*c).importAggregators(); });
        const std::optional<QList<NetworkAggregator>> list = co_await ticket.step(listCall);
        // Set even when the list failed: an unset list means still waiting and draws a spinner, an
        // empty one draws the panel.
        _aggregators.emplace();
        // Aggregators without a code are left out, since the code is the value of the segment and
        // the empty value stands for none chosen.
        for (const NetworkAggregator& aggregator : list.value_or(QList<NetworkAggregator>()))
            if (!aggregator.code.isEmpty())
                _aggregators->append({aggregator.code, aggregator.title});
        // A single one needs no choosing.
        if (_aggregators->size() == 1) {
            // chooseAggregator starts the reading and draws the page itself, so the redraw below
            // is not needed.
            chooseAggregator(_aggregators->first().first);
            co_return;
        }
        _redraw();
    });
}

void ImportPreviewScreen::_loadCities() {
    // Without the cities there is no city to choose.
    _readChoices<City>(
        kCities, [](BusinessController& c) { return c.cities(); },
        [this](Choices cities) { _cities = std::move(cities); });
}

void ImportPreviewScreen::_loadWarehouses() {
    // Only the active ones come; without them the file's own stand.
    _readChoices<Warehouse>(
        kWarehouses, [](BusinessController& c) { return StockApi(c).allWarehouses(); },
        [this](Choices warehouses) { _warehouses = std::move(warehouses); });
}

void ImportPreviewScreen::chooseSheet(int index) {
    // While a load is unanswered its request must stay as it was, because the next press repeats
    // it under the same name. The other choices are closed by the same test.
    if (busy() || _loadUnanswered)
        return;
    // An unset sheet differs from every choice.
    if (_sheet && *_sheet == index)
        return;
    _sheet = index;
    // The columns of another sheet are others.
    _mapping = ImportMapping();
    // Comes last, as the request is built from the sheet and the cleared mapping.
    _preview();
}

// Takes a whole new mapping, not a change to the old one; when the page is closed to choices the
// old one stays.
void ImportPreviewScreen::changeMapping(ImportMapping mapping) {
    if (busy() || _loadUnanswered)
        return;
    _mapping = std::move(mapping);
    _preview();
}

void ImportPreviewScreen::chooseAggregator(const QString& code) {
    if (busy() || _loadUnanswered)
        return;
    _aggregator = code;
    _preview();
    // _preview alone only switches controls. The page must also leave the aggregator panel, which
    // it does now that _aggregator is set: the first time to a spinner, later to the former
    // reading with the new choice marked.
    _redraw();
}

// The common way for the simple choices. store runs only after the test, so a press that comes too
// late changes nothing, and before _preview, so the new request holds it.
void ImportPreviewScreen::_choose(const std::function<void()>& store) {
    if (busy() || _loadUnanswered)
        return;
    store();
    _preview();
}

void ImportPreviewScreen::chooseColumn(int index, const QString& field) {
    if (!_previewAnswer)
        return;
    // Works on a copy: _mapping itself changes only if changeMapping accepts it.
    ImportMapping mapping = _mapping;
    // The columns of the current reading go along, since the index counts within them.
    mapping.choose(_previewAnswer->columns, index, field);
    changeMapping(std::move(mapping));
}

void ImportPreviewScreen::chooseIncludeUnsold(bool on) {
    _choose([this, on] { _includeUnsold = on; });
}

void ImportPreviewScreen::chooseCreateMissingItems(bool on) {
    _choose([this, on] { _createMissingItems = on; });
}

void ImportPreviewScreen::chooseScope(const QString& scope) {
    _choose([this, scope] { _scope = scope; });
}

void ImportPreviewScreen::chooseCopySuffix(bool applied) {
    // Cleared is the empty text, sent from then on; untouched sends nothing.
    if (!_previewAnswer || !_previewAnswer->copySuffix)
        return;
    // The suffix is the one the server offered in this reading. It is taken before the choice is
    // stored, as the answer may be replaced later.
    const QString suffix = applied ? _previewAnswer->copySuffix->suffix : QString();
    _choose([this, suffix] { _aggregatorCopySuffix = suffix; });
}

void ImportPreviewScreen::chooseModifiersToAddons(bool on) {
    _choose([this, on] { _modifiersToAddons = on; });
}

void ImportPreviewScreen::chooseWarehouse(const QString& id) {
    // The "by file" segment has the empty text as its value, which must become unset and not a
    // warehouse with an empty id.
    _choose([this, id] {
        if (id.isEmpty())
            _warehouseId.reset();
        else
            _warehouseId = id;
    });
}

// True only for a recipe load that changed something and a user with the right to approve.
// _approval uses it to show the button and approveLoaded tests it again on the press.
bool ImportPreviewScreen::offersApproval() const {
    if (!_loaded || _loaded->kind != u"RECIPES")
        return false;
    // Counts of 0 created, 0 updated and 12 unchanged offer nothing, as there is no new version to
    // approve.
    return _loaded->summary.create + _loaded->summary.update > 0 &&
           RightsTable::allowsAction(const_cast<BusinessController&>(controller()), u"recipe/approve"_s);
}

// Posts one draft of the load. The page is busy meanwhile, so drafts go one at a time, and one
// already in _posted is not sent again.
void ImportPreviewScreen::postDraft(const QString& id) {
    if (busy() || !_loaded || _posted.contains(id))
        return;
    BusinessController* c = &controller();
    calls().run(kPost, [this, c, id](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto recorded = std::make_shared<bool>(false);
        auto postCall = guard(this, [c, id, recorded] {
            return notingRecorded([c, id] { return StockApi(*c).postStockDocument(id); }, recorded);
        });
        // Empty when the guarded call ended without an answer; the flag then tells a draft posted
        // earlier from a real failure, which leaves the button in place for another try.
        const std::optional<StockDocument> answer = co_await ticket.step(postCall);
        // Recorded: the server posted this draft under its key before.
        if (answer || *recorded)
            _posted.insert(id);
        _redraw();
        Q_EMIT afterLoadEnded();
    });
    apply();
}

// Asks for the reason first and approves in a second call. Once there is a report or a recorded
// mark, the approval is over and a press does nothing.
void ImportPreviewScreen::approveLoaded() {
    if (busy() || !offersApproval() || _approveReport || _approveRecorded)
        return;
    BusinessController* c = &controller();
    // The dialog is no wait on the server: only the approval itself makes the page busy.
    calls().run(kApproveAsk, [this, optional = !c->stockReasonRequired()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const ControlTexts& t = Strings::of(this).control();
        auto reasonCall =
            askReason(this, ReasonAsk{.title = t.approveTitle(), .note = t.approveNote(), .optional = optional});
        // An unset reason ends here without approving. An empty text is still a reason given,
        // which the dialog may allow when it is optional.
        const std::optional<QString> reason = co_await ticket.step(reasonCall);
        if (reason)
            _approve(*reason);
    });
}

void ImportPreviewScreen::_approve(const QString& reason) {
    // Tested again because the dialog does not hold the page: another call may have started while
    // it was open.
    if (busy() || !_loaded)
        return;
    BusinessController* c = &controller();
    calls().run(kApprove, [this, c, batch = _loaded->batchId, reason](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto recorded = std::make_shared<bool>(false);
        auto approveCall = guard(this, [c, batch, reason, recorded] {
            return notingRecorded(
                [c, batch, reason] {
                    // The operation name comes from the batch, so approving batch b7 is
                    // "approve-load:b7" each time, and a repeat after a lost answer names the same
                    // operation.
                    return RecipeApi(*c).approveManyRecipeVersions(u"approve-load:"_s + batch, reason,
                                                                    {.importBatchId = batch});
                },
                recorded);
        });
        // A report is shown in place of the button, a recorded approval by a short notice. After
        // other failures neither is set, so the button comes back.
        const std::optional<RecipeApprovalReport> report = co_await ticket.step(approveCall);
        if (report)
            _approveReport = *report;
        else if (*recorded)
            _approveRecorded = true;
        _redraw();
        Q_EMIT afterLoadEnded();
    });
    apply();
}

// Switches the controls that exist now, without rebuilding anything. The pointers are null for
// parts that the page does not show.
void ImportPreviewScreen::apply() {
    const bool open = !busy() && !_loadUnanswered;
    if (_sheetChoice)
        _sheetChoice->setEnabled(open);
    if (_aggregatorSegments)
        _aggregatorSegments->setEnabled(open);
    if (_optionsPanel)
        _optionsPanel->setEnabled(open);
    if (_mappingPanel)
        _mappingPanel->setEnabled(open);
    // These buttons do not look at _loadUnanswered, which concerns only the choices that make up a
    // load.
    for (const QPointer<TabroButton>& button : std::as_const(_afterLoadButtons))
        if (button)
            button->setEnabled(!busy());
    // Open even after an unanswered load, which is repeated with this button. It needs something
    // to load: 3 to create and 2 to update make 5 and open it, while a file of unchanged or faulty
    // rows keeps it closed.
    if (_loadButton && _previewAnswer) {
        const qint64 count = _previewAnswer->summary.create + _previewAnswer->summary.update;
        _loadButton->setEnabled(!busy() && count > 0);
    }
}

// Builds the body again from the members, so set those first. The first state that fits is drawn:
// an error, the choice of aggregator, the wait for a reading, then the reading itself.
void ImportPreviewScreen::_redraw() {
    tabroEmptyLayout(_body);
    // Dropped together with the blocks they point into; apply would otherwise touch controls of
    // the former page.
    _sheetChoice = nullptr;
    _aggregatorSegments = nullptr;
    _optionsPanel = nullptr;
    _mappingPanel = nullptr;
    _afterLoadButtons.clear();
    QWidget* parent = _body->parentWidget();
    if (_error) {
        _body->addWidget(_errorView(parent));
    } else if (_kind == kAggregatorPrices && !_aggregator) {
        if (!_aggregators)
            _body->addWidget(spinnerBox(parent));
        else
            _body->addWidget(_aggregatorPanel(parent));
    } else if (!_previewAnswer) {
        _body->addWidget(spinnerBox(parent));
    } else {
        _body->addWidget(_sourceLine(parent));
        // After a load its result stands where the choice of sheet was.
        if (!_loaded) {
            if (QWidget* sheets = _sheetPanel(parent))
                _body->addWidget(sheets);
        } else {
            _body->addWidget(_afterLoad(parent));
        }
        const ImportPreview& p = *_previewAnswer;
        const bool wide = wideLayout();
        _body->addWidget(new ImportCountsBlock(this, p, wide, parent));
        if (ImportOptionsPanel::shown(*this)) {
            // Made without a parent, as the options panel takes it into its content. Making it
            // also sets _aggregatorSegments, so apply switches it along with the rest.
            QWidget* aggregatorChoice = _kind == kAggregatorPrices && _aggregators ? _aggregatorChoice(nullptr) : nullptr;
            _optionsPanel = new ImportOptionsPanel(*this, aggregatorChoice, parent);
            _body->addWidget(_optionsPanel);
        }
        // Without a header row there are no headed columns to assign, so the panel is left out.
        if (p.headerRow) {
            _mappingPanel = new ImportMappingPanel(*this, wide, parent);
            _body->addWidget(_mappingPanel);
        }
        if (QWidget* errors = importErrorNotice(this, p, parent))
            _body->addWidget(errors);
        for (QWidget* list : importSpecialLists(this, p, parent))
            _body->addWidget(list);
        if (!p.rows.isEmpty())
            _body->addWidget(new ImportRowsPanel(this, p, wide, parent));
        if (QWidget* more = importMoreRows(this, p, parent))
            _body->addWidget(more);
    }
    // The order matters: the blocks are sized once all are in place, the bar makes a new load
    // button, and apply then sets the state of the new controls.
    _fitToBody();
    _drawBar();
    apply();
}

void ImportPreviewScreen::_fitToBody() {
    // New blocks on a page in view are shown after this, each first laid out at the size it was
    // made with; at the body's width now, their long texts are measured once, at the width they keep.
    const QMargins margins = _body->contentsMargins();
    // A parent 900 wide with margins of 24 on both sides gives blocks 852 wide.
    const int width = _body->parentWidget()->width() - margins.left() - margins.right();
    // Before the page has a usable width there is nothing to fit to, and the layout sizes the
    // blocks later.
    if (width <= 0)
        return;
    // Items without a widget, such as spacings, are passed over. A block whose height depends on
    // its width is asked for it at this width, the others take their size hint.
    for (int i = 0; i < _body->count(); ++i)
        if (QWidget* block = _body->itemAt(i)->widget())
            block->resize(width, block->hasHeightForWidth() ? block->heightForWidth(width) : block->sizeHint().height());
}

// Takes the place of the whole reading. The choice of sheet is kept, so a user on a sheet without
// a table can move to another one; the sheets are those of the last good answer.
QWidget* ImportPreviewScreen::_errorView(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* box = new QWidget(parent);
    box->setObjectName(u"importPreviewError"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (QWidget* sheets = _sheetPanel(box))
        column->addWidget(sheets);
    // Names the sheet only if there are several and the index lies within them. With two sheets,
    // index 1 names the second, while index 2 or an unset sheet falls back to the file's name.
    const bool onSheet = _sheets.size() >= 2 && _sheet && *_sheet >= 0 && *_sheet < _sheets.size();
    column->addWidget(importNotice(
        this,
        {.tone = TabroStatus::problem,
         .text = *_error,
         .icon = TabroIcon::named(u"error_outline"),
         .key = u"importFileNotRead"_s},
        [sheet = onSheet ? _sheets[*_sheet] : QString(), file = _file.name](const Strings& s) {
            return sheet.isEmpty() ? s.control().fileNotRead(file) : s.control().sheetNoTable(sheet);
        },
        {}, box));
    // Closes the window with false, the value for a window in which nothing was loaded.
    column->addWidget(texts.text(new TabroButton({.action = [this] { closeWindowOf(this, QVariant(false)); },
                                                  .kind = TabroButtonKind::secondary,
                                                  .key = u"importPickAnother"_s},
                                                 box),
                                 &ControlTexts::pickAnother),
                      0, Qt::AlignLeft);
    return box;
}

QWidget* ImportPreviewScreen::_aggregatorPanel(QWidget* parent) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* text = tabroMakeLabel(content, QString());
    boundTexts(this).text(text, &ControlTexts::importAggregatorChoose);
    inkLabel(text, 14, 400, LabelInk::text);
    column->addWidget(text);
    column->addWidget(_aggregatorChoice(content), 0, Qt::AlignLeft);
    auto* panel = importPanel(this, &ControlTexts::importAggregator, content, nullptr, parent);
    panel->setObjectName(u"importAggregatorPanel"_s);
    return panel;
}

// Serves both the first choice, in its own panel, and the later change, in the options panel. Each
// call makes a new control and points _aggregatorSegments at it.
QWidget* ImportPreviewScreen::_aggregatorChoice(QWidget* parent) {
    std::vector<TabroSegment> segments;
    for (const auto& [code, title] : _aggregators.value_or(QList<std::pair<QString, QString>>()))
        segments.push_back({.value = code, .label = title, .key = u"importAggregator-"_s + code});
    // With no aggregator chosen the selected value is empty, which matches no segment, as entries
    // without a code were left out.
    _aggregatorSegments = new TabroSegmented(
        {.segments = std::move(segments),
         .selected = _aggregator.value_or(QString()),
         .onChanged =
             [this](const QVariant& value) {
                 // After the press: the answer draws the page anew.
                 QMetaObject::invokeMethod(
                     this, [this, code = value.toString()] { chooseAggregator(code); }, Qt::QueuedConnection);
             },
         .wrap = true},
        parent);
    _aggregatorSegments->setObjectName(u"importAggregatorChoice"_s);
    return _aggregatorSegments;
}

// Needs _previewAnswer. The facts are copied into the words, which can be worked out again after
// the answer has been replaced.
QWidget* ImportPreviewScreen::_sourceLine(QWidget* parent) {
    const QString sheet = _sheets.size() >= 2 && _sheet && *_sheet >= 0 && *_sheet < _sheets.size()
                              ? _sheets[*_sheet]
                              : QString();
    return importSourceLines(
        this, _previewAnswer->sourceTitle, 20, u"importSource"_s,
        [file = _file.name, format = _previewAnswer->format, sheet,
         headerRow = _previewAnswer->headerRow](const Strings& s) -> QString {
            const ControlTexts& t = s.control();
            QStringList facts{t.importFormat(format)};
            if (!sheet.isEmpty())
                facts << t.sheet(sheet);
            if (headerRow)
                facts << t.headerRow(clampedInt(*headerRow));
            // The file's name, a middle dot, then the facts with commas between them: the format
            // first, the sheet and the header row only when known.
            return file + u" · "_s + facts.join(u", "_s);
        },
        u"importSourceFacts"_s, parent);
}

QWidget* ImportPreviewScreen::_sheetPanel(QWidget* parent) {
    // A file with a single sheet, or one whose sheets are not known yet, has nothing to choose;
    // the callers test for null.
    if (_sheets.size() < 2)
        return nullptr;
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* text = tabroMakeLabel(content, QString());
    boundTexts(this).text(text, &ControlTexts::oneSheet);
    inkLabel(text, 14, 400, LabelInk::text);
    column->addWidget(text);
    std::vector<TabroSegment> segments;
    // The value of a segment is the sheet's position from 0, the number that chooseSheet stores
    // and the request carries.
    for (int i = 0; i < _sheets.size(); ++i)
        segments.push_back({.value = i, .label = _sheets[i], .key = u"importSheet-"_s + QString::number(i)});
    // With no sheet set the first one is shown as selected.
    _sheetChoice = new TabroSegmented(
        {.segments = std::move(segments),
         .selected = _sheet.value_or(0),
         .onChanged =
             [this](const QVariant& value) {
                 // Queued for the same reason as the aggregator's choice: the page, and this
                 // control with it, may be rebuilt, which must not happen during its own press.
                 QMetaObject::invokeMethod(
                     this, [this, index = value.toInt()] { chooseSheet(index); }, Qt::QueuedConnection);
             },
         .wrap = true},
        content);
    _sheetChoice->setObjectName(u"importSheetChoice"_s);
    column->addWidget(_sheetChoice);
    auto* panel = importPanel(
        this, &ControlTexts::workbookSheet, content,
        importPanelNote(this,
                        [n = int(_sheets.size())](const Strings& s) { return s.control().sheetsCount(n); }),
        parent);
    panel->setObjectName(u"importSheetPanel"_s);
    panel->setMaximumWidth(kSheetPanelWidth);
    return panel;
}

// Needs _loaded. The steps appear only when they apply, as _drafts and _approval return null
// otherwise.
QWidget* ImportPreviewScreen::_afterLoad(QWidget* parent) {
    // What the load did, then the steps it leaves open: drafts to post, recipes to approve.
    auto* box = new QWidget(parent);
    box->setObjectName(u"importAfterLoad"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    column->addWidget(importNotice(
        this,
        {.tone = TabroStatus::success, .icon = TabroIcon::named(u"check_circle"), .key = u"importLoaded"_s},
        &ControlTexts::fileLoaded,
        [s = _loaded->summary, recipes = _loaded->kind == u"RECIPES",
         chefDiffs = int(_loaded->chefChecks.size())](const Strings& strings) -> QString {
            const ControlTexts& t = strings.control();
            // The counts are always told. The sentences on errors, recipe drafts and chef checks
            // join them only when they have something to say, so a load without faults does not
            // mention errors.
            QStringList text{
                t.loadedCounts(clampedInt(s.create), clampedInt(s.update), clampedInt(s.unchanged))};
            if (s.error > 0)
                text << t.notLoadedErrors(clampedInt(s.error));
            if (recipes)
                text << t.recipesAsDrafts();
            if (chefDiffs > 0)
                text << t.chefDiffs(chefDiffs);
            return text.join(u' ');
        },
        box));
    if (QWidget* drafts = _drafts(box))
        column->addWidget(drafts);
    if (QWidget* approval = _approval(box))
        column->addWidget(approval, 0, Qt::AlignLeft);
    return box;
}

// One row for each document of the load. A row ends in a mark if its draft is posted and in a
// button if not, so the redraw after a posting turns the one into the other.
QWidget* ImportPreviewScreen::_drafts(QWidget* parent) {
    if (_loaded->documents.isEmpty())
        return nullptr;
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* note = texts.text(tabroMakeLabel(content, QString()), &ControlTexts::openingDraftsNote);
    inkLabel(note, 13, 400, LabelInk::muted);
    column->addWidget(note);
    column->addSpacing(8);
    // A load makes a draft per warehouse: a handful of rows.
    for (qsizetype i = 0; i < _loaded->documents.size(); ++i) {
        const ImportDocument& d = _loaded->documents[i];
        QWidget* trailing = nullptr;
        if (_posted.contains(d.id)) {
            auto* mark =
                texts.text(new TabroChip(QString(), TabroStatus::success), &ControlTexts::postedMark);
            mark->setObjectName(u"importPosted-"_s + d.id);
            trailing = mark;
        } else {
            auto* post = texts.text(new TabroButton({.action = [this, id = d.id] { postDraft(id); },
                                                     .kind = TabroButtonKind::secondary,
                                                     .key = u"importPost-"_s + d.id}),
                                    &ControlTexts::postButton);
            // Kept so that apply can close all these buttons while one draft is being posted.
            _afterLoadButtons.append(post);
            trailing = post;
        }
        auto* row =
            new TabroListRow({.trailing = trailing, .last = i == _loaded->documents.size() - 1}, content);
        // The document is copied, as the words may be set again later, independently of _loaded.
        texts.bind(row, [row, d](const Strings& s) {
            row->setTexts(s.control().openingDoc(d.docNo, d.warehouse, clampedInt(d.lines)));
        });
        column->addWidget(row);
    }
    auto* panel = importPanel(this, &ControlTexts::openingDrafts, content, nullptr, parent);
    panel->setObjectName(u"importDrafts"_s);
    return panel;
}

// Shows one of three things: the report if there is one, the notice that the approval was recorded
// before, or else the button.
QWidget* ImportPreviewScreen::_approval(QWidget* parent) {
    if (!offersApproval())
        return nullptr;
    if (_approveReport) {
        TabroNotice* report = approveReportNotice(this, *_approveReport);
        report->setParent(parent);
        report->setObjectName(u"importApproveReport"_s);
        return report;
    }
    if (_approveRecorded)
        return importNotice(
            this,
            {.tone = TabroStatus::info, .icon = TabroIcon::named(u"info"), .key = u"importApproveRecorded"_s},
            &Strings::operationRecorded, {}, parent);
    auto* approve = boundTexts(this).text(new TabroButton({.action = [this] { approveLoaded(); },
                                                           .glyph = TabroIcon::named(u"verified"),
                                                           .key = u"importApproveLoaded"_s},
                                                          parent),
                                          &ControlTexts::approveLoaded);
    // Kept with the posting buttons, so that approving and posting close each other while either
    // is under way.
    _afterLoadButtons.append(approve);
    return approve;
}

// Draws the foot bar from the current state and keeps its load button for apply. A recorded load
// counts as loaded here although it has no result. Until there is a reading, zero counts stand in
// for the summary and the bar is not shown.
void ImportPreviewScreen::_drawBar() {
    _loadButton =
        drawImportFootBar(_barHolder, _barLayout,
                          {.shown = _previewAnswer && !_error,
                           .loaded = _loaded || _recorded,
                           .summary = _previewAnswer ? _previewAnswer->summary : GuestImportCounts{},
                           .errorNote = &ControlTexts::errorRowsNote,
                           .errorNoteSize = 13,
                           .loadRows = [](const Strings& s, int rows) { return s.control().loadRows(rows); },
                           .nothingToLoad = &ControlTexts::nothingToLoad,
                           .onLoad = [this] { _load(); },
                           .close = [this](bool loaded) { closeWindowOf(this, QVariant(loaded)); },
                           .doneKey = u"importDone"_s,
                           .errorNoteKey = u"importErrorRowsNote"_s,
                           .cancelKey = u"importCancel"_s,
                           .loadKey = u"importLoad"_s},
                          this);
}

#include "moc_import_preview_screen.cpp"
