/*
 * Draws the no-revenue report, with three totals, a choice of grouping and a table of groups, and
 * the sheet that lists the orders behind a tapped group. take() keeps the answer that body() draws
 * from, and a change of grouping goes through setGroup() and redraws from that same answer. A
 * tapped row leads to _orders(), which picks the group's orders out of the answer and gives the
 * sheet its own copy. The sheet then rebuilds itself on each select(), showing either its list or
 * one order's receipt.
 */
#include "ui/reports/no_revenue_report.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/reports/reports_texts.h"
#include "state/finance/finance_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/report_cells.h"
#include "ui/common/stat_tile.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The codes double as segment values, in this screen order, and as the keys the answer is asked
// for its groups by. setGroup() ignores a code that is not here.
const QStringList kGroups{u"byType"_s, u"byEmployee"_s, u"byProduct"_s, u"byDay"_s};

} // namespace

NoRevenueReport::NoRevenueReport(BusinessController& controller, QWidget* parent)
    : LoadedReportOf(
          controller, u"noRevenueReport"_s,
          [c = &controller](ReportFilter filter) {
              return FinanceApi(*c).noRevenueOf(std::move(filter));
          },
          parent) {
    // While the base constructor runs, virtual calls do not reach this class's overrides, so the
    // drawing is asked for here, once the base is complete.
    redraw();
}

ReportFilterBarParams NoRevenueReport::bar() {
    return {.controller = &controller(), .channels = false};
}

std::optional<QString> NoRevenueReport::note(const Strings& s) const {
    return s.reports().noRevenueNote();
}

void NoRevenueReport::take(const std::optional<NoRevenueAnswer>& answer) {
    _answer = answer;
}

void NoRevenueReport::setGroup(const QString& group) {
    // An unknown code would have no segment to show as chosen, and the code already chosen needs
    // no redraw.
    if (!kGroups.contains(group) || group == _group)
        return;
    _group = group;
    redraw();
}

// By day the entry's name holds a date and is reformatted; otherwise it is shown as it came. The
// table rows and the sheet's title both use this, so they read alike.
QString NoRevenueReport::groupName(const NoRevenueGroup& entry, const QString& group) {
    return group == u"byDay" ? dmy(QVariant(entry.name)) : entry.name;
}

// The order and number of columns must match the cells that lines() builds: five by product (name,
// orders, pieces, menu price, cost), four for the other groupings.
std::vector<ReportColumn> NoRevenueReport::columns(const QString& group, const ReportsTexts& t) {
    const QString first = group == u"byProduct" ? t.colDishName()
                          : group == u"byDay"   ? t.colDay()
                                                : t.colTypeOrEmployee();
    std::vector<ReportColumn> out{{first, 3, false}, {t.colOrdersCount(), 1, true}};
    if (group == u"byProduct")
        out.push_back({t.colPieces(), 1, true});
    out.push_back({t.byMenu(), 1.4, true});
    out.push_back({t.colCost(), 1.4, true});
    return out;
}

// Fills each row twice from the same values: cells for the columns, and a title, subtitle and
// value that say the same in words. With a null screen the rows get no tap handler, so they can be
// made without a report on display.
std::vector<ReportRow> NoRevenueReport::lines(const NoRevenueAnswer& data, const QString& group,
                                              const ReportsTexts& t, NoRevenueReport* screen) {
    const bool byProduct = group == u"byProduct";
    std::vector<ReportRow> rows;
    for (const NoRevenueGroup& e : data.groups(group)) {
        const QString name = groupName(e, group);
        const qint64 orders = e.orders;
        const QString quantity = decimalText(e.quantity.value_or(u"0"_s));
        const QString price = money(e.price);
        const QString cost = money(e.cost);
        std::vector<report::ReportCell> cells{report::ReportCell{.text = name, .trailingMark = TabroIcon::named(u"chevron_right")},
                                              report::numCell(QString::number(orders))};
        if (byProduct)
            cells.push_back(report::numCell(quantity));
        cells.push_back(report::numCell(price));
        cells.push_back(report::numCell(cost, std::nullopt, true));
        // Three orders give "3", a space and the word form for three, then the menu price after a
        // middle dot. By product the pieces stand between the two.
        QStringList sub{QString::number(orders) + u' ' + t.ordersWord(orders)};
        if (byProduct)
            sub << t.pieces(quantity);
        sub << t.byMenuOf(price);
        ReportRow row{.id = u"noRevenue-"_s + e.key,
                      .cells = std::move(cells),
                      .title = name,
                      .subtitle = sub.join(u" \u00B7 "_s),
                      .value = cost};
        // The entry is copied into the handler because the loop's reference is gone by the time of
        // a tap. The screen is held as a bare pointer and must outlive the rows.
        if (screen)
            row.onTap = [screen, e] { screen->_orders(e); };
        rows.push_back(std::move(row));
    }
    return rows;
}

