// Receipt bodies without the card: what a save sends, and how the card knows its own write in
// the document the server gives back, whatever the server's spelling of the same values.
#include "test_main.h"

#include "ui/stock/receipt_rules.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {

// Quantity and price stay as typed text, so the decimal comma and the missing price in these tests
// reach receiptBody untouched.
ReceiptLine lineOf(const QString& qty, const QString& price) {
    ReceiptLine l;
    l.item = InventoryItem::fromJson({{"id", "egg"}, {"name", "Яйцо"}, {"baseUnit", "pcs"}});
    l.unit = u"pcs"_s;
    l.qty = qty;
    l.price = price;
    return l;
}

// QJsonObject equality tells a key holding null from an absent key, so expected objects have to
// spell the nulls out.
const QJsonValue null(QJsonValue::Null);

// The body a card sends for one line of 2.5 eggs at 100.
ReceiptBody sentBody() {
    // These values must agree with the defaults in documentOf: 10:00 at five hours east of UTC is
    // the 05:00Z written there, and the typed "2,5" is its "2.5".
    return receiptBody({.supplierName = u"Ферма"_s,
                        .externalNo = u"17"_s,
                        .invoiceDate = QDate(2024, 3, 1),
                        .occurredAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0), QTimeZone(5 * 3600)),
                        .comment = QString(),
                        .lines = {lineOf(u"2,5"_s, u"100"_s)}});
}

// The document the server made of that body, in its own spelling.
QJsonObject documentOf(QJsonObject header, QJsonObject line) {
    // A document line names its amounts inputQty, inputUnit and inputUnitPrice, while a sent line
    // uses qty, unit and unitPrice; receiptBodyOf has to bridge the two.
    QJsonObject l{{"itemId", "egg"}, {"inputQty", "2.5"}, {"inputUnit", "pcs"}, {"inputUnitPrice", "100"}};
    // Inserting replaces a key that exists and adds one that doesn't, so a row can change inputQty
    // or bring in lotNo. This must come before the array below is built, because the array takes a
    // copy of the line.
    for (auto it = line.begin(); it != line.end(); ++it)
        l.insert(it.key(), it.value());
    QJsonObject d{{"id", "d1"},
                  {"supplierName", "Ферма"},
                  {"externalNo", "17"},
                  {"invoiceDate", "2024-03-01"},
                  {"occurredAt", "2024-03-01T05:00:00.000Z"},
                  {"lines", QJsonArray{l}}};
    // Applied last so that a row's header values win over the defaults.
    for (auto it = header.begin(); it != header.end(); ++it)
        d.insert(it.key(), it.value());
    return d;
}

} // namespace

