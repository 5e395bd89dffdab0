// The sales lines sheet over the fake server: pages of 100 from the current end, the summary and
// the more row, the line texts in branch time, a double press, a failed page, the receipt inside,
// and a sheet closed while a page or a receipt is loading.
#include "async/spawn.h"
#include "app_language.h"
#include "sales_fixture.h"
#include "test_main.h"
#include "ui/reports/order_receipt.h"
#include "widgets/components.h"

#include <QApplication>
#include <QLabel>

using namespace sales;

namespace {
// Mixes entries the sheet must drop before sending, "by" and the empty categoryId, with four it
// must pass on in this order.
const ApiQuery kQuery{{"from", "2025-03-01"}, {"to", "2025-03-05"}, {"restaurantId", "r2"},
                      {"by", "product"},      {"categoryId", ""},   {"productId", "p1"}};

// A missing label gives an empty string, so a comparison with expected text fails instead of
// dereferencing null.
QString label(const QWidget* root, const QString& name) {
    const auto* l = root->findChild<QLabel*>(name);
    return l ? l->text() : QString();
}

// The sheet in a window of its own, without the breakdown around it. The window owns the sheet
// through its layout and is destroyed before the fixture whose controller the sheet uses. The
// QPointer turns null when a test deletes the sheet itself.
struct Lines {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    QPointer<SalesLinesSheet> sheet;
    explicit Lines(int count = 250, std::optional<FakeResponse> answer = std::nullopt) {
        // A given answer is returned for each page whatever the offset, and count is then ignored.
        // Without one, linesPage cuts the pages.
        if (answer)
            f->server.on("GET", "/api/v1/analytics/sales/lines", *answer);
        else
            f->server.on("GET", "/api/v1/analytics/sales/lines",
                         [count](const FakeRequest& r) { return linesPage(r, count); });
        window->resize(620, 900);
        auto* layout = new QVBoxLayout(window.get());
        sheet = new SalesLinesSheet(*f->controller, u"Борщ"_s, kQuery);
        layout->addWidget(sheet);
        window->show();
    }
    // The offsets in the order they were asked for. A page requested twice shows up twice, which
    // is how the tests notice a needless read.
    QStringList offsets() const {
        QStringList out;
        for (const FakeRequest& r : f->server.requests("GET", u"/api/v1/analytics/sales/lines"_s))
            out.append(r.query.queryItemValue(u"offset"_s));
        return out;
    }
    bool answered() { return allAnswered(*f->controller->api().client()); }
};
} // namespace

