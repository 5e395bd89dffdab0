// The approve and cancel buttons of a shift's pay: which show, in what order, the approval
// dialog's checks and body, the cancel's reason, and nothing after the sheet is gone.
#include "../staff/staff_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/staff/pay_time_texts.h"
#include "page_message.h"
#include "screen_harness.h"
#include "test_main.h"
#include "ui/staff/shift_pay_view.h"
#include "widgets/controls.h"

#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// A literal that fails to parse becomes an empty object, not an error, so a typo in a row shows up
// as a block without any fields.
QJsonObject pay(const char* json) {
    return QJsonDocument::fromJson(json).object();
}

const QString kApprovals = kStaffBase + u"/shifts/s1/pay-approvals"_s;

// The window is declared after the fixture, so it is destroyed first, and the buttons go while the
// controller they were built with still exists.
struct Actions : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    // Owned by the window through its layout, so the pointer dangles once the window is reset.
    QWidget* sheet = nullptr;
    int done = 0;

    explicit Actions(const QStringList& rights = {u"payroll.overtime.approve"_s}) : f(staffFixture(rights)) {
        setRoot(window.get());
        f->server.on("POST", kApprovals, FakeResponse::json(QJsonObject{{"id", "a1"}}));
        // Covers the deeper paths, such as /a7/cancel, which the plain approvals route above does
        // not name.
        f->server.on("POST", kApprovals + u"/**"_s, FakeResponse::json(QJsonObject{}));
        window->resize(1024, 700);
        auto* layout = new QVBoxLayout(window.get());
        sheet = new QWidget;
        // build() adds the buttons through sheet->layout(), which would be null without this.
        new QVBoxLayout(sheet);
        layout->addWidget(sheet);
        window->show();
    }
    // Returns the object names in the order the buttons were handed over, so a row checks both
    // which buttons show and their order. Each button is also put in the sheet, where a test can
    // then press it by name.
    QStringList build(const QJsonObject& block) {
        QStringList keys;
        for (QWidget* button : shiftPayActions(sheet, *f->controller, u"s1"_s, ShiftPay::fromJson(block),
                                               [this]() -> QCoro::Task<void> {
                                                   // Counts the calls of the completion callback: 1
                                                   // after an action that went through, 0 after one
                                                   // refused or cut off.
                                                   ++done;
                                                   co_return;
                                               })) {
            sheet->layout()->addWidget(button);
            keys << button->objectName();
        }
        return keys;
    }
    QString message() const { return messageText(window.get()); }
};

} // namespace

class ShiftPayActionsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttons_data() {
        QTest::addColumn<QJsonObject>("block");
        QTest::addColumn<QStringList>("keys");
        // The id is a JSON number here and a string in the last row; both must end up as text in
        // the button's name. The 30 minutes must not bring back an approve button once the state
        // is APPROVED.
        QTest::newRow("approved overtime with its approval: only cancel")
            << pay(R"({"overtime": "APPROVED", "overtimeApproval": {"id": 7}, "lateStayMinutes": 30})")
            << QStringList{u"cancelShiftPay-7"_s};
        QTest::newRow("both awaiting: overtime first")
            << pay(R"({"overtime": "AWAITING", "unplanned": "AWAITING", "lateStayMinutes": 30, "factMinutes": 300})")
            << QStringList{u"approveOvertime-s1"_s, u"approveUnplanned-s1"_s};
        QTest::newRow("an approval that is no object: no cancel")
            << pay(R"({"overtime": "APPROVED", "overtimeApproval": "a7", "unplannedApproval": null})")
            << QStringList{};
        // Overtime has no lateStayMinutes at all and unplanned has only 0.5 of a minute, so
        // neither kind has a whole minute to approve although both are AWAITING.
        QTest::newRow("awaiting without minutes: nothing to approve")
            << pay(R"({"overtime": "AWAITING", "unplanned": "AWAITING", "factMinutes": 0.5})")
            << QStringList{};
        QTest::newRow("one kind awaits, the other approved")
            << pay(R"({"overtime": "AWAITING", "lateStayMinutes": 20, "unplanned": "APPROVED",
                       "unplannedApproval": {"id": "u9"}})")
            << QStringList{u"approveOvertime-s1"_s, u"cancelShiftPay-u9"_s};
    }
    void buttons() {
        QFETCH(QJsonObject, block);
        QFETCH(QStringList, keys);
        Actions a;
        QCOMPARE(a.build(block), keys);
    }

    // The block has an awaiting state, enough minutes and an approval with an id, so only the
    // missing approval right can explain the empty list.
    void noRightNoButtons() {
        Actions a({u"payroll.manage"_s});
        QCOMPARE(
            a.build(pay(R"({"overtime": "AWAITING", "lateStayMinutes": 30, "overtimeApproval": {"id": 1}})")),
            QStringList{});
    }

    void maximum_data() {
        QTest::addColumn<QJsonObject>("block");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("maximum");
        // The fraction is dropped, not rounded: 45.7 would round to 46 and allow more than was
        // worked.
        QTest::newRow("45.7 gives 45") << pay(R"({"lateStayMinutes": 45.7})") << u"OVERTIME"_s << 45;
        QTest::newRow("unplanned from the worked minutes")
            << pay(R"({"factMinutes": 480})") << u"UNPLANNED"_s << 480;
        QTest::newRow("missing") << pay(R"({"factMinutes": 480})") << u"OVERTIME"_s << -1;
        QTest::newRow("below one") << pay(R"({"lateStayMinutes": 0.9})") << u"OVERTIME"_s << -1;
        // A number written as a string is not converted; it counts as missing.
        QTest::newRow("not a number") << pay(R"({"lateStayMinutes": "30"})") << u"OVERTIME"_s << -1;
    }
    void maximum() {
        QFETCH(QJsonObject, block);
        QFETCH(QString, kind);
        QFETCH(int, maximum);
        // -1 stands for an empty optional, which keeps "no maximum" apart from any real one in an
        // int column.
        QCOMPARE(shiftPayMaximum(ShiftPay::fromJson(block), kind).value_or(-1), maximum);
    }

    // A maximum of 90: 90 passes, 91, 0 and empty do not; a short or blank reason keeps Save off.
    void approveChecksAndSends() {
        Actions a;
        // 90.4 is cut to 90, which the dialog fills in as the starting minutes and words as 1 h 30
        // min, with no-break spaces between number and unit.
        a.build(pay(R"({"overtime": "AWAITING", "lateStayMinutes": 90.4})"));
        a.press(u"approveOvertime-s1"_s);
        QTRY_VERIFY(a.find(u"saveShiftPay"_s));
        QCOMPARE(a.text(u"shiftPayMinutes"_s), u"90"_s);
        QCOMPARE(a.text(u"shiftPayMaximum"_s), u"Не больше 1\u00a0ч 30\u00a0мин"_s);
        QCOMPARE(a.need<QLineEdit>(u"shiftPayReason"_s)->maxLength(), 500);
        // Fills both fields on each call, so a check does not depend on what the one before it
        // left behind.
        const auto canSave = [&](const QString& minutes, const QString& reason) {
            a.type(u"shiftPayMinutes"_s, minutes);
            a.type(u"shiftPayReason"_s, reason);
            return a.enabled(u"saveShiftPay"_s);
        };
        QVERIFY(canSave(u"90"_s, u"Инвентаризация"_s));
        QVERIFY(!canSave(u"91"_s, u"Инвентаризация"_s));
        QVERIFY(!canSave(u"0"_s, u"Инвентаризация"_s));
        QVERIFY(!canSave(u""_s, u"Инвентаризация"_s));
        QVERIFY(!canSave(u"60"_s, u"ок"_s));
        // Five blanks are longer than the refused two letters above, so this shows that the length
        // is taken after trimming.
        QVERIFY(!canSave(u"60"_s, u"     "_s));
        // Must stay the last check: it leaves 60 and the padded reason in the fields, and the
        // press below sends them. The body then has to hold the number 60 and the reason without
        // its blanks.
        QVERIFY(canSave(u" 60 "_s, u"  Инвентаризация  "_s));
        a.press(u"saveShiftPay"_s);
        QTRY_COMPARE(a.done, 1);
        QCOMPARE(a.f->server.requests("POST", kApprovals).last().json().toObject(),
                 (QJsonObject{{"kind", "OVERTIME"}, {"minutes", 60}, {"reason", "Инвентаризация"}}));
        const PayTimeTexts& t = stringsFor(u"ru"_s).payTime();
        QCOMPARE(a.message(), t.approved() + u". "_s + t.recalculate());
    }

    // A refused approval stays in the dialog with the server's words; onDone waits.
    void refusedApprovalStaysOpen() {
        Actions a;
        // This error has to answer the first approval in place of the success set up in the
        // constructor.
        a.f->server.queue("POST", kApprovals,
                          FakeResponse::error(422, u"TOO_MANY"_s, u"Слишком много минут"_s));
        a.build(pay(R"({"unplanned": "AWAITING", "factMinutes": 300})"));
        a.press(u"approveUnplanned-s1"_s);
        QTRY_VERIFY(a.find(u"saveShiftPay"_s));
        // The minutes are left as the dialog filled them in, so the reason is all that Save still
        // needs.
        a.type(u"shiftPayReason"_s, u"Замена смены"_s);
        a.press(u"saveShiftPay"_s);
        QTRY_COMPARE(a.text(u"formError"_s), u"Слишком много минут"_s);
        QVERIFY(a.find(u"saveShiftPay"_s));
        QCOMPARE(a.done, 0);
    }

    void cancelAsksAReason() {
        Actions a;
        a.build(pay(R"({"overtime": "APPROVED", "overtimeApproval": {"id": "a7"}})"));
        // The approval's id, not the shift's, picks the record to cancel.
        const QString cancel = kApprovals + u"/a7/cancel"_s;
        a.press(u"cancelShiftPay-a7"_s);
        QTRY_VERIFY(visibleNamed(u"confirmReason"_s));
        // The cancel holds its reason to a minimum as well: two letters keep the confirm button
        // off.
        a.type(u"reason"_s, u"ок"_s);
        QVERIFY(!a.enabled(u"confirmReason"_s));
        a.type(u"reason"_s, u"Ошибка в табеле"_s);
        a.press(u"confirmReason"_s);
        QTRY_COMPARE(a.done, 1);
        QCOMPARE(a.f->server.requests("POST", cancel).last().json().toObject(),
                 (QJsonObject{{"reason", "Ошибка в табеле"}}));
        const PayTimeTexts& t = stringsFor(u"ru"_s).payTime();
        QCOMPARE(a.message(), t.cancelled() + u". "_s + t.recalculate());
    }

    // The sheet closes while the approval is on the way: nothing runs after.
    void closedMidApproval() {
        Actions a;
        FakeHold hold;
        a.f->server.queue("POST", kApprovals, FakeResponse::json(QJsonObject{}).held(hold));
        a.build(pay(R"({"overtime": "AWAITING", "lateStayMinutes": 30})"));
        a.press(u"approveOvertime-s1"_s);
        QTRY_VERIFY(a.find(u"saveShiftPay"_s));
        a.type(u"shiftPayReason"_s, u"Инвентаризация"_s);
        a.press(u"saveShiftPay"_s);
        // The request must have reached the server before the window goes; closing earlier would
        // test an approval that was not sent.
        QTRY_COMPARE(a.f->server.count("POST", kApprovals), 1);
        a.window.reset();
        hold.release();
        // Waits for the released answer to be dealt with. Checking done straight after release()
        // could pass merely because the answer had not come back yet.
        QVERIFY(allAnswered(*a.f->controller->api().client()));
        QCOMPARE(a.done, 0);
    }
};

// The .moc include after this line is needed because a Q_OBJECT class is defined in a .cpp file.
TABRO_TEST(ShiftPayActionsTest)
#include "shift_pay_actions_test.moc"
