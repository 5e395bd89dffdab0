/*
 * Shows one branch's sales forecast and the plan that follows from it: revenue by day and hour,
 * what to prepare and order, staff at the peak, and how past forecasts came out. load() fetches
 * the forecast and the plan into _forecast and _plan, or leaves a message in _error, and _redraw()
 * then empties the body and has drawBody() pick the state to show. A change of language or theme
 * runs drawBody() again over the parts already standing, so it must ask for the same parts in the
 * same order and add nothing else to the layout.
 */
#include "ui/reports/forecast_report.h"

#include "api/api_exception.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/reports/analytics_api.h"
#include "state/reports/report_count.h"
#include "state/reports/report_filter.h"
#include "ui/common/page.h"
#include "ui/common/retext.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/reports/report_json.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "ui/reports/report_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/tabro_spinner.h"
#include "widgets/workspace.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;
using report::dayOfText;
using report::dayText;
using report::nameCell;
using report::numCell;

namespace {

// The hour is written without a leading zero, so 9 reads "9:00"; a missing hour reads "0:00".
QString hourText(const std::optional<qint64>& hour) {
    return QString::number(hour.value_or(0)) + u":00"_s;
}

// People as a count for the plural word: the digits of the text, 0 for other words.
int peopleCount(const QString& people) {
    return clampedInt(reportCount(people).value_or(0));
}

// The panel is made without a parent and belongs to whatever layout it is put in. Callers build it
// inside the function they hand to place(), so no stray panel is made when that function is not
// run.
QWidget* panel(QWidget* child) {
    return new TabroPanel({.child = child});
}

} // namespace

// The note, the header row and the body layout must all exist before load() at the end, because
// load() redraws at once and writes to each of them. The pure virtual drawBody() may run from
// here, since the base is already built and the call reaches this class's own version.
ForecastReport::ForecastReport(BusinessController& c, QWidget* parent) : DrawnReport(c, parent) {
    setObjectName(u"forecastReport"_s);
    // The branch is chosen once: later changes of the view place leave it.
    const ReportScope scope = reportFilterOf(c).value().scope;
    // The first match wins: the restaurant of the report filter, then the current branch, then the
    // only branch there is. With several branches and none of them chosen, _branchId stays empty
    // and load() sends no request.
    if (scope.restaurantId && !scope.restaurantId->isEmpty())
        _branchId = *scope.restaurantId;
    else if (c.currentBranch())
        _branchId = c.currentBranch()->id;
    else if (c.branches().size() == 1)
        _branchId = c.branches().first().id;

    auto* header = new QWidget;
    _headerRow = new QHBoxLayout(header);
    _headerRow->setContentsMargins(0, 0, 0, 0);
    _headerRow->setSpacing(10);
    // Made without words: the first _redraw() gives the note its text, and rewordAround() renews
    // it on a change of language.
    _note = inkedLabel(nullptr, QString(), 13, 400, LabelInk::muted, u"forecastNote"_s);
    auto* body = new QWidget;
    _body = new QVBoxLayout(body);
    _body->setContentsMargins(0, 0, 0, 0);
    _body->setSpacing(12);
    auto* page = new ReportPage(
        {.children = {header, _note, body}, .onRefresh = [this] { load(); }, .listKey = u"forecastReport"_s});
    page->setObjectName(u"forecastPage"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    load();
}

// Counts from the controller's day rather than the machine's clock. The plan is requested for this
// date.
QDate ForecastReport::tomorrowOf(const BusinessController& c) {
    return c.viewToday().date().addDays(1);
}

// Picking the branch already shown sends nothing; the page's refresh is the way to ask for the
// same branch again.
void ForecastReport::chooseBranch(const QString& id) {
    if (id == _branchId)
        return;
    _branchId = id;
    load();
}

// Each day's hours come with the loaded forecast, so another day needs a redraw and no request. An
// index outside the list, or a call before the answer has come, is ignored.
void ForecastReport::selectDay(int index) {
    if (!_forecast || index < 0 || index >= _forecast->days.size())
        return;
    _selectedDay = index;
    _redraw();
}

// Starts a read for the current branch and redraws twice: at once, to show the waiting state, and
// again when the answer or the failure is in.
void ForecastReport::load() {
    if (_branchId.isEmpty()) {
        _redraw();
        return;
    }
    // All three go before the redraw. drawBody() looks at _error first and at the answers next, so
    // a value left over from the last read would be drawn in place of the spinner, or under
    // another branch's name.
    _forecast.reset();
    _plan.reset();
    _error.reset();
    _redraw();
    BusinessController* c = &controller();
    // The branch and the date are taken as copies when the read starts, so the coroutine never has
    // to look at _branchId, which may change while it waits.
    const QString branch = _branchId;
    const QDate tomorrow = tomorrowOf(*c);
    calls().run(u"load"_s, [this, c, branch, tomorrow](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            // Both reads go out together; the page waits for both.
            auto forecastCall = AnalyticsApi::salesForecast(*c, branch);
            auto planCall = AnalyticsApi::forecastPlan(*c, branch, tomorrow);
            // The answers stay in locals until both have come. If the second read fails, _forecast
            // and _plan are both still empty and the failure is all there is to draw, never a
            // forecast without its plan.
            SalesForecast forecast = co_await ticket.step(forecastCall);
            ForecastPlan plan = co_await ticket.step(planCall);
            _forecast = std::move(forecast);
            _plan = std::move(plan);
            // A new answer opens on its first day; an index chosen in the previous forecast would
            // point at some other date.
            _selectedDay = 0;
        } catch (const std::exception&) {
            _error = errorMessage(std::current_exception(), Strings::of(this));
        }
        _redraw();
    });
}

