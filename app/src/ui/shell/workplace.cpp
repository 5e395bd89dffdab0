/*
 * Builds the list of sections a user may open and puts it in order for the navigation.
 * businessSections checks the rights, asks groupOf for the group of a section and takes its page
 * from AreaRegistry. orderedSections arranges such a list by group and within the group, the
 * user's own order going before the role's, and phoneSections picks a few entries for the phone
 * bar. groupTable stands behind both the grouping and the default order. Pages are kept as
 * functions that hold a pointer to the controller, so the controller must outlive the list.
 */
#include "ui/shell/workplace.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/roles_api.h"
#include "ui/common/area_registry.h"
#include "ui/common/merged_section.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/page.h"
#include "ui/common/role_label.h"
#include "ui/common/view_bar.h"

#include <QHash>
#include <QVBoxLayout>

#include <algorithm>

namespace {

QStringList list(std::initializer_list<const char*> codes) {
    QStringList result;
    for (const char* code : codes)
        result.append(QLatin1String(code));
    return result;
}

struct Group {
    QString id;
    QStringList sections;
};

// The order of the rows carries meaning twice: groupIndex sorts groups by it, and groupOf gives a
// section to the first open group that lists it. A section may stand in several rows, as "menu"
// does in "branches" and "accounting", so moving a row can move sections to another group.
const QList<Group>& groupTable() {
    static const QList<Group> table{
        {QStringLiteral("network"), list({"overview", "problems", "reports"})},
        {QStringLiteral("city-today"), list({"orders", "delivery", "couriers", "preorders", "problems"})},
        {QStringLiteral("branches"), list({"staff", "stock", "menu", "branch"})},
        {QStringLiteral("accounting"),
         list({"stock", "money", "payroll", "purchase", "reports", "menu", "orders", "preorders"})},
        {QStringLiteral("people"), list({"staff"})},
        {QStringLiteral("guests"), list({"customers", "messages", "ratings", "promo", "banners"})},
        {QStringLiteral("setup"), list({"branch", "settings", "integrations", "journal"})},
    };
    return table;
}

// One matching right is enough; an empty list of codes gives false.
bool holds(const QSet<QString>& rights, const QStringList& codes) {
    return std::any_of(codes.begin(), codes.end(),
                       [&](const QString& code) { return rights.contains(code); });
}

int groupIndex(const QString& group) {
    const auto& table = groupTable();
    for (qsizetype i = 0; i < table.size(); ++i) {
        if (table[i].id == group)
            return int(i);
    }
    // One past the last index of the seven rows, so an id the table does not know sorts behind the
    // known groups. It has to grow with the table.
    return 7;
}

// Not a row of groupTable: it takes the sections that a user may see but has no open group for,
// and orderedSections places it by hand.
const QString kWatch = QStringLiteral("watch");

} // namespace

const QStringList& Workplace::groups() {
    static const QStringList ids = [] {
        QStringList result;
        for (const Group& group : groupTable())
            result.append(group.id);
        return result;
    }();
    return ids;
}

// An unknown group, "watch" included, gets an empty list that is static, so the returned reference
// stays valid.
const QStringList& Workplace::sectionsOf(const QString& group) {
    static const QStringList none;
    for (const Group& entry : groupTable()) {
        if (entry.id == group)
            return entry.sections;
    }
    return none;
}

std::optional<QString> Workplace::parentOf(const QString& subPage) {
    static const QHash<QString, QString> parents{
        {QStringLiteral("hours"), QStringLiteral("branch")},
        {QStringLiteral("calendar"), QStringLiteral("branch")},
        {QStringLiteral("devices"), QStringLiteral("branch")},
        {QStringLiteral("zones"), QStringLiteral("branch")},
        {QStringLiteral("shiftQr"), QStringLiteral("branch")},
        {QStringLiteral("modules"), QStringLiteral("settings")},
        {QStringLiteral("rules"), QStringLiteral("settings")},
        {QStringLiteral("notifications"), QStringLiteral("settings")},
    };
    // Sections that are no sub-page, and unknown ids, give no parent; "rules" gives "settings".
    const auto found = parents.constFind(subPage);
    if (found == parents.constEnd())
        return std::nullopt;
    return *found;
}

