#pragma once
// Control calls: the rights of the control board and what waits for the user's decision.

#include "state/business_controller.h"

#include <QJsonObject>

#include <QCoro/QCoroTask>

// Calls are thin: each hands the controller to a static coroutine, so a temporary group may
// end while its call runs.
class ControlApi {
public:
    explicit ControlApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeControl(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("control.view"));
    }
    // What waits for the user, by kind, with at most rows first items of each and "total".
    QCoro::Task<QJsonObject> decisions(int rows = 20) { return _decisions(_c, rows); }
    // A GET of a server path, which may carry its query ("/pnl/drill-down?line=..."); the
    // answer's object.
    QCoro::Task<QJsonObject> corePath(QString path) { return _corePath(_c, std::move(path)); }

private:
    static QCoro::Task<QJsonObject> _decisions(BusinessController& c, int rows);
    static QCoro::Task<QJsonObject> _corePath(BusinessController& c, QString path);
    BusinessController& _c;
};
