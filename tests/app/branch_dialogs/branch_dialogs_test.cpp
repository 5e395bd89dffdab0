// The branch dialogs over the fake server, driven as the user drives them: closing with a reason,
// reopening with and without the closing line, renaming, a refusal shown and hidden again, and
// the time zone dialog's checks (only the latest choice counts), its busy refusal, its
// exactly-once name and an already recorded change; each dialog closed under its request.
#include "../reports/reports_fixture.h"
#include "app_language.h"
#include "async/shared_task.h"
#include "i18n/settings/branches_texts_kk.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/settings/branch_close_dialog.h"
#include "ui/settings/branch_dialogs.h"
#include "ui/settings/branch_timezone_dialog.h"
#include "ui/settings/branches_tab.h"
#include "widgets/controls.h"

#include <QComboBox>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {

// Opens each dialog through the function the program calls, keeps the returned task, presses and
// types by object name, and then checks both the task's result and the requests the fake server
// received. Opened bundles the window, the server and the task for one dialog. Answers set with on
// serve repeated requests, queued ones are used up in order, and a FakeHold keeps an answer back
// so that the state during a request can be looked at. The last class runs the time zone dialog
// from the branches tab to see what the tab does after it.
const QString kBranch = u"/api/v1/restaurants/r2"_s;

// One dialog under test, with T the type its opener returns: bool for closing and reopening, an
// optional text for renaming and the time zone. The order of the members matters: they are
// destroyed in reverse, so the task goes first, then the window with its dialogs, and last the
// controller and server these use.
template <typename T> struct Opened : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = reportsFixture({u"network.settings"_s});
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    TabroSharedTask<T> result;

    // The root is set in the body because the harness base is built before the window member
    // exists. The window must be shown, since the checks of visibility and focus depend on it.
    Opened() {
        setRoot(window.get());
        window->resize(900, 800);
        window->show();
    }
    // Takes the task the dialog function has returned and wraps it so that isDone and the result
    // can be asked for repeatedly. A second call replaces the earlier task, so the first dialog
    // should have ended by then.
    void open(QCoro::Task<T> task) { result = TabroSharedTask<T>(std::move(task)); }
    // Gives the text of the button's hint about what is still to be filled in, or an empty string
    // when there is no hint or it is hidden.
    QString missing(const QString& button) const {
        auto* hint = need<TabroButton>(button)->template findChild<QLabel*>(u"tabroButton.missing"_s);
        return hint && hint->isVisible() ? hint->text() : QString();
    }
    // A negative index counts from the end: with three requests sent, -1 reads index 2, the
    // latest. At least one matching request must have been sent, as the list is indexed directly.
    // An empty body reads as an empty object.
    QJsonObject body(const QByteArray& method, const QString& path, int at = -1) const {
        const QList<FakeRequest> sent = f->server.requests(method, path);
        return QJsonDocument::fromJson(sent.at(at < 0 ? sent.size() + at : at).body).object();
    }
    // Keeps the event loop running until the task is done, then returns its result. The wait sits
    // in a lambda because the macro returns without a value when it fails, which this function
    // can't do.
    T ended() {
        [&] { QTRY_VERIFY(result.isDone()); }();
        return result.result();
    }
    // Presses the cross in the dialog's frame, which still works while a running request keeps the
    // dialog's own buttons disabled.
    void closeByFrame(const QString& dialog) const {
        auto* frame = need<TabroDialogFrame>(dialog);
        pressControl(frame->findChild<TabroCloseButton*>());
    }
};

// Builds the answer to a zone check. The warning is always filled in, so tests can take its
// appearance as the sign that an answer was shown.
QJsonObject check(bool canChange, const QJsonArray& blockers = {}, const QJsonArray& preorders = {}) {
    return {{"canChange", canChange},
            {"blockers", blockers},
            {"warning", "Отчёты и часы работы пойдут по новому поясу"},
            {"preorders", preorders}};
}

} // namespace

class BranchStatusDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The minimum length is checked in the dialog, before any request is made, and a reason that
    // is too short also moves the focus to its field.
    void closeNeedsThreeLetters() {
        Opened<bool> w;
        w.f->server.on("POST", kBranch + "/close", FakeResponse::json(QJsonObject{{"id", "r2"}}));
        w.open(closeBranchDialog(w.window.get(), *w.f->controller, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.shows(u"closeBranchDialog"_s));
        QCOMPARE(w.need<TabroDialogFrame>(u"closeBranchDialog"_s)->titleLabel()->text(),
                 u"Закрыть филиал «Достык»?"_s);
        // Six characters with the spaces but two without them: the press is refused, so the length
        // is counted after trimming.
        w.type(u"closeBranchReason"_s, u"  ок  "_s);
        w.press(u"closeBranchConfirm"_s);
        QCOMPARE(w.missing(u"closeBranchConfirm"_s), u"Напишите причину закрытия"_s);
        QTRY_VERIFY(w.need(u"closeBranchReason"_s)->hasFocus());
        QCOMPARE(w.f->server.count("POST", kBranch + "/close"), 0);
        // The surrounding spaces are accepted in the field and cut from the request, which carries
        // just the word.
        w.need<QLineEdit>(u"closeBranchReason"_s)->setText(u" ремонт "_s);
        w.press(u"closeBranchConfirm"_s);
        QCOMPARE(w.ended(), true);
        QCOMPARE(w.body("POST", kBranch + "/close"), (QJsonObject{{"reason", "ремонт"}}));
    }

    // A refusal shows under the field with both buttons enabled, and hides during the next try.
    void refusalThenAgain() {
        Opened<std::optional<QString>> w;
        FakeHold gate;
        // The two answers are used in order: the first PATCH gets the refusal, the second the
        // success, which waits at the gate until it is released.
        w.f->server.queue("PATCH", kBranch,
                          FakeResponse::error(422, "VALIDATION_FAILED", "Такое название уже есть"));
        w.f->server.queue("PATCH", kBranch, FakeResponse::json(QJsonObject{{"id", "r2"}}).held(gate));
        w.open(renameBranchDialog(w.window.get(), *w.f->controller, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.shows(u"renameBranchName"_s));
        QCOMPARE(w.text(u"renameBranchName"_s), u"Достык"_s);
        // Three presses that must not reach the server: the name as opened, the same name with
        // spaces around it, and spaces alone. The last gets its own hint, so an empty name is told
        // apart from an unchanged one.
        w.press(u"renameBranchConfirm"_s);
        QCOMPARE(w.missing(u"renameBranchConfirm"_s), u"Название не изменилось"_s);
        w.need<QLineEdit>(u"renameBranchName"_s)->setText(u"  Достык "_s);
        w.press(u"renameBranchConfirm"_s);
        QCOMPARE(w.missing(u"renameBranchConfirm"_s), u"Название не изменилось"_s);
        w.need<QLineEdit>(u"renameBranchName"_s)->setText(u"   "_s);
        w.press(u"renameBranchConfirm"_s);
        QCOMPARE(w.missing(u"renameBranchConfirm"_s), u"Впишите название филиала"_s);
        QCOMPARE(w.f->server.count("PATCH", kBranch), 0);

        w.need<QLineEdit>(u"renameBranchName"_s)->setText(u" Достык-2 "_s);
        w.press(u"renameBranchConfirm"_s);
        QTRY_VERIFY(w.shows(u"branchStatusError"_s));
        QCOMPARE(w.text(u"branchStatusError"_s), u"Такое название уже есть"_s);
        QVERIFY(w.enabled(u"renameBranchBack"_s) && w.enabled(u"renameBranchConfirm"_s));
        // The field keeps what was typed, spaces included, after the refusal; only the value that
        // is sent gets trimmed.
        QCOMPARE(w.text(u"renameBranchName"_s), u" Достык-2 "_s);
        w.press(u"renameBranchConfirm"_s);
        // The request is known to be under way from here until the release, so the checks below
        // see the dialog while it is sending: the old error hidden, the field and both buttons
        // disabled.
        QVERIFY(gate.waitForRequest());
        QVERIFY(!w.shows(u"branchStatusError"_s));
        QVERIFY(!w.enabled(u"renameBranchBack"_s) && !w.enabled(u"renameBranchConfirm"_s));
        QVERIFY(!w.enabled(u"renameBranchName"_s));
        gate.release();
        // The answer holds only an id, so the returned name comes from the trimmed input and not
        // from the server.
        QCOMPARE(w.ended(), std::optional<QString>(u"Достык-2"_s));
        QCOMPARE(w.body("PATCH", kBranch), (QJsonObject{{"name", "Достык-2"}}));
    }

    // An empty expected line means that the line must not show at all. It takes a readable moment
    // and a reason together, so lacking either one hides the whole line instead of leaving half of
    // it.
    void reopenShowsTheClosingLine_data() {
        QTest::addColumn<QJsonValue>("closedAt");
        QTest::addColumn<QJsonValue>("reason");
        QTest::addColumn<QString>("line");
        // 20:30 UTC is 01:30 (UTC+5) or 02:30 (UTC+6) of the next day in Almaty.
        QTest::newRow("late evening UTC") << QJsonValue("2025-02-10T20:30:00Z") << QJsonValue("ремонт")
                                          << u"Закрыт 11.02.2025. Причина: ремонт"_s;
        QTest::newRow("no moment") << QJsonValue() << QJsonValue("ремонт") << QString();
        QTest::newRow("no reason") << QJsonValue("2025-02-10T20:30:00Z") << QJsonValue() << QString();
        // A moment that is present but can't be parsed is treated like a missing one.
        QTest::newRow("unreadable moment") << QJsonValue("вчера") << QJsonValue("ремонт") << QString();
    }
    void reopenShowsTheClosingLine() {
        QFETCH(QJsonValue, closedAt);
        QFETCH(QJsonValue, reason);
        QFETCH(QString, line);
        Opened<bool> w;
        // The null JSON value in a row stands for an argument that isn't given and becomes
        // nullopt; strings pass through unchanged, even the unreadable one.
        const auto given = [](const QJsonValue& v) {
            return v.isString() ? std::optional<QString>(v.toString()) : std::nullopt;
        };
        w.open(reopenBranchDialog(w.window.get(), *w.f->controller, given(closedAt), u"r2"_s, u"Достык"_s,
                                  given(reason)));
        QTRY_VERIFY(w.shows(u"reopenBranchDialog"_s));
        QCOMPARE(w.shows(u"branchClosedSince"_s), !line.isEmpty());
        if (!line.isEmpty())
            QCOMPARE(w.text(u"branchClosedSince"_s), line);
        w.press(u"reopenBranchBack"_s);
        // Going back gives false and leaves the server unasked.
        QCOMPARE(w.ended(), false);
        QCOMPARE(w.f->server.count("POST", kBranch + "/reopen"), 0);
    }

    // Closed by the frame while the request runs: the opener waits for it and reports it.
    void closedMidRequestStillReports() {
        {
            // Each block has its own window and server, so a request or dialog from one case can't
            // be counted in the next.
            Opened<bool> w;
            FakeHold gate;
            w.f->server.on("POST", kBranch + "/reopen",
                           FakeResponse::json(QJsonObject{{"id", "r2"}}).held(gate));
            w.open(reopenBranchDialog(w.window.get(), *w.f->controller, std::nullopt, u"r2"_s, u"Достык"_s,
                                      std::nullopt));
            QTRY_VERIFY(w.shows(u"reopenBranchConfirm"_s));
            w.press(u"reopenBranchConfirm"_s);
            QVERIFY(gate.waitForRequest());
            QVERIFY(!w.enabled(u"reopenBranchBack"_s));
            w.closeByFrame(u"reopenBranchDialog"_s);
            QTRY_VERIFY(!w.find(u"reopenBranchDialog"_s));
            // The dialog has left the window, but the task is still waiting for the held answer.
            // Ending it at once would report false for a branch that is then reopened.
            QVERIFY(!w.result.isDone());
            gate.release();
            QCOMPARE(w.ended(), true);
            // Reopening sends no reason or other members, so the body reads as an empty object.
            QCOMPARE(w.body("POST", kBranch + "/reopen"), QJsonObject());
        }
        {
            Opened<bool> w;
            FakeHold gate;
            w.f->server.on("POST", kBranch + "/close",
                           FakeResponse::error(409, "CONFLICT", "Нельзя").held(gate));
            w.open(closeBranchDialog(w.window.get(), *w.f->controller, u"r2"_s, u"Достык"_s));
            QTRY_VERIFY(w.shows(u"closeBranchReason"_s));
            w.type(u"closeBranchReason"_s, u"ремонт"_s);
            w.press(u"closeBranchConfirm"_s);
            QVERIFY(gate.waitForRequest());
            w.closeByFrame(u"closeBranchDialog"_s);
            gate.release();
            // The refusal comes when no dialog is left to show it, and the opener learns just that
            // the branch was not closed.
            QCOMPARE(w.ended(), false);
        }
        {
            Opened<std::optional<QString>> w;
            FakeHold gate;
            w.f->server.on("PATCH", kBranch, FakeResponse::json(QJsonObject{{"id", "r2"}}).held(gate));
            w.open(renameBranchDialog(w.window.get(), *w.f->controller, u"r2"_s, u"Достык"_s));
            QTRY_VERIFY(w.shows(u"renameBranchDialog"_s));
            w.type(u"renameBranchName"_s, u"Достык-2"_s);
            w.press(u"renameBranchConfirm"_s);
            QVERIFY(gate.waitForRequest());
            w.closeByFrame(u"renameBranchDialog"_s);
            QTRY_VERIFY(!w.find(u"renameBranchDialog"_s));
            gate.release();
            // The new name reaches the opener although the dialog was gone before the answer came.
            QCOMPARE(w.ended(), std::optional<QString>(u"Достык-2"_s));
        }
        {
            Opened<std::optional<QString>> w;
            w.open(renameBranchDialog(w.window.get(), *w.f->controller, u"r2"_s, u"Достык"_s));
            QTRY_VERIFY(w.shows(u"renameBranchDialog"_s));
            w.closeByFrame(u"renameBranchDialog"_s);
            // With no request running, closing by the frame is a plain cancel and ends with
            // nullopt.
            QCOMPARE(w.ended(), std::nullopt);
        }
    }
};

// The time zone dialog asks the server twice over: a GET checks each chosen zone, and a PUT makes
// the change once the check has been answered and a reason is written. Its task ends with the new
// zone, or with nullopt when this dialog did not make the change.
class TimezoneDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The current zone is left out of the choices. The table holds 12 zones, so a branch in Almaty
    // is offered 12 - 1 = 11, while one in Berlin, which the table lacks, is offered all 12 and
    // sees its zone as the bare identifier.
    void zonesOffered_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<int>("offered");
        QTest::addColumn<QString>("now");
        QTest::newRow("in the table") << u"Asia/Almaty"_s << 11 << u"Сейчас: Алматы (Asia/Almaty)"_s;
        QTest::newRow("outside it") << u"Europe/Berlin"_s << 12 << u"Сейчас: Europe/Berlin"_s;
    }
    void zonesOffered() {
        QFETCH(QString, zone);
        QFETCH(int, offered);
        QFETCH(QString, now);
        Opened<std::optional<QString>> w;
        w.open(branchTimezoneDialog(w.window.get(), *w.f->controller, zone, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.shows(u"branchTimezoneDialog"_s));
        QCOMPARE(w.text(u"branchTimezoneNow"_s), now);
        auto* combo = w.need<TabroSelect>(u"branchTimezoneZone"_s)->combo();
        QStringList captions;
        for (int i = 0; i < combo->count(); ++i)
            captions << combo->itemText(i);
        QCOMPARE(captions.size(), offered);
        // Almaty heads the table, so the next entry comes first when Almaty itself is the current
        // zone.
        QCOMPARE(captions.first(),
                 zone == u"Asia/Almaty" ? u"Костанай (Asia/Qostanay)"_s : u"Алматы (Asia/Almaty)"_s);
        QVERIFY(!captions.contains(BranchesTexts().zoneName(zone)));
        // Nothing is chosen in advance, so the reason field stays hidden, no check runs, and
        // confirm asks for a zone first.
        QCOMPARE(combo->currentIndex(), -1);
        QVERIFY(!w.shows(u"branchTimezoneReason"_s) && !w.shows(u"branchTimezoneSpinner"_s));
        w.press(u"branchTimezoneConfirm"_s);
        QCOMPARE(w.missing(u"branchTimezoneConfirm"_s), u"Выберите новый пояс"_s);
        w.press(u"branchTimezoneBack"_s);
        QCOMPARE(w.ended(), std::nullopt);
    }

    // Two choices in a row: the first answer is dropped and the spinner stays for the second.
    void onlyTheLatestChoiceCounts() {
        Opened<std::optional<QString>> w;
        FakeHold first;
        FakeHold second;
        const QString path = kBranch + "/timezone";
        // The dropped answer differs from the second on purpose: it forbids the change and names a
        // blocker, so it would show up in the checks below if the dialog took it.
        w.f->server.queue("GET", path, FakeResponse::json(check(false, {"первый"})).held(first));
        // The second preorder has no orderNo. It must still get a row, whose object name ends
        // right after the dash.
        w.f->server.queue(
            "GET", path,
            FakeResponse::json(check(true, {},
                                     {QJsonObject{{"orderNo", 88}, {"before", "18:00"}, {"after", "17:00"}},
                                      QJsonObject{{"before", "19:00"}, {"after", "18:00"}}}))
                .held(second));
        w.f->server.on("PUT", path, FakeResponse::json(QJsonObject{{"timezone", "Asia/Aqtobe"}}));
        w.open(
            branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        auto* dialog = w.need<TimezoneDialog>(u"branchTimezoneScreen"_s);
        dialog->choose(u"Asia/Oral"_s);
        // The server must have the first request before the second choice is made, otherwise the
        // queued answers could go to the wrong zones.
        QVERIFY(first.waitForRequest());
        dialog->choose(u"Asia/Aqtobe"_s);
        QVERIFY(second.waitForRequest());
        // The zone name contains a slash, which may be percent-encoded in the query, so the value
        // is compared in decoded form.
        QCOMPARE(
            w.f->server.requests("GET", path).at(1).query.queryItemValue(u"timezone"_s, QUrl::FullyDecoded),
            u"Asia/Aqtobe"_s);
        first.release();
        // Gives the released answer time to reach the dialog. Without this the checks below could
        // pass simply because it had not been handled yet.
        QVERIFY(queuedWorkDone());
        QVERIFY(dialog->checking() && w.shows(u"branchTimezoneSpinner"_s));
        QVERIFY(!dialog->answer() && !w.find(u"branchTimezoneBlockers"_s));
        // Only the answer to the latest choice ends the checking state; then the warning and the
        // preorders appear.
        second.release();
        QTRY_VERIFY(!dialog->checking());
        QTRY_VERIFY(!w.shows(u"branchTimezoneSpinner"_s) && w.shows(u"branchTimezoneWarning"_s));
        QCOMPARE(w.text(u"branchTimezonePreorder-88"_s), u"№ 88: 18:00, по новым часам 17:00"_s);
        QVERIFY(w.find(u"branchTimezonePreorder-"_s));
        QCOMPARE(w.need<TabroSelect>(u"branchTimezoneZone"_s)->shownText(), u"Актобе (Asia/Aqtobe)"_s);

        // The same rule as for the closing reason: " аб " has two letters after trimming and is
        // refused, " абв " has three and is just enough.
        w.type(u"branchTimezoneReason"_s, u" аб "_s);
        w.press(u"branchTimezoneConfirm"_s);
        QCOMPARE(w.missing(u"branchTimezoneConfirm"_s), u"Напишите причину смены"_s);
        QTRY_VERIFY(w.need(u"branchTimezoneReason"_s)->hasFocus());
        QCOMPARE(w.f->server.count("PUT", path), 0);
        w.type(u"branchTimezoneReason"_s, u" абв "_s);
        w.press(u"branchTimezoneConfirm"_s);
        // Exactly one PUT is sent, as the refused press before it never left the dialog.
        QTRY_COMPARE(w.f->server.count("PUT", path), 1);
        QCOMPARE(w.ended(), std::optional<QString>(u"Asia/Aqtobe"_s));
        QCOMPARE(w.body("PUT", path), (QJsonObject{{"timezone", "Asia/Aqtobe"}, {"reason", "абв"}}));
    }

    // A busy refusal lists what keeps the day open, checks the zone again and keeps the lines.
    void busyRefusal_data() {
        QTest::addColumn<QJsonObject>("details");
        QTest::addColumn<QStringList>("lines");
        // A count of zero gives no line, so staffOnShift is left out. The order numbers are joined
        // after the count when the server sends them.
        QTest::newRow("orders with numbers, one till")
            << QJsonObject{{"rule", "BRANCH_TIMEZONE_BUSY"},
                           {"orders", 2},
                           {"orderNumbers", QJsonArray{101, 102}},
                           {"tillSessions", 1},
                           {"staffOnShift", 0}}
            << QStringList{u"заказы в работе (2): № 101, 102"_s, u"открытые смены кассы (1)"_s};
        // Counts are made to fit an int: 3.7 is cut to 3, 1e30 is held at 2147483647, the largest
        // 32-bit value, and -2 gives no line. edgeNotSent is a flag and has a line without a
        // number. The lines keep a fixed order, orders first, and do not follow the sorted keys of
        // the JSON object.
        QTest::newRow("orders without numbers, cut and edge")
            << QJsonObject{{"rule", "BRANCH_TIMEZONE_BUSY"},
                           {"orders", 3.7},
                           {"staffOnShift", 1e30},
                           {"tillSessions", -2},
                           {"edgeNotSent", true}}
            << QStringList{u"заказы в работе (3)"_s, u"сотрудники на смене (2147483647)"_s,
                           u"компьютер филиала ещё не передал продажи без интернета"_s};
    }
    void busyRefusal() {
        QFETCH(QJsonObject, details);
        QFETCH(QStringList, lines);
        Opened<std::optional<QString>> w;
        const QString path = kBranch + "/timezone";
        // Each check is answered with "can change", the repeated one after the refusal too. The
        // busy lines shown later can therefore come only from the refusal's details.
        w.f->server.on("GET", path, FakeResponse::json(check(true)));
        w.f->server.on("PUT", path,
                       FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                            {"message", "День не закрыт"},
                                                                            {"details", details}}}},
                                          409));
        w.open(
            branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        auto* dialog = w.need<TimezoneDialog>(u"branchTimezoneScreen"_s);
        dialog->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(dialog->answer());
        w.type(u"branchTimezoneReason"_s, u"переезд"_s);
        w.press(u"branchTimezoneConfirm"_s);
        // The second GET is the check that the refusal sets off. The labels are read only after it
        // has finished, so the test also shows that its answer does not wipe the lines.
        QTRY_COMPARE(w.f->server.count("GET", path), 2);
        QTRY_VERIFY(!dialog->checking() && !dialog->sending());
        QTRY_VERIFY(w.shows(u"branchTimezoneBlockers"_s));
        QStringList shown;
        // The block also holds a heading, so only labels starting with a bullet are taken, and
        // mid(2) cuts the bullet and its space.
        for (QLabel* l : w.need(u"branchTimezoneBlockers"_s)->findChildren<QLabel*>())
            if (l->text().startsWith(u"• "))
                shown << l->text().mid(2);
        QCOMPARE(shown, lines);
        // The refusal outweighs the newer check that allows the change: confirm now gives a hint,
        // and the number of PUTs stays at one.
        w.press(u"branchTimezoneConfirm"_s);
        QCOMPARE(w.missing(u"branchTimezoneConfirm"_s), u"Сначала завершите день филиала"_s);
        QCOMPARE(w.f->server.count("PUT", path), 1);
        w.press(u"branchTimezoneBack"_s);
        QCOMPARE(w.ended(), std::nullopt);
    }

    // Over a language change the busy lines stay where they are, read in the new language, and the
    // typed reason and its focus stay; nothing is asked of the server.
    void busyLinesFollowTheLanguage() {
        Opened<std::optional<QString>> w;
        const QString path = kBranch + "/timezone";
        w.f->server.on("GET", path, FakeResponse::json(check(true)));
        // Zero orders give no line, which leaves the till line as the only one to compare after
        // the switch.
        const QJsonObject details{{"rule", "BRANCH_TIMEZONE_BUSY"}, {"orders", 0}, {"tillSessions", 1}};
        w.f->server.on("PUT", path,
                       FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                            {"message", "День не закрыт"},
                                                                            {"details", details}}}},
                                          409));
        w.open(
            branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        auto* dialog = w.need<TimezoneDialog>(u"branchTimezoneScreen"_s);
        dialog->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(dialog->answer());
        w.type(u"branchTimezoneReason"_s, u"переезд"_s);
        w.press(u"branchTimezoneConfirm"_s);
        QTRY_COMPARE(w.f->server.count("GET", path), 2);
        QTRY_VERIFY(!dialog->checking() && !dialog->sending());
        QTRY_VERIFY(w.shows(u"branchTimezoneBlockers"_s));
        // A QPointer turns null when its widget is deleted, so these two show whether the language
        // change kept the widgets or built them anew.
        QPointer<QWidget> blockers = w.need(u"branchTimezoneBlockers"_s);
        QPointer<QWidget> warning = w.need(u"branchTimezoneWarning"_s);
        auto* reason = w.need<QLineEdit>(u"branchTimezoneReason"_s);
        reason->setFocus();
        // The log is emptied after all expected requests, so anything found in it later was caused
        // by the language change.
        w.f->server.clearLog();
        const auto back = switchAppLanguage(u"kk"_s);
        const BranchesTexts& kk = stringsFor(u"kk"_s).branches();
        QVERIFY(blockers && warning);
        QCOMPARE(w.need(u"branchTimezoneBlockers"_s), blockers.data());
        QStringList shown;
        // All labels are read here, so the heading is checked in the new language along with the
        // bullet line.
        for (QLabel* l : blockers->findChildren<QLabel*>())
            shown << l->text();
        QCOMPARE(shown, (QStringList{kk.timezoneBlockers(), u"• "_s + kk.busyTills(1)}));
        // Makes sure the two languages differ in this text; if they were equal, the comparison
        // above would prove nothing about the switch.
        QVERIFY(kk.busyTills(1) != stringsFor(u"ru"_s).branches().busyTills(1));
        QCOMPARE(reason->text(), u"переезд"_s);
        QTRY_VERIFY(reason->hasFocus());
        QVERIFY(w.f->server.requests().isEmpty());
        w.press(u"branchTimezoneBack"_s);
        QCOMPARE(w.ended(), std::nullopt);
    }

    // Offline, then the same key; another refusal's own message; a new dialog has a new name.
    void oneNamePerDialog() {
        Opened<std::optional<QString>> w;
        const QString path = kBranch + "/timezone";
        w.f->server.on("GET", path, FakeResponse::json(check(true)));
        // The three presses on confirm get these in turn: a gateway's 503, which leaves it open
        // whether the change was made, a refusal with its own message, and the success.
        w.f->server.queue("PUT", path, FakeResponse::gatewayPage(503));
        w.f->server.queue("PUT", path, FakeResponse::error(422, "VALIDATION_FAILED", "Пояс не подходит"));
        w.f->server.queue("PUT", path, FakeResponse::json(QJsonObject{{"timezone", "Asia/Oral"}}));
        w.open(
            branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        auto* dialog = w.need<TimezoneDialog>(u"branchTimezoneScreen"_s);
        // The name is tied to the branch by its prefix and is fixed when the dialog opens, before
        // any zone is chosen.
        const QString name = dialog->operationName();
        QVERIFY(name.startsWith(u"restaurant-timezone:r2:"));
        dialog->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(dialog->answer());
        w.type(u"branchTimezoneReason"_s, u"переезд"_s);
        w.press(u"branchTimezoneConfirm"_s);
        QTRY_VERIFY(w.shows(u"branchTimezoneError"_s));
        w.press(u"branchTimezoneConfirm"_s);
        // The error label is already visible from the first failure, so the test waits for its
        // text to change and not for it to show.
        QTRY_COMPARE(w.text(u"branchTimezoneError"_s), u"Пояс не подходит"_s);
        QVERIFY(w.shows(u"branchTimezoneReason"_s));
        w.press(u"branchTimezoneConfirm"_s);
        QCOMPARE(w.ended(), std::optional<QString>(u"Asia/Oral"_s));
        const QList<FakeRequest> puts = w.f->server.requests("PUT", path);
        QCOMPARE(puts.size(), 3);
        QVERIFY(!puts[0].header("Idempotency-Key").isEmpty());
        // The retry after the 503 carries the same key, which lets a server recognise a change it
        // has already made and not make it twice.
        QCOMPARE(puts[1].header("Idempotency-Key"), puts[0].header("Idempotency-Key"));

        // Both dialogs use the same object names, so the first must be gone before the second
        // opens, or the lookup could find the old one.
        QTRY_VERIFY(!w.find(u"branchTimezoneScreen"_s));
        w.open(branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Oral"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        // The branch is the same, so the difference must come from the part after the prefix.
        QVERIFY(w.need<TimezoneDialog>(u"branchTimezoneScreen"_s)->operationName() != name);
        w.press(u"branchTimezoneBack"_s);
        QCOMPARE(w.ended(), std::nullopt);
    }

    // Recorded before: the dialog closes, the refresh runs, the recorded message shows, no zone.
    void recordedChange() {
        Opened<std::optional<QString>> w;
        const QString path = kBranch + "/timezone";
        int refreshed = 0;
        w.f->server.on("GET", path, FakeResponse::json(check(true)));
        // The status is 409, as for the busy refusal, so the dialog must go by the error code:
        // CONFLICT keeps it open with the blockers, this one closes it.
        w.f->server.on("PUT", path, FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже записано"));
        // The optional last argument is the refresh that the dialog runs for its opener; this one
        // counts its runs and finishes at once.
        w.open(branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s,
                                    [&refreshed]() -> QCoro::Task<void> {
                                        ++refreshed;
                                        co_return;
                                    }));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        w.need<TimezoneDialog>(u"branchTimezoneScreen"_s)->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(w.shows(u"branchTimezoneReason"_s));
        w.type(u"branchTimezoneReason"_s, u"переезд"_s);
        w.press(u"branchTimezoneConfirm"_s);
        // The result is nullopt because the recorded change need not be the one chosen here, so no
        // zone may be reported as set.
        QCOMPARE(w.ended(), std::nullopt);
        QTRY_VERIFY(!w.find(u"branchTimezoneDialog"_s));
        QCOMPARE(refreshed, 1);
        // The dialog is gone by now, so the message is looked for in the window beneath it, and it
        // must offer an action as well.
        MessageArea* area = MessageArea::of(w.window.get());
        QVERIFY(area && area->shown());
        QCOMPARE(area->shown()->key, u"operationRecorded"_s);
        QVERIFY(!area->shown()->actionLabel.isEmpty());
    }

    // The PUT is held while the frame closes the dialog; the task must outlive the dialog and
    // still give the new zone, or the opener would go on showing the old one.
    void closedMidChangeStillReports() {
        Opened<std::optional<QString>> w;
        const QString path = kBranch + "/timezone";
        FakeHold gate;
        w.f->server.on("GET", path, FakeResponse::json(check(true)));
        w.f->server.on("PUT", path, FakeResponse::json(QJsonObject{{"timezone", "Asia/Oral"}}).held(gate));
        w.open(
            branchTimezoneDialog(w.window.get(), *w.f->controller, u"Asia/Almaty"_s, u"r2"_s, u"Достык"_s));
        QTRY_VERIFY(w.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        w.need<TimezoneDialog>(u"branchTimezoneScreen"_s)->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(w.shows(u"branchTimezoneReason"_s));
        w.type(u"branchTimezoneReason"_s, u"переезд"_s);
        w.press(u"branchTimezoneConfirm"_s);
        QVERIFY(gate.waitForRequest());
        // Back and the reason are disabled while the change is being sent, which leaves the
        // frame's cross as the way out used here.
        QVERIFY(!w.enabled(u"branchTimezoneBack"_s) && !w.enabled(u"branchTimezoneReason"_s));
        w.closeByFrame(u"branchTimezoneDialog"_s);
        QTRY_VERIFY(!w.find(u"branchTimezoneDialog"_s));
        gate.release();
        QCOMPARE(w.ended(), std::optional<QString>(u"Asia/Oral"_s));
    }

    // The Kazakh group has its own place names for some zones and the Russian ones for the rest.
    void kazakhCaptions() {
        const BranchesTextsKk kk;
        const BranchesTexts ru;
        // A zone without a Kazakh name of its own falls back to the Russian caption, and one that
        // neither group knows, such as Berlin, comes back as the bare identifier.
        QCOMPARE(kk.zoneName(u"Asia/Almaty"_s), ru.zoneName(u"Asia/Almaty"_s));
        QCOMPARE(kk.zoneName(u"Asia/Tashkent"_s), u"Ташкент (Asia/Tashkent)"_s);
        // Only the place name is translated; the identifier in brackets stays the same in both
        // languages.
        QVERIFY(kk.zoneName(u"Asia/Oral"_s) != ru.zoneName(u"Asia/Oral"_s));
        QVERIFY(kk.zoneName(u"Asia/Oral"_s).endsWith(u" (Asia/Oral)"));
        QCOMPARE(kk.zoneName(u"Europe/Berlin"_s), u"Europe/Berlin"_s);
    }
};

// The branches tab over the dialogs: a recorded change reloads the tab and the program's list
// and shows the recorded message, never the change's own.
class BranchesTabDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Signs in as a user with the settings permission, changes the zone from the tab's own button
    // and lets the server answer that the change is already recorded.
    void recordedZoneReloadsTheTab() {
        auto f = std::make_unique<ControllerFixture>();
        f->controller->viewClock = reportsNow;
        QJsonObject me = sampleMe();
        // The permission is put in both lists before signing in, since the /me answer set up here
        // is the one the sign-in gets.
        me.insert("permissions", QJsonArray{"network.settings"});
        me.insert("networkPermissions", QJsonArray{"network.settings"});
        f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
        awaitTask(f->signIn());
        f->server.on(
            "GET", "/api/v1/restaurants",
            FakeResponse::json(QJsonObject{
                {"items",
                 QJsonArray{QJsonObject{
                     {"id", "r2"}, {"name", "Достык"}, {"active", true}, {"timezone", "Asia/Almaty"}}}}}));
        f->server.on("GET", kBranch + "/timezone", FakeResponse::json(check(true)));
        f->server.on("PUT", kBranch + "/timezone", FakeResponse::error(409, "IDEMPOTENCY_KEY_REUSED", "уже"));
        QWidget window;
        window.resize(1000, 800);
        ScreenHarness h(&window);
        // The window owns the tab. The controller fixture is declared before the window, so it is
        // destroyed after it and the tab never outlives the controller it refers to.
        auto* tab = new BranchesTab(*f->controller, &window);
        tab->resize(1000, 800);
        window.show();
        QTRY_VERIFY(h.find(u"branchTimezone-r2"_s));
        // Start-up has already read the list a number of times, so the count is taken here and
        // only the reads after it matter.
        const int reads = f->server.count("GET", "/api/v1/restaurants");
        h.press(u"branchTimezone-r2"_s);
        QTRY_VERIFY(h.find<TimezoneDialog>(u"branchTimezoneScreen"_s));
        h.need<TimezoneDialog>(u"branchTimezoneScreen"_s)->choose(u"Asia/Oral"_s);
        QTRY_VERIFY(h.shows(u"branchTimezoneReason"_s));
        h.type(u"branchTimezoneReason"_s, u"переезд"_s);
        h.press(u"branchTimezoneConfirm"_s);
        QTRY_VERIFY(!h.find(u"branchTimezoneDialog"_s));
        // Two more reads are expected, one for the tab's rows and one for the program's list.
        // Fewer would mean that one of them still shows the old zone.
        QTRY_COMPARE(f->server.count("GET", "/api/v1/restaurants"), reads + 2);
        MessageArea* area = MessageArea::of(tab);
        QTRY_VERIFY(area && area->shown() && area->shown()->key == u"operationRecorded"_s);
        // The phrase belongs to the message for a change made by this dialog. It is looked for
        // only after the recorded message has appeared, so a message arriving late is not missed.
        for (QLabel* l : window.findChildren<QLabel*>())
            QVERIFY(!l->text().contains(u"работает по часам"));
    }
};

// Three test classes share this source, and the single .moc include at the end covers the Q_OBJECT
// code of them all, so it has to come after their declarations.
TABRO_TEST(BranchStatusDialogsTest)
TABRO_TEST(TimezoneDialogTest)
TABRO_TEST(BranchesTabDialogsTest)
#include "branch_dialogs_test.moc"
