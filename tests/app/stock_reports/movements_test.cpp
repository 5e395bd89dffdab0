// The item movements screen: the query and its next page, the texts of a row and of the lots,
// the embedded form, the report buttons by right, and answers that arrive after a change.
#include "app_language.h"
#include "reports_fixture.h"
#include "test_main.h"
#include "ui/stock/movements_screen.h"
#include "widgets/components.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

namespace {

const QJsonObject kWarehouse{{"id", "w1"}, {"name", "Кухня"}};
// The figures agree with each other: 12500 g at 0.42 make the value of 5250.
const QJsonObject kRow{{"itemId", "i1"}, {"itemName", "Мука"}, {"baseUnit", "g"}, {"onHand", "12500"},
                       {"available", "12000"}, {"avgUnitCost", "0.42"}, {"value", "5250"}};

QJsonObject movement(const QString& id, QJsonObject extra = {}) {
    QJsonObject m{{"id", id},
                  {"type", "PRODUCTION_CONSUMPTION"},
                  {"occurredAt", "2025-03-10T04:00:00Z"},
                  {"postedAt", "2025-03-10T04:00:00Z"},
                  {"quantity", "-1500"},
                  {"unitCost", "0.42"},
                  {"amount", "-630"},
                  {"balanceAfter", "11000"},
                  {"documentId", QString(u"d-"_s + id)},
                  {"documentType", "CONSUMPTION"}};
    // insert() replaces a key that is already there, so extra wins over the defaults. A null given
    // in extra stays in the object as a null; rowTexts takes such keys out afterwards.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        m.insert(it.key(), it.value());
    return m;
}

// Ids are the prefix and an index, so a test can tell from an id which answer a row came from:
// page(3, "b", ...) gives b0 to b2. A null next stands for the last page.
QJsonObject page(int count, const QString& prefix, const QJsonValue& next) {
    QJsonArray items;
    for (int i = 0; i < count; ++i)
        items.append(movement(prefix + QString::number(i)));
    return {{"items", items}, {"nextCursor", next}};
}

} // namespace

