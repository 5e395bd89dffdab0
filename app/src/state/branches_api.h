#pragma once
// The new-branch page's calls: the copy preview of a source branch, address hints within a
// branch's city, and the creation itself under the page's own idempotency key.

#include "state/business_controller.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

class BranchesApi {
public:
    // POST "/restaurants/copy"; every attempt of one page carries the same key.
    static QCoro::Task<QJsonObject> copyBranch(BusinessController& c, QJsonObject body, QString key);
    // "people" and "counts" of what a copy of the source would bring.
    static QCoro::Task<QJsonObject> branchCopyPreview(BusinessController& c, QString sourceId);
    // The answer's "items": addresses known around the branch's city.
    static QCoro::Task<QList<QJsonObject>> addressHints(BusinessController& c, QString branchId,
                                                        QString text);
};
