/*
 * Shows courier figures as a stack of tables, opens the records behind a figure and exports chosen
 * sections as CSV. An answer comes through the loader's changed signal, is kept in _report, and
 * statsSections turns it into sections of lines and figures, drawn as painted grids when wide and
 * as row lists when narrow. A figure carries its metric, zone and kind to ItemsSheet, which
 * fetches the matching records and can swap its list for an order's receipt. _shown and _drawn run
 * in parallel, so new words or colours reach the existing widgets by index.
 */
#include "ui/reports/stats_screen.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/delivery/courier_stats_api.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/bound_texts.h"
#include "ui/common/report_cells.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/finance/finance_common.h"
#include "ui/finance/till/till_common.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"
#include "widgets/workspace.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QSet>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QString kDot = u" \u00B7 "_s;

// A missing count reads as 0. The average ride and the deliveries per hour differ: without a value
// they show the no-data text, since 0 would be a wrong average.
QString countText(const std::optional<QString>& value) {
    return value.value_or(u"0"_s);
}

// An amount in tenge; a text that is no amount is shown as the server wrote it.
QString amountText(const std::optional<QString>& value) {
    const QString amount = value.value_or(u"0"_s);
    try {
        return tenge(amount);
    } catch (...) {
        return amount;
    }
}

// A part of an item's subtitle: none when it is missing or empty.
std::optional<QString> filled(const std::optional<QString>& value) {
    return value && !value->isEmpty() ? value : std::nullopt;
}

// The id also picks the label, through the same text lookup as the column headings, so a figure
// and its column read alike. A figure without a metric is plain text and opens nothing.
StatsFigure figure(const DeliveryTexts& t, const QString& id, const QString& value,
              std::optional<QString> metric = std::nullopt, std::optional<QString> zoneId = std::nullopt) {
    return StatsFigure{.id = id,
                  .label = t.statsColumn(id),
                  .value = value,
                  .metric = std::move(metric),
                  .zoneId = std::move(zoneId)};
}

// Ids are built from the section's word, the user and an optional suffix: "main-u1", "zone-u1-z4",
// or "main-total" for an element without a user id. Zone lines need the suffix because one courier
// has a line for each zone. The missing user id is also what marks the total line further on.
StatsLine line(const DeliveryTexts& t, const CourierStats& element, const QString& word,
               std::vector<StatsFigure> figures, std::optional<QString> sub = std::nullopt,
               std::optional<QString> suffix = std::nullopt) {
    QString id = word + u'-' + element.userId.value_or(u"total"_s);
    if (suffix)
        id += u'-' + *suffix;
    return StatsLine{.figures = std::move(figures),
                     .id = id,
                     .name = element.userId ? element.name : t.statsTotal(),
                     .sub = std::move(sub),
                     .userId = element.userId};
}

// The line's title in the narrow list and its sheet: the name, and ", " and the zone.
QString lineTitle(const StatsLine& line) {
    return line.sub ? line.name + u", "_s + *line.sub : line.name;
}

} // namespace

// ---- Sections -----------------------------------------------------------------------------------

