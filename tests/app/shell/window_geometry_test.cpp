// Where floating windows stand and how large they are: placement, fitting, the shown rectangle,
// the wanted size, the stored sizes and the boxes of pinned windows.
#include "test_main.h"
#include "state/common/record_info.h"
#include "ui/common/windows/floating_windows.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using OptRect = std::optional<QRectF>;
// QTest keeps column values by metatype, so the optional rectangle is declared as one. An empty
// value means the window has no opener.
Q_DECLARE_METATYPE(OptRect)

class WindowGeometryTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The expected rectangles keep 24 free above and 12 at the right and bottom edges. A room of
    // 1200 x 766 therefore lets a window reach x 1188 and y 754.
    void placement_data() {
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<OptRect>("opener");
        QTest::addColumn<QSizeF>("wanted");
        QTest::addColumn<QRectF>("expected");
        const QSizeF room(1200, 766);
        // A width of 648 ending at 1188 would start at 540. The expected left is 600, half the
        // room, so the width shrinks to 588.
        QTest::newRow("no opener: at the right edge")
            << room << OptRect() << QSizeF(648, 600) << QRectF(600, 24, 588, 600);
        // 1188 - 500 = 688 lies right of the middle, so nothing is cut.
        QTest::newRow("narrow wish keeps its width")
            << room << OptRect() << QSizeF(500, 300) << QRectF(688, 24, 500, 300);
        // A cascade step is 32 right and 32 down: 600 becomes 632 and 24 becomes 56. The right
        // edge stays at 1188, which leaves a width of 556.
        QTest::newRow("cascade from the opener")
            << room << OptRect(QRectF(600, 24, 588, 600)) << QSizeF(648, 600) << QRectF(632, 56, 556, 600);
        // 700 + 32 = 732 would leave 456, less than the smallest width, so the left stops at 1188
        // - 480 = 708.
        QTest::newRow("cascade below the smallest width: 480 at the right limit")
            << room << OptRect(QRectF(700, 24, 488, 600)) << QSizeF(648, 600) << QRectF(708, 56, 480, 600);
        // 600 + 32 = 632 is too low, so the top returns to 24, while the left still takes its step
        // to 632.
        QTest::newRow("cascade too low starts at the top again")
            << room << OptRect(QRectF(600, 600, 588, 150)) << QSizeF(648, 600) << QRectF(632, 24, 556, 600);
        // 400 - 24 - 12 = 364 remains for the height.
        QTest::newRow("height limited by the bottom")
            << QSizeF(1200, 400) << OptRect() << QSizeF(648, 600) << QRectF(600, 24, 588, 364);
        // The smallest width gives way here: 300 less 12 on both sides is 276, and 200 - 24 - 12
        // is 164.
        QTest::newRow("tiny room clamps left to 12")
            << QSizeF(300, 200) << OptRect() << QSizeF(648, 600) << QRectF(12, 24, 276, 164);
    }
    void placement() {
        QFETCH(QSizeF, room);
        QFETCH(OptRect, opener);
        QFETCH(QSizeF, wanted);
        QFETCH(QRectF, expected);
        QCOMPARE(placeWindow(room, opener, wanted), expected);
    }

    void fitting_data() {
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<QRectF>("expected");
        const QSizeF room(1000, 700);
        QTest::newRow("inside stays") << QRectF(100, 50, 600, 400) << room << QRectF(100, 50, 600, 400);
        QTest::newRow("too small grows to 480 x 220")
            << QRectF(100, 50, 100, 50) << room << QRectF(100, 50, 480, 220);
        // The size stays and the position moves: x = 1000 - 600 = 400, y = 700 - 400 = 300.
        QTest::newRow("past the right and bottom is pulled in")
            << QRectF(800, 600, 600, 400) << room << QRectF(400, 300, 600, 400);
        QTest::newRow("left of the room") << QRectF(-50, -20, 600, 400) << room << QRectF(0, 0, 600, 400);
        // The size is cut to the room, which leaves 0, 0 as the one position that fits.
        QTest::newRow("larger than the room fills it")
            << QRectF(10, 10, 2000, 900) << room << QRectF(0, 0, 1000, 700);
        // The room wins over the minimum of 480 x 220, so a window is never larger than its room
        // in these rows.
        QTest::newRow("room below the minimum")
            << QRectF(0, 0, 100, 100) << QSizeF(300, 150) << QRectF(0, 0, 300, 150);
    }
    void fitting() {
        QFETCH(QRectF, rect);
        QFETCH(QSizeF, room);
        QFETCH(QRectF, expected);
        QCOMPARE(fitWindow(rect, room), expected);
    }

    void shownRectangle() {
        const QSizeF room(1000, 700);
        const QRectF free(900, 100, 300, 300);
        QCOMPARE(shownWindowRect(free, true, WindowDock::none, 0.5, room), QRectF(0, 0, 1000, 700));
        QCOMPARE(shownWindowRect(free, false, WindowDock::left, 0.5, room), QRectF(0, 0, 500, 700));
        // The share gives the width, 0.333 * 1000 = 333, and a right dock starts at 1000 - 333 =
        // 667.
        QCOMPARE(shownWindowRect(free, false, WindowDock::right, 0.333, room), QRectF(667, 0, 333, 700));
        // An undocked window is fitted too: width 300 grows to 480, then x moves from 900 to 1000
        // - 480 = 520. Height 300 is above the minimum and stays.
        QCOMPARE(shownWindowRect(free, false, WindowDock::none, 0.5, room), QRectF(520, 100, 480, 300));
    }

    void wantedSize() {
        const QSizeF room(1200, 700);
        WindowSpec plain{.kind = u"TILL_SESSION"_qs};
        WindowSpec share{.kind = u"SUPPLIERS"_qs, .heightShare = 0.85};
        QHash<QString, QSizeF> sizes{{u"LINES"_qs, QSizeF(700, 500)}};
        // 648 is 54 percent of 1200. The same share of 900 is 486, raised to 600, and of 2000 it
        // is 1080, lowered to 860.
        QCOMPARE(wantedWindowSize(plain, sizes, QSizeF(1200, 734), room), QSizeF(648, 600));
        QCOMPARE(wantedWindowSize(plain, sizes, QSizeF(900, 734), room), QSizeF(600, 600));
        QCOMPARE(wantedWindowSize(plain, sizes, QSizeF(2000, 734), room), QSizeF(860, 600));
        // The height share applies to the room, not to the third argument: 0.85 * 700 = 595.
        QCOMPARE(wantedWindowSize(share, sizes, QSizeF(1200, 734), room), QSizeF(648, 595));
        WindowSpec remembered{.kind = u"LINES"_qs, .heightShare = 0.85};
        // A stored size for the kind replaces both the computed width and the height share.
        QCOMPARE(wantedWindowSize(remembered, sizes, QSizeF(1200, 734), room), QSizeF(700, 500));
    }

    void storedSizes() {
        // A value that is not a pair, like the 5 of X, yields no entry.
        QHash<QString, QSizeF> read = readWindowSizes(u"{\"LINES\": [700, 500], \"X\": 5}"_qs);
        QCOMPARE(read.size(), 1);
        QCOMPARE(read.value(u"LINES"_qs), QSizeF(700, 500));
        // Text that does not parse and a top level that is no object both give an empty result.
        QVERIFY(readWindowSizes(u"not json"_qs).isEmpty());
        QVERIFY(readWindowSizes(u"[1, 2]"_qs).isEmpty());
        // A non-number in a pair ends the reading; what came before stays.
        read = readWindowSizes(u"{\"A\": [1, 2], \"B\": [\"x\", 2], \"C\": [3, 4]}"_qs);
        // C is a valid pair but comes after B, so it is not read.
        QCOMPARE(read.keys(), QList<QString>{u"A"_qs});
        // Written back in whole pixels.
        const QJsonObject written =
            QJsonDocument::fromJson(writeWindowSizes({{u"LINES"_qs, QSizeF(700.4, 499.6)}}).toUtf8())
                .object();
        QCOMPARE(written, QJsonObject({{u"LINES"_qs, QJsonArray({700, 500})}}));
    }

    void pinnedBoxes_data() {
        QTest::addColumn<QRectF>("shown");
        QTest::addColumn<QSizeF>("room");
        QTest::addColumn<QJsonObject>("box");
        // Each side is a share of the room rounded to four places: 100 / 1200 = 0.0833 and 50 /
        // 700 = 0.0714.
        QTest::newRow("four decimals")
            << QRectF(100, 50, 300, 200) << QSizeF(1200, 700)
            << QJsonObject{{"x", 0.0833}, {"y", 0.0714}, {"w", 0.25}, {"h", 0.2857}};
        // 400 / 1200 would be 0.3333, but with x at 0.75 just 0.25 is left.
        QTest::newRow("w at most 1 - x") << QRectF(900, 0, 400, 700) << QSizeF(1200, 700)
                                         << QJsonObject{{"x", 0.75}, {"y", 0.0}, {"w", 0.25}, {"h", 1.0}};
        // A room without area has no shares to compute, so all four members are zero.
        QTest::newRow("empty room gives zeros")
            << QRectF(10, 10, 20, 20) << QSizeF(0, 0)
            << QJsonObject{{"x", 0.0}, {"y", 0.0}, {"w", 0.0}, {"h", 0.0}};
    }
    void pinnedBoxes() {
        QFETCH(QRectF, shown);
        QFETCH(QSizeF, room);
        QFETCH(QJsonObject, box);
        QCOMPARE(recordBody(pinnedBox(shown, room)), box);
    }
};

TABRO_TEST(WindowGeometryTest)
#include "window_geometry_test.moc"
