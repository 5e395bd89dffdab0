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

QString tabroScrollbarStyleSheet(const TabroTheme& theme) {
    const int t = tabroScrollbarThickness();
    const QColor c = tabroScrollbarColor(theme);
    const QString thumb = QStringLiteral("rgba(%1, %2, %3, 0.5)").arg(c.red()).arg(c.green()).arg(c.blue());
    // Margins: 4 along the scrolling axis, 2 across it.
    return QStringLiteral(
               "QScrollBar:vertical { background: transparent; width: %1px; margin: 4px 2px 4px 0; border: none; }\n"
               "QScrollBar:horizontal { background: transparent; height: %1px; margin: 0 4px 2px 4px; border: none; }\n"
               "QScrollBar::handle { background: %2; border-radius: %3px; }\n"
               "QScrollBar::handle:vertical { min-height: 24px; }\n"
               "QScrollBar::handle:horizontal { min-width: 24px; }\n"
               "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }\n"
               "QScrollBar::add-page, QScrollBar::sub-page { background: none; }\n")
        .arg(t + 2)
        .arg(thumb)
        .arg(t / 2.0);
}
