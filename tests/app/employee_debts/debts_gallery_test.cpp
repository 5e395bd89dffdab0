// Screenshots of the employee debts page wide (the table) and narrow (the rows), and of each of
// its dialogs and of the payout, statement-line and shortage dialogs, light and dark
// (build/<preset>/screenshots/employee_debts_*.png).
#include "debts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/finance/accounts/account_card.h"
#include "ui/finance/accounts/statement_line_actions.h"
#include "ui/finance/till/shortage_decision_dialog.h"

#include <QFile>
#include <QJsonDocument>

using namespace debts;

namespace {
// The stand-in server's debts, as make run shows them.
Obj sampleDebts() {
    // The path starts at the source directory, so the result does not depend on where the test is
    // started from. The file has to hold a row for e-daulet, because resolve() opens its dialog
    // from a debt row.
    QFile file((tabroSourceDir() + QStringLiteral("/tools/devserver/data/employee-debts.json")));
    file.open(QIODevice::ReadOnly);
    return QJsonDocument::fromJson(file.readAll()).object();
}

// DebtsPage runs these after debtRoutes, so a path named in both takes the answer given here,
// while the standard accounts and POST answers stay in force.
void galleryRoutes(FakeServer& s) {
    s.on("GET", kDebts, FakeResponse::json(sampleDebts()));
    // The two surpluses show both forms of the card. The first names an employee with a debt of
    // 48500.00, so it offers an offset; the second names no employee and can just be kept.
    s.on("GET", kSurpluses,
         items({surplus("ts-1002", {{"employeeId", "e-daulet"},
                                    {"cashierName", "Даулет Смагулов"},
                                    {"cashierDebt", "48500.00"},
                                    {"surplus", "6500.00"},
                                    {"left", "6500.00"}}),
                surplus("ts-2001", {{"number", 64},
                                    {"restaurantName", "Достык 91"},
                                    {"surplus", "1800.00"},
                                    {"left", "1800.00"}})}));
    // The lines cover the shapes of the second text: label with restaurant, label alone, and
    // neither. The last one also shows a zero amount and a kind printed as its code.
    s.on("GET", kDebts + "/e-daulet/operations",
         FakeResponse::json(
             Obj{{"opening", "30000.00"},
                 {"closing", "48500.00"},
                 {"items",
                  QJsonArray{Obj{{"date", "2026-03-20"},
                                 {"kind", "SHORTAGE"},
                                 {"label", "Смена № 98"},
                                 {"restaurantName", "Абая 52"},
                                 {"amount", "12000.00"}},
                             Obj{{"date", "2026-04-02"},
                                 {"kind", "WITHHELD"},
                                 {"label", "Расчёт за март"},
                                 {"amount", "-10000.00"}},
                             Obj{{"date", "2026-04-20"},
                                 {"kind", "GIVEN"},
                                 {"label", "Аванс наличными"},
                                 {"restaurantName", "Абая 52"},
                                 {"amount", "16500.50"}},
                             Obj{{"date", "2026-05-01"}, {"kind", "BONUS_OFFSET"}, {"amount", "0.00"}}}}}));
    // The payout step below picks its employee by this full name, so the two texts have to change
    // together.
    s.on("GET", b + "/employees",
         items({Obj{{"id", "e-daulet"}, {"fullName", "Даулет Смагулов"}},
                Obj{{"id", "e-madina"}, {"fullName", "Мадина Ержанова"}}}));
    s.on("GET", b + "/cash-operation-types",
         items({Obj{{"id", "t1"},
                    {"name", "Аванс"},
                    {"direction", "OUT"},
                    {"counterpartyKind", "EMPLOYEE"},
                    {"categoryId", "c1"}}}));
}
} // namespace