// Falls back to the general word for a branch when _branchId is empty or is not in the
// controller's list.
QString ForecastReport::_branchName() const {
    for (const Branch& b : controller().branches())
        if (b.id == _branchId)
            return b.name;
    return Strings::of(this).reports().branch();
}

// Reached from the header button, which carries this action only when there are two branches or
// more.
void ForecastReport::pickBranch() {
    if (!_branchButton)
        return;
    std::vector<TabroMenuItem> items;
    for (const Branch& b : controller().branches()) {
        // Each menu item keeps its own copy of the id, because its action runs long after the
        // loop's reference is gone.
        const QString id = b.id;
        items.push_back(TabroMenuItem{.id = id,
                                      .label = b.name,
                                      .action = [this, id] { chooseBranch(id); },
                                      .key = u"forecastBranch-"_s + id});
    }
    // The menu takes a rectangle in screen coordinates, so the button's corner is mapped to the
    // screen and its size is kept.
    const QRect anchor(_branchButton->mapToGlobal(QPoint(0, 0)), _branchButton->size());
    showTabroMenu(this, items, TabroMenuAnchor{.globalRect = anchor});
}

// The note and the header's buttons stay (focus, the day); they take the new words here.
void ForecastReport::rewordAround() {
    _note->setText(Strings::of(this).reports().forecastNote());
    _retextHeader();
}

// Changes the standing buttons instead of calling _header(), which would replace them and lose the
// focus. The select button's present parameters are taken as a copy and only the two texts
// changed, so its tap action and icon carry over.
void ForecastReport::_retextHeader() {
    const ReportsTexts& t = Strings::of(this).reports();
    if (_branchButton) {
        TabroSelectButton::Params params = _branchButton->params();
        params.value = _branchName();
        params.label = t.branch();
        _branchButton->setParams(std::move(params));
    }
    // This button has no member of its own and is found by its object name; where the header did
    // not offer it, there is nothing to word.
    if (auto* holidays = findChild<ReportBarButton*>(u"forecastHolidays"_s))
        holidays->setLabel(t.holidays());
}
// Compares with the width the content was last drawn for, so a resize that stays on the same side
// of the wide limit costs nothing. Without both answers the body holds only states that do not
// depend on the width, and no redraw is needed.
void ForecastReport::widthChanged(WidthClass) {
    if (_forecast && _plan && reportWide(this) != _shownWide)
        _redraw();
}

