// Dialogs, sheets and the empty-choice notice as pages of the window's overlay.
#include "screen_harness.h"
#include "test_main.h"
#include "widget_fixture.h"

#include "widgets/controls.h"
#include "widgets/discard_question.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QBoxLayout>

namespace {
// Tells three states apart: done false is a page still awaited, done with a value is a pop, and
// done without a value is a dismissal.
struct Outcome {
    bool done = false;
    std::optional<QVariant> value;
};

// Stores the value before it sets done, so a test that has waited for done can read the value at
// once. The shared pointer is taken by value, which keeps the Outcome alive for as long as the
// coroutine needs it.
QCoro::Task<void> collect(TabroRoute* route, std::shared_ptr<Outcome> out) {
    out->value = co_await TabroRoute::result(route);
    out->done = true;
}

// These two are the link between a test and discardAnswer, which is handed over as a plain
// function and can capture nothing: gAsked counts the questions, gDiscard is the answer to the
// next one.
int gAsked = 0;
bool gDiscard = false;
QCoro::Task<bool> discardAnswer(QWidget*) {
    ++gAsked;
    co_return gDiscard;
}

// The field is named so that tests can find it through the route, and it starts empty, so that a
// test decides whether its text is typed or set by the program.
TabroRoute* openForm(QWidget* context) {
    return showTabroDialog(context, [](TabroRoute*) {
        auto* field = new QLineEdit;
        field->setObjectName(QStringLiteral("field"));
        return field;
    }, 400);
}

// The default limit of 520 is the width the expected rectangles below are worked out with. The
// builder captures the height by value, so it does not refer to this call's arguments.
TabroRoute* openFixed(QWidget* context, int height, int maxWidth = 520) {
    return showTabroDialog(context, [height](TabroRoute*) { return new FixedBody(height); }, maxWidth);
}
} // namespace

// The kit scope lives as long as the test object and turns motion off, so that geometry can be
// read right after a page opens. init() runs before each test function and each data row, so a
// test that switches to Kazakh need not switch back.
class DialogsTest : public QObject {
    Q_OBJECT
    const KitScope _kit{{.theme = kitTheme(), .reducedMotion = true}};

private Q_SLOTS:    void init() { tabroSetStringsLanguage(QStringLiteral("ru")); }

    void placementRule_data() {
        QTest::addColumn<QSize>("area");
        QTest::addColumn<QSize>("wanted");
        QTest::addColumn<int>("top");
        QTest::addColumn<bool>("anchored");
        QTest::addColumn<QRect>("expected");
        // 1248 x 688 is a 1280 x 720 window within its 16 px margins.
        QTest::newRow("short, centred below top") << QSize(1248, 688) << QSize(520, 200) << 52 << false << QRect(364, 244, 520, 200);
        // Centring would give (688 - 600) / 2 = 44, above the top of 52. The 600 px still fit in
        // the 688 - 52 = 636 px below it, so the dialog starts at 52.
        QTest::newRow("centred would rise above top") << QSize(1248, 688) << QSize(520, 600) << 52 << false << QRect(364, 52, 520, 600);
        // 660 px do not fit in the 636 px under the top, so the top is given up and the dialog is
        // centred in the whole area: (688 - 660) / 2 = 14.
        QTest::newRow("taller than room under top: centred") << QSize(1248, 688) << QSize(520, 660) << 52 << false << QRect(364, 14, 520, 660);
        QTest::newRow("taller than area: limited, centred") << QSize(1248, 688) << QSize(520, 900) << 52 << false << QRect(364, 0, 520, 688);
        // Anchored, the dialog never gives up the top: its height is cut to 868 - 52 = 816
        // instead.
        QTest::newRow("anchored: limited to room under top") << QSize(1248, 868) << QSize(520, 900) << 52 << true << QRect(364, 52, 520, 816);
        // The width falls to the area's 300 and x to 0. Anchoring does not pin a short dialog to
        // the top: (500 - 100) / 2 = 200 lies below 48, so it stays centred.
        QTest::newRow("narrower than max width") << QSize(300, 500) << QSize(520, 100) << 48 << true << QRect(0, 200, 300, 100);
    }
    void placementRule() {
        QFETCH(QSize, area);
        QFETCH(QSize, wanted);
        QFETCH(int, top);
        QFETCH(bool, anchored);
        QFETCH(QRect, expected);
        // The rule is a plain function of sizes, so no window is needed. Its rectangles count from
        // the corner of the area, not of the window.
        QCOMPARE(tabroDialogPlacement(area, wanted, 520, top, anchored), expected);
    }

