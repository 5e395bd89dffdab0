// The answer of a bulk approval read for its notice: every approved entry counts, each failed one
// keeps its name and reason; missing lists, other types and entries that are no object.
#include "state/menu/recipe_approval_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

// Runs sample answers through RecipeApprovalReport::fromJson and compares each result with the
// report expected for it. Qt Test calls report() once for each row of report_data(); the metatype
// declared here lets the expected report be a column of that table.
Q_DECLARE_METATYPE(RecipeApprovalReport)

class RecipeApprovalRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void report_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<RecipeApprovalReport>("read");
        // The approved objects are empty and still count; versionId is given, but the expected
        // entry holds just name and reason.
        QTest::newRow("full") << QJsonObject{{"approved", QJsonArray{QJsonObject{}, QJsonObject{}}},
                                             {"failed", QJsonArray{QJsonObject{{"name", "Борщ"},
                                                                               {"reason", "нет техкарты"},
                                                                               {"versionId", "v1"}}}}}
                              << RecipeApprovalReport{.approved = 2,
                                                      .failed = {{u"Борщ"_s, u"нет техкарты"_s}}};
        QTest::newRow("lists missing") << QJsonObject{} << RecipeApprovalReport{};
        // The 3 is not taken as a count: it is no array, so it reads like a missing list.
        QTest::newRow("lists of another type")
            << QJsonObject{{"approved", 3}, {"failed", "none"}} << RecipeApprovalReport{};
        // The bare 7 and the object with unusable members each leave a blank failed entry, so two
        // failures stay two.
        QTest::newRow("entries of other types")
            << QJsonObject{{"approved", QJsonArray{"v1", 2}},
                           {"failed", QJsonArray{7, QJsonObject{{"name", 5}, {"reason", QJsonValue()}}}}}
            << RecipeApprovalReport{.approved = 2, .failed = {{}, {}}};
    }
    void report() {
        QFETCH(QJsonObject, json);
        QFETCH(RecipeApprovalReport, read);
        QCOMPARE(RecipeApprovalReport::fromJson(json), read);
    }
};

TABRO_TEST(RecipeApprovalRecordsTest)
#include "recipe_approval_records_test.moc"
