/*
 * Turns dashboard answers into values ready to show: tile widths, header texts, table cells, chart
 * bars and channel lines. The functions keep no state between calls; wording comes from the text
 * objects passed in, and the current time is a parameter as well. Amounts travel as decimal
 * strings and become floating numbers only where a chart needs a height. chartBars() feeds the
 * rest of the chart: chartSpoken() reads its labels and values aloud, and each bar carries the
 * from and to dates of its own period. Absent data mostly ends as an empty result, a zero or a
 * placeholder instead of an error.
 */
#include "ui/control/board_rules.h"

#include "api/api_paths.h"
#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/control/control_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/money.h"
#include "ui/common/value_texts.h"
#include "widgets/charts.h"

#include <QRegularExpression>
#include <QUrlQuery>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// A missing row, a missing amount and an empty amount all count as zero, so a bar can be drawn for
// an hour or a day without revenue.
double tenge(const std::optional<RevenueRow>& row) {
    const QString amount = row ? row->netRevenue.value_or(QString()) : QString();
    return amount.isEmpty() ? 0.0 : chartTenge(amount);
}

// Text that is not an ISO date gives an invalid QDate, which chartBars() checks before it counts
// days.
QDate dayOf(const QString& text) {
    return QDate::fromString(text, Qt::ISODate);
}

} // namespace

// The codes that have a translated name. channelLines() falls back to the row's own label for a
// code outside this list.
const QStringList& BoardRules::channelCodes() {
    static const QStringList codes{u"POS"_s, u"OPERATOR"_s,   u"WEB"_s,  u"PARTNER_SITE"_s,
                                   u"APP"_s, u"AGGREGATOR"_s, u"KIOSK"_s};
    return codes;
}

// Returns a copy, so the result stays usable after the list it was found in is gone.
std::optional<DashboardKpi> BoardRules::kpiOf(const QList<DashboardKpi>& kpis, const QString& code) {
    const DashboardKpi* kpi = kpiOfCode(kpis, code);
    return kpi ? std::optional(*kpi) : std::nullopt;
}

DashboardQuery BoardRules::query(const std::optional<QString>& cityId, const std::optional<QString>& channel,
                                 const ControlPeriodWords& words) {
    return {.cityId = cityId, .period = words.period, .from = words.from, .to = words.to, .channel = channel};
}

// Finds the width of one tile with gaps of 12 between tiles. At width 600 and scale 1 three
// columns give (600 - 24) / 3 = 192, which leaves 162 for text; if the longest word measures 170,
// two columns are taken and the tile is 294 wide.
double BoardRules::tileWidth(double width, double scale, bool wide, const QList<DashboardKpi>& kpis,
                             const TextMeasure& measure) {
    // Measured word by word, because a name can wrap between words but a single word needs its
    // full width.
    double longest = 0;
    for (const DashboardKpi& kpi : kpis)
        for (const QString& word : kpi.name.split(u' ', Qt::SkipEmptyParts))
            longest = std::max(longest, measure(word));
    // Dividing by the scale gives large text fewer columns: 800 at scale 1.5 counts as 533 and
    // starts with two. The wide layout keeps its six columns whatever the words measure; otherwise
    // the loop stops at one, even if the word still does not fit.
    int n = wide ? 6 : (width / scale >= 560 ? 3 : 2);
    if (!wide)
        while (n > 1 && (width - 12.0 * (n - 1)) / n - 30 < longest)
            --n;
    return (width - 12.0 * (n - 1)) / n;
}

// A period of one day shows a single date instead of a range. The note about updating goes last,
// so the other parts keep their place while loading.
QString BoardRules::titleLine(const ControlTexts& t, const ControlDashboard& answer, bool loading) {
    const QString& from = answer.period.from;
    const QString& to = answer.period.to;
    QStringList parts{answer.scopeName, from == to ? dmy(from) : t.range(dmy(from), dmy(to)),
                      t.comparison(answer.period.comparison)};
    if (loading)
        parts.append(t.updating());
    return parts.join(u" · "_s);
}

