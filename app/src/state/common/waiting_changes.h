#pragma once
// Tells the screens that list waiting decisions that one was settled elsewhere (a till request
// confirmed on the today screen, refused or confirmed on the till requests page), so the other
// list reads itself again instead of offering, until its next poll, what was decided already.

#include <QObject>
#include <QString>

class BusinessController;

class WaitingChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static WaitingChanges& of(BusinessController& controller);

    // place: the section the decision belongs to ("till-approvals"); source: the screen that
    // settled it, which reads itself again on its own.
    void raise(const QString& place, const QObject* source);

Q_SIGNALS:
    void settled(const QString& place, const QObject* source);

private:
    using QObject::QObject;
};
