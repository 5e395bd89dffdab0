#include "ui/imports/import_preview_screen.h"

#include "api/api_exception.h"
#include "api/caller_key.h"
#include "api/operation_keys.h"
#include "api/uuid.h"
#include "format/json_number.h"
#include "i18n/control_texts.h"
#include "i18n/strings.h"
#include "i18n/tabro_strings.h"
#include "state/business_controller.h"
#include "state/menu_api.h"
#include "state/stock_api.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kPreview = u"preview"_s;
const QString kLoad = u"load"_s;
const QString kAggregators = u"aggregators"_s;
const QString kCities = u"cities"_s;
const QString kWarehouses = u"warehouses"_s;
const QString kAggregatorPrices = u"AGGREGATOR_PRICES"_s;
const QString kCityScope = u"city:"_s;

constexpr int kMaxWidth = 1180;
constexpr int kSheetPanelWidth = 640;

QWidget* centred(QWidget* content) {
    // At most the page's width, centred; the rest of the window stays empty.
    content->setMaximumWidth(kMaxWidth);
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(content, 100);
    row->addStretch(1);
    return holder;
}

QWidget* spinnerBox(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(u"importPreviewWaiting"_s);
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 48, 0, 48);
    row->addWidget(new TabroSpinner(36, box), 0, Qt::AlignCenter);
    return box;
}

QList<std::pair<QString, QString>> pairsOf(const QList<QJsonObject>& objects, const QString& idKey,
                                           const QString& nameKey) {
    QList<std::pair<QString, QString>> pairs;
    for (const QJsonObject& object : objects) {
        const QString id = object.value(idKey).toString();
        if (!id.isEmpty())
            pairs.append({id, object.value(nameKey).toString()});
    }
    return pairs;
}

// How a failed load left its key: kept (no answer said what became of it), used already, or
// given up with the refusal.
enum class LoadFailure { none, keyKept, recorded };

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

} // namespace

ImportPreviewScreen::ImportPreviewScreen(BusinessController& c, std::optional<QString> kind, ImportFile file,
                                         QWidget* parent)
    : AppScreen(c, parent), _kind(std::move(kind)), _file(std::move(file)),
      _operationName(u"import:"_s + uuidV7()) {
    setObjectName(u"importPreviewScreen"_s);
    auto* page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The app bar's back arrow leaves with no answer: the tab reads nothing again.
    _back = new TabroButton({.action = [this] { closeWindowOf(this); },
                             .glyph = TabroIcon::named(u"arrow_back"),
                             .kind = TabroButtonKind::row,
                             .compact = true,
                             .key = u"importPreviewBack"_s});
    _bar =
        new TitledBar(Strings::of(this).control().previewTitle(), {}, _back, u"importPreviewTitle"_s, this);
    page->addWidget(_bar);
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(u"importPreviewScroll"_s);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(16, 16, 16, 32);
    _body->setSpacing(12);
    auto* top = new QWidget;
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->addWidget(centred(body));
    topColumn->addStretch(1);
    scroll->setWidget(top);
    page->addWidget(scroll, 1);

    _barHolder = new QWidget(this);
    _barHolder->setObjectName(u"importPreviewBar"_s);
    auto* barColumn = new QVBoxLayout(_barHolder);
    barColumn->setContentsMargins(0, 0, 0, 0);
    barColumn->setSpacing(0);
    barColumn->addWidget(new TabroDivider(Qt::Horizontal, _barHolder));
    auto* barContent = new QWidget;
    _barLayout = new QVBoxLayout(barContent);
    _barLayout->setContentsMargins(16, 12, 16, 12);
    _barLayout->setSpacing(8);
    barColumn->addWidget(centred(barContent));
    page->addWidget(_barHolder);

    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    retranslate();
}

void ImportPreviewScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    if (!_opened) {
        _opened = true;
        _open();
    }
}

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
    if (!_opened && _kind != kAggregatorPrices)
        return true;
    return calls().busy(kPreview) || calls().busy(kLoad);
}

bool ImportPreviewScreen::wideLayout() const {
    return window()->width() >= 900 * tabroTextScale(this);
}