std::vector<StatsSection> statsSections(const CourierStatsReport& data, const DeliveryTexts& t) {
    // No couriers means no sections at all, not seven empty ones; the screen then shows its
    // no-data note.
    if (data.couriers.isEmpty())
        return {};
    QList<CourierStats> elements = data.couriers;
    // From two couriers up the total is treated as one more element. With a single courier it
    // would only repeat that line.
    if (elements.size() > 1)
        elements.append(data.total);
    const bool earnings = data.earningsVisible;
    const TabroStrings& kit = t.common();
    const QString dash = t.noData();
    // The loop below reaches these entries by number, sections[0] to sections[6], so their order
    // can't change alone. The columns must name the figures in the order in which the lines add
    // them; figures of a return kind are the exception and have no column.
    std::vector<StatsSection> sections{
        {u"MAIN"_s, {u"DELIVERED"_s, u"REVENUE"_s}, {}},
        {u"ZONES"_s, {u"ZONE"_s, u"DELIVERED"_s, u"REVENUE"_s}, {}},
        {u"TIME"_s, {u"AVG_RIDE"_s, u"LATE"_s, u"LATE_GUEST"_s}, {}},
        {u"CASH"_s, {u"CASH_START"_s, u"CASH_ACCEPTED"_s, u"CASH_HANDED"_s, u"CASH_END"_s}, {}},
        {u"RETURNS"_s, {u"NOT_DELIVERED"_s, u"CANCELLED"_s}, {}},
        {u"SHIFTS"_s, {u"SHIFTS"_s, u"HOURS"_s, u"PER_HOUR"_s}, {}},
        {u"OTHER"_s, {u"TRIPS"_s, u"TRIP_ORDERS"_s}, {}},
    };
    // Earnings stand last in the columns and in the figures of both sections, and both follow the
    // same flag, so leaving them out shifts no other cell.
    if (earnings) {
        sections[0].columns.append(u"EARNINGS"_s);
        sections[1].columns.append(u"EARNINGS"_s);
    }
    for (const CourierStats& e : elements) {
        std::vector<StatsFigure> mainFigures{
            figure(t, u"DELIVERED"_s, countText(e.deliveries), u"DELIVERED"_s),
            figure(t, u"REVENUE"_s, amountText(e.revenue), u"DELIVERED"_s)};
        if (earnings)
            mainFigures.push_back(figure(t, u"EARNINGS"_s, amountText(e.earnings), u"EARNINGS"_s));
        sections[0].lines.push_back(line(t, e, u"main"_s, std::move(mainFigures)));

        for (const CourierZoneStats& zone : e.zones) {
            // A zone without an id is asked for as "NONE" when its records are fetched, while the
            // line's own id ends in "none". The first is a query value, the second only keeps line
            // ids apart.
            const QString zoneId = zone.zoneId.value_or(u"NONE"_s);
            // With 3 manual prices the count is shown along with the zone's name; 0 or a missing
            // count leaves the bare name.
            const qint64 manual = zone.manualPrice.value_or(0);
            std::vector<StatsFigure> zoneFigures{
                figure(t, u"ZONE"_s,
                       manual >= 1 ? t.zoneManualCount(zone.name, QString::number(manual)) : zone.name),
                figure(t, u"DELIVERED"_s, countText(zone.orders), u"DELIVERED"_s, zoneId),
                figure(t, u"REVENUE"_s, amountText(zone.revenue), u"DELIVERED"_s, zoneId)};
            if (earnings)
                zoneFigures.push_back(
                    figure(t, u"EARNINGS"_s, amountText(zone.earnings), u"EARNINGS"_s, zoneId));
            sections[1].lines.push_back(
                line(t, e, u"zone"_s, std::move(zoneFigures), zone.name, zone.zoneId ? zoneId : u"none"_s));
        }

        sections[2].lines.push_back(
            line(t, e, u"time"_s,
                 {figure(t, u"AVG_RIDE"_s, e.avgRideMinutes ? kit.durationDecimal(*e.avgRideMinutes) : dash,
                         u"DELIVERED"_s),
                  figure(t, u"LATE"_s, countText(e.late), u"LATE"_s),
                  figure(t, u"LATE_GUEST"_s, countText(e.lateForGuest), u"LATE_GUEST"_s)}));

        // The metric says which records open and need not equal the figure's id: the opening cash
        // leads to the CASH_END records, just as hours lead to SHIFTS and trips to BATCHED.
        sections[3].lines.push_back(
            line(t, e, u"cash"_s,
                 {figure(t, u"CASH_START"_s, amountText(e.cashStart), u"CASH_END"_s),
                  figure(t, u"CASH_ACCEPTED"_s, amountText(e.cashAccepted), u"CASH_ACCEPTED"_s),
                  figure(t, u"CASH_HANDED"_s, amountText(e.cashHandedOver), u"CASH_HANDED"_s),
                  figure(t, u"CASH_END"_s, amountText(e.cashEnd), u"CASH_END"_s)}));

        std::vector<StatsFigure> returnFigures{
            figure(t, u"NOT_DELIVERED"_s, countText(e.notDelivered), u"NOT_DELIVERED"_s)};
        // Each kind becomes a figure of its own between the two fixed ones. Its kind narrows the
        // record query, and also tells the tables to leave it out of their cells. Where the texts
        // have no word for a kind, the name from the answer is used.
        for (const CourierReturnKind& k : e.returnsByKind)
            returnFigures.push_back(StatsFigure{.id = u"KIND_"_s + k.kind,
                                                .label = t.notDeliveredKind(k.kind).value_or(k.name),
                                                .value = countText(k.count),
                                                .metric = u"NOT_DELIVERED"_s,
                                                .kind = k.kind});
        returnFigures.push_back(figure(t, u"CANCELLED"_s, countText(e.cancelledAfterAssign), u"CANCELLED"_s));
        sections[4].lines.push_back(line(t, e, u"returns"_s, std::move(returnFigures)));

        sections[5].lines.push_back(
            line(t, e, u"shifts"_s,
                 {figure(t, u"SHIFTS"_s, countText(e.shifts), u"SHIFTS"_s),
                  figure(t, u"HOURS"_s, kit.duration(clampedInt(e.shiftMinutes.value_or(0))), u"SHIFTS"_s),
                  figure(t, u"PER_HOUR"_s, e.deliveriesPerHour ? decimalText(*e.deliveriesPerHour) : dash,
                         u"SHIFTS"_s)}));

        sections[6].lines.push_back(
            line(t, e, u"other"_s,
                 {figure(t, u"TRIPS"_s, countText(e.trips), u"BATCHED"_s),
                  figure(t, u"TRIP_ORDERS"_s, countText(e.tripOrders), u"BATCHED"_s)}));
    }
    return sections;
}

// Joins only the figures that carry a kind, for example "Refused 2 · No answer 1". A line without
// such figures gives an empty text.
QString _kinds(const StatsLine& line) {
    QStringList parts;
    for (const StatsFigure& f : line.figures)
        if (f.kind)
            parts.append(f.label + u' ' + f.value);
    return parts.join(kDot);
}

// ---- CSV ----------------------------------------------------------------------------------------

FileSaver& courierCsvSaver() {
    // The caller gets a reference to one static object, so an assignment through it replaces the
    // saver for all later exports. Until then it is the saver with the dialog.
    static FileSaver saver = saveWithDialog;
    return saver;
}

QString courierCsvName(const ReportFilter& filter) {
    return u"ovelka-couriers-"_s + ymd(filter.from) + u'-' + ymd(filter.to) + u".csv"_s;
}

// The bytes in front are the UTF-8 byte order mark. Spreadsheet programs such as Excel use it to
// recognise the encoding; without it, letters outside ASCII may come out garbled.
QByteArray courierCsvBytes(const QString& csv) {
    return QByteArray("\xEF\xBB\xBF") + csv.toUtf8();
}

// ---- Screen -------------------------------------------------------------------------------------

