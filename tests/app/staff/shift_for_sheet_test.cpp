// The open and close shift sheets over the fake server: what each offers for the roles the
// server gives, when its button may send, the bodies that reach the server, a till's request,
// a failed send that keeps the choices, and sheets closed while their request is in flight.
#include "async/shared_task.h"
#include "staff_fixture.h"
#include "test_main.h"
#include "ui/staff/shift_for_sheet.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTest>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QString kOptions = kStaffBase + u"/employees/e1/shift-options"_s;
const QString kOpen = kStaffBase + u"/employees/e1/shift-open"_s;
const QString kClose = kStaffBase + u"/shifts/s9/close"_s;

// A line without a station leaves the stationId key out. The form names such a line ASSEMBLY in
// its keys and sends it back with a null station.
QJsonObject line(const QString& name, const QString& station = {}) {
    QJsonObject l{{"name", name}};
    if (!station.isEmpty())
        l.insert("stationId", station);
    return l;
}

// A role without lines has no lines key at all, and then the sheet asks for none: a reason is
// enough.
QJsonObject role(const QString& id, const QString& name, bool opensTill, const QJsonArray& lines = {}) {
    QJsonObject r{{"id", id}, {"name", name}, {"opensTill", opensTill}};
    if (!lines.isEmpty())
        r.insert("lines", lines);
    return r;
}

// One sheet over a window, its answer kept.
struct Sheet {
    // The order matters when a test ends: the answer goes first, then the window with any sheet
    // still on it, and the controller they use goes last.
    std::unique_ptr<ControllerFixture> f = staffFixture({"shift.open_for_employee"});
    QWidget window;
    std::unique_ptr<TabroSharedTask<std::optional<TimesheetShift>>> answer;

