// The orders list against the fake server: which read wins, further pages and what drops them,
// the search's wait, the filters' queries, the rows as painted, and the error over rows.
#include "orders_fixture.h"
#include "test_main.h"
#include "ui/orders/order_rows.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/states.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// Drives OrdersScreen through its widgets and methods and checks what it then holds, shows and
// asks the server for. A test plants its answers before open(), since opening starts the first
// read. Answers given with queue() are used up one per read, ahead of the standing answer set with
// on(), so the order of planting decides which read gets which page. A held answer stays back
// until release(), which lets a newer read finish before an older one. Final states are compared
// after settled(), so that a late answer has had its chance to do harm.
QStringList idsOf(const QList<Order>& orders) {
    QStringList ids;
    for (const Order& order : orders)
        ids << order.id;
    return ids;
}

// Both ends are included: expectedIds(20, 21) gives o20 and o21, the orders of ordersAnswer(20,
// 2). The second argument is a last number here but a count there.
QStringList expectedIds(int first, int last) {
    QStringList ids;
    for (int i = first; i <= last; ++i)
        ids << QStringLiteral("o%1").arg(i);
    return ids;
}

// Decoded fully, so tests compare readable text. A missing parameter also comes back as an empty
// string, which is why absence is checked with hasQueryItem instead.
QString queryItem(const FakeRequest& request, const QString& name) {
    return request.query.queryItemValue(name, QUrl::FullyDecoded);
}

// The labels come from the control's parameters in segment order and include the count, as in "Все
// 0".
QStringList segmentLabels(const OrdersPage& p) {
    QStringList labels;
    for (const TabroSegment& segment : p.find<TabroSegmented>(u"ordersGroups"_s)->params().segments)
        labels << segment.label;
    return labels;
}

} // namespace

class OrdersScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Two first-page reads answered out of order: the one begun last is shown.
    void newestFirstPageWins() {
        OrdersPage p;
        FakeHold first;
        // The first read would bring o1 to o3 but is held back; the second gets o20 and o21 at
        // once.
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 3)).held(first));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(20, 2)));
        p.open();
        QVERIFY(first.waitForRequest());
        QVERIFY(p.screen->loading());
        QVERIFY(p.shows(u"ordersLoading"_s));
        // Changing the group starts a second first-page read while the first still waits, so from
        // here two answers compete for the list.
        p.screen->setGroup(u"cancelled"_s);
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(idsOf(p.screen->items()), expectedIds(20, 21));
        // The older answer now lands last. If the screen took whatever arrives, three orders would
        // replace the two shown.
        first.release();
        QVERIFY(p.settled());
        QCOMPARE(idsOf(p.screen->items()), expectedIds(20, 21));
        QCOMPARE(p.find<OrderRows>(u"orderRows"_s)->count(), 2);
    }

    // A further page under way when a search begins is dropped: its spinner goes, and the next
    // scroll reads on from the new first page.
    void searchDropsFurtherPage() {
        OrdersPage p;
        // The answers in turn: the first page, the further page that is held, the first page of
        // the search, and a standing answer for the scroll after it.
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 50, u"c1"_s)));
        FakeHold further;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(51, 50, u"c2"_s)).held(further));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(200, 50, u"c9"_s)));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(300, 5)));
        p.open();
        QTRY_COMPARE(p.screen->items().size(), 50);
        p.scrollToEnd();
        QVERIFY(further.waitForRequest());
        QCOMPARE(queryItem(p.lastRead(), u"cursor"_s), u"c1"_s);
        // Only the cursor marks a further page; the counts are asked for with a first page.
        QVERIFY(!p.lastRead().query.hasQueryItem(u"counts"_s));
        QVERIFY(p.screen->loadingMore());
        QTRY_VERIFY(p.shows(u"ordersLoadingMore"_s));

        auto* search = p.find<QLineEdit>(u"ordersSearch"_s);
        typeInto(search, u"12"_s);
        // Enter has to start the read by itself, because the held wait does not fire unless the
        // test tells it to.
        QTest::keyClick(search, Qt::Key_Return);
        // Checked without waiting: the further page is given up when the search begins, not when
        // its answer comes.
        QVERIFY(!p.screen->loadingMore());
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(queryItem(p.lastRead(), u"q"_s), u"12"_s);
        // The dropped page now answers with o51 to o100 and cursor c2. Neither may reach the list,
        // which keeps o200 to o249 and c9.
        further.release();
        QVERIFY(p.settled());
        QCOMPARE(idsOf(p.screen->items()), expectedIds(200, 249));
        QCOMPARE(p.screen->nextCursor(), std::optional(u"c9"_s));
        QVERIFY(!p.shows(u"ordersLoadingMore"_s));

        // waitForRequest takes a total, so the reads so far are counted before scrolling. The new
        // read must carry both the search text and the search's own cursor.
        const int before = p.reads();
        p.scrollToEnd();
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, before + 1));
        QCOMPARE(queryItem(p.lastRead(), u"cursor"_s), u"c9"_s);
        QCOMPARE(queryItem(p.lastRead(), u"q"_s), u"12"_s);
        // The 50 orders of the search and the 5 of the standing answer.
        QTRY_COMPARE(p.screen->items().size(), 55);
    }

    // New orders came meanwhile: a page that repeats listed orders adds only the others, in
    // its order.
    void repeatedPageAddsOnlyNewOrders() {
        OrdersPage p;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 50, u"c1"_s)));
        // This page holds o47 to o56. The first four are already listed, so six are added and 50
        // becomes 56; appending blindly would give 60.
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(47, 10)));
        p.open();
        QTRY_COMPARE(p.screen->items().size(), 50);
        p.scrollToEnd();
        QTRY_COMPARE(p.screen->items().size(), 56);
        QCOMPARE(idsOf(p.screen->items()), expectedIds(1, 56));
        QCOMPARE(p.find<OrderRows>(u"orderRows"_s)->count(), 56);
        QVERIFY(!p.screen->nextCursor());
        // The last page: scrolling reads nothing more.
        const int reads = p.reads();
        p.scrollToEnd();
        // A scroll bar already at its end emits nothing when set to its maximum again, so the
        // further-page call is also made directly. Without a cursor it must send nothing.
        p.screen->_more();
        QVERIFY(p.settled());
        QCOMPARE(p.reads(), reads);
    }

    // Answers without items, cursor or counts; counts the server sent out of range.
    void missingAndBadMembers() {
        OrdersPage p;
        // An empty object must read as an empty list with no further page, not as a failure.
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(QJsonObject{}));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(QJsonObject{{"items", QJsonArray{sampleOrder(1)}}}));
        p.open();
        QTRY_VERIFY(!p.screen->loading());
        QVERIFY(p.screen->items().isEmpty());
        QVERIFY(p.shows(u"ordersEmpty"_s));
        QVERIFY(!p.shows(u"ordersFooter"_s));
        QCOMPARE(p.find<TabroEmpty>({})->titleLabel()->text(), Strings::of().delivery().noOrdersInPeriod());
        // Either a missing text label or a hidden one passes; what matters is that only the title
        // is seen.
        QVERIFY(!p.find<TabroEmpty>({})->textLabel() || !p.find<TabroEmpty>({})->textLabel()->isVisibleTo(p.window.get()));
        // Missing counts show as zeros, and the segments stay in place.
        QCOMPARE(segmentLabels(p), (QStringList{u"Все 0"_s, u"В работе 0"_s, u"Отменены 0"_s}));

        // The list already stands on "all", yet setting the group again reads again, which fetches
        // the second answer.
        p.screen->setGroup(u"all"_s);
        QTRY_COMPARE(p.screen->items().size(), 1);
        QVERIFY(p.shows(u"ordersFooter"_s));
        const QString footer = p.find<QLabel>(u"ordersFooter"_s)->text();
        QVERIFY2(!footer.contains(Strings::of().delivery().ordersMoreOnScroll()), qPrintable(footer));
        // The first number counts the rows held, the second comes from the server's counts, which
        // this answer lacks. One order is therefore shown as 1 of 0.
        QVERIFY(footer.startsWith(u"Показано 1 из 0 · "_s));

        // Bad entries are dropped one by one without spoiling the rest. 1e30 does not fit qint64,
        // -4 is negative, 2.5 is not whole, "7" is a string and the last entry has no status, so
        // three of the eight remain.
        const QJsonObject counts{
            {"statusCounts", QJsonArray{QJsonObject{{"status", "NEW"}, {"count", 2}},
                                        QJsonObject{{"status", "COOKING"}, {"count", 1200}},
                                        QJsonObject{{"status", "CANCELLED"}, {"count", 3}},
                                        QJsonObject{{"status", "COMPLETED"}, {"count", 1e30}},
                                        QJsonObject{{"status", "DELIVERED"}, {"count", -4}},
                                        QJsonObject{{"status", "RETURNED"}, {"count", 2.5}},
                                        QJsonObject{{"status", "ACCEPTED"}, {"count", "7"}},
                                        QJsonObject{{"count", 9}}}}};
        const QHash<QString, qint64> read = OrderListPage::fromJson(counts).statusCounts;
        QCOMPARE(read, (QHash<QString, qint64>{{u"NEW"_s, 2}, {u"COOKING"_s, 1200}, {u"CANCELLED"_s, 3}}));
    }

    // The search waits for the wait to run out; what is then unchanged reads nothing, and
    // Enter always reads.
    void searchWaits() {
        OrdersPage p;
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 2)));
        p.open();
        QTRY_VERIFY(!p.screen->loading());
        QCOMPARE(p.reads(), 1);
        auto* search = p.find<QLineEdit>(u"ordersSearch"_s);

        typeInto(search, u"12"_s);
        QTest::keyClick(search, Qt::Key_Backspace);
        QTest::keyClick(search, Qt::Key_Backspace);
        // Two typed characters and two deletions: each change of the text restarts the wait.
        QCOMPARE(p.wait->restarts, 4);
        QVERIFY(p.wait->pending());
        // The text is empty again, as it was for the first read, so the wait runs out without a
        // request.
        p.wait->fireNow();
        QVERIFY(p.settled());
        QCOMPARE(p.reads(), 1);

        typeInto(search, u"12"_s);
        // Typing alone sends nothing; the read goes out when the wait fires.
        QCOMPARE(p.reads(), 1);
        p.wait->fireNow();
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 2));
        QCOMPARE(queryItem(p.lastRead(), u"q"_s), u"12"_s);
        QTRY_VERIFY(!p.screen->loading());

        // The text is compared after trimming, so "  12 " equals the "12" last read and causes no
        // request.
        search->setText(u"  12 "_s);
        p.wait->fireNow();
        QVERIFY(p.settled());
        QCOMPARE(p.reads(), 2);

        // Enter reads even though the text is unchanged, and must leave no wait running that could
        // start another search.
        QTest::keyClick(search, Qt::Key_Return);
        QVERIFY(!p.wait->pending());
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 3));
        QCOMPARE(queryItem(p.lastRead(), u"q"_s), u"12"_s);

        // The clear button empties the field and waits again; the empty text reads all.
        QAction* clear = p.find<QAction>(u"ordersSearchClear"_s);
        QVERIFY(clear->isVisible());
        QCOMPARE(clear->toolTip(), Strings::of().delivery().clearSearch());
        clear->trigger();
        // The field and the button change at once, while the read is left to the wait.
        QVERIFY(search->text().isEmpty() && !clear->isVisible() && p.wait->pending());
        p.wait->fireNow();
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 4));
        // An empty search leaves q out instead of sending it empty.
        QVERIFY(!p.lastRead().query.hasQueryItem(u"q"_s));
    }

    // Each filter reads the first page again with its query; "all" sends no status.
    void filters() {
        OrdersPage p;
        p.f->server.on("GET", "/api/v1/payment-types",
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "pt-cash"}, {"name", "Наличные"}},
                                                                           QJsonObject{{"id", "pt-kaspi"}, {"name", "Kaspi QR"}}}}}));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 2)));
        p.open();
        QTRY_VERIFY(!p.screen->loading());
        QVERIFY(p.f->server.waitForRequest("GET", "/api/v1/payment-types"));
        // Active types only.
        QVERIFY(!p.f->server.requests("GET", "/api/v1/payment-types").first().query.hasQueryItem(u"includeInactive"_s));
        // The payment select depends on an answer of its own, so it may appear later than the rows
        // and has to be waited for.
        QTRY_VERIFY(p.shows(u"ordersPayment"_s));
        QCOMPARE(queryItem(p.lastRead(), u"counts"_s), u"true"_s);
        QVERIFY(!p.lastRead().query.hasQueryItem(u"status"_s));

        pressControl(p.find(u"ordersGroup-cancelled"_s));
        // The numbers given to waitForRequest are totals: the opening read is 1, and each filter
        // change below adds one, up to 5.
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 2));
        QCOMPARE(queryItem(p.lastRead(), u"status"_s), u"CANCELLED"_s);
        // The load is let finish before the next control is pressed, so that lastRead belongs to
        // the step being checked.
        QTRY_VERIFY(!p.screen->loading());
        pressControl(p.find(u"ordersGroup-all"_s));
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 3));
        QVERIFY(!p.lastRead().query.hasQueryItem(u"status"_s));
        QTRY_VERIFY(!p.screen->loading());

        // QComboBox sends activated only for a user's choice, not for setCurrentIndex, so the
        // signal is emitted by hand after the index is set.
        const auto choose = [](TabroSelect* select, const QString& shown) {
            QComboBox* combo = select->combo();
            const int at = combo->findText(shown);
            QVERIFY2(at >= 0, qPrintable(shown));
            combo->setCurrentIndex(at);
            Q_EMIT combo->activated(at);
        };
        choose(p.find<TabroSelect>(u"ordersChannel"_s), u"Приложение"_s);
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 4));
        QCOMPARE(queryItem(p.lastRead(), u"source"_s), u"APP"_s);
        QTRY_VERIFY(!p.screen->loading());
        choose(p.find<TabroSelect>(u"ordersPayment"_s), u"Kaspi QR"_s);
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 5));
        QCOMPARE(queryItem(p.lastRead(), u"paymentTypeId"_s), u"pt-kaspi"_s);
        // The filters add up: choosing a payment type keeps the channel chosen before it.
        QCOMPARE(queryItem(p.lastRead(), u"source"_s), u"APP"_s);
    }

    void noPaymentTypesNoPaymentSelect() {
        OrdersPage p;
        p.f->server.on("GET", "/api/v1/payment-types", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 2)));
        p.open();
        QVERIFY(p.f->server.waitForRequest("GET", "/api/v1/payment-types"));
        // All answers must be in before the select's absence means anything; checked earlier, it
        // could pass merely because the types had not arrived.
        QVERIFY(p.settled());
        QVERIFY(p.shows(u"ordersChannel"_s));
        QVERIFY(!p.shows(u"ordersPayment"_s));
    }

    // Each time in its own branch's zone (Asia/Almaty was UTC+6 until March 2024, Asia/Aqtau
    // UTC+5): only hours and minutes for one day, with day and month for longer periods.
    void rowsInTheirBranchesZones() {
        // Built by hand because the clock, the rights and the two branches have to be in place
        // before signing in. The page then takes the fixture over, so later lines reach it as p.f.
        auto f = std::make_unique<ControllerFixture>();
        // A fixed clock makes TODAY 20 February 2024, which falls before the change of Almaty's
        // offset.
        f->controller->viewClock = [] { return QDateTime(QDate(2024, 2, 20), QTime(12, 0), QTimeZone(5 * 3600)); };
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray{"refund.create"});
        f->server.on("GET", "/api/v1/me", FakeResponse::json(me));
        f->server.on("GET", "/api/v1/restaurants",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{branchJson("r2", "Достык", "c1", "Asia/Almaty"),
                                                                         branchJson("r4", "Актау", "c3", "Asia/Aqtau")}}}));
        awaitTask(f->signIn());
        f->controller->setPeriod(ViewPeriod::of(u"TODAY"_s));
        OrdersPage p(std::move(f));
        QJsonObject almaty = sampleOrder(1);
        almaty.insert("createdAt", "2024-02-20T06:30:00Z");
        // An order with gaps: an unknown status, no channel, an empty name and no phone. The row
        // still gets a chip and a channel text, and the name and phone drop out without leaving
        // separators.
        QJsonObject aqtau = sampleOrder(2, u"ON_HOLD"_s, u"r4"_s);
        aqtau.insert("createdAt", "2024-02-20T06:30:00Z");
        aqtau.insert("source", QJsonValue());
        aqtau.insert("customerName", "");
        aqtau.insert("customerPhone", QJsonValue());
        // The training mark wins over the cancelled status in the chip, and a time that cannot be
        // parsed is left out of the title.
        QJsonObject training = sampleOrder(3, u"CANCELLED"_s);
        training.insert("training", true);
        training.insert("createdAt", "not a time");
        QJsonObject cancelled = sampleOrder(4, u"CANCELLED"_s);
        // The amount is a JSON number here and a string in sampleOrder; both must be read.
        cancelled.insert("total", 990.5);
        p.f->server.on("GET", kOrdersPath,
                       FakeResponse::json(QJsonObject{{"items", QJsonArray{almaty, aqtau, training, cancelled}}}));
        p.open();
        QTRY_VERIFY(!p.screen->loading());
        auto* rows = p.find<OrderRows>(u"orderRows"_s);
        QCOMPARE(rows->count(), 4);
        const auto& r = rows->rows();
        // 06:30 UTC is 12:30 at UTC+6. The same moment in the next row is 11:30 at UTC+5, so a
        // single zone for the whole list would fail one of the two.
        QCOMPARE(r[0].title, u"№ 1001 · 12:30"_s);
        QCOMPARE(r[0].subtitle, u"Сайт · Доставка · Айдана · +7 701 123 45 67"_s);
        // The spaces inside an amount are no-break ones, written as escapes because they look like
        // plain spaces. A zero fraction is not shown, whereas 990.5 below gets two digits.
        QCOMPARE(r[0].amount, u"2\u00A0500\u00A0₸"_s);
        QCOMPARE(r[0].chip, u"Выдан"_s);
        QCOMPARE(r[0].tone, TabroStatus::success);
        QCOMPARE(r[1].title, u"№ 1002 · 11:30"_s);
        QCOMPARE(r[1].subtitle, u"Другой канал · Доставка"_s);
        QCOMPARE(r[1].chip, u"Статус уточняется"_s);
        QCOMPARE(r[1].tone, TabroStatus::attention);
        QCOMPARE(r[2].title, u"№ 1003"_s);
        QCOMPARE(r[2].chip, u"Учебный"_s);
        QCOMPARE(r[2].tone, TabroStatus::attention);
        QCOMPARE(r[3].chip, u"Отменён"_s);
        QCOMPARE(r[3].tone, TabroStatus::problem);
        QCOMPARE(r[3].amount, u"990,50\u00A0₸"_s);

        // A period of several days reads the list again and shows the day.
        p.f->controller->setPeriod(ViewPeriod::of(u"DAYS_7"_s));
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath, 2));
        QTRY_VERIFY(!p.screen->loading());
        // Seven days with today among them: 14 to 20 February.
        QCOMPARE(queryItem(p.lastRead(), u"from"_s), u"2024-02-14"_s);
        QCOMPARE(rows->rows()[0].title, u"№ 1001 · 20 февраля, 12:30"_s);
        QCOMPARE(rows->rows()[1].title, u"№ 1002 · 20 февраля, 11:30"_s);

        // A tap marks the row and opens the order's card, which reads the order.
        p.f->server.on("GET", kOrdersPath + u"/o2"_s, FakeResponse::json(aqtau));
        // OrderRows holds its rows in one widget, so the click is aimed at the rectangle of the
        // row with index 1, which is o2.
        QTest::mouseClick(rows, Qt::LeftButton, {}, rows->rowRect(1).center());
        QCOMPARE(p.screen->selectedId(), std::optional(u"o2"_s));
        QVERIFY(rows->rows()[1].selected && !rows->rows()[0].selected);
        QVERIFY(p.f->server.waitForRequest("GET", kOrdersPath + u"/o2"_s));
        QTRY_VERIFY(visibleNamed(u"card-o2"_s));
    }

    // A failed first page shows the error in place of the rows it keeps; retry brings them back.
    void errorOverRowsThenRetry() {
        OrdersPage p;
        // In turn: a good first page with a cursor, a failure for the change of group, and a
        // standing answer for the retry.
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 3, u"c1"_s)));
        p.f->server.queue("GET", kOrdersPath, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой"));
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(7, 2)));
        p.open();
        QTRY_COMPARE(p.screen->items().size(), 3);
        QVERIFY(p.shows(u"orderRows"_s) && p.shows(u"ordersFooter"_s));
        p.screen->setGroup(u"active"_s);
        QTRY_VERIFY(p.screen->error());
        QVERIFY(p.shows(u"ordersError"_s));
        QVERIFY(!p.shows(u"orderRows"_s));
        QVERIFY(!p.shows(u"ordersFooter"_s));
        // The rows are hidden, not cleared: the failed read leaves both the orders and their
        // cursor as they were.
        QCOMPARE(idsOf(p.screen->items()), expectedIds(1, 3));
        QCOMPARE(p.screen->nextCursor(), std::optional(u"c1"_s));
        // No red message besides: the failure stands in the list.
        QVERIFY(!visibleNamed(u"errorText"_s));
        QCOMPARE(p.find<TabroLoadError>({})->textLabel()->text(), u"Заказы не загрузились"_s);

        pressControl(p.find(u"ordersRetry"_s));
        QTRY_VERIFY(!p.screen->loading());
        QVERIFY(!p.screen->error());
        // The retry's answer replaces the kept rows; it is not added to them.
        QCOMPARE(idsOf(p.screen->items()), expectedIds(7, 8));
        QVERIFY(p.shows(u"orderRows"_s) && !p.shows(u"ordersError"_s));
    }

    // Closed with its first page and a further page under way: nothing reaches the gone screen.
    void closedMidLoad() {
        OrdersPage p;
        p.f->server.queue("GET", kOrdersPath, FakeResponse::json(ordersAnswer(1, 50, u"c1"_s)));
        FakeHold gate;
        // One held standing answer serves every read after the first, so both the further page and
        // the new first page stop at the same gate.
        p.f->server.on("GET", kOrdersPath, FakeResponse::json(ordersAnswer(51, 50)).held(gate));
        p.open();
        QTRY_COMPARE(p.screen->items().size(), 50);
        p.scrollToEnd();
        QVERIFY(gate.waitForRequest());
        p.screen->setGroup(u"active"_s);
        // The dropped further page still has its request waiting at the server, so together with
        // the group's read there are two.
        QTRY_COMPARE(gate.waiting(), 2);
        // Deleted while both reads wait. The page's QPointer turns null here, so nothing after
        // this line may go through p.screen.
        delete p.screen;
        // Both answers now come with no screen to take them; code that resumed and touched its
        // members would use freed memory.
        gate.release();
        QVERIFY(p.settled());
    }
};

TABRO_TEST(OrdersScreenTest)
#include "orders_screen_test.moc"