StatsScreen::StatsScreen(BusinessController& controller, std::chrono::milliseconds quietInterval,
                         QWidget* parent)
    : AppScreen(controller, parent), _self(this) {
    setObjectName(u"statsScreen"_s);
    const DeliveryTexts& t = Strings::of(this).delivery();
    _picker = new TabroSelectButton({.value = t.allCouriers(),
                                     .onTap = [this] { pickCourier(); },
                                     .icon = TabroIcon::named(u"person").toIcon(),
                                     .label = t.courier(),
                                     .caption = {}});
    _picker->setObjectName(u"statsCourier"_s);
    auto* trailing = new QWidget;
    auto* buttons = new QHBoxLayout(trailing);
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(10);
    BoundTexts& texts = boundTexts(this);
    // The button is made without a tap. refreshBar gives it one when the loader has data and takes
    // it away when there is none.
    _exportButton = texts.text(
        new ReportBarButton({.label = t.exportExcel(), .glyph = TabroIcon::named(u"download"), .key = u"statsExport"_s},
                            trailing),
        &DeliveryTexts::exportExcel);
    buttons->addWidget(_exportButton);
    buttons->addWidget(texts.text(new ReportBarButton({.label = t.refresh(),
                                                       .glyph = TabroIcon::named(u"refresh"),
                                                       .onTap = [this] { _loader->reload(); },
                                                       .key = u"refresh"_s},
                                                      trailing),
                                  &DeliveryTexts::refresh));
    _bar = new ReportFilterBar(
        {.controller = &controller, .extra = {_picker}, .trailing = trailing, .note = t.statsNote()});
    texts.bind(_bar, [this](const Strings& s) { _bar->setNote(s.delivery().statsNote()); });
    // The loader starts the first load at once: the fields fetch records into are ready by now.
    _loader = new ReportLoaderOf<CourierStatsReport>(this, controller,
                                                     [this](ReportFilter f) { return fetch(std::move(f)); });
    auto* gap = new QWidget;
    gap->setFixedHeight(16);
    _body = new QWidget;
    _bodyColumn = new QVBoxLayout(_body);
    _bodyColumn->setContentsMargins(0, 0, 0, 0);
    _bodyColumn->setSpacing(0);
    _page = new ReportPage(
        {.children = {_bar, gap, _loader->placeholder(), _body}, .onRefresh = [this] { _loader->reload(); }});
    _page->setObjectName(u"courierStats"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_page);
    // The loader's data is taken over even when it is empty. Clearing _builtWide first matters in
    // that case: _sections returns before setting it again, and widthChanged then has no old
    // drawing to compare with.
    connect(_loader, &ReportLoader::changed, this, [this] {
        _report = _loader->data();
        _builtWide.reset();
        _sections();
    });
    _timer = new QTimer(this);
    _timer->setInterval(quietInterval);
    connect(_timer, &QTimer::timeout, this, &StatsScreen::tick);
    _timer->start();
    // Brings the bar and body into their state without a report: the picker and export button are
    // set and the body is hidden.
    _sections();
    // The picker's words name the chosen courier.
    texts.bind(_picker, [this](const Strings&) { refreshBar(); });
}

// The inner coroutine takes all it needs as parameters, which live in its frame. Captures would
// live in the temporary lambda, which is gone when this method returns. The chosen courier is read
// at the call, so a later pick does not alter a request already under way.
QCoro::Task<CourierStatsReport> StatsScreen::fetch(ReportFilter filter) {
    // The screen may close while the report is on its way: its names are written only while it is there.
    return [](TabroOwnerWatch<StatsScreen> self, BusinessController& c, ReportFilter f,
              std::optional<QString> courier) -> QCoro::Task<CourierStatsReport> {
        auto reportCall = CourierStatsApi(c).courierReport(std::move(f), std::move(courier));
        CourierStatsReport answer = co_await self.step(reportCall);
        // Names are added or overwritten and never cleared here. Couriers missing from a later
        // answer, such as one asked for a single courier, therefore stay in the picker's menu.
        for (const CourierStats& each : std::as_const(answer.couriers))
            if (each.userId)
                self->_names.insert(*each.userId, each.name);
        self->refreshBar();
        co_return answer;
    }(TabroOwnerWatch(this), controller(), std::move(filter), _courier);
}

QList<std::pair<QString, QString>> StatsScreen::courierList() const {
    QList<std::pair<QString, QString>> list;
    for (auto it = _names.cbegin(); it != _names.cend(); ++it)
        list.append({it.key(), it.value()});
    // Sorted by name in plain QString order, which is by character code and not by the rules of a
    // language. Couriers with equal names keep the order in which the map gave them.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    return list;
}

void StatsScreen::refreshBar() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    QString value = t.allCouriers();
    // A chosen courier whose name has not come in yet is shown with the general word for a courier
    // instead of an empty value.
    if (_courier)
        value = _names.contains(*_courier) ? _names.value(*_courier) : t.courier();
    // A chosen courier alone keeps the picker usable even with no names known, since the menu is
    // the way back to all couriers.
    const bool enabled = !_names.isEmpty() || _courier.has_value();
    _picker->setParams(
        {.value = value,
         .onTap = enabled ? std::function<void()>([this] { pickCourier(); }) : std::function<void()>(),
         .icon = TabroIcon::named(u"person").toIcon(),
         .label = t.courier(),
         .caption = {}});
    _picker->setEnabled(enabled);
    _exportButton->setOnTap(_loader && _loader->data() ? std::function<void()>([this] { _export(); })
                                                       : std::function<void()>());
}

void StatsScreen::pickCourier() {
    const DeliveryTexts& t = Strings::of(this).delivery();
    std::vector<TabroMenuItem> items{TabroMenuItem{.id = u"all"_s,
                                                   .label = t.allCouriers(),
                                                   .action = [this] { _pickCourier(std::nullopt); },
                                                   .key = u"courier-all"_s}};
    // Each action holds its own copy of the id, because the list is a temporary that ends with the
    // loop while the menu stays open.
    for (const auto& [id, name] : courierList())
        items.push_back(TabroMenuItem{.id = id,
                                      .label = name,
                                      .action = [this, id = id] { _pickCourier(id); },
                                      .key = u"courier-"_s + id});
    const QRect anchor(_picker->mapToGlobal(QPoint(0, 0)), _picker->size());
    showTabroMenu(this, items,
                  TabroMenuAnchor{.globalRect = anchor, .gap = 4, .minWidth = 220, .maxWidth = 320});
}

