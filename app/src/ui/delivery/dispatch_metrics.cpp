/*
 * Loads delivery metrics for a chosen period and shows them in three tables, by mode, by courier
 * and by shift; a tap on a row opens a sheet with the deliveries behind it. The constructor, a
 * refresh and a change of period all run _load, which stores either figures or a failure and then
 * calls _show. _show reads only that stored state, so retranslate can call it too. Figures arrive
 * as decimal text and are rounded digit by digit, without floating point.
 */
#include "ui/delivery/dispatch_metrics.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/delivery/dispatch_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/theme_inks.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Call keys: loads share one and drills the other, so a refresh and an open sheet are separate
// calls.
const QString kLoad = u"load"_s;
const QString kDrill = u"drill"_s;
// The codes choosePeriod accepts, in the order the segments stand on screen.
const QStringList kPeriods{u"today"_s, u"week"_s, u"month"_s};

// Counts the days before today, and today is added by range: 6 makes a week of 7 days and 29 a
// month of 30. A code that is neither "today" nor "month" is taken as a week.
int daysBack(const QString& period) {
    if (period == u"today")
        return 0;
    if (period == u"month")
        return 29;
    return 6;
}

// Empty text passes, which oneDecimal relies on for input such as "5." or ".5". Only the ASCII
// digits count.
bool digitsOnly(QStringView text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Adds one to a run of decimal digits.
QString plusOne(QString digits) {
    // Goes from the last digit and carries through nines: "129" becomes "130".
    for (qsizetype i = digits.size() - 1; i >= 0; --i) {
        if (digits[i] != u'9') {
            digits[i] = QChar(digits[i].unicode() + 1);
            return digits;
        }
        digits[i] = u'0';
    }
    // Reached only when each digit was a nine, by now turned to zeros, or when the text was empty:
    // "99" gives "100".
    return QChar(u'1') + digits;
}

// Only a missing value reads as no data; a present "0" goes through the form like any other
// figure.
QString orNoData(const std::optional<QString>& value, const DeliveryTexts& d,
                 const std::function<QString(const QString&)>& form) {
    return value ? form(*value) : d.noData();
}

QString shiftLine(const ModeMetrics& row, const DeliveryTexts& d) {
    if (!row.checkInAt)
        return d.shiftNotFound();
    // The check-in is moved to the chosen branch's clock first, since both the date and the hour
    // can differ from the computer's.
    const QDateTime local = chosenBranchClock().of(*row.checkInAt);
    return d.shiftSince(local.toString(u"dd.MM"_s) + u' ' + hhmm(local));
}

} // namespace

// Rounds decimal text to one place, halves away from zero, and writes it with a comma and a true
// minus sign: "12.35" gives "12,4" and "-3" gives "−3,0".
QString oneDecimal(const QString& decimal) {
    QString text = decimal.trimmed();
    const bool negative = text.startsWith(u'-');
    if (negative)
        text.remove(0, 1);
    const qsizetype point = text.indexOf(u'.');
    QString whole = point < 0 ? text : text.left(point);
    QString fraction = point < 0 ? QString() : text.mid(point + 1);
    // Text that isn't a plain decimal, such as "abc" or "1e5", comes back as it was given, outer
    // spaces included.
    if ((whole.isEmpty() && fraction.isEmpty()) || !digitsOnly(whole) || !digitsOnly(fraction))
        return decimal;
    if (whole.isEmpty())
        whole = u"0"_s;
    // Pads to two digits so that both can be read below: "5" becomes "50" and no fraction becomes
    // "00". Longer fractions keep their length.
    fraction = fraction.leftJustified(2, u'0');
    // Whole part and first decimal are held as one run of digits, so a carry crosses the point by
    // itself: "9.96" gives "99", then "100", then "10,0".
    QString tenths = whole + fraction[0];
    // The second decimal alone settles the rounding; later digits can't change which side of the
    // half it falls on.
    if (fraction[1] >= u'5')
        tenths = plusOne(tenths);
    // Drops leading zeros but keeps two digits, one for each side of the comma: "007.5" goes from
    // "0075" to "75" and reads "7,5".
    while (tenths.size() > 2 && tenths[0] == u'0')
        tenths.remove(0, 1);
    tenths = tenths.rightJustified(2, u'0');
    // Looked at after rounding, so "-0.04" reads "0,0" and not a minus zero.
    const bool zero = std::all_of(tenths.begin(), tenths.end(), [](QChar c) { return c == u'0'; });
    QString out = tenths.left(tenths.size() - 1) + u',' + tenths.back();
    return negative && !zero ? QChar(0x2212) + out : out;
}

