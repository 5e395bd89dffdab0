/*
 * Holds the rules that decide what a user may do and how places are named, with no widgets of its
 * own. Rights are compared as sets of codes against the lists in RightsTable. Places stored under
 * earlier section and page names go through movedPlace() before they are labelled.
 * recentPlaceRows() builds on recentPlaceLabel(), which in turn uses movedPlace() and pageLabel().
 */
#include "ui/common/place_rules.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/recent_places.h"
#include "state/common/rights_table.h"
#include "ui/common/area_registry.h"
#include "ui/common/stock_pages.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace {

bool holds(const QSet<QString>& rights, const QStringList& codes) {
    // One matching code is enough. An empty list gives false, so a section for which the table
    // lists no rights counts as not granted.
    return std::any_of(codes.begin(), codes.end(),
                       [&](const QString& code) { return rights.contains(code); });
}


std::optional<QString> pageLabel(const Strings& s, const QString& section, const QString& page) {
    if (section == u"stock") {
        if (page == u"recipes")
            return s.goods().secRecipes();
        // Stock pages that show a kind of document are named by that kind; other stock pages
        // except recipes have no label here.
        if (const auto kind = stockPageKinds().constFind(page); kind != stockPageKinds().cend())
            return s.docs().kinds(*kind);
        return std::nullopt;
    }
    return AreaRegistry::pageLabel(section, s, page);
}

} // namespace

Rights Rights::of(const BusinessController& c) {
    // A copy of both sets at this moment: later changes in the controller do not reach it.
    return {c.permissions(), c.networkPermissions()};
}

bool actsIn(const Rights& rights, const QString& section) {
    // Each set is checked against its own list, so a network permission does not satisfy a right
    // that is asked of the ordinary permissions.
    return holds(rights.permissions, RightsTable::actingRights(section)) ||
           holds(rights.network, RightsTable::actingNetworkRights(section));
}

QList<QuickAction> quickActionsOf(const Rights& rights, const QSet<QString>& visible) {
    // The rights of each stand in the table of rights.
    static const QList<QuickAction> table = [] {
        // The order here is the priority, since the result is cut to the first four that fit. The
        // list is built once, on the first call.
        QList<QuickAction> actions{
            {TabroIcon::named(u"note_add"), QStringLiteral("newReceipt"), QStringLiteral("receipts"), {},
             QStringLiteral("stock")},
            {TabroIcon::named(u"delete"), QStringLiteral("newWriteOff"), QStringLiteral("writeOffs"), {},
             QStringLiteral("stock")},
            {TabroIcon::named(u"fact_check"), QStringLiteral("startInventory"), QStringLiteral("inventory"), {},
             QStringLiteral("stock")},
            {TabroIcon::named(u"point_of_sale"), QStringLiteral("acceptTills"), QStringLiteral("tillShifts"), {},
             QStringLiteral("money")},
            {TabroIcon::named(u"block"), QStringLiteral("stopList"), std::nullopt, {}, QStringLiteral("menu")},
            {TabroIcon::named(u"local_shipping"), QStringLiteral("dispatch"), std::nullopt, {},
             QStringLiteral("delivery")},
            {TabroIcon::named(u"shopping_cart"), QStringLiteral("orderSupplies"), std::nullopt, {},
             QStringLiteral("purchase")},
            {TabroIcon::named(u"badge"), QStringLiteral("staffShifts"), std::nullopt, {}, QStringLiteral("staff")},
        };
        for (QuickAction& action : actions) {
            // The ids above are the keys into the table of rights, so an id changed in one place
            // must be changed in the other.
            const QStringList& rights = RightsTable::quickActionRights(action.id);
            action.rights = QSet<QString>(rights.cbegin(), rights.cend());
        }
        return actions;
    }();
    QList<QuickAction> result;
    for (const QuickAction& action : table) {
        // A user who holds the rights to everything and sees every section gets newReceipt,
        // newWriteOff, startInventory and acceptTills; the rest appear only when some of these
        // drop out.
        if (result.size() == 4)
            break;
        // Any one of the action's rights will do, but its section must be visible too. Network
        // permissions are not looked at.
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
    // The exact place is tried first: section "reports" with page "pnl" looks up "reports/pnl" and
    // becomes "money" with page "pnl".
    const QString key = page ? section + QLatin1Char('/') + *page : section;
    const auto found = table.constFind(key);
    if (found != table.constEnd())
        return *found;
    if (page) {
        // With no entry for the page, a moved section still takes its pages along: "decisions"
        // with page "x" becomes "today" with page "x". A place found in neither step is returned
        // unchanged.
        const auto parent = table.constFind(section);
        if (parent != table.constEnd())
            return {parent->section, page};
    }
    return {section, page};
}


QList<RecentPlaceRow> recentPlaceRows(const Strings& s, const QList<RecentEntry>& places,
                                      const std::function<bool(const RecentEntry&)>& shown) {
    QList<RecentPlaceRow> rows;
    QSet<QString> labels;
    for (const RecentEntry& place : places) {
        if (!shown(place))
            continue;
        QString label = recentPlaceLabel(s, place);
        // Entries that read the same give one row, and the first one wins. Unnamed entries for
        // "reports/pnl" and "money/pnl" both resolve to the same page, so only the earlier is
        // listed.
        if (labels.contains(label))
            continue;
        labels.insert(label);
        // The row points into the caller's list, so places must outlive the rows and must not be
        // changed meanwhile; a temporary list would leave dangling pointers.
        rows.append({.place = &place, .label = std::move(label)});
    }
    return rows;
}

QString recentPlaceLabel(const Strings& s, const RecentEntry& place) {
    if (place.documentId) {
        const QString type = place.type.value_or(QString());
        QStringList parts;
        // A type that has no document kind falls back to the stock texts' name for it.
        parts.append(s.docs().kind(type).value_or(s.stock().documentType(type)));
        // An empty number is passed on as none, so both cases read alike.
        parts.append(
            s.goods().docNo(type, place.number && !place.number->isEmpty() ? place.number : std::nullopt));
        // Drops empty parts, so the join leaves no stray space when either the kind or the number
        // has no words.
        parts.removeAll(QString());
        return parts.join(u' ');
    }
    if (place.name)
        return s.sectionName(place.section) + QStringLiteral(" › ") + *place.name;
    // Only entries without a document or a stored name get here. Resolving the move first gives an
    // old entry the words of the section where its page stands now.
    const MovedPlace moved = movedPlace(place.section, place.page);
    if (!moved.page)
        return s.sectionName(moved.section);
    if (const std::optional<QString> label = pageLabel(s, moved.section, *moved.page))
        return s.sectionName(moved.section) + QStringLiteral(" › ") + *label;
    // A page that has no label is shown by its section alone.
    return s.sectionName(moved.section);
}
