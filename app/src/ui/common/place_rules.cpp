#include "ui/common/place_rules.h"

#include "i18n/strings.h"
#include "state/business_controller.h"
#include "state/recent_places.h"
#include "ui/common/area_registry.h"
#include "ui/common/stock_pages.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

QStringList list(std::initializer_list<const char*> codes) {
    QStringList result;
    for (const char* code : codes)
        result.append(QLatin1String(code));
    return result;
}

const QHash<QString, QStringList>& actionTable() {
    static const QHash<QString, QStringList> table{
        {QStringLiteral("orders"),
         list({"refund.create", "order.cancel", "order.return.manage", "order.payment.correct"})},
        {QStringLiteral("preorders"), list({"order.create", "order.cancel"})},
        {QStringLiteral("delivery"), list({"delivery.assign", "delivery.reassign"})},
        {QStringLiteral("couriers"), list({"delivery.assign"})},
        {QStringLiteral("problems"), list({"problem.manage"})},
        {QStringLiteral("menu"), list({"stoplist.manage", "stoplist.override", "price.manage"})},
        {QStringLiteral("stock"), list({"stock.document.create", "receipt.post", "inventory.post",
                                        "writeoff.approve", "processing.post", "stock.discrepancy.report",
                                        "writeoff.reason.manage", "recipe.edit", "recipe.approve"})},
        {QStringLiteral("purchase"), list({"po.create", "po.send", "supplier.manage"})},
        {QStringLiteral("staff"),
         list({"employee.manage", "shift.correct", "shift.open_for_employee", "checklist.manage"})},
        {QStringLiteral("payroll"), list({"payroll.manage", "payroll.adjust"})},
        {QStringLiteral("money"),
         list({"finance.transaction.create", "finance.adjust", "reconciliation.close", "budget.manage",
               "period.close", "till.accept", "till.accept_full", "till.custody.adjust", "cash.operation"})},
        {QStringLiteral("reports"), list({"pnl.view", "dds.view", "analytics.manage", "data.export"})},
        {QStringLiteral("customers"),
         list({"crm.manage", "crm.task.manage", "customer.note.manage", "customer.task.branch"})},
        {QStringLiteral("messages"), list({"guest.chat.reply"})},
        {QStringLiteral("ratings"), list({"crm.manage", "crm.task.manage"})},
        {QStringLiteral("promo"), list({"loyalty.manage", "campaign.manage"})},
        {QStringLiteral("banners"), list({"loyalty.manage", "site.banner.manage"})},
        {QStringLiteral("branch"),
         list({"device.manage", "ert.manage", "restaurant.hours.manage", "geo.manage"})},
        {QStringLiteral("settings"),
         list({"network.settings", "role.manage", "rule.manage", "site.document.manage", "integration.manage",
               "notification.subscribe"})},
        {QStringLiteral("integrations"), list({"integration.manage"})},
    };
    return table;
}

const QHash<QString, QStringList>& networkActionTable() {
    static const QHash<QString, QStringList> table{
        {QStringLiteral("overview"), list({"task.create", "analytics.manage"})}};
    return table;
}

bool holds(const QSet<QString>& rights, const QStringList& codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [&](const QString& code) { return rights.contains(code); });
}


std::optional<QString> pageLabel(const Strings& s, const QString& section, const QString& page) {
    if (section == u"stock") {
        if (page == u"recipes")
            return s.goods().secRecipes();
        if (const auto kind = stockPageKinds().constFind(page); kind != stockPageKinds().cend())
            return s.docs().kinds(*kind);
        return std::nullopt;
    }
    return AreaRegistry::pageLabel(section, s, page);
}

} // namespace

Rights Rights::of(const BusinessController& c) {
    return {c.permissions(), c.networkPermissions()};
}

bool actsIn(const Rights& rights, const QString& section) {
    return holds(rights.permissions, actionTable().value(section)) ||
           holds(rights.network, networkActionTable().value(section));
}

