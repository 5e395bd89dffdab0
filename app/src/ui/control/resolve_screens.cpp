/*
 * Turns the screen code of a problem into a section and page of the program and opens it in a full
 * page with a way back. resolveCode() looks the code up, resolvePlace() adds the branch, the
 * sections on offer and the user's rights, and openResolveScreen() switches the branch if needed,
 * leaves its wishes in the controller's focusRequest and tabRequest and then opens
 * ResolveScreenPage. The sections come from the function held by resolveSectionsSource(), which
 * has to be set first; without it no code leads to a place.
 */
#include "ui/control/resolve_screens.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "theme/tabro_icon.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The first text is the place, "section/page" or a section alone; the second, where given, is the
// kind of object the screen can focus on. STOCK_ITEMS thus leads to the page items of stock and
// takes an inventory_item.
const QHash<QString, ResolveCode>& codes() {
    static const QHash<QString, ResolveCode> table{
        {u"MONEY_RECONCILIATION"_s, {u"money/reconciliation"_s}},
        {u"MONEY_TILL_SHIFTS"_s, {u"money/tillShifts"_s}},
        {u"MONEY_PAYMENT_CALENDAR"_s, {u"money/payments"_s}},
        {u"DELIVERY_BOARD"_s, {u"delivery"_s}},
        {u"COURIERS"_s, {u"couriers"_s}},
        {u"PREORDERS"_s, {u"preorders"_s}},
        {u"ORDERS"_s, {u"orders"_s}},
        {u"STOCK_ITEMS"_s, {u"stock/items"_s, u"inventory_item"_s}},
        {u"STOCK_RECEIPTS"_s, {u"stock/receipts"_s}},
        {u"STOCK_WRITE_OFFS"_s, {u"stock/writeOffs"_s}},
        {u"STOCK_INVENTORY"_s, {u"stock/inventory"_s}},
        {u"STOCK_COOKING"_s, {u"stock/cooking"_s}},
        {u"MENU_RECIPES"_s, {u"menu"_s, u"recipe_version"_s}},
        {u"INTEGRATIONS"_s, {u"integrations"_s}},
        {u"BANNERS"_s, {u"banners"_s}},
        {u"GUEST_LOGIN_CHANNELS"_s, {u"settings/whatsapp"_s}},
        {u"RATINGS"_s, {u"ratings"_s}},
        {u"STAFF_EMPLOYEES"_s, {u"staff/employees"_s, u"employee"_s}},
        {u"STAFF_TIMESHEET"_s, {u"staff/timesheet"_s}},
        {u"STAFF_CHECKLISTS"_s, {u"staff/checklists"_s}},
        {u"BRANCH_DEVICES"_s, {u"branch/devices"_s}},
    };
    return table;
}

} // namespace

ResolveSections& resolveSectionsSource() {
    static ResolveSections source;
    return source;
}

std::optional<ResolveCode> resolveCode(const QString& code) {
    const auto found = codes().constFind(code);
    if (found == codes().cend())
        return std::nullopt;
    return *found;
}

// A reference opens in one of two ways: through its screen, if that resolves, or through its path,
// if the user has the right to the page of its type. A type outside the table is decided by the
// path alone.
bool refOpens(BusinessController& c, const ProblemRef& ref) {
    if (ref.screen && resolvePlace(c, ref.screen->screen))
        return true;
    if (ref.path.isEmpty())
        return false;
    // The object view shows what the page of its kind shows: the same right.
    static const QHash<QString, std::pair<QString, std::optional<QString>>> pages{
        {u"till_session"_s, {u"money"_s, u"tillShifts"_s}},   {u"TILL_SESSION"_s, {u"money"_s, u"tillShifts"_s}},
        {u"employee_shift"_s, {u"staff"_s, u"timesheet"_s}}, {u"EMPLOYEE_SHIFT"_s, {u"staff"_s, u"timesheet"_s}},
        {u"order"_s, {u"orders"_s, std::nullopt}},           {u"ORDER"_s, {u"orders"_s, std::nullopt}},
        {u"stock_document"_s, {u"stock"_s, std::nullopt}},   {u"inventory_item"_s, {u"stock"_s, u"items"_s}},
    };
    const auto page = pages.constFind(ref.type);
    return page == pages.cend() || RightsTable::allows(c, page->first, page->second);
}

std::optional<ResolvedPlace> resolvePlace(BusinessController& c, const QString& code) {
    const std::optional<ResolveCode> entry = resolveCode(code);
    if (!entry || !c.currentBranch() || !resolveSectionsSource())
        return std::nullopt;
    // "stock/items" is cut at 5 into the section "stock" and the page "items"; "delivery" has no
    // slash, so all of it is the section and the page has no value.
    const qsizetype slash = entry->place.indexOf(u'/');
    const QString sectionId = slash < 0 ? entry->place : entry->place.left(slash);
    const std::optional<QString> page =
        slash < 0 ? std::nullopt : std::optional<QString>(entry->place.mid(slash + 1));
    for (const ResolveSection& section : resolveSectionsSource()(c)) {
        if (section.id != sectionId)
            continue;
        // Every section's pages and their rights stand in the one table of rights.
        if (!RightsTable::allows(c, sectionId, page))
            return std::nullopt;
        return ResolvedPlace{.section = section, .page = page};
    }
    return std::nullopt;
}