    // With 16 px margins a 500 px window leaves 500 - 32 = 468 px, less than the limit of 520, so
    // the dialog takes that width. The short one is centred at (800 - 200) / 2 = 300.
    void narrowWindowWithoutBar() {
        KitWindow w(500, 800);
        TabroRoute* shortOne = openFixed(w.get(), 200);
        QVERIFY(shortOne);
        QCOMPARE(shortOne->surface()->geometry(), QRect(16, 300, 468, 200));  // centred
        shortOne->dismiss();
        TabroRoute* longOne = openFixed(w.get(), 2000);
        // Starts 64 px from the top and ends at the bottom margin.
        QCOMPARE(longOne->surface()->geometry().top(), 64);
        // QRect::bottom() is the last row inside the rectangle, one less than the edge, hence the
        // + 1. The dialog covers 64 to 784, 720 px of the 2000 its body asks for.
        QCOMPARE(longOne->surface()->geometry().bottom() + 1, 800 - 16);
    }

    // The dialog gets 684 - 64 = 620 px of the 700 px window, far less than the 1500 px of
    // content, so the frame has to scroll instead of growing past the margin.
    void longFrameScrollsItsContent() {
        KitWindow w(500, 700);
        auto* content = new FixedBody(1500);
        TabroRoute* route = showTabroDialog(w.get(), [content](TabroRoute* r) {
            return new TabroDialogFrame({QStringLiteral("Заголовок"), std::nullopt, std::nullopt, 24, content, nullptr,
                                         [r] { r->dismiss(); }});
        }, 520);
        auto* frame = route->surface()->findChild<TabroDialogFrame*>();
        QVERIFY(frame);
        // The scroll range is known only after the layout has run, so it is polled.
        QTRY_VERIFY(frame->scrollArea()->verticalScrollBar()->maximum() > 0);
        QCOMPARE(route->surface()->geometry().top(), 64);
        QCOMPARE(route->surface()->geometry().bottom() + 1, 700 - 16);
        // The frame's close button closes it with no result.
        auto out = std::make_shared<Outcome>();
        // The wait begins before the press, so that closing has a waiter to end.
        auto task = collect(route, out);
        clickAt(frame->findChild<TabroCloseButton*>(QStringLiteral("tabroClose")));
        QTRY_VERIFY(out->done);
        QVERIFY(!out->value);
    }

    // The area is the window less 16 px on each side, and the top under the 60 px bar is 68, which
    // is 52 within the area. For a body of 300 in a 720 window the centre gives 16 + (688 - 300) /
    // 2 = 210; for 600 it gives 60, above 68, so 68 is taken.
    void wideWindowUnderWorkspaceBar_data() {
        QTest::addColumn<int>("windowHeight");
        QTest::addColumn<int>("bodyHeight");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("720: short is centred") << 720 << 300 << QRect(380, 210, 520, 300);
        QTest::newRow("720: too tall to centre starts under bar") << 720 << 600 << QRect(380, 68, 520, 600);
        // 680 px exceed the 636 px under the bar, so the dialog is centred over the whole area and
        // overlaps the bar: 16 + (688 - 680) / 2 = 20.
        QTest::newRow("720: taller than room is centred, limited") << 720 << 680 << QRect(380, 20, 520, 680);
        QTest::newRow("720: taller than all") << 720 << 2000 << QRect(380, 16, 520, 688);
        // The 900 px window anchors a tall dialog where the 720 px one does not: it stays at 68
        // and is cut to 884 - 68 = 816.
        QTest::newRow("900: never above the bar, limited") << 900 << 2000 << QRect(380, 68, 520, 816);
        QTest::newRow("900: short is centred") << 900 << 300 << QRect(380, 300, 520, 300);
    }
    void wideWindowUnderWorkspaceBar() {
        QFETCH(int, windowHeight);
        QFETCH(int, bodyHeight);
        QFETCH(QRect, expected);
        KitWindow w(1280, windowHeight);
        addTopBar(w.get(), 60);
        // The dialog is opened from a page that starts below the bar, yet the expected rectangles
        // are in window coordinates. Tops of 16 and 20 show that the page's own rectangle does not
        // confine it.
        auto* page = new QWidget(w.get());
        page->setGeometry(0, 60, 1280, windowHeight - 60);
        page->show();
        TabroRoute* route = openFixed(page, bodyHeight);
        QCOMPARE(route->surface()->geometry(), expected);
    }

