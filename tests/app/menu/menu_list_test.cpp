// The menu list's reuse of rows: rows that scroll away are filled again with the rows coming
// into view, so scrolling a long list makes no more widgets than a screenful, and every row in
// view shows its own entry.
#include "test_main.h"
#include "ui/menu/menu_list.h"

#include <QLabel>
#include <QScrollBar>
#include <QTest>

class MenuListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsScrolledAwayAreFilledAgain() {
        MenuList list;
        list.resize(300, 200);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        int made = 0;
        std::vector<MenuList::Entry> entries;
        for (int i = 0; i < 200; ++i) {
            const QString text = QStringLiteral("row %1").arg(i);
            // Every fourth row is of no shape: it is made and dropped as before.
            const bool reused = i % 4 != 0;
            entries.push_back({.make =
                                   [&made, text] {
                                       ++made;
                                       auto* label = new QLabel(text);
                                       label->setObjectName(text);
                                       label->setFixedHeight(40);
                                       return static_cast<QWidget*>(label);
                                   },
                               .fill =
                                   [text](QWidget* widget) {
                                       static_cast<QLabel*>(widget)->setText(text);
                                       widget->setObjectName(text);
                                   },
                               .shape = reused ? 1 : 0,
                               .height = 40});
        }
        list.setEntries(std::move(entries));
        const int firstScreen = made;
        QVERIFY2(firstScreen > 0 && firstScreen <= 7, qPrintable(QString::number(firstScreen)));
        QScrollBar* bar = list.verticalScrollBar();
        while (bar->value() < bar->maximum()) {
            bar->setValue(bar->value() + 90);
            for (QWidget* row : list.madeRows())
                QCOMPARE(static_cast<QLabel*>(row)->text(), row->objectName());
        }
        const QList<QWidget*> last = list.madeRows();
        QVERIFY(std::any_of(last.begin(), last.end(),
                            [](QWidget* row) { return row->objectName() == u"row 199"; }));
        // The shaped rows came from the spares; only the unshaped ones were made anew.
        QVERIFY2(made < firstScreen + 200 / 4 + 8, qPrintable(QString::number(made)));
        // A new list of entries hands the rows in view to the spares too.
        list.setEntries({});
        QCOMPARE(list.madeCount(), 0);
    }
};

TABRO_TEST(MenuListTest)
#include "menu_list_test.moc"
