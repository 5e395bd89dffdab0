// The shift correction form in both variants, for a branch at UTC+5 while the machine's zone is
// UTC-8: what is typed, what is refused with which message, what reaches the server (instants
// in UTC), one save at a time, a failure that keeps the input, the layouts and Escape.
#include "async/shared_task.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "kit_test_theme.h"
#include "layout_check.h"
#include "machine_zone.h"
#include "screen_harness.h"
#include "shown_texts.h"
#include "staff_fixture.h"
#include "test_main.h"
#include "ui/common/branch_clock.h"
#include "ui/staff/shift_correction_form.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// The id s1 in this path is the one shiftOf() writes into its JSON. Change one without the other
// and the registered answers and the request counts no longer meet what the form posts.
const QString kCorrections = kStaffBase + u"/shifts/s1/corrections"_s;
// These are compared letter for letter with the label of the save button, so the tests need the
// app language to be Russian.
const QString kMissingTime = u"Напишите время как ЧЧ:ММ"_s;
const QString kMissingEnd = u"Напишите конец смены"_s;
const QString kMissingReason = u"Напишите причину"_s;

// The status follows from the problem alone: no problem gives CLOSED even when checkOutAt is left
// out, so a CLOSED shift here may still have no end. Both times are UTC instants, while
// businessDate is the branch's own calendar day.
QJsonObject shiftOf(const QString& checkInAt, const QString& businessDate, const QString& problem = {},
                    const QString& checkOutAt = {}) {
    QJsonObject s{{"id", "s1"}, {"employeeId", "e1"}, {"employeeName", "Алия Серикова"},
                  {"businessDate", businessDate}, {"checkInAt", checkInAt},
                  {"status", problem.isEmpty() ? "CLOSED" : "PROBLEM"}};
    // An unset problem or check-out leaves its key out of the object altogether; it is not sent as
    // an empty string, which the parser would have to tell apart from a real value.
    if (!problem.isEmpty())
        s.insert("problem", problem);
    if (!checkOutAt.isEmpty())
        s.insert("checkOutAt", checkOutAt);
    return s;
}

// The form in a window, over a signed-in state whose user may correct shifts.
struct Form {
    // Declared before the window on purpose of lifetime: members go in reverse order, so the
    // window takes the form down while the controller the form refers to is still there.
    std::unique_ptr<ControllerFixture> f = staffFixture({"shift.correct"});
    QWidget window;
    // Becomes null by itself when the form is destroyed, which closedWhileSaving() does by hand
    // ahead of the window.
    QPointer<ShiftCorrectionForm> form;
    int saved = 0;
    int cancelled = 0;

    // Builds the in-place variant by default. The sheet variant gets the same arguments except for
    // an empty cancel function, and that is the only thing that tells the two apart here.
    explicit Form(const QJsonObject& shift, bool inPlace = true, int width = 700) {
        // A default success, so a test that only cares about the body needs no answer of its own.
        // Tests that need a held or failing answer register again for the same path before they
        // press.
        f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}, {"status", "CORRECTED"}}));
        window.resize(width, 600);
        auto* layout = new QVBoxLayout(&window);
        std::function<void()> cancel;
        if (inPlace)
            cancel = [this] { ++cancelled; };
        form = new ShiftCorrectionForm(
            *f->controller, TimesheetShift::fromJson(shift), BranchClock(u"UTC+05:00"_s), [this] { ++saved; },
            cancel, &window);
        layout->addWidget(form);
        // The stretch takes the spare height of the 600 pixel window, so the form is not pulled
        // taller than it wants to be.
        layout->addStretch(1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QLineEdit* edit(const QString& key) const { return form->findChild<QLineEdit*>(key); }
    // Replaces the whole content of a field. The form prefills the times, so the old text is
    // selected and removed with Backspace first; an empty text then leaves the field empty, which
    // the rows without an end depend on.
    void type(const QString& key, const QString& text) const {
        QLineEdit* e = edit(key);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Backspace);
        // insert() types as a keyboard would; QTest's keys stop at Latin-1.
        e->insert(text);
    }
    TabroButton* button() const { return form->findChild<TabroButton*>(u"saveCorrection"_s); }
    // The click goes to the face, the part of the button that takes the mouse. While a save runs
    // the face is disabled, so the same call then does nothing.
    void press() const { QTest::mouseClick(button()->face(), Qt::LeftButton); }
    // Gives the message only if the button says it shows one and the label is really visible. In
    // every other case the result is empty, so a message that was set but never shown fails the
    // comparison.
    QString shownMissing() const {
        auto* label = button()->findChild<QLabel*>(u"tabroButton.missing"_s);
        return button()->showingMissing() && label->isVisible() ? label->text() : QString();
    }
    void annul() const {
        auto* segment = form->findChild<QWidget*>(u"annulShift"_s);
        QVERIFY(segment);
        QTest::mouseClick(segment, Qt::LeftButton);
    }
};

} // namespace