// The choice must be set before the reload, because fetch reads _courier when it is called.
void StatsScreen::_pickCourier(std::optional<QString> id) {
    _courier = std::move(id);
    refreshBar();
    _loader->reload();
}

// Ticks do nothing until the loader has data or while a quiet reload is running, so slow answers
// don't pile up behind a short interval.
void StatsScreen::tick() {
    if (_quieting || !_loader->data())
        return;
    spawn(_quiet());
}

// Fetches the report again without touching what is shown until the answer is there. When there is
// nothing to do it returns a coroutine that ends at once, so the caller has a task to wait for in
// either case.
QCoro::Task<void> StatsScreen::_quiet() {
    // One at a time: a newer flow of the key would end the one under way.
    if (_quieting || !_loader->data())
        return []() -> QCoro::Task<void> { co_return; }();
    _quieting = true;
    return calls().runAwaited(u"quiet"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The ticket of the current load is taken before the request goes out. Taken after the
        // wait, it could not tell that a reload had begun in between.
        const TabroCallTicket load = _loader->followLoad();
        std::optional<CourierStatsReport> answer;
        try {
            auto quietCall = fetch(reportFilterOf(controller()).value());
            answer = co_await ticket.step(quietCall);
        } catch (const TabroFlowEnded&) {
            // The end of the flow is passed on and not swallowed by the general catch below, so
            // the code after it does not run for a flow that is over.
            throw;
        } catch (...) {
            // A failed quiet reload leaves the shown report as it is.
        }
        _quieting = false;
        // The answer counts only while the load noted above is still the newest. Suppose the user
        // picks another courier during the wait: the reload outdates that load, and the late
        // answer for the earlier choice is dropped.
        if (answer && load.newest())
            _loader->replaceQuietly(std::move(*answer));
    });
}

// Draws anew only when the layout really flips between grid and list. With no report drawn
// _builtWide is empty and a resize does nothing.
void StatsScreen::widthChanged(WidthClass) {
    if (_builtWide && *_builtWide != reportWide(this))
        _sections();
}

// A new language: the bar and the shown sections take their words in place (the figures' labels
// come from the texts); a part that is not there any more draws the sections anew.
// The sections are worked out from the answer in the language, and their painted tables worded
// from them: both run again, on the parts the sections have.
void StatsScreen::retranslate() {
    _reword();
}

// The wide tables' figures are links in the theme's action colour.
void StatsScreen::restyle() {
    _reword();
}

void StatsScreen::_reword() {
    if (!_report || _drawn.empty())
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    _shown = statsSections(*_report, t);
    const bool earnings = _report->earningsVisible;
    // Position links the two lists: _drawn was filled in the order of _shown, and the same report
    // gives the same sections in the same order. A heading or table that no longer exists is
    // skipped. Of the two casts only the one for the drawn layout matches, so each table gets
    // parameters of its own type.
    for (size_t i = 0; i < _drawn.size() && i < _shown.size(); ++i) {
        const StatsSection& section = _shown[i];
        const auto& [heading, table] = _drawn[i];
        if (heading)
            heading->setTexts(t.statsHeading(section.id), _subtitle(section, earnings));
        if (auto* grid = qobject_cast<TabroTable*>(table.data()))
            grid->setParams(_gridParams(section));
        else if (auto* list = qobject_cast<ReportTable*>(table.data()))
            list->setParams(_tableParams(section));
    }
}

// Only the main section explains that earnings are hidden; an empty text stands for no subtitle.
QString StatsScreen::_subtitle(const StatsSection& section, bool earnings) const {
    return section.id == u"MAIN" && !earnings ? Strings::of(this).delivery().earningsHidden() : QString();
}

// Rebuilds the body from nothing. The bar is refreshed first and in each case, as the export tap
// depends on the data too. _shown and _drawn are cleared along with the layout, so that _reword
// finds no entries for widgets that were taken out.
void StatsScreen::_sections() {
    refreshBar();
    tabroEmptyLayout(_bodyColumn);
    _shown.clear();
    _drawn.clear();
    _body->setVisible(_report.has_value());
    if (!_report)
        return;
    // The width is recorded together with the drawing it was used for; widthChanged compares
    // against it.
    const bool wide = reportWide(this);
    _builtWide = wide;
    _shown = statsSections(*_report, Strings::of(this).delivery());
    _drawSections(wide, _report->earningsVisible);
}

void StatsScreen::_drawSections(bool wide, bool earnings) {
    BoundTexts& texts = boundTexts(this);
    // Reached when a report came but has no couriers. _drawn stays empty then, so _reword has
    // nothing to do, and the note takes its words through its own binding.
    if (_shown.empty()) {
        auto* note = texts.text(new TabroNote(QString()), &DeliveryTexts::noCourierData);
        note->setObjectName(u"statsEmpty"_s);
        _bodyColumn->addSpacing(16);
        _bodyColumn->addWidget(note);
        _bodyColumn->addSpacing(16);
        return;
    }
    _bodyColumn->addSpacing(12);
    _bodyColumn->addWidget(
        texts.text(inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"statsHint"_s), &DeliveryTexts::openFigure));
    const DeliveryTexts& t = Strings::of(this).delivery();
    for (const StatsSection& section : _shown) {
        const QString subtitle = _subtitle(section, earnings);
        auto* heading = new ReportHeading(t.statsHeading(section.id),
                                          subtitle.isEmpty() ? std::nullopt : std::optional<QString>(subtitle));
        heading->setObjectName(u"statsSection-"_s + section.id);
        QWidget* table = wide ? static_cast<QWidget*>(new TabroTable(_gridParams(section)))
                              : static_cast<QWidget*>(new ReportTable(_tableParams(section)));
        table->setObjectName(u"statsTable-"_s + section.id);
        // The order of these entries must stay that of _shown, as _reword pairs them by index.
        _drawn.emplace_back(heading, table);
        _bodyColumn->addSpacing(16);
        _bodyColumn->addWidget(heading);
        _bodyColumn->addSpacing(8);
        _bodyColumn->addWidget(table);
    }
}

