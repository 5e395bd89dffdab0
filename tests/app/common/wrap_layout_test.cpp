// The wrapping row: items flow onto further lines; one wider than the whole row takes the row
// (down to its own minimum) instead of standing past its edge.
#include "test_main.h"
#include "ui/common/wrap_layout.h"

#include <QTest>

namespace {
// Preferred and minimum width are set apart, so an item can ask for more than the row has and
// still state how far it may shrink.
class Hinted : public QWidget {
public:
    Hinted(int width, int least) : _width(width) { setMinimumSize(least, 40); }
    QSize sizeHint() const override { return {_width, 40}; }

private:
    int _width;
};
} // namespace

class WrapLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void itemsWrapAndAWideOneTakesTheRow_data() {
        QTest::addColumn<int>("rowWidth");
        QTest::addColumn<QList<int>>("hints");
        QTest::addColumn<QList<int>>("least");
        QTest::addColumn<QList<QRect>>("placed");
        // 100 + 8 + 100 = 208 fits in 300, and the second item starts at x = 100 + 8.
        QTest::newRow("both fit on a line") << 300 << QList<int>{100, 100} << QList<int>{40, 40}
                                            << QList<QRect>{{0, 0, 100, 40}, {108, 0, 100, 40}};
        // The same 208 exceeds 200, so the second item moves down to y = 40 + 8 = 48.
        QTest::newRow("the second wraps") << 200 << QList<int>{100, 100} << QList<int>{40, 40}
                                          << QList<QRect>{{0, 0, 100, 40}, {0, 48, 100, 40}};
        QTest::newRow("wider than the row: takes the row") << 302 << QList<int>{308} << QList<int>{40}
                                                           << QList<QRect>{{0, 0, 302, 40}};
        QTest::newRow("wide after another: wraps, then takes the row")
            << 302 << QList<int>{100, 411} << QList<int>{40, 40} << QList<QRect>{{0, 0, 100, 40}, {0, 48, 302, 40}};
        // The minimum of 350 wins over the row's 302, so this is the one row of the table where an
        // item ends past the edge.
        QTest::newRow("never below its own minimum") << 302 << QList<int>{411} << QList<int>{350}
                                                     << QList<QRect>{{0, 0, 350, 40}};
    }
    void itemsWrapAndAWideOneTakesTheRow() {
        QFETCH(int, rowWidth);
        QFETCH(QList<int>, hints);
        QFETCH(QList<int>, least);
        QFETCH(QList<QRect>, placed);
        QWidget host;
        auto* row = new WrapLayout(&host, 8);
        QList<QWidget*> items;
        for (qsizetype i = 0; i < hints.size(); ++i) {
            items << new Hinted(hints[i], least[i]);
            row->addWidget(items.last());
        }
        // The host is not shown, so the layout is driven by hand with this rectangle.
        row->setGeometry(QRect(0, 0, rowWidth, 200));
        for (qsizetype i = 0; i < items.size(); ++i)
            QCOMPARE(items[i]->geometry(), placed[i]);
        // QRect::bottom() is the last row of pixels inside, hence the + 1: a second line at y = 48
        // ends at 87 and needs a height of 88.
        QCOMPARE(row->heightForWidth(rowWidth), placed.last().bottom() + 1);
    }
};

TABRO_TEST(WrapLayoutTest)
#include "wrap_layout_test.moc"
