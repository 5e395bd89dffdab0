// The drill-down page over the fake server: its period line, paging by offset, a double press, a
// failed page, a page closed while its next page loads, a context closed while the first answer
// is on its way; row values; the generic view of a server object and the labels of codes.
#include "app_language.h"
#include "async/spawn.h"
#include "control_fixture.h"
#include "i18n/control/control_texts.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/control/control_common.h"
#include "ui/control/core_object.h"
#include "ui/control/drill_down.h"
#include "widgets/overlay.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
// Drives the drill-down from opening to closing against a fake server whose answers each test sets
// by route. The usual path is: open a window, let the opener load the first answer, wait for the
// page by its object name, then press its button or a row. Where the moment matters, a FakeHold
// keeps an answer back until the test has looked at the state in between. Checks that nothing
// happened come after the pending answers and queued work are done. The last slots need no page:
// they call the formatting functions directly with table rows.
const QString nb = QString(QChar(0x00A0));

// Ids run from `from` up to from + count - 1, so two calls can make pages that join without a gap:
// rows(500) ends at 499 and rows(20, 500) goes on from 500 to 519.
QJsonArray rows(int count, int from = 0) {
    QJsonArray list;
    for (int i = from; i < from + count; ++i)
        list.append(QJsonObject{{"id", i}, {"label", u"Заказ №%1"_s.arg(i)}, {"type", "order"},
                                {"value", "100.5"}, {"path", u"/orders/o%1"_s.arg(i)}});
    return list;
}

// The offset stands in the middle of the query and q holds an encoded plus. Both are there for the
// paging test: rebuilding the query could move the offset to the end, or turn %2B into a bare
// plus, which often reads as a space.
const QJsonObject kKpi{{"code", "NET_REVENUE"}, {"name", "Выручка"}, {"unit", "MONEY"},
                       {"drillDown", QJsonObject{{"path", "/control/drill?board=OPS&kpi=NET_REVENUE&offset=0&q=a%2Bb"}}}};

// A window with a button that opens the KPI's drill-down, as a tile does.
struct DrillWindow {
    QWidget window;
    // The controller is held by the running opener and not owned here, so it has to outlive this
    // window. The tests declare the fixture first for that reason: locals are destroyed in reverse
    // order, and the pages close while the controller still exists.
    explicit DrillWindow(BusinessController& c, QJsonObject kpi = kKpi, std::optional<QString> note = {}) {
        window.resize(900, 700);
        window.show();
        (void)QTest::qWaitForWindowExposed(&window);
        spawn(openDrillDown(&window, c, DashboardKpi::fromJson(kpi), std::move(note)), u"test drill-down"_s);
    }
    // The pages over the window close, so that their openers end before the test does.
    ~DrillWindow() {
        // There may be no overlay when nothing was opened, as in the first-load test, so the
        // result is checked. Dismissing only starts the closing; the wait after the loop lets the
        // openers finish.
        if (TabroOverlay* overlay = TabroOverlay::find(&window))
            for (TabroRoute* route : overlay->routes())
                route->dismiss();
        (void)queuedWorkDone();
    }
};

// Returns null when no page shows up within the wait, so callers check the result first. The
// lambda both stores the page and tests it: the assignment's value is the condition.
DrillDownPage* shownPage() {
    DrillDownPage* page = nullptr;
    (void)tabroWaitFor([&page] { return (page = qobject_cast<DrillDownPage*>(visibleNamed(u"drillDownPage"_s))); }, kTabroTestWaitMs);
    return page;
}

QString periodOf(DrillDownPage* page) {
    return page->findChild<QLabel*>(u"drillPeriod"_s)->text();
}

TabroButton* more(DrillDownPage* page) {
    return page->findChild<TabroButton*>(u"drillMore"_s);
}
} // namespace

// Qt's test tables store these types in a QVariant, which needs them known as metatypes. The macro
// specialises a Qt template and so has to stand outside the unnamed namespace and the class.
Q_DECLARE_METATYPE(QList<ObjectLine>)
Q_DECLARE_METATYPE(std::optional<QString>)

