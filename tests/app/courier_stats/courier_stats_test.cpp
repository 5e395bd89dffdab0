// Courier statistics through the fake server: the queries, the sections and their edge cases,
// the courier picker, the drill-down sheets, the quiet reloads, the CSV export, and closing the
// screen or a sheet while a request is out.
#include "stats_fixture.h"
#include "app_language.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "ui/common/chosen_branch_zone.h"
#include "ui/finance/till/till_common.h"
#include "ui/reports/order_receipt.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/painted_list.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QCheckBox>
#include <QTemporaryDir>

using namespace stats;

namespace {

// Joins the decoded pairs in the order the query holds them, so a comparison with this text checks
// the order of parameters as well as their values. The pair metric and DELIVERED gives
// "metric=DELIVERED"; a query without pairs gives an empty string.
QString joined(const ApiQuery& query) {
    QStringList parts;
    for (const auto& [key, value] : query)
        parts.append(key + u'=' + value);
    return parts.join(u'&');
}

// The result points into the vector passed in, so that vector has to outlive it and must not grow
// meanwhile. Null means no section has this id; the tests that dereference the result at once rely
// on the section being there.
const StatsSection* sectionOf(const std::vector<StatsSection>& sections, const QString& id) {
    for (const StatsSection& s : sections)
        if (s.id == id)
            return &s;
    return nullptr;
}

// Null means the line has no such figure, which sectionsOfAnswers uses to see that EARNINGS is
// gone. The pointer leads into line.figures, so callers keep the line in a named local while they
// use it.
const StatsFigure* figureOf(const StatsLine& line, const QString& id) {
    for (const StatsFigure& f : line.figures)
        if (f.id == id)
            return &f;
    return nullptr;
}

// The chosen branch's zone for one test.
struct ZoneFor {
    // This initializer runs before the constructor's body, so it saves the previous function
    // before the body replaces it. Swapping the two steps would save the test's own zone and leave
    // nothing to go back to.
    std::function<std::optional<QString>()> back = chosenBranchZone();
    explicit ZoneFor(const QString& zone) {
        // The lambda captures the zone by value because the constructor's argument may be a
        // temporary that is gone by the time the function is called.
        chosenBranchZone() = [zone] { return std::optional<QString>(zone); };
    }
    // Restoring in the destructor also covers a failed check: QCOMPARE and QVERIFY return from the
    // test function early, and the next test must not inherit this zone.
    ~ZoneFor() { chosenBranchZone() = back; }
};

} // namespace

