#include "ui/reports/no_revenue_report.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/reports.h"
#include "i18n/strings.h"
#include "state/finance_api.h"
#include "ui/common/value_texts.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/finance/stat_tile.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_cells.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QJsonArray>
#include <QLabel>
#include <QScrollArea>
#include <QSet>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

const QStringList kGroups{u"byType"_s, u"byEmployee"_s, u"byProduct"_s, u"byDay"_s};

std::optional<QString> textOf(const QJsonObject& o, QLatin1StringView key) {
    return report::valueText(o.value(key));
}

} // namespace

NoRevenueReport::NoRevenueReport(BusinessController& controller, QWidget* parent)
    : LoadedReport(
          controller, u"noRevenueReport"_s,
          [c = &controller](ReportFilter filter) { return FinanceApi(*c).noRevenueOf(std::move(filter)); },
          parent) {
    redraw();
}

ReportFilterBarParams NoRevenueReport::bar() {
    return {
        .controller = &controller(), .channels = false, .note = Strings::of(this).reports().noRevenueNote()};
}

void NoRevenueReport::setGroup(const QString& group) {
    if (!kGroups.contains(group) || group == _group)
        return;
    _group = group;
    redraw();
}

QString NoRevenueReport::groupName(const QJsonObject& entry, const QString& group) {
    const QString name = entry.value("name"_L1).toString();
    return group == u"byDay" ? dmy(QVariant(name)) : name;
}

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

std::vector<ReportRow> NoRevenueReport::lines(const QJsonObject& data, const QString& group,
                                              const ReportsTexts& t, NoRevenueReport* screen) {
    const bool byProduct = group == u"byProduct";
    std::vector<ReportRow> rows;
    for (const QJsonObject& e : reportObjects(data.value(group))) {
        const QString name = groupName(e, group);
        const qint64 orders = countOf(e.value("orders"_L1));
        const QString quantity = decimalText(textOf(e, "quantity"_L1).value_or(u"0"_s));
        const QString price = money(textOf(e, "price"_L1));
        const QString cost = money(textOf(e, "cost"_L1));
        std::vector<report::ReportCell> cells{report::ReportCell{.text = name, .trailingMark = TabroIcon::named(u"chevron_right")},
                                              report::numCell(QString::number(orders))};
        if (byProduct)
            cells.push_back(report::numCell(quantity));
        cells.push_back(report::numCell(price));
        cells.push_back(report::numCell(cost, std::nullopt, true));
        QStringList sub{QString::number(orders) + u' ' + t.ordersWord(orders)};
        if (byProduct)
            sub << t.pieces(quantity);
        sub << t.byMenuOf(price);
        ReportRow row{.id = u"noRevenue-"_s + e.value("key"_L1).toString(),
                      .cells = std::move(cells),
                      .title = name,
                      .subtitle = sub.join(u" \u00B7 "_s),
                      .value = cost};
        if (screen)
            row.onTap = [screen, e] { screen->_orders(e); };
        rows.push_back(std::move(row));
    }
    return rows;
}

void NoRevenueReport::body(QVBoxLayout* box, const QJsonObject& data) {
    const ReportsTexts& t = Strings::of(this).reports();
    auto* costTile = new StatTile(
        {.name = t.noRevenueCost(), .value = money(textOf(data, "cost"_L1)), .hint = t.noRevenueCostHint()});
    costTile->setObjectName(u"noRevenueCost"_s);
    auto* ordersTile = new StatTile({.name = t.colOrdersCount(),
                                     .value = QString::number(countOf(data.value("orders"_L1))),
                                     .hint = t.noRevenueOrdersHint()});
    ordersTile->setObjectName(u"noRevenueOrdersTile"_s);
    auto* priceTile =
        new StatTile({.name = t.byMenu(), .value = money(textOf(data, "price"_L1)), .hint = t.byMenuHint()});
    priceTile->setObjectName(u"noRevenuePrice"_s);
    box->addWidget(new ReportTiles({costTile, ordersTile, priceTile}));
    box->addSpacing(20);
    std::vector<TabroSegment> segments;
    for (const QString& code : kGroups)
        segments.push_back({.value = code, .label = t.noRevenueGroup(code), .key = u"noRevenue-"_s + code});
    auto* choice = new TabroSegmented({.segments = std::move(segments),
                                       .selected = _group,
                                       .onChanged = [this](const QVariant& v) { setGroup(v.toString()); },
                                       .height = std::nullopt});
    choice->setObjectName(u"noRevenueGroup"_s);
    box->addWidget(choice, 0, Qt::AlignLeft);
    box->addSpacing(12);
    _table = new ReportTable({.columns = columns(_group, t),
                              .rows = lines(data, _group, t, this),
                              .gap = 10,
                              .emptyText = t.noRevenueEmpty()});
    _table->setObjectName(u"noRevenueTable"_s);
    box->addWidget(_table);
}