// Runs MovementsScreen, which loads movements in pages and lots by a request of their own. Most
// tests register both routes first, show the screen and wait for movements() or lots(). Routes are
// replaced between steps to serve a next page or a new period, so the order of replacing, clicking
// and waiting is part of what is tested.
class MovementsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void queryAndNextPage() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(50, "a", u"c2"_s)));
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_VERIFY(screen->movements());
        // The whole list is compared, so the order of the parameters counts, and so does the
        // absence of from, to and cursor in the first request.
        QList<QPair<QString, QString>> items = x.requestsTo("/stock/movements").last().query.queryItems(QUrl::FullyDecoded);
        QCOMPARE(items, (QList<QPair<QString, QString>>{
                            {"warehouseId", "w1"}, {"itemId", "i1"}, {"order", "desc"}, {"limit", "50"}}));
        const StockPeriod march{.preset = u"custom"_s, .from = QDate(2025, 3, 1), .to = QDate(2025, 3, 31)};
        screen->setPeriod(QPair<QDate, QDate>(march.from, march.to));
        QTRY_VERIFY(screen->movements());
        // The first page for the new period has to be in, cursor included, before the route is
        // replaced; otherwise the short page would answer the period itself and not the click.
        QTRY_VERIFY(screen->cursor());
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(3, "b", QJsonValue())));
        QTRY_VERIFY(x.find<TabroButton>("moreMovements"));
        x.click("moreMovements");
        // The next page is added to the first: 50 + 3 = 53.
        QTRY_COMPARE(screen->movements()->size(), 53);
        items = x.requestsTo("/stock/movements").last().query.queryItems(QUrl::FullyDecoded);
        // A next page repeats the period beside the cursor. Both ends are whole days in a zone
        // five hours ahead of UTC: 1 March begins at 28 February 19:00Z, 31 March ends at
        // 18:59:59.999Z.
        QCOMPARE(items, (QList<QPair<QString, QString>>{{"warehouseId", "w1"},
                                                         {"itemId", "i1"},
                                                         {"order", "desc"},
                                                         {"limit", "50"},
                                                         {"cursor", "c2"},
                                                         {"from", "2025-02-28T19:00:00.000Z"},
                                                         {"to", "2025-03-31T18:59:59.999Z"}}));
        QCOMPARE(screen->movements()->last().id, u"b2"_s);
        // The last page came with a null cursor, so the button goes and the closing line takes
        // over.
        QTRY_VERIFY(!x.find("moreMovements"));
        QCOMPARE(x.text("movementsEnd"), u"Это все движения за период"_s);
    }

    // A next page started before a new period arrives late and is dropped.
    void nextPageBeforeNewPeriodIsDropped() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(50, "a", u"c2"_s)));
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_VERIFY(screen->cursor());
        FakeHold nextPage;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(5, "late", QJsonValue())).held(nextPage));
        QTRY_VERIFY(x.find<TabroButton>("moreMovements"));
        x.click("moreMovements");
        // The click's request has to be at the server before the route is replaced, or it would
        // get the new period's answer and nothing would be late.
        QVERIFY(nextPage.waitForRequest());
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(2, "new", QJsonValue())));
        screen->setPeriod(QPair<QDate, QDate>(QDate(2025, 3, 1), QDate(2025, 3, 5)));
        // The new period's two rows are on screen before the old page is let go, so the late
        // answer meets a finished load.
        QTRY_VERIFY(screen->movements() && screen->movements()->size() == 2);
        nextPage.release();
        QVERIFY(x.answered());
        // Had the late page been added, there would be 2 + 5 = 7 rows. The id below also rules out
        // that it took their place.
        QCOMPARE(screen->movements()->size(), 2);
        QCOMPARE(screen->movements()->first().id, u"new0"_s);
    }

    void rowTexts_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<bool>("embedded");
        QTest::addColumn<QStringList>("lines");
        // The plain case: 04:00Z is 09:00 local time, 0.42 for a gram is 420 for a kilogram, and
        // the amount of -630 is shown without its sign.
        QTest::newRow("sale") << QJsonObject{} << false
                              << QStringList{"10.03.2025 09:00 · Расход по заказу", "по 420 ₸ за кг · на сумму 630 ₸",
                                             "Остаток после: 11 000 г (11 кг)"};
        // Exactly 60 minutes between occurredAt and postedAt already counts as late. The late
        // posting, the actor, the offline mark and the negative mark share one line, in this
        // order.
        QTest::newRow("posted 60 minutes later")
            << QJsonObject{{"postedAt", "2025-03-10T05:00:00Z"}, {"actorName", "Данияр"}, {"offline", true},
                           {"tempNegative", true}}
            << false
            << QStringList{"10.03.2025 09:00 · Расход по заказу", "по 420 ₸ за кг · на сумму 630 ₸",
                           "Остаток после: 11 000 г (11 кг)",
                           "Проведено позже: 10.03.2025 10:00 · Провёл: Данияр · без связи · ушло в минус"};
        // One second short of the hour, and the line about late posting is gone. Together with the
        // row above this fixes the limit.
        QTest::newRow("59:59 later") << QJsonObject{{"postedAt", "2025-03-10T04:59:59Z"}} << false
                                     << QStringList{"10.03.2025 09:00 · Расход по заказу",
                                                    "по 420 ₸ за кг · на сумму 630 ₸",
                                                    "Остаток после: 11 000 г (11 кг)"};
        // Two hours late, but the embedded form leaves the line out.
        QTest::newRow("embedded never late") << QJsonObject{{"postedAt", "2025-03-10T06:00:00Z"}} << true
                                             << QStringList{"10.03.2025 09:00 · Расход по заказу",
                                                            "по 420 ₸ за кг · на сумму 630 ₸",
                                                            "Остаток после: 11 000 г (11 кг)"};
        // With quantity 0.000 the cost is not shown although unitCost is still 0.42; the amount
        // stays. A missing balance drops its line.
        QTest::newRow("receipt no. and supplier")
            << QJsonObject{{"documentType", "RECEIPT"}, {"documentExternalNo", "17"}, {"documentSupplierName", "Ферма"},
                           {"quantity", "0.000"}, {"balanceAfter", QJsonValue()}}
            << false << QStringList{"10.03.2025 09:00 · Приходная накладная 17: Ферма", "на сумму 630 ₸"};
        // Without amount, cost and balance the date and document line is all that remains; no
        // empty lines are left behind.
        QTest::newRow("write-off reason")
            << QJsonObject{{"documentType", "WRITE_OFF"}, {"documentReasonCode", "STAFF_MEAL"}, {"amount", QJsonValue()},
                           {"unitCost", QJsonValue()}, {"balanceAfter", QJsonValue()}}
            << false << QStringList{"10.03.2025 09:00 · Акт списания: питание персонала"};
    }
    void rowTexts() {
        QFETCH(QJsonObject, extra);
        QFETCH(bool, embedded);
        QFETCH(QStringList, lines);
        ReportsFixture x;
        QJsonObject m = movement("m1", extra);
        // A null in the test data means that the field is absent from the answer. keys() returns a
        // list of its own, so removing from m inside the loop does not disturb it.
        for (const QString& key : m.keys())
            if (m.value(key).isNull())
                m.remove(key);
        x.server().on("GET", kBase + "/stock/movements",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{m}}}));
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow), embedded));
        QTRY_VERIFY(screen->movements());
        QStringList shown = screen->subtitleOf(screen->movements()->first());
        // The screen joins numbers and units with no-break spaces. They become plain ones here so
        // that the expected lines can be typed as usual.
        for (QString& line : shown)
            line.replace(QChar(0x00A0), u' ');
        QCOMPARE(shown, lines);
    }

    void titleAndLots() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/movements",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{movement("m1"),
                                                                           movement("m2", {{"quantity", "0"}})}}}));
        // One lot for each way of telling the expiry. l1 has a moment and a date that disagree,
        // and the moment wins: 20 March 13:00Z reads as 20.03.2025 18:00, not the 21st. l2 has a
        // date alone and shows no time; l3 has neither, and its state OK brings no chip.
        const QJsonArray lots{
            QJsonObject{{"id", "l1"}, {"expiresAt", "2025-03-20T13:00:00Z"}, {"expiryDate", "2025-03-21"},
                        {"state", "EXPIRING"}, {"lotNo", 12}, {"onHand", "1500"}},
            QJsonObject{{"id", "l2"}, {"expiryDate", "2025-04-01"}, {"state", "EXPIRED"}, {"onHand", "20"}},
            QJsonObject{{"id", "l3"}, {"state", "OK"}, {"onHand", "5"}}};
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", lots}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_COMPARE(screen->lots().size(), 3);
        QCOMPARE(screen->titleOf(screen->movements()->at(0)).replace(QChar(0x00A0), u' '),
                 u"Расход на блюда −1 500 г (−1,5 кг)"_s);
        // With quantity 0 the title is the type alone, with no amount behind it.
        QCOMPARE(screen->titleOf(screen->movements()->at(1)), u"Расход на блюда"_s);
        QTRY_VERIFY(x.find("lot-l1"));
        // The chip's text is not among these lines, so it is checked on its own below.
        QCOMPARE(ReportsFixture::textsOf(x.find("lot-l1")).replace(QChar(0x00A0), u' '),
                 u"Годна до 20.03.2025 18:00\nПартия 12\n1 500 г"_s);
        QCOMPARE(x.find("lot-l1")->findChild<TabroChip*>()->text(), u"Истекает"_s);
        QCOMPARE(x.find("lot-l2")->findChild<QLabel*>("lotExpiry")->text(), u"Годна до 01.04.2025"_s);
        QCOMPARE(x.find("lot-l2")->findChild<TabroChip*>()->text(), u"Просрочена"_s);
        QCOMPARE(x.find("lot-l3")->findChild<QLabel*>("lotExpiry")->text(), u"Без срока годности"_s);
        QVERIFY(!x.find("lot-l3")->findChild<TabroChip*>());
    }

    // A change of language words the screen in place: the same body, lots, rows and buttons,
    // the scroll kept, reading as a screen made in the new language.
    void aLanguageSwitchKeepsTheScreen() {
        ReportsFixture x;
        // Thirty rows make the page long enough to scroll, and the cursor brings the button for
        // the next page, which is among the parts that must survive.
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(30, "a", u"c2"_s)));
        const QJsonArray lots{QJsonObject{{"id", "l1"}, {"expiryDate", "2025-04-01"}, {"state", "EXPIRED"},
                                          {"lotNo", 12}, {"onHand", "1500"}}};
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", lots}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_COMPARE(screen->lots().size(), 1);
        QTRY_VERIFY(x.find("lot-l1") && x.find<StockRowList>("movementRows"));
        const QPointer<QWidget> body = x.find("movements");
        const QPointer<QWidget> lot = x.find("lot-l1");
        const QPointer<StockRowList> rows = x.find<StockRowList>("movementRows");
        const QPointer<QWidget> more = x.find("moreMovements");
        auto* scroll = qobject_cast<QScrollArea*>(body.data());
        QVERIFY(body && lot && rows && more && scroll);
        // Without room to scroll the position would be 0 before and after, and the check of it
        // would prove nothing.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        const int at = scroll->verticalScrollBar()->value();
        const QString russian = ReportsFixture::textsOf(body);
        const QString firstRow = rows->row(0).title;

        const auto back = switchAppLanguage(u"kk"_s);
        // Each part must be alive and still be the one found under its name. A rebuilt screen
        // would leave these pointers null or pointing at a widget no longer in use.
        QVERIFY(body && body == x.find("movements") && lot && lot == x.find("lot-l1") && rows &&
                rows == x.find<StockRowList>("movementRows") && more && more == x.find("moreMovements"));
        QCOMPARE(scroll->verticalScrollBar()->value(), at);
        QCOMPARE(rows->count(), 30);
        QVERIFY(ReportsFixture::textsOf(body) != russian);
        // Row titles are painted and not child labels, so the list is asked for them apart from
        // the texts of the body.
        QVERIFY(rows->row(0).title != firstRow);
        QCOMPARE(rows->row(0).title, screen->titleOf(screen->movements()->at(0)));
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        // The wording changes with the language while the date keeps its form, so the same
        // 01.04.2025 goes into the Kazakh text.
        QCOMPARE(lot->findChild<QLabel*>("lotExpiry")->text(), kk.goodUntil(u"01.04.2025"_s));
        QCOMPARE(lot->findChild<TabroChip*>()->text(), kk.expired());
        QCOMPARE(lot->findChild<QLabel*>("lotNo")->text(), kk.lot(u"12"_s));
        QCOMPARE(static_cast<TabroButton*>(more.data())->params().label, kk.showMore());
        QVERIFY(ReportsFixture::textsOf(body).contains(kk.movementsRule()));
    }

    void embeddedShowsThree() {
        ReportsFixture x;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(50, "a", u"c2"_s)));
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow), true));
        QTRY_VERIFY(screen->movements());
        QTRY_VERIFY(x.find<StockRowList>("movementRows"));
        // Fifty rows and a cursor are served, yet the embedded form keeps to three and offers
        // openMovements in place of the period and the next page.
        QCOMPARE(x.find<StockRowList>("movementRows")->count(), 3);
        QVERIFY(!x.find("moreMovements"));
        QVERIFY(!x.find("movementPeriod"));
        QVERIFY(x.find("openMovements"));
    }

    void usageNeedsRecipeView_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("usage");
        QTest::newRow("without") << QStringList{"stock.view"} << false;
        QTest::newRow("recipe.view") << QStringList{"stock.view", "recipe.view"} << true;
    }
    void usageNeedsRecipeView() {
        QFETCH(QStringList, rights);
        QFETCH(bool, usage);
        ReportsFixture x(rights);
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(1, "a", QJsonValue())));
        x.server().on("GET", kBase + "/stock/lots", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        auto* screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_VERIFY(screen->movements());
        // This button is there with either set of rights. Once it is found the buttons have been
        // built, so a missing openUsage is due to the right and not to a check made too early.
        QTRY_VERIFY(x.find("openItemCard"));
        QCOMPARE(bool(x.find("openUsage")), usage);
    }

    void closedMidLoad() {
        ReportsFixture x;
        FakeHold answer;
        x.server().on("GET", kBase + "/stock/movements", FakeResponse::json(page(2, "a", QJsonValue())).held(answer));
        QPointer<MovementsScreen> screen = x.show(new MovementsScreen(x.c(), Warehouse::fromJson(kWarehouse), StockBalance::fromJson(kRow)));
        QTRY_COMPARE(x.requestsTo("/stock/movements").size(), 1);
        // The request is known to be under way, so the answer released next comes after the screen
        // has been destroyed.
        delete screen.data();
        answer.release(); // to a screen that is gone
        QVERIFY(x.answered());
    }
};

TABRO_TEST(MovementsTest)
#include "movements_test.moc"
