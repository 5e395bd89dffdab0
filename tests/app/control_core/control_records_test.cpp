// The report catalogue's sections, the KPI dictionary's entries and a branch's online pause read
// from the server's objects: a full object, members missing or of another type (read as none), unknown codes
// kept.
#include "state/control_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

#include <limits>

using namespace Qt::StringLiterals;

class ControlRecordsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void catalogueSections() {
        const CatalogueSection full = CatalogueSection::fromJson(QJsonObject{
            {"code", "SALES"},
            {"title", "Продажи"},
            {"reports",
             QJsonArray{
                 QJsonObject{
                     {"code", "R1"}, {"title", "Выручка"}, {"screen", "Отчёты › Продажи"}, {"allowed", true}},
                 QJsonObject{{"code", 7}, {"title", "Без кода"}, {"screen", 3}, {"allowed", "true"}},
                 "junk"}},
            {"missing", QJsonArray{"Отток", 5, "Когорты"}}});
        QCOMPARE(full.code, u"SALES"_s);
        QCOMPARE(full.title, u"Продажи"_s);
        QCOMPARE(full.reports.size(), 3);
        QCOMPARE(full.reports[0].code, std::optional(u"R1"_s));
        QCOMPARE(full.reports[0].screen, std::optional(u"Отчёты › Продажи"_s));
        QVERIFY(full.reports[0].allowed);
        // A code, screen or allowed of another type reads as none: only a true allowed shows.
        QCOMPARE(full.reports[1].code, std::nullopt);
        QCOMPARE(full.reports[1].screen, std::nullopt);
        QVERIFY(!full.reports[1].allowed);
        // An entry that is no object is a report nobody may see.
        QVERIFY(!full.reports[2].allowed && full.reports[2].title.isEmpty());
        QCOMPARE(full.missing, (QStringList{u"Отток"_s, u"Когорты"_s}));

        const CatalogueSection empty =
            CatalogueSection::fromJson(QJsonObject{{"reports", "R1"}, {"missing", "x"}});
        QVERIFY(empty.code.isEmpty() && empty.reports.isEmpty() && empty.missing.isEmpty());
    }

    void kpiEntries() {
        const KpiEntry full =
            KpiEntry::fromJson(QJsonObject{{"code", "NEW_KPI_NOBODY_KNOWS"},
                                           {"name", "Выручка"},
                                           {"group", "LAB"},
                                           {"period", "FORTNIGHT"},
                                           {"description", "Сумма"},
                                           {"formula", "Σ"},
                                           {"source", "Заказы"},
                                           {"levels", QJsonArray{"NETWORK", 2, "GALAXY"}},
                                           {"filters", QJsonObject{{"channel", true}, {"zone", "true"}}},
                                           {"red", "ниже 85 %"},
                                           {"drillDown", "Заказы › Оплаты"}});
        QCOMPARE(full.code, u"NEW_KPI_NOBODY_KNOWS"_s);
        QCOMPARE(full.group, u"LAB"_s);
        QCOMPARE(full.period, u"FORTNIGHT"_s);
        QCOMPARE(full.description, std::optional(u"Сумма"_s));
        QCOMPARE(full.levels, (QStringList{u"NETWORK"_s, u"GALAXY"_s}));
        QVERIFY(full.byChannel);
        QVERIFY(!full.byZone);
        QCOMPARE(full.red, std::optional(u"ниже 85 %"_s));
        QCOMPARE(full.drillDown, u"Заказы › Оплаты"_s);

        const KpiEntry odd = KpiEntry::fromJson(
            QJsonObject{{"name", 5}, {"description", QJsonValue::Null}, {"filters", "channel"}, {"red", 85}});
        QVERIFY(odd.code.isEmpty() && odd.name.isEmpty());
        QVERIFY(!odd.description && !odd.red && !odd.byChannel && odd.levels.isEmpty());
    }

    void onlinePauses() {
        const OnlinePauseState full = OnlinePauseState::fromJson(QJsonObject{
            {"restaurantId", "r1"},
            {"restaurantName", "Достык"},
            {"pause", QJsonObject{{"untilText", "12:30"},
                                  {"until", "2024-03-15T12:30:00+05:00"},
                                  {"untilEndOfDay", false},
                                  {"startedByName", "Айгерим"}}},
            {"extra", QJsonObject{{"extraMinutes", "21"}, {"untilText", "13:00"}}},
            {"channels", QJsonArray{QJsonObject{{"integrationId", "a"},
                                                {"name", "Wolt"},
                                                {"supported", true},
                                                {"status", "TELEPORTED"}},
                                    QJsonObject{{"integrationId", "b"}, {"supported", "yes"}}}},
            {"pauseOptions", QJsonArray{QJsonObject{{"option", "END_OF_DAY"},
                                                    {"untilText", "23:00"},
                                                    {"until", "2024-03-15T23:00:00+05:00"}},
                                        QJsonObject{{"option", "15"}, {"until", "soon"}, {"minutes", 15}}}},
            {"extraOptions", QJsonArray{QJsonObject{{"option", "10"}, {"minutes", 1e30}},
                                        QJsonObject{{"option", "x"}, {"minutes", -7.9}}}}});
        QCOMPARE(full.restaurantName, u"Достык"_s);
        QVERIFY(full.pause);
        QCOMPARE(full.pause->startedByName, u"Айгерим"_s);
        QCOMPARE(full.pause->until, std::optional(QDateTime(QDate(2024, 3, 15), QTime(7, 30), Qt::UTC)));
        QVERIFY(!full.pause->untilEndOfDay);
        QVERIFY(full.extra);
        // Minutes as digits of a text, or a number clamped to int and cut toward zero.
        QCOMPARE(full.extra->extraMinutes, 21);
        QCOMPARE(full.channels.size(), 2);
        QCOMPARE(full.channels[0].status, u"TELEPORTED"_s);
        QVERIFY(full.channels[0].supported);
        QVERIFY(!full.channels[1].supported);
        QCOMPARE(full.pauseOptions.size(), 2);
        QVERIFY(full.pauseOptions[0].until);
        QVERIFY(!full.pauseOptions[1].until);
        QCOMPARE(full.pauseOptions[1].minutes, 15);
        QCOMPARE(full.extraOptions[0].minutes, std::numeric_limits<int>::max());
        QCOMPARE(full.extraOptions[1].minutes, -7);

        // Nothing running: a pause or extra that is no object is none.
        const OnlinePauseState idle = OnlinePauseState::fromJson(
            QJsonObject{{"pause", QJsonValue::Null}, {"extra", 5}, {"channels", "Wolt"}});
        QVERIFY(!idle.pause && !idle.extra && idle.channels.isEmpty() && idle.pauseOptions.isEmpty());
        QCOMPARE(pauseMinutes(QJsonValue(u"12 минут"_s)), 0);
    }
};

TABRO_TEST(ControlRecordsTest)
#include "control_records_test.moc"
