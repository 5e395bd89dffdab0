// The opening-balance editor through the fake server: its day, save and replace, the check,
// the item picker, the file import, and a change of language in place.

#include "app_language.h"
#include "app_theme.h"
#include "i18n/stock/stock_texts.h"
#include "opening_fixture.h"
#include "shown_texts.h"
#include "test_main.h"
#include "ui/finance/finance_common.h"
#include "ui/menu/menu_rows.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>

namespace {

// A stored draft as the server would return it, for the tests that open the editor on an existing
// document. Its version 4 is what the save must send back as If-Match, its time falls on 2 March
// in Almaty although the UTC date is 1 March, and its second line names an item that can no longer
// be edited.
QJsonObject draft() {
    return QJsonObject{{"id", "ob7"},
                       {"version", 4},
                       {"status", "DRAFT"},
                       {"type", "OPENING_BALANCE"},
                       {"occurredAt", "2025-03-01T19:00:00Z"},
                       {"comment", "Пересчёт"},
                       {"lines", QJsonArray{QJsonObject{{"itemId", "i-flour"},
                                                        {"itemName", "Мука"},
                                                        {"inputQty", "2.5"},
                                                        {"inputUnit", "kg"},
                                                        {"inputUnitPrice", "450"}},
                                            QJsonObject{{"itemId", "i-gone"},
                                                        {"itemName", "Старое"},
                                                        {"inputQty", "1"},
                                                        {"inputUnit", "pcs"},
                                                        {"inputUnitPrice", "10"}}}}};
}

} // namespace

