/*
 * Builds the JSON that the fake server answers with and opens the production page on top of it.
 * The free functions each make one object with sensible defaults, and ProductionPage registers
 * them as standing answers in its constructor. That has to happen before open() shows the tab and
 * waits for its board. Afterwards a test works through the tab and the small input helpers and
 * looks at the recorded requests. The record tests read the same objects without a page, so a
 * default changed here also changes what they expect.
 */
#pragma once
// The production page over the fake server: a board, three batches (one reversed), a batch
// detail, a waste report and the item cache, for a user with the given rights.

#include "../inventory/inventory_fixture.h"
#include "ui/stock/production_tab.h"

// The need is passed in and not worked out from the other members. With the defaults, 3000 par
// less 500 on hand makes 2500, but a line built with need 0 keeps the same stock figures.
inline QJsonObject boardLine(const QString& id, const QString& need, const QString& status = u"OK"_s,
                             QJsonObject extra = {}) {
    QJsonObject line{{"itemId", id},        {"name", QString(u"ПФ "_s + id)},
                     {"baseUnit", "g"},     {"onHand", "500"},
                     {"parQty", "3000"},    {"needQty", need},
                     {"recipeStatus", status}, {"recipeOutputQty", "1000"},
                     {"lines", QJsonArray{QJsonObject{{"itemId", "raw1"},
                                                       {"itemName", "Мука"},
                                                       {"baseUnit", "g"},
                                                       {"grossQty", "650"},
                                                       {"lossPct", "12.5"}},
                                           QJsonObject{{"itemId", "raw2"},
                                                       {"itemName", "Молоко"},
                                                       {"baseUnit", "ml"},
                                                       {"grossQty", "200"},
                                                       {"lossPct", "0.00"}}}},
                     {"byproducts", QJsonArray{QJsonObject{{"itemId", "trim1"},
                                                           {"itemName", "Обрезь"},
                                                           {"baseUnit", "pcs"},
                                                           {"costRatio", "0.3"}}}}};
    // insert() replaces a default of the same name and adds what is new, such as last. It cannot
    // take a member away, so a test that needs one missing removes it from the returned object.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        line.insert(it.key(), it.value());
    return line;
}