// Tells whether the user works in a group at all, apart from the rights to its single sections.
// "network" needs the user to act in "overview", "city-today" and "branches" need at least one of
// the operations rights, and the other ids, unknown ones included, are open.
bool groupOpen(const Rights& rights, const QString& group) {
    if (group == QLatin1String("network"))
        return actsIn(rights, QStringLiteral("overview"));
    if (group == QLatin1String("city-today") || group == QLatin1String("branches"))
        return holds(rights.permissions, RightsTable::operationsRights());
    return true;
}

// Three outcomes: no group for a section the table does not list, "watch" for one the user does
// not act in or has no open group for, else the first open group in table order. For example
// "problems" goes to "network" for a user acting in "overview"; without that, but with an
// operations right, it goes to "city-today".
std::optional<QString> groupOf(const Rights& rights, const QString& section) {
    const auto& table = groupTable();
    const bool listed = std::any_of(table.begin(), table.end(),
                                    [&](const Group& group) { return group.sections.contains(section); });
    if (!listed)
        return std::nullopt;
    if (!actsIn(rights, section))
        return kWatch;
    for (const Group& group : table) {
        if (group.sections.contains(section) && groupOpen(rights, group.id))
            return group.id;
    }
    return kWatch;
}

int sectionRank(const QString& group, const QString& section) {
    const qsizetype at = Workplace::sectionsOf(group).indexOf(section);
    // Sections outside the group's list rank behind the listed ones. In "watch" every section
    // ranks 999, so a stable sort leaves them in the order they came.
    return at < 0 ? 999 : int(at);
}

// The order of roleCodes decides between several roles that have a default. The first role is
// returned even without a default, so callers that look up its view must cope with a missing
// entry.
std::optional<QString> mainRole(const QStringList& roleCodes, const QMap<QString, NavView>& roleDefaults) {
    for (const QString& code : roleCodes) {
        if (roleDefaults.contains(code))
            return code;
    }
    if (roleCodes.isEmpty())
        return std::nullopt;
    return roleCodes.first();
}

std::optional<QString> mainRole(const BusinessController& c) {
    return mainRole(c.roles().keys(), c.roleDefaults());
}

std::optional<QString> roleTitle(const BusinessController& c, const Strings& root) {
    const auto code = mainRole(c);
    if (!code)
        return std::nullopt;
    RoleRecord role = c.roles().value(*code);
    if (!c.roles().contains(*code))
        role.code = *code;
    return roleLabel(role, root);
}

// The result starts with the sections without a group, in the order given, followed by the groups
// one after another with "watch" last. The sections of one group always end up side by side, which
// personOrder relies on.
QList<BusinessSection> orderedSections(const NavView& user, const NavView& role,
                                       const QList<BusinessSection>& sections) {
    QList<BusinessSection> result;
    QStringList present;
    for (const BusinessSection& section : sections) {
        if (!section.group)
            result.append(section);
        else if (*section.group != kWatch && !present.contains(*section.group))
            present.append(*section.group);
    }
    // present holds the groups in the order their first section came; this brings them into table
    // order before any personal order applies. Sections of "branches", "city-today" and "network",
    // met in that order, give "network", "city-today", "branches".
    std::stable_sort(present.begin(), present.end(),
                     [](const QString& a, const QString& b) { return groupIndex(a) < groupIndex(b); });
    // The orders are not mixed: the role's group order counts only while the user has none at all.
    const QStringList& order = user.groupOrder.isEmpty() ? role.groupOrder : user.groupOrder;
    QStringList arranged =
        NavView::ordered<QString>(present, order, [](const QString& group) { return group; });
    // Added after the ordering, so a saved order cannot move "watch" away from the end.
    arranged.append(kWatch);
    for (const QString& group : arranged) {
        QList<BusinessSection> members;
        for (const BusinessSection& section : sections) {
            // A section without a group never equals a group id, so those already added above are
            // not added twice.
            if (section.group == group)
                members.append(section);
        }
        std::stable_sort(members.begin(), members.end(),
                         [&](const BusinessSection& a, const BusinessSection& b) {
                             return sectionRank(group, a.id) < sectionRank(group, b.id);
                         });
        // Asks whether the view has an entry for this group, not whether the entry holds anything:
        // a user's empty entry still keeps the role's order for the group from applying.
        const auto named = [&](const NavView& view) {
            return std::any_of(view.sectionOrder.begin(), view.sectionOrder.end(),
                               [&](const auto& entry) { return entry.first == group; });
        };
        const QStringList sectionOrder = named(user) ? user.sectionsOf(group) : role.sectionsOf(group);
        result.append(NavView::ordered<BusinessSection>(members, sectionOrder,
                                                        [](const BusinessSection& s) { return s.id; }));
    }
    return result;
}

