#pragma once
// What the items page's files share.

#include "ui/common/theme_inks.h"

#include <QString>

class QColor;
class QLabel;
class QWidget;

namespace nomenparts {

// A label of plain text in the kit's font.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color, bool wrap = true);
// The same in an ink of the theme, coloured again on every change of theme.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink, bool wrap = true);

} // namespace nomenparts
