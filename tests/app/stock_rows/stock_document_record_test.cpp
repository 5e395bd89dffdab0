// A stock document, its lines, revisions, shortages and duplicate candidates read from the
// server's objects: a full object, members missing or of another type (read as none), numbers
// out of range, unknown codes kept as they came.
#include "state/stock/stock_document_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// Three members, lineNo, baseQty and amount, are JSON numbers and the rest are strings, so the one
// fixture shows that both spellings end as text. fullDocument() embeds this line and
// oddLineMembers() changes it one member at a time, so an edit here also has to fit the values
// those tests expect.
Obj fullLine() {
    return Obj{{"id", "l1"},
               {"lineNo", 1},
               {"itemId", "i1"},
               {"itemName", "Молоко"},
               {"role", "OUTPUT"},
               {"origin", "RECIPE"},
               {"selectionId", "s1"},
               {"lotNo", "L-7"},
               {"comment", "вскрыто"},
               {"expiryDate", "2025-04-01"},
               {"inputQty", "3"},
               {"inputUnit", "box"},
               {"baseQty", 36},
               {"baseUnit", "l"},
               {"conversionFactor", "12"},
               {"inputUnitPrice", "1800.5"},
               {"amount", 5401.5},
               {"costShare", "0.250000"},
               {"receivedQty", "30"},
               {"inTransitQty", "6"},
               {"discrepancyReason", "бой"}};
}

// The document and the ones it links to carry distinct ids, d0 to d7, so a reader that swapped two
// links would fail a comparison instead of passing by chance. Number and string forms are mixed on
// purpose of the test: docNo, destinationWarehouseId and some selection members are numbers that
// must come out as text, while version and revisionNo stay numbers.
Obj fullDocument() {
    return Obj{{"id", "d1"},
               {"version", 4},
               {"type", "RECEIPT"},
               {"status", "POSTED"},
               {"docNo", 17},
               {"occurredAt", "2025-03-05T20:30:00Z"},
               {"receivedAt", "2025-03-06T09:00:00+05:00"},
               {"createdAt", "2025-03-05T20:00:00.250Z"},
               {"postedAt", "2025-03-05T21:00:00Z"},
               {"invoiceDate", "2025-03-04"},
               {"warehouseId", "w1"},
               {"warehouseName", "Кухня"},
               {"destinationWarehouseId", 9},
               {"destinationName", "Бар"},
               {"supplierId", "s1"},
               {"supplierName", "Агро"},
               {"externalNo", "РН-7"},
               {"reasonCode", "SPOILAGE"},
               {"reasonName", "Порча"},
               {"expenseCategoryId", "c1"},
               {"createdByName", "Айгерим"},
               {"postedByName", "Ерлан"},
               {"totalAmount", "1234567.50"},
               {"comment", "срочно"},
               {"cancelReason", "дубль"},
               {"sourceType", "ORDER"},
               {"sourceId", "o1"},
               {"reversalOfDocumentId", "d0"},
               {"reversedByDocumentId", "d2"},
               {"correctionOfDocumentId", "d3"},
               {"correctedByDocumentId", "d4"},
               {"settlementDocumentId", "d5"},
               {"latestRevisionId", "d6"},
               {"revisionNo", 3},
               {"deleted", true},
               {"lines", Arr{fullLine()}},
               {"selections", Arr{Obj{{"id", "s1"},
                                      {"name", "Борщ"},
                                      {"kind", "DISH"},
                                      {"itemType", "RAW"},
                                      {"productVariantId", 12},
                                      {"inputQty", 2},
                                      {"inputUnit", "pcs"},
                                      {"amount", "900"}}}},
               {"recosts", Arr{Obj{{"movementId", "m1"},
                                   {"documentId", "d7"},
                                   {"documentType", "RECEIPT"},
                                   {"documentNo", 12},
                                   {"amount", "-150.25"}}}},
               {"movements", Arr{Obj{{"id", "m2"},
                                     {"type", "REVALUATION"},
                                     {"recostOf", "m1"},
                                     {"itemId", "i1"},
                                     {"quantity", "-36"},
                                     {"baseUnit", "l"},
                                     {"amount", "-5401.5"}}}}};
}

// Builds a moment in March 2025 with the seconds fixed at zero, so utc(5, 20, 0, 250) is
// 2025-03-05T20:00:00.250Z. QDateTime compares instants, so the value read may be held in another
// time zone and still be equal.
QDateTime utc(int day, int hour, int minute = 0, int ms = 0) {
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute, 0, ms), QTimeZone::utc());
}

// A member as the table below names it: its text, "none" for none, "true"/"false" for a flag.
QString shownOf(const std::optional<QString>& value) {
    // A string that is present but empty comes out as empty text, not as "none". The odd-member
    // table relies on that difference to tell an empty link from a missing one.
    return value ? *value : u"none"_s;
}
QString shownOf(const std::optional<QDateTime>& value) {
    // Converting to UTC first makes the text independent of the machine's time zone and of the
    // offset the moment was read with.
    return value ? value->toUTC().toString(Qt::ISODateWithMs) : u"none"_s;
}
template <typename N> QString shownNumber(const std::optional<N>& value) {
    return value ? QString::number(*value) : u"none"_s;
}

