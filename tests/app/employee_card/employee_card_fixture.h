/*
 * Serves canned JSON of a network and one employee from a fake server and drives the real card
 * over it with mouse and key events. The CardWindow constructor registers the answers, open() then
 * builds a card that loads them, and tap(), type() and save() act on the widget carrying a given
 * object name. What the card reports comes back through saved, dirty and loads, and what it sent
 * is read from the server's recorded requests. Routes the first load depends on have to be set
 * before open(), since the card is made there.
 */
#pragma once
// The employee card alone in a window over the fake server: the network of the controller
// fixture (branches r1, r2 and r3, current r2; cities c1 and c2), three positions (one retired),
// the network's roles (built-in and own, one retired), the rights catalogue and, for the
// signed-in employee e1 (user u7), two assignments, a denial, an open sign-in and an accepted
// data policy. Requests the card sends are answered by the routes a test sets.

#include "../staff/staff_fixture.h"
#include "ui/staff/employee_card.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <memory>

inline const QString kCardEmployees = kStaffBase + QStringLiteral("/employees");
inline const QString kCardUsers = kStaffBase + QStringLiteral("/users");

// An empty scopes list still writes "allowedScopes" as an empty array rather than leaving the key
// out; role-none relies on that.
inline QJsonObject cardRole(const QString& id, const QString& code, const QString& name, bool system,
                            const QStringList& rights, const QStringList& scopes, const QJsonObject& more = {}) {
    QJsonObject r{{"id", id},
                  {"code", code},
                  {"name", name},
                  {"isSystem", system},
                  {"active", true},
                  {"permissions", QJsonArray::fromStringList(rights)},
                  {"allowedScopes", QJsonArray::fromStringList(scopes)}};
    // Laid over the defaults last, because insert() replaces the value of a key already there:
    // {"active", false} turns role-night off and leaves its other members as built.
    for (auto it = more.begin(); it != more.end(); ++it)
        r.insert(it.key(), it.value());
    return r;
}

// Covers the shapes a role can take: one scope, two (role-senior), none (role-none) and inactive
// (role-night). Of these roles only role-senior gives refund.create, the right denied to u7.
inline QJsonArray cardRoles() {
    return QJsonArray{
        cardRole("role-owner", "OWNER", "Владелец", true, {"employee.manage"}, {"NETWORK"}),
        cardRole("role-cashier", "CASHIER", "Касса", true, {"order.create", "order.cancel"}, {"RESTAURANT"}),
        cardRole("role-senior", "SENIOR", "Старший кассир", false, {"order.cancel", "refund.create"},
                 {"RESTAURANT", "CITY"}),
        cardRole("role-night", "NIGHT", "Ночной", false, {"order.cancel"}, {"RESTAURANT"}, {{"active", false}}),
        cardRole("role-none", "NOWHERE", "Без места", false, {"order.create"}, {}),
        cardRole("role-city", "CITY_ADMIN", "Город", true, {"order.create"}, {"CITY"}),
    };
}

// refund.create has no description, and employee.manage, which role-owner gives, has no entry at
// all, so the card also meets rights it has no text for.
inline QJsonArray cardPermissions() {
    return QJsonArray{
        QJsonObject{{"code", "order.create"}, {"description", "Принимать заказы"}, {"deniable", false}},
        QJsonObject{{"code", "order.cancel"}, {"description", "Отменять заказы"}, {"deniable", true}},
        QJsonObject{{"code", "refund.create"}, {"deniable", true}},
    };
}

// Built as records, not as a route's answer, because the card gets its positions as a parameter.
// pos-cook is the one cardEmployee() holds; pos-senior shares its name and code with role-senior.
inline QList<Position> cardPositions() {
    return {Position::fromJson(QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}, {"code", "COOK"}}),
            Position::fromJson(
                QJsonObject{{"id", "pos-old"}, {"name", "Старая"}, {"code", "OLD"}, {"active", false}}),
            Position::fromJson(
                QJsonObject{{"id", "pos-senior"}, {"name", "Старший кассир"}, {"code", "SENIOR"}})};
}

