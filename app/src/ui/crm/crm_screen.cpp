/*
 * Builds the section's tab strip from the user's rights and makes each tab's screen when it is
 * first needed. The keys from tabKeys() drive everything: _title() turns a key into words, _page()
 * into a page, and _build() joins the two into the strip. A new tab therefore needs its key in
 * tabKeys(), _title() and _page() alike.
 */
#include "ui/crm/crm_screen.h"

#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/section_tabs.h"
#include "ui/common/no_rights_page.h"
#include "ui/crm/churn_tab.h"
#include "ui/crm/crm_tasks_tab.h"
#include "ui/crm/customers_tab.h"
#include "ui/crm/duplicates_tab.h"
#include "ui/crm/guest_import_tab.h"
#include "ui/crm/segments_tab.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

// The keys are computed once, before _build() reads them, so rights that change later do not alter
// a section that is already open.
CrmScreen::CrmScreen(BusinessController& c, QWidget* parent) : AppScreen(c, parent), _keys(tabKeys(c)) {
    setObjectName(u"crmScreen"_s);
    _layout = new QVBoxLayout(this);
    _layout->setContentsMargins(0, 0, 0, 0);
    _build();
}

// Import asks for networkSettings() apart from canSeeCrm(), so a user may get tasks and import
// without the guest tabs. Tasks need no right, so the list is never empty.
QStringList CrmScreen::tabKeys(const BusinessController& c) {
    const bool guests = c.canSeeCrm();
    QStringList keys;
    if (guests)
        keys << u"guests"_s << u"segments"_s;
    keys << u"tasks"_s;
    if (guests)
        keys << u"churn"_s;
    if (c.networkSettings())
        keys << u"import"_s;
    if (guests)
        keys << u"duplicates"_s;
    return keys;
}

// A key without a branch of its own falls through to the duplicates title.
QString CrmScreen::_title(const QString& key) const {
    const CrmTexts& t = Strings::of(this).crm();
    if (key == u"guests")
        return t.tabGuests();
    if (key == u"segments")
        return t.tabSegments();
    if (key == u"tasks")
        return t.tabTasks();
    if (key == u"churn")
        return Strings::of(this).bonus().churnTab();
    if (key == u"import")
        return t.tabImport();
    return t.tabDuplicates();
}

QWidget* CrmScreen::_page(const QString& key) {
    // Each tab keeps its page (and what it holds) while the strip is built again.
    if (QWidget* kept = _pages.value(key))
        return kept;
    // A tab's screen is made, and loads, when the tab is first shown.
    BusinessController* c = &controller();
    // The function runs after _page() has returned, so it captures the controller's pointer and
    // the key by value.
    auto* page = new TabPage([c, key]() -> QWidget* {
        if (key == u"guests")
            return new CustomersTab(*c);
        if (key == u"segments")
            return new SegmentsTab(*c);
        if (key == u"tasks")
            return new CrmTasksTab(*c);
        if (key == u"import")
            return new GuestImportTab(*c);
        if (key == u"churn")
            return new ChurnTab(*c);
        if (key == u"duplicates")
            return new DuplicatesTab(*c);
        // A tab the strip does not know (it lists only these).
        return new NoRightsPage;
    });
    page->setObjectName(u"crmTab-"_s + key);
    _pages.insert(key, page);
    return page;
}

void CrmScreen::_build() {
    int initial = 0;
    if (_tabs) {
        // A new language keeps the tab the user is on.
        initial = _tabs->current();
        for (const QPointer<QWidget>& page : std::as_const(_pages))
            if (page) {
                page->hide();
                page->setParent(this);
            }
        delete _tabs;
        _tabs = nullptr;
    }
    SectionTabs::Params params{.tabs = {}, .initialIndex = initial, .swipe = true, .openAtOnce = false,
                               .key = u"crmTabs"_s};
    // Tabs are added in the order of _keys, so a tab's index in the strip is its key's index in
    // the list.
    for (const QString& key : std::as_const(_keys))
        params.tabs.push_back({_title(key), _page(key)});
    _tabs = new SectionTabs(std::move(params), this);
    // A language change sets only the labels and leaves the strip and its pages in place. The
    // titles are collected in the order of _keys again, so each lands on its own tab.
    boundTexts(this).bind(_tabs, [this, tabs = _tabs](const Strings&) {
        QStringList titles;
        for (const QString& key : std::as_const(_keys))
            titles << _title(key);
        tabs->setLabels(titles);
    });
    _layout->addWidget(_tabs);
}

#include "moc_crm_screen.cpp"
