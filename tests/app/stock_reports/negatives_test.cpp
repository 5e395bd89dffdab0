// The negative balances report: its request, the plurals, expanded items kept across a reload,
// a failure in the loading frame with its retry, overlapping loads and a page closed mid-load.
#include "app_language.h"
#include "i18n/stock/stock_texts.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/common/page_loading.h"
#include "ui/stock/negatives_report.h"

#include <QPointer>

namespace {

// The total is set apart from the two items, so a case can ask for any plural form without
// building rows. The truncated member is added only when true; otherwise the answer lacks it
// altogether. Item i1 carries one movement and i2 has no movements member, which the expansion
// cases below rely on when they count rows.
QJsonObject negativesJson(int total, bool truncated = false) {
    const QJsonArray items{
        QJsonObject{{"itemId", "i1"}, {"itemName", "Молоко"}, {"baseUnit", "ml"}, {"cases", 2},
                    {"lastAt", "2025-03-10T04:05:00Z"},
                    {"movements", QJsonArray{QJsonObject{{"movementId", "m1"}, {"documentId", "d1"},
                                                         {"documentType", "CONSUMPTION"},
                                                         {"movementType", "PRODUCTION_CONSUMPTION"},
                                                         {"occurredAt", "2025-03-10T04:05:00Z"},
                                                         {"quantity", "-2500"}, {"offline", true}}}}},
        QJsonObject{{"itemId", "i2"}, {"itemName", "Яйцо"}, {"baseUnit", "pcs"}, {"cases", 5},
                    {"lastAt", "2025-03-09T04:05:00Z"}}};
    QJsonObject answer{{"items", items}, {"total", total}};
    if (truncated)
        answer.insert("truncated", true);
    return answer;
}

} // namespace