// The kit's table, painted: a figure with a metric is a link of its own key that opens its
// orders; the total line is shaded.
TabroTable::Params StatsScreen::_gridParams(const StatsSection& section) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    std::vector<TabroTableColumn> columns{{.caption = t.courier(), .share = 1.6}};
    for (const QString& column : section.columns)
        columns.push_back({.caption = t.statsColumn(column), .numeric = column != u"ZONE"});
    std::vector<TabroTableRow> rows;
    for (const StatsLine& l : section.lines) {
        // Cells and styles are filled side by side, one style for each cell, starting with the
        // name. Each branch below has to add to both, or the later styles would fall on the wrong
        // cells.
        TabroTableRow row{.cells = {l.name}, .highlighted = !l.userId, .key = l.id};
        TabroTableCellStyle name{.weight = 600};
        // The return kinds have no columns, so they are written as a detail under the courier's
        // name.
        if (section.id == u"RETURNS")
            name.detail = _kinds(l);
        row.styles.push_back(std::move(name));
        for (const StatsFigure& f : l.figures) {
            if (f.kind)
                continue;
            if (!f.metric) {
                row.cells << f.value;
                row.styles.emplace_back();
                continue;
            }
            // The cell's own text stays empty because the link part in its style carries the
            // value.
            row.cells << QString();
            row.styles.push_back({.parts = {_cell(l, f)}});
        }
        rows.push_back(std::move(row));
    }
    return {.columns = std::move(columns), .rows = std::move(rows), .fitRows = true};
}

ReportTableParams StatsScreen::_tableParams(const StatsSection& section) {
    const DeliveryTexts& t = Strings::of(this).delivery();
    const bool zones = section.id == u"ZONES";
    ReportTableParams params{
        .columns = {ReportColumn{.label = t.courier(), .flex = 1.6}}, .rows = {}, .gap = 10};
    for (const QString& column : section.columns)
        params.columns.push_back(
            ReportColumn{.label = t.statsColumn(column), .flex = 1, .numeric = column != u"ZONE"});
    // The index of the figure that stands as the row's value. In the zones section figure 0 is the
    // zone's name, which the row's title already holds, so the value is figure 1.
    const size_t lead = zones ? 1 : 0;
    for (const StatsLine& l : section.lines) {
        std::vector<report::ReportCell> cells{report::nameCell(
            l.name, section.id == u"RETURNS" && !_kinds(l).isEmpty() ? std::optional<QString>(_kinds(l))
                                                                     : std::nullopt)};
        QStringList rest;
        size_t shown = 0;
        for (const StatsFigure& f : l.figures) {
            if (f.kind)
                continue;
            cells.push_back(report::numCell(f.value));
            // The counter is compared before it goes up. With lead 0, figure 0 is the value and
            // figures 1 and on go to the subtitle. With lead 1, figures 0 and 1 are both left out
            // and the subtitle starts at figure 2.
            if (shown++ > lead)
                rest.append(f.label + u' ' + f.value);
        }
        // Figures without a kind are collected again so that lead counts the same positions as the
        // loop above.
        std::vector<StatsFigure> plain;
        for (const StatsFigure& f : l.figures)
            if (!f.kind)
                plain.push_back(f);
        params.rows.push_back(
            ReportRow{.id = l.id,
                      .cells = std::move(cells),
                      .title = lineTitle(l),
                      .subtitle = rest.isEmpty() ? std::nullopt : std::optional<QString>(rest.join(kDot)),
                      .value = plain.size() > lead ? std::optional<QString>(plain[lead].value) : std::nullopt,
                      .onTap = [this, l] { _openLine(l); },
                      .highlighted = !l.userId});
    }
    return params;
}

// The key joins the line's id and the figure's id, as in "cell-main-u1-REVENUE", and is unique as
// long as both are. The press keeps copies of line and figure, so it still works after _shown has
// been replaced by a reworded list.
TabroCellPart StatsScreen::_cell(const StatsLine& line, const StatsFigure& figure) {
    return {.key = u"cell-"_s + line.id + u'-' + figure.id,
            .kind = TabroPartKind::link,
            .text = figure.value,
            .accessibleName = figure.label + u' ' + figure.value,
            .onPress = [this, line, figure] { _open(line, figure); },
            .color = theme().action(),
            .weight = line.userId ? 400 : 600};
}

void StatsScreen::_open(const StatsLine& line, const StatsFigure& figure) {
    if (!figure.metric)
        return;
    const DeliveryTexts& t = Strings::of(this).delivery();
    // A courier's line asks for that courier. The total line falls back to the courier chosen in
    // the bar, or to none, which means everyone. Only in that last case do the records name their
    // courier, as otherwise it would be the same on each row.
    ItemsSheetParams params{.controller = &controller(),
                            .filter = reportFilterOf(controller()).value(),
                            .title = t.figureOf(line.name, figure.label + u' ' + figure.value),
                            .metric = *figure.metric,
                            .courierUserId = line.userId ? line.userId : _courier,
                            .zoneId = figure.zoneId,
                            .kind = figure.kind,
                            .showCourier = !line.userId && !_courier};
    showTabroSheet(
        this, [params](TabroRoute*) -> QWidget* { return new ItemsSheet(params); }, 560);
}