// Waste and reversal members are left out, so a batch counts as not reversed until extra brings a
// reversalReason. The id also goes into the name and the document: b1 gives doc-b1.
inline QJsonObject batchJson(const QString& id, QJsonObject extra = {}) {
    QJsonObject batch{{"id", id},
                      {"outputItemName", QString(u"ПФ "_s + id)},
                      {"actualOutputQty", "2500"},
                      {"baseUnit", "g"},
                      {"completedAt", "2025-03-10T04:00:00Z"},
                      {"completedByName", "Айгерим"},
                      {"warehouseName", "Кухня"},
                      {"inputCost", "1500.5"},
                      {"outputUnitCost", "0.6"},
                      {"stockDocumentId", QString(u"doc-"_s + id)}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        batch.insert(it.key(), it.value());
    return batch;
}

// The amounts agree with each other: 1500.5 less the norm of 1200 is 300.5 over. The count of
// batches is a JSON number while the quantities are texts. Of the two batch ids, b-old is not in
// the list that ProductionPage serves. The total has no batchIds.
inline QJsonObject wasteJson() {
    return {{"rows", QJsonArray{QJsonObject{{"key", "k1"},
                                            {"label", "Тесто"},
                                            {"batches", 2},
                                            {"wasteKg", "1.250"},
                                            {"wasteAmount", "1500.5"},
                                            {"normWasteKg", "1"},
                                            {"normWasteAmount", "1200"},
                                            {"overNormAmount", "300.5"},
                                            {"batchIds", QJsonArray{"b1", "b-old"}}}}},
            {"total", QJsonObject{{"key", "TOTAL"},
                                  {"label", "Итого"},
                                  {"batches", 2},
                                  {"wasteKg", "1.25"},
                                  {"wasteAmount", "1500.5"},
                                  {"normWasteKg", "1"},
                                  {"normWasteAmount", "1200"},
                                  {"overNormAmount", "300.5"}}}};
}

// The list holds neither recipe.edit nor inventory.post, so a test about those has to pass its own
// rights.
inline const QStringList kCook{"production.batch", "production.norm.manage", "stock.view", "stock.cost.view",
                               "recipe.view"};

struct ProductionPage {
    InventoryFixture x;
    // Null until open(). This leaves room to resize the window or replace an answer before the tab
    // exists.
    ProductionTab* tab = nullptr;

    // The default board has one line with a need and one whose need is zero but written 0.000, so
    // code that compares texts and not values would show up.
    explicit ProductionPage(const QStringList& rights = kCook, bool reasonsRequired = true,
                            QJsonArray board = {boardLine("p1", "2500"), boardLine("p2", "0.000")})
        : x(rights, reasonsRequired) {
        x.server().on("GET", kBase + "/production/board", FakeResponse::json(QJsonObject{{"items", board}}));
        // b1 has waste above its norm, b2 has no waste figures and b3 is reversed. The norm amount
        // of b1 has a third decimal: subtractMoney takes 120.255 as 120.26, so 150 less it is
        // 29.74.
        x.server().on("GET", kBase + "/production-batches",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{batchJson("b1", {{"wasteKg", "0.3"},
                                                                {"normWasteKg", "0.25"},
                                                                {"wasteAmount", "150"},
                                                                {"normWasteAmount", "120.255"}}),
                                               batchJson("b2", {{"outputItemName", "Бульон"}}),
                                               batchJson("b3", {{"reversalReason", "Дубль"},
                                                                {"reversedAt", "2025-03-10T06:00:00Z"},
                                                                {"reversedByName", "Марат"},
                                                                {"reversalDocumentId", "doc-r3"}})}}}));
        // The wildcard gives every batch the same detail. The input named gone is missing from the
        // items below and has no amount or waste, which covers a row with nothing but an id and a
        // quantity.
        x.server().on("GET", kBase + "/production-batches/*",
                      FakeResponse::json(QJsonObject{
                          {"inputs", QJsonArray{QJsonObject{{"itemId", "raw1"},
                                                            {"actualQty", "1500"},
                                                            {"amount", "12.5"},
                                                            {"wasteQty", "50"}},
                                                QJsonObject{{"itemId", "gone"}, {"actualQty", "3"}}}},
                          {"byproducts",
                           QJsonArray{QJsonObject{{"itemId", "trim1"}, {"qty", "4"}, {"amount", "12.5"}}}}}));
        x.server().on("GET", kBase + "/reports/production-waste", FakeResponse::json(wasteJson()));
        // The detail rows carry ids without names, so raw1 and trim1 must be listed here for a
        // name to be found.
        x.server().on("GET", kBase + "/inventory-items",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{QJsonObject{{"id", "raw1"}, {"name", "Мука"}, {"type", "RAW"}, {"baseUnit", "g"}},
                                               QJsonObject{{"id", "trim1"}, {"name", "Обрезь"}, {"type", "RAW"}, {"baseUnit", "pcs"}},
                                               QJsonObject{{"id", "semi"}, {"name", "Бульон"}, {"type", "SEMI_FINISHED"}, {"baseUnit", "ml"}},
                                               QJsonObject{{"id", "p1"}, {"name", "ПФ p1"}, {"type", "SEMI_FINISHED"}, {"baseUnit", "g"}},
                                               QJsonObject{{"id", "box"}, {"name", "Коробка"}, {"type", "PACKAGING"}, {"baseUnit", "pcs"}}}}}));
    }
    void open() {
        tab = x.show(new ProductionTab(x.c()));
        // The answer arrives through the event loop, so the board is not there yet when show()
        // returns.
        QTRY_VERIFY(tab->board().has_value());
    }
    QList<FakeRequest> sent(const QByteArray& method, const QString& path) const {
        return x.server().requests(method, kBase + path);
    }
    // Waits for the dialog's field and types into it as a user does.
    void typeInto(const QString& key, const QString& text) const {
        // On a timeout the macro returns from this helper, so the pointer taken next is not null.
        QTRY_VERIFY(x.find<QLineEdit>(key));
        QLineEdit* field = x.find<QLineEdit>(key);
        // Selecting everything and pressing Backspace removes a prefilled value first. It also
        // means that an empty text clears the field, though keyClicks then sends nothing.
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    void clickRound(const QString& key) const {
        // The pointer is tested before isVisible(), because the widget may not have been created
        // yet while the macro polls.
        QTRY_VERIFY(x.find(key) && x.find(key)->isVisible());
        QTest::mouseClick(x.find(key), Qt::LeftButton, {}, x.find(key)->rect().center());
    }
};
