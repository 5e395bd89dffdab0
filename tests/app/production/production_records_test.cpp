// The production records read from the server's objects: what a full object gives, which
// members may be missing, what a wrong type or a bad date does, and the bodies the writes send.
#include "production_fixture.h"
#include "state/common/model_reader.h"
#include "state/stock/production_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <functional>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

using Reader = std::function<void(const QJsonObject&)>;

// Each record by the name the table uses, over its full fixture object.
const QMap<QString, std::pair<QJsonObject, Reader>>& records() {
    // The table is built once, on the first call. The readers drop the record they make, so an
    // entry only tells whether fromJson accepts an object; the values themselves are checked in
    // fullObjects().
    static const QMap<QString, std::pair<QJsonObject, Reader>> all{
        {u"board"_s,
         {boardLine(u"p1"_s, u"2500"_s, u"OK"_s,
                    {{"recipeMessage", "ждёт"}, {"last", QJsonObject{{"at", "2025-03-10T04:00:00+05:00"}, {"byName", "Айгерим"}}}}),
          [](const QJsonObject& o) { BoardLine::fromJson(o); }}},
        {u"batch"_s,
         {batchJson(u"b1"_s, {{"wasteKg", "0.3"}, {"normWasteKg", "0.25"}, {"reversalReason", "Дубль"},
                             {"reversedAt", "2025-03-10T06:00:00Z"}, {"reversalDocumentId", "doc-r"}}),
          [](const QJsonObject& o) { ProductionBatch::fromJson(o); }}},
        {u"detail"_s,
         {QJsonObject{{"inputs", QJsonArray{QJsonObject{{"itemId", "raw1"}, {"actualQty", "1500"}, {"amount", "12.5"},
                                                         {"wasteQty", "50"}}}},
                      {"byproducts", QJsonArray{QJsonObject{{"itemId", "trim1"}, {"qty", "4"}}}}},
          [](const QJsonObject& o) { BatchDetail::fromJson(o); }}},
        {u"waste"_s, {wasteJson(), [](const QJsonObject& o) { WasteReport::fromJson(o); }}},
        {u"output"_s,
         {QJsonObject{{"actualOutputQty", "2500"}, {"wasteKg", "0.30"}},
          [](const QJsonObject& o) { ProductionOutput::fromJson(o); }}},
        {u"label"_s,
         {QJsonObject{{"printers", QJsonArray{"Кухня", "Бар"}}}, [](const QJsonObject& o) { BatchLabel::fromJson(o); }}},
        {u"template"_s,
         {QJsonObject{{"id", "t1"}, {"version", 3}, {"name", "Кухня"}, {"widthMm", 58}, {"heightMm", 40},
                      {"fields", QJsonArray{"NAME", "ODD"}}, {"showLogo", true}, {"isDefault", false},
                      {"active", true}, {"itemIds", QJsonArray{"a"}}, {"categories", QJsonArray{"SOUP"}}},
          [](const QJsonObject& o) { LabelTemplate::fromJson(o); }}},
        {u"preview"_s,
         {QJsonObject{{"chars", 38}, {"lines", QJsonArray{"Тесто"}}, {"logoText", "Сеть"}, {"logoUrl", "https://x/l.png"}},
          [](const QJsonObject& o) { LabelPreviewAnswer::fromJson(o); }}},
        {u"item"_s,
         {QJsonObject{{"id", "raw1"}, {"name", "Мука"}, {"type", "RAW"}, {"baseUnit", "g"}},
          [](const QJsonObject& o) { KitchenItem::fromJson(o); }}},
    };
    return all;
}

