// A posted goods receipt as the return editor reads it: the header it shows and, per line, the
// quantities in the base unit that decide how much may go back. Numbers where texts are usual,
// members missing or of another type, and lines that are no objects.
#include "state/purchase/goods_receipt_records.h"
#include "test_main.h"

#include "api/api_exception.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// The header and the first line of a record laid out flat for comparison. The optional members
// keep an absent value apart from an empty text, and the line fields stay empty when the receipt
// has no lines.
struct Seen {
    QString id;
    std::optional<QString> supplierName;
    std::optional<QString> occurredAt;
    QString lineId;
    QString lineNo;
    QString itemName;
    QString baseUnit;
    std::optional<QString> baseQty;
    std::optional<QString> returnedQty;
    int lines = 0;
};

Seen seen(const GoodsReceiptRecord& r) {
    Seen s{.id = r.id(),
           .supplierName = r.supplierName,
           .occurredAt = r.occurredAt,
           .lines = int(r.lines.size())};
    // Taking the first element of an empty list is not allowed, and a receipt without lines is one
    // of the cases.
    if (!r.lines.isEmpty()) {
        const GoodsReceiptLine& l = r.lines.first();
        s.lineId = l.id;
        s.lineNo = l.lineNo;
        s.itemName = l.itemName;
        s.baseUnit = l.baseUnit;
        s.baseQty = l.baseQty;
        s.returnedQty = l.returnedQty;
    }
    return s;
}

// Builds a complete receipt around one line. Members in head are applied last and replace those of
// the same name, so {"supplierName", null} leaves the member present but null, which is not the
// same as leaving it out.
Obj receiptWith(const Obj& line, const Obj& head = {}) {
    Obj r{{"id", "gr1"},
          {"supplierName", "ТОО «Алма Фуд»"},
          {"occurredAt", "2026-12-22T04:15:00Z"},
          {"lines", Arr{line}}};
    for (auto it = head.begin(); it != head.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// The usual shape: quantities are decimal texts and the line number is a JSON number, which is
// read back as the text "1". Rows that need a variation change a copy.
const Obj kLine{{"id", "gl1"},     {"lineNo", 1},           {"itemName", "Мука"},
                {"baseUnit", "g"}, {"baseQty", "2000.000"}, {"returnedQty", "500"}};

} // namespace

class PostedReceiptRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The "-" marks a value that is absent, which differs from "", the result for an id or line
    // number that could not be read.
    void read_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("lineNo");
        QTest::addColumn<QString>("baseQty");  // "-" for none
        QTest::addColumn<QString>("returned"); // "-" for none
        QTest::addColumn<QString>("supplier"); // "-" for none
        QTest::addColumn<int>("lines");
        QTest::newRow("full, decimals kept as written") << receiptWith(kLine) << "gl1"
                                                        << "1"
                                                        << "2000.000"
                                                        << "500"
                                                        << "ТОО «Алма Фуд»" << 1;
        Obj numbers = kLine;
        numbers.insert("id", 17);
        numbers.insert("baseQty", 2.5);
        // A returned quantity of zero must come back as "0" and not as absent, since the two are
        // kept apart.
        numbers.insert("returnedQty", 0);
        QTest::newRow("numbers where texts are usual") << receiptWith(numbers) << "17"
                                                       << "1"
                                                       << "2.5"
                                                       << "0"
                                                       << "ТОО «Алма Фуд»" << 1;
        // Covers both ways to have no value: returnedQty is left out and supplierName is null. The
        // line number is a text here and reads the same as the number 1.
        QTest::newRow("nothing returned yet, no supplier")
            << receiptWith(Obj{{"id", "gl1"}, {"lineNo", "1"}, {"baseUnit", "g"}, {"baseQty", "300"}},
                           Obj{{"supplierName", QJsonValue::Null}})
            << "gl1"
            << "1"
            << "300"
            << "-"
            << "-" << 1;
        // A wrong type does not reject the line, which still counts as one. The id and line number
        // become empty and the base quantity absent, while "x" passes through because texts are
        // not checked for being numbers. The supplier name 5 is dropped, although numbers are
        // accepted for line ids and quantities.
        QTest::newRow("members of another type")
            << receiptWith(Obj{{"id", true}, {"lineNo", Arr{}}, {"baseQty", Obj{}}, {"returnedQty", "x"}},
                           Obj{{"supplierName", 5}})
            << ""
            << ""
            << "-"
            << "x"
            << "-" << 1;
        // The text and the number are skipped, so kLine becomes the first line and the count is 1,
        // not 3.
        QTest::newRow("lines that are no objects are left out")
            << Obj{{"id", "gr1"}, {"lines", Arr{"gl1", 3, kLine}}} << "gl1"
            << "1"
            << "2000.000"
            << "500"
            << "-" << 1;
        // A text in place of the list gives a receipt with no lines and no exception.
        QTest::newRow("no list of lines") << Obj{{"id", "gr1"}, {"lines", "gl1"}} << ""
                                          << ""
                                          << "-"
                                          << "-"
                                          << "-" << 0;
    }
    void read() {
        QFETCH(Obj, json);
        QFETCH(QString, lineId);
        QFETCH(QString, lineNo);
        QFETCH(QString, baseQty);
        QFETCH(QString, returned);
        QFETCH(QString, supplier);
        QFETCH(int, lines);
        const Seen s = seen(GoodsReceiptRecord::fromJson(json));
        QCOMPARE(s.id, u"gr1"_s);
        QCOMPARE(s.lines, lines);
        QCOMPARE(s.lineId, lineId);
        QCOMPARE(s.lineNo, lineNo);
        // Folds an absent value into the "-" used by the rows.
        QCOMPARE(s.baseQty.value_or(u"-"_s), baseQty);
        QCOMPARE(s.returnedQty.value_or(u"-"_s), returned);
        QCOMPARE(s.supplierName.value_or(u"-"_s), supplier);
        // The rows whose line id is gl1 all carry the unit g. The other rows have no column for
        // the unit, so it is not compared there.
        if (lines && lineId == u"gl1")
            QCOMPARE(s.baseUnit, u"g"_s);
    }

    // Without an id there is no receipt to return against.
    void anIdIsRequired() {
        QVERIFY_THROWS_EXCEPTION(FormatException, GoodsReceiptRecord::fromJson(Obj{{"lines", Arr{kLine}}}));
        // The number 7 does not serve as a receipt id, whereas a line id of 17 is read as "17".
        QVERIFY_THROWS_EXCEPTION(FormatException, GoodsReceiptRecord::fromJson(Obj{{"id", 7}}));
    }
};

TABRO_TEST(PostedReceiptRecordTest)
#include "posted_receipt_record_test.moc"
