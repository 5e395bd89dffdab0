// The pivot answer read from the server's object: a full answer, members missing or of another
// type, indexes out of range and values of every form a measure arrives in.
#include "state/reports/pivot_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

// The parsers are called directly on objects built in code, with no server or window. Slots ending
// in _data feed their rows to the slot of the same name, which runs once for each row.
class PivotRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullAnswer() {
        const PivotAnswer a = PivotAnswer::fromJson(
            Obj{{"rows", Arr{Obj{{"key", Arr{"r1", 7}}, {"label", Arr{"Достык", "Пн"}}}, "junk"}},
                {"columns", Arr{Obj{{"key", Arr{"DELIVERY"}}, {"label", Arr{"Доставка"}}}}},
                {"cells", Arr{Obj{{"row", 0}, {"column", 0}, {"values", Obj{{"revenue", "1200.50"}}}}}},
                {"rowTotals", Arr{Obj{{"index", 0}, {"values", Obj{{"orders", 12}}}}}},
                {"columnTotals", Arr{Obj{{"index", 0}, {"values", Obj{{"share", 12.5}}}}}},
                {"total", Obj{{"revenue", "1200.50"}, {"avgCheck", QJsonValue()}}},
                {"revenueBasis", "ITEMS"},
                {"from", "2025-03-01"},
                {"to", "2025-03-31"},
                {"scope", Obj{{"name", "Вся сеть"}}}});
        QCOMPARE(a.rows.size(), 2);
        // Keys are read as text whatever their JSON type, so the number 7 becomes "7" and can be
        // compared with other keys.
        QCOMPARE(a.rows[0], (PivotLine{{u"r1"_s, u"7"_s}, {u"Достык"_s, u"Пн"_s}}));
        // A row that is not an object still holds its place: the cells index by position.
        QCOMPARE(a.rows[1], PivotLine{});
        QCOMPARE(a.columns[0].label, QStringList{u"Доставка"_s});
        QVERIFY(a.cell(0, 0));
        QCOMPARE(a.cell(0, 0)->value(u"revenue"_s), Text(u"1200.50"_s));
        // Row 1 exists, but no cell was sent for it; the lookup gives nothing instead of an empty
        // set of values.
        QVERIFY(!a.cell(1, 0));
        // Measures sent as numbers come out as text, 12 as "12" and 12.5 as "12.5", in the same
        // form as those sent as text.
        QCOMPARE(a.rowTotals.value(0).value(u"orders"_s), Text(u"12"_s));
        QCOMPARE(a.columnTotals.value(0).value(u"share"_s), Text(u"12.5"_s));
        // A null measure reads as no value. A lookup of a measure that was not sent gives the same
        // result, so this line does not tell the two apart.
        QCOMPARE(a.total.value(u"avgCheck"_s), Text());
        QVERIFY(a.itemsBasis());
        QCOMPARE(a.from, QDate(2025, 3, 1));
        QCOMPARE(a.to, QDate(2025, 3, 31));
        QCOMPARE(a.scopeName, u"Вся сеть"_s);
    }

    void emptyOrOdd_data() {
        QTest::addColumn<Obj>("json");
        QTest::newRow("empty") << Obj{};
        // A member of the wrong type counts as missing and does not fail the answer. The number
        // 20250301 is not read as a date, nor is the text "someday".
        QTest::newRow("wrong types") << Obj{{"rows", "x"},      {"columns", 3},    {"cells", Obj{}},
                                            {"rowTotals", "x"}, {"total", Arr{1}}, {"revenueBasis", 1},
                                            {"from", 20250301}, {"to", "someday"}, {"scope", "Вся сеть"}};
    }
    void emptyOrOdd() {
        QFETCH(Obj, json);
        const PivotAnswer a = PivotAnswer::fromJson(json);
        QVERIFY(a.rows.isEmpty() && a.columns.isEmpty() && a.cells.isEmpty() && a.rowTotals.isEmpty());
        QVERIFY(a.total.isEmpty());
        QVERIFY(!a.itemsBasis());
        QVERIFY(!a.from.isValid() && !a.to.isValid());
        QCOMPARE(a.scopeName, QString());
    }

    // A cell or total whose index is no index of a row or column is left out, not put at 0.
    void indexes_data() {
        QTest::addColumn<QJsonValue>("index");
        QTest::addColumn<bool>("kept");
        // The answer built in indexes() has no rows or columns, yet index 3 is kept: an index is
        // not checked against the number of lines.
        QTest::newRow("whole") << QJsonValue(3) << true;
        QTest::newRow("negative") << QJsonValue(-1) << false;
        QTest::newRow("fraction") << QJsonValue(1.5) << false;
        // 2 to the power 40 is a whole, positive number, so it is its size alone, past a 32-bit
        // int, that gets it refused.
        QTest::newRow("past int") << QJsonValue(double(1LL << 40)) << false;
        QTest::newRow("text") << QJsonValue("3") << false;
        // Undefined stands for a member left out; indexes() then inserts nothing.
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << false;
    }
    void indexes() {
        QFETCH(QJsonValue, index);
        QFETCH(bool, kept);
        // The column is a valid 0, so whether the cell is kept depends on its row alone.
        Obj cell{{"column", 0}, {"values", Obj{{"orders", 1}}}};
        Obj total{{"values", Obj{{"orders", 1}}}};
        if (!index.isUndefined()) {
            cell.insert("row", index);
            total.insert("index", index);
        }
        const PivotAnswer a = PivotAnswer::fromJson(
            Obj{{"cells", Arr{cell}}, {"rowTotals", Arr{total}}, {"columnTotals", Arr{total}}});
        QCOMPARE(a.cells.size(), kept ? 1 : 0);
        QCOMPARE(a.rowTotals.size(), kept ? 1 : 0);
        QCOMPARE(a.columnTotals.size(), kept ? 1 : 0);
        if (kept)
            QVERIFY(a.cell(3, 0));
    }

    void values_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<Text>("read");
        // The closing zero survives because the text is passed on as it came; a trip through a
        // double would lose it.
        QTest::newRow("decimal text kept exact") << QJsonValue("1234567.40") << Text(u"1234567.40"_s);
        QTest::newRow("whole number") << QJsonValue(12345) << Text(u"12345"_s);
        QTest::newRow("fraction") << QJsonValue(2.5) << Text(u"2.5"_s);
        QTest::newRow("null") << QJsonValue() << Text();
        // A truth value is no amount and reads as no value, unlike in fieldValues(), where a true
        // label becomes the text "true".
        QTest::newRow("truth value") << QJsonValue(true) << Text();
        QTest::newRow("object") << QJsonValue(Obj{}) << Text();
    }
    void values() {
        QFETCH(QJsonValue, value);
        QFETCH(Text, read);
        QCOMPARE(PivotAnswer::fromJson(Obj{{"total", Obj{{"revenue", value}}}}).total.value(u"revenue"_s),
                 read);
    }

    void views_data() {
        QTest::addColumn<Obj>("json");
        QTest::addColumn<PivotView>("read");
        // The channel sits inside the definition. It is also read out into a field of its own,
        // while the definition is kept whole.
        const Obj definition{{"rows", Arr{"date"}}, {"channel", "APP"}};
        QTest::newRow("full") << Obj{{"id", "v1"},
                                     {"name", "Дни"},
                                     {"shared", true},
                                     {"canEdit", false},
                                     {"definition", definition}}
                              << PivotView{u"v1"_s, u"Дни"_s, true, false, definition, u"APP"_s};
        QTest::newRow("missing") << Obj{} << PivotView{};
        // Only a JSON false takes editing away; only a JSON true shares.
        QTest::newRow("wrong types")
            << Obj{{"id", 5}, {"name", Arr{}}, {"shared", "true"}, {"canEdit", 0}, {"definition", "x"}}
            << PivotView{};
        // An empty channel leaves the channel field at its default, but the definition still
        // carries the empty text as it came.
        QTest::newRow("channel empty or not text")
            << Obj{{"definition", Obj{{"channel", ""}}}} << PivotView{.definition = Obj{{"channel", ""}}};
    }
    void views() {
        QFETCH(Obj, json);
        QFETCH(PivotView, read);
        QCOMPARE(PivotView::fromJson(json), read);
    }

    void fieldValues() {
        // Only the first entry of each list counts: the key "u1", "x" gives "u1". An empty label
        // list or a null key gives an empty string, and the number 5 gives "5".
        const QList<PivotFieldValue> values =
            pivotFieldValues(Obj{{"rows", Arr{Obj{{"key", Arr{"u1", "x"}}, {"label", Arr{"Ая"}}},
                                              Obj{{"key", Arr{5}}, {"label", Arr{}}},
                                              Obj{{"key", Arr{QJsonValue()}}, {"label", Arr{true}}}}}});
        QCOMPARE(values,
                 (QList<PivotFieldValue>{{u"u1"_s, u"Ая"_s}, {u"5"_s, QString()}, {QString(), u"true"_s}}));
    }

    // An answer the list cannot be read from fails whole rather than showing part of it.
    void fieldValuesRefused_data() {
        QTest::addColumn<Obj>("answer");
        QTest::newRow("no rows") << Obj{};
        QTest::newRow("rows not a list") << Obj{{"rows", Obj{}}};
        // This is stricter than PivotAnswer, where a row that is not an object becomes an empty
        // line holding its place.
        QTest::newRow("row not an object") << Obj{{"rows", Arr{"u1"}}};
        QTest::newRow("row without label") << Obj{{"rows", Arr{Obj{{"key", Arr{"u1"}}}}}};
        QTest::newRow("key not a list") << Obj{{"rows", Arr{Obj{{"key", "u1"}, {"label", Arr{"Ая"}}}}}};
    }
    void fieldValuesRefused() {
        QFETCH(Obj, answer);
        // Each case must throw std::runtime_error; returning an empty list would not pass, so a
        // caller can tell a bad answer from one with no values.
        QVERIFY_THROWS_EXCEPTION(std::runtime_error, pivotFieldValues(answer));
    }

    // A basis the program does not know is kept as text and is not taken for the items one, so
    // nothing is lost in reading it.
    void unknownBasisKeptAsItCame() {
        const PivotAnswer a = PivotAnswer::fromJson(Obj{{"revenueBasis", "DISHES_NET"}});
        QCOMPARE(a.revenueBasis, u"DISHES_NET"_s);
        QVERIFY(!a.itemsBasis());
    }
};

TABRO_TEST(PivotRecordsTest)
#include "pivot_records_test.moc"
