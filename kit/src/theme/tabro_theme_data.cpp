#include "theme/tabro_theme_data.h"

#include "scrollbar_theme.h"
#include "theme/colors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QResource>
#include <QStyle>

static void tabroInitResources() {
    Q_INIT_RESOURCE(tabro_fonts);
    Q_INIT_RESOURCE(tabro_icons);
}

namespace {
TabroDensity currentDensity = TabroDensity::touch;

QString css(const QColor& c) {
    if (c.alpha() == 255)
        return c.name(QColor::HexRgb);
    return QStringLiteral("rgba(%1, %2, %3, %4)").arg(c.red()).arg(c.green()).arg(c.blue()).arg(c.alphaF(), 0, 'f', 3);
}

QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(alpha);
    return c;
}

// Qt style sheets take letter spacing in pixels only through QFont; sizes and weights here.
QString font(int size, int weight) { return QStringLiteral("font-size: %1px; font-weight: %2;").arg(size).arg(weight); }
} // namespace

QString tabroRegisterFonts() {
    static const QString family = [] {
        tabroInitResources();
        QString name;
        for (const char* weight : {"Regular", "Medium", "SemiBold", "Bold"}) {
            const QString path = QStringLiteral(":/tabro/fonts/Inter-%1.otf").arg(QLatin1String(weight));
            // An uncompressed resource is handed over in place: no copy on the heap, and
            // the font engines read the same bytes instead of loading the file again.
            const QResource resource(path);
            const int id = resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression
                               ? QFontDatabase::addApplicationFontFromData(QByteArray::fromRawData(
                                     reinterpret_cast<const char*>(resource.data()), resource.size()))
                               : QFontDatabase::addApplicationFont(path);
            if (id >= 0 && name.isEmpty())
                name = QFontDatabase::applicationFontFamilies(id).value(0);
        }
        if (name.isEmpty())
            qWarning("Inter could not be loaded from the kit's resources");
        return name.isEmpty() ? QStringLiteral("Inter") : name;
    }();
    return family;
}

