// The orders page's frame against the fake server: the quiet refresh (what it asks, what it
// keeps, when it is skipped or dropped), the automatic selection and the card beside or in
// place of the list, and the page closed with a refresh under way.
#include "../orders/orders_fixture.h"
#include "app_language.h"
#include "async/spawn.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/orders/order_card.h"
#include "ui/orders/order_rows.h"
#include "ui/orders/refund_dialog.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QTest>

namespace {

QStringList ids(const QString& prefix, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i)
        out << prefix + QString::number(i);
    return out;
}

QStringList idsOf(const QList<Order>& orders) {
    QStringList out;
    for (const Order& order : orders)
        out << order.id;
    return out;
}

QJsonObject page(const QStringList& orderIds, const QString& next = {}) {
    QJsonArray items;
    for (const QString& id : orderIds) {
        QJsonObject order = sampleOrder(0);
        order.insert("id", id);
        items.append(order);
    }
    return QJsonObject{
        {"items", items},
        {"nextCursor", next.isEmpty() ? QJsonValue() : QJsonValue(next)},
        {"statusCounts", QJsonArray{QJsonObject{{"status", "COMPLETED"}, {"count", orderIds.size()}}}}};
}

QString queryItem(const FakeRequest& request, const QString& name) {
    return request.query.queryItemValue(name, QUrl::FullyDecoded);
}

std::optional<QString> selected(const OrdersPage& p) {
    return p.screen->selectedId();
}

} // namespace

class OrdersFrameTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The refresh asks for as many as are listed (50 to 200) and keeps every order listed
    // after the last one its page holds again; the cursor is its own only when none stayed.
    void refresh_data() {
        QTest::addColumn<int>("listed");
        QTest::addColumn<int>("fresh");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("kept");
        QTest::addColumn<QString>("cursor");
        QTest::newRow("30 listed") << 30 << 0 << 50 << 30 << u"c-new"_s;
        QTest::newRow("120 listed") << 120 << 0 << 120 << 120 << u"c-new"_s;
        QTest::newRow("260 listed") << 260 << 0 << 200 << 260 << u"c-old"_s;
        QTest::newRow("260 listed, 5 new") << 260 << 5 << 200 << 260 << u"c-old"_s;
        QTest::newRow("120 listed, 5 new") << 120 << 5 << 120 << 120 << u"c-old"_s;
    }
    void refresh() {
        QFETCH(int, listed);
        QFETCH(int, fresh);
        QFETCH(int, limit);
        QFETCH(int, kept);
        QFETCH(QString, cursor);
        OrdersPage p;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, listed), u"c-old"_s)));
        // The server's newest orders first, then as many listed ones as the page has room for.
        const int old = std::min(listed, limit - fresh);
        const QStringList answered = ids(u"n"_s, 1, fresh) + ids(u"o"_s, 1, old);
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(answered, u"c-new"_s)));
        p.open(800);
        QTRY_COMPARE(p.screen->items().size(), listed);
        awaitTask(p.screen->_refresh());
        const FakeRequest sent = p.lastRead();
        QCOMPARE(queryItem(sent, u"limit"_s), QString::number(limit));
        QVERIFY(!sent.query.hasQueryItem(u"cursor"_s));
        QCOMPARE(queryItem(sent, u"counts"_s), u"true"_s);
        QCOMPARE(idsOf(p.screen->items()), answered + ids(u"o"_s, old + 1, kept));
        QCOMPARE(p.screen->nextCursor(), std::optional(cursor));
        QCOMPARE(p.screen->counts().value(u"COMPLETED"_s), qint64(answered.size()));
        QCOMPARE(p.find<OrderRows>(u"orderRows"_s)->count(), int(p.screen->items().size()));
    }

    // Skipped while a first page loads; dropped when a filter changed meanwhile; silent when
    // it fails.
    void refreshSkippedDroppedAndSilent() {
        OrdersPage p;
        FakeHold first;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 3))).held(first));
        p.open(800);
        QVERIFY(first.waitForRequest());
        awaitTask(p.screen->_refresh());
        QCOMPARE(p.reads(), 1);
        first.release();
        QTRY_VERIFY(!p.screen->loading());

        FakeHold late;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"x"_s, 1, 9))).held(late));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"c"_s, 1, 2))));
        spawn(p.screen->_refresh(), u"refresh"_s);
        QVERIFY(late.waitForRequest());
        p.screen->setGroup(u"cancelled"_s);
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(idsOf(p.screen->items()), ids(u"c"_s, 1, 2));
        late.release();
        QVERIFY(p.settled());
        QCOMPARE(idsOf(p.screen->items()), ids(u"c"_s, 1, 2));

        p.f->server.queue("GET", kOrdersPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        awaitTask(p.screen->_refresh());
        QCOMPARE(idsOf(p.screen->items()), ids(u"c"_s, 1, 2));
        QVERIFY(!p.screen->error());
        QVERIFY(!visibleNamed(u"errorText"_s));
    }

    // On a wide page the first order is chosen once per first page, never by a refresh;
    // changes of filter, search and period choose again.
    void automaticSelection() {
        OrdersPage p;
        p.f->server.on("GET", u"/api/v1/orders/*"_s, FakeResponse::json(sampleOrder(1)));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))));
        p.f->server.queue("GET", kOrdersPath,
                          FakeResponse::json(page(ids(u"n"_s, 1, 2) + ids(u"o"_s, 1, 5))));
        p.open(1000);
        QTRY_COMPARE(selected(p), std::optional(u"o1"_s));
        QTRY_VERIFY(p.find<OrderCard>(u"card-o1"_s));
        QCOMPARE(p.screen->masterDetail()->isSideBySide(), true);
        awaitTask(p.screen->_refresh());
        QCOMPARE(p.screen->items().first().id, u"n1"_s);
        QCOMPARE(selected(p), std::optional(u"o1"_s));
        QVERIFY(p.find<OrderCard>(u"card-o1"_s));

        // The user's choice stands until the list is read anew.
        p.screen->select(u"o3"_s);
        QTRY_VERIFY(p.find<OrderCard>(u"card-o3"_s));
        QTRY_VERIFY(!p.find<OrderCard>(u"card-o1"_s));

        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"c"_s, 1, 2))));
        p.screen->setGroup(u"cancelled"_s);
        QCOMPARE(selected(p), std::nullopt);
        QTRY_COMPARE(selected(p), std::optional(u"c1"_s));

        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"s"_s, 1, 2))));
        typeInto(p.find<QLineEdit>(u"ordersSearch"_s), u"Айдана"_s);
        p.wait->fireNow();
        QTRY_COMPARE(selected(p), std::optional(u"s1"_s));

        // The period changed in the view bar: the card goes at once, the list is read again.
        FakeHold period;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"d"_s, 1, 2))).held(period));
        p.f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
        QVERIFY(period.waitForRequest());
        QCOMPARE(selected(p), std::nullopt);
        QTRY_VERIFY(!p.find<OrderCard>());
        QVERIFY(p.shows(u"ordersPlaceholder"_s));
        period.release();
        QTRY_COMPARE(selected(p), std::optional(u"d1"_s));
    }

    // The placeholder is out of the frame while a card shows; it comes back in the language
    // switched to meanwhile.
    void thePlaceholderComesBackInTheNewLanguage() {
        OrdersPage p;
        p.f->server.on("GET", u"/api/v1/orders/*"_s, FakeResponse::json(sampleOrder(1)));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 2))));
        p.open(1000);
        QTRY_VERIFY(p.find<OrderCard>(u"card-o1"_s));
        QVERIFY(!p.shows(u"ordersPlaceholder"_s));
        const auto kazakh = switchAppLanguage(u"kk"_s);
        FakeHold period;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"d"_s, 1, 2))).held(period));
        p.f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
        QVERIFY(period.waitForRequest());
        QTRY_VERIFY(p.shows(u"ordersPlaceholder"_s));
        QStringList words;
        for (const QLabel* label : p.find(u"ordersPlaceholder"_s)->findChildren<QLabel*>())
            words << label->text();
        QVERIFY2(words.contains(stringsFor(u"kk"_s).delivery().chooseOrder()), qPrintable(words.join(u" | "_s)));
        period.release();
        QTRY_COMPARE(selected(p), std::optional(u"d1"_s));
    }

    // 999 pixels: the list alone, nothing chosen; a chosen order replaces it until back.
    void narrowPage() {
        OrdersPage p;
        p.f->server.on("GET", u"/api/v1/orders/*"_s, FakeResponse::json(sampleOrder(2)));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))));
        p.open(999);
        QTRY_VERIFY(!p.screen->loading());
        QCoreApplication::processEvents();
        QVERIFY(!p.screen->masterDetail()->isSideBySide());
        QCOMPARE(selected(p), std::nullopt);
        QVERIFY(p.shows(u"ordersList"_s));

        auto* rows = p.find<OrderRows>(u"orderRows"_s);
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(1).center());
        QTRY_COMPARE(selected(p), std::optional(u"o2"_s));
        QTRY_VERIFY(p.shows(u"card-o2"_s));
        QVERIFY(!p.shows(u"ordersList"_s));
        QVERIFY(p.shows(u"masterBack"_s));
        QCOMPARE(p.find<TabroRoundButton>(u"masterBack"_s)->toolTip(), u"Назад"_s);
        bool caption = false;
        for (const QLabel* label : p.window->findChildren<QLabel*>())
            caption = caption || (label->isVisibleTo(p.window.get()) && label->text() == u"К заказам"_s);
        QVERIFY(caption);
        pressControl(p.find(u"masterBack"_s));
        QTRY_COMPARE(selected(p), std::nullopt);
        QTRY_VERIFY(p.shows(u"ordersList"_s));
        QTRY_VERIFY(!p.find<OrderCard>());
    }

    // The list beside the card: (width − 64) / 2 held to 380 … 620.
    void masterWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("master");
        QTest::newRow("1000") << 1000 << 468;
        QTest::newRow("narrowest") << 700 << 380;
        QTest::newRow("widest") << 1600 << 620;
    }
    void masterWidth() {
        QFETCH(int, width);
        QFETCH(int, master);
        QCOMPARE(OrdersScreen::masterWidth(width), master);
    }

    // The timer refreshes quietly at its period; a refund made in the card refreshes too.
    void refreshedByTimerAndCard() {
        {
            OrdersPage p;
            p.f->server.on("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))));
            p.open(800, 900, std::chrono::milliseconds(20));
            QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 3));
            QCOMPARE(queryItem(p.lastRead(), u"limit"_s), u"50"_s);
            QVERIFY(!p.lastRead().query.hasQueryItem(u"cursor"_s));
        }
        OrdersPage p;
        QJsonObject paid = sampleOrder(1);
        paid.insert("payments", QJsonArray{QJsonObject{{"id", "p1"},
                                                       {"status", "SUCCEEDED"},
                                                       {"method", "CASH"},
                                                       {"amount", "2500.00"},
                                                       {"refunded", "0.00"}}});
        paid.insert("items", QJsonArray{QJsonObject{
                                 {"id", "l1"}, {"name", "Плов"}, {"quantity", 1}, {"lineTotal", "2500.00"}}});
        p.f->server.on("GET", kOrdersPath + u"/o1"_s, FakeResponse::json(paid));
        p.f->server.on("POST", kOrdersPath + u"/o1/refunds/batch"_s, FakeResponse::json(paid));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))));
        // The timer stays out of it: only the card's change may read the list again.
        p.open(1000, 900, std::chrono::hours(1));
        QTRY_VERIFY(p.shows(u"refundOrder"_s));
        const int reads = p.reads();
        pressControl(p.find(u"refundOrder"_s));
        QTRY_VERIFY(p.find<RefundDialog>());
        typeInto(p.find<QLineEdit>(u"refundReason"_s), u"Холодное"_s);
        pressControl(p.find(u"refundSubmit"_s));
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, reads + 1));
        QTRY_COMPARE(MessageArea::of(p.window.get())->shown()->text, u"Возврат проведён"_s);
        QVERIFY(p.settled());
        QCOMPARE(selected(p), std::optional(u"o1"_s));
    }

    // Closed with a refresh under way, and with the card's read under way.
    void closedMidRefresh() {
        OrdersPage p;
        FakeHold card;
        p.f->server.on("GET", u"/api/v1/orders/*"_s, FakeResponse::json(sampleOrder(1)).held(card));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))));
        FakeHold refresh;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(page(ids(u"o"_s, 1, 5))).held(refresh));
        p.open(1000);
        QVERIFY(card.waitForRequest());
        spawn(p.screen->_refresh(), u"refresh"_s);
        QVERIFY(refresh.waitForRequest());
        delete p.screen;
        refresh.release();
        card.release();
        QVERIFY(p.settled());
    }
};

TABRO_TEST(OrdersFrameTest)
#include "orders_frame_test.moc"
