// The pay rules as "make run" shows them: the staff section over the stand-in server's sample
// network opens its pay rules tab, a position's history, a new rate with the shared zones, and the
// day dialogs of a listed employee, and what is saved comes back in the next load.
#include "async/spawn.h"
#include "screen_harness.h"
#include "staff_fixture.h"
#include "stand_in_routes.h"
#include "state/staff/staff_api.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/staff/employee_days.h"
#include "ui/staff/pay_rules_tab.h"
#include "ui/staff/staff_screen.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
struct Stand : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The staff routes are set up before signing in, and the sign-in is run to its end here, so a
    // test starts with a signed-in controller.
    Stand() {
        routeToStandIn(f->server, {.methods = {"GET", "POST", "PUT", "PATCH", "DELETE"}, .base = kStaffBase});
        awaitTask(f->signIn());
        setRoot(window.get());
    }
    // The client's requests are dealt with first, while the window still stands. Then the window
    // goes, before the fixture whose controller its screens were built with.
    ~Stand() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    BusinessController& c() { return *f->controller; }
    // The tab request is set before StaffScreen is built, and the scope tells the page that it is
    // wide from 900 pixels. The window is the parent of what is made here and deletes it.
    PayRulesTab* open(int width) {
        c().tabRequest = u"payRules"_s;
        new PageScope(window.get(), PageScopeData{.title = u"Сотрудники"_s, .wide = width >= 900});
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new StaffScreen(c(), window.get()));
        window->resize(width, 900);
        window->show();
        PayRulesTab* tab = nullptr;
        // QTRY_VERIFY leaves its function with a bare return, which does not compile where a
        // pointer is returned, so the waits sit in a void lambda. After a timeout only the lambda
        // ends, and open() still returns what it found.
        [&] {
            QTRY_VERIFY(tab = window->findChild<PayRulesTab*>());
            QTRY_VERIFY(tab->loaded());
        }();
        return tab;
    }
};
} // namespace

class StandInPayRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The steps share one Stand and build on each other: the rate saved near the end is looked up
    // in the tab that was opened first.
    void theTabTheSheetAndANewRate() {
        Stand x;
        PayRulesTab* tab = x.open(700);
        QVERIFY(x.shows(u"rate-pos-cashier"_s));
        QVERIFY(x.shows(u"personal-cr-personal-aruzhan"_s));
        x.press(u"history-pos-cashier"_s);
        QTRY_VERIFY(x.find(u"rateHistory-cr-cashier-old"_s));
        QVERIFY(x.find(u"rateHistory-cr-cashier-next"_s));

        // The couriers' zones: the centre of two branches under both names.
        const QList<PayRulesTab::ZoneGroup> groups = tab->_zoneGroups();
        QCOMPARE(groups.first().first, u"Абая 52, Достык 91"_s);
        x.press(u"newRate-pos-assembler"_s);
        QTRY_VERIFY(x.find(u"saveRate"_s));
        x.type(u"rateAmount"_s, u"8 000"_s);
        x.press(u"saveRate"_s);
        // The save button going away is the sign that the form has closed. The tab's new data may
        // come later, so the next check waits too.
        QTRY_VERIFY(!x.find(u"saveRate"_s));
        // It starts tomorrow.
        const Position assembler{.id = u"pos-assembler"_s};
        QTRY_VERIFY(tab->_upcoming(assembler));
        // The amount was typed with a space between the thousands and comes back as plain digits.
        QCOMPARE(tab->_upcoming(assembler)->baseRate, std::optional(u"8000"_s));
    }

    void theDayDialogsOfAListedEmployee() {
        Stand x;
        x.open(1280);
        auto employeesCall = StaffApi(x.c()).staffEmployees();
        const QList<StaffEmployee> employees = awaitTask(std::move(employeesCall));
        QVERIFY(!employees.isEmpty());
        const StaffEmployee employee = employees.first();
        auto* page = x.window->findChild<PayRulesTab*>();
        // Empty while the dialog is open, then its answer. It is shared with the coroutine, which
        // may still write to it after a failed check has ended the test.
        auto saved = std::make_shared<std::optional<bool>>();
        // Clearing the answer first keeps the previous dialog's true from passing the next
        // dialog's check.
        const auto run = [saved](QCoro::Task<bool> dialog) {
            saved->reset();
            // The coroutine lambda captures nothing and takes its data as parameters. Those are
            // kept in the coroutine's frame, while captures would be gone with the lambda object
            // after this statement.
            spawn([](QCoro::Task<bool> d, std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
                *out = co_await std::move(d);
            }(std::move(dialog), saved),
                  u"dialog"_s);
        };

        run(personalRateDialog(page, x.c(), employee));
        QTRY_VERIFY(x.find(u"personalRate"_s));
        // Choosing the fixed kind comes before the branch field is looked for and the amount is
        // typed.
        x.press(u"personalKind-FIXED"_s);
        QVERIFY(x.shows(u"personalBranch"_s));
        x.type(u"personalRate"_s, u"400000"_s);
        x.press(u"savePersonalRate"_s);
        QTRY_COMPARE(*saved, std::optional<bool>(true));

        run(dayPlanDialog(page, x.c(), employee));
        QTRY_VERIFY(x.find(u"dayPlanReason"_s));
        x.type(u"dayPlanReason"_s, u"Замена смены"_s);
        x.press(u"saveDayPlan"_s);
        QTRY_COMPARE(*saved, std::optional<bool>(true));

        // The network's holiday and the inactive type are not offered.
        run(markDayDialog(page, x.c(), employee));
        QTRY_VERIFY(x.find(u"dayMarkType"_s));
        QCOMPARE(x.find<TabroSelect>(u"dayMarkType"_s)->combo()->count(), 2);
        x.type(u"dayMarkReason"_s, u"Справка"_s);
        x.press(u"saveDayMark"_s);
        QTRY_COMPARE(*saved, std::optional<bool>(true));
    }
};

TABRO_TEST(StandInPayRulesTest)
#include "stand_in_pay_rules_test.moc"
