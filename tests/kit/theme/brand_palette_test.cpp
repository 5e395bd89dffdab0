// The palette is derived by exact rules; a channel off by one changes a network's colours.
#include "test_main.h"

#include "theme/brand_palette.h"
#include "theme/colors.h"
#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QTest>

namespace {
QColor c(const char* hex) { return QColor(QString::fromLatin1(hex)); }
// This repeats the dark theme's surface colour, which statusTonesAndTheDarkRepack checks against
// the theme itself, so a change of surface has to be made in both places.
const QColor kDarkSurface = c("#1C1F25");
} // namespace

class BrandPaletteTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test pairs this with computeGivesTheRulesColours by the _data suffix and runs that slot
    // once per row, so the two names must change together.
    void computeGivesTheRulesColours_data() {
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QStringList>("expected");  // soft, onSoft, darkAccent, darkSoft
        QTest::newRow("default") << "#15803D" << QStringList{"#E5F3EA", "#0E582A", "#66E696", "#1A3725"};
        QTest::newRow("yellow") << "#FFD400" << QStringList{"#F5F2E2", "#5C4C00", "#FFE14D", "#3D3614"};
        QTest::newRow("blue") << "#3366FF" << QStringList{"#E2E7F5", "#001966", "#5781FF", "#141F3D"};
        // The three brands without a hue share soft #ECECEC and darkSoft #292929, so those two do
        // not follow the brand's lightness. onSoft and darkAccent do: black keeps #000000 as
        // onSoft, white keeps #FFFFFF as darkAccent.
        QTest::newRow("grey") << "#808080" << QStringList{"#ECECEC", "#333333", "#A6A6A6", "#292929"};
        QTest::newRow("black") << "#000000" << QStringList{"#ECECEC", "#000000", "#A6A6A6", "#292929"};
        QTest::newRow("white") << "#FFFFFF" << QStringList{"#ECECEC", "#333333", "#FFFFFF", "#292929"};
    }
    void computeGivesTheRulesColours() {
        QFETCH(QString, brand);
        QFETCH(QStringList, expected);
        const BrandPalette p = BrandPalette::compute(QColor(brand));
        // The brand must come back untouched, in upper case with its "#", because the rows are
        // written that way.
        QCOMPARE(hexOf(p.color), brand);
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((QStringList{hexOf(p.soft), hexOf(p.onSoft), hexOf(p.darkAccent), hexOf(p.darkSoft)}), expected);
    }

    // Every pair the palette promises reads, unless the loop ran into black or white.
    void contrastLoopsReachTheirTargets() {
        // The list mixes mid tones with a nearly black brand (#111827) and very bright ones
        // (#FDE68A, #00FF00), which need the most correction on one side or the other.
        const QStringList brands{"#15803D", "#FFD400", "#3366FF", "#E11D48", "#7C3AED", "#0EA5E9", "#F97316",
                                 "#14B8A6", "#A16207", "#111827", "#FDE68A", "#00FF00", "#FF00FF", "#4B5563"};
        for (const QString& brand : brands) {
            const BrandPalette p = BrandPalette::compute(QColor(brand));
            // Black is the end of the road for darkening: no darker text exists, so a ratio under
            // 7 is accepted there.
            const bool onSoftAtBlack = hexOf(p.onSoft) == u"#000000";
            QVERIFY2(contrastRatio(p.onSoft, p.soft) >= 7.0 || onSoftAtBlack, qPrintable(brand));
            // Lightness is a floating-point value, hence no test for exactly 1. With 8-bit
            // channels the limit still admits white alone: one channel at 254 gives 509 / 510 =
            // 0.998.
            const bool accentAtWhite = TabroRgb::of(p.darkAccent).toHsl().l >= 0.999;
            // The accent is used as text on the plain dark surface and on its own soft tint, so it
            // has to reach 4.5 on both.
            QVERIFY2((contrastRatio(p.darkAccent, kDarkSurface) >= 4.5 && contrastRatio(p.darkAccent, p.darkSoft) >= 4.5) ||
                         accentAtWhite,
                     qPrintable(brand));
            // The action colour of both themes stands out from the surface.
            for (const TabroTheme& t : {TabroTheme::light(p), TabroTheme::dark(p)}) {
                QVERIFY2(contrastRatio(t.action(), t.neutrals.surface) >= 3.0, qPrintable(brand));
            }
        }
    }

    void colourHelpers() {
        // White on this green already has a ratio of 5.02, so the colour must be returned as it
        // is, not darkened further.
        QCOMPARE(darkenForWhiteText(c("#15803D")), c("#15803D"));
        // The result stops just past the limit: white on #8C7500 has a ratio of about 4.51.
        QCOMPARE(hexOf(darkenForWhiteText(c("#FFD400"))), u"#8C7500"_qs);
        const QColor grey = darkenForWhiteText(Qt::white);
        QVERIFY(whiteTextReads(grey));
        QCOMPARE(grey.red(), grey.green());
        // One step lighter must fail, which proves the helper returns the lightest grey that works
        // and does not overshoot. Adding 1 stays within 255, as a grey that passed whiteTextReads
        // cannot be white.
        QVERIFY(!whiteTextReads(QColor(grey.red() + 1, grey.green() + 1, grey.blue() + 1)));
        QCOMPARE(readableOn(c("#FFD400")), c("#15171C"));
        QCOMPARE(readableOn(c("#15803D")), QColor(Qt::white));
        // Rounding to hundredths pins the ratio at 5.02 without depending on the last bits of the
        // floating-point result.
        QCOMPARE(qRound(contrastRatio(c("#15803D"), Qt::white) * 100), 502);
        // The darker colour comes first here and the ratio is still 21, (1 + 0.05) / (0 + 0.05),
        // not its inverse. Callers may pass the two colours in either order.
        QCOMPARE(contrastRatio(Qt::black, Qt::white), 21.0);
    }

    // Outer spaces, lower case and a missing "#" are tolerated. QColor itself would read "#FFF"
    // and "#FF15803D", so the parser cannot leave the decision to it, and a JSON number is refused
    // even when its value would match.
    void parseHex() {
        QCOMPARE(parseHexColor(QJsonValue(u"  #15803d "_qs)), std::optional<QColor>(c("#15803D")));
        QCOMPARE(parseHexColor(QJsonValue(u"15803D"_qs)), std::optional<QColor>(c("#15803D")));
        // Only six ASCII hex digits after one optional "#": not another script's digits, not a gap.
        for (const QJsonValue& bad :
             {QJsonValue(u"#FFF"_qs), QJsonValue(u"#FF15803D"_qs), QJsonValue(u""_qs), QJsonValue(u"##15803D"_qs),
              QJsonValue(u"#15803G"_qs), QJsonValue(u"#158 3D"_qs), QJsonValue(u"#\u0661\u0665803D"_qs),
              QJsonValue(u"#15803D\n#"_qs), QJsonValue(0x15803D), QJsonValue(QJsonArray{})})
            QVERIFY(!parseHexColor(bad));
    }

    void jsonRoundTripAndEquality() {
        const BrandPalette p = BrandPalette::compute(c("#3366FF"));
        const QJsonObject json = p.toJson();
        // The count catches a colour added to the JSON without a matching change to this test.
        QCOMPARE(json.keys().size(), 5);
        QCOMPARE(json.value("darkAccent").toString(), u"#5781FF"_qs);
        QCOMPARE(BrandPalette::fromJson(json), std::optional<BrandPalette>(p));
        // Equal palettes must hash alike, or a QHash keyed by palette would miss an entry that
        // went through JSON.
        QCOMPARE(qHash(*BrandPalette::fromJson(json)), qHash(p));
        QJsonObject missing = json;
        // An incomplete object is refused as a whole; the lost colour is not recomputed from the
        // brand.
        missing.remove("darkSoft");
        QVERIFY(!BrandPalette::fromJson(missing));
        QJsonObject shortForm = json;
        shortForm["soft"] = "#12345";
        QVERIFY(!BrandPalette::fromJson(shortForm));
        QVERIFY(!BrandPalette::fromJson(QJsonValue(u"#3366FF"_qs)));
        QCOMPARE(hexOf(BrandPalette::tabro().color), u"#15803D"_qs);
    }
};

class KitThemeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The brand fills buttons only where it stands out from the surface. Yellow has a ratio of
    // about 1.4 to white, so the light theme takes onSoft, #5C4C00, instead; on the dark surface
    // it reaches about 11.5 and stays. The default green has about 3.3 there, only a little above
    // the 3.0 that contrastLoopsReachTheirTargets asks for.
    void actionFallsBackWhenTheBrandIsPale() {
        const TabroTheme lightDefault = TabroTheme::light(BrandPalette::tabro());
        const TabroTheme darkDefault = TabroTheme::dark(BrandPalette::tabro());
        QCOMPARE(lightDefault.action(), c("#15803D"));
        QCOMPARE(darkDefault.action(), c("#15803D"));
        QCOMPARE(lightDefault.onAction(), QColor(Qt::white));
        QCOMPARE(darkDefault.onAction(), QColor(Qt::white));
        const BrandPalette yellow = BrandPalette::compute(c("#FFD400"));
        QCOMPARE(TabroTheme::light(yellow).action(), c("#5C4C00"));
        QCOMPARE(TabroTheme::light(yellow).onAction(), QColor(Qt::white));
        QCOMPARE(TabroTheme::dark(yellow).action(), c("#FFD400"));
        QCOMPARE(TabroTheme::dark(yellow).onAction(), c("#15171C"));
    }

    void statusTonesAndTheDarkRepack() {
        const BrandPalette p = BrandPalette::compute(c("#3366FF"));
        const TabroTheme light = TabroTheme::light(p);
        const TabroTheme dark = TabroTheme::dark(p);
        QCOMPARE(light.status(TabroStatus::success), (StatusColors{p.onSoft, p.soft}));
        QCOMPARE(dark.status(TabroStatus::success), (StatusColors{p.darkAccent, p.darkSoft}));
        QCOMPARE(light.status(TabroStatus::problem), (StatusColors{c("#B42318"), c("#FDECEA")}));
        QCOMPARE(dark.status(TabroStatus::attention), (StatusColors{c("#F5B567"), c("#3A2A14")}));
        // The dark theme stores its own pair under the names soft and onSoft, so drawing code can
        // read the same fields in both themes. Its palette therefore differs from the computed
        // one, though the brand colour is kept.
        QCOMPARE(dark.palette.soft, p.darkSoft);
        QCOMPARE(dark.palette.onSoft, p.darkAccent);
        QCOMPARE(dark.palette.color, p.color);
        QCOMPARE(dark.neutrals.surface, c("#1C1F25"));
        QCOMPARE(light.neutrals.fieldBorder, c("#868C98"));
    }

    // Qt Test runs slots in the order they are declared, so this one has to stay ahead of
    // widgetsBuiltRightAfterTheThemeUseIt, which applies a theme to the application.
    void defaultThemeBeforeAnyIsApplied() {
        QCOMPARE(TabroTheme::of().palette, BrandPalette::tabro());
        QVERIFY(!TabroTheme::of().isDark());
    }

    // Large text is tightened and small text slightly opened, with the sign changing between 13
    // and 12. QCOMPARE allows doubles only a tiny relative error, so the function must return
    // these two-decimal values, not a nearby unrounded one.
    void interTrackingTable() {
        const QList<QPair<int, double>> table{{57, -1.27}, {45, -1.0}, {36, -0.79}, {32, -0.69}, {28, -0.59},
                                              {24, -0.47}, {22, -0.4},  {20, -0.33}, {16, -0.18}, {15, -0.13},
                                              {14, -0.09}, {13, -0.04}, {12, 0.01},  {11, 0.05}};
        for (const auto& [size, spacing] : table)
            QCOMPARE(interTracking(size), spacing);
    }

    void themeDataCarriesTheRoles() {
        const BrandPalette p = BrandPalette::compute(c("#FFD400"));
        const TabroThemeData light = tabroTheme(p, TabroBrightness::light, TabroDensity::mouse).tabro();
        QCOMPARE(light.palette.color(QPalette::Window), c("#F4F5F7"));
        // Selections use the soft tint, not the full brand colour.
        QCOMPARE(light.palette.color(QPalette::Highlight), p.soft);
        QVERIFY(light.thinScrollBars);
        const TabroThemeData dark = tabroTheme(p, TabroBrightness::dark, TabroDensity::mouse);
        QCOMPARE(dark.palette.color(QPalette::Base), c("#1C1F25"));
        QCOMPARE(dark.palette.color(QPalette::ToolTipBase), c("#2C3038"));
        QCOMPARE(dark.font.family(), tabroRegisterFonts());
    }

    // A screen built right after the theme is applied, before the event loop turns, is
    // measured and drawn in the theme's font and colours, also under a window made earlier.
    void widgetsBuiltRightAfterTheThemeUseIt() {
        // A font and palette unlike the theme's are set first, so the checks below cannot pass on
        // values that were there already. Processing events settles this state before the window
        // is made.
        QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
        QApplication::setPalette(QPalette(Qt::red));
        QCoreApplication::processEvents();
        QWidget window;
        const TabroThemeData data = tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse);
        tabroApplyTheme(*qApp, data);
        // The label is created after the theme is applied, the window before it, and no events are
        // processed in between. The window owns the label and deletes it.
        auto* label = new QLabel(u"Вход"_qs, &window);
        for (const QWidget* w : {static_cast<const QWidget*>(&window), static_cast<const QWidget*>(label)}) {
            QCOMPARE(w->font().family(), tabroRegisterFonts());
            // pixelSize() is -1 for a font sized in points, like the 9-point one set above, so
            // this also proves that the size was given in pixels.
            QCOMPARE(w->font().pixelSize(), 14);
            QCOMPARE(w->palette().color(QPalette::Window), data.palette.color(QPalette::Window));
        }
    }
};

// Q_OBJECT classes defined in a .cpp need their generated moc file included after them, as done
// below.
TABRO_TEST(BrandPaletteTest)
TABRO_TEST(KitThemeTest)
#include "brand_palette_test.moc"
