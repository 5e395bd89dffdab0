#pragma once
// Tells every screen that shows a till shift or a cash operation that it was changed elsewhere
// (a shift's cash or the shift accepted, a shortage decided, a cash operation marked, given a
// photo, re-filed or corrected), so the shift lists, the shift's report and acceptance card, the
// cash journal and the journal histories read it again instead of showing what it was.

#include "state/common/record_changes.h"

#include <QObject>
#include <QString>

class BusinessController;
struct CashOperation;

class TillChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static TillChanges& of(BusinessController& controller);

    // source: the screen that made the change, so that it and its holder can tell it apart.
    void raiseShift(const QString& shiftId, const QObject* source);
    // shiftId: the operation's shift, empty when unknown.
    void raiseCashOperation(const QString& operationId, const QString& shiftId, const QObject* source);
    // The operation as read from the server: its id and its shift.
    void raiseCashOperation(const CashOperation& operation, const QObject* source);

Q_SIGNALS:
    void shiftChanged(const QString& shiftId, const QObject* source);
    void cashOperationChanged(const QString& operationId, const QString& shiftId, const QObject* source);

private:
    using QObject::QObject;
};