// Sets (or with an undefined value removes) the member at a path such as lines[0].lossPct.
QJsonObject changed(QJsonObject object, const QStringList& path, const QJsonValue& value) {
    // Each call handles one step of the path. For lines[1].lossPct the first call picks element 1
    // of lines and the second removes or sets lossPct in it. The object comes in by value, so the
    // table's own copy stays whole for the next row.
    const QString head = path.first();
    const qsizetype open = head.indexOf(u'[');
    if (open < 0) {
        // Only the last step touches the value; the steps before it just lead there.
        if (path.size() == 1) {
            if (value.isUndefined())
                object.remove(head);
            else
                object.insert(head, value);
        } else {
            // The nested object is a copy, so it has to be inserted back or the change would be
            // lost. A missing member on the way reads as an empty object and is created.
            object.insert(head, changed(object.value(head).toObject(), path.mid(1), value));
        }
        return object;
    }
    // For lines[1] the bracket is at 5: left(5) gives lines, mid(6) gives 1] and chopped(1) leaves
    // 1.
    const QString key = head.left(open);
    const int index = head.mid(open + 1).chopped(1).toInt();
    QJsonArray list = object.value(key).toArray();
    // The element must exist, and a member name must follow the index, since the next call takes
    // the first entry of what is left of the path. To put a wrong element into a list, a row
    // replaces the whole list instead.
    list[index] = changed(list.at(index).toObject(), path.mid(1), value);
    object.insert(key, list);
    return object;
}

// Empty when the object reads, else where the reader found the fault.
QString readFault(const QString& record, const QJsonObject& object) {
    // Only ModelReadError counts as a fault of the object. A misspelled record name finds an empty
    // reader, whose call throws std::bad_function_call past this catch, so such a row cannot pass
    // as one that reads.
    try {
        records().value(record).second(object);
        return {};
    } catch (const ModelReadError& error) {
        return error.path();
    }
}

// An undefined value is the signal for changed() to remove the member. It differs from a JSON
// null, which stays in the object under its key.
const QJsonValue kRemoved(QJsonValue::Undefined);

} // namespace

// The tests go from whole objects to single members: fullObjects() checks the values, members()
// breaks one member at a time, and the others cover what is derived from a value or written back
// to the server.
class ProductionRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullObjects() {
        const BoardLine line = BoardLine::fromJson(records().value(u"board"_s).first);
        QCOMPARE(line.itemId, u"p1"_s);
        QCOMPARE(line.parQty, std::optional<QString>(u"3000"_s));
        QCOMPARE(line.lines.size(), 2);
        // The comparison covers every member of the line at once, so two texts read into each
        // other's place would be noticed.
        QCOMPARE(line.lines.at(0), (RecipeRawLine{u"raw1"_s, u"Мука"_s, u"g"_s, u"650"_s, u"12.5"_s}));
        QCOMPARE(line.byproducts.at(0), (BoardByproduct{u"trim1"_s, u"Обрезь"_s, u"pcs"_s, u"0.3"_s}));
        // The fixture says 04:00 at +05:00, which is 23:00 UTC on the day before. A reader that
        // ignored the offset would give the 10th at 04:00.
        QCOMPARE(line.last->at, QDateTime(QDate(2025, 3, 9), QTime(23, 0), Qt::UTC));
        QCOMPARE(line.last->byName, std::optional<QString>(u"Айгерим"_s));
        QCOMPARE(line.recipeMessage, std::optional<QString>(u"ждёт"_s));

        const ProductionBatch batch = ProductionBatch::fromJson(records().value(u"batch"_s).first);
        QCOMPARE(batch.completedAt, QDateTime(QDate(2025, 3, 10), QTime(4, 0), Qt::UTC));
        QCOMPARE(batch.inputCost, std::optional<QString>(u"1500.5"_s));
        QCOMPARE(batch.stockDocumentId, std::optional<QString>(u"doc-b1"_s));
        QVERIFY(batch.reversed());
        QCOMPARE(batch.reversedAt, QDateTime(QDate(2025, 3, 10), QTime(6, 0), Qt::UTC));

        const BatchDetail detail = BatchDetail::fromJson(records().value(u"detail"_s).first);
        QCOMPARE(detail.inputs.at(0), (BatchInput{u"raw1"_s, u"1500"_s, u"12.5"_s, u"50"_s}));
        // The by-product has no amount in the fixture; it must read as unset and not as zero,
        // since a zero cost would be a statement of its own.
        QCOMPARE(detail.byproducts.at(0), (BatchByproduct{u"trim1"_s, u"4"_s, std::nullopt}));

