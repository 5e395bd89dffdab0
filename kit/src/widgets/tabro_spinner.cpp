/*
 * Draws a faint full ring with a brighter arc over it and turns that arc once every 1.2 seconds.
 * An endless animation moves _turn from 0 to 1 and asks for a repaint at each step; it runs
 * between the show and hide events only, so a hidden spinner causes no repaints.
 */
#include "widgets/tabro_spinner.h"

#include "theme/motion.h"

#include <QPainter>
#include <QVariantAnimation>

TabroSpinner::TabroSpinner(int size, QWidget* parent)
    : TabroControl(parent), _size(size), _spin(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("progress"));
    setFixedSize(size, size);
    _spin->setStartValue(0.0);
    _spin->setEndValue(1.0);
    _spin->setDuration(1200);
    _spin->setLoopCount(-1);
    connect(_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        _turn = value.toDouble();
        update();
    });
}

void TabroSpinner::showEvent(QShowEvent* event) {
    if (!TabroMotion::reduced(this))
        _spin->start();
    TabroControl::showEvent(event);
}

void TabroSpinner::hideEvent(QHideEvent* event) {
    _spin->stop();
    TabroControl::hideEvent(event);
}

void TabroSpinner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const double stroke = std::max(3.0, _size / 10.0);
    // The pen is centred on the outline, so half of it falls outside the box; the inset keeps the
    // stroke within the widget. At size 36 the stroke is 3.6.
    const QRectF box = QRectF(rect()).adjusted(stroke, stroke, -stroke, -stroke);
    const TabroTheme& t = theme();
    p.setPen(QPen(tabroAlpha(t.palette.color, 0.18), stroke));
    p.drawEllipse(box);
    p.setPen(QPen(t.isDark() ? t.palette.darkAccent : t.palette.color, stroke, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock. A _turn of
    // 0 starts the arc at the top, 0.25 at three o'clock; the negative span draws 100 degrees
    // clockwise from there.
    p.drawArc(box, int(90 * 16 - _turn * 360 * 16), -100 * 16);
}

#include "moc_tabro_spinner.cpp"
