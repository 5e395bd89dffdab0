// The guest card's dialogs: the new CRM task (its body, due moment and refusals) and the guest
// notes (counters, adding, hiding, the hidden toggle), each also closed with a request in flight.
#include "guest_card_fixture.h"
#include "i18n/guests/crm_texts.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/crm/crm_task_dialog.h"
#include "widgets/components.h"

#include <QCalendarWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
// Both card fixtures below sign in with this full set, so the task and note buttons are there to
// press.
const QStringList kManager{"crm.view", "crm.manage", "crm.task.manage", "customer.note.manage"};
const QString kAssignees = kCrmBase + u"/crm/assignees"_s;
const QString kTasks = kCrmBase + u"/crm/tasks"_s;
const QString kNotes = kCrmBase + u"/customers/g1/notes"_s;

// The order matters: index 0 in the select is u2 and index 1 is u3, which the tests choose by
// index.
QJsonObject assignees() {
    return QJsonObject{{"items", QJsonArray{QJsonObject{{"userId", "u2"}, {"name", "Данияр"}},
                                            QJsonObject{{"userId", "u3"}, {"name", "Мадина"}}}}};
}

// Entries in more replace those with the same key, so {"kind", "COMPLAINT"} turns the plain note
// into a complaint and keeps the rest.
QJsonObject note(const QString& id, const QJsonObject& more = {}) {
    QJsonObject n{{"id", id},
                  {"kind", "NOTE"},
                  {"text", "Просит звонить"},
                  {"authorName", "Айгерим"},
                  {"createdAt", "2025-10-02T11:00:00Z"}};
    for (auto it = more.begin(); it != more.end(); ++it)
        n.insert(it.key(), it.value());
    return n;
}

// These routes may be added after the card is made, because the assignees are asked for when the
// dialog opens and tasks are posted from it.
struct TaskCard : CardWindow {
    TaskCard() : CardWindow(kManager, fullGuest(u"g1"_s)) {
        f->server.on("GET", kAssignees, FakeResponse::json(assignees()));
        f->server.on("POST", kTasks, FakeResponse::json(QJsonObject{{"id", "t9"}}, 201));
    }
    // Opens the dialog and waits until both assignees are in the select. Choosing an index before
    // that would find no entry. False means the card or the list did not come in time.
    bool open() {
        if (!waitLoaded())
            return false;
        press(u"newCrmTask"_s);
        return tabroWaitFor([this] {
            auto* select = find<TabroSelect>(u"taskAssignee"_s);
            return select && select->combo()->count() == 2;
        }, kTabroTestWaitMs);
    }
    // Takes the last write, so wait for the POST first: last() on an empty list is not allowed.
    QJsonObject sent() const {
        return requestlog::writes(f->server, u"/crm/tasks"_s).last().json().toObject();
    }
};

// The notes are requested as the card loads, so their route has to go in through the script, ahead
// of the view. A handler, when given, wins and the fixed notes are ignored.
struct NotesCard : CardWindow {
    explicit NotesCard(const QJsonObject& notes, FakeHandler handler = {})
        : CardWindow(kManager, fullGuest(u"g1"_s), 1200, {}, [notes, handler](FakeServer& server) {
              if (handler)
                  server.on("GET", kNotes, handler);
              else
                  server.on("GET", kNotes, FakeResponse::json(notes));
          }) {}
    GuestNotesSection* section() const { return find<GuestNotesSection>(u"guestNotes"_s); }
    // Waited for apart from waitLoaded(), since the card and its notes come from separate requests
    // and may finish in either order.
    bool notesLoaded() const {
        return tabroWaitFor([this] { return section() && section()->notes().has_value(); }, kTabroTestWaitMs);
    }
};
} // namespace

class GuestCardDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The open dialog's captions follow a language change; the typed text and the focus stay.
    void taskCaptionsFollowTheLanguage() {
        TaskCard w;
        QVERIFY(w.open());
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // A QPointer turns null if the language change rebuilds the field, and kept then comes out
        // false instead of reading a deleted widget.
        const QPointer<QLineEdit> description = w.find<QLineEdit>(u"taskDescription"_s);
        QVERIFY(description);
        description->setFocus(Qt::MouseFocusReason);
        typeInto(description, u"Уточнить"_s);
        // Noted before the switch, to show at the end that re-wording the dialog asks the server
        // for nothing.
        const qsizetype sent = w.f->server.requests().size();
        const auto words = [](const QString& language) {
            const CrmTexts& t = stringsFor(language).crm();
            return QStringList{t.reasonLabel(), t.taskWhat(), t.assigneeLabel()};
        };
        setAppLanguage(u"kk"_s);
        // Texts and state are read while Kazakh is on, and Russian is put back before the checks.
        // A failed check leaves the function at once and would otherwise leave Kazakh on for the
        // tests that follow.
        const QStringList shown = shownTexts(&w.window);
        const bool kept = description && description->text() == u"Уточнить"_s && description->hasFocus();
        setAppLanguage(u"ru"_s);
        for (const QString& word : words(u"kk"_s))
            QVERIFY2(shown.contains(word), qPrintable(word));
        // The Russian captions must be gone too; finding the Kazakh ones alone would not show that
        // the old labels were replaced.
        for (const QString& word : words(u"ru"_s))
            QVERIFY2(!shown.contains(word), qPrintable(word));
        QVERIFY(kept);
        QCOMPARE(w.f->server.requests().size(), sent);
    }

    // The clock stands at 20:30 on 5 March in UTC+5. A day later is 20:30 on 6 March, sent as
    // 15:30 UTC, while the button shows just the date.
    void anUntouchedTaskIsDueADayAfterOpening() {
        TaskCard w;
        QVERIFY(w.open());
        QCOMPARE(w.text(u"taskDue"_s), u"Срок: 06.03.2026"_s);
        // Index 1 is the second assignee, u3, as the body below expects.
        w.choose(u"taskAssignee"_s, 1);
        w.type(u"taskDescription"_s, u"  Уточнить адрес  "_s);
        QTRY_VERIFY(w.enabled(u"saveTask"_s));
        w.press(u"saveTask"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasks));
        // The reason was not touched, so CALL is what the dialog starts with, and the description
        // arrives without its outer spaces.
        QCOMPARE(w.sent(), (QJsonObject{{"customerId", "g1"},
                                        {"reason", "CALL"},
                                        {"description", "Уточнить адрес"},
                                        {"assigneeUserId", "u3"},
                                        {"dueAt", "2026-03-06T15:30:00.000Z"}}));
        // The key lets a server recognise a repeated POST as the same one. Its value differs from
        // run to run, so the test checks that it is there.
        QVERIFY(!requestlog::writes(w.f->server, u"/crm/tasks"_s).last().header("Idempotency-Key").isEmpty());
        // Created: the dialog closes and the card reloads.
        QTRY_VERIFY(!w.find(u"saveTask"_s));
        // The first read was the card's opening load, so the second is the reload after the task
        // was created.
        QVERIFY(w.f->server.waitForRequest("GET", CardWindow::cardPath(u"g1"_s), 2));
    }

    // A picked day carries no time, so the dialog sets 18:00 in the user's zone; an untouched due
    // moment keeps the time of opening instead.
    void aPickedDayIsDueAt18Local() {
        TaskCard w;
        QVERIFY(w.open());
        // Index 3 in the reason select is COMPLAINT, checked in the body at the end.
        w.choose(u"taskReason"_s, 3);
        w.press(u"taskDue"_s);
        QTRY_VERIFY(w.find<QCalendarWidget>(u"datePickerCalendar"_s));
        auto* calendar = w.find<QCalendarWidget>(u"datePickerCalendar"_s);
        // Today (though 18:00 has passed here) to a year on; nothing outside.
        QCOMPARE(calendar->minimumDate(), QDate(2026, 3, 5));
        QCOMPARE(calendar->maximumDate(), QDate(2027, 3, 5));
        // One day beyond either end is tried. The calendar does not take such a date, so its
        // selection stays different.
        for (const QDate& outside : {QDate(2026, 3, 4), QDate(2027, 3, 6)}) {
            calendar->setSelectedDate(outside);
            QVERIFY(calendar->selectedDate() != outside);
        }
        calendar->setSelectedDate(QDate(2026, 3, 5));
        // The day reaches the task with this button; selecting it in the calendar is not enough.
        w.press(u"datePickerDone"_s);
        QTRY_COMPARE(w.text(u"taskDue"_s), u"Срок: 05.03.2026"_s);
        w.choose(u"taskAssignee"_s, 0);
        w.type(u"taskDescription"_s, u"Жалоба на курьера"_s);
        w.press(u"saveTask"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasks));
        // 18:00 on 5 March in UTC+5 is 13:00 UTC.
        QCOMPARE(w.sent().value("dueAt"), QJsonValue("2026-03-05T13:00:00.000Z"));
        QCOMPARE(w.sent().value("reason"), QJsonValue("COMPLAINT"));
    }

    void saveNeedsThreeCharactersAndAnAssignee() {
        TaskCard w;
        QVERIFY(w.open());
        w.type(u"taskDescription"_s, u"Позвонить гостю"_s);
        QVERIFY(!w.enabled(u"saveTask"_s)); // nobody chosen
        w.choose(u"taskAssignee"_s, 0);
        QVERIFY(w.enabled(u"saveTask"_s));
        // The length is counted after trimming: "Ок" has two characters, the six spaces have none,
        // and " Ок! " has exactly the three needed.
        w.type(u"taskDescription"_s, u"Ок"_s);
        QVERIFY(!w.enabled(u"saveTask"_s));
        w.type(u"taskDescription"_s, u"      "_s);
        QVERIFY(!w.enabled(u"saveTask"_s));
        w.type(u"taskDescription"_s, u" Ок! "_s);
        QVERIFY(w.enabled(u"saveTask"_s));
    }

    void aRefusalKeepsTheDialogAndBackReloadsNothing() {
        TaskCard w;
        QVERIFY(w.open());
        // A queued answer is used once, ahead of the standing 201 route, so this POST alone is
        // refused.
        w.f->server.queue("POST", kTasks,
                          FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Срок в прошлом"_s));
        w.choose(u"taskAssignee"_s, 1);
        w.type(u"taskDescription"_s, u"Уточнить адрес"_s);
        w.press(u"saveTask"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kTasks));
        // The button comes back on once the refusal is handled, so the checks below see the dialog
        // in its settled state.
        QTRY_VERIFY(w.enabled(u"saveTask"_s));
        QCOMPARE(w.text(u"taskDescription"_s), u"Уточнить адрес"_s);
        QCOMPARE(w.need<TabroSelect>(u"taskAssignee"_s)->combo()->currentIndex(), 1);
        // Counted just before Back is pressed, so a difference later could come from nothing but
        // closing the dialog.
        const int reads = w.cardReads();
        QCOMPARE(w.text(u"formCancel"_s), u"Назад"_s);
        w.press(u"formCancel"_s);
        QTRY_VERIFY(!w.find(u"saveTask"_s));
        // Reads are compared after the client's requests are answered, so that a reload started by
        // Back would be in the count.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.cardReads(), reads);
    }

    void theTaskDialogClosedWhileAssigneesLoad() {
        TaskCard w;
        QVERIFY(w.waitLoaded());
        FakeHold gate;
        // Set after the card has loaded and before the dialog opens, so the assignee list is the
        // request held back.
        w.f->server.on("GET", kAssignees, FakeResponse::json(assignees()).held(gate));
        w.press(u"newCrmTask"_s);
        QVERIFY(w.f->server.waitForRequest("GET", kAssignees));
        w.press(u"formCancel"_s);
        QTRY_VERIFY(!w.find(u"saveTask"_s));
        // The dialog is already closed and now the card goes too, so the late list finds neither
        // of them.
        delete w.view;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // Work the late answer may have put on the event queue also gets its turn before the test
        // ends.
        QVERIFY(queuedWorkDone());
    }

    // Chips and the toggle appear for counts above zero: two no-shows give a chip, while no
    // complaints and no hidden notes give neither chip nor toggle.
    void countersAndNoNotes() {
        NotesCard w(notesAnswer({}, 2, 0, 0));
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        QTRY_VERIFY(w.find<TabroChip>(u"noShowCount"_s));
        QCOMPARE(w.need<TabroChip>(u"noShowCount"_s)->text(), u"Не забрал заказ: 2"_s);
        QCOMPARE(w.need<TabroChip>(u"noShowCount"_s)->tone(), TabroStatus::problem);
        QVERIFY(!w.find(u"complaintCount"_s));
        QCOMPARE(w.text(u"noNotes"_s), u"Заметок нет"_s);
        QVERIFY(!w.find(u"toggleHiddenNotes"_s));
    }

    void theHiddenToggle() {
        // The server decides by the hidden query: n1 alone without it, n1 and the hidden n2 with
        // it. The hidden count of 3 is the same both ways, and the toggle shows that count, not
        // the length of the list.
        NotesCard w({}, [](const FakeRequest& r) {
            const bool hidden = r.query.queryItemValue(u"hidden"_s) == u"true";
            return FakeResponse::json(notesAnswer(
                hidden ? QJsonArray{note(u"n1"_s), note(u"n2"_s, {{"hiddenAt", "2025-12-01T10:00:00Z"},
                                                                  {"hiddenReason", "Ошибка оператора"}})}
                       : QJsonArray{note(u"n1"_s, {{"kind", "COMPLAINT"}, {"text", "<i>холодная</i>"}})},
                0, 1, 3));
        });
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        QTRY_COMPARE(w.text(u"toggleHiddenNotes"_s), u"Показать скрытые (3)"_s);
        QVERIFY(w.find(u"hideNote-n1"_s));
        w.press(u"toggleHiddenNotes"_s);
        // The first GET loaded the notes with the card; the second is the toggle asking again,
        // this time with hidden=true.
        QVERIFY(w.f->server.waitForRequest("GET", kNotes, 2));
        QCOMPARE(requestlog::to(w.f->server, kNotes).last().query.queryItemValue(u"hidden"_s), u"true"_s);
        QTRY_COMPARE(w.text(u"toggleHiddenNotes"_s), u"Без скрытых"_s);
        QTRY_VERIFY(w.find(u"guestNote-n2"_s));
        // A hidden note tells why and cannot be hidden again.
        QVERIFY(!w.find(u"hideNote-n2"_s));
        // The reason sits in one of several labels inside the note's box, so all their texts are
        // gathered and searched.
        QStringList texts;
        for (const QLabel* l : w.need(u"guestNote-n2"_s)->findChildren<QLabel*>())
            texts << l->text();
        QVERIFY2(texts.contains(u"Скрыта 01.12.2025: Ошибка оператора"_s), qPrintable(texts.join(u'|')));
    }

    // A new language re-words the notes in place: the notes, chips and buttons stay.
    void notesFollowTheLanguageInPlace() {
        NotesCard w(notesAnswer({note(u"n1"_s, {{"kind", "COMPLAINT"}})}, 2, 1, 3));
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        QTRY_VERIFY(w.find(u"guestNote-n1"_s));
        // These pointers go null if the section is rebuilt, which tells re-worded widgets from new
        // ones with the same names.
        const QPointer<QWidget> noteBox = w.find(u"guestNote-n1"_s);
        const QPointer<TabroChip> chip = w.find<TabroChip>(u"noShowCount"_s);
        QVERIFY(chip);
        // As everything is compared after Russian is back, each Kazakh text is copied out first.
        setAppLanguage(u"kk"_s);
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        const bool kept = noteBox && w.find(u"guestNote-n1"_s) == noteBox && w.find<TabroChip>(u"noShowCount"_s) == chip;
        const QString chipText = chip ? chip->text() : QString();
        const QString hideTip = w.need(u"hideNote-n1"_s)->toolTip();
        const QString toggle = w.text(u"toggleHiddenNotes"_s);
        QStringList lines;
        for (const QLabel* l : noteBox->findChildren<QLabel*>())
            lines << l->text();
        setAppLanguage(u"ru"_s);
        QVERIFY(kept);
        // The counts must survive the change of language: 2 in the chip and 3 in the toggle come
        // from the notes answer, not from a new request.
        QCOMPARE(chipText, kk.noShows(2));
        QCOMPARE(hideTip, kk.hideNote());
        QCOMPARE(toggle, kk.showHidden(3));
        QVERIFY2(lines.contains(kk.noteKind(u"COMPLAINT"_s)), qPrintable(lines.join(u'|')));
        // The way back re-words the section as well, so the Russian toggle returns with its count.
        QCOMPARE(w.text(u"toggleHiddenNotes"_s), u"Показать скрытые (3)"_s);
    }

    void hidingNeedsSixCharacters() {
        NotesCard w(notesAnswer({note(u"n1"_s)}));
        // The path names the note, not the guest, as hiding works on the note's own id.
        w.f->server.on("POST", kCrmBase + u"/customer-notes/n1/hide"_s, FakeResponse::json(QJsonObject{}));
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        QTRY_VERIFY(w.find(u"hideNote-n1"_s));
        w.press(u"hideNote-n1"_s);
        QTRY_VERIFY(w.find(u"reason"_s));
        // Trimmed, "дубль" has five characters and is too short; "дубли!" has six, which is just
        // enough.
        w.type(u"reason"_s, u" дубль "_s);
        QVERIFY(!w.enabled(u"confirmReason"_s));
        w.type(u"reason"_s, u" дубли! "_s);
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kCrmBase + u"/customer-notes/n1/hide"_s));
        QCOMPARE(requestlog::writes(w.f->server).last().json().toObject(),
                 (QJsonObject{{"reason", "дубли!"}}));
        // The second read of the notes shows that the list is refreshed after hiding.
        QVERIFY(w.f->server.waitForRequest("GET", kNotes, 2));
    }

    // The dialog sends the note itself: a refusal leaves it open with the text.
    void aFailedNoteKeepsItsText() {
        NotesCard w(notesAnswer({}));
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        // The queued failure answers the first POST, and the standing route lets the second one
        // through.
        w.f->server.queue("POST", kNotes, FakeResponse::error(500, u"INTERNAL"_s, u"Сбой"_s));
        w.f->server.on("POST", kNotes, FakeResponse::json(QJsonObject{{"id", "n5"}}, 201));
        QTRY_VERIFY(w.find(u"addGuestNote"_s));
        w.press(u"addGuestNote"_s);
        QTRY_VERIFY(w.find<QPlainTextEdit>(u"noteText"_s));
        auto* field = w.find<QPlainTextEdit>(u"noteText"_s);
        QVERIFY(!w.enabled(u"saveNote"_s));
        // Spaces alone count as an empty note, so the button stays off.
        field->setPlainText(u"   "_s);
        QVERIFY(!w.enabled(u"saveNote"_s));
        // The field cuts a longer text to 1000 characters, even when it is set in one go.
        field->setPlainText(QString(1200, u'я'));
        QCOMPARE(field->toPlainText().size(), 1000);
        field->setPlainText(u"  Просит звонить, а не писать  "_s);
        w.press(u"saveNote"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kNotes));
        QTRY_VERIFY(w.enabled(u"saveNote"_s));
        // The typed text keeps its outer spaces after the refusal. Trimming applies to what is
        // sent, as the second POST shows.
        QCOMPARE(w.find<QPlainTextEdit>(u"noteText"_s)->toPlainText(), u"  Просит звонить, а не писать  "_s);
        w.press(u"saveNote"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kNotes, 2));
        QCOMPARE(requestlog::writes(w.f->server, u"/notes"_s).last().json().toObject(),
                 (QJsonObject{{"text", "Просит звонить, а не писать"}}));
        QTRY_VERIFY(!w.find(u"noteText"_s));
        QVERIFY(w.f->server.waitForRequest("GET", kNotes, 2));
    }

    void notesClosedMidRequest() {
        FakeHold gate;
        // The lambda holds its own copy of the gate, and the test releases it through the local
        // one.
        NotesCard w({}, [gate](const FakeRequest&) {
            return FakeResponse::json(notesAnswer({note(u"n1"_s)})).held(gate);
        });
        QVERIFY(w.waitLoaded());
        // The card loads without waiting for its notes, so they are still on the way when the view
        // is deleted.
        QVERIFY(w.f->server.waitForRequest("GET", kNotes));
        delete w.view;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
    }

    void theNoteDialogClosedWhileItSends() {
        NotesCard w(notesAnswer({}));
        QVERIFY(w.waitLoaded());
        QVERIFY(w.notesLoaded());
        // The gate comes in after the notes have loaded, so the POST is what it holds.
        FakeHold gate;
        w.f->server.on("POST", kNotes, FakeResponse::json(QJsonObject{{"id", "n5"}}, 201).held(gate));
        QTRY_VERIFY(w.find(u"addGuestNote"_s));
        w.press(u"addGuestNote"_s);
        QTRY_VERIFY(w.find<QPlainTextEdit>(u"noteText"_s));
        w.find<QPlainTextEdit>(u"noteText"_s)->setPlainText(u"Просит звонить"_s);
        w.press(u"saveNote"_s);
        QVERIFY(w.f->server.waitForRequest("POST", kNotes));
        // The whole card goes while its note dialog is still open and sending, so the answer
        // returns to a dialog that no longer exists.
        delete w.view;
        gate.release();
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(queuedWorkDone());
    }
};

TABRO_TEST(GuestCardDialogsTest)
#include "guest_card_dialogs_test.moc"
