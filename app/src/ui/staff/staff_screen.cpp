/*
 * Builds the staff section as a strip of tabs, limited to those the user's rights allow. The
 * constructor takes any request for a certain tab, builds the strip once by force, and then builds
 * it again on each change of the controller. The strip calls back for a tab's title and page by
 * its key, so a new tab needs its key in the rights table and a branch in both callbacks.
 */
#include "ui/staff/staff_screen.h"

#include "i18n/staff/staff_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "state/staff/staff_api.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/no_rights_page.h"
#include "ui/staff/checklists_tab.h"
#include "ui/staff/pay_rules_tab.h"
#include "ui/staff/settlements_tab.h"
#include "ui/staff/staff_tab.h"
#include "ui/staff/team_mood_tab.h"
#include "ui/staff/timesheet_tab.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// Both requests are taken from the controller once and kept, so later builds work with the same
// values. The layout made for the strip is already installed when the body sets its margins.
StaffScreen::StaffScreen(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent), _requested(c.takeTab()), _moodRequested(takeTeamMoodRequest(c)),
      _tabs({.owner = this,
             .layout = new QVBoxLayout(this),
             .key = u"staffTabs"_s,
             .title = [this](const QString& key) { return _title(key); },
             .page = [this](const QString& key) { return _page(key); }}) {
    setObjectName(u"staffScreen"_s);
    layout()->setContentsMargins(0, 0, 0, 0);
    _build(true);
    // Rights and modules come again with every refresh of the central state.
    connect(&c, &BusinessController::changed, this, [this] { _build(false); });
}

QStringList StaffScreen::tabKeys(BusinessController& c) {
    // Each tab's rights stand in the one table of rights.
    QStringList keys;
    // The table's order becomes the order of the tabs, and the start index depends on it.
    for (const QString& key : RightsTable::pagesOf(u"staff"_s)) {
        if (RightsTable::listsFor(c, u"staff"_s, key))
            keys << key;
    }
    return keys;
}

int StaffScreen::startIndex(const QStringList& keys, bool moodRequested, bool managesEmployees,
                            const std::optional<QString>& requested) {
    // The mood tab is taken to be the last key: with employees, timesheet and mood the result is
    // 2, even if timesheet was requested. Without the mood request, timesheet gives 1, and a tab
    // the user may not see gives 0.
    if (moodRequested && managesEmployees)
        return int(keys.size()) - 1;
    if (requested && keys.contains(*requested))
        return int(keys.indexOf(*requested));
    return 0;
}

QString StaffScreen::_title(const QString& key) const {
    const StaffTexts& t = Strings::of(this).staff();
    if (key == u"employees")
        return t.tabEmployees();
    if (key == u"timesheet")
        return t.tabTimesheet();
    if (key == u"payRules")
        return t.tabPayRules();
    if (key == u"settlements")
        return t.tabSettlements();
    if (key == u"checklists")
        return t.tabChecklists();
    // Reached by the mood key, and by any key not named above.
    return t.tabMood();
}

QWidget* StaffScreen::_page(const QString& key) {
    // A tab's screen is made, and loads, when the tab is first shown.
    BusinessController* c = &controller();
    auto* page = new TabPage([c, key]() -> QWidget* {
        if (key == u"payRules")
            return new PayRulesTab(*c);
        if (key == u"timesheet")
            return new TimesheetTab(*c);
        if (key == u"employees")
            return new StaffTab(*c);
        if (key == u"mood")
            return new TeamMoodTab(*c);
        if (key == u"checklists")
            return new ChecklistsTab(*c);
        if (key == u"settlements")
            return new SettlementsTab(*c);
        // A tab the strip does not know (it lists only these).
        return new NoRightsPage;
    });
    page->setObjectName(u"staffTab-"_s + key);
    return page;
}

void StaffScreen::_build(bool force) {
    BusinessController& c = controller();
    // The keys are worked out anew each time, so a right gained or lost changes the tabs.
    const QStringList keys = tabKeys(c);
    _tabs.build(keys, force, startIndex(keys, _moodRequested, StaffApi::canManageEmployees(c), _requested));
}

#include "moc_staff_screen.cpp"
