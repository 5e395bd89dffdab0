#include "theme/tabro_theme_data.h"

#include "theme/kept_by_key.h"
#include "theme/tabro_style.h"
#include "theme/theme_choice.h"
#include "theme/theme_generation.h"

#include <QApplication>
#include <QDir>
#include <QPixmapCache>
#include <QFontDatabase>
#include <QPointer>
#include <QStyle>

#include <optional>

namespace {
TabroDensity currentDensity = TabroDensity::touch;
bool currentThinBars = false;
std::optional<TabroThemeData> inForce;

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgba(QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                                             a.blueF() + (b.blueF() - a.blueF()) * t)
                                .rgba());
}

// The application font at another size and weight; its tracking stays the base size's, as the
// kit's controls have always shown it.
QFont sized(const QFont& base, int pixelSize, int weight) {
    QFont f = base;
    f.setPixelSize(pixelSize);
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

QPalette withRoles(QPalette p, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> roles,
                   std::initializer_list<QPalette::ColorGroup> groups = {QPalette::Active, QPalette::Inactive,
                                                                         QPalette::Disabled}) {
    for (QPalette::ColorGroup g : groups)
        for (const auto& [role, color] : roles)
            p.setColor(g, role, color);
    return p;
}
} // namespace

QString tabroRegisterFonts() {
    static const QString family = [] {
        const QDir folder(QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/fonts")));
        QString name;
        for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
            // By path, not from memory: the font engines map the file and read only the
            // tables and glyphs the texts shown need.
            const int id = QFontDatabase::addApplicationFont(
                folder.filePath(QStringLiteral("Inter-%1.otf").arg(QLatin1String(weight))));
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (name.isEmpty())
            qWarning("Inter could not be loaded from %s", qPrintable(folder.path()));
        return name.isEmpty() ? QStringLiteral("Inter") : name;
    }();
    return family;
}

QFont tabroFont(double pixelSize, int weight) {
    return tabroKeptByKey<std::pair<double, int>, QFont>({pixelSize, weight}, [pixelSize, weight] {
        QFont f(tabroRegisterFonts());
        f.setPixelSize(qRound(pixelSize));
        f.setWeight(static_cast<QFont::Weight>(weight));
        f.setLetterSpacing(QFont::AbsoluteSpacing, interTracking(pixelSize));
        f.setStyleStrategy(QFont::PreferAntialias);
        return f;
    });
}

bool tabroPadsTapTargets() { return currentDensity == TabroDensity::touch; }
TabroDensity tabroDensity() { return currentDensity; }
bool tabroThinScrollBars() { return currentThinBars; }

TabroThemeData TabroThemeData::tabro() const {
    TabroThemeData copy = *this;
    copy.thinScrollBars = true;
    return copy;
}

TabroThemeData tabroTheme(const BrandPalette& brand, TabroBrightness brightness, TabroDensity density) {
    TabroThemeData d;
    d.density = density;
    d.kit = brightness == TabroBrightness::dark ? TabroTheme::dark(brand) : TabroTheme::light(brand);
    const TabroTheme& k = d.kit;
    const TabroNeutrals& n = k.neutrals;
    const bool dark = k.isDark();
    const QColor container = dark ? brand.darkSoft : brand.soft;
    const QColor onContainer = dark ? brand.darkAccent : brand.onSoft;
    const QColor disabledFill = dark ? n.border : n.divider;
    const QColor disabledText = mix(n.muted, n.text, 0.5);
    const QColor action = k.action();
    const QColor onAction = k.onAction();

    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, n.background);
        // Text keeps its colour on a disabled widget; the controls grey their own (the style).
        p.setColor(g, QPalette::WindowText, n.text);
        p.setColor(g, QPalette::Base, n.surface);
        p.setColor(g, QPalette::AlternateBase, n.divider);
        p.setColor(g, QPalette::Text, n.text);
        p.setColor(g, QPalette::PlaceholderText, n.muted);
        p.setColor(g, QPalette::Button, off ? disabledFill : n.surface);
        p.setColor(g, QPalette::ButtonText, n.text);
        p.setColor(g, QPalette::BrightText, onAction);
        p.setColor(g, QPalette::Highlight, off ? disabledFill : container);
        p.setColor(g, QPalette::HighlightedText, off ? disabledText : onContainer);
        p.setColor(g, QPalette::ToolTipBase, dark ? n.border : n.text);
        p.setColor(g, QPalette::ToolTipText, dark ? n.text : n.surface);
        p.setColor(g, QPalette::Link, action);
        p.setColor(g, QPalette::LinkVisited, action);
        p.setColor(g, QPalette::Light, n.surface);
        p.setColor(g, QPalette::Midlight, n.divider);
        p.setColor(g, QPalette::Mid, n.border);
        p.setColor(g, QPalette::Dark, n.outline);
        p.setColor(g, QPalette::Shadow, Qt::black);
    }
    d.palette = p;
    d.font = tabroFont(14, 400);

    // Fields grey their text when disabled; tool buttons are drawn in the icon colour.
    // A field's placeholder is its text colour at half strength.
    QColor placeholder = n.text;
    placeholder.setAlpha(128);
    const QPalette field = withRoles(withRoles(p, {{QPalette::PlaceholderText, placeholder}}),
                                     {{QPalette::Text, disabledText}}, {QPalette::Disabled});
    d.classPalettes = {{"QLineEdit", field},
                       {"QPlainTextEdit", field},
                       {"QComboBox", field},
                       {"QToolButton", withRoles(p, {{QPalette::ButtonText, n.icon}})},
                       {"QMenu", withRoles(p, {{QPalette::HighlightedText, onContainer}})}};
    d.classFonts = {{"QPushButton", sized(d.font, 15, 600)},
                    {"QTabBar", sized(d.font, 14, 500)},
                    {"QTipLabel", sized(d.font, 12, 400)}};
    return d;
}

unsigned& tabroThemeGeneration() {
    static unsigned generation = 0;
    return generation;
}

void tabroApplyTheme(QApplication& app, const TabroThemeData& data) {
    // One style instance for the program's life: a theme change repaints, it does not re-polish.
    static QPointer<TabroStyle> style;
    if (!style || app.style() != style.data()) {
        style = new TabroStyle;
        QApplication::setStyle(style);
    }
    currentDensity = data.density;
    currentThinBars = data.thinScrollBars;
    QApplication::setFont(data.font);
    for (const auto& [className, font] : data.classFonts)
        QApplication::setFont(font, className.constData());
    tabroNotePlatformPalette(QApplication::palette());
    QApplication::setPalette(data.palette);
    for (const auto& [className, palette] : data.classPalettes)
        QApplication::setPalette(palette, className.constData());
    // Qt hands a new application font and palette to existing widgets through posted
    // events; deliver them now, so that what is built next is measured in the new font
    // and not laid out twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    inForce = data;
    TabroTheme::setCurrent(data.kit);
    ++tabroThemeGeneration();
    // Pictures kept in the old colours are not painted again until that theme comes back.
    QPixmapCache::clear();
}

TabroThemeData tabroThemeInForce() {
    if (inForce)
        return *inForce;
    return {.kit = TabroTheme::of(), .density = currentDensity, .palette = QApplication::palette(),
            .font = QApplication::font()};
}
