/*
 * Shows what loading a picked guest file would do, lets the user correct how it is read, and then
 * loads it. The server judges the file: each change of column, source or city goes through
 * _changed, which names a new operation and asks for a new preview. The answers are kept in
 * _previewAnswer, _fileError and _result, and _redraw builds the page anew from them. Between
 * redraws apply() only switches the controls as calls start and end, and _placeColumns only moves
 * the dropdowns. The load sends the same file, mapping and options as the preview, with the
 * operation's name.
 */
#include "ui/crm/guest_import_preview_screen.h"

#include "api/api_exception.h"
#include "api/uuid.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/import_parts.h"
#include "ui/common/theme_inks.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/imports/import_mapping_panel.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The first two make the screen busy and lock its controls; the cities are read beside them and
// lock nothing.
const QString kPreview = u"preview"_s;
const QString kLoad = u"load"_s;
const QString kCities = u"cities"_s;

// The limit on rows concerns the list alone: the counts and the errors are taken from the whole
// answer.
constexpr int kShownRows = 300;
constexpr int kMaxWidth = 1180;

// Different at each call, so two operations never share a name; a repeated load must therefore
// reuse the stored name instead of calling this again.
QString newOperationName() {
    return u"guest-import:"_s + uuidV7();
}

QString formatLabel(const QString& format) {
    if (format == u"XLSX")
        return u"Excel"_s;
    return format;
}

// Leaves empty parts out together with their separator: "", "A" and "B" give "A · B", with no
// separator in front.
QString joinFilled(const QStringList& parts, const QString& separator) {
    QStringList filled;
    for (const QString& part : parts)
        if (!part.isEmpty())
            filled << part;
    return filled.join(separator);
}

} // namespace

// Words the first rows of the answer, at most limit of them: of 450 rows with a limit of 300 it
// gives 300, of 20 rows it gives 20. The key is built from the row's number in the file, not from
// its place in the list.
std::vector<GuestImportRowView> guestImportRowViews(const QList<GuestImportRow>& rows, const CrmTexts& t,
                                                    int limit) {
    std::vector<GuestImportRowView> views;
    const int shown = std::min<int>(limit, int(rows.size()));
    views.reserve(size_t(shown));
    for (int i = 0; i < shown; ++i) {
        const GuestImportRow& row = rows[i];
        // Errors come first, so in a long text the reason a row failed is read before its changes
        // and notes.
        QStringList detail = row.errors;
        detail += row.changes;
        detail += row.notes;
        const QString number = QString::number(row.row);
        const QString details = detail.join(u"; "_s);
        views.push_back({.key = u"guestRow-"_s + number,
                         .number = number,
                         .title = joinFilled({TabroFormat::phone(row.phone), row.name}, u" · "_s),
                         .subtitle = joinFilled({t.row(number), details}, u" · "_s),
                         .detail = details,
                         .action = t.importAction(row.action),
                         .tone = importActionTone(row.action),
                         .failed = row.action == u"ERROR"});
    }
    return views;
}

// Gives only the wording, a row by its number in the file with its errors joined, and the line for
// the rows left out; the shared helper builds the list.
QStringList guestImportErrorLines(const QList<GuestImportRow>& rows, const CrmTexts& t) {
    return importErrorRowLines<GuestImportRow>(
        rows,
        [&t](const GuestImportRow& row) -> QString {
            return t.rowError(QString::number(row.row), row.errors.join(u"; "_s));
        },
        [&t](int others) { return t.andMoreBelow(others); });
}

int guestImportColumnsPerLine(int panelWidth, bool wide) {
    return importColumnsPerLine(panelWidth, wide);
}

GuestImportPreviewScreen::GuestImportPreviewScreen(BusinessController& c, QString kind, PickedGuestFile file,
                                                   QWidget* parent)
    : ImportPreviewFrame(c, {.title = u"guestImportPreviewTitle"_s, .scroll = u"guestImportScroll"_s},
                         parent),
      _kind(std::move(kind)), _file(std::move(file)), _operationName(newOperationName()) {
    setObjectName(u"guestImportPreviewScreen"_s);

    // Each start or end of a call passes through apply(), so the code that runs the calls never
    // switches the controls itself.
    connect(&calls(), &TabroScreenCalls::changed, this, [this] { apply(); });
    _drawnWide = wideLayout();
    _preview();
    // Only a file of guests can offer the choice of a city, so for other kinds the cities are not
    // asked for.
    if (_kind == u"GUESTS")
        _loadCities();
    // With no answer yet this draws the spinner, which stays until the preview is answered or
    // fails.
    _redraw();
}

