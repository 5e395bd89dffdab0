// Screenshots of the employee list, light and dark: wide with the card beside it, narrow alone
// and with the card as its page, the open and close shift sheets and the dismissal question
// (build/<preset>/screenshots/staff_*.png).
#include "async/spawn.h"
#include "kit_test_theme.h"
#include "staff_tab_fixture.h"
#include "test_main.h"
#include "ui/staff/shift_for_sheet.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

// Takes the pictures in one pass per theme. The steps build on one another: each sheet is closed
// and waited out before the next opens, or it would be in the next picture.
class StaffTabGalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void employees_data() { Gallery::rows(); }
    void employees() {
        QFETCH(bool, dark);
        Gallery gallery(dark, QColor("#1F6FEB"));
        const QStringList rights{"employee.manage", "timesheet.view", "shift.correct", "shift.open_for_employee",
                                 "payroll.manage"};
        {
            // The block ends this window before the narrow one is made, so the two do not share
            // the screen.
            StaffTabWindow w(rights, {u"user.manage"_s}, 1280);
            QTRY_VERIFY(w.tab->card());
            w.tap(u"dismissedFold"_s);
            QVERIFY(gallery.shoot(&w.window, u"staff_employees_wide"_s));

            // Registered before the sheet is opened, which asks for it. Nobody is selected, so the
            // wide card shows e3, the first working employee with a problem shift, and the path
            // must name that employee.
            w.f->server.on("GET", kEmployeesPath + u"/e3/shift-options"_s,
                           FakeResponse::json(QJsonObject{
                               {"roles", QJsonArray{QJsonObject{{"id", "cook"},
                                                                {"name", "Повар"},
                                                                {"lines", QJsonArray{QJsonObject{{"stationId", "hot"}, {"name", "Горячий цех"}},
                                                                                     QJsonObject{{"name", "Сборка"}}}}},
                                                    QJsonObject{{"id", "cashier"}, {"name", "Кассир"}, {"opensTill", true}}}}}));
            w.tap(u"openShiftFor-e3"_s);
            // The form appears before its answer does; the roles must have arrived before one can
            // be tapped.
            QTRY_VERIFY(w.window.findChild<OpenShiftForm*>() &&
                        w.window.findChild<OpenShiftForm*>()->roles());
            w.tap(u"shiftRole-cook"_s);
            w.tap(u"shiftLine-hot"_s);
            w.tap(u"shiftReason-OTHER"_s);
            w.find<QLineEdit>(u"shiftNote"_s)->setText(u"Телефон остался дома"_s);
            QVERIFY(gallery.shoot(&w.window, u"staff_open_shift"_s));
            w.tap(u"closeOpenShift"_s);
            QTRY_VERIFY(!w.window.findChild<OpenShiftForm*>());

            // Moves to e2, whose shift is the open one, so the card has a shift to close.
            spawn(w.tab->_select(u"e2"_s), u"e2"_s);
            QTRY_VERIFY(w.find(u"closeShiftFor-e2"_s));
            w.tap(u"closeShiftFor-e2"_s);
            QTRY_VERIFY(w.window.findChild<CloseShiftForm*>());
            w.tap(u"shiftReason-FORGOT"_s);
            QVERIFY(gallery.shoot(&w.window, u"staff_close_shift"_s));
            w.tap(u"closeCloseShift"_s);
            QTRY_VERIFY(!w.window.findChild<CloseShiftForm*>());

            // The question is about e2, still selected, and is cancelled after the picture, so
            // nobody is dismissed.
            w.tap(u"dismiss"_s);
            w.answerReason(u"Переезжает в другой город"_s);
            QTRY_VERIFY(w.find(u"confirmDismiss"_s));
            QVERIFY(gallery.shoot(&w.window, u"staff_dismiss_question"_s));
            w.tap(u"cancelDismiss"_s);
        }
        {
            StaffTabWindow w(rights, {u"user.manage"_s}, 700);
            QVERIFY(gallery.shoot(&w.window, u"staff_employees_narrow"_s));
            // Narrow, there is no card until a row is tapped, so the list is pictured first.
            w.tapRow(w.tab->rows(), u"employee-e3"_s);
            QTRY_VERIFY(w.tab->card());
            QVERIFY(gallery.shoot(&w.window, u"staff_employee_narrow_card"_s));
        }
    }
};

TABRO_TEST(StaffTabGalleryTest)
#include "staff_tab_gallery_test.moc"
