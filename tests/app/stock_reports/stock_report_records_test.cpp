// The turnover statement and an item's card read from the server's objects: full objects,
// members missing or of another type (read as none), numbers beyond what a double holds, unknown
// kinds kept, and rows read only when asked for telling the same as the rows read whole.
#include "state/stock/stock_report_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// Pairs a full JSON row with the struct it should read as, for the turnover and for the card, and
// lets each case state only what differs from that pair. The row tests lay their changes over the
// full object and call fromJson on the single row. The answer tests read whole reports, whose row
// lists are asked for a name, kinds or a quantity both before and after at() reads the row. A JSON
// builder and its struct must be changed together, or every case built on them fails.
Obj figure(const QJsonValue& qty, const QJsonValue& amount) {
    return Obj{{"qty", qty}, {"amount", amount}};
}

// The figures balance, which helps when changing one of them: 12500 + 25000 - 350 - 10 = 37140 in
// quantity, and 5250 + 10000.40 - 147.50 - 840.50 = 14262.40 in money. Amounts are texts, so the
// last zero of "10000.40" has to survive the reading.
Obj fullTurnoverRow() {
    return Obj{{"itemId", "i1"},
               {"itemName", "Мука"},
               {"itemType", "RAW"},
               {"baseUnit", "g"},
               {"opening", figure("12500", "5250")},
               {"incoming", Arr{Obj{{"kind", "RECEIPT"}, {"qty", "25000"}, {"amount", "10000.40"}}}},
               {"outgoing", Arr{Obj{{"kind", "SALE"}, {"qty", "-350"}, {"amount", "-143.50"}},
                                Obj{{"kind", "WRITE_OFF"}, {"qty", "-10"}, {"amount", "-4"}}}},
               {"totalIn", Obj{{"amount", "10000.40"}}},
               {"totalOut", Obj{{"amount", "-147.50"}}},
               {"revaluation", "-840.50"},
               {"closing", figure("37140", "14262.40")}};
}

// What fullTurnoverRow() reads as. The shape differs in two places: the quantity and amount of an
// entry move into its figure, and totalIn and totalOut, objects with an amount in the JSON, become
// the bare amount.
TurnoverRow fullTurnover() {
    return {.itemId = u"i1"_s,
            .itemName = u"Мука"_s,
            .itemType = u"RAW"_s,
            .baseUnit = u"g"_s,
            .opening = {.qty = u"12500"_s, .amount = u"5250"_s},
            .incoming = {{.kind = u"RECEIPT"_s, .figure = {.qty = u"25000"_s, .amount = u"10000.40"_s}}},
            .outgoing = {{.kind = u"SALE"_s, .figure = {.qty = u"-350"_s, .amount = u"-143.50"_s}},
                         {.kind = u"WRITE_OFF"_s, .figure = {.qty = u"-10"_s, .amount = u"-4"_s}}},
            .totalIn = u"10000.40"_s,
            .totalOut = u"-147.50"_s,
            .revaluation = u"-840.50"_s,
            .closing = {.qty = u"37140"_s, .amount = u"14262.40"_s}};
}

// The movement type differs from the kind, REVERSAL against WRITE_OFF, so reading one in place of
// the other shows. The money follows the unit cost: -100 at 0.42 is -42, and 400 at 0.42 is 168.
Obj fullCardRow() {
    return Obj{{"movementId", "m1"},
               {"documentId", "d1"},
               {"documentType", "WRITE_OFF"},
               {"documentExternalNo", "РН-7"},
               {"documentSupplierName", "Ферма"},
               {"documentReasonCode", "SPOILAGE"},
               {"movementType", "REVERSAL"},
               {"kind", "WRITE_OFF"},
               {"occurredAt", "2025-03-05T09:07:00Z"},
               {"actorName", "Данияр"},
               {"quantity", "-100"},
               {"unitCost", "0.42"},
               {"amount", "-42"},
               {"balanceAfter", "400"},
               {"valueAfter", "168"}};
}

ItemCardMovement fullCard() {
    return {.movementId = u"m1"_s,
            .documentId = u"d1"_s,
            .documentType = u"WRITE_OFF"_s,
            .documentExternalNo = u"РН-7"_s,
            .documentSupplierName = u"Ферма"_s,
            .documentReasonCode = u"SPOILAGE"_s,
            .movementType = u"REVERSAL"_s,
            .kind = u"WRITE_OFF"_s,
            .occurredAt = QDateTime(QDate(2025, 3, 5), QTime(9, 7), QTimeZone::utc()),
            .actorName = u"Данияр"_s,
            .quantity = u"-100"_s,
            .unitCost = u"0.42"_s,
            .amount = u"-42"_s,
            .balanceAfter = u"400"_s,
            .valueAfter = u"168"_s};
}

