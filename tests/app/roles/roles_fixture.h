/*
 * Builds what a roles test needs: JSON samples, a fake server answering the roles routes from
 * them, and a shown window with the page inside. The order is rolesFixture, then a RolesWindow
 * over its controller, then settle; after that open, startNew and the tap helpers have something
 * to act on. The role handlers store nothing: a PATCH or POST answer is worked out from the sample
 * and the sent body, and the next GET gives the plain sample again. A test changes an answer by
 * setting or queueing routes on the returned fixture.
 */
#pragma once
// The roles page over the fake server: a signed-in user who manages roles at network level,
// four roles (a ready-made one, an own one with holders, a free one, a switched-off one) and a
// small catalogue with an unknown group and an unknown action.
#include "../finance/finance_fixture.h"
#include "screen_harness.h"

#include "async/spawn.h"
#include "state/common/business_controller.h"
#include "ui/common/page.h"
#include "ui/roles/role_card.h"
#include "ui/roles/role_rights.h"
#include "ui/roles/roles_screen.h"

#include <QApplication>
#include <QJsonArray>
#include <QPointer>
#include <QTest>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

inline const QString kRoles = QStringLiteral("/api/v1/roles");

// An id that matches none of the first three gets r-off, so the result is never an empty object.
inline QJsonObject sampleRole(const QString& id) {
    // The name sent is "Кухня" with renamed false, while the list test expects the row title
    // "Повар": the title of this ready-made role does not come from its name member.
    if (id == u"r-cook")
        return {{"id", "r-cook"}, {"code", "COOK"}, {"name", "Кухня"}, {"isSystem", true}, {"renamed", false},
                {"active", true}, {"peopleCount", 2}, {"permissions", QJsonArray{"kitchen.ready", "menu.view"}},
                {"allowedScopes", QJsonArray{"RESTAURANT"}}};
    if (id == u"r-senior")
        return {{"id", "r-senior"}, {"code", "SENIOR"}, {"name", "Старший"}, {"nameKk", "Аға"}, {"isSystem", false},
                {"active", true}, {"peopleCount", 1}, {"permissions", QJsonArray{"order.create", "order.cancel"}},
                {"allowedScopes", QJsonArray{"RESTAURANT", "CITY"}}};
    if (id == u"r-free")
        return {{"id", "r-free"}, {"code", "FREE"}, {"name", "Стажёр"}, {"isSystem", false}, {"active", true},
                {"peopleCount", 0}, {"permissions", QJsonArray{"menu.view"}}, {"allowedScopes", QJsonArray{"SELF"}}};
    return {{"id", "r-off"}, {"code", "OFF"}, {"name", "Ночной"}, {"isSystem", false}, {"active", false},
            {"peopleCount", 0}, {"permissions", QJsonArray{}}, {"allowedScopes", QJsonArray{"RESTAURANT"}}};
}

inline QJsonArray sampleRoles() {
    // Tests index the rows by this order: r-cook 0, r-senior 1, r-free 2, r-off 3.
    return {sampleRole("r-cook"), sampleRole("r-senior"), sampleRole("r-free"), sampleRole("r-off")};
}

inline QJsonObject right(const QString& code, const QString& group, const QString& action, const QString& description,
                         const QStringList& needs = {}) {
    QJsonObject r{{"code", code}, {"group", group}, {"action", action}, {"description", description}};
    // A right without needs has no "requires" member at all, rather than an empty array.
    if (!needs.isEmpty())
        r.insert("requires", QJsonArray::fromStringList(needs));
    return r;
}

// menu.view and menu.view.cost share group and action, so only the code tells them apart.
inline QJsonArray sampleCatalogue() {
    return {right("order.create", "ORDERS", "CREATE", "Принимать заказы"),
            right("order.cancel", "ORDERS", "DELETE", "Отменять заказы", {"order.create"}),
            right("kitchen.ready", "ORDERS", "EDIT", "Отмечать готовыми"),
            right("menu.view", "MENU", "VIEW", "Смотреть меню"),
            right("menu.view.cost", "MENU", "VIEW", "Смотреть себестоимость"),
            right("pnl.view", "REPORTS", "VIEW", "Прибыль"),
            right("odd.thing", "MARKETING", "EDIT", "Чужая группа"),
            right("audit.export", "REPORTS", "EXPORT", "Выгрузка")};
}

inline QJsonArray sampleHolders() {
    return {QJsonObject{{"userId", "u1"}, {"name", "Даулет"}, {"scopeType", "RESTAURANT"}, {"restaurantId", "r-abay"},
                        {"restaurantName", "Абая"}, {"onShift", true}},
            QJsonObject{{"userId", "u2"}, {"name", "Тимур"}, {"scopeType", "CITY"}, {"cityId", "c-1"}, {"onShift", false}}};
}

