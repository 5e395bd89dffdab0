// The report loader over a signed-in central state: the newest load decides, whatever order
// the answers come in; the failure block and its retry; a screen closed mid-load.
#include "reports_fixture.h"
#include "state/reports/analytics_api.h"
#include "test_main.h"
#include "ui/reports/report_loader.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"

#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QTest>

namespace {
// The cashiers report, answered by the day it starts on: a slow answer for 1 March.
void answerByDay(FakeServer& server, std::function<FakeResponse(const QString& from)> answer) {
    server.on("GET", "/api/v1/analytics/cashiers",
              [answer](const FakeRequest& r) { return answer(r.query.queryItemValue("from")); });
}

FakeResponse named(const QString& name, int delayMs = 0) {
    FakeResponse r = FakeResponse::json(QJsonObject{{"rows", QJsonArray{QJsonObject{{"name", name}}}}});
    if (delayMs > 0)
        r.delayHead(delayMs);
    return r;
}

struct Screen {
    std::unique_ptr<QWidget> widget = std::make_unique<QWidget>();
    ReportLoaderOf<CashiersAnswer>* loader;
    explicit Screen(BusinessController& c)
        : loader(new ReportLoaderOf<CashiersAnswer>(
              widget.get(), c, [&c](ReportFilter f) { return AnalyticsApi::cashiers(c, f); })) {
        loader->placeholder()->setParent(widget.get());
    }
    QString name() const { return loader->data() ? loader->data()->rows.value(0).name : QString(); }
};

void waitIdle(ControllerFixture& f) {
    QVERIFY(allAnswered(*f.controller->api().client()));
}
} // namespace

class ReportLoaderTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void newestAnswerWins() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        answerByDay(f->server, [](const QString& from) {
            return from == "2025-03-01" ? named("first", 400)
                                        : named(from == "2025-03-02" ? "second" : "initial");
        });
        Screen screen(c);
        QTRY_COMPARE(screen.name(), u"initial"_s);
        setReportPeriod(c, QDate(2025, 3, 1), QDate(2025, 3, 3));
        // The body goes and the spinner shows at once.
        QVERIFY(!screen.loader->data());
        QVERIFY(screen.loader->loading());
        QVERIFY(!screen.loader->placeholder()->isHidden());
        setReportPeriod(c, QDate(2025, 3, 2), QDate(2025, 3, 3));
        QTRY_COMPARE(screen.name(), u"second"_s);
        waitIdle(*f);
        QCOMPARE(screen.name(), u"second"_s);
        QVERIFY(screen.loader->placeholder()->isHidden());
        // The first, then two for each report period: the view's move and the exact days.
        QCOMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 5);
    }

    void olderFailureKeepsNewerData() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        FakeHold older;
        answerByDay(f->server, [older](const QString& from) {
            if (from == "2025-03-01")
                return FakeResponse::error(500, "INTERNAL_ERROR", "Сбой").held(older);
            return named("fresh");
        });
        Screen screen(c);
        setReportPeriod(c, QDate(2025, 3, 1), QDate(2025, 3, 3));
        setReportPeriod(c, QDate(2025, 3, 2), QDate(2025, 3, 3));
        QTRY_COMPARE(screen.name(), u"fresh"_s);
        older.release(); // the older failure answers last
        waitIdle(*f);
        QCOMPARE(screen.name(), u"fresh"_s);
        QVERIFY(!screen.loader->error());
    }

    // A failure shows the notice with the server's words and a retry, which loads again.
    void failureAndRetry() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        f->server.queue("GET", "/api/v1/analytics/cashiers",
                        FakeResponse::error(422, "BAD_PERIOD", "Период закрыт"));
        f->server.on("GET", "/api/v1/analytics/cashiers", named("again", 150));
        Screen screen(c);
        screen.widget->resize(600, 400);
        screen.widget->show();
        QTRY_VERIFY(screen.loader->error());
        QCOMPARE(*screen.loader->error(), u"Период закрыт"_s);
        auto* notice = screen.widget->findChild<TabroNotice*>("reportError");
        QVERIFY(notice && notice->isVisible());
        const QStringList texts = [&] {
            QStringList out;
            for (QLabel* l : notice->findChildren<QLabel*>())
                out.append(l->text());
            return out;
        }();
        QVERIFY(texts.contains(u"Отчёт не загрузился"_s));
        QVERIFY(texts.contains(u"Период закрыт"_s));
        auto* retry = screen.widget->findChild<TabroButton*>("reportRetry");
        QVERIFY(retry);
        // A switch of language re-texts the notice in place; the server's words stay as they came.
        const QPointer<TabroNotice> shown = notice;
        setAppStrings(stringsFor(u"kk"_qs));
        tabroAnnounceLanguage();
        const QString kkTitle = stringsFor(u"kk"_qs).reports().reportFailed();
        QStringList kkTexts;
        for (QLabel* l : notice->findChildren<QLabel*>())
            kkTexts.append(l->text());
        const bool same = shown && screen.widget->findChild<TabroNotice*>("reportError") == shown.data();
        setAppStrings(stringsFor(u"ru"_qs));
        tabroAnnounceLanguage();
        QVERIFY(same);
        QVERIFY(kkTitle != u"Отчёт не загрузился"_s);
        QVERIFY(kkTexts.contains(kkTitle) && kkTexts.contains(u"Период закрыт"_s));
        QTest::mouseClick(retry->face(), Qt::LeftButton);
        QVERIFY(screen.loader->loading());
        QVERIFY(!notice->isVisible());
        QTRY_COMPARE(screen.name(), u"again"_s);
        QVERIFY(screen.loader->placeholder()->isHidden());
    }

    // Closed while its load runs: nothing resumes into it.
    void closedMidLoad() {
        auto f = reportsFixture();
        BusinessController& c = *f->controller;
        f->server.on("GET", "/api/v1/analytics/cashiers", named("late", 200));
        {
            Screen screen(c);
            QTRY_COMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 1);
        }
        waitIdle(*f);
        // The shared filter still notifies without the gone screen.
        setReportPeriod(c, QDate(2025, 3, 1), QDate(2025, 3, 2));
        QCOMPARE(f->server.count("GET", "/api/v1/analytics/cashiers"), 1);
    }
};

TABRO_TEST(ReportLoaderTest)
#include "report_loader_test.moc"