// Each case builds its own fixture and registers the answer before showing the report, because the
// report sends its request without further prompting once shown.
class NegativesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // One row for each Russian plural form. 11 is there because it ends in 1 yet takes the same
    // form as 5, so a rule looking only at the last digit would fail on it.
    void totals_data() {
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("text");
        QTest::newRow("1") << 1 << "Всего 1 случай";
        QTest::newRow("3") << 3 << "Всего 3 случая";
        QTest::newRow("11") << 11 << "Всего 11 случаев";
    }
    void totals() {
        QFETCH(int, total);
        QFETCH(QString, text);
        ReportsFixture x;
        // Only the row with total 3 is sent as truncated, so the notice is checked both shown and
        // absent across the three rows.
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(total, total == 3)));
        auto* report = x.show(new NegativesReport(x.c()));
        QTRY_VERIFY(report->answer());
        QCOMPARE(x.text("negativesTotal"), text);
        QTRY_COMPARE(x.visible("negativesTruncated"), total == 3);  // shown on the next turn of the event loop
        const FakeRequest r = x.requestsTo("/stock/reports/negatives").last();
        QCOMPARE(r.query.queryItemValue("restaurantId", QUrl::FullyDecoded), u"r2"_s);
        // Midnight of 1 March in the branch, five hours ahead of UTC, is 19:00 on 28 February in
        // UTC. The period runs from the first of the month to the fixed today, 15 March.
        QCOMPARE(r.query.queryItemValue("from", QUrl::FullyDecoded), u"2025-02-28T19:00:00.000Z"_s);
        // The end is inclusive: the last millisecond of 15 March branch time, 23:59:59.999, less
        // five hours.
        QCOMPARE(r.query.queryItemValue("to", QUrl::FullyDecoded), u"2025-03-15T18:59:59.999Z"_s);
        auto* list = x.find<StockRowList>("negativesRows");
        // The items have 2 and 5 cases, which need different plural forms of the same word.
        QCOMPARE(list->row(0).trailing, std::optional<QString>(u"2 раза"_s));
        QCOMPARE(list->row(1).trailing, std::optional<QString>(u"5 раз"_s));
        // The server's 04:05 UTC is shown in branch time, five hours later on the same day.
        QCOMPARE(list->row(0).subtitle.first(), u"Последний раз 10.03.2025 09:05"_s);
        QVERIFY(x.text("negativesPeriod").startsWith(u"С 1 по 15 марта · все склады филиала"_s));
    }

    void expandedKeptAcrossReload() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(7)));
        auto* report = x.show(new NegativesReport(x.c()));
        QTRY_VERIFY(report->answer());
        tapRow(x.find<StockRowList>("negativesRows"), u"negative-i1"_s);
        auto* list = x.find<StockRowList>("negativesRows");
        // The list is looked up again on each try, so the pointer used below is the one in place
        // when the condition holds, not one taken before the tap. Three rows are the two items
        // plus the single movement of i1.
        QTRY_VERIFY((list = x.find<StockRowList>("negativesRows")) && list->count() == 3);
        const StockListRow& move = list->row(list->indexOf(u"negativeMove-m1"_s));
        QCOMPARE(move.title, u"Расход по заказу"_s);
        // The title comes from the document type, while this line joins the movement type, the
        // branch time and the offline mark.
        QCOMPARE(move.subtitle.first(), u"Расход на блюда · 10.03.2025 09:05 · без связи"_s);
        // The quantity is sent as "-2500" but shown with a true minus sign and no-break spaces, so
        // a plain hyphen or space here would not match.
        QCOMPARE(move.trailing, std::optional<QString>(u"−2\u00A0500\u00A0мл"_s));
        // An item without movements expands to nothing.
        report->toggle(u"i2"_s);
        QTRY_COMPARE(x.find<StockRowList>("negativesRows")->count(), 3);
        // The same registered answer serves the reload and holds no trace of what was open. Three
        // rows afterwards therefore mean that the report itself remembered i1.
        report->setPeriod(StockPeriod::of(u"week"_s, reportClock(x.c())));
        QTRY_VERIFY(report->answer());
        QTRY_COMPARE(x.find<StockRowList>("negativesRows")->count(), 3);
        QVERIFY(report->expanded().contains(u"i1"_s));
    }

    // A new language words the report in place: the same list with rows in the new words, the
    // expanded item still open.
    void aLanguageSwitchKeepsTheList() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(3, true)));
        auto* report = x.show(new NegativesReport(x.c()));
        QTRY_VERIFY(report->answer());
        report->toggle(u"i1"_s);
        QTRY_COMPARE(x.find<StockRowList>("negativesRows")->count(), 3);
        // A QPointer turns null when its widget is deleted, so the check below also catches a list
        // that was destroyed and rebuilt at the same address.
        const QPointer<StockRowList> list = x.find<StockRowList>("negativesRows");
        const QPointer<QLabel> total = x.find<QLabel>("negativesTotal");
        const qsizetype sent = x.server().requests().size();
        // Bound to a name so that the returned object lives to the end of the case. Being declared
        // after the fixture, it is destroyed before it.
        const auto back = switchAppLanguage(u"kk"_s);
        // Widgets given to deleteLater go away only when this event is delivered. Sending it now
        // makes a replaced list vanish before the pointers are checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QVERIFY(list && list == x.find<StockRowList>("negativesRows") && total);
        QCOMPARE(list->count(), 3);
        // The expected words come from the Kazakh texts themselves, so a change of wording there
        // does not break this case.
        QCOMPARE(total->text(), kk.negativesTotal(3));
        QCOMPARE(x.text("negativesTruncated"), kk.negativesTruncated());
        QCOMPARE(list->row(0).trailing, std::optional<QString>(kk.negativeCases(2)));
        QCOMPARE(list->row(list->indexOf(u"negativeMove-m1"_s)).title, kk.documentType(u"CONSUMPTION"_s));
        // An unchanged request count shows that the new words were put on the answer already held,
        // without a reload.
        QCOMPARE(x.server().requests().size(), sent);
    }

    // The total is 4 while the items are empty, so the panel must follow the empty list and not
    // the number. The total's label must not exist at all, not merely be hidden.
    void emptyItemsShowPanel() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/negatives",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}, {"total", 4}}));
        auto* report = x.show(new NegativesReport(x.c()));
        QTRY_VERIFY(report->answer());
        QTRY_VERIFY(x.visible("noNegatives"));
        QVERIFY(!x.find("negativesTotal"));
    }

    void failureInLoadingFrame() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::error(503, "UNAVAILABLE", "нет связи"));
        auto* report = x.show(new NegativesReport(x.c()));
        auto* loading = x.find<PageLoading>("negativesLoading");
        QVERIFY(loading);
        QTRY_VERIFY(loading->error());
        // The good answer has to be registered before retry, since the new request would otherwise
        // meet the 503 again.
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(1)));
        loading->retry();
        QTRY_VERIFY(report->answer());
        QCOMPARE(x.text("negativesTotal"), u"Всего 1 случай"_s);
    }

    void lateAnswerIsDropped() {
        ReportsFixture x;
        FakeHold olderAnswer;
        // The totals 11 and 3 tell the older answer from the newer one at the end.
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(11)).held(olderAnswer));
        auto* report = x.show(new NegativesReport(x.c()));
        // The first request must have reached the server before the path gets its second answer;
        // otherwise it could be served the newer one and nothing would overlap.
        QVERIFY(olderAnswer.waitForRequest());
        QCOMPARE(x.requestsTo("/stock/reports/negatives").size(), 1);
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(3)));
        report->setPeriod(StockPeriod::of(u"30"_s, reportClock(x.c())));
        QTRY_VERIFY(report->answer());
        olderAnswer.release();
        // Without this wait the comparison could run before the older answer arrived, and 3 would
        // be found whether or not late answers are dropped.
        QVERIFY(x.answered());
        QCOMPARE(report->answer()->total, 3);
    }

    void closedMidLoad() {
        ReportsFixture x;
        FakeHold answer;
        x.server().on("GET", kBase + "/stock/reports/negatives", FakeResponse::json(negativesJson(1)).held(answer));
        QPointer<NegativesReport> report = x.show(new NegativesReport(x.c()));
        // The request must be under way before the report is deleted, or there would be no answer
        // left to arrive late.
        QTRY_COMPARE(x.requestsTo("/stock/reports/negatives").size(), 1);
        // Deleting the widget also removes it from its parent window, so the fixture does not
        // delete it a second time.
        delete report.data();
        answer.release(); // to a screen that is gone
        // Waits for the released answer to be handled, so any use of the deleted report happens
        // inside this case.
        QVERIFY(x.answered());
    }
};

TABRO_TEST(NegativesTest)
#include "negatives_test.moc"
