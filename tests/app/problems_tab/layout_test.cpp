// The problems section's side panel as a user reads it over the sample problems: nothing drawn
// over anything else, nothing smaller than it needs, at the window sizes of a large and a small
// screen, before and after taking the problem; its tiles follow a theme switch.
#include "layout_check.h"
#include "problems_fixture.h"
#include "stand_in_routes.h"
#include "test_main.h"
#include "ui/control/problem_card.h"

using namespace problems;

class ProblemsLayoutTest : public QObject {
    Q_OBJECT
    const DevServer _dev{standInData()};
private Q_SLOTS:
    void initTestCase() { setAppStrings(stringsFor(u"ru"_qs)); }

    // The section's share of a 1600x1000 and a 1024x640 window (the navigation and header
    // take the rest).
    void panel_data() {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1600x1000") << QSize(1364, 860);
        QTest::newRow("1024x640") << QSize(788, 500);
    }
    void panel() {
        QFETCH(QSize, size);
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standInFixture(_dev, u"u-owner"_s);
        QWidget window;
        MessageArea::host(&window);
        window.resize(size);
        auto* box = new QVBoxLayout(&window);
        box->setContentsMargins(0, 0, 0, 0);
        auto* tab = new ProblemsTab(*f->controller, &window);
        box->addWidget(tab);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(tab->answer());
        QWidget* shown = tab;
        std::unique_ptr<ProblemDetail> page;
        if (tab->wide()) {
            QTRY_VERIFY(tab->detail() && tab->detail()->problem());
            shown = tab->detail();
        } else {
            // Narrow: the card opens as a page of the window's size.
            page = std::make_unique<ProblemDetail>(*f->controller,
                                                   ProblemDetailParams{.id = u"pb-cash"_s, .page = true});
            page->resize(size);
            page->show();
            QTRY_VERIFY(page->problem());
            shown = page.get();
        }
        QCoreApplication::processEvents();
        QList<LayoutFault> faults = layoutFaults(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));

        if (!tab->wide())
            return; // on its page "Беру" waits in the menu
        auto* take = shown->findChild<QWidget*>(u"take"_s);
        QVERIFY(take);
        pressControl(take);
        QTRY_COMPARE(shown->findChild<QLabel*>(u"problemOwner"_s)->text().left(14), u"Разбирает: вы,"_s);
        QCoreApplication::processEvents();
        faults = layoutFaults(shown);
        QVERIFY2(faults.isEmpty(), qPrintable(describeFaults(faults)));
    }

    // A theme switch with the card open repaints its tiles in the new theme's colours.
    void tilesFollowTheTheme() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        auto f = standInFixture(_dev);
        QWidget window;
        window.resize(700, 900);
        auto* card = new ProblemDetail(*f->controller, {.id = u"pb-cash"_s}, &window);
        card->resize(700, 900);
        window.show();
        QTRY_VERIFY(card->problem());
        auto* tile = card->findChild<QWidget*>(u"tileDetected"_s);
        QVERIFY(tile);
        const QColor light = tile->grab().toImage().pixelColor(tile->width() / 2, 3);
        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QTRY_VERIFY(card->findChild<QWidget*>(u"tileDetected"_s));
        tile = card->findChild<QWidget*>(u"tileDetected"_s);
        const QColor dark = tile->grab().toImage().pixelColor(tile->width() / 2, 3);
        QVERIFY2(dark.lightness() < light.lightness() - 60,
                 qPrintable(u"%1 then %2"_s.arg(light.name(), dark.name())));
    }
};

TABRO_TEST(ProblemsLayoutTest)
#include "layout_test.moc"
