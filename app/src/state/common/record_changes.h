#pragma once
// The one change notice of the session: a write announces the kind and id of the record it
// changed, and every open screen that shows that kind reads it again quietly, instead of
// offering, until its next poll or a restart, what was changed already.
//
//     RecordChanges::of(c).announce(RecordKind::decision, item.key, this);
//     RecordChanges::listen(this, c, {RecordKind::decision}, [this] { reread(); });

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class BusinessController;

// The kinds announced, by the record each names.
namespace RecordKind {
// A decision that waits for someone (an approval, a till request, a problem to take): id is the
// decision's key, or the section's when the key is not known ("till-approvals").
inline const QString decision = QStringLiteral("decision");
// owner: the order's guest.
inline const QString order = QStringLiteral("order");
inline const QString delivery = QStringLiteral("delivery");
// id: empty, the branch's couriers as a whole.
inline const QString courier = QStringLiteral("courier");
inline const QString tillShift = QStringLiteral("tillShift");
// owner: the operation's shift.
inline const QString cashOperation = QStringLiteral("cashOperation");
// A purchase order, a goods receipt or a supplier's document or payment: id is the purchase
// order's, empty when it touched none; owner is the supplier whose debts it changed, empty
// when none.
inline const QString supply = QStringLiteral("supply");
inline const QString guestChat = QStringLiteral("guestChat");
inline const QString problem = QStringLiteral("problem");
} // namespace RecordKind

// Whether a change announced by source came from inside screen (its own part already told it).
bool changedFromWithin(const QObject* screen, const QObject* source);

struct RecordChange {
    QString kind;
    QString id;
    // The record this one belongs to, for the screens that show that one: an order's guest, an
    // operation's shift, a supply's supplier; empty when it has none or it is not known.
    QString owner;
    // The screen that wrote, which reads itself again on its own; none when unknown.
    QPointer<const QObject> source;

    // Whether it was made inside screen (itself or a part it holds).
    bool madeIn(const QObject* screen) const { return changedFromWithin(screen, source.data()); }
};

class RecordChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static RecordChanges& of(BusinessController& controller);

    void announce(const RecordChange& change);
    void announce(const QString& kind, const QString& id, const QObject* source) {
        announce({.kind = kind, .id = id, .source = source});
    }

    // Calls reread after changes of the kinds that did not come from inside screen, for as long
    // as the screen lives: once for all those announced in one pass of the event loop, since one
    // write often announces several records.
    static void listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                       std::function<void()> reread);
    // The same for the changes that concern the screen (its record, one of its rows), asked as
    // each is announced.
    static void listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                       std::function<bool(const RecordChange&)> concerns, std::function<void()> reread);

Q_SIGNALS:
    void changed(const RecordChange& change);

private:
    using QObject::QObject;
};