    // A bar that is hidden counts as no bar, the same as a deleted one. The answer is then nullopt
    // and not 0, so callers can tell a missing bar from one that ends at the window's edge.
    void barIsFoundOnlyWhenLaidOut() {
        KitWindow w(1280, 720);
        QWidget* bar = addTopBar(w.get(), 60);
        QCOMPARE(tabroBarBottom(w.get()), std::optional<int>(60));
        bar->hide();
        QCOMPARE(tabroBarBottom(w.get()), std::nullopt);
        delete bar;
        QCOMPARE(tabroBarBottom(w.get()), std::nullopt);
    }

    // Escape or a press beside a form with typed text asks first and closes only on a yes; a form
    // without typed text (empty, or filled in by the program) closes at once.
    void escapeAsksBeforeTypedTextGoes() {
        KitWindow w(1024, 700);
        gAsked = 0;
        gDiscard = false;
        // The question is set for the whole program, not for this window, so the test has to take
        // it away again at its end.
        tabroSetDiscardQuestion(discardAnswer);
        {
            TabroRoute* route = openForm(w.get());
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            QTest::keyClick(route->findChild<QLineEdit*>(QStringLiteral("field")), Qt::Key_Escape);
            QTRY_VERIFY(out->done);
            QCOMPARE(gAsked, 0);
        }
        {
            TabroRoute* route = openForm(w.get());
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            auto* field = route->findChild<QLineEdit*>(QStringLiteral("field"));
            // keyClicks sends key events as a person would, which makes the text count as typed.
            // The last block uses setText for the opposite case.
            QTest::keyClicks(field, QStringLiteral("500"));
            QTest::keyClick(field, Qt::Key_Escape);
            QTRY_COMPARE(gAsked, 1);
            QVERIFY(!out->done);
            // A no leaves the form open and its text untouched.
            QCOMPARE(field->text(), QStringLiteral("500"));
            clickAt(route, QPoint(5, 5));  // beside the dialog: asked the same way
            QTRY_COMPARE(gAsked, 2);
            QVERIFY(!out->done);
            // From here the answer is yes, so the third question is the one that closes the form.
            gDiscard = true;
            QTest::keyClick(field, Qt::Key_Escape);
            QTRY_VERIFY(out->done);
            QCOMPARE(gAsked, 3);
        }
        {
            TabroRoute* route = openForm(w.get());
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            auto* field = route->findChild<QLineEdit*>(QStringLiteral("field"));
            field->setText(QStringLiteral("из карточки"));
            QTest::keyClick(field, Qt::Key_Escape);
            QTRY_VERIFY(out->done);
            // Still 3: the form closed with text in it and no further question, though the answer
            // of yes alone would have closed it too.
            QCOMPARE(gAsked, 3);
        }
        // An empty function removes the question, so later tests do not reach discardAnswer.
        tabroSetDiscardQuestion({});
    }

    // The barrier is left out only where the surface paints over it: its rounded corners and
    // its edges still lie on it, whole frames and a frame of the body alike.
    void barrierUnderTheSurfaceEdges() {
        KitWindow w(1024, 700);
        TabroRoute* route = openFixed(w.get(), 200);
        const QRect surface = route->surface()->geometry();
        const QColor scrim = TabroTheme::of().scrim();
        const QColor window = w->palette().color(QPalette::Window);
        // Gives the colour of the scrim laid over the window at opacity a, channel by channel:
        // window * (1 - a) + scrim * a. The test compares painted pixels with this, so it holds
        // for whatever colours the theme has.
        const auto over = [&](double a) {
            return QColor::fromRgbF(window.redF() * (1 - a) + scrim.redF() * a,
                                    window.greenF() * (1 - a) + scrim.greenF() * a,
                                    window.blueF() * (1 - a) + scrim.blueF() * a);
        };
        const QColor dimmed = over(scrim.alphaF());
        // Blending rounds each channel, so a difference of up to 2 levels is accepted.
        const auto near = [](QColor a, QColor b) {
            return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
                   std::abs(a.blue() - b.blue()) <= 2;
        };
        // This point is inside the surface's rectangle but outside its rounded corner, so the
        // barrier must show there. The outside point lies wholly beside the surface, and the
        // middle one is 40 px in, clear of corners and edges.
        const QPoint corner = surface.topLeft() + QPoint(1, 1);
        const QPoint outside = surface.topLeft() - QPoint(3, 3);
        const QPoint middle(surface.left() + 40, surface.center().y());
        const QImage whole = w->grab().toImage();
        QVERIFY(near(whole.pixelColor(outside), dimmed));
        QVERIFY2(near(whole.pixelColor(corner), dimmed), qPrintable(whole.pixelColor(corner).name()));
        QCOMPARE(whole.pixelColor(middle), TabroTheme::of().neutrals.surface);
        // A frame of the body alone paints the corner as the whole frame did.
        QWidget* body = route->body();
        // Repainting the body by itself must not leave the corner without its barrier. The second
        // grab starts at the surface's top left, so its pixel (1, 1) is the same point as corner
        // in the whole image.
        body->repaint();
        const QImage after = w->grab(QRect(surface.topLeft(), QSize(4, 4))).toImage();
        QCOMPARE(after.pixelColor(1, 1), whole.pixelColor(corner));
    }