// The narrow layout's way to a figure: a tap on a row first lists all its figures, return kinds
// included, and the picked one then opens its records. The records open after the wait for the
// first sheet's result, not from inside its row.
void StatsScreen::_openLine(const StatsLine& line) {
    calls().run(u"line"_s, [this, line](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroRoute* route = showTabroSheet(
            this,
            [line](TabroRoute* r) -> QWidget* {
                auto* body = new QWidget;
                auto* rows = new QVBoxLayout(body);
                rows->setContentsMargins(0, 0, 0, 0);
                rows->setSpacing(0);
                for (size_t i = 0; i < line.figures.size(); ++i) {
                    const StatsFigure& f = line.figures[i];
                    // The row gives back the figure's index as the sheet's result. A figure
                    // without a metric, such as the zone's name, gets no tap.
                    auto* row = new TabroListRow(TabroListRowParams{
                        .title = f.label,
                        .value = f.value,
                        .onTap = f.metric ? std::function<void()>([r, i] { r->pop(qulonglong(i)); })
                                          : std::function<void()>(),
                        .last = i + 1 == line.figures.size()});
                    row->setObjectName(u"figure-"_s + line.id + u'-' + QString::number(i));
                    rows->addWidget(row);
                }
                auto* card = new TabroCard(TabroCardParams{.child = body, .padding = QMargins()});
                auto* sheet = new TabroSheet({.title = lineTitle(line),
                                              .children = {card},
                                              .closeKey = u"lineClose"_s,
                                              .onClose = [r] { r->dismiss(); }});
                sheet->setObjectName(u"statsLine"_s);
                return sheet;
            },
            560);
        auto pickedCall = TabroRoute::result(route);
        const std::optional<QVariant> picked = co_await ticket.step(pickedCall);
        if (!picked)
            co_return;
        // The index is read in the same type in which the row popped it, and is checked against
        // the figures before use.
        const size_t index = size_t(picked->toULongLong());
        if (index < line.figures.size())
            _open(line, line.figures[index]);
    });
}

// Runs in three waits: the choice of sections, the CSV request and the saving. An empty result at
// the first or second ends the flow quietly, and nothing is saved.
void StatsScreen::_export() {
    calls().run(u"export"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        TabroRoute* route = showTabroSheet(
            this, [](TabroRoute* r) -> QWidget* { return new ExportSheet(r); }, 560);
        auto chosenCall = TabroRoute::result(route);
        const std::optional<QVariant> chosen = co_await ticket.step(chosenCall);
        if (!chosen)
            co_return;
        const QStringList sections = chosen->toStringList();
        // The filter and courier are read once the sheet has given its choice, then handed to the
        // request by value. The same filter names the file, so the name and the content cover one
        // period.
        const ReportFilter filter = reportFilterOf(controller()).value();
        BusinessController* c = &controller();
        auto csvCall = guard(this, [c, filter, sections, courier = _courier] {
            return CourierStatsApi(*c).courierReportCsv(filter, sections, courier);
        });
        const std::optional<QString> csv = co_await ticket.step(csvCall);
        if (!csv)
            co_return;
        try {
            const QString name = courierCsvName(filter);
            auto saveCall = courierCsvSaver()(SaveFile{.context = this,
                                                       .dialogs = &controller().fileDialogs(),
                                                       .name = name,
                                                       .bytes = courierCsvBytes(*csv)});
            // Without a path there is no message. With one, the message shows the suggested file
            // name and not the path itself.
            const std::optional<QString> path = co_await ticket.step(saveCall);
            if (path)
                showInfo(this, Strings::of(this).delivery().fileSaved(name));
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            showError(this, std::current_exception());
        }
    });
}

// ---- Items sheet --------------------------------------------------------------------------------

QString isoDayText(const QVariant& value) {
    // Expects text that starts as yyyy-MM-dd and rearranges it to dd.MM.yyyy by position: the day
    // from index 8, the month from 5, the year from the first four characters. Anything after the
    // tenth character is dropped, and a text shorter than ten is returned unchanged.
    const QString t = value.toString();
    if (t.size() < 10)
        return t;
    return t.mid(8, 2) + u'.' + t.mid(5, 2) + u'.' + t.left(4);
}

