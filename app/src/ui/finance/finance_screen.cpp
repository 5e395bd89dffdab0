/*
 * Lists the finance pages in one static table, filters them by the user's rights and shows the
 * result as grouped contents. The table gives id, group and label, a second table maps ids to
 * screen constructors, and the two meet in financeContents, whose items call financePage when
 * opened. A page asked for by another screen waits in a shared table until the next FinanceScreen
 * for the same controller takes it. That screen then rebuilds its contents when the listed ids
 * change and only swaps the texts when the language does. The registrations with AreaRegistry make
 * the section, its pages and their labels known outside.
 */
#include "ui/finance/finance_screen.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "state/common/recent_places.h"
#include "state/common/rights_table.h"
#include "ui/common/area_registry.h"
#include "ui/common/no_rights_page.h"
#include "ui/finance/accounts/accounts_screen.h"
#include "ui/finance/planning/budget_screen.h"
#include "ui/finance/planning/calendar_screen.h"
#include "ui/finance/till/cash_desk_screens.h"
#include "ui/finance/till/cash_journal_screen.h"
#include "ui/finance/till/cash_screens.h"
#include "ui/finance/settings/cash_types_screen.h"
#include "ui/finance/planning/cashflow_screen.h"
#include "ui/finance/settings/categories_screen.h"
#include "ui/finance/planning/closing_screen.h"
#include "ui/finance/payroll/employee_debts_screen.h"
#include "ui/finance/inbox_screen.h"
#include "ui/finance/settings/payment_types_screen.h"
#include "ui/finance/planning/pnl_screen.h"
#include "ui/finance/accounts/reconciliation_screen.h"
#include "ui/finance/till/till_custody_screen.h"
#include "ui/finance/till/till_reports_screen.h"
#include "ui/finance/registers/transactions_screen.h"
#include "ui/suppliers/payment_check_screen.h"
#include "ui/suppliers/opening_debts_screen.h"
#include "ui/suppliers/payment_orders_screen.h"
#include "ui/suppliers/reconciliation_act_screen.h"
#include "ui/suppliers/supplier_balance_screen.h"
#include "ui/suppliers/supplier_invoices_screen.h"
#include "ui/suppliers/till_suppliers_screen.h"

#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

using LabelOf = QString (*)(const FinanceTexts& f, const Strings& s);

// One line of the contents. The label is a plain function pointer, so the lambdas in the table
// cannot capture anything; it is called anew for each listing, which lets one static table serve
// whatever language the texts passed in are in.
struct PageRow {
    int group;
    const char* id;
    LabelOf label;
    // A page that lives in another section, as its place there.
    const char* link = nullptr;
};

// The values double as indexes into the vector financeContents builds and as the order of the
// headings. groupCount has to stay last, since it is the number of groups the loop makes.
enum Group { till, moneyGroup, reports, suppliers, closing, references, groupCount };

