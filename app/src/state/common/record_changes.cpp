#include "state/common/record_changes.h"

#include "state/common/business_controller.h"

#include <QTimer>

bool changedFromWithin(const QObject* screen, const QObject* source) {
    for (const QObject* each = source; each; each = each->parent())
        if (each == screen)
            return true;
    return false;
}

RecordChanges& RecordChanges::of(BusinessController& controller) {
    auto* found = controller.findChild<RecordChanges*>(QString(), Qt::FindDirectChildrenOnly);
    return found ? *found : *new RecordChanges(&controller);
}

void RecordChanges::announce(const QString& kind, const QString& id, const QObject* source) {
    Q_EMIT changed(kind, id, source);
}

void RecordChanges::listen(QObject* screen, BusinessController& controller, const QStringList& kinds,
                           std::function<void()> reread) {
    auto* later = new QTimer(screen);
    later->setSingleShot(true);
    later->setInterval(0);
    connect(later, &QTimer::timeout, screen, std::move(reread));
    connect(&of(controller), &RecordChanges::changed, later,
            [screen, later, kinds](const QString& kind, const QString&, const QObject* source) {
                if (kinds.contains(kind) && !changedFromWithin(screen, source) && !later->isActive())
                    later->start();
            });
}

#include "moc_record_changes.cpp"
