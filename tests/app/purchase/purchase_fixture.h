#pragma once
// The purchasing screens over a signed-in central state against the fake server: the user holds
// the rights a test names (by default every purchasing right), the current branch is "r1" in a
// zone fixed six hours ahead of UTC.

#include "../state/controller_fixture.h"
#include "await_task.h"
#include "ui/common/chosen_branch_zone.h"

#include <QJsonArray>

#include <memory>

inline const QString kBase = QStringLiteral("/api/v1");

inline const QStringList kAllPurchaseRights{"po.create", "po.send", "receipt.post", "supplier.manage",
                                            "stock.view", "stock.document.create"};

inline std::unique_ptr<ControllerFixture> purchaseFixture(const QStringList& rights = kAllPurchaseRights) {
    // Dates read in the chosen branch's zone, fixed here.
    chosenBranchZone() = [] { return std::optional<QString>(QStringLiteral("UTC+06:00")); };
    auto f = std::make_unique<ControllerFixture>(QStringLiteral("ru"));
    f->server.on("GET", kBase + "/me", FakeResponse::json(sampleMeWith(rights)));
    f->server.on("GET", kBase + "/restaurants",
                 FakeResponse::json(QJsonObject{{"items", QJsonArray{branchJson("r1", "Абая", "c1", "UTC+06:00"),
                                                                     branchJson("r2", "Достык", "c1", "UTC+06:00")}}}));
    awaitTask(f->signIn());
    return f;
}
