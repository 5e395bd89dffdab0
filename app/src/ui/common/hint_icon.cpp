/*
 * Draws a small info mark and opens its hint in a dialog on a left click, Return, Enter or Space.
 * The name and hint are kept as members because each is used twice: at once for the accessible
 * name and the tooltip, and later for the dialog's title and text.
 */
#include "ui/common/hint_icon.h"

#include "i18n/common/strings.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

HintIcon::HintIcon(const QString& key, QString name, QString hint, QWidget* parent)
    : TabroControl(parent), _name(std::move(name)), _hint(std::move(hint)) {
    setObjectName(QStringLiteral("hint-") + key);
    setToolTip(_hint);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(_name);
    setFixedSize(32, 32);
}

void HintIcon::setHint(const QString& hint) {
    _hint = hint;
    setToolTip(_hint);
}

void HintIcon::setName(const QString& name) {
    _name = name;
    setAccessibleName(_name);
}

void HintIcon::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = theme().neutrals.outline;
    // Centred in the widget: at 32 x 32 the circle spans 9 to 23 on both axes.
    const QRectF circle(QPointF(width() / 2.0 - 7, height() / 2.0 - 7), QSizeF(14, 14));
    p.setPen(QPen(ink, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(circle);
    p.setPen(QPen(ink, 1.6, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = circle.center();
    // With the centre at 16, the stem runs from 15.5 to 19.5 and the dot sits at 12.8; the round
    // cap of the pen makes that single point round.
    p.drawLine(QPointF(c.x(), c.y() - 0.5), QPointF(c.x(), c.y() + 3.5));
    p.drawPoint(QPointF(c.x(), c.y() - 3.2));
}

void HintIcon::mouseReleaseEvent(QMouseEvent* event) {
    // A release outside the mark does nothing, so a press can be called off by dragging away.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        open();
}

void HintIcon::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space)
        open();
    else
        TabroControl::keyPressEvent(event);
}

void HintIcon::open() {
    // The dialog's builder captures copies and not this widget, so it does not depend on the mark
    // staying alive.
    const QString title = _name;
    const QString hint = _hint;
    const QString understood = Strings::of(this).hintClose();
    showTabroDialog(
        this,
        [title, hint, understood](TabroRoute* route) {
            auto* text = tabroMakeLabel(nullptr, hint);
            text->setObjectName(QStringLiteral("hintText"));
            tabroStyleLabel(text, 14, 400, TabroTheme::of().neutrals.text);
            auto* ok = new TabroButton({.label = understood,
                                        .action = [route] { route->pop(QVariant()); },
                                        .kind = TabroButtonKind::text,
                                        .compact = true,
                                        .key = QStringLiteral("hintUnderstood")});
            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(ok);
            return new TabroDialogFrame(
                TabroDialogFrameParams{.title = title, .content = text, .footer = footer});
        },
        420);
}

#include "moc_hint_icon.cpp"
