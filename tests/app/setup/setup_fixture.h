#pragma once
// A signed-in central state over the fake server, and a window to show one setup screen in;
// what the page frame said is read from the window's message area.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "ui/common/message_area.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

inline const QString kApi = QStringLiteral("/api/v1");

// A form section's title: its first label.
inline QString sectionTitle(QWidget* section) {
    return section->findChildren<QLabel*>().first()->text();
}

struct SetupFixture : ControllerFixture {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    explicit SetupFixture(bool branches = true) {
        // A network administrator may sign into a network without branches while its first run is due.
        QJsonObject me = sampleMe();
        me.insert("networkPermissions", QJsonArray{"network.settings"});
        server.on("GET", kApi + "/me", FakeResponse::json(me));
        if (!branches)
            server.on("GET", kApi + "/restaurants", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
        server.on("PATCH", kApi + "/**", FakeResponse::json(QJsonObject{}));
        awaitTask(signIn());
        window->resize(1200, 800);
        (void)new QVBoxLayout(window.get());
    }
    ~SetupFixture() {
        // Nothing of the screen may wait on the client when it goes.
        (void)tabroWaitFor([this] { return controller->api().client()->inFlight() == 0; }, 5000);
        window.reset();
    }
    BusinessController& c() const { return *controller; }
    template <typename Screen> Screen* show(Screen* screen) {
        window->layout()->addWidget(screen);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        return screen;
    }
    template <typename T = QWidget> T* find(const QString& key) const { return window->findChild<T*>(key); }
    QAbstractButton* face(const QString& key) const {
        auto* button = find<TabroButton>(key);
        return button ? button->face() : nullptr;
    }
    bool enabled(const QString& key) const { return face(key) && face(key)->isEnabled(); }
    // A button made a moment ago is laid out first.
    void click(const QString& key) const {
        (void)tabroWaitFor([&] { return face(key) && face(key)->isVisible() && face(key)->width() > 0; },
                              2000);
        QTest::mouseClick(face(key), Qt::LeftButton);
    }
    void type(const QString& key, const QString& text) const {
        auto* field = find<QLineEdit>(key);
        field->setFocus();
        field->selectAll();
        // As typed, Cyrillic included: the edit signals fire as for keys.
        field->insert(text);
    }
    // The red message now on show, or empty.
    QString error() const {
        const std::optional<PageMessage>& shown = MessageArea::of(window.get())->shown();
        return shown && shown->tone == PageMessage::Tone::error ? shown->text : QString();
    }
    QString info() const {
        const std::optional<PageMessage>& shown = MessageArea::of(window.get())->shown();
        return shown && shown->tone == PageMessage::Tone::plain ? shown->text : QString();
    }
    QList<QJsonValue> bodies(const QByteArray& method, const QString& path) const {
        QList<QJsonValue> out;
        for (const FakeRequest& r : server.requests(method, kApi + path))
            out.append(r.json());
        return out;
    }
};
