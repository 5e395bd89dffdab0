#pragma once
// The kit's thin scrollbars: no track, a rounded thumb in the muted colour at half opacity.

#include "theme/tabro_theme.h"

#include <QString>

// Thickness of the thumb: 3 on touch platforms, else 4.
int tabroScrollbarThickness();
// The thumb colour: the neutral muted colour at 50 % opacity.
QColor tabroScrollbarColor(const TabroTheme& theme);
QString tabroScrollbarStyleSheet(const TabroTheme& theme);
