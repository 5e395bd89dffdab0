/*
 * Carries widgets through a language change or a rebuild of what surrounds them. Re-texting runs
 * either from an event filter on the part or by repeating a drawing function over the parts it
 * made before. Parking and focus keeping serve rebuilds in which a widget moves from one parent to
 * another.
 */
#include "ui/common/retext.h"

#include <QApplication>
#include <QBoxLayout>
#include <QEvent>
#include <QScopeGuard>
#include <QTimer>
#include <QWidget>

RetextOnLanguage::RetextOnLanguage(QWidget* part, std::function<void()> retext)
    : QObject(part), _retext(std::move(retext)) {
    part->installEventFilter(this);
}

bool RetextOnLanguage::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parent() && event->type() == QEvent::LanguageChange)
        _retext();
    // The base returns false, so the part still receives the event itself.
    return QObject::eventFilter(watched, event);
}

void parkPart(QWidget* part, QWidget* owner) {
    part->setParent(owner);
    part->hide();
    // hide() sets this attribute, and Qt does not show an explicitly hidden child along with its
    // parent.
    part->setAttribute(Qt::WA_WState_ExplicitShowHide, false);
}

KeepFocus::KeepFocus(const QWidget* within) {
    QWidget* focused = QApplication::focusWidget();
    if (focused && within && (within == focused || within->isAncestorOf(focused)))
        _focused = focused;
}

KeepFocus::~KeepFocus() {
    if (!_focused || _focused->hasFocus())
        return;
    if (_focused->isVisible()) {
        _focused->setFocus(Qt::OtherFocusReason);
        return;
    }
    // A part put into a shown layout shows on the next turn.
    QTimer::singleShot(0, _focused, [focused = _focused] {
        // Checked again because the widget may have gone, stayed hidden or taken the focus
        // meanwhile.
        if (focused && focused->isVisible() && !focused->hasFocus())
            focused->setFocus(Qt::OtherFocusReason);
    });
}

void DrawnParts::draw(const std::function<void()>& drawing) {
    _parts.clear();
    _retexting = false;
    _drawn = true;
    drawing();
}

bool DrawnParts::retext(const std::function<void()>& drawing) {
    if (!_drawn)
        return false;
    _retexting = true;
    _next = 0;
    _lost = false;
    // Leaves re-text mode even if the drawing throws; otherwise place() would go on adding
    // nothing.
    const auto done = qScopeGuard([this] { _retexting = false; });
    drawing();
    // The drawing must ask for exactly the kept parts: with three kept, asking for two leaves
    // _next at 2, and asking for a fourth sets _lost.
    return !_lost && _next == _parts.size();
}

void DrawnParts::place(QBoxLayout* layout, const std::function<QWidget*()>& made, int stretch, Qt::Alignment align) {
    if (!_retexting)
        layout->addWidget(made(), stretch, align);
}

#include "moc_retext.cpp"
