// The staff section as the program opens it over the stand-in server's sample data: its tabs,
// the tab a place names, and the sample staff the section's calls read.
#include "home_fixture.h"
#include "kit_test_theme.h"
#include "state/staff/staff_api.h"
#include "test_main.h"
#include "ui/common/section_tabs.h"
#include "ui/staff/staff_screen.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Each test starts a fresh Home, whose server already holds the sample data. One goes in by the
// place "staff/checklists" and checks the screen that appears. The other skips the screen and asks
// StaffApi directly.
class StaffSectionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theSampleOwnerSeesEveryTabAndThePlaceChoosesOne() {
        Home h;
        h.start();
        awaitTask(h.home()->open(u"staff/checklists"_s));
        QTRY_VERIFY(h.root->findChild<StaffScreen*>());
        auto* screen = h.root->findChild<StaffScreen*>();
        QCOMPARE(screen->keys(),
                 (QStringList{"employees", "timesheet", "payRules", "settlements", "checklists", "mood"}));
        // The part of the place after the slash picks the tab by its key. Keys count from zero, so
        // "checklists" is index 4 in the list above.
        QCOMPARE(screen->tabs()->current(), 4);
        QTRY_VERIFY(screen->tabs()->pageAt(4)->isVisible());
        h.settle();
        const Gallery gallery(false, QColor(0x2f6fed));
        QVERIFY(gallery.shoot(h.root.get(), u"staff_section_program"_s));
    }

    void theSampleStaffReadAsTheSectionNeeds() {
        Home h;
        h.start();
        BusinessController& c = h.controller();
        QVERIFY(c.currentBranch());
        const QList<StaffEmployee> employees = awaitTask(StaffApi(c).staffEmployees());
        QStringList statuses;
        bool withoutPhone = false;
        // The sample must hold the two awkward cases, an employee with the status DISMISSED and
        // one with an empty phone. They may be the same person or two different ones.
        for (const StaffEmployee& e : employees) {
            statuses << e.status;
            withoutPhone = withoutPhone || e.phone.isEmpty();
        }
        QVERIFY(statuses.contains(u"DISMISSED"_s));
        QVERIFY(withoutPhone);
        QVERIFY(!awaitTask(StaffApi(c).roles()).isEmpty());
        QVERIFY(!awaitTask(StaffApi(c).usersWithoutPhone()).isEmpty());
        // This is a rule for each point that comes back, not a demand that there be one.
        for (const CheckinPoint& point : awaitTask(StaffApi(c).checkinPoints())) {
            QCOMPARE(point.kind, u"CHECKIN_POINT"_s);
            QVERIFY(point.active);
        }
    }
};

TABRO_TEST(StaffSectionTest)
#include "staff_section_test.moc"
