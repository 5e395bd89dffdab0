/*
 * Loads the menu's groups and the unsold lists as one answer, ranks the dishes by a chosen basis
 * and draws tiles, notices, the dish table and the unsold and stop lists. A loader change stores
 * the answer, empties the row cache and calls _redraw; a new basis redraws from the same answer
 * without loading. The drawing methods serve two modes: a fresh draw makes widgets, while a
 * retexting pass of _parts only gives new words to those kept. Dish rows are made on demand and
 * cached in _built by their index in the answer, so a new order can reuse them. A press first
 * records its column in eventFilter, and _tapRow then uses it to choose what to open.
 */
#include "ui/reports/menu_report.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/money.h"
#include "state/reports/analytics_api.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/reports/cost_report.h"
#include "ui/reports/goals_button.h"
#include "ui/reports/repeat_guests_sheet.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "ui/reports/report_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QAbstractScrollArea>
#include <QChildEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// An absent count stays absent and does not turn into "0"; excelRows passes the result on to
// excelNumber.
std::optional<QString> countText(const std::optional<qint64>& count) {
    return count ? std::optional(QString::number(*count)) : std::nullopt;
}

QString whole(const std::optional<QString>& value) {
    return moneyWhole(value);
}
QString qtyOf(const std::optional<QString>& value) {
    return report::qty(value);
}
QString percentOf(const std::optional<QString>& value, const ReportsTexts& t) {
    return report::percent(value, &t);
}
// Serves the menu, unsold and stop list rows alike, as each has a name and a size; a name "Tea"
// with size "L" gives "Tea L", and without a size there is no trailing space.
template <typename Row> QString dishNameOf(const Row& row) {
    return row.size.isEmpty() ? row.name : row.name + u' ' + row.size;
}

// Whole hundredths of a share text, cut, not rounded.
qint64 hundredths(const QString& text) {
    // "80.5" is padded to 80 and "50" and gives 8050; "79.999" is cut to "99" and gives 7999; "80"
    // has no point and gives 8000. Text that is no number counts as 0, since toLongLong returns 0
    // on failure.
    const QString trimmed = text.trimmed();
    const qsizetype point = trimmed.indexOf(u'.');
    const qint64 wholePart = (point < 0 ? trimmed : trimmed.left(point)).toLongLong();
    const QString fraction = (point < 0 ? QString() : trimmed.mid(point + 1)).leftJustified(2, u'0', true);
    return wholePart * 100 + fraction.toLongLong();
}

// Letters other than A and C, an empty one included, take the neutral tone.
TabroStatus abcTone(const QString& letter) {
    return letter == u"A"_s   ? TabroStatus::success
           : letter == u"C"_s ? TabroStatus::attention
                              : TabroStatus::neutral;
}


// The words of the ordered-again cell. A strong headline is drawn in weight 600 and the full text
// colour, a plain one in 400 and the muted colour.
struct RepeatTexts {
    QString headline;
    QString detail;
    bool strong = false;
    bool opens = false;
};

// The headline is picked in a fixed order: an unknown period wins over everything, then a share,
// then the guest count decides between few data and no guests. With 30 guests, 12 of them repeated
// and a share, the share is the headline and the detail tells 12 of 30; with 3 guests and no share
// the headline says few data and the detail gives the 3 guests. The category's share is added to
// the detail whenever it is there.
RepeatTexts repeatOf(const MenuAbcRow& row, bool periodKnown, const ReportsTexts& t) {
    const MenuRepeat& repeat = row.repeat;
    const qint64 guests = repeat.guests.value_or(0);
    const std::optional<QString>& share = repeat.sharePct;
    RepeatTexts out;
    out.strong = share.has_value();
    out.opens = guests != 0;
    if (!periodKnown)
        out.headline = t.noData();
    else if (share)
        out.headline = percentOf(share, t);
    else
        out.headline = guests != 0 ? t.fewData() : t.noGuests();
    QStringList parts;
    if (share)
        parts << t.repeatedOf(grouped(repeat.repeated.value_or(0)), grouped(guests));
    else if (guests > 0)
        parts << t.guests(grouped(guests), guests);
    if (repeat.categorySharePct)
        parts << t.byCategory(percentOf(repeat.categorySharePct, t));
    out.detail = parts.join(u" · "_s);
    return out;
}

} // namespace

