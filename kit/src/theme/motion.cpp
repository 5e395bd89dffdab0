/*
 * Plays entrance and press animations, both of which give way to one reduced-motion flag for the
 * whole process. An entrance is an event filter that waits for its widget's first show, then fades
 * it in while moving it up into place. The press scale restarts a single animation when the
 * pressed state changes and reports each step by a signal, on which its user asks for the current
 * scale.
 */
#include "theme/motion.h"

#include "theme/tabro_theme_data.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QParallelAnimationGroup>
#include <QPointer>
#include <QPropertyAnimation>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace {
bool reducedMotion = false;

// Runs the entrance once, on the first show of the block.
class FadeSlideIn : public QObject {
public:
    // The block is also the parent, so the filter is destroyed with it and _block stays valid for
    // the filter's life.
    explicit FadeSlideIn(QWidget* block) : QObject(block), _block(block) { block->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _block && event->type() == QEvent::Show && !_ran) {
            // Set before the reduced check in run(), so a block first shown with reduced motion
            // does not play its entrance at a later show.
            _ran = true;
            run();
        }
        return false;
    }

private:
    void run() {
        if (TabroMotion::reduced(_block))
            return;
        auto* effect = new QGraphicsOpacityEffect(_block);
        effect->setOpacity(0);
        _block->setGraphicsEffect(effect);
        // The resting place is read once, at the show: a block at (20, 100) starts at (20, 112)
        // and ends at (20, 100).
        const QPoint end = _block->pos();
        auto* group = new QParallelAnimationGroup(_block);
        auto* fade = new QPropertyAnimation(effect, "opacity", group);
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        auto* rise = new QPropertyAnimation(_block, "pos", group);
        rise->setStartValue(end + QPoint(0, 12));
        rise->setEndValue(end);
        for (QPropertyAnimation* a : {fade, rise}) {
            a->setDuration(TabroMotion::of(_block, tabroTransitionMs));
            a->setEasingCurve(QEasingCurve::OutCubic);
        }
        QPointer<QWidget> block(_block);
        connect(group, &QAbstractAnimation::finished, _block, [block] {
            // Taking the effect off also deletes it, since the widget owns it.
            if (block)
                block->setGraphicsEffect(nullptr);  // drawn plainly again once in place
        });
        group->start(QAbstractAnimation::DeleteWhenStopped);
    }

    QWidget* _block;
    bool _ran = false;
};
} // namespace

bool TabroMotion::reduced(const QWidget*) { return reducedMotion; }

void TabroMotion::setReduced(bool reduced) {
    if (reduced == reducedMotion)
        return;
    // Stored before the signal, so that listeners asking reduced() or of() already get the new
    // value.
    reducedMotion = reduced;
    Q_EMIT instance()->reducedChanged(reduced);
}

int TabroMotion::of(const QWidget* context, int ms) { return reduced(context) ? 0 : ms; }

TabroMotion* TabroMotion::instance() {
    static TabroMotion motion;
    return &motion;
}

int TabroSizes::touchTarget(const QWidget*, int size) { return tabroPadsTapTargets() ? std::max(size, 48) : size; }

TabroPressScale::TabroPressScale(QObject* parent) : QObject(parent), _animation(new QVariantAnimation(this)) {
    _animation->setStartValue(1.0);
    _animation->setEndValue(1.0);
    _animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(_animation, &QVariantAnimation::valueChanged, this, &TabroPressScale::scaleChanged);
}

void TabroPressScale::setPressed(bool pressed) {
    if (pressed == _pressed)
        return;
    _pressed = pressed;
    if (TabroMotion::reduced()) {
        _animation->stop();
        // No animation will report a change here, so the signal is sent by hand; scale() answers
        // 1.0 while motion is reduced.
        Q_EMIT scaleChanged();
        return;
    }
    const double from = scale();
    _animation->stop();
    _animation->setStartValue(from);
    _animation->setEndValue(pressed ? pressedScale : 1.0);
    _animation->setDuration(durationMs);
    _animation->start();
}

double TabroPressScale::scale() const {
    if (TabroMotion::reduced())
        return 1.0;
    // The animation's value counts only while it runs; at rest the pressed state alone decides.
    if (_animation->state() == QAbstractAnimation::Running)
        return _animation->currentValue().toDouble();
    return _pressed ? pressedScale : 1.0;
}

// Call it before the block is shown: one already visible plays its entrance at its next show
// event.
void tabroFadeSlideIn(QWidget* block) { new FadeSlideIn(block); }

void tabroPageTransition(QWidget* page) { new FadeSlideIn(page); }

#include "moc_motion.cpp"