    void barrierTapEscapeAndPop() {
        KitWindow w(1024, 700);
        {
            TabroRoute* route = openFixed(w.get(), 200);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            // The route itself is the barrier around the surface, so it carries the name of what a
            // press on it does.
            QCOMPARE(route->accessibleName(), QStringLiteral("Закрыть"));
            clickAt(route, QPoint(5, 5));  // on the barrier
            QTRY_VERIFY(out->done);
            QVERIFY(!out->value);
        }
        {
            TabroRoute* route = openFixed(w.get(), 200);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            // The point is in the route's coordinates, as is the surface's geometry, so this hits
            // the middle of the dialog.
            clickAt(route, route->surface()->geometry().center());  // on the dialog itself: stays
            QVERIFY(!out->done);
            QTest::keyClick(route, Qt::Key_Escape);
            QTRY_VERIFY(out->done);
            QVERIFY(!out->value);
        }
        {
            TabroRoute* route = showTabroDialog(w.get(), [](TabroRoute* r) {
                auto* ok = new QPushButton(QStringLiteral("OK"));
                ok->setObjectName(QStringLiteral("ok"));
                // pop carries its argument to the waiter, where dismiss would leave the value
                // empty. The builder receives the route so that its controls can close the page
                // they are in.
                QObject::connect(ok, &QPushButton::clicked, r, [r] { r->pop(42); });
                return ok;
            }, 400);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            // Focus moved into the dialog; Enter would press it, a click certainly does.
            clickAt(route->findChild<QPushButton*>(QStringLiteral("ok")));
            QTRY_VERIFY(out->done);
            QCOMPARE(out->value, std::optional<QVariant>(42));
        }
        // The overlay must hide once its last page has gone, or it would go on covering the
        // window.
        QTRY_VERIFY(!w.overlay()->isVisible());
    }

    // A page that goes with its window, or is deleted while awaited, still ends its waiter, as
    // a dismissal.
    void pageDestroyedWhileAwaitedEndsAsDismissed() {
        {
            // Held by pointer so that the window can be destroyed in the middle of the wait, with
            // the page still open in it.
            auto w = std::make_unique<KitWindow>(800, 600);
            TabroRoute* route = openFixed(w->get(), 200);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            w.reset();
            QTRY_VERIFY(out->done);
            QVERIFY(!out->value);
        }
        {
            KitWindow w(800, 600);
            TabroRoute* route = openFixed(w.get(), 200);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            // Deleting the route skips both pop and dismiss, so the waiter's end has to come from
            // the destruction itself.
            delete route;
            QTRY_VERIFY(out->done);
            QVERIFY(!out->value);
        }
        {
            // The widget it was opened for goes (its tab closed) while the page stays.
            KitWindow w(800, 600);
            auto* opener = new QWidget(w.get());
            TabroRoute* route = openFixed(opener, 200);
            auto out = std::make_shared<Outcome>();
            auto task = collect(route, out);
            // The wait is tied to the opener as well as to the page: it ends here although the
            // route is still alive, which the pop below relies on.
            delete opener;
            QTRY_VERIFY(out->done);
            QVERIFY(!out->value);
            route->pop(QVariant(7)); // closed later: the waiter has had its end already
            QTRY_VERIFY(!w.get()->findChild<TabroRoute*>());
            // The page has closed by now, and the 7 it was closed with has not reached the
            // finished waiter.
            QVERIFY(!out->value);
        }
    }

