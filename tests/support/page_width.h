#pragma once
// A page shown as the program's window shows it, beside its navigation column, and the windows
// a page's width class is checked in.

#include "widgets/kit_widget.h"

#include <QHBoxLayout>
#include <QSize>
#include <QTest>
#include <QWidget>

#include <memory>

// A window of that size holding the widget beside a navigation column, as the program's window
// does (a 1024 wide window leaves a page some 760 px), at a text scale.
inline std::unique_ptr<QWidget> windowBeside(QWidget* widget, QSize size, double textScale = 1.0,
                                             int navigation = 264) {
    auto window = std::make_unique<QWidget>();
    tabroSetTextScale(window.get(), textScale);
    auto* row = new QHBoxLayout(window.get());
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* nav = new QWidget;
    nav->setFixedWidth(navigation);
    row->addWidget(nav);
    row->addWidget(widget, 1);
    window->resize(size);
    window->show();
    (void)QTest::qWaitForWindowExposed(window.get());
    return window;
}

// The rows of a width-class test beside the navigation: whether the class is wide, and a window
// width that keeps the page in the same class.
inline void pageWidthRows() {
    QTest::addColumn<QSize>("window");
    QTest::addColumn<double>("scale");
    QTest::addColumn<bool>("wide");
    QTest::addColumn<int>("within");
    QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << false << 1100;
    QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1400;
    // 1000 px of page are 800 of text.
    QTest::newRow("1000 px at 1.25") << QSize(1264, 800) << 1.25 << false << 1330;
}