// Each test creates the clock before the fixture, opens the editor, drives widgets by object name
// and then reads the editor's state or the requests the fake server got. Dates are compared with
// constants, such as 10 March 2025 as the last day of the calendar, so they hold only while the
// editor's today is fixed. Lines are numbered from zero in names such as removeLine-1.
class OpeningEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new language re-texts the editor where it stands, a new theme re-colours it: the
    // comment typed, its focus and the lines stay in the same widgets, the title, the panels and
    // the buttons read in the new language, the lines' texts take the new inks, nothing is sent.
    void aSwitchKeepsTheCommentAndTheLines_data() {
        // The flag goes to switchThemeOrLanguage and also picks which checks run at the end:
        // colours for true, wording for false.
        QTest::addColumn<bool>("theme");
        QTest::newRow("language") << false;
        QTest::newRow("theme") << true;
    }
    void aSwitchKeepsTheCommentAndTheLines() {
        QFETCH(bool, theme);
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"30"_s, u"60,5"_s);
        // A QPointer turns null when its widget is destroyed. Together with a second lookup by
        // name after the switch, this tells a widget that stayed from a new one created under the
        // same name.
        const QPointer<QPlainTextEdit> comment = o.e.find<QPlainTextEdit>(u"documentComment"_s);
        const QPointer<QLabel> total = o.e.find<QLabel>(u"openingTotal"_s);
        const QPointer<QLabel> hint = o.e.find<QLabel>(u"importHint"_s);
        QVERIFY(comment && total && hint);
        comment->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(comment, u"h178"_s);
        QTRY_VERIFY(comment->hasFocus());
        // Taken before the switch, since afterwards the old wording can no longer be read from the
        // widgets.
        const QString title = o.e.text(u"editorTitle"_s);
        const QString save = o.e.find<TabroButton>(u"saveDocument"_s)->params().label;
        const qsizetype sent = o.e.f->server.requests().size();

        // The handle has to live until the function returns. As an unnamed temporary it would be
        // destroyed at the end of this statement, before the checks below have run.
        const std::shared_ptr<void> switchedBack = switchThemeOrLanguage(theme);
        // Work queued by the switch runs before the pointers are looked at, so a late rebuild
        // would still be noticed.
        QVERIFY(queuedWorkDone());
        QVERIFY(comment && comment == o.e.find<QPlainTextEdit>(u"documentComment"_s));
        QCOMPARE(comment->toPlainText(), u"h178"_s);
        QVERIFY(comment->hasFocus());
        QVERIFY(total && total == o.e.find<QLabel>(u"openingTotal"_s));
        QVERIFY(hint && hint == o.e.find<QLabel>(u"importHint"_s));
        if (theme) {
            // The theme is read after the switch, so the expected ink is the new one; a label
            // still holding its old palette fails here.
            QCOMPARE(total->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
            QCOMPARE(hint->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        } else {
            QVERIFY(o.e.text(u"editorTitle"_s) != title);
            QVERIFY(o.e.find<TabroButton>(u"saveDocument"_s)->params().label != save);
        }
        // 30 × 60.5 = 1815.00, so the line added before the switch still counts in the total, for
        // a theme and a language alike.
        QCOMPARE(o.e.text(u"openingTotal"_s), tenge(u"1815.00"_s));
        QCOMPARE(o.e.f->server.requests().size(), sent);
    }

    // Runs twice with a fresh fixture: once leaving the day alone, once picking the day before. A
    // day left at today is omitted from the body instead of being sent.
    void aNewDocumentSendsItsDayOnlyWhenNotToday() {
        for (const bool yesterday : {false, true}) {
            EditorClock clock;
            OpeningFixture o;
            o.open();
            // A new document without lines cannot be saved; adding the first line below is what
            // makes the save possible.
            QVERIFY(!o.e.enabled(u"saveDocument"_s));
            o.addLine(u"i-egg"_s, u"30"_s, u"60,5"_s);
            QCOMPARE(o.e.text(u"openingTotal"_s), tenge(u"1815.00"_s));
            if (yesterday) {
                QVERIFY(o.e.press(u"openingDate"_s));
                QTRY_VERIFY(o.e.shown(u"datePickerCalendar"_s));
                auto* calendar = o.e.find<QCalendarWidget>(u"datePickerCalendar"_s);
                // The picker allows exactly one year back and nothing after today: 10 March 2024
                // to 10 March 2025.
                QCOMPARE(calendar->minimumDate(), QDate(2024, 3, 10));
                QCOMPARE(calendar->maximumDate(), QDate(2025, 3, 10));
                // Selecting a date changes the calendar alone. The day reaches the editor's date
                // field through the Done button, which is why the field's text is waited for
                // afterwards.
                calendar->setSelectedDate(QDate(2025, 3, 9));
                QVERIFY(o.e.press(u"datePickerDone"_s));
                QTRY_COMPARE(o.e.text(u"openingDate"_s), u"09.03.2025"_s);
            }
            // The spaces around the text are there to be trimmed: the body must carry the comment
            // without them.
            o.e.find<QPlainTextEdit>(u"documentComment"_s)->setPlainText(u"  перед запуском  "_s);
            o.e.save();
            o.e.waitClosed();
            const QJsonObject body = o.e.sentBody();
            QCOMPARE(body.value("type").toString(), u"OPENING_BALANCE"_s);
            QCOMPARE(body.value("warehouseId").toString(), u"w1"_s);
            QCOMPARE(body.value("comment").toString(), u"перед запуском"_s);
            // The price typed with a comma as 60,5 is sent as the string 60.5. Quantities and
            // prices travel as strings, and the unit comes from the item, as none was typed.
            QCOMPARE(body.value("lines").toArray(),
                     (QJsonArray{QJsonObject{{"itemId", "i-egg"}, {"qty", "30"}, {"unit", "pcs"}, {"unitPrice", "60.5"}}}));
            // The day is sent as its local midnight in UTC: 9 March 00:00 at UTC+5 is 8 March
            // 19:00, so the date in the body is a day earlier than the one on screen.
            if (yesterday)
                QCOMPARE(body.value("occurredAt").toString(), u"2025-03-08T19:00:00.000Z"_s);
            else
                QVERIFY(!body.contains("occurredAt"));
            // The editor closes with the document from the server's answer, so the id is compared
            // with the saved draft and not with anything typed here.
            QCOMPARE(o.e.result->value()->document.id, kSavedDraft.value("id").toString());
        }
    }

    // A pasted comment is cut at 1000 characters, in the field and in what is sent.
    void aLongCommentIsCutAtItsLimit() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
        auto* comment = o.e.find<QPlainTextEdit>(u"documentComment"_s);
        // Setting the text from code sends no key events, so the limit has to work on the text
        // itself: of 1200 characters the last 200 are dropped.
        comment->setPlainText(QString(1200, u'я'));
        QCOMPARE(comment->toPlainText(), QString(1000, u'я'));
        o.e.save();
        o.e.waitClosed();
        QCOMPARE(o.e.sentBody().value("comment").toString(), QString(1000, u'я'));
    }

    // Saving an opened draft replaces its lines through PUT under the version it was read with, so
    // a draft changed elsewhere in the meantime can be refused by the server.
    void anExistingDraftReplacesItsLinesUnderItsVersion() {
        EditorClock clock;
        OpeningFixture o;
        o.open(draft());
        const QList<QLabel*> labels = o.e.window->findChildren<QLabel*>();
        // The note is looked for by its text among all labels of the window, so the check does not
        // depend on where it stands.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [&](QLabel* l) {
            return l->text() == Strings::of(o.editor).stock().draftLines();
        }));
        // An opened draft offers neither a comment nor a day to edit, and the PUT checked below
        // carries nothing but the lines.
        QVERIFY(!o.e.find<QWidget>(u"documentComment"_s));
        QVERIFY(!o.e.find<QWidget>(u"openingDate"_s));
        // 1 March 19:00 UTC is midnight of 2 March in Almaty, so the editor must convert the time
        // before taking the date.
        QCOMPARE(o.editor->day(), QDateTime(QDate(2025, 3, 2), QTime(0, 0), QTimeZone("Asia/Almaty")));
        // An item no longer active cannot be opened, only removed.
        QVERIFY(o.e.press(u"editLine-1"_s)); // a dialog would open within the press
        QVERIFY(!o.e.shown(u"lineQty"_s));
        QVERIFY(o.e.press(u"removeLine-1"_s));
        QTRY_COMPARE(o.editor->lines().size(), 1);
        o.e.save();
        o.e.waitClosed();
        const QList<FakeRequest> puts = o.e.f->server.requests("PUT", kBase + "/stock-documents/ob7/lines");
        QCOMPARE(puts.size(), 1);
        // Version 4 is sent in double quotes, the form HTTP requires of an entity tag in If-Match.
        QCOMPARE(puts.first().header("If-Match"), QByteArray("\"4\""));
        QCOMPARE(puts.first().json().toObject(),
                 (QJsonObject{{"lines", QJsonArray{QJsonObject{
                                            {"itemId", "i-flour"}, {"qty", "2.5"}, {"unit", "kg"}, {"unitPrice", "450"}}}}}));
    }

    void aVersionConflictKeepsTheLines() {
        EditorClock clock;
        OpeningFixture o([](FakeServer& server) {
            // This answer stays in force for the whole test, so any PUT of the lines is refused as
            // stale.
            server.on("PUT", kBase + "/stock-documents/*/lines", FakeResponse::error(409, u"CONFLICT"_s, u"stale"_s));
        });
        o.open(draft());
        o.e.save();
        // The error and the end of saving are waited for separately, so the checks below do not
        // depend on which of them comes first.
        QTRY_VERIFY(o.e.shown(u"errorText"_s));
        QTRY_VERIFY(!o.editor->saving());
        QCOMPARE(o.editor->lines().size(), 2);
        QVERIFY(o.e.enabled(u"saveDocument"_s));
        // The result stays unset while the editor is open, so a refused save must not have closed
        // it or handed a document back.
        QVERIFY(!o.e.result->has_value());
    }

    // After a failed create the client cannot know whether the server stored the draft. The retry
    // therefore repeats the same Idempotency-Key, which lets the server recognise it, and a PATCH
    // then brings the one draft up to the lines as they stand now.
    void aCreateSavedAgainKeepsItsKeyAndUpdatesTheOneDraft() {
        EditorClock clock;
        OpeningFixture o([](FakeServer& server) {
            // A queued answer is used once: the first POST fails, and the second gets the
            // fixture's usual answer.
            server.queue("POST", kBase + "/stock-documents", FakeResponse::error(500, u"INTERNAL"_s));
        });
        o.open();
        o.addLine(u"i-egg"_s, u"30"_s, u"60"_s);
        o.e.save();
        QTRY_VERIFY(o.e.shown(u"errorText"_s));
        QTRY_VERIFY(o.e.enabled(u"saveDocument"_s));
        QCOMPARE(o.editor->lines().size(), 1);
        // The draft changes between the two attempts. The repeated key still belongs to the first
        // attempt, so the new line has to arrive by the PATCH, which must hold both lines.
        o.addLine(u"i-flour"_s, u"2"_s, u"450"_s);
        o.e.save();
        o.e.waitClosed();
        const QList<FakeRequest> posts = o.e.f->server.requests("POST", kBase + "/stock-documents");
        QCOMPARE(posts.size(), 2);
        // Two missing headers would also compare equal, so the key is first checked to be there.
        QVERIFY(!posts[0].header("Idempotency-Key").isEmpty());
        QCOMPARE(posts[1].header("Idempotency-Key"), posts[0].header("Idempotency-Key"));
        const QList<FakeRequest> patches = o.e.f->server.requests("PATCH", kBase + "/stock-documents/d9");
        QCOMPARE(patches.size(), 1);
        QCOMPARE(patches.first().json().toObject().value("lines").toArray().size(), 2);
    }

    // Two flour items and an egg are checked, and the mark must land on the line of the blocked
    // item alone. Matching by a shared name instead of the id could mark the wrong flour.
    void theCheckMarksBlockedItemsById() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-flour"_s, u"1"_s, u"1"_s);
        o.addLine(u"i-flour2"_s, u"1"_s, u"1"_s);
        o.addLine(u"i-egg"_s, u"1"_s, u"1"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.e.shown(u"checkResult"_s));
        // One movements request of limit 1 per line whose item has a balance; none for the egg.
        const QList<FakeRequest> asked = o.movementRequests();
        QCOMPARE(asked.size(), 2);
        for (const FakeRequest& r : asked) {
            QCOMPARE(r.query.queryItemValue("limit"), u"1"_s);
            QCOMPARE(r.query.queryItemValue("warehouseId"), u"w1"_s);
        }
        // Balances are asked with the empty ones included. Movements are asked only for items
        // found there, so an item missing from this answer would go without that second check.
        QCOMPARE(o.e.f->server.requests("GET", kBase + "/stock/balances").first().query.queryItemValue("includeEmpty"),
                 u"true"_s);
        QVERIFY(!o.e.find<QWidget>(u"blocked-0"_s));
        QVERIFY(o.e.shown(u"blocked-1"_s));
        QVERIFY(!o.e.find<QWidget>(u"blocked-2"_s));
        QCOMPARE(o.editor->checkResult()->blockedNames, QStringList{u"Мука"_s});
        // Any change to the lines drops the result and its marks.
        QVERIFY(o.e.press(u"removeLine-2"_s));
        QTRY_VERIFY(!o.e.shown(u"checkResult"_s));
        QVERIFY(!o.e.find<QWidget>(u"blocked-1"_s));
    }

    // A new language words the lines, their marks and the check's notice in place.
    void aLanguageSwitchKeepsTheCheckedLines() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-flour"_s, u"1"_s, u"1"_s);
        o.addLine(u"i-flour2"_s, u"1"_s, u"1"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.e.shown(u"blocked-1"_s));
        // Guarded pointers again: the tile, its mark, the hint and the notice must survive the
        // switch as the same objects.
        const QPointer<QWidget> tile = o.e.find<QWidget>(u"editLine-1"_s);
        const QPointer<QLabel> blocked = o.e.find<QLabel>(u"blocked-1"_s);
        const QPointer<QLabel> hint = o.e.find<QLabel>(u"importHint"_s);
        const QPointer<QWidget> notice = o.e.find<QWidget>(u"checkResult"_s);
        QVERIFY(tile && blocked && hint && notice);
        const QStringList russian = shownTexts(tile);

        // Kept in a named variable so that the new language is not given up before the checks
        // below.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // Widgets passed to deleteLater are destroyed here. Without this step a replaced widget
        // would still be alive, its pointer would not be null, and a rebuild could go unnoticed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The expected words come straight from the language's own texts and not from the editor,
        // so an editor that still uses the old language cannot agree with itself.
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QVERIFY(tile && tile == o.e.find<QWidget>(u"editLine-1"_s) && blocked && hint && notice &&
                notice == o.e.find<QWidget>(u"checkResult"_s));
        QCOMPARE(blocked->text(), kk.blockedLine());
        QCOMPARE(hint->text(), kk.tableHint());
        QVERIFY(shownTexts(notice).contains(kk.blockedTitle()));
        QVERIFY(shownTexts(tile) != russian);
        QCOMPARE(o.e.find<QWidget>(u"removeLine-1"_s)->toolTip(), kk.removeItem());
        QCOMPARE(o.e.find<TabroButton>(u"checkOpening"_s)->params().label, kk.check());
    }

    // An empty document yields a result flagged as empty, and lines whose items have no balance
    // are summed without asking for movements.
    void aCheckWithoutCandidatesAsksNoMovements() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.editor->checkResult().has_value());
        QVERIFY(o.editor->checkResult()->empty);
        // A change to the lines drops the first result, so the wait after the next press is for
        // the new check and does not pass on the old one.
        o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.editor->checkResult().has_value());
        QVERIFY(!o.editor->checkResult()->empty);
        // 2 × 100 = 200.00, kept as a string with two decimals.
        QCOMPARE(o.editor->checkResult()->sum, u"200.00"_s);
        QVERIFY(o.movementRequests().isEmpty());
    }

    void aFailedCheckKeepsTheEarlierResult() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.editor->checkResult().has_value());
        // Queued after the first check has finished, so that the second one meets the error.
        o.e.f->server.queue("GET", kBase + "/stock/balances", FakeResponse::error(500, u"INTERNAL"_s));
        QVERIFY(o.e.press(u"checkOpening"_s));
        QTRY_VERIFY(o.e.shown(u"errorText"_s));
        // The result is read after the check has ended; read earlier, it could still be cleared by
        // the failing check.
        QTRY_VERIFY(!o.editor->checking());
        QVERIFY(o.editor->checkResult().has_value());
    }

    void thePickerDisablesItemsAlreadyInTheDocument() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
        QVERIFY(o.e.press(u"addLine"_s));
        QTRY_VERIFY(o.e.shown(u"pick-i-flour"_s));
        // An item already used stays in the list but cannot be picked, so one item does not get
        // two lines.
        QVERIFY(!o.e.find<QWidget>(u"pick-i-egg"_s)->isEnabled());
        // A code finds an item too.
        o.e.find<SearchField>(u"pickSearch"_s)->findChild<QLineEdit*>()->setText(u"m2"_s);
        QTRY_VERIFY(!o.e.shown(u"pick-i-flour"_s));
        QVERIFY(o.e.shown(u"pick-i-flour2"_s));
        o.e.find<SearchField>(u"pickSearch"_s)->findChild<QLineEdit*>()->setText(u"нет такого"_s);
        QTRY_VERIFY(o.e.shown(u"pickNothing"_s));
        // Cancelling adds nothing: the line count below is still the one from before the picker
        // opened.
        QVERIFY(o.e.press(u"pickCancel"_s));
        QTRY_VERIFY(!o.e.shown(u"pickCancel"_s));
        QCOMPARE(o.editor->lines().size(), 1);
    }

    void theLineDialog() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        // Grams start in kilograms; the sum waits for both numbers.
        o.e.addItem(u"i-flour"_s, u"1,5"_s);
        QCOMPARE(o.e.selected(u"lineUnit"_s), Strings::of(o.editor).stock().unit(u"kg"_s));
        QCOMPARE(o.e.text(u"lineSumPreview"_s), Strings::of(o.editor).stock().sumLater());
        QVERIFY(!o.e.enabled(u"saveLine"_s));
        // 1.5 × 0.333 = 0.4995, which the preview rounds to 0.50.
        o.e.type(u"linePrice"_s, u"0,333"_s);
        QCOMPARE(o.e.text(u"lineSumPreview"_s), Strings::of(o.editor).stock().sumIs(money(u"0.50"_s)));
        // Five decimals are too many for a price and block the button; the four in 0,3330 below
        // are accepted.
        o.e.type(u"linePrice"_s, u"0,00001"_s);
        QVERIFY(!o.e.enabled(u"saveLine"_s));
        o.e.type(u"linePrice"_s, u"0,3330"_s);
        o.e.confirmLine();
        // The comma becomes a point, but the trailing zero stays: the price is kept as typed text
        // and not turned into a number and back.
        QCOMPARE(o.editor->lines().first().unitPrice, u"0.3330"_s);
        QCOMPARE(o.editor->lines().first().qty, u"1.5"_s);

        // Expiry is required for an item that tracks it; a lot number is not.
        o.e.addItem(u"i-milk"_s, u"2"_s);
        o.e.type(u"linePrice"_s, u"300"_s);
        QVERIFY(o.e.shown(u"lineLot"_s));
        // Quantity and price are both filled in by now, so the missing expiry date is what holds
        // the button back.
        QVERIFY(!o.e.enabled(u"saveLine"_s));
        QVERIFY(o.e.press(u"lineExpiry"_s));
        QTRY_VERIFY(o.e.shown(u"datePickerCalendar"_s));
        o.e.find<QCalendarWidget>(u"datePickerCalendar"_s)->setSelectedDate(QDate(2025, 4, 1));
        QVERIFY(o.e.press(u"datePickerDone"_s));
        QTRY_VERIFY(o.e.enabled(u"saveLine"_s));
        o.e.confirmLine();
        const StockDraftLine milk = o.editor->lines().at(1);
        QCOMPARE(milk.expiryDate, u"2025-04-01"_s);
        QCOMPARE(milk.unit, u"l"_s);
        // The lot number left blank stays unset and does not turn into an empty string.
        QVERIFY(!milk.lotNo);
    }

    // Back closes the editor at once with nothing, the typed lines and all: it asks nothing and
    // sends nothing.
    void backLeavesAtOnce() {
        EditorClock clock;
        OpeningFixture o;
        o.open();
        o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
        const qsizetype sent = o.e.f->server.requests().size();
        QVERIFY(o.e.press(u"editorBack"_s));
        o.e.waitClosed();
        // The result has two levels: the outer value is set once the editor has closed, and the
        // inner one holds a document only after a save. Leaving by Back sets the outer and leaves
        // the inner empty.
        QVERIFY(!o.e.result->value().has_value());
        QCOMPARE(o.e.f->server.requests().size(), sent);
    }

    // Destroys the window while a check or a save awaits its answer; work that resumes later must
    // not touch the editor that is gone.
    void closedMidCheckAndMidSave() {
        for (const bool saving : {false, true}) {
            EditorClock clock;
            OpeningFixture o([](FakeServer& server) {
                // The delay holds back the start of the answer by 400 ms, which leaves time to
                // destroy the window while the call is open.
                server.on("GET", kBase + "/stock/balances",
                          FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).delayHead(400));
                server.on("POST", kBase + "/stock-documents", FakeResponse::json(kSavedDraft, 201).delayHead(400));
            });
            o.open();
            o.addLine(u"i-egg"_s, u"2"_s, u"100"_s);
            if (saving)
                o.e.save();
            else
                QVERIFY(o.e.press(u"checkOpening"_s));
            // The request must have reached the server and the editor must still be busy;
            // otherwise the window could go before the call starts or after it ends.
            QTRY_VERIFY(o.e.f->server.requests().size() > 3 && (saving ? o.editor->saving() : o.editor->checking()));
            o.e.window.reset();
            QVERIFY(!o.editor);
            // The client outlives the window, so it can be asked when no call is left. The events
            // processed next run what the finished call queued, and a use of the destroyed editor
            // would show up there, within the test.
            QTRY_VERIFY(o.e.c().api().client()->inFlight() == 0);
            QCoreApplication::processEvents();
        }
    }
};

TABRO_TEST(OpeningEditorTest)
#include "opening_editor_test.moc"
