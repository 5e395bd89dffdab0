#pragma once
// The zone dialogs over a shown window of a signed-in controller (current branch r2) and the
// fake server: a dialog is opened as its caller opens it and its result is read once it ends.

#include "../delivery/zone_editor_fixture.h"
#include "async/shared_task.h"
#include "page_message.h"

#include <QJsonDocument>

namespace zone_test {

inline const QString kZonesPath = QStringLiteral("/api/v1/delivery-zones");

// The zone in the server's words.
inline QJsonObject termsZone() {
    return {{"id", "z1"},
            {"code", "NEAR"},
            {"name", "Центр"},
            {"color", "#56DB40"},
            {"fee", "500.00"},
            {"slaMinutes", 40},
            {"promisedMinutes", 50},
            {"minOrder", "2000.00"},
            {"freeFrom", "5000.00"},
            {"cityId", "c-almaty"}};
}

// One polygon of a parse answer: nothing matched or proposed, no problem, unless more says so.
inline QJsonObject filePolygon(const QString& name, QJsonArray points, QJsonObject more = {}) {
    QJsonObject item{{"name", name},
                     {"text", QJsonValue::Null},
                     {"fee", QJsonValue::Null},
                     {"color", QJsonValue::Null},
                     {"zoneId", QJsonValue::Null},
                     {"zoneCode", QJsonValue::Null},
                     {"newZone", QJsonValue::Null},
                     {"polygon", points},
                     {"verticesInFile", points.size()},
                     {"problem", QJsonValue::Null}};
    for (auto it = more.begin(); it != more.end(); ++it)
        item.insert(it.key(), it.value());
    return item;
}

struct DialogHost : ScreenHarness {
    std::unique_ptr<ControllerFixture> f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The user changes the branch's zones.
    DialogHost() : ScreenHarness(nullptr) {
        f->server.on("GET", "/api/v1/me",
                     FakeResponse::json(sampleMeWith({QStringLiteral("delivery.view"), QStringLiteral("geo.manage")})));
        awaitTask(f->signIn());
        setAppStrings(stringsFor(QStringLiteral("ru")));
        window->resize(1100, 900);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        setRoot(window.get());
    }
    ~DialogHost() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
    }
    QList<FakeRequest> writes() const { return requestlog::writes(f->server); }
    // The message on show inside the dialog (its own message area).
    static QString message(QWidget* dialog) { return messageText(dialog); }
};

} // namespace zone_test
