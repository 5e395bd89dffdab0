// Every record declared by a member table, held against the objects the stand-in server sends
// for it: each key of its table occurs there, each object reads, and what the record writes back
// reads again to the same record. A table with a misspelled key or a member it drops fails.
#include "record_samples.h"
#include "record_table_check.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;
using namespace record_samples;

namespace {

const RecordChecks& records() {
    static const RecordChecks all = sharedToOrders() + moneyToTill() + tillToRecipes() + staffToRatings();
    return all;
}


} // namespace

// A record whose table misspells a key, and one whose writer drops a member it reads.
struct Misspelled {
    QString name;
    RECORD_FIELDS(Misspelled)
};
struct Dropped {
    QString name;
    QString note;
    RECORD_FIELDS(Dropped)
};

namespace {
struct DropsIt {
    using Value = QString;
    static constexpr bool loose = true;
    static QString read(const QJsonValue& value) { return value.toString(); }
    static QJsonValue write(const QString&) { return QJsonValue(); }
};
} // namespace

RECORD_TABLE(Misspelled, member<&R::name, Text>("nmae"))
RECORD_TABLE(Dropped, FIELD(name, Text), FIELD(note, DropsIt))

class RecordTablesTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void tableHoldsAgainstSamples_data() {
        QTest::addColumn<QString>("record");
        for (const auto& [name, check] : records())
            QTest::newRow(qPrintable(name)) << name;
    }

    void tableHoldsAgainstSamples() {
        QFETCH(QString, record);
        for (const auto& [name, check] : records())
            if (name == record) {
                const QStringList problems = check();
                QVERIFY2(problems.isEmpty(), qPrintable(problems.join(u"\n"_s)));
            }
    }

    // A strict table names where a bad member is: through nested objects, dotted keys and lists.
    void strictTablesNameThePath_data() {
        QTest::addColumn<QJsonObject>("board");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("problem");
        const QJsonObject card{{"deliveryId", "d1"},
                               {"orderNumber", 7},
                               {"column", "READY"},
                               {"status", "READY"},
                               {"expectedAt", "2026-12-30T14:43:00Z"}};
        QJsonObject noExpected = card;
        noExpected.remove(u"expectedAt"_s);
        QJsonObject oddCourier = card;
        oddCourier.insert(u"courier"_s, QJsonObject{{"userId", 5}});
        QJsonObject oddTransfer = card;
        oddTransfer.insert(
            u"transfer"_s,
            QJsonObject{{"reason", "Ближе"}, {"fromCourierUserId", "u1"}, {"fromName", "Ерлан"}});
        QJsonObject fraction = card;
        fraction.insert(u"orderNumber"_s, 7.5);
        QTest::newRow("missing in a list entry") << QJsonObject{{"cards", QJsonArray{card, noExpected}}}
                                                 << u"cards[1].expectedAt"_s << u"is missing"_s;
        QTest::newRow("dotted key of another type")
            << QJsonObject{{"cards", QJsonArray{oddCourier}}} << u"cards[0].courier.userId"_s
            << u"must be a text, not a number"_s;
        QTest::newRow("nested record") << QJsonObject{{"cards", QJsonArray{oddTransfer}}}
                                       << u"cards[0].transfer.at"_s << u"is missing"_s;
        QTest::newRow("object on the way of another type")
            << QJsonObject{{"speed", "fast"}} << u"speed"_s << u"must be an object, not a text"_s;
        QTest::newRow("list entry no object")
            << QJsonObject{{"couriers", QJsonArray{1}}} << u"couriers[0]"_s << u"must be an object"_s;
        QTest::newRow("fraction for a whole number")
            << QJsonObject{{"cards", QJsonArray{fraction, card}}} << u"cards[0].orderNumber"_s
            << u"must be a whole number, not a fraction"_s;
    }

    void strictTablesNameThePath() {
        QFETCH(QJsonObject, board);
        QFETCH(QString, path);
        QFETCH(QString, problem);
        try {
            Board::fromJson(board);
            QFAIL("the board read");
        } catch (const ModelReadError& error) {
            QCOMPARE(error.path(), path);
            QCOMPARE(error.problem(), problem);
        }
    }

    // The check itself catches the faults it is there for.
    void checkCatchesBrokenTables() {
        const QList<QJsonObject> sample{QJsonObject{{"name", "Айгерим"}, {"note", "вечер"}}};
        QCOMPARE(recordTableProblems<Misspelled>(sample),
                 (QStringList{u"\"nmae\" occurs in no sample"_s,
                              u"sample 0: The server's answer cannot be read: \"nmae\" is missing"_s}));
        QCOMPARE(recordTableProblems<Dropped>(sample),
                 QStringList{u"sample 0: \"note\" is not written back"_s});
    }
};

TABRO_TEST(RecordTablesTest)
#include "record_tables_test.moc"
