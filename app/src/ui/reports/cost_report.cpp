/*
 * Draws the cost-of-sales report: summary tiles, a painted chart by day, the causes of the change,
 * and tables by category and by item. The loader's changed signal copies its answer into _answer,
 * and _redraw() then rebuilds the filter bar and the body from it. drawBody() serves two kinds of
 * pass: a full one builds the widgets, while a retexting one only renews the words in parts
 * already kept, and the section functions then return null instead of a new container. Taps go on
 * to orders, receipt lines or a recipe sheet, and the spreadsheet holds the daily figures.
 */
#include "ui/reports/cost_report.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/common/exact_int.h"
#include "state/reports/analytics_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/report_cells.h"
#include "ui/common/report_export.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/goals_button.h"
#include "ui/reports/report_filter_bar.h"
#include "ui/reports/report_loader.h"
#include "ui/reports/report_orders.h"
#include "ui/reports/report_page.h"
#include "ui/reports/report_parts.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

using report::ReportCell;

QString whole(const std::optional<QString>& value) {
    return moneyWhole(value);
}

// Millionths of a decimal text, exactly; what is not a digit counts as nothing.
boost::multiprecision::cpp_int millionths(const QString& text) {
    // The sign is taken off first and put back at the end, so that only digits are gathered:
    // "-3.5" gives 3 and "500000", then 3500000, then -3500000.
    QString rest = text.trimmed();
    const bool negative = rest.startsWith(u'-');
    if (negative)
        rest = rest.mid(1);
    const qsizetype point = rest.indexOf(u'.');
    const QString wholePart = point < 0 ? rest : rest.left(point);
    QString fraction = point < 0 ? QString() : rest.mid(point + 1);
    // Pads or cuts the fraction to exactly six digits, without rounding. Unpadded, "0.5" and
    // "0.25" would be read as 5 and 25 and compare the wrong way round; padded they are 500000 and
    // 250000. Digits past the sixth are dropped, so "1.23456789" gives 1234567.
    fraction = fraction.leftJustified(6, u'0', true);
    // cpp_int grows as needed, so a long number cannot overflow.
    boost::multiprecision::cpp_int value = 0;
    for (const QChar ch : QString(wholePart + fraction))
        if (ch.isDigit())
            value = value * 10 + ch.digitValue();
    return negative ? -value : value;
}

// Missing or unreadable text gives 0, which the chart shows as a day without a bar.
double asDouble(const std::optional<QString>& text) {
    return text ? text->toDouble() : 0;
}

