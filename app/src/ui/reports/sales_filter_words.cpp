/*
 * Puts the breakdown's filter state into words: a caption for the current choice in a menu, and
 * (label, value) pairs for the menus of stations, categories and dishes. The state is read afresh
 * on every call through references, so the texts and the state must outlive the object. A null
 * value stands for no filter, and NONE for the sales that have no workshop.
 */
#include "ui/reports/sales_filter_words.h"

#include "i18n/common/strings.h"
#include "ui/reports/sales_breakdown_forms.h"

using namespace Qt::StringLiterals;
using namespace sales_forms;

SalesFilterWords::SalesFilterWords(const ReportsTexts& texts, const SalesBreakdownState& state)
    : _t(texts), _s(state) {}

namespace {
// The "name" of the list entry whose "id" is the filter's.
std::optional<QString> nameOf(const QList<SalesFilterEntry>& list, const std::optional<QString>& id) {
    // No id and an id missing from the list both end in nullopt; the caller picks the fallback
    // word.
    if (id)
        for (const SalesFilterEntry& entry : list)
            if (entry.id == id)
                return entry.name;
    return std::nullopt;
}
} // namespace

QString SalesFilterWords::station() const {
    if (!_s.station)
        return _t.salesAllWorkshops();
    if (*_s.station == u"NONE")
        return _t.salesNoWorkshop();
    // The filter still holds when its id is not in the list, so the fallback is a general word,
    // not the one for all.
    return nameOf(_s.stations, _s.station).value_or(_t.salesWorkshop());
}

QString SalesFilterWords::category() const {
    return nameOf(_s.categories, _s.category).value_or(_t.salesAllCategories());
}

QString SalesFilterWords::dish() const {
    return nameOf(_s.products, _s.dish).value_or(_t.salesAllDishes());
}

QString SalesFilterWords::docs() const {
    // Only exactly this pair counts as the default; one type more or less gets spelled out.
    if (_s.docTypes == QSet<QString>{u"SALE"_s, u"REFUND"_s})
        return _t.salesDocTypesDefault();
    QStringList parts;
    // A QSet has no fixed order, so kDocOrder sets it.
    for (const QString& type : kDocOrder)
        if (_s.docTypes.contains(type))
            parts.append(_t.salesDocType(type));
    return parts.join(u", "_s);
}

QString SalesFilterWords::rows() const {
    if (_s.rowOptions.isEmpty())
        return _t.salesRows();
    return _t.salesRowsChosen(int(_s.rowOptions.size()));
}

QList<std::pair<QString, QString>> SalesFilterWords::stationItems() const {
    QList<std::pair<QString, QString>> items{{_t.salesAllWorkshops(), QString()}};
    for (const SalesFilterEntry& station : _s.stations) {
        QString label = station.name;
        if (station.inactive)
            label += u" ("_s + _t.salesWorkshopOff() + u")"_s;
        items.append({label, station.id});
    }
    items.append({_t.salesNoWorkshop(), u"NONE"_s});
    return items;
}

QList<std::pair<QString, QString>> SalesFilterWords::categoryItems() const {
    QList<std::pair<QString, QString>> items{{_t.salesAllCategories(), QString()}};
    for (const SalesFilterEntry& category : _s.categories)
        items.append({category.name, category.id});
    return items;
}

QList<std::pair<QString, QString>> SalesFilterWords::dishItems() const {
    QList<std::pair<QString, QString>> items{{_t.salesAllDishes(), QString()}};
    for (const SalesFilterEntry& product : _s.products) {
        if (_s.category && product.categoryId != _s.category)
            continue;
        items.append({product.name, product.id});
    }
    return items;
}