// Every finance page in the order the section lists it.
const std::vector<PageRow>& pageRows() {
    // Row order is the order inside a group. An id here has to be spelled as in pageBuilders and
    // in the rights table: one without a builder would open the no-rights page, and one the rights
    // table does not list for the user is left out. The rows with a link need no builder, because
    // they lead to another section.
    static const std::vector<PageRow> rows{
        {till, "tillShifts", [](const FinanceTexts& f, const Strings&) { return f.pgTillShifts(); }},
        {till, "tillShiftTable", [](const FinanceTexts& f, const Strings&) { return f.pgTillShiftTable(); }},
        {till, "tillReports", [](const FinanceTexts& f, const Strings&) { return f.tabTillReports(); }},
        {till, "custody", [](const FinanceTexts& f, const Strings&) { return f.tabCustody(); }},
        {till, "cashJournal", [](const FinanceTexts& f, const Strings&) { return f.tabCashJournal(); }},
        {till, "cashBook", [](const FinanceTexts&, const Strings& s) { return s.cashDesk().cashBook(); }},
        {till, "employeeDebts", [](const FinanceTexts&, const Strings& s) { return s.employeeDebts().title(); }},
        {moneyGroup, "home", [](const FinanceTexts& f, const Strings&) { return f.tabHome(); }},
        {moneyGroup, "accounts", [](const FinanceTexts& f, const Strings&) { return f.pgAccounts(); }},
        {moneyGroup, "transactions", [](const FinanceTexts& f, const Strings&) { return f.operations(); }},
        {moneyGroup, "transfers", [](const FinanceTexts& f, const Strings&) { return f.pgTransfers(); }},
        {moneyGroup, "pettyCash", [](const FinanceTexts& f, const Strings&) { return f.pgPettyCash(); }},
        {moneyGroup, "dailyExpenses", [](const FinanceTexts& f, const Strings&) { return f.tabDailyExpenses(); }},
        {moneyGroup, "reconciliation", [](const FinanceTexts& f, const Strings&) { return f.tabReconciliation(); }},
        {reports, "pnl", [](const FinanceTexts& f, const Strings&) { return f.tabPnl(); }},
        {reports, "cashflow", [](const FinanceTexts& f, const Strings&) { return f.tabCashflow(); }},
        {reports, "payments", [](const FinanceTexts& f, const Strings&) { return f.tabPayments(); }},
        {reports, "budget", [](const FinanceTexts& f, const Strings&) { return f.tabBudget(); }},
        {reports, "sales", [](const FinanceTexts& f, const Strings&) { return f.pgSales(); }, "reports/sales"},
        {reports, "pivot", [](const FinanceTexts& f, const Strings&) { return f.pgPivot(); }, "reports/pivot"},
        {suppliers, "supplierInvoices", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgInvoices(); }},
        {suppliers, "paymentOrders", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgOrders(); }},
        {suppliers, "paymentCheck", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgCheck(); }},
        {suppliers, "supplierBalance", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgBalance(); }},
        {suppliers, "reconciliationAct", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgAct(); }},
        {suppliers, "openingDebts", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgOpening(); }},
        {suppliers, "tillSuppliers", [](const FinanceTexts&, const Strings& s) { return s.suppliers().pgFromTill(); }},
        {closing, "closing", [](const FinanceTexts& f, const Strings&) { return f.tabClosing(); }},
        {references, "paymentTypes", [](const FinanceTexts& f, const Strings&) { return f.pgPaymentTypes(); }},
        {references, "cashTypes", [](const FinanceTexts& f, const Strings&) { return f.tabCashTypes(); }},
        {references, "categories", [](const FinanceTexts& f, const Strings&) { return f.pgCategories(); }},
    };
    return rows;
}

// Gives the heading of a group by its enum value. The default branch serves the reference lists,
// so a new group without a case of its own would appear under that heading.
std::optional<QString> heading(int group, const Strings& s) {
    const FinanceTexts& f = s.finance();
    switch (group) {
    case till:
        return f.groupTill();
    case moneyGroup:
        return f.groupMoney();
    case reports:
        return f.groupReports();
    case suppliers:
        return s.suppliers().groupHeading();
    case closing:
        return f.groupClosing();
    default:
        return f.groupReferences();
    }
}

using PageBuilder = std::function<QWidget*(BusinessController& c)>;