inline std::unique_ptr<ControllerFixture> rolesFixture() {
    auto f = financeFixture({"role.manage"}, {"role.manage", "user.manage", "order.create", "order.cancel", "menu.view",
                                              "odd.thing"});
    f->server.on("GET", kRoles, FakeResponse::json(QJsonObject{{"items", sampleRoles()}}));
    f->server.on("GET", "/api/v1/permissions", FakeResponse::json(QJsonObject{{"items", sampleCatalogue()}}));
    f->server.on("GET", kRoles + "/*", [](const FakeRequest& request) {
        // The id is the last piece of the path: /api/v1/roles/r-senior gives r-senior.
        QJsonObject role = sampleRole(request.path.section('/', -1));
        if (role.value("id") == QJsonValue(u"r-senior"_s))
            role.insert("holders", sampleHolders());
        return FakeResponse::json(role);
    });
    // This path ends in nav-default, which the role handler would take for an id and answer with
    // r-off, so it has a route of its own.
    f->server.on("GET", kRoles + "/*/nav-default", FakeResponse::json(QJsonObject{{"app", "BUSINESS"}}));
    f->server.on("PATCH", kRoles + "/*", [](const FakeRequest& request) {
        QJsonObject role = sampleRole(request.path.section('/', -1));
        const QJsonObject body = request.json().toObject();
        // A sent member replaces the sample's whole value, arrays included, and the rest stays: a
        // new name for r-free comes back with peopleCount still 0.
        for (auto it = body.begin(); it != body.end(); ++it)
            role.insert(it.key(), it.value());
        return FakeResponse::json(role);
    });
    f->server.on("POST", kRoles, [](const FakeRequest& request) {
        QJsonObject made = request.json().toObject();
        // Inserted after the body is read, so id, isSystem and active win over sent members of the
        // same name.
        made.insert("id", "r-new");
        made.insert("isSystem", false);
        made.insert("active", true);
        return FakeResponse::json(made, 201);
    });
    f->controller->personOrder = [] {
        return QPair<QStringList, QList<QPair<QString, QStringList>>>{
            {"sales", "stock"}, {{"sales", {"orders", "today"}}, {"stock", {"documents"}}}};
    };
    return f;
}

// The screen works on the controller passed in, so declare the fixture before this window and let
// it outlive it.
struct RolesWindow : ScreenHarness {
    QWidget window;
    QPointer<RolesScreen> screen;
    RolesWindow(BusinessController& c, int width = 1280) {
        setRoot(&window);
        window.resize(width, 900);
        // The scope is on the window before the screen is built. The border is 1000: the default
        // 1280 is wide, 800 is not.
        new PageScope(&window, PageScopeData{.title = QStringLiteral("Настройки"), .wide = width >= 1000});
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        screen = new RolesScreen(c, &window);
        layout->addWidget(screen);
        window.show();
    }
    RoleCard* card() const { return screen ? screen->card() : nullptr; }
    // The list and the catalogue have come.
    void settle(ControllerFixture& f) {
        // A failed check returns from the lambda alone, so the helper goes on to its next wait.
        [&] { QVERIFY(f.server.waitForRequest("GET", "/api/v1/permissions")); }();
        // A request that has reached the server is not yet an answer on the page, hence this
        // second wait.
        [&] { QTRY_VERIFY(screen->loaded() && !screen->loading()); }();
    }
    // The card of that role, with its holders and order asked for and answered.
    void open(const QString& id) {
        spawn(screen->select(id), QStringLiteral("test pick"));
        // The card is tested first because it can still be null while the selection is under way.
        [&] { QTRY_VERIFY(card() && screen->selected() == id && card()->extrasLoaded()); }();
        [&] { QTRY_VERIFY(!card()->rightRows()->rows().isEmpty()); }();
    }
    void startNew() {
        press(QStringLiteral("newRole"));
        [&] { QTRY_VERIFY(card() && screen->creating()); }();
    }
    // Taps a painted row of the rights (a group header, its select-all, a right).
    void tapRight(const QString& key) {
        // Needs a card, so call open or startNew first. The rows are painted, not widgets, so the
        // click goes to the rectangle found by key.
        RightRows* rows = card()->rightRows();
        const QRect box = rows->rowRect(key);
        QVERIFY2(box.isValid(), qPrintable(key));
        QTest::mouseClick(rows, Qt::LeftButton, {}, box.center());
    }
    const RightRow* rightRow(const QString& key) const { return card()->rightRows()->row(key); }
    void tapRole(const QString& id) {
        const QRect box = screen->rows()->rowRect(QStringLiteral("role-") + id);
        QVERIFY2(box.isValid(), qPrintable(id));
        QTest::mouseClick(screen->rows(), Qt::LeftButton, {}, box.center());
    }
};

// Presses a control of a dialog shown over the window.
inline void pressShown(const QString& name) {
    // On a timeout this returns before the press, so a missing dialog is reported instead of a
    // null widget being pressed.
    QTRY_VERIFY2(visibleNamed(name), qPrintable(name));
    pressControl(visibleNamed(name));
}
