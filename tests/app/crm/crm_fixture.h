/*
 * Signs a user in against the fake server and builds the JSON records its CRM endpoints answer
 * with. crmFixture returns with the sign-in already awaited, so a test registers its own endpoints
 * on f->server next and only then creates a screen, which may start reading at once. crmGuest and
 * crmTask give a filled default record and take the differences as a second object. A
 * FixedBranchZone has to live for as long as dates are formatted or painted.
 */
#pragma once
// The guest screens over the fake server: a signed-in user (id "u1", network scope) with the
// given place and network rights, in a window of a given width; the chosen branch's zone a
// fixed UTC+5, so dates read the same on every machine.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "screen_harness.h"
#include "ui/common/branch_time.h"
#include "ui/common/chosen_branch_zone.h"

#include "widgets/charts.h"

#include <QJsonArray>
#include <QLabel>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

inline const QString kCrmBase = QStringLiteral("/api/v1");

inline std::unique_ptr<ControllerFixture> crmFixture(const QStringList& rights, const QStringList& networkRights = {},
                                                     const QJsonObject& modules = {}) {
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    // Registered before signIn(), since the rights the controller works with come from this
    // answer.
    f->server.on("GET", kCrmBase + "/me",
                 FakeResponse::json(
                     sampleMeWith(rights, {{"networkPermissions", QJsonArray::fromStringList(networkRights)},
                                           {"features", QJsonObject{{"modules", modules}}}})));
    awaitTask(f->signIn());
    return f;
}

// The branch zone for the test's length.
struct FixedBranchZone {
    // The initializer runs before the constructor's body, so this keeps the zone as it was before
    // the replacement; the destructor puts it back, and nested instances unwind in the right
    // order.
    std::function<std::optional<QString>()> before = chosenBranchZone();
    FixedBranchZone() {
        chosenBranchZone() = [] { return std::optional<QString>(QStringLiteral("UTC+05:00")); };
    }
    ~FixedBranchZone() { chosenBranchZone() = before; }
};

inline QJsonObject crmGuest(const QString& id, const QJsonObject& more = {}) {
    QJsonObject g{{"id", id},
                  {"name", QString(QStringLiteral("Гость ") + id)},
                  {"phone", "+77015550101"},
                  {"mainRestaurantName", "Абая"},
                  {"segments", QJsonObject{{"lifecycle", "ACTIVE"}, {"flags", QJsonArray{"VIP"}}}},
                  {"ordersCount", 3},
                  {"revenue", "12500.50"},
                  {"lastOrderAt", "2026-03-05T21:30:00Z"}};
    // insert() replaces a key that exists, and a nested object is replaced whole: passing segments
    // with only a lifecycle drops the default VIP flag too. A key left out of more keeps its
    // default.
    for (auto it = more.begin(); it != more.end(); ++it)
        g.insert(it.key(), it.value());
    return g;
}

// The total is independent of the items, so a test can send two rows and claim thousands.
inline QJsonObject crmGuests(const QJsonArray& items, qint64 total) {
    return QJsonObject{{"items", items}, {"total", total}, {"metricsAsOf", "2026-03-05T21:30:00Z"}};
}

inline QJsonObject crmTask(const QString& id, const QString& status, const QString& assignee,
                           const QJsonObject& more = {}) {
    QJsonObject t{{"id", id},
                  {"status", status},
                  {"reason", "CALL"},
                  {"description", "Уточнить заказ"},
                  {"customerName", "Айгерим"},
                  {"customerPhone", "+77015550101"},
                  {"assigneeId", assignee},
                  {"assigneeName", assignee == u"u1" ? "Айгерим" : "Данияр"},
                  {"dueAt", "2026-03-05T21:30:00Z"},
                  {"overdue", false}};
    for (auto it = more.begin(); it != more.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// What a figure tile shows: its texts (label, note), its value and the tooltips of its hints.
inline QStringList metricTile(const QWidget* root, const QString& key) {
    // A tile that does not exist gives an empty list, so the caller's comparison fails instead of
    // the test crashing.
    auto* card = root->findChild<TabroMetricCard*>(key);
    if (!card)
        return {};
    QStringList out;
    for (QLabel* label : card->findChildren<QLabel*>())
        if (!label->text().isEmpty())
            out << label->text();
    // Comes after all label texts and before the tooltips; empty labels are skipped, so positions
    // in the list depend on what the tile shows.
    if (QWidget* value = card->findChild<QWidget*>(key + QStringLiteral("Value")))
        out << value->accessibleName();
    for (QWidget* hint : card->findChildren<QWidget*>())
        if (hint->objectName().startsWith(QStringLiteral("hint-")))
            out << hint->toolTip();
    return out;
}
