// The payment orders page over the fake server: which orders can be ticked, the export button's
// count, the selection kept to open orders across loads, the bank file saved (or not) and the
// list reloaded, the order menu by right and status, recording a payment, and the wide table.
#include "desk_fixture.h"
#include "kit_test_theme.h"
#include "test_file_dialogs.h"
#include "test_main.h"

#include "ui/suppliers/payment_orders_screen.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QFile>
#include <QTemporaryDir>

using namespace desk;

namespace {
const QString kOrders = b + "/payment-orders";
const QString kSeeDebts = QStringLiteral("supplier.debt.view");

// The number is taken from the id without its first letter: "o3" gives 3. Ids here must therefore
// be one letter and digits.
Obj order(const char* id, const char* status, Obj more = {}) {
    Obj o{{"id", id},
          {"number", QString::fromLatin1(id).mid(1).toInt()},
          {"date", "2026-05-30"},
          {"supplierName", "ТОО Алма"},
          {"purpose", "За молоко"},
          {"amount", "1500.50"},
          {"status", status}};
    // Merged last, so a key in more replaces the default of the same name.
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// One order per status, with ON_HOLD as the one the app has no text for. Tests rely on the
// positions too: index 1 is o2, the sent order.
Arr allStatuses() {
    return {order("o1", "DRAFT"), order("o2", "SENT"), order("o3", "PAID"), order("o4", "CANCELLED"),
            order("o5", "ON_HOLD")};
}

struct SavedFile {
    QString name;
    QByteArray bytes;
};

// Replaces the program-wide bank file saver with one that records what it is given, for as long as
// the page lives. The saver it found is put back in the destructor, so pages must not outlive one
// another out of order.
struct OrdersPage : Desk {
    QPointer<PaymentOrdersScreen> screen;
    // Read while the members are initialised, before the constructor's body installs the recorder;
    // read later, it would keep the recorder itself.
    std::function<QCoro::Task<std::optional<QString>>(SaveFile)> saverBefore = bankFileSaver();
    std::shared_ptr<QList<SavedFile>> saved = std::make_shared<QList<SavedFile>>();
    // What the saver answers: a place, none (cancelled), or a failure when "fail".
    std::shared_ptr<std::optional<QString>> answer =
        std::make_shared<std::optional<QString>>(u"/tmp/p.txt"_s);

    // The test's own routes run after the defaults, so an answer for the same path replaces the
    // default; the test without orders depends on this.
    OrdersPage(const QStringList& rights, int width, const std::function<void(FakeServer&)>& routes = {})
        : Desk(rights, [&routes](FakeServer& s) {
              s.on("GET", kOrders, items(allStatuses()));
              s.on("POST", kOrders + "/export",
                   FakeResponse::json(
                       Obj{{"fileName", "orders.txt"}, {"content", "1CClientBankExchange\nАлма"}}));
              s.on("POST", kOrders + "/*/pay", FakeResponse::json(Obj{{"status", "PAID"}}));
              if (routes)
                  routes(s);
          }) {
        // The saver captures copies of the shared pointers and not the page, so what it records
        // doesn't depend on the page's address.
        bankFileSaver() = [saved = saved,
                           answer = answer](SaveFile file) -> QCoro::Task<std::optional<QString>> {
            saved->append({file.name, file.bytes});
            if (*answer == u"fail")
                throw std::runtime_error("disk full");
            co_return *answer;
        };
        screen = new PaymentOrdersScreen(c(), page);
        auto* box = new QVBoxLayout(page);
        box->setContentsMargins(0, 0, 0, 0);
        box->addWidget(screen);
        showAt(width);
    }
    ~OrdersPage() { bankFileSaver() = saverBefore; }
    // Counts all list requests since the start: 1 is the first load, 2 the first reload. A request
    // is counted before its answer is shown, so the load must have ended as well.
    bool loadedTimes(int times) {
        return tabroWaitFor([&] { return server().count("GET", kOrders) >= times && !screen->loading(); },
                               30000);
    }
    // Null while the page shows cards, which is how tableOrCards tells the two layouts apart.
    TabroTable* table() const { return screen->findChild<TabroTable*>(u"ordersTable"_s); }
    // Finds a row by its key, "order-o1" for o1, and gives null if there is no table or no such
    // row. The pointer leads into the table's own rows, so the tests look it up again after each
    // change and don't keep it.
    const TabroTableRow* row(const QString& id) const {
        TabroTable* t = table();
        for (int i = 0; t && i < t->rowCount(); ++i)
            if (t->row(i).key == u"order-"_s + id)
                return &t->row(i);
        return nullptr;
    }
    QString exportLabel() const { return screen->findChild<TabroButton*>(u"ordersExport"_s)->params().label; }
    // A button without an action counts as disabled.
    bool exportEnabled() const {
        return bool(screen->findChild<TabroButton*>(u"ordersExport"_s)->params().action);
    }
};
} // namespace

class PaymentOrdersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Only open orders tick; an unknown status shows its code in an attention pill; the count on
    // the button; the file of the ticked orders in list order, saved as UTF-8, then the list again.
    void tickingAndTheBankFile() {
        OrdersPage w({kCreate, kSeeDebts}, 1200);
        QVERIFY(w.loadedTimes(1));
        QVERIFY(w.table());
        // A row that can be ticked has an onTick handler; the others have none, and that is what
        // both loops check.
        for (const char* id : {"o1", "o2"})
            QVERIFY2(w.row(id) && w.row(id)->onTick, id);
        for (const char* id : {"o3", "o4", "o5"})
            QVERIFY2(w.row(id) && !w.row(id)->onTick, id);
        QCOMPARE(w.row("o5")->cells[6], u"ON_HOLD"_s);
        QCOMPARE(w.row("o5")->styles[6].badge, std::optional(TabroStatus::attention));
        QCOMPARE(w.row("o2")->cells[6], u"Отправлено в банк"_s);
        QCOMPARE(w.row("o1")->cells[2], u"30.05.2026"_s);
        QVERIFY(!w.exportEnabled());
        QCOMPARE(w.exportLabel(), u"Файл для банк-клиента"_s);
        // Ticked in reverse, o2 before o1, while the export body below expects o1, o2. This shows
        // that the list's order counts and not the order of ticking.
        w.row("o2")->onTick(true);
        w.row("o1")->onTick(true);
        QCOMPARE(w.exportLabel(), u"Файл для банк-клиента (2)"_s);
        // The label changes at once, but the rows are redrawn later, so this check waits.
        QTRY_VERIFY(w.row("o1")->ticked && w.row("o1")->selected);
        QVERIFY(!w.row("o5")->ticked);
        Hosted::pressAnywhere("ordersExport");
        // The second list request proves the reload after the export.
        QVERIFY(w.loadedTimes(2));
        QCOMPARE(w.bodiesTo("/payment-orders/export").last(), (Obj{{"ids", Arr{"o1", "o2"}}}));
        QCOMPARE(w.saved->size(), 1);
        QCOMPARE(w.saved->first().name, u"orders.txt"_s);
        // The Cyrillic text makes the encoding visible: any other than UTF-8 would give different
        // bytes.
        QCOMPARE(w.saved->first().bytes, u"1CClientBankExchange\nАлма"_s.toUtf8());
        QCOMPARE(w.message()->text, u"Файл сохранён"_s);
        // The exported orders are still open by status, so the reload alone wouldn't drop them;
        // the export itself clears the selection.
        QVERIFY(w.screen->selection().isEmpty());
        QVERIFY(!w.exportEnabled());
    }

