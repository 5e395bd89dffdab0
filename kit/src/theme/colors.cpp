/*
 * Converts colours between 8-bit RGB, HSL and hex text, and measures how well one reads on
 * another. Contrast is built on relative luminance, which first undoes the sRGB curve of each
 * channel. The search for a darker shade goes through HSL and back to rounded channels at every
 * try, so what it tests is exactly the colour it returns.
 */
#include "theme/colors.h"


#include <algorithm>
#include <cmath>

namespace {
int channel(double v) { return static_cast<int>(std::round(v * 255)); }  // halves away from zero

double linear(int v) {
    const double c = v / 255.0;
    // The straight part covers channel values 0 to 10, since 0.04045 * 255 is about 10.3.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Hue is a fraction of a full turn, not degrees. One wrap is enough because callers shift a hue
// within 0..1 by at most a third.
double hueChannel(double p, double q, double t) {
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 1.0 / 2)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kInk(0x15, 0x17, 0x1C);
} // namespace

TabroRgb TabroRgb::of(const QColor& color) {
    return {channel(color.redF()), channel(color.greenF()), channel(color.blueF())};
}

QColor TabroRgb::color() const { return QColor(r & 0xFF, g & 0xFF, b & 0xFF); }

TabroHsl TabroRgb::toHsl() const {
    const double rr = r / 255.0, gg = g / 255.0, bb = b / 255.0;
    const double mx = std::max(rr, std::max(gg, bb));
    const double mn = std::min(rr, std::min(gg, bb));
    const double l = (mx + mn) / 2;
    // A grey has no hue, and the divisions by d below would divide by zero.
    if (mx == mn)
        return {0, 0, l};
    const double d = mx - mn;
    const double s = l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
    double hue;
    // The added 6 keeps hues on the blue side of red from going negative: (255, 0, 128) gives -0.5
    // + 6 = 5.5, and so about 0.92 of a turn.
    if (mx == rr)
        hue = (gg - bb) / d + (gg < bb ? 6 : 0);
    else if (mx == gg)
        hue = (bb - rr) / d + 2;
    else
        hue = (rr - gg) / d + 4;
    return {hue / 6, s, l};
}

TabroRgb TabroHsl::toRgb() const {
    const double ll = std::clamp(l, 0.0, 1.0);
    const double ss = std::clamp(s, 0.0, 1.0);
    if (ss == 0) {
        const int v = channel(ll);
        return {v, v, v};
    }
    const double q = ll < 0.5 ? ll * (1 + ss) : ll + ss - ll * ss;
    const double p = 2 * ll - q;
    return {channel(hueChannel(p, q, h + 1.0 / 3)), channel(hueChannel(p, q, h)),
            channel(hueChannel(p, q, h - 1.0 / 3))};
}

double relativeLuminance(const QColor& color) {
    const TabroRgb c = TabroRgb::of(color);
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    // The order of the arguments does not matter. The result runs from 1 for equal luminance to
    // 1.05 / 0.05 = 21 for white against black.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& background) {
    return contrastRatio(kWhite, background) >= contrastRatio(kInk, background) ? kWhite : kInk;
}

bool whiteTextReads(const QColor& color) { return contrastRatio(kWhite, color) >= 4.5; }

QColor darkenForWhiteText(const QColor& color) {
    if (whiteTextReads(color))
        return color;
    const TabroHsl hsl = TabroRgb::of(color).toHsl();
    // Bisection: white text reads at lo (black at the start) and fails at hi. Forty halvings
    // narrow the gap far below one 8-bit step, and lo is the end to return because it is the one
    // that passes.
    double lo = 0, hi = hsl.l;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        if (whiteTextReads(TabroHsl{hsl.h, hsl.s, mid}.toRgb().color()))
            lo = mid;
        else
            hi = mid;
    }
    return TabroHsl{hsl.h, hsl.s, lo}.toRgb().color();
}

std::optional<QColor> parseHexColor(const QString& text) {
    // Read by hand: the network's colours are read at every start, and a regular expression
    // here brought the whole expression engine into the first frame.
    QStringView hex = QStringView(text).trimmed();
    if (hex.startsWith(u'#'))
        hex = hex.mid(1);
    // Turns away short forms such as "#FFF" and eight digits with alpha, and keeps n within 24
    // bits.
    if (hex.size() != 6)
        return std::nullopt;
    uint n = 0;
    for (const QChar c : hex) {
        const char16_t u = c.unicode();
        const int digit = u >= u'0' && u <= u'9'   ? u - u'0'
                          : u >= u'a' && u <= u'f' ? u - u'a' + 10
                          : u >= u'A' && u <= u'F' ? u - u'A' + 10
                                                   : -1;
        if (digit < 0)
            return std::nullopt;
        n = n * 16 + uint(digit);
    }
    return QColor((n >> 16) & 0xFF, (n >> 8) & 0xFF, n & 0xFF);
}

std::optional<QColor> parseHexColor(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    return parseHexColor(value.toString());
}

QString hexOf(const QColor& color) {
    const TabroRgb c = TabroRgb::of(color);
    // The padding keeps each channel two digits wide: 5 becomes "05", without which the following
    // channels would shift. Alpha is not written.
    auto two = [](int v) { return QString::number(v & 0xFF, 16).rightJustified(2, u'0').toUpper(); };
    return u'#' + two(c.r) + two(c.g) + two(c.b);
}
