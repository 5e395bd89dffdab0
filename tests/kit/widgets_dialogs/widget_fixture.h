#pragma once
// A shown top-level window of a given size under the kit theme, for driving kit controls.

#include "i18n/tabro_strings.h"
#include "kit_test_theme.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>

struct KitWindow {
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();
    KitWindow(int width, int height) {
        window->resize(width, height);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }
    QWidget* operator->() const { return window.get(); }
    QWidget* get() const { return window.get(); }
    TabroOverlay* overlay() const { return TabroOverlay::find(window.get()); }
    TabroRoute* top() const { return overlay() ? overlay()->top() : nullptr; }
};

// A widget marked as the screen's top bar, from y 0 to the given bottom.
inline QWidget* addTopBar(QWidget* window, int bottom) {
    auto* bar = new QWidget(window);
    bar->setProperty("tabroTopBar", true);
    bar->setGeometry(0, 0, window->width(), bottom);
    bar->show();
    return bar;
}

// A body of a fixed height that asks for exactly that height.
class FixedBody : public QWidget {
public:
    explicit FixedBody(int height) : _height(height) {}
    QSize sizeHint() const override { return {200, _height}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

private:
    int _height;
};

inline void clickAt(QWidget* widget, QPoint at = {}, Qt::MouseButton button = Qt::LeftButton) {
    QTest::mouseClick(widget, button, Qt::NoModifier, at.isNull() ? widget->rect().center() : at);
}