// The constructor's first redraw built the header before the page was shown, so it is built again
// here to let the calendar button appear.
void ForecastReport::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    // The page scope is found only once the page stands in the shell.
    _header();
}

// Builds the whole row anew, so it begins by emptying it; both _redraw() and showEvent() come
// here, and without that the buttons and the stretch would pile up.
void ForecastReport::_header() {
    const ReportsTexts& t = Strings::of(this).reports();
    tabroEmptyLayout(_headerRow);
    // With a single branch the button still shows the name, but it is disabled and has no action.
    const bool choice = controller().branches().size() >= 2;
    _branchButton = new TabroSelectButton(
        {.value = _branchName(),
         .onTap = choice ? std::function<void()>([this] { pickBranch(); }) : std::function<void()>(),
         .icon = TabroIcon::named(u"storefront").toIcon(),
         .label = t.branch()});
    _branchButton->setObjectName(u"forecastBranch"_s);
    _branchButton->setEnabled(choice);
    _headerRow->addWidget(_branchButton);
    const PageScope* scope = PageScope::maybeOf(this);
    // The button opens the branch's calendar: offered where the user may open it.
    if (RightsTable::allows(controller(), u"branch"_s, u"calendar"_s) && scope && scope->data().open) {
        // The function is copied out so that the button's action holds the function itself and not
        // a pointer to the page scope.
        const auto open = scope->data().open;
        _headerRow->addWidget(new ReportBarButton({.label = t.holidays(),
                                                   .glyph = TabroIcon::named(u"calendar_month"),
                                                   .onTap = [open] { open(u"calendar"_s); },
                                                   .key = u"forecastHolidays"_s}));
    }
    _headerRow->addStretch(1);
}

// The one way to a fresh drawing. The header is rebuilt too, which is how a newly chosen branch
// gets its name on the button, and the body's layout is emptied before the parts are made again.
void ForecastReport::_redraw() {
    _note->setText(Strings::of(this).reports().forecastNote());
    _header();
    tabroEmptyLayout(_body);
    drawBodyAfresh();
}

namespace {
// Serves both a failed read and an answer that cannot be drawn. The first function makes the
// notice on a fresh drawing; the second gives the standing one its words on a switch.
TabroNotice* failureNotice(DrawnParts& parts, const ReportsTexts& t, const QString& text) {
    return parts.part<TabroNotice>(
        [&] {
            return new TabroNotice({.tone = TabroStatus::problem,
                                    .title = t.forecastFailed(),
                                    .text = text,
                                    .icon = TabroIcon::named(u"error_outline"),
                                    .key = u"forecastFailed"_s});
        },
        [&](TabroNotice* notice) { notice->setTexts(t.forecastFailed(), text); });
}
} // namespace

