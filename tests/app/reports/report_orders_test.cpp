// The orders behind a figure, paged from the fake server, with their receipts in the same
// sheet; and the goods-receipt lines behind a purchases figure.
#include "app_language.h"
#include "async/spawn.h"
#include "order_samples.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/reports/order_receipt.h"
#include "ui/reports/report_orders.h"
#include "widgets/components.h"
#include "widgets/overlay.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Shared by both sheets under test. The orders sheet must send its POS channel with each page,
// while the receipt lines sheet must leave it out.
const ReportFilter figure{.from = QDate(2025, 3, 1),
                          .to = QDate(2025, 3, 5),
                          .scope = {.restaurantId = u"r2"_s},
                          .channel = u"POS"_s};

// The number decides what can be told apart: order(3) has the id "o3", the order number "1003" and
// the channel POS, and even numbers get WEB. The amounts are the same for every order.
QJsonObject order(int n) {
    QJsonObject o{{"id", u"o%1"_s.arg(n)},
                  {"orderNo", QString::number(1000 + n)},
                  {"restaurantName", "Достык"},
                  {"businessDate", "2025-03-04"},
                  {"channel", n % 2 ? "POS" : "WEB"},
                  {"cost", "410.40"},
                  {"total", "2500.00"},
                  {"revenue", "1800.00"}};
    return o;
}

// 250 orders, answered by offset and limit.
FakeResponse ordersPage(const FakeRequest& request, int count = 250, const QString& basis = u"ORDERS"_s) {
    // A parameter that is absent reads as an empty string and so as 0, which means that a request
    // without a limit gets an empty page.
    const int offset = request.query.queryItemValue(u"offset"_s).toInt();
    const int limit = request.query.queryItemValue(u"limit"_s).toInt();
    QJsonArray items;
    // The page stops at the count: offset 200 and limit 100 out of 250 give i from 200 to 249,
    // that is o201 to o250, a short page of 50.
    for (int i = offset; i < std::min(count, offset + limit); ++i)
        items.append(order(i + 1));
    return FakeResponse::json(QJsonObject{{"count", count},
                                          {"totalRevenue", "450000.00"},
                                          {"totalCost", "102600.50"},
                                          {"revenueBasis", basis},
                                          {"items", items}});
}

// Joins the texts of all labels below the widget in the order findChildren returns them, leaving
// out the empty ones. The expected strings therefore also fix the order of the labels in a row.
QString labelsOf(const QWidget* w) {
    QStringList texts;
    for (const QLabel* label : w->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            texts.append(label->text());
    return texts.join(u" | "_s);
}

QString labelText(const QWidget* root, const QString& name) {
    const auto* label = root->findChild<QLabel*>(name);
    // A missing label gives an empty string, so a comparison fails with a readable message and no
    // null pointer is followed.
    return label ? label->text() : QString();
}

void tap(QWidget* w) {
    // On a null widget QVERIFY records the failure and returns from this helper only; the calling
    // test goes on with its next line.
    QVERIFY(w);
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
}

// The members are destroyed in reverse order: the window goes first and takes the sheet with it,
// and the controller and server the sheet refers to go after it. Keep the fixture declared first.
struct Sheet {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    QWidget window;
    ReportOrdersSheet* sheet = nullptr;
    // The sheet is built here but shown only by open(). Tests register the server's answers
    // between the two, so the route is there when the page is asked for.
    explicit Sheet(ReportOrdersOptions options = {}) {
        window.resize(560, 900);
        auto* layout = new QVBoxLayout(&window);
        sheet = new ReportOrdersSheet(*f->controller, figure, u"Капучино"_s, std::move(options));
        // Adding the sheet to the window's layout makes the window its parent, which then owns it.
        layout->addWidget(sheet);
    }
    void open() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    // Used to count reads as well as to look at their queries, so a page asked for twice shows up
    // here.
    QList<FakeRequest> pages() const { return f->server.requests("GET", "/api/v1/analytics/orders"); }
    TabroListRow* row(const QString& name) const { return window.findChild<TabroListRow*>(name); }
    // Called before requests are counted for good and at the end of a test, so that no answer is
    // still on its way when the fixture is destroyed.
    void drain() { QVERIFY(allAnswered(*f->controller->api().client())); }
};

// Opens the orders sheet and marks its end.
QCoro::Task<void> openOrders(QWidget* context, BusinessController& c, bool* ended) {
    // The code after the co_await still writes through the pointer, so the caller's flag, window
    // and controller must live until the sheet has closed. The test that calls this waits for the
    // flag before it leaves its scope.
    auto sheetCall = showReportOrders(context, c, figure, u"Капучино"_s);
    co_await std::move(sheetCall);
    *ended = true;
}
} // namespace

class ReportOrdersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected words below are Russian, so the language is set once for the whole class.
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    void pagesOfAHundred() {
        // The extra filter is there to prove that a figure's own filters go with each page and not
        // just with the first one.
        Sheet s({.filters = FigureFilters().id(u"variant"_s, u"v1"_s)});
        s.f->server.on("GET", "/api/v1/analytics/orders", [](const FakeRequest& r) { return ordersPage(r); });
        s.open();
        QTRY_VERIFY(s.row(u"order-o100"_s));
        QVERIFY(!s.row(u"order-o101"_s));
        // The cost 102600.50 is shown as 102 601, rounded to whole tenge with the half going up.
        // The groups and the currency sign are joined by no-break spaces, so a plain space here
        // would not match.
        QCOMPARE(labelText(s.sheet, u"ordersTotal"_s),
                 u"250 заказов: выручка 450\u00A0000\u00A0₸, себестоимость 102\u00A0601\u00A0₸"_s);
        TabroListRow* more = s.row(u"ordersMore"_s);
        QVERIFY(more);
        QCOMPARE(labelsOf(more), u"Показать ещё | Показано 100 из 250"_s);
        // While orders remain, the row that loads more closes the list, so o100 must not be marked
        // as the last one.
        QVERIFY(more->isLast());
        QVERIFY(!s.row(u"order-o100"_s)->isLast());
        // A double tap while the page loads asks once.
        tap(more);
        // The row is looked up by name again and the earlier pointer is not reused, since the
        // first tap may have changed the list.
        tap(s.row(u"ordersMore"_s));
        QTRY_VERIFY(s.row(u"order-o200"_s));
        // One request for the first page and one for the two taps together.
        QCOMPARE(s.pages().size(), 2);
        tap(s.row(u"ordersMore"_s));
        QTRY_VERIFY(s.row(u"order-o250"_s));
        s.drain();
        // The third page brings the list to 250 of 250. The loading row goes away and the mark of
        // the last row moves to o250.
        QVERIFY(!s.row(u"ordersMore"_s));
        QVERIFY(s.row(u"order-o250"_s)->isLast());
        QVERIFY(!s.row(u"order-o249"_s)->isLast());
        const QList<FakeRequest> pages = s.pages();
        QCOMPARE(pages.size(), 3);
        // The offsets are 0, 100 and 200, and the limit stays 100 even for the last page, which
        // has 50 orders left.
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(pages[i].query.queryItemValue(u"offset"_s), QString::number(i * 100));
            QCOMPARE(pages[i].query.queryItemValue(u"limit"_s), u"100"_s);
            // The filters are JSON inside a query, so their quotes and braces are percent-encoded;
            // full decoding makes them comparable with the plain text.
            QCOMPARE(pages[i].query.queryItemValue(u"filters"_s, QUrl::FullyDecoded),
                     u"{\"variant\":\"v1\"}"_s);
            QCOMPARE(pages[i].query.queryItemValue(u"channel"_s), u"POS"_s);
        }
    }

    void totalWord_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("word");
        // Russian picks the noun by the last digit, so 1 and 21 share one form, 3 takes another
        // and 25 a third. The numbers 11 and 12 break that rule and take the same form as 25.
        QTest::newRow("1") << 1 << u"1 заказ:"_s;
        QTest::newRow("3") << 3 << u"3 заказа:"_s;
        QTest::newRow("11") << 11 << u"11 заказов:"_s;
        QTest::newRow("12") << 12 << u"12 заказов:"_s;
        QTest::newRow("21") << 21 << u"21 заказ:"_s;
        QTest::newRow("25") << 25 << u"25 заказов:"_s;
    }
    void totalWord() {
        QFETCH(int, count);
        QFETCH(QString, word);
        Sheet s;
        // The count is captured by value because the server calls the lambda later, when the
        // request comes in.
        s.f->server.on("GET", "/api/v1/analytics/orders",
                       [count](const FakeRequest& r) { return ordersPage(r, count); });
        s.open();
        // The word depends on the count member and not on the rows received. Only the start of the
        // line is compared, because the totals after it are the same for each case.
        QTRY_VERIFY(labelText(s.sheet, u"ordersTotal"_s).startsWith(word));
        s.drain();
    }

    // "весь заказ" only for an ITEMS basis and never for a staff sale; a missing cost reads "нет".
    void subtitles() {
        Sheet s;
        QJsonArray items{order(1), order(2)};
        // The staff order keeps its total of 2500.00, so a missing "весь заказ" in its row comes
        // from the staff mark and not from missing data.
        QJsonObject staff = order(2);
        staff.insert("staffSale", true);
        staff.remove("cost");
        staff.remove("channel");
        items[1] = staff;
        // The answer leaves out totalRevenue and totalCost on purpose; the summary line must then
        // say "нет" for both and not show a zero.
        s.f->server.on(
            "GET", "/api/v1/analytics/orders",
            FakeResponse::json(QJsonObject{{"count", 2}, {"revenueBasis", "ITEMS"}, {"items", items}}));
        s.open();
        QTRY_VERIFY(s.row(u"order-o2"_s));
        const QString nb = QString(QChar(0xA0));
        // The value on the right is the revenue of 1800, the part that belongs to the figure, and
        // the full total of 2500 goes into the subtitle. The cost 410.40 is shown as 410.
        QCOMPARE(labelsOf(s.row(u"order-o1"_s)),
                 u"Заказ № 1001 | Достык · 04.03.2025 · Касса · себестоимость 410"_s + nb +
                     u"₸ · весь заказ 2"_s + nb + u"500"_s + nb + u"₸ | 1"_s + nb + u"800"_s + nb + u"₸"_s);
        // With the channel removed its place between the dots stays empty, hence the two dots with
        // only spaces between them.
        QCOMPARE(labelsOf(s.row(u"order-o2"_s)),
                 u"Заказ № 1002, возврат продан сотруднику | Достык · 04.03.2025 ·  · "
                 "себестоимость нет | 1"_s +
                     nb + u"800"_s + nb + u"₸"_s);
        QVERIFY(labelText(s.sheet, u"ordersTotal"_s).contains(u"выручка нет, себестоимость нет"_s));
        s.drain();
    }

    void receiptInsideAndBack() {
        Sheet s;
        s.f->server.on("GET", "/api/v1/analytics/orders", [](const FakeRequest& r) { return ordersPage(r); });
        // The two receipts differ in their number, so the check for 9999 below proves that the
        // second tap reads its own order and does not show the first again.
        routeReceipt(s.f->server, u"o3"_s, sampleOrder());
        QJsonObject other = sampleOrder();
        other.insert("number", "9999");
        routeReceipt(s.f->server, u"o4"_s, other);
        s.open();
        QTRY_VERIFY(s.row(u"order-o3"_s));
        tap(s.row(u"order-o3"_s));
        OrderReceipt* receipt = nullptr;
        // The pointer is assigned inside the condition, so each retry searches anew until the
        // receipt exists and has finished loading. Its labels are read only after that.
        QTRY_VERIFY((receipt = s.window.findChild<OrderReceipt*>()) && receipt->loaded());
        QCOMPARE(receipt->orderId(), u"o3"_s);
        // The channel of the tapped row stands for the order's own.
        QCOMPARE(labelText(receipt, u"factChannel"_s), u"Касса"_s);
        tap(s.window.findChild<QWidget*>(u"ordersBack"_s));
        QTRY_VERIFY(s.row(u"order-o4"_s));
        tap(s.row(u"order-o4"_s));
        // The order id is part of the wait because the first receipt, if still found for a moment,
        // is already loaded and would end the wait too early.
        QTRY_VERIFY((receipt = s.window.findChild<OrderReceipt*>()) && receipt->orderId() == u"o4"_s &&
                    receipt->loaded());
        QCOMPARE(labelText(receipt, u"receiptNumber"_s), u"Заказ № 9999"_s);
        // o4 has an even number and so the channel WEB, shown as "Сайт", while o3 gave "Касса".
        QCOMPARE(labelText(receipt, u"factChannel"_s), u"Сайт"_s);
        // Opening two receipts and going back between them costs no second read of the list.
        QCOMPARE(s.pages().size(), 1);
        s.drain();
    }

    // A new language re-texts the sheet where it stands: on the list a focused row keeps its
    // focus with the new words; with a receipt open, the receipt is not read again and the back
    // button takes the new words.
    void aLanguageSwitchKeepsTheSheet() {
        Sheet s;
        s.f->server.on("GET", "/api/v1/analytics/orders", [](const FakeRequest& r) { return ordersPage(r); });
        routeReceipt(s.f->server, u"o3"_s, sampleOrder());
        s.open();
        QTRY_VERIFY(s.row(u"order-o3"_s));
        s.drain();
        // A QPointer turns null when its widget is deleted, so the comparison after the switch
        // fails if the row was replaced by a new one with the same name.
        const QPointer<TabroListRow> row = s.row(u"order-o3"_s);
        row->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(row->hasFocus());
        const ReportsTexts& kk = stringsFor(u"kk"_s).reports();
        {
            // The result is kept in a named variable because an unnamed one would be destroyed at
            // the end of this statement, before the checks have run.
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            QCOMPARE(s.row(u"order-o3"_s), row.data());
            QVERIFY(row->hasFocus());
            QCOMPARE(row->accessibleName(), kk.orderNo(u"1003"_s));
        }
        tap(row);
        OrderReceipt* receipt = nullptr;
        QTRY_VERIFY((receipt = s.window.findChild<OrderReceipt*>()) && receipt->loaded());
        s.drain();
        const QPointer<OrderReceipt> kept = receipt;
        // Taken after the receipt has loaded and the client is drained, so that any later
        // difference can only come from the language switch.
        const qsizetype sent = s.f->server.requests().size();
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        QCOMPARE(s.window.findChild<OrderReceipt*>(), kept.data());
        QStringList words;
        for (const QLabel* label : s.window.findChild<QWidget*>(u"ordersBack"_s)->findChildren<QLabel*>())
            words << label->text();
        // The joined words go into the failure message, which shows what the button said instead.
        QVERIFY2(words.contains(kk.allOrders()), qPrintable(words.join(u'|')));
        QCOMPARE(s.f->server.requests().size(), sent);
    }

    void failedSecondPageReplacesList() {
        Sheet s;
        s.f->server.on("GET", "/api/v1/analytics/orders", [](const FakeRequest& r) {
            // Only offset 100 fails. The first page has to succeed, or there would be no loaded
            // rows to lose.
            if (r.query.queryItemValue(u"offset"_s) == u"100"_s)
                return FakeResponse::error(503, "UNAVAILABLE", u"Аналитика недоступна"_s);
            return ordersPage(r);
        });
        s.open();
        QTRY_VERIFY(s.row(u"ordersMore"_s));
        tap(s.row(u"ordersMore"_s));
        QTRY_VERIFY(s.window.findChild<TabroNotice*>(u"ordersFailed"_s) ||
                    s.window.findChild<QWidget*>(u"ordersFailed"_s));
        QWidget* notice = s.window.findChild<QWidget*>(u"ordersFailed"_s);
        // The notice carries both the sheet's own heading and the message the server sent.
        QVERIFY(labelsOf(notice).contains(u"Заказы не загрузились"_s));
        QVERIFY(labelsOf(notice).contains(u"Аналитика недоступна"_s));
        // Orders already loaded go away too: a failed page does not leave half a list under the
        // notice.
        QVERIFY(!s.row(u"order-o1"_s));
        s.drain();
    }

    // Closed while a page and while a receipt load: the answers arrive to nothing.
    void closedMidway() {
        auto f = reportsFixture();
        FakeResponse slow = FakeResponse::json(QJsonObject{{"count", 0}, {"items", QJsonArray{}}});
        // The answer is held back for 300 ms, which leaves time to dismiss the sheet while its
        // first page is still loading.
        slow.delayHead(300);
        f->server.on("GET", "/api/v1/analytics/orders", slow);
        QWidget window;
        window.resize(900, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        bool ended = false;
        // The task is not kept, so the flag is the only sign that showReportOrders has returned.
        openOrders(&window, *f->controller, &ended);
        QTRY_VERIFY(window.findChild<ReportOrdersSheet*>());
        TabroRoute::of(window.findChild<ReportOrdersSheet*>())->dismiss();
        // Dismissing the route must end the awaited call by itself, without a page ever having
        // been shown.
        QTRY_VERIFY(ended);
        // The request must be finished as well before the window and the fixture leave the scope.
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);

        Sheet s;
        s.f->server.on("GET", "/api/v1/analytics/orders", [](const FakeRequest& r) { return ordersPage(r); });
        FakeHold reads;
        routeReceipt(s.f->server, u"o1"_s, sampleOrder(), failsNone, reads);
        s.open();
        QTRY_VERIFY(s.row(u"order-o1"_s));
        tap(s.row(u"order-o1"_s));
        QTRY_VERIFY(s.window.findChild<OrderReceipt*>());
        // The sheet is deleted only after the server has the receipt request in hand; deleted
        // sooner, it might never have sent one and the case would not be tested.
        QVERIFY(reads.waitForRequest());
        QCOMPARE(s.f->server.count("GET", "/api/v1/orders/o1"), 1);
        // Deleting the child directly also takes it out of its window, so the window does not
        // delete it again. The pointer in s is not to be used from here on.
        delete s.sheet;
        reads.release(); // to a receipt that is gone
        s.drain();
    }

    void receiptLines() {
        auto f = reportsFixture();
        // Both lines belong to receipt g1, but the second has no amount and no stock document and
        // comes in a unit the program has no word for.
        f->server.on("GET", "/api/v1/analytics/purchase-lines",
                     FakeResponse::json(
                         QJsonObject{{"items", QJsonArray{QJsonObject{{"receiptId", "g1"},
                                                                      {"occurredAt", "2025-03-04T10:00:00Z"},
                                                                      {"supplierName", "Молочный двор"},
                                                                      {"itemName", "Молоко"},
                                                                      {"quantity", "12.5"},
                                                                      {"unit", "l"},
                                                                      {"price", "450.00"},
                                                                      {"amount", "5625.00"},
                                                                      {"restaurantName", "Достык"},
                                                                      {"stockDocumentId", "d1"}},
                                                          QJsonObject{{"receiptId", "g1"},
                                                                      {"occurredAt", "2025-03-04T10:00:00Z"},
                                                                      {"supplierName", "Молочный двор"},
                                                                      {"itemName", "Сливки"},
                                                                      {"quantity", "2"},
                                                                      {"unit", "box"},
                                                                      {"price", "900.00"},
                                                                      {"restaurantName", "Достык"}}}}}));
        QWidget window;
        window.resize(900, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The call lasts until its sheet closes, so it is spawned and the test goes on working
        // with the open sheet.
        spawn(showReceiptLines(&window, *f->controller, figure, u"Молоко"_s, {.itemId = u"i9"_s}));
        TabroListRow* first = nullptr;
        QTRY_VERIFY((first = window.findChild<TabroListRow*>(u"receipt-g1"_s)));
        const QUrlQuery sent = f->server.requests("GET", "/api/v1/analytics/purchase-lines").first().query;
        // The shared filter names the POS channel, but purchases have none, so it must not reach
        // the query.
        QVERIFY(!sent.hasQueryItem(u"channel"_s));
        QCOMPARE(sent.queryItemValue(u"itemId"_s), u"i9"_s);
        const QString nb = QString(QChar(0xA0));
        // Two lines of one receipt would get the same name, so the second one carries its position
        // as a suffix.
        TabroListRow* second = window.findChild<TabroListRow*>(u"receipt-g1-2"_s);
        QVERIFY(second);
        // The known unit "l" is put into words and the quantity gets a decimal comma. The unknown
        // "box" in the next row stays as it came, and its missing amount reads "нет", not zero.
        QCOMPARE(labelsOf(first), u"04.03.2025 · Молочный двор | Молоко: 12,5 л по 450"_s + nb +
                                      u"₸ · Достык | 5"_s + nb + u"625"_s + nb + u"₸"_s);
        QCOMPARE(labelsOf(second),
                 u"04.03.2025 · Молочный двор | Сливки: 2 box по 900"_s + nb + u"₸ · Достык | нет"_s);
        // A line can be tapped only when it names a stock document to open.
        QVERIFY(first->hasTap());
        QVERIFY(!second->hasTap());
        QVERIFY(second->isLast());
        tap(first);
        QWidget* document = nullptr;
        QTRY_VERIFY((document = window.findChild<QWidget*>(u"documentScreen-d1"_s)));
        TabroRoute::of(document)->dismiss();
        QTRY_VERIFY(!window.findChild<QWidget*>(u"documentScreen-d1"_s));

        // A new language: the same rows, a focused one keeps the focus, the words follow, nothing
        // is read again.
        const QPointer<TabroListRow> kept = first;
        first->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(first->hasFocus());
        const QString before = labelsOf(first);
        // Counted after the document was opened and closed, so its own reads are already included.
        const qsizetype reads = f->server.requests().size();
        {
            const auto russianAgain = switchAppLanguage(u"kk"_s);
            QVERIFY(queuedWorkDone());
            QCOMPARE(window.findChild<TabroListRow*>(u"receipt-g1"_s), kept.data());
            QVERIFY(first->hasFocus());
            QVERIFY(labelsOf(first) != before);
            QVERIFY2(labelsOf(first).contains(stringsFor(u"kk"_s).reports().unit(u"l"_s)), qPrintable(labelsOf(first)));
            QCOMPARE(f->server.requests().size(), reads);
        }
        // Closing the sheet ends the spawned call before the window and the controller are
        // destroyed.
        TabroRoute::of(first)->dismiss();
        QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
    }

    void receiptLinesFailAndEmpty() {
        // Both cases run the same steps in a fresh fixture, as loaded() has to turn true after a
        // failure just as after an empty answer.
        for (const bool fails : {true, false}) {
            auto f = reportsFixture();
            f->server.on("GET", "/api/v1/analytics/purchase-lines",
                         fails ? FakeResponse::error(500, "BROKEN", u"Сервер упал"_s)
                               : FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
            QWidget window;
            window.resize(560, 600);
            auto* sheet = new ReceiptLinesSheet(*f->controller, figure, u"Молоко"_s, {}, &window);
            (new QVBoxLayout(&window))->addWidget(sheet);
            window.show();
            QTRY_VERIFY(sheet->loaded());
            if (fails) {
                const QString notice = labelsOf(window.findChild<QWidget*>(u"receiptsFailed"_s));
                QVERIFY(notice.contains(u"Приёмки не загрузились"_s));
                QVERIFY(notice.contains(u"Сервер упал"_s));
            } else {
                QCOMPARE(labelText(sheet, u"noReceipts"_s), u"Приёмок за период нет"_s);
            }
            QTRY_COMPARE(f->controller->api().client()->inFlight(), 0);
        }
    }
};

TABRO_TEST(ReportOrdersTest)
#include "report_orders_test.moc"
