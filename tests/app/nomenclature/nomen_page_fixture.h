/*
 * Serves one small stock, five folders and five items, from a fake server and shows the
 * nomenclature page over it. Fixture registers the answers to the two loads when it is built, so
 * it has to exist before a Page, whose constructor waits until the page reports itself loaded.
 * After that a test acts through Page and reads the outcome from its rows and notes or from the
 * server's request log. The folder and item lists depend on each other: the counts and paths in
 * folders() are written by hand and must be kept in step with items().
 */
#pragma once
// The nomenclature page's own fixture: a small tree three levels deep with items in it, the
// fake server answering its loads, and the page shown in a window of its own.

#include "nomen_helpers.h"

#include "ui/common/message_area.h"
#include "ui/stock/nomenclature_page.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>

inline const Warehouse kWarehouse = Warehouse::fromJson({{"id", "wh-1"}, {"name", "Основной склад"}});

// The path is passed in, not worked out from the parent. The version of 1 matters to the tests
// that look at the If-Match header.
inline QJsonObject folder(const QString& id, const QJsonValue& parent, const QString& name, int order,
                          int items, const QStringList& path, int noPrice = 0, int version = 1) {
    return {{"id", id},
            {"parentId", parent},
            {"name", name},
            {"nameKk", QJsonValue::Null},
            {"sortOrder", order},
            {"itemCount", items},
            {"noPriceCount", noPrice},
            {"noRecipeCount", 0},
            {"path", QJsonArray::fromStringList(path)},
            {"version", version}};
}

// itemCount covers a folder's own items only: f-dry has 2 (i-flour and i-broth), while i-buck
// counts for f-grain. Tests also take entries by position, [0] for f-dry and [1] for f-grain, so
// new folders belong at the end.
inline QJsonArray folders() {
    return {folder("f-dry", QJsonValue::Null, "Бакалея", 1, 2, {"Бакалея"}, 1),
            folder("f-grain", "f-dry", "Крупы", 1, 1, {"Бакалея", "Крупы"}),
            folder("f-rice", "f-grain", "Рис", 1, 0, {"Бакалея", "Крупы", "Рис"}),
            folder("f-dairy", QJsonValue::Null, "Молочное", 2, 1, {"Молочное"}),
            folder("f-empty", QJsonValue::Null, "Пустая", 3, 0, {"Пустая"})};
}

inline QJsonObject item(const QString& id, const QString& name, const QString& type,
                        const QJsonValue& folderId, const QJsonValue& onHand, const QJsonObject& more = {}) {
    QJsonObject o{{"id", id},        {"name", name},         {"type", type},
                  {"baseUnit", "g"}, {"folderId", folderId}, {"onHand", onHand}};
    // insert replaces a key that is already there, so "more" can override the basic members as
    // well as add to them.
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// Several items are the only one of their sort: i-milk has no price, i-buck is below zero, i-broth
// is semi-finished and i-box lies in no folder. Another item of such a sort changes the expected
// lists and counters in many tests.
inline QJsonArray items() {
    return {item("i-flour", "Мука пшеничная", "RAW", "f-dry", "1500",
                 {{"accountingUnitCost", "0.45"},
                  {"article", "ART-77"},
                  {"barcode", "4870001112223"},
                  {"code", "FL-1"}}),
            item("i-buck", "Гречка", "RAW", "f-grain", "-0.001", {{"lastPurchasePrice", "0.6"}}),
            item("i-milk", "Молоко", "RAW", "f-dairy", QJsonValue::Null),
            item("i-broth", "Бульон", "SEMI_FINISHED", "f-dry", "200", {{"accountingUnitCost", "0.2"}}),
            item("i-box", "Коробка", "PACKAGING", QJsonValue::Null, "10", {{"lastPurchasePrice", "50"}})};
}

inline QStringList allRights() {
    return {"stock.view", "stock.cost.view", "recipe.edit", "inventory_folder.manage"};
}

struct Fixture {
    MenuFixture m;
    explicit Fixture(const QStringList& rights = allRights()) : m(rights) {
        m.server().on("GET", MenuFixture::path("/stock/items-register"),
                      FakeResponse::json(QJsonObject{{"items", items()}}));
        m.server().on("GET", MenuFixture::path("/inventory-folders"),
                      FakeResponse::json(QJsonObject{{"items", folders()}}));
    }
    FakeServer& server() const { return m.server(); }
    // Counts since the last clearLog(), so the page's first load is included unless the log was
    // cleared after it.
    int loads() const { return int(sent(server(), "GET", "/inventory-folders").size()); }
};

struct Page : Shown<NomenclaturePage> {
    Page(BusinessController& c, int width)
        : Shown(width,
                [&c](QWidget* parent) { return new NomenclaturePage(c, kWarehouse, nullptr, parent); }) {
        QTRY_VERIFY(page->loaded());
    }
    QStringList rows() const {
        QStringList keys;
        const TabroTable* table = page->table();
        // Row keys read "register-i-flour". The prefix "register-" is 9 characters long, and
        // cutting it leaves the item id.
        for (int i = 0; i < table->rowCount(); ++i)
            keys << table->row(i).key.mid(9);
        return keys;
    }
    void click(const QString& name) const {
        QWidget* w = find(name);
        QVERIFY2(w, qPrintable(name));
        if (auto* b = qobject_cast<TabroButton*>(w))
            QTest::mouseClick(b->face(), Qt::LeftButton);
        else
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
    }
    // A missing label gives an empty text just as an empty label does, so comparing with an empty
    // string does not prove that the label is there.
    QString text(const QString& name) const {
        auto* label = find<QLabel>(name);
        return label ? label->text() : QString();
    }
    QString note() const {
        const auto& m = MessageArea::of(page)->shown();
        return m ? m->text : QString();
    }
    // Runs the note's action directly instead of pressing its button. The action starts requests,
    // so callers wait for their effect afterwards.
    void undo() const {
        const auto& m = MessageArea::of(page)->shown();
        QVERIFY(m && m->onAction);
        m->onAction();
    }
};