// The single test runs once per theme row. It shoots the page in two widths, then opens the
// dialogs one after another over a third page and closes each before the next.
class DebtsGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void pages_data() { Gallery::rows(); }
    void pages() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor(0x1f, 0x7a, 0x5c));
        // The day is fixed before any page is built, so that texts and ranges taken from today are
        // the same on every run. With 31 May the operations window starts at 3 March, which covers
        // the sample lines.
        FixedFinanceDay day(QDateTime(QDate(2026, 5, 31), QTime(10, 0)));
        // The widths lie on both sides of kWideWidthFrom: 1280 gives the table, 600 the painted
        // rows.
        for (const int width : {1280, 600}) {
            DebtsPage p({kManage}, width, galleryRoutes);
            QVERIFY(p.loaded());
            p.window->resize(width, 1000);
            // The resize has to be laid out before the shot, or the picture could show the old
            // height.
            QVERIFY(queuedWorkDone());
            QVERIFY(gallery.shoot(p.window.get(),
                                  width > 1000 ? u"employee_debts_wide"_s : u"employee_debts_narrow"_s));
        }
        DebtsPage p({kManage}, 1100, galleryRoutes);
        QVERIFY(p.loaded());
        {
            // The task ends when its window closes. Waiting for isDone() before the block ends
            // keeps this window out of the next picture.
            TabroSharedTask<void> open(p.screen->operations(u"e-daulet"_s));
            QTRY_VERIFY(visibleNamed("edOperations"));
            QVERIFY(gallery.shoot(p.window.get(), u"employee_debts_operations"_s));
            Hosted::pressAnywhere("edOperationsClose");
            QTRY_VERIFY(open.isDone());
        }
        // The entries are functions, not tasks: a QCoro task starts as soon as it is called, so
        // ready-made tasks would open the three dialogs at once.
        const std::pair<std::function<QCoro::Task<void>()>, QString> dialogs[] = {
            {[&p] { return p.screen->record(); }, u"edRecordSave"_s},
            {[&p] { return p.screen->resolve(u"e-daulet"_s, u"ts-1002"_s); }, u"edResolveSave"_s},
            {[&p] { return p.screen->keep(u"ts-2001"_s); }, u"edKeepSave"_s}};
        for (const auto& [open, save] : dialogs) {
            TabroSharedTask<void> opened(open());
            QTRY_VERIFY(visibleNamed(save));
            // The picture is named after the save button, for example employee_debts_edRecordSave.
            QVERIFY(gallery.shoot(p.window.get(), u"employee_debts_"_s + save));
            Hosted::pressAnywhere("formCancel");
            QTRY_VERIFY(opened.isDone());
        }
        {
            TabroSharedTask<bool> opened(
                salaryPayoutDialog(p.screen, p.c(), MoneyAccount{.id = "acc1", .displayName = "Сейф Абая"}));
            QTRY_VERIFY(visibleNamed("spSave"));
            p.choose("spEmployee-0", u"Даулет Смагулов"_s);
            setText("spAmount-0", u"10 000"_s);
            Hosted::pressAnywhere("spAdd");
            // The second amount field exists after the press on spAdd has been handled, so it is
            // waited for before it is filled.
            QTRY_VERIFY(visibleNamed("spAmount-1"));
            setText("spAmount-1", u"2 500,50"_s);
            QVERIFY(gallery.shoot(p.window.get(), u"employee_debts_payout"_s));
            Hosted::pressAnywhere("formCancel");
            QTRY_VERIFY(opened.isDone());
        }
        {
            TabroSharedTask<std::optional<QString>> opened(lineToEmployeeDebtDialog(
                p.screen, p.c(), u"bank"_s,
                StatementLine::fromJson(
                    Obj{{"id", "l1"}, {"amount", "-5000.00"}, {"purpose", "Недостача сейфа"}})));
            QTRY_VERIFY(visibleNamed("lineDebtSave"));
            QVERIFY(gallery.shoot(p.window.get(), u"employee_debts_line"_s));
            Hosted::pressAnywhere("formCancel");
            QTRY_VERIFY(opened.isDone());
        }
        {
            TabroSharedTask<bool> opened(shortageDecisionDialog(p.screen, p.c(), u"ts1"_s, u"700.00"_s));
            QTRY_VERIFY(visibleNamed("shSave"));
            Hosted::pressAnywhere("shDecision-WRITE_OFF");
            // The category field belongs to the write-off choice; waiting for it makes the picture
            // show the dialog with that choice made.
            QTRY_VERIFY(visibleNamed("shCategory"));
            QVERIFY(gallery.shoot(p.window.get(), u"employee_debts_shortage"_s));
            Hosted::pressAnywhere("formCancel");
            QTRY_VERIFY(opened.isDone());
        }
    }
};

TABRO_TEST(DebtsGalleryTest)
#include "debts_gallery_test.moc"