    void keyboardFocusStaysInsideThePage() {
        KitWindow w(1024, 700);
        auto* layout = new QVBoxLayout(w.get());
        auto* behind = new QPushButton(QStringLiteral("behind"));
        layout->addWidget(behind);
        // The button must be visible before it is given focus; otherwise there would be no focused
        // widget for the dialog to take focus from and give it back to.
        QTRY_VERIFY(behind->isVisible());
        behind->setFocus();
        TabroRoute* route = showTabroDialog(w.get(), [](TabroRoute*) {
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            for (const char* name : {"a", "b"}) {
                auto* b = new QPushButton(QString::fromLatin1(name));
                b->setObjectName(QString::fromLatin1(name));
                column->addWidget(b);
            }
            return box;
        }, 400);
        auto* a = route->findChild<QPushButton*>(QStringLiteral("a"));
        auto* b = route->findChild<QPushButton*>(QStringLiteral("b"));
        // The first button gets focus without any press, since it comes first in the tab order.
        QTRY_COMPARE(QApplication::focusWidget(), a);  // focus moved into the dialog
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), b);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), a);  // round again, never to the screen behind
        route->dismiss();
        // Compared without polling: focus has to be back by the time dismiss returns.
        QCOMPARE(QApplication::focusWidget(), behind);  // and back where it was
    }

    // The side panel is 440 wide and 12 px from the window's edges: x = 1100 - 12 - 440 = 648,
    // height 700 - 24 = 676, whatever the body asks for. A bottom sheet keeps the body's 300 px
    // and sits on the bottom edge: y = 700 - 300 = 400, x = (1100 - 520) / 2 = 290.
    void sheetsBySize_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sidePanel");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QRect>("expected");
        QTest::newRow("1100 side panel ignores maxWidth") << 1100 << true << int(TabroRoute::Kind::sidePanel) << QRect(648, 12, 440, 676);
        QTest::newRow("1100 sidePanel false: bottom sheet") << 1100 << false << int(TabroRoute::Kind::bottomSheet) << QRect(290, 400, 520, 300);
        // The flag permits a side panel but does not force one: at 800 px the sheet still comes
        // from the bottom.
        QTest::newRow("800: bottom sheet") << 800 << true << int(TabroRoute::Kind::bottomSheet) << QRect(140, 400, 520, 300);
        QTest::newRow("400: narrower than maxWidth") << 400 << true << int(TabroRoute::Kind::bottomSheet) << QRect(0, 400, 400, 300);
    }
    void sheetsBySize() {
        QFETCH(int, width);
        QFETCH(bool, sidePanel);
        QFETCH(int, kind);
        QFETCH(QRect, expected);
        KitWindow w(width, 700);
        TabroRoute* route = showTabroSheet(w.get(), [](TabroRoute*) { return new FixedBody(300); }, 520, sidePanel);
        QCOMPARE(int(route->kind()), kind);
        QCOMPARE(route->surface()->geometry(), expected);
    }

    // A side panel always has a close button: its own corner one when its body has none, none
    // of its own beside the body's; pressing it or Esc closes the panel.
    void aSidePanelAlwaysOffersClose() {
        KitWindow w(1100, 700);
        TabroRoute* bare = showTabroSheet(w.get(), [](TabroRoute*) { return new FixedBody(300); }, 520, true);
        auto* corner = bare->surface()->findChild<TabroCloseButton*>("sideClose");
        QVERIFY(corner && corner->isVisibleTo(bare));
        QCOMPARE(corner->toolTip(), u"Закрыть"_qs);
        QVERIFY(bare->surface()->rect().contains(corner->geometry()));
        // right() is the last column inside the button, so width - 9 leaves 8 px free: in a panel
        // of 440 the button ends at column 431.
        QCOMPARE(corner->geometry().right(), bare->surface()->width() - 9);
        tabroSetStringsLanguage(u"kk"_qs);
        // Setting the language changes the strings; the announcement makes widgets that are
        // already open take them up, here both the tool tip and the accessible name.
        tabroAnnounceLanguage();
        QCOMPARE(corner->toolTip(), u"Жабу"_qs);
        QCOMPARE(corner->accessibleName(), u"Жабу"_qs);
        // The QPointer turns null when the route is destroyed, so the test can wait for the page
        // to go without touching a deleted object.
        QPointer<TabroRoute> gone(bare);
        QTest::mouseClick(corner, Qt::LeftButton);
        QTRY_VERIFY(!gone);

        TabroRoute* own = showTabroSheet(w.get(), [](TabroRoute* r) {
            auto* body = new FixedBody(300);
            tabroMarkOwnClose(new TabroCloseButton([r] { r->dismiss(); }, body));
            return body;
        }, 520, true);
        // The corner button exists in this panel too, but hidden, because the body has marked a
        // close of its own. Hence the check of visibility and not of a null pointer.
        QVERIFY(!own->surface()->findChild<TabroCloseButton*>("sideClose")->isVisibleTo(own));
        gone = own;
        QTest::keyClick(own, Qt::Key_Escape);
        QTRY_VERIFY(!gone);

        // A bottom sheet keeps to its body's own controls.
        KitWindow narrow(800, 700);
        // Here the flag is true but the window is too narrow for a side panel, and the corner
        // button is not even created.
        TabroRoute* sheet = showTabroSheet(narrow.get(), [](TabroRoute*) { return new FixedBody(300); }, 520, true);
        QVERIFY(!sheet->surface()->findChild<TabroCloseButton*>("sideClose"));
    }

    // Scrolled to anywhere, the rows of a body without a close of its own stay clear of the
    // panel's corner button.
    void theCornerButtonCoversNoScrolledRow() {
        KitWindow w(1024, 640);
        TabroRoute* route = showTabroSheet(w.get(), [](TabroRoute*) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            auto* rows = new QWidget;
            auto* column = new QVBoxLayout(rows);
            // Forty rows are far taller than the 640 px window, so there is a range to scroll
            // through.
            for (int i = 0; i < 40; ++i)
                column->addWidget(new QPushButton(u"row %1"_qs.arg(i)));
            scroll->setWidget(rows);
            return scroll;
        }, 520, true);
        auto* corner = route->surface()->findChild<TabroCloseButton*>("sideClose");
        QVERIFY(corner && corner->isVisibleTo(route));
        auto* scroll = route->surface()->findChild<QScrollArea*>();
        QScrollBar* bar = scroll->verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        QWidget* window = w.get();
        // The button and the rows have different parents, so both are brought to window
        // coordinates before they are compared.
        const auto inWindow = [window](const QWidget* widget) {
            return QRect(widget->mapTo(window, QPoint()), widget->size());
        };
        // Steps of 7 px, much less than a row, also catch places where a row is cut by the edge of
        // the view.
        for (int place = 0; place <= bar->maximum(); place += 7) {
            bar->setValue(place);
            // Rows are clipped to the viewport first: one scrolled out of view may have a
            // rectangle under the button without being seen there.
            const QRect view = inWindow(scroll->viewport());
            for (const QPushButton* row : scroll->widget()->findChildren<QPushButton*>())
                QVERIFY2(!inWindow(corner).intersects(inWindow(row) & view),
                         qPrintable(u"%1 at %2"_qs.arg(row->text()).arg(place)));
        }
    }

    // A kit sheet in a side panel closes from its own title row: the panel adds no second close.
    void aSheetInASidePanelShowsOneClose() {
        KitWindow w(1100, 700);
        TabroRoute* route = showTabroSheet(w.get(), [](TabroRoute* r) {
            return new TabroSheet({.title = u"Title"_qs, .children = {new FixedBody(200)}, .closeKey = u"sheetClose"_qs,
                                   .onClose = [r] { r->dismiss(); }});
        }, 520, true);
        QList<QWidget*> closes;
        // Closes are found by their tool tip and not by their type, so any widget offering it
        // counts. Hidden ones are passed over, since the panel's unused corner button may carry
        // the same words.
        for (QWidget* widget : route->surface()->findChildren<QWidget*>())
            if (widget->isVisibleTo(route) && widget->toolTip() == u"Закрыть"_qs)
                closes.append(widget);
        QCOMPARE(closes.size(), 1);
        // The one that remains has to be the sheet's own, not the corner button.
        QCOMPARE(closes[0]->objectName(), u"sheetClose"_qs);
    }

    // Only the close a body marks as its own stands in for the corner close: an inline editor's
    // cancel showing neither hides the corner close nor moves the body up into its band.
    void anInlineCancelLeavesTheCornerClose() {
        KitWindow w(1100, 700);
        // The builder fills these in while showTabroSheet runs. They are captured by reference, so
        // they must be declared before the call and outlive it.
        QWidget* editor = nullptr;
        QWidget* head = nullptr;
        TabroRoute* route = showTabroSheet(w.get(), [&editor, &head](TabroRoute* r) {
            auto* body = new QWidget;
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(0, 0, 0, 0);
            head = new TabroCloseButton([r] { r->dismiss(); });
            tabroMarkOwnClose(head);
            // Marked but hidden: the mark alone must not remove the corner button, or the panel
            // would have no visible close.
            head->hide();
            column->addWidget(head);
            column->addWidget(new FixedBody(200));
            editor = new QWidget;
            auto* row = new QHBoxLayout(editor);
            row->addWidget(new QLineEdit);
            // This close is left unmarked on purpose, as it stands for the cancel of an inline
            // editor and closes nothing in the panel.
            row->addWidget(new TabroCloseButton([] {}));
            editor->hide();
            column->addWidget(editor);
            return body;
        }, 520, true);
        auto* corner = route->surface()->findChild<TabroCloseButton*>("sideClose");
        QWidget* body = route->body();
        QVERIFY(corner && corner->isVisibleTo(route));
        // With the corner button showing, the body starts below it. That position is kept to see
        // whether the body moves.
        const int top = body->y();
        QVERIFY(top > corner->geometry().bottom());
        editor->show();
        // Once the body has placed the editor, the panel's own turn for it is queued.
        QVERIFY(tabroWaitFor([editor] { return editor->y() >= 200; }));
        // The checks below are that nothing changes. Without letting the queued work finish they
        // would pass before the panel had reacted at all.
        QVERIFY(queuedWorkDone());
        QVERIFY(corner->isVisibleTo(route));
        QCOMPARE(body->y(), top);

        // Now a marked close becomes visible, so the corner button gives way and the body moves up
        // to 0 into the freed band.
        head->show();
        QTRY_VERIFY(!corner->isVisibleTo(route));
        QTRY_COMPARE(body->y(), 0);
    }

    // A side panel shows one colour around its body: the strip above a body that fills its own
    // background takes that fill, and a kit sheet, which lies on the surface, leaves its
    // rounded corners to the barrier.
    void aSidePanelShowsNoStrayFill() {
        KitWindow w(1100, 700);
        TabroRoute* filled = showTabroSheet(w.get(), [](TabroRoute*) {
            auto* scroll = new QScrollArea;
            scroll->setWidgetResizable(true);
            scroll->setWidget(new FixedBody(200));
            return scroll;
        }, 520, true);
        QWidget* surface = filled->surface();
        auto* content = surface->findChild<QScrollArea*>()->widget();
        const QColor fill = content->palette().color(content->backgroundRole());
        // The two checks of the fill are preconditions: the content must paint a background, and
        // in a colour other than the surface's, or the pixel compared below would prove nothing.
        QVERIFY(content->autoFillBackground());
        QVERIFY(fill != TabroTheme::of(surface).neutrals.surface);
        QVERIFY(surface->findChild<TabroCloseButton*>("sideClose")->isVisibleTo(filled));
        // The pixel lies 20 px down, in the strip above the body, and at a third of the width,
        // well left of the corner button.
        QCOMPARE(surface->grab().toImage().pixelColor(surface->width() / 3, 20), fill);
        filled->dismiss();

        TabroRoute* sheet = showTabroSheet(w.get(), [](TabroRoute* r) {
            return new TabroSheet({.title = u"Title"_qs, .children = {new FixedBody(200)}, .onClose = [r] { r->dismiss(); }});
        }, 520, true);
        const QPoint corner = sheet->surface()->geometry().topLeft() + QPoint(1, 1);
        // Outside the rounded corner the page shows what lies beside the panel.
        const QImage page = sheet->grab().toImage();
        // The second point is 3 px further out, beyond the panel's edge. Equal colours mean that
        // the panel paints nothing outside its rounded corner.
        QCOMPARE(page.pixelColor(corner), page.pixelColor(corner - QPoint(3, 3)));
    }

    void motionUnlessReduced() {
        KitWindow w(1024, 700);
        // The kit scope has motion reduced, so it is turned on for this half and reduced again
        // further down, which the other tests need.
        TabroMotion::setReduced(false);
        TabroRoute* route = openFixed(w.get(), 200);
        // Entering: the page starts 12 px below its place and rises into it.
        QCOMPARE(route->surface()->geometry().top(), route->placement().top() + 12);
        // placement() is the final place even while the page is still moving, so it serves as the
        // goal to wait for.
        QTRY_COMPARE(route->surface()->geometry(), route->placement());
        QPointer<TabroRoute> gone(route);
        route->dismiss();
        QVERIFY(gone);  // fades out first
        QTRY_VERIFY(!gone);
        TabroMotion::setReduced(true);
        route = openFixed(w.get(), 200);
        // With motion reduced the page is in its place at once, so this is compared without
        // polling.
        QCOMPARE(route->surface()->geometry(), route->placement());
        gone = route;
        route->dismiss();
        QTRY_VERIFY(!gone);
    }

    void resizingTheWindowMovesThePage() {
        KitWindow w(1280, 720);
        TabroRoute* route = openFixed(w.get(), 300);
        w->resize(900, 720);
        // Only x changes, from 380 to (900 - 520) / 2 = 190. The height of the window is the same,
        // so y stays at 16 + (688 - 300) / 2 = 210.
        QTRY_COMPARE(route->surface()->geometry(), QRect(190, 210, 520, 300));
    }

    // Each list holds the title, the text and the button's label, in that order. In the last row
    // the text is passed in by the caller, while the title and the label remain the defaults.
    void emptyChoice_data() {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<bool>("withText");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("ru default") << "ru" << false
                                    << QStringList{"Пока выбрать не из чего", "Список пуст: сначала добавьте сюда хотя бы один вариант.", "Готово"};
        QTest::newRow("kk default") << "kk" << false
                                    << QStringList{"Әзірге таңдайтын ештеңе жоқ", "Тізім бос: алдымен кемінде бір нұсқа қосыңыз.", "Дайын"};
        QTest::newRow("ru own text") << "ru" << true << QStringList{"Пока выбрать не из чего", "Сначала заведите склад", "Готово"};
    }
    void emptyChoice() {
        QFETCH(QString, lang);
        QFETCH(bool, withText);
        QFETCH(QStringList, texts);
        // Set before the notice is opened, so that it is built with the strings of this language.
        tabroSetStringsLanguage(lang);
        KitWindow w(1024, 700);
        TabroRoute* route = showTabroEmptyChoice(w.get(), withText ? std::optional<QString>(texts[1]) : std::nullopt);
        auto* box = route->findChild<QWidget*>(QStringLiteral("emptyChoice"));
        QVERIFY(box);
        QCOMPARE(box->findChild<QLabel*>(QStringLiteral("emptyChoice.title"))->text(), texts[0]);
        auto* text = box->findChild<QLabel*>(QStringLiteral("emptyChoice.text"));
        QCOMPARE(text->text(), texts[1]);
        QCOMPARE(text->width(), 400);
        auto* done = box->findChild<QPushButton*>(QStringLiteral("emptyChoice.done"));
        QCOMPARE(done->text(), texts[2]);
        auto out = std::make_shared<Outcome>();
        auto task = collect(route, out);
        clickAt(done);
        QTRY_VERIFY(out->done);
    }

    void frameTitleAndCloseButton() {
        // Growth with the text scale stops at 30 px: 24 * 2.0 = 48 becomes 30, while 24 * 1.1 =
        // 26.4 is under the limit and kept. A title of 40 is already above it and is neither
        // enlarged nor cut.
        QCOMPARE(TabroDialogFrame::titlePixelSize(24, 2.0), 30.0);
        QCOMPARE(TabroDialogFrame::titlePixelSize(24, 1.1), 24 * 1.1);
        QCOMPARE(TabroDialogFrame::titlePixelSize(40, 2.0), 40.0);
        // The factor is raised just while the frame is built and put back at once. The title still
        // measures 30 afterwards, so its size was settled during construction.
        TabroTextScale::setFactor(2.0);
        TabroDialogFrame frame({QStringLiteral("Титул"), QStringLiteral("Шаг"), QStringLiteral("Подзаголовок"), 24,
                                new QLabel(QStringLiteral("тело")), nullptr, nullptr});
        TabroTextScale::setFactor(1.0);
        QCOMPARE(frame.titleLabel()->font().pixelSize(), 30);
        QVERIFY(!frame.findChild<TabroCloseButton*>());  // no onClose, no close button

        TabroCloseButton close(nullptr);
        // A close button without a handler is disabled. Giving it one with setOnPressed makes it
        // usable, as the counted press below shows.
        QVERIFY(!close.isEnabled());
        QCOMPARE(close.objectName(), QStringLiteral("tabroClose"));
        QCOMPARE(close.toolTip(), QStringLiteral("Закрыть"));
        QVERIFY(close.width() >= 48 && close.height() >= 48);
        int pressed = 0;
        close.setOnPressed([&] { ++pressed; });
        clickAt(&close);
        QCOMPARE(pressed, 1);
        tabroSetStringsLanguage(QStringLiteral("kk"));
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers the event before it returns, so the new tool tip can be compared
        // without polling.
        QCoreApplication::sendEvent(&close, &change);
        QCOMPARE(close.toolTip(), QStringLiteral("Жабу"));
    }
};

TABRO_TEST(DialogsTest)
#include "dialogs_test.moc"