QList<BusinessSection> orderedSections(const BusinessController& c, const QList<BusinessSection>& sections) {
    const auto role = mainRole(c);
    // Without a role, or with a role that has no default, an empty view stands in and the table's
    // order is what remains.
    const NavView roleView = role ? c.roleDefaults().value(*role) : NavView{};
    return orderedSections(c.nav(), roleView, sections);
}

// Reads the order now in force back as plain ids: the groups, and for each group its sections.
// Sections without a group are left out, while "watch" is included when it has sections.
QPair<QStringList, QList<QPair<QString, QStringList>>> personOrder(BusinessController& c) {
    QStringList groups;
    QList<QPair<QString, QStringList>> sections;
    for (const BusinessSection& section : orderedSections(c, businessSections(c))) {
        if (!section.group)
            continue;
        if (!groups.contains(*section.group)) {
            groups.append(*section.group);
            sections.append({*section.group, {}});
        }
        // Appending to the last entry is right only because orderedSections delivers each group in
        // one run; with mixed groups an id would land under the wrong one.
        sections.last().second.append(section.id);
    }
    return {groups, sections};
}

// Gives "today" first, if it is in the list, and at most two more: the pinned sections in pinned
// order, then listed sections from the front. With only "stock" pinned and "overview" the first
// grouped section, the bar holds "today", "stock", "overview".
QList<BusinessSection> phoneSections(const QList<BusinessSection>& sections, const QStringList& pinned) {
    // The pointers lead into the caller's list, which must not change while they are used.
    QList<const BusinessSection*> chosen;
    const auto isChosen = [&](const BusinessSection& s) {
        return std::any_of(chosen.begin(), chosen.end(),
                           [&](const BusinessSection* c) { return c->id == s.id; });
    };
    for (const QString& id : pinned) {
        for (const BusinessSection& section : sections) {
            // A pinned id that is missing, unlisted or without a group is passed over. Unlike the
            // filling below, a pin may also name a section in "watch".
            if (section.id == id && section.listed && section.group) {
                if (!isChosen(section))
                    chosen.append(&section);
                break;
            }
        }
    }
    for (const BusinessSection& section : sections) {
        if (chosen.size() >= 2)
            break;
        if (section.listed && section.group && *section.group != kWatch && !isChosen(section))
            chosen.append(&section);
    }
    QList<BusinessSection> result;
    for (const BusinessSection& section : sections) {
        if (section.id == QLatin1String("today"))
            result.append(section);
    }
    // All usable pins were collected above, so three pins leave three entries here and the third
    // is cut.
    for (qsizetype i = 0; i < std::min<qsizetype>(2, chosen.size()); ++i)
        result.append(*chosen[i]);
    return result;
}

QWidget* _plain(QWidget* page) {
    return underPageTitle(page);
}

