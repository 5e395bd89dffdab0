/*
 * Paints a thin, translucent thumb over a scroll area whose own bars are hidden but still hold the
 * range and value. Each change of value brings the overlay to full opacity and restarts a delay;
 * when that runs out, a fade, or an immediate hide under reduced motion, takes the opacity to
 * zero. The thumb is worked out from the bar at every paint, and an event filter on the viewport
 * keeps the overlay the same size and place.
 */
#include "scrollbar_theme.h"

int tabroScrollbarThickness() {
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return 3;
#else
    return 4;
#endif
}

QColor tabroScrollbarColor(const TabroTheme& theme) {
    QColor c = theme.neutrals.muted;
    c.setAlphaF(0.5);
    return c;
}

#include "theme/motion.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

TabroScrollbar::TabroScrollbar(QAbstractScrollArea* area, Qt::Orientation orientation)
    : QWidget(area), _area(area),
      _bar(orientation == Qt::Vertical ? area->verticalScrollBar() : area->horizontalScrollBar()),
      _orientation(orientation), _delay(new QTimer(this)), _fade(new QVariantAnimation(this)) {
    setObjectName(orientation == Qt::Vertical ? QStringLiteral("tabroScrollbarV") : QStringLiteral("tabroScrollbarH"));
    // The overlay covers the whole viewport, so without this it would take the clicks and wheel
    // steps meant for the content.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    _delay->setSingleShot(true);
    _delay->setInterval(fadeDelayMs);
    _fade->setDuration(fadeMs);
    _fade->setStartValue(1.0);
    _fade->setEndValue(0.0);
    connect(_delay, &QTimer::timeout, this, [this] {
        if (TabroMotion::reduced(this)) {
            _opacity = 0;
            update();
            return;
        }
        _fade->start();
    });
    connect(_fade, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        _opacity = v.toDouble();
        update();
    });
    connect(_bar, &QScrollBar::valueChanged, this, [this] { scrolled(); });
    connect(_bar, &QScrollBar::rangeChanged, this, [this] { update(); });
    connect(TabroThemeNotifier::instance(), &TabroThemeNotifier::changed, this, [this] { update(); });
    _viewport = area->viewport();
    _viewport->installEventFilter(this);  // it is laid out after the area resizes
    place();
    show();
}

void TabroScrollbar::attach(QAbstractScrollArea* area) {
    // Both bars are made together, so finding one direct child is enough to make a repeated call
    // do nothing.
    if (!area || area->findChild<TabroScrollbar*>(QString(), Qt::FindDirectChildrenOnly))
        return;
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    new TabroScrollbar(area, Qt::Vertical);
    new TabroScrollbar(area, Qt::Horizontal);
}

void TabroScrollbar::setTimings(int delayMs, int fade) {
    _delay->setInterval(delayMs);
    _fade->setDuration(fade);
}

void TabroScrollbar::scrolled() {
    // A fade still running would overwrite the full opacity on its next tick, so it is stopped
    // first.
    _fade->stop();
    _opacity = 1.0;
    raise();
    update();
    _delay->start();
}

void TabroScrollbar::place() {
    if (_viewport)
        setGeometry(_viewport->geometry());
    raise();
}

bool TabroScrollbar::eventFilter(QObject* watched, QEvent* event) {
    if (watched == _viewport && (event->type() == QEvent::Resize || event->type() == QEvent::Move))
        place();
    return false;
}

QRectF TabroScrollbar::thumbRect() const {
    const int range = _bar->maximum() - _bar->minimum();
    // With nothing to scroll there is no thumb, and the offset below never divides by zero.
    if (range <= 0)
        return {};
    const double t = tabroScrollbarThickness();
    const bool vertical = _orientation == Qt::Vertical;
    const double track = (vertical ? height() : width()) - 2 * 4.0;  // 4 along the axis at each end
    const double page = _bar->pageStep();
    // For a height of 208 the track is 200; a page of 100 and a range of 300 give a length of 50,
    // if minThumb is no larger. Halfway, at 150, the offset is 4 + 150 * 150 / 300 = 79; at the
    // end it is 154, so the thumb stops 4 short of the edge.
    const double length = std::max<double>(minThumb, track * page / (page + range));
    const double offset = 4.0 + (track - length) * (_bar->value() - _bar->minimum()) / range;
    if (vertical)
        return QRectF(width() - 2 - t, offset, t, length);  // 2 across the axis
    return QRectF(offset, height() - 2 - t, length, t);
}

void TabroScrollbar::paintEvent(QPaintEvent*) {
    if (_opacity <= 0)
        return;
    const QRectF thumb = thumbRect();
    if (thumb.isEmpty())
        return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QColor c = tabroScrollbarColor(TabroTheme::of(this));
    // The fade scales the colour's own alpha: 0.5 at half opacity paints at about 0.25.
    c.setAlphaF(c.alphaF() * _opacity);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    const double radius = tabroScrollbarThickness() / 2.0;
    p.drawRoundedRect(thumb, radius, radius);
}

#include "moc_scrollbar_theme.cpp"