// One problem of the first level is enough for the problem tone. Counts of 0, 2 and 1 give a total
// of 3 with the attention tone; a total of zero gives no banner.
std::optional<std::pair<QString, TabroStatus>> BoardRules::banner(const ControlTexts& t,
                                                                  const ProblemCounts& problems) {
    const int p1 = problems.p1;
    const int total = p1 + problems.p2 + problems.p3;
    if (total <= 0)
        return std::nullopt;
    return std::pair{t.problemsBanner(total, p1), p1 >= 1 ? TabroStatus::problem : TabroStatus::attention};
}

QString BoardRules::_age(const ControlTexts& t, const TabroStrings& kit,
                         const std::optional<QDateTime>& detectedAt, const QDateTime& now) {
    if (!detectedAt)
        return {};
    // Negative when the detection time lies ahead of now, as with clocks that disagree; the last
    // line then holds the age at 0 minutes.
    const qint64 seconds = detectedAt->secsTo(now);
    // The day in the branch's zone for an instant; a local time as it was written.
    if (seconds >= 24 * 3600)
        return t.since(detectedAt->timeSpec() == Qt::LocalTime ? dmyDate(detectedAt->date())
                                                               : dmy(QVariant(detectedAt->toUTC())));
    // Whole minutes, rounded down: 119 seconds count as 1 and 5400 as 90. From 86400 seconds on,
    // the date has been returned above instead.
    return kit.duration(int(std::max<qint64>(0, seconds / 60)));
}

// The owner's board has a fixed choice and order of columns; any other board takes the first five
// indicators in the order they came.
QStringList BoardRules::columnCodes(const QString& board, const QList<DashboardKpi>& kpis) {
    QStringList codes;
    if (board == u"OWNER")
        codes = {u"NET_REVENUE"_s, u"ORDERS"_s, u"AVG_CHECK"_s, u"DELIVERY_SLA_PCT"_s, u"FOOD_COST_PCT"_s};
    else
        for (qsizetype i = 0; i < std::min<qsizetype>(5, kpis.size()); ++i)
            codes.append(kpis[i].code);
    // Codes without an indicator in the answer are dropped and repeated ones kept once, so there
    // may be fewer than five columns, or none.
    QStringList kept;
    for (const QString& code : codes)
        if (kpiOf(kpis, code) && !kept.contains(code))
            kept.append(code);
    return kept;
}

// A status that has a note shows the note in place of the value. Without an indicator the cell
// stays at its defaults.
BoardCell BoardRules::kpiCell(const ControlTexts& t, const std::optional<DashboardKpi>& kpi) {
    if (!kpi)
        return {};
    const QString& status = kpi->status;
    const QString& code = kpi->code;
    const QString note = t.statusNote(status);
    const std::optional<QString>& value = kpi->value;
    BoardCell cell{.text = note.isEmpty() ? kpiValue(t, kpi->unit, value) : note};
    const std::optional<TabroStatus> tone = status == u"RED"    ? std::optional(TabroStatus::problem)
                                            : status == u"WARN" ? std::optional(TabroStatus::attention)
                                                                : std::nullopt;
    // The chip is for a real figure only, so a note or a missing value falls through to a plain
    // cell. A status other than RED or WARN makes the chip a success, while plain cells then have
    // no tone.
    if (code == u"DELIVERY_SLA_PCT" && note.isEmpty() && value) {
        cell.chip = true;
        cell.tone = tone.value_or(TabroStatus::success);
        return cell;
    }
    cell.tone = tone;
    cell.bold = code == u"NET_REVENUE";
    return cell;
}

// Without a city the list passes unchanged. With one, a problem stays only if its restaurant is
// among that city's branches, so an empty branch list leaves nothing.
QList<ProblemSummary> BoardRules::problemLines(const ProblemList& problems,
                                               const std::optional<QString>& cityId,
                                               const QList<Branch>& branches) {
    const QList<ProblemSummary>& items = problems.items;
    if (!cityId)
        return items;
    // The request carries no city: other cities' problems do not belong under this city's counts.
    QSet<QString> inCity;
    for (const Branch& branch : branches)
        if (branch.cityId == cityId)
            inCity.insert(branch.id);
    QList<ProblemSummary> kept;
    for (const ProblemSummary& item : items)
        if (inCity.contains(item.restaurantId))
            kept.append(item);
    return kept;
}

