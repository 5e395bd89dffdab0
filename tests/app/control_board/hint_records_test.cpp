// The analytics hints read from the server's objects: a full hint, members missing or of another
// type, the effect's days out of range, unknown severities kept as they came.
#include "state/reports/hint_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
using Obj = QJsonObject;
using Arr = QJsonArray;
using Text = std::optional<QString>;
} // namespace

class HintRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void fullHint() {
        // Three items go in: a complete hint, a plain string, and an object whose members have the
        // wrong types.
        const QList<Hint> hints = hintsOf(Obj{{"items", Arr{Obj{{"key", "k1"},
                                                                {"severity", "URGENT"},
                                                                {"title", "Подорожало молоко"},
                                                                {"text", "Цена выросла"},
                                                                {"effect", 12500.5},
                                                                {"effectDays", 7},
                                                                {"restaurantId", "r1"},
                                                                {"cityId", "c1"},
                                                                {"link", Obj{{"report", "purchases"},
                                                                             {"from", "2024-03-01"},
                                                                             {"to", "2024-03-07"},
                                                                             {"rows", Arr{"dish", 5}},
                                                                             {"measures", Arr{}}}}},
                                                            "junk", Obj{{"key", 3}, {"link", "pnl"}}}}});
        // The string is dropped because it is not an object; the object with wrong types still
        // counts as a hint.
        QCOMPARE(hints.size(), 2);
        const Hint& h = hints[0];
        QCOMPARE(h.severity, u"URGENT"_s); // an unknown severity stays as it came
        // The effect arrives as a JSON number and is kept as text, with its fraction.
        QCOMPARE(h.effect, Text(u"12500.5"_s));
        QCOMPARE(h.effectDays, std::optional(7));
        // The link's dates are parsed into QDate, and the number 5 among the rows is skipped,
        // leaving only dish.
        QCOMPARE(h.link, (HintLink{u"purchases"_s, QDate(2024, 3, 1), QDate(2024, 3, 7),
                                   QStringList{u"dish"_s}, QStringList{}}));
        // A numeric key and a link given as text both read as if missing, so the hint equals a
        // default one.
        QCOMPARE(hints[1], Hint());
        // An object where the array is expected gives an empty list.
        QVERIFY(hintsOf(Obj{{"items", Obj{}}}).isEmpty());
        QCOMPARE(createdTaskTitle(Obj{{"title", "Проверить цену"}}), u"Проверить цену"_s);
        // A title that is not a string is read as an empty one and not turned into "5".
        QCOMPARE(createdTaskTitle(Obj{{"title", 5}}), QString());
    }

    // The effect's days: whole days toward zero, clamped to int; any other value present is 0 days.
    void effectDays_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<std::optional<int>>("read");
        QTest::newRow("whole") << QJsonValue(30) << std::optional(30);
        QTest::newRow("fraction") << QJsonValue(3.9) << std::optional(3);
        // 2 to the power of 40 is 1 099 511 627 776, above the int maximum of 2 147 483 647, so a
        // plain narrowing would lose the high bits.
        QTest::newRow("beyond int") << QJsonValue(qint64(1) << 40)
                                    << std::optional(std::numeric_limits<int>::max());
        // This does not fit in 64 bits either, and converting such a double straight to an integer
        // is undefined in C++; the range has to be checked on the double.
        QTest::newRow("beyond 64 bits")
            << QJsonValue(-1e300) << std::optional(std::numeric_limits<int>::min());
        // Text is not parsed as a number: "7" gives 0 days, not 7.
        QTest::newRow("text") << QJsonValue("7") << std::optional(0);
        // A default QJsonValue is JSON null. It is written to the object, yet reads as no value,
        // unlike the text above.
        QTest::newRow("null") << QJsonValue() << std::optional<int>();
        QTest::newRow("missing") << QJsonValue(QJsonValue::Undefined) << std::optional<int>();
    }
    void effectDays() {
        QFETCH(QJsonValue, value);
        QFETCH(std::optional<int>, read);
        // Only the undefined row leaves effectDays out of the object, which keeps the missing
        // member and the null one as separate cases.
        Obj json{{"key", "k"}};
        if (!value.isUndefined())
            json.insert("effectDays", value);
        QCOMPARE(Hint::fromJson(json).effectDays, read);
    }
};

TABRO_TEST(HintRecordsTest)
#include "hint_records_test.moc"
