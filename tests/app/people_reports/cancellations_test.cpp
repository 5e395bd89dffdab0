// The cancellations report through the fake server: the heading, the reason keys and colours,
// a reason's orders in the dialog and on to the order's card, the spreadsheet, failures and
// closes while reading.
#include "people_fixture.h"
#include "test_main.h"
#include "ui/common/message_area.h"
#include "ui/orders/order_card_dialog.h"

using namespace people;

namespace {

const QString kOrders = u"/api/v1/reports/cancellations/orders"_s;

// The fixture comes back before any screen exists, so a test can still add routes or change the
// filter. Shown then takes it by std::move, which leaves the caller's f null: from there on the
// server is reached through s.server().
std::unique_ptr<ControllerFixture> withCancels(const Obj& answer) {
    auto f = reportsFixture();
    f->server.on("GET", "/api/v1/reports/cancellations", FakeResponse::json(answer));
    return f;
}

bool hasLabel(const QWidget* root, const QString& text) {
    for (const QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text)
            return true;
    return false;
}

// Looks through every widget of the application by object name, so it needs no pointer to the
// screen. Null means no such dialog exists, which the tests use both to wait for it and to wait
// for its end.
TabroDialogFrame* dialog() {
    for (QWidget* w : QApplication::allWidgets())
        if (auto* frame = qobject_cast<TabroDialogFrame*>(w); frame && frame->objectName() == u"cancelOrders")
            return frame;
    return nullptr;
}

} // namespace

class CancellationsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }
    // Runs after a failed test too. A failed QVERIFY returns at once and can leave the dialog
    // open, and dialog() would then find it in the next test.
    void cleanup() {
        if (TabroDialogFrame* frame = dialog())
            TabroRoute::of(frame)->dismiss();
    }

    void emptyRowsKeepTheTotalsAndSendNoChannel() {
        auto f = withCancels(Obj{{"orders", 21}, {"amount", "1500.50"}, {"rows", Arr{}}});
        // The channel is set before the screen is built, so the very first load runs with it.
        // Without a channel in the filter, the check below that none is sent would prove nothing.
        ReportFilter withChannel = reportFilterOf(*f->controller).value();
        withChannel.channel = u"delivery"_s;
        reportFilterOf(*f->controller).setValue(withChannel);
        Shown<CancellationsReport> s(std::move(f));
        QVERIFY(s.loaded());
        QTRY_VERIFY(s.screen->table() && s.screen->table()->emptyLabel());
        QCOMPARE(s.screen->table()->emptyLabel()->text(), u"За период отмен нет"_s);
        // With no rows to add up, the totals come from the answer's own orders and amount. 21
        // takes the singular word, and 1500.50 is rounded to whole tenge, 1 501.
        QVERIFY(hasLabel(s.window.get(), u"Всего 21 заказ на 1\u00A0501\u00A0₸. Причина открывает заказы"_s));
        const FakeRequest sent = s.server().requests("GET", "/api/v1/reports/cancellations").last();
        QVERIFY(!sent.query.hasQueryItem(u"channel"_s));
        QVERIFY(sent.query.hasQueryItem(u"from"_s) && sent.query.hasQueryItem(u"to"_s));
    }

    void reasonKeysKindsAndColours() {
        auto f = withCancels(cancelsAnswer());
        f->server.on("GET", kOrders, FakeResponse::json(Obj{{"items", Arr{}}}));
        Shown<CancellationsReport> s(std::move(f));
        QVERIFY(s.loaded());
        const auto& rows = s.rows(s.screen->table());
        QStringList ids;
        for (const ReportRow& r : rows)
            ids << r.id;
        // The row id is built from the reason's id, else its code, else "none". A second row with
        // neither gets "-2", which keeps the ids distinct.
        QCOMPARE(ids, (QStringList{"cancel-cr1", "cancel-LATE", "cancel-none", "cancel-none-2"}));
        const TabroTheme& th = TabroTheme::of(s.screen);
        QCOMPARE(rows[0].cells[1].text, u"без списания"_s);
        // Colours are compared through rgba(), because QColor's own comparison also takes in the
        // colour spec.
        QCOMPARE(rows[0].cells[1].color->rgba(), th.neutrals.muted.rgba());
        QCOMPARE(rows[1].cells[1].text, u"со списанием"_s);
        QCOMPARE(rows[1].cells[1].color->rgba(), th.status(TabroStatus::problem).foreground.rgba());
        QCOMPARE(rows[2].cells[1].text, u"гость, агрегатор или закрытие дня"_s);
        QCOMPARE(rows[2].cells[1].color->rgba(), th.neutrals.muted.rgba());
        QCOMPARE(rows[3].cells[3].text, u"нет"_s);
        QCOMPARE(*rows[1].subtitle, u"2 заказа · со списанием"_s);
        // Neither key: asked for with neither; an empty list opens the dialog for 0 orders.
        rows[2].onTap();
        QVERIFY(s.server().waitForRequest("GET", kOrders));
        const FakeRequest sent = s.server().requests("GET", kOrders).last();
        QVERIFY(!sent.query.hasQueryItem(u"reasonId"_s));
        QVERIFY(!sent.query.hasQueryItem(u"reasonCode"_s));
        QVERIFY(!sent.query.hasQueryItem(u"channel"_s));
        QTRY_VERIFY(dialog());
        QVERIFY(hasLabel(dialog(), u"0 заказов · гость, агрегатор или закрытие дня"_s));
        QVERIFY(dialog()->findChild<QLabel*>(u"cancelOrdersEmpty"_s));
        QCOMPARE(dialog()->findChild<QLabel*>(u"cancelOrdersEmpty"_s)->text(), u"За период ничего нет"_s);
        TabroRoute::of(dialog())->dismiss();
        // The first dialog must be gone before the next tap, so that the second request starts
        // from the bare report.
        QTRY_VERIFY(!dialog());
        rows[1].onTap();
        // The tap above already made one request, so this waits for the second. Waiting for one
        // would return at once, and last() could still be the request without a reason.
        QVERIFY(s.server().waitForRequest("GET", kOrders, 2));
        const FakeRequest byCode = s.server().requests("GET", kOrders).last();
        QCOMPARE(byCode.query.queryItemValue(u"reasonCode"_s), u"LATE"_s);
        QVERIFY(!byCode.query.hasQueryItem(u"reasonId"_s));
    }

    void ordersListAndTheOrderCard() {
        // The expected 09:07 depends on the time zone. Declared first, the zone is destroyed last,
        // after the screen that formats with it.
        FixedZone zone;
        auto f = withCancels(cancelsAnswer());
        // The first order has a null where the second keeps the default. Its subtitle therefore
        // goes from the time straight to the reason, while the second has "Марат" between them,
        // and no empty separator is left behind.
        f->server.on(
            "GET", kOrders,
            FakeResponse::json(Obj{{"items", Arr{cancelledOrder(1, QJsonValue()), cancelledOrder(2)}}}));
        Shown<CancellationsReport> s(std::move(f));
        QVERIFY(s.loaded());
        s.rows(s.screen->table())[0].onTap();
        QTRY_VERIFY(dialog());
        QVERIFY(hasLabel(dialog(), u"2 заказа · без списания"_s));
        QCOMPARE(dialog()->titleLabel()->text(), u"Гость передумал"_s);
        QCOMPARE(dialog()->width() <= 720, true);
        auto* list = dialog()->findChild<CancelOrdersList*>();
        QVERIFY(list);
        const auto& orders = list->rows();
        QCOMPARE(orders[0].id, u"cancelOrder-o1"_s);
        QCOMPARE(orders[0].title, u"№ 1 · Абая · 5\u00A0400\u00A0₸"_s);
        QCOMPARE(*orders[0].subtitle, u"05.03.2025, 09:07 · передумал"_s);
        QCOMPARE(*orders[1].subtitle, u"05.03.2025, 09:07 · Марат · передумал"_s);
        orders[0].onTap();
        QTRY_VERIFY(QApplication::activeModalWidget() || [] {
            for (QWidget* w : QApplication::allWidgets())
                if (qobject_cast<OrderCardDialog*>(w))
                    return true;
            return false;
        }());
        for (QWidget* w : QApplication::allWidgets())
            if (auto* card = qobject_cast<OrderCardDialog*>(w)) {
                QCOMPARE(card->orderId(), u"o1"_s);
                // cleanup() looks only for the dialog named cancelOrders, so the card is closed
                // here.
                TabroRoute::of(card)->dismiss();
            }
    }

    void aFailedOrdersLoadLeavesTheTable() {
        auto f = withCancels(cancelsAnswer());
        f->server.on("GET", kOrders, FakeResponse::error(500, u"internal"_s, u"сбой"_s));
        Shown<CancellationsReport> s(std::move(f));
        QVERIFY(s.loaded());
        // Kept to compare by address at the end: a failed read of the orders must leave this same
        // table with its four rows, not build a new one.
        ReportTable* table = s.screen->table();
        s.rows(table)[0].onTap();
        QVERIFY(s.server().waitForRequest("GET", kOrders));
        QTRY_VERIFY(MessageArea::of(s.screen)->shown().has_value());
        QCOMPARE(MessageArea::of(s.screen)->shown()->tone, PageMessage::Tone::error);
        QVERIFY(!dialog());
        QCOMPARE(s.screen->table(), table);
        QCOMPARE(s.rows(table).size(), size_t(4));
    }

    void theSpreadsheetWritesNumbers() {
        HooksBack hooks;
        // The controller gets only a pointer to this object. Declared before s, it is destroyed
        // after the screen and the controller.
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        auto f = withCancels(cancelsAnswer());
        f->controller->setFileDialogs(&dialogs);
        Shown<CancellationsReport> s(std::move(f));
        QVERIFY(s.loaded());
        dialogs.setNextFileName(dir.filePath(u"x.xlsx"_s));
        s.screen->_excel();
        QTRY_VERIFY(QFile::exists(dir.filePath(u"x.xlsx"_s)));
        QCOMPARE(dialogs.asked().first().request.suggestedName, u"Отмены по причинам 05.03.2025.xlsx"_s);
        const Sheet sheet = readSheet(readAll(dir.filePath(u"x.xlsx"_s)));
        // One header and four reasons, so sheet row n holds the report's row n - 1.
        QCOMPARE(sheet.rows.size(), 5);
        QCOMPARE(sheet.rows[1][1].text, u"без списания"_s);
        // In a spreadsheet file a cell without a type is a number, so an empty type shows that the
        // count was not written as text.
        QCOMPARE(sheet.rows[1][2].type, QString());
        QCOMPARE(sheet.rows[1][2].text, u"2"_s);
        QCOMPARE(sheet.rows[1][3].type, QString());
        // This reason reads "нет" on the screen, but its cell in the file is left out or empty.
        // The size is tested first, because a shortened row has no index 3.
        QVERIFY(sheet.rows[4].size() < 4 || sheet.rows[4][3].text.isEmpty());
    }

    void closedWhileLoadingOrReadingOrders() {
        QVERIFY(
            people::closesQuietly<CancellationsReport>(u"/api/v1/reports/cancellations"_s, cancelsAnswer()));
        FakeHold hold;
        auto f = withCancels(cancelsAnswer());
        f->server.on("GET", kOrders, FakeResponse::json(Obj{{"items", Arr{cancelledOrder(1)}}}).held(hold));
        // Held by pointer so that the test can destroy the screen while the request for the orders
        // is still held.
        auto s = std::make_unique<Shown<CancellationsReport>>(std::move(f));
        QVERIFY(s->loaded());
        s->rows(s->screen->table())[0].onTap();
        QVERIFY(hold.waitForRequest());
        // The fixture is taken out before the reset. Left inside, the server and the controller
        // would go with the screen, and there would be nothing to deliver the late answer.
        auto kept = std::move(s->f);
        s.reset();
        hold.release();
        // The answer must have come in and the queued work must have run before looking for a
        // dialog; checked earlier, its absence would show nothing.
        QVERIFY(allAnswered(*kept->controller->api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(!dialog());
    }
};

TABRO_TEST(CancellationsTest)
#include "cancellations_test.moc"