// The slots that need a screen build their own Stats as a local, and the exact request counts they
// compare depend on starting from a fresh one. A slot with a _data partner runs once for each row,
// so those rows do not share a screen either.
class CourierStatsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs once before the first test. The expected texts below are Russian literals, so the
    // language has to be fixed before any screen or row is built.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // ---- Queries ---------------------------------------------------------------------------------

    void reportQuery() {
        Stats s;
        QVERIFY(s.settled());
        // A channel in the shared filter is never sent.
        ReportFilterNotifier& filter = reportFilterOf(s.c());
        // Passes a value for the channel alone, wrapped in ChannelChange; the two empty arguments
        // before it carry no new value.
        filter.setValue(filter.value().copyWith(std::nullopt, std::nullopt, ChannelChange{u"APP"_s}));
        QVERIFY(s.settled());
        // The expected text comes from the same filter that now holds a channel. The check after
        // it makes sure the channel is missing from the expectation itself; otherwise the
        // comparison could pass with the channel on both sides.
        const QString place = joined(filter.value().queryWithoutChannel());
        QVERIFY(!place.contains(u"channel"));
        QCOMPARE(sentQuery(s.reads(kReport).last()), place);
        // Choosing a courier starts a new read, and its id goes after the period and place. The
        // whole string is compared, so a changed order of parameters fails here too.
        s.screen->_pickCourier(u"u-courier-2"_s);
        QVERIFY(s.settled());
        QCOMPARE(sentQuery(s.reads(kReport).last()), place + u"&courierUserId=u-courier-2"_s);
    }

    // Section, line and figure pick one cell of the default report, and tail is what has to follow
    // the filter's part of the query. The line is an index within its section: in MAIN, 0 and 1
    // are the two couriers and 2 is the total, whose query has no courierUserId.
    void itemsQuery_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("tail");
        QTest::newRow("courier's deliveries")
            << u"MAIN"_s << 0 << u"DELIVERED"_s << u"courierUserId=u-courier-1&metric=DELIVERED"_s;
        QTest::newRow("total, no courier") << u"MAIN"_s << 2 << u"EARNINGS"_s << u"metric=EARNINGS"_s;
        // A figure's id need not be the metric it asks for: REVENUE opens the DELIVERED list here,
        // and further down CASH_START opens CASH_END and TRIP_ORDERS opens BATCHED.
        QTest::newRow("zone, then metric order")
            << u"ZONES"_s << 0 << u"REVENUE"_s
            << u"courierUserId=u-courier-1&metric=DELIVERED&zoneId=zone-center"_s;
        // A line whose zone is null sends the word NONE. Leaving the parameter out would ask for
        // the courier's deliveries in whatever zone, as the first row does.
        QTest::newRow("null zone") << u"ZONES"_s << 1 << u"DELIVERED"_s
                                   << u"courierUserId=u-courier-1&metric=DELIVERED&zoneId=NONE"_s;
        QTest::newRow("kind last") << u"RETURNS"_s << 0 << u"KIND_NO_ANSWER"_s
                                   << u"courierUserId=u-courier-1&metric=NOT_DELIVERED&kind=NO_ANSWER"_s;
        QTest::newRow("start cash") << u"CASH"_s << 1 << u"CASH_START"_s
                                    << u"courierUserId=u-courier-2&metric=CASH_END"_s;
        QTest::newRow("trips") << u"OTHER"_s << 0 << u"TRIP_ORDERS"_s
                               << u"courierUserId=u-courier-1&metric=BATCHED"_s;
    }
    void itemsQuery() {
        QFETCH(QString, section);
        QFETCH(int, line);
        QFETCH(QString, figure);
        QFETCH(QString, tail);
        Stats s;
        s.server().on("GET", kItems, FakeResponse::json(Obj{{"items", Arr{}}}));
        QVERIFY(s.settled());
        // Kept in a local because figureOf returns a pointer into the line's own figures.
        const StatsLine l = s.lineOf(section, line);
        s.screen->_open(l, *figureOf(l, figure));
        QVERIFY(s.server().waitForRequest("GET", kItems));
        const QString place = joined(reportFilterOf(s.c()).value().queryWithoutChannel());
        QCOMPARE(sentQuery(s.reads(kItems).first()), place + u'&' + tail);
        // The request reaching the server does not mean the answer has been handled, so the sheet
        // is polled until its items are set. An empty list counts as set, and the sheet then shows
        // its empty note.
        QTRY_VERIFY(itemsSheet() && itemsSheet()->items());
        QVERIFY(visibleNamed(u"itemsEmpty"_s));
    }

    // ---- Sections --------------------------------------------------------------------------------

    void sectionsOfAnswers_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<int>("lines");  // lines of MAIN
        QTest::addColumn<bool>("total"); // the last line is the total
        QTest::addColumn<bool>("earnings");
        QTest::newRow("one courier") << answerOf({courier(u"u1"_s, u"Айгерим"_s)}) << 1 << false << true;
        QTest::newRow("two couriers")
            << answerOf({courier(u"u1"_s, u"Айгерим"_s), courier(u"u2"_s, u"Бек"_s)}) << 3 << true << true;
        QTest::newRow("earnings false")
            << answerOf({courier(u"u1"_s, u"Айгерим"_s)}, false) << 1 << false << false;
        // A QJsonObject keeps no key whose value is Undefined, so this row stands for an answer
        // without the key, as distinct from one that carries false.
        QTest::newRow("earnings absent")
            << answerOf({courier(u"u1"_s, u"Айгерим"_s)}, QJsonValue::Undefined) << 1 << false << false;
        // The text "true" is not a JSON boolean. Earnings appear only for a real true, so a value
        // of the wrong type hides them just as false does.
        QTest::newRow("earnings not a truth value")
            << answerOf({courier(u"u1"_s, u"Айгерим"_s)}, u"true"_s) << 1 << false << false;
    }
    void sectionsOfAnswers() {
        QFETCH(QJsonObject, answer);
        QFETCH(int, lines);
        QFETCH(bool, total);
        QFETCH(bool, earnings);
        const DeliveryTexts& t = appStrings().delivery();
        const std::vector<StatsSection> sections = statsSections(CourierStatsReport::fromJson(answer), t);
        // The number and order of sections do not depend on the answer: the same seven ids are
        // expected for one courier and for two, with earnings or without.
        QCOMPARE(int(sections.size()), 7);
        QStringList ids;
        for (const StatsSection& section : sections) {
            ids << section.id;
            QCOMPARE(int(section.id == u"ZONES" ? section.lines.size() : section.lines.size()), lines);
            // A total is recognised by its missing userId. Two couriers give two lines plus a
            // total, so 3; one courier gives a single line and no total, because it would only
            // repeat that line.
            QCOMPARE(!section.lines.back().userId.has_value(), total);
            if (total) {
                QCOMPARE(section.lines.back().name, u"Итого"_s);
                QVERIFY(section.lines.back().id.contains(u"-total"));
            }
        }
        QCOMPARE(ids, (QStringList{u"MAIN"_s, u"ZONES"_s, u"TIME"_s, u"CASH"_s, u"RETURNS"_s, u"SHIFTS"_s,
                                   u"OTHER"_s}));
        // The column and the figure have to appear and vanish together, in MAIN as well as in
        // ZONES. Checking the figure too shows that the amount is left out of the line and not
        // merely without a heading.
        QCOMPARE(sections[0].columns.contains(u"EARNINGS"), earnings);
        QCOMPARE(sections[1].columns.contains(u"EARNINGS"), earnings);
        QCOMPARE(figureOf(sections[0].lines[0], u"EARNINGS"_s) != nullptr, earnings);
        QCOMPARE(sections[0].lines[0].id, u"main-u1"_s);

        // On screen: the earnings note in the MAIN heading only while earnings are hidden.
        Stats s(FakeResponse::json(answer));
        QVERIFY(s.settled());
        auto* heading = s.screen->findChild<ReportHeading*>(u"statsSection-MAIN"_s);
        QVERIFY(heading);
        // The heading holds more than one label while the note is there, so the labels are
        // searched by text and no order among them is assumed.
        bool note = false;
        for (QLabel* label : heading->findChildren<QLabel*>())
            note = note || label->text() == t.earningsHidden();
        QCOMPARE(note, !earnings);
        // ZONES loses its earnings column as well, yet its heading keeps a single label: the note
        // is told once, in MAIN.
        QCOMPARE(s.screen->findChild<ReportHeading*>(u"statsSection-ZONES"_s)->findChildren<QLabel*>().size(),
                 1);
    }

    void noCouriers() {
        // A successful answer with an empty list, which is a different state from a failed load: a
        // note takes the place of the sections while the period text stays visible.
        Stats s(FakeResponse::json(answerOf({})));
        QVERIFY(s.settled());
        auto* note = s.screen->findChild<TabroNote*>(u"statsEmpty"_s);
        QVERIFY(note && note->isVisible());
        QVERIFY(s.screen->findChild<QLabel*>(u"reportPeriodText"_s)->isVisible());
        // Looks for the widgets themselves and not for their visibility, so headings and tables
        // that were built and then hidden would fail here.
        QVERIFY(!s.screen->findChild<ReportHeading*>());
        QVERIFY(!s.screen->findChild<QWidget*>(u"statsTable-MAIN"_s));
    }

    void zonesAndKinds_data() {
        QTest::addColumn<QJsonValue>("zoneId");
        QTest::addColumn<QJsonValue>("manual");
        QTest::addColumn<QString>("lineId");
        QTest::addColumn<QString>("zoneText");
        QTest::addColumn<QString>("figureZone");
        // The zone's id is null but its name still comes. The text shown is the name, the line's
        // id ends in "none", and the figures carry NONE for the query.
        QTest::newRow("null zone") << QJsonValue(QJsonValue::Null) << QJsonValue(QJsonValue::Null)
                                   << u"zone-u1-none"_s << u"Центр"_s << u"NONE"_s;
        // A count of 0 manual prices leaves the zone's text as it is, the same as null; only the
        // row with 3 gets the addition after the name.
        QTest::newRow("manual 0") << QJsonValue(u"z1"_s) << QJsonValue(0) << u"zone-u1-z1"_s << u"Центр"_s
                                  << u"z1"_s;
        QTest::newRow("manual 3") << QJsonValue(u"z1"_s) << QJsonValue(3) << u"zone-u1-z1"_s
                                  << u"Центр · цена вручную: 3"_s << u"z1"_s;
    }
    void zonesAndKinds() {
        QFETCH(QJsonValue, zoneId);
        QFETCH(QJsonValue, manual);
        QFETCH(QString, lineId);
        QFETCH(QString, zoneText);
        QFETCH(QString, figureZone);
        Obj one = courier(u"u1"_s, u"Айгерим"_s);
        // toObject and toArray return copies, so a change deep inside has to be written back level
        // by level: the zone into main, then main into the courier. Without those inserts the
        // courier would keep the fixture's zone.
        Obj main = one.value(u"main").toObject();
        Obj zone = main.value(u"zones").toArray().first().toObject();
        zone.insert("zoneId", zoneId);
        zone.insert("manualPrice", manual);
        main.insert("zones", Arr{zone});
        one.insert("main", main);
        one.insert("time", Obj{{"avgRideMinutes", QJsonValue::Null}, {"late", 0}, {"lateForGuest", 0}});
        one.insert("shifts", Obj{{"shifts", 0}, {"minutes", 0}, {"deliveriesPerHour", QJsonValue::Null}});
        // One kind the app has its own caption for and one it does not. The counts 1 and 2 add up
        // to the 3 in notDelivered, and cancelledAfterAssign stays a figure of its own.
        one.insert("returns",
                   Obj{{"notDelivered", 3},
                       {"byKind", Arr{Obj{{"kind", "REFUSED"}, {"name", "Отказ"}, {"count", 1}},
                                      Obj{{"kind", "DOG"}, {"name", "Злая собака"}, {"count", 2}}}},
                       {"cancelledAfterAssign", 1}});
        const DeliveryTexts& t = appStrings().delivery();
        const std::vector<StatsSection> sections =
            statsSections(CourierStatsReport::fromJson(answerOf({one})), t);
        const StatsLine& z = sectionOf(sections, u"ZONES"_s)->lines.at(0);
        QCOMPARE(z.id, lineId);
        QCOMPARE(z.sub, std::optional<QString>(u"Центр"_s));
        QCOMPARE(z.figures[0].value, zoneText);
        // The first figure is the zone's text itself. It has no metric, so it opens nothing, and
        // the loop after it starts at 1 to check the zone id on the figures that can.
        QVERIFY(!z.figures[0].metric);
        for (size_t i = 1; i < z.figures.size(); ++i)
            QCOMPARE(z.figures[i].zoneId, std::optional<QString>(figureZone));
        // Null averages read "нет данных".
        QCOMPARE(figureOf(sectionOf(sections, u"TIME"_s)->lines[0], u"AVG_RIDE"_s)->value, u"нет данных"_s);
        QCOMPARE(figureOf(sectionOf(sections, u"SHIFTS"_s)->lines[0], u"PER_HOUR"_s)->value, u"нет данных"_s);
        // A known kind by its caption, an unknown one by the server's name; both between the two columns.
        const StatsLine& r = sectionOf(sections, u"RETURNS"_s)->lines[0];
        QStringList order;
        for (const StatsFigure& f : r.figures)
            order << f.id;
        QCOMPARE(order, (QStringList{u"NOT_DELIVERED"_s, u"KIND_REFUSED"_s, u"KIND_DOG"_s, u"CANCELLED"_s}));
        QCOMPARE(_kinds(r), u"Гость отказался 1 · Злая собака 2"_s);
        // The figure of a kind shares the metric NOT_DELIVERED with the column before it and
        // narrows the list by its kind. The raw kind is kept for the query even when the caption
        // comes from the server.
        QCOMPARE(r.figures[2].kind, std::optional<QString>(u"DOG"_s));
        QCOMPARE(r.figures[2].metric, std::optional<QString>(u"NOT_DELIVERED"_s));
    }

    // The wide tables are painted: a reload with many more couriers makes no widget for them.
    void aReloadMakesNoCourierWidgets() {
        Stats s(FakeResponse::json(answerOf({courier(u"u1"_s, u"Айгерим"_s)})), 1280);
        QVERIFY(s.settled());
        QVERIFY(queuedWorkDone());
        // Counted only after the queued work has run. A widget still waiting to be created or
        // deleted from the first load would otherwise be charged to the reload.
        const qsizetype before = s.window->findChildren<QWidget*>().size();
        QList<Obj> many;
        for (int i = 0; i < 60; ++i)
            many << courier(u"u"_s + QString::number(i), u"Курьер "_s + QString::number(i));
        s.server().on("GET", kReport, FakeResponse::json(answerOf(many)));
        s.loader().reload();
        QVERIFY(s.settled());
        auto* grid = s.screen->findChild<TabroTable*>(u"statsTable-MAIN"_s);
        // 60 couriers and the total line make 61 rows. Waiting for this number proves that the new
        // report is in the table before the widgets are counted again.
        QTRY_COMPARE(grid->rowCount(), 61);
        QVERIFY(queuedWorkDone());
        QCOMPARE(s.window->findChildren<QWidget*>().size(), before);
    }

    // 900 wide: figures are links and rows are not pressable; 899: rows open the line sheet.
    void wideAndNarrow_data() {
        QTest::addColumn<int>("width");
        QTest::newRow("899") << 899;
        QTest::newRow("900") << 900;
    }
    void wideAndNarrow() {
        QFETCH(int, width);
        Stats s(FakeResponse::json(sampleReport()), width);
        QVERIFY(s.settled());
        const bool wide = width >= 900;
        // The wide table is painted: a figure is a part of it, found by key.
        const auto figure = [&](const QString& key) -> std::optional<TabroFoundPart> {
            // The key alone finds the figure, whichever section's table paints it, because it is
            // built from the line's id and the figure's id: line main-u-courier-1 and figure
            // DELIVERED give cell-main-u-courier-1-DELIVERED.
            for (const TabroTable* grid : s.screen->findChildren<TabroTable*>())
                if (const auto found = grid->part(key))
                    return found;
            return std::nullopt;
        };
        const auto link = figure(u"cell-main-u-courier-1-DELIVERED"_s);
        QCOMPARE(link.has_value(), wide);
        // A figure without a metric (the zone's name) is no link.
        QVERIFY(!figure(u"cell-zone-u-courier-1-zone-center-ZONE"_s));
        // The wide and the narrow table share one object name, so the type passed to findChild
        // tells which of them was built. At 900 the ReportTable is null, and at 899 it is there.
        auto* table = s.screen->findChild<ReportTable*>(u"statsTable-MAIN"_s);
        QCOMPARE(table != nullptr, !wide);
        if (wide) {
            QVERIFY(figure(u"cell-main-total-EARNINGS"_s));
            QCOMPARE(link->accessibleName, u"Доставлено 14"_s);
            auto* grid = s.screen->findChild<TabroTable*>(u"statsTable-MAIN"_s);
            // The link has no widget to click, so it is brought into view and the mouse is pressed
            // at the centre of its painted box, on the viewport that receives the events.
            tabroShowInPage(grid->viewport(), link->box);
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, link->box.center());
            QTRY_VERIFY(itemsSheet());
            QCOMPARE(itemsSheet()->params().metric, u"DELIVERED"_s);
            QCOMPARE(itemsSheet()->params().title, u"Айгерим Сапарова · Доставлено 14"_s);
            // The rest concerns the rows of the narrow table, which is null at this width.
            return;
        }
        QTRY_VERIFY(table->list());
        // Taken by value, so its onTap can still be called after the checks on the ZONES table.
        const ReportRowList::Line first = table->list()->line(0);
        QCOMPARE(first.title, u"Айгерим Сапарова"_s);
        QVERIFY(first.onTap);
        // The zones' rows: the zone after the name, the orders as value.
        auto* zones = s.screen->findChild<ReportTable*>(u"statsTable-ZONES"_s);
        QTRY_VERIFY(zones->list());
        QCOMPARE(zones->list()->line(0).title, u"Айгерим Сапарова, Центр"_s);
        QCOMPARE(zones->list()->line(0).value, std::optional<QString>(u"9"_s));
        first.onTap();
        QTRY_VERIFY(visibleNamed(u"statsLine"_s));
        // The rows of the line sheet are named by the figure's position in the line and not by its
        // id, so 0 and 2 are the first and the third figure of MAIN.
        QVERIFY(visibleNamed(u"figure-main-u-courier-1-0"_s));
        QVERIFY(visibleNamed(u"figure-main-u-courier-1-2"_s));
    }

    // A new language or theme: the sections take their words and colours in place, wide and
    // narrow; the focused table keeps the focus and nothing is read again.
    void aLanguageOrThemeSwitchKeepsTheSections_data() { wideAndNarrow_data(); }
    void aLanguageOrThemeSwitchKeepsTheSections() {
        QFETCH(int, width);
        Stats s(FakeResponse::json(sampleReport()), width);
        QVERIFY(s.settled());
        const bool wide = width >= 900;
        // A QPointer turns null when its widget is destroyed. Finding a widget of the same name
        // after the switch would not tell a kept table from a rebuilt one; the pointer does.
        const QPointer<QWidget> table = wide ? static_cast<QWidget*>(s.screen->findChild<TabroTable*>(u"statsTable-MAIN"_s))
                                             : s.screen->findChild<ReportTable*>(u"statsTable-MAIN"_s);
        QVERIFY(table);
        // The focus sits at different depths: the wide table takes it itself, while in the narrow
        // one the list inside holds it.
        QWidget* focused = wide ? table.data() : static_cast<QWidget*>(s.screen->findChild<ReportTable*>(u"statsTable-MAIN"_s)->list());
        QTRY_VERIFY(focused);
        focused->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(focused->hasFocus());
        const QPointer<QWidget> heading = visibleNamed(u"statsSection-MAIN"_s);
        QVERIFY(heading);
        const QPointer<TabroSelectButton> picker = s.screen->findChild<TabroSelectButton*>(u"statsCourier"_s);
        QVERIFY(picker);
        // The old subtitle is needed only at the narrow width, where the row's text is compared
        // after the switch. The wide branch leaves it empty and checks the link's accessible name
        // instead.
        const QString subtitle =
            wide ? QString() : s.screen->findChild<ReportTable*>(u"statsTable-MAIN"_s)->list()->line(0).subtitle.value_or(QString());
        // Counts requests to whatever address, so a repeated read of something other than the
        // report would be noticed as well.
        const qsizetype sent = s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        // Both sets of words are taken by language code, not from the current strings, so the
        // checks can ask for the new heading and for the absence of the old one at the same time.
        const DeliveryTexts& kk = stringsFor(u"kk"_qs).delivery();
        const DeliveryTexts& ru = stringsFor(u"ru"_qs).delivery();
        QVERIFY(table && heading && picker);
        QCOMPARE(visibleNamed(u"statsSection-MAIN"_s), heading.data());
        QCOMPARE(QApplication::focusWidget(), focused);
        QCOMPARE(picker->params().value, kk.allCouriers());
        QStringList labels;
        for (const QLabel* label : s.screen->findChildren<QLabel*>())
            if (label->isVisible())
                labels << label->text();
        QVERIFY(labels.contains(kk.openFigure()));
        // Compared by ending because the note may stand after other text in the same label; the
        // other captions are compared whole.
        QVERIFY(std::any_of(labels.cbegin(), labels.cend(),
                            [&](const QString& text) { return text.endsWith(kk.statsNote()); }));
        QVERIFY(labels.contains(kk.statsHeading(u"MAIN"_s)));
        QVERIFY(!labels.contains(ru.statsHeading(u"MAIN"_s)));
        if (wide) {
            const auto link = static_cast<TabroTable*>(table.data())->part(u"cell-main-u-courier-1-DELIVERED"_s);
            QVERIFY(link);
            // The figure must stay 14 while the word before it changes, so the number is checked
            // by the ending and the old full name only by inequality.
            QVERIFY(link->accessibleName.endsWith(u" 14"_s));
            QVERIFY(link->accessibleName != u"Доставлено 14"_s);
        } else {
            auto* list = s.screen->findChild<ReportTable*>(u"statsTable-MAIN"_s)->list();
            QCOMPARE(list, focused);
            QVERIFY(!subtitle.isEmpty());
            QVERIFY(list->line(0).subtitle.value_or(QString()) != subtitle);
        }
        QCOMPARE(s.server().requests().size(), sent);

        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        // Runs the work the theme change may have queued. Without it the widgets and colours could
        // be checked before the change has reached them.
        QVERIFY(queuedWorkDone());
        QVERIFY(table && heading);
        QCOMPARE(visibleNamed(u"statsSection-MAIN"_s), heading.data());
        QCOMPARE(QApplication::focusWidget(), focused);
        if (wide) {
            // The figures' links take the new theme's action colour.
            std::optional<QColor> linkColour;
            // The colour is read from the table's parameters, as the link is painted and has no
            // widget to ask. If the key is not found the optional stays empty and the comparison
            // below fails, so a lost link cannot pass unnoticed.
            for (const TabroTableRow& row : static_cast<TabroTable*>(table.data())->params().rows)
                for (const TabroTableCellStyle& style : row.styles)
                    for (const TabroCellPart& part : style.parts)
                        if (part.key == u"cell-main-u-courier-1-DELIVERED"_s)
                            linkColour = part.color;
            QCOMPARE(linkColour, std::optional<QColor>(TabroTheme::of(table).action()));
        }
        QCOMPARE(s.server().requests().size(), sent);
    }

    // The line sheet closes, then the items sheet of the pressed figure opens.
    void lineSheetThenItems() {
        Stats s(FakeResponse::json(sampleReport()), 700);
        s.server().on("GET", kItems, FakeResponse::json(Obj{{"items", Arr{}}}));
        QVERIFY(s.settled());
        s.screen->_openLine(s.lineOf(u"RETURNS"_s, 0));
        QTRY_VERIFY(visibleNamed(u"statsLine"_s));
        // Kind figures are rows of the line too.
        QWidget* kindRow = visibleNamed(u"figure-returns-u-courier-1-1"_s);
        QVERIFY(kindRow);
        TabroRoute* lineRoute = TabroRoute::of(visibleNamed(u"statsLine"_s));
        bool closedFirst = false;
        // The order of closing and opening can be seen only at the moment the line's route closes,
        // so the handler records whether an items sheet exists right then. By the time the later
        // checks run, either order would look the same.
        connect(lineRoute, &TabroRoute::closed, this, [&closedFirst] { closedFirst = !itemsSheet(); });
        pressControl(kindRow);
        QTRY_VERIFY(itemsSheet());
        QVERIFY(closedFirst);
        QTRY_VERIFY(!visibleNamed(u"statsLine"_s));
        // The metric is that of the whole column and the kind narrows it, so the sheet lists only
        // the NO_ANSWER part of the undelivered orders.
        QCOMPARE(itemsSheet()->params().kind, std::optional<QString>(u"NO_ANSWER"_s));
        QCOMPARE(itemsSheet()->params().metric, u"NOT_DELIVERED"_s);
    }

    // The total line's lists mix couriers unless one is chosen, then they are that courier's.
    void totalLine_data() {
        QTest::addColumn<std::optional<QString>>("chosen");
        QTest::newRow("all couriers") << std::optional<QString>();
        QTest::newRow("one chosen") << std::optional<QString>(u"u-courier-2"_s);
    }
    void totalLine() {
        QFETCH(std::optional<QString>, chosen);
        Stats s;
        s.server().on("GET", kItems, FakeResponse::json(Obj{{"items", Arr{}}}));
        QVERIFY(s.settled());
        if (chosen) {
            s.screen->_pickCourier(chosen);
            QVERIFY(s.settled());
        }
        // The fake server gives the same report whether or not a courier is chosen, so the total
        // stays at index 2 in both rows, after the two couriers.
        const StatsLine total = s.lineOf(u"MAIN"_s, 2);
        QVERIFY(!total.userId);
        s.screen->_open(total, total.figures[0]);
        QTRY_VERIFY(itemsSheet());
        // The total has no userId of its own, so the sheet takes the courier chosen on the screen.
        // Names are shown in the rows just when no one is chosen, since the list can then mix
        // several couriers.
        QCOMPARE(itemsSheet()->params().courierUserId, chosen);
        QCOMPARE(itemsSheet()->params().showCourier, !chosen);
        QVERIFY(s.server().waitForRequest("GET", kItems));
        QCOMPARE(s.reads(kItems).first().query.hasQueryItem(u"courierUserId"_s), chosen.has_value());
    }

    // ---- Courier picker --------------------------------------------------------------------------

    void pickerKeepsEarlierCouriers() {
        Stats s(std::nullopt);
        // The queued answer serves the first read and the standing one serves those after it, so
        // the second report contains other couriers than the first.
        s.server().queue("GET", kReport, FakeResponse::json(sampleReport()));
        s.server().on(
            "GET", kReport,
            FakeResponse::json(answerOf({courier(u"u-zed"_s, u"Ärnur"_s), courier(u"u-a"_s, u"Абай"_s)})));
        QVERIFY(s.settled());
        // Changes the shared filter, which makes the screen read again and receive the second
        // report.
        march(s.c());
        QVERIFY(s.settled());
        // The couriers of the first report stay in the list although the second no longer names
        // them. The order is by name and not by id or arrival: Ä is U+00C4 and А is U+0410, so
        // u-zed comes before u-a.
        QStringList names;
        for (const auto& [id, name] : s.screen->courierList())
            names << id + u':' + name;
        // Code-unit order: Latin before Cyrillic.
        QCOMPARE(names, (QStringList{u"u-zed:Ärnur"_s, u"u-a:Абай"_s, u"u-courier-1:Айгерим Сапарова"_s,
                                     u"u-courier-2:Бауыржан Омаров"_s}));
        auto* picker = s.screen->findChild<TabroSelectButton*>(u"statsCourier"_s);
        QCOMPARE(picker->params().value, u"Все курьеры"_s);
        s.screen->pickCourier();
        QTRY_VERIFY(visibleNamed(u"courier-all"_s));
        QVERIFY(visibleNamed(u"courier-u-courier-1"_s));
        const int before = int(s.reads(kReport).size());
        pressControl(visibleNamed(u"courier-u-courier-1"_s));
        QTRY_COMPARE(int(s.reads(kReport).size()), before + 1);
        QVERIFY(s.settled());
        QCOMPARE(s.screen->courier(), std::optional<QString>(u"u-courier-1"_s));
        QCOMPARE(picker->params().value, u"Айгерим Сапарова"_s);
        // A courier whose name never came reads "Курьер"; choosing again reloads.
        s.screen->_pickCourier(u"u-ghost"_s);
        // Checked before the report has settled: the picker's text follows the choice at once and
        // does not wait for the answer.
        QCOMPARE(picker->params().value, u"Курьер"_s);
        QVERIFY(s.settled());
        s.screen->_pickCourier(u"u-ghost"_s);
        QVERIFY(s.settled());
        // One read for the courier pressed in the sheet and two for u-ghost, the second of them
        // with the choice unchanged, make three.
        QCOMPARE(int(s.reads(kReport).size()), before + 3);
    }

    void exportButtonState() {
        // An answer marked with this gate is held back until release, which keeps the request open
        // for as long as the checks need.
        FakeHold gate;
        Stats s(FakeResponse::json(sampleReport()).held(gate));
        auto* button = s.screen->findChild<ReportBarButton*>(u"statsExport"_s);
        QVERIFY(s.server().waitForRequest("GET", kReport));
        // The request has reached the server but no report is there yet, so the export button must
        // not react.
        QVERIFY(!button->hasTap());
        gate.release();
        QVERIFY(s.settled());
        QVERIFY(button->hasTap());
        s.server().on("GET", kReport, FakeResponse::error(500, u"BOOM"_s, u"Сервер упал"_s));
        pressControl(s.screen->findChild<ReportBarButton*>(u"refresh"_s));
        QVERIFY(s.settled());
        QVERIFY(s.loader().error());
        // The failed refresh takes the export away again, although a report had been loaded before
        // it.
        QVERIFY(!button->hasTap());
        // The picker stays usable after a failure.
        QVERIFY(s.screen->findChild<TabroSelectButton*>(u"statsCourier"_s)->isEnabled());
    }

    // ---- Quiet reloads ---------------------------------------------------------------------------

    void quietApplied() {
        Stats s;
        QVERIFY(s.settled());
        s.server().on("GET", kReport, FakeResponse::json(answerOf({courier(u"u9"_s, u"Новый"_s)})));
        bool spinner = false;
        // The placeholder could show for a moment and be gone before the final check, so its
        // visibility is sampled at each change the loader signals. The flag only ever goes from
        // false to true.
        connect(s.screen->loader(), &ReportLoader::changed, this,
                [&] { spinner = spinner || s.loader().placeholder()->isVisible(); });
        s.screen->tick();
        QTRY_COMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Новый"_s);
        QVERIFY(!spinner);
        QVERIFY(!s.loader().error());
        // A failed quiet reload keeps the report and says nothing.
        s.server().on("GET", kReport, FakeResponse::error(500, u"BOOM"_s));
        const int before = int(s.reads(kReport).size());
        s.screen->tick();
        // Waits for the read after those already counted; waiting without a number could be
        // satisfied by an earlier one. The failure also has to be answered before the checks
        // below, or an unchanged report would prove nothing.
        QVERIFY(s.server().waitForRequest("GET", kReport, before + 1));
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Новый"_s);
        QVERIFY(!s.loader().error());
        QVERIFY(!s.message());
    }

    // A load started while a quiet reload is out wins: the quiet answer is dropped.
    void quietDropped_data() {
        QTest::addColumn<bool>("byFilter");
        QTest::newRow("filter change") << true;
        QTest::newRow("refresh button") << false;
    }
    void quietDropped() {
        QFETCH(bool, byFilter);
        Stats s;
        QVERIFY(s.settled());
        FakeHold gate;
        // The first read after this point is the quiet one and takes the held, older answer. The
        // load that follows gets the newer answer straight away, so the two arrive in the opposite
        // order to their sending.
        s.server().queue("GET", kReport,
                         FakeResponse::json(answerOf({courier(u"u8"_s, u"Старый"_s)})).held(gate));
        s.server().on("GET", kReport, FakeResponse::json(answerOf({courier(u"u9"_s, u"Свежий"_s)})));
        const int before = int(s.reads(kReport).size());
        s.screen->tick();
        QVERIFY(s.server().waitForRequest("GET", kReport, before + 1));
        if (byFilter)
            march(s.c());
        else
            pressControl(s.screen->findChild<ReportBarButton*>(u"refresh"_s));
        // Two reads beyond the starting count: the quiet reload is still held at the gate, and the
        // load went out without waiting for it.
        QVERIFY(s.server().waitForRequest("GET", kReport, before + 2));
        QTRY_VERIFY(s.loader().data());
        QCOMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Свежий"_s);
        gate.release();
        // Lets the late quiet answer arrive before the name is checked again. Without this wait
        // the second comparison could run too early and pass without testing anything.
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Свежий"_s);
    }

    void quietIdleWhileLoadingOrFailed() {
        FakeHold gate;
        Stats s(FakeResponse::json(sampleReport()).held(gate));
        QVERIFY(s.server().waitForRequest("GET", kReport));
        // The first load is still held, so this tick sends nothing and the count stays at 1 after
        // the release.
        s.screen->tick();
        gate.release();
        QVERIFY(s.settled());
        QCOMPARE(s.reads(kReport).size(), 1);
        s.server().on("GET", kReport, FakeResponse::error(500, u"BOOM"_s));
        // Picking again, even with no courier, starts an ordinary load. It takes the error answer
        // and puts the screen into the failed state for the next tick.
        s.screen->_pickCourier(std::nullopt);
        QVERIFY(s.settled());
        QVERIFY(s.loader().error());
        s.screen->tick();
        // The count is to show that nothing was sent, so whatever the tick may have queued has to
        // run first. The 2 reads are the first load and the failed one.
        QVERIFY(queuedWorkDone());
        QVERIFY(allAnswered(*s.c().api().client()));
        QCOMPARE(s.reads(kReport).size(), 2);
    }

    // A tick while a quiet reload is out sends nothing, so an older quiet answer never lands last.
    void oneQuietAtATime() {
        Stats s;
        QVERIFY(s.settled());
        FakeHold gate;
        s.server().queue("GET", kReport,
                         FakeResponse::json(answerOf({courier(u"u8"_s, u"Первый"_s)})).held(gate));
        s.server().on("GET", kReport, FakeResponse::json(answerOf({courier(u"u9"_s, u"Второй"_s)})));
        s.screen->tick();
        QVERIFY(s.server().waitForRequest("GET", kReport, 2));
        s.screen->tick();
        s.screen->tick();
        QVERIFY(queuedWorkDone());
        // The first load and one quiet reload make 2; the two further ticks added none while that
        // reload was out.
        QCOMPARE(s.reads(kReport).size(), 2);
        gate.release();
        QTRY_COMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Первый"_s);
        // Once the first quiet answer has been applied, a tick sends again. This shows that the
        // block ends with the answer and does not last.
        s.screen->tick();
        QTRY_COMPARE(s.lineOf(u"MAIN"_s, 0).name, u"Второй"_s);
    }

    // ---- Items sheet -----------------------------------------------------------------------------

    void itemRows_data() {
        QTest::addColumn<QJsonObject>("item");
        QTest::addColumn<QString>("metric");
        QTest::addColumn<bool>("showCourier");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("opens");
        // The times are read in UTC+05:00, so 04:00Z becomes 09:00, and without an end the dash
        // stays open. 125 minutes read as 2 h 5 min, joined by non-breaking spaces. Without an
        // orderId the row does not open.
        QTest::newRow("shift without until") << Obj{{"id", "s1"},           {"kind", "SHIFT"},
                                                    {"date", "2025-03-04"}, {"at", "2025-03-04T04:00:00Z"},
                                                    {"minutes", 125},       {"courierName", "Айгерим"}}
                                             << u"SHIFTS"_s << true << u"Смена 04.03.2025"_s
                                             << u"09:00- · Айгерим"_s << u"2\u00A0ч 5\u00A0мин"_s << false;
        // There is no time in this item, so the subtitle is the plain day. It comes under the
        // metric CASH_END, the list that the CASH_START figure opens.
        QTest::newRow("cash start") << Obj{{"id", "c0"},
                                           {"kind", "CASH_START"},
                                           {"date", "2025-03-01"},
                                           {"amount", "5000.00"}}
                                    << u"CASH_END"_s << false << u"Наличные на начало"_s << u"01.03.2025"_s
                                    << u"5\u00A0000\u00A0₸"_s << false;
        // The orderNo gives the title and the orderId makes the row pressable. 07:05Z is 12:05 in
        // the zone of the test.
        QTest::newRow("cash with order") << Obj{{"id", "c1"},
                                                {"kind", "CASH"},
                                                {"at", "2025-03-04T07:05:00Z"},
                                                {"amount", "8450.00"},
                                                {"orderNo", 3101},
                                                {"orderId", "o1"},
                                                {"restaurantName", "Достык"}}
                                         << u"CASH_ACCEPTED"_s << false << u"Заказ\u00A0№\u00A03101"_s
                                         << u"04.03.2025, 12:05 · Достык"_s << u"8\u00A0450\u00A0₸"_s << true;
        // Under CASH_END the sign decides the title: -400 is money handed over, and the next row
        // with +400 is cash taken in. The minus stays in the value.
        QTest::newRow("cash handed by sign") << Obj{{"id", "c2"},
                                                    {"kind", "CASH"},
                                                    {"at", "2025-03-04T07:05:00Z"},
                                                    {"amount", "-400.00"},
                                                    {"reason", "Сдал"}}
                                             << u"CASH_END"_s << false << u"Сдано"_s
                                             << u"04.03.2025, 12:05 · Сдал"_s << u"-400\u00A0₸"_s << false;
        QTest::newRow("cash in") << Obj{{"id", "c3"},
                                        {"kind", "CASH"},
                                        {"at", "2025-03-04T07:05:00Z"},
                                        {"amount", "400.00"}}
                                 << u"CASH_END"_s << false << u"Принято наличными"_s << u"04.03.2025, 12:05"_s
                                 << u"400\u00A0₸"_s << false;
        // The same positive 400 as in the row before, but under CASH_HANDED the metric decides, so
        // the title says handed over although the amount has no minus.
        QTest::newRow("cash handed by metric")
            << Obj{{"id", "c4"}, {"kind", "CASH"}, {"at", "2025-03-04T07:05:00Z"}, {"amount", "400.00"}}
            << u"CASH_HANDED"_s << false << u"Сдано"_s << u"04.03.2025, 12:05"_s << u"400\u00A0₸"_s << false;
        // One order is read through two metrics. Under EARNINGS the value is the courier's 500 and
        // the subtitle adds that pay; under DELIVERED the value is the order's 6 000 and the pay
        // is left out. The name at the end follows showCourier.
        const Obj order{{"id", "d1"},
                        {"kind", "DELIVERY"},
                        {"orderNo", 3105},
                        {"orderId", "o5"},
                        {"date", "2025-03-04T10:00:00Z"},
                        {"zoneName", "Центр"},
                        {"deliveryFeeManual", Obj{{"amount", "1000.00"}, {"reason", "Далеко"}}},
                        {"restaurantName", "Достык"},
                        {"rideMinutes", 24.5},
                        {"earnings", "500.00"},
                        {"amount", "6000.00"},
                        {"courierName", "Бек"}};
        QTest::newRow("order from earnings")
            << order << u"EARNINGS"_s << true << u"Заказ\u00A0№\u00A03105"_s
            << u"04.03.2025 · Центр · цена вручную 1\u00A0000\u00A0₸ · Далеко · Достык · в пути 24,5\u00A0мин · курьеру 500\u00A0₸ · Бек"_s
            << u"500\u00A0₸"_s << true;
        QTest::newRow("order from deliveries")
            << order << u"DELIVERED"_s << false << u"Заказ\u00A0№\u00A03105"_s
            << u"04.03.2025 · Центр · цена вручную 1\u00A0000\u00A0₸ · Далеко · Достык · в пути 24,5\u00A0мин"_s
            << u"6\u00A0000\u00A0₸"_s << true;
    }
    void itemRows() {
        QFETCH(QJsonObject, item);
        QFETCH(QString, metric);
        QFETCH(bool, showCourier);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, value);
        QFETCH(bool, opens);
        // Times of day are shown in the chosen branch's zone, so it is fixed here; the expected
        // 09:00 and 12:05 would otherwise depend on where the test runs. It has to live until the
        // row has been built.
        const ZoneFor zone(u"UTC+05:00"_s);
        std::optional<QString> opened;
        // The row is built without a sheet or a server. The callback passed in stands where the
        // sheet would open the receipt, and it records the order's id.
        const ReportRow row =
            ItemsSheet::_row(CourierStatsItem::fromJson(item), appStrings().delivery(), metric, showCourier,
                             [&opened](const QString& id) { opened = id; });
        // The kind is part of the row's id, so items of different kinds with the same id stay
        // apart: shift s1 gives item-SHIFT-s1.
        QCOMPARE(row.id, u"item-"_s + item.value(u"kind").toString() + u'-' + item.value(u"id").toString());
        QCOMPARE(row.title, title);
        QCOMPARE(row.subtitle.value_or(QString()), subtitle);
        QCOMPARE(row.value.value_or(QString()), value);
        QCOMPARE(bool(row.onTap), opens);
        // An empty std::function throws when called, so only the rows expected to open are
        // pressed.
        if (opens) {
            row.onTap();
            QCOMPARE(opened, std::optional<QString>(item.value(u"orderId").toString()));
        }
    }

    void dayAndTime() {
        // A day not written in the full ten-character form comes back unchanged. With a time
        // behind it the first ten characters count and no zone is applied: 23:30Z on the 9th stays
        // the 9th, though at UTC+05:00 it would be 04:30 on the 10th.
        QCOMPARE(isoDayText(u"2025-3-9"_s), u"2025-3-9"_s);
        QCOMPARE(isoDayText(u"2025-03-09"_s), u"09.03.2025"_s);
        QCOMPARE(isoDayText(u"2025-03-09T23:30:00Z"_s), u"09.03.2025"_s);
        // Text that is not a time gives an empty string, and the unreadable text itself is not
        // shown.
        QCOMPARE(hm(u"вчера"_s), QString());
    }

    // The sheet reads once; an order opens inside and "Все строки" brings the list back unread.
    void itemsSheetFlow() {
        Stats s;
        s.server().on("GET", kItems, FakeResponse::json(sample(u"couriers/items.json"_s)));
        // The order's own read is answered with 404. That is enough here: the receipt widget is
        // looked for by its name, and its contents are not part of this test.
        s.server().on("GET", u"/api/v1/orders/*"_s, FakeResponse::error(404, u"NOT_FOUND"_s));
        s.server().setFallback([](const FakeRequest&) { return FakeResponse::json(Obj{{"items", Arr{}}}); });
        QVERIFY(s.settled());
        const StatsLine l = s.lineOf(u"CASH"_s, 0);
        s.screen->_open(l, *figureOf(l, u"CASH_END"_s));
        QTRY_VERIFY(itemsSheet() && itemsSheet()->list());
        ItemsSheet* sheet = itemsSheet();
        QVERIFY(visibleNamed(u"itemsClose"_s));
        // A reference to the sheet's own rows, not a copy. It is used only up to the press that
        // leaves the list.
        const std::vector<ReportRow>& rows = sheet->rows();
        QCOMPARE(int(rows.size()), int(sheet->items()->size()));
        // A CASH item without orderId opens nothing; with one it opens its receipt.
        int pressable = -1;
        for (size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].id == u"item-CASH-ca-2")
                QVERIFY(!rows[i].onTap);
            if (rows[i].id == u"item-CASH-ca-1")
                pressable = int(i);
        }
        // Must hold before the index is used: -1 turned into size_t would be a huge number, far
        // outside the rows.
        QVERIFY(pressable >= 0);
        rows[size_t(pressable)].onTap();
        QTRY_VERIFY(visibleNamed(u"itemsBack"_s));
        QVERIFY(sheet->findChild<OrderReceipt*>(u"receipt-ord-a130"_s));
        pressControl(visibleNamed(u"itemsBack"_s));
        QTRY_VERIFY(sheet->list());
        // Opening the receipt and coming back adds no read of the items; the list is shown again
        // from what the sheet already holds.
        QCOMPARE(s.reads(kItems).size(), 1);
    }

    // A new language in the open items sheet: the same list takes its rows in the new words, the
    // focus stays and nothing is read again.
    void aLanguageSwitchKeepsTheItemsSheet() {
        Stats s;
        s.server().on("GET", kItems, FakeResponse::json(sample(u"couriers/items.json"_s)));
        QVERIFY(s.settled());
        const StatsLine l = s.lineOf(u"CASH"_s, 0);
        s.screen->_open(l, *figureOf(l, u"CASH_END"_s));
        QTRY_VERIFY(itemsSheet() && itemsSheet()->list());
        const QPointer<ReportRowList> list = itemsSheet()->list();
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QStringList before;
        // Title and subtitle are taken together, so the comparison after the switch needs a change
        // in only one of them. The number of rows has to stay the same.
        for (const ReportRow& row : itemsSheet()->rows())
            before << row.title + row.subtitle.value_or(QString());
        // Requests still on their way are finished before the count is taken, so that what follows
        // can be put down to the language switch alone.
        QVERIFY(allAnswered(*s.c().api().client()));
        const qsizetype sent = s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        QVERIFY(list);
        QCOMPARE(itemsSheet()->list(), list.data());
        QCOMPARE(QApplication::focusWidget(), list.data());
        QStringList after;
        for (const ReportRow& row : itemsSheet()->rows())
            after << row.title + row.subtitle.value_or(QString());
        QCOMPARE(after.size(), before.size());
        QVERIFY(after != before);
        QCOMPARE(s.server().requests().size(), sent);
    }

    // The open export sheet follows a new language: the same boxes, ticked as they were, the focus
    // on the one the user ticked, its words in the new language, nothing read.
    void aLanguageSwitchKeepsTheExportSheet() {
        Stats s;
        QVERIFY(s.settled());
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"statsExportSheet"_s));
        // CASH is not ticked by default. A sheet rebuilt by the switch would lose this tick, while
        // MAIN, which starts ticked, would look right either way.
        const QPointer<QCheckBox> cash = qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-CASH"_s));
        QVERIFY(cash);
        cash->setFocus(Qt::TabFocusReason);
        cash->click();
        QVERIFY(cash->isChecked());
        const QPointer<QWidget> button = visibleNamed(u"exportDo"_s);
        const QString label = qobject_cast<TabroButton*>(button.data())->params().label;
        const QString name = cash->accessibleName();
        const qsizetype sent = s.server().requests().size();

        const auto language = switchAppLanguage(u"kk"_qs);
        // Compares the widget found by name with the one kept earlier, so a new box that happened
        // to be ticked and focused would still fail.
        QVERIFY(cash && visibleNamed(u"exportSection-CASH"_s) == cash.data());
        QVERIFY(cash->isChecked());
        QVERIFY(cash->hasFocus());
        QVERIFY(cash->accessibleName() != name);
        QVERIFY(button && qobject_cast<TabroButton*>(button.data())->params().label != label);
        QCOMPARE(s.server().requests().size(), sent);
    }

    void itemsFailed() {
        Stats s;
        s.server().on("GET", kItems, FakeResponse::error(403, u"FORBIDDEN"_s, u"Нет доступа"_s));
        QVERIFY(s.settled());
        const StatsLine l = s.lineOf(u"SHIFTS"_s, 0);
        s.screen->_open(l, l.figures[0]);
        QTRY_VERIFY(visibleNamed(u"itemsFailed"_s));
        QVERIFY(!itemsSheet()->list());
        // The sheet shows the message the server sent with the 403, and no list is built.
        QCOMPARE(*itemsSheet()->error(), u"Нет доступа"_s);
    }

    // ---- Export ----------------------------------------------------------------------------------

    void exportSections() {
        Stats s;
        // Puts the filter on 1 to 9 March 2025, the period that appears in the query and in the
        // suggested file name.
        march(s.c());
        s.server().on("GET", kExport,
                      FakeResponse::text(sampleBytes(u"couriers/export.csv"_s), 200, "text/csv"));
        QVERIFY(s.settled());
        QTemporaryDir dir;
        const QString path = dir.filePath(u"out.csv"_s);
        // The answer of the save dialog is prepared before the button is pressed, so no real
        // dialog has to be operated.
        s.dialogs.setNextFileName(path);
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"statsExportSheet"_s));
        auto* mainBox = qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-MAIN"_s));
        QVERIFY(mainBox && mainBox->isChecked());
        // CASH is ticked before TIME, yet the request names MAIN,TIME,CASH: the sections go out in
        // the order of the report and not in that of the clicks.
        qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-CASH"_s))->click();
        qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-TIME"_s))->click();
        pressControl(visibleNamed(u"exportDo"_s));
        QVERIFY(s.server().waitForRequest("GET", kExport));
        const FakeRequest sent = s.reads(kExport).first();
        // Fully decoded, so the comparison holds whether the commas travel as they are or
        // percent-encoded.
        QCOMPARE(sent.query.queryItemValue(u"sections"_s, QUrl::FullyDecoded), u"MAIN,TIME,CASH"_s);
        QCOMPARE(sent.query.queryItemValue(u"from"_s), u"2025-03-01"_s);
        QTRY_VERIFY(s.message());
        QCOMPARE(*s.message(), u"Файл «ovelka-couriers-2025-03-01-2025-03-09.csv» сохранён"_s);
        QCOMPARE(s.dialogs.asked().first().request.suggestedName,
                 u"ovelka-couriers-2025-03-01-2025-03-09.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // The sample's own mark is gone: exactly one at the start.
        QVERIFY(sampleBytes(u"couriers/export.csv"_s).startsWith("\xEF\xBB\xBF"));
        // The mark is the three-byte UTF-8 byte order mark, so mid(3) is the text behind it. The
        // file must start with one mark and not with two, and the rest has to match the server's
        // bytes exactly.
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        QVERIFY(!bytes.mid(3).startsWith("\xEF\xBB\xBF"));
        QCOMPARE(bytes.mid(3), sampleBytes(u"couriers/export.csv"_s).mid(3));

        // The next opening starts with MAIN again; none ticked disables the button.
        QTRY_VERIFY(!visibleNamed(u"statsExportSheet"_s));
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"statsExportSheet"_s));
        auto* again = qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-MAIN"_s));
        QVERIFY(again->isChecked());
        QVERIFY(!visibleNamed(u"exportSection-CASH"_s) ||
                !qobject_cast<QCheckBox*>(visibleNamed(u"exportSection-CASH"_s))->isChecked());
        QVERIFY(!visibleNamed(u"exportNone"_s));
        again->click();
        QTRY_VERIFY(visibleNamed(u"exportNone"_s));
        QVERIFY(!qobject_cast<TabroButton*>(visibleNamed(u"exportDo"_s))->isEnabled());
        pressControl(visibleNamed(u"exportClose"_s));
        QTRY_VERIFY(!visibleNamed(u"statsExportSheet"_s));
        // Opening the sheet a second time and closing it sent nothing, so the export was read
        // once.
        QCOMPARE(s.reads(kExport).size(), 1);
    }

    void exportCancelledOrFailed() {
        Stats s;
        s.server().on("GET", kExport, FakeResponse::text("a;b\n", 200, "text/csv"));
        QVERIFY(s.settled());
        s.dialogs.cancelNext();
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"exportDo"_s));
        pressControl(visibleNamed(u"exportDo"_s));
        QTRY_COMPARE(s.dialogs.asked().size(), 1);
        // A check that no message came has to wait until both the answer and the queued work are
        // done; sooner it would pass whatever happened later.
        QVERIFY(allAnswered(*s.c().api().client()));
        QVERIFY(queuedWorkDone());
        // A cancelled dialog is not an error: the sheet closes and nothing is told.
        QVERIFY(!s.message());
        QTRY_VERIFY(!visibleNamed(u"statsExportSheet"_s));

        s.server().on("GET", kExport, FakeResponse::error(500, u"BOOM"_s, u"Сервер упал"_s));
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"exportDo"_s));
        pressControl(visibleNamed(u"exportDo"_s));
        QTRY_VERIFY(s.error());
        // Still the one question from the cancelled export. The dialog comes only after the export
        // has been received, so a failed request does not ask for a file name.
        QCOMPARE(s.dialogs.asked().size(), 1);
        QTRY_VERIFY(!visibleNamed(u"statsExportSheet"_s));

        // A failed write is told too.
        s.server().on("GET", kExport, FakeResponse::text("a;b\n", 200, "text/csv"));
        s.dialogs.setNextFileName(u"/nonexistent-folder/x/out.csv"_s);
        // Hides the message of the failed request first. Otherwise s.error() would already be true
        // and the wait below would not show that the failed write was told.
        MessageArea::of(s.window.get())->hideMessage();
        s.screen->_export();
        QTRY_VERIFY(visibleNamed(u"exportDo"_s));
        pressControl(visibleNamed(u"exportDo"_s));
        QTRY_VERIFY(s.error());
        // This time the export arrived, so the dialog was asked again before the write failed.
        QCOMPARE(s.dialogs.asked().size(), 2);
    }

    // ---- Closing mid-request ---------------------------------------------------------------------

    void closedMidRequest_data() {
        QTest::addColumn<QString>("during");
        QTest::newRow("load") << u"load"_s;
        QTest::newRow("quiet") << u"quiet"_s;
        QTest::newRow("export") << u"export"_s;
        QTest::newRow("sheet") << u"sheet"_s;
    }
    void closedMidRequest() {
        QFETCH(QString, during);
        FakeHold gate;
        // The report is held only in the load row. The others need a finished first load before
        // they can start their own request.
        Stats s(during == u"load" ? FakeResponse::json(sampleReport()).held(gate)
                                  : FakeResponse::json(sampleReport()));
        // The export and the items share one gate with the report, so a single release below lets
        // through whichever request the row has left open.
        s.server().on("GET", kExport, FakeResponse::text("a;b\n", 200, "text/csv").held(gate));
        s.server().on("GET", kItems, FakeResponse::json(Obj{{"items", Arr{}}}).held(gate));
        if (during == u"load") {
            QVERIFY(s.server().waitForRequest("GET", kReport));
        } else {
            QVERIFY(s.settled());
        }
        if (during == u"quiet") {
            s.server().on("GET", kReport, FakeResponse::json(sampleReport()).held(gate));
            s.screen->tick();
            // The first read belongs to the opening load, so the quiet one is the second.
            QVERIFY(s.server().waitForRequest("GET", kReport, 2));
        } else if (during == u"export") {
            s.screen->_export();
            QTRY_VERIFY(visibleNamed(u"exportDo"_s));
            pressControl(visibleNamed(u"exportDo"_s));
            QVERIFY(s.server().waitForRequest("GET", kExport));
        } else if (during == u"sheet") {
            const StatsLine l = s.lineOf(u"MAIN"_s, 0);
            s.screen->_open(l, l.figures[0]);
            QVERIFY(s.server().waitForRequest("GET", kItems));
            // Only the sheet is destroyed here and the screen stays, so its own answer arrives
            // with the receiver gone.
            delete itemsSheet();
        }
        // Deleting directly destroys the screen at once, with the request still open; a deferred
        // delete could let the answer in first.
        if (during != u"sheet")
            delete s.screen.data();
        gate.release();
        // The release comes after the deletion on purpose. Waiting here lets the answer be handled
        // with its receiver gone, so a callback that still touched the screen or sheet would run
        // before the test ends.
        QVERIFY(allAnswered(*s.c().api().client()));
        // In the export row the file arrives after the screen has closed, so no save dialog may
        // open for it, and no message may appear in the window that is left.
        QVERIFY(s.dialogs.asked().isEmpty());
        QVERIFY(!s.message());
    }
};

TABRO_TEST(CourierStatsTest)
#include "courier_stats_test.moc"
