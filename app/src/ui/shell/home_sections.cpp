/*
 * Works out in one pass what the home navigation shows and then turns it into headings and tree
 * rows. The steps feed one another: the full list gives the current section, the current section
 * affects which hidden ones stay in the navigation, and the navigation limits the pins and fills
 * the arranged order. Headings and rows read only that finished result, so of() has to run first.
 */
#include "ui/shell/home_sections.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "ui/common/classic/classic.h"
#include "ui/common/no_rights_page.h"

namespace {

const QString kToday = QStringLiteral("today");
const QString kRefused = QStringLiteral("noRights");
const QString kPinned = QStringLiteral("pinned");

} // namespace

HomeSections HomeSections::of(BusinessController& c, const std::optional<QString>& current,
                              const Strings& s) {
    HomeSections built;
    built.all = orderedSections(c, businessSections(c));
    // The refused page joins before the lookup below, because current points into this list and a
    // later append could move its elements. It is not listed, so it stays out of the navigation.
    if (current == kRefused) {
        BusinessSection refused;
        refused.id = kRefused;
        refused.listed = false;
        refused.title = s.noRights();
        refused.page = [] { return _plain(new NoRightsPage); };
        built.all.append(refused);
    }
    const QSet<QString>& hidden = c.nav().hidden;
    const auto find = [&](const QString& id) -> const BusinessSection* {
        for (const BusinessSection& section : built.all) {
            if (section.id == id)
                return &section;
        }
        return nullptr;
    };
    if (current)
        built.current = find(*current);
    if (!built.current)
        built.current = find(kToday);
    // Without today, the first section that is not hidden is taken; if all are hidden, the first
    // of the list. Current stays null only for an empty list.
    if (!built.current) {
        for (const BusinessSection& section : built.all) {
            if (!hidden.contains(section.id)) {
                built.current = &section;
                break;
            }
        }
    }
    if (!built.current && !built.all.isEmpty())
        built.current = &built.all.first();
    // An unlisted page such as the refused one has no entry to mark, so today is marked.
    built.highlight = built.current && built.current->listed ? built.current->id : kToday;
    for (const BusinessSection& section : built.all) {
        if (section.listed &&
            (!hidden.contains(section.id) || (built.current && built.current->id == section.id)))
            built.navigation.append(section);
    }
    // Pins keep the user's order. A pin that is repeated, ungrouped or absent from the navigation
    // is skipped.
    for (const QString& id : c.nav().pinned) {
        for (const BusinessSection& section : built.navigation) {
            if (section.id == id && section.group) {
                if (!built.pinned.contains(id))
                    built.pinned.append(id);
                break;
            }
        }
    }
    // With today ungrouped, A, B and C grouped and the pins C, A, the three passes give today, C,
    // A, B.
    for (const BusinessSection& section : built.navigation) {
        if (!section.group)
            built.arranged.append(section);
    }
    for (const QString& id : built.pinned) {
        for (const BusinessSection& section : built.navigation) {
            if (section.id == id) {
                built.arranged.append(section);
                break;
            }
        }
    }
    for (const BusinessSection& section : built.navigation) {
        if (section.group && !built.pinned.contains(section.id))
            built.arranged.append(section);
    }
    return built;
}

std::optional<QString> HomeSections::headingOf(const BusinessSection& section, const TabroStrings& kit,
                                               const Strings& strings) const {
    if (pinned.contains(section.id) && section.group)
        return kit.pinnedSections();
    if (!section.group)
        return std::nullopt;
    return strings.sectionGroup(*section.group);
}

std::vector<ClassicTreeRow> HomeSections::treeRows(int waiting, const TabroStrings& kit,
                                                   const Strings& strings) const {
    std::vector<ClassicTreeRow> rows;
    for (const BusinessSection& section : arranged) {
        // Pinned sections share one group id, whatever group they came from.
        const QString group = pinned.contains(section.id) ? kPinned : section.group.value_or(QString());
        rows.push_back({section.id == kToday ? std::optional<int>(waiting) : std::nullopt,
                        section.group ? std::optional<QString>(group) : std::nullopt,
                        headingOf(section, kit, strings), section.icon, section.id, section.name});
    }
    return rows;
}