// The screen of each finance page id. One line a page.
const QHash<QString, PageBuilder>& pageBuilders() {
    // Several ids share a screen class and differ by an argument: the three till report pages by
    // their mode, "transfers" and "transactions" by a flag, "pettyCash" and "accounts" by another.
    // Each call makes a new screen without a parent, which whoever receives it has to place in the
    // widget tree.
    static const QHash<QString, PageBuilder> builders{
        {u"dailyExpenses"_s, [](BusinessController& c) -> QWidget* { return new DailyExpensesScreen(c); }},
        {u"paymentTypes"_s, [](BusinessController& c) -> QWidget* { return new PaymentTypesScreen(c); }},
        {u"categories"_s, [](BusinessController& c) -> QWidget* { return new CategoriesScreen(c); }},
        {u"cashTypes"_s, [](BusinessController& c) -> QWidget* { return new CashTypesScreen(c); }},
        {u"tillShifts"_s,
         [](BusinessController& c) -> QWidget* { return new TillReportsScreen(c, TillReportsMode::acceptance); }},
        {u"tillReports"_s, [](BusinessController& c) -> QWidget* { return new TillReportsScreen(c, TillReportsMode::report); }},
        {u"tillShiftTable"_s,
         [](BusinessController& c) -> QWidget* { return new TillReportsScreen(c, TillReportsMode::table); }},
        {u"custody"_s, [](BusinessController& c) -> QWidget* { return new TillCustodyScreen(c); }},
        {u"cashJournal"_s, [](BusinessController& c) -> QWidget* { return new CashJournalScreen(c); }},
        {u"cashBook"_s, [](BusinessController& c) -> QWidget* { return new CashBookScreen(c); }},
        {u"transactions"_s, [](BusinessController& c) -> QWidget* { return new TransactionsScreen(c); }},
        {u"transfers"_s, [](BusinessController& c) -> QWidget* { return new TransactionsScreen(c, true); }},
        {u"pnl"_s, [](BusinessController& c) -> QWidget* { return new PnlScreen(c); }},
        {u"budget"_s, [](BusinessController& c) -> QWidget* { return new BudgetScreen(c); }},
        {u"cashflow"_s, [](BusinessController& c) -> QWidget* { return new CashflowScreen(c); }},
        {u"closing"_s, [](BusinessController& c) -> QWidget* { return new ClosingScreen(c); }},
        {u"home"_s, [](BusinessController& c) -> QWidget* { return new InboxScreen(c); }},
        {u"accounts"_s, [](BusinessController& c) -> QWidget* { return new AccountsScreen(c, false); }},
        {u"pettyCash"_s, [](BusinessController& c) -> QWidget* { return new AccountsScreen(c, true); }},
        {u"reconciliation"_s, [](BusinessController& c) -> QWidget* { return new ReconciliationScreen(c); }},
        {u"payments"_s, [](BusinessController& c) -> QWidget* { return new CalendarScreen(c); }},
        {u"employeeDebts"_s, [](BusinessController& c) -> QWidget* { return new EmployeeDebtsScreen(c); }},
        {u"paymentOrders"_s, [](BusinessController& c) -> QWidget* { return new PaymentOrdersScreen(c); }},
        {u"paymentCheck"_s, [](BusinessController& c) -> QWidget* { return new PaymentCheckScreen(c); }},
        {u"reconciliationAct"_s, [](BusinessController& c) -> QWidget* { return new ReconciliationActScreen(c, false); }},
        {u"openingDebts"_s, [](BusinessController& c) -> QWidget* { return new OpeningDebtsScreen(c); }},
        {u"supplierBalance"_s, [](BusinessController& c) -> QWidget* { return new SupplierBalanceScreen(c); }},
        {u"supplierInvoices"_s, [](BusinessController& c) -> QWidget* { return new SupplierInvoicesScreen(c); }},
        {u"tillSuppliers"_s, [](BusinessController& c) -> QWidget* { return new TillSuppliersScreen(c); }},
    };
    return builders;
}

QWidget* financePage(BusinessController& c, const QString& id) {
    // Looks the id up once with constFind, which neither inserts an entry nor needs a second
    // search to reach the builder.
    if (const auto builder = pageBuilders().constFind(id); builder != pageBuilders().cend())
        return (*builder)(c);
    // An id no list names (an old link or saved tab): nothing is asked of the server.
    auto* page = new NoRightsPage;
    page->setObjectName(u"financePage-"_s + id);
    return page;
}

// The page requests other screens left, one per central state, held weakly so a request never
// keeps a signed-out state alive.
struct Pending {
    // QPointer turns null when the controller is destroyed, and that is what pendingRequests uses
    // to recognise dead entries.
    QPointer<BusinessController> controller;
    QString page;
};

std::vector<Pending>& pendingRequests() {
    static std::vector<Pending> table;
    // Dead entries are swept out on each access, so the table needs no signal from a controller
    // that goes away. The sweep also changes the vector, so references to entries must not be kept
    // across calls.
    std::erase_if(table, [](const Pending& entry) { return entry.controller.isNull(); });
    return table;
}

