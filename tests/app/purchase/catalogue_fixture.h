/*
 * Builds JSON bodies for a supplier, its positions and its price journal, serves the lists from a
 * FakeServer, and hosts one screen in a window that a test can click. A test makes a
 * CatalogueWindow, registers answers on its f->server with serveCatalogue, and then hands the
 * screen to show. From there pressRow and pressPart send mouse clicks, and message reads what the
 * window's MessageArea shows.
 */
#pragma once
// The supplier catalogue's screens in a window against the fake server: two suppliers, the
// first with a priced position and one without a price, and a short price journal.

#include "purchase_fixture.h"
#include "screen_harness.h"
#include "ui/common/message_area.h"
#include "widgets/painted_list.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

namespace catalogue {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Only the version can vary, so a test can answer a write with the same supplier at a later
// version. serveCatalogue does not register this body; a test whose screen reads or writes the
// supplier itself has to serve it.
inline Obj supplierJson(qint64 version = 2) {
    return Obj{{"id", "s1"},           {"name", "Алма"},        {"contactName", "Айгуль"},
               {"whatsapp", "+77011234567"}, {"phone", "+77000000000"}, {"leadTimeDays", 3},
               {"minOrderAmount", "15000.00"}, {"paymentDelayDays", 14}, {"version", version}};
}

inline Obj pricedPosition() {
    return Obj{{"id", "p1"},
               {"name", "Мука в мешках"},
               {"terms", Obj{{"price", "12.30"}, {"minOrderQty", "5"}, {"leadTimeDays", 2}}},
               {"currentPackage", Obj{{"purchaseUnit", "bag"}}}};
}

// The terms and currentPackage keys are absent here, not null, so a reader must cope with a
// missing key.
inline Obj unpricedPosition() {
    return Obj{{"id", "p2"}, {"name", "Соль"}};
}

// The prices are QJsonValue so that either side can be null. A code or reason left out is still
// written, as an explicit null.
inline Obj journalEntry(const QString& id, const QJsonValue& before, const QJsonValue& after,
                        const QJsonValue& code = QJsonValue::Null, const QJsonValue& reason = QJsonValue::Null) {
    return Obj{{"id", id},           {"supplierProductName", "Мука в мешках"},
               {"priceBefore", before}, {"priceAfter", after},
               {"reasonCode", code}, {"reason", reason},
               {"changedByName", "Ержан"}, {"changedAt", "2025-03-01T04:05:00Z"}};
}

// The journal route is bound to s1, the id that supplierJson gives. A screen opened for another
// supplier needs a journal route of its own.
inline void serveCatalogue(FakeServer& server, const Arr& positions = Arr{pricedPosition(), unpricedPosition()},
                           const Arr& journal = Arr{journalEntry("j1", "12.30", "12.45", "SUPPLIER_RAISED",
                                                                 "Поставщик поднял цену: с марта")}) {
    server.on("GET", kBase + "/supplier-products", FakeResponse::json(Obj{{"items", positions}}));
    server.on("GET", kBase + "/suppliers/s1/price-journal", FakeResponse::json(Obj{{"items", journal}}));
}

// A window that hosts messages and holds one screen.
struct CatalogueWindow : ScreenHarness {
    // Declared before the window so that it is destroyed after it: the screen inside the window
    // goes first, while the controller it may use still exists.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QVBoxLayout* layout;

    explicit CatalogueWindow(const QStringList& rights = kAllPurchaseRights, QSize size = QSize(1200, 900))
        : f(purchaseFixture(rights)) {
        setRoot(&window);
        layout = new QVBoxLayout(&window);
        MessageArea::host(&window);
        window.resize(size);
    }
    void show(QWidget* screen) {
        // The layout gives the screen to the window as its child, and the window deletes it, so
        // the screen must come from new. A second call would add a screen below the first, not
        // replace it.
        layout->addWidget(screen);
        window.show();
    }
    QString message() {
        const auto& shown = MessageArea::of(&window)->shown();
        return shown ? shown->text : QString();
    }
};

// Presses a painted row, or a pressable part of one, by its key, as the mouse does.
inline bool pressRow(TabroRowList* list, const QString& key) {
    // A null list and an unknown key both end as -1, so the caller gets false and no click is
    // sent.
    const int row = list ? list->indexOf(key) : -1;
    if (row < 0)
        return false;
    // The rows are painted and are not widgets of their own, so the click goes to the list at the
    // middle of the row's rectangle.
    QTest::mouseClick(list, Qt::LeftButton, {}, list->rowRect(row).center());
    return true;
}
inline bool pressPart(TabroPaintedList* list, const QString& key) {
    const std::optional<TabroFoundPart> found = list ? list->part(key) : std::nullopt;
    // A disabled part counts as not pressable, so a test can assert false for it.
    if (!found || !found->enabled)
        return false;
    QTest::mouseClick(list, Qt::LeftButton, {}, found->box.center());
    return true;
}

} // namespace catalogue
