#pragma once
// Colour helpers on 8-bit sRGB channels: WCAG luminance and contrast, readable text colours,
// hex parsing and formatting. Every colour is first reduced to three integers 0..255, so two
// colours with the same channels always behave the same.

#include <QColor>
#include <QJsonValue>
#include <QString>

#include <optional>

double relativeLuminance(const QColor& color);
double contrastRatio(const QColor& a, const QColor& b);
// White, or near-black #15171C, whichever contrasts more with the background (white on a tie).
QColor readableOn(const QColor& background);
bool whiteTextReads(const QColor& color);
// The colour itself, or the lightest colour of its hue and saturation on which white text reads.
QColor darkenForWhiteText(const QColor& color);
// "#15803D", "15803d", " #15803D ": only text of an optional "#" and six hex digits.
std::optional<QColor> parseHexColor(const QJsonValue& value);
std::optional<QColor> parseHexColor(const QString& text);
// "#" and six upper-case hex digits.
QString hexOf(const QColor& color);

// The colour arithmetic the palette is made with.
struct TabroRgb {
    int r = 0;
    int g = 0;
    int b = 0;
    static TabroRgb of(const QColor& color);
    QColor color() const;
    struct TabroHsl toHsl() const;
};

struct TabroHsl {
    double h = 0;
    double s = 0;
    double l = 0;
    TabroRgb toRgb() const;
};
