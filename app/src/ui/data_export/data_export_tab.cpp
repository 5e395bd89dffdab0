/*
 * Takes orders for an export of chosen sections and keeps a journal of exports that can be
 * downloaded. The handlers change the chosen sections, format, period and busy marks, then call
 * apply(), which writes that state back into the widgets. _load() reads sections and exports
 * together, and apply() shows the loading page until both are there. While an export is in
 * progress a timer reads the journal again and stops once none is. An accepted order and an ended
 * download both run _load() again.
 */
#include "ui/data_export/data_export_tab.h"

#include "format/file_names.h"
#include "i18n/common/strings.h"
#include "i18n/settings/settings_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/common/stack_page.h"
#include "ui/common/theme_inks.h"
#include "ui/data_export/export_row.h"
#include "widgets/charts.h"
#include "widgets/controls.h"
#include "widgets/date_time_pickers.h"
#include "widgets/screen_parts.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QLabel>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>

namespace {

// The codes name both the chip texts and the branches of _preset(), where "all" is the one left
// for the final else.
const QStringList kPresets{QStringLiteral("month"), QStringLiteral("last"), QStringLiteral("year"),
                           QStringLiteral("all")};
// The earliest day the date picker offers, and the start of the "all" period.
const QDate kFirstDay(2020, 1, 1);

QString dayText(const QDate& day) {
    return TabroStrings::of().dayMonth(day.day(), day.month()) + u' ' + QString::number(day.year());
}

// A panel whose title follows the language: the heading is its first line.
QWidget* panel(const QString& key, QLabel*& heading, QWidget* body) {
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    heading = tabroMakeLabel(holder, QString());
    column->addWidget(heading);
    column->addWidget(body);
    auto* framed = new TabroPanel({.child = holder});
    framed->setObjectName(key);
    return framed;
}

} // namespace

// Returns the stored function by reference, so another clock can be put in its place. Callers
// write exportNow()(): the first call fetches the function, the second asks it for the day.
std::function<QDate()>& exportNow() {
    static std::function<QDate()> now = [] { return QDate::currentDate(); };
    return now;
}

FileSaver& archiveSaver() {
    static FileSaver saver = saveWithDialog;
    return saver;
}

