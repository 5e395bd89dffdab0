#pragma once
// The kit's theme: neutrals, the brand palette, five status tones and the action colour.
// Kit controls read it through TabroTheme::of and repaint on TabroThemeNotifier::changed.

#include "theme/brand_palette.h"

#include <QColor>
#include <QObject>

class QWidget;

enum class TabroBrightness { light, dark };
enum class TabroStatus { attention, info, problem, neutral, success };
enum class TabroDensity { mouse, touch };

struct TabroNeutrals {
    QColor background;
    QColor surface;
    QColor border;
    QColor text;
    QColor muted;
    QColor icon;
    QColor divider;
    QColor outline;
    QColor fieldBorder;
    QColor inverse;
    QColor onInverse;

    static const TabroNeutrals& light();
    static const TabroNeutrals& dark();
};

struct StatusColors {
    QColor foreground;
    QColor background;
    bool operator==(const StatusColors& other) const {
        return foreground.rgba() == other.foreground.rgba() && background.rgba() == other.background.rgba();
    }
};

size_t qHash(const StatusColors& colors, size_t seed = 0);

class TabroTheme {
public:
    TabroBrightness brightness = TabroBrightness::light;
    TabroNeutrals neutrals;
    // Light: the network palette itself; dark: soft/onSoft re-packed with the dark tints.
    BrandPalette palette;
    StatusColors attention, info, problem, neutral, success;

    static TabroTheme light(const BrandPalette& palette);
    static TabroTheme dark(const BrandPalette& palette);
    // The theme in force; the light theme of the kit's palette before any is applied.
    static const TabroTheme& of(const QWidget* widget = nullptr);
    static void setCurrent(const TabroTheme& theme);

    bool isDark() const { return brightness == TabroBrightness::dark; }
    QColor action() const;
    QColor onAction() const;
    StatusColors status(TabroStatus tone) const;
    // What dims the window behind a dialog, sheet or menu.
    QColor scrim() const { return QColor(0x15, 0x17, 0x1C, 0x73); }
};

// Letter spacing of Inter at a font size, in logical pixels.
double interTracking(double fontSize);

// Tells kit controls that the theme in force changed, so they restyle.
class TabroThemeNotifier : public QObject {
    Q_OBJECT
public:
    static TabroThemeNotifier* instance();
Q_SIGNALS:
    void changed();
};
