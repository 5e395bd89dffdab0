// The editor's save: when it may save, what each mode sends, the reason rule and the revision's
// question, exactly-once sends, the offline keep of write-offs and receipts, refusals that keep
// everything typed, and a close while a save is under way.
#include "editor_fixture.h"
#include "test_main.h"
#include "widgets/date_time_pickers.h"

#include <QCalendarWidget>
#include <QJsonDocument>
#include <QPlainTextEdit>
#include <QTimeEdit>

namespace {

// The line addEgg enters, in the form in which it is sent. Documents that come from the server
// name the same values inputQty and inputUnit, as posted() and draftOf() do.
const QJsonObject kEggLine{{"itemId", "i-egg"}, {"qty", "2"}, {"unit", "pcs"}};

// A posted document with the fields of several types at once: reason, supplier and destination.
// The expected bodies then prove that a type sends its own fields and leaves out the rest, for
// example no supplier in a write-off's correction.
QJsonObject posted(const QString& type) {
    QJsonObject line{{"itemId", "i-egg"}, {"inputQty", "3"}, {"inputUnit", "pcs"}, {"itemName", "Яйцо"}};
    // Just the receipt has a price, which is why its copies and revisions expect pricedEgg and the
    // write-offs sourceEgg.
    if (type == u"RECEIPT")
        line.insert("inputUnitPrice", "55");
    return QJsonObject{{"id", "d1"},
                       {"version", 4},
                       {"type", type},
                       {"status", "POSTED"},
                       {"warehouseId", "w1"},
                       {"reasonCode", "SPOILAGE"},
                       {"supplierName", "ТОО Ромашка"},
                       {"externalNo", "Н-7"},
                       {"comment", "Разбили"},
                       {"destinationWarehouseId", "w2"},
                       {"occurredAt", "2025-03-05T04:30:00Z"},
                       {"lines", QJsonArray{line}}};
}

// A write-off still in draft. An empty category leaves the key out of the document instead of
// sending an empty text.
QJsonObject draftOf(const QString& category) {
    QJsonObject draft{
        {"id", "d5"},
        {"version", 7},
        {"type", "WRITE_OFF"},
        {"status", "DRAFT"},
        {"reasonCode", "SPOILAGE"},
        {"occurredAt", "2025-03-09T05:00:00Z"},
        {"lines", QJsonArray{QJsonObject{
                      {"itemId", "i-egg"}, {"inputQty", "2"}, {"inputUnit", "pcs"}, {"itemName", "Яйцо"}}}}};
    if (!category.isEmpty())
        draft.insert("expenseCategoryId", category);
    return draft;
}

// Enters the egg line and confirms it. Rows that type a price cannot use this helper, because the
// price goes in between those two steps. Transfers pass askKind as false.
void addEgg(EditorFixture& e, bool askKind = true) {
    e.addItem(u"i-egg"_s, u"2"_s, u"addLine"_s, askKind);
    e.confirmLine();
}

// A failed check in here returns from this helper alone and the caller goes on, so whoever calls
// it has to look at QTest::currentTestFailed() afterwards.
void pickDay(EditorFixture& e, const QString& button, const QDate& day) {
    QVERIFY(e.press(button));
    QTRY_VERIFY(e.shown(u"datePickerCalendar"_s));
    e.find<QCalendarWidget>(u"datePickerCalendar"_s)->setSelectedDate(day);
    QVERIFY(e.press(u"datePickerDone"_s));
    // The next press is meant for the editor, so the picker has to be gone first.
    QTRY_VERIFY(!e.shown(u"datePicker"_s));
}

// Holds the answer back, which leaves the tests time to press again or close the window while the
// save is still waiting.
void slowCreation(FakeServer& server) {
    server.on("POST", kBase + "/stock-documents", FakeResponse::json(kSavedDraft, 201).delayHead(300));
}

// A new write-off whose save is sent and not answered yet.
void writeOffUnderWay(EditorFixture& e) {
    e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
    addEgg(e);
    QVERIFY(e.press(u"choice-DAMAGE"_s));
    e.save();
}

// The one write a save should make: its method and path as a single text, in the form writesSeen()
// gives, and its whole body.
struct Saved {
    QString write;
    QJsonObject body;
};

} // namespace