        const WasteReport waste = WasteReport::fromJson(wasteJson());
        QCOMPARE(waste.rows.size(), 1);
        // The count is the JSON number 2 in the fixture and is kept as text, like the quantities.
        QCOMPARE(waste.rows.at(0).batches, u"2"_s);
        QCOMPARE(waste.rows.at(0).batchIds, (QStringList{u"b1"_s, u"b-old"_s}));
        // The row with key k1 is not a total and the one with key TOTAL is. The total has no
        // batchIds member, and the missing list reads as an empty one.
        QVERIFY(!waste.rows.at(0).total());
        QVERIFY(waste.total->total());
        QVERIFY(waste.total->batchIds.isEmpty());

        QCOMPARE(BatchLabel::fromJson(records().value(u"label"_s).first).printers, (QStringList{u"Кухня"_s, u"Бар"_s}));
        QCOMPARE(ProductionOutput::fromJson(records().value(u"output"_s).first).wasteKg, std::optional<QString>(u"0.30"_s));

        const LabelTemplate t = LabelTemplate::fromJson(records().value(u"template"_s).first);
        // The field keys are kept just as they were sent, ODD included.
        QCOMPARE(t.fields, std::optional<QStringList>({u"NAME"_s, u"ODD"_s}));
        QCOMPARE(t.version, std::optional<qint64>(3));
        QCOMPARE(t.active, std::optional<bool>(true));
        QCOMPARE(t.categories, QStringList{u"SOUP"_s});
        // The list and the editor default missing flags differently: the record keeps them unset.
        const LabelTemplate bare = LabelTemplate::fromJson(QJsonObject{{"id", "t2"}});
        QCOMPARE(bare.active, std::nullopt);
        QCOMPARE(bare.fields, std::nullopt);
        // Unlike fields, itemIds has no unset state: a missing list and an empty one look the same
        // to the caller.
        QVERIFY(bare.itemIds.isEmpty());
        const LabelPreviewAnswer preview = LabelPreviewAnswer::fromJson(records().value(u"preview"_s).first);
        QCOMPARE(preview, (LabelPreviewAnswer{38, {u"Тесто"_s}, u"Сеть"_s, u"https://x/l.png"_s}));
    }

    // Members as the server may send them, against the record's reading.
    void members_data() {
        // Each row changes one member of an otherwise full object, so a reported fault can only
        // come from that change. The fault is the place the reader names, which may be deeper than
        // the changed path.
        QTest::addColumn<QString>("record");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("fault"); // empty: the object reads

        QTest::newRow("full board line") << "board" << "name" << QJsonValue(u"ПФ"_s) << "";
        QTest::newRow("board: optional members missing") << "board" << "recipeMessage" << kRemoved << "";
        // A null reads like a missing member here: no par level is a normal state of an item and
        // not an error.
        QTest::newRow("board: no par level") << "board" << "parQty" << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("board: no last output") << "board" << "last" << kRemoved << "";
        // A status code the reader does not know is no fault, so one new code does not make the
        // whole board unreadable. What such a line leads to is checked in readings().
        QTest::newRow("board: unknown recipe code kept") << "board" << "recipeStatus" << QJsonValue(u"DRAFT_X"_s) << "";
        // A quantity may come as a text or as a number. A name may not, as the row with name 7
        // shows, and a truth value is refused for a quantity too.
        QTest::newRow("board: need as a number") << "board" << "needQty" << QJsonValue(2.5) << "";
        QTest::newRow("board: no item id") << "board" << "itemId" << kRemoved << "itemId";
        QTest::newRow("board: no need") << "board" << "needQty" << kRemoved << "needQty";
        QTest::newRow("board: no lines list") << "board" << "lines" << kRemoved << "lines";
        QTest::newRow("board: name a number") << "board" << "name" << QJsonValue(7) << "name";
        QTest::newRow("board: need a truth") << "board" << "needQty" << QJsonValue(true) << "needQty";
        // The expected place includes the index, so a maintainer can find the one bad line in a
        // long answer.
        QTest::newRow("board: a line without loss") << "board" << "lines[1].lossPct" << kRemoved << "lines[1].lossPct";
        QTest::newRow("board: a trim without ratio") << "board" << "byproducts[0].costRatio" << kRemoved
                                                     << "byproducts[0].costRatio";
        // The day-first form is refused and not guessed at, since the day and the month could be
        // swapped without notice.
        QTest::newRow("board: last output in another form") << "board" << "last.at"
                                                             << QJsonValue(u"10.03.2025 04:00"_s) << "last.at";

        QTest::newRow("batch: optional members null") << "batch" << "completedByName" << QJsonValue(QJsonValue::Null) << "";
        // The cost follows the same rule as the need: a number is accepted in place of a text.
        QTest::newRow("batch: cost as a number") << "batch" << "inputCost" << QJsonValue(1500.5) << "";
        QTest::newRow("batch: no completion time") << "batch" << "completedAt" << kRemoved << "completedAt";
        QTest::newRow("batch: a completion that is no date") << "batch" << "completedAt" << QJsonValue(u"вчера"_s)
                                                             << "completedAt";
        QTest::newRow("batch: quantity a list") << "batch" << "actualOutputQty" << QJsonValue(QJsonArray{}) << "actualOutputQty";
        QTest::newRow("batch: reason a number") << "batch" << "reversalReason" << QJsonValue(1) << "reversalReason";

        QTest::newRow("detail: input without amount") << "detail" << "inputs[0].amount" << kRemoved << "";
        QTest::newRow("detail: no inputs list") << "detail" << "inputs" << kRemoved << "inputs";
        QTest::newRow("detail: no by-products list") << "detail" << "byproducts" << kRemoved << "byproducts";
        // The list itself is fine but its element is the number 1, so the fault names inputs[0]
        // and not inputs.
        QTest::newRow("detail: input not an object") << "detail" << "inputs" << QJsonValue(QJsonArray{1}) << "inputs[0]";

        QTest::newRow("waste: no total") << "waste" << "total" << kRemoved << "";
        // The fixture has a number here and this row a text, so both forms of the count are
        // covered.
        QTest::newRow("waste: batches as text") << "waste" << "rows[0].batches" << QJsonValue(u"2"_s) << "";
        QTest::newRow("waste: no rows") << "waste" << "rows" << kRemoved << "rows";
        QTest::newRow("waste: no waste kg") << "waste" << "rows[0].wasteKg" << kRemoved << "rows[0].wasteKg";
        // The first id is a proper text and the second is a number, so the fault points at index 1
        // inside the list, one level below the changed path.
        QTest::newRow("waste: a batch id a number") << "waste" << "rows[0].batchIds" << QJsonValue(QJsonArray{"b1", 2})
                                                    << "rows[0].batchIds[1]";

        QTest::newRow("output: no waste") << "output" << "wasteKg" << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("output: no quantity") << "output" << "actualOutputQty" << kRemoved << "actualOutputQty";
        // Leaving the list out is allowed, but a text in its place is not, as the next row shows.
        // Optional members may be absent, yet when present they must have the right type.
        QTest::newRow("label: no printers") << "label" << "printers" << kRemoved << "";
        QTest::newRow("label: printers not a list") << "label" << "printers" << QJsonValue(u"Кухня"_s) << "printers";
        QTest::newRow("template: only some members") << "template" << "fields" << kRemoved << "";
        // A null list of categories is accepted like a missing one.
        QTest::newRow("template: null categories") << "template" << "categories" << QJsonValue(QJsonValue::Null) << "";
        QTest::newRow("template: name a number") << "template" << "name" << QJsonValue(5) << "name";
        QTest::newRow("template: active a text") << "template" << "active" << QJsonValue(u"yes"_s) << "active";
        QTest::newRow("template: a field key a number") << "template" << "fields" << QJsonValue(QJsonArray{"NAME", 1})
                                                        << "fields[1]";
        QTest::newRow("preview: no lines") << "preview" << "lines" << kRemoved << "";
        QTest::newRow("preview: a line a number") << "preview" << "lines" << QJsonValue(QJsonArray{1}) << "lines[0]";
        // An item needs nothing but its id; the row below removes that and expects a fault.
        QTest::newRow("item: only the id") << "item" << "name" << kRemoved << "";
        QTest::newRow("item: no id") << "item" << "id" << kRemoved << "id";
    }
    void members() {
        QFETCH(QString, record);
        QFETCH(QString, path);
        QFETCH(QJsonValue, value);
        QFETCH(QString, fault);
        // The path is split at the dots, so rows[0].batchIds becomes two steps and an index stays
        // attached to its list name.
        const QJsonObject object = changed(records().value(record).first, path.split(u'.'), value);
        // An object that reads gives a null QString, which equals the empty text in the fault
        // column.
        QCOMPARE(readFault(record, object), fault);
    }

    // What the record makes of a member when it reads.
    void readings() {
        QJsonObject line = boardLine(u"p1"_s, u"0.000"_s);
        // The need 0.000 counts as nothing to make, so it is compared as a number and not with the
        // text 0.
        QVERIFY(!BoardLine::fromJson(line).toMake());
        // insert() replaces the text with a JSON number, which the record must turn back into
        // plain text.
        line.insert(u"needQty"_s, 0.5);
        QCOMPARE(BoardLine::fromJson(line).needQty, u"0.5"_s);
        QVERIFY(BoardLine::fromJson(line).toMake());
        // The need is still 0.5 from above, so the unknown status alone turns toMake() to false.
        line.insert(u"recipeStatus"_s, u"DRAFT_X"_s);
        QCOMPARE(BoardLine::fromJson(line).recipeStatus, u"DRAFT_X"_s);
        QVERIFY(!BoardLine::fromJson(line).toMake());

        // An empty reason still marks a reversal; empty document ids are none.
        const ProductionBatch batch = ProductionBatch::fromJson(
            batchJson(u"b1"_s, {{"reversalReason", ""}, {"stockDocumentId", ""}, {"reversalDocumentId", QJsonValue()}}));
        QVERIFY(batch.reversed());
        QCOMPARE(batch.stockDocumentId, std::nullopt);
        QCOMPARE(batch.reversalDocumentId, std::nullopt);
        // A null reason means there was no reversal, while the empty text above does count as one.
        // What decides is whether a text is there, not what it says.
        QVERIFY(!ProductionBatch::fromJson(batchJson(u"b2"_s, {{"reversalReason", QJsonValue()}})).reversed());

        // A count of batches as a number shows in its plain form, beyond 64 bits too.
        QJsonObject waste = wasteJson();
        // 1e20 lies above the 64-bit limit of about 9.2e18, so a path through qint64 would lose
        // it. The expected text is also written out in full and without an exponent.
        waste = changed(waste, {u"rows[0]"_s, u"batches"_s}, 1e20);
        QCOMPARE(WasteReport::fromJson(waste).rows.at(0).batches, u"100000000000000000000"_s);
    }

    // Sizes, versions and widths as a template and a preview may carry them.
    void labelNumbers_data() {
        // One JSON value is read in three ways: a size is rounded, a version must be whole, and
        // chars must be whole and within a bound. A value that does not fit leaves the member
        // unset and does not fail the reading.
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<qint64>>("size");    // as widthMm
        QTest::addColumn<std::optional<qint64>>("version"); // as version
        QTest::addColumn<std::optional<int>>("chars");      // as chars
        using W = std::optional<qint64>;
        using C = std::optional<int>;
        QTest::newRow("whole") << QJsonValue(58) << W(58) << W(58) << C(58);
        // A width of 58.6 can be rounded to 59 without harm, but a rounded version would name a
        // different version, so it stays unset.
        QTest::newRow("a fraction") << QJsonValue(58.6) << W(59) << W() << C();
        // Halves go away from zero, so -3.5 gives -4 and not -3.
        QTest::newRow("half below zero") << QJsonValue(-3.5) << W(-4) << W() << C();
        // A size too large for the type stops at the largest qint64 value, because converting such
        // a double directly is undefined in C++.
        QTest::newRow("beyond 64 bits") << QJsonValue(1e300) << W(std::numeric_limits<qint64>::max()) << W() << C();
        // A text is not converted, even when it holds digits. This differs from the quantities,
        // which may be a text or a number.
        QTest::newRow("a text") << QJsonValue(u"58"_s) << W() << W() << C();
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << W() << W() << C();
        QTest::newRow("chars above the bound") << QJsonValue(1001) << W(1001) << W(1001) << C();
        // Zero is a value like any other and must not be mistaken for an unset member.
        QTest::newRow("chars at zero") << QJsonValue(0) << W(0) << W(0) << C(0);
    }
    void labelNumbers() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<qint64>, size);
        QFETCH(std::optional<qint64>, version);
        QFETCH(std::optional<int>, chars);
        // The object holds nothing but the two numbers under test, not even an id, so the record
        // has to read without its other members.
        const LabelTemplate t = LabelTemplate::fromJson(QJsonObject{{"widthMm", value}, {"version", value}});
        QCOMPARE(t.widthMm, size);
        QCOMPARE(t.version, version);
        QCOMPARE(LabelPreviewAnswer::fromJson(QJsonObject{{"chars", value}}).chars, chars);
    }

    void writtenBodies() {
        const OutputRecord output{.outputItemId = u"p1"_s,
                                  .outputQty = u"2.5"_s,
                                  .outputUnit = u"kg"_s,
                                  .byproducts = {{.itemId = u"trim1"_s, .qty = u"2"_s, .unit = u"pcs"_s}}};
        // The branch id is not part of the record and is passed to toJson(). The inputs were never
        // set above, but they are still written as an empty array.
        QCOMPARE(output.toJson(u"r2"_s),
                 (QJsonObject{{"restaurantId", "r2"},
                              {"outputItemId", "p1"},
                              {"outputQty", "2.5"},
                              {"outputUnit", "kg"},
                              {"inputs", QJsonArray{}},
                              {"byproducts", QJsonArray{QJsonObject{{"itemId", "trim1"}, {"qty", "2"}, {"unit", "pcs"}}}}}));
        QCOMPARE((ParLevel{.itemId = u"p1"_s, .qty = u"3"_s, .unit = u"kg"_s}.toJson(u"r2"_s)),
                 (QJsonObject{{"restaurantId", "r2"}, {"itemId", "p1"}, {"qty", "3"}, {"unit", "kg"}}));
        // The flag is not given here and the body says true, so a setting is active unless the
        // caller turns it off.
        QCOMPARE((ByproductSetting{.outputItemId = u"p1"_s, .byproductItemId = u"t"_s, .costRatio = u"0.5"_s}.toJson()),
                 (QJsonObject{{"outputItemId", "p1"}, {"byproductItemId", "t"}, {"costRatio", "0.5"}, {"active", true}}));

        LabelTemplateDraft draft{.name = u"Кухня"_s, .fields = {u"NAME"_s, u"LOT"_s}, .itemIds = {u"a"_s}};
        // The draft above names only the text, the fields and the items. The size of 58 by 40, the
        // shown logo and the false default flag come from the draft's own initial values, and
        // active is absent because it has not been set.
        const QJsonObject preview{{"name", "Кухня"},       {"widthMm", 58},    {"heightMm", 40},
                                  {"fields", QJsonArray{"NAME", "LOT"}}, {"showLogo", true},
                                  {"itemIds", QJsonArray{"a"}}, {"categories", QJsonArray{}}, {"isDefault", false}};
        QCOMPARE(draft.toJson(), preview);
        // Once set, the flag has to appear in the body even when it is false. A check for truth
        // instead of presence would drop it, and the template could not be switched off.
        draft.active = false;
        QJsonObject update = preview;
        update.insert(u"active"_s, false);
        QCOMPARE(draft.toJson(), update);
    }
};

TABRO_TEST(ProductionRecordsTest)
#include "production_records_test.moc"
