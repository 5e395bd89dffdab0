// A similar finance name read from the server's item: its name, missing or of another type.
#include "state/finance/similar_finance_name_records.h"
#include "test_main.h"

#include <QTest>

using namespace Qt::StringLiterals;

// Reads a record from JSON and compares it whole with the expected one, row by row; the metatype
// declaration lets the record be a column type.
Q_DECLARE_METATYPE(SimilarFinanceName)

class SimilarFinanceNameRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void reads_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<SimilarFinanceName>("name");
        QTest::newRow("full") << QJsonObject{{"id", "c1"}, {"name", "Аренда"}} << SimilarFinanceName{u"Аренда"_s};
        QTest::newRow("missing") << QJsonObject{} << SimilarFinanceName{};
        // The number 5 is not turned into the text "5"; the name stays at its default, as when it
        // is missing.
        QTest::newRow("another type") << QJsonObject{{"name", 5}} << SimilarFinanceName{};
    }
    void reads() {
        QFETCH(QJsonObject, json);
        QFETCH(SimilarFinanceName, name);
        QCOMPARE(SimilarFinanceName::fromJson(json), name);
    }
};

TABRO_TEST(SimilarFinanceNameRecordTest)
#include "similar_finance_name_record_test.moc"
