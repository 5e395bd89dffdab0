#pragma once
// Colours a widget takes from the theme and takes again on every change of theme, so that a
// new theme re-colours what a screen made instead of making it again.

#include "theme/tabro_theme.h"

#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Runs the colouring now and again on every change of theme while the widget lives.
void followTheme(QWidget* widget, std::function<void(const TabroTheme&)> colour);

// The theme's inks a label is written in.
enum class LabelInk { text, muted, attention, problem };
// Styles the label in the kit font at the size and weight, in the ink, now and on every change
// of theme.
void inkLabel(QLabel* label, double pixelSize, int weight, LabelInk ink);
// A wrapping plain-text label so styled, named by key when one is given.
QLabel* inkedLabel(QWidget* parent, const QString& text, double pixelSize, int weight, LabelInk ink,
                   const QString& key = {});
