/*
 * Derives a palette for light and dark themes from one brand colour by keeping its hue and
 * searching for lightness values with enough contrast. Both tints have half the saturation and a
 * fixed lightness; the text shade and the dark accent then move away from them in steps of 0.01.
 * Stored palettes are read back as they are, without being computed again.
 */
#include "theme/brand_palette.h"

#include "theme/colors.h"

#include <QHashFunctions>

#include <algorithm>

namespace {
const QColor kDarkSurface(0x1C, 0x1F, 0x25);
}

BrandPalette BrandPalette::compute(const QColor& brand) {
    const TabroRgb rgb = TabroRgb::of(brand);
    const TabroHsl hsl = rgb.toHsl();
    const QColor soft = TabroHsl{hsl.h, 0.5 * hsl.s, 0.925}.toRgb().color();

    // Darken until the shade reads on the pale tint (or black is reached).
    double L = std::min(hsl.l, 0.2);
    QColor onSoft = TabroHsl{hsl.h, hsl.s, L}.toRgb().color();
    while (!(contrastRatio(onSoft, soft) >= 7.0 || !(L > 0))) {
        L -= 0.01;
        // Subtraction can step past 0; landing exactly on it lets the loop's second test end the
        // search at black.
        if (L < 0)
            L = 0;
        onSoft = TabroHsl{hsl.h, hsl.s, L}.toRgb().color();
    }

    const QColor darkSoft = TabroHsl{hsl.h, 0.5 * hsl.s, 0.16}.toRgb().color();

    // Lighten until it reads both on the dark surface and on the deep tint (or white is reached).
    double E = std::max(hsl.l, 0.65);
    QColor darkAccent = TabroHsl{hsl.h, hsl.s, E}.toRgb().color();
    while (!(contrastRatio(darkAccent, kDarkSurface) >= 4.5 && contrastRatio(darkAccent, darkSoft) >= 4.5) &&
           E < 1.0) {
        E = std::min(E + 0.01, 1.0);
        darkAccent = TabroHsl{hsl.h, hsl.s, E}.toRgb().color();
    }
    return {
        .color = rgb.color(), .soft = soft, .onSoft = onSoft, .darkAccent = darkAccent, .darkSoft = darkSoft};
}

const BrandPalette& BrandPalette::tabro() {
    // Here the lightness is (128 + 21) / 510, about 0.29, so the search for onSoft starts at 0.2
    // and the one for darkAccent at 0.65.
    static const BrandPalette palette = compute(QColor(0x15, 0x80, 0x3D));
    return palette;
}

QJsonObject BrandPalette::toJson() const {
    return {{"color", hexOf(color)},
            {"soft", hexOf(soft)},
            {"onSoft", hexOf(onSoft)},
            {"darkAccent", hexOf(darkAccent)},
            {"darkSoft", hexOf(darkSoft)}};
}

std::optional<BrandPalette> BrandPalette::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto color = parseHexColor(o.value(QLatin1String("color")));
    const auto soft = parseHexColor(o.value(QLatin1String("soft")));
    const auto onSoft = parseHexColor(o.value(QLatin1String("onSoft")));
    const auto darkAccent = parseHexColor(o.value(QLatin1String("darkAccent")));
    const auto darkSoft = parseHexColor(o.value(QLatin1String("darkSoft")));
    // All or nothing: one key that is missing, not a string or not six hex digits rejects the
    // whole palette.
    if (!color || !soft || !onSoft || !darkAccent || !darkSoft)
        return std::nullopt;
    return BrandPalette{*color, *soft, *onSoft, *darkAccent, *darkSoft};
}

bool BrandPalette::operator==(const BrandPalette& other) const {
    return color.rgb() == other.color.rgb() && soft.rgb() == other.soft.rgb() &&
           onSoft.rgb() == other.onSoft.rgb() && darkAccent.rgb() == other.darkAccent.rgb() &&
           darkSoft.rgb() == other.darkSoft.rgb();
}

size_t qHash(const BrandPalette& p, size_t seed) {
    // Hashes the same five values operator== compares, so equal palettes hash alike; a colour
    // added to one belongs in both.
    return qHashMulti(seed, p.color.rgb(), p.soft.rgb(), p.onSoft.rgb(), p.darkAccent.rgb(), p.darkSoft.rgb());
}