// action is taken by value, since the coroutine may go on after the caller's own copy is gone;
// context is used only before the first wait.
QCoro::Task<bool> openResolveScreen(QWidget* context, BusinessController& c, ProblemScreenLink action) {
    const QString code = action.screen;
    // Checked before the branch is switched, so a code that leads nowhere does not move the user
    // to another branch.
    if (!resolvePlace(c, code))
        co_return false;
    // A branch switch may rebuild the caller's screen, so the page stands on the window.
    const TabroOwnerWatch<QWidget> window(context->window());
    const QString branchId = action.restaurantId.value_or(QString());
    for (const Branch& branch : c.branches()) {
        if (branch.id != branchId || (c.currentBranch() && c.currentBranch()->id == branchId))
            continue;
        auto switchCall = c.selectBranch(branch);
        co_await window.step(switchCall);
        // One match is enough, and leaving here also keeps the loop from going on over a branch
        // list the switch may have changed.
        break;
    }
    // This has a value: resolvePlace() found the same code above, and the table does not change.
    const ResolveCode entry = *resolveCode(code);
    const QString objectId = action.objectId.value_or(QString());
    // Focus is asked for only when the action's object is of the kind the screen takes:
    // STAFF_EMPLOYEES with an employee's id qualifies, while ORDERS, which names no kind, does
    // not.
    if (entry.focusKind && action.objectType == *entry.focusKind && !objectId.isEmpty())
        c.focusRequest = qMakePair(*entry.focusKind, objectId);
    if (!window->isVisible())
        co_return false;
    // Resolved again, because sections and rights may differ in the branch just switched to.
    const std::optional<ResolvedPlace> place = resolvePlace(c, code);
    if (!place)
        co_return false;
    // Set before the page opens, as ResolveScreenPage makes the section's screen in its
    // constructor, and reset after the wait so that it does not steer a screen opened later.
    c.tabRequest = place->page;
    BusinessController* controller = &c;
    const ResolveSection section = place->section;
    auto pageCall = openFullPage(window, u"resolveScreen"_s, [controller, section](QWidget* holder) {
        return new ResolveScreenPage(*controller, section, holder);
    });
    co_await window.through(pageCall);
    controller->tabRequest.reset();
    co_return true;
}

ResolveScreenPage::ResolveScreenPage(BusinessController& c, ResolveSection section, QWidget* parent)
    : AppScreen(c, parent), _section(std::move(section)) {
    setObjectName(u"resolveScreenPage"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    QSet<QString> visible;
    if (resolveSectionsSource())
        for (const ResolveSection& s : resolveSectionsSource()(c))
            visible.insert(s.id);
    // open may be called after this page is gone, so it asks the watch before closing the window;
    // the place is opened either way, if the controller has openPlace set.
    const TabroOwnerWatch self(this);
    BusinessController* controller = &c;
    _scope = new PageScope(this, PageScopeData{.visibleSections = visible,
                                               .title = _section.title,
                                               .wide = true,
                                               .inTab = false,
                                               .open = [self, controller](const QString& place) {
                                                   if (self.lives())
                                                       closeWindowOf(self);
                                                   if (controller->openPlace)
                                                       controller->openPlace(place, false);
                                               }});
    _screen = _section.page ? _section.page() : new QWidget;
    build();
    layout->addWidget(_screen, 1);
}

// The bar is made anew only when the page crosses between wide and narrow; the section's screen is
// left alone and keeps its state.
void ResolveScreenPage::build() {
    const bool wide = wideWidth();
    if (_wide == wide)
        return;
    _wide = wide;
    PageScopeData data = _scope->data();
    data.wide = wide;
    data.title = wide ? _section.title : _section.shortTitle.value_or(_section.title);
    _scope->setData(data);
    delete _top;
    const QString backText = Strings::of(this).control().backToProblem();
    auto* back = new QToolButton;
    back->setObjectName(u"resolveBack"_s);
    back->setIcon(TabroIcon::named(u"arrow_back").toIcon());
    back->setToolTip(backText);
    back->setAutoRaise(true);
    connect(back, &QToolButton::clicked, this, [this] { closeWindowOf(this); });
    if (wide) {
        _top = new QWidget;
        auto* row = new QHBoxLayout(_top);
        row->setContentsMargins(8, 8, 16, 0);
        row->addWidget(back);
        auto* label = new QLabel(backText);
        label->setObjectName(u"resolveBackText"_s);
        label->setFont(tabroKitFont(15, 600));
        row->addWidget(label);
        row->addStretch();
    } else {
        _top = new TitledBar(_section.shortTitle.value_or(_section.title), {}, back);
    }
    // The cast holds because the constructor gives this page a QVBoxLayout; index 0 puts the new
    // bar above _screen.
    static_cast<QVBoxLayout*>(layout())->insertWidget(0, _top);
}

void ResolveScreenPage::widthChanged(WidthClass) {
    build();
}

#include "moc_resolve_screens.cpp"
