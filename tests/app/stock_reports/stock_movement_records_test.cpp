// An item's movements and lots read from the server's objects: a full object, members missing or
// of another type (read as none), numbers beyond what a double holds, unknown codes kept.
#include "state/stock/stock_movement_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;

// The two moments are the same instant written in different offsets: 01:30 on 6 March at +05:00 is
// 20:30 UTC on 5 March. Cases start from this object and overwrite single members.
Obj fullMovement() {
    return Obj{{"id", "m1"},
               {"type", "REVALUATION"},
               {"recostOf", "m0"},
               {"occurredAt", "2025-03-05T20:30:00Z"},
               {"postedAt", "2025-03-06T01:30:00+05:00"},
               {"quantity", "-1500"},
               {"unitCost", "0.85"},
               {"amount", "-1275.00"},
               {"balanceAfter", "3500"},
               {"documentId", "d1"},
               {"documentType", "WRITE_OFF"},
               {"documentExternalNo", "РН-7"},
               {"documentSupplierName", "Агро"},
               {"documentReasonCode", "SPOILAGE"},
               {"actorName", "Айгерим"},
               {"offline", true},
               {"tempNegative", true}};
}

QDateTime utc(int day, int hour, int minute = 0) {
    return QDateTime(QDate(2025, 3, day), QTime(hour, minute), QTimeZone::utc());
}
} // namespace

// QTest columns carry values as QVariant, so both records are declared as metatypes, at global
// scope and ahead of their use in addColumn and QFETCH.
Q_DECLARE_METATYPE(StockMovement)
Q_DECLARE_METATYPE(StockLot)

class StockMovementRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives only the members that differ from the full object, and the expected record is
    // a copy of the full one with the matching fields changed.
    void movements_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<StockMovement>("read");
        const StockMovement full{.id = u"m1"_s,
                                 .type = u"REVALUATION"_s,
                                 .recostOf = u"m0"_s,
                                 .occurredAt = utc(5, 20, 30),
                                 .postedAt = utc(5, 20, 30),
                                 .quantity = u"-1500"_s,
                                 .unitCost = u"0.85"_s,
                                 .amount = u"-1275.00"_s,
                                 .balanceAfter = u"3500"_s,
                                 .documentId = u"d1"_s,
                                 .documentType = u"WRITE_OFF"_s,
                                 .documentExternalNo = u"РН-7"_s,
                                 .documentSupplierName = u"Агро"_s,
                                 .documentReasonCode = u"SPOILAGE"_s,
                                 .actorName = u"Айгерим"_s,
                                 .offline = true,
                                 .tempNegative = true};
        QTest::newRow("full") << Obj{} << full;
        StockMovement numbers = full;
        numbers.id = u"7"_s;
        numbers.quantity = u"-2.5"_s;
        // An integer past 2^53 keeps its digits.
        numbers.balanceAfter = u"9007199254740993"_s;
        // A document number sent as a JSON number is kept as text, unlike the supplier's name in
        // the next row.
        numbers.documentExternalNo = u"7001"_s;
        // The cast to qint64 keeps the large value an integer inside QJsonValue. As a double,
        // 9007199254740993 would be rounded to 9007199254740992 before it was ever read.
        QTest::newRow("numbers where texts are usual") << Obj{{"id", 7},
                                                              {"quantity", -2.5},
                                                              {"balanceAfter", qint64(9007199254740993)},
                                                              {"documentExternalNo", 7001}}
                                                       << numbers;
        StockMovement odd = full;
        // The id sent is 1.5. A whole number such as 7 is accepted as an id but a fraction is not,
        // whereas a quantity of -2.5 is kept.
        odd.id.clear();
        // A type outside the known codes stays as sent, so a code added by the server is not lost.
        odd.type = u"INVENTORY_FOUND"_s;
        odd.recostOf.reset();
        // Text that is not a date, and a number in place of one, both leave the moment unset and
        // not an invalid QDateTime.
        odd.occurredAt.reset();
        odd.postedAt.reset();
        odd.unitCost.reset();
        odd.documentSupplierName.reset();
        odd.documentReasonCode.reset();
        // Only a JSON boolean counts for the flags: the text "true" and the number 1 both read as
        // false.
        odd.offline = false;
        odd.tempNegative = false;
        QTest::newRow("missing, null and of other types") << Obj{{"id", 1.5},
                                                                 {"type", "INVENTORY_FOUND"},
                                                                 {"recostOf", QJsonValue()},
                                                                 {"occurredAt", "вчера"},
                                                                 {"postedAt", 5},
                                                                 {"unitCost", Arr{}},
                                                                 {"documentSupplierName", 3},
                                                                 {"documentReasonCode", QJsonValue()},
                                                                 {"offline", "true"},
                                                                 {"tempNegative", 1}}
                                                          << odd;
    }
    void movements() {
        QFETCH(QJsonObject, changes);
        QFETCH(StockMovement, read);
        Obj json = fullMovement();
        // Inserting under an existing key replaces its value. A null given here stays in the
        // object as a null member and does not remove the key.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            json.insert(it.key(), it.value());
        QCOMPARE(StockMovement::fromJson(json), read);
    }

    void pagesKeepTheirCursor() {
        const StockMovementPage page =
            StockMovementPage::fromJson(Obj{{"items", Arr{fullMovement(), "x"}}, {"nextCursor", "c2"}});
        // The stray "x" is not skipped: it becomes a default movement, so the page keeps as many
        // items as were sent.
        QCOMPARE(page.items.size(), 2);
        QCOMPARE(page.items.first().id, u"m1"_s);
        QCOMPARE(page.items.at(1), StockMovement());
        QCOMPARE(page.nextCursor, Text(u"c2"_s));
        // An empty cursor reads as none, the same as one that was never sent.
        QCOMPARE(StockMovementPage::fromJson(Obj{{"items", Arr{}}, {"nextCursor", ""}}).nextCursor, Text());
        // Missing items give an empty list, and a numeric cursor is dropped and not turned into
        // text as an id would be.
        QCOMPARE(StockMovementPage::fromJson(Obj{{"nextCursor", 3}}), StockMovementPage());
    }

    void lots_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<StockLot>("read");
        // The moment and the date are read into separate fields, and the date stays as text, so no
        // time zone can shift its day. The lot number arrives as a number and is kept as "42".
        QTest::newRow("full") << Obj{{"id", "l1"},
                                     {"expiresAt", "2025-04-01T00:00:00Z"},
                                     {"expiryDate", "2025-04-01"},
                                     {"state", "EXPIRING"},
                                     {"lotNo", 42},
                                     {"onHand", "1.5"}}
                              << StockLot{.id = u"l1"_s,
                                          .expiresAt =
                                              QDateTime(QDate(2025, 4, 1), QTime(0, 0), QTimeZone::utc()),
                                          .expiryDate = u"2025-04-01"_s,
                                          .state = u"EXPIRING"_s,
                                          .lotNo = u"42"_s,
                                          .onHand = u"1.5"_s};
        // The qty member goes to a field of its own and is not copied to onHand, which stays unset
        // here.
        QTest::newRow("an older answer's quantity")
            << Obj{{"id", 3}, {"qty", 2}, {"state", "QUARANTINE"}}
            << StockLot{.id = u"3"_s, .state = u"QUARANTINE"_s, .qty = u"2"_s};
        // No member is usable, so the result equals a default lot. A number is accepted for lotNo
        // but not for expiryDate, and a boolean is not accepted for lotNo either.
        QTest::newRow("moments and numbers of other types")
            << Obj{{"expiresAt", QJsonValue()}, {"expiryDate", 20250401}, {"lotNo", true}, {"onHand", Obj{}}}
            << StockLot();
    }
    // Unlike the movements, each row here is the whole object, so members left out of it are truly
    // missing when it is read.
    void lots() {
        QFETCH(QJsonObject, json);
        QFETCH(StockLot, read);
        QCOMPARE(StockLot::fromJson(json), read);
    }
};

TABRO_TEST(StockMovementRecordsTest)
#include "stock_movement_records_test.moc"