// The states are tried in order: no branches, failure, still waiting, content. Code that changes
// _error, _forecast, _plan or _selectedDay must call _redraw() afterwards, as load() and
// selectDay() do; otherwise the next switch of language would take another path than the one that
// was drawn and ask for parts that do not stand there.
void ForecastReport::drawBody() {
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    if (_branchId.isEmpty() && controller().branches().isEmpty()) {
        auto* none = _parts.part<QLabel>(
            [&] { return tabroPlainLabel(s.noBranches(), 14, 400, theme().neutrals.muted, u"forecastNoBranches"_s); },
            [&](QLabel* label) {
                label->setText(s.noBranches());
                // The colour is set along with the text because the same function also runs when
                // the theme changes.
                tabroStyleLabel(label, 14, 400, theme().neutrals.muted);
            });
        _parts.place(_body, [none] { return none; });
        return;
    }
    if (_error) {
        auto* notice = failureNotice(_parts, t, *_error);
        _parts.place(_body, [notice] { return notice; });
        auto* retry = _parts.part<TabroButton>(
            [&] {
                return new TabroButton({.label = s.common().retry(),
                                        .action = [this] { load(); },
                                        .glyph = TabroIcon::named(u"refresh"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"forecastRetry"_s});
            },
            [&](TabroButton* button) { button->setLabel(s.common().retry()); });
        _parts.place(_body, [retry] { return retry; }, 0, Qt::AlignLeft);
        return;
    }
    if (!_forecast || !_plan) {
        // The spinner has no words and is added straight to the layout, outside _parts. A switch
        // must therefore skip it, or a second spinner would appear beside the first.
        if (!_parts.retexting()) {
            auto* spinner = new TabroSpinner(36);
            spinner->setObjectName(u"forecastLoading"_s);
            _body->addWidget(spinner, 0, Qt::AlignHCenter);
        }
        return;
    }
    // _content() can throw after it has already placed some parts. On a fresh drawing the body is
    // then emptied, so that the notice stands alone and not below half a report.
    try {
        _content(*_forecast, *_plan);
    } catch (const std::exception&) {
        // An amount the server wrote that is no amount: said, never half drawn.
        if (!_parts.retexting())
            tabroEmptyLayout(_body);
        auto* notice = failureNotice(_parts, t, errorMessage(std::current_exception(), s));
        _parts.place(_body, [notice] { return notice; });
    }
}

// Picks the word for "orders" that goes with a decimal text. A real fraction such as "2.5" takes
// the form used with 5; "21.0" counts as 21 and "-2" as 2. A text that is no whole number before
// the point counts as 0.
QString ForecastReport::ordersWordOf(const QString& orders, const ReportsTexts& t) {
    const qsizetype point = orders.indexOf(u'.');
    if (point >= 0) {
        // A fraction of zeros only counts as whole: "3.00" reads as 3.
        const QString fraction = orders.mid(point + 1);
        if (fraction.contains(QRegularExpression(u"[^0]"_s)))
            return t.ordersWord(5);
    }
    bool ok = false;
    const qint64 whole = (point < 0 ? orders : orders.left(point)).trimmed().toLongLong(&ok);
    return t.ordersWord(ok ? std::abs(whole) : 0);
}

// The leading hyphen is cut off and a true minus sign put in its place, so "-4.2" is formatted as
// "4.2" behind "−". Anything else gets a plus, zero included, and a missing value reads as none.
QString ForecastReport::signedError(const std::optional<QString>& v, const ReportsTexts& t) {
    if (!v)
        return t.none();
    if (v->startsWith(u'-'))
        return QChar(0x2212) + report::percent(std::optional(v->mid(1)), &t);
    return u'+' + report::percent(v, &t);
}

// Axis marks are rounded to whole thousands with halves going away from zero: 12500 gives 13 and
// 12400 gives 12. Zero is written bare, without the word for thousands.
QString ForecastReport::axisText(double value, const ReportsTexts& t) {
    if (value == 0)
        return u"0"_s;
    return t.thousands(qint64(std::llround(value / 1000)));
}

// A day without revenue gets a bar of zero height. This number serves the chart alone; the amounts
// people read are formatted from the server's text.
double ForecastReport::barValue(const std::optional<QString>& revenue) {
    return chartTenge(revenue.value_or(u"0"_s));
}

// The day number is read from the ninth character on, as in yyyy-MM-dd, and going through an
// integer drops its leading zero: "05" gives 5. The weekday is put before it only when the report
// is wide and the date can be read.
QString ForecastReport::barLabel(const QString& date, bool wide, const TabroStrings& kit) {
    const QDate d = dayOfText(date);
    const QString day = QString::number(date.mid(8).toInt());
    if (!wide || !d.isValid())
        return day;
    return kit.weekdayShort(d.dayOfWeek()) + u' ' + day;
}

// A date that cannot be read is returned as it came, so the row still has a title.
QString ForecastReport::dayLabel(const QString& date, const TabroStrings& kit, const ReportsTexts& t) {
    const QDate d = dayOfText(date);
    if (!d.isValid())
        return date;
    return kit.weekdayShort(d.dayOfWeek()) + u' ' + QString::number(d.day()) + u' ' + t.monthShort(d.month());
}

namespace {

// A preparation or order line of the plan.
ReportRow planRow(const QString& kind, const ForecastPlanLine& line, const ReportsTexts& t) {
    const QString u = t.unit(line.unit);
    const QString need = report::qty(line.need);
    const QString have = report::qty(line.onHand);
    const QString make = report::qty(line.suggested) + u' ' + u;
    // Order lines carry a supplier cell that preparation lines lack: five cells against four. The
    // cells must stay in step with the column lists of the two tables in _content().
    const bool order = kind == u"order"_s;
    const std::optional<QString>& supplier = line.supplierName;
    // The kind is part of the id, so an item that is both prepared and ordered has a different id
    // in each table.
    ReportRow row{.id = kind + u'-' + line.itemId, .title = line.name};
    row.cells.push_back(nameCell(line.name));
    if (order)
        row.cells.push_back(numCell(supplier.value_or(t.noSupplier())));
    row.cells.push_back(numCell(need + u' ' + u));
    row.cells.push_back(numCell(have + u' ' + u));
    row.cells.push_back(numCell(make, std::nullopt, true));
    QString sub = t.needHave(need, have, u);
    // The subtitle simply leaves out a missing supplier, while the supplier cell says that there
    // is none.
    if (order && supplier)
        sub += u" \u00B7 "_s + *supplier;
    row.subtitle = sub;
    row.value = make;
    return row;
}

} // namespace

// Draws the report from top to bottom, on a fresh drawing and on a switch alike. A new section has
// to ask _parts for its widgets in the same order both times, so its conditions may depend only on
// the answer, the width and the chosen day.
void ForecastReport::_content(const SalesForecast& forecast, const ForecastPlan& plan) {
    const Strings& s = Strings::of(this);
    const ReportsTexts& t = s.reports();
    const FinanceTexts& f = s.finance();
    const TabroStrings& kit = s.common();
    const TabroTheme& th = theme();
    const bool wide = reportWide(this);
    // Remembered for widthChanged(), which redraws when the page no longer matches this value.
    _shownWide = wide;
    const QList<ForecastDay>& days = forecast.days;
    const auto amount = [&f](const std::optional<QString>& value) { return moneyWhole(value, &f); };

    if (!days.isEmpty()) {
        // The first entry is shown as tomorrow, and the first and last entries name the period of
        // the weekly tile, so the list has to start with tomorrow and run in date order.
        const ForecastDay& first = days.first();
        const QString orders = first.orders.value_or(u"0"_s);
        // The total covers each day of the list. A missing revenue goes in as "0", so one gap does
        // not spoil the sum.
        QStringList revenues;
        for (const ForecastDay& d : days)
            revenues << d.revenue.value_or(u"0"_s);
        const std::optional<QString>& accuracy = forecast.accuracyPct;
        const bool peak = first.peakHour.has_value();
        QList<QWidget*> tiles{
            tilePart(_parts, {.label = t.tomorrow(),
                              .value = amount(first.revenue),
                              .note = decimalText(orders) + u' ' + ordersWordOf(orders, t),
                              .valueKey = u"forecastTomorrow"_s}),
            tilePart(_parts, {.label = t.next7(),
                              .value = tengeWhole(addMoney(revenues)),
                              .note = t.fromTill(dayText(first.date), dayText(days.last().date)),
                              .valueKey = u"forecastNext7"_s}),
            tilePart(_parts, {.label = t.accuracy14(),
                              .value = accuracy ? report::percent(accuracy, &t) : t.noDataShort(),
                              .note = t.accuracyNote(),
                              .valueKey = u"forecastAccuracy"_s}),
            tilePart(_parts, {.label = t.peakTomorrow(),
                              .value = peak ? hourText(first.peakHour) : t.none(),
                              .note = peak ? t.peoplePeak(clampedInt(first.peakPeople.value_or(0)))
                                           : t.noOrdersExpected(),
                              .valueKey = u"forecastPeak"_s})};
        _parts.place(_body, [tiles] { return new ReportTiles(tiles); });
    }

    // The notice appears only if no day at all rests on past weeks; one day with a basis is enough
    // to drop it. An empty list also counts as little history, because all_of is true for an empty
    // range, so the notice then stands in place of the tiles and the chart.
    const bool littleHistory = std::all_of(
        days.begin(), days.end(), [](const ForecastDay& d) { return d.basisWeeks.value_or(0) == 0; });
    if (littleHistory) {
        auto* little = _parts.part<TabroNotice>(
            [&] {
                return new TabroNotice({.tone = TabroStatus::info,
                                        .title = t.littleHistory(),
                                        .text = t.littleHistoryText(),
                                        .icon = TabroIcon::named(u"info_outline"),
                                        .key = u"forecastLittleHistory"_s});
            },
            [&](TabroNotice* notice) { notice->setTexts(t.littleHistory(), t.littleHistoryText()); });
        _parts.place(_body, [little] { return little; });
    }

    if (!days.isEmpty()) {
        auto* byDay = headingPart(_parts, t.revenueByDay(), t.tapDayHours());
        _parts.place(_body, [byDay] { return byDay; });
        std::vector<TabroBarGroup> bars;
        // The tap action keeps the index and not the day, since the days belong to an answer that
        // the next load() throws away. The spoken label has the weekday even on a narrow page,
        // where the visible one is shortened to the number.
        for (int i = 0; i < days.size(); ++i) {
            const QString& date = days[i].date;
            bars.push_back({.label = barLabel(date, wide, kit),
                            .value = barValue(days[i].revenue),
                            .onTap = [this, i] { selectDay(i); },
                            .key = u"forecastBar-"_s + QString::number(i),
                            .semanticLabel = t.openHours(barLabel(date, true, kit))});
        }
        // The chart keeps the format function after this call has ended, so it holds a pointer to
        // the texts. On a change of language setParams() replaces it with one that points to the
        // new texts.
        const ReportsTexts* texts = &t;
        TabroBarChart::Params chartParams{.groups = std::move(bars),
                                          .format = [texts](double v) { return axisText(v, *texts); },
                                          .label = t.forecastChart(),
                                          .height = 200};
        auto* chart = _parts.part<TabroBarChart>(
            [&] {
                auto* made = new TabroBarChart(chartParams);
                made->setObjectName(u"forecastChart"_s);
                // Making the chart copies the parameters, but rewording a kept one moves them
                // away, so chartParams must not be read after this part.
                return made;
            },
            [&](TabroBarChart* kept) { kept->setParams(std::move(chartParams)); });
        _parts.place(_body, [chart] { return panel(chart); });

        // Keeps the chosen index inside the list that is being drawn. This relies on the check
        // above that there are days: with an empty list the upper bound would be -1, below the
        // lower one.
        const int selected = std::clamp(_selectedDay, 0, int(days.size()) - 1);
        const ForecastDay& day = days[selected];
        const QDate date = dayOfText(day.date);
        const std::optional<QString>& holiday = day.holiday;
        // A holiday's note takes the place of the usual one about orders per person; an empty
        // holiday text counts as no holiday. If the date cannot be read, the weekday is left
        // blank.
        auto* byHours =
            headingPart(_parts,
                        t.byHours(date.isValid() ? kit.weekdayLong(date.dayOfWeek()).toLower() : QString(),
                                  dayText(day.date)),
                        holiday && !holiday->isEmpty()
                            ? t.holidayNote(*holiday)
                            : t.peopleNote(decimalText(forecast.ordersPerPersonHour.value_or(u"0"_s))));
        _parts.place(_body, [byHours] { return byHours; });
        std::vector<ReportRow> hours;
        for (const ForecastHour& h : day.hours) {
            const QString orders = h.orders.value_or(u"0"_s);
            const QString revenue = amount(h.revenue);
            const QString& people = h.people;
            // A missing hour counts as 0 here, as it does in the row's id and its text, so the
            // mark falls on the row that shows the peak hour. A day without a peak marks no row.
            const bool atPeak = day.peakHour && h.hour.value_or(0) == *day.peakHour;
            hours.push_back(
                {.id = u"hour-"_s + QString::number(h.hour.value_or(0)),
                 .cells = {numCell(hourText(h.hour), std::nullopt, true), numCell(decimalText(orders)),
                           numCell(revenue), numCell(people, std::nullopt, atPeak)},
                 .title = hourText(h.hour),
                 .subtitle = t.hourSub(decimalText(orders), ordersWordOf(orders, t), people),
                 .value = revenue});
        }
        auto* hoursTable = tablePart(_parts,
                                     {.columns = {{.label = t.colHour(), .flex = 1.2},
                                                  {.label = t.colOrders(), .numeric = true},
                                                  {.label = t.colRevenue(), .numeric = true},
                                                  {.label = t.colPeople(), .numeric = true}},
                                      .rows = std::move(hours),
                                      .gap = 10,
                                      .emptyText = t.noOrdersDay()},
                                     u"forecastHours"_s);
        _parts.place(_body, [hoursTable] { return panel(hoursTable); });
    }

    // From here on the sections do not depend on the forecast days and are drawn even when that
    // list is empty.
    auto* prepHeading = headingPart(_parts, t.prepTomorrow(), t.prepNote());
    _parts.place(_body, [prepHeading] { return prepHeading; });
    std::vector<ReportRow> prep;
    for (const ForecastPlanLine& line : plan.prep)
        prep.push_back(planRow(u"prep"_s, line, t));
    auto* prepTable = tablePart(_parts,
                                {.columns = {{.label = t.colPrep(), .flex = 2},
                                             {.label = t.colNeed(), .numeric = true},
                                             {.label = t.colHave(), .numeric = true},
                                             {.label = t.colMake(), .numeric = true}},
                                 .rows = std::move(prep),
                                 .emptyText = t.noPrep()},
                                u"forecastPrep"_s);
    _parts.place(_body, [prepTable] { return panel(prepTable); });

    auto* orderHeading =
        headingPart(_parts, t.order7(), t.orderNote(dayText(plan.date), dayText(plan.orderUntil)));
    _parts.place(_body, [orderHeading] { return orderHeading; });
    std::vector<ReportRow> order;
    for (const ForecastPlanLine& line : plan.order)
        order.push_back(planRow(u"order"_s, line, t));
    auto* orderTable = tablePart(_parts,
                                 {.columns = {{.label = t.colProduct(), .flex = 2},
                                              {.label = t.colSupplier(), .flex = 1.4},
                                              {.label = t.colNeed(), .numeric = true},
                                              {.label = t.colHave(), .numeric = true},
                                              {.label = t.colOrder(), .numeric = true}},
                                  .rows = std::move(order),
                                  .emptyText = t.enoughStock()},
                                 u"forecastOrder"_s);
    _parts.place(_body, [orderTable] { return panel(orderTable); });

    auto* peopleHeading = headingPart(_parts, t.peakPeople());
    _parts.place(_body, [peopleHeading] { return peopleHeading; });
    std::vector<ReportRow> staff;
    for (const ForecastStaffDay& d : plan.staff) {
        const QString& date = d.date;
        const QDate day = dayOfText(date);
        const bool peak = d.peakHour.has_value();
        const QString orders = decimalText(d.peakOrders.value_or(u"0"_s));
        // The cell prints the server's text as it is, while the row's value goes through
        // peopleCount(), because choosing the plural word takes a number.
        const QString& people = d.people;
        staff.push_back({.id = u"staff-"_s + date,
                         .cells = {numCell((day.isValid() ? kit.weekdayShort(day.dayOfWeek()) : QString()) +
                                               u", "_s + dayText(date),
                                           std::nullopt, true),
                                   numCell(peak ? hourText(d.peakHour) : t.none()), numCell(orders),
                                   numCell(people, std::nullopt, true)},
                         .title = dayLabel(date, kit, t),
                         .subtitle = peak ? t.peakSub(clampedInt(*d.peakHour), orders) : t.noOrdersExpected(),
                         .value = t.people(peopleCount(people))});
    }
    auto* staffTable = tablePart(_parts,
                                 {.columns = {{.label = t.colDay(), .flex = 1.4},
                                              {.label = t.colPeakHour(), .flex = 1},
                                              {.label = t.colPeakOrders(), .numeric = true},
                                              {.label = t.colPeopleShort(), .numeric = true}},
                                  .rows = std::move(staff)},
                                 u"forecastStaff"_s);
    _parts.place(_body, [staffTable] { return panel(staffTable); });

    auto* pastHeading = headingPart(_parts, t.accuracyPast(), t.accuracyPastNote());
    _parts.place(_body, [pastHeading] { return pastHeading; });
    std::vector<ReportRow> past;
    const QList<ForecastAccuracyDay>& accuracyDays = forecast.accuracyDays;
    BusinessController* c = &controller();
    const QString branch = _branchId;
    // Walks the days backwards, so the last one the server sent becomes the top row.
    for (auto it = accuracyDays.crbegin(); it != accuracyDays.crend(); ++it) {
        const ForecastAccuracyDay& d = *it;
        const QString& date = d.date;
        const QDate day = dayOfText(date);
        const QString forecastText = amount(d.forecastRevenue);
        const QString sold = amount(d.actualRevenue);
        const QString error = signedError(d.errorPct, t);
        // The tap action holds copies of the branch, the day and the title. The entry itself lives
        // in _forecast, which load() clears, so a reference to it could not be kept for later.
        past.push_back(
            {.id = u"accuracy-"_s + date,
             .cells = {numCell((day.isValid() ? kit.weekdayShort(day.dayOfWeek()) : QString()) + u", "_s +
                                   dayText(date),
                               std::nullopt, true),
                       numCell(forecastText), numCell(sold, std::nullopt, true),
                       numCell(error, th.neutrals.muted)},
             .title = dayLabel(date, kit, t),
             .subtitle = t.forecastSub(forecastText, error),
             .value = sold,
             .onTap = [this, c, branch, day, title = t.ordersOf(dayText(date))] {
                 // That day's orders of this branch alone, every channel.
                 const ReportFilter filter{.from = day, .to = day, .scope = {.restaurantId = branch}};
                 calls().run(u"orders"_s,
                             [this, c, filter, title](TabroCallTicket& ticket) -> QCoro::Task<void> {
                                 auto sheetCall = showReportOrders(this, *c, filter, title);
                                 co_await ticket.step(sheetCall);
                             });
             }});
    }
    auto* accuracyTable = tablePart(_parts,
                                    {.columns = {{.label = t.colDay(), .flex = 1.4},
                                                 {.label = t.colForecast(), .numeric = true},
                                                 {.label = t.colSold(), .numeric = true},
                                                 {.label = t.colError(), .numeric = true}},
                                     .rows = std::move(past),
                                     .emptyText = t.noSalesYet()},
                                    u"forecastAccuracyDays"_s);
    _parts.place(_body, [accuracyTable] { return panel(accuracyTable); });
    // The stretch is no part of _parts and stays in the layout through a switch, so it is added
    // only on a fresh drawing; otherwise each switch would add one more.
    if (!_parts.retexting())
        _body->addStretch(1);
}

#include "moc_forecast_report.cpp"
