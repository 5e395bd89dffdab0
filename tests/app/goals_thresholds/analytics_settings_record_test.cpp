// The analytics settings read from the server's answer: the goals by key as the fields show
// them, members of another type left out, and who may change them.
#include "state/reports/analytics_settings_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

using namespace Qt::StringLiterals;

using Goals = QHash<QString, QString>;
// The alias is needed for the macro: written out, the comma in QHash<QString, QString> would split
// it into two macro arguments.
Q_DECLARE_METATYPE(Goals)

class AnalyticsSettingsRecordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The goals column holds the whole expected map, so a row fails on an extra key as well as on
    // a missing one.
    void read_data() {
        QTest::addColumn<QJsonObject>("json");
        QTest::addColumn<bool>("canManage");
        QTest::addColumn<Goals>("goals");
        QTest::newRow("numbers by their digits, texts as they came")
            << QJsonObject{{"foodCostTargetMaxPct", 32.5}, {"avgCheckTarget", 2500.5},
                           {"cheaperSupplierPct", 0.1},    {"hintMinEffect", 50000},
                           {"forecastWeeks", "4"},         {"canManage", true}}
            << true
            << Goals{{u"foodCostTargetMaxPct"_s, u"32.5"_s},
                     {u"avgCheckTarget"_s, u"2500.5"_s},
                     {u"cheaperSupplierPct"_s, u"0.1"_s},
                     {u"hintMinEffect"_s, u"50000"_s},
                     {u"forecastWeeks"_s, u"4"_s}};
        // A whole number past what a double holds exactly keeps its digits.
        QTest::newRow("large whole number") << QJsonObject{{"unsoldDays", 9007199254740993LL}} << false
                                            << Goals{{u"unsoldDays"_s, u"9007199254740993"_s}};
        // Null, a truth value, an array and an object are neither number nor text, so none of the
        // four keys may appear, not even with an empty text.
        QTest::newRow("other types left out") << QJsonObject{{"abcAPct", QJsonValue::Null},
                                                             {"abcBPct", true},
                                                             {"xyzXPct", QJsonArray{10}},
                                                             {"xyzYPct", QJsonObject{}}}
                                              << false << Goals{};
        // Only a JSON true lets the user change them.
        QTest::newRow("canManage as text") << QJsonObject{{"canManage", "true"}} << false << Goals{};
        // A number or a text would do for a goal, yet here and in the row above the expected map
        // is empty: canManage must not turn up among the goals.
        QTest::newRow("canManage as 1") << QJsonObject{{"canManage", 1}} << false << Goals{};
        // A record without members reads as no goals and no right to change them, not as a
        // failure.
        QTest::newRow("empty") << QJsonObject{} << false << Goals{};
    }
    void read() {
        QFETCH(QJsonObject, json);
        QFETCH(bool, canManage);
        QFETCH(Goals, goals);
        // Whole numbers have to be read as integers for the large row to pass: 9007199254740993 is
        // 2^53 + 1, and a double would turn it into 9007199254740992.
        const AnalyticsSettings settings = AnalyticsSettings::fromJson(json);
        QCOMPARE(settings.canManage, canManage);
        QCOMPARE(settings.goals, goals);
        for (auto goal = goals.cbegin(); goal != goals.cend(); ++goal)
            QCOMPARE(settings.goal(goal.key()), std::optional(goal.value()));
        // No row contains repeatDays, so looking it up must give an empty optional. A new row that
        // has this key would break the check.
        QVERIFY(!settings.goal(u"repeatDays"_s));
    }
};

TABRO_TEST(AnalyticsSettingsRecordTest)
#include "analytics_settings_record_test.moc"