void NoRevenueReport::body(QVBoxLayout* box) {
    if (!_answer)
        return;
    const NoRevenueAnswer& data = *_answer;
    BoundTexts& texts = boundTexts(this);
    // The value is fixed when the tile is made, while the name and hint come from the words
    // function, which the binding can call again for another language.
    const auto tile = [&texts](const QString& key, const QString& value, auto words) {
        auto* made = new StatTile({.value = value});
        made->setObjectName(key);
        texts.bind(made, [made, value, words](const Strings& s) {
            const auto [name, hint] = words(s.reports());
            made->setTexts({.name = name, .value = value, .hint = hint});
        });
        return made;
    };
    auto* costTile = tile(u"noRevenueCost"_s, money(data.cost), [](const ReportsTexts& t) {
        return std::pair{t.noRevenueCost(), t.noRevenueCostHint()};
    });
    auto* ordersTile = tile(u"noRevenueOrdersTile"_s, QString::number(data.orders), [](const ReportsTexts& t) {
        return std::pair{t.colOrdersCount(), t.noRevenueOrdersHint()};
    });
    auto* priceTile = tile(u"noRevenuePrice"_s, money(data.price), [](const ReportsTexts& t) {
        return std::pair{t.byMenu(), t.byMenuHint()};
    });
    box->addWidget(new ReportTiles({costTile, ordersTile, priceTile}));
    box->addSpacing(20);
    // Reads _group at each call, so rewording the control in another language keeps the current
    // segment chosen.
    const auto choiceParams = [this](const ReportsTexts& t) {
        std::vector<TabroSegment> segments;
        for (const QString& code : kGroups)
            segments.push_back({.value = code, .label = t.noRevenueGroup(code), .key = u"noRevenue-"_s + code});
        return TabroSegmented::Params{.segments = std::move(segments),
                                      .selected = _group,
                                      .onChanged = [this](const QVariant& v) { setGroup(v.toString()); },
                                      .height = std::nullopt};
    };
    auto* choice = new TabroSegmented(choiceParams(Strings::of(this).reports()));
    choice->setObjectName(u"noRevenueGroup"_s);
    texts.bind(choice, [choice, choiceParams](const Strings& s) { choice->setParams(choiceParams(s.reports())); });
    box->addWidget(choice, 0, Qt::AlignLeft);
    box->addSpacing(12);
    _table = wordedTable([this](const Strings& s) { return _tableParams(s.reports()); });
    _table->setObjectName(u"noRevenueTable"_s);
    box->addWidget(_table);
}

// An answer must be held, since _answer is read here unchecked; body() makes the table only after
// its own check.
ReportTableParams NoRevenueReport::_tableParams(const ReportsTexts& t) {
    return {.columns = columns(_group, t), .rows = lines(*_answer, _group, t, this), .gap = 10, .emptyText = t.noRevenueEmpty()};
}

