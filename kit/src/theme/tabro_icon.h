#pragma once
// An icon of the Material Icons set, by its name ("point_of_sale", "calendar_today"), painted
// from the icon font in the data folder beside the app library. The font is read on the first
// icon painted, so a screen that shows none (the sign-in screen's first frame) never pays for it.
// Names are written as literals in TabroIcon::named(u"…") calls: a test checks every one of
// them against the bundled font.

#include <QColor>
#include <QIcon>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <optional>

class QPainter;

class TabroIcon {
public:
    // No icon: paints nothing, and widgets that take an optional icon show none.
    TabroIcon() = default;
    TabroIcon(std::nullopt_t) {}

    // The icon of that name; an unknown name gives no icon and is logged once.
    static TabroIcon named(QStringView name);
    // Whether the set has an icon of that name (no log).
    static bool exists(QStringView name);

    bool isNull() const { return _code == 0; }
    explicit operator bool() const { return _code != 0; }
    bool operator==(const TabroIcon&) const = default;
    // The icon's codepoint in the font; 0 for no icon.
    char16_t codepoint() const { return _code; }

    // Painted as a glyph (no picture made) centred in box, as large as its smaller side.
    void paint(QPainter& painter, const QRectF& box, const QColor& color) const;

    // For widgets that take a QIcon, at any size: the theme's icon colour, faded when disabled
    // and the colour on the action fill when selected, read from the theme in force when drawn.
    QIcon toIcon() const;
    // The same in one colour of the caller's (faded when disabled).
    QIcon toIcon(const QColor& color) const;

    // Where the font is looked for: data/ beside the program, where the build lays it out.
    static QString fontPath();

private:
    explicit TabroIcon(char16_t code) : _code(code) {}
    char16_t _code = 0;
};