// Rounds as the other figures do, then puts back the point and the ASCII minus for
// durationDecimal: "7.46" becomes "7,5" and is passed on as "7.5".
QString minutesText(const QString& minutes, const TabroStrings& kit) {
    QString machine = oneDecimal(minutes);
    machine.replace(u',', u'.');
    machine.replace(QChar(0x2212), u'-');
    return kit.durationDecimal(machine);
}

DispatchMetricsScreen::DispatchMetricsScreen(BusinessController& controller, DispatchMetricsParams params,
                                             QWidget* parent)
    : AppScreen(controller, parent), _params(std::move(params)) {
    setObjectName(u"metricsView"_s);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);

    auto* header = new QWidget;
    auto* headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(0, 0, 0, 0);
    headerRow->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    auto* back = new TabroRoundButton(TabroIcon::named(u"arrow_back").toIcon(), QString(),
                                      [this] {
                                          if (_params.onBack)
                                              _params.onBack();
                                      });
    back->setObjectName(u"metricsBack"_s);
    headerRow->addWidget(texts.tip(back, &DeliveryTexts::backToBoard));
    headerRow->addWidget(texts.text(inkedLabel(header, {}, 22, 700, LabelInk::text, u"metricsTitle"_s), &DeliveryTexts::compareModes),
                         1);
    QLabel* intro = texts.text(inkedLabel(nullptr, {}, 13, 400, LabelInk::muted, u"metricsIntro"_s), &DeliveryTexts::metricsIntro);
    _periods = new TabroSegmented({.selected = _period, .onChanged = [this](const QVariant& value) {
                                       choosePeriod(value.toString());
                                   }});
    _periods->setObjectName(u"metricsPeriod"_s);

    // Holds the error, the spinner and the tables one above another; _show decides which of them
    // can be seen.
    auto* body = new QWidget;
    auto* bodyColumn = new QVBoxLayout(body);
    bodyColumn->setContentsMargins(0, 0, 0, 0);
    bodyColumn->setSpacing(12);
    _error = inkedLabel(body, {}, 14, 400, LabelInk::problem, u"metricsError"_s);
    bodyColumn->addWidget(_error);
    _spinner = new TabroSpinner(36, body);
    _spinner->setObjectName(u"metricsLoading"_s);
    bodyColumn->addWidget(_spinner, 0, Qt::AlignCenter);
    _sections = new QWidget(body);
    _sections->setObjectName(u"metricsSections"_s);
    auto* sectionsColumn = new QVBoxLayout(_sections);
    sectionsColumn->setContentsMargins(0, 0, 0, 0);
    sectionsColumn->setSpacing(12);
    using Caption = QString (DeliveryTexts::*)() const;
    // The tables are stored in this order, and both table() and _show find them by position. A
    // table added or moved here needs the same change in the list array of _show.
    for (const auto& [key, words] : {std::pair<QString, Caption>{u"metricsByMode"_s, &DeliveryTexts::byMode},
                                     {u"metricsByCourier"_s, &DeliveryTexts::byCourier},
                                     {u"metricsByShift"_s, &DeliveryTexts::byShift}}) {
        auto* caption = new TabroSectionLabel(QString(), _sections);
        caption->setObjectName(key + u"Caption"_s);
        sectionsColumn->addWidget(texts.text(caption, words));
        auto* table = new ReportTable({}, _sections);
        table->setObjectName(key);
        sectionsColumn->addWidget(table);
        _tables.push_back(table);
    }
    bodyColumn->addWidget(_sections);

    auto* page = new ReportPage({.children = {header, intro, _periods, body},
                                 .onRefresh = [this] { spawn(_load(), u"dispatch metrics refresh"_s); }},
                                this);
    page->setObjectName(u"dispatchMetrics"_s);
    page->column()->setAlignment(_periods, Qt::AlignLeft);
    outer->addWidget(page);
    // Has to come after the segments and tables are made, as it fills both. With nothing loaded
    // yet it leaves the spinner showing, and the load starts next.
    retranslate();
    spawn(_load(), u"dispatch metrics load"_s);
}