QString _rest(const QString& a, const QString& b) {
    // Shares over 100 in all would give a negative C: it reads as none.
    const qint64 c = std::max<qint64>(0, 10000 - hundredths(a) - hundredths(b));
    // For "80" and "15" c is 10000 - 8000 - 1500 = 500, written "5.00". The padding keeps the zero
    // of small remainders: c = 5 gives "0.05", not "0.5".
    return QString::number(c / 100) + u'.' + QString::number(c % 100).rightJustified(2, u'0');
}

// The steady letter X takes the success tone and Z the attention tone; Y, an empty letter and
// anything else stay neutral.
TabroStatus XyzBadge::tone(const QString& letter) {
    return letter == u"X"_s   ? TabroStatus::success
           : letter == u"Z"_s ? TabroStatus::attention
                              : TabroStatus::neutral;
}

StatusBadge* XyzBadge::build(QWidget* parent) const {
    return new StatusBadge(tone(letter), letter, {}, parent);
}

MenuReport::MenuReport(BusinessController& controller, QWidget* parent) : DrawnReport(controller, parent) {
    setObjectName(u"menuReportScreen"_s);
    // The fetch captures this pointer and not the screen. A coroutine lambda's captures live in
    // the closure, not in the coroutine's frame, so c is read only before the first co_await; the
    // filter is a by-value parameter and lives in the frame.
    BusinessController* c = &controller;
    _loader = new ReportLoaderOf<MenuReportAnswer>(
        this, controller, [c](ReportFilter filter) -> QCoro::Task<MenuReportAnswer> {
            // Both start at once; the unsold lists travel with this load's answer, so only the
            // newest load's lists are ever shown.
            auto menuCall = AnalyticsApi::menuAbc(*c, filter);
            // Only the scope is passed on, so the unsold lists do not follow the filter's period.
            auto unsoldCall = AnalyticsApi::unsold(*c, filter.scope);
            // Both calls are awaited even if the first one fails, and only then is a failure
            // rethrown. When both fail the menu's error is the one reported; when only the unsold
            // call fails the whole load still fails, and the menu that did arrive is not shown.
            std::exception_ptr failure;
            MenuReportAnswer answer;
            try {
                answer.menu = co_await std::move(menuCall);
            } catch (...) {
                failure = std::current_exception();
            }
            try {
                answer.unsold = co_await std::move(unsoldCall);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
            if (failure)
                std::rethrow_exception(failure);
            co_return answer;
        });
    const AnalyticsPage page = analyticsPage(this, _loader, u"menuReport"_s);
    _barBox = page.bar;
    _body = page.body;
    // The cached rows belong to the previous answer, so they are emptied before the redraw;
    // otherwise a new answer with the same number of rows would show the old figures.
    connect(_loader, &ReportLoader::changed, this, [this] {
        _answer = _loader->data();
        _built.clear();
        _redraw();
    });
    // Puts up the bar at once, while there is no answer yet; the body follows with the loader's
    // first change that brings one.
    _redraw();
}

// Both ends count as days of the period, hence 89 and not 90: an end on 31 March of a common year
// gives 1 January, which is 31 + 28 + 31 = 90 days.
QDate MenuReport::ninetyDaysBefore(const QDate& end) {
    return end.addDays(-89);
}

void MenuReport::setBasis(const QString& code) {
    // Choosing the basis already shown does nothing, so the body is not rebuilt for no change.
    if (code == _basis)
        return;
    _basis = code;
    _redraw();
}

// Gives indexes into the answer's rows, largest amount of the basis first, and leaves the rows
// where they are. Amounts 50, 200 and none give the order 1, 0, 2, since a missing amount is
// ranked as 0. Equal amounts may come out in any order, as std::sort is not stable.
std::vector<size_t> MenuReport::_order() const {
    std::vector<size_t> order;
    if (!_answer)
        return order;
    const MenuAbcRows& list = _answer->menu.rows;
    // Each amount is parsed once, then compared as compareDecimal compares them.
    std::vector<Money> keys;
    keys.reserve(size_t(list.size()));
    for (qsizetype i = 0; i < list.size(); ++i)
        keys.push_back(Money::parse(list.amountOf(i, _basis).value_or(u"0"_s)));
    order.resize(keys.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // The comparison has to stay strictly greater: with greater-or-equal, two equal amounts would
    // each come before the other, which std::sort does not allow.
    std::sort(order.begin(), order.end(),
              [&keys](size_t a, size_t b) { return keys[a].compareTo(keys[b]) > 0; });
    return order;
}

// Copies out every row in the table's order, for the export; the table itself works from the
// indexes and makes only the rows it shows.
std::vector<MenuAbcRow> MenuReport::orderedRows() const {
    std::vector<MenuAbcRow> rows;
    if (!_answer)
        return rows;
    const MenuAbcRows& list = _answer->menu.rows;
    const std::vector<size_t> order = _order();
    rows.reserve(order.size());
    for (size_t i : order)
        rows.push_back(list.at(qsizetype(i)));
    return rows;
}

void MenuReport::widthChanged(WidthClass) {
    // Redraws only when the width crosses the border between the wide and the narrow layout of the
    // body on screen, not on every change of width class; without an answer there is no body to
    // lay out again.
    if (_answer && reportWide(this) != _shownWide)
        _redraw();
}

// Works in two steps. The filter set on the report table in _dishes waits for its inner table to
// be polished and then watches that table's viewport; a press there stores the column for the
// _tapRow that follows. The event goes on to the base class, so the table still gets its press.
bool MenuReport::eventFilter(QObject* watched, QEvent* event) {
    // The painted table knows rows, not cells: the column under a press decides whether the
    // row's tap opens the repeat guests.
    if (event->type() == QEvent::ChildPolished && watched == _dishTable) {
        // ChildPolished is used because the child is fully constructed by then; at ChildAdded it
        // may still be inside its base constructor, and the cast to TabroTable would fail.
        if (auto* table = qobject_cast<TabroTable*>(static_cast<QChildEvent*>(event)->child()))
            table->viewport()->installEventFilter(this);
    } else if (event->type() == QEvent::MouseButtonPress && _dishTable && _dishTable->table() &&
               watched == _dishTable->table()->viewport()) {
        // The viewport's x is what columnAt expects. A press beside the columns gives -1, which
        // _tapRow treats as a plain tap on the row.
        _pressedColumn = _dishTable->table()->columnAt(int(static_cast<QMouseEvent*>(event)->position().x()));
    }
    return AppScreen::eventFilter(watched, event);
}

void MenuReport::_redraw() {
    tabroEmptyLayout(_barBox);
    // Cleared before the old body is dropped, so that eventFilter no longer answers events of the
    // table that is going.
    _dishTable = nullptr;
    const bool loaded = _answer.has_value();
    ReportFilterBarParams bar{.controller = &controller(),
                              .channels = true,
                              .trailing = new GoalsButton(controller(), [this] { _loader->reload(); })};
    // The export is offered only with an answer, as the rows it writes are taken from it.
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _barBox->addWidget(new ReportFilterBar(std::move(bar)));
    tabroEmptyLayout(_body);
    if (!loaded) {
        dropBody();
        return;
    }
    // Remembers which layout is being drawn; widthChanged compares later widths with it.
    _shownWide = reportWide(this);
    drawBodyAfresh();
}

// The rows are made again in the new words or colours, on the tables there.
void MenuReport::rewordAround() {
    // Cached rows hold finished words and colours. Kept, they would show the old language or theme
    // in all cells but the groups cell, the only one made anew for a cached row.
    _built.clear();
}

// Runs both for a fresh draw and for retexting. In the second case the tiles, notices and dishes
// update their kept widgets and return null, so containers and object names are made only when
// drawing.
void MenuReport::drawBody() {
    const ReportsTexts& t = Strings::of(this).reports();
    const MenuAbcReport& data = _answer->menu;
    const std::vector<size_t> order = _order();
    const auto add = [this](QWidget* part) { _parts.place(_body, [part] { return part; }); };
    add(_tiles(data));
    const std::optional<int> weeks = data.xyzWeeks;
    // The answer carries the shares of A and B only, and C is what they leave: 80 and 15 give
    // "5.00".
    QStringList note = t.menuNote(decimalText(data.abcAPct), decimalText(data.abcBPct),
                                  decimalText(_rest(data.abcAPct, data.abcBPct)), t.shareOf(_basis),
                                  data.repeatDays, data.repeatMinGuests);
    // Four weeks is the least for the XYZ groups, and the same limit stands in _notices and
    // _dishes; the three must change together. With 3 weeks the notice explains the lack and there
    // is neither this note nor the column; with no week count at all none of the three appears.
    if (weeks && *weeks >= 4)
        note << t.xyzNote(decimalText(data.xyzXPct.value_or(QString())),
                          decimalText(data.xyzYPct.value_or(QString())), *weeks);
    auto* heading = headingPart(_parts, t.menuItems(), note.join(u'\n'));
    if (!_parts.retexting())
        heading->setObjectName(u"menuNote"_s);
    add(heading);
    add(_notices(data));
    std::vector<TabroSegment> segments;
    for (const QString& code : {u"revenue"_s, u"quantity"_s, u"margin"_s})
        segments.push_back({.value = code, .label = t.abcBy(code), .key = u"abcBy-"_s + code});
    TabroSegmented::Params choiceParams{.segments = std::move(segments),
                                        .selected = _basis,
                                        .onChanged = [this](const QVariant& v) { setBasis(v.toString()); },
                                        .height = 32};
    auto* choice = _parts.part<TabroSegmented>(
        [&] {
            auto* made = new TabroSegmented(choiceParams);
            made->setObjectName(u"abcBy"_s);
            return made;
        },
        [&](TabroSegmented* kept) { kept->setParams(std::move(choiceParams)); });
    // When retexting, the kept control already stands in its row, so a new row would be a second
    // one. The stretch holds the control at the left at its own width.
    if (!_parts.retexting()) {
        auto* choiceRow = new QWidget;
        auto* choiceBox = new QHBoxLayout(choiceRow);
        choiceBox->setContentsMargins(0, 0, 0, 0);
        choiceBox->addWidget(choice);
        choiceBox->addStretch();
        _body->addWidget(choiceRow);
    }
    add(_dishes(data, order));
    if (_answer->unsold.present)
        _unsold(_answer->unsold);
}

QWidget* MenuReport::_tiles(const MenuAbcReport& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    const MenuAbcTotals& totals = data.totals;
    const MenuAbcTotals& previous = data.previousTotals;
    // Counted from the letters of the chosen basis, so the tile changes with it. A row whose
    // letter is not A, B or C is counted nowhere, and the three numbers may then add up to less
    // than the number of rows.
    int counts[3] = {0, 0, 0};
    for (qsizetype i = 0; i < data.rows.size(); ++i) {
        const QString letter = data.rows.groupOf(i, _basis);
        if (letter == u"A"_s)
            ++counts[0];
        else if (letter == u"B"_s)
            ++counts[1];
        else if (letter == u"C"_s)
            ++counts[2];
    }
    // Made ahead of the list because its object name is set below; among the tiles it still stands
    // last.
    auto* groups =
        tilePart(_parts, {.label = t.abcGroupsBy(_basis),
                             .value = u"A "_s + grouped(counts[0]) + u" · B "_s + grouped(counts[1]) +
                                      u" · C "_s + grouped(counts[2]),
                             .note = t.abcThresholds(decimalText(data.abcAPct), decimalText(data.abcBPct)),
                             .valueKey = u"abcCountsValue"_s});
    const QList<QWidget*> tiles{
        tilePart(_parts, {.label = t.itemsRevenue(),
                          .value = whole(totals.revenue),
                          .note = t.before(whole(previous.revenue))}),
        tilePart(_parts, {.label = t.soldPieces(),
                          .value = qtyOf(totals.quantity),
                          .note = t.before(qtyOf(previous.quantity))}),
        tilePart(_parts, {.label = t.colMargin(),
                          .value = whole(totals.margin),
                          .note = t.ofRevenue(percentOf(totals.marginPct, t))}),
        groups,
    };
    // By now each tilePart call has given its kept tile the new words, so there is nothing left to
    // place.
    if (_parts.retexting())
        return nullptr;
    groups->setObjectName(u"abcCounts"_s);
    return new ReportTiles(tiles);
}

// Gives a box that may hold no notice at all, or null when retexting. The notices and the button
// are still requested in that case, because that is how the kept ones get their new words.
QWidget* MenuReport::_notices(const MenuAbcReport& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    const bool drawing = !_parts.retexting();
    QWidget* box = drawing ? new QWidget : nullptr;
    QVBoxLayout* column = drawing ? new QVBoxLayout(box) : nullptr;
    if (column) {
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(8);
    }
    const auto notice = [&](TabroNoticeParams params) {
        return _parts.part<TabroNotice>([&] { return new TabroNotice(params); },
                                        [&](TabroNotice* kept) { kept->setTexts(params.title, params.text); });
    };
    const std::optional<int> weeks = data.xyzWeeks;
    if (weeks && *weeks < 4) {
        auto* shortPeriod = notice({.tone = TabroStatus::info,
                                    .title = t.xyzNeedsWeeks(*weeks),
                                    .text = t.xyzWhy(),
                                    .key = u"xyzPeriodShort"_s});
        if (column)
            column->addWidget(shortPeriod);
    }
    if (!data.repeatKnown) {
        // Made before the notice, which takes it as its trailing part on a wide screen; on a
        // narrow one the button goes into a row of its own below. When retexting it is not passed,
        // as a kept notice takes only title and text.
        auto* button = _parts.part<TabroButton>(
            [&] {
                return new TabroButton({.label = t.show90(),
                                        .action =
                                            [this] {
                                                // The filter is read at the tap, not when the notice
                                                // was drawn. The period's end stays and only its
                                                // start moves back.
                                                const QDate end = _loader->filter().value().to;
                                                setReportPeriod(controller(), ninetyDaysBefore(end), end);
                                            },
                                        .glyph = TabroIcon::named(u"calendar_today"),
                                        .kind = TabroButtonKind::secondary,
                                        .key = u"repeatLongerPeriod"_s});
            },
            [&](TabroButton* kept) { kept->setLabel(t.show90()); });
        const bool wide = reportWide(this);
        auto* longer = notice({.tone = TabroStatus::info,
                               .title = t.repeatNeedsLonger(data.repeatDays),
                               .text = t.guestNeedsTime(),
                               .trailing = wide && drawing ? button : nullptr,
                               .key = u"repeatPeriodShort"_s});
        if (column)
            column->addWidget(longer);
        if (!wide && column) {
            auto* row = new QWidget;
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->addWidget(button);
            line->addStretch();
            column->addWidget(row);
        }
    }
    return box;
}

// Sets up a table that asks for its rows one by one. The order maps a position on screen to an
// index in the answer, and both the row maker and the cache work with that index.
QWidget* MenuReport::_dishes(const MenuAbcReport& data, const std::vector<size_t>& order) {
    const ReportsTexts& t = Strings::of(this).reports();
    const std::optional<int> weeks = data.xyzWeeks;
    const bool xyz = weeks && *weeks >= 4;
    const bool repeatKnown = data.repeatKnown;
    // Shared with the answer, not copied: a table outliving it still makes its rows.
    const MenuAbcRows list = data.rows;
    ReportTableParams table{.columns = {{t.colItem(), 2.2},
                                        {t.colSold(), 0.8, true},
                                        {t.colRevenue(), 1, true},
                                        {t.colMargin(), 1, true},
                                        {t.colGroups(), 1.3},
                                        {t.colAdvice(), 1.6},
                                        {t.colOrderedAgain(), 1.3}},
                            .emptyText = t.noSales()};
    // Added after the seven fixed columns, so their positions stay the same with and without it;
    // the row maker replaces the groups cell by its index 4.
    if (xyz)
        table.columns.push_back({t.colXyz(), 0.9});
    // Only the groups cell follows the basis: the other cells are made once per answer, and a
    // row only when the table first shows it.
    if (_built.size() != size_t(list.size()))
        _built.assign(size_t(list.size()), std::nullopt);
    // A new token on each call expires the one before. A row maker left in an older table then
    // neither reads nor fills the cache, which may by now belong to another answer.
    _builtToken = std::make_shared<int>(0);
    const std::weak_ptr<int> token = _builtToken;
    // Copied, so the rows of this table keep to the basis it was made for even when _basis changes
    // before the table is replaced.
    const QString basis = _basis;
    const auto make = [this, list, repeatKnown, xyz, basis, token](size_t index) -> ReportRow {
        const ReportsTexts& t = Strings::of(this).reports();
        const TabroTheme& th = theme();
        const MenuAbcRow& row = list.at(qsizetype(index));
        const auto groupsCell = [&] {
            const MenuAbcGroups& groups = row.groups;
            const MenuAbcGroups& previousGroups = row.previousGroups;
            QString wasLetter;
            // The former letter is shown only where it differs under the chosen basis: B before
            // and A now gives a "was B" detail, A both times gives none.
            if (previousGroups.present && previousGroups.of(basis) != groups.of(basis))
                wasLetter = t.was(previousGroups.of(basis));
            // The three letters as badges; the text is what a reader hears.
            report::ReportCell cell{.text = groups.revenue + u" · "_s + groups.quantity + u" · "_s + groups.margin,
                                    .weight = 600,
                                    .detail = wasLetter};
            for (const QString& of : {u"revenue"_s, u"quantity"_s, u"margin"_s}) {
                const QString letter = groups.of(of);
                cell.badges.push_back({letter, abcTone(letter)});
            }
            return cell;
        };
        // The token is checked first, so an outdated maker does not touch _built at all.
        const bool kept = !token.expired() && index < _built.size();
        if (kept && _built[index]) {
            // The copy is changed and the cached row is left as it was. Its subtitle needs no
            // change, because it names the letters of all three bases.
            ReportRow out = *_built[index];
            out.cells[4] = groupsCell();
            return out;
        }
        const QString name = dishNameOf(row);
        const MenuAbcGroups& groups = row.groups;
        const QString letters = groups.revenue + u" · "_s + groups.quantity + u" · "_s + groups.margin;
        // REMOVE is coloured as a problem, LOWER_COST and RAISE_SALES as attention and KEEP in the
        // soft tone; any other code falls back to the plain text colour.
        const QString& code = row.adviceCode;
        const QColor adviceColour = code == u"REMOVE"_s ? th.problem.foreground
                                    : (code == u"LOWER_COST"_s || code == u"RAISE_SALES"_s)
                                        ? th.attention.foreground
                                    : code == u"KEEP"_s ? th.palette.onSoft
                                                        : th.neutrals.text;
        // A dish alone in its category has no average to be compared with, so the text says that
        // instead.
        const QString perSale = t.perSale(whole(row.marginPerSale),
                                          row.inCategory ? t.categoryAverage(whole(row.categoryAverageMarginPerSale))
                                                         : t.oneInCategory());
        const RepeatTexts repeat = repeatOf(row, repeatKnown, t);
        const QString sold = qtyOf(row.quantity);
        const QString soldBefore = qtyOf(row.previousQuantity);
        const QString revenue = whole(row.revenue);
        std::vector<report::ReportCell> cells{
            report::nameCell(name, row.category),
            report::nameCellRight(sold, t.was(soldBefore)),
            report::nameCellRight(revenue, t.was(whole(row.previousRevenue))),
            report::nameCellRight(whole(row.margin), row.noRecipe ? t.noRecipeShort() : percentOf(row.marginPct, t)),
            groupsCell(),
            report::ReportCell{.text = row.adviceText,
                               .weight = 500,
                               .color = adviceColour,
                               .detail = perSale},
            report::ReportCell{.text = repeat.headline,
                               .weight = repeat.strong ? 600 : 400,
                               .color = repeat.strong ? th.neutrals.text : th.neutrals.muted,
                               .detail = repeat.detail},
        };
        if (row.repeat.guests.value_or(0) != 0) {
            // With guests the headline is a button that opens them.
            report::ReportCell& cell = cells.back();
            cell.pressKey = u"repeat-"_s + row.variantId;
            // The row is captured by value, so the press still has its data after the answer has
            // been replaced.
            cell.onPress = [this, row] { _openRepeat(row); };
        }
        QString subtitle = t.menuRowSubtitle(letters, row.adviceText, perSale, sold, soldBefore, repeat.headline,
                                             repeat.detail);
        const MenuXyz& xyzOf = row.xyz;
        // The subtitle names the XYZ group whenever the row has one, while the cell is added only
        // when the column is there. Under four weeks a row can thus carry the group in its
        // subtitle alone.
        if (xyzOf.present) {
            const QString variation =
                xyzOf.variation ? t.xyzVariation(percentOf(xyzOf.variation, t)) : t.xyzNoSales();
            subtitle += u" · "_s + t.xyzOfRow(xyzOf.group) + u", "_s + variation;
            if (xyz)
                cells.push_back({.text = xyzOf.group,
                                 .weight = 600,
                                 .detail = variation,
                                 .badges = {{xyzOf.group, XyzBadge::tone(xyzOf.group)}}});
        } else if (xyz) {
            // An empty cell keeps the row at eight cells, matching the eight columns.
            cells.push_back({});
        }
        ReportRow made{.id = row.variantId,
                       .cells = std::move(cells),
                       .title = name,
                       .subtitle = subtitle,
                       .value = revenue,
                       .onTap = [this, row, repeatKnown] { _tapRow(row, repeatKnown); }};
        // Stored under the answer's index, not the position on screen, so after a change of basis
        // the same dish finds its row again at its new place.
        if (kept)
            _built[index] = made;
        return made;
    };
    table.rowCount = int(order.size());
    // The order is captured by value because the vector passed in is gone by the time the table
    // asks for rows.
    table.makeRow = [make, order](int i) { return make(order[size_t(i)]); };
    table.twoLines = true;
    _dishTable = _parts.part<ReportTable>(
        [&] {
            auto* made = new ReportTable(table);
            made->setObjectName(u"abcTable"_s);
            // Lets eventFilter see the inner table being polished; without it no column would be
            // recorded and a tap on a row would always open the orders.
            made->installEventFilter(this);
            return made;
        },
        [&](ReportTable* kept) { kept->setParams(std::move(table)); });
    return _parts.retexting() ? nullptr : new TabroPanel({.child = _dishTable, .padding = QMargins(16, 6, 16, 8)});
}

void MenuReport::_openRepeat(const MenuAbcRow& row) {
    spawn(showRepeatGuests(this, controller(), _loader->filter().value(), dishNameOf(row), row.variantId));
}

void MenuReport::_tapRow(const MenuAbcRow& row, bool repeatKnown) {
    // The stored column is used up by the tap, so a later tap that came without a mouse press is
    // not judged by an old column.
    const int column = std::exchange(_pressedColumn, -1);
    const ReportFilter filter = _loader->filter().value();
    const QString name = dishNameOf(row);
    const QString variantId = row.variantId;
    BusinessController* c = &controller();
    // Used at once for a tap on the repeat column, or later from the action in the orders list. It
    // therefore holds the filter, name and id by value, as they were at the tap.
    const auto openRepeat = whileOwnerLives(this, [this, c, filter, name, variantId] {
        spawn(showRepeatGuests(this, *c, filter, name, variantId));
    });
    // Without guests a tap on this column falls through to the dish's orders, like a tap anywhere
    // else in the row.
    if (column == repeatColumn && row.repeat.guests.value_or(0) != 0) {
        openRepeat();
        return;
    }
    ReportOrdersOptions options{.filters = FigureFilters().id(u"variant"_s, variantId)};
    // The way on to the repeat guests is offered only when the period is long enough for them to
    // be known.
    if (repeatKnown)
        options.action =
            ReportOrdersAction{.label = Strings::of(this).reports().whoOrderedAgain(), .onTap = openRepeat};
    spawn(showReportOrders(this, controller(), filter, name, std::move(options)));
}

void MenuReport::_unsold(const UnsoldReport& unsold) {
    const ReportsTexts& t = Strings::of(this).reports();
    const int days = unsold.days;
    const auto add = [this](QWidget* part) { _parts.place(_body, [part] { return part; }); };
    add(headingPart(_parts, t.unsoldTitle(days), t.unsoldNote()));
    ReportTableParams unsoldTable{.columns = {{t.colItem(), 2},
                                              {t.colBranch(), 1.4},
                                              {t.colLastSale(), 1},
                                              {t.colDaysUnsold(), 1, true}},
                                  .emptyText = t.noSuchItems()};
    const ReportFilter current = _loader->filter().value();
    for (const UnsoldDish& row : unsold.unsold) {
        const QString name = dishNameOf(row);
        const QString& branch = row.restaurantName;
        const QString& restaurantId = row.restaurantId;
        const QString& variantId = row.variantId;
        const QDate last = row.lastSoldOn;
        const std::optional<QString>& without = row.daysWithout;
        // The id joins branch and dish, since the same dish can be unsold in several branches. A
        // row without a last sale says so in words built from the days looked back: with 30 days,
        // earlier than 30 in the date column and, if the day count is missing too, more than 30
        // there.
        ReportRow line{
            .id = u"unsold-"_s + restaurantId + u'-' + variantId,
            .cells = {report::nameCell(name, row.category), report::numCell(branch),
                      report::numCell(last.isValid() ? dmyDate(last) : t.earlierThan(days)),
                      report::numCell(without ? *without : t.moreThan(grouped(days)), std::nullopt, true)},
            .title = name,
            .subtitle =
                branch + u" · "_s + (last.isValid() ? t.lastSaleOn(dmyDate(last)) : t.noSalesLonger(days)),
            .value = without ? std::optional(t.daysShort(without->toInt())) : std::nullopt};
        // Only a row with a known last sale can be tapped. It opens the orders of that single day
        // in that one branch, whatever period and scope the report's own filter has.
        if (last.isValid()) {
            ReportFilter filter{.from = last, .to = last, .scope = {.restaurantId = restaurantId}};
            line.onTap = [this, filter, name, variantId] {
                spawn(showReportOrders(this, controller(), filter,
                                       Strings::of(this).reports().lastSaleTitle(name),
                                       {.filters = FigureFilters().id(u"variant"_s, variantId)}));
            };
        }
        unsoldTable.rows.push_back(std::move(line));
    }
    auto* unsoldView = tablePart(_parts, std::move(unsoldTable), u"unsoldTable"_s);
    _parts.place(_body, [unsoldView] { return new TabroPanel({.child = unsoldView, .padding = QMargins(16, 6, 16, 8)}); });

    const QString maxHours = unsold.stopListMaxHours.value_or(QString());
    add(headingPart(_parts, t.stopTitle(maxHours.toInt()), t.stopNote()));
    ReportTableParams stopTable{
        .columns = {{t.colItem(), 2}, {t.colBranch(), 1.4}, {t.colReason(), 1.6}, {t.colInStop(), 1, true}},
        .emptyText = t.noSuchItems()};
    for (const StopListEntry& row : unsold.stopList) {
        const QString name = dishNameOf(row);
        const QString& branch = row.restaurantName;
        const QString& reason = row.reason;
        // Shown under the dish's name and again at the end of the subtitle, so it is made once.
        const QString since = t.since(dmy(QVariant(row.since)));
        const QString hours = row.hours.value_or(QString());
        // The id includes the channel as well, because one dish can be stopped in the same branch
        // on more than one channel.
        stopTable.rows.push_back(ReportRow{
            .id = u"stop-"_s + row.restaurantId + u'-' + row.variantId + u'-' + row.channel,
            .cells = {report::nameCell(name, since), report::numCell(branch),
                      report::numCell(reason.isEmpty() ? t.noReasonCap() : reason),
                      report::numCell(hours, std::nullopt, true)},
            .title = name,
            .subtitle = branch + u" · "_s + (reason.isEmpty() ? t.noReason() : reason) + u" · "_s + since,
            .value = t.hoursShort(hours.toInt())});
    }
    auto* stopView = tablePart(_parts, std::move(stopTable), u"stopTable"_s);
    _parts.place(_body, [stopView] { return new TabroPanel({.child = stopView, .padding = QMargins(16, 6, 16, 8)}); });
}

QStringList MenuReport::excelHeader() const {
    return Strings::of(this).reports().menuColumns();
}

// One row per dish in the order on screen, so the file follows the chosen basis. The 19 values
// must stay in the order of the header's columns, as nothing here ties a value to its heading but
// its place.
QList<QVariantList> MenuReport::excelRows() const {
    QList<QVariantList> out;
    for (const MenuAbcRow& row : orderedRows()) {
        out << QVariantList{dishNameOf(row),
                            row.category,
                            excelNumber(row.quantity),
                            excelNumber(row.revenue),
                            excelNumber(row.cost),
                            excelNumber(row.margin),
                            excelNumber(row.marginPerSale),
                            row.groups.revenue,
                            row.groups.quantity,
                            row.groups.margin,
                            excelNumber(row.previousQuantity),
                            excelNumber(row.previousRevenue),
                            row.adviceText,
                            excelNumber(row.repeat.sharePct),
                            excelNumber(countText(row.repeat.repeated)),
                            excelNumber(countText(row.repeat.guests)),
                            excelNumber(row.repeat.categorySharePct),
                            row.xyz.group,
                            excelNumber(row.xyz.variation)};
    }
    return out;
}

void MenuReport::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Header and rows are gathered here, before the wait, so the file holds the answer and
        // basis of the moment the export began.
        auto saveCall = exportExcel(this, controller(), Strings::of(this).reports().menuFile(), excelHeader(),
                                    excelRows());
        co_await ticket.step(saveCall);
    });
}

QWidget* menuReportPage(BusinessController& c) {
    // Checked before the report is made, because its constructor already sets up the loader;
    // without the right no MenuReport exists at all.
    if (!AnalyticsApi::canSeeAnalytics(c))
        return new NoRightsPage;
    return new MenuReport(c);
}

#include "moc_menu_report.cpp"