void NoRevenueReport::_orders(const NoRevenueGroup& entry) {
    if (!_answer)
        return;
    // The sheet keeps the order of the answer's items, not that of the group's ids: ids 7 and 3
    // against items 3, 5, 7 give 3, then 7. An id with no matching item is left out, and a
    // repeated id adds nothing.
    const QSet<QString> ids(entry.orderIds.begin(), entry.orderIds.end());
    QList<NoRevenueOrder> kept;
    for (const NoRevenueOrder& item : _answer->items)
        if (ids.contains(item.orderId))
            kept << item;
    const QString title = groupName(entry, _group);
    BusinessController* c = &controller();
    // Title and orders are captured by value, so the sheet does not depend on the report's answer
    // staying as it was at the tap.
    TabroRoute* route = showTabroSheet(
        this, [c, title, kept](TabroRoute*) { return new NoRevenueOrders(*c, title, kept); }, 560);
    spawn(routeEnded(route), u"no revenue orders"_s);
}

NoRevenueOrders::NoRevenueOrders(BusinessController& controller, QString title, QList<NoRevenueOrder> orders,
                                 QWidget* parent)
    : TabroControl(parent), _c(controller), _title(std::move(title)), _orders(std::move(orders)) {
    setObjectName(u"noRevenueSheet"_s);
    // The scroll area must exist before rebuild(), which puts the fresh column into it.
    _scroll = sheetScroll(this, u"noRevenueOrders"_s);
    rebuild();
}

void NoRevenueOrders::restyle() {
    _styles.restyle(theme());
}

// An order id opens that order's receipt; no value returns to the list.
void NoRevenueOrders::select(std::optional<QString> orderId) {
    _selected = std::move(orderId);
    rebuild();
}

void NoRevenueOrders::rebuild() {
    // The label styles start empty so that labels of the column being replaced are no longer
    // styled. _draw() registers the new ones, so restyle() has to come after it.
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshSheetColumn(_scroll);
    _draw(column);
    column->addStretch(1);
    restyle();
}

// The parts bind their words as they are made: a change of language keeps the rows, the scroll
// and an open receipt (which re-words itself, unread).
void NoRevenueOrders::_draw(QVBoxLayout* column) {
    QWidget* content = _scroll->widget();
    BoundTexts& texts = boundTexts(this);
    QLabel* title = _styles.make(content, 18, 700, TabroLabelStyles::Tone::text, u"noRevenueTitle"_s);
    title->setText(_title);
    column->addWidget(title);
    column->addSpacing(4);
    QLabel* count = _styles.make(content, 13, 400, TabroLabelStyles::Tone::muted, u"noRevenueCount"_s);
    texts.text(count, [n = _orders.size()](const Strings& s) { return s.reports().noRevenueOrders(n); });
    column->addWidget(count);
    column->addSpacing(12);
    // The title and count above stay in both views; with an order selected the receipt takes the
    // place of the list.
    if (_selected) {
        column->addWidget(sheetBackButton(&ReportsTexts::allOrders, u"noRevenueBack"_s, [this] { select(std::nullopt); }),
                          0, Qt::AlignLeft);
        column->addSpacing(8);
        auto* receipt = new OrderReceipt(_c, *_selected);
        receipt->setObjectName(u"orderReceipt"_s);
        column->addWidget(receipt);
        return;
    }
    auto* body = new QWidget;
    auto* rows = new QVBoxLayout(body);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    for (qsizetype i = 0; i < _orders.size(); ++i) {
        const NoRevenueOrder& o = _orders[i];
        const QString& id = o.orderId;
        // Title and subtitle are left blank here because the binding below sets them in the
        // current language. The tap handler holds its own copy of the id, not a reference into the
        // list.
        auto* row = new TabroListRow({.title = QString(),
                                      .subtitle = QString(),
                                      .value = money(o.cost),
                                      .onTap = [this, id] { select(id); },
                                      .last = i == _orders.size() - 1});
        row->setObjectName(u"noRevenueOrder-"_s + id);
        // The order is copied into the binding, which can run again long after this loop has
        // ended.
        texts.bind(row, [row, o](const Strings& s) {
            const ReportsTexts& t = s.reports();
            const QStringList sub{dmy(QVariant(o.date)), o.paymentTypeName, o.userName, t.reasonOf(o.reason)};
            row->setTexts(t.orderNo(o.orderNo.value_or(QString())), sub.join(u" \u00B7 "_s));
        });
        rows->addWidget(row);
    }
    column->addWidget(new TabroCard({.child = body, .padding = QMargins()}));
}

#include "moc_no_revenue_report.cpp"