    Sheet() {
        window.resize(900, 760);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // The options are registered before the sheet opens because the sheet asks for them itself.
    // The wait ends when roles() is set, which also happens for an answer with no roles in it.
    void open(const QJsonObject& options, std::optional<QString> approval = std::nullopt,
              std::optional<QString> branch = std::nullopt) {
        f->server.on("GET", kOptions, FakeResponse::json(options));
        answer = std::make_unique<TabroSharedTask<std::optional<TimesheetShift>>>(
            openShiftForSheet(&window, *f->controller, u"e1"_s, u"Алия Серикова"_s, approval, branch));
        QTRY_VERIFY(form<OpenShiftForm>() && form<OpenShiftForm>()->roles());
    }
    void close() {
        // Needs no answer from the server to open: all the sheet shows comes from the shift passed
        // in, so waiting for the form is enough.
        answer = std::make_unique<TabroSharedTask<std::optional<TimesheetShift>>>(closeShiftForSheet(
            &window, *f->controller,
            TimesheetShift::fromJson(QJsonObject{{"id", "s9"}, {"employeeName", "Марат Жумабаев"}})));
        QTRY_VERIFY(form<CloseShiftForm>());
    }
    template <typename Form> Form* form() const { return window.findChild<Form*>(); }
    template <typename W = QWidget> W* find(const QString& key) const { return window.findChild<W*>(key); }
    // Clicks the centre of a named part once it is visible. For a TabroButton the click has to go
    // to its face; other parts take it directly.
    void tap(const QString& key) const {
        // A part just laid out is shown once the event loop turns.
        QTRY_VERIFY2(find(key) && find(key)->isVisible(), qPrintable(key));
        QWidget* w = find(key);
        if (auto* button = qobject_cast<TabroButton*>(w))
            w = button->face();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    TabroButton* button(const QString& key) const { return find<TabroButton>(key); }
    // Whether the button may send is read from its action: no action means that a tap would do
    // nothing.
    bool ready(const QString& key) const { return bool(button(key)->params().action); }
    void note(const QString& text) const { find<QLineEdit>(u"shiftNote"_s)->setText(text); }
    // The body of the latest POST to the path, or an empty object when there was none, so a
    // comparison with a real body fails and does not crash.
    QJsonObject sent(const QString& path) const {
        const QList<FakeRequest> requests = f->server.requests("POST", path);
        return requests.isEmpty() ? QJsonObject() : requests.last().json().toObject();
    }
};

} // namespace

class ShiftForSheetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void oneRoleWithOneLineNeedsOnlyAReason() {
        Sheet s;
        // With one role and one line there is nothing to choose: both are taken as chosen, the
        // line is shown as a label, and no chip is made for the role.
        s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, true, {line(u"Горячий цех"_s, u"st1"_s)})}}});
        // No branch was passed to open(), so r2 comes from the signed-in state. The test of a
        // till's request passes r3 and expects that instead.
        QCOMPARE(s.f->server.requests("GET", kOptions).first().query.queryItemValue(u"restaurantId"_s), u"r2"_s);
        // The part laid out with the roles is shown once the event loop turns.
        QTRY_VERIFY(s.find(u"opensTill"_s) && s.find(u"opensTill"_s)->isVisible());
        QCOMPARE(s.find<QLabel>(u"shiftLineName"_s)->text(), u"Горячий цех"_s);
        QVERIFY(!s.find(u"shiftRole-cook"_s));
        // Having forgotten is offered as a reason for closing a shift, not for opening one.
        QVERIFY(!s.find(u"shiftReason-FORGOT"_s));
        QVERIFY(!s.ready(u"openShiftSubmit"_s));
        s.tap(u"shiftReason-NO_PHONE"_s);
        QVERIFY(s.ready(u"openShiftSubmit"_s));
        // Registered before the tap, since the request goes out as soon as the button is pressed.
        s.f->server.on("POST", kOpen, FakeResponse::json(QJsonObject{{"id", "s5"}, {"status", "OPEN"}}));
        s.tap(u"openShiftSubmit"_s);
        QTRY_VERIFY(s.answer->isDone());
        QCOMPARE(s.answer->result()->id, u"s5"_s);
        // The whole body is compared, so neither a note nor an approvalRequestId may appear when
        // there is none.
        QCOMPARE(s.sent(kOpen), (QJsonObject{{"restaurantId", "r2"},
                                             {"reason", "NO_PHONE"},
                                             {"roleId", "cook"},
                                             {"lines", QJsonArray{QJsonObject{{"stationId", "st1"}}}}}));
    }

    void twoRolesChooseNothingUntilTappedAndSwitchingClearsTheLines() {
        Sheet s;
        s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, false,
                                                     {line(u"Горячий цех"_s, u"st1"_s), line(u"Сборка"_s)}),
                                                role(u"cashier"_s, u"Кассир"_s, true, {line(u"Касса"_s, u"st3"_s)})}}});
        QVERIFY(!s.form<OpenShiftForm>()->chosenRole());
        QVERIFY(!s.find(u"opensTill"_s));
        // The reason is given first, so from here on only the role and the lines decide whether
        // the button may send.
        s.tap(u"shiftReason-PHONE_DEAD"_s);
        QVERIFY(!s.ready(u"openShiftSubmit"_s));

        s.tap(u"shiftRole-cook"_s);
        // This role has two lines, so none is chosen in advance, unlike the single line of the
        // cashier below.
        QVERIFY(s.form<OpenShiftForm>()->chosenLines().isEmpty());
        QVERIFY(!s.ready(u"openShiftSubmit"_s));
        s.tap(u"shiftLine-ASSEMBLY"_s);
        s.tap(u"shiftLine-st1"_s);
        // The key ASSEMBLY stands for the line without a station, and it comes first here although
        // the server listed st1 first.
        QCOMPARE(s.form<OpenShiftForm>()->chosenLines(), (QStringList{u"ASSEMBLY"_s, u"st1"_s}));
        QVERIFY(s.ready(u"openShiftSubmit"_s));
        // Unticking the last line disables the button again.
        s.tap(u"shiftLine-ASSEMBLY"_s);
        s.tap(u"shiftLine-st1"_s);
        QVERIFY(!s.ready(u"openShiftSubmit"_s));

        // A role with one line has it chosen; going back clears it.
        s.tap(u"shiftRole-cashier"_s);
        QCOMPARE(s.form<OpenShiftForm>()->chosenLines(), QStringList{u"st3"_s});
        QVERIFY(s.ready(u"openShiftSubmit"_s));
        s.tap(u"shiftRole-cook"_s);
        // The earlier ticks do not come back and st3 does not linger, so a line of one role cannot
        // be sent with another.
        QVERIFY(s.form<OpenShiftForm>()->chosenLines().isEmpty());

        // The line without a station goes out as a null station.
        s.tap(u"shiftLine-ASSEMBLY"_s);
        s.f->server.on("POST", kOpen, FakeResponse::json(QJsonObject{{"id", "s5"}}));
        s.tap(u"openShiftSubmit"_s);
        QTRY_VERIFY(s.answer->isDone());
        // The stationId key must be there with null as its value; an object without the key would
        // not be equal.
        QCOMPARE(s.sent(kOpen).value(u"lines"_s),
                 QJsonValue(QJsonArray{QJsonObject{{"stationId", QJsonValue::Null}}}));
        QCOMPARE(s.sent(kOpen).value(u"roleId"_s), u"cook"_s);
    }

    void otherNeedsANoteOfThreeCharacters_data() {
        QTest::addColumn<bool>("closing");
        QTest::newRow("opening") << false;
        QTest::newRow("closing") << true;
    }
    // Runs the same steps on both sheets. The role for opening has no lines, so in either sheet
    // the reason and the note alone decide whether the button may send.
    void otherNeedsANoteOfThreeCharacters() {
        QFETCH(bool, closing);
        Sheet s;
        if (closing)
            s.close();
        else
            s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, false)}}});
        const QString submit = closing ? u"closeShiftSubmit"_s : u"openShiftSubmit"_s;
        // The note field exists from the start and is only hidden, so the lookup succeeds and its
        // visibility is what counts.
        QVERIFY(!s.find(u"shiftNote"_s)->isVisible());
        s.tap(u"shiftReason-OTHER"_s);
        QVERIFY(s.find(u"shiftNote"_s)->isVisible());
        QVERIFY(!s.ready(submit));
        // Six characters typed, but two after trimming, so it is refused; "  abc  " trims to three
        // and passes.
        s.note(u"  ab  "_s);
        QVERIFY(!s.ready(submit));
        s.note(u"  abc  "_s);
        QVERIFY(s.ready(submit));
        // Tapping the chosen chip keeps it; the note stays through another reason and goes out with it.
        s.tap(u"shiftReason-OTHER"_s);
        QCOMPARE(s.form<AppScreen>()->findChild<QAbstractButton*>(u"shiftReason-OTHER"_s)->isChecked(), true);
        s.tap(u"shiftReason-NO_PHONE"_s);
        // Hiding the field does not empty it. The note typed for the other reason is still sent
        // below, trimmed to "abc", along with NO_PHONE.
        QVERIFY(!s.find(u"shiftNote"_s)->isVisible());
        const QString path = closing ? kClose : kOpen;
        s.f->server.on("POST", path, FakeResponse::json(QJsonObject{{"id", "s9"}}));
        s.tap(submit);
        QTRY_VERIFY(s.answer->isDone());
        QCOMPARE(s.sent(path).value(u"note"_s), u"abc"_s);
        QCOMPARE(s.sent(path).value(u"reason"_s), u"NO_PHONE"_s);
        // Only the closing body is compared in full, because the opening one also carries the
        // branch and the role.
        if (closing)
            QCOMPARE(s.sent(path), (QJsonObject{{"reason", "NO_PHONE"}, {"note", "abc"}}));
    }

    // An approval id fixes the reason to PHONE_DEAD: a label takes the place of the chips, and
    // with a single role the button may send without one tap.
    void aTillRequestHasItsReasonFixedAndSendsItsBranch() {
        Sheet s;
        s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, false)}}}, u"ap1"_s, u"r3"_s);
        QCOMPARE(s.f->server.requests("GET", kOptions).first().query.queryItemValue(u"restaurantId"_s), u"r3"_s);
        QVERIFY(!s.find(u"shiftReason-PHONE_DEAD"_s));
        QCOMPARE(s.find<QLabel>(u"fixedReason"_s)->text(), u"Телефон разряжен"_s);
        QVERIFY(s.ready(u"openShiftSubmit"_s));
        s.f->server.on("POST", kOpen, FakeResponse::json(QJsonObject{{"id", "s5"}}));
        s.tap(u"openShiftSubmit"_s);
        QTRY_VERIFY(s.answer->isDone());
        // There is no lines key, as the role has none, and the approval id goes out with the body.
        QCOMPARE(s.sent(kOpen), (QJsonObject{{"restaurantId", "r3"},
                                             {"reason", "PHONE_DEAD"},
                                             {"roleId", "cook"},
                                             {"approvalRequestId", "ap1"}}));
    }

    void noRolesShowTheNoticeAndNothingCanBeSent() {
        Sheet s;
        // An answer without a roles key is read as an empty list and not as a failure, otherwise
        // open() would wait in vain.
        s.open(QJsonObject{});
        QVERIFY(s.find<TabroNotice>(u"noShiftRoles"_s));
        QVERIFY(!s.ready(u"openShiftSubmit"_s));
        // The chips exist here but are hidden, whereas a till's request does not have them at all.
        QVERIFY(!s.find(u"shiftReason-PHONE_DEAD"_s)->isVisible());
    }

    void aFailedSendKeepsTheChoicesAndClosingSendsNothing() {
        Sheet s;
        s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, false,
                                                     {line(u"Горячий цех"_s, u"st1"_s), line(u"Сборка"_s)}),
                                                role(u"cashier"_s, u"Кассир"_s, false)}}});
        s.tap(u"shiftRole-cook"_s);
        s.tap(u"shiftLine-st1"_s);
        s.tap(u"shiftReason-CAMERA_BROKEN"_s);
        s.f->server.on("POST", kOpen, FakeResponse::error(409, u"SHIFT_ALREADY_OPEN"_s, u"Смена уже открыта"_s));
        s.tap(u"openShiftSubmit"_s);
        QTRY_VERIFY(s.f->server.count("POST", kOpen) == 1);
        // The button gets its action back once the failure has been handled, so the same choices
        // can be sent again.
        QTRY_VERIFY(s.ready(u"openShiftSubmit"_s));
        // A failure does not end the sheet: its answer stays open until the user closes it or a
        // send succeeds.
        QVERIFY(!s.answer->isDone());
        QCOMPARE(*s.form<OpenShiftForm>()->chosenRole(), u"cook"_s);
        QCOMPARE(s.form<OpenShiftForm>()->chosenLines(), QStringList{u"st1"_s});
        QCOMPARE(*s.form<OpenShiftForm>()->reason(), u"CAMERA_BROKEN"_s);
        s.tap(u"closeOpenShift"_s);
        QTRY_VERIFY(s.answer->isDone());
        // The task is done but holds no shift, which is how a caller tells a closed sheet from an
        // opened shift.
        QVERIFY(!s.answer->result());
        QCOMPARE(s.f->server.count("POST", kOpen), 1);
    }

    void theCloseSheetOffersForgotFirstAndSendsTheReason() {
        Sheet s;
        s.close();
        // The chips are found by the start of their names and come in the order of the widget
        // tree, so the comparison below checks their order as well as their number.
        const QList<QAbstractButton*> chips =
            s.form<CloseShiftForm>()->findChildren<QAbstractButton*>(QRegularExpression(u"^shiftReason-"_s));
        QStringList keys;
        for (QAbstractButton* chip : chips)
            keys << chip->objectName();
        QCOMPARE(keys, (QStringList{u"shiftReason-FORGOT"_s, u"shiftReason-PHONE_DEAD"_s, u"shiftReason-NO_PHONE"_s,
                                    u"shiftReason-CAMERA_BROKEN"_s, u"shiftReason-OTHER"_s}));
        QVERIFY(!s.ready(u"closeShiftSubmit"_s));
        s.tap(u"shiftReason-FORGOT"_s);
        s.f->server.on("POST", kClose, FakeResponse::json(QJsonObject{{"id", "s9"}, {"status", "CLOSED"}}));
        s.tap(u"closeShiftSubmit"_s);
        QTRY_VERIFY(s.answer->isDone());
        // With no note typed, the note key is left out of the body.
        QCOMPARE(s.sent(kClose), (QJsonObject{{"reason", "FORGOT"}}));
        QCOMPARE(s.answer->result()->status, u"CLOSED"_s);
    }

    // Run under AddressSanitizer: nothing resumes into a form that is gone.
    void sheetsClosedWhileTheirRequestIsInFlight_data() {
        QTest::addColumn<int>("stage");
        QTest::newRow("options loading") << 0;
        QTest::newRow("opening") << 1;
        QTest::newRow("closing") << 2;
    }
    // In each stage the request is held at the server, the sheet is closed by its own button and
    // must answer none, and only when the form is gone is the server allowed to reply.
    void sheetsClosedWhileTheirRequestIsInFlight() {
        QFETCH(int, stage);
        Sheet s;
        FakeHold gate;
        const QString path = stage == 0 ? kOptions : stage == 1 ? kOpen : kClose;
        const QByteArray method = stage == 0 ? "GET" : "POST";
        s.f->server.on(method, path, FakeResponse::json(QJsonObject{{"id", "s9"}}).held(gate));
        // s.open() cannot be used here: it would register its own answer over the held one and
        // then wait for roles that never come.
        if (stage == 0) {
            s.answer = std::make_unique<TabroSharedTask<std::optional<TimesheetShift>>>(
                openShiftForSheet(&s.window, *s.f->controller, u"e1"_s, u"Алия"_s));
        } else if (stage == 1) {
            // This registers only the GET for the options, so the held POST set up above stays in
            // place.
            s.open(QJsonObject{{"roles", QJsonArray{role(u"cook"_s, u"Повар"_s, false)}}});
            s.tap(u"shiftReason-NO_PHONE"_s);
            s.tap(u"openShiftSubmit"_s);
        } else {
            s.close();
            s.tap(u"shiftReason-FORGOT"_s);
            s.tap(u"closeShiftSubmit"_s);
        }
        // Makes sure the request is under way; closing the sheet sooner would test a sheet that
        // had sent nothing.
        QVERIFY(gate.waitForRequest());
        s.tap(stage == 2 ? u"closeCloseShift"_s : u"closeOpenShift"_s);
        QTRY_VERIFY(s.answer->isDone());
        QVERIFY(!s.answer->result());
        // The form must be gone before the gate opens, or the answer would still find it alive and
        // the case would not be covered.
        QTRY_VERIFY(!s.form<AppScreen>());
        gate.release();
        QTRY_COMPARE(gate.waiting(), 0);
    }
};

TABRO_TEST(ShiftForSheetTest)
#include "shift_for_sheet_test.moc"
