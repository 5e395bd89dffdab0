#pragma once
// The one change notice of the session: a write announces the kind and id of the record it
// changed, and every open screen that shows that kind reads it again quietly, instead of
// offering, until its next poll or a restart, what was changed already. The notifiers of one
// kind (orders, couriers, tills, supplies, waiting decisions) announce through it too.
//
//     RecordChanges::of(c).announce(RecordKind::decision, item.key, this);
//     RecordChanges::listen(this, c, {RecordKind::decision}, [this] { reread(); });

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

class BusinessController;

// The kinds announced, by the record each names.
namespace RecordKind {
// A decision that waits for someone (an approval, a till request, a problem to take): id is the
// decision's key, or the section's when the key is not known.
inline const QString decision = QStringLiteral("decision");
inline const QString order = QStringLiteral("order");
inline const QString delivery = QStringLiteral("delivery");
inline const QString courier = QStringLiteral("courier");
inline const QString tillShift = QStringLiteral("tillShift");
inline const QString cashOperation = QStringLiteral("cashOperation");
inline const QString supply = QStringLiteral("supply");
inline const QString guestChat = QStringLiteral("guestChat");
inline const QString problem = QStringLiteral("problem");
} // namespace RecordKind

// Whether a change announced by source came from inside screen (its own part already told it).
bool changedFromWithin(const QObject* screen, const QObject* source);

class RecordChanges : public QObject {
    Q_OBJECT
public:
    // The one of the signed-in session: made on first use, it lives as long as the controller.
    static RecordChanges& of(BusinessController& controller);

    // source: the screen that wrote, which reads itself again on its own; none when unknown.
    void announce(const QString& kind, const QString& id, const QObject* source);

    // Calls reread after changes of the kinds that did not come from inside screen, for as long
    // as the screen lives: once for all those announced in one pass of the event loop, since one
    // write often announces several records.
    static void listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                       std::function<void()> reread);

Q_SIGNALS:
    void changed(const QString& kind, const QString& id, const QObject* source);

private:
    using QObject::QObject;
};