// Each test opens an editor against a fake server, acts through named widgets, saves, and then
// reads the server's log and the editor's result. The result has two layers: the outer value is
// empty while the editor is open, and the inner one is empty when it closed without saving
// anything.
class EditorSaveTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The tests compare Russian texts, so the language has to be set before the first editor is
    // built.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // Runs one table through every way of opening the editor. Bodies are compared whole, so a key
    // too many fails just as a missing one does.
    void whatEachModeSends() {
        // Has to exist before an editor opens: the rows count on today being 10 March 2025 and on
        // the current moment being 07:00 UTC.
        EditorClock clock;
        const QJsonArray egg{kEggLine};
        // Three eggs here against two in kEggLine, so lines taken from the source cannot be
        // mistaken for typed ones.
        const QJsonArray sourceEgg{QJsonObject{{"itemId", "i-egg"}, {"qty", "3"}, {"unit", "pcs"}}};
        const QJsonArray pricedEgg{
            QJsonObject{{"itemId", "i-egg"}, {"qty", "3"}, {"unit", "pcs"}, {"unitPrice", "55"}}};
        struct Row {
            const char* label;
            DocumentEditorInputs in;
            std::function<void(EditorFixture&)> act;
            Saved expected;
            // A new document has nothing to save yet, so Save must start disabled. Rows opened
            // from a source or a draft switch this check off; for them it says nothing about the
            // button.
            bool blockedFirst = true;
        };
        const QList<Row> rows{
            {"new write-off",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 addEgg(e);
                 QVERIFY(!e.enabled(u"saveDocument"_s)); // no reason yet
                 // The category is left at the reason's own, which the body states as an explicit
                 // null.
                 QVERIFY(e.press(u"choice-DAMAGE"_s));
             },
             {u"POST /stock-documents"_s,
              {{"type", "WRITE_OFF"},
               {"warehouseId", "w1"},
               {"reasonCode", "DAMAGE"},
               {"expenseCategoryId", QJsonValue()},
               {"lines", QJsonArray{kEggLine}}}}},
            {"new receipt on today",
             {.type = u"RECEIPT"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 // While no invoice date is picked the field says it follows the receipt's date,
                 // and the body then gets today, 2025-03-10. The moment is still now, so
                 // occurredAt is not expected.
                 QCOMPARE(e.text(u"invoiceDate"_s), u"как дата поступления"_s);
                 e.type(u"supplier"_s, u"  ТОО «Молочный двор» "_s);
                 e.type(u"invoiceNo"_s, u"Н-12"_s);
                 e.addItem(u"i-egg"_s, u"2"_s);
                 // The price has to be typed before the line is confirmed, while its field is
                 // still open.
                 e.type(u"linePrice"_s, u"55"_s);
                 e.confirmLine();
             },
             {u"POST /stock-documents"_s,
              {{"type", "RECEIPT"},
               {"warehouseId", "w1"},
               {"supplierName", "ТОО «Молочный двор»"},
               {"externalNo", "Н-12"},
               {"invoiceDate", "2025-03-10"},
               {"lines", QJsonArray{QJsonObject{
                             {"itemId", "i-egg"}, {"qty", "2"}, {"unit", "pcs"}, {"unitPrice", "55"}}}}}}},
            {"new receipt with a picked invoice date",
             {.type = u"RECEIPT"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 // Takes the document off "now". From here on occurredAt is sent, although no
                 // other time was picked: the clock's own 07:00 UTC goes out.
                 QVERIFY(e.press(u"choice-other"_s));
                 // The invoice day is chosen apart from the receipt's day: the body has 8 March
                 // for the invoice and 10 March for the moment.
                 pickDay(e, u"invoiceDate"_s, QDate(2025, 3, 8));
                 QCOMPARE(e.text(u"invoiceDate"_s), u"08.03.2025"_s);
                 e.addItem(u"i-egg"_s, u"2"_s);
                 e.type(u"linePrice"_s, u"55"_s);
                 e.confirmLine();
             },
             {u"POST /stock-documents"_s,
              {{"type", "RECEIPT"},
               {"warehouseId", "w1"},
               {"invoiceDate", "2025-03-08"},
               {"occurredAt", "2025-03-10T07:00:00.000Z"},
               {"lines", QJsonArray{QJsonObject{
                             {"itemId", "i-egg"}, {"qty", "2"}, {"unit", "pcs"}, {"unitPrice", "55"}}}}}}},
            {"transfer",
             {.type = u"TRANSFER"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 addEgg(e, false);
                 QVERIFY(!e.enabled(u"saveDocument"_s)); // no destination yet
                 // The list is chosen from by name, and the body carries the id of that warehouse,
                 // w2.
                 e.choose(u"destination"_s, u"Бар"_s);
             },
             {u"POST /stock-documents"_s,
              {{"type", "TRANSFER"},
               {"warehouseId", "w1"},
               {"destinationWarehouseId", "w2"},
               {"lines", QJsonArray{kEggLine}}}}},
            {"processing into another warehouse",
             {.type = u"PROCESSING"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 // The output is entered before the input to show that outputs alone do not open
                 // Save. The sent lines keep this order of entry.
                 e.addItem(u"i-egg"_s, u"2"_s, u"addOutput"_s);
                 e.confirmLine();
                 QVERIFY(!e.enabled(u"saveDocument"_s)); // outputs only
                 // The unit is not typed anywhere in this row; the flour line is expected in kg
                 // and the egg line in pcs.
                 e.addItem(u"i-flour"_s, u"1"_s, u"addLine"_s, true);
                 e.confirmLine();
                 // The warehouse for outputs goes under the same key as a transfer's destination.
                 e.choose(u"outputTo"_s, u"Бар"_s);
             },
             {u"POST /stock-documents"_s,
              {{"type", "PROCESSING"},
               {"warehouseId", "w1"},
               {"destinationWarehouseId", "w2"},
               {"lines",
                QJsonArray{
                    QJsonObject{{"itemId", "i-egg"}, {"qty", "2"}, {"unit", "pcs"}, {"role", "OUTPUT"}},
                    QJsonObject{{"itemId", "i-flour"}, {"qty", "1"}, {"unit", "kg"}, {"role", "INPUT"}}}}}}},
            {"copy of a receipt",
             {.type = u"RECEIPT"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(posted(u"RECEIPT"_s)), .copy = true},
             [](EditorFixture&) {},
             {u"POST /stock-documents"_s,
              {{"type", "RECEIPT"},
               {"warehouseId", "w1"},
               {"supplierName", "ТОО Ромашка"},
               {"externalNo", "Н-7"},
               {"invoiceDate", "2025-03-05"},
               {"comment", "Разбили"},
               {"occurredAt", "2025-03-05T04:30:00.000Z"},
               {"lines", pricedEgg}}},
             false},
            {"correction of a write-off",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s))},
             [](EditorFixture& e) { QVERIFY(e.shown(u"modeNote"_s)); },
             {u"POST /stock-documents"_s,
              {{"type", "WRITE_OFF"},
               {"warehouseId", "w1"},
               {"reasonCode", "SPOILAGE"},
               {"expenseCategoryId", QJsonValue()},
               {"comment", "Разбили"},
               {"occurredAt", "2025-03-05T04:30:00.000Z"},
               {"correctionOfDocumentId", "d1"},
               {"lines", sourceEgg}}},
             false},
            {"revision with the time untouched",
             {.type = u"WRITE_OFF"_s,
              .warehouseId = u"w1"_s,
              .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)),
              .revision = true},
             [](EditorFixture&) {},
             {u"POST /stock-documents/d1/save"_s,
              {{"reasonCode", "SPOILAGE"}, {"comment", "Разбили"}, {"lines", sourceEgg}}},
             false},
            {"revision moved a minute",
             {.type = u"RECEIPT"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(posted(u"RECEIPT"_s)), .revision = true},
             [](EditorFixture& e) {
                 e.type(u"reviseReason"_s, u" Опечатка "_s);
                 // The source's 04:30 UTC is shown as 09:30. Setting 09:31 must send 04:31 UTC, so
                 // a move of one minute is enough, while the row above, with the time untouched,
                 // sends no moment.
                 QVERIFY(e.press(u"documentTime"_s));
                 QTRY_VERIFY(e.shown(u"timePickerEdit"_s));
                 e.find<QTimeEdit>(u"timePickerEdit"_s)->setTime(QTime(9, 31));
                 QVERIFY(e.press(u"timePickerDone"_s));
                 // The button shows the new time once the picker has handed it over. Saving
                 // earlier could still send the old one.
                 QTRY_COMPARE(e.text(u"documentTime"_s), u"09:31"_s);
             },
             {u"POST /stock-documents/d1/save"_s,
              {{"reason", "Опечатка"},
               {"occurredAt", "2025-03-05T04:31:00.000Z"},
               {"supplierName", "ТОО Ромашка"},
               {"externalNo", "Н-7"},
               {"comment", "Разбили"},
               {"lines", pricedEgg}}},
             false},
            {"fix",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)), .fix = true},
             [](EditorFixture& e) { e.type(u"fixReason"_s, u"Не та причина"_s); },
             {u"POST /stock-documents/d1/correct"_s,
              {{"reason", "Не та причина"},
               {"reasonCode", "SPOILAGE"},
               {"comment", "Разбили"},
               {"lines", sourceEgg}}},
             false},
            {"draft lines",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draftOf(u"mc-other"_s))},
             [](EditorFixture& e) { QCOMPARE(e.selected(u"expenseCategory"_s), u"Прочие списания"_s); },
             {u"PUT /stock-documents/d5/lines"_s, {{"lines", egg}}},
             false},
            {"draft with a changed category",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draftOf(u"mc-other"_s))},
             // Back to the reason's own: the override goes.
             [](EditorFixture& e) { e.choose(u"expenseCategory"_s, u"Порча продуктов"_s); },
             {u"PATCH /stock-documents/d5"_s, {{"expenseCategoryId", QJsonValue()}, {"lines", egg}}},
             false},
        };
        // Each row gets its own fixture, so no typed value or logged request carries over to the
        // next.
        for (const Row& row : rows) {
            EditorFixture e;
            e.open(row.in);
            if (row.blockedFirst)
                QVERIFY2(!e.enabled(u"saveDocument"_s), row.label);
            row.act(e);
            // A failed check inside act leaves just the lambda, so the loop has to stop here
            // itself.
            QVERIFY2(!QTest::currentTestFailed(), row.label);
            // Forgets the requests made while opening and filling the editor, so the log read
            // below belongs to the save.
            e.f->server.clearLog();
            e.save();
            // A revision asks before it sends; without this press the editor would stay open and
            // the wait below would fail.
            if (row.in.revision)
                e.pressWhenShown(u"confirmRevise"_s);
            e.waitClosed();
            // Comparing with a list of one also catches a second write next to the right one.
            QVERIFY2(writesSeen(e.f->server) == QStringList{row.expected.write}, row.label);
            const QJsonObject body = e.sentBody();
            // QVERIFY2 prints just the label, so the body that differs is logged first.
            if (body != row.expected.body)
                qWarning().noquote() << row.label << QJsonDocument(body).toJson(QJsonDocument::Compact);
            QVERIFY2(body == row.expected.body, row.label);
            // The editor closed, it closed with a result, and that result holds a document with an
            // id.
            QVERIFY2(e.result->value().has_value() && !e.result->value()->document.id.isEmpty(), row.label);
        }
    }

    // A typed reason needs three letters after trimming: " ab " has four characters but counts as
    // two and is refused. An empty reason passes for a revision, and for a fix when the setting
    // does not require one.
    void reasonsOfFixesAndRevisions() {
        EditorClock clock;
        struct Row {
            const char* label;
            bool revision;
            // Goes into the fixture's settings. The last row has it on and still lets an empty
            // reason through, because it binds fixes and not revisions.
            bool required;
            QString typed;
            bool refused;
        };
        const QList<Row> rows{{"fix, two letters", false, true, u" ab "_s, true},
                              {"fix, three letters", false, true, u"abc"_s, false},
                              {"fix, empty, required", false, true, QString(), true},
                              {"fix, empty, optional", false, false, QString(), false},
                              {"fix, two letters, optional", false, false, u"ab"_s, true},
                              {"revision, two letters", true, true, u"ab"_s, true},
                              {"revision, empty", true, true, QString(), false}};
        for (const Row& row : rows) {
            EditorFixture e(EditorFixture::Setup{.reasonRequired = row.required});
            e.open({.type = u"WRITE_OFF"_s,
                    .warehouseId = u"w1"_s,
                    .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)),
                    .fix = !row.revision,
                    .revision = row.revision});
            const QString field = row.revision ? u"reviseReason"_s : u"fixReason"_s;
            // With the setting off, the field's label must say that the reason is optional. All
            // labels of the editor are searched for the text.
            if (!row.revision && !row.required) {
                bool optional = false;
                for (QLabel* label : e.editor->findChildren<QLabel*>())
                    optional = optional || label->text() == u"Причина исправления (необязательно)"_s;
                QVERIFY2(optional, row.label);
            }
            if (!row.typed.isEmpty())
                e.type(field, row.typed);
            e.f->server.clearLog();
            e.save();
            if (row.refused) {
                // The refusal comes from the editor itself: the message is shown, a revision's
                // question does not open, and the server sees no write.
                QVERIFY2(e.shown(u"reasonError"_s), row.label);
                QCOMPARE(e.text(u"reasonError"_s), u"Напишите причину, не короче трёх букв"_s);
                QVERIFY2(!e.shown(u"confirmRevise"_s), row.label);
                QVERIFY2(writesSeen(e.f->server).isEmpty(), row.label);
                // Typing clears the message.
                QTest::keyClicks(e.find<QLineEdit>(field), u"x"_s);
                // The message goes at the first key, not when the reason becomes valid: in the row
                // with an empty field the text is now just "x", still too short.
                QVERIFY2(!e.shown(u"reasonError"_s), row.label);
                continue;
            }
            if (row.revision)
                e.pressWhenShown(u"confirmRevise"_s);
            e.waitClosed();
            const QJsonObject body = e.sentBody();
            // An empty reason is left out of the body instead of being sent as an empty text.
            QVERIFY2(body.contains("reason") == !row.typed.isEmpty(), row.label);
        }
    }

    // Saying no to the question must bring the editor back as it was: open, without a result,
    // nothing sent, and Save ready for another try.
    void aDeclinedRevisionSendsNothing() {
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s,
                .warehouseId = u"w1"_s,
                .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)),
                .revision = true});
        e.f->server.clearLog();
        e.save();
        QTRY_VERIFY(e.shown(u"confirmRevise"_s));
        QCOMPARE(e.text(u"confirmAction.text"_s), Strings::of().stock().rvConfirmText());
        QVERIFY(e.press(u"cancelAction"_s));
        QTRY_VERIFY(!e.shown(u"confirmRevise"_s));
        QVERIFY(writesSeen(e.f->server).isEmpty());
        // The outer value must still be missing. An outer value with an empty inner one would mean
        // that the editor had closed.
        QVERIFY(e.editor && !e.result->has_value());
        QTRY_VERIFY(e.enabled(u"saveDocument"_s));
    }

    void savePressedTwiceSendsOnce() {
        EditorClock clock;
        EditorFixture e(editorRights(), slowCreation);
        writeOffUnderWay(e);
        // The answer is held back by slowCreation, so the save is still under way here and the
        // button has to be off.
        QVERIFY(!e.enabled(u"saveDocument"_s));
        // The outcome of this press is not checked, since the button is expected to refuse it. The
        // count of requests below is what matters.
        e.press(u"saveDocument"_s);
        e.waitClosed();
        QCOMPARE(e.f->server.count("POST", kBase + "/stock-documents"), 1);
        // Compares the whole result: the document from the server and no kept press.
        QCOMPARE(e.result->value().value(), DocumentEditorResult{.document = StockDocument::fromJson(kSavedDraft)});
    }

    // When the connection drops, the editor cannot tell whether the document was made. Saving
    // again must repeat the creation under the same key, so that the server can answer with the
    // first draft instead of making a second.
    void aLostAnswerIsSentAgainUnderItsKey() {
        EditorClock clock;
        EditorFixture e(editorRights(), [](FakeServer& s) {
            s.on("POST", kBase + "/stock-documents", FakeResponse::dropped());
        });
        // A transfer is not kept offline, so the editor stays open after the lost answer and can
        // be saved again.
        e.open({.type = u"TRANSFER"_s, .warehouseId = u"w1"_s});
        addEgg(e, false);
        e.choose(u"destination"_s, u"Бар"_s);
        e.save();
        QTRY_VERIFY(!e.editor->saving());
        QVERIFY(!e.result->has_value());
        QVERIFY(e.enabled(u"saveDocument"_s));
        // The first send did reach the server, which now answers with the draft it made.
        QJsonObject made = kSavedDraft;
        made.insert("destinationWarehouseId", "w2");
        // Counted instead of assumed to be one, so the check below holds however many sends the
        // first save made.
        const qsizetype lost = e.f->server.count("POST", kBase + "/stock-documents");
        e.f->server.on("POST", kBase + "/stock-documents", FakeResponse::json(made, 201));
        e.save();
        e.waitClosed();
        const auto posts = e.f->server.requests("POST", kBase + "/stock-documents");
        QCOMPARE(posts.size(), lost + 1);
        // Without this check, requests that all lack the key would pass the comparison below.
        QVERIFY(!posts.at(0).header("Idempotency-Key").isEmpty());
        for (const FakeRequest& post : posts)
            QCOMPARE(post.header("Idempotency-Key"), posts.at(0).header("Idempotency-Key"));
        // The answer may describe an earlier send, so one change follows to the draft that came
        // back, carrying the lines the editor holds now.
        QCOMPARE(e.f->server.count("PATCH", kBase + "/stock-documents/d9"), 1);
        const QJsonObject patch =
            e.f->server.requests("PATCH", kBase + "/stock-documents/d9").at(0).json().toObject();
        QCOMPARE(patch.value("lines").toArray(), QJsonArray{kEggLine});
    }

    void aWriteOffIsKeptWhileTheServerIsAway() {
        EditorClock clock;
        // Held by pointer because the test takes the fixture apart later: the window is destroyed
        // first, then the rest is handed to the restarted program.
        auto e = std::make_unique<EditorFixture>();
        e->open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        addEgg(*e);
        QVERIFY(e->press(u"choice-DAMAGE"_s));
        // The address changes after the editor has opened and been filled, so it is the save that
        // meets the missing server and not the loading.
        e->c().api().setBaseUrl(closedPortUrl());
        e->save();
        e->waitClosed();
        const QList<StockPress> presses = e->c().stockQueue().presses();
        QCOMPARE(presses.size(), 1);
        const StockPress press = presses.first();
        // The editor closes as if saved, but its result names the kept press and has no document.
        QCOMPARE(e->result->value().value(), DocumentEditorResult{.kept = press.id});
        // The view is for people to read, with the item's and the reason's names. The body in
        // first keeps the code, DAMAGE.
        const QJsonObject view{
            {"lines", QJsonArray{QJsonObject{{"name", "Яйцо"}, {"qty", "2"}, {"unit", "pcs"}}}},
            {"reason", "Бой"}};
        QCOMPARE(press.view, view);
        QCOMPARE(press.first.value("reasonCode").toString(), u"DAMAGE"_s);
        // Waits for the failed request to end before the window and the client are taken down.
        QTRY_VERIFY(e->c().api().client()->inFlight() == 0);

        // The program starts again: the queue sends the kept creation under its key.
        e->window.reset();
        auto second = restartOf(std::move(e->f), kStockRights);
        // The answer has to be in place before signing in, because the queue sends by itself once
        // the user is back.
        second->server.on("POST", kBase + "/stock-documents", FakeResponse::json(kSavedDraft, 201));
        awaitTask(second->signIn());
        QTRY_VERIFY(second->controller->stockQueue().presses().isEmpty());
        const auto sent = second->server.requests("POST", kBase + "/stock-documents");
        QCOMPARE(sent.size(), 1);
        // The key made before the restart is used again, so a creation that had reached the server
        // would not be repeated.
        QCOMPARE(QString::fromUtf8(sent.at(0).header("Idempotency-Key")), press.key);
    }

    // Changes to existing documents and new transfers are not kept offline. They must fail in
    // plain sight: the error is shown, the editor stays open, the queue is empty and Save can be
    // pressed again.
    void otherSavesStayOpenWhileTheServerIsAway() {
        EditorClock clock;
        struct Row {
            const char* label;
            DocumentEditorInputs in;
            std::function<void(EditorFixture&)> act;
        };
        const QList<Row> rows{
            {"revision",
             {.type = u"WRITE_OFF"_s,
              .warehouseId = u"w1"_s,
              .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)),
              .revision = true},
             [](EditorFixture&) {}},
            {"fix",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(posted(u"WRITE_OFF"_s)), .fix = true},
             [](EditorFixture& e) { e.type(u"fixReason"_s, u"Не та причина"_s); }},
            {"draft",
             {.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draftOf({}))},
             [](EditorFixture&) {}},
            {"transfer",
             {.type = u"TRANSFER"_s, .warehouseId = u"w1"_s},
             [](EditorFixture& e) {
                 addEgg(e, false);
                 e.choose(u"destination"_s, u"Бар"_s);
             }},
        };
        for (const Row& row : rows) {
            EditorFixture e;
            e.open(row.in);
            row.act(e);
            // Set after opening and filling, so the save is the first thing to find the server
            // away.
            e.c().api().setBaseUrl(closedPortUrl());
            e.save();
            if (row.in.revision)
                e.pressWhenShown(u"confirmRevise"_s);
            QTRY_VERIFY2(!e.editor->saving(), row.label);
            QVERIFY2(e.shown(u"errorText"_s), row.label);
            QVERIFY2(!e.result->has_value() && e.editor, row.label);
            QVERIFY2(e.c().stockQueue().presses().isEmpty(), row.label);
            QVERIFY2(e.enabled(u"saveDocument"_s), row.label);
        }
    }

    void aStaleDraftKeepsTheEditsAndAsksBeforeLeaving() {
        EditorClock clock;
        EditorFixture e(editorRights(), [](FakeServer& s) {
            // The star stands for any document id, so this answer meets the draft's PUT of its
            // lines.
            s.on("PUT", kBase + "/stock-documents/*/lines",
                 FakeResponse::error(409, "VERSION_CONFLICT", "Документ изменили, откройте его снова"));
        });
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draftOf({}))});
        QVERIFY(e.press(u"editLine-0"_s));
        QTRY_VERIFY(e.shown(u"lineQty"_s));
        // Two becomes five. The same five is looked for after the refusal, to show that the edit
        // survived it.
        e.type(u"lineQty"_s, u"5"_s);
        e.confirmLine();
        e.save();
        QTRY_VERIFY(!e.editor->saving());
        QTRY_VERIFY(e.shown(u"errorText"_s));
        // The server's own message is shown word for word.
        QCOMPARE(e.text(u"errorText"_s), u"Документ изменили, откройте его снова"_s);
        QCOMPARE(e.editor->lines().at(0).qty, u"5"_s);
        // Leaving asks; staying keeps everything.
        QVERIFY(e.press(u"editorBack"_s));
        // The question opens after the press, so its button is waited for. Staying must close the
        // question and not the editor.
        e.pressWhenShown(u"stayOnCard"_s);
        QTRY_VERIFY(!e.shown(u"unsavedChanges"_s));
        QVERIFY(e.editor && !e.result->has_value());
        QVERIFY(e.press(u"editorBack"_s));
        e.pressWhenShown(u"discardChanges"_s);
        e.waitClosed();
        // Closed, but with no document: the inner value is empty.
        QVERIFY(!e.result->value().has_value());
    }

    void escapeAsksBeforeChangesGo() {
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        // Escape is sent to the page around the editor, since that is what decides about leaving.
        TabroRoute* page = TabroRoute::of(e.editor);
        QVERIFY(page);
        // A chosen reason is a change: leaving asks first.
        QVERIFY(e.press(u"choice-DAMAGE"_s));
        QTest::keyClick(page, Qt::Key_Escape);
        e.pressWhenShown(u"stayOnCard"_s);
        QTRY_VERIFY(!e.shown(u"unsavedChanges"_s));
        QVERIFY(e.editor && !e.result->has_value());
        // The second Escape has to ask again: staying must not have made the editor forget that it
        // holds a change.
        QTest::keyClick(page, Qt::Key_Escape);
        e.pressWhenShown(u"discardChanges"_s);
        e.waitClosed();
        QVERIFY(!e.result->value().has_value());
    }

    // The window goes away while the creation is unanswered. The late answer must find no
    // destroyed editor to touch, and whoever waits for the result must still get one, an empty
    // one.
    void closedWhileSaving() {
        EditorClock clock;
        EditorFixture e(editorRights(), slowCreation);
        writeOffUnderWay(e);
        // Waits until the request is at the server. Closing sooner would test a save that had not
        // been sent.
        QTRY_VERIFY(e.f->server.count("POST", kBase + "/stock-documents") == 1);
        e.window.reset();
        QVERIFY(!e.editor);
        // Lets the held answer arrive with the editor gone, then runs the events it left behind.
        QTRY_VERIFY(e.c().api().client()->inFlight() == 0);
        QCoreApplication::processEvents();
        QTRY_VERIFY(e.result->has_value());
        QVERIFY(!e.result->value().has_value());
    }
};

TABRO_TEST(EditorSaveTest)
#include "editor_save_test.moc"