QFont tabroFont(double pixelSize, int weight) {
    QFont f(tabroRegisterFonts());
    f.setPixelSize(qRound(pixelSize));
    f.setWeight(static_cast<QFont::Weight>(weight));
    f.setLetterSpacing(QFont::AbsoluteSpacing, interTracking(pixelSize));
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

bool tabroPadsTapTargets() { return currentDensity == TabroDensity::touch; }
TabroDensity tabroDensity() { return currentDensity; }

TabroThemeData TabroThemeData::tabro() const {
    TabroThemeData copy = *this;
    copy.styleSheet += tabroScrollbarStyleSheet(kit);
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
    const QColor error = k.problem.foreground;
    const QColor indicator = dark ? brand.darkAccent : brand.color;

    QPalette p;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        const bool off = g == QPalette::Disabled;
        p.setColor(g, QPalette::Window, n.background);
        p.setColor(g, QPalette::WindowText, off ? disabledText : n.text);
        p.setColor(g, QPalette::Base, n.surface);
        p.setColor(g, QPalette::AlternateBase, n.divider);
        p.setColor(g, QPalette::Text, off ? disabledText : n.text);
        p.setColor(g, QPalette::PlaceholderText, n.muted);
        p.setColor(g, QPalette::Button, off ? disabledFill : n.surface);
        p.setColor(g, QPalette::ButtonText, off ? disabledText : n.text);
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

    // Mouse density is the compact form: controls 8 px lower, tap targets not padded.
    const int shrink = density == TabroDensity::mouse ? 8 : 0;
    const int buttonHeight = 52 - shrink;
    const int textButtonHeight = 44 - shrink;
    const int segmentHeight = 40 - shrink;

    QString s;
    s += QStringLiteral("QWidget { color: %1; }\n").arg(css(n.text));
    s += QStringLiteral("QMainWindow, QDialog { background: %1; }\n").arg(css(n.background));
    // Filled button (the kit's main and default button).
    s += QStringLiteral(
             "QPushButton { background: %1; color: %2; border: none; border-radius: 14px; padding: 0 20px;"
             " min-width: 64px; min-height: %3px; %4 }\n"
             "QPushButton:hover, QPushButton:focus { background: %5; }\n"
             "QPushButton:pressed { background: %6; }\n"
             "QPushButton:disabled { background: %7; color: %8; }\n")
             .arg(css(action), css(onAction))
             .arg(buttonHeight)
             .arg(font(15, 600), css(mix(action, onAction, 0.06)), css(mix(action, onAction, 0.12)),
                  css(disabledFill), css(disabledText));
    // Outlined and text buttons by object property: kind="secondary" / kind="text".
    s += QStringLiteral(
             "QPushButton[kind=\"secondary\"] { background: %1; color: %2; border: 1px solid %3; }\n"
             "QPushButton[kind=\"secondary\"]:hover, QPushButton[kind=\"secondary\"]:focus { background: %4; }\n"
             "QPushButton[kind=\"secondary\"]:disabled { color: %5; background: %1; }\n"
             "QPushButton[kind=\"text\"] { background: transparent; color: %2; min-width: 48px; min-height: %6px; }\n"
             "QPushButton[kind=\"text\"]:hover { background: %7; }\n"
             "QPushButton[kind=\"text\"]:disabled { color: %5; background: transparent; }\n"
             "QPushButton[kind=\"danger\"] { background: #B42318; color: #FFFFFF; }\n")
             .arg(css(n.surface), css(n.text), css(n.outline), css(mix(n.surface, n.text, 0.06)), css(n.muted))
             .arg(textButtonHeight)
             .arg(css(withAlpha(n.text, 0.06)));
    s += QStringLiteral("QToolButton { color: %1; border: none; border-radius: 14px; padding: 6px; }\n"
                        "QToolButton:hover { background: %2; }\n")
             .arg(css(n.icon), css(withAlpha(n.text, 0.06)));
    // Input fields.
    s += QStringLiteral(
             "QLineEdit, QTextEdit, QPlainTextEdit, QSpinBox, QDoubleSpinBox, QDateEdit, QComboBox {"
             " background: %1; color: %2; border: 1px solid %3; border-radius: 12px; padding: 8px 12px;"
             " selection-background-color: %4; selection-color: %5; %6 }\n"
             "QLineEdit:focus, QTextEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QDoubleSpinBox:focus,"
             " QDateEdit:focus, QComboBox:focus { border: 1.5px solid %2; }\n"
             "QLineEdit[error=\"true\"] { border: 1px solid %7; }\n"
             "QLineEdit:disabled, QTextEdit:disabled, QComboBox:disabled { border: 1px solid %8; color: %9; }\n")
             .arg(css(n.surface), css(n.text), css(n.fieldBorder), css(container), css(onContainer), font(14, 400),
                  css(error), css(n.divider), css(disabledText));
    s += QStringLiteral("QComboBox::drop-down { border: none; width: 24px; }\n"
                        "QComboBox QAbstractItemView { background: %1; border: 1px solid %2; border-radius: 14px;"
                        " selection-background-color: %3; selection-color: %4; }\n")
             .arg(css(n.surface), css(n.border), css(container), css(onContainer));
    // Cards: frames marked kind="card".
    s += QStringLiteral("QFrame[kind=\"card\"] { background: %1; border: 1px solid %2; border-radius: 20px; }\n")
             .arg(css(n.surface), css(n.border));
    // Menus and tool tips.
    s += QStringLiteral("QMenu { background: %1; border: 1px solid %2; border-radius: 14px; padding: 4px; }\n"
                        "QMenu::item { padding: 8px 16px; border-radius: 10px; color: %3; }\n"
                        "QMenu::item:selected { background: %4; color: %5; }\n"
                        "QMenu::separator { height: 1px; background: %6; margin: 4px 0; }\n")
             .arg(css(n.surface), css(n.border), css(n.text), css(container), css(onContainer), css(n.divider));
    s += QStringLiteral("QToolTip { background: %1; color: %2; border: none; border-radius: 10px; padding: 4px 8px; %3 }\n")
             .arg(css(dark ? n.border : n.text), css(dark ? n.text : n.surface), font(12, 400));
    // Tabs.
    s += QStringLiteral("QTabWidget::pane { border: none; border-top: 1px solid %1; }\n"
                        "QTabBar::tab { background: transparent; color: %2; padding: 10px 16px; border: none;"
                        " border-bottom: 2px solid transparent; %3 }\n"
                        "QTabBar::tab:selected { color: %4; border-bottom: 2px solid %5; font-weight: 600; }\n")
             .arg(css(n.divider), css(n.muted), font(14, 500), css(n.text), css(indicator));
    // Check boxes, radios.
    s += QStringLiteral(
             "QCheckBox, QRadioButton { color: %1; spacing: 8px; }\n"
             "QCheckBox::indicator { width: 18px; height: 18px; border: 1.5px solid %2; border-radius: 5px; background: %3; }\n"
             "QCheckBox::indicator:checked { background: %4; border-color: %4; image: url(%5); }\n"
             "QRadioButton::indicator { width: 18px; height: 18px; border: 1.5px solid %2; border-radius: 9px; background: %3; }\n"
             "QRadioButton::indicator:checked { background: %3; border: 5px solid %4; width: 11px; height: 11px; }\n")
             .arg(css(n.text), css(n.fieldBorder), css(n.surface), css(action),
                  onAction == QColor(Qt::white) ? u":/tabro/icons/check-white.svg"_qs : u":/tabro/icons/check-ink.svg"_qs);
    // Progress indicators and sliders.
    s += QStringLiteral("QProgressBar { background: %1; border: none; border-radius: 2px; max-height: 4px; text-align: center; color: transparent; }\n"
                        "QProgressBar::chunk { background: %2; border-radius: 2px; }\n")
             .arg(css(n.divider), css(indicator));
    // Lists and tables.
    s += QStringLiteral("QListView, QTreeView, QTableView { background: %1; border: none; outline: none;"
                        " selection-background-color: %2; selection-color: %3; }\n"
                        "QListView::item { border-radius: 14px; padding: 8px; }\n"
                        "QListView::item:selected { background: %2; color: %3; }\n"
                        "QHeaderView::section { background: %1; color: %4; border: none; border-bottom: 1px solid %5; padding: 6px 8px; }\n")
             .arg(css(n.surface), css(container), css(onContainer), css(n.muted), css(n.divider));
    // Segments: check-able buttons marked kind="segment".
    s += QStringLiteral(
             "QPushButton[kind=\"segment\"] { background: %1; color: %2; border: 1px solid %3; min-width: 48px; min-height: %4px; }\n"
             "QPushButton[kind=\"segment\"]:checked { background: %5; color: %6; border: 1.5px solid %7; font-weight: 700; }\n")
             .arg(css(n.surface), css(n.text), css(n.outline))
             .arg(segmentHeight)
             .arg(css(container), css(onContainer), css(action));
    s += QStringLiteral("QFrame[frameShape=\"4\"], QFrame[frameShape=\"5\"] { color: %1; background: %1; max-height: 1px; border: none; }\n")
             .arg(css(n.divider));
    d.styleSheet = s;
    return d;
}

void tabroApplyTheme(QApplication& app, const TabroThemeData& data) {
    if (app.style()->name().compare(u"fusion", Qt::CaseInsensitive) != 0)
        QApplication::setStyle(QStringLiteral("Fusion"));
    currentDensity = data.density;
    QApplication::setFont(data.font);
    QApplication::setPalette(data.palette);
    // Qt hands a new application font and palette to existing widgets through posted
    // events; deliver them now, so that what is built next is measured in the new font
    // and not laid out twice.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationPaletteChange);
    app.setStyleSheet(data.styleSheet);
    TabroTheme::setCurrent(data.kit);
}
