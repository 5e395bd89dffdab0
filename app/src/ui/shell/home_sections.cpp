#include "ui/shell/home_sections.h"

#include "i18n/strings.h"
#include "state/business_controller.h"
#include "ui/common/no_rights_page.h"

namespace {

const QString kToday = QStringLiteral("today");
const QString kRefused = QStringLiteral("noRights");

} // namespace

HomeSections HomeSections::of(BusinessController& c, const std::optional<QString>& current,
                              const Strings& s) {
    HomeSections built;
    built.all = orderedSections(c, businessSections(c));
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
    built.highlight = built.current && built.current->listed ? built.current->id : kToday;
    for (const BusinessSection& section : built.all) {
        if (section.listed &&
            (!hidden.contains(section.id) || (built.current && built.current->id == section.id)))
            built.navigation.append(section);
    }
    for (const QString& id : c.nav().pinned) {
        for (const BusinessSection& section : built.navigation) {
            if (section.id == id && section.group) {
                if (!built.pinned.contains(id))
                    built.pinned.append(id);
                break;
            }
        }
    }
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
