#include "widgets/kit_widget.h"
#include "theme/kept_by_key.h"

#include "theme/motion.h"
#include "theme/tabro_theme_data.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

double tabroTextScale(const QWidget* widget) {
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        const QVariant v = w->property("tabroTextScale");
        if (v.isValid())
            return v.toDouble() > 0 ? v.toDouble() : 1.0;
    }
    const QVariant app = qApp ? qApp->property("tabroTextScale") : QVariant();
    return app.isValid() && app.toDouble() > 0 ? app.toDouble() : 1.0;
}

void tabroSetTextScale(QWidget* widget, double scale) { widget->setProperty("tabroTextScale", scale); }

void tabroSetTextColor(QWidget* widget, const QColor& color) {
    // Only the text roles are the widget's own; every other role follows the application's theme.
    constexpr QPalette::ColorRole roles[] = {QPalette::WindowText, QPalette::Text, QPalette::ButtonText};
    constexpr QPalette::ColorGroup groups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
    QPalette palette = widget->palette();
    bool same = widget->testAttribute(Qt::WA_SetPalette);
    for (QPalette::ColorGroup g : groups)
        for (QPalette::ColorRole role : roles) {
            same = same && palette.color(g, role) == color;
            palette.setColor(g, role, color);
        }
    if (!same)
        widget->setPalette(palette);
}

double tabroPixelSize(const QFont& font) {
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96.0 / 72.0;
}

QFont tabroKitFont(double pixelSize, int weight) {
    return tabroKeptByKey<std::pair<double, int>, QFont>({pixelSize, weight}, [pixelSize, weight] {
        QFont f = tabroFont(std::max(1.0, pixelSize), weight);
        // Unhinted outlines: widths then follow the size, the same on every machine.
        f.setHintingPreference(QFont::PreferNoHinting);
        if (std::abs(pixelSize - std::round(pixelSize)) > 1e-9) {
            // Qt keeps pixel sizes whole; points carry the fraction (the kit lays out at 96 dpi).
            f.setPointSizeF(pixelSize * 72.0 / 96.0);
            f.setLetterSpacing(QFont::AbsoluteSpacing, interTracking(pixelSize));
        }
        return f;
    });
}
