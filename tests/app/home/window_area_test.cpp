// Floating windows inside the home screen's classic layout: tabs and pinning, docking and the
// splitter, resizing, the keys and the back action, the pin limit and its question, pinned
// windows across a restart, remembered sizes, closing tabs whose windows keep edits, and the
// area going away while a caller waits.
#include "home_fixture.h"

#include "../common/model_page.h"
#include "app_theme.h"
#include "async/shared_task.h"
#include "i18n/common/window_texts.h"
#include "kept_widgets.h"
#include "kit_test_theme.h"
#include "test_clock.h"
#include "test_main.h"
#include "theme/theme_choice.h"
#include "ui/common/announcers.h"
#include "ui/common/leave_guard.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/windows/window_frame.h"
#include "ui/purchase/suppliers_window.h"
#include "ui/window_kinds/window_kinds.h"
#include "widgets/controls.h"

#include "async/spawn.h"

#include <QApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimeZone>

namespace {

using WindowResult = std::optional<QVariant>;

// Clears whatever leave check is still registered when a test ends, passed or failed, as the guard
// is shared through static calls and would otherwise reach the next test. Declare it before the
// Desk: locals are destroyed in reverse order, so it then runs after the Desk and its pages are
// gone.
struct LeaveGuardReset {
    ~LeaveGuardReset() {
        if (const LeaveCheck check = LeaveGuard::current())
            LeaveGuard::clear(check);
    }
};

// Describes a window whose page is a single label. The page is built later, when the window calls
// the function with its own widget, so key and title are captured by value. Without a key the
// label is named after the title, for example "page-Первое".
WindowSpec plainWindow(const QString& kind, const QString& title, const QString& key = QString()) {
    return WindowSpec{.kind = kind, .title = title, .page = [key, title](QWidget* window) -> QWidget* {
                          auto* page = new QLabel(title, window);
                          page->setObjectName(key.isEmpty() ? u"page-"_qs + title : key);
                          return page;
                      }};
}

// A mouse gesture sent as the window system would: press, moves with the button held, release.
void dragBy(QWidget* w, const QList<QPoint>& moves, bool release = true) {
    // Local and global positions advance by the same step and are not mapped again from the
    // widget. The widget may itself move during the drag, and the pointer must keep its own path.
    // Steps are relative: (-300, -100) then (-900, -900) ends at (-1200, -1000) from the centre.
    QPoint local = w->rect().center();
    QPoint global = w->mapToGlobal(local);
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    for (const QPoint& step : moves) {
        local += step;
        global += step;
        // A move names no button as its cause but lists the left one as held, which is how Qt
        // reports a drag. The release below is the reverse: the left button is the cause and none
        // is held any more.
        QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w, &move);
    }
    // Without the release the drag stays in progress, so a caller can look at the state in the
    // middle of it. That caller then sends the release itself.
    if (release) {
        QMouseEvent up(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(w, &up);
    }
}

// Drags a title so that the pointer ends at an x of the area.
void dragTitleTo(WindowArea* area, AreaWindow* window, int areaX) {
    // The way is split in two moves, and the second takes whatever the integer halving left, so
    // the pointer lands exactly on areaX. From 305 to 4 the distance is -301: first -150, then
    // -151. The pointer stays at the same height.
    QWidget* zone = window->frame->findChild<QWidget*>(u"windowDrag"_qs);
    const QPoint start = zone->mapTo(area, zone->rect().center());
    dragBy(zone,
           {QPoint((areaX - start.x()) / 2, 0), QPoint(areaX - start.x() - (areaX - start.x()) / 2, 0)});
}

// Adds one for each request that is a PUT to the pinned windows path, over everything the server
// has received since the test began. Tests compare totals, so a second save is expected as 2.
int pinnedPuts(const FakeServer& server) {
    int puts = 0;
    for (const FakeRequest& r : server.requests())
        puts += r.method == "PUT" && r.path == kApi + "/me/view-settings/pinned-windows";
    return puts;
}

// Each matching save overwrites the one before, so the newest body wins. The array is empty if
// nothing has been saved yet.
QJsonArray lastPinned(const FakeServer& server) {
    QJsonArray windows;
    for (const FakeRequest& r : server.requests()) {
        if (r.method == "PUT" && r.path == kApi + "/me/view-settings/pinned-windows")
            windows = QJsonDocument::fromJson(r.body).object().value(u"windows").toArray();
    }
    return windows;
}

// A Home with the two extra server answers these tests need, plus helpers that act on windows
// through their frames. It also holds the wait of each window opened through it, since such a wait
// ends only when its window closes or the area goes away.
struct Desk : Home {
    Desk() {
        server.on("PUT", kApi + "/me/view-settings/pinned-windows", FakeResponse::json(QJsonObject()));
        server.on("GET", kApi + "/items", FakeResponse::json(QJsonObject{{"items", QJsonArray()}}));
    }
    // Windows still open end with the area; their waits are let finish before the test ends.
    ~Desk() {
        // The order matters: running work settles first, then dropping the root takes the area
        // with it, which ends the waits, and only then are they checked. The list of waits is a
        // member and so is still alive here.
        settle();
        root.reset();
        (void)tabroWaitFor(
            [this] {
                // True at once for an empty list, so a test that opened no window does not wait
                // here.
                return std::all_of(waits.cbegin(), waits.cend(), [](const auto& w) { return w.isDone(); });
            },
            5000);
    }
    // Asked of the home screen on every call instead of being stored, so it needs a started Home.
    WindowArea* area() const { return home()->windowArea(); }
    // Opens a window from a tab's page and keeps the caller's wait alive.
    AreaWindow* open(const QString& tab, WindowSpec spec) {
        // The tab must be open and its page built first, since openWindow takes the page as the
        // place the window is opened from. Returns null if the page does not come within five
        // seconds or if the call does not add exactly one window.
        awaitTask(home()->open(tab, true));
        if (!tabroWaitFor([&] { return home()->tabPage(tab) != nullptr; }, 5000))
            return nullptr;
        // The count is taken just before the call and compared right after it, with no waiting
        // between. The window therefore has to be in the list as soon as the call has started, and
        // as the newest it is the last one.
        const qsizetype before = area()->windows().size();
        waits.append(TabroSharedTask<WindowResult>(openWindow(home()->tabPage(tab), std::move(spec))));
        if (area()->windows().size() != before + 1)
            return nullptr;
        return area()->windows().last();
    }
    // Gives null for a null window, so the result of a failed open can be passed in. Visibility
    // and geometry belong to this widget, while the AreaWindow holds the state, such as dock,
    // pinned and rect.
    QWidget* frame(const AreaWindow* window) const { return window ? window->frame.data() : nullptr; }
    void press(AreaWindow* window, const QString& button) const {
        // Searches inside this window's frame only, because every frame has buttons with the same
        // names. The click goes to the middle of the button.
        QWidget* b = window->frame->findChild<QWidget*>(button);
        QVERIFY(b);
        QTest::mouseClick(b, Qt::LeftButton, {}, b->rect().center());
    }
    // Presses a kit button once it shows.
    void tap(const QString& key) const {
        // The button is looked up again for the click, after the wait has seen it. The click goes
        // to its face, the widget inside a TabroButton that takes the mouse.
        QTRY_VERIFY(find<TabroButton>(key));
        QTest::mouseClick(find<TabroButton>(key)->face(), Qt::LeftButton);
    }
    // Whether the tab shows the count of its windows.
    bool windowBadge(const QString& tab) const {
        // The badge counts as shown when its widget exists inside the tab. A tab that is not found
        // gives false.
        QWidget* shown = find(u"classicTab-"_qs + tab);
        return shown && shown->findChild<QWidget*>(u"classicTabWindows"_qs);
    }
    // In the order of opening, so waits.first() belongs to the first window a test opened. The
    // entries are shared tasks, so a test can keep a copy of one and ask it after the root is
    // gone.
    QList<TabroSharedTask<WindowResult>> waits;
};

} // namespace