// Draws one bar per row key when the period is a single day, and one per calendar day when it is
// longer. Both lists are indexed by key first; if a key repeats, the later row wins.
std::vector<BoardBar> BoardRules::chartBars(const ControlTexts& t, const TabroStrings& kit,
                                            const ControlDashboard& answer, const QList<RevenueRow>& current,
                                            const QList<RevenueRow>& comparison) {
    const DashboardPeriod& period = answer.period;
    const QString& fromText = period.from;
    const QString& toText = period.to;
    std::vector<BoardBar> bars;
    const auto rowOf = [](const QHash<QString, RevenueRow>& rows, const QString& key) {
        const auto found = rows.constFind(key);
        return found == rows.constEnd() ? std::nullopt : std::optional(*found);
    };
    if (fromText == toText) {
        QHash<QString, RevenueRow> now;
        QHash<QString, RevenueRow> before;
        QStringList keys;
        for (const RevenueRow& row : current) {
            const QString& key = row.key;
            now.insert(key, row);
            if (!keys.contains(key))
                keys.append(key);
        }
        // A key found only in the comparison gets a bar as well, with a value of 0 beside the
        // earlier figure.
        for (const RevenueRow& row : comparison) {
            const QString& key = row.key;
            before.insert(key, row);
            if (!keys.contains(key))
                keys.append(key);
        }
        // Hours go by their number when every key is one, so that "9" comes before "10".
        static const QRegularExpression whole(QRegularExpression::anchoredPattern(u"\\d{1,2}"_s));
        // One rule is chosen for the whole list, because std::sort needs a consistent order. A
        // single key that is not one or two digits makes every key sort as text.
        const bool numbers =
            std::all_of(keys.begin(), keys.end(), [](const QString& k) { return whole.match(k).hasMatch(); });
        std::sort(keys.begin(), keys.end(), [numbers](const QString& a, const QString& b) {
            return numbers ? a.toInt() < b.toInt() : a < b;
        });
        for (const QString& key : keys) {
            const std::optional<RevenueRow> row = rowOf(now, key);
            // An hour known only from the comparison has no label here, so its note falls back to
            // the key: "9" becomes "9:00".
            const QString label = row ? row->label : QString();
            bars.push_back({.label = key,
                            .value = tenge(row),
                            .comparison = tenge(rowOf(before, key)),
                            .key = u"bar-"_s + key,
                            .spoken = t.revenueHourTap(key),
                            .drillName = t.revenueOn(dmy(fromText)),
                            .from = fromText,
                            .to = toText,
                            .note = t.revenueHourNote(label.isEmpty() ? key + u":00"_s : label)});
        }
        return bars;
    }
    const QDate from = dayOf(period.from);
    const QDate to = dayOf(period.to);
    // Unreadable or reversed dates give an empty chart; the day count below relies on to not being
    // before from.
    if (!from.isValid() || !to.isValid() || to < from)
        return bars;
    const std::optional<QDate> previousFrom =
        period.previousFrom ? std::optional(dayOf(*period.previousFrom)) : std::nullopt;
    QHash<QString, RevenueRow> now;
    QHash<QString, RevenueRow> before;
    for (const RevenueRow& row : current)
        now.insert(row.key, row);
    for (const RevenueRow& row : comparison)
        before.insert(row.key, row);
    // Both ends count: the 1st to the 7th is 7 bars.
    const qint64 n = from.daysTo(to) + 1;
    // Walks the calendar instead of the rows, so a day without a row still takes its place, with a
    // value of 0.
    for (qint64 i = 0; i < n; ++i) {
        const QDate day = from.addDays(i);
        const QString ymd = day.toString(Qt::ISODate);
        QString label;
        // Beyond a week only every third bar is labelled: ten days starting on the 5th show 5, 8,
        // 11 and 14. The blank labels also decide what chartSpoken() leaves out.
        if (n > 7)
            label = i % 3 == 0 ? QString::number(day.day()) : QString();
        else
            label = kit.weekdayShort(day.dayOfWeek()) + u' ' + QString::number(day.day());
        // Days are paired by position in their periods. With from on the 8th and previousFrom on
        // the 1st, the bar of the 10th is compared with the 3rd. Without a valid earlier start
        // this stays empty, which is different from a comparison of 0.
        std::optional<double> second;
        if (previousFrom && previousFrom->isValid())
            second = tenge(rowOf(before, previousFrom->addDays(i).toString(Qt::ISODate)));
        bars.push_back({.label = label,
                        .value = tenge(rowOf(now, ymd)),
                        .comparison = second,
                        .key = u"bar-"_s + ymd,
                        .spoken = t.revenueDayTap(dmyDate(day)),
                        .drillName = t.revenueOn(dmyDate(day)),
                        .from = ymd,
                        .to = ymd});
    }
    return bars;
}

