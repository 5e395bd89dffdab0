// The menu list paints its dishes and makes widgets only for its other rows in view: scrolling
// a long list fills the dish rows that scrolled away with the dishes coming into view, every dish
// in view shows its own entry where it stands, and the keys move among the dishes.
#include "test_main.h"
#include "ui/menu/menu_list.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <algorithm>

namespace {

// Every fourth row a widget of 40 px, the others dishes; made counts the widgets made.
std::vector<MenuList::Entry> mixedRows(int count, int* made) {
    std::vector<MenuList::Entry> entries;
    for (int i = 0; i < count; ++i) {
        const QString id = QString::number(i);
        if (i % 4 == 0) {
            entries.push_back({.make =
                                   [made, id] {
                                       ++*made;
                                       auto* label = new QLabel(id);
                                       label->setObjectName(id);
                                       label->setFixedHeight(40);
                                       return static_cast<QWidget*>(label);
                                   },
                               .height = 40});
            continue;
        }
        entries.push_back({.dish = [id] { return MenuDishRow::Params{.id = id, .name = "Блюдо " + id}; },
                           .key = id,
                           .height = 56});
    }
    return entries;
}

// The dishes in view stand one under another in the order of their entries, each its own.
void checkDishesInView(const MenuList& list) {
    QList<MenuDishRow*> rows = list.dishRows();
    std::sort(rows.begin(), rows.end(),
              [](const MenuDishRow* a, const MenuDishRow* b) { return a->rect().top() < b->rect().top(); });
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QCOMPARE(rows[i]->objectName(), u"productRow-" + rows[i]->params().id);
        QCOMPARE(rows[i]->params().name, u"Блюдо " + rows[i]->params().id);
        QVERIFY(rows[i]->rect().intersects(list.viewport()->rect()));
        if (i > 0) {
            QVERIFY(rows[i]->params().id.toInt() > rows[i - 1]->params().id.toInt());
            QVERIFY(rows[i]->rect().top() > rows[i - 1]->rect().bottom());
        }
    }
    // The only widgets on the list are its rows that are no dishes.
    for (QWidget* child : list.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible())
            QVERIFY(qobject_cast<QLabel*>(child));
}

// A heading with a fold button every fifth row, the others dishes; taps and presses counted.
std::vector<MenuList::Entry> headedRows(int count, QStringList* pressed) {
    std::vector<MenuList::Entry> entries;
    for (int i = 0; i < count; ++i) {
        const QString id = QString::number(i);
        if (i % 5 == 0) {
            entries.push_back({.heading =
                                   [pressed, id] {
                                       return MenuHeading{
                                           .look = MenuHeading::Look::category,
                                           .key = u"category-" + id,
                                           .title = u"Категория " + id,
                                           .leading = {TabroCellPart{.key = u"fold-" + id,
                                                                     .kind = TabroPartKind::button,
                                                                     .tooltip = u"Свернуть"_qs,
                                                                     .onPress = [pressed, id] { *pressed << u"fold-" + id; }}},
                                           .onTap = [pressed, id] { *pressed << u"category-" + id; }};
                                   },
                               .key = u"category-" + id,
                               .pinned = true,
                               .group = i / 5});
            continue;
        }
        entries.push_back({.dish = [id] { return MenuDishRow::Params{.id = id, .name = "Блюдо " + id}; },
                           .key = id,
                           .group = i / 5});
    }
    return entries;
}

} // namespace

class MenuListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void dishesArePaintedAndRefilled() {
        MenuList list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int made = 0;
        list.setEntries(mixedRows(200, &made));
        const int firstScreen = made;
        QVERIFY(firstScreen > 0 && firstScreen <= 3);
        QVERIFY(!list.dishRows().isEmpty());
        QSet<const MenuDishRow*> seen;
        QScrollBar* bar = list.verticalScrollBar();
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + 90);
            checkDishesInView(list);
            for (const MenuDishRow* row : list.dishRows())
                seen.insert(row);
        }
        QVERIFY(list.dishRow(u"199"_qs));
        // The dish rows that scrolled away showed the dishes coming into view: a screenful and
        // a few, for 150 dishes. The widget rows were made and dropped.
        QVERIFY2(seen.size() <= 8, qPrintable(QString::number(seen.size())));
        QVERIFY2(made < firstScreen + 200 / 4 + 8, qPrintable(QString::number(made)));
        list.setEntries({});
        QCOMPARE(list.madeCount(), 0);
        QVERIFY(list.dishRows().isEmpty());
    }

    // Down and Up step over the rows that are no dishes and scroll the dish into view; the
    // keys' dish is found again by its key after new entries.
    void keysMoveAmongDishes() {
        MenuList list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int made = 0;
        list.setEntries(mixedRows(40, &made));
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        const auto focused = [&list]() -> const MenuDishRow* {
            for (const MenuDishRow* row : list.dishRows())
                if (row->focused())
                    return row;
            return nullptr;
        };
        const auto step = [&list](Qt::Key key, int times) {
            for (int i = 0; i < times; ++i)
                QTest::keyClick(&list, key);
        };
        // The keys start on the first dish in view.
        list.setFocus();
        QVERIFY(focused());
        QCOMPARE(focused()->params().id, u"1"_qs);
        step(Qt::Key_Down, 1);
        QCOMPARE(focused()->params().id, u"2"_qs);
        step(Qt::Key_Down, 2); // past row 4, a widget
        QCOMPARE(focused()->params().id, u"5"_qs);
        step(Qt::Key_Down, 20);
        QCOMPARE(focused()->params().id, u"31"_qs);
        QVERIFY(list.viewport()->rect().contains(focused()->rect()));
        QCOMPARE(list.accessibleName(), u"Блюдо 31"_qs);
        list.setEntries(mixedRows(40, &made));
        QCOMPARE(focused()->params().id, u"31"_qs);
        step(Qt::Key_Up, 30);
        QCOMPARE(focused()->params().id, u"1"_qs);
        QVERIFY(list.viewport()->rect().contains(focused()->rect()));
    }

    // Headings are painted, no widget each: their buttons are found by key, a press on one runs
    // it and not the heading's own tap, the held heading covers what scrolls under it, and the
    // keys stop at a heading and walk its buttons.
    void headingsArePaintedAndPressed() {
        MenuList list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QStringList pressed;
        list.setEntries(headedRows(60, &pressed));
        QCOMPARE(list.madeCount(), 0);
        QVERIFY(list.viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
        const std::optional<TabroFoundPart> fold = list.part(u"fold-0"_qs);
        QVERIFY(fold && fold->enabled);
        QCOMPARE(fold->tooltip, u"Свернуть"_qs);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, fold->box.center());
        const QRect row = list.headingRect(u"category-0"_qs);
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(row.right() - 4, row.center().y()));
        QCOMPARE(pressed, (QStringList{u"fold-0"_qs, u"category-0"_qs}));
        // Scrolled into the first group: its heading is held at the top, over the dish under it.
        list.verticalScrollBar()->setValue(list.headingRect(u"category-0"_qs).height() + 20);
        QCOMPARE(list.headingRect(u"category-0"_qs).top(), 0);
        pressed.clear();
        QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, QPoint(150, 4));
        QCOMPARE(pressed, QStringList{u"category-0"_qs});
        // Down from the last dish of a group stops at the next heading; Right reaches its fold.
        list.verticalScrollBar()->setValue(0);
        list.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&list));
        list.setFocus();
        pressed.clear();
        QCOMPARE(list.accessibleName(), u"Блюдо 1"_qs);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.accessibleName(), u"Категория 5"_qs);
        QTest::keyClick(&list, Qt::Key_Right);
        QTest::keyClick(&list, Qt::Key_Return);
        QCOMPARE(pressed, QStringList{u"fold-5"_qs});
        QTest::keyClick(&list, Qt::Key_Down);
        QCOMPARE(list.accessibleName(), u"Блюдо 6"_qs);
    }
};

TABRO_TEST(MenuListTest)
#include "menu_list_test.moc"