class ShiftCorrectionTest : public QObject {
    Q_OBJECT
    std::unique_ptr<MachineZone> _zone;

private Q_SLOTS:
    // On 5 March 2025 Los Angeles is at UTC-8, 13 hours behind the branch. Code that read the
    // typed time in the machine's zone would turn 09:05 into 17:05Z where the rows below expect
    // 04:05Z, so such a slip cannot go unnoticed.
    void initTestCase() { _zone = std::make_unique<MachineZone>("America/Los_Angeles"); }
    void cleanupTestCase() { _zone.reset(); }

    // Each row is one filled-in form. A row with a text in "missing" expects a refusal and its
    // body is not read; a row with an empty "missing" expects exactly that body at the server.
    void whatIsTypedAndWhatIsSent_data() {
        QTest::addColumn<QJsonObject>("shift");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<bool>("annul");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("missing");
        QTest::addColumn<QJsonObject>("body");
        // 09:00 at the branch on 5 March.
        const QJsonObject morning = shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s);
        // 22:00 at the branch on 5 March.
        const QJsonObject evening = shiftOf(u"2025-03-05T17:00:00Z"_s, u"2025-03-05"_s);
        // Same start as morning, with only the problem added. That alone makes the end compulsory,
        // as the rows with an empty end show.
        const QJsonObject notClosed = shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s, u"NOT_CLOSED"_s);
        // A dot is taken for the colon and a one-digit hour is allowed. At UTC+5 the typed 09:05
        // is 04:05Z and 18:00 is 13:00Z.
        QTest::newRow("9.05 is 09:05") << morning << true << false << u"9.05"_s << u"18:00"_s << u"Забыл"_s
                                       << QString()
                                       << QJsonObject{{"checkInAt", "2025-03-05T04:05:00Z"},
                                                      {"checkOutAt", "2025-03-05T13:00:00Z"},
                                                      {"reason", "Забыл"}};
        // Two blanks count as an empty end, which this shift allows because it has no problem. The
        // checkOutAt key is then absent from the body, and the reason goes out without its outer
        // blanks.
        QTest::newRow("09:05 with an empty end sends no end")
            << morning << true << false << u"09:05"_s << u"  "_s << u"  Забыл отметить  "_s << QString()
            << QJsonObject{{"checkInAt", "2025-03-05T04:05:00Z"}, {"reason", "Забыл отметить"}};
        // One way to be wrong for each text: hour past 23, one-digit minutes, no separator, minute
        // past 59, and something after a valid time. The end is valid throughout, so the message
        // can only come from the start.
        for (const QString& bad : {u"24:00"_s, u"9:5"_s, u"0905"_s, u"09:60"_s, u"09:05 x"_s})
            QTest::newRow(qPrintable(u"start "_s + bad)) << morning << true << false << bad << u"18:00"_s
                                                         << u"Забыл"_s << kMissingTime << QJsonObject();
        // An end that is typed but unreadable gets the same message as a bad start; the message
        // about a missing end is kept for an empty field.
        QTest::newRow("an end that is no time") << morning << true << false << u"09:00"_s << u"25:00"_s
                                                << u"Забыл"_s << kMissingTime << QJsonObject();
        // 06:00 is earlier than 22:00, so the end moves to 6 March: 06:00 there is 01:00Z on the
        // 6th, eight hours after 17:00Z on the 5th.
        QTest::newRow("22:00 to 06:00 ends the next day")
            << evening << true << false << u"22:00"_s << u"06:00"_s << u"Ночная"_s << QString()
            << QJsonObject{{"checkInAt", "2025-03-05T17:00:00Z"}, {"checkOutAt", "2025-03-06T01:00:00Z"},
                           {"reason", "Ночная"}};
        // An end equal to the start also moves to the next day, giving 24 hours and not zero:
        // 17:00Z on the 5th to 17:00Z on the 6th.
        QTest::newRow("22:00 to 22:00 is 24 hours")
            << evening << false << false << u"22:00"_s << u"22:00"_s << u"Сутки"_s << QString()
            << QJsonObject{{"checkInAt", "2025-03-05T17:00:00Z"}, {"checkOutAt", "2025-03-06T17:00:00Z"},
                           {"reason", "Сутки"}};
        // 00:10 of 6 March at the branch, counted to the business day before.
        QTest::newRow("a check-in after the branch's midnight takes its own date")
            << shiftOf(u"2025-03-05T19:10:00Z"_s, u"2025-03-05"_s) << true << false << u"00:15"_s << u"07:00"_s
            << u"Опоздал отметить"_s << QString()
            << QJsonObject{{"checkInAt", "2025-03-05T19:15:00Z"}, {"checkOutAt", "2025-03-06T02:00:00Z"},
                           {"reason", "Опоздал отметить"}};
        // The sheet carries a mark that the end is required and the in-place form does not, yet
        // both must refuse with the same message. Hence this row and the next, alike but for the
        // variant.
        QTest::newRow("not closed, empty end, in place") << notClosed << true << false << u"09:00"_s << QString()
                                                         << u"Забыл"_s << kMissingEnd << QJsonObject();
        QTest::newRow("not closed, empty end, in the sheet") << notClosed << false << false << u"09:00"_s
                                                             << QString() << u"Забыл"_s << kMissingEnd
                                                             << QJsonObject();
        // The same shift is accepted once an end is given: 21:30 at the branch is 16:30Z on the
        // same day.
        QTest::newRow("not closed with an end") << notClosed << false << false << u"09:00"_s << u"21:30"_s
                                                << u"Забыл"_s << QString()
                                                << QJsonObject{{"checkInAt", "2025-03-05T04:00:00Z"},
                                                               {"checkOutAt", "2025-03-05T16:30:00Z"},
                                                               {"reason", "Забыл"}};
        // The start "xx" and the empty end would each be refused on an ordinary save of this
        // shift. With annulling chosen neither is checked, and the body holds void and the reason
        // with no times at all.
        QTest::newRow("annulling needs only a reason; the times stay unsent")
            << notClosed << true << true << u"xx"_s << QString() << u"Дубль"_s << QString()
            << QJsonObject{{"void", true}, {"reason", "Дубль"}};
        // The text is four characters long, but only the two left after trimming count.
        QTest::newRow("two letters and blanks are no reason") << morning << true << false << u"09:00"_s
                                                              << u"18:00"_s << u"ab  "_s << kMissingReason
                                                              << QJsonObject();
        QTest::newRow("annulling with two letters") << morning << false << true << u"09:00"_s << u"18:00"_s
                                                    << u"ab"_s << kMissingReason << QJsonObject();
    }
    // Fills the form as the row says and presses save once. A refusal must be visible at once and
    // leave the server untouched; an accepted input must reach it as the exact body and then call
    // the saved callback.
    void whatIsTypedAndWhatIsSent() {
        QFETCH(QJsonObject, shift);
        QFETCH(bool, inPlace);
        QFETCH(bool, annul);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(QString, reason);
        QFETCH(QString, missing);
        QFETCH(QJsonObject, body);
        Form w(shift, inPlace);
        // Annulling is chosen before anything is typed, so the fields must still be found
        // afterwards: type() uses the field it looks up without a null check.
        if (annul)
            w.annul();
        w.type(u"shiftStart"_s, start);
        w.type(u"shiftEnd"_s, end);
        w.type(u"shiftReason"_s, reason);
        w.press();
        if (!missing.isEmpty()) {
            QCOMPARE(w.shownMissing(), missing);
            // Nothing started: the form is not busy and the server heard nothing.
            QVERIFY(!w.form->busy());
            QCOMPARE(w.f->server.count("POST", kCorrections), 0);
            QCOMPARE(w.saved, 0);
            return;
        }
        QVERIFY(w.f->server.waitForRequest("POST", kCorrections));
        // Whole objects are compared, so a superfluous key, such as an empty checkOutAt, fails as
        // surely as a wrong value.
        QCOMPARE(w.f->server.requests("POST", kCorrections).first().json().toObject(), body);
        // The server has the request before the form has the answer, so the callback count has to
        // be waited for.
        QTRY_COMPARE(w.saved, 1);
    }

    // Calls shiftTimeAt() directly, without a form, because the fixed UTC+5 branch of the other
    // tests has no clock change to cross.
    void anEndOnTheNextDayKeepsItsWallClockTime() {
        // Berlin's clocks go forward in the night to 30 March 2025: 06:00 the next morning is
        // seven hours after 22:00, not eight. (Zone data of 2025; a fixed zone cannot show it.)
        const BranchClock berlin(u"Europe/Berlin"_s);
        // 21:00Z is 22:00 in Berlin on 29 March, still winter time at UTC+1.
        const QJsonObject shift = shiftOf(u"2025-03-29T21:00:00Z"_s, u"2025-03-29"_s);
        const std::optional<QDateTime> start =
            shiftTimeAt(berlin, TimesheetShift::fromJson(shift), u"22:00"_s);
        QVERIFY(start);
        QCOMPARE(start->toUTC(), QDateTime(QDate(2025, 3, 29), QTime(21, 0), QTimeZone::utc()));
        // With the start passed in, a time that is not after it belongs to the next day. 06:00 on
        // 30 March is summer time, UTC+2, so 04:00Z. Taking 06:00 on the 29th, which is 05:00Z,
        // and adding 24 hours would give 05:00Z, or 07:00 on the wall.
        const std::optional<QDateTime> end =
            shiftTimeAt(berlin, TimesheetShift::fromJson(shift), u"06:00"_s, start);
        QVERIFY(end);
        QCOMPARE(end->toUTC(), QDateTime(QDate(2025, 3, 30), QTime(4, 0), QTimeZone::utc()));
    }

    // Covers what is prefilled and which parts belong to which variant. The in-place form is
    // titled with the day, the sheet with a general title and a subtitle naming the employee.
    void theFormShowsTheShiftInBranchTime() {
        // Marked 09:00-18:00, corrected to 09:30-18:15 at the branch.
        QJsonObject shift = shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s, QString(), u"2025-03-05T13:00:00Z"_s);
        // The effective times win over the marked ones: 04:30Z is shown as 09:30 and 13:15Z as
        // 18:15, while the marked 04:00Z and 13:00Z would give 09:00 and 18:00.
        shift.insert("effectiveCheckInAt", "2025-03-05T04:30:00Z");
        shift.insert("effectiveCheckOutAt", "2025-03-05T13:15:00Z");
        Form inPlace(shift, true);
        QCOMPARE(inPlace.edit(u"shiftStart"_s)->text(), u"09:30"_s);
        QCOMPARE(inPlace.edit(u"shiftEnd"_s)->text(), u"18:15"_s);
        QCOMPARE(inPlace.form->findChild<QLabel*>(u"correctionTitle"_s)->text(), u"Среда, 5 марта"_s);
        // The end takes the focus, all of it selected, so typing replaces it.
        QTRY_COMPARE(QApplication::focusWidget(), inPlace.edit(u"shiftEnd"_s));
        QCOMPARE(inPlace.edit(u"shiftEnd"_s)->selectedText(), u"18:15"_s);

        const QJsonObject problem = shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s, u"NOT_CLOSED"_s);
        Form sheet(problem, false);
        QCOMPARE(sheet.form->findChild<QLabel*>(u"correctionTitle"_s)->text(), u"Исправить смену"_s);
        // The time in the subtitle is the check-in on the branch's clock, 04:00Z read as 09:00.
        QCOMPARE(sheet.form->findChild<QLabel*>(u"correctionSubtitle"_s)->text(),
                 u"Алия Серикова · "_s + stringsFor(u"ru"_s).staff().notClosedSince(u"09:00"_s));
        QVERIFY(sheet.form->findChild<QLabel*>(u"endRequired"_s));
        QVERIFY(sheet.form->findChild<QLabel*>(u"reasonCounter"_s));
        // The in-place form has a close button of its own, which escapeCancelsInPlace() clicks;
        // the sheet has none under that name.
        QVERIFY(!sheet.form->findChild<QWidget*>(u"closeCorrection"_s));
        Form place(problem, true);
        QVERIFY(!place.form->findChild<QLabel*>(u"endRequired"_s));
        QVERIFY(!place.form->findChild<QLabel*>(u"reasonCounter"_s));
    }

    void oneSaveAtATime() {
        Form w(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s));
        // The answer stays with the server until release(), which keeps the form in its busy state
        // long enough to look at it and to try a second save.
        FakeHold gate;
        w.f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}}).held(gate));
        w.type(u"shiftReason"_s, u"Забыл"_s);
        w.press();
        QVERIFY(gate.waitForRequest());
        QVERIFY(w.form->busy());
        QVERIFY(!w.button()->face()->isEnabled());
        // A second press and Enter in the reason send nothing.
        w.press();
        // Enter goes to the text field, not to the button, so the disabled face does not hold it
        // back. The form has to ignore it because it is busy.
        QTest::keyClick(w.edit(u"shiftReason"_s), Qt::Key_Return);
        gate.release();
        QTRY_COMPARE(w.saved, 1);
        QVERIFY(!w.form->busy());
        // Counted after the save has ended, so a request caused by the second press or by Enter
        // would be included.
        QCOMPARE(w.f->server.count("POST", kCorrections), 1);
    }

    void aFailureKeepsTheInput() {
        Form w(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s));
        // Takes the place of the success the Form constructor registered.
        w.f->server.on("POST", kCorrections, FakeResponse::error(422, u"SHIFT_LOCKED"_s, u"Период закрыт"_s));
        // 08:45 differs from the prefilled 09:00, so a form that reset itself to the shift after
        // the failure would be caught.
        w.type(u"shiftStart"_s, u"08:45"_s);
        w.type(u"shiftReason"_s, u"Забыл"_s);
        w.press();
        QVERIFY(w.f->server.waitForRequest("POST", kCorrections));
        // The request reaching the server says nothing about the answer. The end of the busy state
        // does, so what follows is checked only after the failure has been dealt with.
        QTRY_VERIFY(!w.form->busy());
        QCOMPARE(w.saved, 0);
        QCOMPARE(w.edit(u"shiftStart"_s)->text(), u"08:45"_s);
        QCOMPARE(w.edit(u"shiftReason"_s)->text(), u"Забыл"_s);
        QVERIFY(w.button()->face()->isEnabled());
        // Pressed again, it sends again.
        w.f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}}));
        // Nothing is typed again: the kept input alone must be enough for a second save to go
        // through.
        w.press();
        QTRY_COMPARE(w.saved, 1);
    }

    // Destroys the form while its save waits for an answer, then lets the answer come. The window,
    // the controller and the counters live on, so a callback that still ran would be seen in
    // saved.
    void closedWhileSaving() {
        auto w = std::make_unique<Form>(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s));
        FakeHold gate;
        w->f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}}).held(gate));
        w->type(u"shiftReason"_s, u"Забыл"_s);
        w->press();
        // Without this wait the form could be gone before its request was sent, and the test would
        // no longer cover an answer that arrives late.
        QVERIFY(gate.waitForRequest());
        delete w->form;
        gate.release();
        // First the held request must be let go, then one round of events runs what the answer may
        // have queued. Checked any earlier, a zero in saved would prove nothing.
        QTRY_COMPARE(gate.waiting(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(w->saved, 0);
    }

    void theSheetGivesTrueAfterASave() {
        auto f = staffFixture({"shift.correct"});
        f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}}));
        QWidget window;
        window.resize(900, 700);
        window.show();
        const QJsonObject shift = shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s);
        BusinessController* c = f->controller.get();
        // Two optionals, two questions: the outer one is empty until the sheet's task has
        // finished, the inner one is the sheet's answer, true or none. The task writes through a
        // reference, so got and window must still exist when the sheet ends.
        const auto open = [&](std::optional<std::optional<bool>>& got) {
            spawn([&got, &window, c, shift]() -> QCoro::Task<void> {
                auto sheetCall = correctShiftSheet(&window, *c, TimesheetShift::fromJson(shift),
                                                   BranchClock(u"UTC+05:00"_s));
                got = co_await std::move(sheetCall);
            });
        };
        std::optional<std::optional<bool>> saved;
        open(saved);
        QTRY_VERIFY(window.findChild<ShiftCorrectionForm*>());
        auto* form = window.findChild<ShiftCorrectionForm*>();
        form->findChild<QLineEdit*>(u"shiftReason"_s)->insert(u"Забыл"_s);
        QTest::mouseClick(form->findChild<TabroButton*>(u"saveCorrection"_s)->face(), Qt::LeftButton);
        QTRY_VERIFY(saved);
        QCOMPARE(*saved, std::optional(true));
        // The answer may come before the widget is gone. Without this wait the search after the
        // second open() could find the first form.
        QTRY_VERIFY(!window.findChild<ShiftCorrectionForm*>());

        // Closed otherwise, it gives none and sends nothing.
        std::optional<std::optional<bool>> dismissed;
        open(dismissed);
        QTRY_VERIFY(window.findChild<ShiftCorrectionForm*>());
        TabroRoute::of(window.findChild<ShiftCorrectionForm*>())->dismiss();
        QTRY_VERIFY(dismissed);
        QCOMPARE(*dismissed, std::optional<bool>());
        // Still the one request of the first sheet.
        QCOMPARE(f->server.count("POST", kCorrections), 1);
    }

    // The sheet's wait ends however the sheet ends: true after a save, none for every other way
    // while the page lives, and the sheet does not outlive the page it was opened for (its wait
    // then ends as a flow does with its page).
    void theSheetEndsHoweverItCloses_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<std::optional<bool>>("expected");
        QTest::newRow("saved") << u"saved"_s << std::optional(true);
        QTest::newRow("Escape") << u"escape"_s << std::optional<bool>();
        QTest::newRow("a click beside the sheet") << u"barrier"_s << std::optional<bool>();
        // The expected value of this row and the next is not compared. When the owner or the
        // window goes, the wait ends with TabroFlowEnded instead of an answer.
        QTest::newRow("the page it was opened for goes") << u"owner"_s << std::optional<bool>();
        QTest::newRow("the window goes") << u"window"_s << std::optional<bool>();
    }
    void theSheetEndsHoweverItCloses() {
        QFETCH(QString, how);
        QFETCH(std::optional<bool>, expected);
        // Created before the window and the task, hence destroyed after them, so the controller is
        // there for as long as the sheet may use it.
        auto f = staffFixture({"shift.correct"});
        f->server.on("POST", kCorrections, FakeResponse::json(QJsonObject{{"id", "s1"}}));
        auto window = std::make_unique<QWidget>();
        window->resize(900, 700);
        // A page inside the window, so that it can be deleted while the window stays. The form is
        // looked up through the window, not through this page.
        auto* owner = new QWidget(window.get());
        owner->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Holding the task lets the test ask isDone() and read the result, or the exception, later
        // without awaiting it.
        const TabroSharedTask<std::optional<bool>> sheet(
            correctShiftSheet(owner, *f->controller,
                              TimesheetShift::fromJson(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s)),
                              BranchClock(u"UTC+05:00"_s)));
        QTRY_VERIFY(window->findChild<ShiftCorrectionForm*>());
        // Both are guarded pointers because some of the ways to close destroy these widgets. The
        // plain pointer to the reason field is used only before that happens.
        QPointer<ShiftCorrectionForm> form = window->findChild<ShiftCorrectionForm*>();
        QPointer<TabroRoute> route = TabroRoute::of(form);
        QVERIFY(route);
        QLineEdit* reason = form->findChild<QLineEdit*>(u"shiftReason"_s);
        if (how == u"saved") {
            reason->insert(u"Забыл"_s);
            QTest::mouseClick(form->findChild<TabroButton*>(u"saveCorrection"_s)->face(), Qt::LeftButton);
        } else if (how == u"escape") {
            reason->setFocus();
            QTest::keyClick(reason, Qt::Key_Escape);
        } else if (how == u"barrier") {
            // The point lies in the route's top left corner, outside the sheet, so the click lands
            // on the barrier.
            QTest::mouseClick(route, Qt::LeftButton, {}, QPoint(2, 2));
        } else if (how == u"owner") {
            delete owner;
        } else {
            window.reset();
        }
        QTRY_VERIFY(sheet.isDone());
        if (how == u"owner" || how == u"window")
            QVERIFY_THROWS_EXCEPTION(TabroFlowEnded, sheet.result());
        else
            QCOMPARE(sheet.result(), expected);
        // Some endings destroy the route and others only close it first, so either state is
        // accepted.
        QTRY_VERIFY(!route || route->isClosed());
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(f->server.count("POST", kCorrections), how == u"saved" ? 1 : 0);
    }

    // Escape in a field and the close button both lead to the cancel function. The form does not
    // remove itself: it is still there for the click after Escape, which brings the count to 2,
    // and taking it away is left to its owner.
    void escapeCancelsInPlace() {
        Form inPlace(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s), true);
        QTest::keyClick(inPlace.edit(u"shiftReason"_s), Qt::Key_Escape);
        QCOMPARE(inPlace.cancelled, 1);
        QTest::mouseClick(inPlace.form->findChild<QAbstractButton*>(u"closeCorrection"_s), Qt::LeftButton);
        QCOMPARE(inPlace.cancelled, 2);
        QCOMPARE(inPlace.f->server.count("POST", kCorrections), 0);
    }

    // The limits grow with the text scale. At 1.25 a width of 900 counts as 900 / 1.25 = 720 and
    // is too narrow for one row, while 1125 / 1.25 = 900 is just enough. The sheet stays in halves
    // even at 1000.
    void layoutsByWidthAndTextScale_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<int>("arrangement");
        using A = ShiftCorrectionForm::Arrangement;
        QTest::newRow("in place at 900: one row") << true << 900 << 1.0 << int(A::row);
        QTest::newRow("in place at 899: halves") << true << 899 << 1.0 << int(A::halves);
        QTest::newRow("in place at 900 with a larger text: halves") << true << 900 << 1.25 << int(A::halves);
        QTest::newRow("in place at 1125 with a larger text: one row") << true << 1125 << 1.25 << int(A::row);
        QTest::newRow("the sheet at 1000: halves") << false << 1000 << 1.0 << int(A::halves);
        QTest::newRow("at 360: halves") << true << 360 << 1.0 << int(A::halves);
        QTest::newRow("at 359: one under another") << false << 359 << 1.0 << int(A::column);
    }
    void layoutsByWidthAndTextScale() {
        QFETCH(bool, inPlace);
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(int, arrangement);
        // Set before the form is built and put back at the end, because the factor is shared by
        // the whole process and would alter later tests.
        TabroTextScale::setFactor(scale);
        // The window is 200 pixels wider than the form, so the fixed width set next decides the
        // layout and not the window's edge.
        Form w(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s), inPlace, width + 200);
        w.form->setFixedWidth(width);
        QTRY_COMPARE(int(w.form->arrangement()), arrangement);
        auto* start = w.form->findChild<QLineEdit*>(u"shiftStart"_s);
        auto* end = w.form->findChild<QLineEdit*>(u"shiftEnd"_s);
        auto* reason = w.form->findChild<QLineEdit*>(u"shiftReason"_s);
        // The fields may sit in different parent widgets, so positions are compared only after
        // mapping them to the form.
        const auto top = [&](QWidget* x) { return x->mapTo(w.form, QPoint(0, 0)).y(); };
        const auto left = [&](QWidget* x) { return x->mapTo(w.form, QPoint(0, 0)).x(); };
        QTRY_VERIFY(reason->width() > 0);
        switch (ShiftCorrectionForm::Arrangement(arrangement)) {
        case ShiftCorrectionForm::Arrangement::row:
            QTRY_COMPARE(top(start), top(reason));
            // The start field's width follows the text scale: 180 pixels at 1.0 and 225 at 1.25.
            QTRY_COMPARE(start->width(), int(180 * scale));
            QVERIFY(left(w.button()) > left(reason));
            break;
        case ShiftCorrectionForm::Arrangement::halves:
            QTRY_COMPARE(top(start), top(end));
            QTRY_VERIFY(top(reason) > top(start));
            // An odd width cannot be split evenly, so the halves may differ by one pixel.
            QVERIFY(qAbs(start->width() - end->width()) <= 1);
            QTRY_COMPARE(w.button()->width(), reason->width());
            break;
        case ShiftCorrectionForm::Arrangement::column:
            QTRY_VERIFY(top(end) > top(start));
            QTRY_VERIFY(top(reason) > top(end));
            break;
        }
        TabroTextScale::setFactor(1.0);
    }

    // A switch keeps the form and what was typed: only the words and the colours change.
    void aSwitchOfLanguageOrThemeKeepsTheForm_data() {
        QTest::addColumn<bool>("inPlace");
        QTest::newRow("in place") << true;
        QTest::newRow("the sheet") << false;
    }
    void aSwitchOfLanguageOrThemeKeepsTheForm() {
        QFETCH(bool, inPlace);
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Form w(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s, u"NOT_CLOSED"_s), inPlace);
        w.type(u"shiftReason"_s, u"Забыл"_s);
        // Guarded pointers taken before the switch: had the form rebuilt its content, they would
        // be null or differ from what a new search finds.
        const QPointer<QLineEdit> reason = w.edit(u"shiftReason"_s);
        const QPointer<QLabel> title = w.form->findChild<QLabel*>(u"correctionTitle"_s);
        const QStringList before = shownTexts(w.form);

        setAppLanguage(u"kk"_s);
        const QStringList after = shownTexts(w.form);
        // A form built after the switch shows what the texts should be. The same reason is typed
        // here, so a text that depends on the input is equal in both, and any text left in the old
        // language shows up as a difference.
        Form fresh(shiftOf(u"2025-03-05T04:00:00Z"_s, u"2025-03-05"_s, u"NOT_CLOSED"_s), inPlace);
        fresh.type(u"shiftReason"_s, u"Забыл"_s);
        const QStringList kazakh = shownTexts(fresh.form);
        // Russian is set back before the checks, so a failed check does not leave Kazakh to the
        // tests that follow.
        setAppLanguage(u"ru"_s);
        // Guards the next comparison: if the switch changed nothing at all, two equal lists would
        // mean little.
        QVERIFY(after != before);
        QCOMPARE(after, kazakh);
        QVERIFY(reason && reason->text() == u"Забыл"_s);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(title && title == w.form->findChild<QLabel*>(u"correctionTitle"_s));
        QStringList contrast;
        // Only contrast faults matter after a change of theme. They are gathered as text so that a
        // failure prints where each one is.
        for (const LayoutFault& fault : layoutFaults(w.form))
            if (fault.kind == u"contrast")
                contrast << fault.where + u": "_s + fault.detail;
        QCOMPARE(contrast, QStringList());
    }
};

TABRO_TEST(ShiftCorrectionTest)
#include "shift_correction_test.moc"