ImportOptions ImportPreviewScreen::_options() const {
    ImportOptions options{.includeUnsold = _includeUnsold, .createMissingItems = _createMissingItems};
    if (_scope.startsWith(kCityScope))
        options.cityId = _scope.mid(kCityScope.size());
    options.aggregatorCopySuffix = _aggregatorCopySuffix;
    options.modifiersToAddons = _modifiersToAddons;
    options.warehouseId = _warehouseId;
    options.aggregator = _aggregator;
    return options;
}

ImportRequest ImportPreviewScreen::_request() const {
    return ImportRequest{
        .kind = _kind, .file = _file, .mapping = _mapping, .options = _options(), .sheet = _sheet};
}

void ImportPreviewScreen::_preview() {
    BusinessController* c = &controller();
    calls().run(kPreview, [this, c, request = _request()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto previewCall = ImportApi(*c).importPreview(request);
        try {
            const ImportPreview answer = co_await ticket.step(previewCall);
            _previewAnswer = answer;
            _sheets = answer.sheets;
            _sheet = answer.sheet;
            _error.reset();
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (const OfflineException&) {
            // A preview changes nothing: a lost one is only offline.
            _error = Strings::of(this).offline();
        } catch (...) {
            // A refusal its user message; a malformed answer too is shown, so the page is never
            // left busy.
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        _redraw();
        Q_EMIT previewTaken();
    });
    apply();
}

void ImportPreviewScreen::_load() {
    if (busy() || !_previewAnswer)
        return;
    BusinessController* c = &controller();
    calls().run(
        kLoad,
        [this, c, request = _request(), name = _operationName](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto failure = std::make_shared<LoadFailure>(LoadFailure::none);
            auto loadCall = guard(this, [c, request, name, failure] {
                *failure = LoadFailure::none;
                return loadNoting(*c, request, name, failure);
            });
            const std::optional<ImportResult> result = co_await ticket.step(loadCall);
            _loadUnanswered = !result && *failure == LoadFailure::keyKept;
            if (result)
                _loaded = *result;
            else if (*failure == LoadFailure::recorded)
                _recorded = true;
            _redraw();
            Q_EMIT loadEnded(result.has_value());
        });
    apply();
}

void ImportPreviewScreen::_loadAggregators() {
    BusinessController* c = &controller();
    calls().run(kAggregators, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto listCall = guard(this, [c] { return MenuApi(*c).importAggregators(); });
        const std::optional<QList<QJsonObject>> list = co_await ticket.step(listCall);
        _aggregators = pairsOf(list.value_or(QList<QJsonObject>()), u"code"_s, u"title"_s);
        // A single one needs no choosing.
        if (_aggregators->size() == 1) {
            chooseAggregator(_aggregators->first().first);
            co_return;
        }
        _redraw();
    });
}

void ImportPreviewScreen::_loadCities() {
    BusinessController* c = &controller();
    calls().run(kCities, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto citiesCall = c->cities();
        try {
            const QList<QJsonObject> cities = co_await ticket.step(citiesCall);
            _cities = pairsOf(cities, u"id"_s, u"name"_s);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Without the cities there is no city to choose.
        }
    });
}

void ImportPreviewScreen::_loadWarehouses() {
    BusinessController* c = &controller();
    calls().run(kWarehouses, [this, c](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto warehousesCall = StockApi(*c).allWarehouses();
        try {
            // Only the active ones come.
            const QList<QJsonObject> warehouses = co_await ticket.step(warehousesCall);
            _warehouses = pairsOf(warehouses, u"id"_s, u"name"_s);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            // Without the warehouses the file's own stand.
        }
    });
}

void ImportPreviewScreen::chooseSheet(int index) {
    if (busy() || _loadUnanswered)
        return;
    // An unset sheet differs from every choice.
    if (_sheet && *_sheet == index)
        return;
    _sheet = index;
    // The columns of another sheet are others.
    _mapping = ImportMapping();
    _preview();
}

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
    _redraw();
}

void ImportPreviewScreen::retranslate() {
    _bar->title()->setText(Strings::of(this).control().previewTitle());
    _back->setToolTip(TabroStrings::of(this).back());
    _back->setAccessibleName(TabroStrings::of(this).back());
    _redraw();
}