// Members in more replace whole top-level values and are not merged: a new "position" object drops
// the old id and name together. The ids e1 and u7 are repeated in the routes of CardWindow, so
// overriding them calls for matching routes.
inline QJsonObject cardEmployee(const QJsonObject& more = {}) {
    QJsonObject e{{"id", "e1"},
                  {"version", 4},
                  {"fullName", "Алия Серикова"},
                  {"phone", "+77010000011"},
                  {"userId", "u7"},
                  {"position", QJsonObject{{"id", "pos-cook"}, {"name", "Повар"}}},
                  {"restaurants", QJsonArray{QJsonObject{{"restaurantId", "r1"}, {"name", "Абая"}},
                                             QJsonObject{{"restaurantId", "r2"}, {"name", "Достык"}}}},
                  {"pinSet", false}};
    for (auto it = more.begin(); it != more.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// a0 has a "revokedAt" and so reads as revoked; its role also comes without a name. a1 is tied to
// a branch and a2 to a city.
inline QJsonArray cardAssignments() {
    return QJsonArray{
        QJsonObject{{"id", "a1"},
                    {"role", QJsonObject{{"id", "role-cashier"}, {"code", "CASHIER"}, {"name", "Касса"}}},
                    {"scopeType", "RESTAURANT"},
                    {"restaurantId", "r1"}},
        QJsonObject{{"id", "a2"},
                    {"role", QJsonObject{{"id", "role-senior"}, {"code", "SENIOR"}, {"name", "Старший кассир"}}},
                    {"scopeType", "CITY"},
                    {"cityId", "c2"}},
        QJsonObject{{"id", "a0"},
                    {"role", QJsonObject{{"id", "role-owner"}, {"code", "OWNER"}}},
                    {"scopeType", "NETWORK"},
                    {"revokedAt", "2025-01-01T00:00:00Z"}},
    };
}

struct CardWindow {
    // Declared before window so that it is destroyed after it: the card works on this fixture's
    // controller.
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    // Turns null by itself if the card is destroyed elsewhere, for instance with its parent
    // window, so deleting it again does nothing.
    QPointer<EmployeeCard> card;
    // Ids in the order the card reported them. open() empties neither this list nor dirty, so
    // entries from an earlier card stay when a test opens a second one.
    QStringList saved;
    QList<bool> dirty;
    // The loads the card told of: each ends with loaded().
    int loads = 0;

    // The gallery gets its read-only card by passing {"timesheet.view"} and an empty network list.
    explicit CardWindow(const QStringList& rights = {"employee.manage", "role.manage"},
                        const QStringList& network = {"role.manage", "user.manage"}) {
        f = staffFixture(rights, network);
        const QString b = kStaffBase;
        f->server.on("GET", b + "/roles", FakeResponse::json(QJsonObject{{"items", cardRoles()}}));
        f->server.on("GET", b + "/permissions", FakeResponse::json(QJsonObject{{"items", cardPermissions()}}));
        f->server.on("GET", kCardUsers + "/u7/role-assignments",
                     FakeResponse::json(QJsonObject{{"items", cardAssignments()}}));
        f->server.on("GET", kCardUsers + "/u7/permission-denials",
                     FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"permission", "refund.create"}}}}}));
        f->server.on("GET", kCardUsers + "/u7", FakeResponse::json(QJsonObject{{"id", "u7"}, {"status", "ACTIVE"}}));
        // The acceptance at 19:30 UTC on 1 March already falls on 2 March in zones four and a half
        // hours or more ahead, so a shown date depends on the zone used.
        f->server.on("GET", kCardEmployees + "/e1/data-policy",
                     FakeResponse::json(QJsonObject{
                         {"hasLogin", true},
                         {"accepted", true},
                         {"currentVersion", "2"},
                         {"items", QJsonArray{QJsonObject{{"version", "2"},
                                                          {"versionPublishedAt", "2025-02-01T10:00:00Z"},
                                                          {"app", "BUSINESS"},
                                                          {"acceptedAt", "2025-03-01T19:30:00Z"}}}}}));
        window.resize(900, 900);
    }
    // The card goes first, while the window, the controller and the lists its callbacks write to
    // still exist.
    ~CardWindow() { delete card; }

    // Opens the card (none: a new one) and waits for its first load.
    void open(const std::optional<QJsonObject>& employee, QList<Position> positions = cardPositions(),
              bool wait = true) {
        // Removes the earlier card before the new one is made, so that a lookup by key cannot hit
        // a widget of the old one.
        delete card;
        EmployeeCardParams params{.employee = employee ? std::optional(StaffEmployee::fromJson(*employee))
                                                       : std::nullopt,
                                  .positions = std::move(positions),
                                  .onSaved = [this](const QString& id) { saved << id; },
                                  .onDirty = [this](bool d) { dirty << d; }};
        card = new EmployeeCard(*f->controller, std::move(params), &window);
        countLoads();
        // Nothing here makes the card follow the window afterwards, so a test resizes the window
        // before open().
        card->resize(window.size());
        card->show();
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (wait)
            QTRY_VERIFY(loads > 0);
    }
    // Call it once for each card: a second call adds another connection, and one loaded() would
    // then raise loads by 2.
    void countLoads() {
        loads = 0;
        QObject::connect(card, &EmployeeCard::loaded, &window, [this] { ++loads; });
    }
    // What reached the server of the card's loads: each reads the roles first.
    int rolesReads() const { return f->server.count("GET", kStaffBase + QStringLiteral("/roles")); }
    // Waits for the next load to end, which read the card's lists again.
    void reloaded(int before, int readsBefore) const {
        // Both numbers are taken before the action that causes the reload. With 1 and 1 passed in,
        // loads has to reach 2 and the roles must have been requested a second time.
        QTRY_VERIFY(loads > before);
        QVERIFY(rolesReads() > readsBefore);
    }

    // Searches the whole tree under the window, hidden widgets included; null when no widget has
    // that name or it is not a W.
    template <typename W = QWidget> W* find(const QString& key) const { return window.findChild<W*>(key); }
    void tap(const QString& key) const {
        // Looks the widget up afresh on each try, since it may appear or become enabled only after
        // an answer arrives.
        QTRY_VERIFY2(find(key) && find(key)->isVisible() && find(key)->isEnabled(), qPrintable(key));
        QWidget* w = find(key);
        // The click has to land on the button's inner face, and the centre below is measured in
        // that widget's own coordinates.
        if (auto* button = qobject_cast<TabroButton*>(w))
            w = button->face();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }
    void type(const QString& key, const QString& text) const {
        auto* edit = find<QLineEdit>(key);
        QVERIFY2(edit, qPrintable(key));
        // With everything selected, the key event replaces the old text instead of adding to it.
        edit->selectAll();
        // As typed, in one key event: the test library spells out only ASCII key by key.
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, text, Qt::NoModifier);
    }
    void clear(const QString& key) const {
        auto* edit = find<QLineEdit>(key);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
    }
    // The shown text of a label by its key; empty when hidden or missing.
    QString text(const QString& key) const {
        // Several labels may share a key; the first one on screen wins, and a label inside a
        // hidden parent does not count as visible.
        for (QLabel* label : window.findChildren<QLabel*>(key))
            if (label->isVisible())
                return label->text();
        return {};
    }
    void save() const { tap(QStringLiteral("saveEmployee")); }
    // Empty both when no such request was sent and when its body was no object.
    QJsonObject lastBody(const QByteArray& method, const QString& path) const {
        const QList<FakeRequest> sent = f->server.requests(method, path);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    }
    // No value means going back; an empty string is still entered and confirmed.
    void answerReason(const std::optional<QString>& reason) const {
        QTRY_VERIFY(find<QLineEdit>(QStringLiteral("reason")));
        if (!reason) {
            tap(QStringLiteral("reasonBack"));
        } else {
            find<QLineEdit>(QStringLiteral("reason"))->setText(*reason);
            tap(QStringLiteral("confirmReason"));
        }
        // Waits for the field to go, so that a following call cannot pick up the old one.
        QTRY_VERIFY(!find<QLineEdit>(QStringLiteral("reason")));
    }
};
