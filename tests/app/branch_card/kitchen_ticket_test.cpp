// The kitchen ticket block's way to the receipts: the request left for the receipts page, the
// settings section opened for a user who sees it, else the page pushed over the window, which
// goes only when the leave guard lets the user go.
#include "branch_fixture.h"
#include "test_main.h"
#include "ui/branch/kitchen_ticket_block.h"
#include "ui/common/leave_guard.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "widgets/overlay.h"

#include <QTest>

namespace {

LeaveCheck answering(bool allowed) {
    return std::make_shared<const LeaveCheckFn>([allowed]() -> QCoro::Task<bool> { co_return allowed; });
}

} // namespace

class KitchenTicketTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void theBlockTellsWhereTicketsAreSetUp() {
        CardPage p;
        p.open();
        QVERIFY(p.shows(u"kitchenTicket"_s));
        QVERIFY(p.need(u"kitchenTicket"_s)->maximumWidth() <= 720);
        QCOMPARE(p.need<TabroButton>(u"openReceipts"_s)->params().label, u"Настроить в разделе «Чеки»"_s);
    }

    void opensTheSettingsSectionForWhoSeesIt() {
        CardPage p({.admin = true});
        QStringList opened;
        p.c().openPlace = [&opened](const QString& place, bool keep) {
            opened << place + (keep ? u" keep"_s : QString());
        };
        p.open();
        p.press(u"openReceipts"_s);
        QCOMPARE(opened, QStringList{u"settings/receipts"_s});
        QCOMPARE(takeReceiptsLevel(p.c()), std::optional(ReceiptLevel{.restaurantId = u"r2"_s}));
        QCOMPARE(takeReceiptsLevel(p.c()), std::nullopt);
        QVERIFY(!visibleNamed(u"receiptsOverPage"_s));
        p.c().openPlace = nullptr;
    }

    // Without the settings section, or without the home screen's opener, the page of its own.
    void pushesThePageOtherwise_data() {
        QTest::addColumn<bool>("admin");
        QTest::addColumn<bool>("opener");
        QTest::newRow("no settings section") << false << true;
        QTest::newRow("no opener") << true << false;
    }
    void pushesThePageOtherwise() {
        QFETCH(bool, admin);
        QFETCH(bool, opener);
        CardPage p({.admin = admin});
        bool called = false;
        if (opener)
            p.c().openPlace = [&called](const QString&, bool) { called = true; };
        p.open();
        p.press(u"openReceipts"_s);
        QTRY_VERIFY(visibleNamed(u"receiptsOverPage"_s));
        QVERIFY(!called);
        QCOMPARE(takeReceiptsLevel(p.c()), std::optional(ReceiptLevel{.restaurantId = u"r2"_s}));
        auto* title = qobject_cast<QLabel*>(visibleNamed(u"receiptsTitle"_s));
        QVERIFY(title);
        QCOMPARE(title->text(), u"Чеки"_s);
        pressControl(visibleNamed(u"receiptsBack"_s));
        QTRY_VERIFY(!visibleNamed(u"receiptsOverPage"_s));
        p.c().openPlace = nullptr;
    }

    void thePageGoesOnlyWhenTheLeaveGuardAllows() {
        CardPage p;
        p.open();
        p.press(u"openReceipts"_s);
        QTRY_VERIFY(visibleNamed(u"receiptsOverPage"_s));
        auto* page = qobject_cast<ReceiptsPage*>(visibleNamed(u"receiptsPage"_s));
        QVERIFY(page);
        const LeaveCheck refuse = answering(false);
        LeaveGuard::set(refuse);
        pressControl(visibleNamed(u"receiptsBack"_s));
        QTest::keyClick(page, Qt::Key_Escape);
        QVERIFY(queuedWorkDone());
        QVERIFY(visibleNamed(u"receiptsOverPage"_s));
        // A click beside the page is no way out either.
        QTest::mouseClick(TabroRoute::of(page), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(queuedWorkDone());
        QVERIFY(visibleNamed(u"receiptsOverPage"_s));
        LeaveGuard::clear(refuse);
        const LeaveCheck allow = answering(true);
        LeaveGuard::set(allow);
        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_VERIFY(!visibleNamed(u"receiptsOverPage"_s));
        LeaveGuard::clear(allow);
    }
};

TABRO_TEST(KitchenTicketTest)

#include "kitchen_ticket_test.moc"
