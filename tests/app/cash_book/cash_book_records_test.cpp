// The cash book read from the server's map: full, numbers where texts are usual, members missing,
// of another type or out of range, and codes of no catalogue kept as they came.
#include "state/finance/cash_book_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
} // namespace

// Checks how a cash book, its days and their lines are read from JSON, and that a line gives the
// same answers before and after it is read. book() covers the book with its nested days, lines() a
// single line through CashBookLine::fromJson(), and measuredBeforeRead() the list that reads its
// lines late. The first two take their rows from the _data() method of the same name. The metatype
// declarations let QTest hold the structs and the nested list in its columns.
Q_DECLARE_METATYPE(CashBook)
Q_DECLARE_METATYPE(CashBookLine)
Q_DECLARE_METATYPE(QList<QList<CashBookLine>>)

class CashBookRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row gives the JSON, the book expected without its lines, and those lines as a list for
    // each day.
    void book_data() {
        QTest::addColumn<QJsonObject>("json");
        // The days' lines apart: they are read when first asked for.
        QTest::addColumn<CashBook>("read");
        // The outer list needs one entry for each day, even a day without lines: {{}} is one day
        // with no lines, {} is no days at all, and {{}, {{}}} is an empty day followed by a day
        // with one blank line.
        QTest::addColumn<QList<QList<CashBookLine>>>("lines");
        // Totals are taken as they came and not worked out: the day's 1000.00 + 500.00 - 200.00
        // gives its closing 1300.00, yet the book's closing stays the "-300.00" that was sent.
        QTest::newRow("full") << Obj{{"organization", "ТОО «Табро»"},
                                     {"taxId", "123456789012"},
                                     {"restaurantName", "Достык"},
                                     {"from", "2026-12-01"},
                                     {"to", "2026-12-07"},
                                     {"opening", "1000.00"},
                                     {"totalIn", "500.00"},
                                     {"totalOut", "200.00"},
                                     {"closing", "-300.00"},
                                     {"days", Arr{Obj{{"day", "2026-12-01"},
                                                      {"opening", "1000.00"},
                                                      {"totalIn", "500.00"},
                                                      {"totalOut", "200.00"},
                                                      {"closing", "1300.00"},
                                                      {"lines",
                                                       Arr{Obj{{"number", "ПКО-1"}, {"direction", "IN"}}}}}}}}
                              << CashBook{.organization = u"ТОО «Табро»"_s,
                                          .taxId = u"123456789012"_s,
                                          .restaurantName = u"Достык"_s,
                                          .from = u"2026-12-01"_s,
                                          .to = u"2026-12-07"_s,
                                          .opening = u"1000.00"_s,
                                          .totalIn = u"500.00"_s,
                                          .totalOut = u"200.00"_s,
                                          .closing = u"-300.00"_s,
                                          .days = {{.day = u"2026-12-01"_s,
                                                    .opening = u"1000.00"_s,
                                                    .totalIn = u"500.00"_s,
                                                    .totalOut = u"200.00"_s,
                                                    .closing = u"1300.00"_s}}}
                              << QList<QList<CashBookLine>>{{{.number = u"ПКО-1"_s, .direction = u"IN"_s}}};
        // Amounts as numbers keep the digits the server wrote.
        QTest::newRow("numbers where texts are usual")
            << Obj{{"opening", 0.1}, {"closing", -5}, {"days", Arr{Obj{{"totalIn", 1234.5}}}}}
            << CashBook{.opening = u"0.1"_s, .closing = u"-5"_s, .days = {{.totalIn = u"1234.5"_s}}}
            << QList<QList<CashBookLine>>{{}};
        QTest::newRow("nothing") << Obj{} << CashBook{} << QList<QList<CashBookLine>>{};
        // A day or a line that is no map reads as an empty one, so the sheets keep their count.
        QTest::newRow("of other types")
            << Obj{{"organization", Arr{}},
                   {"restaurantName", QJsonValue()},
                   {"from", 20261201},
                   {"opening", true},
                   {"days", Arr{"2026-12-01", Obj{{"day", true}, {"opening", Obj{}}, {"lines", Arr{7}}}}}}
            << CashBook{.days = {{}, {}}} << QList<QList<CashBookLine>>{{}, {{}}};
        // An object under "days" is not taken for a single day: the book has no days, unlike the
        // row above, where a bad item inside the array still counts as one.
        QTest::newRow("a list of another type")
            << Obj{{"days", Obj{{"day", "2026-12-01"}}}} << CashBook{} << QList<QList<CashBookLine>>{};
    }
    // Compares in two steps: first the lines of each day against their own column, then the rest
    // of the book with those lines taken out.
    void book() {
        QFETCH(QJsonObject, json);
        QFETCH(CashBook, read);
        QFETCH(QList<QList<CashBookLine>>, lines);
        // Not const, as the loop below empties the days' lines.
        CashBook book = CashBook::fromJson(json);
        // Must come before the loop: QCOMPARE leaves the test on a mismatch, so the loop never
        // indexes a day that was not read.
        QCOMPARE(book.days.size(), lines.size());
        for (qsizetype d = 0; d < lines.size(); ++d) {
            // Guards the inner loop in the same way, and at(i) then asks for each line in turn.
            QCOMPARE(book.days[d].lines.size(), lines[d].size());
            for (qsizetype i = 0; i < lines[d].size(); ++i)
                QCOMPARE(book.days[d].lines.at(i), lines[d][i]);
            book.days[d].lines = {};
        }
        // The expected book holds no lines, so this can match only after the loop has emptied them
        // in every day.
        QCOMPARE(book, read);
    }

    // Each row is one line alone, read directly and not through a day's list.
    void lines_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<CashBookLine>("read");
        // A number sent as a figure becomes text and sets numberIsFigure: 12 gives "12" and true,
        // while "РКО-7" in the next row leaves the flag at its default. The shift number 117 also
        // becomes text but has no such flag, and count stays an int.
        QTest::newRow("a shift line")
            << Obj{{"number", 12},
                   {"direction", "IN"},
                   {"amount", "15000.00"},
                   {"counterparty", "Смена"},
                   {"corresponding", "50"},
                   {"shiftKind", "CASH_SALE"},
                   {"shiftNumber", 117},
                   {"count", 48},
                   {"kind", "SHIFT"},
                   {"source", Obj{{"entityType", "TILL_SESSION"}, {"entityId", "ts-1"}}}}
            << CashBookLine{.number = u"12"_s,
                            .numberIsFigure = true,
                            .direction = u"IN"_s,
                            .amount = u"15000.00"_s,
                            .counterparty = u"Смена"_s,
                            .corresponding = u"50"_s,
                            .shiftKind = u"CASH_SALE"_s,
                            .shiftNumber = u"117"_s,
                            .count = 48,
                            .kind = u"SHIFT"_s,
                            .source = CashBookSource{u"TILL_SESSION"_s, u"ts-1"_s}};
        // An amount sent as a number is not padded to two decimals: 250.5 reads as "250.5". The
        // source's id 42 becomes the text "42".
        QTest::newRow("a typed reversal with a comment, codes of no catalogue")
            << Obj{{"number", "РКО-7"},
                   {"direction", "SIDEWAYS"},
                   {"amount", 250.5},
                   {"comment", "по счёту"},
                   {"cashOperationType", "Хозрасходы"},
                   {"kind", "BONUS"},
                   {"reversal", true},
                   {"source", Obj{{"entityType", "FINANCIAL_TRANSACTION"}, {"entityId", 42}}}}
            << CashBookLine{.number = u"РКО-7"_s,
                            .direction = u"SIDEWAYS"_s,
                            .amount = u"250.5"_s,
                            .comment = u"по счёту"_s,
                            .cashOperationType = u"Хозрасходы"_s,
                            .kind = u"BONUS"_s,
                            .reversal = true,
                            .source = CashBookSource{u"FINANCIAL_TRANSACTION"_s, u"42"_s}};
        // A number past the exact range keeps its digits; a count past int is the largest one,
        // a negative or fractional count none.
        QTest::newRow("numbers out of range")
            << Obj{{"number", 1e20}, {"count", 1e12}}
            << CashBookLine{
                   .number = u"100000000000000000000"_s, .numberIsFigure = true, .count = 2147483647};
        // A negative count is not held at a limit as one that is too large is; the member keeps
        // its default.
        QTest::newRow("a count below zero") << Obj{{"count", -3}} << CashBookLine{};
        // The count 2.5 is dropped and not cut to 2, while the shift number, being text, keeps its
        // fraction as "1.5".
        QTest::newRow("a fractional count")
            << Obj{{"count", 2.5}, {"shiftNumber", 1.5}} << CashBookLine{.shiftNumber = u"1.5"_s};
        // Only some members take a number as text: direction 1 and shiftKind 5 are dropped, though
        // number and amount accept figures in the rows above. Nothing is parsed out of text
        // either, so "48" is no count and "true" is no reversal, and a source that is plain text
        // is no source.
        QTest::newRow("of other types")
            << Obj{{"number", true}, {"direction", 1},     {"amount", Arr{}},         {"shiftKind", 5},
                   {"count", "48"},  {"reversal", "true"}, {"source", "TILL_SESSION"}}
            << CashBookLine{};
        // An object under "source" gives a CashBookSource even when neither member can be read.
        // The type 3 is no text, and the id 1.5 is dropped where the whole number 42 was kept.
        QTest::newRow("a source without an id") << Obj{{"source", Obj{{"entityType", 3}, {"entityId", 1.5}}}}
                                                << CashBookLine{.source = CashBookSource{}};
    }
    void lines() {
        QFETCH(QJsonObject, json);
        QFETCH(CashBookLine, read);
        QCOMPARE(CashBookLine::fromJson(json), read);
    }

    // What a day is measured by reads the same from the object before the line is read and after.
    void measuredBeforeRead() {
        // Three cases in one list: a line with an amount sent as a number and a comment, a line
        // whose comment is empty, and an item that is no object.
        const CashBookLines lines(
            Arr{Obj{{"amount", 15000}, {"comment", "по счёту"}}, Obj{{"comment", ""}}, 7});
        // The first pass asks before any line has been read; its closing loop reads them all, so
        // the second pass puts the same questions to lines already read.
        for (int pass = 0; pass < 2; ++pass) {
            // The number 15000 comes back as text, an empty comment counts as none, and the item 7
            // has no amount at all, which is nullopt and not an empty text.
            QCOMPARE(lines.amount(0), std::optional(u"15000"_s));
            QVERIFY(lines.hasComment(0));
            QVERIFY(!lines.hasComment(1));
            QCOMPARE(lines.amount(2), std::nullopt);
            // The result is thrown away, as at() is called here only to have each line read.
            for (qsizetype i = 0; i < lines.size(); ++i)
                (void)lines.at(i);
        }
    }
};

TABRO_TEST(CashBookRecordsTest)
#include "cash_book_records_test.moc"
