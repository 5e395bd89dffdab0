/*
 * Builds the light and dark themes from a brand palette and fixed neutral and status colours, and
 * holds the one theme in force. Readers get that shared object through of(); setCurrent() replaces
 * its contents and then tells listeners through the notifier. The colours for actions are worked
 * out from the theme on request, not stored in it. Letter tracking depends on text size alone, not
 * on the theme.
 */
#include "theme/tabro_theme.h"
#include "theme/kept_by_key.h"

#include "theme/colors.h"

#include <QHashFunctions>

#include <cmath>

namespace {
QColor hex(const char* text) { return QColor(QString::fromLatin1(text)); }

TabroTheme& current() {
    static TabroTheme theme = TabroTheme::light(BrandPalette::tabro());
    return theme;
}
} // namespace

const TabroNeutrals& TabroNeutrals::light() {
    static const TabroNeutrals n{hex("#F4F5F7"), hex("#FFFFFF"), hex("#E3E5EA"), hex("#15171C"),
                                 hex("#5E6472"), hex("#3B404B"), hex("#EEF0F3"), hex("#DADDE3"),
                                 hex("#868C98"), hex("#2A2D34"), hex("#FFFFFF")};
    return n;
}

const TabroNeutrals& TabroNeutrals::dark() {
    static const TabroNeutrals n{hex("#121418"), hex("#1C1F25"), hex("#2C3038"), hex("#F2F3F5"),
                                 hex("#A7ADB8"), hex("#D5D9E0"), hex("#262A31"), hex("#3A3F48"),
                                 hex("#6A707C"), hex("#E4E6EB"), hex("#15171C")};
    return n;
}

size_t qHash(const StatusColors& colors, size_t seed) {
    return qHashMulti(seed, colors.foreground.rgba(), colors.background.rgba());
}

TabroTheme TabroTheme::light(const BrandPalette& palette) {
    TabroTheme t;
    t.brightness = TabroBrightness::light;
    t.neutrals = TabroNeutrals::light();
    t.palette = palette;
    t.attention = {hex("#8A4208"), hex("#FDF1E4")};
    t.info = {hex("#1D4FA8"), hex("#E8F0FD")};
    t.problem = {hex("#B42318"), hex("#FDECEA")};
    t.neutral = {hex("#3B404B"), hex("#F0F1F4")};
    // Success takes the brand's own soft pair, so it varies with the palette while the other four
    // tones are fixed.
    t.success = {palette.onSoft, palette.soft};
    return t;
}

TabroTheme TabroTheme::dark(const BrandPalette& palette) {
    TabroTheme t;
    t.brightness = TabroBrightness::dark;
    t.neutrals = TabroNeutrals::dark();
    t.palette = {palette.color, palette.darkSoft, palette.darkAccent, palette.darkAccent, palette.darkSoft};
    t.attention = {hex("#F5B567"), hex("#3A2A14")};
    t.info = {hex("#8DB4FF"), hex("#17253F")};
    t.problem = {hex("#FF8A80"), hex("#3D1A18")};
    t.neutral = {hex("#D5D9E0"), hex("#2A2E36")};
    t.success = {palette.darkAccent, palette.darkSoft};
    return t;
}

// The widget is ignored. The reference is to the shared object, so its values change at the next
// setCurrent(); copy the theme to keep old ones.
const TabroTheme& TabroTheme::of(const QWidget*) { return current(); }

void TabroTheme::setCurrent(const TabroTheme& theme) {
    // Assigned before the signal, so that slots reading of() already see the new theme.
    current() = theme;
    Q_EMIT TabroThemeNotifier::instance()->changed();
}

QColor TabroTheme::action() const {
    // A brand colour too close to the surface gives way to a palette variant; a ratio of exactly
    // 3.0 still keeps it.
    if (contrastRatio(palette.color, neutrals.surface) >= 3.0)
        return palette.color;
    return isDark() ? palette.darkAccent : palette.onSoft;
}

QColor TabroTheme::onAction() const { return readableOn(action()); }

StatusColors TabroTheme::status(TabroStatus tone) const {
    switch (tone) {
    case TabroStatus::attention:
        return attention;
    case TabroStatus::info:
        return info;
    case TabroStatus::problem:
        return problem;
    case TabroStatus::neutral:
        return neutral;
    case TabroStatus::success:
        return success;
    }
    // Reached only by a value outside the enumerators.
    return neutral;
}

// Small text is loosened and larger text tightened, crossing zero near 12.1: size 10 gives 0.10,
// size 14 gives -0.09.
double interTracking(double size) {
    return tabroKeptByKey<double, double>(size, [size] {
        const double v = (std::exp(-0.1745 * size) * 0.185 - 0.0223) * size;
        // Rounds to two decimals through text; both conversions use the C locale, so the user's
        // decimal separator doesn't matter.
        return QString::number(v, 'f', 2).toDouble();
    });
}

TabroThemeNotifier* TabroThemeNotifier::instance() {
    static TabroThemeNotifier notifier;
    return &notifier;
}

#include "moc_tabro_theme.cpp"
