#pragma once
// The kit's global state in tests: the theme (with its density), reduced motion and the kit
// texts' language. A KitScope sets them and puts back what was there when it goes, so no test
// class leaves its state to the next; a Gallery is the scope of one screenshot row.

#include "i18n/tabro_strings.h"
#include "test_main.h"
#include "theme/motion.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <QWidget>

#include <optional>

inline TabroThemeData kitTheme(TabroBrightness brightness = TabroBrightness::light,
                               const BrandPalette& palette = BrandPalette::tabro()) {
    return tabroTheme(palette, brightness, TabroDensity::mouse);
}

inline TabroThemeData kitTheme(bool dark, const QColor& brand) {
    return kitTheme(dark ? TabroBrightness::dark : TabroBrightness::light, BrandPalette::compute(brand));
}

// Puts the kit theme on the application, light or dark, with a brand palette.
inline void kitTestTheme(TabroBrightness brightness = TabroBrightness::light,
                         const BrandPalette& palette = BrandPalette::tabro()) {
    tabroApplyTheme(*qApp, kitTheme(brightness, palette));
}

inline void kitTestTheme(bool dark, const QColor& brand) {
    tabroApplyTheme(*qApp, kitTheme(dark, brand));
}

// What a scope sets; what it leaves out stays as it is.
struct KitSettings {
    std::optional<TabroThemeData> theme{};
    std::optional<bool> reducedMotion{};
    std::optional<QString> language{};
};

class KitScope {
public:
    explicit KitScope(const KitSettings& settings = {})
        : _before(tabroThemeInForce()), _reduced(TabroMotion::reduced()), _language(tabroStringsLanguage()) {
        apply(settings);
    }
    KitScope(const KitScope&) = delete;
    KitScope& operator=(const KitScope&) = delete;
    ~KitScope() {
        tabroApplyTheme(*qApp, _before);
        TabroMotion::setReduced(_reduced);
        tabroSetStringsLanguage(_language);
    }

    void apply(const KitSettings& settings) const {
        if (settings.theme)
            tabroApplyTheme(*qApp, *settings.theme);
        if (settings.reducedMotion)
            TabroMotion::setReduced(*settings.reducedMotion);
        if (settings.language)
            tabroSetStringsLanguage(*settings.language);
    }

private:
    TabroThemeData _before;
    bool _reduced;
    QString _language;
};

// One row of a screenshot gallery: the brand's theme in light or dark, motion stilled (so every
// entrance has ended) and Russian kit texts, for the row's life. Pictures go to the build
// folder's screenshots/ as <name>_light.png and <name>_dark.png.
class Gallery {
public:
    // The rows of a gallery function: call in its _data() function, read "dark" with QFETCH.
    static void rows() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("light") << false;
        QTest::newRow("dark") << true;
    }

    Gallery(bool dark, const QColor& brand)
        : _scope({.theme = kitTheme(dark, brand), .reducedMotion = true, .language = QStringLiteral("ru")}),
          _dark(dark) {}

    bool dark() const { return _dark; }
    QString path(const QString& name) const {
        return screenshotPath(name + (_dark ? QStringLiteral("_dark.png") : QStringLiteral("_light.png")));
    }
    // The widget as it stands.
    bool save(QWidget* widget, const QString& name) const {
        return widget->grab().toImage().save(path(name));
    }
    // The widget once pending events are done and its picture holds still, without a focus ring:
    // a layout can post further layout requests, which a loaded machine delivers a turn later.
    bool shoot(QWidget* widget, const QString& name) const {
        QCoreApplication::processEvents();
        if (QWidget* focused = QApplication::focusWidget())
            focused->clearFocus();
        QImage picture = widget->grab().toImage();
        for (int turn = 0; turn < 10; ++turn) {
            QCoreApplication::processEvents();
            QImage again = widget->grab().toImage();
            if (again == picture)
                break;
            picture = std::move(again);
        }
        return picture.save(path(name));
    }

private:
    KitScope _scope;
    bool _dark;
};
