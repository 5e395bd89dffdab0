// A small gallery of themed controls rendered in light and dark with a brand colour. The PNGs
// land in the build folder's screenshots/ so a reviewer can look at them.
#include "kit_test_theme.h"
#include "test_main.h"

#include "brand/ovelka_logo.h"
#include "format/tabro_format.h"
#include "i18n/tabro_strings.h"
#include "i18n/tabro_strings_kk.h"
#include "scroll_behavior.h"
#include "theme/network_theme.h"
#include "theme/tabro_theme_data.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>

namespace {
// Returns a label without a parent; the layout it is added to hands it to that layout's widget.
// Plain text format keeps a caption containing tags from being rendered as markup, and the
// transparent background lets the card or page show through.
QLabel* label(const QString& text, int size, int weight, const QColor& colour) {
    auto* l = new QLabel(text);
    l->setTextFormat(Qt::PlainText);
    l->setFont(tabroFont(size, weight));
    l->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colour.name()));
    return l;
}

// Builds the whole page and returns it without a parent, so the caller must delete it. The
// screenshot test finds controls by type and takes the first match, which makes the order they are
// added in part of the contract.
QWidget* gallery(const TabroTheme& theme) {
    const TabroNeutrals& n = theme.neutrals;
    const TabroStrings& ru = TabroStrings::forLanguage(u"ru"_qs);
    const TabroStrings& kk = TabroStrings::forLanguage(u"kk"_qs);
    auto* window = new QWidget;
    window->setObjectName(QStringLiteral("gallery"));
    window->setAutoFillBackground(true);
    auto* outer = new QVBoxLayout(window);
    // The margin also keeps the lower left corner free of controls, where the test samples the
    // page background 4 pixels in.
    outer->setContentsMargins(24, 24, 24, 24);
    outer->setSpacing(16);

    auto* top = new QHBoxLayout;
    top->addWidget(new OvelkaLogo({OvelkaApp::business, OvelkaLayout::horizontal, 22, TabroLink::online, u"Ovelka Zorizezo"_qs}));
    top->addSpacing(24);
    top->addWidget(new OvelkaLogo({OvelkaApp::business, OvelkaLayout::horizontal, 22, TabroLink::offline, u"Ovelka Zorizezo"_qs}));
    top->addSpacing(24);
    top->addWidget(new OvelkaLogo({OvelkaApp::business, OvelkaLayout::vertical, 32, TabroLink::online, u"Ovelka Zorizezo"_qs}));
    top->addStretch();
    outer->addLayout(top);

    outer->addWidget(label(u"Заголовок страницы"_qs, 28, 400, n.text));
    // One period stays within March and the other runs into April, so both ways of writing a range
    // appear, one in each language.
    outer->addWidget(label(ru.period(QDate(2025, 3, 1), QDate(2025, 3, 15)) + u" · " + kk.period(QDate(2025, 3, 1), QDate(2025, 4, 2)), 14, 400, n.muted));

    auto* card = new QFrame;
    // The kind property is set while the page is being built, so a style rule that matches on it
    // already applies when the widget is first polished.
    card->setProperty("kind", "card");
    auto* grid = new QGridLayout(card);
    grid->setContentsMargins(20, 20, 20, 20);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(12);
    auto* main = new QPushButton(ru.signIn());
    auto* secondary = new QPushButton(ru.cancel());
    secondary->setProperty("kind", "secondary");
    auto* text = new QPushButton(ru.retry());
    text->setProperty("kind", "text");
    auto* disabled = new QPushButton(ru.save());
    disabled->setEnabled(false);
    // The grid already belongs to the card, so adding a button makes it a child at once. The main
    // button must go in first: the test takes the first QPushButton it finds and expects the
    // action colour.
    grid->addWidget(main, 0, 0);
    grid->addWidget(secondary, 0, 1);
    grid->addWidget(text, 0, 2);
    grid->addWidget(disabled, 0, 3);
    auto* field = new QLineEdit;
    field->setPlaceholderText(ru.phoneNumber());
    field->setText(TabroFormat::phone(u"87011234567"_qs));
    // The four buttons set the number of columns; the field and the combo box below them span two
    // each.
    grid->addWidget(field, 1, 0, 1, 2);
    auto* combo = new QComboBox;
    combo->addItems({ru.themeLight(), ru.themeDark(), ru.themeSystem()});
    grid->addWidget(combo, 1, 2, 1, 2);
    auto* check = new QCheckBox(ru.rememberMe());
    check->setChecked(true);
    grid->addWidget(check, 2, 0);
    auto* radio = new QRadioButton(kk.rememberMe());
    radio->setChecked(true);
    grid->addWidget(radio, 2, 1);
    auto* progress = new QProgressBar;
    progress->setValue(60);
    grid->addWidget(progress, 2, 2, 1, 2);
    outer->addWidget(card);

    // Status tones and money.
    auto* tones = new QHBoxLayout;
    const QList<std::pair<TabroStatus, QString>> chips{
        {TabroStatus::attention, TabroFormat::money(u"-1234.5"_qs)},
        {TabroStatus::info, TabroFormat::percent(u"12.35"_qs)},
        {TabroStatus::problem, ru.offline()},
        {TabroStatus::neutral, ru.duration(135)},
        {TabroStatus::success, ru.linkOnline()}};
    for (const auto& [tone, caption] : chips) {
        const StatusColors c = theme.status(tone);
        auto* chip = label(caption, 13, 600, c.foreground);
        // A new style sheet replaces the one label() set, so the text colour has to be given again
        // along with the background.
        chip->setStyleSheet(QStringLiteral("color: %1; background: %2; border-radius: 10px; padding: 4px 10px;")
                                .arg(c.foreground.name(), c.background.name()));
        tones->addWidget(chip);
    }
    tones->addStretch();
    outer->addLayout(tones);

    auto* tabs = new QTabWidget;
    auto* list = new QListWidget;
    // Seven rows are more than the fixed height of 120 is meant to hold, which gives the list
    // something to scroll. If they all fitted, the scroll bar's range would be empty and the
    // test's setValue(1) would be clamped to 0.
    for (int weekday = 1; weekday <= 7; ++weekday)
        list->addItem(ru.weekdayLong(weekday) + u" — " + kk.weekdayLong(weekday));
    list->setCurrentRow(1);
    list->setFixedHeight(120);
    // The first tab added becomes the current one, so the list is what gets drawn; the second page
    // exists only for its tab.
    tabs->addTab(list, ru.allSections());
    tabs->addTab(new QWidget, ru.pinnedSections());
    outer->addWidget(tabs);
    outer->addStretch();
    window->resize(760, 640);
    return window;
}
} // namespace

class GalleryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void screenshots() {
        // A named local, not a temporary, so it outlives both windows and ends with the slot.
        const KitScope kit;
        TabroScrollBehavior::install();
        // The hex string and the computed palette must describe the same blue: 0x33, 0x66, 0xFF is
        // #3366FF.
        const NetworkTheme network{u"c1"_qs, u"#3366FF"_qs, BrandPalette::compute(QColor(0x33, 0x66, 0xFF)),
                                   std::nullopt, u"v1"_qs};
        for (const bool dark : {false, true}) {
            const TabroThemeData data = dark ? network.dark(TabroDensity::mouse) : network.light(TabroDensity::mouse);
            // The theme goes on the application before the page is built, so the new widgets start
            // with its font and colours. The dark theme is still applied when the slot ends.
            tabroApplyTheme(*qApp, data);
            // The pointer deletes the window at the end of each pass, also when a failed check
            // returns early.
            std::unique_ptr<QWidget> window(gallery(data.kit));
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            window->findChild<QLineEdit*>()->setFocus();  // the field shows its focus ring; buttons rest
            window->findChild<QListWidget*>()->verticalScrollBar()->setValue(1);  // the thin bar shows while scrolling
            const QImage image = window->grab().toImage();
            const QString file = screenshotPath(dark ? u"gallery-dark.png"_qs : u"gallery-light.png"_qs);
            // The picture is saved before the colours are compared, so a failed comparison still
            // leaves an image to look at.
            QVERIFY(image.save(file));
            // The page background and the main button carry the theme's colours.
            QCOMPARE(image.pixelColor(4, image.height() - 4), data.kit.neutrals.background);
            auto* main = window->findChildren<QPushButton*>().first();
            // The point lies 6 pixels in from the left edge at half height, away from the corners
            // and the centred caption, so it hits plain fill. mapTo turns it into window
            // coordinates, because the button sits inside the card.
            const QPoint inside = main->mapTo(window.get(), QPoint(6, main->height() / 2));
            const qreal dpr = image.devicePixelRatio();
            // The grabbed image is in device pixels while widget positions are logical. At a ratio
            // of 2, a point at x = 50 is found at x = 100; without the scaling the sample would
            // miss the button on a high-density screen.
            QCOMPARE(image.pixelColor(qRound(inside.x() * dpr), qRound(inside.y() * dpr)), data.kit.action());
            QCOMPARE(main->font().family(), tabroRegisterFonts());
        }
    }
};

TABRO_TEST(GalleryTest)
#include "gallery_test.moc"
