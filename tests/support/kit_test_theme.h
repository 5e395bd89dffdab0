#pragma once
// Puts the kit theme on the application for a test: light or dark, with a brand palette.

#include "theme/tabro_theme_data.h"

#include <QApplication>

inline void kitTestTheme(TabroBrightness brightness = TabroBrightness::light,
                         const BrandPalette& palette = BrandPalette::tabro()) {
    tabroApplyTheme(*qApp, tabroTheme(palette, brightness, TabroDensity::mouse));
}

inline void kitTestTheme(bool dark, const QColor& brand) {
    kitTestTheme(dark ? TabroBrightness::dark : TabroBrightness::light, BrandPalette::compute(brand));
}
