// Context menus: placement, the two forms by window width, entry states and the order of
// closing and acting.
#include "test_main.h"
#include "log_capture.h"
#include "widget_fixture.h"

#include "widgets/context_menu.h"

#include <QBoxLayout>
#include <QPushButton>
#include <QApplication>
#include <QGraphicsEffect>

namespace {
// The id doubles as the label and, behind the prefix "menu-", as the name the tests look a row up
// by: entry("open") is found as "menu-open". Leaving out the reason is not enough to make an entry
// live: it needs an action too, and disabledEntries passes a null one to check that.
TabroMenuItem entry(const QString& id, std::function<void()> action, std::optional<QString> reason = std::nullopt,
                    bool danger = false) {
    TabroMenuItem item;
    item.id = id;
    item.label = id;
    item.action = std::move(action);
    item.disabledReason = std::move(reason);
    item.danger = danger;
    return item;
}
} // namespace

// The member scope gives every slot the same theme, language and reduced motion. Only
// popupFadesWithoutPainterClashes turns motion back on, through a scope of its own, so the other
// slots can check geometry and closing straight after an event.
class ContextMenuTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true, .language = QStringLiteral("ru")}};

private Q_SLOTS:
    // The expected rectangles follow from a menu 320 wide and a margin of 8 px to the screen
    // edges. On each axis the menu starts at the point if it fits, else ends there, and is pushed
    // inside if neither works.
    void popupPlacement_data() {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QPoint>("position");
        QTest::addColumn<int>("height");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("room to the right and below") << QSize(1280, 720) << QPoint(100, 100) << 200 << QRect(100, 100, 320, 200);
        // 1200 + 320 = 1520 runs past 1280, so the menu ends at the point: 1200 - 320 = 880.
        QTest::newRow("near the right edge opens left") << QSize(1280, 720) << QPoint(1200, 100) << 200 << QRect(880, 100, 320, 200);
        // 650 + 200 = 850 runs past 720, so the top moves to 650 - 200 = 450.
        QTest::newRow("near the bottom opens above") << QSize(1280, 720) << QPoint(100, 650) << 200 << QRect(100, 450, 320, 200);
        // Opening the other way gives 200 - 320 = -120 across and 150 - 280 = -130 down, and both
        // are raised to the margin of 8.
        QTest::newRow("fits neither way: pushed inside") << QSize(400, 300) << QPoint(200, 150) << 280 << QRect(8, 8, 320, 280);
        // The height is cut to what the two margins leave, 300 - 16 = 284, while x stays at 10
        // because 10 + 320 fits in 800.
        QTest::newRow("taller than the screen") << QSize(800, 300) << QPoint(10, 10) << 900 << QRect(10, 8, 320, 284);
        // Below 320 + 16 = 336 the width shrinks as well: 330 - 16 = 314.
        QTest::newRow("narrower than 336") << QSize(330, 600) << QPoint(100, 100) << 100 << QRect(8, 100, 314, 100);
    }
    void popupPlacement() {
        QFETCH(QSize, screen);
        QFETCH(QPoint, position);
        QFETCH(int, height);
        QFETCH(QRect, expected);
        QCOMPARE(tabroMenuPlacement(screen, position, height), expected);
    }

    // An empty list gives a null route and leaves nothing on the window, so a caller must check
    // the result before using it.
    void emptyListShowsNothing() {
        KitWindow w(800, 600);
        QVERIFY(!showTabroMenu(w.get(), {}, w->mapToGlobal(QPoint(10, 10))));
        QVERIFY(!w.top());
    }

    void formByWindowWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sheet");
        QTest::newRow("599: bottom sheet") << 599 << true;
        QTest::newRow("600: popup") << 600 << false;
    }
    void formByWindowWidth() {
        QFETCH(int, width);
        QFETCH(bool, sheet);
        KitWindow w(width, 700);
        std::vector<TabroMenuItem> items{entry(QStringLiteral("open"), [] {}), TabroMenuItem::separator(),
                                         entry(QStringLiteral("delete"), [] {}, std::nullopt, true)};
        // The point is in window coordinates. showTabroMenu takes it as a global one, while
        // tabroMenuPlacement further down works inside the window and gets it unmapped.
        const QPoint at(120, 140);
        TabroRoute* route = showTabroMenu(w.get(), items, w->mapToGlobal(at), QStringLiteral("Документ"));
        QVERIFY(route);
        auto* body = route->findChild<TabroMenuBody*>(QStringLiteral("contextMenu"));
        QVERIFY(body);
        QCOMPARE(body->inSheet(), sheet);
        QCOMPARE(route->kind(), sheet ? TabroRoute::Kind::bottomSheet : TabroRoute::Kind::popup);
        for (const QString& id : {QStringLiteral("menu-open"), QStringLiteral("menu-delete")}) {
            auto* row = route->findChild<TabroMenuPoint*>(id);
            QVERIFY(row);
            QVERIFY(row->height() >= (sheet ? 48 : 38));
        }
        if (sheet) {
            // QRect::bottom() is the last row inside the rectangle, so one is added to reach the
            // window's height of 700.
            QCOMPARE(route->surface()->geometry().bottom() + 1, 700);
            // 630 is nine tenths of the 700 px window, so a strip of the page stays visible above
            // the sheet.
            QVERIFY(route->surface()->height() <= 630);
        } else {
            // The height comes from the surface as shown, because it depends on the font; the
            // placement is then worked out again from it and must match exactly.
            const QRect expected = tabroMenuPlacement(w->size(), at, route->surface()->height());
            QCOMPARE(route->surface()->geometry(), expected);
            QCOMPARE(route->surface()->width(), 320);
        }
    }

    void sheetClosesWhenDraggedDown() {
        KitWindow w(420, 760);
        int runs = 0;
        std::vector<TabroMenuItem> items{entry(QStringLiteral("open"), [&] { ++runs; })};
        TabroRoute* route = showTabroMenu(w.get(), items, w->mapToGlobal(QPoint(100, 100)));
        QWidget* sheet = route->surface();
        // Sends a press, a move and a release straight to the sheet, starting at its middle, 10 px
        // below its top edge.
        auto drag = [&](int dy) {
            const QPointF from(sheet->width() / 2.0, 10);
            const QPointF origin = sheet->mapToGlobal(QPointF(0, 0));  // the pointer moves, not the sheet's start
            auto send = [&](QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
                QMouseEvent e(type, at, origin + at, Qt::LeftButton, buttons, Qt::NoModifier);
                QCoreApplication::sendEvent(sheet, &e);
            };
            send(QEvent::MouseButtonPress, from, Qt::LeftButton);
            send(QEvent::MouseMove, from + QPointF(0, dy), Qt::LeftButton);
            send(QEvent::MouseButtonRelease, from + QPointF(0, dy), Qt::NoButton);
        };
        drag(20);  // a small pull springs back
        QVERIFY(!route->isClosed());
        // The sheet must be back at the route's placement at once, with no wait for an animation,
        // as motion is reduced here.
        QCOMPARE(sheet->geometry(), route->placement());
        drag(200);
        QVERIFY(route->isClosed());
        QCOMPARE(runs, 0);  // nothing picked
    }

    void disabledEntries() {
        KitWindow w(900, 600);
        int runs = 0;
        // This entry has an action but also a reason, and the reason alone must disable it; the
        // next one is disabled by its null action.
        std::vector<TabroMenuItem> items{entry(QStringLiteral("reverse"), [&] { ++runs; }, QStringLiteral("Смена закрыта"), true),
                                         entry(QStringLiteral("print"), nullptr)};
        items[1].note = QStringLiteral("PDF");
        TabroRoute* route = showTabroMenu(w.get(), items, w->mapToGlobal(QPoint(50, 50)));
        auto* reverse = route->findChild<TabroMenuPoint*>(QStringLiteral("menu-reverse"));
        auto* print = route->findChild<TabroMenuPoint*>(QStringLiteral("menu-print"));
        QVERIFY(!reverse->isEnabled());
        QVERIFY(!print->isEnabled());  // no action: disabled without a reason
        // The reason takes the second line of the row; an entry without a reason shows its note
        // there.
        QCOMPARE(reverse->secondLine(), QStringLiteral("Смена закрыта"));
        QCOMPARE(print->secondLine(), QStringLiteral("PDF"));
        // A disabled danger entry is faded muted, not drawn in the problem colour.
        const TabroTheme& t = TabroTheme::of();
        // QColor::rgb() leaves the alpha out, so the hue and the fading are checked apart, the
        // fading with a small tolerance for rounding.
        QCOMPARE(reverse->inkColor().rgb(), t.neutrals.muted.rgb());
        QVERIFY(qAbs(reverse->inkColor().alphaF() - 0.75) < 0.01);
        // A click on a disabled row must neither run the action nor close the menu.
        clickAt(reverse);
        clickAt(print);
        QVERIFY(!route->isClosed());
        QCOMPARE(runs, 0);
        TabroMenuItem danger = entry(QStringLiteral("delete"), [] {}, std::nullopt, true);
        TabroMenuPoint live(danger, nullptr, false, false);
        QCOMPARE(live.inkColor(), t.problem.foreground);
    }

    void actionRunsAfterTheMenuClosed() {
        KitWindow w(900, 600);
        bool menuClosedWhenActing = false;
        TabroRoute* dialog = nullptr;
        // The menu is deleted some time after it closes. A QPointer turns null then, which the
        // wait near the end relies on; a raw pointer would dangle.
        QPointer<TabroRoute> menu;
        // The action captures menu by reference because it is assigned only after this list is
        // built; by the time the entry is clicked it is set.
        std::vector<TabroMenuItem> items{entry(QStringLiteral("open"), [&] {
            menuClosedWhenActing = menu && menu->isClosed();
            dialog = showTabroDialog(w.get(), [](TabroRoute*) { return new FixedBody(100); }, 400);
        })};
        menu = showTabroMenu(w.get(), items, w->mapToGlobal(QPoint(40, 40)));
        int closedSignals = 0;
        connect(menu, &TabroRoute::closed, menu, [&](const QVariant&, bool picked) {
            QVERIFY(picked);
            QVERIFY(dialog);  // the caller hears of the close after the action ran
            ++closedSignals;
        });
        // This one click drives the whole order: the menu closes, the action opens the dialog,
        // then closed is emitted with picked set.
        clickAt(menu->findChild<TabroMenuPoint*>(QStringLiteral("menu-open")));
        QVERIFY(menuClosedWhenActing);
        QVERIFY(dialog);
        QCOMPARE(closedSignals, 1);
        QTRY_VERIFY(!menu);
        QCOMPARE(w.top(), dialog);  // the dialog stands over the screen, the menu is gone
    }

    // A popup fading in and out over a page paints without two painters meeting on one device
    // (its shadow is painted by the route, not a shadow effect inside the fade effect).
    void popupFadesWithoutPainterClashes() {
        const KitScope motion({.reducedMotion = false});
        KitWindow w(900, 600);
        const LogCapture log;
        QPointer<TabroRoute> menu = showTabroMenu(w.get(), {entry(QStringLiteral("open"), [] {})},
                                                  w->mapToGlobal(QPoint(40, 40)));
        QVERIFY(menu);
        // The fade effect is taken off once the fade ends, and waiting for that lets the event
        // loop paint the frames in between.
        QTRY_VERIFY(!menu->graphicsEffect());  // faded in
        QVERIFY(!menu->findChild<QGraphicsEffect*>());
        menu->dismiss();
        QTRY_VERIFY(!menu);
        // Qt reports a painter clash only as a warning that starts with QPainter, so the captured
        // log is where it would show.
        QCOMPARE(log.lines(u"QPainter"_qs), 0);
    }

    void keyboardWalksAndPicks() {
        KitWindow w(900, 600);
        std::vector<QString> ran;
        std::vector<TabroMenuItem> items{entry(QStringLiteral("open"), [&] { ran.push_back(QStringLiteral("open")); }),
                                         entry(QStringLiteral("reverse"), [&] { ran.push_back(QStringLiteral("reverse")); },
                                               QStringLiteral("Период закрыт")),
                                         TabroMenuItem::separator(),
                                         entry(QStringLiteral("delete"), [&] { ran.push_back(QStringLiteral("delete")); })};
        TabroRoute* route = showTabroMenu(w.get(), items, w->mapToGlobal(QPoint(40, 40)));
        // Focus arrives with window activation, which is asynchronous, hence the wait.
        QTRY_COMPARE(QApplication::focusWidget(), route->findChild<QWidget*>(QStringLiteral("menu-open")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);  // skips the disabled entry
        QCOMPARE(QApplication::focusWidget(), route->findChild<QWidget*>(QStringLiteral("menu-delete")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(route->isClosed());
        QCOMPARE(ran, std::vector<QString>{QStringLiteral("delete")});
    }

    void tappingOutsidePicksNothing() {
        KitWindow w(900, 600);
        int runs = 0;
        TabroRoute* route = showTabroMenu(w.get(), {entry(QStringLiteral("open"), [&] { ++runs; })}, w->mapToGlobal(QPoint(40, 40)));
        // The popup starts at x = 40 and is 320 wide, so (800, 500) lies well outside it.
        clickAt(route, QPoint(800, 500));
        QVERIFY(route->isClosed()); // a picked entry runs as the menu closes
        QCOMPARE(runs, 0);
    }

    void regionReportsRightClicks() {
        KitWindow w(600, 400);
        auto* layout = new QVBoxLayout(w.get());
        int clicks = 0;
        auto* button = new QPushButton(QStringLiteral("Строка"));
        connect(button, &QPushButton::clicked, [&] { ++clicks; });
        std::vector<QPoint> asked;
        auto* region = new TabroMenuRegion(button, [&](const QPoint& at) { asked.push_back(at); });
        layout->addWidget(region);
        auto* plainButton = new QPushButton(QStringLiteral("Без меню"));
        connect(plainButton, &QPushButton::clicked, [&] { ++clicks; });
        auto* plain = new TabroMenuRegion(plainButton);
        layout->addWidget(plain);
        QTRY_VERIFY(button->isVisible());
        const QPoint at(5, 6);
        // The region reports the click made on its child as a global point, ready to be handed to
        // showTabroMenu.
        clickAt(button, at, Qt::RightButton);
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked[0], button->mapToGlobal(at));
        // A region without a callback swallows nothing and reports nothing, so the count stays at
        // 1.
        clickAt(plainButton, {}, Qt::RightButton);
        QCOMPARE(asked.size(), size_t(1));
        clickAt(button);
        clickAt(plainButton);
        QCOMPARE(clicks, 2);  // the children's own clicks still work
        QVERIFY(!w.top());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its moc output has to be included after
// it.
TABRO_TEST(ContextMenuTest)
#include "context_menu_test.moc"
