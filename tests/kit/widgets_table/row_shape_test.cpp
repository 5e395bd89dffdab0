// The standard row painted from its shape: texts cut with an ellipsis and whole in the tooltip,
// never below the smallest text; chips, tone and selection in the theme's colours; the height
// from the shape's lines alone, or from the wrapped texts where a row asks; taps and headings as a
// list's rows.
#include "test_main.h"

#include "theme/tabro_theme.h"
#include "widgets/kit_widget.h"
#include "widgets/painted_text.h"
#include "widgets/row_shape.h"

#include <QHelpEvent>
#include <QImage>
#include <QScrollArea>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
struct Row {
    QString key;
    TabroRowShape shape;
};

using Rows = TabroShapedRows<Row>;

// The list alone in a page of a fixed width, shown.
struct Page {
    QScrollArea area;
    Rows* rows;
    explicit Page(std::vector<Row> fixture) {
        area.setWidgetResizable(true);
        area.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        area.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->addStretch();
        rows = new Rows([](const Row& row) { return row.shape; });
        rows->setRows(std::move(fixture));
        column->insertWidget(0, rows);
        area.setWidget(body);
        area.resize(320, 600);
        area.show();
        exposed = QTest::qWaitForWindowExposed(&area);
    }
    bool exposed = false;
};

bool holdsColour(const QImage& image, const QRect& box, const QColor& colour) {
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x)
            if (image.pixelColor(x, y) == colour)
                return true;
    return false;
}

// Rows that keep their selection themselves, in the caller's own list kind.
struct Pick {
    QString key;
    QString title;
    bool heading = false;
    bool selected = false;
    QString note{};
};

const QString kLong = u"Инвентаризация склада кухни и бара за декабрь, второй этаж"_qs;
} // namespace

class RowShapeTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tabroRegisterFonts(); }

    // What a reviewer reads in the painted rows: a long title cut with an ellipsis and whole in
    // the tooltip, a short one whole and without a tooltip, nothing drawn below the smallest size;
    // the chips in their tones, the tone's fill and the selection's.
    void paintsTheShape() {
        int taps = 0;
        Page page({
            {"day", {.heading = true, .title = u"20 декабря"_qs, .subtitle = u"3 смены"_qs}},
            {"long", {.title = kLong, .subtitle = u"Кухня"_qs, .onTap = [&taps] { ++taps; }}},
            {"chips",
             {.title = u"Смена № 2"_qs,
              .chips = {{u"Не принята"_qs, TabroStatus::problem}, {u"Касса"_qs, TabroStatus::success}}}},
            {"tone", {.title = u"Просрочено"_qs, .tone = TabroStatus::attention}},
            {"chosen", {.title = u"Выбрана"_qs, .value = u"1\u00a0200\u00a0₸"_qs, .selected = true}},
        });
        QVERIFY(page.exposed);
        Rows& rows = *page.rows;
        const TabroTheme& theme = TabroTheme::of(&rows);

        std::vector<TabroDrawnText> drawn;
        const TabroTextWatcher before =
            tabroWatchDrawnText([&drawn](const TabroDrawnText& text) { drawn.push_back(text); });
        const QImage image = rows.grab().toImage();
        tabroWatchDrawnText(before);

        const auto drawnOf = [&drawn](const QString& text) -> const TabroDrawnText* {
            for (const TabroDrawnText& each : drawn)
                if (each.text == text)
                    return &each;
            return nullptr;
        };
        for (const TabroDrawnText& text : drawn)
            QVERIFY2(text.pixelSize >= kTabroSmallestText, qPrintable(text.text));
        QVERIFY(drawnOf(kLong) && drawnOf(kLong)->elided);
        for (const QString& whole : {u"20 декабря"_qs, u"3 смены"_qs, u"Кухня"_qs, u"Смена № 2"_qs})
            QVERIFY2(drawnOf(whole) && drawnOf(whole)->whole, qPrintable(whole));

        const int width = rows.width();
        QCOMPARE(TabroRowShapes::tooltip(rows.shape(1), width), kLong + u"\nКухня"_qs);
        QCOMPARE(TabroRowShapes::tooltip(rows.shape(2), width), QString());
        QHelpEvent help(QEvent::ToolTip, rows.rowRect(1).center(), rows.mapToGlobal(rows.rowRect(1).center()));
        QApplication::sendEvent(&rows, &help);
        QTRY_COMPARE(QToolTip::text(), kLong + u"\nКухня"_qs);
        QToolTip::hideText();

        const QRect chips = rows.rowRect(2).adjusted(width / 2, 0, 0, 0);
        QVERIFY(holdsColour(image, chips, theme.status(TabroStatus::problem).background));
        QVERIFY(holdsColour(image, chips, theme.status(TabroStatus::success).background));
        QVERIFY(!holdsColour(image, rows.rowRect(1), theme.status(TabroStatus::problem).background));
        const auto inside = [&rows](int row) {
            const QRect box = rows.rowRect(row);
            return QPoint(box.left() + 6, box.center().y());
        };
        QCOMPARE(image.pixelColor(inside(3)), theme.status(TabroStatus::attention).background);
        QCOMPARE(image.pixelColor(QPoint(rows.rowRect(4).center().x(), rows.rowRect(4).top() + 4)),
                 theme.palette.soft);

        QCOMPARE(TabroRowShapes::spoken(rows.shape(2)), u"Смена № 2, Не принята, Касса"_qs);
        QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(1).center());
        QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(0).center());
        QCOMPARE(taps, 1);
    }

    // A row is as tall as its lines, however long their texts: cutting a text keeps the row's
    // height, each muted line adds one, a heading is one line of its own; an amount over a chip
    // makes its own room.
    void heightComesFromTheLines() {
        const auto at = [](const TabroRowShape& shape) { return TabroRowShapes::height(shape, 320); };
        const int one = at({.title = u"Смена"_qs});
        QCOMPARE(one, TabroRowShapes::minimumHeight);
        QCOMPARE(at({.title = kLong}), one);
        const int two = at({.title = u"Смена"_qs, .subtitle = u"08:00-14:00"_qs});
        const int three = at({.title = u"Смена"_qs, .subtitle = u"08:00-14:00\nИванова А."_qs});
        QCOMPARE(at({.title = kLong, .subtitle = kLong + u"\n"_qs + kLong}), three);
        QVERIFY(two >= one);
        QVERIFY(three > two);
        const int step = three - two;
        QCOMPARE(at({.title = u"Смена"_qs, .subtitle = u"a\nb\nc"_qs}), three + step);
        QCOMPARE(at({.heading = true, .title = kLong, .subtitle = kLong}), TabroRowShapes::headingHeight);
        QVERIFY(at({.title = u"Смена"_qs, .value = u"1\u00a0200\u00a0₸"_qs, .chips = {{u"Принята"_qs}}}) > one);
        // A row that wraps its texts grows by their lines instead, and nothing is cut.
        const TabroRowShape wrapped{.title = kLong, .subtitle = u"08:00-14:00"_qs, .wrap = true};
        QVERIFY(at(wrapped) > two);
        QCOMPARE(at({.title = u"Смена"_qs, .subtitle = u"08:00-14:00"_qs, .wrap = true}), two);
        QCOMPARE(TabroRowShapes::tooltip(wrapped, 320), QString());

        // The list's rows stand at those heights.
        Page page({{"a", {.title = kLong}}, {"b", {.title = u"Смена"_qs, .subtitle = u"x\ny"_qs}}});
        QVERIFY(page.exposed);
        QCOMPARE(page.rows->rowRect("a").height(), one);
        QCOMPARE(page.rows->rowRect("b").height(), three);
        QCOMPARE(page.rows->height(), one + three);
    }

    // A list at a larger text scale lays its rows out in larger texts: a row of three lines
    // stands taller, and a row measured at one scale is not taken for the other's.
    void rowsFollowTheListsTextScale() {
        const TabroRowShape three{.title = u"Смена"_qs, .subtitle = u"08:00-14:00\nИванова А."_qs};
        TabroRowShape larger = three;
        larger.textScale = 1.5;
        QVERIFY(TabroRowShapes::height(larger, 320) > TabroRowShapes::height(three, 320));
        QVERIFY(TabroRowShapes::measureKey(larger) != TabroRowShapes::measureKey(three));

        Page plain({{"a", three}});
        QScrollArea scaled;
        tabroSetTextScale(&scaled, 1.5);
        auto* rows = new Rows([](const Row& row) { return row.shape; });
        rows->setRows({{"a", three}});
        scaled.setWidget(rows);
        scaled.setWidgetResizable(true);
        scaled.resize(320, 600);
        scaled.show();
        QVERIFY(plain.exposed && QTest::qWaitForWindowExposed(&scaled));
        QCOMPARE(rows->rowRect("a").height(), TabroRowShapes::height(larger, rows->width()));
        QVERIFY(rows->rowRect("a").height() > plain.rows->rowRect("a").height());
    }

    // Amounts lined up in one column: rows given the column's width leave their texts the same
    // room whatever their own value, and a wrapping row measures its texts in that room; a
    // struck value is drawn crossed; a heading's value stands whole at the right, its title
    // cut before it.
    void valuesStandInAColumn() {
        const QString total = u"12\u00a0500\u00a0000\u00a0₸"_qs;
        Page page({
            {"day", {.heading = true, .title = kLong, .value = total}},
            {"small", {.title = u"Приход"_qs, .value = u"1\u00a0₸"_qs, .trailing = 140}},
            {"large", {.title = u"Приход"_qs, .value = total, .trailing = 140}},
            {"own", {.title = u"Приход"_qs, .value = u"1\u00a0₸"_qs}},
            {"struck", {.title = u"Приход"_qs, .value = total, .valueStruck = true, .trailing = 140}},
        });
        QVERIFY(page.exposed);
        Rows& rows = *page.rows;
        std::vector<TabroDrawnText> drawn;
        const TabroTextWatcher before =
            tabroWatchDrawnText([&drawn](const TabroDrawnText& text) { drawn.push_back(text); });
        const QImage image = rows.grab().toImage();
        tabroWatchDrawnText(before);
        const auto drawnIn = [&](const QString& text, int row) -> const TabroDrawnText* {
            for (const TabroDrawnText& each : drawn)
                if (each.text == text && rows.rowRect(row).contains(each.box.center().toPoint()))
                    return &each;
            return nullptr;
        };

        const TabroDrawnText* title = drawnIn(kLong, 0);
        const TabroDrawnText* value = drawnIn(total, 0);
        QVERIFY(title && title->elided);
        QVERIFY(value && value->whole);
        QVERIFY(value->box.right() >= rows.width() - 12);
        QVERIFY(title->box.right() < value->box.right() - value->width);

        const TabroDrawnText* small = drawnIn(u"Приход"_qs, 1);
        const TabroDrawnText* large = drawnIn(u"Приход"_qs, 2);
        const TabroDrawnText* own = drawnIn(u"Приход"_qs, 3);
        QVERIFY(small && large && own);
        QCOMPARE(small->box.width(), large->box.width());
        QVERIFY(own->box.width() > small->box.width());
        const int width = rows.width();
        const TabroRowShape wrapped{.title = kLong, .value = u"1\u00a0₸"_qs, .wrap = true};
        TabroRowShape column = wrapped;
        column.trailing = 200;
        QVERIFY(TabroRowShapes::height(column, width) > TabroRowShapes::height(wrapped, width));
        QVERIFY(TabroRowShapes::measureKey(column) != TabroRowShapes::measureKey(wrapped));

        const auto valueArea = [&](int row) {
            const QRect box = rows.rowRect(row);
            return image.copy(QRect(box.right() - 150, box.top(), 150, box.height()));
        };
        QVERIFY(valueArea(4) != valueArea(2));
        QCOMPARE(valueArea(2).size(), valueArea(4).size());
    }

    // A list that asks for dividers draws a rule under each row but the last and the headings;
    // one that does not draws none.
    void dividersStandBetweenRows() {
        Page page({{"day", {.heading = true, .title = u"20 декабря"_qs}},
                   {"a", {.title = u"Приход"_qs}},
                   {"b", {.title = u"Расход"_qs, .selected = true}},
                   {"c", {.title = u"Перевод"_qs}}});
        QVERIFY(page.exposed);
        Rows& rows = *page.rows;
        const QColor divider = TabroTheme::of(&rows).neutrals.divider;
        const auto ruled = [&rows, &divider](const QImage& image, int row) {
            const QRect box = rows.rowRect(row);
            return image.pixelColor(box.center().x(), box.bottom()) == divider;
        };
        const QImage plain = rows.grab().toImage();
        for (int row = 0; row < 4; ++row)
            QVERIFY2(!ruled(plain, row), qPrintable(QString::number(row)));
        rows.setDividers(true);
        const QImage image = rows.grab().toImage();
        QVERIFY(!ruled(image, 0));
        QVERIFY(ruled(image, 1));
        QVERIFY(ruled(image, 2));
        QVERIFY(!ruled(image, 3));
    }

    // A selection moved in place repaints the rows it leaves and reaches, never a heading, and
    // keeps every row where it stood; a row changed in place to another height moves those after
    // it; the list's one tap is handed the row pressed.
    void selectionMovesInPlace() {
        QStringList tapped;
        TabroShapedRows<Pick, QList<Pick>> rows(
            [](const Pick& pick) {
                return TabroRowShape{
                    .heading = pick.heading, .title = pick.title, .subtitle = pick.note, .selected = pick.selected};
            },
            [&tapped](const Pick& pick) { tapped << pick.key; });
        rows.setRows({{"day", u"20 декабря"_qs, true}, {"a", u"Приход"_qs}, {"b", u"Расход"_qs, false, true}});
        rows.resize(320, rows.heightForWidth(320));
        rows.show();
        QVERIFY(QTest::qWaitForWindowExposed(&rows));
        const TabroTheme& theme = TabroTheme::of(&rows);
        const auto soft = [&](const QImage& image, const QString& key) {
            const QRect box = rows.rowRect(key);
            return image.pixelColor(QPoint(box.center().x(), box.top() + 4)) == theme.palette.soft;
        };
        const QImage before = rows.grab().toImage();
        QVERIFY(soft(before, "b") && !soft(before, "a"));
        const QList<QRect> boxes{rows.rowRect("day"), rows.rowRect("a"), rows.rowRect("b")};

        rows.select([](const Pick& pick) { return pick.key != "b"; });
        const QImage after = rows.grab().toImage();
        QVERIFY(soft(after, "a") && !soft(after, "b") && !soft(after, "day"));
        QVERIFY(!rows.rows()[0].selected && rows.rows()[1].selected && !rows.rows()[2].selected);
        QVERIFY(rows.shape(1).selected && !rows.shape(2).selected);
        QCOMPARE((QList<QRect>{rows.rowRect("day"), rows.rowRect("a"), rows.rowRect("b")}), boxes);

        rows.changeRow(1, [](Pick& pick) { pick.note = u"Касса\nСейф"_qs; });
        QCOMPARE(rows.shape(1).subtitle, u"Касса\nСейф"_qs);
        const int grown = rows.rowRect("a").height() - boxes[1].height();
        QVERIFY(grown > 0);
        QCOMPARE(rows.rowRect("b").top(), boxes[2].top() + grown);

        // The list's one tap takes every row but a heading.
        for (const char* key : {"day", "a", "b"})
            QTest::mouseClick(&rows, Qt::LeftButton, {}, rows.rowRect(key).center());
        QCOMPARE(tapped, (QStringList{"a", "b"}));
    }
};

TABRO_TEST(RowShapeTest)
#include "row_shape_test.moc"