// One tappable day column; the chart paints it.
class DayColumn : public QAbstractButton {
public:
    explicit DayColumn(QWidget* parent) : QAbstractButton(parent) {
        // Takes focus from the Tab key but not from a click, so the dashed frame below appears for
        // keyboard users and not after a mouse press.
        setFocusPolicy(Qt::TabFocus);
        setCursor(Qt::PointingHandCursor);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Without focus nothing is painted, which leaves the parent chart's bar visible through
        // the button.
        if (!hasFocus())
            return;
        QPainter p(this);
        p.setPen(QPen(TabroTheme::of(this).action(), 1, Qt::DashLine));
        // drawRect() puts its right and bottom lines at x + width and y + height, one pixel
        // outside the widget; the -1 brings them back inside.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// Lays out the filter bar, the loader's placeholder and the body from top to bottom, and returns
// the two empty boxes for the caller to fill. The screen must not have a layout yet, and the
// loader must stay alive as long as the page can ask for a refresh.
AnalyticsPage analyticsPage(QWidget* screen, ReportLoader* loader, const QString& key) {
    auto* bar = new QWidget;
    auto* barBox = new QVBoxLayout(bar);
    barBox->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget;
    auto* bodyBox = new QVBoxLayout(body);
    bodyBox->setContentsMargins(0, 0, 0, 0);
    bodyBox->setSpacing(12);
    auto* page = new ReportPage({.children = {bar, loader->placeholder(), body},
                                 .onRefresh = [loader] { loader->reload(); },
                                 .listKey = key + u"List"_s});
    page->setObjectName(key);
    auto* column = new QVBoxLayout(screen);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(page);
    return {.bar = barBox, .body = bodyBox};
}

QString dishName(const QString& name, const QString& size) {
    return size.isEmpty() ? name : name + u' ' + size;
}

// Returns -1, 0 or 1 by value, not by spelling: "9.5" is below "10" (9500000 against 10000000),
// and "30" equals "30.0".
int compareDecimalText(const QString& a, const QString& b) {
    const boost::multiprecision::cpp_int x = millionths(a);
    const boost::multiprecision::cpp_int y = millionths(b);
    return x < y ? -1 : (x > y ? 1 : 0);
}

QString _signedPct(const std::optional<QString>& text, const ReportsTexts& texts) {
    if (!text)
        return texts.none();
    // The hyphen is cut off and a true minus sign put before the formatted number, so "-4.2"
    // becomes the sign followed by the percent text of "4.2". Text without a hyphen gets a plus,
    // zero included.
    if (text->startsWith(u'-'))
        return u"\u2212"_s + report::percent(std::optional(text->mid(1)), &texts);
    return u"+"_s + report::percent(text, &texts);
}

// ---- The day chart ---------------------------------------------------------------------------

CostShareChart::CostShareChart(QList<CostDay> days, QString minPct, QString maxPct,
                               std::function<void(const CostDay&)> onDay, QWidget* parent)
    : TabroControl(parent), _days(std::move(days)), _minText(std::move(minPct)), _maxText(std::move(maxPct)),
      _min(_minText.toDouble()), _max(_maxText.toDouble()), _onDay(std::move(onDay)) {
    // The limits are parsed from _minText and _maxText because the parameters have been moved from
    // by then. Members are initialised in the order of their declaration, so both texts must stay
    // declared before _min and _max.
    setObjectName(u"costChart"_s);
    // The height is fixed because the painting uses fixed offsets: the scale runs from y = 10 down
    // to 190, the day numbers from 196 to 212, and the tappable columns from 10 to 218.
    setFixedHeight(218);
    for (const CostDay& day : _days)
        _values << asDouble(day.foodCostPct);
    // Must follow the loop above, since the scale depends on the largest day as well as on the
    // upper goal.
    _top = scaleTop(_values, _max);
    // The chart and each day are named for assistive technology in the words of the moment.
    BoundTexts& texts = boundTexts(this);
    texts.bind(this, [this](const Strings& s) {
        setAccessibleName(s.reports().costChartLabel(decimalText(_minText), decimalText(_maxText)));
    });
    for (int i = 0; i < _days.size(); ++i) {
        auto* column = new DayColumn(this);
        column->setObjectName(u"costDay-"_s + _days[i].date);
        // A copy, so that the label and the click action each hold their own day.
        const CostDay day = _days[i];
        texts.bind(column, [column, day](const Strings& s) {
            const ReportsTexts& t = s.reports();
            column->setAccessibleName(t.costDayLabel(dmy(QVariant(day.date)), report::percent(day.foodCostPct, &t)));
        });
        connect(column, &QAbstractButton::clicked, this, [this, day] {
            // Calling an empty std::function throws, so a chart made without an action just
            // ignores clicks.
            if (_onDay)
                _onDay(day);
        });
        _buttons << column;
    }
}

// Rounds the larger of the goal and the highest day up to a ten and adds another ten of headroom:
// 34.2 gives 50, and so does 40. With a goal of 0 and no costs it still gives 10, so barRect()
// never divides by zero then.
double CostShareChart::scaleTop(const QList<double>& values, double upper) {
    double m = upper;
    for (double v : values)
        m = std::max(m, v);
    return std::ceil(m / 10) * 10 + 10;
}

// Up to 14 days each column gets its number. Longer periods show the 1st and multiples of five, so
// a full month of 31 days is marked 1, 5, 10, 15, 20, 25 and 30.
bool CostShareChart::labelled(int dayOfMonth, int count) {
    return count <= 14 || dayOfMonth == 1 || dayOfMonth % 5 == 0;
}

// The 40 pixels on the left belong to the scale's labels. A chart narrower than that gives 0
// instead of a negative width, and no days gives 0 instead of a division by zero. At 640 pixels
// and 30 days a column is 20 wide.
double CostShareChart::columnWidth() const {
    return _days.isEmpty() ? 0 : std::max(0.0, double(width()) - 40) / double(_days.size());
}

// Centres the bar in its column, at half the column's width but at most 28, standing on the base
// line at 190. With columns of 20 and a top of 50, a value of 25 on the first day gives left 45,
// width 10 and height 90, so the bar runs from y = 100 to 190.
QRectF CostShareChart::barRect(int index) const {
    const double column = columnWidth();
    const double barWidth = std::min(column / 2, 28.0);
    const double height = _values[index] * 180 / _top;
    const double left = 40 + column * index + (column - barWidth) / 2;
    return QRectF(left, 190 - height, barWidth, height);
}

QColor CostShareChart::barColor(int index) const {
    const TabroTheme& th = theme();
    // A day exactly at the upper goal keeps the normal colour.
    return _values[index] > _max ? th.problem.foreground : th.palette.color;
}

void CostShareChart::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    const double column = columnWidth();
    // Each button covers the whole column down past the day number, so a day with a tiny bar or
    // none can still be tapped. toAlignedRect() rounds outwards: neighbours may overlap by a pixel
    // but leave no gap.
    for (int i = 0; i < _buttons.size(); ++i)
        _buttons[i]->setGeometry(QRectF(40 + column * i, 10, column, 208).toAlignedRect());
}

void CostShareChart::paintEvent(QPaintEvent*) {
    const TabroTheme& th = theme();
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double right = width();
    QFont small = font();
    small.setPixelSize(11);
    p.setFont(small);
    // Five lines at quarters of the scale. The line stands at the exact value and only its label
    // is rounded: a top of 50 gives lines at 0, 12.5, 25, 37.5 and 50, labelled 0, 13, 25, 38 and
    // 50.
    for (int step = 0; step <= 4; ++step) {
        const double value = _top * step / 4;
        const double y = yOf(value);
        p.setPen(th.neutrals.muted);
        p.drawText(QRectF(0, y - 7, 32, 11 * 1.2), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(std::lround(value)) + u" %"_s);
        p.setPen(QPen(th.neutrals.divider, 1));
        p.drawLine(QPointF(40, y), QPointF(right, y));
    }
    // The goal band goes over the grid and under the bars, partly transparent so that the grid
    // lines still show through. Its upper edge is then drawn solid as the limit. The y axis grows
    // downwards, so _max gives the top of the rectangle and _min the bottom.
    QColor band = th.palette.soft;
    band.setAlphaF(0.7f);
    p.fillRect(QRectF(QPointF(40, yOf(_max)), QPointF(right, yOf(_min))), band);
    p.setPen(QPen(th.palette.color, 2));
    p.drawLine(QPointF(40, yOf(_max)), QPointF(right, yOf(_max)));

    const double column = columnWidth();
    const bool every = _days.size() <= 14;
    p.setPen(Qt::NoPen);
    for (int i = 0; i < _days.size(); ++i) {
        const QRectF bar = barRect(i);
        if (bar.height() > 0) {
            QPainterPath path;
            // The radius is at most half the shorter side, so the two rounded corners cannot cross
            // on a very low bar: at a height of 2 it is 1 instead of 4. The bottom corners stay
            // square on the base line.
            const double r = std::min(4.0, std::min(bar.width(), bar.height()) / 2);
            path.moveTo(bar.bottomLeft());
            path.lineTo(bar.left(), bar.top() + r);
            path.quadTo(bar.topLeft(), QPointF(bar.left() + r, bar.top()));
            path.lineTo(bar.right() - r, bar.top());
            path.quadTo(bar.topRight(), QPointF(bar.right(), bar.top() + r));
            path.lineTo(bar.bottomRight());
            path.closeSubpath();
            p.fillPath(path, barColor(i));
        }
        const QDate date = QDate::fromString(_days[i].date, Qt::ISODate);
        // Only the label is skipped; the bar has already been painted.
        if (!date.isValid() || (!every && !labelled(date.day(), int(_days.size()))))
            continue;
        const QString label = QString::number(date.day());
        QFont axis = small;
        const double room = column;
        const double natural = QFontMetricsF(axis).horizontalAdvance(label);
        // Shrinks a number that is wider than its column, down to 6 pixels at least: a label 14
        // wide in a column of 10 gets int(11 * 10 / 14) = 7. The font is copied from the small one
        // for each day, so the shrinking does not carry over to the next.
        if (natural > room && room > 0)
            axis.setPixelSize(std::max(6, int(11 * room / natural)));
        p.setFont(axis);
        p.setPen(th.neutrals.muted);
        p.drawText(QRectF(40 + column * i, 196, column, 16), Qt::AlignHCenter | Qt::AlignTop, label);
    }
}

// ---- The report ------------------------------------------------------------------------------

CostReport::CostReport(BusinessController& controller, QWidget* parent) : DrawnReport(controller, parent) {
    setObjectName(u"costReportScreen"_s);
    BusinessController* c = &controller;
    // The loader has to exist before analyticsPage() is called, which takes its placeholder widget
    // and its reload.
    _loader = new ReportLoaderOf<CostReportAnswer>(
        this, controller, [c](ReportFilter filter) { return AnalyticsApi::costReport(*c, filter); });
    const AnalyticsPage page = analyticsPage(this, _loader, u"costReport"_s);
    _barBox = page.bar;
    _body = page.body;
    connect(_loader, &ReportLoader::changed, this, [this] {
        // The answer is copied before drawing, because _redraw() and all sections read _answer and
        // not the loader's data.
        _answer = _loader->data();
        _redraw();
    });
    // Draws the bar at once, before an answer has come. It needs _barBox and _body, so it stays
    // after analyticsPage().
    _redraw();
}

void CostReport::widthChanged(WidthClass) {
    // Redraws only when the size crosses between the wide and the narrow form, compared with the
    // form last drawn. Without an answer there is no body to adapt.
    if (_answer && reportWide(this) != _shownWide)
        _redraw();
}

void CostReport::_redraw() {
    tabroEmptyLayout(_barBox);
    const bool loaded = _answer.has_value();
    // The goals arrive inside the answer as targetMinPct and targetMaxPct, so the goals button
    // reloads the report instead of patching the figures on screen.
    ReportFilterBarParams bar{.controller = &controller(),
                              .channels = true,
                              .trailing = new GoalsButton(controller(), [this] { _loader->reload(); })};
    if (loaded)
        bar.onExcel = [this] { _excel(); };
    _barBox->addWidget(new ReportFilterBar(std::move(bar)));
    tabroEmptyLayout(_body);
    if (!loaded) {
        // drawBody() dereferences _answer, so this branch must return before it is reached.
        dropBody();
        return;
    }
    _shownWide = reportWide(this);
    drawBodyAfresh();
}

void CostReport::drawBody() {
    const ReportsTexts& t = Strings::of(this).reports();
    const CostReportAnswer& data = *_answer;
    // A section may hand over null here, as those that wrap their parts in a new container do on a
    // retexting pass.
    const auto add = [this](QWidget* part) { _parts.place(_body, [part] { return part; }); };
    add(_tiles(data));
    add(headingPart(_parts, t.costByDay(), t.costByDayNote()));
    if (data.days.isEmpty()) {
        add(_parts.part<QLabel>(
            [&] { return tabroPlainLabel(t.noSales(), 14, 400, theme().neutrals.muted, u"costNoDays"_s); },
            [&](QLabel* kept) {
                kept->setText(t.noSales());
                tabroStyleLabel(kept, 14, 400, theme().neutrals.muted);
            }));
    } else if (!_parts.retexting()) {
        // The chart is made on a full pass only. Its constructor binds the spoken names to the
        // current language, so a change of words needs no new chart.
        auto* chart =
            new CostShareChart(data.days, data.targetMinPct, data.targetMaxPct, [this](const CostDay& day) {
                const QDate date = QDate::fromString(day.date, Qt::ISODate);
                // Uses the loader's filter at the moment of the tap, with both ends set to the
                // tapped day. The empty filters mean all of that day's orders, not those of one
                // dish or category.
                _orders(_loader->filter().value().copyWith(date, date),
                        Strings::of(this).reports().ordersOf(dmyDate(date)), {});
            });
        _body->addWidget(new TabroPanel({.child = chart, .padding = QMargins(16, 14, 16, 14)}));
    }
    add(headingPart(_parts, t.whyChanged(), t.whyChangedNote()));
    add(_causes(data));
    add(headingPart(_parts, t.byCategories()));
    add(_categories(data));
    add(headingPart(_parts, t.byItems(), t.portionNote()));
    add(_items(data));
}

QWidget* CostReport::_tiles(const CostReportAnswer& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    const CostFigures& total = data.total;
    const CostFigures& previous = data.previous;
    // Compared as decimal text, so a share equal to the goal is not counted as over because of
    // floating-point error. A missing share is not over either.
    const bool over = total.foodCostPct && compareDecimalText(*total.foodCostPct, data.targetMaxPct) > 0;
    const QString& staff = data.staffSaleCost;
    const QString before = whole(previous.cost);
    // Each tilePart() call also renews its kept tile on a retexting pass, so the list is built
    // before the early return below. Staff sales enter the second note only when their cost counts
    // as positive.
    QList<QWidget*> tiles{
        tilePart(_parts, {.label = t.costShare(),
                          .value = report::percent(total.foodCostPct, &t),
                          .note = t.costGoal(decimalText(data.targetMinPct), decimalText(data.targetMaxPct),
                                             report::percent(previous.foodCostPct, &t)),
                          .noteTone = over ? TabroStatus::problem : TabroStatus::success,
                          .tone = over ? std::optional(TabroStatus::problem) : std::nullopt,
                          .valueKey = u"costShareValue"_s}),
        tilePart(_parts, {.label = t.costSold(),
                          .value = whole(total.cost),
                          .note = report::moneySignPlus(staff) ? t.beforeWithStaff(before, moneyWhole(staff))
                                                               : t.before(before)}),
        tilePart(_parts, {.label = t.colRevenue(),
                          .value = whole(total.revenue),
                          .note = t.before(whole(previous.revenue))}),
        tilePart(
            _parts,
            {.label = t.costChange(), .value = report::signedMoney(data.change), .note = t.sameVolume()}),
    };
    if (_parts.retexting())
        return nullptr;
    tiles[0]->setObjectName(u"costShare"_s);
    tiles[3]->setObjectName(u"costChange"_s);
    return new ReportTiles(tiles);
}

QWidget* CostReport::_causes(const CostReportAnswer& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    const TabroTheme& th = theme();
    // Either list alone is enough for a table; the plain sentence appears only when both are
    // empty.
    if (data.products.isEmpty() && data.recipes.isEmpty()) {
        QLabel* none = _parts.part<QLabel>(
            [&] { return tabroPlainLabel(t.noCauses(), 14, 400, th.neutrals.muted, u"noCauses"_s); },
            [&](QLabel* kept) {
                kept->setText(t.noCauses());
                tabroStyleLabel(kept, 14, 400, th.neutrals.muted);
            });
        return _parts.retexting() ? nullptr : new TabroPanel({.child = none});
    }
    // A rise in cost takes the problem colour; an effect that moneySignPlus() does not accept
    // takes the success colour.
    const auto effectCell = [&th](const std::optional<QString>& effect) {
        const bool grew = report::moneySignPlus(effect.value_or(QString()));
        return report::numCell(report::signedMoney(effect),
                               grew ? th.problem.foreground : th.success.foreground, true);
    };
    ReportTableParams table{
        .columns = {
            {t.colReason(), 2}, {t.now(), 1.6, true}, {t.colChange(), 1, true}, {t.colEffect(), 1, true}}};
    // Copied into the rows' actions, so a tap opens the period the rows were built for. The
    // category and item tables do the same.
    const ReportFilter filter = _loader->filter().value();
    for (const CostProductCause& product : data.products) {
        const QString unit = t.unit(product.unit);
        const QString price = whole(product.price);
        // A product without an earlier price has nothing to compare with, so its texts call it new
        // instead of naming a former price.
        const bool isNew = !product.previousPrice;
        const QString change = _signedPct(product.changePct, t);
        const QString& name = product.name;
        const QString& itemId = product.itemId;
        table.rows.push_back(ReportRow{
            .id = u"product-"_s + itemId,
            .cells = {report::nameCell(name, t.productPrice()),
                      report::nameCellRight(t.perUnit(price, unit),
                                            isNew ? t.newProductShort()
                                                  : t.was(whole(product.previousPrice))),
                      report::numCell(change), effectCell(product.effect)},
            .title = t.priceFor(name, price, unit),
            .subtitle = (isNew ? t.newProduct() : t.wasChange(whole(product.previousPrice), change)) +
                        u" · "_s + t.usedQty(report::qty(product.quantity), unit),
            .value = report::signedMoney(product.effect),
            .onTap = [this, filter, name, itemId] {
                spawn(showReceiptLines(this, controller(), filter,
                                       Strings::of(this).reports().receiptsOf(name), {.itemId = itemId}));
            }});
    }
    for (const CostRecipeCause& recipe : data.recipes) {
        // Both versions are dereferenced on the strength of versionMoved() alone, so it may return
        // true only when both are present. Otherwise the row says that the norms changed within
        // the recipe.
        const QString versions = recipe.versionMoved()
                                     ? t.versionsMoved(recipe.fromVersion->versionNo.value_or(0),
                                                       recipe.toVersion->versionNo.value_or(0))
                                     : t.normsChanged();
        const QString reason =
            recipe.toVersion ? recipe.toVersion->changeReason.value_or(QString()) : QString();
        const QString name = dishName(recipe.name, recipe.size);
        table.rows.push_back(ReportRow{
            .id = u"recipe-"_s + recipe.variantId,
            .cells = {report::nameCell(name, t.recipeNorms()), report::nameCellRight(versions, reason),
                      report::numCell(t.soldQty(report::qty(recipe.quantity))), effectCell(recipe.effect)},
            .title = name + u": "_s + versions,
            .subtitle = reason.isEmpty() ? t.recipeNorms() : reason,
            .value = report::signedMoney(recipe.effect),
            .onTap = [this, recipe] { openRecipe(recipe); }});
    }
    auto* causesTable = tablePart(_parts, std::move(table), u"costCauses"_s);
    return _parts.retexting() ? nullptr : new TabroPanel({.child = causesTable, .padding = QMargins(16, 6, 16, 8)});
}

void CostReport::openRecipe(const CostRecipeCause& cause) {
    // The sheet's button may be pressed after this report is gone, so the actions hold a watch on
    // it instead of a bare pointer.
    const TabroOwnerWatch self(this);
    const ReportFilter filter = _loader->filter().value();
    TabroRoute* route = showTabroSheet(
        this,
        [self, cause, filter](TabroRoute* route) -> QWidget* {
            const ReportsTexts& t = Strings::of(self).reports();
            const TabroTheme& th = TabroTheme::of(self);
            const QString& name = cause.name;
            auto* sheet = new QWidget;
            sheet->setObjectName(u"recipeSheet"_s);
            auto* column = new QVBoxLayout(sheet);
            column->setContentsMargins(20, 20, 20, 20);
            column->setSpacing(12);
            column->addWidget(tabroPlainLabel(t.recipeOf(name), 18, 700, th.neutrals.text, u"recipeTitle"_s));
            column->addWidget(tabroPlainLabel(t.costGrewByRecipe(report::signedMoney(cause.effect)), 13, 400,
                                              th.neutrals.muted));
            auto* card = new QWidget;
            auto* rows = new QVBoxLayout(card);
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(0);
            const auto versionRow = [&](const QString& label, const std::optional<CostRecipeVersion>& version,
                                        bool last) {
                // A side without a version still gets a row, saying there was no recipe, so the
                // earlier and the present state always appear as a pair.
                if (!version)
                    return new TabroListRow({.title = t.noRecipe(label), .last = last});
                // Collects only the texts that are present, so no separator is left hanging. With
                // neither a date nor a reason the row gets no subtitle at all, not an empty one.
                QStringList parts;
                if (const QString at = version->approvedAt.value_or(QString()); !at.isEmpty())
                    parts << t.approvedOn(dmy(QVariant(at)));
                if (const QString why = version->changeReason.value_or(QString()); !why.isEmpty())
                    parts << why;
                auto* row = new TabroListRow(
                    {.title = t.version(label, version->versionNo.value_or(0)),
                     .subtitle = parts.isEmpty() ? std::nullopt : std::optional(parts.join(u" · "_s)),
                     .last = last});
                row->setObjectName(u"version-"_s + version->id);
                return row;
            };
            rows->addWidget(versionRow(t.earlier(), cause.fromVersion, false));
            rows->addWidget(versionRow(t.now(), cause.toVersion, true));
            column->addWidget(new TabroCard({.child = card, .padding = QMargins(12, 4, 12, 4)}));
            const QString variantId = cause.variantId;
            column->addWidget(
                new TabroButton({.label = t.ordersWithItem(),
                                 .action =
                                     [self, route, filter, name, variantId] {
                                         // Closes the sheet before opening the orders, then asks
                                         // whether the report still lives before calling into it.
                                         route->pop(QVariant());
                                         if (self.lives())
                                             self->_orders(filter, name, FigureFilters().id(u"variant"_s, variantId));
                                     },
                                 .glyph = TabroIcon::named(u"receipt_long"),
                                 .kind = TabroButtonKind::secondary,
                                 .key = u"recipeOrders"_s}));
            column->addStretch();
            return sheet;
        },
        520);
    spawn(routeEnded(route));
}

QWidget* CostReport::_categories(const CostReportAnswer& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    ReportTableParams table{.columns = {{t.colCategory(), 2},
                                        {t.colRevenue(), 1, true},
                                        {t.colCost(), 1, true},
                                        {t.colShare(), 0.7, true}}};
    const ReportFilter filter = _loader->filter().value();
    for (const CostCategory& row : data.categories) {
        const QString& name = row.name;
        const QString& id = row.categoryId;
        const QString share = report::percent(row.foodCostPct, &t);
        table.rows.push_back(
            ReportRow{.id = u"cat-"_s + id,
                      .cells = {report::nameCell(name), report::numCell(whole(row.revenue)),
                                report::numCell(whole(row.cost), std::nullopt, true), report::numCell(share)},
                      .title = name,
                      .subtitle = t.revenueAndShare(whole(row.revenue), share),
                      .value = whole(row.cost),
                      .onTap = [this, filter, name, id] {
                          // Filters by the category's id and uses the name only as the title, so
                          // two categories with the same name stay apart.
                          _orders(filter, name, FigureFilters().id(u"category"_s, id));
                      }});
    }
    auto* categories = tablePart(_parts, std::move(table), u"costCategories"_s);
    return _parts.retexting() ? nullptr : new TabroPanel({.child = categories, .padding = QMargins(16, 6, 16, 8)});
}

QWidget* CostReport::_items(const CostReportAnswer& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    ReportTableParams table{.columns = {{t.colItem(), 2.2},
                                        {t.colSold(), 0.7, true},
                                        {t.colPortion(), 1, true},
                                        {t.colCost(), 1, true},
                                        {t.colShare(), 0.7, true}}};
    const ReportFilter filter = _loader->filter().value();
    // A row is made when the table first shows it: the menu may hold tens of thousands of items.
    // The list is shared, not copied, and stays with the table until it takes new rows.
    table.rowCount = int(data.items.size());
    // No row exists yet at this point, so the second line of the cells is announced in advance:
    // the size under the name and the former portion cost under the present one.
    table.twoLines = true;
    table.makeRow = [this, filter, items = data.items](int index) {
        // The words are looked up when a row is made and not captured from the function above, as
        // a row may be made long after the table. The index must lie below rowCount.
        const ReportsTexts& t = Strings::of(this).reports();
        const CostItem& row = items[index];
        const QString& name = row.name;
        const QString& variantId = row.variantId;
        const QString portion = whole(row.unitCost);
        // A missing earlier cost stays missing instead of becoming a zero amount; the cell then
        // marks the item as new.
        const std::optional<QString> was =
            row.previousUnitCost ? std::optional(whole(row.previousUnitCost)) : std::nullopt;
        const QString share = report::percent(row.foodCostPct, &t);
        const QString cost = whole(row.cost);
        return ReportRow{.id = u"item-"_s + variantId,
                         .cells = {report::nameCell(name, row.size), report::numCell(report::qty(row.quantity)),
                                   report::nameCellRight(portion, was ? t.was(*was) : t.newItem()),
                                   report::numCell(cost, std::nullopt, true), report::numCell(share)},
                         .title = dishName(row.name, row.size),
                         .subtitle = t.portionSub(portion, was, share),
                         .value = cost,
                         .onTap = [this, filter, name, variantId] {
                             _orders(filter, name, FigureFilters().id(u"variant"_s, variantId));
                         }};
    };
    auto* itemsTable = tablePart(_parts, std::move(table), u"costItems"_s);
    return _parts.retexting() ? nullptr : new TabroPanel({.child = itemsTable, .padding = QMargins(16, 6, 16, 8)});
}

// Shared by the taps on days, categories, items and the recipe sheet, so staffSales is switched on
// for all of them in one place.
void CostReport::_orders(ReportFilter filter, QString title, FigureFilters filters) {
    spawn(showReportOrders(this, controller(), std::move(filter), std::move(title),
                           {.filters = std::move(filters), .staffSales = true}));
}

QStringList CostReport::excelHeader() const {
    return Strings::of(this).reports().costColumns();
}

// Exports the days only, not the causes, categories or items. The five values must match the order
// of costColumns(), and without an answer the list is empty.
QList<QVariantList> CostReport::excelRows() const {
    QList<QVariantList> rows;
    if (!_answer)
        return rows;
    for (const CostDay& day : _answer->days) {
        // The orders count as text: the file shows it as sent.
        rows << QVariantList{dmy(QVariant(day.date)), day.orders.value_or(QString()),
                             excelNumber(day.revenue), excelNumber(day.cost), excelNumber(day.foodCostPct)};
    }
    return rows;
}

void CostReport::_excel() {
    calls().run(u"excel"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The header and rows are gathered before the first suspension, so a reload while the file
        // is being saved does not alter its contents.
        auto saveCall = exportExcel(this, controller(), Strings::of(this).reports().costFile(), excelHeader(),
                                    excelRows());
        co_await ticket.step(saveCall);
    });
}

QWidget* costReportPage(BusinessController& c) {
    // Rights are checked before CostReport is constructed, so a user without them gets no cost
    // loader at all. Either widget is returned without a parent, and the caller has to place it.
    if (!AnalyticsApi::canSeeCost(c))
        return new NoRightsPage;
    return new CostReport(c);
}

#include "moc_cost_report.cpp"
