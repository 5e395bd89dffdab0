// The shared report filter over a signed-in central state: its queries, how it follows the
// view's period and place and keeps the channel, the report period and the report requests.
#include "reports_fixture.h"
#include "state/reports/report_filter.h"
#include "test_main.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// Joins the pairs in the order the query yields them, with no sorting or percent-encoding, so the
// expected strings in queries_data fix the order of the parameters as well as their values. An
// empty query gives an empty string.
QString queryText(const ApiQuery& query) {
    QStringList parts;
    for (const auto& [key, value] : query)
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}
} // namespace

class ReportFilterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The column names and types have to match the QFETCH calls in queries(). An empty channel
    // means that none is set, so both expected strings are then equal.
    void queries_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("channel");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("withoutChannel");
        QTest::newRow("network") << "network"
                                 << ""
                                 << "from=2025-03-01&to=2025-03-09"
                                 << "from=2025-03-01&to=2025-03-09";
        QTest::newRow("network, channel") << "network"
                                          << "KIOSK"
                                          << "from=2025-03-01&to=2025-03-09&channel=KIOSK"
                                          << "from=2025-03-01&to=2025-03-09";
        QTest::newRow("city") << "city"
                              << ""
                              << "from=2025-03-01&to=2025-03-09&cityId=c1"
                              << "from=2025-03-01&to=2025-03-09&cityId=c1";
        // A branch goes out as restaurantId alone, with no cityId beside it, and the channel comes
        // last. Dropping the channel must leave the dates and the place untouched.
        QTest::newRow("branch, channel") << "branch"
                                         << "AGGREGATOR"
                                         << "from=2025-03-01&to=2025-03-09&restaurantId=r3&channel=AGGREGATOR"
                                         << "from=2025-03-01&to=2025-03-09&restaurantId=r3";
    }
    void queries() {
        QFETCH(QString, place);
        QFETCH(QString, channel);
        QFETCH(QString, expected);
        QFETCH(QString, withoutChannel);
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        ReportFilterNotifier& filter = reportFilterOf(c);
        // Any word other than "network" or "city" falls through to branch r3, so a misspelt place
        // in a row would run as a branch.
        const ViewPlace target = place == "network" ? ViewPlace::network()
                                 : place == "city"  ? ViewPlace::city("c1")
                                                    : ViewPlace::restaurant("r3");
        // Waits for the place to be set before the period and channel are applied, so the query is
        // read from a settled scope.
        awaitTask(c.setPlace(target));
        setReportPeriod(c, QDate(2025, 3, 1), QDate(2025, 3, 9));
        // The two nullopt arguments keep the dates. The channel needs its own wrapper because it
        // has three cases: left out keeps it, a value sets it, and a wrapped nullopt clears it.
        if (!channel.isEmpty())
            filter.setValue(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{channel}));
        QCOMPARE(queryText(filter.value().query()), expected);
        QCOMPARE(queryText(filter.value().queryWithoutChannel()), withoutChannel);
    }

    // The channel is the reports' own: a change of period or place keeps it; copyWith sets,
    // keeps and clears it.
    // What a figure stands for goes as one JSON text: its fields by name, one id as a text, chosen
    // keys as a list where a key the figure's line lacks is null, a field set again replaced.
    void figureFilters() {
        QVERIFY(FigureFilters().isEmpty());
        // "weekday" is set first and again last: the text must hold only "5", and the fields come
        // out as branch, hall, weekday whatever the order of the calls.
        const FigureFilters filters = FigureFilters()
                                          .keys(u"weekday"_s, {u"3"_s})
                                          .id(u"branch"_s, u"r-abay"_s)
                                          .keys(u"hall"_s, {std::nullopt, u"h1"_s})
                                          .keys(u"weekday"_s, {u"5"_s});
        QCOMPARE(filters.text(), uR"({"branch":"r-abay","hall":[null,"h1"],"weekday":["5"]})"_s);
        // Sharing one equal field is not enough for equality: the right side lacks hall and
        // weekday.
        QVERIFY(filters != FigureFilters().id(u"branch"_s, u"r-abay"_s));
    }

    void channelSurvivesViewChanges() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        ReportFilterNotifier& filter = reportFilterOf(c);
        // One controller gives the same notifier on every call, which is how separate screens come
        // to share a single filter.
        QCOMPARE(&filter, &reportFilterOf(c));
        QCOMPARE(filter.value().from, QDate(2025, 2, 27)); // the last 7 days of the view
        QCOMPARE(filter.value().scope.restaurantId, std::optional<QString>("r2"));
        filter.setValue(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{u"WEB"_s}));
        // The fixture's current day is 5 March 2025, so TODAY moves the start from 27 February to
        // 5 March.
        c.setPeriod(ViewPeriod::of("TODAY"));
        QCOMPARE(filter.value().from, QDate(2025, 3, 5));
        QCOMPARE(filter.value().channel, std::optional<QString>("WEB"));
        // Going from branch r2 to a city must drop the restaurantId as well as set the cityId, or
        // the scope would name both.
        awaitTask(c.setPlace(ViewPlace::city("c2")));
        QCOMPARE(filter.value().scope, (ReportScope{.cityId = "c2", .restaurantId = std::nullopt}));
        QCOMPARE(filter.value().channel, std::optional<QString>("WEB"));

        // Only the start is given, so the end stays at 5 March from TODAY. The copy is a separate
        // value and the shared filter is not assigned.
        const ReportFilter kept = filter.value().copyWith(QDate(2025, 3, 1));
        QCOMPARE(kept.from, QDate(2025, 3, 1));
        QCOMPARE(kept.to, QDate(2025, 3, 5));
        QCOMPARE(kept.channel, std::optional<QString>("WEB"));
        QCOMPARE(kept.scope, filter.value().scope);
        QCOMPARE(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{std::nullopt}).channel,
                 std::nullopt);
    }

    // A branch picked in the view bar: the filter's scope is that branch at once, though the
    // view's notice comes before the current branch moves.
    void branchPlaceTakesItsOwnBranch() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        ReportFilterNotifier& filter = reportFilterOf(c);
        // Records the branch at each notice, with "-" for none. Comparing the whole list proves
        // there was exactly one notice: a stale first one would give r2, r1.
        QStringList seen;
        connect(&filter, &ReportFilterNotifier::changed, this,
                [&] { seen.append(filter.value().scope.restaurantId.value_or("-")); });
        awaitTask(c.setPlace(ViewPlace::restaurant("r1")));
        QCOMPARE(seen, QStringList{"r1"});
        QCOMPARE(c.currentBranch()->id, u"r1"_s);
    }

    // Every assignment notifies, an equal one too; an equal view period does not.
    void notifiesEveryAssignment() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        ReportFilterNotifier& filter = reportFilterOf(c);
        QSignalSpy changes(&filter, &ReportFilterNotifier::changed);
        filter.setValue(filter.value());
        QCOMPARE(changes.count(), 1);
        // The spy's count is cumulative, so a second 1 means that this call added no notice.
        c.setPeriod(c.period());
        QCOMPARE(changes.count(), 1);
    }

    void reportPeriod_data() {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("preset");
        // Both ends count: 27 and 28 February plus 1 to 5 March make seven days ending on the
        // fixture's today. The last row ends after today and fits no preset.
        QTest::newRow("last 7 days") << QDate(2025, 2, 27) << QDate(2025, 3, 5) << "DAYS_7";
        QTest::newRow("yesterday") << QDate(2025, 3, 4) << QDate(2025, 3, 4) << "YESTERDAY";
        QTest::newRow("no preset") << QDate(2025, 3, 1) << QDate(2025, 3, 9) << "CUSTOM";
    }
    void reportPeriod() {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, preset);
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        // Starts from a period that none of the rows uses, then lets its write finish and clears
        // the log, so the PUT counted below can only come from setReportPeriod.
        c.setPeriod(ViewPeriod::of("TODAY"));
        awaitTask(c.viewWritesIdle());
        f->server.clearLog();
        setReportPeriod(c, from, to);
        QCOMPARE(c.period().preset, preset);
        QCOMPARE(reportFilterOf(c).value().from, from);
        QCOMPARE(reportFilterOf(c).value().to, to);
        // The write goes out in the background, so the log is read only once the writes are idle.
        awaitTask(c.viewWritesIdle());
        const QList<FakeRequest> puts = f->server.requests("PUT", "/api/v1/me/view-settings/period");
        QCOMPARE(puts.size(), 1);
        const QJsonObject body = puts.first().json().toObject();
        QCOMPARE(body.value("preset").toString(), preset);
        // The exact days are checked in the body for CUSTOM only; for a named preset the test
        // checks just its name.
        if (preset == "CUSTOM") {
            QCOMPARE(body.value("from").toString(), u"2025-03-01"_s);
            QCOMPARE(body.value("to").toString(), u"2025-03-09"_s);
        }
    }

    // A request is taken once; a later one replaces a pending one; its preset waits on its own.
    void requests() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        QCOMPARE(takeReportTab(c), std::nullopt);
        requestReport(c, {.report = "menu", .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 2)});
        // Replaces the menu request before anything has taken it, so both the tab and the dates
        // below must be the pivot's. The empty columns list is a given value, unlike a field left
        // out.
        requestReport(c, {.report = "pivot",
                          .from = QDate(2025, 3, 3),
                          .to = QDate(2025, 3, 4),
                          .rows = QStringList{"item"},
                          .measures = QStringList{"quantity", "revenue"},
                          .columns = QStringList{},
                          .filters = QMap<QString, QList<ReportFilterEntry>>{
                              {"tillShift", {ReportFilterEntry{.key = "s1", .label = "Смена 1"}}}}});
        QCOMPARE(reportFilterOf(c).value().from, QDate(2025, 3, 3));
        QCOMPARE(reportFilterOf(c).value().to, QDate(2025, 3, 4));
        QCOMPARE(takeReportTab(c), std::optional<QString>("pivot"));
        QCOMPARE(takeReportTab(c), std::nullopt);
        // Taking the tab above did not use up the preset: it is handed out by its own call, and
        // likewise just once.
        const std::optional<ReportRequest> preset = takePivotPreset(c);
        QVERIFY(preset);
        QCOMPARE(preset->rows, std::optional<QStringList>(QStringList{"item"}));
        QCOMPARE(preset->filters->value("tillShift").first().label, u"Смена 1"_s);
        QVERIFY(!takePivotPreset(c));
        // A request without rows leaves no preset behind.
        requestReport(c, {.report = "cost", .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 1)});
        QVERIFY(!takePivotPreset(c));
    }
};

TABRO_TEST(ReportFilterTest)
#include "report_filter_test.moc"