// A refusal makes the program read the user's rights again; these reads are not the screen's.
inline bool rightsReread(const FakeRequest& r) {
    // Matches by the end of the path, so the API prefix doesn't matter. The first-load test uses
    // it to leave these reads out of its count of requests.
    return r.method == "GET" && (r.path.endsWith(u"/me") || r.path.endsWith(u"/restaurants") || r.path.endsWith(u"/cities"));
}

class DrillDownTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected texts in this class are Russian, so the language is fixed once before the first
    // slot. A slot that switches it has to restore it.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void periodLine_data() {
        QTest::addColumn<QJsonObject>("answer");
        QTest::addColumn<QString>("line");
        QTest::newRow("one day") << QJsonObject{{"from", "2024-05-01"}, {"to", "2024-05-01"}, {"rows", rows(2)}}
                                 << u"За 01.05.2024 · строк 2"_s;
        // Without a start day the line falls back to the bare word for a period, even though the
        // end day is known.
        QTest::newRow("no from") << QJsonObject{{"from", QJsonValue()}, {"to", "2024-05-01"}, {"rows", rows(1)}}
                                 << u"Период · строк 1"_s;
        // "есть ещё" comes from the presence of a next offset and not from the number of rows:
        // three rows are enough when the offset is 3.
        QTest::newRow("a range with more")
            << QJsonObject{{"from", "2024-05-01"}, {"to", "2024-05-07"}, {"rows", rows(3)}, {"nextOffset", 3}}
            << u"С 01.05.2024 по 07.05.2024 · строк 3, есть ещё"_s;
        QTest::newRow("no rows") << QJsonObject{{"rows", QJsonArray{}}} << u"Период · строк 0"_s;
    }
    void periodLine() {
        QFETCH(QJsonObject, answer);
        QFETCH(QString, line);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        // The page gets its first answer ready-made and sends no request of its own for it.
        // Loading the first page is the opener's work, so this test needs no route.
        DrillDownPage page(*f->controller, {.kpi = DashboardKpi::fromJson(kKpi),
                                            .path = "/drill",
                                            .answer = DrillPage::fromJson(answer),
                                            .note = u"Заметка"_s});
        page.resize(600, 600);
        page.show();
        QCOMPARE(periodOf(&page), line);
        QCOMPARE(page.findChild<QLabel*>(u"drillNote"_s)->text(), u"Заметка"_s);
        const bool empty = answer.value("rows").toArray().isEmpty();
        // The label for an empty list exists either way and is only shown or hidden, so the test
        // asks for visibility. isVisible is true only inside a shown parent, hence the show()
        // above.
        QCOMPARE(page.findChild<QLabel*>(u"drillEmpty"_s)->isVisible(), empty);
        QCOMPARE(more(&page)->isVisible(), answer.contains("nextOffset"));
        QCOMPARE(page.list()->count(), answer.value("rows").toArray().size());
    }

    // 500 rows, then the next 500 from the page's own path with only the offset changed; a second
    // press while it loads sends nothing; the last page ends the paging.
    void paging() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/drill",
                     FakeResponse::json(QJsonObject{{"from", "2024-05-01"}, {"to", "2024-05-01"}, {"formula", "Сумма"},
                                                    {"rows", rows(500)}, {"nextOffset", 500}}));
        DrillWindow w(*f->controller);
        DrillDownPage* page = shownPage();
        QVERIFY(page);
        QCOMPARE(periodOf(page), u"За 01.05.2024 · строк 500, есть ещё"_s);
        QVERIFY(more(page)->isVisible());
        QCOMPARE(more(page)->params().label, u"Показать ещё"_s);
        QCOMPARE(page->findChild<QLabel*>(u"drillFormula"_s)->text(), u"Сумма"_s);
        QCOMPARE(page->list()->rows().front().key, u"drillRow-0"_s);

        // The gate keeps the second answer back, so the busy state lasts until the test has looked
        // at it.
        FakeHold gate;
        f->server.on("GET", "/api/v1/control/drill",
                     FakeResponse::json(QJsonObject{{"from", "2024-05-01"}, {"to", "2024-05-01"},
                                                    {"rows", rows(20, 500)}, {"nextOffset", QJsonValue()}})
                         .held(gate));
        // The log is emptied so that the count below holds only what the presses send, not sign-in
        // or the first page.
        f->server.clearLog();
        more(page)->face()->click();
        QVERIFY(gate.waitForRequest());
        QVERIFY(page->busy());
        QVERIFY(!more(page)->face()->isEnabled());
        more(page)->face()->click();
        // Qt already ignores a click on a disabled button, so the press above proves only the
        // button. Calling showMore directly goes past it and tests the page's own check for a load
        // in progress.
        page->showMore();
        gate.release();
        QTRY_COMPARE(page->list()->count(), 520);
        // The requests are counted only once none is pending, so a second one sent by mistake
        // would be in the log by then.
        QVERIFY(allAnswered(*f->controller->api().client()));
        const QList<FakeRequest> sent = f->server.requests("GET", "/api/v1/control/drill");
        QCOMPARE(sent.size(), 1);
        // Only offset=0 has become offset=500; the order of the parameters and the encoded %2B are
        // unchanged. The comparison is on the exact text, since comparing parsed queries would
        // hide a change in encoding.
        QCOMPARE(sentTarget(sent.first()), u"/control/drill?board=OPS&kpi=NET_REVENUE&offset=500&q=a%2Bb"_s);
        QCOMPARE(periodOf(page), u"За 01.05.2024 · строк 520"_s);
        QVERIFY(!more(page)->isVisible());
        QCOMPARE(page->list()->rows().back().key, u"drillRow-519"_s);
    }

    // A failed page keeps the rows and the offset; the next press tries again.
    void failedPage() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/drill", FakeResponse::json(QJsonObject{{"rows", rows(3)}, {"nextOffset", 3}}));
        DrillWindow w(*f->controller);
        DrillDownPage* page = shownPage();
        QVERIFY(page);
        // The route is changed to the failing answer only after the page is up, so the failure
        // hits the second page and not the opening.
        f->server.on("GET", "/api/v1/control/drill", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        more(page)->face()->click();
        QTRY_VERIFY(!page->busy());
        QVERIFY(allAnswered(*f->controller->api().client()));
        QCOMPARE(page->list()->count(), 3);
        // The offset stays at 3, so the retry asks for the same rows again. Moving it on before
        // the answer arrived would skip rows after a failure.
        QCOMPARE(page->nextOffset(), std::optional<qint64>(3));
        QVERIFY(more(page)->isVisible());
        QVERIFY(more(page)->face()->isEnabled());
        f->server.on("GET", "/api/v1/control/drill", FakeResponse::json(QJsonObject{{"rows", rows(2, 3)}}));
        more(page)->face()->click();
        // Three rows plus the two of the retry make 5. That answer has no nextOffset, which ends
        // the paging.
        QTRY_COMPARE(page->list()->count(), 5);
        QCOMPARE(page->nextOffset(), std::nullopt);
    }

    // A first load that fails or answers nothing opens nothing; a malformed one is refused.
    void firstLoad_data() {
        // -1 is no HTTP status: it marks the row in which the path itself is bad and no answer is
        // prepared.
        QTest::addColumn<int>("status");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("a refusal") << 403 << QByteArray();
        QTest::newRow("an empty answer") << 200 << QByteArray();
        // Valid JSON with status 200 but no rows: DrillPage::fromJson throws on it, and the opener
        // has to end without a page.
        QTest::newRow("no rows") << 200 << QByteArray(R"({"formula":"x"})");
        QTest::newRow("a path to another host") << -1 << QByteArray();
    }
    void firstLoad() {
        QFETCH(int, status);
        QFETCH(QByteArray, body);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        QJsonObject kpi = kKpi;
        // The order of the branches matters. The refusal row has an empty body too, so the status
        // has to be tested before the body, or it would be served as an empty 200.
        if (status == -1)
            kpi.insert("drillDown", QJsonObject{{"path", "https://evil.example/drill"}});
        else if (status == 403)
            f->server.on("GET", "/api/v1/control/drill", FakeResponse::error(403, "FORBIDDEN", "Нет прав"));
        else if (body.isEmpty())
            f->server.on("GET", "/api/v1/control/drill", FakeResponse::empty(200));
        else
            f->server.on("GET", "/api/v1/control/drill", FakeResponse::text(body, 200, "application/json"));
        f->server.clearLog();
        DrillWindow w(*f->controller, kpi);
        QVERIFY(allAnswered(*f->controller->api().client()));
        // Both waits come before the check that no page is there. Without them it could pass just
        // because the answer had not been handled yet.
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"drillDownPage"_s));
        // One request is expected when the path is usable, and none for a path to another host:
        // that path has to be turned down before sending, so that nothing goes out to it.
        QCOMPARE(std::count_if(f->server.requests().cbegin(), f->server.requests().cend(),
                               [](const FakeRequest& r) { return !rightsReread(r); }),
                 status == -1 ? 0 : 1);
    }

    // Closed while its next page loads: the late answer is dropped (under AddressSanitizer).
    void closedMidPage() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/drill", FakeResponse::json(QJsonObject{{"rows", rows(3)}, {"nextOffset", 3}}));
        DrillWindow w(*f->controller);
        DrillDownPage* page = shownPage();
        QVERIFY(page);
        FakeHold gate;
        f->server.on("GET", "/api/v1/control/drill", FakeResponse::json(QJsonObject{{"rows", rows(3, 3)}}).held(gate));
        more(page)->face()->click();
        QVERIFY(gate.waitForRequest());
        const QPointer<DrillDownPage> watched(page);
        TabroRoute::of(page)->dismiss();
        // The page has to be really deleted before the gate opens; otherwise the answer would
        // reach a living page and the late case would not be tested.
        QTRY_VERIFY(!watched);
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }

    // The window that opened a drill-down or an object closes while the first answer is on its
    // way: the flow ends at its step, nothing opens and nothing fails (under AddressSanitizer).
    void closedWhileTheFirstAnswerWaits_data() {
        QTest::addColumn<QString>("flow");
        QTest::newRow("a drill-down") << u"drill"_s;
        QTest::newRow("an object") << u"object"_s;
    }
    void closedWhileTheFirstAnswerWaits() {
        QFETCH(QString, flow);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        // One gate holds back both routes. Each row of the table asks only one of them, so the
        // rest of the test is the same for both flows.
        FakeHold gate;
        f->server.on("GET", "/api/v1/control/drill",
                     FakeResponse::json(QJsonObject{{"rows", rows(3)}}).held(gate));
        f->server.on("GET", "/api/v1/orders/**",
                     FakeResponse::json(QJsonObject{{"number", "7"}, {"status", "DELIVERED"}}).held(gate));
        // Held by a pointer so that the test can destroy the window in the middle of the flow; a
        // local object would live to the end of the slot.
        auto window = std::make_unique<QWidget>();
        window->resize(900, 700);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The counter may already hold failures from earlier work, so its value is kept and
        // compared at the end instead of expecting zero.
        const int failures = spawnFailures();
        if (flow == u"drill")
            spawn(openDrillDown(window.get(), *f->controller, DashboardKpi::fromJson(kKpi), std::nullopt),
                  u"test drill-down"_s);
        else
            spawn(openCoreObject(window.get(), *f->controller, u"Заказ"_s, u"/orders/o7"_s),
                  u"test object"_s);
        QVERIFY(gate.waitForRequest());
        // Comes after the request has arrived and before the answer is let go. Destroyed earlier,
        // the flow might stop before it asks; later, the page could already be open.
        window.reset();
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!visibleNamed(u"drillDownPage"_s));
        QVERIFY(!visibleNamed(u"coreObject"_s));
        QCOMPARE(spawnFailures(), failures);
    }

    // Rows with a path open their object; the others do nothing.
    void rowsOpen() {
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        f->server.on("GET", "/api/v1/control/drill",
                     FakeResponse::json(QJsonObject{
                         {"rows", QJsonArray{QJsonObject{{"id", "a"}, {"label", "Без пути"}, {"type", "KITCHEN_TASK"}},
                                             QJsonObject{{"id", "b"}, {"label", "Заказ №7"}, {"type", "order"},
                                                         {"path", "/orders/o%2F7"}}}}}));
        f->server.on("GET", "/api/v1/orders/**",
                     FakeResponse::json(QJsonObject{{"number", "7"}, {"status", "DELIVERED"}, {"restaurantId", "r1"}}));
        DrillWindow w(*f->controller);
        DrillDownPage* page = shownPage();
        QVERIFY(page);
        DrillRows* list = page->list();
        QTRY_VERIFY(!list->rowRect(0).isEmpty());
        // The row shows its type in words: KITCHEN_TASK becomes "Задача кухни". The drawn shape
        // must carry the same text as the list reports.
        QCOMPARE(list->subtitle(0), u"Задача кухни"_s);
        QCOMPARE(list->shape(0).subtitle, u"Задача кухни"_s);
        {
            // A described row is put in words again on a new language.
            const auto kazakh = switchAppLanguage(u"kk"_s);
            QTRY_COMPARE(list->shape(0).subtitle, u"Асхана тапсырмасы"_s);
        }
        // The object returned by switchAppLanguage lived only in the block above, so by now
        // Russian is back and the row has followed the language a second time.
        QTRY_COMPARE(list->shape(0).subtitle, u"Задача кухни"_s);
        f->server.clearLog();
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(0).center());
        QVERIFY(allAnswered(*f->controller->api().client()));
        QVERIFY(queuedWorkDone());
        // The row without a path sent nothing. The log was emptied just before the click, and both
        // waits above give a stray request time to show up.
        QCOMPARE(f->server.requests().size(), 0);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(1).center());
        QTRY_VERIFY(visibleNamed(u"coreObject"_s));
        // The slash inside the id stays encoded as %2F. Decoded, it would split the id into two
        // path segments and address something else.
        QCOMPARE(sentTarget(f->server.requests().first()), u"/orders/o%2F7"_s);
        auto* status = visibleNamed(u"coreObject"_s)->findChild<QLabel*>(u"coreField-status"_s);
        QVERIFY(status);
        QCOMPARE(status->text(), u"Статус: Доставлен"_s);
        // The answer had a restaurantId, but it gets no line on the page.
        QVERIFY(!visibleNamed(u"coreObject"_s)->findChild<QLabel*>(u"coreField-restaurantId"_s));
    }

    void rowValues_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("unit");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        // The row's type wins over the KPI's unit: a DELIVERY value is minutes even under MONEY,
        // and 75 becomes 1 hour 15. The no-break spaces keep numbers and units on one line, and a
        // test written with plain spaces would fail.
        QTest::newRow("a delivery in minutes whatever the unit")
            << u"ru"_s << u"MONEY"_s << u"DELIVERY"_s << u"75"_s << u"1"_s + nb + u"ч 15"_s + nb + u"мин"_s;
        QTest::newRow("a kitchen task, kk")
            << u"kk"_s << u"PERCENT"_s << u"KITCHEN_TASK"_s << u"75"_s << u"1"_s + nb + u"сағ 15"_s + nb + u"мин"_s;
        // Minutes that come from the unit alone are not split into hours: 12.5 only gets a decimal
        // comma and the short word for minutes.
        QTest::newRow("minutes unit") << u"ru"_s << u"MINUTES"_s << u"order"_s << u"12.5"_s << u"12,5"_s + nb + u"мин"_s;
        QTest::newRow("money in tenge") << u"ru"_s << u"MONEY"_s << u"order"_s << u"1500.50"_s
                                        << u"1"_s + nb + u"500,50"_s + nb + u"₸"_s;
        // A zero fraction is dropped, so 1200.00 shows as 1 200, while 1500.50 in the row above
        // keeps both digits.
        QTest::newRow("money, whole") << u"ru"_s << u"MONEY"_s << u"order"_s << u"1200.00"_s
                                      << u"1"_s + nb + u"200"_s + nb + u"₸"_s;
        // Digits from another script are not read as an amount, so the text is shown untouched,
        // with no grouping and no tenge sign.
        QTest::newRow("money, other digits stay as text")
            << u"ru"_s << u"MONEY"_s << u"order"_s << u"١٢٣"_s << u"١٢٣"_s;
        QTest::newRow("a date-time reads as its day")
            << u"ru"_s << u"COUNT"_s << u"order"_s << u"2024-05-01T10:00:00Z"_s << u"01.05.2024"_s;
        QTest::newRow("anything else with a comma") << u"ru"_s << u"PERCENT"_s << u"order"_s << u"3.25"_s << u"3,25"_s;
        QTest::newRow("minutes that are no number") << u"ru"_s << u"MINUTES"_s << u"order"_s << u"n/a"_s << u"n/a"_s;
    }
    void rowValues() {
        QFETCH(QString, language);
        QFETCH(QString, unit);
        QFETCH(QString, type);
        QFETCH(QString, value);
        QFETCH(QString, text);
        // The texts are taken from the row's language directly, so the Kazakh row needs no switch
        // of the program's language and leaves nothing to restore.
        QCOMPARE(drillRowValue(stringsFor(language).control(), unit, type, value), text);
    }

    void objectLines_data() {
        using K = ObjectLine::Kind;
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<QList<ObjectLine>>("lines");
        // QJsonObject keeps its keys sorted, so the lines come in key order whatever the order
        // written: channel, kind, late, status, type. Ids, version, details and the unlabelled
        // paid give no line. The unknown NEW_KIND_X shows "Уточняется", while the ordinary text
        // "something new" is shown as it is.
        QTest::newRow("codes, hidden keys, unlabelled keys")
            << QJsonValue(QJsonObject{{"id", "o1"}, {"version", 3}, {"restaurantId", "r1"}, {"itemIds", QJsonArray{}},
                                      {"details", QJsonObject{}}, {"paid", true}, {"status", "DELIVERED"},
                                      {"type", "NEW_KIND_X"}, {"kind", "something new"}, {"late", false},
                                      {"channel", "INTERNAL_TRANSFER"}})
            << QList<ObjectLine>{{K::field, u"Канал: Перевод"_s, 0, u"channel"_s},
                                 {K::field, u"Вид: something new"_s, 0, u"kind"_s},
                                 {K::field, u"Проведено позже: нет"_s, 0, u"late"_s},
                                 {K::field, u"Статус: Доставлен"_s, 0, u"status"_s},
                                 {K::field, u"Вид: Уточняется"_s, 0, u"type"_s}};
        // The amount "1234.50" is grouped and gets the tenge sign, while the total "1234" stays
        // plain. 90 minutes become 1 hour 30, and 10:00 UTC is shown as 15:00, five hours ahead.
        QTest::newRow("numbers by key")
            << QJsonValue(QJsonObject{{"amount", "1234.50"}, {"total", "1234"}, {"quantity", 2.5}, {"minutes", "90"},
                                      {"businessDate", "2024-05-01"}, {"createdAt", "2024-05-01T10:00:00Z"}})
            << QList<ObjectLine>{{K::field, u"Сумма: 1"_s + nb + u"234,50"_s + nb + u"₸"_s, 0, u"amount"_s},
                                 {K::field, u"Бизнес-день: 01.05.2024"_s, 0, u"businessDate"_s},
                                 {K::field, u"Создан: 01.05.2024 15:00"_s, 0, u"createdAt"_s},
                                 {K::field, u"Длительность: 1"_s + nb + u"ч 30"_s + nb + u"мин"_s, 0, u"minutes"_s},
                                 {K::field, u"Количество: 2,5"_s, 0, u"quantity"_s},
                                 {K::field, u"Итого: 1234"_s, 0, u"total"_s}};
        // Depth grows by one from a list's title to its elements and by one more to the fields
        // inside a card. An element with nothing to show still gets its card and a line saying so,
        // a null element reads "нет", and an empty list reads "Нет".
        QTest::newRow("a nested list of objects and of values")
            << QJsonValue(QJsonObject{{"items", QJsonArray{QJsonObject{{"itemName", "Бургер"}, {"qty", 2}},
                                                           QJsonObject{{"id", "x"}}}},
                                      {"hints", QJsonArray{"Позже нормы", QJsonValue()}},
                                      {"lines", QJsonArray{}}})
            << QList<ObjectLine>{{K::title, u"Где искать причину"_s, 0, u"hints"_s},
                                 {K::text, u"• Позже нормы"_s, 1},
                                 {K::text, u"• нет"_s, 1},
                                 {K::title, u"Позиции"_s, 0, u"items"_s},
                                 {K::card, QString(), 1},
                                 {K::field, u"Позиция: Бургер"_s, 2, u"itemName"_s},
                                 {K::field, u"Количество: 2"_s, 2, u"qty"_s},
                                 {K::card, QString(), 1},
                                 {K::text, u"Подробностей нет"_s, 2},
                                 {K::title, u"Строки"_s, 0, u"lines"_s},
                                 {K::text, u"Нет"_s, 1}};
        QTest::newRow("a plain value") << QJsonValue(u"Готово"_s) << QList<ObjectLine>{{K::text, u"Готово"_s, 0}};
        // When neither key gives a line, one line of text takes their place, so the view is never
        // blank.
        QTest::newRow("nothing shown") << QJsonValue(QJsonObject{{"id", 1}, {"foo", 2}})
                                       << QList<ObjectLine>{{K::text, u"Подробностей нет"_s, 0}};
    }
    void objectLines() {
        QFETCH(QJsonValue, value);
        QFETCH(QList<ObjectLine>, lines);
        KitScope kit({.theme = kitTheme()});
        auto f = controlFixture();
        QWidget context;
        // The leading :: is needed: inside the class the plain name means this test slot, which
        // hides the free function.
        const QList<ObjectLine> got = ::objectLines(&context, value);
        // Only the part both lists share is compared here, which keeps the indexes in range and
        // reports the first line that differs. The sizes come last, since a bare difference in
        // length would say less.
        for (qsizetype i = 0; i < std::min(got.size(), lines.size()); ++i) {
            QCOMPARE(got[i].text, lines[i].text);
            QCOMPARE(got[i].depth, lines[i].depth);
            QCOMPARE(int(got[i].kind), int(lines[i].kind));
        }
        QCOMPARE(got.size(), lines.size());
    }

    // 150 elements show 100; an answer nested far deeper than a page shows stops at the cap.
    void limits() {
        QWidget context;
        QJsonArray many;
        for (int i = 0; i < 150; ++i)
            many.append(i);
        const QList<ObjectLine> list = ::objectLines(&context, many);
        // Elements 0 to 99 are shown, one line each, and the last 50 add neither lines nor a note,
        // so the final line reads 99.
        QCOMPARE(list.size(), 100);
        QCOMPARE(list.last().text, u"• 99"_s);
        QJsonValue deep = QJsonObject{{"name", "дно"}};
        // The value is built from the inside out: each round wraps the last one in an object with
        // a one-element list, 500 levels in the end. Without a depth limit, a recursive walk would
        // follow them all.
        for (int i = 0; i < 500; ++i)
            deep = QJsonObject{{"items", QJsonArray{deep}}};
        const QList<ObjectLine> nested = ::objectLines(&context, deep);
        int deepest = 0;
        for (const ObjectLine& line : nested)
            deepest = std::max(deepest, line.depth);
        QVERIFY(deepest <= kObjectDepthLimit);
        // At the limit the rest is shown as one line, either raw JSON or the list's label with
        // text after it. The next check holds that line to 100 characters, so the hidden levels
        // cannot flood the page.
        QVERIFY(nested.last().text.startsWith(u"{\"items\""_s) || nested.last().text.startsWith(u"Позиции: "_s));
        QVERIFY(nested.last().text.size() <= 100);
        // The widgets of it are made without trouble.
        const QList<QWidget*> fields = objectFields(&context, deep);
        QVERIFY(!fields.isEmpty());
        // The widgets were never put into a layout, so the test deletes them itself. A deleted
        // child leaves its parent, so this causes no second deletion when context goes.
        qDeleteAll(fields);
    }

    void valueLabels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<QString>>("label");
        QTest::newRow("control") << u"P1"_s << std::optional<QString>(u"Срочно"_s);
        QTest::newRow("finance types only") << u"INTERNAL_TRANSFER"_s << std::optional<QString>(u"Перевод"_s);
        // An unknown code gives no label at all, not the code itself, which leaves the choice of a
        // substitute to the caller.
        QTest::newRow("no look-up knows it") << u"NO_SUCH_CODE"_s << std::optional<QString>();
    }
    void valueLabels() {
        QFETCH(QString, code);
        QFETCH(std::optional<QString>, label);
        QWidget context;
        QCOMPARE(valueLabel(&context, code), label);
    }
};


TABRO_TEST(DrillDownTest)
#include "drill_down_test.moc"