// The tests send mouse and key events to the frames and then compare three things: the
// AreaWindow's state, the geometry of the widgets, and the saves the server recorded. All but the
// one without an area build a Desk. Closing, pinning and saving finish asynchronously, so those
// results are awaited with QTRY macros, while docking and resizing are checked right after the
// drag.
class WindowAreaTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aWindowShowsInItsTabAndAPinnedOneInAll() {
        Desk d;
        d.start();
        AreaWindow* shift = d.open(u"stock"_qs, plainWindow(u"TILL_SESSION"_qs, u"Смена 12"_qs));
        QVERIFY(shift);
        QCOMPARE(shift->tab, u"stock"_qs);
        QTRY_VERIFY(d.frame(shift)->isVisible());
        QVERIFY(d.find(u"windowStrip"_qs));
        // The page under the window ends above the strip.
        QCOMPARE(d.home()->tabPage(u"stock"_qs)->parentWidget()->height(),
                 d.area()->height() - WindowArea::kStrip);
        awaitTask(d.home()->open(u"menu"_qs, true));
        QTRY_VERIFY(!d.frame(shift)->isVisible());
        // The strip goes as well, since the menu tab has no window of its own and nothing is
        // pinned yet.
        QVERIFY(!d.find(u"windowStrip"_qs));
        // The stock tab counts its window.
        QTRY_VERIFY(d.windowBadge(u"stock"_qs));
        // The pin button is clicked on the visible frame, so the window's own tab is opened again
        // first.
        awaitTask(d.home()->open(u"stock"_qs, true));
        QTRY_VERIFY(d.frame(shift)->isVisible());
        d.press(shift, u"windowPin"_qs);
        QTRY_VERIFY(shift->pinned);
        awaitTask(d.home()->open(u"menu"_qs, true));
        QTRY_VERIFY(d.frame(shift)->isVisible());
        // A pinned window belongs to all tabs, so it no longer counts for the one it was opened
        // in.
        QTRY_VERIFY(!d.windowBadge(u"stock"_qs));
        // Unpinned, it belongs to the tab it is in now.
        d.press(shift, u"windowPin"_qs);
        QTRY_VERIFY(!shift->pinned);
        QCOMPARE(shift->tab, u"menu"_qs);
    }

    void dockingUndocksOnlyTheSameTabsDockedWindow() {
        Desk d;
        d.start();
        AreaWindow* other = d.open(u"menu"_qs, plainWindow(u"A"_qs, u"Меню окно"_qs));
        // An x of 4 is close enough to the area's left edge to dock there when the button is
        // released. This window is in the menu tab and serves as the control for the rest of the
        // test.
        dragTitleTo(d.area(), other, 4);
        QCOMPARE(other->dock, WindowDock::left);
        AreaWindow* first = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Первое"_qs));
        dragTitleTo(d.area(), first, 4);
        QCOMPARE(first->dock, WindowDock::left);
        // A newly docked window takes half of the area's width.
        QCOMPARE(d.frame(first)->geometry().width(), qRound(d.area()->width() * 0.5));
        AreaWindow* second = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Второе"_qs));
        dragTitleTo(d.area(), second, d.area()->width() - 3);
        QCOMPARE(second->dock, WindowDock::right);
        // The stock tab holds one docked window at a time, even when the new one goes to the
        // opposite side. The menu tab's window keeps its own dock, as the next check shows.
        QCOMPARE(first->dock, WindowDock::none);
        QCOMPARE(other->dock, WindowDock::left);
        // The pages make room for the docked window.
        QCOMPARE(d.home()->tabPage(u"stock"_qs)->parentWidget()->width(),
                 d.area()->width() - d.frame(second)->width());

        // The splitter holds the share between a quarter and three quarters.
        QWidget* splitter = d.find(u"windowSplitter"_qs);
        QVERIFY(splitter);
        // The second window is docked on the right, so pulling the splitter to the left widens it.
        // A pull of 5000 pixels goes past the area's edge in either direction, so both drags end
        // at a limit: 0.75 here and 0.25 below.
        dragBy(splitter, {QPoint(-5000, 0)});
        QCOMPARE(second->share, 0.75);
        dragBy(d.find(u"windowSplitter"_qs), {QPoint(5000, 0)});
        QCOMPARE(second->share, 0.25);

        // A docked window's title dragged floats it at its earlier size under the pointer.
        const QSizeF before = second->restoreRect->size();
        QWidget* zone = second->frame->findChild<QWidget*>(u"windowDrag"_qs);
        // The button stays held, so the next two checks see the window already floating in the
        // middle of the drag, before anything is released.
        dragBy(zone, {QPoint(-200, 40)}, false);
        QCOMPARE(second->dock, WindowDock::none);
        QCOMPARE(second->rect.size(), before);
        // Ends the drag that was left open above. Without it the title would still take itself to
        // be dragged when the next gesture starts.
        QMouseEvent up(QEvent::MouseButtonRelease, QPointF(), QPointF(), Qt::LeftButton, Qt::NoButton,
                       Qt::NoModifier);
        QApplication::sendEvent(zone, &up);

        // A pinned window is never offered a dock.
        d.press(first, u"windowPin"_qs);
        QTRY_VERIFY(first->pinned);
        // Ends at x 3, nearer the edge than the drag to 4 that docked this same window earlier.
        // Only the pin makes the difference.
        dragTitleTo(d.area(), first, 3);
        QCOMPARE(first->dock, WindowDock::none);
        QVERIFY(!d.find(u"windowDockPreview"_qs));
    }

    void resizingStopsAtTheSmallestWindowAndIsRemembered() {
        Desk d;
        // Written before the start, because the area reads the sizes as it starts. The value under
        // X is a number and not a pair, so it is dropped and one size remains.
        awaitTask(d.store->write(WindowArea::sizesKey, u"{\"LINES\": [700, 500], \"X\": 5}"_qs));
        d.start(QSize(1900, 1000));
        QTRY_COMPARE(d.area()->sizes().size(), 1);
        AreaWindow* lines = d.open(u"stock"_qs, plainWindow(u"LINES"_qs, u"Строки"_qs));
        // The size stored for a kind is used for the next window of that kind. The title plays no
        // part.
        QCOMPARE(d.frame(lines)->size(), QSize(700, 500));
        // The two moves add up to (-1200, -1000), more than the whole 700 by 500 window, so both
        // sides stop at the smallest size, 480 by 220.
        dragBy(lines->frame->findChild<QWidget*>(u"windowCorner"_qs),
               {QPoint(-300, -100), QPoint(-900, -900)});
        QCOMPARE(d.frame(lines)->size(), QSize(480, 220));
        QVERIFY(lines->userSized);
        // The new size replaces the old one under the same kind, and the unreadable X entry is not
        // written back. The store is read anew on each try, as the write follows the drag with a
        // delay.
        QTRY_COMPARE(awaitTask(d.store->read(WindowArea::sizesKey)).value_or(QString()),
                     u"{\"LINES\":[480,220]}"_qs);
        // A maximised window closed leaves the remembered size alone.
        d.press(lines, u"windowMaximize"_qs);
        QVERIFY(lines->maximized);
        QCOMPARE(d.frame(lines)->size(), d.area()->room().toSize());
        // With the corner hidden a maximised window cannot be resized, so its size cannot be taken
        // for one the user chose.
        QVERIFY(!lines->frame->findChild<QWidget*>(u"windowCorner"_qs)->isVisible());
        d.press(lines, u"windowClose"_qs);
        QTRY_VERIFY(d.area()->windows().isEmpty());
        QCOMPARE(awaitTask(d.store->read(WindowArea::sizesKey)).value_or(QString()),
                 u"{\"LINES\":[480,220]}"_qs);
        QTRY_VERIFY(d.waits.first().isDone());
        // Closed by its button, the window gives its caller an empty optional, which differs from
        // a page that hands over a value.
        QVERIFY(!d.waits.first().result());
    }

    void aWindowFitsItsHeightToItsContentUntilResized() {
        Desk d;
        d.start();
        QLabel* content = nullptr;
        // The builder stores the label in the test's own variable, so the test can change the
        // content's height later. This works because the page is built during open, as the check
        // below confirms.
        AreaWindow* window = d.open(
            u"stock"_qs,
            WindowSpec{.kind = u"FIT"_qs, .title = u"Строки"_qs, .page = [&content](QWidget* w) -> QWidget* {
                           content = new QLabel(u"Строка"_qs);
                           content->setFixedHeight(100);
                           return new WindowFit(content, 16, w);
                       }});
        // A label of 100 comes to 100 + 32 + 36 = 168, less than the smallest height of 220, so
        // 220 is what the window gets.
        QVERIFY(content);
        // Short content: the window shrinks to the smallest height.
        QTRY_COMPARE(d.frame(window)->height(), 220);
        content->setFixedHeight(400);
        // Now the content decides: the window must reach at least 400 + 32 + 36 = 468. The height
        // it really gets is noted below, and the rest is measured from that.
        QTRY_VERIFY(d.frame(window)->height() >= 400 + 32 + 36);
        const int grown = d.frame(window)->height();
        // Once the user sized it, the content no longer moves it.
        dragBy(window->frame->findChild<QWidget*>(u"windowCorner"_qs), {QPoint(0, -10)});
        QVERIFY(window->userSized);
        content->setFixedHeight(100);
        // The layout request a smaller content posts, then the fit it queues at zero delay, have run.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
        // Only the drag's 10 pixels are gone. Had the window still followed its content, it would
        // have dropped back to 220.
        QCOMPARE(d.frame(window)->height(), grown - 10);
    }

    void escapeCtrlF6AndTheBackAction() {
        Desk d;
        d.start();
        AreaWindow* a = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Первое"_qs));
        AreaWindow* b = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Второе"_qs));
        // The window opened last lies on top, so the first Ctrl+F6 has the other one to bring up.
        QCOMPARE(d.area()->top(), b);
        // Ctrl+F6 brings the first shown window up; again, the next one.
        QTest::keyClick(d.area(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(d.area()->top(), a);
        d.press(a, u"windowMinimize"_qs);
        QVERIFY(!d.frame(a)->isVisible());
        QTRY_VERIFY(d.find(u"windowChip-"_qs + a->id));
        QVERIFY(d.find<QPushButton>(u"windowChip-"_qs + a->id)->text().endsWith(u"свёрнуто"_qs));
        // A minimised window cannot be the top one, so the next one below takes over.
        QCOMPARE(d.area()->top(), b);
        // The turn comes to the second window first, which is on top already, so this press
        // changes nothing to see. The next press reaches the minimised window, which is restored
        // as it comes up.
        QTest::keyClick(d.area(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(d.area()->top(), b);
        QTest::keyClick(d.area(), Qt::Key_F6, Qt::ControlModifier);
        QCOMPARE(d.area()->top(), a);
        QVERIFY(!a->minimized);
        // Escape closes the current tab's top window; the back action the next.
        QTest::keyClick(d.area(), Qt::Key_Escape);
        QTRY_VERIFY(!d.area()->windows().contains(a));
        // The back action answers true when it closed something. Once no window is left it answers
        // false, as checked below, and the caller can go on to its own way back.
        QVERIFY(d.home()->back());
        QTRY_VERIFY(d.area()->windows().isEmpty());
        QVERIFY(!d.home()->back());
        // With only a pinned window, Escape is left to the screen.
        AreaWindow* c = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Третье"_qs));
        d.press(c, u"windowPin"_qs);
        QTRY_VERIFY(c->pinned);
        // closeTop passes over pinned windows and reports that it closed nothing. That answer is
        // what leaves the Escape below to the screen.
        QVERIFY(!d.area()->closeTop());
        QTest::keyClick(d.area(), Qt::Key_Escape);
        QVERIFY(d.area()->windows().contains(c));
    }

    // The strip keeps its captions and chips over a switch of language or theme and a resize:
    // a new language words them where they stand.
    void theStripKeepsItsParts_data() {
        QTest::addColumn<bool>("theme");
        QTest::newRow("language") << false;
        QTest::newRow("theme") << true;
    }
    void theStripKeepsItsParts() {
        QFETCH(bool, theme);
        Desk d;
        d.start();
        AreaWindow* a = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Первое"_qs));
        QVERIFY(d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Второе"_qs)));
        d.press(a, u"windowMinimize"_qs);
        QTRY_VERIFY(d.find(u"windowChip-"_qs + a->id));
        QWidget* strip = d.find(u"windowStrip"_qs);
        QVERIFY(strip);
        // Notes the widgets inside the strip as they are now. gone() then names those that have
        // since been destroyed, so its list must stay empty through both the switch and the
        // resize.
        const KeptWidgets kept(strip);
        // A QPointer turns null when its widget is deleted. A new chip that happened to get the
        // old one's address could therefore not pass for the same chip.
        const QPointer<QPushButton> chip = d.find<QPushButton>(u"windowChip-"_qs + a->id);

        const auto switched = switchThemeOrLanguage(theme);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
        QVERIFY(chip && chip == d.find<QPushButton>(u"windowChip-"_qs + a->id));
        if (!theme) {
            // Only the language row has new words to check: the chip's ending and the caption must
            // be those of the "kk" strings. For the theme row it is enough that the same widgets
            // are still there.
            const WindowTexts& kk = stringsFor(u"kk"_qs).windows();
            QVERIFY(chip->text().endsWith(kk.minimized()));
            QStringList captions;
            // Hidden captions are left out, since the strip keeps them too. With one unpinned
            // window shown, exactly one caption is visible.
            for (const QLabel* label : strip->findChildren<QLabel*>())
                if (label->isVisible())
                    captions << label->text();
            QCOMPARE(captions, QStringList{kk.stripTab()});
        }
        const int wide = d.area()->width();
        d.root->resize(d.root->width() - 40, d.root->height());
        // The area takes its new width when the layout has run. Checking earlier would look at a
        // strip that has not yet been through the resize.
        QTRY_VERIFY(d.area()->width() != wide);
        QVERIFY2(kept.gone().isEmpty(), qPrintable(kept.gone().join(u", ")));
    }

    void theFourthPinAsksAndOneSaveGoesPerBurst() {
        Desk d;
        d.start();
        // The test's clocks: each pin a millisecond after the one before, and the save's quiet
        // period passes when the test says so.
        qint64 tick = 0;
        const QDateTime base(QDate(2026, 3, 2), QTime(9, 0), QTimeZone::utc());
        // The clock moves on by itself with every reading, so no two pins share a time and it is
        // certain which is the oldest.
        d.controller().viewClock = [&tick, base] { return base.addMSecs(++tick); };
        // The save's timer would practically never run out by itself, so a save goes out only when
        // burstEnds is called.
        d.controller().pinnedWindowsDelay = std::chrono::milliseconds(kTabroNeverMs);
        // Finds the save's timer by name and lets its pause pass. The answer tells whether a save
        // was waiting: true after the three pins, false once that save has gone.
        const auto burstEnds = [&d] {
            return pausePasses(d.controller().findChild<QTimer*>(u"pinnedWindowsSave"_qs));
        };
        QList<AreaWindow*> windows;
        for (const QString& title : {u"Один"_qs, u"Два"_qs, u"Три"_qs, u"Четыре"_qs})
            windows.append(d.open(u"stock"_qs, plainWindow(u"A"_qs, title)));
        // Pinned one by one, each awaited before the next, which makes windows[0] the oldest and
        // the first to be replaced.
        for (int i = 0; i < 3; ++i) {
            d.press(windows[i], u"windowPin"_qs);
            QTRY_VERIFY(windows[i]->pinned);
        }
        QVERIFY(d.answered());
        // Three pins and not one request yet. They go out together as a single save of three
        // entries when the pause ends.
        QCOMPARE(pinnedPuts(d.server), 0);
        QVERIFY(burstEnds());
        QTRY_COMPARE(pinnedPuts(d.server), 1);
        QCOMPARE(lastPinned(d.server).size(), 3);
        // The burst is over with nothing more to send.
        QVERIFY(!burstEnds());
        QVERIFY(d.answered());
        QCOMPARE(pinnedPuts(d.server), 1);

        d.press(windows[3], u"windowPin"_qs);
        QTRY_VERIFY(d.find(u"windowPinFull"_qs));
        // The question names the window that would lose its place, here the one pinned first.
        QVERIFY(d.find<QLabel>(u"windowPinFull.text"_qs)->text().contains(u"«Один»"_qs));
        d.click(u"cancelAction"_qs);
        QTRY_VERIFY(!d.find(u"windowPinFull"_qs));
        QVERIFY(windows[0]->pinned && !windows[3]->pinned);
        // A refused pin saves nothing, however long the quiet period lasts.
        (void)burstEnds();
        QVERIFY(d.answered());
        QCOMPARE(pinnedPuts(d.server), 1);

        d.press(windows[3], u"windowPin"_qs);
        QTRY_VERIFY(d.find(u"windowPinReplace"_qs));
        d.tap(u"windowPinReplace"_qs);
        QTRY_VERIFY(windows[3]->pinned);
        // Replacing frees the oldest place and keeps the count at three. The unpinned window is
        // not closed but goes to the tab that is open now.
        QVERIFY(!windows[0]->pinned);
        QCOMPARE(windows[0]->tab, u"stock"_qs);
        QVERIFY(burstEnds());
        QTRY_COMPARE(pinnedPuts(d.server), 2);
        const QJsonArray saved = lastPinned(d.server);
        QCOMPARE(saved.size(), 3);
        // Entries are saved from the oldest pin to the newest, so the new one is last. The order
        // alone carries the age, as the times themselves are not sent.
        QCOMPARE(saved.last()[u"id"_qs].toString(), windows[3]->id);
        QVERIFY(!saved.first().toObject().contains(u"pinnedAt"_qs));
    }

    void restoredWindowsAreOldestAndUnknownEntriesStay() {
        Desk d;
        // Has a kind this program does not know, no id and an extra field. All of it must come
        // back exactly as it was.
        const QJsonObject unknown{{"kind", "NO_SUCH_KIND"},
                                  {"ref", QJsonObject{{"id", "t1"}}},
                                  {"box", QJsonObject{{"x", 0.1}, {"y", 0.1}, {"w", 0.4}, {"h", 0.5}}},
                                  {"minimized", false},
                                  {"extra", "kept as it is"}};
        const QJsonObject problem{{"id", "0190aaaa-0000-7000-8000-000000000001"},
                                  {"kind", "PROBLEM"},
                                  {"ref", QJsonObject{{"id", "p7"}, {"title", "Нет сдачи"}}},
                                  {"box", QJsonObject{{"x", 0.5}, {"y", 0}, {"w", 0.5}, {"h", 0.5}}},
                                  {"minimized", true}};
        // Set before the start, since the pinned windows are restored from the view settings as
        // the home screen opens.
        d.viewSettings.insert(u"pinnedWindows"_qs, QJsonArray{unknown, problem});
        d.start();
        QTRY_COMPARE(d.area()->windows().size(), 1);
        AreaWindow* restored = d.area()->windows().first();
        QCOMPARE(restored->id, problem[u"id"_qs].toString());
        QCOMPARE(restored->content.title, u"Нет сдачи"_qs);
        // A restored window counts as sized by the user, so its content does not change the height
        // that was saved for it.
        QVERIFY(restored->pinned && restored->userSized && restored->minimized);
        QCOMPARE(d.area()->keptEntries().size(), 1);
        QCOMPARE(d.area()->keptEntries().first().toJson(), unknown);
        const QSizeF room = d.area()->room();
        // The saved box holds shares of the room, not pixels. In a room of 1000 by 600, this one
        // would stand at x 500, y 0 and be 500 wide and 300 high.
        QCOMPARE(restored->rect, QRectF(room.width() * 0.5, 0, room.width() * 0.5, room.height() * 0.5));

        AreaWindow* fresh = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Новое"_qs));
        d.press(fresh, u"windowPin"_qs);
        // The limit of three is now reached: the kept entry, the restored window and this one. An
        // entry that cannot be shown still takes up a place.
        QTRY_VERIFY(fresh->pinned);
        AreaWindow* fourth = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Ещё"_qs));
        d.press(fourth, u"windowPin"_qs);
        // The restored window counts as the oldest.
        QTRY_VERIFY(d.find(u"windowPinReplace"_qs));
        // The kept entry comes first in the saved list, yet the question offers the restored
        // window. While a real window is pinned, that one is replaced and the entry stays.
        QVERIFY(d.find<QLabel>(u"windowPinFull.text"_qs)->text().contains(u"«Нет сдачи»"_qs));
        d.tap(u"windowPinReplace"_qs);
        QTRY_VERIFY(fourth->pinned);
        QVERIFY(!restored->pinned && fresh->pinned);
        // Waits for the save that ends with the fourth window, since an earlier save may already
        // have gone out for the third.
        QTRY_COMPARE(lastPinned(d.server).last()[u"id"_qs].toString(), fourth->id);
        const QJsonArray saved = lastPinned(d.server);
        QCOMPARE(saved.size(), 3);
        QCOMPARE(saved.first().toObject(), unknown);
    }

    // Windows pinned by an older build come back by their kinds' own references and are saved
    // again with the very references they came with: nulls, numbers and times as they were.
    void pinnedReferencesSurviveARestartUnchanged() {
        Desk d;
        // Builds an entry as the server stores it. The three differ in id, kind, reference and x,
        // so a mix-up between them would show in the comparison below.
        const auto entry = [](const char* id, const char* kind, const QJsonObject& ref, double x) {
            return QJsonObject{{"id", id},
                               {"kind", kind},
                               {"ref", ref},
                               {"box", QJsonObject{{"x", x}, {"y", 0}, {"w", 0.5}, {"h", 0.5}}},
                               {"minimized", false}};
        };
        const QJsonArray entries{entry("0190aaaa-0000-7000-8000-000000000001", "PROBLEM",
                                       QJsonObject{{"id", "p7"}, {"title", "Нет сдачи"}}, 0),
                                 entry("0190aaaa-0000-7000-8000-000000000002", "ORDER",
                                       QJsonObject{{"id", "o7"}, {"number", 1042}}, 0.25),
                                 entry("0190aaaa-0000-7000-8000-000000000003", "ACCOUNT_REGISTER",
                                       QJsonObject{{"account", QJsonObject{{"id", "acc1"},
                                                                           {"name", "Касса"},
                                                                           {"displayName", QJsonValue()},
                                                                           {"type", "CASH"},
                                                                           {"status", QJsonValue()}}},
                                                   {"from", "2026-03-01T00:00:00.000Z"}},
                                       0.5)};
        d.viewSettings.insert(u"pinnedWindows"_qs, entries);
        d.start();
        QTRY_COMPARE(d.area()->windows().size(), 3);
        // Titles are not part of the entry but are made anew from the reference: the number 1042
        // gives the order's title, and the account's name gives the register's, as its displayName
        // is null.
        QCOMPARE(d.area()->windows().at(1)->content.title, u"Заказ № 1042"_qs);
        QCOMPARE(d.area()->windows().at(2)->content.title, u"Реестр счёта: Касса"_qs);
        QVERIFY(d.area()->keptEntries().isEmpty());

        // Any change to a pinned window causes a save of the whole list. Minimising is used
        // because it leaves id, kind, reference and box alone.
        d.area()->minimize(d.area()->windows().first());
        QTRY_COMPARE(pinnedPuts(d.server), 1);
        const QJsonArray saved = lastPinned(d.server);
        QCOMPARE(saved.size(), entries.size());
        // Entries are matched by position, so their order must survive too. The minimised flag is
        // left out, as it was changed on purpose and is checked at the end.
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject was = entries.at(i).toObject();
            const QJsonObject now = saved.at(i).toObject();
            QCOMPARE(now.value("id"), was.value("id"));
            QCOMPARE(now.value("kind"), was.value("kind"));
            // Compares the whole object, so a null that was dropped, or a time written in another
            // form, would fail here.
            QCOMPARE(now.value("ref").toObject(), was.value("ref").toObject());
            QCOMPARE(now.value("box").toObject(), was.value("box").toObject());
        }
        QVERIFY(saved.first()[u"minimized"_qs].toBool());
    }

    // Entries this build cannot rebuild may fill every place: pinning then offers to replace
    // the oldest of them, named by its kind.
    void keptEntriesAloneFillingTheLimitCanBeReplaced() {
        Desk d;
        QJsonArray entries;
        for (int i = 0; i < 3; ++i)
            entries.append(
                QJsonObject{{"kind", u"OLD_%1"_qs.arg(i)}, {"ref", QJsonObject()}, {"box", QJsonObject()}});
        d.viewSettings.insert(u"pinnedWindows"_qs, entries);
        d.start();
        QTRY_COMPARE(d.area()->keptEntries().size(), 3);
        AreaWindow* window = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Окно"_qs));
        d.press(window, u"windowPin"_qs);
        QTRY_VERIFY(d.find(u"windowPinFull"_qs));
        // Such an entry has no title to show, so its kind stands in the question. OLD_0 is first
        // in the list and therefore the oldest.
        QVERIFY(d.find<QLabel>(u"windowPinFull.text"_qs)->text().contains(u"«OLD_0»"_qs));
        d.tap(u"windowPinReplace"_qs);
        QTRY_VERIFY(window->pinned);
        QTRY_COMPARE(pinnedPuts(d.server), 1);
        const QJsonArray saved = lastPinned(d.server);
        QCOMPARE(saved.size(), 3);
        // The first entry went, the other two moved up, and the new window took the last place:
        // OLD_1, OLD_2, window.
        QCOMPARE(saved[0][u"kind"_qs].toString(), u"OLD_1"_qs);
        QCOMPARE(saved[2][u"id"_qs].toString(), window->id);
    }

    void aTabWhoseWindowKeepsEditsStays() {
        LeaveGuardReset reset;
        Desk d;
        d.start();
        BusinessController* c = &d.controller();
        AreaWindow* card = d.open(
            u"stock"_qs,
            WindowSpec{.kind = u"CARD"_qs, .title = u"Карточка"_qs, .page = [c](QWidget* window) -> QWidget* {
                           return new ModelPage(*c, window);
                       }});
        // Leaves the stock tab in the background, so the edits below belong to a window that is
        // not on the current tab.
        awaitTask(d.home()->open(u"menu"_qs, true));
        QLineEdit* price = card->frame->findChild<QLineEdit*>();
        QVERIFY(price);
        price->setText(u"150"_qs);
        // setText does not send textEdited, which Qt keeps for typing by the user. It is sent by
        // hand, so the page takes the text as an edit.
        Q_EMIT price->textEdited(u"150"_qs);
        QVERIFY(holdsBack(card->frame->pages()->widget(0)));
        // Only the window's own question stands; switching tabs is not asked here.
        LeaveGuard::clear(LeaveGuard::current());

        // Closing the tab asks the window's page; staying keeps the tab, the window and the edit.
        const TabroSharedTask<void> closing(d.home()->closeTab(u"stock"_qs));
        // The task is kept and not awaited here, since closeTab cannot finish before the question
        // is answered.
        QTRY_VERIFY(d.find(u"unsavedChanges"_qs));
        d.tap(u"stayOnCard"_qs);
        QTRY_VERIFY(!d.find(u"unsavedChanges"_qs));
        // Staying also completes the task, though the tab is still there. The end of closeTab does
        // not mean that the tab was closed.
        QTRY_VERIFY(closing.isDone());
        QVERIFY(d.tabs().contains(u"stock"_qs));
        QVERIFY(d.area()->windows().contains(card));
        QCOMPARE(price->text(), u"150"_qs);

        // Pushed out by the limit of eight, the tab with the edits stays and the next one goes.
        for (const QString& id : {u"orders"_qs, u"delivery"_qs, u"couriers"_qs, u"staff"_qs, u"branch"_qs})
            awaitTask(d.home()->open(id, true));
        // The tabs today, stock and menu were there already, and the five just opened make eight,
        // which is the limit.
        QCOMPARE(d.tabs().size(), 8);
        QCOMPARE(d.tabs().first(), u"today"_qs);
        awaitTask(d.home()->open(u"promo"_qs, true));
        QTRY_COMPARE(d.tabs().size(), 8);
        QVERIFY(d.tabs().contains(u"stock"_qs));
        // The ninth tab pushes out today, the first in the row. That leaves stock at the front for
        // the next round.
        QVERIFY(!d.tabs().contains(u"today"_qs));
        awaitTask(d.home()->open(u"banners"_qs, true));
        QTRY_COMPARE(d.tabs().size(), 8);
        QVERIFY(d.tabs().contains(u"stock"_qs));
        // Stock would now be next to go, but its window holds edits, so the tab after it, menu, is
        // closed instead. The user is not asked.
        QVERIFY(!d.tabs().contains(u"menu"_qs));
        QVERIFY(d.area()->windows().contains(card));

        // Letting the edits go closes the window, then the tab.
        spawn(d.home()->closeTab(u"stock"_qs));
        // The closing runs on by itself, so the test is free to answer the question it raises.
        QTRY_VERIFY(d.find(u"unsavedChanges"_qs));
        d.click(u"discardChanges"_qs);
        QTRY_VERIFY(!d.tabs().contains(u"stock"_qs));
        // Checked without waiting: once the tab is gone, its window must be gone already.
        QVERIFY(d.area()->windows().isEmpty());
        QTRY_VERIFY(d.waits.first().isDone());
    }

    void theAreaGoingAwayEndsEveryWait() {
        Desk d;
        d.start();
        AreaWindow* window = d.open(u"stock"_qs, plainWindow(u"A"_qs, u"Окно"_qs));
        QVERIFY(window);
        // A copy of the shared task, so the same wait can be asked after the widgets are
        // destroyed.
        const TabroSharedTask<WindowResult> wait = d.waits.first();
        QVERIFY(!wait.isDone());
        d.settle();
        d.root.reset();
        QTRY_VERIFY(wait.isDone());
        // The caller gets the same empty result as when the user closes the window, so it needs no
        // separate case for the area going away.
        QVERIFY(!wait.result());
    }

    void aPageClosingItsWindowHandsOverItsValue() {
        Desk d;
        d.start();
        AreaWindow* window =
            d.open(u"stock"_qs,
                   WindowSpec{.kind = u"A"_qs, .title = u"Вопрос"_qs, .page = [](QWidget* w) -> QWidget* {
                                  auto* yes = new QPushButton(u"Да"_qs, w);
                                  yes->setObjectName(u"yes"_qs);
                                  // The page knows only its own button. closeWindowOf finds the
                                  // window that the button stands in, closes it and gives 42 to
                                  // the caller waiting in openWindow.
                                  QObject::connect(yes, &QPushButton::clicked, yes,
                                                   [yes] { closeWindowOf(yes, QVariant(42)); });
                                  return yes;
                              }});
        // A further page shows the back button; back to the root hides it.
        auto* more = new QLabel(u"Ещё"_qs);
        // The root page serves only to tell which window is meant. The new page goes on top of it
        // and the root stays below, so its button can still be clicked later.
        pushWindowPage(window->frame->pages()->widget(0), more);
        QTRY_VERIFY(window->frame->findChild<QWidget*>(u"windowBack"_qs)->isVisible());
        QVERIFY(window->canGoBack);
        // Goes back one page and does not close the window, whose wait ends only with the click on
        // the root page's button.
        d.press(window, u"windowBack"_qs);
        QTRY_VERIFY(!window->frame->findChild<QWidget*>(u"windowBack"_qs)->isVisible());
        d.click(window->frame->findChild<QWidget*>(u"yes"_qs));
        QTRY_VERIFY(d.waits.first().isDone());
        // The value arrives inside the optional, so a closed window and a page's answer cannot be
        // confused.
        QCOMPARE(d.waits.first().result(), WindowResult(QVariant(42)));
    }

    void withoutAnAreaAWindowIsAFullPage() {
        Home phone;
        phone.start(QSize(800, 700));
        // The same call as with an area. At this size the window becomes a route named after its
        // kind, and the caller waits for its result in the same way.
        TabroSharedTask<WindowResult> full(
            openWindow(phone.home(), plainWindow(u"SUPPLIERS"_qs, u"Поставщики"_qs)));
        QTRY_VERIFY(phone.root->findChild<QWidget*>(u"window:SUPPLIERS"_qs));
        QVERIFY(!full.isDone());
        if (TabroRoute* route = phone.root->findChild<TabroRoute*>(u"window:SUPPLIERS"_qs))
            route->pop(QVariant(7));
        QTRY_VERIFY(full.isDone());
        // The value popped with the route reaches the caller just as one from closeWindowOf does,
        // so callers need not know which form the window took.
        QCOMPARE(full.result(), WindowResult(QVariant(7)));
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery gallery(dark, QColor(0x2f6fed));
        Desk d;
        d.start(QSize(1440, 860));
        if (dark) {
            // The theme is chosen through the controller, as a user would, and must be in force
            // before the first window is opened and pictured.
            awaitTask(d.controller().themeChoice().choose(TabroThemeMode::dark));
            QTRY_VERIFY(TabroTheme::of().isDark());
        }
        AreaWindow* free = d.open(u"stock"_qs, suppliersWindow(d.controller()));
        QVERIFY(free);
        QTest::qWait(100); // gallery: lets the windows settle before the picture; nothing is asserted on it
        QVERIFY(gallery.shoot(d.find(u"windowStrip"_qs), u"windows_strip"_qs));
        QTest::qWait(100); // gallery: lets the windows settle before the picture; nothing is asserted on it
        QVERIFY(gallery.shoot(d.root.get(), u"windows_free"_qs));
        AreaWindow* docked = d.open(u"stock"_qs, problemWindow(d.controller(), u"p1"_qs, u"Касса не закрыта"_qs));
        // Docks the second window on the left while the first floats, so that the picture shows
        // both forms side by side.
        dragTitleTo(d.area(), docked, 4);
        QCOMPARE(docked->dock, WindowDock::left);
        QTest::qWait(100); // gallery: lets the windows settle before the picture; nothing is asserted on it
        QVERIFY(gallery.shoot(d.root.get(), u"windows_docked"_qs));
        d.press(free, u"windowPin"_qs);
        QTRY_VERIFY(free->pinned);
        awaitTask(d.home()->open(u"menu"_qs, true));
        // Pinned, the window shows over the menu tab too. The docked one stays behind with the
        // stock tab.
        QTRY_VERIFY(d.frame(free)->isVisible());
        QTest::qWait(100); // gallery: lets the windows settle before the picture; nothing is asserted on it
        QVERIFY(gallery.shoot(d.root.get(), u"windows_pinned"_qs));
    }
};

TABRO_TEST(WindowAreaTest)
#include "window_area_test.moc"
