// Motion follows the reduced-motion request; presses, taps and the wheel over strips.
#include "test_main.h"

#include "scroll_behavior.h"
#include "scrollbar_theme.h"
#include "theme/motion.h"
#include "theme/tabro_pressable.h"
#include "theme/tabro_theme_data.h"

#include <QAccessible>
#include <QApplication>
#include <QGraphicsEffect>
#include <QLabel>
#include <QListWidget>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

namespace {
// Builds an event aimed at the middle of the target, in local and global coordinates. The angle is
// in Qt's eighths of a degree, so 120 is one notch of a common mouse wheel. Without a pixel
// argument the event carries no pixel delta, as from such a wheel.
QWheelEvent wheel(QWidget* target, QPoint angle, QPoint pixel = {}) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    return QWheelEvent(at, target->mapToGlobal(at), pixel, angle, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
}
} // namespace

// The slots work on state of the whole process: the reduced-motion flag, the theme applied to qApp
// and its style sheet. A slot may change these and leave them changed, because cleanup() puts them
// back before the next one runs.
class MotionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after each slot, also when a failed check made the slot return early, so
    // resets belong here and not at the end of a slot.
    void cleanup() {
        TabroMotion::setReduced(false);
        tabroApplyTheme(*qApp, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
        qApp->setStyleSheet({});
    }

    void reducedMotionAndTouchTargets() {
        QCOMPARE(TabroMotion::of(220), 220);
        TabroMotion::setReduced(true);
        QCOMPARE(TabroMotion::of(220), 0);
        QCOMPARE(TabroMotion::of(nullptr, 800), 0);
        TabroPressScale scale;
        scale.setPressed(true);
        QCOMPARE(scale.scale(), 1.0);
        TabroMotion::setReduced(false);
        tabroApplyTheme(*qApp, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::touch));
        // Touch density raises 44 to its minimum of 48, while 52 is already above it and stays 52.
        // Mouse density below returns both numbers as they were asked for.
        QCOMPARE(TabroSizes::touchTarget(nullptr, 44), 48);
        QCOMPARE(TabroSizes::touchTarget(nullptr, 52), 52);
        tabroApplyTheme(*qApp, tabroTheme(BrandPalette::tabro(), TabroBrightness::light, TabroDensity::mouse));
        QCOMPARE(TabroSizes::touchTarget(nullptr, 44), 44);
        QCOMPARE(TabroSizes::touchTarget(nullptr, 52), 52);
    }

    void pressScaleAnimates() {
        TabroPressScale scale;
        scale.setPressed(true);
        // The scale moves over time, so the check is repeated with the event loop running until
        // the final value is reached; a plain QCOMPARE here would read a step on the way.
        QTRY_COMPARE(scale.scale(), TabroPressScale::pressedScale);
        scale.setPressed(false);
        QTRY_COMPARE(scale.scale(), 1.0);
    }

    void fadeSlideInRunsOnceAndNotUnderReducedMotion() {
        QWidget page;
        page.resize(200, 200);
        auto* block = new QLabel(u"блок"_qs, &page);
        block->move(10, 40);
        block->hide();
        // Set up while the block is hidden. The explicit hide() keeps page.show() from showing it,
        // so the entrance starts only at block->show().
        tabroFadeSlideIn(block);
        page.show();
        block->show();
        QVERIFY(block->graphicsEffect());
        // No event loop has run since show(), so the block is still at the first step: 40 + 12 =
        // 52.
        QCOMPARE(block->pos(), QPoint(10, 52));  // starts 12 px below its place
        // The effect is taken off when the entrance is over, which makes its absence the signal
        // that the block must be back at exactly y = 40.
        QTRY_VERIFY(!block->graphicsEffect());
        QCOMPARE(block->pos(), QPoint(10, 40));
        block->hide();
        block->show();
        QVERIFY(!block->graphicsEffect());  // shown again: no second entrance

        // The flag has to be on before the transition is set up and the widget shown; then no
        // effect is attached at all.
        TabroMotion::setReduced(true);
        auto* still = new QLabel(u"сразу"_qs, &page);
        still->hide();
        tabroPageTransition(still);
        still->show();
        QVERIFY(!still->graphicsEffect());
    }

    void pressableTapsOnlyWithACallback() {
        int taps = 0;
        TabroPressable pressable(new QLabel(u"Открыть"_qs), [&] { ++taps; });
        pressable.resize(120, 40);
        pressable.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pressable));
        QCOMPARE(pressable.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(pressable.cursor().shape(), Qt::PointingHandCursor);
        QTest::mouseClick(&pressable, Qt::LeftButton);
        QCOMPARE(taps, 1);
        QTest::mousePress(&pressable, Qt::LeftButton);
        QVERIFY(pressable.pressed());
        // The point (500, 500) lies outside the 120x40 widget, so the release ends the pressed
        // state but does not count as a tap.
        QTest::mouseRelease(&pressable, Qt::LeftButton, {}, QPoint(500, 500));  // released outside
        QVERIFY(!pressable.pressed());
        QCOMPARE(taps, 1);
        // Key events need no mouse position. Return and Space add one tap each, which takes the
        // count from 1 to 3.
        pressable.setFocus();
        QTest::keyClick(&pressable, Qt::Key_Return);
        QTest::keyClick(&pressable, Qt::Key_Space);
        QCOMPARE(taps, 3);

        // Taking the callback away makes the live widget inert: no focus, a plain cursor and not
        // even a pressed state, so the count stays at 3.
        pressable.setOnTap(nullptr);
        QCOMPARE(pressable.focusPolicy(), Qt::NoFocus);
        QCOMPARE(pressable.cursor().shape(), Qt::ArrowCursor);
        QTest::mouseClick(&pressable, Qt::LeftButton);
        QTest::mousePress(&pressable, Qt::LeftButton);
        QVERIFY(!pressable.pressed());
        QTest::mouseRelease(&pressable, Qt::LeftButton);
        QCOMPARE(taps, 3);
    }

    // A self-painted pressable is one button node for assistive technology; one that holds other
    // controls (a wrapped child, a card) leaves them announced.
    void pressableNodes() {
        TabroPressable button;
        // QAccessible keeps this interface in its own cache, so it must not be deleted here. The
        // same node is read again after setOnTap() and has to report the new state.
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&button);
        QCOMPARE(node->role(), QAccessible::Button);
        QVERIFY(node->state().disabled);
        button.setOnTap([] {});
        QVERIFY(!node->state().disabled);
        TabroPressable wrapper(new QLabel(u"Открыть"_qs), [] {});
        QAccessibleInterface* outer = QAccessible::queryAccessibleInterface(&wrapper);
        QVERIFY(outer->role() != QAccessible::Button);
        bool labelAnnounced = false;
        for (int i = 0; i < outer->childCount(); ++i)
            labelAnnounced |= outer->child(i)->text(QAccessible::Name) == u"Открыть"_qs;
        QVERIFY(labelAnnounced);
    }

    void wheelScrollsHorizontalStrips() {
        TabroScrollBehavior::install();
        QScrollArea strip;
        strip.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* content = new QWidget;
        content->setFixedSize(2000, 40);
        strip.setWidget(content);
        strip.resize(300, 60);
        strip.show();
        QVERIFY(QTest::qWaitForWindowExposed(&strip));
        QScrollBar* across = strip.horizontalScrollBar();
        // Content 2000 px wide in a 300 px area must give the bar a range; without one the wheel
        // checks below would have nothing to move.
        QVERIFY(across->maximum() > 0);

        QWheelEvent down = wheel(strip.viewport(), QPoint(0, -120));
        QApplication::sendEvent(strip.viewport(), &down);
        QVERIFY(across->value() > 0);
        QVERIFY(down.isAccepted());
        // A trackpad gesture with a sideways part is left to the area itself.
        const int before = across->value();
        // This event is never sent. Only the decision is asked for, and asking must not move the
        // strip.
        QWheelEvent diagonal = wheel(strip.viewport(), QPoint(-30, -30), QPoint(-10, -10));
        QVERIFY(!TabroScrollBehavior::wheelScrollsAcross(&strip, diagonal.angleDelta(), diagonal.pixelDelta()));
        QCOMPARE(across->value(), before);
        // At the end of the strip the turn is not claimed, so the page scrolls.
        across->setValue(across->maximum());
        // A turn is claimed only towards the side with room left: at the maximum -120 is refused,
        // while +120, which leads back, is accepted.
        QVERIFY(!TabroScrollBehavior::wheelScrollsAcross(&strip, QPoint(0, -120), {}));
        QVERIFY(TabroScrollBehavior::wheelScrollsAcross(&strip, QPoint(0, 120), {}));

        // A vertical list keeps its own wheel.
        QListWidget list;
        for (int i = 0; i < 100; ++i)
            list.addItem(QString::number(i));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QVERIFY(!TabroScrollBehavior::wheelScrollsAcross(&list, QPoint(0, -120), {}));
    }

    void scrollbarShowsWhileScrollingThenFades() {
        TabroScrollBehavior::install();
        QListWidget list;
        for (int i = 0; i < 200; ++i)
            list.addItem(QString::number(i));
        list.resize(200, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        auto* bar = list.findChild<TabroScrollbar*>(u"tabroScrollbarV"_qs);
        QVERIFY(bar);  // every scroll area gets the kit's bar
        QCOMPARE(list.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        QCOMPARE(bar->thumbOpacity(), 0.0);
        // Short timings let the thumb vanish well within the waiting time of QTRY_COMPARE. They
        // are set before the first scroll so that it already uses them.
        bar->setTimings(40, 40);
        list.verticalScrollBar()->setValue(50);
        // Read without running the event loop: the thumb must be fully visible at once, and only
        // its going takes time.
        QCOMPARE(bar->thumbOpacity(), 1.0);
        const QRectF thumb = bar->thumbRect();
        QCOMPARE(thumb.width(), double(tabroScrollbarThickness()));
        QVERIFY(thumb.height() >= TabroScrollbar::minThumb);
        // For a QRectF right() is x plus width, so this asks for a gap of exactly 2 px to the
        // bar's edge.
        QCOMPARE(thumb.right(), bar->width() - 2.0);
        QTRY_COMPARE(bar->thumbOpacity(), 0.0);
        // Under reduced motion it goes without a fade.
        TabroMotion::setReduced(true);
        // The value has to differ from the 50 set above, since QScrollBar emits nothing when it is
        // set to the value it already has.
        list.verticalScrollBar()->setValue(60);
        QCOMPARE(bar->thumbOpacity(), 1.0);
        QTRY_COMPARE(bar->thumbOpacity(), 0.0);
    }
};

TABRO_TEST(MotionTest)
#include "motion_test.moc"
