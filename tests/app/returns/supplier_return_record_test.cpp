// A supplier return read from the server's object (full, numbers where texts are usual, members
// missing or of another type, empty links and amounts, an unknown status kept) and the body a fix
// of it sends.
#include "state/purchase/supplier_return_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;

// Checks both directions of the supplier return records: JSON read into SupplierReturn and its
// lines, and a correction written back to JSON. fullLine() and fullReturn() are the complete
// server objects, while kLine and full() are the records they must give, so the two sides have to
// be changed together. Each reading row lays a few changes over the complete object and alters the
// expected record to match, which also proves that the untouched members are still read as before.
Obj fullLine() {
    return Obj{{"id", "l1"},      {"receiptLineId", "g-l1"}, {"itemName", "Мука"},  {"qty", "2500"},
               {"baseUnit", "g"}, {"reasonCode", "DEFECT"},  {"comment", "Влажная"}};
}

// The two times are written differently on purpose, one in UTC and one with a +05:00 offset, so
// that reading has to respect the offset.
Obj fullReturn() {
    return Obj{{"id", "sr1"},
               {"number", "SR-2026-000014"},
               {"status", "POSTED"},
               {"supplierName", "ТОО «Алма Фуд»"},
               {"reason", "Плесень"},
               {"createdAt", "2026-12-26T06:10:00Z"},
               {"postedAt", "2026-12-26T12:00:00+05:00"},
               {"createdByName", "Айгерим"},
               {"postedByName", "Ержан"},
               {"amount", "425.50"},
               {"stockDocumentId", "doc9"},
               {"correctedByReturnId", "sr2"},
               {"correctionOfReturnId", "sr0"},
               {"lines", Arr{fullLine()}}};
}

// The expected reading of fullLine(), and the base that the line and correction rows copy and
// alter.
const SupplierReturnLine kLine{.id = u"l1"_s,
                               .receiptLineId = u"g-l1"_s,
                               .itemName = u"Мука"_s,
                               .qty = u"2500"_s,
                               .baseUnit = u"g"_s,
                               .reasonCode = u"DEFECT"_s,
                               .comment = u"Влажная"_s};

// postedAt is 07:00 UTC because the server's 12:00+05:00 is five hours ahead; QDateTime compares
// instants, so the two are equal.
SupplierReturn full() {
    return {.id = u"sr1"_s,
            .number = u"SR-2026-000014"_s,
            .status = u"POSTED"_s,
            .supplierName = u"ТОО «Алма Фуд»"_s,
            .reason = u"Плесень"_s,
            .createdAt = QDateTime(QDate(2026, 12, 26), QTime(6, 10), QTimeZone::utc()),
            .postedAt = QDateTime(QDate(2026, 12, 26), QTime(7, 0), QTimeZone::utc()),
            .createdByName = u"Айгерим"_s,
            .postedByName = u"Ержан"_s,
            .amount = u"425.50"_s,
            .stockDocumentId = u"doc9"_s,
            .correctedByReturnId = u"sr2"_s,
            .correctionOfReturnId = u"sr0"_s,
            .lines = {kLine}};
}

// Replaces or adds members on a copy, leaving the base object as it was. It has no way to remove
// one, so the rows use a JSON null for an absent value.
Obj with(Obj json, const Obj& changes) {
    for (auto it = changes.begin(); it != changes.end(); ++it)
        json.insert(it.key(), it.value());
    return json;
}
} // namespace

// QtTest columns and QFETCH need these types known to the meta-object system.
Q_DECLARE_METATYPE(SupplierReturn)
Q_DECLARE_METATYPE(SupplierReturnLine)

class SupplierReturnRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void returns_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<SupplierReturn>("read");
        QTest::newRow("full") << Obj{} << full();
        SupplierReturn numbers = full();
        numbers.id = u"41"_s;
        numbers.number = u"14"_s;
        // This is 2^53 + 1, which a double cannot hold: read through one it would become
        // 9007199254740992. The qint64 in the row keeps it an integer in the JSON, so the test
        // catches a reader that goes through double.
        numbers.amount = u"9007199254740993"_s;
        numbers.stockDocumentId = u"9"_s;
        QTest::newRow("numbers where texts are usual")
            << Obj{{"id", 41}, {"number", 14}, {"amount", qint64(9007199254740993)}, {"stockDocumentId", 9}}
            << numbers;
        // Plain strings fall back to empty and optional members to no value; the two are not
        // interchangeable in the comparison.
        SupplierReturn odd = full();
        // A whole number is accepted as an id, as 41 is above, but 1.5 is not and leaves the id
        // empty.
        odd.id.clear();
        odd.status = u"SENT"_s;
        odd.supplierName.clear();
        odd.createdAt.reset();
        odd.postedAt.reset();
        // Unlike the ids, a name given as a number is not turned into text.
        odd.createdByName.reset();
        odd.amount.reset();
        odd.stockDocumentId.reset();
        odd.correctedByReturnId.reset();
        odd.correctionOfReturnId.reset();
        // Of the three array entries only the object becomes a line; the string and the number are
        // skipped without losing the line between them.
        odd.lines = {kLine};
        QTest::newRow("missing, null, empty, of other types, unknown status")
            << Obj{{"id", 1.5},
                   {"status", "SENT"},
                   {"supplierName", Obj{}},
                   {"createdAt", "вчера"},
                   {"postedAt", QJsonValue()},
                   {"createdByName", 7},
                   {"amount", ""},
                   {"stockDocumentId", ""},
                   {"correctedByReturnId", QJsonValue()},
                   {"correctionOfReturnId", true},
                   {"lines", Arr{"x", fullLine(), 3}}}
            << odd;
        // An object where the array should be gives no lines, even though it looks like a line
        // itself, and the rest of the return is still read.
        SupplierReturn noLines = full();
        noLines.lines = {};
        QTest::newRow("lines of another type") << Obj{{"lines", Obj{{"id", "l1"}}}} << noLines;
    }
    void returns() {
        QFETCH(QJsonObject, changes);
        QFETCH(SupplierReturn, read);
        QCOMPARE(SupplierReturn::fromJson(with(fullReturn(), changes)), read);
    }

    void lines_data() {
        QTest::addColumn<QJsonObject>("changes");
        QTest::addColumn<SupplierReturnLine>("read");
        SupplierReturnLine numbers = kLine;
        numbers.id = u"3"_s;
        numbers.receiptLineId = u"12"_s;
        // A quantity may be fractional, so 2.5 becomes the text 2.5, where a fractional return id
        // is dropped.
        numbers.qty = u"2.5"_s;
        QTest::newRow("numbers") << Obj{{"id", 3}, {"receiptLineId", 12}, {"qty", 2.5}} << numbers;
        SupplierReturnLine odd = kLine;
        odd.receiptLineId.reset();
        odd.qty.reset();
        // baseUnit is a plain string, so the number 5 leaves it empty, while the empty qty and
        // comment become absent values.
        odd.baseUnit.clear();
        // An unknown reason code is kept as the server sent it.
        odd.reasonCode = u"BROKEN_SEAL"_s;
        odd.comment.reset();
        QTest::newRow("missing, empty, of other types, unknown code") << Obj{{"receiptLineId", QJsonValue()},
                                                                             {"qty", ""},
                                                                             {"baseUnit", 5},
                                                                             {"reasonCode", "BROKEN_SEAL"},
                                                                             {"comment", ""}}
                                                                      << odd;
    }
    void lines() {
        QFETCH(QJsonObject, changes);
        QFETCH(SupplierReturnLine, read);
        QCOMPARE(SupplierReturnLine::fromJson(with(fullLine(), changes)), read);
    }

    void correctionBody_data() {
        QTest::addColumn<SupplierReturnLine>("line");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QJsonObject>("body");
        // The reason is trimmed at both ends, and the quantity is the 1.5 of the fix, not the 2500
        // of the line. The line's own id, item name and unit are not sent; receiptLineId is what
        // names the goods.
        QTest::newRow("every member") << kLine << u"  пересчёт "_s
                                      << Obj{{"reason", "пересчёт"},
                                             {"lines", Arr{Obj{{"receiptLineId", "g-l1"},
                                                               {"qty", "1.5"},
                                                               {"reasonCode", "DEFECT"},
                                                               {"comment", "Влажная"}}}}};
        // With its three optional members reset, the line sends its quantity alone: absent members
        // are left out of the body, not written as null or empty text.
        SupplierReturnLine bare = kLine;
        bare.receiptLineId.reset();
        bare.reasonCode.reset();
        bare.comment.reset();
        // What the line lacks, and a reason of spaces, are left out.
        QTest::newRow("without what is absent")
            << bare << u"   "_s << Obj{{"lines", Arr{Obj{{"qty", "1.5"}}}}};
    }
    void correctionBody() {
        QFETCH(SupplierReturnLine, line);
        QFETCH(QString, reason);
        QFETCH(QJsonObject, body);
        // The new quantity sits beside the original line, so a fix can change the amount without
        // touching the line it came from.
        const SupplierReturnCorrection fix{.lines = {{.line = line, .qty = u"1.5"_s}}, .reason = reason};
        QCOMPARE(fix.toJson(), body);
    }
};

TABRO_TEST(SupplierReturnRecordTest)
#include "supplier_return_record_test.moc"