QString BoardRules::axisLabel(const ControlTexts& t, double value) {
    if (value == 0)
        return u"0"_s;
    // The absolute value lets negative amounts use the same two scales.
    if (std::abs(value) >= 1'000'000) {
        // One decimal of millions, from whole tenge so that no binary fraction shows.
        const qint64 tenths = std::llround(value / 100'000);
        // The quotient carries the sign, so the remainder is made positive: -1,500,000 gives -15
        // tenths, then -1 and 5. For 1,234,000 the tenths are 12 and the digits start as "1.2".
        QString digits =
            decimalText(QString::number(tenths / 10) + u'.' + QString::number(std::abs(tenths % 10)));
        return t.millions(digits);
    }
    return t.thousands(std::llround(value / 1000));
}

// Bars without a label are left out, which keeps long periods short to listen to: of 30 days, ten
// are read. Values are rounded to whole tenge.
QString BoardRules::chartSpoken(const QString& heading, const std::vector<BoardBar>& bars) {
    QStringList parts;
    for (const BoardBar& bar : bars)
        if (!bar.label.isEmpty())
            parts.append(bar.label + u' ' + tengeWhole(QString::number(std::llround(bar.value))));
    return heading + u": "_s + parts.join(u", "_s);
}

std::vector<BoardChannel> BoardRules::channelLines(const ControlTexts& t, const FinanceTexts& f,
                                                   const QList<RevenueRow>& rows) {
    QStringList amounts;
    for (const RevenueRow& row : rows)
        if (row.netRevenue)
            amounts.append(*row.netRevenue);
    // Shares are measured against the sum of the amounts present in these rows, not against a
    // total from elsewhere.
    const QString total = addMoney(amounts);
    std::vector<BoardChannel> lines;
    for (const RevenueRow& row : rows) {
        const QString& key = row.key;
        const std::optional<QString>& amount = row.netRevenue;
        // A missing amount counts as zero for the share, but the amount column shows the text for
        // none, so it can be told apart from a real zero.
        const QString part = amount.value_or(u"0"_s);
        lines.push_back({.key = key,
                         .label = channelCodes().contains(key) ? t.channel(key) : row.label,
                         .share = shareFraction(part, total),
                         .detail = t.channelDetail(QString::number(sharePercent(part, total)), row.orders),
                         .amount = amount ? tengeWholeOrAsIs(*amount) : f.none()});
    }
    return lines;
}

// The board, the custom period and both dates are sent every time. City and channel are added only
// when set, so an absent filter does not appear in the query at all.
QString BoardRules::_drillPath(const QString& from, const QString& to, const std::optional<QString>& cityId,
                               const std::optional<QString>& channel) {
    ApiQuery query{{u"board"_s, u"OWNER"_s}, {u"period"_s, u"custom"_s}, {u"from"_s, from}, {u"to"_s, to}};
    if (cityId)
        query.append({u"cityId"_s, *cityId});
    if (channel)
        query.append({u"channel"_s, *channel});
    return u"/control/kpis/NET_REVENUE/drill-down?"_s + apiQuery(query);
}
