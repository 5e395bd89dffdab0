#pragma once
// The program's window around a page: a navigation column at the left and the page beside it,
// so that a test judges the page's form on the page's own width (a 1024 window leaves it some
// 760 pixels), at a text scale.

#include "screen_harness.h"
#include "test_waits.h"
#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

inline constexpr int kNavigationWidth = 264;

// Lays the window out so, at that size; the page goes in with the returned layout's addWidget.
// A layout the window had goes.
inline QHBoxLayout* besideNavigation(QWidget* window, QSize size, double textScale = 1.0,
                                     int navigation = kNavigationWidth) {
    delete window->layout();
    window->resize(size);
    tabroSetTextScale(window, textScale);
    auto* row = new QHBoxLayout(window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* nav = new QWidget;
    nav->setFixedWidth(navigation);
    row->addWidget(nav);
    return row;
}

// A window of that size holding the page beside the navigation, shown.
inline std::unique_ptr<QWidget> windowBeside(QWidget* page, QSize size, double textScale = 1.0,
                                             int navigation = kNavigationWidth) {
    auto window = std::make_unique<QWidget>();
    besideNavigation(window.get(), size, textScale, navigation)->addWidget(page, 1);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

// Whether the page came to the width a window that wide leaves it, and settled there.
[[nodiscard]] inline bool besideAt(const QWidget* page, int windowWidth) {
    return tabroWaitFor([&] { return page->width() == windowWidth - kNavigationWidth; }) && queuedWorkDone();
}

// The windows a page's width class is checked in, beside the navigation: the form the class
// gives (wide or not), and a window width that keeps the page in the same class.
struct WidthClassRow {
    QSize window;
    double scale = 1.0;
    bool wide = false;
    int within = 0;
};

inline void widthClassRows() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("within");
    QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << false << 1100;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1400;
    // A page of 920: wide, though less its paddings it is under 900.
    QTest::newRow("1184x800") << QSize(1184, 800) << 1.0 << true << 1500;
    // 1000 px of page are 800 of text.
    QTest::newRow("1000 px at 1.25") << QSize(1264, 800) << 1.25 << false << 1330;
}

// The row of widthClassRows() the test runs now.
inline WidthClassRow widthClassRow() {
    QFETCH(QSize, window);
    QFETCH(double, scale);
    QFETCH(bool, wide);
    QFETCH(int, within);
    return WidthClassRow{.window = window, .scale = scale, .wide = wide, .within = within};
}
