/*
 * Carries a change from its writer to the listening screens through one RecordChanges object owned
 * by the controller. The signal goes out at once; each listener filters it and puts its reread off
 * to a zero timer.
 */
#include "state/common/record_changes.h"

#include "state/common/business_controller.h"

#include <QTimer>

bool changedFromWithin(const QObject* screen, const QObject* source) {
    // The walk starts at source itself; a null source gives false, so a change of unknown origin
    // still causes a reread.
    for (const QObject* each = source; each; each = each->parent())
        if (each == screen)
            return true;
    return false;
}

RecordChanges& RecordChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<RecordChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new RecordChanges(&controller);
}

void RecordChanges::announce(const RecordChange& change) {
    Q_EMIT changed(change);
}

void RecordChanges::listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                           std::function<void()> reread) {
    listen(screen, controller, kinds, nullptr, std::move(reread));
}

void RecordChanges::listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                           std::function<bool(const RecordChange&)> concerns, std::function<void()> reread) {
    auto* later = new QTimer(screen);
    later->setSingleShot(true);
    later->setInterval(0);
    connect(later, &QTimer::timeout, screen, std::move(reread));
    connect(&of(controller), &RecordChanges::changed, later,
            [screen, later, kinds, concerns = std::move(concerns)](const RecordChange& change) {
                // A running timer means a reread is already due: of three matching changes
                // announced in one handler, the first starts it and the others return here without
                // asking concerns.
                if (later->isActive() || !kinds.contains(change.kind) || change.madeIn(screen))
                    return;
                if (!concerns || concerns(change))
                    later->start();
            });
}

#include "moc_record_changes.cpp"
