/*
 * Builds a receipt's JSON, serves it from the fake server and opens GoodsReceiptScreen on it in a
 * real window. lineJson and receiptJson make the body, receiptFixture makes the controller, and
 * ReceiptWindow registers the routes, creates the screen and waits for its first read. After that
 * a test can replace routes, tap a line and look at the requests sent. While a ReceiptWindow lives
 * it replaces the process-wide BranchClock::menuNow, which its destructor puts back.
 */
#pragma once
// A goods receipt against a purchase order on its screen, over a signed-in central state and the
// fake server: the receipt "gr1" of supplier "s1", the rights the test names, stock reasons
// required unless the test says not; today is 10 June 2025 in the branch.

#include "purchase_fixture.h"
#include "screen_harness.h"
#include "ui/common/branch_clock.h"
#include "ui/common/message_area.h"
#include "ui/purchase/goods_receipt_screen.h"
#include "widgets/card_column.h"
#include "widgets/table.h"

#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

namespace receipt_test {

using Obj = QJsonObject;
using Arr = QJsonArray;

inline const QString kReceiptPath = kBase + QStringLiteral("/goods-receipts/gr1");

// A line of a sack of flour, ordered 10 and brought 10 at 1 200 a sack, unless extra says more.
inline Obj lineJson(int no, const Obj& extra = {}) {
    // The number runs through the ids, so lineJson(2) gives ln2, i2, sp2 and pol2, and a test can
    // tell from a request which line it came from.
    const QString n = QString::number(no);
    Obj line{{"id", QString(QStringLiteral("ln") + n)},
             {"lineNo", no},
             {"productName", QString(QStringLiteral("Мука ") + n)},
             {"itemId", QString(QStringLiteral("i") + n)},
             {"itemName", QStringLiteral("Мука пшеничная")},
             {"purchaseUnit", QStringLiteral("мешок")},
             {"orderedQty", "10"},
             {"receivedQty", "10"},
             {"unitPrice", "1200"},
             {"supplierProductId", QString(QStringLiteral("sp") + n)},
             {"purchaseOrderLineId", QString(QStringLiteral("pol") + n)},
             {"trackExpiry", false}};
    // insert replaces a key that is already there, so extra wins over the defaults. It can set a
    // key to null but cannot remove one.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line.insert(it.key(), it.value());
    return line;
}

// The version starts at 3. Tests expect it quoted in If-Match and answer later reads and saves
// with 4 or more to see that the screen took the new receipt.
inline Obj receiptJson(const QString& status, const Arr& lines = Arr{lineJson(1)}, const Obj& extra = {}) {
    Obj r{{"id", "gr1"},
          {"version", 3},
          {"status", status},
          {"supplierId", "s1"},
          {"supplierName", QStringLiteral("Алма")},
          {"occurredAt", "2025-03-01T04:05:00Z"},
          {"lines", lines}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

inline std::unique_ptr<ControllerFixture> receiptFixture(const QStringList& rights, bool reasonsRequired) {
    auto f = purchaseFixture(rights);
    if (!reasonsRequired) {
        // The flag comes with the /me answer, so the route is replaced first and signIn is run
        // again to make the controller read it.
        f->server.on("GET", kBase + "/me",
                     FakeResponse::json(
                         sampleMeWith(rights, {{"features", QJsonObject{{"stockReasonRequired", false}}}})));
        awaitTask(f->signIn());
    }
    return f;
}

// A plain aggregate, so a test names only what differs, as in {.embedded = true, .width = 760}.
// Designated initializers must keep the order of the fields.
struct Setup {
    QStringList rights = kAllPurchaseRights;
    bool reasonsRequired = true;
    bool embedded = false;
    int width = 1200;
};

struct ReceiptWindow : ScreenHarness {
    // Declared before the window so that the controller outlives the screen, which the window
    // deletes as its child.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<GoodsReceiptScreen> screen;
    // How many times the screen called onChanged.
    int changed = 0;
    // Taken by the member initializer, before the constructor body installs the fixed clock, so
    // the destructor has the earlier one to restore.
    std::function<QDateTime()> keptNow = BranchClock::menuNow();

    explicit ReceiptWindow(const Obj& receipt, Setup setup = {})
        : f(receiptFixture(setup.rights, setup.reasonsRequired)) {
        setRoot(&window);
        // At 09:00 UTC the date is still 10 June in a branch up to 14 hours ahead, so the zone
        // does not move the day.
        BranchClock::menuNow() = [] { return QDateTime(QDate(2025, 6, 10), QTime(9, 0), Qt::UTC); };
        f->server.on("GET", kReceiptPath, FakeResponse::json(receipt));
        // By default item i1 has no last receipt and so no price hint. A test that wants one
        // replaces this route before it taps the line; other items, such as i2, need a route of
        // their own.
        f->server.on("GET", kBase + "/inventory-items/i1/last-receipt", FakeResponse::json(Obj{{"receipt", QJsonValue::Null}}));
        new QVBoxLayout(&window);
        window.layout()->setContentsMargins(0, 0, 0, 0);
        MessageArea::host(&window);
        window.resize(setup.width, 800);
        screen = new GoodsReceiptScreen(*f->controller,
                                        {.order = {.number = QStringLiteral("ЗП-7"), .warehouseName = QStringLiteral("Основной")},
                                         .goodsReceiptId = QStringLiteral("gr1"),
                                         .embedded = setup.embedded,
                                         .onChanged = [this] { ++changed; }});
        window.layout()->addWidget(screen);
        window.show();
        // The test body may dereference screen->receipt() only after this first read has arrived.
        QVERIFY(tabroWaitFor([this] { return screen->receipt().has_value(); }));
    }
    ~ReceiptWindow() { BranchClock::menuNow() = keptNow; }

    QString message() const {
        const auto& m = MessageArea::of(const_cast<QWidget*>(&window))->shown();
        return m ? m->text : QString();
    }
    // Null when the table layout is not the one on the screen; tapLine uses that to choose between
    // the table and the cards.
    TabroTable* table() const { return find<TabroTable>(QStringLiteral("receiptLinesTable")); }
    TabroCardColumn* cards() const { return find<TabroCardColumn>(QStringLiteral("receiptLineCards")); }
    // Taps the line as the user does, in whichever layout shows.
    void tapLine(const QString& key) const {
        // An unknown key or a line without onTap is passed over silently, so callers wait for a
        // field of the dialog to prove that the tap worked.
        if (const TabroTable* t = table()) {
            for (int i = 0; i < t->rowCount(); ++i)
                if (t->row(i).key == key && t->row(i).onTap)
                    t->row(i).onTap();
        } else if (const TabroCardColumn* c = cards()) {
            const int at = c->indexOf(key);
            if (at >= 0 && c->cards()[size_t(at)].onTap)
                c->cards()[size_t(at)].onTap();
        }
    }
    // Includes the read that the constructor waited for, so a test that looks for a re-read
    // compares with an earlier count.
    int receiptReads() const { return f->server.count("GET", kReceiptPath); }
};

} // namespace receipt_test
