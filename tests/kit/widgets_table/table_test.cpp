// The table's widths and group runs are exact arithmetic callers rely on; its lines must be
// painted only where they are seen, and taps and menus must reach the row under the pointer.
#include "test_main.h"

#include "theme/tabro_theme.h"
#include "theme/tabro_theme_data.h"
#include "widgets/table.h"
#include "widgets/workspace.h"

#include <QApplication>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <set>

namespace {
TabroTableColumn col(const char* caption, double share, const char* group = "", std::optional<int> width = std::nullopt) {
    return {QString::fromUtf8(caption), share, QString::fromUtf8(group), false, width};
}

std::vector<TabroTableRow> manyRows(int n, std::vector<int>* taps = nullptr) {
    std::vector<TabroTableRow> rows(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        rows[size_t(i)].cells = {QStringLiteral("Строка %1").arg(i), QString::number(i * 7)};
        rows[size_t(i)].key = QStringLiteral("row-%1").arg(i);
        if (taps)
            rows[size_t(i)].onTap = [taps, i] { taps->push_back(i); };
    }
    return rows;
}
} // namespace

class TableTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { tabroRegisterFonts(); }

    void widthsAndGroupRuns() {
        // A, B in "X", C alone, D in "X" again: three runs.
        const std::vector<TabroTableColumn> cols{col("A", 1, "X"), col("B", 1, "X"), col("C", 2), col("D", 0.5, "X", 80)};
        const auto w = TabroTable::columnWidths(cols, 1000, 10);
        // Free width 1000 - 30 - 80 = 890 shared 100 : 100 : 200.
        QCOMPARE(w, (std::vector<double>{222.5, 222.5, 445, 80}));
        const auto runs = TabroTable::groupRuns(cols, 1000, 10);
        QCOMPARE(runs.size(), size_t(3));
        QCOMPARE(runs[0].group, QStringLiteral("X"));
        QCOMPARE(runs[0].columnCount, 2);
        QCOMPARE(runs[0].width, 455.0);
        QVERIFY(runs[1].group.isEmpty());
        QCOMPARE(runs[2].group, QStringLiteral("X"));
        QCOMPARE(runs[2].width, 80.0);
        // All fixed: nothing is divided by the zero total weight.
        const std::vector<TabroTableColumn> fixed{col("A", 1, "", 50), col("B", 1, "", 70)};
        QCOMPARE(TabroTable::columnWidths(fixed, 300, 10), (std::vector<double>{50, 70}));
        // Too narrow: the free width is 0, never negative.
        QCOMPARE(TabroTable::columnWidths({col("A", 1), col("B", 1, "", 100)}, 50, 10), (std::vector<double>{0, 100}));
    }

    void groupRowOnlyWithGroups() {
        TabroTable plain({{col("A", 1), col("B", 1)}, {}, 10});
        QCOMPARE(plain.groupHeight(), 0);
        TabroTable grouped({{col("A", 1, "X"), col("B", 1)}, {}, 10});
        QVERIFY(grouped.groupHeight() > 0);
    }

    void denseLines() {
        TabroTable outside({{col("A", 1)}, manyRows(3), 10});
        QCOMPARE(outside.linePitch(), 46);
        QCOMPARE(outside.cellTextSize(), 14.0);
        TabroDense dense(true);
        auto* inside = new TabroTable({{col("A", 1)}, manyRows(3), 10});
        dense.setChild(inside);
        QCOMPARE(inside->linePitch(), 30);
        QCOMPARE(inside->cellTextSize(), 13.0);
    }

    void paintsOnlyTheLinesInView() {
        TabroTable table({{col("Название", 2), col("Сумма", 1)}, manyRows(50000), 10});
        table.resize(600, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.viewport()->repaint();
        auto [first, last] = table.lastPainted();
        QCOMPARE(first, 0);
        QVERIFY(last - first < 12);
        auto* bar = table.verticalScrollBar();
        bar->setValue(bar->maximum());
        table.viewport()->repaint();
        std::tie(first, last) = table.lastPainted();
        QCOMPARE(last, 49999);
        QVERIFY(last - first < 12);
        QCOMPARE(table.rowAt(table.lineRect(49999).center()), 49999);
    }

    // Rows given by a function are made when first painted or pressed, once each; the lines keep
    // the second line they were told of.
    void madeRowsOnlyWhenNeeded() {
        std::vector<int> made;
        int tapped = -1;
        TabroTable table({.columns = {col("Название", 2), col("Сумма", 1)},
                          .spacing = 10,
                          .rowCount = 50000,
                          .makeRow =
                              [&](int r) {
                                  made.push_back(r);
                                  return TabroTableRow{.cells = {QString::number(r), u"1"_qs},
                                                       .onTap = [&tapped, r] { tapped = r; },
                                                       .styles = {{.detail = u"вторая"_qs}}};
                              },
                          .twoLines = true});
        table.resize(600, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.viewport()->repaint();
        QVERIFY(!made.empty() && made.size() < 15);
        QCOMPARE(table.linePitch(), TabroTable({{col("A", 1)}, {{.cells = {"a"}, .styles = {{.detail = "b"}}}}, 10}).linePitch());
        const size_t painted = made.size();
        table.viewport()->repaint();
        QCOMPARE(made.size(), painted);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, table.lineRect(3).center());
        QCOMPARE(tapped, 3);
        QCOMPARE(table.row(49999).cells.first(), u"49999"_qs);
        QCOMPARE(made.size(), painted + 1);
    }

    // One made row changed in place: only it is made again, with what it holds now, and the
    // others stay as they were made; an index outside the rows changes nothing.
    void oneRowChangedInPlace() {
        std::map<int, int> made;
        std::set<int> ticked;
        TabroTable table({.columns = {{.share = 0.5, .tick = true}, col("A", 2)},
                          .rowCount = 200,
                          .makeRow = [&](int r) {
                              ++made[r];
                              return TabroTableRow{.cells = {QString(), QString::number(r)},
                                                   .ticked = ticked.count(r) > 0,
                                                   .onTick = [](bool) {}};
                          }});
        table.resize(500, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        table.viewport()->repaint();
        const std::map<int, int> before = made;
        QVERIFY(before.count(2) && before.size() < 20);
        ticked.insert(2);
        table.rowChanged(2);
        table.rowChanged(-1);
        table.rowChanged(200);
        table.viewport()->repaint();
        QVERIFY(table.row(2).ticked);
        for (const auto& [row, times] : made)
            QCOMPARE(times, row == 2 ? 2 : 1);
        QCOMPARE(made.size(), before.size());
    }

    // A badge over a second line (a journal's "Ошибка" over its source) leaves clear rows of
    // pixels between its pill and the detail's letters.
    void aBadgeKeepsClearOfItsDetail() {
        TabroTable table({{col("Результат", 1)},
                          {{.cells = {u"Отклонено"_qs},
                            .styles = {{.detail = u"Бэк-офис · Касса 1"_qs, .badge = TabroStatus::attention}}}},
                          10});
        table.resize(300, 200);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QImage picture = table.viewport()->grab().toImage();
        const TabroTheme& t = TabroTheme::of(&table);
        const QColor fill = t.status(TabroStatus::attention).background;
        const QRect line = table.lineRect(0);
        int pillBottom = -1;
        int detailTop = -1;
        for (int y = line.top(); y <= line.bottom(); ++y) {
            bool pill = false;
            bool ink = false;
            for (int x = 0; x < picture.width(); ++x) {
                const QColor c = picture.pixelColor(x, y);
                pill = pill || c.rgb() == fill.rgb();
                // The detail's muted letters: darker than the surface, not the pill's fill.
                ink = ink || (c.rgb() != fill.rgb() && qGray(c.rgb()) < qGray(t.neutrals.surface.rgb()) - 60);
            }
            if (pill)
                pillBottom = y;
            else if (ink && pillBottom >= 0 && detailTop < 0)
                detailTop = y;
        }
        QVERIFY(pillBottom >= 0 && detailTop >= 0);
        // Four clear rows at least: the pill fills its whole line, so less reads as touching.
        QVERIFY2(detailTop - pillBottom - 1 >= 4, qPrintable(u"pill ends at %1, the detail starts at %2"_qs.arg(pillBottom).arg(detailTop)));
    }

    void tapsMenusAndKeys() {
        std::vector<int> taps;
        auto rows = manyRows(20, &taps);
        QPoint menuAt;
        int menuRow = -1;
        rows[3].onMenu = [&](QPoint p) {
            menuAt = p;
            menuRow = 3;
        };
        rows[4].onTap = nullptr;
        TabroTable table({{col("A", 1), col("B", 1)}, rows, 10});
        table.resize(500, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QWidget* vp = table.viewport();
        QTest::mouseClick(vp, Qt::LeftButton, {}, table.lineRect(2).center());
        QTest::mouseClick(vp, Qt::LeftButton, {}, table.lineRect(4).center());  // no onTap: nothing
        QTest::mouseClick(vp, Qt::RightButton, {}, table.lineRect(3).center());
        QCOMPARE(taps, std::vector<int>{2});
        QCOMPARE(menuRow, 3);
        QCOMPARE(menuAt, vp->mapToGlobal(table.lineRect(3).center()));
        // Keyboard: the focus line moves with the arrows and Enter taps it.
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(taps, (std::vector<int>{2, 5}));  // from row 4, the last one clicked
        // The page and end keys move the focus line too, and a reader hears the focused line.
        QTest::keyClick(&table, Qt::Key_End);
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(taps.back(), 19);
        QCOMPARE(table.accessibleName(), u"Строка 19, 133"_qs);
        QTest::keyClick(&table, Qt::Key_PageUp);
        QVERIFY(table.lineRect(19 - std::max(1, table.viewport()->height() / table.linePitch())).intersects(table.viewport()->rect()));
        QTest::keyClick(&table, Qt::Key_Home);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(taps.back(), 0);
        QCOMPARE(table.accessibleName(), u"Строка 0, 0"_qs);
        QCOMPARE(table.verticalScrollBar()->value(), 0);
    }

    // A table as tall as its rows in a page that scrolls: the keys page by what the page shows
    // and bring the focus line into the page's view.
    void keysScrollThePageAround() {
        std::vector<int> taps;
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        TabroTable::Params params{{col("A", 1), col("B", 1)}, manyRows(40, &taps), 10};
        params.fitRows = true;
        auto* table = new TabroTable(std::move(params));
        column->addWidget(table);
        area.setWidget(body);
        area.resize(500, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        table->setFocus();
        QTest::keyClick(table, Qt::Key_End);
        QCOMPARE(table->accessibleName(), u"Строка 39, 273"_qs);
        const auto seen = [&] { return QRect(table->viewport()->mapFrom(area.viewport(), QPoint(0, 0)), area.viewport()->size()); };
        QVERIFY(seen().contains(table->lineRect(39).center()));
        QTest::keyClick(table, Qt::Key_PageUp);
        const int row = 39 - area.viewport()->height() / table->linePitch();
        QCOMPARE(table->accessibleName(), QStringLiteral("Строка %1, %2").arg(row).arg(row * 7));
        QTest::keyClick(table, Qt::Key_Home);
        QVERIFY(seen().contains(table->lineRect(0).center()));
        QTest::keyClick(table, Qt::Key_Return);
        QCOMPARE(taps, std::vector<int>{0});
    }

    // Rows appended at the end: the rows made stay made (none is made anew), the page keeps its
    // scroll, the keys' row stays and reads the same; only the new rows in view are made.
    void appendedRowsKeepThePage() {
        std::map<int, int> made; // times each row was made
        const auto maker = [&made](int r) {
            ++made[r];
            return TabroTableRow{.cells = {QStringLiteral("Строка %1").arg(r), QString::number(r)},
                                 .key = QStringLiteral("row-%1").arg(r)};
        };
        QScrollArea area;
        area.setWidgetResizable(true);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        auto* table = new TabroTable({.columns = {col("A", 2), col("B", 1)}, .fitRows = true, .rowCount = 50, .makeRow = maker});
        column->addWidget(table);
        area.setWidget(body);
        area.resize(500, 300);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        QScrollBar* bar = area.verticalScrollBar();
        QTRY_VERIFY(bar->maximum() > 0);
        table->setFocus();
        QTest::keyClick(table, Qt::Key_End); // the last row, scrolled into the page's view
        QTRY_VERIFY(bar->value() > 0);
        const int at = bar->value();
        const QString spoken = table->accessibleName();
        QCOMPARE(spoken, u"Строка 49, 49"_qs);
        const TabroTableRow* kept = &table->row(49);
        const int height = table->height();
        table->appendRows(80, maker);
        QTRY_COMPARE(table->height(), height + 30 * table->linePitch());
        QCOMPARE(bar->value(), at);
        QCOMPARE(&table->row(49), kept);
        QCOMPARE(table->accessibleName(), spoken);
        table->viewport()->repaint();
        QVERIFY(std::all_of(made.begin(), made.end(), [](const auto& each) { return each.second == 1; }));
        QCOMPARE(made.count(79), size_t(0)); // out of view: not made yet
        QTest::keyClick(table, Qt::Key_Down);
        QCOMPARE(table->accessibleName(), u"Строка 50, 50"_qs);
        // Plain rows alike: the rows before stay, a second line among the new ones counts.
        TabroDense dense(true);
        auto* plain = new TabroTable({.columns = {col("A", 1)}, .rows = manyRows(3)});
        dense.setChild(plain);
        const int pitch = plain->linePitch();
        plain->appendRows({TabroTableRow{.cells = {u"новая"_qs}, .styles = {{.detail = u"вторая"_qs}}}});
        QCOMPARE(plain->rowCount(), 4);
        QCOMPARE(plain->row(0).cells.first(), u"Строка 0"_qs);
        QVERIFY(plain->linePitch() > pitch);
    }

    // A cell's pressable parts: found by key like a control, pressed by mouse and by keys apart
    // from the row's tap, named for a reader, tipped; one without its callback does nothing.
    // A badge of an icon alone is the row's mark at the cell's right end: 18 px, in the muted
    // colour, found by its key; a press on it is the row's, and the keys pass it by.
    void iconBadgeIsTheRowsMark() {
        std::vector<int> taps;
        auto rows = manyRows(3, &taps);
        for (int i = 0; i < 3; ++i) {
            rows[size_t(i)].styles.resize(1);
            rows[size_t(i)].styles[0].parts = {{.key = QStringLiteral("chevron-%1").arg(i),
                                                .kind = TabroPartKind::badge,
                                                .icon = TabroIcon::named(u"chevron_right"),
                                                .tone = TabroStatus::neutral}};
        }
        TabroTable table({{col("Название", 2), col("Сумма", 1)}, rows, 10});
        table.resize(600, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const auto mark = table.part(u"chevron-1"_qs);
        QVERIFY(mark);
        QCOMPARE(mark->box.size(), QSize(18, 18));
        QVERIFY(!mark->enabled);
        // At the right end of the first cell, past its text.
        QVERIFY(table.lineRect(1).contains(mark->box));
        QVERIFY(mark->box.left() > table.lineRect(1).left() + 100);
        // Painted: some of its pixels are the muted colour's, none of a pill's fill.
        const QImage picture = table.viewport()->grab().toImage();
        const QColor muted = TabroTheme::of().neutrals.muted;
        const auto near = [](const QColor& a, const QColor& b) {
            return std::abs(a.red() - b.red()) < 12 && std::abs(a.green() - b.green()) < 12 &&
                   std::abs(a.blue() - b.blue()) < 12;
        };
        bool inked = false;
        for (int x = mark->box.left(); x <= mark->box.right(); ++x)
            for (int y = mark->box.top(); y <= mark->box.bottom(); ++y)
                inked = inked || near(picture.pixelColor(x, y), muted);
        QVERIFY(inked);
        QTest::mouseClick(table.viewport(), Qt::LeftButton, {}, mark->box.center());
        QCOMPARE(taps, std::vector<int>{1});
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_Right);
        QVERIFY(!table.accessibleName().isEmpty());
        QVERIFY(!table.accessibleName().contains(u"chevron"_qs));
    }

    void pressableParts() {
        std::vector<QString> pressed;
        std::vector<int> taps;
        auto rows = manyRows(30, &taps);
        for (int i = 0; i < 30; ++i) {
            auto& style = rows[size_t(i)].styles;
            style.resize(2);
            style[0].mark = TabroIcon::named(u"check_circle");
            style[0].markTone = TabroStatus::success;
            style[1].parts = {
                {.key = QStringLiteral("open-%1").arg(i), .text = u"Открыть"_qs, .tooltip = u"Открыть чек"_qs,
                 .onPress = [&pressed, i] { pressed.push_back(QStringLiteral("open-%1").arg(i)); }},
                {.key = QStringLiteral("repeat-%1").arg(i), .kind = TabroPartKind::button,
                 .icon = TabroIcon::named(u"replay"), .tooltip = u"Повторить"_qs,
                 .accessibleName = QStringLiteral("Повторить заказ %1").arg(i),
                 .onPress = i == 7 ? std::function<void()>{}
                                   : [&pressed, i] { pressed.push_back(QStringLiteral("repeat-%1").arg(i)); }}};
        }
        TabroTable table({{col("Название", 2), col("Действия", 2)}, rows, 10});
        table.resize(700, 400);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QWidget* vp = table.viewport();

        const auto repeat = table.part(u"repeat-3"_qs);
        QVERIFY(repeat);
        QCOMPARE(repeat->row, 3);
        QVERIFY(table.lineRect(3).contains(repeat->box));
        QCOMPARE(repeat->accessibleName, u"Повторить заказ 3"_qs);
        QCOMPARE(repeat->tooltip, u"Повторить"_qs);
        QVERIFY(repeat->enabled);
        QCOMPARE(table.part(u"open-3"_qs)->accessibleName, u"Открыть"_qs);
        QVERIFY(!table.part(u"repeat-99"_qs));
        const auto open = table.part(u"open-3"_qs);
        QVERIFY(open->box.right() < repeat->box.left());

        // The mouse: the part's own press, never the row's tap.
        QTest::mouseClick(vp, Qt::LeftButton, {}, repeat->box.center());
        QCOMPARE(pressed, std::vector<QString>{u"repeat-3"_qs});
        QVERIFY(taps.empty());
        // Pressed on a part and let go off it: nothing.
        QTest::mousePress(vp, Qt::LeftButton, {}, open->box.center());
        QTest::mouseRelease(vp, Qt::LeftButton, {}, table.lineRect(3).topLeft() + QPoint(20, 5));
        QCOMPARE(pressed.size(), size_t(1));
        QVERIFY(taps.empty());
        // Without its callback the part is shown but does nothing, and neither does the row.
        const auto idle = table.part(u"repeat-7"_qs);
        QVERIFY(idle && !idle->enabled);
        QTest::mouseClick(vp, Qt::LeftButton, {}, idle->box.center());
        QCOMPARE(pressed.size(), size_t(1));
        QVERIFY(taps.empty());

        // The keys: Right walks the row's parts, Enter presses the one reached, a reader hears it.
        table.setFocus();
        QTest::keyClick(&table, Qt::Key_Down); // row 8
        QTest::keyClick(&table, Qt::Key_Right);
        QCOMPARE(table.accessibleName(), u"Открыть"_qs);
        QTest::keyClick(&table, Qt::Key_Right);
        QCOMPARE(table.accessibleName(), u"Повторить заказ 8"_qs);
        QTest::keyClick(&table, Qt::Key_Right); // stays on the last
        QTest::keyClick(&table, Qt::Key_Return);
        QCOMPARE(pressed.back(), u"repeat-8"_qs);
        QVERIFY(taps.empty());
        // Left past the first is the row again; another row starts from the row.
        QTest::keyClick(&table, Qt::Key_Left);
        QTest::keyClick(&table, Qt::Key_Left);
        QCOMPARE(table.accessibleName(), u"Строка 8, 56"_qs);
        QTest::keyClick(&table, Qt::Key_Right);
        QTest::keyClick(&table, Qt::Key_Down);
        QTest::keyClick(&table, Qt::Key_Space);
        QCOMPARE(taps, std::vector<int>{9});
        QCOMPARE(pressed.size(), size_t(2));

        // The tooltip of the part under the pointer.
        QHelpEvent help(QEvent::ToolTip, open->box.center(), vp->mapToGlobal(open->box.center()));
        QApplication::sendEvent(vp, &help);
        QTRY_COMPARE(QToolTip::text(), u"Открыть чек"_qs);
        QToolTip::hideText();

        // A scrolled table finds its parts where they stand now.
        table.scrollToRow(29);
        const auto last = table.part(u"open-29"_qs);
        QVERIFY(vp->rect().contains(last->box));
        QTest::mouseClick(vp, Qt::LeftButton, {}, last->box.center());
        QCOMPARE(pressed.back(), u"open-29"_qs);
    }

    void selectedWinsOverHighlighted() {
        TabroTheme::setCurrent(TabroTheme::light(BrandPalette::compute(QColor(QStringLiteral("#3366FF")))));
        auto rows = manyRows(3);
        rows[0].highlighted = rows[0].selected = true;
        rows[1].highlighted = true;
        TabroTable table({{col("A", 1), col("B", 1)}, rows, 10});
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        const QImage img = table.viewport()->grab().toImage();
        const auto& t = TabroTheme::of();
        const QPoint inLine0(300, table.lineRect(0).top() + 3);
        const QPoint inLine1(300, table.lineRect(1).top() + 3);
        QCOMPARE(QColor(img.pixel(inLine0)).name(), t.palette.soft.name());
        QCOMPARE(QColor(img.pixel(inLine1)).name(), t.neutrals.background.name());
        // The selected mark stands at the left edge of the selected line only.
        QCOMPARE(QColor(img.pixel(1, table.lineRect(0).center().y())).name(), t.action().name());
        TabroTheme::setCurrent(TabroTheme::light(BrandPalette::tabro()));
    }

    // Selected, highlighted, hovered and plain lines keep their text in the same columns.
    void everyLineKeepsItsTextInPlace() {
        auto rows = manyRows(4, nullptr);
        for (auto& row : rows)
            row.cells = {QStringLiteral("Плов"), QStringLiteral("40")};
        rows[1].selected = true;
        rows[2].highlighted = true;
        rows[3].onTap = [] {};
        TabroTable table({{col("A", 1), {QStringLiteral("B"), 1, {}, true}}, rows, 10});
        table.resize(400, 300);
        table.show();
        QVERIFY(QTest::qWaitForWindowExposed(&table));
        QTest::mouseMove(table.viewport(), table.lineRect(3).center());
        QTRY_VERIFY(table.viewport()->cursor().shape() == Qt::PointingHandCursor);
        const QImage img = table.viewport()->grab().toImage();
        const QColor ink = TabroTheme::of().neutrals.text;
        // Where the text's ink begins and ends across a line (the mark's columns left out).
        const auto inkSpan = [&](int row) {
            const QRect line = table.lineRect(row);
            int first = -1, last = -1;
            for (int x = 8; x < img.width(); ++x)
                for (int y = line.top(); y <= line.bottom(); ++y)
                    if (QColor(img.pixel(x, y)).lightness() < ink.lightness() + 60) {
                        first = first < 0 ? x : first;
                        last = x;
                    }
            return std::pair{first, last};
        };
        const auto plain = inkSpan(0);
        QVERIFY(plain.first > 0);
        for (int row : {1, 2, 3})
            QCOMPARE(inkSpan(row), plain);
    }
};

TABRO_TEST(TableTest)
#include "table_test.moc"