void ImportPreviewScreen::restyle() {
    _redraw();
}

void ImportPreviewScreen::resizeEvent(QResizeEvent* event) {
    AppScreen::resizeEvent(event);
    if (wideLayout() != _drawnWide) {
        _drawnWide = wideLayout();
        _redraw();
    }
}

void ImportPreviewScreen::apply() {
    const bool open = !busy() && !_loadUnanswered;
    if (_sheetChoice)
        _sheetChoice->setEnabled(open);
    if (_aggregatorSegments)
        _aggregatorSegments->setEnabled(open);
    if (_loadButton && _previewAnswer) {
        const qint64 count = _previewAnswer->summary.create + _previewAnswer->summary.update;
        _loadButton->setEnabled(!busy() && count > 0);
    }
}

void ImportPreviewScreen::_redraw() {
    tabroEmptyLayout(_body);
    _sheetChoice = nullptr;
    _aggregatorSegments = nullptr;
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
        if (!_loaded) {
            if (QWidget* sheets = _sheetPanel(parent))
                _body->addWidget(sheets);
        } else {
            _body->addWidget(_afterLoad(parent));
        }
        // Here follow, in this order: the counts, the options (with the aggregator once chosen)
        // and the column mapping, the notice of rows with errors, the special lists and the rows.
    }
    _drawBar();
    apply();
}

QWidget* ImportPreviewScreen::_errorView(QWidget* parent) {
    const ControlTexts& t = Strings::of(this).control();
    auto* box = new QWidget(parent);
    box->setObjectName(u"importPreviewError"_s);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (QWidget* sheets = _sheetPanel(box))
        column->addWidget(sheets);
    const bool onSheet = _sheets.size() >= 2 && _sheet && *_sheet >= 0 && *_sheet < _sheets.size();
    column->addWidget(
        new TabroNotice({.tone = TabroStatus::problem,
                         .title = onSheet ? t.sheetNoTable(_sheets[*_sheet]) : t.fileNotRead(_file.name),
                         .text = *_error,
                         .icon = TabroIcon::named(u"error_outline"),
                         .key = u"importFileNotRead"_s},
                        box));
    column->addWidget(new TabroButton({.label = t.pickAnother(),
                                       .action = [this] { closeWindowOf(this, QVariant(false)); },
                                       .kind = TabroButtonKind::secondary,
                                       .key = u"importPickAnother"_s},
                                      box),
                      0, Qt::AlignLeft);
    return box;
}

QWidget* ImportPreviewScreen::_aggregatorPanel(QWidget* parent) {
    const ControlTexts& t = Strings::of(this).control();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* text = tabroMakeLabel(content, t.importAggregatorChoose());
    tabroStyleLabel(text, 14, 400, theme().neutrals.text);
    column->addWidget(text);
    column->addWidget(_aggregatorChoice(content), 0, Qt::AlignLeft);
    auto* panel = new TabroPanel({.title = t.importAggregator(), .child = content}, parent);
    panel->setObjectName(u"importAggregatorPanel"_s);
    return panel;
}

