#pragma once
// Text scale and fonts at fractional sizes (label fitting works below whole pixels); the
// workspace, table, chart and screen-part controls press through TabroPressable.

#include "theme/tabro_theme.h"
#include "theme/tabro_pressable.h"
#include "widgets/kit_control.h"

#include <QFont>
#include <QWidget>

#include <functional>

class TabroPressScale;

// The text scale of a widget: the "tabroTextScale" property of the nearest ancestor that sets
// it, else of the application, else 1.
double tabroTextScale(const QWidget* widget);
void tabroSetTextScale(QWidget* widget, double scale);

// The text colour of a widget (a label) and of its children that set none: its palette's text
// roles in every colour group.
void tabroSetTextColor(QWidget* widget, const QColor& color);

// Inter at any pixel size (fractions kept), with the kit's tracking.
QFont tabroKitFont(double pixelSize, int weight = 400);
// The smallest text the kit draws, in pixels as drawn (after the text scale): a text that does
// not fit at it is elided or wrapped, never drawn smaller.
inline constexpr double kTabroSmallestText = 11;
// A font's size in pixels, whether it was given in pixels or in points (fractions).
double tabroPixelSize(const QFont& font);
