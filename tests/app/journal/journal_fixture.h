/*
 * Sets up what the journal tests run on: a signed-in controller over a fake server, and JSON
 * objects in the server's shape to feed the record readers. Signed scripts the answer to GET
 * /api/v1/me with the given rights, signs in, and can then put one widget at a time in a window.
 * The builders below return fresh objects by value, so a test may insert or remove members without
 * touching another test. read and readWords turn those objects into the records that the screens'
 * functions take.
 */
#pragma once
// A signed-in central state over the fake server with the rights a test gives, a window to
// hold a journal piece, and journal entries made to measure.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "screen_harness.h"
#include "state/control/journal_records.h"

#include <QJsonArray>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

namespace jr {

inline const QString b = QStringLiteral("/api/v1");

// Members are destroyed in reverse order, so ui and window go before f: widgets in the window may
// still refer to the controller that f owns.
struct Signed {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window;
    ScreenHarness ui;

    explicit Signed(const QStringList& rights, const QString& userId = QStringLiteral("u1")) {
        f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
        signInAs(rights, userId);
    }
    // With a window shown, requests are given the chance to finish before the widgets go. The
    // result is dropped, so a destructor never fails a test; a test that cares checks allAnswered
    // itself.
    ~Signed() {
        if (window)
            (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    // Starts from the sample profile and replaces the permissions and the user's id. The nested
    // user is a copy, so it has to be inserted back, and the route is scripted before the sign-in
    // starts.
    void signInAs(const QStringList& rights, const QString& userId) {
        QJsonObject me = sampleMe();
        me.insert("permissions", QJsonArray::fromStringList(rights));
        QJsonObject user = me.value("user").toObject();
        user.insert("id", userId);
        me.insert("user", user);
        f->server.on("GET", b + "/me", FakeResponse::json(me));
        awaitTask(f->signIn());
    }
    BusinessController& c() { return *f->controller; }
    FakeServer& server() { return f->server; }

    // Shows the widget alone in a window of that size.
    template <typename W> W* show(W* widget, QSize size = {1280, 800}) {
        // A second call destroys the earlier window here, so the harness must be pointed at the
        // new one straight away.
        window = windowAround(widget, size);
        ui.setRoot(window.get());
        return widget;
    }
    // An empty window of that size to open dialogs over.
    QWidget* host(QSize size = {1280, 800}) { return show(new QWidget, size); }
};

inline QJsonObject code(const QString& c, const QString& name) {
    return QJsonObject{{"code", c}, {"name", name}};
}

// A journal row of the stock document "doc-1" with everything a card shows.
inline QJsonObject entry(const QString& id = QStringLiteral("e1")) {
    // Has neither correlationId nor occurredAt, so both read as no value unless a test inserts
    // them.
    return QJsonObject{
        {"id", id},
        {"source", "audit"},
        {"date", "24.12.2026"},
        {"time", "15:20"},
        {"actor", QJsonObject{{"id", "u7"}, {"name", "Айгерим Сарсенова"}}},
        {"roles", QJsonArray{"Кладовщик"}},
        {"restaurant", QJsonObject{{"name", "Абая"}}},
        {"section", code("STOCK", "Склад")},
        {"eventType", code("stock.document.post", "Проведение документа")},
        {"result", code("SUCCESS", "Успешно")},
        {"origin", code("BACK_OFFICE", "Бэк-офис")},
        {"importance", code("HIGH", "Высокая")},
        {"description", "Проведён документ списания № 12"},
        {"reason", "Бой при приёмке"},
        {"object",
         QJsonObject{{"type", "stock_document"}, {"id", "doc-1"}, {"name", "Списание"}, {"number", "12"}}},
        {"device", QJsonObject{{"name", "Ноутбук"},
                               {"station", "Офис"},
                               {"address", "10.0.0.5"},
                               {"signedInAt", "24.12.2026 08:55"}}},
        {"service", "Склад"},
        {"changes",
         QJsonArray{QJsonObject{{"name", "Статус"}, {"before", "Черновик"}, {"after", "Проведён"}}}},
        {"otherChanges", 0},
        {"related", 0}};
}

inline QJsonObject dictionary() {
    // Leaves out sections and metrics; a test that needs them inserts its own.
    return QJsonObject{{"areas", QJsonArray{QJsonObject{{"code", "FINANCE"}}}},
                       {"roles", QJsonArray{QJsonObject{{"code", "storekeeper"},
                                                        {"name", "Кладовщик"},
                                                        {"nameKk", "Қоймашы"},
                                                        {"isSystem", false},
                                                        {"renamed", false}}}},
                       {"canVerify", true},
                       {"canSetImportance", true}};
}

// The records the screens take, read from those objects.
inline JournalEntry read(const QJsonObject& entry) {
    return JournalEntry::fromJson(entry);
}
inline JournalWords readWords(const QJsonObject& words) {
    return JournalWords::fromJson(words);
}

inline QJsonObject list(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

} // namespace jr
