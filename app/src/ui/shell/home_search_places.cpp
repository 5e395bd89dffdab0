/*
 * Builds one flat list of the places the search can open, taken afresh from the controller's
 * sections and rights at each call. Whole sections go in first, then the stock documents,
 * production and recipes, then the pages that sections name themselves. One set of taken ids runs
 * through these passes, so their order decides which entry stays when two share an id.
 */
#include "ui/shell/home_search_places.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/menu/recipe_api.h"
#include "state/stock/production_api.h"
#include "theme/tabro_icon.h"
#include "ui/shell/workplace.h"

QList<SearchEntry> searchPlaces(BusinessController& c, const Strings& s) {
    const QList<BusinessSection> sections = businessSections(c);
    // Unlisted sections count here too: the stock block asks whether the section exists, not
    // whether it is listed.
    QSet<QString> visible;
    for (const BusinessSection& section : sections)
        visible.insert(section.id);
    QList<SearchEntry> entries;
    QSet<QString> taken;
    // The first entry with an id wins. If the stock section's own contents name "receipts", the
    // last pass drops it, because "stock/receipts" is already taken.
    const auto add = [&](SearchEntry entry) {
        if (taken.contains(entry.id))
            return;
        taken.insert(entry.id);
        entries.append(std::move(entry));
    };
    // Hidden sections are still found: the hidden set does not limit the search.
    for (const BusinessSection& section : sections) {
        if (section.listed)
            add({section.icon, section.id, section.name, std::nullopt, s.searchWords(section.id)});
    }
    if (visible.contains(QStringLiteral("stock"))) {
        const QString stock = s.sectionName(QStringLiteral("stock"));
        const QIcon document = TabroIcon::named(u"description").toIcon();
        static const QList<QPair<QString, QString>> pages{
            {"receipts", "RECEIPT"},   {"writeOffs", "WRITE_OFF"},     {"processing", "PROCESSING"},
            {"transfers", "TRANSFER"}, {"returns", "SUPPLIER_RETURN"}, {"inventory", "INVENTORY"}};
        // A kind without a translated name is labelled with its raw code.
        for (const auto& [page, kind] : pages)
            add({document, QStringLiteral("stock/") + page, s.docs().kinds(kind).value_or(kind), stock,
                 s.searchWords(page)});
        if (ProductionApi::canSeeProduction(c))
            add({document, QStringLiteral("stock/cooking"),
                 s.docs().kinds(QStringLiteral("PRODUCTION")).value_or(QStringLiteral("PRODUCTION")), stock,
                 s.searchWords(QStringLiteral("cooking"))});
        if (RecipeApi::canSeeRecipes(c))
            add({TabroIcon::named(u"menu_book").toIcon(), QStringLiteral("stock/recipes"),
                 s.goods().secRecipes(), stock, s.searchWords(QStringLiteral("recipes"))});
    }
    for (const BusinessSection& section : sections) {
        if (!section.listed || !section.contents)
            continue;
        for (const auto& [page, label] : section.contents(s)) {
            // A page named like its section stands for the section itself, which is already in the
            // list.
            if (page == section.id)
                continue;
            add({section.icon, section.id + u'/' + page, label, section.name, s.searchWords(page)});
        }
    }
    return entries;
}
