// The editor's lines: prefilling from a document, the line dialog's units and checks, cost
// shares of outputs, the choice of dishes and add-ons, and lines whose item is gone.
#include "editor_fixture.h"
#include "test_main.h"

#include <QCalendarWidget>

namespace {

// Joins the text of the labels inside one tile, so a test can look for a phrase without knowing
// which label holds it. Positions count from 0 and match the editLine keys; a missing tile gives
// an empty string, which fails any search for a phrase.
QString tileText(const EditorFixture& e, int position) {
    QStringList texts;
    if (QWidget* tile = e.find(u"editLine-"_s + QString::number(position)))
        for (QLabel* label : tile->findChildren<QLabel*>())
            texts << label->text();
    return texts.join(u'\n');
}

} // namespace

// The tests compare whole StockDraftLine values where they can, so a field that should stay unset
// is checked along with the filled ones. Fixtures made with kStockRights skip the choice of kind
// and go straight to the items.
class EditorLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Tile texts and unit names are compared with Russian literals, so the language has to be set
    // before the first test runs.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_s)); }

    // The source holds both what the user once picked (a pizza and three eggs) and a computed line
    // of 300 g of flour. A copy must start from the picks; taking the lines as well would write
    // off the flour on top of the dish.
    void selectionsReplaceTheComputedLines() {
        EditorClock clock;
        const QJsonObject source{
            {"id", "d1"},
            {"type", "WRITE_OFF"},
            {"occurredAt", "2025-03-05T04:30:00Z"},
            {"selections", QJsonArray{QJsonObject{{"kind", "DISH"},
                                                  {"productVariantId", "v1"},
                                                  {"inputQty", "2"},
                                                  {"inputUnit", "pcs"},
                                                  {"name", "Пицца 30 см"}},
                                      QJsonObject{{"kind", "ITEM"},
                                                  {"itemId", "i-egg"},
                                                  {"inputQty", "3"},
                                                  {"inputUnit", "pcs"},
                                                  {"name", "Яйцо"}}}},
            {"lines",
             QJsonArray{QJsonObject{
                 {"itemId", "i-flour"}, {"inputQty", "300"}, {"inputUnit", "g"}, {"itemName", "Мука"}}}}};
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(source), .copy = true});
        // The kind of a selection is not a field of the line: it shows in which id is set,
        // productVariantId for a dish and itemId for an item. Exactly one of them is filled in
        // each line here.
        const QList<StockDraftLine> expected{
            {.productVariantId = u"v1"_s, .qty = u"2"_s, .unit = u"pcs"_s, .name = u"Пицца 30 см"_s},
            {.itemId = u"i-egg"_s, .qty = u"3"_s, .unit = u"pcs"_s, .name = u"Яйцо"_s}};
        QCOMPARE(e.editor->lines(), expected);
        QVERIFY(tileText(e, 0).contains(u"Блюдо"_s));
    }

    void processingShowsItsOutputsFirst() {
        EditorClock clock;
        const QJsonObject source{{"id", "d2"},
                                 {"type", "PROCESSING"},
                                 {"occurredAt", "2025-03-05T04:30:00Z"},
                                 {"selections", QJsonArray{QJsonObject{{"kind", "ITEM"},
                                                                       {"itemId", "i-flour"},
                                                                       {"inputQty", "1"},
                                                                       {"inputUnit", "kg"},
                                                                       {"name", "Мука"}}}},
                                 {"lines", QJsonArray{QJsonObject{{"role", "INPUT"},
                                                                  {"itemId", "i-flour"},
                                                                  {"inputQty", "1000"},
                                                                  {"inputUnit", "g"},
                                                                  {"itemName", "Мука"}},
                                                      QJsonObject{{"role", "OUTPUT"},
                                                                  {"itemId", "i-egg"},
                                                                  {"inputQty", "4"},
                                                                  {"inputUnit", "pcs"},
                                                                  {"costShare", "0.250000"},
                                                                  {"itemName", "Яйцо"}}}}};
        EditorFixture e;
        e.open({.type = u"PROCESSING"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(source), .copy = true});
        // The two sides come from different places. The used flour is taken from the selection as
        // 1 kg, not from the INPUT line as 1000 g, while the egg exists only as an OUTPUT line.
        // The output goes first although the source lists it last.
        const QList<StockDraftLine> expected{
            {.itemId = u"i-egg"_s,
             .qty = u"4"_s,
             .unit = u"pcs"_s,
             .role = u"OUTPUT"_s,
             .costShare = u"0.250000"_s,
             .name = u"Яйцо"_s},
            {.itemId = u"i-flour"_s, .qty = u"1"_s, .unit = u"kg"_s, .role = u"INPUT"_s, .name = u"Мука"_s}};
        QCOMPARE(e.editor->lines(), expected);
        QVERIFY2(tileText(e, 0).contains(u"доля стоимости 25 %"_s), qPrintable(tileText(e, 0)));
    }

    // Flour opens in kilograms, with that unit chosen by the editor and not by the test.
    // Cancelling must leave no trace, so the list is checked to be empty before the next item is
    // added.
    void theStartingUnit() {
        EditorClock clock;
        EditorFixture e(kStockRights);
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        e.addItem(u"i-flour"_s, u"1"_s);
        QCOMPARE(e.selected(u"lineUnit"_s), u"кг"_s);
        QVERIFY(e.press(u"formCancel"_s));
        QTRY_VERIFY(!e.shown(u"lineQty"_s));
        QVERIFY(e.editor->lines().isEmpty());
        // No unit of the list covers it: its own unit alone.
        e.addItem(u"i-salt"_s, u"1"_s);
        auto* select = e.find<TabroSelect>(u"lineUnit"_s);
        // Salt is counted in a unit the list does not cover. The select then holds this single
        // entry, and the saved line carries the code box unchanged, so such an item can still be
        // entered.
        QCOMPARE(select->combo()->count(), 1);
        e.confirmLine();
        QCOMPARE(e.editor->lines().at(0).unit, u"box"_s);
    }

    void theQuantityCheck() {
        EditorClock clock;
        EditorFixture e(kStockRights);
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s});
        e.addItem(u"i-egg"_s, u"0"_s);
        // What is refused: zero in either spelling, a negative number, seven digits after the
        // comma, and an empty field. The dialog stays open through the loop, so each value
        // replaces the one before it and the button has to react every time.
        for (const QString& refused : {u"0"_s, u"0,000"_s, u"-1"_s, u"1,1234567"_s, QString()}) {
            e.type(u"lineQty"_s, refused);
            QVERIFY2(!e.enabled(u"saveLine"_s), qPrintable(refused));
        }
        e.type(u"lineQty"_s, u"1,5"_s);
        e.confirmLine();
        // The comma belongs to the screen and the point to the data: 1,5 is stored as 1.5 and is
        // shown as 1,5 again when the line is reopened below.
        QCOMPARE(e.editor->lines().at(0).qty, u"1.5"_s);
        QVERIFY(e.shown(u"editLine-0"_s));
        // Editing starts from the line and keeps its place.
        e.addItem(u"i-flour"_s, u"2"_s);
        e.confirmLine();
        QVERIFY(e.press(u"editLine-0"_s));
        QTRY_VERIFY(e.shown(u"lineQty"_s));
        QCOMPARE(e.text(u"lineQty"_s), u"1,5"_s);
        e.type(u"lineQty"_s, u"4"_s);
        e.confirmLine();
        QCOMPARE(e.editor->lines().at(0).qty, u"4"_s);
        QCOMPARE(e.editor->lines().at(1).itemId, u"i-flour"_s);
        // The keys follow the position, not the item. Once the egg is removed, the flour moves
        // from 1 to 0, so editLine-0 is now the flour and editLine-1 must be gone.
        QVERIFY(e.press(u"removeLine-0"_s));
        QCOMPARE(e.editor->lines().size(), 1);
        QCOMPARE(e.editor->lines().at(0).itemId, u"i-flour"_s);
        QVERIFY(e.shown(u"editLine-0"_s) && !e.find(u"editLine-1"_s));
    }

    void anExpiryTrackingReceiptLineNeedsItsDate() {
        EditorClock clock;
        EditorFixture e(kStockRights);
        e.open({.type = u"RECEIPT"_s, .warehouseId = u"w1"_s});
        e.addItem(u"i-milk"_s, u"2"_s);
        QCOMPARE(e.selected(u"lineUnit"_s), u"л"_s);
        // The quantity is already valid here, so the button is off for another reason. The price
        // typed next does not turn it on either, which leaves the expiry date as the missing part.
        QVERIFY(!e.enabled(u"saveLine"_s));
        e.type(u"linePrice"_s, u"450,50"_s);
        QVERIFY(e.shown(u"lineLot"_s));
        QVERIFY(!e.enabled(u"saveLine"_s));
        QVERIFY(e.press(u"lineExpiry"_s));
        QTRY_VERIFY(e.shown(u"datePickerCalendar"_s));
        auto* calendar = e.find<QCalendarWidget>(u"datePickerCalendar"_s);
        // This calendar has other bounds than the one for the document's date, which ends today:
        // an expiry date may lie years ahead, and the 1 April 2025 chosen below is after the
        // test's current day.
        QCOMPARE(calendar->minimumDate(), QDate(2024, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2030, 1, 1));
        calendar->setSelectedDate(QDate(2025, 4, 1));
        QVERIFY(e.press(u"datePickerDone"_s));
        QTRY_COMPARE(e.text(u"lineExpiry"_s), u"01.04.2025"_s);
        e.confirmLine();
        // The price keeps its last zero, 450,50 becoming 450.50, and the date is stored in ISO
        // form while the tile shows it as 01.04.2025. No lot was typed, so the expected line
        // leaves it unset.
        const StockDraftLine expected{.itemId = u"i-milk"_s,
                                      .qty = u"2"_s,
                                      .unit = u"l"_s,
                                      .unitPrice = u"450.50"_s,
                                      .expiryDate = u"2025-04-01"_s,
                                      .name = u"Молоко"_s};
        QCOMPARE(e.editor->lines().at(0), expected);
        QVERIFY(tileText(e, 0).contains(u"годен до 01.04.2025"_s));
    }

    void costShares() {
        struct Row {
            QString typed;
            std::optional<QString> share;
            QString shown;
        };
        // A percentage is divided by 100 and stored with six decimals: 12,5 becomes 0.125000. On
        // the tile a whole share has no decimals and any other has two, hence 25 but 12.50. Zero,
        // more than 100, an empty field and plain text leave the share unset, yet the line itself
        // is still saved.
        const QList<Row> rows{{u"25"_s, u"0.250000"_s, u"25"_s},
                              {u"12,5"_s, u"0.125000"_s, u"12.50"_s},
                              {u"33,3"_s, u"0.333000"_s, u"33.30"_s},
                              {u"100"_s, u"1.000000"_s, u"100"_s},
                              {u"0"_s, std::nullopt, {}},
                              {u"150"_s, std::nullopt, {}},
                              {QString(), std::nullopt, {}},
                              {u"abc"_s, std::nullopt, {}}};
        EditorClock clock;
        EditorFixture e;
        e.open({.type = u"PROCESSING"_s, .warehouseId = u"w1"_s});
        for (const Row& row : rows) {
            // Outputs never offer dishes or add-ons: the item list opens at once.
            e.addItem(u"i-egg"_s, u"2"_s, u"addOutput"_s);
            QVERIFY(!e.find(u"kind-ITEM"_s));
            e.type(u"lineShare"_s, row.typed);
            e.confirmLine();
            // One editor serves all the rows, so the outputs pile up and the newest is the last.
            // The tile's position below is taken from the size for the same reason.
            const StockDraftLine line = e.editor->lines().last();
            QCOMPARE(line.role, u"OUTPUT"_s);
            QCOMPARE(line.costShare, row.share);
            if (row.share) {
                const QString tile = tileText(e, int(e.editor->lines().size() - 1));
                QVERIFY2(tile.contains(u"доля стоимости "_s + row.shown + u" %"_s), qPrintable(tile));
            }
        }
        // The used side asks for the kind.
        QVERIFY(e.press(u"addLine"_s));
        QTRY_VERIFY(e.shown(u"kind-DISH"_s));
        QVERIFY(e.press(u"kind-DISH"_s));
        e.pressWhenShown(u"pick-v1"_s);
        QTRY_VERIFY(e.shown(u"lineQty"_s));
        e.type(u"lineQty"_s, u"3"_s);
        e.confirmLine();
        // The role comes from the button that was pressed: addLine gives INPUT here, where
        // addOutput gave OUTPUT above. The dish lands after the outputs because it was added last.
        const StockDraftLine dish{.productVariantId = u"v1"_s,
                                  .qty = u"3"_s,
                                  .unit = u"pcs"_s,
                                  .role = u"INPUT"_s,
                                  .name = u"Пицца 30 см"_s};
        QCOMPARE(e.editor->lines().last(), dish);
    }

    void aLineNoLongerOfferedIsKeptAsItWas() {
        EditorClock clock;
        // The line as it must be sent. The request uses the keys qty and unit where the document
        // read from the server has inputQty and inputUnit, and the item's name is left out.
        const QJsonObject gone{
            {"itemId", "i-gone"}, {"qty", "2"}, {"unit", "pcs"}, {"comment", "с прошлой недели"}};
        const QJsonObject draft{{"id", "d5"},
                                {"version", 7},
                                {"type", "WRITE_OFF"},
                                {"occurredAt", "2025-03-09T05:00:00Z"},
                                {"lines", QJsonArray{QJsonObject{{"itemId", "i-gone"},
                                                                 {"inputQty", "2"},
                                                                 {"inputUnit", "pcs"},
                                                                 {"comment", "с прошлой недели"},
                                                                 {"itemName", "Маргарин"}}}}};
        EditorFixture e;
        e.open({.type = u"WRITE_OFF"_s, .warehouseId = u"w1"_s, .draft = StockDocument::fromJson(draft)});
        QVERIFY(e.press(u"editLine-0"_s)); // a dialog would open within the press
        // Pressing the tile must open neither the line dialog nor a picker, because the item is no
        // longer among those offered. The line can therefore be kept and sent back, but not
        // edited.
        QVERIFY(!e.shown(u"lineQty"_s) && !e.shown(u"itemPicker"_s) && !e.shown(u"kind-ITEM"_s));
        e.save();
        e.waitClosed();
        // A draft is saved by replacing its lines with a single write; its header is not sent. The
        // version 7 from the draft travels in If-Match, in quotes as an entity tag requires, so
        // the server can refuse the write if the draft has changed meanwhile.
        QCOMPARE(writesSeen(e.f->server), QStringList{u"PUT /stock-documents/d5/lines"_s});
        QCOMPARE(e.sentBody(), (QJsonObject{{"lines", QJsonArray{gone}}}));
        QCOMPARE(e.f->server.requests("PUT", kBase + "/stock-documents/d5/lines").at(0).header("If-Match"),
                 "\"7\"");
    }

    void anEditedLineKeepsItsComment() {
        EditorClock clock;
        const QJsonObject source{{"id", "d3"},
                                 {"type", "RECEIPT"},
                                 {"occurredAt", "2025-03-05T04:30:00Z"},
                                 {"lines", QJsonArray{QJsonObject{{"itemId", "i-egg"},
                                                                  {"inputQty", "10"},
                                                                  {"inputUnit", "pcs"},
                                                                  {"inputUnitPrice", "55"},
                                                                  {"comment", "треснули два"},
                                                                  {"itemName", "Яйцо"}}}}};
        EditorFixture e;
        e.open({.type = u"RECEIPT"_s, .warehouseId = u"w1"_s, .source = StockDocument::fromJson(source), .revision = true});
        QVERIFY(e.press(u"editLine-0"_s));
        QTRY_VERIFY(e.shown(u"lineQty"_s));
        QCOMPARE(e.text(u"linePrice"_s), u"55"_s);
        e.type(u"lineQty"_s, u"12"_s);
        e.confirmLine();
        // Just the quantity was typed, 10 becoming 12. The price and the comment have to come from
        // the line being edited, so building a fresh line from the dialog without carrying the
        // comment over would lose it.
        const StockDraftLine expected{.itemId = u"i-egg"_s,
                                      .qty = u"12"_s,
                                      .unit = u"pcs"_s,
                                      .unitPrice = u"55"_s,
                                      .comment = u"треснули два"_s,
                                      .name = u"Яйцо"_s};
        QCOMPARE(e.editor->lines().at(0), expected);
    }
};

TABRO_TEST(EditorLinesTest)
#include "editor_lines_test.moc"
