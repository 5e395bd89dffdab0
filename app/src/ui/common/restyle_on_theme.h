#pragma once
// A part made in one function (a card, a page's body) sets its own colours again when the theme
// changes, without being made anew: the function that makes it says how to re-colour it, and
// the re-colouring dies with the part.
//
//     restyleOnTheme(card, [amount](const TabroTheme& th) { tabroSetTextColor(amount, th.neutrals.text); });
//     QLabel* note = themedLabel({}, 13, 400, mutedInk, u"orderFacts"_s);

#include "theme/tabro_theme.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QWidget;

class RestyleOnTheme : public QObject {
    Q_OBJECT
public:
    RestyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> restyle);

private:
    std::function<void(const TabroTheme&)> _restyle;
};

// Runs on every change of the theme while the part lives (the part has its first colours).
void restyleOnTheme(QWidget* part, std::function<void(const TabroTheme&)> restyle);

// A colour of the theme in force, read again after each change.
using ThemeInk = std::function<QColor(const TabroTheme&)>;
QColor textInk(const TabroTheme& theme);
QColor mutedInk(const TabroTheme& theme);
ThemeInk statusInk(TabroStatus status);

// A plain label as tabroPlainLabel makes it, whose colour follows the theme.
QLabel* themedLabel(const QString& text, double pixelSize, int weight, ThemeInk ink, const QString& key = {});
// The same for a label made already (by a helper, or in a layout).
QLabel* followTheme(QLabel* label, double pixelSize, int weight, ThemeInk ink);
