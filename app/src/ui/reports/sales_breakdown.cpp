/*
 * Shows a sales report by dish or by station as a filterable table or bar chart, with export,
 * print and the order lines behind a row. Filter picks change the shared state and go through
 * _load(), which clears the old answer, reads a new one and calls redraw(); view, sort and
 * table/chart switches only redraw. The table is planned first as light entries in _plan(), and
 * _planned() makes the full rows when they are asked for. Tapping a chart bar opens
 * SalesLinesSheet, which pages through lines and can show one order's receipt.
 * salesBreakdownPage() connects it all to the report filter and the language.
 */
#include "ui/reports/sales_breakdown.h"
#include "ui/common/controller_texts.h"
#include "ui/common/retext.h"

#include "async/owner_watch.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/reports/analytics_api.h"
#include "state/reports/report_filter.h"
#include "theme/tabro_theme_data.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/error_message.h"
#include "ui/common/guard.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/theme_inks.h"
#include "ui/common/value_texts.h"
#include "ui/common/wrap_layout.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/sales_breakdown_forms.h"
#include "ui/reports/sales_export.h"
#include "ui/reports/sales_filter_words.h"
#include "ui/reports/sales_row_maker.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/context_menu.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/tabro_spinner.h"
#include "widgets/workspace.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <boost/multiprecision/cpp_int.hpp>

#include <algorithm>
#include <numeric>

using namespace Qt::StringLiterals;
using namespace sales_forms;

namespace {

// A decimal text as a whole number of ten-thousandths; none when it is no decimal.
boost::multiprecision::cpp_int exact(const std::optional<QString>& value) {
    // The integer and fraction digits are joined after padding or cutting the fraction to four
    // places: "12.5" becomes 12 and 5000, so 125000, and "12.34567" is cut, not rounded, to
    // 123456. A missing value gives 0, and so does text outside the pattern, such as a number with
    // spaces between its digits, so callers can't tell these from a real zero.
    static const QRegularExpression form(QRegularExpression::anchoredPattern(u"(-?)(\\d*)(?:\\.(\\d*))?"_s));
    const QString text = value.value_or(u"0"_s).trimmed();
    const QRegularExpressionMatch m = form.match(text);
    // Both digit groups are optional in the pattern, so an empty text, "-" and "." match it too;
    // this second test sends them to 0 before any number is built.
    if (!m.hasMatch() || (m.captured(2).isEmpty() && m.captured(3).isEmpty()))
        return 0;
    // Four zeros are appended before the cut, so a short or absent fraction is filled up: "5"
    // becomes "5000" and nothing becomes "0000". Equal scale is what lets two results be compared
    // as plain integers.
    const QString fraction = QString(m.captured(3) + u"0000"_s).left(4);
    const QString digits = (m.captured(2).isEmpty() ? u"0"_s : m.captured(2)) + fraction;
    boost::multiprecision::cpp_int n(digits.toStdString());
    return m.captured(1).isEmpty() ? n : boost::multiprecision::cpp_int(-n);
}

// A row without a key gives an empty id; in a lines query that empty value is left out again by
// SalesLinesSheet::_q().
QString idOf(const SalesRow& row) {
    return row.key.value_or(QString());
}

// The content widget is resized with the viewport and horizontal scrolling is off, so whatever is
// set into this area has to fit or wrap within the width it gets. The scroll area belongs to the
// owner.
QScrollArea* scrollingColumn(QWidget* owner) {
    auto* layout = new QVBoxLayout(owner);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(owner);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    layout->addWidget(scroll);
    return scroll;
}

// The text format is fixed to plain, so characters such as "<" or "&" are shown as they are and
// not read as markup. The object name is set only when a key is given.
QLabel* textLabel(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
                  const QString& key = {}) {
    QLabel* label = tabroMakeLabel(parent, text);
    label->setTextFormat(Qt::PlainText);
    tabroStyleLabel(label, size, weight, color);
    if (!key.isEmpty())
        label->setObjectName(key);
    return label;
}

} // namespace

// ---- Chart -------------------------------------------------------------------------------------

SalesChart::SalesChart(QString title, std::vector<Bar> bars, int rest, QWidget* parent)
    : TabroPaintedList(parent), _title(std::move(title)), _bars(std::move(bars)), _rest(rest) {
    // The largest value has to be known before rowsChanged(), since the bar widths are scaled by
    // it, and the parts have to exist by then because rowParts() hands out pointers into them.
    setObjectName(u"salesChart"_s);
    for (const Bar& bar : _bars)
        _largest = std::max(_largest, bar.value);
    _makeParts();
    rowsChanged();
}

// One pressable part per bar, in the order of _bars, so the same index serves both vectors.
// rowParts() gives out addresses of these elements: a rebuild makes the earlier ones invalid,
// which is why both callers follow it with rowsChanged(). Tooltip and accessible name use the same
// words as spokenRow().
void SalesChart::_makeParts() {
    _parts.clear();
    _parts.reserve(_bars.size());
    for (const Bar& bar : _bars) {
        const QString spoken = bar.label + u", "_s + bar.amount;
        _parts.push_back({.key = bar.key,
                          .kind = TabroPartKind::bar,
                          .tooltip = spoken,
                          .accessibleName = spoken,
                          .onPress = bar.onTap});
    }
}

// The title row and the closing "rest" row have no part: the first falls below the range of bars
// and the second above it. The part's rectangle is the painted bar itself, not the whole row.
std::vector<TabroPlacedPart> SalesChart::rowParts(int row, const QRect& box) const {
    const int bar = barIndex(row);
    if (bar < 0 || bar >= int(_parts.size()))
        return {};
    return {{&_parts[size_t(bar)], QRectF(barIn(box, bar))}};
}

// Replaces everything in place, so the chart widget survives a new answer or language. The maximum
// is set back to 0 first; otherwise a large bar of the previous data would keep the new ones too
// short.
void SalesChart::setBars(QString title, std::vector<Bar> bars, int rest) {
    _title = std::move(title);
    _bars = std::move(bars);
    _rest = rest;
    _largest = 0;
    for (const Bar& bar : _bars)
        _largest = std::max(_largest, bar.value);
    _makeParts();
    rowsChanged();
}

// Row 0 is the title, bar n sits in row n + 1, and a last row is added when some rows were left
// out. Ten bars with a rest of 4 make 12 rows, 0 to 11, with row 11 as the closing text.
int SalesChart::rowCount() const {
    return 1 + int(_bars.size()) + (_rest > 0 ? 1 : 0);
}

// Scaled against the largest bar: with 500 pixels available and a largest value of 200, a value of
// 50 takes 125 pixels and a value of 1 would take 2.5, so it gets the minimum of 4. That minimum
// also matches the 4-pixel corner in paintRow(); a narrower bar would make the outline run back
// past its left edge.
double SalesChart::barWidth(int bar, double available) const {
    if (_largest <= 0)
        return 4;
    return std::max(4.0, available * _bars[size_t(bar)].value / _largest);
}

// These heights have to agree with the offsets in barIn() and paintRow(). With a text line of 20
// pixels a wide row is 6 + 20 + 6 = 32, text and bar side by side, and a narrow row is 6 + 20 + 6
// + 14 + 6 = 52, with the bar under the text. The 10 extra pixels of the title lie below it and
// the 8 of the rest line above it.
int SalesChart::measureRow(int row, int width) const {
    const QFontMetricsF label(tabroKitFont(14, 400));
    if (row == 0)
        return int(std::ceil(QFontMetricsF(tabroKitFont(15, 700)).height())) + 10;
    if (barIndex(row) >= int(_bars.size()))
        return 8 + int(std::ceil(QFontMetricsF(tabroKitFont(13, 400)).height()));
    const int line = int(std::ceil(label.height()));
    return wideLine(width) ? 6 + std::max(line, 14) + 6 : 6 + line + 6 + 14 + 6;
}

// A wide row is split into a 260 label, a gap of 12, the bar, a gap of 12 and a 130 amount, which
// leaves the row's width less 414: a row of 1000 gives the longest bar 586. Below 414 the space is
// held at 0 and bars fall to their minimum width.
QRect SalesChart::barIn(const QRect& box, int bar) const {
    if (wideLine(box.width())) {
        const int left = box.left() + 260 + 12;
        const int available = std::max(0, box.width() - 260 - 12 - 12 - 130);
        const int h = box.height();
        return QRect(left, box.top() + (h - 14) / 2, int(std::round(barWidth(bar, available))), 14);
    }
    // QRect::bottom() is the last pixel inside the box, hence the + 1. In a narrow row of 52
    // starting at 0, bottom is 51 and the bar starts at 32, right after the 6 + 20 + 6 above it,
    // with 6 pixels left below.
    return QRect(box.left(), box.bottom() - 6 - 14 + 1, int(std::round(barWidth(bar, box.width()))), 14);
}

