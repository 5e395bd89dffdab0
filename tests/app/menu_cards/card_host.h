#pragma once
// A menu card in a window of its own, with what it told the screen, and a record store on the
// fake server that answers the cards' writes as the server would (versions, echoes).

#include "menu_fixture.h"
#include "screen_harness.h"

#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

struct CardHost : ScreenHarness {
    QWidget window;
    QPointer<QWidget> card;
    QList<bool> dirty;
    QStringList saved;
    QStringList created;
    QList<MenuPick> selected;
    int reloads = 0;

    CardHost() : ScreenHarness(&window) { window.resize(900, 1400); }

    MenuCardCalls calls() {
        return {.onDirty = [this](bool d) { dirty << d; },
                .onSaved = [this](const QString& id) { saved << id; },
                .onCreated = [this](const QString& id) { created << id; },
                .onReload = [this](bool) { ++reloads; },
                .onItemCreated = {},
                .onSelect = [this](const MenuPick& p) { selected << p; }};
    }
    template <typename Card> Card* show(Card* made) {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(made);
        card = made;
        window.show();
        return made;
    }
};

// Records of one collection as the server holds them: a PATCH merges and raises the version
// (a stale If-Match gets 409), a POST creates; every write is answered with the record.
struct Records {
    std::shared_ptr<QHash<QString, QJsonObject>> byId = std::make_shared<QHash<QString, QJsonObject>>();

    Records(MenuFixture& m, const QString& collection, const QList<QJsonObject>& records) {
        for (const QJsonObject& r : records)
            byId->insert(r.value("id").toString(), r);
        const auto store = byId;
        m.server().on("PATCH", m.path("/" + collection + "/*"), [store](const FakeRequest& r) {
            const QString id = r.path.section(u'/', -1);
            QJsonObject record = store->value(id);
            const int version = record.value("version").toInt();
            const QByteArray ifMatch = r.header("If-Match");
            if (!ifMatch.isEmpty() && ifMatch != "\"" + QByteArray::number(version) + "\"")
                return MenuFixture::conflict(QJsonObject{{"expectedVersion", QString::fromLatin1(ifMatch)},
                                                         {"currentVersion", version}});
            const QJsonObject body = r.json().toObject();
            for (auto it = body.begin(); it != body.end(); ++it)
                record.insert(it.key(), it.value());
            record.insert("version", version + 1);
            store->insert(id, record);
            return FakeResponse::json(record);
        });
    }
    QJsonObject operator[](const QString& id) const { return byId->value(id); }
};

