// The sales breakdown's rows and total, its filter entries and its single lines read from the
// server's objects: a full object, members missing or of another type (read as none), counts out
// of range, unknown codes kept as they came.
#include "state/reports/sales_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
using Count = std::optional<qint64>;

// The object the row tests start from. Amounts are sent as texts, while counts come both ways:
// quantity is the number 12 and dishes the text "3", so one read covers both forms.
// oddRowMembers() compares against this net and name as literals, so changing either value here
// breaks its checks.
Obj fullRow() {
    return Obj{{"rowKind", "DISH"},       {"key", "p1"},           {"name", "Борщ"},
               {"categoryName", "Супы"},  {"stations", Arr{"Горячий", "Бар"}},
               {"inactive", false},       {"quantity", 12},         {"dishes", "3"},
               {"refundCount", 1},        {"cancelled", 0},         {"gross", "12000.00"},
               {"discounts", "500.50"},   {"refunds", "1000.00"},   {"noRevenue", "0.00"},
               {"net", "10499.50"},       {"averagePrice", "874.96"}, {"averageGrossPrice", "1000.00"},
               {"cost", "4200.00"},       {"grossProfit", "6299.50"}, {"markup", "149.99"},
               {"share", "12.5"}};
}
} // namespace

// Needs no server or controller: each test hands JSON straight to a static fromJson and compares
// the value it gets. Qt Test runs a slot ending in _data first, then calls the slot of the same
// name once for each row it added.
class SalesRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Amounts are compared as text, so "500.50" has to keep its last zero; a reader that went
    // through a floating-point number would give "500.5" and fail here.
    void fullRowReadsEveryMember() {
        const SalesRow row = SalesRow::fromJson(fullRow());
        QCOMPARE(row.kind, u"DISH"_s);
        QCOMPARE(row.key, Text(u"p1"_s));
        QCOMPARE(row.name, u"Борщ"_s);
        QCOMPARE(row.categoryName, u"Супы"_s);
        QCOMPARE(row.stations, (QStringList{u"Горячий"_s, u"Бар"_s}));
        QVERIFY(!row.inactive);
        QCOMPARE(row.quantity, Count(12));
        // Sent as the text "3", yet it must arrive as the number 3.
        QCOMPARE(row.dishes, Count(3));
        QCOMPARE(row.refundCount, Count(1));
        // A zero that was sent is a value: it must read as 0 and not as none.
        QCOMPARE(row.cancelled, Count(0));
        QCOMPARE(row.discounts, Text(u"500.50"_s));
        QCOMPARE(row.net, Text(u"10499.50"_s));
        QCOMPARE(row.averageGrossPrice, Text(u"1000.00"_s));
        QCOMPARE(row.grossProfit, Text(u"6299.50"_s));
        QCOMPARE(row.markup, Text(u"149.99"_s));
        QCOMPARE(row.share, Text(u"12.5"_s));
    }

    // One member changed at a time; the rest of the row reads as in the full object.
    void oddRowMembers_data() {
        QTest::addColumn<QString>("member");
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QString>("read"); // the member as read, "none" for none
        // Stands for "take the member out". It is kept apart from QJsonValue(), which is a JSON
        // null that stays in the object, so both cases can be tried.
        const QJsonValue missing = QJsonValue(QJsonValue::Undefined);
        QTest::newRow("no key: the no-station row") << u"key"_s << missing << u"none"_s;
        QTest::newRow("null key") << u"key"_s << QJsonValue() << u"none"_s;
        // A whole number is accepted as an id and turned into text, 42 into "42"; the next two
        // rows show that 1.5 and true are not.
        QTest::newRow("whole-number key") << u"key"_s << QJsonValue(42) << u"42"_s;
        QTest::newRow("fraction key") << u"key"_s << QJsonValue(1.5) << u"none"_s;
        QTest::newRow("truth-value key") << u"key"_s << QJsonValue(true) << u"none"_s;
        QTest::newRow("unknown row kind kept") << u"rowKind"_s << QJsonValue("COMBO_LINE") << u"COMBO_LINE"_s;
        // The kind is a plain text with no "none" state, so an unusable value shows up as an empty
        // text. The name below follows the same rule.
        QTest::newRow("row kind a number") << u"rowKind"_s << QJsonValue(3) << QString();
        QTest::newRow("name a number") << u"name"_s << QJsonValue(5) << QString();
        // A single text is not taken as a list of one: the stations stay empty, and joining an
        // empty list gives the empty text expected here.
        QTest::newRow("stations not a list") << u"stations"_s << QJsonValue("Бар") << QString();
        // Entries that are not texts are dropped one by one: of "Бар", 3 and an object only "Бар"
        // is left, and the list as a whole is still used.
        QTest::newRow("stations with other entries") << u"stations"_s << QJsonValue(Arr{"Бар", 3, Obj{}})
                                                     << u"Бар"_s;
        // Only a real truth value counts, so the text "true" leaves the flag at false.
        QTest::newRow("inactive as text") << u"inactive"_s << QJsonValue("true") << u"false"_s;
        // Blanks around a whole number sent as text are ignored, so " 7 " reads as 7.
        QTest::newRow("quantity as whole text") << u"quantity"_s << QJsonValue(" 7 ") << u"7"_s;
        QTest::newRow("quantity a fraction") << u"quantity"_s << QJsonValue(2.5) << u"none"_s;
        QTest::newRow("quantity a decimal text") << u"quantity"_s << QJsonValue("2.5") << u"none"_s;
        // The largest qint64 is about 9.2e18, so 1e30 cannot be held. It has to be refused before
        // any conversion, as casting such a double to an integer is undefined in C++.
        QTest::newRow("quantity beyond 64 bits") << u"quantity"_s << QJsonValue(1e30) << u"none"_s;
        QTest::newRow("quantity text beyond 64 bits")
            << u"quantity"_s << QJsonValue("123456789012345678901234") << u"none"_s;
        QTest::newRow("quantity a truth value") << u"quantity"_s << QJsonValue(true) << u"none"_s;
        // Amounts take a number of any fraction and turn it into text, unlike keys and counts,
        // which refuse fractions.
        QTest::newRow("net a number") << u"net"_s << QJsonValue(10.5) << u"10.5"_s;
        // The digits that are too long for a quantity are fine for an amount, because it is passed
        // on as text and never squeezed into a number type.
        QTest::newRow("net beyond 64 bits kept exact")
            << u"net"_s << QJsonValue("123456789012345678901234.5") << u"123456789012345678901234.5"_s;
        QTest::newRow("net an object") << u"net"_s << QJsonValue(Obj{{"amount", "1"}}) << u"none"_s;
        QTest::newRow("markup null") << u"markup"_s << QJsonValue() << u"none"_s;
        QTest::newRow("share missing") << u"share"_s << missing << u"none"_s;
    }
    // Changes one member in a fresh full row, reads the row and compares that member as text. For
    // quantity " 7 " the row holds the number 7, shown() makes it "7", and the lookup by member
    // name finds it.
    void oddRowMembers() {
        QFETCH(QString, member);
        QFETCH(QJsonValue, value);
        QFETCH(QString, read);
        Obj json = fullRow();
        // A null is not undefined, so it goes through insert() and stays in the object as a null
        // member.
        if (value.isUndefined())
            json.remove(member);
        else
            json.insert(member, value);
        const SalesRow row = SalesRow::fromJson(json);
        // Turns an optional text or an optional count into text. The branch must be "if
        // constexpr": QString::number() does not accept a QString, so with a plain "if" the lambda
        // would not compile for texts.
        const auto shown = [](const auto& v) -> QString {
            if (!v)
                return u"none"_s;
            if constexpr (std::is_same_v<std::decay_t<decltype(*v)>, QString>)
                return *v;
            else
                return QString::number(*v);
        };
        // Each member named in the data table needs its entry here. value() gives an empty text
        // for an unknown name, so a forgotten entry would pass unnoticed wherever an empty text is
        // expected.
        const QHash<QString, QString> got{{u"key"_s, shown(row.key)},
                                          {u"rowKind"_s, row.kind},
                                          {u"name"_s, row.name},
                                          {u"stations"_s, row.stations.join(u',')},
                                          {u"inactive"_s, row.inactive ? u"true"_s : u"false"_s},
                                          {u"quantity"_s, shown(row.quantity)},
                                          {u"net"_s, shown(row.net)},
                                          {u"markup"_s, shown(row.markup)},
                                          {u"share"_s, shown(row.share)}};
        QCOMPARE(got.value(member), read);
        // The other members are untouched by the odd one.
        if (member != u"net")
            QCOMPARE(row.net, Text(u"10499.50"_s));
        if (member != u"name")
            QCOMPARE(row.name, u"Борщ"_s);
    }

    // Three answers are read: a full one with a broken entry among its rows, one whose rows and
    // total are of the wrong type, and one with nothing but an unreadable delivery.
    void answerRowsTotalAndDelivery() {
        const SalesAnswer full = SalesAnswer::fromJson(
            Obj{{"rows", Arr{fullRow(), "junk", Obj{{"name", "Без цеха"}, {"key", QJsonValue()}}}},
                {"total", Obj{{"net", "20000.00"}, {"quantity", 30}}},
                {"delivery", "1500.00"},
                {"revenue", 21500}});
        // The text "junk" is counted too: three entries sent, three rows held.
        QCOMPARE(full.rows.size(), 3);
        QCOMPARE(full.rows.kindOf(0), u"DISH"_s);
        QCOMPARE(full.rows.keyOf(0), Text(u"p1"_s));
        QCOMPARE(full.rows.at(0), SalesRow::fromJson(fullRow()));
        // The key is asked for a second time on purpose: reading the whole row with at(0) in
        // between must not change what keyOf() answers.
        QCOMPARE(full.rows.keyOf(0), Text(u"p1"_s));
        // An entry that is no object is an empty row, so the rows keep their places.
        QCOMPARE(full.rows.kindOf(1), QString());
        QCOMPARE(full.rows.at(1), SalesRow());
        // A null key is none and not an empty text, both through keyOf() and in the row read in
        // full.
        QCOMPARE(full.rows.keyOf(2), std::nullopt);
        QCOMPARE(full.rows.at(2).key, std::nullopt);
        QCOMPARE(full.total.net, Text(u"20000.00"_s));
        QCOMPARE(full.total.quantity, Count(30));
        // Whether a delivery line exists is held apart from its amount, so the line can be there
        // while the amount is none.
        QVERIFY(full.hasDelivery);
        QCOMPARE(full.delivery, Text(u"1500.00"_s));
        // Sent as the number 21500 and held as text, like the other amounts.
        QCOMPARE(full.revenue, Text(u"21500"_s));

        // Rows that are no list and a total that is no object give an empty list and a default
        // row; the read itself does not fail.
        const SalesAnswer bare = SalesAnswer::fromJson(Obj{{"rows", "x"}, {"total", 5}});
        QVERIFY(bare.rows.isEmpty());
        QCOMPARE(bare.total, SalesRow());
        QVERIFY(!bare.hasDelivery);
        // A delivery line present with an unreadable amount still shows its line, with no sum.
        const SalesAnswer odd = SalesAnswer::fromJson(Obj{{"delivery", true}});
        QVERIFY(odd.hasDelivery);
        QCOMPARE(odd.delivery, std::nullopt);
        QCOMPARE(odd.revenue, std::nullopt);
    }

    // The server sends "active" and the entry holds the opposite, "inactive", so the expected flag
    // is the reverse of the one in the JSON.
    void filterEntries_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<Text>("categoryId");
        QTest::newRow("full") << Obj{{"id", "p1"}, {"name", "Борщ"}, {"active", true}, {"categoryId", "c1"}}
                              << u"p1"_s << u"Борщ"_s << false << Text(u"c1"_s);
        QTest::newRow("switched off") << Obj{{"id", "st"}, {"name", "Бар"}, {"active", false}} << u"st"_s
                                      << u"Бар"_s << true << Text();
        // Only a real false switches an entry off. The text "false" does not, and the two rows
        // below leave the member out and expect the same.
        QTest::newRow("active missing or as text is on")
            << Obj{{"id", "st"}, {"active", "false"}} << u"st"_s << QString() << false << Text();
        QTest::newRow("whole-number ids") << Obj{{"id", 7}, {"categoryId", 3}} << u"7"_s << QString() << false
                                          << Text(u"3"_s);
        // An unusable id becomes an empty text, while an unusable category becomes none. A name
        // sent as a number is not turned into text, although a whole-number id is.
        QTest::newRow("ids of other types") << Obj{{"id", 1.5}, {"name", 9}, {"categoryId", Arr{}}} << QString()
                                            << QString() << false << Text();
    }
    void filterEntries() {
        QFETCH(QJsonObject, json);
        QFETCH(QString, id);
        QFETCH(QString, name);
        QFETCH(bool, inactive);
        QFETCH(Text, categoryId);
        const SalesFilterEntry entry = SalesFilterEntry::fromJson(json);
        QCOMPARE(entry.id, id);
        QCOMPARE(entry.name, name);
        QCOMPARE(entry.inactive, inactive);
        QCOMPARE(entry.categoryId, categoryId);
    }

    // Reads one page with a full line and an entry that is no object, then a line whose members
    // are nearly all of the wrong type, then counts that cannot be used.
    void linesPage() {
        const Obj full{{"kind", "REFUND"},       {"at", "2025-03-01T10:15:00Z"},
                       {"orderId", "o1"},        {"orderNo", 1001},
                       {"dishName", "Борщ"},     {"sizeLabel", "0,5 л"},
                       {"quantity", "1.5"},      {"price", "1200.00"},
                       {"discount", "0.00"},     {"net", "-1500.00"},
                       {"comboPart", true},      {"restaurantName", "Достык"},
                       {"payments", Arr{"Наличные", 5, "Kaspi"}}, {"status", "NEW_STATUS"}};
        // The count of 250 is the server's own figure and is not derived from the two entries sent
        // with it.
        const SalesLinePage page =
            SalesLinePage::fromJson(Obj{{"items", Arr{full, 3}}, {"count", 250}, {"total", "99.50"}});
        QCOMPARE(page.items.size(), 2);
        QCOMPARE(page.count, 250);
        QCOMPARE(page.total, Text(u"99.50"_s));
        const SalesLine& line = page.items[0];
        QCOMPARE(line.kind, u"REFUND"_s);
        QCOMPARE(line.at, u"2025-03-01T10:15:00Z"_s);
        QCOMPARE(line.orderId, u"o1"_s);
        QCOMPARE(line.orderNo, Text(u"1001"_s));
        // A line's quantity is a text and may be a fraction, while a row's quantity is a whole
        // count that would refuse "1.5".
        QCOMPARE(line.quantity, Text(u"1.5"_s));
        QCOMPARE(line.net, Text(u"-1500.00"_s));
        QVERIFY(line.comboPart);
        // The 5 between the two names is dropped and the order of the rest is kept.
        QCOMPARE(line.payments, (QStringList{u"Наличные"_s, u"Kaspi"_s}));
        QCOMPARE(line.status, u"NEW_STATUS"_s);
        // The entry 3 is no object, yet it keeps its place as an empty line.
        QCOMPARE(page.items[1], SalesLine());

        const SalesLine odd = SalesLine::fromJson(Obj{{"orderId", 12},
                                                      {"orderNo", true},
                                                      {"at", 5},
                                                      {"comboPart", "yes"},
                                                      {"price", Obj{}},
                                                      {"payments", "Наличные"}});
        // Ids and order numbers accept whole numbers as well as texts; a truth value, as in the
        // order number below, gives none.
        QCOMPARE(odd.orderId, u"12"_s);
        QCOMPARE(odd.orderNo, std::nullopt);
        QVERIFY(odd.at.isEmpty());
        QVERIFY(!odd.comboPart);
        QCOMPARE(odd.price, std::nullopt);
        QVERIFY(odd.payments.isEmpty());

        // A count that is no whole number of lines, or below none, is none to load.
        for (const QJsonValue& count : {QJsonValue(-3), QJsonValue(2.5), QJsonValue("250"), QJsonValue()})
            QCOMPARE(SalesLinePage::fromJson(Obj{{"count", count}}).count, 0);
    }
};

// A Q_OBJECT class defined in a .cpp file needs its moc output included after the class, under the
// name of this very file; renaming the file means changing the include too.
TABRO_TEST(SalesRecordsTest)
#include "sales_records_test.moc"