// Qt Test runs the private slots as tests, except that a slot ending in _data only supplies rows
// to its namesake. Q_OBJECT in a .cpp needs the .moc include at the end, or the class won't link.
class ReceiptBodiesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One body is checked through its three outputs, which differ in the keys they carry.
    void whatASaveSends() {
        const ReceiptBody body =
            receiptBody({.supplierName = u"  "_s,
                         .externalNo = u" 17 "_s,
                         .invoiceDate = std::nullopt,
                         .occurredAt = QDateTime(QDate(2024, 3, 1), QTime(10, 0), QTimeZone(5 * 3600)),
                         .comment = QString(),
                         .lines = {lineOf(u"2,5"_s, u"100"_s), lineOf(u"1"_s, QString())}});
        // Only the first of the two lines is expected. Amounts are strings with a decimal point; a
        // JSON number 2.5 would not compare equal to "2.5".
        const QJsonArray wholeLines{
            QJsonObject{{"itemId", "egg"}, {"qty", "2.5"}, {"unit", "pcs"}, {"unitPrice", "100"}}};
        // Blank texts go as null; a line without its price waits in the card.
        QCOMPARE(body.toJson(), (QJsonObject{{"supplierName", null},
                                             {"externalNo", "17"},
                                             {"invoiceDate", null},
                                             {"occurredAt", "2024-03-01T05:00:00.000Z"},
                                             {"comment", null},
                                             {"lines", wholeLines}}));
        // A creation leaves the nulls out.
        QCOMPARE(body.creationBody(u"w1"_s), (QJsonObject{{"type", "RECEIPT"},
                                                                  {"warehouseId", "w1"},
                                                                  {"externalNo", "17"},
                                                                  {"occurredAt", "2024-03-01T05:00:00.000Z"},
                                                                  {"lines", wholeLines}}));
        // A fix never moves the receipt and carries a reason only when one is typed.
        QCOMPARE(body.correctionBody(u"  "_s), (QJsonObject{{"externalNo", "17"}, {"lines", wholeLines}}));
        // The typed reason is expected without its surrounding spaces.
        QCOMPARE(body.correctionBody(u" Пересорт "_s).value("reason").toString(), u"Пересорт"_s);
    }

    // Each row gives header overrides, line overrides and the verdict, streamed in the order and
    // types of the columns. The false rows matter as much as the true ones: a comparison that
    // always matched would pass without them.
    void theOwnWriteIsKnownInTheServersSpelling_data() {
        QTest::addColumn<QJsonObject>("header");
        QTest::addColumn<QJsonObject>("line");
        QTest::addColumn<bool>("same");
        QTest::newRow("as sent") << QJsonObject() << QJsonObject() << true;
        QTest::newRow("numbers as numbers") << QJsonObject()
                                            << QJsonObject{{"inputQty", 2.5}, {"inputUnitPrice", 100}} << true;
        QTest::newRow("trailing zeros") << QJsonObject()
                                        << QJsonObject{{"inputQty", "2.500"}, {"inputUnitPrice", "100.00"}} << true;
        // The day must be taken as written. Converting this midnight UTC to a zone west of it
        // would give 29 February and break the match.
        QTest::newRow("invoice day as a moment")
            << QJsonObject{{"invoiceDate", "2024-03-01T00:00:00Z"}} << QJsonObject() << true;
        QTest::newRow("moment without milliseconds")
            << QJsonObject{{"occurredAt", "2024-03-01T05:00:00Z"}} << QJsonObject() << true;
        // 10:00 at +05:00 less five hours is 05:00 UTC, the same instant as sent.
        QTest::newRow("moment in another zone")
            << QJsonObject{{"occurredAt", "2024-03-01T10:00:00.000+05:00"}} << QJsonObject() << true;
        // Off by only 0.01, so rounding quantities to one decimal would wrongly match 2.5.
        QTest::newRow("another quantity") << QJsonObject() << QJsonObject{{"inputQty", "2.51"}} << false;
        QTest::newRow("another price") << QJsonObject() << QJsonObject{{"inputUnitPrice", 101}} << false;
        QTest::newRow("a lot added") << QJsonObject() << QJsonObject{{"lotNo", "L1"}} << false;
        QTest::newRow("another supplier") << QJsonObject{{"supplierName", "Рынок"}} << QJsonObject() << false;
        QTest::newRow("another moment")
            << QJsonObject{{"occurredAt", "2024-03-01T05:01:00.000Z"}} << QJsonObject() << false;
        // The default document has no comment key and still matches the empty comment sent; only
        // actual text makes a difference.
        QTest::newRow("comment added") << QJsonObject{{"comment", "срочно"}} << QJsonObject() << false;
    }
    void theOwnWriteIsKnownInTheServersSpelling() {
        QFETCH(QJsonObject, header);
        QFETCH(QJsonObject, line);
        QFETCH(bool, same);
        // Both sides pass through receiptSpelled before comparing, so differences of spelling drop
        // out and differences of value remain.
        const ReceiptBody mine = receiptSpelled(sentBody());
        const ReceiptBody theirs =
            receiptSpelled(receiptBodyOf(StockDocument::fromJson(documentOf(header, line))));
        QCOMPARE(theirs == mine, same);
    }
};

TABRO_TEST(ReceiptBodiesTest)
#include "receipt_bodies_test.moc"
