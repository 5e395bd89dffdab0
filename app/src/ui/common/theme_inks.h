#pragma once
// Colours a widget takes from the theme and takes again on every change of theme, so that a
// new theme re-colours what a screen made instead of making it again. The colouring dies with
// the widget.
//
//     followTheme(card, [amount](const TabroTheme& th) { tabroSetTextColor(amount, th.neutrals.text); });
//     QLabel* note = themedLabel({}, 13, 400, mutedInk, u"orderFacts"_s);

#include "theme/tabro_theme.h"

#include <QColor>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

// Runs the colouring now and again on every change of theme while the widget lives.
void followTheme(QWidget* widget, std::function<void(const TabroTheme&)> colour);
// The same for a part that has its first colours already: only on every change.
void restyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> colour);

// A colour of the theme in force, read again after each change.
using ThemeInk = std::function<QColor(const TabroTheme&)>;
QColor textInk(const TabroTheme& theme);
QColor mutedInk(const TabroTheme& theme);
ThemeInk statusInk(TabroStatus status);

// The theme's inks a label is written in.
enum class LabelInk { text, muted, attention, problem };
ThemeInk inkOf(LabelInk ink);

// Styles the label in the kit font at the size and weight, in the ink, now and on every change
// of theme; the label.
QLabel* followTheme(QLabel* label, double pixelSize, int weight, ThemeInk ink);
void inkLabel(QLabel* label, double pixelSize, int weight, LabelInk ink);
// A wrapping plain-text label so styled, named by key when one is given.
QLabel* themedLabel(const QString& text, double pixelSize, int weight, ThemeInk ink, const QString& key = {});
QLabel* inkedLabel(QWidget* parent, const QString& text, double pixelSize, int weight, LabelInk ink,
                   const QString& key = {});