// The controller's pending request, taken out of the table; else its pending tab request.
std::optional<QString> takeAsked(BusinessController& c) {
    // The reference stays valid through this function because nothing below calls pendingRequests
    // again or adds an entry.
    std::vector<Pending>& table = pendingRequests();
    std::optional<QString> asked;
    for (const Pending& entry : table) {
        if (entry.controller == &c)
            asked = entry.page;
    }
    // takeTab is called only when no page request was found. With both present the page request
    // wins, and the controller's tab request is not touched here.
    if (!asked)
        asked = c.takeTab();
    // Removed after the page has been copied out, so one request steers one section: the next
    // FinanceScreen for this controller does not open on it again.
    std::erase_if(table, [&c](const Pending& entry) { return entry.controller == &c; });
    return asked;
}

// Flattens the groups into id and label pairs in contents order. It goes through financeContents,
// so the registry is given the same pages, under the same rights, as the section itself shows.
QList<QPair<QString, QString>> listedPages(BusinessController& c, const Strings& s) {
    QList<QPair<QString, QString>> pages;
    for (const ContentsGroup& group : financeContents(s, c))
        for (const ContentsItem& item : group.items)
            pages.append({item.id, item.label});
    return pages;
}

// The three constants exist for their initialisers, whose calls do the registering; the values are
// not read, hence maybe_unused.
[[maybe_unused]] const bool moneySection = AreaRegistry::addSection(
    u"money"_s, [](BusinessController& c) -> QWidget* { return new FinanceScreen(c); });
[[maybe_unused]] const bool moneyPages = AreaRegistry::addSectionPages(u"money"_s, listedPages);
// Only the finance part of the strings is passed on. Labels that come from other parts of the
// catalogue are read by financePageLabel from appStrings.
[[maybe_unused]] const bool moneyLabels = AreaRegistry::addPageLabel(
    u"money"_s, [](const Strings& s, const QString& page) { return financePageLabel(s.finance(), page); });

} // namespace

// Builds the contents in two passes: first the headings, then the pages put under them. Both the
// section and the page list for the registry come from here, which keeps them in agreement.
std::vector<ContentsGroup> financeContents(const Strings& strings, BusinessController& controller) {
    const FinanceTexts& f = strings.finance();
    std::vector<ContentsGroup> groups;
    // All groups are made before any page is placed, so that groups[row.group] is a valid index
    // even when the user may see nothing in the groups before it.
    for (int group = 0; group < groupCount; ++group)
        groups.push_back({heading(group, strings), {}});
    // The open functions below keep this pointer beyond the call, so the controller has to outlive
    // the groups returned.
    BusinessController* c = &controller;
    for (const PageRow& row : pageRows()) {
        // Each page's rights stand in the one table of rights.
        if (!RightsTable::listsFor(controller, u"money"_s, QLatin1String(row.id)))
            continue;
        // The id is made into a QString here because the open function captures it by value and
        // may run long after this loop.
        const QString id = QLatin1String(row.id);
        const QString label = row.label(f, strings);
        if (row.link)
            groups[size_t(row.group)].items.push_back(linkTo(id, label, QLatin1String(row.link)));
        else
            groups[size_t(row.group)].items.push_back(
                {id, label, [c, id] { return financePage(*c, id); }});
    }
    return groups;
}

// Takes the language from the widget, so a screen gets the texts that apply where it stands.
std::vector<ContentsGroup> financeContents(const QWidget* context, BusinessController& controller) {
    return financeContents(Strings::of(context), controller);
}

// Searches the table without regard to rights, so a page the user may no longer see still gets its
// name.
QString financePageLabel(const FinanceTexts& texts, const QString& id) {
    for (const PageRow& row : pageRows()) {
        if (id == QLatin1String(row.id))
            return row.label(texts, appStrings());
    }
    return id;
}