ItemsSheet::ItemsSheet(ItemsSheetParams params, QWidget* parent)
    : TabroControl(parent), _params(std::move(params)) {
    setObjectName(u"statsItems"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    // A sheet of its own make: the title stays while the list scrolls under it.
    auto* head = new QHBoxLayout;
    head->setContentsMargins(20, 12, 20, 8);
    QLabel* title = inkedLabel(nullptr, _params.title, 22, 700, LabelInk::text, u"itemsTitle"_s);
    head->addWidget(title, 1);
    auto* close =
        new TabroRoundButton(TabroRoundButton::Glyph::close, TabroStrings::of(this).close(), [this] {
            if (TabroRoute* route = TabroRoute::of(this))
                route->dismiss();
        });
    close->setObjectName(u"itemsClose"_s);
    head->addWidget(close, 0, Qt::AlignTop);
    outer->addLayout(head);
    _scroll = new QScrollArea;
    _scroll->setObjectName(u"itemsScroll"_s);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    _holderColumn = new QVBoxLayout(holder);
    _holderColumn->setContentsMargins(20, 0, 20, 0);
    _scroll->setWidget(holder);
    outer->addWidget(_scroll, 1);
    // The load comes last, after _holderColumn is in place, because its end calls rebuild. The
    // direct call that follows draws the spinner while the request is under way.
    _load();
    rebuild();
}

// Fills either _items or _error and then redraws; rebuild picks the view from these two. A flow
// that has ended passes its exception on and reaches neither the error text nor the redraw.
void ItemsSheet::_load() {
    _calls.run(u"items"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto itemsCall = CourierStatsApi(*_params.controller)
                                 .courierReportItems(_params.filter, _params.metric, _params.courierUserId,
                                                     _params.kind, _params.zoneId);
            _items = co_await ticket.step(itemsCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        rebuild();
    });
}

// An order id swaps the list for that order's receipt, an empty one brings the list back. The
// records are not fetched again for it.
void ItemsSheet::openOrder(std::optional<QString> orderId) {
    _orderId = std::move(orderId);
    rebuild();
}

// Depends on its arguments alone. The item's kind picks one of four shapes: a shift, the opening
// cash, a cash movement, or an order for every other kind. Empty optional parts are left out of
// the subtitle.
ReportRow ItemsSheet::_row(const CourierStatsItem& item, const DeliveryTexts& t, const QString& metric,
                           bool showCourier, std::function<void(QString)> open) {
    const TabroStrings& kit = t.common();
    QString title;
    QStringList parts;
    QString value;
    std::optional<QString> opens;
    const auto add = [&parts](const std::optional<QString>& part) {
        if (const std::optional<QString> shown = filled(part))
            parts.append(*shown);
    };
    const QString orderTitle = t.statsOrder(clampedInt(item.orderNo.value_or(0)));
    const auto moment = [](const std::optional<QDateTime>& at) { return at ? QVariant(*at) : QVariant(); };
    if (item.kind == u"SHIFT") {
        title = t.shiftLabel() + u' ' + isoDayText(item.date);
        parts.append(hm(item.at) + u'-' + hm(item.until));
        add(item.restaurantName);
        value = kit.duration(clampedInt(item.minutes.value_or(0)));
    } else if (item.kind == u"CASH_START") {
        title = t.cashStart();
        parts.append(isoDayText(item.date));
        value = amountText(item.amount);
    } else if (item.kind == u"CASH") {
        // An order number wins over the other two titles. Without one, a minus sign in the amount,
        // such as "-500", or the CASH_HANDED metric makes it cash handed over; anything else is
        // cash received.
        if (item.orderNo)
            title = orderTitle;
        else if (item.amount.value_or(QString()).startsWith(u'-') || metric == u"CASH_HANDED")
            title = t.handedOverLabel();
        else
            title = t.cashIn();
        parts.append(dmyHm(moment(item.at)));
        add(item.restaurantName);
        add(item.reason);
        value = amountText(item.amount);
        opens = filled(item.orderId);
    } else {
        title = orderTitle;
        parts.append(isoDayText(item.date));
        add(item.zoneName);
        if (item.deliveryFeeManual)
            parts.append(
                t.manualPriceOf(amountText(item.deliveryFeeManual->amount), item.deliveryFeeManual->reason));
        add(item.restaurantName);
        if (const std::optional<QString> ride = filled(item.rideMinutes))
            parts.append(t.rideOf(kit.durationDecimal(*ride)));
        // For the earnings metric the row's value is what the courier earned, for the others it is
        // the order's amount.
        const bool earnings = metric == u"EARNINGS";
        if (earnings && filled(item.earnings))
            parts.append(t.earningsOf(amountText(item.earnings)));
        add(item.reason);
        value = earnings ? amountText(item.earnings) : amountText(item.amount);
        opens = filled(item.orderId);
    }
    if (showCourier)
        add(item.courierName);
    ReportRow row{.id = u"item-"_s + item.kind + u'-' + item.id,
                  .title = title,
                  .subtitle = parts.join(kDot),
                  .value = value};
    // A row can be tapped only with a non-empty order id and a callback. Shifts and the opening
    // cash never set the id.
    if (opens && open)
        row.onTap = [open, id = *opens] { open(id); };
    return row;
}

void ItemsSheet::restyle() {
    _styles.restyle(theme());
    update();
}

// Replaces the whole content to match the state, tested in this order: an error, still loading,
// the list, one order. It can be called any number of times, as each call starts by dropping what
// the last one made.
void ItemsSheet::rebuild() {
    const Strings& strings = Strings::of(this);
    const DeliveryTexts& t = strings.delivery();
    // The old content is dropped later and not deleted on the spot, because the call may come from
    // a tap on a row or back button inside it.
    if (_content) {
        _holderColumn->removeWidget(_content);
        tabroDropLater(_content);
    }
    // The label styles and the list pointer belong to the old content, so they are reset before
    // new labels are made.
    _styles = TabroLabelStyles();
    _list = nullptr;
    _content = new QWidget;
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(0, 4, 0, 24);
    column->setSpacing(8);
    if (_error) {
        auto* notice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::problem,
                                                         .title = strings.reports().reportFailed(),
                                                         .text = *_error,
                                                         .key = u"itemsFailed"_s});
        retextOnLanguage(notice, [this, notice] {
            notice->setTexts(Strings::of(this).reports().reportFailed(), _error.value_or(QString()));
        });
        column->addWidget(notice);
    } else if (!_items) {
        auto* spinner = new TabroSpinner(28);
        spinner->setObjectName(u"itemsLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignCenter);
    } else if (!_orderId) {
        if (_items->isEmpty()) {
            auto* note = new TabroNote(t.noRows());
            note->setObjectName(u"itemsEmpty"_s);
            retextOnLanguage(note, [this, note] { note->setText(Strings::of(this).delivery().noRows()); });
            column->addWidget(note);
        } else {
            // The rows are made on the first showing of the list and used again on the way back
            // from an order.
            if (_rows.empty())
                for (const CourierStatsItem& item : *_items)
                    _rows.push_back(_row(item, t, _params.metric, _params.showCourier,
                                         [this](const QString& id) { openOrder(id); }));
            _list = new ReportRowList(_rows, true);
            _list->setObjectName(u"itemsList"_s);
            // The rows in the new words, in the same list: its current row and the scroll stay.
            retextOnLanguage(_list, [this, list = _list] {
                _rows.clear();
                for (const CourierStatsItem& item : *_items)
                    _rows.push_back(_row(item, Strings::of(this).delivery(), _params.metric, _params.showCourier,
                                         [this](const QString& id) { openOrder(id); }));
                list->reset(_rows, true);
            });
            // A long list gets a good part of the window, not the spinner's height.
            if (_scroll)
                _scroll->setMinimumHeight(std::min(_list->heightForWidth(500) + 24, 520));
            column->addWidget(new TabroCard(TabroCardParams{.child = _list, .padding = QMargins()}));
        }
    } else {
        auto* face = new QWidget;
        auto* words = new QHBoxLayout(face);
        words->setContentsMargins(4, 6, 8, 6);
        words->setSpacing(6);
        auto* arrow = new QLabel;
        arrow->setPixmap(TabroIcon::named(u"arrow_back").toIcon(theme().action()).pixmap(18, 18));
        words->addWidget(arrow);
        QLabel* label = _styles.make(face, 14, 600, TabroLabelStyles::Tone::text);
        label->setText(t.allRows());
        retextOnLanguage(label, [this, label] { label->setText(Strings::of(this).delivery().allRows()); });
        tabroStyleLabel(label, 14, 600, theme().action());
        words->addWidget(label);
        auto* back = new TabroPressable(
            face, [this] { openOrder(std::nullopt); }, 8);
        back->setObjectName(u"itemsBack"_s);
        column->addWidget(back, 0, Qt::AlignLeft);
        auto* receipt = new OrderReceipt(*_params.controller, *_orderId);
        receipt->setObjectName(u"receipt-"_s + *_orderId);
        column->addWidget(receipt);
    }
    column->addStretch(1);
    _holderColumn->addWidget(_content);
    _content->show();
    // The sheet was placed for the spinner: it grows with what came, once the layouts have settled.
    if (TabroRoute* route = TabroRoute::of(this)) {
        route->surface()->layout()->invalidate();
        // The route is the timer's context object, so Qt drops the call if the sheet is gone
        // before the event loop gets to it.
        QTimer::singleShot(0, route, [route] { route->relayout(); });
    }
}

