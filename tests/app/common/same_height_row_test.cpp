// The equal-height row: equal widths, every child as tall as the tallest, and its column form.
#include "test_main.h"
#include "ui/common/same_height_row.h"

#include <QLabel>
#include <QTest>

namespace {
// Three tiles: two short boxes and a wrapped text that grows taller the narrower it stands.
struct Tiles {
    // Stands before row because members initialise in declaration order and row is built on its
    // address.
    QWidget host;
    SameHeightRow* row = new SameHeightRow(&host);
    QList<QWidget*> tiles;
    QLabel* text = nullptr;

    Tiles() {
        for (int i = 0; i < 2; ++i) {
            auto* box = new QWidget;
            box->setMinimumHeight(40);
            tiles.append(box);
        }
        text = new QLabel(QStringLiteral("Доля ушедших гостей от всех, кто сделал заказ до начала месяца, "
                                         "посчитанная сервером за выбранный месяц"));
        text->setWordWrap(true);
        // The text goes in the middle, so the tests can rely on tiles[1] being the text and
        // tiles[2] a box.
        tiles.insert(1, text);
        for (QWidget* tile : tiles)
            row->addWidget(tile);
    }
    void layOut(int width) {
        host.resize(width, 600);
        row->setGeometry(QRect(0, 0, width, 600));
    }
};
} // namespace

class SameHeightRowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void equalWidthsAndTheTallestHeight() {
        Tiles t;
        t.row->setColumnBelow(640, 12);
        t.layOut(700);
        // Two gaps of 16 make the 32; 668 / 3 is cut to 222, so the tiles start at 0, 238 and 476.
        const int w = (700 - 32) / 3;
        const int tallest = t.text->heightForWidth(w);
        // Were the text no taller than the boxes' 40, the checks below could not tell stretched
        // boxes from unstretched ones.
        QVERIFY(tallest > 40);
        QCOMPARE(t.row->heightForWidth(700), tallest);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(t.tiles[i]->geometry(), QRect(i * (w + 16), 0, w, tallest));
    }

    void aColumnBelowItsWidth() {
        Tiles t;
        t.row->setColumnBelow(640, 12);
        t.layOut(639);
        int y = 0;
        for (QWidget* tile : t.tiles) {
            const int own = tile == t.text ? t.text->heightForWidth(639) : 40;
            QCOMPARE(tile->geometry(), QRect(0, y, 639, own));
            y += own + 12;
        }
        // The loop adds a gap after the last tile too: with a text of height h, y ends at h + 116
        // while the column is h + 104 tall.
        QCOMPARE(t.row->heightForWidth(639), y - 12);
        // The bound itself still gives a row: widths of 202 put the third tile at 436.
        t.layOut(640);
        QCOMPARE(t.tiles[2]->geometry().x(), 2 * ((640 - 32) / 3 + 16));
    }

    void hiddenAndNoChildren() {
        Tiles t;
        t.tiles[2]->hide();
        t.layOut(700);
        // A hidden tile gives up its gap as well as its width: 684 / 2 leaves 342 for each of the
        // two shown.
        QCOMPARE(t.tiles[1]->geometry().width(), (700 - 16) / 2);
        QWidget empty;
        auto* row = new SameHeightRow(&empty);
        QCOMPARE(row->heightForWidth(500), 0);
        QCOMPARE(row->sizeHint(), QSize(0, 0));
    }
};

TABRO_TEST(SameHeightRowTest)
#include "same_height_row_test.moc"