// The order of the add calls is the order of the list, which later sorting keeps wherever ranks
// are equal. Names and titles are taken in the language at the time of the call, whereas the
// contents functions are given their strings when they run.
QList<BusinessSection> businessSections(BusinessController& c) {
    const Strings& s = stringsFor(c.language().value());
    const Rights rights = Rights::of(c);
    const QString branchId = c.currentBranch() ? c.currentBranch()->id : QString();
    // Joins the prefix and the branch id, so the key changes with the branch; without a current
    // branch the key ends in the bare dash.
    const auto keyed = [&](const char* prefix) -> QString {
        return QLatin1String(prefix) + QLatin1Char('-') + branchId;
    };
    const auto allowed = [&](const char* id) { return RightsTable::allows(c, QLatin1String(id)); };

    struct SubPage {
        QString id;
        bool plain;
    };
    // Pages shown under their own title bar.
    static const QSet<QString> plainPages{QStringLiteral("hours"), QStringLiteral("calendar"),
                                          QStringLiteral("devices")};
    QList<SubPage> subPages;
    // Rights are checked page by page; the branch section further down exists only if at least one
    // page passes.
    for (const QString& id : RightsTable::pagesOf(QStringLiteral("branch"))) {
        if (RightsTable::allows(c, QStringLiteral("branch"), id))
            subPages.append({id, plainPages.contains(id)});
    }

    QList<BusinessSection> result;
    const auto add = [&](const QString& id, const TabroIcon& icon, bool plain, std::optional<QString> key,
                         QString words = {}) {
        BusinessSection section;
        section.id = id;
        section.group = groupOf(rights, id);
        // These two stay in the list and can be opened, but phoneSections does not pick unlisted
        // sections.
        section.listed = id != QLatin1String("till-approvals") && id != QLatin1String("approvals");
        if (words.isEmpty())
            words = id;
        section.name = s.sectionName(words);
        section.title = s.sectionTitle(words);
        section.icon = icon.toIcon();
        section.pageKey = std::move(key);
        // A section no area offers a page for.
        section.page = [plain] {
            QWidget* page = new NoRightsPage;
            return plain ? _plain(page) : page;
        };
        // The page of the area that offers the section.
        if (std::optional<AreaRegistry::SectionPage> areaPage = AreaRegistry::section(id)) {
            // The pages are built after this function has returned, so the lambda takes a pointer
            // to the controller and not the local reference.
            BusinessController* controller = &c;
            section.page = [controller, build = std::move(*areaPage)] { return build(*controller); };
        }
        // So are the pages it lists for the search.
        if (std::optional<AreaRegistry::SectionPages> pages = AreaRegistry::sectionPages(id)) {
            BusinessController* controller = &c;
            section.contents = [controller, pages = std::move(*pages)](const Strings& strings) {
                return pages(*controller, strings);
            };
        }
        result.append(section);
        // Valid only until the next add, since appending may move the list's elements; callers use
        // it at once.
        return &result.last();
    };

    add(QStringLiteral("today"), TabroIcon::named(u"today"), true, keyed("today"));
    {
        // Today reads the place but not the period.
        BusinessController* controller = &c;
        // Replaces the page set by add. The area is looked up when the page is opened, not when
        // the list is built.
        result.last().page = [controller] {
            const std::optional<AreaRegistry::SectionPage> today = AreaRegistry::section(QStringLiteral("today"));
            QWidget* page = today ? (*today)(*controller) : new NoRightsPage;
            new ViewUse(page, *controller,
                        {QStringLiteral("NETWORK"), QStringLiteral("CITY"), QStringLiteral("RESTAURANT")},
                        false);
            return _plain(page);
        };
    }
    if (allowed("till-approvals"))
        add(QStringLiteral("till-approvals"), TabroIcon::named(u"point_of_sale"), true, keyed("till-approvals"));
    if (allowed("approvals"))
        add(QStringLiteral("approvals"), TabroIcon::named(u"task_alt"), true, keyed("approvals"));
    // One right brings two sections: "problems" has no check of its own here, though its group
    // still depends on whether the user acts in it.
    if (allowed("overview")) {
        add(QStringLiteral("overview"), TabroIcon::named(u"dashboard"), false, keyed("overview"))->shortTitle =
            s.sectionName(QStringLiteral("overview"));
        add(QStringLiteral("problems"), TabroIcon::named(u"report_problem"), false, keyed("problems"));
    }
    if (allowed("orders"))
        add(QStringLiteral("orders"), TabroIcon::named(u"receipt_long"), true, keyed("orders"));
    if (allowed("preorders"))
        add(QStringLiteral("preorders"), TabroIcon::named(u"event_note"), true, keyed("preorders"));
    if (allowed("delivery"))
        add(QStringLiteral("delivery"), TabroIcon::named(u"local_shipping"), false, keyed("dcc"));
    if (allowed("couriers"))
        add(QStringLiteral("couriers"), TabroIcon::named(u"delivery_dining"), true, keyed("couriers"));
    if (allowed("menu"))
        add(QStringLiteral("menu"), TabroIcon::named(u"restaurant_menu"), false, keyed("menu"));
    if (allowed("stock"))
        add(QStringLiteral("stock"), TabroIcon::named(u"inventory_2"), false, keyed("stock"));
    if (allowed("purchase"))
        add(QStringLiteral("purchase"), TabroIcon::named(u"shopping_cart"), false, keyed("purchase"));
    if (allowed("staff"))
        add(QStringLiteral("staff"), TabroIcon::named(u"badge"), false, keyed("staff"));
    if (allowed("payroll"))
        add(QStringLiteral("payroll"), TabroIcon::named(u"request_quote"), false, keyed("payroll"));
    // The section is there for every user; only its words change, to those of "tasks" for a user
    // who may not see the CRM. The id stays "customers", so group and saved order are unaffected.
    const QString customersWords = c.canSeeCrm() ? QStringLiteral("customers") : QStringLiteral("tasks");
    add(QStringLiteral("customers"), TabroIcon::named(u"people"), false, std::nullopt, customersWords);
    if (allowed("messages"))
        add(QStringLiteral("messages"), TabroIcon::named(u"forum"), true, keyed("messages"));
    if (allowed("ratings"))
        add(QStringLiteral("ratings"), TabroIcon::named(u"star_outline"), false, keyed("ratings"));
    if (allowed("promo"))
        add(QStringLiteral("promo"), TabroIcon::named(u"sell"), false, std::nullopt);
    if (allowed("banners"))
        add(QStringLiteral("banners"), TabroIcon::named(u"view_carousel"), true, std::nullopt);
    if (allowed("money"))
        add(QStringLiteral("money"), TabroIcon::named(u"account_balance_wallet"), false, keyed("finance"));
    if (allowed("reports"))
        add(QStringLiteral("reports"), TabroIcon::named(u"bar_chart"), false, keyed("reports"));
    if (!subPages.isEmpty()) {
        BusinessSection* branch = add(QStringLiteral("branch"), TabroIcon::named(u"storefront"), false, keyed("branch-section"));
        branch->contents = [ids = subPages](const Strings& strings) {
            PageList labelled;
            for (const SubPage& sub : ids)
                labelled.append({sub.id, strings.sectionTab(sub.id)});
            return labelled;
        };
        BusinessController* controller = &c;
        // Everything is captured by value, because subPages and branchId are locals of this call.
        // Each sub-page gets its own builder, handed to MergedSection, and one without an area
        // shows NoRightsPage.
        branch->page = [controller, subPages, branchId] {
            std::vector<MergedPage> merged;
            for (const SubPage& sub : subPages) {
                const bool plain = sub.plain;
                const auto label = [id = sub.id](const Strings& strings) { return strings.sectionTab(id); };
                const std::optional<AreaRegistry::SectionPage> areaPage = AreaRegistry::section(sub.id);
                merged.push_back({sub.id, label, [plain, controller, areaPage] {
                                      QWidget* page = areaPage ? (*areaPage)(*controller) : new NoRightsPage;
                                      return plain ? _plain(page) : page;
                                  }});
            }
            auto* section = new MergedSection(*controller, std::move(merged));
            section->setObjectName(QStringLiteral("branch-section-") + branchId);
            return section;
        };
    }
    if (allowed("settings"))
        add(QStringLiteral("settings"), TabroIcon::named(u"tune"), false, std::nullopt);
    if (allowed("journal"))
        add(QStringLiteral("journal"), TabroIcon::named(u"history"), false, keyed("journal"));
    if (allowed("integrations"))
        add(QStringLiteral("integrations"), TabroIcon::named(u"link"), false, keyed("integrations"));

    // Without a group these three come ahead of all groups in orderedSections and are skipped by
    // personOrder; phoneSections finds "today" by its id instead.
    for (BusinessSection& section : result) {
        if (section.id == QLatin1String("today") || section.id == QLatin1String("till-approvals") ||
            section.id == QLatin1String("approvals"))
            section.group.reset();
    }
    return result;
}