QDateTime DispatchMetricsScreen::_now() const {
    // A clock given in the params replaces the system's, which lets the caller fix the date the
    // periods end on.
    return _params.now ? _params.now() : QDateTime::currentDateTime();
}

QPair<QDate, QDate> DispatchMetricsScreen::range(const QString& period, const QDateTime& now) {
    // Calendar days: a clock change inside the period moves no date.
    const QDate today = now.date();
    // Both ends are included: "week" on 10 March gives 4 March to 10 March, and "today" gives the
    // same date twice.
    return {today.addDays(-daysBack(period)), today};
}

ReportTable* DispatchMetricsScreen::table(Section section) const {
    // at() checks the index, so a section without a table throws instead of reading past the end.
    return _tables.at(size_t(section));
}

// The order here has to match the cells in rowsOf: the name, then six figures. The first column
// has no heading.
std::vector<ReportColumn> DispatchMetricsScreen::columns(const DeliveryTexts& d) {
    return {{.label = QString(), .flex = 2.2},
            {.label = d.deliveriesColumn(), .flex = 1, .numeric = true},
            {.label = d.colOnTime(), .flex = 1, .numeric = true},
            {.label = d.lateness(), .flex = 1.2, .numeric = true},
            {.label = d.colKmPerOrder(), .flex = 1, .numeric = true},
            {.label = d.colCourierWaited(), .flex = 1.2, .numeric = true},
            {.label = d.colOrderWaited(), .flex = 1.2, .numeric = true}};
}

// Builds each row in two forms from the same worded figures: cells for the columns, and a title,
// subtitle and value. A figure worded once can't differ between the two.
std::vector<ReportRow> DispatchMetricsScreen::rowsOf(const QList<ModeMetrics>& list, Section section,
                                                     const DeliveryTexts& d, const TabroStrings& kit,
                                                     const std::function<void(QString, ModeMetrics)>& onTap) {
    const auto percent = [](const QString& v) -> QString { return oneDecimal(v) + u" %"_s; };
    const auto minutes = [&kit](const QString& v) -> QString { return minutesText(v, kit); };
    std::vector<ReportRow> out;
    out.reserve(size_t(list.size()));
    for (const ModeMetrics& row : list) {
        const QString title = section == Section::byMode ? d.dispatchMode(row.mode.value_or(QString()))
                                                         : row.name.value_or(QString());
        // Only shift rows get a second line, and they always get one, because shiftLine has
        // wording for a missing check-in too.
        const std::optional<QString> second =
            section == Section::byShift ? std::optional<QString>(shiftLine(row, d)) : std::nullopt;
        const QString onTime = orNoData(row.onTimePercent, d, percent);
        const QString late = orNoData(row.avgLateMinutes, d, minutes);
        const QString km = orNoData(row.kmPerOrder, d, oneDecimal);
        const QString courierWait = orNoData(row.courierWaitMinutes, d, minutes);
        const QString orderWait = orNoData(row.orderWaitMinutes, d, minutes);
        QStringList subtitle;
        if (second)
            subtitle << *second;
        subtitle << d.deliveries(int(row.deliveries)) << d.lateBy(late) << d.kmPerOrder(km)
                 << d.courierWaited(courierWait) << d.orderWaited(orderWait);
        // The sheet's title adds the shift's start only when there is one. Reading *second is
        // allowed here because the section test before it means it was set.
        const QString sheetTitle =
            section == Section::byShift && row.checkInAt ? title + u", "_s + *second : title;
        // The id joins whichever of the three keys the row has, with a missing one adding nothing.
        out.push_back(
            {.id = row.mode.value_or(QString()) + row.courierUserId.value_or(QString()) +
                   row.shiftId.value_or(QString()),
             .cells = {report::nameCell(title, second), report::numCell(QString::number(row.deliveries)),
                       report::numCell(onTime, std::nullopt, true), report::numCell(late),
                       report::numCell(km), report::numCell(courierWait), report::numCell(orderWait)},
             .title = title,
             .subtitle = subtitle.join(u" · "_s),
             .value = d.onTimeValue(onTime),
             .onTap = onTap ? std::function<void()>([onTap, sheetTitle, row] { onTap(sheetTitle, row); })
                            : std::function<void()>()});
    }
    return out;
}