// Starts with the period from the first of this month to today. The widgets are made without their
// changing texts and actions; apply() fills those in, so it must come after all of them exist, and
// _load() comes last.
DataExportTab::DataExportTab(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("dataExportTab"));
    const QDate today = exportNow()();
    _from = QDate(today.year(), today.month(), 1);
    _to = today;
    _poll = new QTimer(this);
    _poll->setObjectName(QStringLiteral("exportPoll"));
    // The timer is only set up here. _checkPoll() starts it once an answer holds an export in
    // progress.
    _poll->setInterval(std::chrono::seconds(3));
    connect(_poll, &QTimer::timeout, this, [this] { _tick(); });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);
    _loading = new PageLoading(this);
    _stack->addWidget(_loading);

    // The order form.
    auto* form = new QWidget;
    auto* formColumn = new QVBoxLayout(form);
    formColumn->setContentsMargins(0, 0, 0, 0);
    formColumn->setSpacing(14);
    _intro = followTheme(tabroMakeLabel(form, QString()), 14, 400, mutedInk);
    _intro->setObjectName(QStringLiteral("exportIntro"));
    formColumn->addWidget(_intro);
    auto* header = new QHBoxLayout;
    BoundTexts& texts = boundTexts(this);
    QLabel* sectionsHeading = texts.text(tabroMakeLabel(form, QString(), false), &SettingsTexts::sections);
    header->addWidget(followTheme(sectionsHeading, 15, 600, textInk), 1);
    _allButton = new TabroButton({.kind = TabroButtonKind::text, .compact = true, .key = QStringLiteral("exportAll")},
                                 form);
    _allButton->setObjectName(QStringLiteral("exportAll"));
    header->addWidget(_allButton);
    formColumn->addLayout(header);
    _sectionsBox = new QWidget(form);
    // _buildSections() casts this layout to QGridLayout without a check, so the box must keep a
    // grid.
    new QGridLayout(_sectionsBox);
    formColumn->addWidget(_sectionsBox);
    QLabel* formatHeading = texts.text(tabroMakeLabel(form, QString(), false), &SettingsTexts::format);
    formColumn->addWidget(followTheme(formatHeading, 15, 600, textInk));
    _formatChoice = new TabroSegmented(
        {.segments = {{.value = QStringLiteral("XLSX"), .label = QStringLiteral("Excel"), .key = QStringLiteral("format-XLSX")},
                      {.value = QStringLiteral("CSV"), .label = QStringLiteral("CSV"), .key = QStringLiteral("format-CSV")}},
         .selected = _format,
         .onChanged =
             [this](const QVariant& value) {
                 // The choice is stored first and then drawn from _format, which stays the single
                 // source for the control and for the order.
                 _format = value.toString();
                 apply();
             }},
        form);
    _formatChoice->setObjectName(QStringLiteral("exportFormat"));
    formColumn->addWidget(_formatChoice, 0, Qt::AlignLeft);

    _periodBlock = new QWidget(form);
    _periodBlock->setObjectName(QStringLiteral("exportPeriod"));
    auto* period = new QVBoxLayout(_periodBlock);
    period->setContentsMargins(0, 0, 0, 0);
    period->setSpacing(10);
    QLabel* periodHeading = texts.text(tabroMakeLabel(_periodBlock, QString()), &SettingsTexts::periodForDated);
    period->addWidget(followTheme(periodHeading, 15, 600, textInk));
    // The chips come from apply(), where their labels are worded in the current language.
    _presets = new TabroChipRow({}, 8, _periodBlock);
    period->addWidget(_presets);
    _fromButton = new TabroButton({.action = [this] { _pick(true); },
                                   .glyph = TabroIcon::named(u"calendar_today"),
                                   .kind = TabroButtonKind::secondary,
                                   .key = QStringLiteral("exportFrom")});
    _fromButton->setObjectName(QStringLiteral("exportFrom"));
    _toButton = new TabroButton({.action = [this] { _pick(false); },
                                 .glyph = TabroIcon::named(u"calendar_today"),
                                 .kind = TabroButtonKind::secondary,
                                 .key = QStringLiteral("exportTo")});
    _toButton->setObjectName(QStringLiteral("exportTo"));
    period->addWidget(fieldRow(this, {_fromButton, _toButton}));
    _periodError = texts.text(tabroMakeLabel(_periodBlock, QString()), &SettingsTexts::endBeforeStart);
    followTheme(_periodError, 13, 400, statusInk(TabroStatus::problem));
    _periodError->setObjectName(QStringLiteral("exportPeriodError"));
    period->addWidget(_periodError);
    formColumn->addWidget(_periodBlock);
    // Made without an action; apply() gives it one as long as an order is possible.
    _orderButton = new TabroButton({.glyph = TabroIcon::named(u"download"), .key = QStringLiteral("orderExport")}, form);
    _orderButton->setObjectName(QStringLiteral("orderExport"));
    formColumn->addWidget(_orderButton, 0, Qt::AlignRight);

    // The journal.
    auto* journal = new QWidget;
    auto* journalColumn = new QVBoxLayout(journal);
    journalColumn->setContentsMargins(0, 0, 0, 0);
    _noExports = texts.text(tabroMakeLabel(journal, QString()), &SettingsTexts::noExports);
    followTheme(_noExports, 14, 400, mutedInk);
    _noExports->setObjectName(QStringLiteral("noExports"));
    journalColumn->addWidget(_noExports);
    _journal = new ExportJournal({.onDownload = [this](const DataExport& e) { _download(e); }}, journal);
    journalColumn->addWidget(_journal);

    QLabel* orderHeading = nullptr;
    QLabel* journalHeading = nullptr;
    QWidget* orderPanel = panel(QStringLiteral("exportOrder"), orderHeading, form);
    QWidget* journalPanel = panel(QStringLiteral("exportJournal"), journalHeading, journal);
    orderHeading->setObjectName(QStringLiteral("exportOrderTitle"));
    journalHeading->setObjectName(QStringLiteral("exportJournalTitle"));
    followTheme(texts.text(orderHeading, &SettingsTexts::exportData), 18, 700, textInk);
    followTheme(texts.text(journalHeading, &SettingsTexts::exportJournal), 18, 700, textInk);

    auto* scroll = new QScrollArea;
    scroll->setObjectName(QStringLiteral("dataExport"));
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    auto* page = new QWidget;
    auto* pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(pagePadding(this));
    _panels = new QBoxLayout(QBoxLayout::TopToBottom);
    _panels->setSpacing(16);
    _panels->addWidget(orderPanel, 3, Qt::AlignTop);
    _panels->addWidget(journalPanel, 2, Qt::AlignTop);
    pageColumn->addLayout(_panels);
    pageColumn->addStretch(1);
    scroll->setWidget(page);
    // The second page of the stack, after the loading page. apply() selects it as index 1, so the
    // order of adding matters.
    _stack->addWidget(scroll);
    // The number of columns depends on the width of the box itself, which can change without a new
    // width class of the tab.
    _sectionsBox->installEventFilter(this);

    // From here on apply() may run, since each widget it touches exists. With nothing read yet it
    // shows the loading page.
    retranslate();
    apply();
    _load();
}

