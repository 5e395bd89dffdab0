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
inline QHBoxLayout* besideNavigation(QWidget* window, QSize size, double textScale = 1.0) {
    delete window->layout();
    window->resize(size);
    tabroSetTextScale(window, textScale);
    auto* row = new QHBoxLayout(window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* nav = new QWidget;
    nav->setFixedWidth(kNavigationWidth);
    row->addWidget(nav);
    return row;
}

// A window of that size holding the page beside the navigation, shown.
inline std::unique_ptr<QWidget> windowBeside(QWidget* page, QSize size, double textScale = 1.0) {
    auto window = std::make_unique<QWidget>();
    besideNavigation(window.get(), size, textScale)->addWidget(page, 1);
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
inline void widthClassRows() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("within");
    QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << false << 1100;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1400;
    // 1000 px of page are 800 of text.
    QTest::newRow("1000 px at 1.25") << QSize(1264, 800) << 1.25 << false << 1330;
}