bool GuestImportPreviewScreen::busy() const {
    return calls().busy(kPreview) || calls().busy(kLoad);
}

GuestImportOptions GuestImportPreviewScreen::_options() const {
    return GuestImportOptions{.source = _source, .cityId = _cityId};
}

// The file, mapping and options are copied when the call starts, so a later choice cannot change a
// request on its way.
void GuestImportPreviewScreen::_preview() {
    BusinessController* c = &controller();
    calls().run(kPreview, [this, c, kind = _kind, file = _file, mapping = _mapping,
                           options = _options()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Not passed through guard(), unlike the load: a failure here takes the place of the
        // page's content, so its text is caught and kept.
        auto previewCall = GuestImportApi(*c).guestImportPreview(kind, file, mapping, options);
        std::optional<QString> failure;
        try {
            const GuestImportPreview answer = co_await ticket.step(previewCall);
            _previewAnswer = answer;
        } catch (const TabroFlowEnded&) {
            // The end of the flow is not a failure of the file. It must pass on, or the catch-all
            // below would turn it into an error text and draw it.
            throw;
        } catch (const ApiException& refusal) {
            failure = refusal.userMessage(Strings::of(this));
        } catch (const OfflineException&) {
            failure = Strings::of(this).offline();
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        // Assigned on success too, where it is empty and so clears an earlier failure. An older
        // preview may remain after a failure, but _redraw looks at the error first.
        _fileError = failure;
        _redraw();
        // Emitted after a failure as well: it says that the preview ended and is drawn, not that
        // the file could be read.
        Q_EMIT previewTaken();
    });
}

// Sends the stored operation name. A second press after a failure sends the same body under the
// same name, so the server can tell a repeat from a new load; only _changed replaces the name.
void GuestImportPreviewScreen::_load() {
    if (busy() || !_previewAnswer)
        return;
    BusinessController* c = &controller();
    calls().run(kLoad, [this, c, kind = _kind, file = _file, mapping = _mapping, name = _operationName,
                        options = _options()](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto loadCall = guard(this, [c, kind, file, mapping, name, options] {
            return GuestImportApi(*c).guestImportLoad(kind, file, mapping, name, options);
        });
        const std::optional<GuestImportResult> result = co_await ticket.step(loadCall);
        // The page stays as it was, with its choices and the operation's name, so the load can be
        // tried again.
        if (!result) {
            Q_EMIT loadEnded(false);
            co_return;
        }
        _result = *result;
        _redraw();
        Q_EMIT loadEnded(true);
    });
}

void GuestImportPreviewScreen::_loadCities() {
    // Without the cities the choice stays hidden and no city is sent.
    _readChoices<City>(
        kCities, [](BusinessController& c) { return c.cities(); },
        [this](Choices cities) {
            // Read before the new cities replace the old. Going from none to three draws the
            // choice, from three to one takes it away, and from none to one changes nothing on the
            // page.
            const bool choiceBefore = _cities.size() >= 2;
            _cities = std::move(cities);
            // Fewer than two cities offer no choice: the page stays as drawn.
            if (choiceBefore || _cities.size() >= 2)
                _redraw();
        });
}

// The columns to map are known only from an answer, so before the first one there is nothing to
// choose.
void GuestImportPreviewScreen::chooseColumn(int index, const QString& field) {
    if (!_previewAnswer)
        return;
    _mapping.choose(_previewAnswer->columns, index, field);
    _changed();
}

void GuestImportPreviewScreen::chooseSource(const QString& source) {
    _source = source;
    _changed();
}

void GuestImportPreviewScreen::chooseCity(const QString& cityId) {
    // The empty value is that of the "don't load" segment and means that no city is sent.
    _cityId = cityId.isEmpty() ? std::nullopt : std::optional<QString>(cityId);
    _changed();
}

void GuestImportPreviewScreen::_changed() {
    // Another body is another operation: under the old name a load that went unanswered would
    // come back as already recorded, though this body was never loaded.
    _operationName = newOperationName();
    _preview();
}

void GuestImportPreviewScreen::resizeEvent(QResizeEvent* event) {
    // The page's form follows its width class (widthChanged); here only the dropdowns per line
    // follow the room the grid has.
    ImportPreviewFrame::resizeEvent(event);
    // Cheap to call at each resize, as it returns at once while the number per line stays the
    // same.
    _placeColumns();
}

bool GuestImportPreviewScreen::eventFilter(QObject* watched, QEvent* event) {
    // The grid can get its width later than the page does, so its own resize is watched too. The
    // event is still passed on, so nothing else loses it.
    if (watched == _columnGrid && event->type() == QEvent::Resize)
        _placeColumns();
    return ImportPreviewFrame::eventFilter(watched, event);
}

// Changes only controls that are already drawn, and builds none. Each pointer is checked, since
// the spinner and the error page have neither dropdowns nor choices.
void GuestImportPreviewScreen::apply() {
    const bool running = busy();
    for (const QPointer<TabroSelect>& select : _columnSelects)
        if (select)
            select->setEnabled(!running);
    if (_systemChoice)
        _systemChoice->setEnabled(!running);
    if (_cityChoice)
        _cityChoice->setEnabled(!running);
    if (_loadButton && _previewAnswer) {
        // Only new and updated records count as work. With 3 new and 2 updated the button loads;
        // with 40 unchanged and none of the others it gets an empty function, and so no action.
        const qint64 count = _previewAnswer->summary.create + _previewAnswer->summary.update;
        _loadButton->setAction(!running && count > 0 ? std::function<void()>([this] { _load(); })
                                                     : std::function<void()>());
    }
}

// Builds the whole page from the stored state, in one of three forms: the error, the spinner or
// the preview. The pointers to the old controls are cleared first, so that apply() and
// _placeColumns reach only what is drawn now.
void GuestImportPreviewScreen::_redraw() {
    tabroEmptyLayout(_body);
    _columnSelects.clear();
    _columnFields.clear();
    _columnGrid = nullptr;
    _columnLayout = nullptr;
    // Forces _placeColumns to fill the new grid. If the former number were kept and came out the
    // same again, it would return early and the new dropdowns would never be placed.
    _perLine = 0;
    _systemChoice = nullptr;
    _cityChoice = nullptr;
    QWidget* parent = _body->parentWidget();
    BoundTexts& texts = boundTexts(this);
    // The key of the scrolling column is the preview's alone.
    parent->setObjectName(_fileError || !_previewAnswer ? QString() : u"guestImportPreview"_s);
    if (_fileError) {
        _body->addWidget(importNotice(
            this, {.tone = TabroStatus::problem, .text = *_fileError, .key = u"guestImportFileError"_s},
            [file = _file.name](const Strings& s) { return s.crm().fileNotRead(file); }, {}, parent));
        // Closes the window with false, the same answer that stands for nothing loaded.
        auto* back = texts.text(new TabroButton({.action = [this] { closeWindowOf(this, QVariant(false)); },
                                                 .kind = TabroButtonKind::secondary,
                                                 .key = u"guestImportBack"_s},
                                                parent),
                                &CrmTexts::pickAnother);
        auto* row = new QHBoxLayout;
        row->addWidget(back);
        row->addStretch(1);
        _body->addLayout(row);
    } else if (!_previewAnswer) {
        auto* spinner = new TabroSpinner(36, parent);
        spinner->setObjectName(u"guestImportSpinner"_s);
        _body->addWidget(spinner, 0, Qt::AlignHCenter);
    } else {
        _body->addWidget(_sourceTitle(parent));
        if (_result)
            _body->addWidget(_done(parent));
        _body->addWidget(_summary(parent));
        _body->addWidget(_optionsPanel(parent));
        _body->addWidget(_mappingPanel(parent));
        // One notice stands for the ignored columns together: it names each header but gives the
        // reason of the first one only.
        if (!_previewAnswer->ignored.isEmpty()) {
            QStringList headers;
            for (const GuestImportIgnored& column : std::as_const(_previewAnswer->ignored))
                headers << u"«"_s + column.header + u"»"_s;
            _body->addWidget(importNotice(
                this,
                {.tone = TabroStatus::attention,
                 .text = _previewAnswer->ignored.first().reason,
                 .key = u"guestImportIgnored"_s},
                [headers = headers.join(u", "_s)](const Strings& s) { return s.crm().notLoaded(headers); },
                {}, parent));
        }
        // Null when no row failed, and then nothing is added.
        if (QWidget* errors = _errors(parent))
            _body->addWidget(errors);
        _body->addWidget(_rows(parent));
    }
    // The bar comes before apply(), which gives its load button the action. The columns are placed
    // once the grid stands in the page.
    _drawBar();
    _placeColumns();
    apply();
}

// The words after the file's name and format are made in a function, so they can be worded again
// in another language; without a header row in the answer the line ends with the format.
QWidget* GuestImportPreviewScreen::_sourceTitle(QWidget* parent) {
    const QString line = joinFilled({_file.name, formatLabel(_previewAnswer->format)}, u" · "_s);
    return importSourceLines(
        this, _previewAnswer->sourceTitle, 16, u"guestImportSource"_s,
        [line, headerRow = _previewAnswer->headerRow](const Strings& s) -> QString {
            return headerRow ? line + u", "_s + s.crm().headerRow(QString::number(*headerRow)) : line;
        },
        u"guestImportFile"_s, parent);
}

QWidget* GuestImportPreviewScreen::_done(QWidget* parent) {
    // The function keeps copies of the counts and the kind, so wording it again does not depend on
    // _result. The sentences on errors and on orders are added only where they apply.
    return importNotice(
        this, {.tone = TabroStatus::success, .key = u"guestImportResult"_s}, &CrmTexts::fileLoaded,
        [s = _result->summary, orders = _result->kind == u"GUEST_ORDERS"](const Strings& strings) -> QString {
            const CrmTexts& t = strings.crm();
            QStringList text{t.loadedCounts(QString::number(s.create), QString::number(s.update),
                                            QString::number(s.unchanged))};
            if (s.error > 0)
                text << t.notLoadedErrors(QString::number(s.error));
            if (orders)
                text << t.ordersInCard();
            return text.join(u' ');
        },
        parent);
}

// A file of orders has no tile for updates, so it shows four and a file of guests five. A wide
// page puts them on one line; a narrow one puts two on a line, so five take three lines.
QWidget* GuestImportPreviewScreen::_summary(QWidget* parent) {
    const GuestImportCounts& s = _previewAnswer->summary;
    const bool orders = _kind == u"GUEST_ORDERS";
    std::vector<ImportCountTile> cards;
    if (orders)
        cards.push_back({u"create"_s, &CrmTexts::toArchive, s.create, &CrmTexts::toArchiveNote});
    else
        cards.push_back({u"create"_s, &CrmTexts::newGuests, s.create, &CrmTexts::newGuestsNote});
    if (!orders)
        cards.push_back({u"update"_s, &CrmTexts::countUpdate, s.update, &CrmTexts::updateNote});
    cards.push_back({u"unchanged"_s, &CrmTexts::countUnchanged, s.unchanged, &CrmTexts::unchangedNote});
    cards.push_back({u"skip"_s, &CrmTexts::countSkip, s.skip, &CrmTexts::noteSkip});
    cards.push_back({u"error"_s, &CrmTexts::countErrors, s.error, &CrmTexts::noteErrors});
    auto* box = new QWidget(parent);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(12);
    addImportCountTiles(this, grid, cards, wideLayout() ? int(cards.size()) : 2, {.card = u"guestCount-"_s},
                        box);
    return box;
}

QWidget* GuestImportPreviewScreen::_optionsPanel(QWidget* parent) {
    BoundTexts& texts = boundTexts(this);
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(
        texts.text(inkedLabel(nullptr, QString(), 14, 600, LabelInk::text), &CrmTexts::fileSource));
    _systemChoice = new TabroSegmented(
        {.segments = {{.value = u"FOODPICASSO"_s, .label = u"Foodpicasso"_s, .key = u"system-FOODPICASSO"_s},
                      {.value = u"OTHER"_s, .key = u"system-OTHER"_s}},
         .selected = _source,
         .onChanged = [this](const QVariant& value) { chooseSource(value.toString()); }},
        content);
    _systemChoice->setObjectName(u"guestImportSystem"_s);
    // The segment at index 1 was made without a label; it gets its text here, bound to the
    // language. The index must follow the order of the segments above.
    bindSegmentLabel(this, _systemChoice, 1, &CrmTexts::otherSystem);
    column->addWidget(_systemChoice, 0, Qt::AlignLeft);
    // One city would be no choice at all, so the question appears from two on. Otherwise
    // _cityChoice stays null.
    if (_kind == u"GUESTS" && _cities.size() >= 2) {
        column->addSpacing(4);
        column->addWidget(
            texts.text(inkedLabel(nullptr, QString(), 14, 600, LabelInk::text), &CrmTexts::cityForAddresses));
        // The empty value comes first and matches both ways: it is selected while _cityId is
        // empty, and chooseCity turns it back into no city. The label bound below to index 0
        // relies on this place.
        std::vector<TabroSegment> segments{{.value = QString(), .key = u"city-none"_s}};
        for (const auto& [id, name] : std::as_const(_cities))
            segments.push_back({.value = id, .label = name, .key = u"city-"_s + id});
        _cityChoice = new TabroSegmented({.segments = std::move(segments),
                                          .selected = _cityId.value_or(QString()),
                                          .onChanged = [this](const QVariant& value) { chooseCity(value.toString()); },
                                          .wrap = true},
                                         content);
        _cityChoice->setObjectName(u"guestImportCity"_s);
        bindSegmentLabel(this, _cityChoice, 0, &CrmTexts::dontLoad);
        column->addWidget(_cityChoice);
    }
    auto* panel = importPanel(this, &CrmTexts::howToLoad, content, nullptr, parent);
    panel->setObjectName(u"guestImportOptions"_s);
    return panel;
}

// Makes a dropdown for each column the server did not ignore and counts those without a field. Of
// 10 columns with 2 ignored and 3 of the rest without a field, 8 dropdowns appear and the note
// speaks of 3.
QWidget* GuestImportPreviewScreen::_mappingPanel(QWidget* parent) {
    const CrmTexts& t = Strings::of(this).crm();
    QSet<int> ignored;
    for (const GuestImportIgnored& column : std::as_const(_previewAnswer->ignored))
        ignored.insert(column.index);
    int unrecognised = 0;
    _columnGrid = new QWidget;
    // The dropdowns per line follow the panel's width as laid out.
    _columnGrid->installEventFilter(this);
    _columnLayout = new QGridLayout(_columnGrid);
    _columnLayout->setContentsMargins(0, 0, 0, 0);
    _columnLayout->setHorizontalSpacing(12);
    _columnLayout->setVerticalSpacing(8);
    const std::vector<std::pair<QVariant, QString>> options =
        importFieldOptions(_previewAnswer->fields, t.skipColumn());
    for (const GuestImportColumn& column : std::as_const(_previewAnswer->columns)) {
        if (ignored.contains(column.index))
            continue;
        if (!column.field)
            ++unrecognised;
        const ImportColumnCell cell =
            importColumnCell(column, options,
                             {.spacing = 2,
                              .selectKey = u"guestColumn-"_s,
                              .skip = &CrmTexts::skipColumn,
                              .note = &CrmTexts::columnNotRecognised,
                              .noteInk = LabelInk::attention,
                              .noteKey = u"guestColumnNote-"_s},
                             this, [this](int index, const QString& field) { chooseColumn(index, field); });
        // The cell only gets its parent here; _placeColumns puts it into the layout once the
        // number per line is known.
        cell.cell->setParent(_columnGrid);
        _columnSelects.emplace_back(cell.select);
        // The order of this list is the order on the page: _placeColumns derives line and position
        // from the index.
        _columnFields.emplace_back(cell.cell);
    }
    auto* panel = importPanel(this, &CrmTexts::fileColumns, _columnGrid,
                              importPanelNote(this,
                                              [unrecognised](const Strings& s) {
                                                  return unrecognised > 0
                                                             ? s.crm().notRecognised(unrecognised)
                                                             : s.crm().allRecognised();
                                              }),
                              parent);
    panel->setObjectName(u"guestImportMapping"_s);
    return panel;
}

// Spreads the dropdowns over as many columns as the width allows, moving the existing ones rather
// than making new ones, so an open page keeps its selections while it is resized.
void GuestImportPreviewScreen::_placeColumns() {
    if (!_columnGrid || !_columnLayout)
        return;
    // Before the first layout the grid has no width of its own yet: the page's less the margins.
    const int gridWidth = _columnGrid->testAttribute(Qt::WA_Resized) || _columnGrid->isVisible()
                              ? _columnGrid->width()
                              : std::min(width(), kMaxWidth) - 64;
    const int perLine = guestImportColumnsPerLine(gridWidth, wideLayout());
    if (perLine == _perLine)
        return;
    // Takes the stretch from the former columns. Going from three to two, the third would
    // otherwise keep its share of the width and stand empty.
    for (int i = 0; i < _perLine; ++i)
        _columnLayout->setColumnStretch(i, 0);
    _perLine = perLine;
    for (size_t i = 0; i < _columnFields.size(); ++i)
        if (_columnFields[i]) {
            _columnLayout->removeWidget(_columnFields[i]);
            _columnLayout->addWidget(_columnFields[i], int(i) / perLine, int(i) % perLine, Qt::AlignTop);
        }
    for (int i = 0; i < perLine; ++i)
        _columnLayout->setColumnStretch(i, 1);
}

// Counts the failed rows of the whole answer, also those past the limit of the list, so an error
// far down the file is still announced.
QWidget* GuestImportPreviewScreen::_errors(QWidget* parent) {
    int failed = 0;
    for (const GuestImportRow& row : std::as_const(_previewAnswer->rows))
        failed += row.action == u"ERROR" ? 1 : 0;
    if (failed == 0)
        return nullptr;
    return importNotice(
        this, {.tone = TabroStatus::problem, .key = u"guestImportErrors"_s},
        [failed](const Strings& s) { return s.crm().errorsInRows(failed); },
        [rows = _previewAnswer->rows](const Strings& s) -> QString {
            return guestImportErrorLines(rows, s.crm()).join(u'\n');
        },
        parent);
}

QWidget* GuestImportPreviewScreen::_rows(QWidget* parent) {
    // The function holds its own list of rows, so the texts can be made again later; Qt shares the
    // list's data, so this copies no rows.
    QWidget* list = importRowsView(this,
                                   [rows = _previewAnswer->rows](const Strings& s) {
                                       return guestImportRowViews(rows, s.crm(), kShownRows);
                                   },
                                   wideLayout(),
                                   {.rowCaption = &CrmTexts::rowColumn,
                                    .titleCaption = &CrmTexts::guest,
                                    .actionCaption = &CrmTexts::actionColumn,
                                    .detailCaption = &CrmTexts::whatToDo,
                                    .tableKey = u"guestImportTable"_s,
                                    .listKey = u"guestImportList"_s});
    auto* box = new QWidget(parent);
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    auto* panel = importPanel(this, &CrmTexts::fileRows, list,
                              importPanelNote(this, [n = int(_previewAnswer->rows.size())](
                                                        const Strings& s) { return s.crm().rows(n); }),
                              box);
    panel->setObjectName(u"guestImportRows"_s);
    column->addWidget(panel);
    // Of 450 rows the line under the panel tells of 150 more; with 300 or fewer there is no line.
    // The panel's own note gives the full number.
    const int more = int(_previewAnswer->rows.size()) - kShownRows;
    if (more > 0)
        column->addWidget(boundTexts(this).text(
            inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"guestImportMore"_s),
            [more](const Strings& s) { return s.crm().moreRows(more); }));
    return box;
}

// Runs in each of the page's three forms, shown only with a preview and no error. Without an
// answer, empty counts are passed, since the optional may not be read then. Closing hands on
// whether a load was done.
void GuestImportPreviewScreen::_drawBar() {
    // The load's action comes with apply(): none while busy or with nothing to load.
    _loadButton =
        drawImportFootBar(_barHolder, _barLayout,
                          {.shown = _previewAnswer && !_fileError,
                           .loaded = _result.has_value(),
                           .summary = _previewAnswer ? _previewAnswer->summary : GuestImportCounts{},
                           .errorNote = &CrmTexts::errorRowsNote,
                           .errorNoteSize = 12,
                           .loadRows = [](const Strings& s, int rows) { return s.crm().loadRows(rows); },
                           .nothingToLoad = &CrmTexts::nothingToLoad,
                           .onLoad = {},
                           .close = [this](bool loaded) { closeWindowOf(this, QVariant(loaded)); },
                           .flexes = {1, 1},
                           .doneKey = u"guestImportDone"_s,
                           .errorNoteKey = u"guestImportErrorNote"_s,
                           .cancelKey = u"guestImportCancel"_s,
                           .loadKey = u"guestImportLoad"_s},
                          this);
}

#include "moc_guest_import_preview_screen.cpp"