bool DataExportTab::eventFilter(QObject* watched, QEvent* event) {
    // The sections go in two columns by the width their box has, beside the journal or under it.
    if (watched == _sectionsBox && event->type() == QEvent::Resize && _sections && _exports)
        _buildSections();
    // The resize is only watched: the base class still decides about the event, so the box gets
    // its normal layout.
    return AppScreen::eventFilter(watched, event);
}

void DataExportTab::widthChanged(WidthClass) {
    if (_sections && _exports)
        _layOut();
}

void DataExportTab::setPollInterval(std::chrono::milliseconds interval) {
    _poll->setInterval(interval);
}

bool DataExportTab::polling() const {
    return _poll->isActive();
}

// Comparing the counts is enough as long as the codes in _chosen come from the current list: with
// 6 sections, 6 ticked means all. Before the sections are read the answer is false.
bool DataExportTab::_allChosen() const {
    return _sections && _chosen.size() == _sections->items.size();
}

// One ticked section that goes by date is enough to make the period matter; an unticked one does
// not count.
bool DataExportTab::dated() const {
    if (!_sections)
        return false;
    for (const ExportSection& s : _sections->items)
        if (s.dated && _chosen.contains(s.code))
            return true;
    return false;
}

// A period of one day is valid, as both ends may be equal. Without a dated section the period is
// not sent, so a reversed one left in the fields does not hold up the order.
bool DataExportTab::periodValid() const {
    return !dated() || _from <= _to;
}

void DataExportTab::_load() {
    calls().run(QStringLiteral("load"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto sectionsCall = guard(this, [c] { return DataExportApi(*c).exportSections(); });
        const auto sections = co_await ticket.step(sectionsCall);
        if (!sections)
            co_return;
        auto exportsCall = guard(this, [c] { return DataExportApi(*c).dataExports(); });
        const auto exports = co_await ticket.step(exportsCall);
        if (!exports)
            co_return;
        // Both answers are stored together after both calls succeeded. If either fails, the page
        // keeps what it had, and never shows new sections beside missing exports.
        _sections = *sections;
        _exports = *exports;
        // The first load ticks every section. Later loads, after an order or a download, keep the
        // user's own choice while something is ticked.
        if (_chosen.isEmpty())
            for (const ExportSection& s : _sections->items)
                _chosen.insert(s.code);
        _checkPoll();
        apply();
    });
}