// Works on its own copy of the object. A key already there gets the new value and a new key is
// added, at the top level only: a changed "opening" replaces the whole nested object. A key cannot
// be taken out this way, so the cases use null or another type.
Obj with(Obj json, const Obj& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}
} // namespace

// These stand outside the unnamed namespace because the macro specialises a Qt template, which has
// to be done at global scope.
Q_DECLARE_METATYPE(TurnoverRow)
Q_DECLARE_METATYPE(ItemCardMovement)

class StockReportRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void turnoverRows_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<TurnoverRow>("read");
        QTest::newRow("full") << Obj{} << fullTurnover();
        TurnoverRow numbers = fullTurnover();
        numbers.itemId = u"7"_s;
        // 9007199254740993 is 2^53 + 1, the first whole number a double cannot hold. It is put
        // into the JSON as qint64, and reading it back through a double would end in 2 instead of
        // 3.
        numbers.opening = {.qty = u"2.5"_s, .amount = u"9007199254740993"_s};
        numbers.totalIn = u"12"_s;
        numbers.revaluation = u"-0.5"_s;
        QTest::newRow("numbers where texts are usual")
            << Obj{{"itemId", 7},
                   {"opening", figure(2.5, qint64(9007199254740993))},
                   {"totalIn", Obj{{"amount", 12}}},
                   {"revaluation", -0.5}}
            << numbers;
        TurnoverRow odd = fullTurnover();
        // A number serves as an id only when it is whole: 7 above becomes "7", while 1.5 here
        // leaves the id empty.
        odd.itemId.clear();
        odd.itemName.clear();
        odd.itemType = u"EQUIPMENT"_s;
        odd.opening = {};
        odd.incoming = {{.kind = u"GIFT"_s, .figure = {.qty = u"1"_s}}};
        // The JSON has a single entry object where a list belongs; it is not taken as a list of
        // one.
        odd.outgoing = {};
        // Two ways to have no total: totalIn is an object without an amount, totalOut is the
        // amount itself without the object around it.
        odd.totalIn.reset();
        odd.totalOut.reset();
        odd.revaluation.reset();
        // One bad member does not spoil its neighbour: the quantity 5 stays although the amount is
        // a list.
        odd.closing = {.qty = u"5"_s};
        // An entry that is no object is left out; an unknown kind is kept as it came.
        QTest::newRow("missing, null, of other types, unknown codes")
            << Obj{{"itemId", 1.5},
                   {"itemName", 5},
                   {"itemType", "EQUIPMENT"},
                   {"opening", "12500"},
                   {"incoming", Arr{"x", Obj{{"kind", "GIFT"}, {"qty", "1"}, {"amount", true}}}},
                   {"outgoing", Obj{{"kind", "SALE"}}},
                   {"totalIn", Obj{}},
                   {"totalOut", "-147.50"},
                   {"revaluation", QJsonValue()},
                   {"closing", figure("5", Arr{})}}
            << odd;
    }
    void turnoverRows() {
        QFETCH(QJsonObject, changes);
        QFETCH(TurnoverRow, read);
        QCOMPARE(TurnoverRow::fromJson(with(fullTurnoverRow(), changes)), read);
    }

    void turnoverEntryOfAKind() {
        TurnoverRow row = fullTurnover();
        // A second SALE behind the first, with -1 against -350, so the check below can tell which
        // of the two is returned.
        row.outgoing.append({.kind = u"SALE"_s, .figure = {.qty = u"-1"_s}});
        // The first of a kind, on its own side only.
        QCOMPARE(row.entryOf(TurnoverSide::outgoing, u"SALE"_s)->figure.qty, Text(u"-350"_s));
        QCOMPARE(row.entryOf(TurnoverSide::incoming, u"SALE"_s), std::nullopt);
        QCOMPARE(row.entryOf(TurnoverSide::incoming, u"RECEIPT"_s)->figure.amount, Text(u"10000.40"_s));
    }

    void turnoverAnswer() {
        // Differs from the first row in its name and in having no incoming entries, so an answer
        // taken from the wrong row shows.
        const Obj other = with(fullTurnoverRow(), Obj{{"itemName", "Соус"}, {"incoming", Arr{}}});
        const StockTurnover report = StockTurnover::fromJson(
            Obj{{"totals", Obj{{"opening", "5250"}, {"totalIn", 12400.4}, {"totalOut", true}}},
                {"rows", Arr{fullTurnoverRow(), other, "x"}}});
        QCOMPARE(report.totals.opening, Text(u"5250"_s));
        // The number 12400.4 is written with the digits it has; no second decimal is added.
        QCOMPARE(report.totals.totalIn, Text(u"12400.4"_s));
        QCOMPARE(report.totals.totalOut, Text());
        QCOMPARE(report.totals.closing, Text());
        // The text "x" keeps its place as a row, unlike an entry of no object inside a row, which
        // is dropped. Row numbers therefore stay those of the server's list.
        QCOMPARE(report.rows.size(), 3);
        // What the search and the columns read of every row, before and after the row is read.
        QCOMPARE(report.rows.nameOf(1), u"Соус"_s);
        QCOMPARE(report.rows.kindsOf(1).incoming, QStringList());
        QCOMPARE(report.rows.kindsOf(0).outgoing, (QStringList{"SALE", "WRITE_OFF"}));
        // The order of these checks matters: kindsOf(0) is asked before at(0) reads the row and
        // again after it, and both answers must agree.
        QCOMPARE(report.rows.at(0), fullTurnover());
        QCOMPARE(report.rows.nameOf(0), u"Мука"_s);
        QCOMPARE(report.rows.kindsOf(0).outgoing, (QStringList{"SALE", "WRITE_OFF"}));
        // The row that is no object has an empty name and reads as a default row.
        QCOMPARE(report.rows.nameOf(2), QString());
        QCOMPARE(report.rows.at(2), TurnoverRow());
        // An answer without rows is an empty report.
        const StockTurnover empty = StockTurnover::fromJson(Obj{{"rows", "none"}});
        QVERIFY(empty.rows.isEmpty());
        QCOMPARE(empty.totals, TurnoverTotals());
    }

    void cardRows_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<ItemCardMovement>("read");
        QTest::newRow("full") << Obj{} << fullCard();
        ItemCardMovement numbers = fullCard();
        numbers.movementId = u"17"_s;
        // A document number may come as a JSON number, whereas a supplier name may not: the 3 in
        // the next case reads as none.
        numbers.documentExternalNo = u"7001"_s;
        numbers.quantity = u"-2.5"_s;
        numbers.balanceAfter = u"9007199254740993"_s;
        QTest::newRow("numbers where texts are usual") << Obj{{"movementId", 17},
                                                              {"documentExternalNo", 7001},
                                                              {"quantity", -2.5},
                                                              {"balanceAfter", qint64(9007199254740993)}}
                                                       << numbers;
        ItemCardMovement odd = fullCard();
        // Plain texts fall back to empty and optional members to none, hence clear() for some and
        // reset() for others.
        odd.documentId.clear();
        odd.documentSupplierName.reset();
        odd.documentReasonCode.reset();
        odd.movementType.clear();
        odd.kind = u"GIFT"_s;
        odd.occurredAt.reset();
        odd.actorName.reset();
        odd.unitCost.reset();
        odd.valueAfter.reset();
        QTest::newRow("missing, null, of other types, unknown codes")
            << Obj{{"documentId", 2.5},
                   {"documentSupplierName", 3},
                   {"documentReasonCode", QJsonValue()},
                   {"movementType", true},
                   {"kind", "GIFT"},
                   {"occurredAt", "вчера"},
                   {"actorName", Arr{}},
                   {"unitCost", QJsonValue()},
                   {"valueAfter", Obj{}}}
            << odd;
    }
    void cardRows() {
        QFETCH(QJsonObject, changes);
        QFETCH(ItemCardMovement, read);
        QCOMPARE(ItemCardMovement::fromJson(with(fullCardRow(), changes)), read);
    }

    void cardAnswer() {
        const ItemCardReport card =
            ItemCardReport::fromJson(Obj{{"baseUnit", "g"},
                                         {"opening", figure("0", 0)},
                                         {"closing", figure(450, "186.50")},
                                         {"truncated", true},
                                         {"rows", Arr{fullCardRow(), Obj{{"quantity", 0}}}}});
        QCOMPARE(card.baseUnit, u"g"_s);
        QCOMPARE(card.opening, (StockFigure{.qty = u"0"_s, .amount = u"0"_s}));
        QCOMPARE(card.closing, (StockFigure{.qty = u"450"_s, .amount = u"186.50"_s}));
        QVERIFY(card.truncated);
        QCOMPARE(card.rows.size(), 2);
        // The quantity lays the card out before a row is read, and reads alike after.
        QCOMPARE(card.rows.quantityOf(1), Text(u"0"_s));
        QCOMPARE(card.rows.quantityOf(0), Text(u"-100"_s));
        // Reads the whole row between two calls of quantityOf(0), so the second call is made on a
        // row already read.
        QCOMPARE(card.rows.at(0), fullCard());
        QCOMPARE(card.rows.quantityOf(0), Text(u"-100"_s));
        // Only a truth value true tells a cut answer; no rows is an empty card.
        const ItemCardReport odd = ItemCardReport::fromJson(Obj{{"truncated", "true"}, {"opening", 5}});
        QVERIFY(!odd.truncated);
        QVERIFY(odd.rows.isEmpty());
        // The number 5 is no figure object, so neither a quantity nor an amount is taken from it.
        QCOMPARE(odd.opening, StockFigure());
        QCOMPARE(odd.baseUnit, QString());
    }
};

TABRO_TEST(StockReportRecordsTest)
#include "stock_report_records_test.moc"
