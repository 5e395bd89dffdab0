#pragma once
// The windows a page's width class is checked in, beside the 264-pixel navigation: the form the
// class gives (wide or not), and a window width that keeps the page in the same class.

#include <QSize>
#include <QTest>

inline constexpr int kNavigationWidth = 264;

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