void DispatchMetricsScreen::choosePeriod(const QString& code) {
    // An unknown code or the period already chosen changes nothing and starts no load.
    if (!kPeriods.contains(code) || code == _period)
        return;
    _period = code;
    // The control's current params are copied and only the selection is changed, so the segments
    // and the callback stay.
    TabroSegmented::Params params = _periods->params();
    params.selected = _period;
    _periods->setParams(std::move(params));
    spawn(_load(), u"dispatch metrics load"_s);
}

QCoro::Task<void> DispatchMetricsScreen::_load() {
    // Of loads that overlap, only the one started last shows: an earlier period's slow answer
    // never replaces the figures of the period chosen since.
    return calls().runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The dates are worked out when the load starts, so a refresh after midnight moves on to
        // the new day.
        const QPair<QDate, QDate> dates = range(_period, _now());
        try {
            auto metricsCall = DispatchApi(controller()).dispatchMetrics(dates.first, dates.second);
            DispatchMetrics metrics = co_await ticket.step(metricsCall);
            _metrics = std::move(metrics);
            // A success clears the failure of an earlier load, so the two are not both kept.
            _failure = nullptr;
        } catch (const TabroFlowEnded&) {
            // Has to pass through: the catch-all below would otherwise store the end of the flow
            // as a failed load and go on to touch the screen.
            throw;
        } catch (...) {
            // Figures loaded earlier stay on screen.
            _failure = std::current_exception();
        }
        // Runs after success and failure alike; only an ended flow skips it.
        _show();
    });
}

// Fetches the deliveries behind one row, shows them in a sheet and waits for a choice. The
// arguments are taken by value because the coroutine goes on long after the tap that started it
// has returned.
QCoro::Task<void> DispatchMetricsScreen::_drill(QString title, std::optional<QString> mode,
                                                std::optional<QString> courierUserId,
                                                std::optional<QString> shiftId) {
    return calls().runAwaited(
        kDrill, [this, title, mode, courierUserId, shiftId](TabroCallTicket& ticket) -> QCoro::Task<void> {
            // Uses the period chosen at the moment of the tap, with the same range rule as the
            // tables.
            const QPair<QDate, QDate> dates = range(_period, _now());
            BusinessController* c = &controller();
            auto listCall = guard(this, [c, dates, mode, courierUserId, shiftId] {
                return DispatchApi(*c).dispatchMetricsDeliveries(dates.first, dates.second, courierUserId,
                                                                 mode, shiftId);
            });
            const std::optional<QList<MetricsDelivery>> list = co_await ticket.step(listCall);
            // No list means no sheet. An empty list is different: it opens the sheet with the
            // no-deliveries text.
            if (!list)
                co_return;
            const DeliveryTexts& d = Strings::of(this).delivery();
            const TabroStrings& kit = Strings::of(this).common();
            std::vector<TabroListRowParams> rows;
            QStringList keys;
            for (const MetricsDelivery& delivery : *list) {
                QStringList parts{d.deliveredAt(hhmm(chosenBranchClock().of(delivery.deliveredAt)))};
                // Compared with true and false in turn, so a delivery with neither answer gets no
                // punctuality part at all. A late one without minutes counts as "0".
                if (delivery.onTime == true)
                    parts << d.onTime();
                else if (delivery.onTime == false)
                    parts << d.lateBy(minutesText(delivery.lateMinutes.value_or(u"0"_s), kit));
                if (delivery.km)
                    parts << d.km(oneDecimal(*delivery.km));
                // `last` is worked out before the row is added, hence the + 1: with three
                // deliveries the third sees a size of 2 and is marked.
                rows.push_back({.title = u"№ "_s + QString::number(delivery.orderNumber) + u" · "_s +
                                         delivery.courierName,
                                .subtitle = parts.join(u" · "_s),
                                .last = rows.size() + 1 == size_t(list->size())});
                keys << u"drill-"_s + QString::number(delivery.orderNumber);
            }
            // Copied so that the sheet's builder holds its own list; rows, keys and deliveries
            // share one index.
            const QList<MetricsDelivery> deliveries = *list;
            const QString none = d.noDeliveries();
            TabroRoute* route =
                showTabroSheet(this, [title, rows, keys, deliveries, none](TabroRoute* r) -> QWidget* {
                    std::vector<QWidget*> children;
                    if (rows.empty())
                        children.push_back(tabroPlainLabel(none, 14, QFont::Normal,
                                                           TabroTheme::of().neutrals.muted, u"drillEmpty"_s));
                    for (size_t i = 0; i < rows.size(); ++i) {
                        TabroListRowParams row = rows[i];
                        // A tap closes the sheet with the delivery's id as its result, and the
                        // waiting code below opens the delivery. The close button dismisses the
                        // sheet without an id.
                        row.onTap = [r, id = deliveries.at(qsizetype(i)).deliveryId] { r->pop(id); };
                        auto* line = new TabroListRow(std::move(row));
                        line->setObjectName(keys.at(qsizetype(i)));
                        children.push_back(line);
                    }
                    auto* sheet = new TabroSheet({.title = title,
                                                  .children = std::move(children),
                                                  .closeKey = u"drillClose"_s,
                                                  .onClose = [r] { r->dismiss(); }});
                    sheet->setObjectName(u"drillSheet"_s);
                    return sheet;
                });
            auto pickedCall = TabroRoute::result(route);
            const std::optional<QVariant> picked = co_await ticket.step(pickedCall);
            // Ends quietly when no delivery was picked, its id is empty or the caller gave no
            // handler.
            if (!picked || picked->toString().isEmpty() || !_params.onOpenDelivery)
                co_return;
            _params.onOpenDelivery(picked->toString());
        });
}