// ---- Export sheet -------------------------------------------------------------------------------

const QStringList& ExportSheet::sectionIds() {
    // The order in this list is the order of the check boxes and of the exported ids. ZONES is a
    // section on the screen but is not among the choices here.
    static const QStringList ids{u"MAIN"_s, u"TIME"_s, u"CASH"_s, u"RETURNS"_s, u"SHIFTS"_s, u"OTHER"_s};
    return ids;
}

ExportSheet::ExportSheet(TabroRoute* route, QWidget* parent) : TabroControl(parent), _route(route) {
    setObjectName(u"statsExportSheet"_s);
    BoundTexts& texts = boundTexts(this);
    using Tone = TabroLabelStyles::Tone;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    std::vector<QWidget*> children;
    children.push_back(texts.text(_styles.make(this, 14, 400, Tone::text, u"exportNote"_s), &DeliveryTexts::exportNote));
    for (const QString& id : sectionIds()) {
        // The box first and the label wrapping beside it: the labels are longer than a narrow sheet.
        auto* face = new QWidget;
        auto* line = new QHBoxLayout(face);
        line->setContentsMargins(0, 6, 0, 6);
        line->setSpacing(10);
        auto* box = new QCheckBox;
        box->setObjectName(u"exportSection-"_s + id);
        // The section's words come from one function that holds its own copy of the id. The box's
        // accessible name and the visible label both use it, so they agree in every language.
        const auto section = [id](const Strings& s) { return s.delivery().statsSection(id); };
        texts.bind(box, [box, section](const Strings& s) { box->setAccessibleName(section(s)); });
        // The state is set before toggled is connected. Otherwise an initially checked box would
        // call apply() while _none and _do are not made yet.
        box->setChecked(_chosen.contains(id));
        connect(box, &QCheckBox::toggled, this, [this, id](bool on) {
            // The test before appending keeps each id in _chosen once.
            if (on && !_chosen.contains(id))
                _chosen.append(id);
            if (!on)
                _chosen.removeAll(id);
            apply();
        });
        line->addWidget(box, 0, Qt::AlignTop);
        line->addWidget(texts.text(_styles.make(face, 14, 400, Tone::text), section), 1);
        // A press on the line only toggles the box, so _chosen changes in one place, the toggled
        // handler, whichever way the user ticks.
        children.push_back(new TabroPressable(
            face, [box] { box->toggle(); }, 8));
    }
    _none = texts.text(_styles.make(this, 13, 400, Tone::problem, u"exportNone"_s), &DeliveryTexts::exportNone);
    children.push_back(_none);
    _do = new TabroButton({.action =
                               [this] {
                                   // The result is handed over only while the route exists and
                                   // something is chosen, so whoever waits for it does not get an
                                   // empty list from this button.
                                   if (_route && !_chosen.isEmpty())
                                       _route->pop(chosen());
                               },
                           .fullWidth = true,
                           .key = u"exportDo"_s});
    texts.text(_do, &DeliveryTexts::exportButton);
    auto* sheet = new TabroSheet({.children = std::move(children),
                                  .footer = _do,
                                  .closeKey = u"exportClose"_s,
                                  .onClose =
                                      [this] {
                                          if (_route)
                                              _route->dismiss();
                                      }},
                                 this);
    texts.text(sheet, &DeliveryTexts::exportTitle);
    outer->addWidget(sheet);
    // Sets the warning and the button for the initial choice, as no box has sent a signal yet.
    apply();
}

// Returns the choice in the order of sectionIds, not in that of the clicks: ticking OTHER and then
// MAIN still gives MAIN, OTHER.
QStringList ExportSheet::chosen() const {
    QStringList ordered;
    for (const QString& id : sectionIds())
        if (_chosen.contains(id))
            ordered.append(id);
    return ordered;
}

// Keeps the two in step: with nothing chosen the warning shows and the button is off, with at
// least one section it is the other way round. It has to run after each change to _chosen.
void ExportSheet::apply() {
    _none->setVisible(_chosen.isEmpty());
    _do->setEnabled(!_chosen.isEmpty());
}

void ExportSheet::restyle() {
    _styles.restyle(theme());
}

#include "moc_stats_screen.cpp"