// Each test makes its own Lines, so routes, requests and widgets do not carry over. Loading is
// asynchronous: tests wait with QTRY checks for a visible result, and call answered before they
// count requests, so that one still in flight is not missed.
class SalesLinesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // 250 lines: three pages from offsets 0, 100, 200; the query without "by" and empty values.
    void pages() {
        Lines l;
        QTRY_COMPARE(l.sheet->loadedCount(), 100);
        QCOMPARE(sentQuery(l.f->server.requests("GET", u"/api/v1/analytics/sales/lines"_s).first()),
                 u"from=2025-03-01&to=2025-03-05&restaurantId=r2&productId=p1&offset=0&limit=100"_s);
        QCOMPARE(label(l.sheet, u"salesLinesTotal"_s), u"Строк: 250, итог 600\u00A0000\u00A0₸"_s);
        auto* more = l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s);
        QVERIFY(more);
        QStringList texts;
        for (const QLabel* t : more->findChildren<QLabel*>())
            texts.append(t->text());
        QVERIFY(texts.contains(u"Показано 100 из 250"_s));
        // A double press asks once.
        pressControl(more);
        // Pressed again with no wait for the page in between.
        pressControl(more);
        QTRY_COMPARE(l.sheet->loadedCount(), 200);
        // A count of 200 alone would not rule out a second read of offset 100 still under way, so
        // the offsets are compared after this.
        QVERIFY(l.answered());
        QCOMPARE(l.offsets(), (QStringList{"0", "100"}));
        // Looked up anew, since the earlier pointer is good only if the sheet kept that row after
        // the page came.
        pressControl(l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s));
        // The page from offset 200 has just 50 lines, which brings the count to 250 and ends the
        // paging.
        QTRY_COMPARE(l.sheet->loadedCount(), 250);
        QCOMPARE(l.offsets(), (QStringList{"0", "100", "200"}));
        QTRY_VERIFY(!l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s));
        QVERIFY(l.sheet->list());
        QVERIFY(ReportRowList::lineOf(l.sheet->lineRows().back(), true, true).last);
    }

    // The boundary case: the page is full, yet 100 of 100 lines are loaded, so no more row may
    // appear. A test for a full page alone would wrongly offer another one.
    void exactlyOnePage() {
        Lines l(100);
        QTRY_COMPARE(l.sheet->loadedCount(), 100);
        QTRY_VERIFY(l.sheet->list());
        QVERIFY(!l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s));
    }

    // change holds only the fields that differ from lineOf(1); the other columns are the expected
    // texts.
    void lineTexts_data() {
        QTest::addColumn<QJsonObject>("change");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<QString>("value");
        // lineOf gives 07:05 UTC, which is 12:05 on the same day at UTC+5.
        const QString at = u" · 04.03.2025 12:05"_s;
        QTest::newRow("sale") << Obj{} << u"Заказ № 1001"_s + at
                              << u"Борщ: 2 × 1\u00A0200\u00A0₸ · Достык · Наличные · Доставлен"_s
                              << u"2\u00A0400\u00A0₸"_s;
        // A refund leaves out the dish, quantity and price, and its minus is U+2212, not the
        // hyphen that the server sends.
        QTest::newRow("refund") << Obj{{"kind", "REFUND"}, {"net", "-1500.00"}}
                                << u"Возврат · Заказ № 1001"_s + at << u"Достык · Наличные · Доставлен"_s
                                << u"\u22121\u00A0500\u00A0₸"_s;
        // The size follows the dish name, an empty payments list gets words of its own, and this
        // status is shown as the raw code.
        QTest::newRow("no revenue, size, discount, combo, no payment, other status")
            << Obj{{"kind", "NO_REVENUE"}, {"sizeLabel", "0,5 л"}, {"discount", "100.00"},
                   {"comboPart", true},    {"payments", Arr{}},    {"status", "CANCELLED"}}
            << u"Без выручки · Заказ № 1001"_s + at
            << u"Борщ 0,5 л: 2 × 1\u00A0200\u00A0₸ · скидка строки 100\u00A0₸ · доля комбо · Достык · без оплаты · CANCELLED"_s
            << u"2\u00A0400\u00A0₸"_s;
    }
    // Titles in branch time (UTC+5 here), the parts of the subtitle, the refund's minus.
    void lineTexts() {
        QFETCH(QJsonObject, change);
        QFETCH(QString, title);
        QFETCH(QString, subtitle);
        QFETCH(QString, value);
        Lines l(1);
        QTRY_COMPARE(l.sheet->loadedCount(), 1);
        QJsonObject line = lineOf(1);
        // insert replaces a field such as net and adds one that lineOf lacks, such as sizeLabel.
        for (auto it = change.begin(); it != change.end(); ++it)
            line.insert(it.key(), it.value());
        // Shared by both _line calls below: the keys noted in the first make the second id end in
        // "-2".
        QSet<QString> keys;
        const ReportRow row = l.sheet->_line(SalesLine::fromJson(line), keys);
        QCOMPARE(row.title, title);
        QCOMPARE(*row.subtitle, subtitle);
        QCOMPARE(*row.value, value);
        // The same order, kind and moment again: a key of its own.
        QCOMPARE(l.sheet->_line(SalesLine::fromJson(line), keys).id, row.id + u"-2"_s);
    }

    // A failed page replaces the lines; the summary of the last page stays.
    void failedPage() {
        Lines l;
        QTRY_COMPARE(l.sheet->loadedCount(), 100);
        // Replaces the route once the first page is in, so only the next page fails.
        l.f->server.on("GET", "/api/v1/analytics/sales/lines", FakeResponse::error(500, "INTERNAL_ERROR"));
        pressControl(l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s));
        QTRY_VERIFY(l.sheet->findChild<QWidget*>(u"salesLinesFailed"_s));
        QVERIFY(!l.sheet->list());
        QVERIFY(label(l.sheet, u"salesLinesTotal"_s).startsWith(u"Строк: 250"_s));
    }

    // A line opens its receipt and back shows the lines without reloading.
    void receiptInside() {
        Lines l;
        QTRY_VERIFY(l.sheet->list());
        l.sheet->lineRows().front().onTap();
        QTRY_VERIFY(l.sheet->findChild<OrderReceipt*>());
        QCOMPARE(l.sheet->findChild<OrderReceipt*>()->orderId(), u"o1"_s);
        QWidget* back = nullptr;
        // The assignment sits inside the check so that the retries both wait for the button and
        // keep the pointer to press.
        QTRY_VERIFY((back = visibleNamed(u"salesLinesBack"_s)) != nullptr);
        pressControl(back);
        QTRY_VERIFY(l.sheet->list());
        // Still the one read from offset 0, so going back used the lines already held.
        QCOMPARE(l.offsets(), QStringList{"0"});
    }

    // A new language: the same list takes its lines in the new words and keeps the focus; an open
    // receipt stays and is not read again.
    void aLanguageSwitchKeepsTheSheet() {
        Lines l;
        QTRY_VERIFY(l.sheet->list());
        // Turns null if the list is destroyed, so a list rebuilt during the switch is caught even
        // if it looks the same.
        const QPointer<ReportRowList> list = l.sheet->list();
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        const QString total = label(l.sheet, u"salesLinesTotal"_s);
        const QString more = l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s)->accessibleName();
        QStringList before;
        for (const ReportRow& row : l.sheet->lineRows())
            before << row.title + row.subtitle.value_or(QString()) + row.value.value_or(QString());
        QVERIFY(l.answered());
        const qsizetype sent = l.f->server.requests().size();
        {
            // The braces end this object's life before the second switch below, which goes to the
            // same language.
            const auto language = switchAppLanguage(u"kk"_s);
            QVERIFY(list);
            QCOMPARE(l.sheet->list(), list.data());
            QCOMPARE(QApplication::focusWidget(), list.data());
            QVERIFY(label(l.sheet, u"salesLinesTotal"_s) != total);
            QVERIFY(l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s)->accessibleName() != more);
            QStringList after;
            for (const ReportRow& row : l.sheet->lineRows())
                after << row.title + row.subtitle.value_or(QString()) + row.value.value_or(QString());
            QCOMPARE(after.size(), before.size());
            // Compares the lists as a whole: one changed line is enough to pass.
            QVERIFY(after != before);
        }
        l.sheet->lineRows().front().onTap();
        QTRY_VERIFY(l.sheet->findChild<OrderReceipt*>());
        const QPointer<OrderReceipt> receipt = l.sheet->findChild<OrderReceipt*>();
        QVERIFY(l.answered());
        const qsizetype opened = l.f->server.requests().size();
        // Shows that the receipt did send a request, without which the equal count at the end
        // would prove nothing.
        QVERIFY(opened > sent);
        const auto language = switchAppLanguage(u"kk"_s);
        QVERIFY(l.answered());
        QCOMPARE(l.sheet->findChild<OrderReceipt*>(), receipt.data());
        QCOMPARE(l.f->server.requests().size(), opened);
    }

    // A new theme: the same list keeps the focus, the summary takes the theme's muted colour.
    void aThemeSwitchKeepsTheSheet() {
        Lines l;
        QTRY_VERIFY(l.sheet->list());
        const QPointer<ReportRowList> list = l.sheet->list();
        const QPointer<QLabel> total = l.sheet->findChild<QLabel*>(u"salesLinesTotal"_s);
        const QPointer<TabroListRow> more = l.sheet->findChild<TabroListRow*>(u"salesLinesMore"_s);
        QVERIFY(total && more);
        list->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(list->hasFocus());
        QVERIFY(l.answered());
        const qsizetype sent = l.f->server.requests().size();

        // Lives to the end of the test, so the checks below run under the dark theme.
        const KitScope dark({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        QVERIFY(list && total && more);
        QCOMPARE(l.sheet->list(), list.data());
        QCOMPARE(QApplication::focusWidget(), list.data());
        // The expected colour is read from the label's own theme after the switch, not from a
        // value fixed here.
        QCOMPARE(total->palette().color(QPalette::WindowText), TabroTheme::of(total).neutrals.muted);
        QCOMPARE(l.f->server.requests().size(), sent);
    }

    // Closed with a page, then with a receipt, in flight: nothing resumes into it.
    void closedMidway() {
        {
            // Declared before Lines, so the gate outlives the server whose answer it holds.
            FakeHold gate;
            // The empty request has neither offset nor limit, so this is a page with no items;
            // count 250 plays no part.
            Lines l(250, linesPage(FakeRequest{}, 0).held(gate));
            QVERIFY(gate.waitForRequest());
            // Deleted only after the request has reached the server, so the page is truly in
            // flight. A deleted child leaves its parent, so the window does not delete it again.
            delete l.sheet.data();
            gate.release();
            // Waits for the released answer to get through, so that code resuming into the deleted
            // sheet would run within this test.
            QVERIFY(l.answered());
        }
        {
            Lines l;
            QTRY_VERIFY(l.sheet->list());
            FakeHold gate;
            // Registered before the tap, since the tap is what asks for the receipt.
            l.f->server.on("GET", "/api/v1/orders/o1", FakeResponse::json(Obj{{"id", "o1"}}).held(gate));
            l.sheet->lineRows().front().onTap();
            QVERIFY(gate.waitForRequest());
            delete l.sheet.data();
            gate.release();
            QVERIFY(l.answered());
        }
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp needs its
// meta-object code in the same unit.
TABRO_TEST(SalesLinesTest)
#include "sales_lines_test.moc"