// Shows one of three states: tables once there are figures, the error when there is only a
// failure, and the spinner when there is neither. A later refresh therefore doesn't bring the
// spinner back over the tables.
void DispatchMetricsScreen::_show() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    _error->setVisible(!_metrics && _failure);
    if (!_metrics && _failure)
        _error->setText(loadFailure(_failure, Strings::of(this)));
    _spinner->setVisible(!_metrics && !_failure);
    _sections->setVisible(_metrics.has_value());
    if (!_metrics)
        return;
    const TabroStrings& kit = Strings::of(this).common();
    // The rows' taps come from the screen's own tables, so the screen is there to answer them.
    const auto onTap = [this](Section section) {
        return [this, section](QString title, ModeMetrics row) {
            std::optional<QString> mode;
            std::optional<QString> courier;
            std::optional<QString> shift;
            // Mode rows filter by mode alone and the others by courier; a shift row adds its
            // shift, which narrows the courier's deliveries to that one shift.
            if (section == Section::byMode)
                mode = row.mode;
            else
                courier = row.courierUserId;
            if (section == Section::byShift)
                shift = row.shiftId;
            spawn(_drill(title, mode, courier, shift), u"dispatch metrics drill"_s);
        };
    };
    // The order has to follow the Section values and the order in which the constructor made the
    // tables, since one index serves all three.
    const QList<ModeMetrics>* lists[] = {&_metrics->byMode, &_metrics->byCourier, &_metrics->byShift};
    for (int i = 0; i < 3; ++i) {
        const auto section = Section(i);
        _tables[size_t(i)]->setParams({.columns = columns(d),
                                       .rows = rowsOf(*lists[i], section, d, kit, onTap(section)),
                                       .gap = 10,
                                       .emptyText = d.noDeliveriesInPeriod()});
    }
}

// Words the segments and tables again. The codes stay as the segments' values and the chosen
// period is set again, so a new language changes labels only and needs no load.
void DispatchMetricsScreen::retranslate() {
    const DeliveryTexts& d = Strings::of(this).delivery();
    std::vector<TabroSegment> segments;
    for (const QString& code : kPeriods)
        segments.push_back({.value = code, .label = d.period(code), .key = u"period-"_s + code});
    TabroSegmented::Params params = _periods->params();
    params.segments = std::move(segments);
    params.selected = _period;
    _periods->setParams(std::move(params));
    _show();
}

#include "moc_dispatch_metrics.cpp"
