/*
 * Opens loyalty screens over a fake server, so that tests can type, press and then read the
 * requests that went out. Each window struct first builds the controller fixture, registers the
 * answers and clears the request log, and only then creates its screen, because the screen starts
 * loading at once. A test waits for the loading with refsLoaded() or loaded() before it touches a
 * field. The screens hold a reference to the controller, so they are deleted before the fixture
 * goes.
 */
#pragma once
// The promotion builder and the ready promotions in a window over the fake server, with the
// references they load and the helpers that drive their drop-downs.

#include "loyalty_fixture.h"
#include "screen_harness.h"
#include "ui/loyalty/promotion_builder_screen.h"
#include "ui/loyalty/ready_promotions.h"

#include <QComboBox>
#include <QJsonArray>
#include <QPointer>
#include <QVBoxLayout>

inline const QString kPromotions = kCrmBase + QStringLiteral("/promotions");
inline const QString kTemplates = kCrmBase + QStringLiteral("/promotion-templates");

// The products cover three cases for the drop-downs and buttons: two variants, one variant and
// none. Gifts are chosen by variant id, such as v-tea, and bundles by product id, such as p-tea,
// so bread can be in a bundle although it has no variant.
inline QJsonObject promotionRefs() {
    return QJsonObject{
        {"items",
         QJsonArray{QJsonObject{{"id", "p-plov"},
                                {"name", "Плов"},
                                {"variants", QJsonArray{QJsonObject{{"id", "v-plov-s"}, {"name", "Плов малый"}},
                                                        QJsonObject{{"id", "v-plov-l"}, {"name", "Плов большой"}}}}},
                    QJsonObject{{"id", "p-tea"},
                                {"name", "Чай"},
                                {"variants", QJsonArray{QJsonObject{{"id", "v-tea"}, {"name", "Чай чёрный"}}}}},
                    QJsonObject{{"id", "p-bread"}, {"name", "Лепёшка"}, {"variants", QJsonArray{}}}}}};
}

// Picks an entry of a kit drop-down by its label, as the user does.
inline bool pick(TabroSelect* select, const QString& label) {
    // A missing drop-down or label gives false, which the caller is expected to check; otherwise
    // the test would go on with the old choice.
    if (!select)
        return false;
    QComboBox* combo = select->combo();
    const int index = combo->findText(label);
    if (index < 0)
        return false;
    combo->setCurrentIndex(index);
    // Qt sends activated only when a user chooses an entry, not when code sets the index, so it is
    // sent by hand for handlers that listen to it.
    Q_EMIT combo->activated(index);
    return true;
}

struct PromotionBuilderWindow : ScreenHarness {
    // Members are destroyed in reverse order, so the fixture stands first: the window goes before
    // the controller and the server do.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<PromotionBuilderScreen> screen;

    explicit PromotionBuilderWindow(std::optional<QJsonObject> promotion = std::nullopt,
                                    std::optional<PromotionTemplate> ready = std::nullopt, int width = 1280,
                                    bool loyaltyOn = true)
        : ScreenHarness(&window) {
        f = loyaltyFixture({"loyalty.manage"}, loyaltyOn);
        f->server.on("GET", kCrmBase + "/menu-categories",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"id", "k1"}, {"name", "Супы"}},
                                                                         QJsonObject{{"id", "k2"}, {"name", "Горячее"}}}}}));
        f->server.on("GET", kCrmBase + "/products", FakeResponse::json(promotionRefs()));
        f->server.on("POST", kPromotions, FakeResponse::json(QJsonObject{{"id", "p-new"}}, 201));
        f->server.on("POST", kPromotions + "/p1/versions", FakeResponse::json(QJsonObject{{"id", "p1"}}, 201));
        // Requests made while the fixture was set up are dropped, so later counts show only what
        // the screen sent.
        f->server.clearLog();
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new PromotionBuilderScreen(
            *f->controller, promotion ? std::optional(Promotion::fromJson(*promotion)) : std::nullopt,
            std::move(ready), &window);
        layout->addWidget(screen);
        window.show();
        // qFail marks the test as failed but does not leave the constructor, so the test body
        // still runs after it.
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    // The pointer is null when a test has already deleted the screen, and deleting null does
    // nothing.
    ~PromotionBuilderWindow() { delete screen; }
    bool refsLoaded() const {
        return tabroWaitFor([this] { return screen && screen->refsLoaded(); }, kTabroTestWaitMs);
    }
    TabroSelect* select(const QString& name) const { return find<TabroSelect>(name); }
    // Saves and gives the one body sent to the path, or an empty one when none went.
    QJsonObject saved(const QString& path = kPromotions) {
        press(QStringLiteral("savePromotion"));
        // A refused save sends nothing, so this waits the full time and returns an empty object,
        // and the comparison in the test then fails.
        if (!f->server.waitForRequest("POST", path, 1, kTabroTestWaitMs))
            return {};
        // The first request to the path is read, not the latest. A second call in the same window
        // would give the first body again.
        return f->server.requests("POST", path).first().json().toObject();
    }
};

// Builds one entry of the template list. The two optional keys are left out only for an undefined
// value. The default {} of activeIds is a null value, not an undefined one, so the key is then
// present and null; pass QJsonValue::Undefined to leave it out.
inline QJsonObject readyTemplate(const QString& code, const QJsonValue& active, const QJsonValue& activeIds = {},
                                 const QJsonObject& values = QJsonObject{{"percent", 15}}) {
    QJsonObject t{{"code", code},
                  {"caption", QString(QStringLiteral("Шаблон ") + code)},
                  {"summary", QString(QStringLiteral("Что делает ") + code)},
                  {"ownValues", code == QStringLiteral("BIRTHDAY")},
                  {"values", values},
                  {"version", 4},
                  {"draft", QJsonObject{{"mechanic", "PERCENT"}, {"params", QJsonObject{{"percent", "15"}}}}}};
    if (!active.isUndefined())
        t.insert("active", active);
    if (!activeIds.isUndefined())
        t.insert("activeIds", activeIds);
    return t;
}

struct ReadyWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<ReadyPromotions> view;
    // Counts how often the view calls back to say that something changed.
    int changes = 0;

    explicit ReadyWindow(const QJsonArray& templates, int width = 1200) : ScreenHarness(&window) {
        f = loyaltyFixture({"loyalty.manage"});
        f->server.on("GET", kTemplates, FakeResponse::json(QJsonObject{{"items", templates}}));
        f->server.clearLog();
        window.resize(width, 900);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        view = new ReadyPromotions(*f->controller, [this] { ++changes; }, &window);
        layout->addWidget(view);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("window not shown", __FILE__, __LINE__);
    }
    ~ReadyWindow() { delete view; }
    bool loaded() const {
        // An empty list counts as loaded too, since only the presence of a value is checked.
        return tabroWaitFor([this] { return view && view->templates().has_value(); }, kTabroTestWaitMs);
    }
    int templateReads() const { return f->server.count("GET", kTemplates); }
};
