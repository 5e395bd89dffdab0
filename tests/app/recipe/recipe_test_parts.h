#pragma once
// What the recipe block tests share: sample lines and versions, a recipe served by the fake
// server, and the block shown in a window.
#include "menu_fixture.h"
#include "ui/menu/recipe_block.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace recipe_tests {

using Obj = QJsonObject;
using Arr = QJsonArray;

inline QString api(const QString& rest) {
    return MenuFixture::path(rest);
}

inline Obj lineOf(const QString& item, const QString& unit, const QString& gross, const QString& net,
                  const QString& name = QStringLiteral("Позиция")) {
    return Obj{{"itemId", item},   {"itemName", name},      {"itemType", "RAW"},
               {"baseUnit", unit}, {"grossQtyNorm", gross}, {"netQtyNorm", net}};
}

inline QList<RecipeVersionLine> linesOf(std::initializer_list<Obj> lines) {
    QList<RecipeVersionLine> read;
    for (const Obj& line : lines)
        read.append(RecipeVersionLine::fromJson(line));
    return read;
}

inline Obj versionOf(const QString& id, int no, const QString& status, const Arr& lines = {},
                     const Obj& more = {}) {
    Obj v{{"id", id},         {"versionNo", no},        {"version", 1},
          {"status", status}, {"scopeType", "NETWORK"}, {"lines", lines}};
    for (auto it = more.begin(); it != more.end(); ++it)
        v.insert(it.key(), it.value());
    return v;
}

// The sent entry of the item among the lines.
inline Obj entryOf(const QJsonArray& lines, const QString& item) {
    for (const QJsonValue& l : lines)
        if (l.toObject().value("itemId").toString() == item)
            return l.toObject();
    return {};
}
inline Obj entryOf(const QList<RecipeLineInput>& lines, const QString& item) {
    QJsonArray all;
    for (const RecipeLineInput& l : lines)
        all.append(l.toJson());
    return entryOf(all, item);
}
inline Obj entryOf(const QList<Obj>& lines, const QString& item) {
    QJsonArray all;
    for (const Obj& l : lines)
        all.append(l);
    return entryOf(all, item);
}

// Only the quantity keys of a sent entry.
inline Obj qtyKeys(const Obj& entry) {
    Obj q;
    for (const char* key : {"qty", "unit", "netQty"})
        if (entry.contains(key))
            q.insert(key, entry.value(key));
    return q;
}

// A recipe of "item:<item>" served by the fake server: its versions as the list says now, each
// version by its id.
struct ServedRecipe {
    QString item;
    QString recipe;
    std::shared_ptr<QList<Obj>> versions = std::make_shared<QList<Obj>>();

    void serve(FakeServer& server) const {
        server.on("GET", api("/recipes?outputItemId=" + item),
                  FakeResponse::json(Obj{{"items", Arr{Obj{{"id", recipe}, {"outputItemId", item}}}}}));
        const auto list = versions;
        server.on("GET", api("/recipes/" + recipe + "/versions"), [list](const FakeRequest&) {
            Arr items;
            for (const Obj& v : *list)
                items.append(v);
            return FakeResponse::json(Obj{{"items", items}});
        });
        server.on("GET", api("/recipe-versions/*"), [list](const FakeRequest& r) {
            for (const Obj& v : *list)
                if (r.path.endsWith("/" + v.value("id").toString()))
                    return FakeResponse::json(v);
            return FakeResponse::error(404, "NOT_FOUND");
        });
    }
};

struct Shown {
    std::unique_ptr<QWidget> window;
    QPointer<RecipeBlock> block;
};

inline Shown showBlock(MenuFixture& m, RecipeBlock::Params params, int width = 760) {
    Shown shown{std::make_unique<QWidget>(), nullptr};
    auto* column = new QVBoxLayout(shown.window.get());
    params.controller = &m.c();
    shown.block = new RecipeBlock(std::move(params));
    column->addWidget(shown.block);
    column->addStretch(1);
    shown.window->resize(width, 900);
    shown.window->show();
    return shown;
}

template <typename W = QWidget> W* child(QWidget* in, const QString& key) {
    return in ? in->findChild<W*>(key) : nullptr;
}

// Present and shown: the block keeps its item picker aside while it is not offered.
inline bool offered(QWidget* in, const QString& key) {
    QWidget* w = child(in, key);
    return w && w->isVisibleTo(in);
}

inline bool settled(RecipeBlock* block) {
    return block && !child(block, "recipeLoading") && child(block, "recipeBlock");
}

} // namespace recipe_tests
