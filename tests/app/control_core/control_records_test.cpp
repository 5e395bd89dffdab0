// The report catalogue's sections and the KPI dictionary's entries read from the server's
// objects: a full object, members missing or of another type (read as none), unknown codes kept.
#include "state/control_records.h"
#include "test_main.h"

#include <QJsonArray>
#include <QTest>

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
};

TABRO_TEST(ControlRecordsTest)
#include "control_records_test.moc"
