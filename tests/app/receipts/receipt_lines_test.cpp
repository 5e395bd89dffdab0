// Receipt lines: what a typed quantity and price become, sums that keep every decimal, the
// best-before preset in branch time, loaded lines, and the days the pickers open on.
#include "receipt_fixture.h"
#include "test_main.h"

#include "ui/finance/finance_common.h"

namespace {
// Item comes out of the JSON parser as it does in the app, while qty and price stay raw typed
// text, so turning them into numbers is left to q() and p(). Leaving out the hint gives nullopt, a
// line with nothing to fall back on.
ReceiptLine lineOf(const QString& qty, const QString& price, std::optional<QString> hint = std::nullopt) {
    ReceiptLine l;
    l.item = InventoryItem::fromJson(receiptItem("egg", "Яйцо"));
    l.unit = u"pcs"_s;
    l.qty = qty;
    l.price = price;
    l.hint = std::move(hint);
    return l;
}
} // namespace

class ReceiptLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Columns q and p hold the text the parsed value must have, with "-" for no value, because
    // typedValues swaps an empty optional for "-". An empty hint cell means the line has no hint.
    void typedValues_data() {
        QTest::addColumn<QString>("qty");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("q");
        QTest::addColumn<QString>("p");
        // The thousands space is dropped and the comma becomes a point: "1 500,5" gives "1500.5".
        QTest::newRow("comma and a thousands space") << "1 500,5"
                                                     << "10,33"
                                                     << ""
                                                     << "1500.5"
                                                     << "10.33";
        // U+00A0, the grouping space found in copied or formatted numbers, must be dropped like a
        // plain space.
        QTest::newRow("no-break space") << "1\u00a0500"
                                        << "7"
                                        << ""
                                        << "1500"
                                        << "7";
        QTest::newRow("zero refused") << "0"
                                      << "0"
                                      << ""
                                      << "-"
                                      << "-";
        // Zero is judged by value and not by its text, so "0,000" is refused just as "0" is.
        QTest::newRow("zero with decimals refused") << "0,000"
                                                    << "0,00"
                                                    << ""
                                                    << "-"
                                                    << "-";
        // Too many digits before the comma: the value is refused whole, not cut to fit.
        QTest::newRow("ten integer digits") << "1234567890"
                                            << "1234567890123"
                                            << ""
                                            << "-"
                                            << "-";
        // Extra decimals are refused, not rounded. The price limit is the tighter one: three
        // decimals fail here, while the next row accepts three in a quantity.
        QTest::newRow("seven decimals, three price decimals") << "1,1234567"
                                                              << "1,123"
                                                              << ""
                                                              << "-"
                                                              << "-";
        // The text is kept as typed apart from the separator. Passing it through a floating number
        // would turn "1.500" into "1.5".
        QTest::newRow("trailing zeros kept") << "1,500"
                                             << "2,50"
                                             << ""
                                             << "1.500"
                                             << "2.50";
        // Two spaces count as blank, so p() answers with the hint.
        QTest::newRow("blank price takes the hint") << "2"
                                                    << "  "
                                                    << "450.00"
                                                    << "2"
                                                    << "450.00";
        QTest::newRow("blank price without hint") << "2"
                                                  << ""
                                                  << ""
                                                  << "2"
                                                  << "-";
        // The hint stands in for a blank price and not for a bad one. Taking it here would send
        // 450.00 although the user typed 0.
        QTest::newRow("a refused price never takes the hint") << "2"
                                                              << "0"
                                                              << "450.00"
                                                              << "2"
                                                              << "-";
    }
    void typedValues() {
        QFETCH(QString, qty);
        QFETCH(QString, price);
        QFETCH(QString, hint);
        QFETCH(QString, q);
        QFETCH(QString, p);
        const ReceiptLine l =
            lineOf(qty, price, hint.isEmpty() ? std::nullopt : std::optional<QString>(hint));
        QCOMPARE(l.q().value_or(u"-"_s), q);
        QCOMPARE(l.p().value_or(u"-"_s), p);
        // No best-before day is set on these lines, so being whole depends on quantity and price
        // alone.
        QCOMPARE(l.whole(), q != u"-" && p != u"-");
    }

    void sumsKeepEveryDecimal() {
        // The third line has a price but no quantity, so it has no sum and must add nothing to the
        // total.
        QList<ReceiptLine> lines{lineOf("1,5", "10,33"), lineOf("2", "0,01"), lineOf("", "5")};
        // 1.5 × 10.33 = 15.495, held as exact decimal text with its third decimal.
        QCOMPARE(lines[0].sum().value_or(QString()), u"15.495"_s);
        QCOMPARE(spaced(money(lines[0].sum())), u"15,495 ₸"_s);
        // 15.495 + 0.02 = 15.515. Rounding each line to two decimals before adding would lose the
        // last half unit.
        QCOMPARE(receiptTotal(lines).value_or(QString()), u"15.515"_s);
        // With no line that has a sum the total is absent, which a caller can tell from a total of
        // zero.
        QVERIFY(!receiptTotal({lineOf("", "")}));
    }

    void sentForm() {
        // The price is left blank so that the hint has to reach the sent body as unitPrice.
        ReceiptLine l = lineOf("1,5", "", u"450.00"_s);
        // Tracking expiry turns the best-before day into a condition of whole(), though quantity
        // and price are already good.
        l.item.trackExpiry = true;
        QVERIFY(!l.whole()); // needs a best-before day
        // Spaces around the lot are trimmed when the body is built.
        l.lot = u"  L-7 "_s;
        l.expiry = u"2025-01-02"_s;
        QVERIFY(l.whole());
        const QJsonObject sent = l.body().toJson();
        QCOMPARE(sent.value("qty").toString(), u"1.5"_s);
        QCOMPARE(sent.value("unitPrice").toString(), u"450.00"_s);
        QCOMPARE(sent.value("lotNo").toString(), u"L-7"_s);
        QCOMPARE(sent.value("expiryDate").toString(), u"2025-01-02"_s);
        // A lot of spaces alone leaves the key out of the body; it is not sent as an empty string.
        l.lot = u" "_s;
        QVERIFY(!l.body().toJson().contains("lotNo"));
    }

    // Shelf life counts from the arrival in the branch's zone, over the year end.
    void shelfLife_data() {
        QTest::addColumn<QString>("arrivalUtc");
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("expiry");
        // 10:00 UTC is still 30 December in the branch, and three days on is 2 January.
        QTest::newRow("30 December, 3 days") << "2024-12-30T10:00:00Z" << 3 << "2025-01-02";
        // 20:00 UTC is already 1 January 2025 in the branch, so one day gives 2 January. Counting
        // from the UTC date would give 1 January.
        QTest::newRow("evening UTC is the next day in +05") << "2024-12-31T20:00:00Z" << 1 << "2025-01-02";
        // Days are counted, not years: ten calendar years from 1 March 2024 hold 3652 days with
        // the leap days of 2028 and 2032, so 3650 days end two days short of 1 March.
        QTest::newRow("ten years") << "2024-03-01T05:00:00Z" << 3650 << "2034-02-27";
    }
    void shelfLife() {
        QFETCH(QString, arrivalUtc);
        QFETCH(int, days);
        QFETCH(QString, expiry);
        const BranchClock clock(u"Asia/Almaty"_s);
        const InventoryItem item = InventoryItem::fromJson(receiptItem("egg", "Яйцо", "pcs", {{"shelfLifeDays", days}}));
        const QDateTime arrival = QDateTime::fromString(arrivalUtc, Qt::ISODate);
        QCOMPARE(shelfLifeExpiry(item, arrival, clock).value_or(QString()), expiry);
        // An item without a shelf life gets no preset.
        QVERIFY(!shelfLifeExpiry(InventoryItem::fromJson(receiptItem("egg", "Яйцо")), arrival, clock));
        // A fractional number of days is treated as no shelf life; it is not cut down to 1.
        QVERIFY(!shelfLifeExpiry(InventoryItem::fromJson(receiptItem("egg", "Яйцо", "pcs", {{"shelfLifeDays", 1.5}})),
                                 arrival, clock));
    }

    // Receipts start in the larger unit for weight and volume, so an item kept in g opens in kg
    // and one in ml opens in l. Pieces have no larger unit here and stay.
    void startUnits() {
        QCOMPARE(receiptUnitOf(InventoryItem::fromJson(receiptItem("a", "a", "g"))), u"kg"_s);
        QCOMPARE(receiptUnitOf(InventoryItem::fromJson(receiptItem("a", "a", "ml"))), u"l"_s);
        QCOMPARE(receiptUnitOf(InventoryItem::fromJson(receiptItem("a", "a", "pcs"))), u"pcs"_s);
    }

    void loadedLines() {
        // The list knows just the egg, so the line for "x" further down has to get by without it.
        const QList<InventoryItem> items{InventoryItem::fromJson(receiptItem("egg", "Яйцо", "pcs", {{"trackLot", true}}))};
        const ReceiptLine known =
            receiptLineOf(StockDocumentLine::fromJson(QJsonObject{{"itemId", "egg"},
                                                                  {"itemName", "Старое имя"},
                                                                  {"inputUnit", "box"},
                                                                  {"inputQty", "2.500"},
                                                                  {"inputUnitPrice", "1200.00"},
                                                                  {"lotNo", "L1"}}),
                          items);
        // For a listed item the current name wins over the one stored in the document.
        QCOMPARE(known.item.name, u"Яйцо"_s);
        // Server decimals become typed text again: comma for point and no trailing zeros, "2.500"
        // to "2,5" and "1200.00" to "1200".
        QCOMPARE(known.qty, u"2,5"_s);
        QCOMPARE(known.price, u"1200"_s);
        QCOMPARE(known.lot, u"L1"_s);
        // An item absent from the list is rebuilt from the line itself: its stored name, and the
        // input unit as the base unit. The line can still be shown.
        const ReceiptLine gone =
            receiptLineOf(StockDocumentLine::fromJson(
                              QJsonObject{{"itemId", "x"}, {"itemName", "Соль"}, {"inputUnit", "kg"}}),
                          items);
        QCOMPARE(gone.item.name, u"Соль"_s);
        QCOMPARE(gone.item.baseUnit, u"kg"_s);
        QCOMPARE(gone.price, QString());
    }

    // Pickers open inside their bounds.
    void pickerDays_data() {
        // Column open is current brought inside the range from first to today.
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("open");
        // 29 February does not exist in 2023, so a year back falls on the 28th.
        QTest::newRow("29 February a year back")
            << QDate(2024, 2, 29) << QDate(2024, 2, 1) << QDate(2023, 2, 28) << QDate(2024, 2, 1);
        // A day before the range opens on its first day, here 10 May 2023.
        QTest::newRow("an old draft's day")
            << QDate(2024, 5, 10) << QDate(2022, 1, 1) << QDate(2023, 5, 10) << QDate(2023, 5, 10);
        // A day after the range opens on its last, which is today.
        QTest::newRow("a later day") << QDate(2024, 5, 10) << QDate(2024, 6, 1) << QDate(2023, 5, 10)
                                     << QDate(2024, 5, 10);
    }
    void pickerDays() {
        QFETCH(QDate, today);
        QFETCH(QDate, current);
        QFETCH(QDate, first);
        QFETCH(QDate, open);
        const DayBounds days = arrivalDays(today, current);
        QCOMPARE(days.first, first);
        // The range ends today, so a future arrival cannot be picked.
        QCOMPARE(days.last, today);
        QCOMPARE(days.open, open);
    }
    void expiryDaysBounded() {
        const QDate today(2024, 5, 10);
        // A stored day may lie past the range, as a ten-year shelf life does. The picker then
        // opens on its last day, 1 January 2029.
        const DayBounds far = expiryDays(today, QDate(2034, 2, 27));
        QCOMPARE(far.first, QDate(2023, 1, 1));
        QCOMPARE(far.last, QDate(2029, 1, 1));
        QCOMPARE(far.open, QDate(2029, 1, 1));
        // Without a stored day the picker opens on today.
        QCOMPARE(expiryDays(today, std::nullopt).open, today);
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it; without it the class's meta-object would be missing at link time.
TABRO_TEST(ReceiptLinesTest)
#include "receipt_lines_test.moc"