// Looks the member up by name in a table of lambdas and runs just the chosen one. The lambdas hold
// the document by reference, which is fine because the table lives no longer than this call. The
// id, type and status are returned directly, so when they cannot be read they show as empty text
// and not as "none". Lines can show "none" or a count, while selections always show a count.
QString memberOf(const StockDocument& d, const QString& member) {
    const QHash<QString, std::function<QString()>> members{
        {u"id"_s, [&] { return d.id; }},
        {u"version"_s, [&] { return shownNumber(d.version); }},
        {u"type"_s, [&] { return d.type; }},
        {u"status"_s, [&] { return d.status; }},
        {u"docNo"_s, [&] { return shownOf(d.docNo); }},
        {u"occurredAt"_s, [&] { return shownOf(d.occurredAt); }},
        {u"postedAt"_s, [&] { return shownOf(d.postedAt); }},
        {u"warehouseId"_s, [&] { return shownOf(d.warehouseId); }},
        {u"supplierName"_s, [&] { return shownOf(d.supplierName); }},
        {u"externalNo"_s, [&] { return shownOf(d.externalNo); }},
        {u"totalAmount"_s, [&] { return shownOf(d.totalAmount); }},
        {u"sourceType"_s, [&] { return shownOf(d.sourceType); }},
        {u"reversedByDocumentId"_s, [&] { return shownOf(d.reversedByDocumentId); }},
        {u"revisionNo"_s, [&] { return shownNumber(d.revisionNo); }},
        {u"deleted"_s, [&] { return d.deleted ? u"true"_s : u"false"_s; }},
        {u"lines"_s, [&] { return d.lines ? QString::number(d.lines->size()) : u"none"_s; }},
        {u"selections"_s, [&] { return QString::number(d.selections.size()); }},
    };
    // A name that is not in the table gives an empty std::function, and calling that throws
    // std::bad_function_call. A new row in oddMembers_data() for another member therefore needs an
    // entry above first.
    return members.value(member)();
}
} // namespace

// Lets the record travel through a QVariant, which is how a QTest data column stores its cells.
// The macro specializes a Qt template, so it stands outside the anonymous namespace.
Q_DECLARE_METATYPE(KeptStockDocument)

class StockDocumentRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Checks the full fixture member by member. JSON numbers in id, number and quantity members
    // are expected as text, and wrong-typed or missing input is left to the data-driven tests that
    // follow.
    void fullDocumentReadsEveryMember() {
        const StockDocument d = StockDocument::fromJson(fullDocument());
        QCOMPARE(d.id, u"d1"_s);
        // The version stays a 64-bit integer, unlike docNo below, where the number 17 is expected
        // as the text "17".
        QCOMPARE(d.version, std::optional<qint64>(4));
        QCOMPARE(d.type, u"RECEIPT"_s);
        QCOMPARE(d.status, u"POSTED"_s);
        QCOMPARE(d.docNo, Text(u"17"_s));
        QCOMPARE(d.occurredAt, utc(5, 20, 30));
        // An offset is the same instant in UTC.
        QCOMPARE(d.receivedAt, utc(6, 4));
        // The fraction .250 in the fixture must survive as 250 milliseconds; a parser that stopped
        // at whole seconds would fail here.
        QCOMPARE(d.createdAt, utc(5, 20, 0, 250));
        QCOMPARE(d.postedAt, utc(5, 21));
        // The invoice date is kept as the text the server sent. With no time of day attached, no
        // zone conversion can move it to a neighbouring day.
        QCOMPARE(d.invoiceDate, Text(u"2025-03-04"_s));
        QCOMPARE(d.warehouseId, Text(u"w1"_s));
        QCOMPARE(d.warehouseName, Text(u"Кухня"_s));
        QCOMPARE(d.destinationWarehouseId, Text(u"9"_s));
        QCOMPARE(d.destinationName, Text(u"Бар"_s));
        QCOMPARE(d.supplierId, Text(u"s1"_s));
        QCOMPARE(d.supplierName, Text(u"Агро"_s));
        QCOMPARE(d.externalNo, Text(u"РН-7"_s));
        QCOMPARE(d.reasonCode, Text(u"SPOILAGE"_s));
        QCOMPARE(d.reasonName, Text(u"Порча"_s));
        QCOMPARE(d.expenseCategoryId, Text(u"c1"_s));
        QCOMPARE(d.createdByName, Text(u"Айгерим"_s));
        QCOMPARE(d.postedByName, Text(u"Ерлан"_s));
        // The trailing zero is part of the expectation: passing the amount through a double would
        // give 1234567.5 and lose it.
        QCOMPARE(d.totalAmount, Text(u"1234567.50"_s));
        QCOMPARE(d.comment, Text(u"срочно"_s));
        QCOMPARE(d.cancelReason, Text(u"дубль"_s));
        QCOMPARE(d.sourceType, Text(u"ORDER"_s));
        QCOMPARE(d.sourceId, Text(u"o1"_s));
        QCOMPARE(d.reversalOfDocumentId, Text(u"d0"_s));
        // The fixture has a filled reversedByDocumentId, "d2", and a document with such a link has
        // to count as reversed.
        QVERIFY(d.reversed());
        QCOMPARE(d.correctionOfDocumentId, Text(u"d3"_s));
        QCOMPARE(d.correctedByDocumentId, Text(u"d4"_s));
        QCOMPARE(d.settlementDocumentId, Text(u"d5"_s));
        QCOMPARE(d.latestRevisionId, Text(u"d6"_s));
        QCOMPARE(d.revisionNo, std::optional<int>(3));
        QVERIFY(d.deleted);
        // The object is kept whole beside the parsed members, with its numbers still numbers.
        // QJsonObject equality does not depend on the order in which members were inserted.
        QCOMPARE(d.raw, fullDocument());

        // The list is optional, so it is checked before it is dereferenced. QVERIFY returns from
        // the test function on failure, which keeps the lines below from reading an absent list.
        QVERIFY(d.lines);
        // The size check comes before first(), which must not be called on an empty list.
        QCOMPARE(d.lines->size(), 1);
        const StockDocumentLine& line = d.lines->first();
        QCOMPARE(line.id, Text(u"l1"_s));
        QCOMPARE(line.lineNo, Text(u"1"_s));
        QCOMPARE(line.itemId, Text(u"i1"_s));
        QCOMPARE(line.itemName, Text(u"Молоко"_s));
        QCOMPARE(line.role, Text(u"OUTPUT"_s));
        QCOMPARE(line.origin, Text(u"RECIPE"_s));
        QCOMPARE(line.selectionId, Text(u"s1"_s));
        QCOMPARE(line.lotNo, Text(u"L-7"_s));
        QCOMPARE(line.comment, Text(u"вскрыто"_s));
        QCOMPARE(line.expiryDate, Text(u"2025-04-01"_s));
        QCOMPARE(line.inputQty, Text(u"3"_s));
        QCOMPARE(line.inputUnit, Text(u"box"_s));
        // Quantities and amounts the server wrote as numbers keep their digits.
        QCOMPARE(line.baseQty, Text(u"36"_s));
        // Unit, name, role and date members are read as plain text; oddLineMembers_data() shows
        // that a number in baseUnit or itemName is read as none, while in a quantity it becomes
        // text.
        QCOMPARE(line.baseUnit, Text(u"l"_s));
        QCOMPARE(line.conversionFactor, Text(u"12"_s));
        QCOMPARE(line.inputUnitPrice, Text(u"1800.5"_s));
        QCOMPARE(line.amount, Text(u"5401.5"_s));
        // All six decimals are expected back, since the share is carried as text and never
        // shortened to 0.25.
        QCOMPARE(line.costShare, Text(u"0.250000"_s));
        QCOMPARE(line.receivedQty, Text(u"30"_s));
        QCOMPARE(line.inTransitQty, Text(u"6"_s));
        QCOMPARE(line.discrepancyReason, Text(u"бой"_s));

        // The whole record is compared at once, so a member that is filled by mistake is noticed
        // as well as one that is lost. The numbers 12 and 2 in the fixture come out as "12" and
        // "2". The outer parentheses keep the commas inside the braces from being taken as
        // separate macro arguments.
        QCOMPARE(d.selections, (QList<StockDocumentSelection>{{.id = u"s1"_s,
                                                               .name = u"Борщ"_s,
                                                               .kind = u"DISH"_s,
                                                               .itemType = u"RAW"_s,
                                                               .productVariantId = u"12"_s,
                                                               .inputQty = u"2"_s,
                                                               .inputUnit = u"pcs"_s,
                                                               .amount = u"900"_s}}));
        // The amount is signed, and its minus must be kept: "-150.25" is text in and text out,
        // while documentNo goes from the number 12 to "12".
        QCOMPARE(d.recosts, (QList<StockDocumentRecost>{{.movementId = u"m1"_s,
                                                         .documentId = u"d7"_s,
                                                         .documentType = u"RECEIPT"_s,
                                                         .documentNo = u"12"_s,
                                                         .amount = u"-150.25"_s}}));
        // A movement that revalues another one names it in recostOf; here it is the same "m1" that
        // the recost above carries as its movementId.
        QCOMPARE(d.movements, (QList<StockDocumentMovement>{{.id = u"m2"_s,
                                                             .type = u"REVALUATION"_s,
                                                             .recostOf = u"m1"_s,
                                                             .itemId = u"i1"_s,
                                                             .quantity = u"-36"_s,
                                                             .baseUnit = u"l"_s,
                                                             .amount = u"-5401.5"_s}}));
    }

    // One member changed at a time; the rest of the document reads as in the full object.
    void oddMembers_data() {
        // Qt Test runs oddMembers() once for each row added here. The "read" column holds the text
        // memberOf() gives, so "none" means an absent optional and an empty string means a member
        // that is empty or, for id, type and status, could not be read.
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read");
        // An undefined value is not JSON at all; oddMembers() takes it as the order to remove the
        // member. A default QJsonValue() is different: it is null, and the member stays in the
        // object with that value.
        const QJsonValue missing(QJsonValue::Undefined);
        QTest::newRow("no id") << u"id"_s << missing << QString();
        // An id may come as a whole number and is then written out as text, 42 as "42". The next
        // row shows the limit: 4.5 is no id, so the result is empty rather than "4" or "4.5".
        QTest::newRow("whole-number id") << u"id"_s << QJsonValue(42) << u"42"_s;
        QTest::newRow("fraction id") << u"id"_s << QJsonValue(4.5) << QString();
        // Counters are strict where ids are lenient: the text "4" is not converted to a number,
        // and revisionNo behaves the same way further down.
        QTest::newRow("version as text") << u"version"_s << QJsonValue("4") << u"none"_s;
        // 1e30 is a whole number, yet far above the 64-bit limit of about 9.2e18. It must read as
        // none, since converting such a double to an integer is undefined in C++.
        QTest::newRow("version beyond 64 bits") << u"version"_s << QJsonValue(1e30) << u"none"_s;
        QTest::newRow("unknown type kept") << u"type"_s << QJsonValue("INVENTORY_FIX") << u"INVENTORY_FIX"_s;
        QTest::newRow("unknown status kept") << u"status"_s << QJsonValue("ARCHIVED") << u"ARCHIVED"_s;
        QTest::newRow("status a number") << u"status"_s << QJsonValue(2) << QString();
        QTest::newRow("docNo as text") << u"docNo"_s << QJsonValue("17a") << u"17a"_s;
        QTest::newRow("docNo a truth value") << u"docNo"_s << QJsonValue(true) << u"none"_s;
        // The expected text is built from the same local wall-clock time, so the row holds in
        // whatever zone the test runs. On a machine at +05:00 both sides give
        // 2025-03-05T15:30:00.000Z.
        QTest::newRow("moment without an offset is local")
            << u"occurredAt"_s << QJsonValue("2025-03-05T20:30:00")
            << QDateTime(QDate(2025, 3, 5), QTime(20, 30)).toUTC().toString(Qt::ISODateWithMs);
        QTest::newRow("moment no date-time") << u"occurredAt"_s << QJsonValue("вчера") << u"none"_s;
        // A bare number is not taken as a moment, although the same kind of value would be
        // accepted in an id or an amount.
        QTest::newRow("moment a number") << u"postedAt"_s << QJsonValue(1741206600) << u"none"_s;
        QTest::newRow("warehouse id a number") << u"warehouseId"_s << QJsonValue(3) << u"3"_s;
        QTest::newRow("warehouse id an object")
            << u"warehouseId"_s << QJsonValue(Obj{{"id", "w1"}}) << u"none"_s;
        // A name has to be a string, so the number 5 is dropped. The invoice number in the next
        // row is more lenient and turns 7001 into "7001".
        QTest::newRow("supplier name a number") << u"supplierName"_s << QJsonValue(5) << u"none"_s;
        QTest::newRow("invoice number a number") << u"externalNo"_s << QJsonValue(7001) << u"7001"_s;
        // Unlike an id, an amount may have a fraction, so 12.5 becomes "12.5".
        QTest::newRow("total a number") << u"totalAmount"_s << QJsonValue(12.5) << u"12.5"_s;
        // The value has 25 significant digits and a double keeps about 17, so the row passes only
        // if the text is never converted to a number on the way.
        QTest::newRow("total beyond 64 bits kept exact")
            << u"totalAmount"_s << QJsonValue("123456789012345678901234.5")
            << u"123456789012345678901234.5"_s;
        // Here the member is present with a JSON null, which has to read the same as a missing
        // one.
        QTest::newRow("total null") << u"totalAmount"_s << QJsonValue() << u"none"_s;
        QTest::newRow("source type null: made by hand") << u"sourceType"_s << QJsonValue() << u"none"_s;
        // The expected value is an empty string, not "none": reading keeps the empty link, and
        // StockDocument::linked() is what later turns it into no link.
        QTest::newRow("empty link kept as it came")
            << u"reversedByDocumentId"_s << QJsonValue("") << QString();
        QTest::newRow("link a truth value") << u"reversedByDocumentId"_s << QJsonValue(true) << u"none"_s;
        QTest::newRow("revision a fraction") << u"revisionNo"_s << QJsonValue(2.5) << u"none"_s;
        // The value is 2 to the power of 32, a whole number that a 64-bit integer would hold. Cut
        // down to 32 bits it would become 0 and look like a real revision, so the range has to be
        // checked before narrowing.
        QTest::newRow("revision beyond int") << u"revisionNo"_s << QJsonValue(4294967296.0) << u"none"_s;
        QTest::newRow("revision as text") << u"revisionNo"_s << QJsonValue("3") << u"none"_s;
        // Only a JSON true marks a deletion; the text "true" leaves the flag false, so a malformed
        // member does not make a document look deleted.
        QTest::newRow("deleted as text is no deletion") << u"deleted"_s << QJsonValue("true") << u"false"_s;
        QTest::newRow("deleted missing") << u"deleted"_s << missing << u"false"_s;
        // An absent list of lines is told apart from an empty one: it reads as "none", not "0".
        // Selections have no such state, and the last row expects "0" for them when the member is
        // no list.
        QTest::newRow("lines missing") << u"lines"_s << missing << u"none"_s;
        QTest::newRow("lines not a list") << u"lines"_s << QJsonValue("x") << u"none"_s;
        // A line that is no object is an empty line, so the lines keep their places.
        QTest::newRow("lines with other entries") << u"lines"_s << QJsonValue(Arr{fullLine(), 3}) << u"2"_s;
        // Selections follow the opposite rule to lines: of the three entries here only the object
        // is kept, giving a count of 1.
        QTest::newRow("selections with other entries left out")
            << u"selections"_s << QJsonValue(Arr{Obj{{"id", "s1"}}, "x", 5}) << u"1"_s;
        QTest::newRow("selections not a list") << u"selections"_s << QJsonValue(Obj{}) << u"0"_s;
    }
    // Each row starts from a fresh full document, changes one member, parses the result and
    // compares that member in its text form.
    void oddMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullDocument();
        // Inserting and removing are kept apart so that a row can test an absent member as well as
        // one that is null or of the wrong type.
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const StockDocument d = StockDocument::fromJson(json);
        QCOMPARE(memberOf(d, member), read);
        // One odd member must not spoil its neighbours. The id and the total serve as witnesses,
        // and each is skipped in the rows that change it.
        if (member != u"id")
            QCOMPARE(d.id, u"d1"_s);
        if (member != u"totalAmount")
            QCOMPARE(d.totalAmount, Text(u"1234567.50"_s));
    }

    void oddLineMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        // The expected value is the optional itself, not a display text as in oddMembers_data(),
        // so none is written as an empty Text().
        QTest::addColumn<Text>("read");
        QTest::newRow("line number as text") << u"lineNo"_s << QJsonValue("1a") << Text(u"1a"_s);
        QTest::newRow("quantity a number") << u"baseQty"_s << QJsonValue(1.25) << Text(u"1.25"_s);
        QTest::newRow("quantity null") << u"baseQty"_s << QJsonValue() << Text();
        QTest::newRow("quantity a list") << u"baseQty"_s << QJsonValue(Arr{1}) << Text();
        QTest::newRow("unit a number") << u"baseUnit"_s << QJsonValue(1) << Text();
        QTest::newRow("unknown role kept") << u"role"_s << QJsonValue("BYPRODUCT") << Text(u"BYPRODUCT"_s);
        QTest::newRow("item name a number") << u"itemName"_s << QJsonValue(5) << Text();
        // The whole part, twenty nines, is above the largest unsigned 64-bit value of about
        // 1.8e19, and the decimals must stay too. As with the document total, this holds only
        // while the price remains text.
        QTest::newRow("price beyond 64 bits kept exact")
            << u"inputUnitPrice"_s << QJsonValue("99999999999999999999.99")
            << Text(u"99999999999999999999.99"_s);
    }
    void oddLineMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(Text, read);
        Obj json = fullLine();
        json.insert(member, value);
        const StockDocumentLine line = StockDocumentLine::fromJson(json);
        // Only the members named in this table can be tested. QHash::value() gives an empty
        // optional for an unknown name, so a new row expecting none would pass without looking at
        // the line unless its member is added here.
        const QHash<QString, Text> got{
            {u"lineNo"_s, line.lineNo},     {u"baseQty"_s, line.baseQty},
            {u"baseUnit"_s, line.baseUnit}, {u"role"_s, line.role},
            {u"itemName"_s, line.itemName}, {u"inputUnitPrice"_s, line.inputUnitPrice}};
        QCOMPARE(got.value(member), read);
        // No row changes inputQty, so it shows that the rest of the line still reads when one
        // member is odd.
        QCOMPARE(line.inputQty, Text(u"3"_s));
    }

    // The lines an editor starts from, and what it sends of them.
    void draftLinesOfADocument_data() {
        // Each row holds three stages of one path: the server's document, the draft lines made
        // from it, and the JSON array those drafts are sent as.
        QTest::addColumn<Obj>("document");
        QTest::addColumn<QList<StockDraftLine>>("lines");
        QTest::addColumn<Arr>("sent");
        // The draft uses other names than the document: inputQty becomes qty, inputUnit unit and
        // inputUnitPrice unitPrice, with the number 900 turned into "900". The item name is kept
        // for the draft but not sent, and baseQty is not expected in either result.
        const Obj priced{{"itemId", "i1"},        {"inputQty", "2.5"}, {"inputUnit", "kg"},
                         {"inputUnitPrice", 900}, {"lotNo", "L-1"},    {"expiryDate", "2025-04-01"},
                         {"comment", "с базы"},   {"baseQty", "2500"}, {"itemName", "Мука"}};
        // Covers the sparse case: the numbers 7 and 3 become text, while the null lot and date and
        // the numeric comment read as none. Such members must be missing from the sent object, not
        // present as null or empty.
        const Obj bare{{"itemId", 7},
                       {"inputQty", 3},
                       {"inputUnit", "pcs"},
                       {"lotNo", QJsonValue()},
                       {"expiryDate", QJsonValue()},
                       {"comment", 5}};
        QTest::newRow("every line, with what it has")
            << Obj{{"type", "RECEIPT"}, {"lines", Arr{priced, bare}}}
            << QList<StockDraftLine>{{.itemId = u"i1"_s,
                                      .qty = u"2.5"_s,
                                      .unit = u"kg"_s,
                                      .unitPrice = u"900"_s,
                                      .lotNo = u"L-1"_s,
                                      .expiryDate = u"2025-04-01"_s,
                                      .comment = u"с базы"_s,
                                      .name = u"Мука"_s},
                                     {.itemId = u"7"_s, .qty = u"3"_s, .unit = u"pcs"_s}}
            << Arr{Obj{{"itemId", "i1"},
                       {"qty", "2.5"},
                       {"unit", "kg"},
                       {"unitPrice", "900"},
                       {"lotNo", "L-1"},
                       {"expiryDate", "2025-04-01"},
                       {"comment", "с базы"}},
                   Obj{{"itemId", "7"}, {"qty", "3"}, {"unit", "pcs"}}};
        // The kind decides which id a draft line gets. The dish also has itemId "i9", yet its
        // draft is expected to name just the variant "v1"; the modifier gives modifierId and the
        // plain item gives itemId.
        const Arr chosen{Obj{{"kind", "DISH"},
                             {"productVariantId", "v1"},
                             {"itemId", "i9"},
                             {"inputQty", "2"},
                             {"inputUnit", "pcs"},
                             {"name", "Пицца"}},
                         Obj{{"kind", "MODIFIER"},
                             {"modifierId", "m1"},
                             {"inputQty", "1"},
                             {"inputUnit", "pcs"},
                             {"name", "Сыр"}},
                         Obj{{"kind", "ITEM"},
                             {"itemId", "i2"},
                             {"inputQty", "1"},
                             {"inputUnit", "kg"},
                             {"name", "Сахар"}}};
        // An input line that must not reach the draft in the rows below, because there the
        // selections stand for the inputs. Taking both would send the same consumption twice.
        const Obj laidOut{{"role", "INPUT"}, {"itemId", "i3"}, {"inputQty", "200"}, {"inputUnit", "g"}};
        // The output is second in the lines but first in the draft, ahead of the three choices,
        // which get the role INPUT. It keeps its cost share of "0.500000", while its
        // inputUnitPrice of 10 is expected neither in the draft nor in what is sent.
        QTest::newRow("a processing: outputs first, then the choice; the laid-out lines stay behind")
            << Obj{{"type", "PROCESSING"},
                   {"selections", chosen},
                   {"lines", Arr{laidOut, Obj{{"role", "OUTPUT"},
                                              {"itemId", "i4"},
                                              {"inputQty", "4"},
                                              {"inputUnit", "pcs"},
                                              {"costShare", "0.500000"},
                                              {"inputUnitPrice", "10"},
                                              {"itemName", "Тесто"}}}}}
            << QList<StockDraftLine>{{.itemId = u"i4"_s,
                                      .qty = u"4"_s,
                                      .unit = u"pcs"_s,
                                      .role = u"OUTPUT"_s,
                                      .costShare = u"0.500000"_s,
                                      .name = u"Тесто"_s},
                                     {.productVariantId = u"v1"_s,
                                      .qty = u"2"_s,
                                      .unit = u"pcs"_s,
                                      .role = u"INPUT"_s,
                                      .name = u"Пицца"_s},
                                     {.modifierId = u"m1"_s,
                                      .qty = u"1"_s,
                                      .unit = u"pcs"_s,
                                      .role = u"INPUT"_s,
                                      .name = u"Сыр"_s},
                                     {.itemId = u"i2"_s,
                                      .qty = u"1"_s,
                                      .unit = u"kg"_s,
                                      .role = u"INPUT"_s,
                                      .name = u"Сахар"_s}}
            << Arr{Obj{{"itemId", "i4"},
                       {"qty", "4"},
                       {"unit", "pcs"},
                       {"role", "OUTPUT"},
                       {"costShare", "0.500000"}},
                   Obj{{"productVariantId", "v1"}, {"qty", "2"}, {"unit", "pcs"}, {"role", "INPUT"}},
                   Obj{{"modifierId", "m1"}, {"qty", "1"}, {"unit", "pcs"}, {"role", "INPUT"}},
                   Obj{{"itemId", "i2"}, {"qty", "1"}, {"unit", "kg"}, {"role", "INPUT"}}};
        // The selections replace the lines here too, so laidOut is absent from the result even
        // though the document has it. The kind "COMBO" falls back to itemId "i5", the numeric name
        // reads as empty text, and the missing unit and role leave no keys in the sent object.
        QTest::newRow("a write-off's choice has no role; an unknown kind names an item")
            << Obj{{"type", "WRITE_OFF"},
                   {"selections",
                    Arr{Obj{{"kind", "COMBO"}, {"itemId", "i5"}, {"inputQty", "1"}, {"name", 3}}}},
                   {"lines", Arr{laidOut}}}
            << QList<StockDraftLine>{{.itemId = u"i5"_s, .qty = u"1"_s, .name = QString()}}
            << Arr{Obj{{"itemId", "i5"}, {"qty", "1"}}};
        // Lines that are no list read as none in the document, and the draft made from it is then
        // empty rather than an error.
        QTest::newRow("no lines at all")
            << Obj{{"type", "RECEIPT"}, {"lines", "x"}} << QList<StockDraftLine>{} << Arr{};
    }
    void draftLinesOfADocument() {
        QFETCH(Obj, document);
        QFETCH(QList<StockDraftLine>, lines);
        QFETCH(Arr, sent);
        // Goes through StockDocument first, so the drafts are built from parsed members and the
        // reading rules tested above apply to them as well.
        const QList<StockDraftLine> read = StockDraftLine::listOf(StockDocument::fromJson(document));
        QCOMPARE(read, lines);
        // Sends the drafts just read, not the expected ones. The comparison before has already
        // shown that they are equal, so a failure here points to the writing step.
        QCOMPARE(StockDraftLine::listToJson(read), sent);
    }

    // fromJson() keeps an empty link as it came, so a caller that wants to know whether a document
    // is really linked goes through linked(), which gives none for both an empty and an absent id.
    void linksNameADocumentOnlyWhenFilled() {
        QCOMPARE(StockDocument::linked(Text(u"d2"_s)), Text(u"d2"_s));
        QCOMPARE(StockDocument::linked(Text(QString())), Text());
        QCOMPARE(StockDocument::linked(Text()), Text());
    }

    void pageItemsAndCursor_data() {
        QTest::addColumn<QJsonObject>("page");
        QTest::addColumn<int>("items");
        QTest::addColumn<Text>("cursor");
        // The second item has nothing but an id and still counts: a sparse document is read with
        // its other members absent and is not dropped from the page.
        QTest::newRow("items and a cursor")
            << Obj{{"items", Arr{fullDocument(), Obj{{"id", "d2"}}}}, {"nextCursor", "c2"}} << 2
            << Text(u"c2"_s);
        // An empty cursor must become none, or a caller that loads pages while there is a cursor
        // would keep asking after the last one.
        QTest::newRow("an empty cursor is the end")
            << Obj{{"items", Arr{}}, {"nextCursor", ""}} << 0 << Text();
        // Unlike an id, a cursor given as a number is not turned into text; the 2 reads as no
        // cursor, while the items of the page are still read.
        QTest::newRow("a cursor of another type is the end")
            << Obj{{"items", Arr{fullDocument()}}, {"nextCursor", 2}} << 1 << Text();
        QTest::newRow("items not a list") << Obj{{"items", Obj{}}} << 0 << Text();
    }
    void pageItemsAndCursor() {
        QFETCH(QJsonObject, page);
        QFETCH(int, items);
        QFETCH(Text, cursor);
        const StockDocumentPage read = StockDocumentPage::fromJson(page);
        QCOMPARE(read.items.size(), items);
        QCOMPARE(read.nextCursor, cursor);
        // first() must not be called on an empty list, so the id is checked only when items are
        // expected. In the rows that have items, fullDocument() comes first, hence "d1".
        if (items > 0)
            QCOMPARE(read.items.first().id, u"d1"_s);
    }

    void revisionsAndTheirSnapshots() {
        // This snapshot is used in both revisions below: it is kept where an "after" stands beside
        // it and dropped where there is none. The number 100 and the quantity 1 are expected as
        // text, and the first line has no unit.
        const Obj before{{"occurredAt", "2025-03-05T09:30:00Z"},
                         {"totalAmount", 100},
                         {"lines", Arr{Obj{{"name", "Хлеб"}, {"qty", 1}},
                                       Obj{{"name", "Молоко"}, {"qty", "2"}, {"unit", "l"}}}}};
        const QList<StockRevision> revisions = StockRevision::listFromJson(
            Obj{{"items", Arr{Obj{{"revisionNo", 2},
                                  {"action", "REOPEN"},
                                  {"versionId", "v2"},
                                  {"createdAt", "2025-03-05T10:00:00Z"},
                                  {"actorName", "Айгерим"},
                                  {"reason", "вес"},
                                  {"before", before},
                                  {"after", Obj{}}},
                              // Without both snapshots nothing is compared.
                              Obj{{"revisionNo", "3"}, {"before", before}, {"createdAt", 5}}}}});
        QCOMPARE(revisions.size(), 2);
        const StockRevision& first = revisions.first();
        // The revision number is text here, whether it came as the number 2 or, in the second
        // entry, as the string "3". In a StockDocument the same-named member is an integer and
        // rejects text.
        QCOMPARE(first.revisionNo, u"2"_s);
        QCOMPARE(first.action, u"REOPEN"_s);
        QCOMPARE(first.versionId, Text(u"v2"_s));
        QCOMPARE(first.createdAt, utc(5, 10));
        QCOMPARE(first.actorName, Text(u"Айгерим"_s));
        QCOMPARE(first.reason, Text(u"вес"_s));
        // Both snapshots are optional and are dereferenced below, so the test has to stop here if
        // either is absent.
        QVERIFY(first.before && first.after);
        QCOMPARE(first.before->occurredAt, utc(5, 9, 30));
        QCOMPARE(first.before->totalAmount, Text(u"100"_s));
        QCOMPARE(first.before->lines,
                 (QList<StockRevisionSnapshot::Line>{{.name = u"Хлеб"_s, .qty = u"1"_s, .unit = std::nullopt},
                                                     {.name = u"Молоко"_s, .qty = u"2"_s, .unit = u"l"_s}}));
        // An empty object is still a snapshot: it is present and equal to a default one, which is
        // not the same as a missing "after".
        QCOMPARE(first.after, StockRevisionSnapshot());
        const StockRevision& second = revisions.at(1);
        QCOMPARE(second.revisionNo, u"3"_s);
        // The number 5 is no moment, so the time reads as none while the revision itself stays in
        // the list.
        QCOMPARE(second.createdAt, std::nullopt);
        // The entry does have a valid "before", but without "after" both are expected to be empty.
        // Code that compares revisions can then count on having either the pair or nothing.
        QVERIFY(!second.before && !second.after);
        QVERIFY(StockRevision::listFromJson(Obj{{"items", "x"}}).isEmpty());
    }

    void shortagesAndDuplicateCandidates() {
        // The server's member is called "short" and is read into shortQty. The number -1.5 becomes
        // text with its sign and fraction kept.
        QCOMPARE(StockShortage::fromJson(Obj{{"itemName", "Соль"}, {"short", -1.5}, {"baseUnit", "kg"}}),
                 (StockShortage{.itemName = u"Соль"_s, .shortQty = u"-1.5"_s, .baseUnit = u"kg"_s}));
        // Wrong types in two members and a missing third leave the record equal to a default one,
        // with no error raised.
        QCOMPARE(StockShortage::fromJson(Obj{{"itemName", 3}, {"short", true}}), StockShortage());

        const QList<StockDuplicateCandidate> candidates = StockDuplicateCandidate::listFromDetails(
            Obj{{"candidates", Arr{Obj{{"documentId", 12},
                                       {"path", "GOODS_RECEIPT"},
                                       {"externalNo", "РН-7"},
                                       {"supplierName", "Агро"},
                                       {"warehouseName", "Кухня"},
                                       {"occurredAt", "2025-03-05T20:30:00Z"}},
                                   "x"}}});
        // The entry "x" is no object but still takes a place in the list, as with document lines
        // and unlike selections. It is checked below as a default candidate.
        QCOMPARE(candidates.size(), 2);
        QCOMPARE(candidates.first(), (StockDuplicateCandidate{.documentId = u"12"_s,
                                                              .path = u"GOODS_RECEIPT"_s,
                                                              .externalNo = u"РН-7"_s,
                                                              .supplierName = u"Агро"_s,
                                                              .warehouseName = u"Кухня"_s,
                                                              .occurredAt = utc(5, 20, 30)}));
        QCOMPARE(candidates.at(1), StockDuplicateCandidate());
        // Details without a "candidates" member give an empty list, so callers need no check of
        // their own before asking.
        QVERIFY(StockDuplicateCandidate::listFromDetails(Obj{}).isEmpty());
    }

    void keptDocumentsFromTheirPress_data() {
        // A kept document is put together from three objects: the type comes from the first, the
        // moment, supplier and comment from the body, and the reason and the readable lines from
        // the view.
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QJsonObject>("view");
        QTest::addColumn<KeptStockDocument>("read");
        QTest::newRow("full")
            << Obj{{"type", "RECEIPT"}}
            << Obj{{"occurredAt", "2025-03-05T20:30:00Z"}, {"supplierName", "Агро"}, {"comment", "утро"}}
            << Obj{{"reason", "Порча"}, {"lines", Arr{Obj{{"name", "Молоко"}, {"qty", 1.5}, {"unit", "l"}}}}}
            << KeptStockDocument{.type = u"RECEIPT"_s,
                                 .occurredAt = utc(5, 20, 30),
                                 .supplierName = u"Агро"_s,
                                 .comment = u"утро"_s,
                                 .reason = u"Порча"_s,
                                 .lines = {{.name = u"Молоко"_s, .qty = u"1.5"_s, .unit = u"l"_s}}};
        // With all three objects empty, the type still falls back to WRITE_OFF and the remaining
        // members keep their defaults. The next two rows give the same fallback for an empty type
        // and for a numeric one.
        QTest::newRow("no type: a write-off") << Obj{} << Obj{} << Obj{} << KeptStockDocument{.type = u"WRITE_OFF"_s};
        QTest::newRow("an empty type: a write-off")
            << Obj{{"type", ""}} << Obj{} << Obj{} << KeptStockDocument{.type = u"WRITE_OFF"_s};
        // Each odd member is dropped by itself: the line with the numeric name keeps its quantity
        // "x", which is taken as text without being checked as a number. The entry 7 becomes an
        // empty line, so two lines are expected.
        QTest::newRow("members of other types")
            << Obj{{"type", 3}} << Obj{{"occurredAt", 5}, {"supplierName", Arr{}}}
            << Obj{{"reason", true}, {"lines", Arr{Obj{{"name", 1}, {"qty", "x"}}, 7}}}
            << KeptStockDocument{.type = u"WRITE_OFF"_s, .lines = {{.qty = u"x"_s}, {}}};
    }
    void keptDocumentsFromTheirPress() {
        QFETCH(QJsonObject, first);
        QFETCH(QJsonObject, body);
        QFETCH(QJsonObject, view);
        QFETCH(KeptStockDocument, read);
        // The three arguments have the same type, so the compiler would not notice if two were
        // swapped; the "full" row would, because each object there supplies different members.
        QCOMPARE(KeptStockDocument::fromPress(first, body, view), read);
    }
};

// The class is declared in a .cpp file, so the .moc include below has to stay: it brings in the
// meta-object code that Q_OBJECT needs and that Qt Test uses to find the private slots.
TABRO_TEST(StockDocumentRecordTest)
#include "stock_document_record_test.moc"