void NoRevenueReport::_orders(const QJsonObject& entry) {
    if (!loader()->data())
        return;
    QSet<QString> ids;
    for (const QJsonValue& id : entry.value("orderIds"_L1).toArray())
        ids.insert(id.toString());
    QList<QJsonObject> kept;
    for (const QJsonObject& item : reportObjects(loader()->data()->value("items"_L1)))
        if (ids.contains(item.value("orderId"_L1).toString()))
            kept << item;
    const QString title = groupName(entry, _group);
    BusinessController* c = &controller();
    TabroRoute* route = showTabroSheet(
        this, [c, title, kept](TabroRoute*) { return new NoRevenueOrders(*c, title, kept); }, 560);
    spawn(routeEnded(route), u"no revenue orders"_s);
}

NoRevenueOrders::NoRevenueOrders(BusinessController& controller, QString title, QList<QJsonObject> orders,
                                 QWidget* parent)
    : TabroControl(parent), _c(controller), _title(std::move(title)), _orders(std::move(orders)) {
    setObjectName(u"noRevenueSheet"_s);
    _scroll = sheetScroll(this, u"noRevenueOrders"_s);
    rebuild();
}

void NoRevenueOrders::restyle() {
    _styles.restyle(theme());
}

void NoRevenueOrders::select(std::optional<QString> orderId) {
    _selected = std::move(orderId);
    rebuild();
}

void NoRevenueOrders::retranslate() {
    // The words only: the rows and an open receipt stay (the receipt re-texts itself, unread).
    if (!_parts.retext([this] { _draw(nullptr); }))
        rebuild();
}

void NoRevenueOrders::rebuild() {
    _styles = TabroLabelStyles();
    QVBoxLayout* column = freshSheetColumn(_scroll);
    _parts.draw([this, column] { _draw(column); });
    column->addStretch(1);
    restyle();
}

void NoRevenueOrders::_draw(QVBoxLayout* column) {
    QWidget* content = _scroll->widget();
    const ReportsTexts& t = Strings::of(this).reports();
    if (column) {
        QLabel* title = _styles.make(content, 18, 700, TabroLabelStyles::Tone::text, u"noRevenueTitle"_s);
        title->setText(_title);
        column->addWidget(title);
        column->addSpacing(4);
    }
    QLabel* count = _parts.part<QLabel>(
        [&] { return _styles.make(content, 13, 400, TabroLabelStyles::Tone::muted, u"noRevenueCount"_s); },
        [](QLabel*) {});
    count->setText(t.noRevenueOrders(_orders.size()));
    if (column) {
        column->addWidget(count);
        column->addSpacing(12);
    }
    if (!_selected) {
        QWidget* body = column ? new QWidget : nullptr;
        auto* rows = body ? new QVBoxLayout(body) : nullptr;
        if (rows) {
            rows->setContentsMargins(0, 0, 0, 0);
            rows->setSpacing(0);
        }
        for (qsizetype i = 0; i < _orders.size(); ++i) {
            const QJsonObject& o = _orders[i];
            const QString id = o.value("orderId"_L1).toString();
            const QStringList sub{dmy(o.value("date"_L1).toVariant()),
                                  o.value("paymentTypeName"_L1).toString(), o.value("userName"_L1).toString(),
                                  t.reasonOf(o.value("reason"_L1).toString())};
            const QString title = t.orderNo(textOf(o, "orderNo"_L1).value_or(QString()));
            const QString subtitle = sub.join(u" \u00B7 "_s);
            auto* row = _parts.part<TabroListRow>(
                [&] {
                    auto* made = new TabroListRow({.title = title,
                                                   .subtitle = subtitle,
                                                   .value = money(textOf(o, "cost"_L1)),
                                                   .onTap = [this, id] { select(id); },
                                                   .last = i == _orders.size() - 1});
                    made->setObjectName(u"noRevenueOrder-"_s + id);
                    return made;
                },
                [&](TabroListRow* kept) { kept->setTexts(title, subtitle); });
            if (rows)
                rows->addWidget(row);
        }
        if (column)
            column->addWidget(new TabroCard({.child = body, .padding = QMargins()}));
    } else {
        QWidget* back = _parts.part<QWidget>(
            [&] { return sheetBackButton(t.allOrders(), u"noRevenueBack"_s, [this] { select(std::nullopt); }); },
            [&](QWidget* kept) { setSheetBackText(kept, t.allOrders()); });
        if (column) {
            column->addWidget(back, 0, Qt::AlignLeft);
            column->addSpacing(8);
            auto* receipt = new OrderReceipt(_c, *_selected);
            receipt->setObjectName(u"orderReceipt"_s);
            column->addWidget(receipt);
        }
    }
}
