// The whole navigation for the stand-in's three users, signed in over its sample data: the
// sections the shell lists, the pages each section's contents offer, every page of the table of
// rights opened by id, and ids no table lists. A place refused opens the no-rights page and asks
// nothing of the server.
#include "async/spawn.h"
#include "page_message.h"
#include "stand_in_program.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "test_main.h"
#include "ui/common/area_registry.h"
#include "ui/common/contents.h"
#include "ui/common/controller_texts.h"
#include "ui/common/no_rights_page.h"
#include "ui/common/place_rules.h"
#include "ui/common/section_tabs.h"
#include "ui/orders/orders_screen.h"
#include "ui/settings/notifications.h"
#include "ui/shell/home_screen.h"
#include "ui/shell/workplace.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QAbstractButton>
#include <QLabel>
#include <QSet>
#include <QTest>

#include <array>
#include <functional>

using namespace Qt::StringLiterals;

namespace {

// The program signed in to the stand-in as one of its users.
class Signed : public StandInProgram {
public:
    bool start(const QString& login = u"+77010000001"_s, const QString& password = u"demo1234"_s) {
        if (!StandInProgram::start(login, password))
            return false;
        // What the shell and the today screen ask, also again on their timers.
        for (const FakeRequest& r : server().requests())
            _background.insert(line(r));
        return true;
    }

    // Opens the place by id and gives the requests it sent, the rights re-read and the shell's
    // own asking left out.
    QStringList open(const QString& place) {
        settle();
        server().clearLog();
        awaitTask(home()->open(place));
        settle();
        QStringList sent;
        for (const FakeRequest& r : server().requests()) {
            const QString path = r.path.mid(api.size());
            if (r.method == "GET" && (path == u"/me" || path == u"/restaurants" || path == u"/cities"))
                continue;
            if (!_background.contains(line(r)))
                sent.append(line(r));
        }
        return sent;
    }

    // The no-rights page is what the shown tab holds.
    bool refusedShown() const {
        QWidget* page = home()->tabPage(home()->shownId());
        if (!page)
            return false;
        const auto* refused = page->findChild<NoRightsPage*>();
        return refused && refused->isVisible();
    }

private:
    static QString line(const FakeRequest& r) { return QString::fromLatin1(r.method) + u' ' + r.path; }

    QSet<QString> _background;
};

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

// Whether the page shows the control or painted part of that name to the user.
bool offers(QWidget* page, const QString& key) {
    for (const QWidget* w : page->findChildren<QWidget*>(key))
        if (w->isVisible())
            return true;
    // A button by its text.
    for (const QAbstractButton* b : page->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text() == key)
            return true;
    for (const TabroPaintedList* list : page->findChildren<TabroPaintedList*>())
        if (list->isVisible() && list->part(key))
            return true;
    for (const TabroTable* table : page->findChildren<TabroTable*>())
        if (table->isVisible() && table->part(key))
            return true;
    // A tab of the section's tabs, or a page its contents list.
    for (const SectionTabs* tabs : page->findChildren<SectionTabs*>())
        for (int i = 0; tabs->pageAt(i); ++i)
            if (tabs->pageAt(i)->objectName() == key)
                return true;
    for (const SectionContents* contents : page->findChildren<SectionContents*>())
        if (contents->isVisible() && contents->ids().contains(key))
            return true;
    return false;
}

} // namespace

class RightsTableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void navigationFollowsTheTable_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        // The sections the user finds in the side tree, as the user's rights give them.
        QTest::addColumn<QStringList>("sections");
        QTest::newRow("owner") << u"+77010000001"_s << u"demo1234"_s
                               << QStringList{"today",     "till-approvals", "approvals", "overview", "problems",
                                              "orders",    "preorders",      "delivery",  "couriers", "menu",
                                              "stock",     "purchase",       "staff",     "payroll",  "customers",
                                              "messages",  "ratings",        "promo",     "banners",  "money",
                                              "reports",   "branch",         "settings",  "journal",  "integrations"};
        // A branch manager: the branch's work, no money and no network settings.
        QTest::newRow("manager") << u"+77010000002"_s << u"manager1234"_s
                                 << QStringList{"today",    "till-approvals", "overview", "problems", "orders",
                                                "preorders", "delivery",      "couriers", "menu",     "stock",
                                                "purchase", "staff",          "customers", "messages", "ratings",
                                                "promo",    "banners",        "reports",  "branch",   "journal"};
        // A read-only accountant: sees, changes nothing.
        QTest::newRow("accountant") << u"+77010000003"_s << u"accountant1234"_s
                                    << QStringList{"today",    "overview", "problems", "preorders", "delivery",
                                                   "couriers", "menu",     "stock",    "staff",     "payroll",
                                                   "customers", "money",   "reports",  "branch",    "journal"};
    }
    void navigationFollowsTheTable() {
        QFETCH(QString, login);
        QFETCH(QString, password);
        QFETCH(QStringList, sections);
        Signed app;
        QVERIFY(app.start(login, password));
        BusinessController& c = app.controller();

        QStringList shown;
        for (const BusinessSection& section : businessSections(c))
            shown.append(section.id);
        QVERIFY2(sorted(shown) == sorted(sections), qPrintable(shown.join(u", ")));

        // Every place of the table opened by id: the page itself, or the no-rights page with
        // nothing asked of the server. The refused ones first, while only the first tab asks
        // anything on its own.
        QList<std::pair<QString, MovedPlace>> allowed;
        for (const QString& section : RightsTable::sections()) {
            QStringList places{section};
            for (const QString& page : RightsTable::pagesOf(section))
                places.append(section + u'/' + page);
            for (const QString& place : places) {
                const qsizetype slash = place.indexOf(u'/');
                const std::optional<QString> page =
                    slash < 0 ? std::nullopt : std::optional<QString>(place.mid(slash + 1));
                // An old place opens where it lives now ("reports/pnl" in the money section).
                const MovedPlace moved = movedPlace(section, page);
                if (RightsTable::allows(c, moved.section, moved.page)) {
                    allowed.append({place, moved});
                    continue;
                }
                const QStringList sent = app.open(place);
                QVERIFY2(app.refusedShown(), qPrintable(place));
                QVERIFY2(sent.isEmpty(), qPrintable(place + u": "_s + sent.join(u", ")));
            }
        }

        // Ids no table lists: a problem's screen code, a page under the wrong section, pages
        // that never were.
        for (const QString& place : {u"GUEST_LOGIN_CHANNELS"_s, u"settings/GUEST_LOGIN_CHANNELS"_s, u"delivery/board"_s,
                                     u"reports/nope"_s, u"money/../settings"_s, u"stock/"_s, u"menu/recipes"_s,
                                     u"today/waiting"_s, u"noRights"_s, u"customers/tasks"_s}) {
            const QStringList sent = app.open(place);
            QVERIFY2(app.refusedShown(), qPrintable(place));
            QVERIFY2(sent.isEmpty(), qPrintable(place + u": "_s + sent.join(u", ")));
        }

        for (const auto& [place, moved] : allowed) {
            (void)app.open(place);
            QVERIFY2(!app.refusedShown(), qPrintable(place));
            QCOMPARE(app.home()->shownId(), moved.section);
            // A page of a section's contents opens at once.
            if (QWidget* tab = app.home()->tabPage(moved.section); moved.page && tab)
                if (auto* contents = tab->findChild<SectionContents*>();
                    contents && contents->ids().contains(*moved.page))
                    QVERIFY2(contents->openId() == moved.page, qPrintable(place));
        }

        // A section's contents offer exactly the pages the table allows there.
        for (const QString& section : {u"settings"_s, u"reports"_s, u"money"_s, u"stock"_s}) {
            if (!shown.contains(section))
                continue;
            (void)app.open(section);
            QWidget* page = app.home()->tabPage(section);
            QVERIFY2(page, qPrintable(section));
            auto* contents = page->findChild<SectionContents*>();
            QVERIFY2(contents, qPrintable(section));
            QStringList offered;
            for (const QString& id : RightsTable::pagesOf(section))
                if (RightsTable::allows(c, section, id))
                    offered.append(id);
            QCOMPARE(sorted(contents->ids()), sorted(offered));
        }
    }
    // Every area's write actions, each row with the right it needs and whether each sample user
    // is offered it: the owner holds nearly every right, the manager of Абая 52 the branch's work
    // without money, network settings, roles or analytics, the accountant none that writes. The
    // screens are the real ones over the stand-in's sample data; a place the user may not open
    // offers nothing of its own.
    void everyAreaOffersItsActionsByRight_data() {
        QTest::addColumn<int>("user");
        QTest::addColumn<QString>("login");
        QTest::addColumn<QString>("password");
        QTest::newRow("owner") << 0 << u"+77010000001"_s << u"demo1234"_s;
        QTest::newRow("manager") << 1 << u"+77010000002"_s << u"manager1234"_s;
        QTest::newRow("accountant") << 2 << u"+77010000003"_s << u"accountant1234"_s;
    }
    void everyAreaOffersItsActionsByRight() {
        QFETCH(int, user);
        QFETCH(QString, login);
        QFETCH(QString, password);
        struct Row {
            QString area;
            QString place;
            // A page of the section's tabs to show first, by its name; none for the section's own.
            QString tab{};
            // What every user who may open the place sees once it is in; the action is looked
            // for after it.
            QString ready{};
            // What the user does first on the screen (an order picked), if anything.
            std::function<void(QWidget* page)> prepare{};
            // The action's text, or its key where the text carries a count.
            QString action;
            QString right;
            // Offered to the owner, the manager and the accountant.
            std::array<bool, 3> offered;
        };
        // A completed order of Абая 52, which every user who sees orders reaches.
        const auto pickOrder = [](QWidget* page) {
            if (auto* orders = page->findChild<OrdersScreen*>())
                orders->select(u"ord-a130"_s);
        };
        const std::vector<Row> rows{
            {.area = u"menu"_s, .place = u"menu"_s, .ready = u"openAddon-m-sourcream"_s,
             .action = u"Убрать из меню"_s, .right = u"recipe.edit"_s, .offered = {true, true, false}},
            {.area = u"menu"_s, .place = u"menu"_s, .ready = u"openAddon-m-sourcream"_s,
             .action = u"Новая добавка"_s, .right = u"recipe.edit"_s, .offered = {true, true, false}},
            // The whole network's stop list is the network's; the manager stops dishes in its branch.
            {.area = u"menu"_s, .place = u"menu"_s, .ready = u"openAddon-m-sourcream"_s,
             .action = u"Стоп · все филиалы"_s, .right = u"stoplist.manage (network)"_s,
             .offered = {true, false, false}},

            {.area = u"stock"_s, .place = u"stock/receipts"_s, .ready = u"Документы: Приходные накладные"_s,
             .action = u"Новая накладная"_s, .right = u"receipt.post"_s, .offered = {true, true, false}},
            {.area = u"stock"_s, .place = u"stock/inventory"_s, .ready = u"Документы: Инвентаризации"_s,
             .action = u"Начать инвентаризацию"_s, .right = u"inventory.post"_s, .offered = {true, true, false}},
            {.area = u"stock"_s, .place = u"stock/returns"_s, .ready = u"returns"_s, .action = u"newReturn"_s,
             .right = u"receipt.post"_s, .offered = {true, true, false}},
            {.area = u"stock"_s, .place = u"stock/reasons"_s, .action = u"Новая причина"_s,
             .right = u"writeoff.reason.manage"_s, .offered = {true, true, false}},
            {.area = u"production"_s, .place = u"stock/cooking"_s, .ready = u"Документы: Акты приготовления"_s,
             .action = u"Сделал"_s, .right = u"production.batch"_s, .offered = {true, true, false}},

            {.area = u"money: tills"_s, .place = u"money/cashJournal"_s, 
             .action = u"Внесение в сейф"_s, .right = u"finance.transaction.create"_s,
             .offered = {true, false, false}},
            {.area = u"money: accounts"_s, .place = u"money/accounts"_s, .ready = u"accountsList"_s,
             .action = u"newAccount"_s, .right = u"finance.transaction.create"_s, .offered = {true, false, false}},
            {.area = u"money: accounts"_s, .place = u"money/transactions"_s, 
             .action = u"Новая операция"_s, .right = u"finance.transaction.create"_s,
             .offered = {true, false, false}},
            {.area = u"money: statements"_s, .place = u"money/reconciliation"_s, 
             .action = u"Закрыть сверку"_s, .right = u"reconciliation.close"_s, .offered = {true, false, false}},
            {.area = u"money: planning"_s, .place = u"money/budget"_s, .ready = u"Вся сеть"_s,
             .action = u"Новая версия"_s, .right = u"budget.manage"_s, .offered = {true, false, false}},
            // The sample's month stands open: closing it starts with its first step.
            {.area = u"money: planning"_s, .place = u"money/closing"_s,
             .action = u"Начать закрытие"_s, .right = u"period.close"_s, .offered = {true, false, false}},
            {.area = u"money: payroll"_s, .place = u"payroll"_s, .action = u"newPayrollPeriod"_s,
             .right = u"payroll.manage"_s, .offered = {true, false, false}},
            {.area = u"money: payroll"_s, .place = u"money/employeeDebts"_s, .action = u"edRecord"_s,
             .right = u"employee.debt.manage"_s, .offered = {true, false, false}},

            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"newEmployee"_s, .right = u"employee.manage"_s, .offered = {true, true, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"Уволить"_s, .right = u"employee.manage"_s, .offered = {true, true, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"giveRole"_s, .right = u"role.manage"_s, .offered = {true, false, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"newPassword"_s, .right = u"user.manage"_s, .offered = {true, false, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"personalRate-e-aliya"_s, .right = u"payroll.manage"_s, .offered = {true, false, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"Закрыть смену за сотрудника"_s, .right = u"shift.open_for_employee"_s,
             .offered = {true, true, false}},
            {.area = u"staff"_s, .place = u"staff/employees"_s, .ready = u"employeeHeader"_s,
             .action = u"Отметить день"_s, .right = u"shift.correct or payroll.manage"_s,
             .offered = {true, true, false}},
            {.area = u"staff"_s, .place = u"staff/checklists"_s, .action = u"Выдать разово"_s,
             .right = u"checklist.manage"_s, .offered = {true, true, false}},

            {.area = u"orders"_s, .place = u"orders"_s, .ready = u"ordersList"_s, .prepare = pickOrder,
             .action = u"Возврат денег"_s, .right = u"refund.create"_s,
             .offered = {true, true, false}},
            {.area = u"orders"_s, .place = u"orders"_s, .ready = u"ordersList"_s, .prepare = pickOrder,
             .action = u"Исправить оплату"_s,
             .right = u"order.payment.correct"_s, .offered = {true, true, false}},
            {.area = u"delivery"_s, .place = u"delivery"_s, .ready = u"boardToolbar"_s, .action = u"runAuto"_s,
             .right = u"delivery.assign"_s, .offered = {true, true, false}},
            {.area = u"delivery"_s, .place = u"branch/zones"_s, .ready = u"Улица называлась раньше"_s,
             .action = u"Новая зона"_s, .right = u"geo.manage"_s, .offered = {true, true, false}},
            {.area = u"delivery"_s, .place = u"branch/zones"_s, .ready = u"Улица называлась раньше"_s,
             .action = u"Импорт файла"_s, .right = u"geo.manage"_s, .offered = {true, true, false}},

            {.area = u"reports"_s, .place = u"reports/guests"_s, .ready = u"reportsContents"_s,
             .action = u"refreshCrm"_s, .right = u"crm.manage"_s, .offered = {true, true, false}},
            {.area = u"reports"_s, .place = u"reports"_s, .ready = u"reportsContents"_s, .action = u"forecast"_s,
             .right = u"analytics.view or pnl.view"_s, .offered = {true, false, true}},

            {.area = u"control"_s, .place = u"problems"_s, .ready = u"problemsView"_s, .action = u"checkNow"_s,
             .right = u"problem.manage"_s, .offered = {true, true, false}},
            {.area = u"control"_s, .place = u"problems"_s, .ready = u"problemsView"_s, .action = u"Беру"_s,
             .right = u"problem.manage"_s, .offered = {true, true, false}},
            {.area = u"control"_s, .place = u"today"_s, .ready = u"today.answer"_s,
             .action = u"waitingAct-problems-pb-cash"_s, .right = u"problem.manage"_s,
             .offered = {true, true, false}},

            {.area = u"guests"_s, .place = u"customers"_s, .ready = u"customerHeader"_s, .action = u"newCrmTask"_s,
             .right = u"crm.task.manage"_s, .offered = {true, false, false}},
            {.area = u"guests"_s, .place = u"customers"_s, .ready = u"customerHeader"_s,
             .action = u"addGuestNote"_s, .right = u"customer.note.manage"_s, .offered = {true, false, false}},
            {.area = u"guests"_s, .place = u"customers"_s, .ready = u"walletBalance"_s, .action = u"adjustBonus"_s,
             .right = u"loyalty.adjust"_s, .offered = {true, false, false}},
            {.area = u"guests"_s, .place = u"ratings"_s, .ready = u"sectionTabs"_s, .action = u"heatmapTab"_s,
             .right = u"analytics.view"_s, .offered = {true, false, false}},
            {.area = u"loyalty"_s, .place = u"promo"_s, .tab = u"loyaltyTab-promotions"_s, .action = u"Новая акция"_s,
             .right = u"loyalty.manage"_s, .offered = {true, true, false}},
            // The bonus program is the network's, not the branch's.
            {.area = u"loyalty"_s, .place = u"promo"_s, .ready = u"loyaltyScreen"_s,
             .action = u"loyaltyTab-program"_s, .right = u"loyalty.manage (network)"_s,
             .offered = {true, false, false}},
            // Campaigns are prepared by the manager and sent by the owner.
            {.area = u"loyalty"_s, .place = u"promo"_s, .tab = u"loyaltyTab-campaigns"_s, .ready = u"campaignRows"_s,
             .action = u"sendCampaign-cmp-spring"_s, .right = u"campaign.send"_s, .offered = {true, false, false}},
            {.area = u"loyalty"_s, .place = u"banners"_s, .action = u"Новый баннер"_s,
             .right = u"site.banner.manage"_s, .offered = {true, true, false}},

            {.area = u"purchase"_s, .place = u"purchase"_s, .ready = u"needStat-lines"_s, .action = u"makeOrders"_s,
             .right = u"po.create"_s, .offered = {true, true, false}},
            {.area = u"suppliers"_s, .place = u"money/openingDebts"_s, 
             .action = u"Новые начальные долги"_s, .right = u"supplier.opening_debt.manage"_s,
             .offered = {true, false, false}},

            {.area = u"integrations"_s, .place = u"integrations"_s, .action = u"newIntegration"_s,
             .right = u"integration.manage"_s, .offered = {true, false, false}},

            {.area = u"network settings"_s, .place = u"settings/roles"_s, .action = u"Новая роль"_s,
             .right = u"role.manage"_s, .offered = {true, false, false}},
            {.area = u"network settings"_s, .place = u"settings/paymentTypes"_s, .action = u"Новый тип"_s,
             .right = u"network.settings"_s, .offered = {true, false, false}},
            {.area = u"network settings"_s, .place = u"settings/branches"_s, .action = u"Новый филиал"_s,
             .right = u"network.settings"_s, .offered = {true, false, false}},
            {.area = u"network settings"_s, .place = u"settings/stations"_s, .action = u"Новая станция"_s,
             .right = u"recipe.edit (network)"_s, .offered = {true, false, false}},
            {.area = u"network settings"_s, .place = u"branch"_s, .action = u"newBranch"_s,
             .right = u"network.settings"_s, .offered = {true, false, false}},
            {.area = u"network settings"_s, .place = u"branch/hours"_s, .action = u"В другие филиалы"_s,
             .right = u"restaurant.hours.manage (network)"_s, .offered = {true, false, false}},
        };
        Signed app;
        QVERIFY(app.start(login, password));
        // Every row is looked at; the ones that differ are named together.
        QStringList wrong;
        for (const Row& row : rows) {
            const QString where = row.area + u": "_s + row.place + u' ' + row.action + u" (" + row.right + u')';
            (void)app.open(row.place);
            QWidget* page = app.home()->tabPage(app.home()->shownId());
            QVERIFY2(page, qPrintable(where));
            if (!app.refusedShown()) {
                if (!row.tab.isEmpty()) {
                    for (SectionTabs* tabs : page->findChildren<SectionTabs*>())
                        for (int i = 0; tabs->pageAt(i); ++i)
                            if (tabs->pageAt(i)->objectName() == row.tab)
                                SectionTabs::show(tabs, i);
                    app.settle();
                }
                if (!row.ready.isEmpty() && !tabroWaitFor([&] { return offers(page, row.ready); })) {
                    wrong.append(where + u": not ready"_s);
                    continue;
                }
                if (row.prepare)
                    row.prepare(page);
                app.settle();
            }
            const bool expected = row.offered[size_t(user)];
            const bool offered = expected ? tabroWaitFor([&] { return offers(page, row.action); }) : offers(page, row.action);
            if (offered != expected)
                wrong.append(where + (offered ? u": offered"_s : u": not offered"_s));
        }
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"\n"_s)));
    }
    // A notice about a record of another branch, which the manager no longer reaches (the role
    // moved, the notice stayed): it says so and asks nothing of that branch. The same notice of
    // the manager's own branch opens its order.
    void aLinkOutsideTheScopeSaysSo_data() {
        QTest::addColumn<QString>("branch");
        QTest::addColumn<QString>("order");
        QTest::addColumn<bool>("refused");
        QTest::newRow("another branch") << u"r-dostyk"_s << u"ord-1"_s << true;
        QTest::newRow("own branch") << u"r-abay"_s << u"ord-a130"_s << false;
    }
    void aLinkOutsideTheScopeSaysSo() {
        QFETCH(QString, branch);
        QFETCH(QString, order);
        QFETCH(bool, refused);
        Signed app;
        QVERIFY(app.start(u"+77010000002"_s, u"manager1234"_s));
        app.server().clearLog();
        QStringList opened;
        const Notification notice{.id = u"n-stale"_s,
                                  .kind = u"ORDER"_s,
                                  .title = u"Заказ"_s,
                                  .entityType = u"order"_s,
                                  .entityId = order,
                                  .restaurantId = branch};
        spawn(openNotification(app.home(), app.controller(), notice,
                               [&opened](const QString& place, bool) { opened.append(place); }),
              u"open notice"_s);
        const QString card = u"orderCard-"_s + order;
        if (refused) {
            QTRY_COMPARE(messageText(app.home()), stringsOf(app.controller()).noRights());
            app.settle();
            QVERIFY(!app.root()->findChild<QWidget*>(card));
            QVERIFY(opened.isEmpty());
            for (const FakeRequest& r : app.server().requests())
                QVERIFY2(!r.rawTarget.contains(order.toUtf8()) && !r.rawTarget.contains(branch.toUtf8()),
                         r.rawTarget.constData());
        } else {
            QTRY_VERIFY(app.root()->findChild<QWidget*>(card));
            QCOMPARE(messageText(app.home()), QString());
        }
    }

    // The manager of one branch is given that branch alone: the branch choice lists it, the
    // purchase needs offer no choice of branches, and nothing of another branch is asked.
    void theManagerReachesItsBranchAlone() {
        Signed app;
        QVERIFY(app.start(u"+77010000002"_s, u"manager1234"_s));
        QStringList branches;
        for (const Branch& branch : app.controller().branches())
            branches << branch.id;
        QCOMPARE(branches, QStringList{u"r-abay"_s});
        (void)app.open(u"purchase"_s);
        QWidget* page = app.home()->tabPage(app.home()->shownId());
        QVERIFY(page);
        QTRY_VERIFY(offers(page, u"needStat-lines"_s));
        QVERIFY(!offers(page, u"needBranch"_s));
        for (const FakeRequest& r : app.server().requests())
            QVERIFY2(!r.rawTarget.contains("r-dostyk") && !r.rawTarget.contains("r-mangilik"), r.rawTarget.constData());
    }

    // A window kind asks the rights of the page that shows the same: the manager's pinned till
    // shift or account register is not built again, the accountant's order or problem is.
    void windowsFollowThePagesTheyShow() {
        const auto kindsOf = [](const QString& login, const QString& password) {
            Signed app;
            if (!app.start(login, password))
                return QStringList{u"no sign-in"_s};
            const WindowKinds kinds = allowedWindowKinds(app.controller());
            return sorted(kinds.keys());
        };
        QCOMPARE(kindsOf(u"+77010000002"_s, u"manager1234"_s),
                 (QStringList{u"COURIER_RECONCILIATION"_s, u"ORDER"_s, u"PROBLEM"_s, u"SUPPLIERS"_s}));
        QCOMPARE(kindsOf(u"+77010000003"_s, u"accountant1234"_s),
                 (QStringList{u"ACCOUNT_REGISTER"_s, u"COURIER_RECONCILIATION"_s, u"PROBLEM"_s, u"TILL_CONSUMPTION"_s,
                              u"TILL_JOURNAL"_s, u"TILL_RECEIPTS"_s, u"TILL_SESSION"_s}));
    }

    // The user's rights allow the page, but the server's have changed since they were read:
    // its 403 shows the rights message in place of the page's load and reads the rights again.
    void aStaleScreenShowsTheServersRefusal_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("path");
        QTest::newRow("money") << u"money/pnl"_s << u"/pnl"_s;
        QTest::newRow("payroll") << u"payroll"_s << u"/payroll-periods"_s;
        QTest::newRow("settings") << u"settings/roles"_s << u"/roles"_s;
        QTest::newRow("reports") << u"reports/cancellations"_s << u"/reports/cancellations"_s;
        QTest::newRow("loyalty") << u"promo"_s << u"/loyalty/settings"_s;
        QTest::newRow("purchase") << u"purchase"_s << u"/supply-dashboard"_s;
        QTest::newRow("journal") << u"journal"_s << u"/journal"_s;
        QTest::newRow("integrations") << u"integrations"_s << u"/integrations"_s;
        QTest::newRow("branch hours") << u"branch/hours"_s << u"/restaurants/r-abay/hours"_s;
        QTest::newRow("problems") << u"problems"_s << u"/problems"_s;
        QTest::newRow("stock") << u"stock/items"_s << u"/stock/items-register"_s;
        QTest::newRow("delivery") << u"delivery"_s << u"/dispatch/board"_s;
        QTest::newRow("couriers") << u"couriers"_s << u"/couriers"_s;
        QTest::newRow("ratings") << u"ratings"_s << u"/ratings"_s;
        QTest::newRow("staff") << u"staff/employees"_s << u"/employees"_s;
        QTest::newRow("menu") << u"menu"_s << u"/menu-categories"_s;
        QTest::newRow("customers") << u"customers"_s << u"/crm/customers"_s;
        QTest::newRow("orders") << u"orders"_s << u"/orders"_s;
        QTest::newRow("messages") << u"messages"_s << u"/guest-chats"_s;
        QTest::newRow("banners") << u"banners"_s << u"/site-banners"_s;
        QTest::newRow("till approvals") << u"till-approvals"_s << u"/approval-requests"_s;
    }
    void aStaleScreenShowsTheServersRefusal() {
        QFETCH(QString, place);
        QFETCH(QString, path);
        Signed app;
        QVERIFY(app.start());
        const QString text = stringsOf(app.controller()).noRights();
        app.server().on("GET", StandInProgram::api + path,
                        FakeResponse::error(403, u"FORBIDDEN"_s, u"Недостаточно прав"_s));
        // Looked at as soon as the answer is in: a message in the tab's area goes after a while.
        app.server().clearLog();
        spawn(app.home()->open(place), u"open place"_s);
        // On the page, or in the tab's message area above it.
        const auto shown = [&app] {
            QStringList texts;
            for (const QLabel* label : app.root()->findChildren<QLabel*>())
                if (label->isVisible())
                    texts.append(label->text());
            return texts;
        };
        // A load shows the catalogue's rights text; a page whose load has no place of its own
        // shows the server's message in the tab's message area.
        QTRY_VERIFY2(shown().contains(text) || shown().contains(u"Недостаточно прав"_s),
                     qPrintable(shown().join(u" | ")));
        // The log began with the place's opening.
        QTRY_VERIFY(app.server().count("GET", StandInProgram::api + u"/me"_s) > 0);
        QVERIFY(!app.refusedShown());
    }
};

TABRO_TEST(RightsTableTest)
#include "rights_table_test.moc"
