#include "ui/common/retext.h"

#include <QEvent>
#include <QWidget>

RetextOnLanguage::RetextOnLanguage(QWidget* part, std::function<void()> retext)
    : QObject(part), _retext(std::move(retext)) {
    part->installEventFilter(this);
}

bool RetextOnLanguage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        _retext();
    return QObject::eventFilter(watched, event);
}