void DataExportTab::_tick() {
    // Ticks do not wait for each other; of overlapping answers the newest shows.
    calls().run(QStringLiteral("poll"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        std::optional<QList<DataExport>> exports;
        // The call goes without guard(), so a failure ends up in the handlers here and the journal
        // keeps its last state.
        try {
            auto exportsCall = DataExportApi(*c).dataExports();
            exports = co_await ticket.step(exportsCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is passed on; the handler below would otherwise swallow it as if
            // it were a failed request.
            throw;
        } catch (...) {
            // A failed tick says nothing: the next one tries again.
            co_return;
        }
        _exports = *exports;
        // This may stop the timer from within its own flow: once the last running export is done,
        // no further tick is started.
        _checkPoll();
        apply();
    });
}

// Runs after each new list of exports. One export in progress is enough to keep the timer going;
// an empty or missing list stops it.
void DataExportTab::_checkPoll() {
    bool running = false;
    if (_exports)
        for (const DataExport& e : *_exports)
            running = running || e.inProgress();
    // start() on a running QTimer begins its interval anew, so an active timer is left alone and
    // keeps its rhythm.
    if (running && !_poll->isActive())
        _poll->start();
    else if (!running && _poll->isActive())
        _poll->stop();
}

// Checks the conditions itself as well as through the button, then marks the tab busy and redraws
// before the request, so a second press finds no action while the first order is under way.
void DataExportTab::_order() {
    if (_busy || _chosen.isEmpty() || !periodValid() || !_sections)
        return;
    _busy = true;
    apply();
    QStringList codes;
    // Walks the server's list instead of _chosen, so the codes go out in the order the sections
    // are shown in.
    for (const ExportSection& s : _sections->items)
        if (_chosen.contains(s.code))
            codes.append(s.code);
    // The period is taken when the button is pressed. Without a dated section both ends stay
    // empty, whatever the hidden date fields hold.
    const bool withPeriod = dated();
    const std::optional<QDate> from = withPeriod ? std::optional(_from) : std::nullopt;
    const std::optional<QDate> to = withPeriod ? std::optional(_to) : std::nullopt;
    calls().run(QStringLiteral("order"), [this, codes, from, to](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        const QString format = _format;
        auto orderCall = guard(this, [c, format, from, codes, to] {
            return DataExportApi(*c).orderDataExport(format, from, codes, to);
        });
        const auto ordered = co_await ticket.step(orderCall);
        // Cleared before the result is looked at, so a failed order gives the button its action
        // back.
        _busy = false;
        apply();
        if (!ordered)
            co_return;
        showInfo(this, Strings::of(this).settings().exportPreparing());
        // Reads the journal again for the new export; that load also starts the polling if the
        // export is in progress.
        _load();
    });
}

void DataExportTab::_download(DataExport e) {
    // One download at a time: until the running one is over, a press on another row does nothing.
    if (_downloading)
        return;
    _downloading = e.id;
    apply();
    // A name from the server becomes a plain file name: it never names a folder.
    QString name = e.fileName.value_or(QString());
    // Keeps what follows the last slash or backslash: "exports/may.zip" becomes "may.zip". With
    // neither, lastIndexOf gives -1, so the cut starts at 0 and the name stays whole. "exports/"
    // leaves nothing, and the default name below steps in.
    name = name.mid(std::max(name.lastIndexOf(u'/'), name.lastIndexOf(u'\\')) + 1).trimmed();
    const QString suggested = name.isEmpty() ? QStringLiteral("tabro.zip") : tabroPlainFileName(name);
    const QString id = e.id;
    calls().run(QStringLiteral("download"), [this, id, suggested](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &controller();
        auto fileCall = guard(this, [c, id] { return DataExportApi(*c).dataExportFile(id); });
        const auto bytes = co_await ticket.step(fileCall);
        if (bytes) {
            TabroFileDialogs* dialogs = &c->fileDialogs();
            // The flow may wait long for the file and the dialog. The QPointer turns null if the
            // tab is destroyed meanwhile, where a plain pointer would dangle.
            const QPointer<QWidget> context(this);
            const QByteArray data = *bytes;
            auto saveCall = guard(this, [context, dialogs, suggested, data] {
                return archiveSaver()(SaveFile{.context = context, .dialogs = dialogs, .name = suggested, .bytes = data});
            });
            co_await ticket.step(saveCall);
        }
        // Whatever the download or the dialog came to: the journal shows the server's count.
        _downloading.reset();
        // The mark is gone by now, so this draw makes the journal's rows anew without it, before
        // the reload brings the server's list.
        apply();
        _load();
    });
}

// Sets both ends from one reading of the clock. The dates are plain state afterwards: no chip
// stays selected, and either end can still be picked by hand.
void DataExportTab::_preset(const QString& code) {
    const QDate today = exportNow()();
    if (code == u"month") {
        _from = QDate(today.year(), today.month(), 1);
        _to = today;
    } else if (code == u"last") {
        // The day before the first of this month is the last day of the month before, whatever its
        // length and across a new year: on 10 January 2025 this gives 31 December 2024, and the
        // period starts on 1 December.
        const QDate last = QDate(today.year(), today.month(), 1).addDays(-1);
        _from = QDate(last.year(), last.month(), 1);
        _to = last;
    } else if (code == u"year") {
        _from = QDate(today.year(), 1, 1);
        _to = today;
    } else {
        _from = kFirstDay;
        _to = today;
    }
    apply();
}

// Picks one end, from kFirstDay to today. The other end is not moved, so the period can be
// reversed for a while; apply() then shows the error and withholds the order.
void DataExportTab::_pick(bool from) {
    calls().run(QStringLiteral("pick"), [this, from](TabroCallTicket& ticket) -> QCoro::Task<void> {
        const SettingsTexts& t = Strings::of(this).settings();
        auto pickCall = showTabroDatePicker(this, {.title = from ? t.periodFrom() : t.periodTo(),
                                                   .first = kFirstDay,
                                                   .last = exportNow()(),
                                                   .initial = from ? _from : _to});
        const std::optional<QDate> day = co_await ticket.step(pickCall);
        // Closing the picker without a day leaves the period as it was.
        if (!day)
            co_return;
        (from ? _from : _to) = *day;
        apply();
    });
}

// Works in two steps: the rows are made again when their number or the columns change, and then
// every row gets its current content. Ticking a section therefore keeps the row widgets.
void DataExportTab::_buildSections() {
    if (!_sections)
        return;
    auto* grid = static_cast<QGridLayout*>(_sectionsBox->layout());
    const double scale = tabroTextScale(this);
    // The limit grows with the text size: at a scale of 1.5 two columns need 960 instead of 640.
    // While the box has no width yet, the width of the tab is judged instead, with its own limit
    // of 700.
    const bool two = _sectionsBox->width() >= 640 * scale || (_sectionsBox->width() == 0 && width() >= 700 * scale);
    const bool same = int(_sectionRows.size()) == _sections->items.size() && _shownSectionsWidth == int(two);
    if (!same) {
        for (TabroCheckRow* row : _sectionRows) {
            grid->removeWidget(row);
            row->deleteLater();
        }
        _sectionRows.clear();
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setHorizontalSpacing(16);
        grid->setVerticalSpacing(8);
        int i = 0;
        for (const ExportSection& s : _sections->items) {
            auto* row = new TabroCheckRow({.key = QStringLiteral("section-") + s.code}, _sectionsBox);
            row->setObjectName(QStringLiteral("section-") + s.code);
            // With two columns the sections run row by row: numbers 0 and 1 share the first row,
            // and number 4 starts the third. With one column each takes its own row.
            grid->addWidget(row, two ? i / 2 : i, two ? i % 2 : 0);
            _sectionRows.push_back(row);
            ++i;
        }
        _shownSectionsWidth = int(two);
    }
    // Rows and sections are matched by position, which holds because there are as many rows as
    // sections at this point. A reload with the same number of sections changes the texts here
    // without new widgets.
    for (int i = 0; i < int(_sectionRows.size()); ++i) {
        const ExportSection& s = _sections->items[i];
        // The handler keeps a copy of the code, as s refers into a list that the next load
        // replaces.
        const QString code = s.code;
        _sectionRows[size_t(i)]->setParams({.title = s.name,
                                            .note = s.description.isEmpty() ? std::nullopt : std::optional(s.description),
                                            .value = _chosen.contains(code),
                                            .onChanged =
                                                [this, code](bool on) {
                                                    if (on)
                                                        _chosen.insert(code);
                                                    else
                                                        _chosen.remove(code);
                                                    apply();
                                                },
                                            .key = QStringLiteral("section-") + code});
    }
}

void DataExportTab::retranslate() {
    // The fixed words are bound; the rest name what is chosen (the keeping time, the period, the
    // sections) and are set with it.
    apply();
}

// Brings all widgets in line with the state and can be called at any time after the constructor
// has made them. Handlers that change the state call it instead of touching widgets themselves.
void DataExportTab::apply() {
    if (!_sections || !_exports) {
        _stack->setCurrentWidget(_loading);
        return;
    }
    _stack->setCurrentIndex(1);
    const SettingsTexts& t = Strings::of(this).settings();
    _intro->setText(t.exportIntro(_sections->keepHours));
    const bool all = _allChosen();
    _allButton->setLabel(all ? t.clearAll() : t.selectAll());
    // The action keeps the answer it was drawn with and is set again on each draw. With 4 of 6
    // ticked a press ticks all 6; the next press then clears them.
    _allButton->setAction([this, all] {
        _chosen.clear();
        if (!all)
            for (const ExportSection& s : _sections->items)
                _chosen.insert(s.code);
        apply();
    });
    // The segments and the handler are passed back as they are, so just the selection changes.
    _formatChoice->setParams({.segments = _formatChoice->params().segments,
                              .selected = _format,
                              .onChanged = _formatChoice->params().onChanged});
    const bool withPeriod = dated();
    _periodBlock->setVisible(withPeriod);
    std::vector<TabroFilterChipParams> chips;
    for (const QString& code : kPresets)
        chips.push_back({.label = t.exportPreset(code),
                         .selected = false,
                         .onChanged = [this, code](bool) { _preset(code); },
                         .key = QStringLiteral("period-") + code});
    _presets->setChips(chips);
    _fromButton->setLabel(t.periodFrom() + u' ' + dayText(_from));
    _toButton->setLabel(t.periodTo() + u' ' + dayText(_to));
    _periodError->setVisible(withPeriod && !periodValid());
    _orderButton->setLabel(all ? t.exportAll() : t.exportAction());
    const bool canOrder = !_chosen.isEmpty() && periodValid() && !_busy;
    // The same conditions as in _order(). An empty function takes the action away, for instance
    // when nothing is ticked or the period is reversed.
    _orderButton->setAction(canOrder ? std::function<void()>([this] { _order(); }) : std::function<void()>());
    _noExports->setVisible(_exports->isEmpty());
    _journal->setVisible(!_exports->isEmpty());
    // The journal's rows are made again only when the exports or the download mark changed,
    // not for a ticked section or a picked date.
    if (_journalShown != std::pair(*_exports, _downloading)) {
        // Remembers what the rows were made from. A poll that brings the same list then leaves
        // them untouched.
        _journalShown = std::pair(*_exports, _downloading);
        _journal->setParams({.exports = *_exports,
                             .downloading = _downloading,
                             .allSections = int(_sections->items.size()),
                             .onDownload = [this](const DataExport& e) { _download(e); }});
    }
    _layOut();
}

void DataExportTab::_layOut() {
    // Side by side on a wide page, the form taking three parts of five.
    const bool wide = wideWidth();
    // Turning the layout keeps both panels in place. It also changes the width of the sections'
    // box, and the resize that follows runs _buildSections() again with the settled width.
    _panels->setDirection(wide ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    _buildSections();
}

#include "moc_data_export_tab.cpp"