QWidget* ImportPreviewScreen::_aggregatorChoice(QWidget* parent) {
    std::vector<TabroSegment> segments;
    for (const auto& [code, title] : _aggregators.value_or(QList<std::pair<QString, QString>>()))
        segments.push_back({.value = code, .label = title, .key = u"importAggregator-"_s + code});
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

QWidget* ImportPreviewScreen::_sourceLine(QWidget* parent) {
    const ControlTexts& t = Strings::of(this).control();
    const TabroTheme& th = theme();
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    column->addWidget(
        tabroPlainLabel(_previewAnswer->sourceTitle, 20, 700, th.neutrals.text, u"importSource"_s));
    QStringList facts{t.importFormat(_previewAnswer->format)};
    if (_sheets.size() >= 2 && _sheet && *_sheet >= 0 && *_sheet < _sheets.size())
        facts << t.sheet(_sheets[*_sheet]);
    if (_previewAnswer->headerRow)
        facts << t.headerRow(clampedInt(*_previewAnswer->headerRow));
    column->addWidget(tabroPlainLabel(_file.name + u" · "_s + facts.join(u", "_s), 13, 400, th.neutrals.muted,
                                      u"importSourceFacts"_s));
    return box;
}

QWidget* ImportPreviewScreen::_sheetPanel(QWidget* parent) {
    if (_sheets.size() < 2)
        return nullptr;
    const ControlTexts& t = Strings::of(this).control();
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    auto* text = tabroMakeLabel(content, t.oneSheet());
    tabroStyleLabel(text, 14, 400, theme().neutrals.text);
    column->addWidget(text);
    std::vector<TabroSegment> segments;
    for (int i = 0; i < _sheets.size(); ++i)
        segments.push_back({.value = i, .label = _sheets[i], .key = u"importSheet-"_s + QString::number(i)});
    _sheetChoice = new TabroSegmented(
        {.segments = std::move(segments),
         .selected = _sheet.value_or(0),
         .onChanged =
             [this](const QVariant& value) {
                 QMetaObject::invokeMethod(
                     this, [this, index = value.toInt()] { chooseSheet(index); }, Qt::QueuedConnection);
             },
         .wrap = true},
        content);
    _sheetChoice->setObjectName(u"importSheetChoice"_s);
    column->addWidget(_sheetChoice);
    auto* panel = new TabroPanel({.title = t.workbookSheet(),
                                  .trailing = new TabroPanelNote(t.sheetsCount(int(_sheets.size()))),
                                  .child = content},
                                 parent);
    panel->setObjectName(u"importSheetPanel"_s);
    panel->setMaximumWidth(kSheetPanelWidth);
    return panel;
}

QWidget* ImportPreviewScreen::_afterLoad(QWidget* parent) {
    // The result of the load; its drafts and the approval of recipes come below it.
    const ControlTexts& t = Strings::of(this).control();
    const ImportCounts& s = _loaded->summary;
    QStringList text{t.loadedCounts(clampedInt(s.create), clampedInt(s.update), clampedInt(s.unchanged))};
    if (s.error > 0)
        text << t.notLoadedErrors(clampedInt(s.error));
    return new TabroNotice({.tone = TabroStatus::success,
                            .title = t.fileLoaded(),
                            .text = text.join(u' '),
                            .icon = TabroIcon::named(u"check_circle"),
                            .key = u"importLoaded"_s},
                           parent);
}

void ImportPreviewScreen::_drawBar() {
    tabroEmptyLayout(_barLayout);
    _loadButton = nullptr;
    const bool shown = _previewAnswer && !_error;
    _barHolder->setVisible(shown);
    if (!shown)
        return;
    QWidget* parent = _barLayout->parentWidget();
    const ControlTexts& t = Strings::of(this).control();
    const TabroStrings& kit = TabroStrings::of(this);
    if (_loaded || _recorded) {
        _barLayout->addWidget(new TabroButton({.label = kit.done(),
                                               .action = [this] { closeWindowOf(this, QVariant(true)); },
                                               .fullWidth = true,
                                               .key = u"importDone"_s},
                                              parent));
        return;
    }
    const ImportCounts& s = _previewAnswer->summary;
    const qint64 count = s.create + s.update;
    if (s.error > 0)
        _barLayout->addWidget(
            tabroPlainLabel(t.errorRowsNote(), 13, 400, theme().neutrals.muted, u"importErrorRowsNote"_s));
    auto* cancel = new TabroButton({.label = kit.cancel(),
                                    .action = [this] { closeWindowOf(this, QVariant(false)); },
                                    .kind = TabroButtonKind::secondary,
                                    .key = u"importCancel"_s});
    _loadButton = new TabroButton({.label = count > 0 ? t.loadRows(clampedInt(count)) : t.nothingToLoad(),
                                   .action = [this] { _load(); },
                                   .glyph = TabroIcon::named(u"upload"),
                                   .key = u"importLoad"_s});
    _barLayout->addWidget(new TabroButtonRow({.buttons = {cancel, _loadButton}, .breakpoint = 440}, parent));
}