// Drops the controller's earlier entry before adding the new one, which keeps at most one request
// for each controller. The request only waits here: takeAsked picks it up when a FinanceScreen is
// constructed, so a section already open does not move.
QString requestFinanceTab(BusinessController& controller) {
    const QString page = u"pnl"_s;
    std::vector<Pending>& table = pendingRequests();
    std::erase_if(table, [&controller](const Pending& entry) { return entry.controller == &controller; });
    table.push_back({&controller, page});
    return page;
}

// takeAsked runs in the initialiser list because build() below reads _asked for its first page.
// Taking the request uses it up, so it happens once for a screen, and the value stays readable
// through asked() afterwards.
FinanceScreen::FinanceScreen(BusinessController& controller, QWidget* parent)
    : QWidget(parent), _controller(controller), _asked(takeAsked(controller)) {
    setObjectName(u"financeScreen"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    build();
    // Rights and modules change while the section is shown: the groups follow them when the
    // pages listed change, and an open page that is still listed stays open.
    connect(&controller, &BusinessController::changed, this, [this] {
        // Compares the ids now allowed with those last built. The changed signal may have nothing
        // to do with rights, and rebuilding each time would throw away the open page's widgets
        // without need.
        if (listed() != _listed)
            build();
    });
}

// Climbs from the context to the nearest finance section. That section's answer is final: if it
// does not list the page, the search does not go on to an outer one.
bool FinanceScreen::open(QWidget* context, const QString& id) {
    for (QWidget* w = context; w; w = w->parentWidget()) {
        auto* screen = qobject_cast<FinanceScreen*>(w);
        if (!screen)
            continue;
        // Asks listed() rather than reading _listed, so the rights of this moment decide even if
        // the contents have not been rebuilt yet.
        if (!screen->_contents || !screen->listed().contains(id))
            return false;
        SectionContents::open(screen->_contents, id);
        return true;
    }
    return false;
}

// Works out the ids from the current rights without touching _listed, in the same order in which
// build() stores them; the comparison in the changed handler depends on that order.
QStringList FinanceScreen::listed() const {
    QStringList ids;
    for (const ContentsGroup& group : financeContents(this, _controller))
        for (const ContentsItem& item : group.items)
            ids.append(item.id);
    return ids;
}

// Makes the contents from scratch, both for the first showing and after a change of rights.
// _listed is refilled from the same groups that are shown, so the two cannot drift apart.
void FinanceScreen::build() {
    std::vector<ContentsGroup> groups = financeContents(this, _controller);
    _listed.clear();
    for (const ContentsGroup& group : groups)
        for (const ContentsItem& item : group.items)
            _listed.append(item.id);
    // The asked page counts only for the first build. Once contents exist, the page open in them
    // replaces it, so a later rebuild does not jump back to the page asked for at the start.
    std::optional<QString> initial = _asked;
    if (_contents) {
        initial = _contents->openId();
        // Hidden at once because deleteLater removes the widget only when control is back in the
        // event loop; until then the old contents would stand beside the new.
        _contents->hide();
        _contents->deleteLater();
    }
    // A page that is not listed, such as one whose right was just withdrawn, is not passed on as
    // the initial page. For example, with "pnl" asked for and only "home" listed, initial becomes
    // none.
    if (initial && !_listed.contains(*initial))
        initial.reset();
    BusinessController* c = &_controller;
    // The groups are moved away here, so the ids must have been collected above. The visit
    // callback captures the controller rather than this screen, and records each opened page as a
    // recent place under "money".
    _contents = new SectionContents({.groups = std::move(groups),
                                     .tabbed = false,
                                     .onOpen = [c](const QString& id) { c->recent().visit(u"money"_s, id); },
                                     .initial = initial,
                                     .key = u"financeContents"_s},
                                    this);
    layout()->addWidget(_contents);
}

// Swaps the texts in the existing contents instead of calling build(), which would replace the
// widget and with it the open page. The check on _contents covers an event that arrives before the
// first build.
void FinanceScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Labels come from the language: the groups made again in the new one give their texts.
    if (event->type() == QEvent::LanguageChange && _contents)
        _contents->setTexts(financeContents(this, _controller));
}

#include "moc_finance_screen.cpp"