QList<QuickAction> quickActionsOf(const Rights& rights, const QSet<QString>& visible) {
    static const QList<QuickAction> table{
        {TabroIcon::named(u"note_add"),
         QStringLiteral("newReceipt"),
         QStringLiteral("receipts"),
         {QStringLiteral("receipt.post"), QStringLiteral("stock.document.create"),
          QStringLiteral("po.create")},
         QStringLiteral("stock")},
        {TabroIcon::named(u"delete"),
         QStringLiteral("newWriteOff"),
         QStringLiteral("writeOffs"),
         {QStringLiteral("writeoff.approve"), QStringLiteral("stock.document.create"),
          QStringLiteral("stock.discrepancy.report")},
         QStringLiteral("stock")},
        {TabroIcon::named(u"fact_check"),
         QStringLiteral("startInventory"),
         QStringLiteral("inventory"),
         {QStringLiteral("inventory.post")},
         QStringLiteral("stock")},
        {TabroIcon::named(u"point_of_sale"),
         QStringLiteral("acceptTills"),
         QStringLiteral("tillShifts"),
         {QStringLiteral("till.accept"), QStringLiteral("till.accept_full")},
         QStringLiteral("money")},
        {TabroIcon::named(u"block"),
         QStringLiteral("stopList"),
         std::nullopt,
         {QStringLiteral("stoplist.manage")},
         QStringLiteral("menu")},
        {TabroIcon::named(u"local_shipping"),
         QStringLiteral("dispatch"),
         std::nullopt,
         {QStringLiteral("delivery.assign")},
         QStringLiteral("delivery")},
        {TabroIcon::named(u"shopping_cart"),
         QStringLiteral("orderSupplies"),
         std::nullopt,
         {QStringLiteral("po.create")},
         QStringLiteral("purchase")},
        {TabroIcon::named(u"badge"),
         QStringLiteral("staffShifts"),
         std::nullopt,
         {QStringLiteral("shift.correct")},
         QStringLiteral("staff")},
    };
    QList<QuickAction> result;
    for (const QuickAction& action : table) {
        if (result.size() == 4)
            break;
        if (rights.permissions.intersects(action.rights) && visible.contains(action.section))
            result.append(action);
    }
    return result;
}

MovedPlace movedPlace(const QString& section, const std::optional<QString>& page) {
    static const QHash<QString, MovedPlace> table{
        {QStringLiteral("decisions"), {QStringLiteral("today"), std::nullopt}},
        {QStringLiteral("waiting"), {QStringLiteral("today"), std::nullopt}},
        {QStringLiteral("reports/production"), {QStringLiteral("stock"), QStringLiteral("cooking")}},
        {QStringLiteral("reports/pnl"), {QStringLiteral("money"), QStringLiteral("pnl")}},
        {QStringLiteral("settings/paymentTypes"), {QStringLiteral("money"), QStringLiteral("paymentTypes")}},
        {QStringLiteral("settings/cashTypes"), {QStringLiteral("money"), QStringLiteral("cashTypes")}},
        {QStringLiteral("stock/production"), {QStringLiteral("stock"), QStringLiteral("cooking")}},
        {QStringLiteral("stock/modifiers"), {QStringLiteral("menu"), std::nullopt}},
    };
    const QString key = page ? section + QLatin1Char('/') + *page : section;
    const auto found = table.constFind(key);
    if (found != table.constEnd())
        return *found;
    if (page) {
        const auto parent = table.constFind(section);
        if (parent != table.constEnd())
            return {parent->section, page};
    }
    return {section, page};
}


QString recentPlaceLabel(const Strings& s, const RecentEntry& place) {
    if (place.documentId) {
        const QString type = place.type.value_or(QString());
        QStringList parts;
        parts.append(s.docs().kind(type).value_or(s.stock().documentType(type)));
        parts.append(
            s.goods().docNo(type, place.number && !place.number->isEmpty() ? place.number : std::nullopt));
        parts.removeAll(QString());
        return parts.join(u' ');
    }
    if (place.name)
        return s.sectionName(place.section) + QStringLiteral(" › ") + *place.name;
    const MovedPlace moved = movedPlace(place.section, place.page);
    if (!moved.page)
        return s.sectionName(moved.section);
    if (const std::optional<QString> label = pageLabel(s, moved.section, *moved.page))
        return s.sectionName(moved.section) + QStringLiteral(" › ") + *label;
    return s.sectionName(moved.section);
}
