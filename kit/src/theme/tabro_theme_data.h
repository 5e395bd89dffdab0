#pragma once
// The kit theme turned into what Qt Widgets draws with: a palette for the Fusion style and a
// style sheet with the kit's control styles.

#include "theme/tabro_theme.h"

#include <QFont>
#include <QPalette>
#include <QString>

class QApplication;

struct TabroThemeData {
    TabroTheme kit;
    TabroDensity density = TabroDensity::touch;
    QPalette palette;
    QString styleSheet;
    QFont font;

    // Adds the kit's (invisible) scrollbar settings; the kit draws its own thin bars.
    TabroThemeData tabro() const;
};

TabroThemeData tabroTheme(const BrandPalette& palette, TabroBrightness brightness = TabroBrightness::light,
                          TabroDensity density = TabroDensity::touch);

// Fusion style, palette, style sheet, Inter and the kit theme in force, for the whole application.
void tabroApplyTheme(QApplication& app, const TabroThemeData& data);

// Registers the embedded Inter weights once; answers the family name ("Inter").
QString tabroRegisterFonts();

// A QFont of Inter at a pixel size and weight with the kit's tracking and tabular figures.
QFont tabroFont(double pixelSize, int weight = 400);

// Whether the theme pads tap targets (touch density).
bool tabroPadsTapTargets();
TabroDensity tabroDensity();
