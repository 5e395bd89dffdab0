#pragma once
// The kit theme turned into what Qt Widgets draws with: palettes and fonts for the application
// and for single kinds of control; the kit's style (theme/tabro_style.h) paints the rest from
// the theme in force.

#include "theme/tabro_theme.h"

#include <QByteArray>
#include <QFont>
#include <QList>
#include <QPalette>
#include <QString>

#include <utility>

class QApplication;

struct TabroThemeData {
    TabroTheme kit;
    TabroDensity density = TabroDensity::touch;
    QPalette palette;
    QFont font;
    // Over the application's, by class name (QApplication::setPalette/setFont with a class).
    QList<std::pair<QByteArray, QPalette>> classPalettes;
    QList<std::pair<QByteArray, QFont>> classFonts;
    // Qt's own scroll bars drawn thin and without a track, as the kit draws its own.
    bool thinScrollBars = false;

    // With the kit's thin scroll bars.
    TabroThemeData tabro() const;
};

TabroThemeData tabroTheme(const BrandPalette& palette, TabroBrightness brightness = TabroBrightness::light,
                          TabroDensity density = TabroDensity::touch);

// The kit's style, the palettes, Inter and the kit theme in force, for the whole application.
// A second call only re-applies palettes and fonts: nothing is re-polished.
void tabroApplyTheme(QApplication& app, const TabroThemeData& data);
// What the last tabroApplyTheme put in force (Qt's palette and font before any).
TabroThemeData tabroThemeInForce();

// Registers the embedded Inter weights once; answers the family name ("Inter").
QString tabroRegisterFonts();

// A QFont of Inter at a pixel size and weight with the kit's tracking and tabular figures.
QFont tabroFont(double pixelSize, int weight = 400);

// Whether the theme pads tap targets (touch density).
bool tabroPadsTapTargets();
TabroDensity tabroDensity();
bool tabroThinScrollBars();