    // The server marks the orders as sent before the file is saved: a cancelled or failed save
    // keeps the file on a message that offers it again, and the second save writes the same
    // bytes through the real saver. The export is not asked for again; the list reloads.
    void theSaveCancelledOrFailedOffersTheFileAgain_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("cancelled") << false;
        QTest::newRow("failed") << true;
    }
    void theSaveCancelledOrFailedOffersTheFileAgain() {
        QFETCH(bool, fails);
        OrdersPage w({kCreate}, 1200);
        // Puts the real saver in place of the recorder, so the file goes through a dialog and onto
        // the disk. The page's destructor still restores the saver from before.
        bankFileSaver() = saveWithDialog;
        TestFileDialogs dialogs;
        w.c().setFileDialogs(&dialogs);
        QTemporaryDir dir;
        // The folder "missing" doesn't exist in the new temporary directory, so the dialog gives a
        // path but the writing fails. The other row gives no path at all.
        if (fails)
            dialogs.setNextFileName(dir.filePath(u"missing/orders.txt"_s));
        else
            dialogs.cancelNext();
        QVERIFY(w.loadedTimes(1));
        w.screen->tick(u"o1"_s, true);
        Hosted::pressAnywhere("ordersExport");
        // The list reloads and the selection empties although no file was written, since the
        // server has already handled the export.
        QVERIFY(w.loadedTimes(2));
        QVERIFY(w.screen->selection().isEmpty());
        QTRY_VERIFY(w.message().has_value());
        QVERIFY2(w.message()->text.startsWith(u"Файл для банка не сохранён"_s),
                 qPrintable(w.message()->text));
        // Cancelling was the user's choice and gets a plain message; only a failed write is shown
        // as an error.
        QCOMPARE(w.message()->tone, fails ? PageMessage::Tone::error : PageMessage::Tone::plain);
        // No duration is set on this message: it holds the only way back to the file.
        QCOMPARE(w.message()->duration, std::nullopt);
        QCOMPARE(w.message()->actionLabel, u"Сохранить файл"_s);

        // A second refusal offers it again; then it is written.
        dialogs.cancelNext();
        Hosted::pressAnywhere("bankFileSaveAgain");
        // The dialog opened once for the export and once for this retry; the successful retry
        // below makes it three.
        QTRY_COMPARE(dialogs.asked().size(), 2);
        // The same offer must be back before the next press, or there would be no button to press.
        QTRY_VERIFY(w.message() && w.message()->key == u"bankFileUnsaved"_s);
        const QString path = dir.filePath(u"orders.txt"_s);
        dialogs.setNextFileName(path);
        Hosted::pressAnywhere("bankFileSaveAgain");
        QTRY_VERIFY(w.message() && w.message()->text == u"Файл сохранён"_s);
        QCOMPARE(dialogs.asked().size(), 3);
        QCOMPARE(dialogs.asked().last().request.suggestedName, u"orders.txt"_s);
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.readAll(), u"1CClientBankExchange\nАлма"_s.toUtf8());
        // Three save attempts used one export: the bytes were kept from the first answer.
        QCOMPARE(w.server().count("POST", kOrders + "/export"), 1);
    }

    // A tick in the narrow cards changes that card alone, in the same list: its box and the
    // count on the button; the card next to it is as it was.
    void tickingACard() {
        // At 700 the page is below the 900 needed for the table, so it shows cards.
        OrdersPage w({kCreate}, 700);
        QVERIFY(w.loadedTimes(1));
        auto* cards = w.screen->findChild<TabroRowList*>(u"ordersCards"_s);
        QVERIFY(cards);
        // The tick box is the first part of a card, and its icon is the state. The row is looked
        // up on each call, so the value is current.
        const auto box = [cards](const char* id) {
            const TabroRowValues& row = cards->rows()[size_t(cards->indexOf(u"order-"_s + QLatin1String(id)))];
            return row.parts.front().icon;
        };
        // The icon of an unticked box is taken from the page itself and used as the reference for
        // both cards.
        const TabroIcon off = box("o1");
        const std::optional<TabroFoundPart> pick = cards->part(u"orderPick-o1"_s);
        QVERIFY(pick);
        QTest::mouseClick(cards, Qt::LeftButton, {}, pick->box.center());
        QTRY_VERIFY(box("o1") != off);
        // The same pointer as before the tick: the list was updated and not built again.
        QCOMPARE(w.screen->findChild<TabroRowList*>(u"ordersCards"_s), cards);
        QVERIFY(box("o2") == off);
        QCOMPARE(w.screen->selection(), QStringList{u"o1"_s});
        QCOMPARE(w.exportLabel(), u"Файл для банк-клиента (1)"_s);
        // The box's position is asked for anew, as the first tick may have changed the card.
        QTest::mouseClick(cards, Qt::LeftButton, {}, cards->part(u"orderPick-o1"_s)->box.center());
        QTRY_VERIFY(box("o1") == off);
        QVERIFY(w.screen->selection().isEmpty());
        QVERIFY(!w.exportEnabled());
    }

    // Two ticked, then one of them paid: one stays.
    void aReloadKeepsOnlyOpenOrders() {
        OrdersPage w({kCreate}, 1200);
        QVERIFY(w.loadedTimes(1));
        w.screen->tick(u"o1"_s, true);
        w.screen->tick(u"o2"_s, true);
        // The new answer has o1 paid and o2 still open, so the reload has a reason to drop just
        // one of the two.
        w.server().on("GET", kOrders, items({order("o1", "PAID"), order("o2", "SENT")}));
        // Runs the load to its end, so the checks after it need no waiting.
        awaitTask(w.screen->load());
        QCOMPARE(w.screen->selection(), QStringList{u"o2"_s});
        QCOMPARE(w.exportLabel(), u"Файл для банк-клиента (1)"_s);
    }

    // The rows vary status and right separately: losing either one leaves only printing.
    void theMenuByRightAndStatus_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("open, with the right")
            << QStringList{kCreate} << "o1" << QStringList{"print", "paid", "cancel"};
        QTest::newRow("paid, with the right") << QStringList{kCreate} << "o3" << QStringList{"print"};
        QTest::newRow("open, without the right") << QStringList{kSeeDebts} << "o2" << QStringList{"print"};
    }
    void theMenuByRightAndStatus() {
        QFETCH(QStringList, rights);
        QFETCH(QString, id);
        QFETCH(QStringList, entries);
        OrdersPage w(rights, 1200);
        QVERIFY(w.loadedTimes(1));
        w.row(id)->onMenu(w.screen->mapToGlobal(QPoint(100, 100)));
        // Printing is offered in each row of the data, so its entry shows that the menu is open.
        // Only then does a missing entry mean it isn't offered.
        QTRY_VERIFY(visibleNamed("menu-print"));
        QStringList shown;
        for (const QString& entry : {u"print"_s, u"paid"_s, u"cancel"_s})
            if (visibleNamed(u"menu-"_s + entry))
                shown << entry;
        QCOMPARE(shown, entries);
        Hosted::pressAnywhere("menu-print");
        QTRY_COMPARE(w.printed->size(), 1);
        // The printed number comes from the id: for o3 the page must contain "№ 3".
        QVERIFY(w.printed->first().contains(u"№ "_s + id.mid(1)));
    }

    // The day picked goes as the payment day; the list reloads after the answer.
    void recordingAPayment() {
        OrdersPage w({kCreate}, 1200);
        QVERIFY(w.loadedTimes(1));
        // Starts the flow and keeps it while the dialog is used. Index 1 is o2, a sent order,
        // which matches the path checked below.
        auto paid = std::make_unique<TabroSharedTask<void>>(w.screen->paid(PaymentOrder::fromJson(allStatuses()[1].toObject())));
        QTRY_VERIFY(visibleNamed("orderPaidPost"));
        pickDayIn("orderPaidDate", QDate(2026, 5, 29));
        Hosted::pressAnywhere("orderPaidPost");
        QVERIFY(tabroWaitFor([&] { return paid->isDone(); }, 30000));
        QCOMPARE(w.bodiesTo("/payment-orders/o2/pay").last(), (Obj{{"date", "2026-05-29"}}));
        // Only the presence of the key is checked, as its value is up to the client.
        QVERIFY(!w.server().requests("POST", kOrders + "/o2/pay").last().header("Idempotency-Key").isEmpty());
        QCOMPARE(w.message()->text, u"Оплата проведена"_s);
        QVERIFY(w.loadedTimes(2));
    }

    // Table or cards by the width and the text scale; no orders: the empty text.
    void tableOrCards_data() {
        // The limit grows with the text: 900 at 1.0, and 900 × 1.5 = 1350 at 1.5. The limit itself
        // still gives the table; one pixel less gives cards.
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("table");
        QTest::newRow("900 at 1.0") << 900 << 1.0 << true;
        QTest::newRow("899 at 1.0") << 899 << 1.0 << false;
        QTest::newRow("1349 at 1.5") << 1349 << 1.5 << false;
        QTest::newRow("1350 at 1.5") << 1350 << 1.5 << true;
    }
    void tableOrCards() {
        QFETCH(int, width);
        QFETCH(double, scale);
        QFETCH(bool, table);
        // The factor is shared by the whole program, so it is set before the page is built and
        // returned to 1.0 after that page is gone.
        TabroTextScale::setFactor(scale);
        {
            OrdersPage w({kCreate}, width);
            QVERIFY(w.loadedTimes(1));
            QTRY_COMPARE(w.table() != nullptr, table);
            // Exactly one of the two layouts exists at a time; the other isn't merely hidden.
            QCOMPARE(w.screen->findChild<QWidget*>(u"ordersCards"_s) != nullptr, !table);
        }
        TabroTextScale::setFactor(1.0);
        OrdersPage empty({kCreate}, 1000, [](FakeServer& s) { s.on("GET", kOrders, items({})); });
        QVERIFY(empty.loadedTimes(1));
        QTRY_VERIFY(visibleNamed("ordersEmpty"));
    }
};

TABRO_TEST(PaymentOrdersTest)
#include "payment_orders_test.moc"
