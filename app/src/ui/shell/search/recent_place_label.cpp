/*
 * Turns a stored recent place into one line of text, trying the document first, then the record's
 * name, then the page. Whatever cannot be named falls back to the plain section name.
 */
#include "ui/shell/search/recent_place_label.h"

#include "i18n/strings.h"
#include "state/recent_places.h"
#include "ui/common/area_registry.h"
#include "ui/common/stock_pages.h"
#include "ui/shell/workplace.h"

#include <QHash>

namespace {

std::optional<QString> pageLabel(const Strings& s, const QString& section, const QString& page) {
    if (section == u"stock") {
        if (page == u"recipes")
            return s.goods().secRecipes();
        // Stock pages are named by the kind of document they list; a page without a kind gives no
        // label.
        if (const auto kind = stockPageKinds().constFind(page); kind != stockPageKinds().cend())
            return s.docs().kinds(*kind);
        return std::nullopt;
    }
    return AreaRegistry::pageLabel(section, s, page);
}

} // namespace

QString recentPlaceLabel(const Strings& s, const RecentEntry& place) {
    if (place.documentId) {
        const QString type = place.type.value_or(QString());
        QStringList parts;
        parts.append(s.docs().kind(type).value_or(s.stock().documentType(type)));
        parts.append(
            s.goods().docNo(type, place.number && !place.number->isEmpty() ? place.number : std::nullopt));
        // Empty parts go before the join, so a missing number leaves no stray space.
        parts.removeAll(QString());
        return parts.join(u' ');
    }
    if (place.name)
        return s.sectionName(place.section) + QStringLiteral(" › ") + *place.name;
    // The stored place is mapped to its present section and page before it is named.
    const MovedPlace moved = movedPlace(place.section, place.page);
    if (!moved.page)
        return s.sectionName(moved.section);
    if (const std::optional<QString> label = pageLabel(s, moved.section, *moved.page))
        return s.sectionName(moved.section) + QStringLiteral(" › ") + *label;
    return s.sectionName(moved.section);
}