// The same geometry as in painting, for a bar counted from 0; the + 1 steps over the title row.
QRect SalesChart::barRect(int bar) const {
    return barIn(rowRect(bar + 1), bar);
}

// Title and rest line return early, so the code after them can index _bars without a further
// check. The offsets cut from the box here are the paddings that measureRow() added.
void SalesChart::paintRow(QPainter& p, int row, const QRect& box, const TabroRowState& state) {
    p.setRenderHint(QPainter::Antialiasing);
    const TabroTheme& t = theme();
    if (row == 0) {
        p.setFont(tabroKitFont(15, 700));
        p.setPen(t.neutrals.text);
        p.drawText(box.adjusted(0, 0, 0, -10), Qt::AlignLeft | Qt::AlignVCenter, _title);
        return;
    }
    const int bar = barIndex(row);
    if (bar >= int(_bars.size())) {
        p.setFont(tabroKitFont(13, 400));
        p.setPen(t.neutrals.muted);
        p.drawText(box.adjusted(0, 8, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   Strings::of(this).reports().salesChartRest(_rest));
        return;
    }
    const Bar& b = _bars[size_t(bar)];
    // The tint covers the whole row although the part's rectangle is just the bar. It doubles from
    // 4 to 8 percent while pressed, and a row neither hovered nor current gets none, pressed or
    // not.
    if (state.hovered || state.current) {
        QColor tint = t.neutrals.text;
        tint.setAlphaF(state.pressed ? 0.08 : 0.04);
        QPainterPath path;
        path.addRoundedRect(QRectF(box), 8, 8);
        p.fillPath(path, tint);
    }
    const QFont labelFont = tabroKitFont(14, 400);
    const QFont amountFont = tabroKitFont(14, 600);
    const QFontMetricsF labelM(labelFont);
    const QRect barBox = barIn(box, bar);
    if (wideLine(box.width())) {
        p.setFont(labelFont);
        p.setPen(t.neutrals.text);
        p.drawText(QRect(box.left(), box.top(), 260, box.height()), Qt::AlignLeft | Qt::AlignVCenter,
                   labelM.elidedText(b.label, Qt::ElideRight, 260));
        p.setFont(amountFont);
        // The right edge is inclusive as well, so right() - 130 + 1 makes the column end exactly
        // at the row's edge.
        p.drawText(QRect(box.right() - 130 + 1, box.top(), 130, box.height()),
                   Qt::AlignRight | Qt::AlignVCenter, b.amount);
    } else {
        const int line = int(std::ceil(labelM.height()));
        const QRect top(box.left(), box.top() + 6, box.width(), line);
        p.setFont(amountFont);
        p.setPen(t.neutrals.text);
        // The amount is measured first and keeps its full width; the label gets what remains less
        // a gap of 12 and is shortened with an ellipsis. A name of great length can thus never
        // cover the sum.
        const int amountWidth = int(std::ceil(QFontMetricsF(amountFont).horizontalAdvance(b.amount)));
        p.drawText(top, Qt::AlignRight | Qt::AlignVCenter, b.amount);
        p.setFont(labelFont);
        p.drawText(top.adjusted(0, 0, -amountWidth - 12, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   labelM.elidedText(b.label, Qt::ElideRight, std::max(0, box.width() - amountWidth - 12)));
    }
    // Square on the left, rounded on the right.
    QPainterPath path;
    // Only the two right corners are curved, each by 4 pixels, so the bar looks as if it grows out
    // of a straight axis on the left.
    const QRectF r(barBox);
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - 4, r.top());
    path.quadTo(r.topRight(), QPointF(r.right(), r.top() + 4));
    path.lineTo(r.right(), r.bottom() - 4);
    path.quadTo(r.bottomRight(), QPointF(r.right() - 4, r.bottom()));
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.fillPath(path, t.action());
}

// Gives the row's words for reading aloud, so it follows the same three cases as paintRow():
// title, rest line, then label and amount. A new kind of row has to be added in both places and in
// measureRow().
QString SalesChart::spokenRow(int row) const {
    if (row == 0)
        return _title;
    const int bar = barIndex(row);
    if (bar >= int(_bars.size()))
        return Strings::of(this).reports().salesChartRest(_rest);
    return _bars[size_t(bar)].label + u", "_s + _bars[size_t(bar)].amount;
}

// The column is ignored, as a row acts as one. The lower bound excludes the title, the upper one
// the rest line, and a bar without a handler isn't pressable either.
bool SalesChart::pressable(int row, int) const {
    const int bar = barIndex(row);
    return bar >= 0 && bar < int(_bars.size()) && bool(_bars[size_t(bar)].onTap);
}

// Checks again before indexing, since a press on the title or the rest line would otherwise reach
// outside _bars or call an empty function.
void SalesChart::pressRow(int row, int) {
    if (pressable(row, -1))
        _bars[size_t(barIndex(row))].onTap();
}

// ---- Breakdown ---------------------------------------------------------------------------------

SalesBreakdown::SalesBreakdown(BusinessController& controller, SalesBreakdownInputs inputs, QWidget* parent)
    : TabroControl(parent), _c(controller), _in(std::move(inputs)) {
    // The widgets have to be made first because _load() redraws at once and writes to them.
    // _lists() comes before _load() and marks itself as running, so _load() doesn't start the same
    // three reads a second time.
    setObjectName(u"salesBreakdown"_s);
    _make();
    _lists();
    _load();
}

const ReportsTexts& SalesBreakdown::texts() const {
    return Strings::of(this).reports();
}

// A maker is built for each use from the current texts, inputs and state, so none is held across a
// change of language or filter. Its two callbacks lead back into this widget: one opens the order
// lines, the other opens or closes a station.
SalesRowMaker SalesBreakdown::_maker() const {
    SalesBreakdown* self = actions();
    return SalesRowMaker(
        texts(), _in, _s,
        {.lines = [self](const QString& title, const SalesRow& row,
                         const std::optional<QString>& station) { self->_lines(title, row, station); },
         .toggleStation = [self](const QString& key) { self->_toggleStation(key); }});
}

std::vector<ReportColumn> SalesBreakdown::_columns() const {
    return _maker().columns();
}

// Mode, period and scope decide what is read, so a change in one of them starts a new load. A
// different place name alone, as after a change of language, is just stored: the answer, the open
// stations and the table stay as they are.
void SalesBreakdown::setInputs(SalesBreakdownInputs inputs) {
    const bool reload = inputs.mode != _in.mode || inputs.from != _in.from || inputs.to != _in.to ||
                        inputs.cityId != _in.cityId || inputs.restaurantId != _in.restaurantId;
    _in = std::move(inputs);
    if (reload)
        _load();
}

// Builds the parameters shared by the main read, the dishes of one station and the order lines;
// `by` is left out for the lines. Filters that aren't set add no parameter.
ApiQuery SalesBreakdown::_query(const std::optional<QString>& by,
                                const std::optional<QString>& station) const {
    ApiQuery q{{u"from"_s, _in.from}, {u"to"_s, _in.to}};
    if (_in.cityId)
        q.append({u"cityId"_s, *_in.cityId});
    if (_in.restaurantId)
        q.append({u"restaurantId"_s, *_in.restaurantId});
    // A station passed in wins over the picked one, so opening a station's row asks for that row's
    // station. Without it the filter's own choice applies.
    if (const std::optional<QString> s = station ? station : _s.station)
        q.append({u"stationId"_s, *s});
    if (_s.category)
        q.append({u"categoryId"_s, *_s.category});
    if (_s.dish)
        q.append({u"productId"_s, *_s.dish});
    if (by)
        q.append({u"by"_s, *by});
    // With exactly two types chosen and _noRevenue() false the parameter is omitted. Otherwise the
    // chosen types are listed by walking kDocOrder and not the set itself: a QSet has no fixed
    // order, and the same choice should give the same text.
    if (_s.docTypes.size() != 2 || _noRevenue()) {
        QStringList chosen;
        for (const QString& type : kDocOrder)
            if (_s.docTypes.contains(type))
                chosen.append(type);
        q.append({u"docTypes"_s, chosen.join(u',')});
    }
    // The row options end here for stations, matching _filters(), which hides their button in that
    // mode. The mode of the widget counts, not `by`: the dishes read for an opened station are
    // asked without these options too.
    if (_in.mode == u"station")
        return q;
    if (_s.rowOptions.contains(u"combos"_s))
        q.append({u"combos"_s, u"LINE"_s});
    // Modifiers and gifts share one parameter: both chosen give "MODIFIERS,GIFTS", one gives its
    // own word, and with neither the parameter is absent. Combos travel separately above.
    QStringList split;
    if (_s.rowOptions.contains(u"modifiers"_s))
        split.append(u"MODIFIERS"_s);
    if (_s.rowOptions.contains(u"gifts"_s))
        split.append(u"GIFTS"_s);
    if (!split.isEmpty())
        q.append({u"split"_s, split.join(u',')});
    return q;
}

// A three-way result, -1, 0 or 1, on the scaled integers and not on floating-point numbers.
// Missing and unreadable texts count as 0 here as well.
int SalesBreakdown::_cmp(const std::optional<QString>& a, const std::optional<QString>& b) {
    const auto x = exact(a);
    const auto y = exact(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

// Drops everything that belonged to the old answer, opened stations included, before the read
// starts. With neither answer nor error left, the redraw below shows the spinner, so old figures
// don't stand under new filters.
void SalesBreakdown::_load() {
    // The count of loads keys what a load makes; its answer needs none: a newer load overtakes it.
    ++_s.loadCounter;
    _s.answer.reset();
    _s.error.reset();
    _s.expanded.clear();
    // Filter lists that failed earlier get another try along with this load. The second flag keeps
    // a running attempt from being doubled.
    if (_listsWanted && !_listsLoading)
        _lists();
    redraw();
    _calls.run(u"load"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<SalesAnswer> answer;
        std::optional<QString> failure;
        // Ends with either an answer or a failure text, and both are stored, so one of them is
        // emptied on each pass. An ApiException brings its own message; anything else is turned
        // into words by errorMessage().
        try {
            auto salesCall = AnalyticsApi::sales(_c, _query(_in.mode));
            answer = co_await ticket.step(salesCall);
        } catch (const TabroFlowEnded&) {
            // Has to stand before the catch-all: caught there, the end of the flow would become an
            // error text, and the code below would go on to write the state and redraw.
            throw;
        } catch (const ApiException& e) {
            failure = e.message;
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        // Written together after the try block, then drawn once. body() looks at the error first
        // and at the answer second.
        _s.answer = answer;
        _s.error = failure;
        redraw();
    });
}

namespace {
// A filter list, or none when it could not be read.
QCoro::Task<std::optional<QList<SalesFilterEntry>>> quietList(BusinessController& c, QString path) {
    // Failures end as an empty optional without a message, because the report itself works without
    // its filter lists. The path is taken by value so that the coroutine owns it; a reference
    // could outlive the caller's string once the coroutine is suspended.
    try {
        auto listCall = AnalyticsApi::salesFilterList(c, std::move(path));
        co_return co_await std::move(listCall);
    } catch (...) {
        co_return std::nullopt;
    }
}
} // namespace

void SalesBreakdown::_lists() {
    // Set before the calls begin and cleared when all three have ended. _listsWanted remains true
    // until one attempt brings all three lists, and that is what makes _load() come back here.
    _listsLoading = true;
    _calls.run(u"lists"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The three start together; failed ones are asked again with the next load.
        auto stationsCall = quietList(_c, u"/production-stations"_s);
        auto categoriesCall = quietList(_c, u"/menu-categories"_s);
        auto productsCall = quietList(_c, u"/products"_s);
        // Awaited one after another although they already run side by side, so the wait is about
        // that of the slowest, not the sum of the three.
        const std::optional<QList<SalesFilterEntry>> stations = co_await ticket.step(stationsCall);
        const std::optional<QList<SalesFilterEntry>> categories = co_await ticket.step(categoriesCall);
        const std::optional<QList<SalesFilterEntry>> products = co_await ticket.step(productsCall);
        // Cleared before the check below; if it were cleared after the early exit, a failed
        // attempt would still count as running and block later tries.
        _listsLoading = false;
        // The lists are taken together or not at all: when one is missing, the two that came are
        // dropped and the menus stay as they were.
        if (!stations || !categories || !products)
            co_return;
        _listsWanted = false;
        _s.stations = *stations;
        _s.categories = *categories;
        _s.products = *products;
        redraw();
    });
}

// The one way for a filter that affects the read: change the state, then load with it. Since
// loading clears the open stations, a pick closes them as well.
void SalesBreakdown::_set(const std::function<void(SalesBreakdownState&)>& change) {
    change(_s);
    _load();
}

// ---- Filter texts and menus --------------------------------------------------------------------

QString SalesBreakdown::_stationLabel() const {
    // The texts on the filter buttons and the entries of their menus come from SalesFilterWords;
    // this method and its neighbours just forward to it.
    return _words().station();
}

QString SalesBreakdown::_categoryLabel() const {
    return _words().category();
}

QString SalesBreakdown::_dishLabel() const {
    return _words().dish();
}

QString SalesBreakdown::_docsLabel() const {
    return _words().docs();
}

QString SalesBreakdown::_rowsLabel() const {
    return _words().rows();
}

QList<std::pair<QString, QString>> SalesBreakdown::stationItems() const {
    return _words().stationItems();
}

QList<std::pair<QString, QString>> SalesBreakdown::categoryItems() const {
    return _words().categoryItems();
}

QList<std::pair<QString, QString>> SalesBreakdown::dishItems() const {
    return _words().dishItems();
}

// Made anew on each call from the current texts and state, so the wording follows the language and
// the picks without any refresh.
SalesFilterWords SalesBreakdown::_words() const {
    return SalesFilterWords(texts(), _s);
}

// An empty value is the menu's entry for all stations and clears the filter, so _query() then
// sends no stationId. Category and dish treat it alike.
void SalesBreakdown::pickStation(const QString& value) {
    _set([value](SalesBreakdownState& s) { s.station = noneIfEmpty(value); });
}

// Category and dish are sent together, so a dish outside the new category would ask for an
// impossible pair. With dish 7 of category 2 picked, choosing category 3 clears the dish, while
// choosing category 2 or all categories keeps it.
void SalesBreakdown::pickCategory(const QString& value) {
    _set([value](SalesBreakdownState& s) {
        s.category = noneIfEmpty(value);
        if (!s.category || !s.dish)
            return;
        bool inside = false;
        // Both ids have to match within one product. A dish that the loaded list doesn't contain
        // counts as outside and is cleared.
        for (const SalesFilterEntry& product : s.products)
            if (product.id == s.dish && product.categoryId == s.category)
                inside = true;
        if (!inside)
            s.dish.reset();
    });
}

void SalesBreakdown::pickDish(const QString& value) {
    _set([value](SalesBreakdownState& s) { s.dish = noneIfEmpty(value); });
}

// Toggles one type on a copy: QSet::remove() returns false when the type wasn't there, and then it
// is added. With A and B chosen, picking B leaves A; picking A after that would leave nothing, so
// the tap is ignored and no load starts.
void SalesBreakdown::pickDocType(const QString& value) {
    QSet<QString> copy = _s.docTypes;
    if (!copy.remove(value))
        copy.insert(value);
    if (copy.isEmpty())
        return;
    _set([copy](SalesBreakdownState& s) { s.docTypes = copy; });
}

void SalesBreakdown::pickRowOption(const QString& value) {
    // The same toggle as for document types, but here an empty set is allowed and means that no
    // special rows are asked for.
    _set([value](SalesBreakdownState& s) {
        if (!s.rowOptions.remove(value))
            s.rowOptions.insert(value);
    });
}

// View, sort and table or chart are different pictures of the answer already held. _query() uses
// none of them, so no read is needed and opened stations stay open.
void SalesBreakdown::setView(const QString& view) {
    _s.view = view;
    redraw();
}

void SalesBreakdown::setSort(const QString& sort) {
    _s.sort = sort;
    redraw();
}

void SalesBreakdown::setShow(const QString& show) {
    _s.show = show;
    redraw();
}

// A single-choice menu set under its button. The entry with an empty value gets the id "all",
// since the id should name something, while its action still passes the empty value on to the
// pick.
void SalesBreakdown::_menu(TabroSelectButton* button, const QList<std::pair<QString, QString>>& items,
                           std::function<void(const QString&)> onPick) {
    std::vector<TabroMenuItem> entries;
    // The action captures its own copies of the handler and the value. It runs after this loop and
    // this method have ended, when the references of the loop are gone.
    for (const auto& [label, value] : items)
        entries.push_back(TabroMenuItem{.id = value.isEmpty() ? u"all"_s : value,
                                        .label = label,
                                        .action = [onPick, value = value] { onPick(value); },
                                        .key = u"pick-"_s + label});
    // The menu is placed on the screen and not inside this widget, so the button's corner is
    // mapped to global coordinates first.
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    showTabroMenu(this, entries,
                  TabroMenuAnchor{.globalRect = anchor, .gap = 4, .minWidth = 220, .maxWidth = 320});
}

// A multiple-choice menu: entries in the chosen set carry a check mark, and a tap hands the value
// to the toggle in onPick. The marks show the set as it was when the menu opened.
void SalesBreakdown::_marks(TabroSelectButton* button, const QList<std::pair<QString, QString>>& items,
                            const QSet<QString>& chosen, std::function<void(const QString&)> onPick) {
    std::vector<TabroMenuItem> entries;
    for (const auto& [label, value] : items)
        entries.push_back(
            TabroMenuItem{.id = value,
                          .label = label,
                          .glyph = chosen.contains(value) ? TabroIcon::named(u"check") : TabroIcon(),
                          .action = [onPick, value = value] { onPick(value); },
                          .key = u"pick-"_s + value});
    const QRect anchor(button->mapToGlobal(QPoint(0, 0)), button->size());
    showTabroMenu(this, entries,
                  TabroMenuAnchor{.globalRect = anchor, .gap = 4, .minWidth = 260, .maxWidth = 360});
}

// ---- Drawing -----------------------------------------------------------------------------------

void SalesBreakdown::_make() {
    // Builds the fixed frame once: filter bar, note, three switches and an empty column for the
    // body. Most texts and the segments are left empty here, since the first redraw() fills them
    // in and later ones replace them in place.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto* bar = new QWidget(this);
    bar->setObjectName(u"salesFilters"_s);
    auto* row = new WrapLayout(bar, 10, true);
    row->setLineGap(10);
    row->setContentsMargins(0, 0, 0, 0);
    // The handler needs the button it belongs to, as the menu is anchored to it, so the button is
    // created first and its handler added through setParams() afterwards.
    auto select = [&](const QString& key, const TabroIcon& icon, std::function<void(TabroSelectButton*)> onTap) {
        auto* button = new TabroSelectButton({.icon = icon.toIcon()}, bar);
        TabroSelectButton::Params params = button->params();
        params.onTap = [button, onTap] { onTap(button); };
        button->setParams(params);
        button->setObjectName(key);
        row->addWidget(button);
        return button;
    };
    _stationButton = select(u"salesWorkshop"_s, TabroIcon::named(u"kitchen"), [this](TabroSelectButton* b) {
        _menu(b, stationItems(), [this](const QString& v) { pickStation(v); });
    });
    _categoryButton = select(u"salesCategory"_s, TabroIcon::named(u"category"), [this](TabroSelectButton* b) {
        _menu(b, categoryItems(), [this](const QString& v) { pickCategory(v); });
    });
    _dishButton = select(u"salesDish"_s, TabroIcon::named(u"restaurant_menu"), [this](TabroSelectButton* b) {
        _menu(b, dishItems(), [this](const QString& v) { pickDish(v); });
    });
    _docsButton = select(u"salesDocTypes"_s, TabroIcon::named(u"receipt"), [this](TabroSelectButton* b) {
        // The entries are made at the moment of the tap, so they carry the words of the language
        // then in force. The row options below work the same way.
        QList<std::pair<QString, QString>> items;
        for (const QString& type : kDocOrder)
            items.append({texts().salesDocType(type), type});
        _marks(b, items, _s.docTypes, [this](const QString& v) { pickDocType(v); });
    });
    _rowsButton = select(u"salesRows"_s, TabroIcon::named(u"list"), [this](TabroSelectButton* b) {
        QList<std::pair<QString, QString>> items;
        for (const QString& option : kRowOptions)
            items.append({texts().salesRowOption(option), option});
        _marks(b, items, _s.rowOptions, [this](const QString& v) { pickRowOption(v); });
    });
    _excelButton = new ReportBarButton(
        {.label = QString(), .glyph = TabroIcon::named(u"download"), .key = u"salesExcel"_s}, bar);
    _printButton =
        new ReportBarButton({.label = QString(), .glyph = TabroIcon::named(u"print"), .key = u"salesPrint"_s}, bar);
    row->addWidget(_excelButton);
    row->addWidget(_printButton);
    column->addWidget(bar);
    column->addSpacing(8);
    column->addWidget(boundTexts(this).text(inkedLabel(this, QString(), 13, 400, LabelInk::muted, u"salesNote"_s),
                                            &ReportsTexts::salesBreakdownNote));
    // Each switch in a holder that takes its gap along when the mode hides it.
    auto segmented = [&](const QString& key, std::function<void(const QString&)> onChanged) {
        // Hiding the choice alone would leave its 12-pixel margin behind; switches() therefore
        // hides the holder, which it reaches through parentWidget().
        auto* holder = new QWidget(this);
        auto* place = new QVBoxLayout(holder);
        place->setContentsMargins(0, 12, 0, 0);
        auto* choice =
            new TabroSegmented({.onChanged = [onChanged](const QVariant& v) { onChanged(v.toString()); },
                                .height = 32,
                                .compact = true},
                               holder);
        choice->setObjectName(key);
        place->addWidget(choice, 0, Qt::AlignLeft);
        column->addWidget(holder);
        return choice;
    };
    _viewSwitch = segmented(u"salesView"_s, [this](const QString& v) { setView(v); });
    _sortSwitch = segmented(u"salesSort"_s, [this](const QString& v) { setSort(v); });
    _showSwitch = segmented(u"salesShow"_s, [this](const QString& v) { setShow(v); });
    column->addSpacing(12);
    // body() adds its boxes here as they are first needed. The stretch after this column keeps
    // short content at the top.
    _bodyColumn = new QVBoxLayout;
    _bodyColumn->setContentsMargins(0, 0, 0, 0);
    _bodyColumn->setSpacing(0);
    column->addLayout(_bodyColumn);
    column->addStretch(1);
}

// Brings all parts in line with the state, whatever changed. The signal goes out last, so a
// listener finds the finished picture.
void SalesBreakdown::redraw() {
    _filters();
    switches();
    body();
    Q_EMIT redrawn();
}

void SalesBreakdown::restyle() {
    // This label got its colour by hand when it was made, so it has to be coloured again. It is
    // null until a chart has been shown.
    if (_chartEmpty)
        tabroStyleLabel(_chartEmpty, 14, 400, theme().neutrals.muted);
    redraw();
}

void SalesBreakdown::_filters() {
    const ReportsTexts& t = texts();
    // Starts from the button's present parameters and replaces the texts alone, so the icon and
    // the tap handler set in _make() survive.
    const auto set = [](TabroSelectButton* button, const QString& caption, const QString& value) {
        TabroSelectButton::Params params = button->params();
        params.value = value;
        params.label = caption + u": "_s + value;
        params.caption = caption;
        button->setParams(std::move(params));
    };
    set(_stationButton, t.salesWorkshop(), _stationLabel());
    set(_categoryButton, t.colCategory(), _categoryLabel());
    set(_dishButton, t.colDish(), _dishLabel());
    set(_docsButton, t.salesDocTypes(), _docsLabel());
    set(_rowsButton, t.salesRows(), _rowsLabel());
    _rowsButton->setVisible(_in.mode == u"product");
    // Export and print work on the loaded answer, so their handlers are taken away while a read is
    // running or has failed and given back with the next answer.
    const bool loaded = _s.answer.has_value();
    _excelButton->setLabel(t.downloadExcel());
    _excelButton->setOnTap(loaded ? std::function<void()>([this] { _excel(); }) : nullptr);
    _printButton->setLabel(t.exportPrint());
    _printButton->setOnTap(loaded ? std::function<void()>([this] { _print(); }) : nullptr);
}

// The segments are rebuilt on each redraw so that their labels follow the language, and the
// selection is set from the state. Profit or sales is a choice for dishes, the sort order one for
// stations, so exactly one of those two switches is visible.
void SalesBreakdown::switches() {
    const auto set = [](TabroSegmented* choice, const QString& key, const QStringList& codes,
                        const std::function<QString(const QString&)>& label, const QString& selected) {
        TabroSegmented::Params params = choice->params();
        params.segments.clear();
        for (const QString& code : codes)
            params.segments.push_back({.value = code, .label = label(code), .key = key + u"-"_s + code});
        params.selected = selected;
        choice->setParams(std::move(params));
    };
    const ReportsTexts& t = texts();
    const bool dishes = _in.mode == u"product";
    _viewSwitch->parentWidget()->setVisible(dishes);
    _sortSwitch->parentWidget()->setVisible(!dishes);
    if (dishes)
        set(_viewSwitch, u"salesView"_s, {u"sales"_s, u"profit"_s}, [&t](const QString& c) { return t.salesView(c); },
            _s.view);
    else
        set(_sortSwitch, u"salesSort"_s, {u"net"_s, u"quantity"_s, u"name"_s, u"share"_s},
            [&t](const QString& c) { return t.salesSort(c); }, _s.sort);
    set(_showSwitch, u"salesShow"_s, {u"table"_s, u"chart"_s}, [&t](const QString& c) { return t.salesShow(c); },
        _s.show);
}

// The others are hidden before the wanted one appears, so two boxes don't take up room in the
// column together. Boxes not made yet are null and skipped.
void SalesBreakdown::_showBody(QWidget* shown) {
    for (QWidget* part : {_errorBox, _loadingBox, _chartBox, _tableBox})
        if (part && part != shown)
            part->setVisible(false);
    shown->setVisible(true);
}

// Decides by a fixed order: a failure first, then a missing answer as loading, then the chart, and
// the table otherwise. Error, spinner and chart boxes are made at first need and reused; the table
// is replaced with each load.
void SalesBreakdown::body() {
    if (_s.error) {
        if (!_errorBox) {
            _errorBox = new QWidget(this);
            auto* column = new QVBoxLayout(_errorBox);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(10);
            _errorNotice = new TabroNotice(TabroNoticeParams{.tone = TabroStatus::problem,
                                                             .title = texts().salesFailed(),
                                                             .text = *_s.error,
                                                             .key = u"salesError"_s},
                                           _errorBox);
            column->addWidget(_errorNotice);
            _retryButton = new TabroButton(TabroButtonParams{.label = Strings::of(this).common().retry(),
                                                             .action = [this] { _load(); },
                                                             .glyph = TabroIcon::named(u"refresh"),
                                                             .kind = TabroButtonKind::secondary,
                                                             .key = u"salesRetry"_s},
                                           _errorBox);
            column->addWidget(_retryButton, 0, Qt::AlignLeft);
            _bodyColumn->addWidget(_errorBox);
        }
        // Repeated on a fresh box too, because a reused one may hold the message of an earlier
        // failure or the words of another language.
        _errorNotice->setTexts(texts().salesFailed(), *_s.error);
        _retryButton->setLabel(Strings::of(this).common().retry());
        _showBody(_errorBox);
        return;
    }
    if (!_s.answer) {
        if (!_loadingBox) {
            _loadingBox = new QWidget(this);
            auto* layout = new QVBoxLayout(_loadingBox);
            layout->setContentsMargins(32, 32, 32, 32);
            auto* spinner = new TabroSpinner(36, _loadingBox);
            spinner->setObjectName(u"salesLoading"_s);
            layout->addWidget(spinner, 0, Qt::AlignCenter);
            _bodyColumn->addWidget(_loadingBox);
        }
        _showBody(_loadingBox);
        return;
    }
    if (_s.show == u"chart") {
        _chart();
        _showBody(_chartBox);
        return;
    }
    // Rows are made as the table first shows them: a long answer opens at once.
    const std::shared_ptr<const Plan> plan = _plan();
    // The row maker holds the plan by shared pointer, so the rows it may still be asked for stay
    // available after a newer plan has been made. `twoLines` and the other settings are the same
    // for the first showing and for updates.
    ReportTableParams params{.columns = _columns(),
                             .gap = 10,
                             .emptyText = texts().noSales(),
                             .rowCount = int(plan->rows.size()),
                             .makeRow = [this, plan](int i) { return _planned(*plan, i); },
                             .twoLines = true};
    // A new answer takes a new table: the old one stood hidden while it loaded, so nothing of it
    // is the user's any more, and a fresh one is the quicker to lay out.
    if (_tableView && _tableLoad != _s.loadCounter) {
        // The box goes with the table it wraps, and both pointers are cleared so that the block
        // below builds a new pair. A redraw within the same load, such as opening a station, skips
        // this and keeps the table.
        _bodyColumn->removeWidget(_tableBox);
        tabroDropLater(_tableBox);
        _tableView = nullptr;
        _tableBox = nullptr;
    }
    if (!_tableView) {
        // Remembers which load the table was made for; the comparison above relies on it.
        _tableLoad = _s.loadCounter;
        _tableView = new ReportTable(std::move(params), nullptr);
        _tableView->setObjectName(u"sales-"_s + _in.mode);
        _tableBox = new TabroPanel({.child = _tableView, .padding = QMargins(16, 6, 16, 8)}, this);
        _bodyColumn->addWidget(_tableBox);
        _showBody(_tableBox);
        return;
    }
    // Shown first: the rows are measured once, at the width they show in.
    _tableView->setObjectName(u"sales-"_s + _in.mode);
    _showBody(_tableBox);
    _tableView->setParams(std::move(params));
}

// ---- Rows --------------------------------------------------------------------------------------

std::vector<int> SalesBreakdown::_order() const {
    // Returns positions in the answer and moves no rows, which keeps the plan light. Dishes keep
    // the order in which they came; stations follow the chosen sort. Without an answer the result
    // is empty.
    std::vector<int> order;
    if (!_s.answer)
        return order;
    const SalesRows& all = _s.answer->rows;
    const int n = int(all.size());
    order.resize(static_cast<size_t>(n));
    std::iota(order.begin(), order.end(), 0);
    if (_in.mode != u"station")
        return order;
    // Each row's key read once; equal keys keep the answer's order.
    const QString sort = _s.sort;
    if (sort == u"quantity") {
        // Largest first, a missing quantity counting as 0. Quantities 5, 9 and 5 give the order 1,
        // 0, 2: the two equal rows keep their places relative to each other.
        std::vector<qint64> counts(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            counts[size_t(i)] = all.at(i).quantity.value_or(0);
        std::stable_sort(order.begin(), order.end(),
                         [&counts](int a, int b) { return counts[size_t(a)] > counts[size_t(b)]; });
    } else if (sort == u"name") {
        // Sorted by the name as displayed, lower-cased so that capitals don't matter, from the
        // smallest up. Computing it once per row saves asking the maker in every comparison.
        std::vector<QString> names(static_cast<size_t>(n));
        const SalesRowMaker maker = _maker();
        for (int i = 0; i < n; ++i)
            names[size_t(i)] = maker.stationName(all.at(i)).toLower();
        std::stable_sort(order.begin(), order.end(),
                         [&names](int a, int b) { return names[size_t(a)] < names[size_t(b)]; });
    } else {
        // "share" sorts by share, and any value not handled above sorts by net, both from the
        // largest down. The numbers are parsed once per row and not inside the comparison.
        const bool share = sort == u"share";
        std::vector<boost::multiprecision::cpp_int> values(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            values[size_t(i)] = exact(share ? all.at(i).share : all.at(i).net);
        std::stable_sort(order.begin(), order.end(),
                         [&values](int a, int b) { return values[size_t(a)] > values[size_t(b)]; });
    }
    return order;
}

// The full rows in the order shown, for the chart and the exports. The table doesn't use this: it
// goes through _plan(), which leaves rows unread until they are displayed.
QList<SalesRow> SalesBreakdown::_rows() const {
    QList<SalesRow> rows;
    if (!_s.answer)
        return rows;
    const SalesRows& all = _s.answer->rows;
    const std::vector<int> order = _order();
    rows.reserve(qsizetype(order.size()));
    for (const int i : order)
        rows.append(all.at(i));
    return rows;
}

// Lists what each table row is, by kind, position and id, without making its cells. The plan holds
// its own rows and total, so it remains usable when _s.answer is cleared by the next load.
std::shared_ptr<const SalesBreakdown::Plan> SalesBreakdown::_plan() const {
    auto plan = std::make_shared<Plan>();
    if (!_s.answer)
        return plan;
    plan->top = _s.answer->rows;
    plan->total = _s.answer->total;
    const SalesRows& all = plan->top;
    const std::vector<int> order = _order();
    const bool station = _in.mode == u"station";
    // Names everything the finished rows depend on: load, mode, view, the no-revenue state and the
    // language, the last by the address of its texts. The third load of dishes in the sales view
    // gives "3|product|s|" and then that address. A new dependency of the rows has to be added
    // here, or stale ones would be shown.
    plan->signature = QString::number(_s.loadCounter) + u'|' + _in.mode + u'|' +
                      (_profit() ? u"p"_s : u"s"_s) + (_noRevenue() ? u"n"_s : QString()) + u'|' +
                      QString::number(quintptr(&texts()));
    // With another signature or row count the kept rows are thrown away and an empty slot is
    // prepared per row of the answer. A plain redraw keeps them, so rows already made aren't made
    // again.
    if (_built.signature != plan->signature || _built.rows.size() != size_t(all.size())) {
        _built.signature = plan->signature;
        _built.rows.assign(size_t(all.size()), std::nullopt);
        _built.open.assign(size_t(all.size()), false);
    }
    std::vector<Planned>& rows = plan->rows;
    // Room for the three rows that may close the table: total, delivery and revenue.
    rows.reserve(order.size() + 3);
    for (const int i : order) {
        // Only the kind and key of a row not yet shown are read here.
        if (!station) {
            // The view is part of the id, so the same dish has different ids in the sales and
            // profit views.
            rows.push_back({.kind = Planned::top,
                            .index = i,
                            .id = (_profit() ? u"profit-"_s : u"dish--"_s) + rowIdOf(all.kindOf(i), all.keyOf(i))});
            continue;
        }
        // A station row without a key goes under "NONE". _planned() looks the row up under
        // stationKey(), so the two have to agree for an open station to be drawn as open.
        const QString key = all.keyOf(i).value_or(u"NONE"_s);
        rows.push_back({.kind = Planned::top, .index = i, .id = u"station-"_s + key});
        // Three states are kept in this map: no entry is a closed station, an entry without an
        // answer is one still being read, and an entry with an answer is open with its dishes.
        const auto open = _s.expanded.constFind(key);
        if (open == _s.expanded.cend())
            continue;
        if (!open->has_value()) {
            rows.push_back({.kind = Planned::loading, .key = key, .id = u"loading-"_s + key});
            continue;
        }
        // The dishes are stored in the plan under the station's key, so the planned rows need just
        // that key and an index, even after the station has been closed in the state.
        const SalesRows& dishes = plan->nested[key] = (*open)->rows;
        for (int d = 0; d < int(dishes.size()); ++d)
            rows.push_back({.kind = Planned::nested,
                            .index = d,
                            .key = key,
                            .id = u"dish-"_s + key + u"-"_s + rowId(dishes.at(d))});
    }
    // An answer without rows gets no total either, so the plan stays empty and the table shows its
    // text for no sales.
    if (!rows.empty()) {
        rows.push_back({.kind = Planned::total, .id = u"total"_s});
        // Delivery and revenue follow the total, but not in the profit view and not when the
        // answer carries no delivery. Their indexes pick the entry in pnlRows().
        if (!_profit() && _s.answer->hasDelivery) {
            rows.push_back({.kind = Planned::pnl, .index = 0, .id = u"delivery"_s});
            rows.push_back({.kind = Planned::pnl, .index = 1, .id = u"revenue"_s});
        }
    }
    // Ids repeated within one table get "-2", "-3" in order.
    QHash<QString, int> seen;
    for (Planned& row : rows) {
        // Counted under the id before the suffix is added: three rows named "dish--5" become
        // "dish--5", "dish--5-2" and "dish--5-3". Walking in order gives the same ids on each
        // redraw of the same rows.
        const int n = ++seen[row.id];
        if (n > 1)
            row.id += u"-"_s + QString::number(n);
    }
    return plan;
}

// Turns one planned entry into a full row. Rows of the answer itself are kept between calls, while
// loading, nested, total and closing rows are made on each call.
ReportRow SalesBreakdown::_planned(const Plan& plan, int at) const {
    const Planned& planned = plan.rows[size_t(at)];
    const bool station = _in.mode == u"station";
    const SalesRowMaker maker = _maker();
    ReportRow out;
    switch (planned.kind) {
    case Planned::top: {
        // Kept for the answer it was planned from; a table outliving its answer makes its own.
        const bool kept = plan.signature == _built.signature && size_t(planned.index) < _built.rows.size();
        const SalesRow& row = plan.top.at(planned.index);
        // The station's open state is not in the signature, so it is compared separately below: a
        // toggle remakes the row of that station and leaves the other kept rows alone.
        const bool isOpen = station && _s.expanded.contains(stationKey(row));
        const auto make = [&] {
            return station ? maker.stationRow(row) : _profit() ? maker.profitRow(row) : maker.dishRow(row);
        };
        // A row of an outdated plan must not be written into _built, whose slots now belong to
        // another answer; it is made and returned without being kept.
        if (!kept) {
            out = make();
            break;
        }
        std::optional<ReportRow>& made = _built.rows[size_t(planned.index)];
        if (!made || _built.open[size_t(planned.index)] != isOpen) {
            made = make();
            _built.open[size_t(planned.index)] = isOpen;
        }
        out = *made;
        break;
    }
    case Planned::loading: {
        // One cell carries the text and the rest are empty, filled up to the column count so that
        // the row fits the table's columns.
        std::vector<report::ReportCell> cells{report::numCell(texts().loadingOrders())};
        cells.resize(_columns().size());
        out = ReportRow{.cells = std::move(cells), .title = texts().loadingOrders()};
        break;
    }
    case Planned::nested:
        out = maker.nestedDish(plan.nested[planned.key].at(planned.index), planned.key);
        break;
    case Planned::total:
        out = station     ? maker.stationRow(plan.total, true)
              : _profit() ? maker.profitRow(plan.total, true)
                          : maker.dishRow(plan.total, {}, true);
        break;
    case Planned::pnl:
        out = maker.pnlRows()[size_t(planned.index)];
        break;
    }
    // Set last and for all kinds: the plan's id may carry a "-2" suffix that the maker knows
    // nothing about, and table rows are told apart by it.
    out.id = planned.id;
    return out;
}

// Makes the whole table at once from a fresh plan, unlike body(), which hands out rows one by one.
// For a long answer this costs the time that the other way saves.
std::vector<ReportRow> SalesBreakdown::tableRows() const {
    const std::shared_ptr<const Plan> plan = _plan();
    std::vector<ReportRow> out;
    out.reserve(plan->rows.size());
    for (int i = 0; i < int(plan->rows.size()); ++i)
        out.push_back(_planned(*plan, i));
    return out;
}

void SalesBreakdown::_toggleStation(const QString& key) {
    // Closing also drops the read of that station's dishes, which is kept under a name of its own,
    // so other stations being read aren't disturbed.
    if (_s.expanded.contains(key)) {
        _s.expanded.remove(key);
        _calls.drop(u"station-"_s + key);
        redraw();
        return;
    }
    // The empty entry is put in before the first redraw, which thereby shows a loading row under
    // the station at once.
    _s.expanded.insert(key, std::nullopt);
    redraw();
    const int counter = _s.loadCounter;
    _calls.run(u"station-"_s + key, [this, key, counter](TabroCallTicket& ticket) -> QCoro::Task<void> {
        BusinessController* c = &_c;
        const ApiQuery query = _query(u"product"_s, key);
        // The inner function captures the controller and the finished query by value and doesn't
        // touch this widget. An empty result means that the dishes could not be had.
        auto dishesCall = guard(this, [c, query] { return AnalyticsApi::sales(*c, query); });
        const std::optional<SalesAnswer> dishes = co_await ticket.step(dishesCall);
        // A load in the meantime has cleared the map and may stand for other filters, so these
        // dishes no longer belong to what is shown.
        if (counter != _s.loadCounter)
            co_return;
        // Even within the same load the station may have been closed or already filled; then the
        // entry is left as it is and nothing is redrawn.
        const auto waiting = _s.expanded.constFind(key);
        if (waiting == _s.expanded.cend() || waiting->has_value())
            co_return;
        if (dishes)
            _s.expanded.insert(key, dishes);
        else
            _s.expanded.remove(key);
        redraw();
    });
}

// ---- Chart -------------------------------------------------------------------------------------

void SalesBreakdown::_chart() {
    // Label and chart live in one panel made once; later calls switch between them and replace the
    // data.
    if (!_chartBox) {
        auto* holder = new QWidget;
        auto* layout = new QVBoxLayout(holder);
        layout->setContentsMargins(0, 0, 0, 0);
        _chartEmpty = textLabel(holder, QString(), 14, 400, theme().neutrals.muted, u"salesChartEmpty"_s);
        _chartEmpty->setContentsMargins(0, 12, 0, 12);
        _chartList = new SalesChart(QString(), {}, 0, holder);
        layout->addWidget(_chartEmpty);
        layout->addWidget(_chartList);
        _chartBox = new TabroPanel({.child = holder, .padding = QMargins(16, 14, 16, 14)}, this);
        _bodyColumn->addWidget(_chartBox);
    }
    const bool profit = _profit();
    // Profit view charts the gross profit, the other the net sum. The value is returned by
    // reference, so the row passed in has to outlive its use.
    const auto measured = [profit](const SalesRow& row) -> const std::optional<QString>& {
        return profit ? row.grossProfit : row.net;
    };
    const QList<SalesRow> rows = _rows();
    QList<std::pair<boost::multiprecision::cpp_int, SalesRow>> positive;
    for (const SalesRow& row : rows) {
        auto value = exact(measured(row));
        // Zero and negative values are left out, since a bar has no length for them. They are
        // still counted in the rest below.
        if (value > 0)
            positive.append({std::move(value), row});
    }
    // The chart runs from the largest value down whatever sort is chosen for the table; among
    // equal values the table's order remains.
    std::stable_sort(positive.begin(), positive.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    if (positive.size() > 10)
        positive.resize(10);
    _chartEmpty->setVisible(positive.isEmpty());
    _chartList->setVisible(!positive.isEmpty());
    if (positive.isEmpty()) {
        _chartEmpty->setText(texts().salesChartEmpty());
        return;
    }
    const bool station = _in.mode == u"station";
    std::vector<SalesChart::Bar> bars;
    const SalesRowMaker maker = _maker();
    for (const auto& [value, row] : positive) {
        const QString label = station ? maker.stationName(row) : maker.rowName(row);
        const QString key = station ? stationKey(row) : rowId(row);
        SalesChart::Bar bar{.key = u"bar-"_s + key,
                            .label = label,
                            .amount = moneyOf(measured(row)),
                            // Only the bar widths read the value as a floating-point number.
                            .value = measured(row).value_or(u"0"_s).toDouble()};
        // A station's bar passes an empty row and the station's key, a dish's bar passes a copy of
        // its row. The copy is needed because the local list is gone by the time of the tap.
        if (station)
            bar.onTap = [this, label, key] { _lines(label, {}, key); };
        else
            bar.onTap = [this, label, row = row] { _lines(label, row); };
        bars.push_back(std::move(bar));
    }
    // Counts all rows without a bar, whether cut by the limit of ten or not positive. Of 14 rows
    // with 12 positive ones, 10 are drawn and the rest is 4.
    const int rest = int(rows.size() - positive.size());
    _chartList->setBars(texts().salesChartTitle(_profit()), std::move(bars), rest);
}

// ---- Lines -------------------------------------------------------------------------------------

ApiQuery SalesBreakdown::linesQuery(const SalesRow& row, const std::optional<QString>& station) const {
    ApiQuery q = _query(std::nullopt, station);
    const QString kind = row.kind;
    if (kind == u"MODIFIER") {
        q.append({u"modifierId"_s, idOf(row)});
    } else {
        // A picked dish is already in the query; it is removed first so that productId doesn't
        // appear twice with two values.
        q.removeIf([](const QPair<QString, QString>& entry) { return entry.first == u"productId"; });
        q.append({u"productId"_s, idOf(row)});
    }
    // A plain dish is sent without its kind while no row option is on. Once an option splits rows,
    // the same dish can stand in several kinds, so "DISH" is then named too.
    if (!kind.isEmpty() && (kind != u"DISH" || !_s.rowOptions.isEmpty()))
        q.append({u"rowKind"_s, kind});
    return q;
}

void SalesBreakdown::_lines(const QString& title, const SalesRow& row,
                            const std::optional<QString>& station) {
    // The query is fixed here, at the tap. The sheet pages with it from then on, so a later change
    // of filters can't mix lines of two selections.
    BusinessController* c = &_c;
    const ApiQuery query = linesQuery(row, station);
    showTabroSheet(
        this, [c, title, query](TabroRoute*) { return new SalesLinesSheet(*c, title, query); }, 620);
}

// ---- Export ------------------------------------------------------------------------------------

PivotTable SalesBreakdown::_table() const {
    // Exports use the rows in the order on screen, so the file and the printed page follow the
    // chosen sort.
    return SalesExport(texts(), _in, _s).table(_rows());
}

QString SalesBreakdown::pageHtml() const {
    const ReportsTexts* t = &texts();
    // Chooses the format by the measure of the number: a count is grouped as a whole number, a
    // percentage goes through percent(), and all others are money. A missing value becomes the
    // text for none before any conversion is tried.
    const PivotFormat format = [t](const PivotNumber& n) -> QString {
        if (!n.value)
            return t->none();
        if (n.measure == u"count")
            return grouped(n.value->toLongLong());
        if (n.measure == u"pct")
            return report::percent(n.value, t);
        return moneyOf(n.value);
    };
    return pivotHtml(_table(), format, t->salesPrinted(reportToday(_c)));
}

void SalesBreakdown::_print() {
    // Started without waiting for the end, like the Excel export below, so the tap handler returns
    // at once.
    spawn(printHtmlPage(this, _c, _table().title, pageHtml()));
}

void SalesBreakdown::_excel() {
    spawn(pivotExcel(this, _c, _table()));
}

// ---- Sales lines sheet -------------------------------------------------------------------------

SalesLinesSheet::SalesLinesSheet(BusinessController& controller, QString title, ApiQuery query,
                                 QWidget* parent)
    : TabroControl(parent), _c(controller), _title(std::move(title)), _query(std::move(query)) {
    setObjectName(u"salesLines"_s);
    // The scroll area has to exist before rebuild(), which sets the content into it. The first
    // page is requested right away, and the sheet shows a spinner until it comes.
    _scroll = scrollingColumn(this);
    _more();
    rebuild();
}

// Takes out the grouping and the parameters with empty values, such as the productId of a tap on a
// station's bar, which would otherwise be sent without an id.
ApiQuery SalesLinesSheet::_q() const {
    ApiQuery q;
    for (const auto& entry : _query)
        if (entry.first != u"by" && !entry.second.isEmpty())
            q.append(entry);
    return q;
}

void SalesLinesSheet::_more() {
    // A press while a page loads does nothing, so no offset is asked twice.
    if (_loading)
        return;
    _loading = true;
    _calls.run(u"more"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        std::optional<SalesLinePage> answer;
        std::optional<QString> failure;
        try {
            ApiQuery q = _q();
            // The number of lines already held is the offset: the first request asks from 0, and
            // after a full page of 100 the next asks from 100.
            q.append({u"offset"_s, QString::number(_loaded.size())});
            q.append({u"limit"_s, u"100"_s});
            auto pageCall = AnalyticsApi::salesLines(_c, q);
            answer = co_await ticket.step(pageCall);
        } catch (const TabroFlowEnded&) {
            // Passed on before the catch-all could turn it into an error text and let the code
            // below change the sheet.
            throw;
        } catch (...) {
            failure = errorMessage(std::current_exception(), Strings::of(this));
        }
        _loading = false;
        if (answer) {
            // Count and total are those of the newest page, while the lines of all pages add up in
            // _loaded. _lineRows grows in step, and _keys is shared across pages, so a line of
            // page two can't repeat an id from page one.
            _page = answer;
            for (const SalesLine& line : answer->items) {
                _loaded.append(line);
                _lineRows.push_back(_line(_loaded.last(), _keys));
            }
        } else {
            _error = failure;
        }
        rebuild();
    });
}

// Makes the list row of one line and records its id in `keys`. The same set has to be passed for
// all lines of the list, in the same order, for the ids to be unique and stable.
ReportRow SalesLinesSheet::_line(const SalesLine& line, QSet<QString>& keys) const {
    const ReportsTexts& t = Strings::of(this).reports();
    const QString& kind = line.kind;
    const QString& at = line.at;
    const std::optional<QDateTime> when = branchTime(QVariant(at));
    QString order = t.orderNo(line.orderNo.value_or(QString()));
    // Refunds and orders without revenue are marked in front of the order number; for other kinds
    // the number stands alone. If the time can't be read, the clock part of the title stays empty.
    if (kind == u"REFUND")
        order = t.salesLineRefund() + u" · "_s + order;
    else if (kind == u"NO_REVENUE")
        order = t.salesDocType(u"NO_REVENUE"_s) + u" · "_s + order;
    const QString title = order + u" · "_s + dmy(QVariant(at)) + u" "_s + (when ? hhmm(*when) : QString());
    QStringList parts;
    // A refund line has no dish, size, quantity or discount in its subtitle, just the branch, the
    // payments and the status.
    if (kind != u"REFUND") {
        QString dish = line.dishName;
        const QString& size = line.sizeLabel;
        if (!size.isEmpty())
            dish += u" "_s + size;
        const QString quantity = line.quantity.value_or(u"0"_s);
        // A whole quantity is grouped like other counts, while one such as "0.5" fails the
        // conversion and is shown as the text that came.
        bool whole = false;
        const qint64 pieces = quantity.toLongLong(&whole);
        dish += u": "_s + (whole ? grouped(pieces) : quantity) + u" × "_s + moneyOf(line.price);
        parts.append(dish);
        const std::optional<QString>& discount = line.discount;
        // The discount is compared as text with "0.00", so exactly this form is hidden.
        if (discount && *discount != u"0.00")
            parts.append(t.salesLineDiscount(money(discount)));
        if (line.comboPart)
            parts.append(t.salesComboPart());
    }
    parts.append(line.restaurantName);
    parts.append(line.payments.isEmpty() ? t.salesNoPayment() : line.payments.join(u", "_s));
    parts.append(t.salesOrderStatus(line.status));
    const QString net = line.net.value_or(u"0.00"_s);
    QString value = moneyOf(line.net);
    if (kind == u"REFUND") {
        // A leading minus is cut off and a typographic one put in front, so "-1500.00" and
        // "1500.00" both show a single minus sign.
        QString plain = net;
        if (plain.startsWith(u'-'))
            plain.remove(0, 1);
        value = QChar(0x2212) + tenge(plain);
    }
    QString key = u"line-"_s + line.orderId + u"-"_s + kind + u"-"_s + at;
    // Two lines of one order at one moment share the key.
    if (keys.contains(key)) {
        // Counts up until an unused id is found: the second line with the same key ends in "-2",
        // the third in "-3".
        int n = 2;
        while (keys.contains(key + u"-"_s + QString::number(n)))
            ++n;
        key += u"-"_s + QString::number(n);
    }
    keys.insert(key);
    const QString orderId = line.orderId;
    // The tap runs long after this method, so it holds its own copy of the order's id and reaches
    // the sheet through the watch, not through a bare pointer. Setting the id makes rebuild() show
    // the receipt in place of the list.
    const TabroOwnerWatch self(this);
    return ReportRow{.id = key,
                     .title = title,
                     .subtitle = joinParts(parts),
                     .value = value,
                     .onTap = self.calling([self, orderId] {
                         self->_orderId = orderId;
                         self->rebuild();
                     })};
}

// Makes the whole content anew for the current state: a failure, the first read, the list of lines
// or one order's receipt. Title and, once a page has come, the total stand above all of them.
void SalesLinesSheet::rebuild() {
    const int scrolled = _scroll->verticalScrollBar() ? _scroll->verticalScrollBar()->value() : 0;
    // The old content is dropped later and not deleted here, because this method is called from
    // taps inside it: deleting the back button during its own handler would pull the object away
    // from running code.
    if (QWidget* old = _scroll->takeWidget())
        tabroDropLater(old);
    // Pointed into the content just taken out, so it is cleared before the new list, if any, is
    // made.
    _list = nullptr;
    _content = new QWidget;
    auto* column = new QVBoxLayout(_content);
    column->setContentsMargins(20, 4, 20, 24);
    column->setSpacing(0);
    const ReportsTexts& t = Strings::of(this).reports();
    // The labels follow the theme; every other part re-colours itself.
    QLabel* title = inkedLabel(_content, _title, 18, 700, LabelInk::text, u"salesLinesTitle"_s);
    title->setTextFormat(Qt::PlainText);
    column->addWidget(title);
    column->addSpacing(4);
    // Each part takes the words of a new language itself: an open receipt is not read again.
    if (_page) {
        const qint64 count = _page->count;
        const std::optional<QString> sum = _page->total;
        QLabel* total = inkedLabel(_content, t.salesLinesTotal(grouped(count), moneyOf(sum)), 13, 400,
                                   LabelInk::muted, u"salesLinesTotal"_s);
        // Count and sum are captured as values, so the label keeps the figures it was made with
        // and changes just the words around them.
        retextOnLanguage(total, [this, total, count, sum] {
            total->setText(Strings::of(this).reports().salesLinesTotal(grouped(count), moneyOf(sum)));
        });
        column->addWidget(total);
    }
    column->addSpacing(12);
    if (_error) {
        auto* notice = new TabroNotice(TabroNoticeParams{
            .tone = TabroStatus::problem, .title = t.ordersFailed(), .text = *_error, .key = u"salesLinesFailed"_s});
        retextOnLanguage(notice,
                         [this, notice] { notice->setTexts(Strings::of(this).reports().ordersFailed(), _error); });
        column->addWidget(notice);
    } else if (!_page) {
        auto* spinner = new TabroSpinner(28, _content);
        spinner->setObjectName(u"salesLinesLoading"_s);
        column->addWidget(spinner, 0, Qt::AlignCenter);
    } else if (!_orderId) {
        const qint64 count = _page->count;
        // Compares what has been loaded with the count of the newest page: 100 lines of 250 show
        // the row for more, 250 of 250 don't.
        const bool more = _loaded.size() < count;
        auto* body = new QWidget;
        auto* rows = new QVBoxLayout(body);
        rows->setContentsMargins(0, 0, 0, 0);
        rows->setSpacing(0);
        if (!_lineRows.empty()) {
            _list = new ReportRowList(_lineRows, true, body);
            _list->setObjectName(u"salesLinesList"_s);
            // The lines in the new words, in the same list: its current row and the scroll stay.
            retextOnLanguage(_list, [this, list = _list] {
                // The ids have to be cleared along with the rows; with the old ones still in the
                // set, each line would get a suffix and the list would take it for a new one.
                _lineRows.clear();
                _keys.clear();
                for (const SalesLine& line : std::as_const(_loaded))
                    _lineRows.push_back(_line(line, _keys));
                list->reset(_lineRows, true);
            });
            rows->addWidget(_list);
        }
        if (more) {
            auto* row = new TabroListRow(
                TabroListRowParams{.title = t.showMore(),
                                   .subtitle = t.shownOf(grouped(_loaded.size()), grouped(count)),
                                   .onTap = [this] { _more(); },
                                   .last = true});
            row->setObjectName(u"salesLinesMore"_s);
            retextOnLanguage(row, [this, row, shown = _loaded.size(), count] {
                const ReportsTexts& now = Strings::of(this).reports();
                row->setTexts(now.showMore(), now.shownOf(grouped(shown), grouped(count)));
            });
            rows->addWidget(row);
        }
        column->addWidget(new TabroCard(TabroCardParams{.child = body, .padding = QMargins()}));
    } else {
        // The lines loaded so far stay in memory while a receipt is open, so going back shows them
        // again without a read.
        auto* back = new TabroButton(TabroButtonParams{.label = t.allOrders(),
                                                       .action =
                                                           [this] {
                                                               _orderId.reset();
                                                               rebuild();
                                                           },
                                                       .glyph = TabroIcon::named(u"arrow_back"),
                                                       .kind = TabroButtonKind::row,
                                                       .key = u"salesLinesBack"_s});
        retextOnLanguage(back, [this, back] { back->setLabel(Strings::of(this).reports().allOrders()); });
        column->addWidget(back, 0, Qt::AlignLeft);
        column->addSpacing(8);
        auto* receipt = new OrderReceipt(_c, *_orderId);
        receipt->setObjectName(u"orderReceipt"_s);
        receipt->setProperty("receiptKey", *_orderId);
        column->addWidget(receipt);
    }
    column->addStretch(1);
    _scroll->setWidget(_content);
    // Run after the current event, because the new content has not been laid out yet: its scroll
    // range is still unknown, and a value set now could be cut down to it. The guarded pointer
    // covers a sheet closed in the meantime.
    QMetaObject::invokeMethod(
        _scroll,
        [scroll = QPointer<QScrollArea>(_scroll), scrolled] {
            if (scroll && scroll->verticalScrollBar())
                scroll->verticalScrollBar()->setValue(scrolled);
        },
        Qt::QueuedConnection);
}

// ---- Page --------------------------------------------------------------------------------------

namespace {
// Turns the shared report filter into this report's inputs. A restaurant names the place before a
// city does, as it is the narrower scope, yet both ids are passed on. The dates become ISO text,
// year first, as _query() sends them.
SalesBreakdownInputs inputsOf(BusinessController& c, const QString& mode, const ReportsTexts& t) {
    const ReportFilter filter = reportFilterOf(c).value();
    QString place = t.wholeNetwork();
    if (filter.scope.restaurantId)
        place = t.excelBranch() + u" "_s + *filter.scope.restaurantId;
    else if (filter.scope.cityId)
        place = t.cityLevel() + u" "_s + *filter.scope.cityId;
    return SalesBreakdownInputs{.mode = mode,
                                .from = filter.from.toString(Qt::ISODate),
                                .to = filter.to.toString(Qt::ISODate),
                                .placeName = place,
                                .cityId = filter.scope.cityId,
                                .restaurantId = filter.scope.restaurantId};
}
} // namespace

// Assembles the page with the product mode selected. The breakdown starts reading as soon as it is
// constructed, before the page is shown.
QWidget* salesBreakdownPage(BusinessController& c) {
    const ReportsTexts& t = stringsOf(c).reports();
    auto* breakdown = new SalesBreakdown(c, inputsOf(c, u"product"_s, t));
    auto* modes = new TabroSegmented(
        {.segments =
             {{.value = u"product"_s, .label = t.salesMode(u"product"_s), .key = u"salesMode-product"_s},
              {.value = u"station"_s, .label = t.salesMode(u"station"_s), .key = u"salesMode-station"_s}},
         .selected = u"product"_s,
         .onChanged =
             [breakdown, &c](const QVariant& mode) {
                 // The mode is part of what setInputs() compares, so switching it starts a new
                 // load; place and period are read afresh from the filter at that moment.
                 breakdown->setInputs(inputsOf(c, mode.toString(), Strings::of(breakdown).reports()));
             },
         .compact = true});
    modes->setObjectName(u"salesMode"_s);
    // The modes' names and the place's name follow the language; nothing is read again.
    retextOnLanguage(modes, [modes, breakdown, &c] {
        const ReportsTexts& words = Strings::of(modes).reports();
        // The present parameters are taken over and just the labels replaced, so the selected mode
        // remains.
        TabroSegmented::Params params = modes->params();
        for (TabroSegment& segment : params.segments)
            segment.label = words.salesMode(segment.value.toString());
        modes->setParams(std::move(params));
        breakdown->setInputs(inputsOf(c, breakdown->inputs().mode, words));
    });
    // The breakdown is the context object of this connection, so Qt cuts it when the breakdown is
    // destroyed and the captured pointer isn't used after that. The current mode is kept while
    // period and scope change.
    QObject::connect(&reportFilterOf(c), &ReportFilterNotifier::changed, breakdown, [breakdown, &c] {
        breakdown->setInputs(inputsOf(c, breakdown->inputs().mode, Strings::of(breakdown).reports()));
    });
    auto* bar = new ReportFilterBar({.controller = &c});
    auto* page = new ReportPage({.children = {bar, modes, breakdown}});
    page->setObjectName(u"salesPage"_s);
    return page;
}

#include "moc_sales_breakdown.cpp"
