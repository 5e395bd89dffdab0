#pragma once
// Motion rules every kit control follows: animations shrink to nothing when the platform asks
// for reduced motion; press feedback, entrances and page changes.

#include <QObject>

class QWidget;
class QVariantAnimation;

class TabroMotion : public QObject {
    Q_OBJECT
public:
    // The platform's request to reduce motion; the host reports it (false when it does not say).
    static bool reduced(const QWidget* context = nullptr);
    static void setReduced(bool reduced);
    // Zero under reduced motion, else the duration unchanged.
    static int of(const QWidget* context, int ms);
    static int of(int ms) { return of(nullptr, ms); }

    static TabroMotion* instance();
Q_SIGNALS:
    void reducedChanged(bool reduced);
};

class TabroSizes {
public:
    // At touch density the larger of the size and 48; at mouse density the size unchanged.
    static int touchTarget(const QWidget* context, int size);
};

// The press feedback: the owner sets the pressed flag and paints its content at scale().
class TabroPressScale : public QObject {
    Q_OBJECT
public:
    static constexpr int durationMs = 100;
    static constexpr double pressedScale = 0.98;

    explicit TabroPressScale(QObject* parent = nullptr);
    void setPressed(bool pressed);
    bool pressed() const { return _pressed; }
    double scale() const;

Q_SIGNALS:
    void scaleChanged();

private:
    bool _pressed = false;
    QVariantAnimation* _animation;
};

// Fades a block in over 220 ms while it rises 12 px into place, once, when first shown;
// under reduced motion it shows at once.
void tabroFadeSlideIn(QWidget* block);
// The kit's page change: the new page fades in rising 12 px (220 ms); at once under reduced motion.
void tabroPageTransition(QWidget* page);

inline constexpr int tabroTransitionMs = 220;
inline constexpr int tabroThemeChangeMs = 200;
