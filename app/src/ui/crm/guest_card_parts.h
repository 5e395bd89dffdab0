#pragma once
// Small pieces the guest card and its blocks share.

#include "ui/common/theme_inks.h"
#include "widgets/controls.h"

#include <QString>

#include <functional>

class QColor;
class QLabel;
class QWidget;

namespace GuestCard {

// A label of server or user text: shown as plain text, wrapped.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color);

using Ink = LabelInk;
// The same label in one of the theme's inks, coloured again when the theme changes, so a new
// theme never makes the card again.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, Ink ink);
// A text button in the action colour, or in the error colour for one that takes something away.
TabroButton* textButton(const QString& text, const QString& key, TabroButtonInk ink, std::function<void()> press,
                        TabroIcon glyph = {});

} // namespace GuestCard
