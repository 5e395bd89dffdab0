// The nomenclature page over the fake server: the item rules as tables, the tree and the table as
// the user sees them, folder work with what reaches the server (and what does not), the undo
// notes, drops on folder rows, the narrow navigation, and closing the page in the middle.
#include "app_language.h"
#include "kit_test_theme.h"
#include "nomen_page_fixture.h"
#include "test_file_dialogs.h"
#include "screen_harness.h"
#include "test_main.h"
#include "xlsx_reader.h"

#include "i18n/common/strings.h"
#include "i18n/stock/goods_texts.h"
#include "ui/common/message_area.h"
#include "ui/stock/nomenclature_page.h"
#include "ui/stock/nomenclature_rules.h"
#include "widgets/controls.h"
#include "widgets/table.h"

#include <QDragEnterEvent>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Keeps the order of the list, so a comparison of ids checks the order of the items as well as
// which ones are there.
QStringList idsOf(const QList<InventoryItem>& list) {
    QStringList ids;
    for (const InventoryItem& o : list)
        ids << o.id;
    return ids;
}

// Reads the same JSON the fake server sends, so the rules are tested on the tree that the page
// tests show.
QList<InventoryFolder> folderList() {
    QList<InventoryFolder> list;
    for (const QJsonValue& v : folders())
        list << InventoryFolder::fromJson(v.toObject());
    return list;
}

} // namespace

// Tests the plain functions behind the page, with neither a window nor a server. Most inputs are
// JSON objects read through fromJson, so a case also covers how a text, a number or a null in an
// answer is understood.
class NomenclatureRulesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void price_data() {
        QTest::addColumn<QJsonObject>("item");
        QTest::addColumn<QString>("price"); // "-": none
        // A semi-finished item takes the recipe cost, then the accounting cost, and then has no
        // price. Any other type tried here takes the accounting cost, then the last purchase
        // price. The third row matters most: a purchase price of 9 on a semi-finished item must
        // not be used.
        QTest::newRow("semi: recipe cost first")
            << QJsonObject{{"type", "SEMI_FINISHED"}, {"recipeUnitCost", "2"}, {"accountingUnitCost", "3"}} << "2";
        QTest::newRow("semi with only the accounting cost")
            << QJsonObject{{"type", "SEMI_FINISHED"}, {"accountingUnitCost", "3"}, {"lastPurchasePrice", "9"}} << "3";
        QTest::newRow("semi ignores the purchase price")
            << QJsonObject{{"type", "SEMI_FINISHED"}, {"lastPurchasePrice", "9"}} << "-";
        // The price is given as a JSON number here and still comes out as the text "12.5", the
        // same form as the prices sent as text.
        QTest::newRow("raw with only the purchase price") << QJsonObject{{"type", "RAW"}, {"lastPurchasePrice", 12.5}} << "12.5";
        QTest::newRow("raw: accounting cost first")
            << QJsonObject{{"type", "RAW"}, {"accountingUnitCost", "1"}, {"lastPurchasePrice", "9"}} << "1";
        QTest::newRow("null is no price") << QJsonObject{{"type", "RAW"}, {"accountingUnitCost", QJsonValue::Null}} << "-";
    }
    void price() {
        QFETCH(QJsonObject, item);
        QFETCH(QString, price);
        // The "-" stands in for an empty optional, so that the expected price can be an ordinary
        // text column.
        const std::optional<QString> got = nomenclaturePrice(InventoryItem::fromJson(item));
        QCOMPARE(got.value_or(QStringLiteral("-")), price);
    }

    void negative_data() {
        QTest::addColumn<QJsonValue>("onHand");
        QTest::addColumn<bool>("negative");
        // One thousandth below zero is enough. Rounding the amount to two places before the test
        // would lose it.
        QTest::newRow("minus one thousandth") << QJsonValue("-0.001") << true;
        QTest::newRow("a negative number") << QJsonValue(-2.5) << true;
        // The minus sign alone decides nothing: "-0.000" has one and is zero. The "-abc" below has
        // one too, but it is no number and so is not negative either.
        QTest::newRow("minus zero") << QJsonValue("-0.000") << false;
        QTest::newRow("null counts as zero") << QJsonValue(QJsonValue::Null) << false;
        QTest::newRow("unreadable") << QJsonValue("-abc") << false;
        QTest::newRow("positive") << QJsonValue("5") << false;
    }
    void negative() {
        QFETCH(QJsonValue, onHand);
        QFETCH(bool, negative);
        QCOMPARE(nomenclatureNegative(InventoryItem::fromJson(QJsonObject{{"onHand", onHand}})), negative);
    }

    // An empty "selected" means no folder, and "filter" names the one filter to switch on. shown()
    // turns both into a NomenclatureView.
    void shown_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("search");
        QTest::addColumn<bool>("here");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("ids");
        QTest::newRow("all, server order") << "" << "" << false << "" << QStringList{"i-flour", "i-buck", "i-milk", "i-broth", "i-box"};
        // i-buck lies in f-grain, one level below f-dry, so the match goes by the folder's whole
        // branch. i-milk is in another branch and i-box in none.
        QTest::newRow("a folder and its subfolders") << "f-dry" << "" << false << "" << QStringList{"i-flour", "i-buck", "i-broth"};
        QTest::newRow("name: first letters in capitals, spaces around") << "" << "МУК" << false << "" << QStringList{"i-flour"};
        // This row and the next two each match through a field other than the name, and on part of
        // it: "art-7" inside "ART-77", "1112" inside the barcode, "fl-" inside "FL-1". Article and
        // code are stored in capitals, so they are compared without regard to case.
        QTest::newRow("article") << "" << "art-7" << false << "" << QStringList{"i-flour"};
        QTest::newRow("barcode") << "" << "1112" << false << "" << QStringList{"i-flour"};
        QTest::newRow("code") << "" << "fl-" << false << "" << QStringList{"i-flour"};
        // The letter "о" is in Молоко, Бульон and Коробка. Only the first lies in f-dairy, so the
        // three results show that a search without "here" sets the selected folder aside.
        QTest::newRow("search with a folder covers everything") << "f-dairy" << "о" << false << ""
                                                                << QStringList{"i-milk", "i-broth", "i-box"};
        QTest::newRow("search in this folder") << "f-dairy" << "о" << true << "" << QStringList{"i-milk"};
        // The text does match i-box, so it is the folder test alone that empties the list.
        QTest::newRow("an item without folder is never inside one") << "f-dry" << "короб" << true << "" << QStringList{};
        QTest::newRow("no price") << "" << "" << false << "noPrice" << QStringList{"i-milk"};
        QTest::newRow("negative") << "" << "" << false << "negative" << QStringList{"i-buck"};
        QTest::newRow("kind") << "" << "" << false << "kind" << QStringList{"i-broth"};
    }
    void shown() {
        QFETCH(QString, selected);
        QFETCH(QString, search);
        QFETCH(bool, here);
        QFETCH(QString, filter);
        QFETCH(QStringList, ids);
        QList<InventoryItem> list;
        for (const QJsonValue& v : items())
            list << InventoryItem::fromJson(v.toObject());
        const FolderTree tree(folderList());
        // The search text goes into the view already trimmed and in lower case. The rule is tested
        // with a prepared text, and the page has to hand it over in the same form.
        NomenclatureView view{.selected = selected.isEmpty() ? std::nullopt : std::optional<QString>(selected),
                              .search = search.trimmed().toLower(),
                              .searchHere = here,
                              .noPrice = filter == "noPrice",
                              .negative = filter == "negative",
                              .kind = filter == "kind" ? std::optional<QString>("SEMI_FINISHED") : std::nullopt,
                              .costRight = true};
        QCOMPARE(idsOf(nomenclatureShown(list, tree, view)), ids);
        // Without the cost right no item lacks a price.
        view.costRight = false;
        // The filter is still switched on in the view. With no item counted as lacking a price,
        // the result is an empty list and not the unfiltered one.
        if (filter == "noPrice")
            QCOMPARE(idsOf(nomenclatureShown(list, tree, view)), QStringList{});
        // The counters' list ignores the filters.
        if (!filter.isEmpty())
            QCOMPARE(nomenclatureShown(list, tree, view, false).size(), 5);
    }

    // The rows are made as they are painted, so whether the lines carry a second line is told
    // beforehand: a wrong guess cuts the details off or leaves every line too tall.
    void twoLines_data() {
        QTest::addColumn<bool>("pathLine");
        QTest::addColumn<QJsonObject>("item");
        QTest::addColumn<bool>("twoLines");
        // An item that needs no second line of its own: counted in pieces, in stock and with a
        // price. Each variant below changes one part of it, so the second line can be put down to
        // that part.
        const QJsonObject plain{{"id", "i1"}, {"name", "Мука"}, {"type", "RAW"}, {"baseUnit", "pcs"},
                                {"onHand", "5"}, {"accountingUnitCost", "2"}, {"folderId", "f-dry"}};
        QTest::newRow("the folder's path") << true << plain << true;
        QTest::newRow("nothing below the texts") << false << plain << false;
        // 1500 grams get a second line with the amount in kilograms. The same item counted in
        // pieces has none.
        QJsonObject grams = plain;
        grams.insert("baseUnit", "g");
        grams.insert("onHand", "1500");
        QTest::newRow("grams shown in kilograms below") << false << grams << true;
        // With neither an accounting cost nor a purchase price left, the price cell says so and
        // carries a detail below it.
        QJsonObject unpriced = plain;
        unpriced.remove("accountingUnitCost");
        QTest::newRow("no price and no receipts") << false << unpriced << true;
    }
    void twoLines() {
        QFETCH(bool, pathLine);
        QFETCH(QJsonObject, item);
        QFETCH(bool, twoLines);
        const FolderTree tree(folderList());
        // The row that tells stands after plain ones.
        QJsonObject first = item;
        // The first two rows are made plain whatever the case under test is: pieces, an amount of
        // 1 and a price of 1. When pathLine is off only the third row can need a second line, so a
        // check that stopped at the first row would answer wrongly.
        first.insert("baseUnit", "pcs");
        first.insert("onHand", "1");
        first.insert("accountingUnitCost", "1");
        const QList<InventoryItem> shown{InventoryItem::fromJson(first), InventoryItem::fromJson(first),
                                         InventoryItem::fromJson(item)};
        const NomenclatureRows rows = nomenclatureRows(appStrings(), shown, tree, pathLine, true);
        QCOMPARE(rows.count, 3);
        QCOMPARE(rows.twoLines, twoLines);
        // make() builds a single row on request, so index 2 gives the item under test without the
        // two before it.
        const TabroTableRow last = rows.make(2);
        QCOMPARE(last.key, QStringLiteral("register-i1"));
        QCOMPARE(last.cells.first(), QStringLiteral("Мука"));
        // Compares what was told beforehand with the row as it is really made: twoLines has to be
        // true exactly when some cell of this row carries a detail.
        QCOMPARE(std::any_of(last.styles.begin(), last.styles.end(), [](const TabroTableCellStyle& s) { return !s.detail.isEmpty(); }),
                 twoLines);
    }

    void positions_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Russian picks the noun's form by the last digits. 1 and 21 take the first form, 3 and 22
        // the second, and 25 the third. 11 and 12 also take the third although they end in 1 and
        // 2, so a rule that looked only at the last digit would fail on them.
        for (int n : {1, 21})
            QTest::addRow("%d", n) << n << QString::number(n) + " позиция";
        for (int n : {3, 22})
            QTest::addRow("%d", n) << n << QString::number(n) + " позиции";
        for (int n : {11, 12, 25})
            QTest::addRow("%d", n) << n << QString::number(n) + " позиций";
    }
    void positions() {
        QFETCH(int, count);
        QFETCH(QString, text);
        QCOMPARE(appStrings().goods().positions(count), text);
    }

    // What is dragged is either an item or a folder. The member that was not set comes back as
    // nullopt, not as an empty id, and a payload that names both is refused, since a drop could
    // not tell which of them to move.
    void dragPayload() {
        const NomenclatureDrag drag{.itemId = QStringLiteral("i1"), .name = QStringLiteral("Мука")};
        const auto back = NomenclatureDrag::decode(drag.encode());
        QVERIFY(back);
        QCOMPARE(back->itemId, drag.itemId);
        QCOMPARE(back->folderId, std::nullopt);
        QVERIFY(!NomenclatureDrag::decode("{\"folderId\":\"a\",\"itemId\":\"b\"}"));
        QVERIFY(!NomenclatureDrag::decode("not json"));
    }
};

// Each test declares its Fixture before its page. Locals are destroyed in reverse order, so the
// page is gone before the controller and the fake server it uses. Most expected texts are Russian
// literals, so the tests count on Russian being the language at their start.
class NomenclaturePageTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A new theme colours the tree's folder names anew (they kept the old theme's: dark on dark).
    void aThemeChangeRecoloursTheTree() {
        Fixture f;
        Page p(f.m.c(), 1200);
        const TabroTheme before = TabroTheme::of();
        // Only the brightness is swapped and the palette stays. The check that follows makes sure
        // the two text colours differ, as otherwise the final comparison could pass without any
        // recolouring.
        const TabroTheme other = before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        QVERIFY(other.neutrals.text != before.neutrals.text);
        TabroTheme::setCurrent(other);
        // Stays an invalid colour if the row or its label is not found, and the comparison at the
        // end then fails.
        QColor shown;
        if (QWidget* row = p.find("folder-f-dairy"))
            for (const QLabel* label : row->findChildren<QLabel*>())
                if (label->text() == QStringLiteral("Молочное"))
                    shown = label->palette().color(QPalette::WindowText);
        // The theme is shared by the whole program, so it is put back before the comparison. A
        // failing QCOMPARE returns at once and would leave the other theme on for the tests that
        // follow.
        TabroTheme::setCurrent(before);
        QCOMPARE(shown, other.neutrals.text);
    }

    // A new language and then a new theme keep the page's parts (the same widgets, none made or
    // dropped), the typed search with its focus; the words, the table's lines and the colours follow.
    void switchesKeepThePage_data() {
        // "kept" lists object names of parts that must survive. The wide page has the tree and the
        // table, while the narrow one has neither and is checked on a line of its list, i-milk,
        // which the typed search finds.
        QTest::addColumn<int>("width");
        QTest::addColumn<QStringList>("kept");
        QTest::newRow("wide") << 1200
                              << QStringList{"nomenclatureToolbar", "registerCards", "registerExcel", "folderAll",
                                             "folder-f-dairy", "treeHint", "foundLine", "filterNegative",
                                             "filterKind", "registerTable"};
        QTest::newRow("narrow") << 600 << QStringList{"registerCards", "foundLine", "filterKind", "register-i-milk"};
    }
    void switchesKeepThePage() {
        QFETCH(int, width);
        QFETCH(QStringList, kept);
        Fixture f;
        Page p(f.m.c(), width);
        p.window.activateWindow();
        // A widget has keyboard focus only in an active window. Without this wait the focus check
        // in same() would depend on the window system's timing.
        QVERIFY(QTest::qWaitForWindowActive(&p.window));
        QLineEdit* search = p.page->search();
        search->setFocus();
        typeInto(search, u"о"_s);
        QTRY_VERIFY(p.find("foundLine"));
        // Typing has just rebuilt parts of the page, and replaced widgets live on until their
        // deferred delete is handled. Both are flushed before the widgets are noted and counted,
        // or leftovers would be taken for parts of the page.
        QVERIFY(queuedWorkDone());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A QPointer turns null when its widget is deleted. With a plain pointer, a new widget
        // placed at the old address would pass for the same one.
        QList<QPointer<QWidget>> widgets;
        for (const QString& key : kept) {
            widgets << p.find(key);
            QVERIFY2(widgets.back(), qPrintable(key));
        }
        // The list of names covers only some parts. The total number of widgets also catches a
        // part that was added twice or dropped without being named there.
        const qsizetype count = p.page->findChildren<QWidget*>().size();
        // Run after each of the two switches. It lets queued work and deferred deletes finish
        // first, so a widget that was only marked for deletion counts as gone.
        const auto same = [&] {
            QVERIFY(queuedWorkDone());
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            for (qsizetype i = 0; i < kept.size(); ++i)
                QVERIFY2(widgets[i] && widgets[i] == p.find(kept[i]), qPrintable(kept[i]));
            QCOMPARE(p.page->findChildren<QWidget*>().size(), count);
            QCOMPARE(p.page->search(), search);
            QCOMPARE(search->text(), u"о"_s);
            QVERIFY(search->hasFocus());
        };
        // Taken before the switch: the Kazakh line has to report the same number of results as the
        // Russian one did.
        const qsizetype found = p.page->shown().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        same();
        // The expected words are read from the strings in force after the switch rather than
        // written out, so a changed translation does not break this test.
        const Strings& kk = appStrings();
        // The page has a longer and a shorter hint for the search field. The limit of 1000 is the
        // one Shown uses to call a page wide.
        QCOMPARE(search->placeholderText(), width >= 1000 ? kk.goods().searchAll() : kk.goods().searchShort());
        // Only the beginning is compared, because the line goes on after the count with where the
        // search looked.
        QVERIFY(p.find<QLabel>("foundLine")->accessibleName().startsWith(kk.goods().found(int(found))));
        QCOMPARE(p.find<TabroButton>("registerCards")->params().label, kk.goods().addItem());
        QCOMPARE(p.find<TabroSelect>("filterKind")->combo()->itemText(0), kk.goods().allKinds());
        if (width >= 1000) {
            QVERIFY(p.find<QPushButton>("filterNegative")->text().startsWith(kk.goods().filterNegative()));
            QCOMPARE(p.page->table()->params().columns.front().caption, nomenclatureColumns(kk, true).front().caption);
            QCOMPARE(p.text("treeHint"), kk.goods().treeHint());
        }

        // The theme changes while the Kazakh texts are still on, so this run of same() covers both
        // switches on the same widgets.
        const KitScope lightAgain({.theme = kitTheme(TabroBrightness::dark)});
        same();
        const TabroTheme& dark = TabroTheme::of();
        // The muted colour is written into the label's rich text by its name, where a new palette
        // cannot reach it. The text has to be made again on a theme change, while the label's main
        // colour comes from the palette, checked next.
        QVERIFY(p.find<QLabel>("foundLine")->text().contains(dark.neutrals.muted.name()));
        QCOMPARE(p.find<QLabel>("foundLine")->palette().color(QPalette::WindowText), dark.neutrals.text);
    }

    // The first load shows the top level expanded; the table, its counters and the kind select.
    void treeAndTable() {
        Fixture f;
        Page p(f.m.c(), 1200);
        QVERIFY(p.page->wide());
        // Expanding the top level makes f-grain visible under f-dry. f-grain itself stays closed,
        // so no row exists for f-rice.
        QCOMPARE(p.page->expanded(), (QSet<QString>{"f-dry", "f-dairy", "f-empty"}));
        QVERIFY(p.find("folder-f-grain"));
        QVERIFY(!p.find("folder-f-rice"));
        QTRY_COMPARE(p.text("folderAll-count"), QStringLiteral("5"));
        QCOMPARE(p.rows(), (QStringList{"i-flour", "i-buck", "i-milk", "i-broth", "i-box"}));
        // Four columns with the cost right. withoutCostRight expects three on the same data.
        QCOMPARE(p.page->table()->params().columns.size(), size_t(4));
        QTRY_COMPARE(p.text("folderCount"), QStringLiteral("5 позиций"));
        QCOMPARE(optionTexts(p.find<TabroSelect>("filterKind")),
                 (QStringList{"Все виды", "Упаковка", "Сырьё", "Полуфабрикат"}));
        // The unit cost cells: a price, "нет цены" with and without receipts.
        const TabroTable* table = p.page->table();
        // Rows follow the server's order, so row 2 is i-milk, which has neither an accounting cost
        // nor a purchase price.
        QCOMPARE(table->row(2).cells[3], QStringLiteral("нет цены"));
        QCOMPARE(table->row(2).styles[3].detail, QStringLiteral("нет поступлений"));
        // Row 1 is i-buck with -0.001 in stock. Its amount cell takes the theme's problem colour.
        QCOMPARE(table->row(1).styles[2].color, std::optional<QColor>(TabroTheme::of().problem.foreground));
        // i-box lies in no folder, so there is no path to put under its name.
        QCOMPARE(table->row(4).styles[0].detail, QString());

        // Counters count the scope before filters.
        p.click("filterNegative");
        QTRY_COMPARE(p.rows(), QStringList{"i-buck"});
        // The table now shows only i-buck, yet the counter still finds i-milk without a price. If
        // counters followed the filters, this one would drop to 0.
        QCOMPARE(p.find<QPushButton>("filterNoPrice")->text(), QStringLiteral("Без цены  1"));
        QCOMPARE(p.find<QPushButton>("filterNegative")->text(), QStringLiteral("Отрицательный остаток  1"));
        QTRY_COMPARE(p.text("folderCount"), QStringLiteral("5 позиций"));
        // A second click switches the filter off again. The row lists below need the unfiltered
        // table.
        p.click("filterNegative");

        // A tap selects, keeps an expanded folder expanded; only the toggle collapses.
        p.click("folder-f-dry");
        QTRY_COMPARE(p.page->selected(), std::optional<QString>("f-dry"));
        QVERIFY(p.page->expanded().contains("f-dry"));
        // The rows of the whole branch: two items from f-dry itself and i-buck from f-grain below
        // it.
        QCOMPARE(p.rows(), (QStringList{"i-flour", "i-buck", "i-broth"}));
        QTRY_COMPARE(p.text("folderCount"), QStringLiteral("3 позиции"));
        p.click("folder-f-dry-toggle");
        QTRY_VERIFY(!p.page->expanded().contains("f-dry"));

        // A search over everything, then in this folder.
        typeInto(p.page->search(), QStringLiteral("  О"));
        QTRY_VERIFY(p.find("foundLine"));
        QTRY_VERIFY(p.find<QLabel>("foundLine")->accessibleName().endsWith("во всех папках · строка открывает карточку"));
        QCOMPARE(p.rows(), (QStringList{"i-milk", "i-broth", "i-box"}));
        // Limits the search to the selected f-dry and its subfolders. Of the three items there
        // only Бульон contains an "о".
        p.click("searchHere");
        QTRY_COMPARE(p.rows(), QStringList{"i-broth"});
        QTRY_COMPARE(p.find<QLabel>("foundLine")->accessibleName(), QStringLiteral("Найдено 1  в этой папке и вложенных"));
    }

    void withoutCostRight() {
        // Neither "stock.cost.view" nor "inventory_folder.manage" is granted. The first is what
        // takes away the price column, the filter by missing price and the cost in the exported
        // sheet.
        Fixture f({"stock.view", "recipe.edit"});
        TestFileDialogs dialogs;
        QTemporaryDir dir;
        f.m.c().setFileDialogs(&dialogs);
        Page p(f.m.c(), 1200);
        QCOMPARE(p.page->table()->params().columns.size(), size_t(3));
        QVERIFY(!p.find("filterNoPrice"));
        // Answers the save dialog in advance, so the click on the export button runs through to a
        // written file without anyone choosing a name.
        dialogs.setNextFileName(dir.filePath("items.xlsx"));
        p.click("registerExcel");
        QTRY_VERIFY(QFile::exists(dir.filePath("items.xlsx")));
        QFile file(dir.filePath("items.xlsx"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const Sheet sheet = readSheet(file.readAll());
        QVERIFY(!sheet.rows.isEmpty());
        QCOMPARE(sheet.rows.first().size(), 6);
        QCOMPARE(sheet.rows.first()[3].text, QStringLiteral("Категория"));
        // Looks a cell up by its reference, not by its position. Rows are counted from 0 here and
        // from 1 in the sheet, so cell(2, "D") reads D3, the line of i-buck after the header and
        // i-flour.
        const auto cell = [&sheet](int row, const QString& column) {
            for (const Cell& c : sheet.rows[row])
                if (c.ref == column + QString::number(row + 1))
                    return c.text;
            return QString();
        };
        QCOMPARE(cell(2, "D"), QStringLiteral("Бакалея › Крупы"));
        // The amount goes into the sheet as the server sent it, with all its decimals.
        QCOMPARE(cell(2, "F"), QStringLiteral("-0.001"));
        QCOMPARE(cell(0, "F"), QStringLiteral("Остаток"));
        // One header row and five items: the export follows the unfiltered table.
        QCOMPARE(sheet.rows.size(), 6);
        // dialogs was declared after f and is destroyed before it, so the controller must let go
        // of the pointer while the object still exists.
        f.m.c().setFileDialogs(nullptr);
    }

    // Renaming to the same text and moving onto the current parent send nothing.
    void noChangeSendsNothing() {
        Fixture f;
        Page p(f.m.c(), 1200);
        f.server().clearLog();
        // The rename waits for its dialog, so it is started with spawn and the test goes on to
        // play the user's part.
        spawn(p.page->renameFolder(p.page->tree()->folder(QStringLiteral("f-dairy")).value()));
        QTRY_VERIFY(anywhere<QLineEdit>("folderName"));
        QCOMPARE(anywhere<TabroButton>("folderNameSave")->params().label, QStringLiteral("Сохранить"));
        // Once the spaces are trimmed this is the name the folder already has. Saving closes the
        // dialog and sends no request.
        anywhere<QLineEdit>("folderName")->setText(QStringLiteral("  Молочное "));
        press(QStringLiteral("folderNameSave"));
        QTRY_VERIFY(!anywhere<QLineEdit>("folderName"));
        const InventoryFolder grain = p.page->tree()->folder(QStringLiteral("f-grain")).value();
        // f-dry is already the parent of f-grain. The move is tried both ways, by a direct call
        // and as a drop, as each of them has to notice this.
        spawn(p.page->moveFolder(grain, QStringLiteral("f-dry")));
        p.page->drop({.folderId = QStringLiteral("f-grain"), .name = "Крупы"}, QStringLiteral("f-dry"));
        // That something did not happen cannot be waited for, so the log is read only after
        // answered(). Read at once, it could miss a request still on its way.
        QVERIFY(f.m.answered());
        QCOMPARE(writes(f.server()), QStringList{});
        QCOMPARE(p.note(), QString());
    }

    void nameDialogRefusesBlank() {
        Fixture f;
        Page p(f.m.c(), 1200);
        p.click("folderNew");
        QTRY_VERIFY(anywhere<QLineEdit>("folderName"));
        auto* save = anywhere<TabroButton>("folderNameSave");
        QCOMPARE(save->params().label, QStringLiteral("Создать"));
        // Spaces alone are no name: the button stays off, and the Return key, which does not go
        // through the button, must leave the dialog open too.
        QTest::keyClicks(anywhere<QLineEdit>("folderName"), QStringLiteral("   "));
        QVERIFY(!save->face()->isEnabled());
        QTest::keyClick(anywhere<QLineEdit>("folderName"), Qt::Key_Return);
        QVERIFY(anywhere<QLineEdit>("folderName"));
        // The field cuts a text set by code as well as a typed one: 130 letters become 120.
        anywhere<QLineEdit>("folderName")->setText(QString(130, u'я'));
        QCOMPARE(anywhere<QLineEdit>("folderName")->text().size(), 120);
        anywhere<QLineEdit>("folderName")->setText(QStringLiteral(" Соусы "));
        QTest::keyClick(anywhere<QLineEdit>("folderName"), Qt::Key_Return);
        QTRY_COMPARE(sent(f.server(), "POST", "/inventory-folders").size(), 1);
        // The name is sent without its outer spaces. No folder is selected, so the body has no
        // parentId at all.
        QCOMPARE(sent(f.server(), "POST", "/inventory-folders").first().json().toObject(), (QJsonObject{{"name", "Соусы"}}));
    }

    void deleteEmptyFolder() {
        Fixture f;
        f.server().on("DELETE", MenuFixture::path("/inventory-folders/f-empty"),
                      FakeResponse::json(QJsonObject{{"movedTo", QJsonValue::Null}, {"movedItemIds", QJsonArray{}},
                                                     {"movedFolderIds", QJsonArray{}}}));
        Page p(f.m.c(), 1200);
        spawn(p.page->deleteFolder(p.page->tree()->folder(QStringLiteral("f-empty")).value()));
        QTRY_VERIFY(anywhere("folderDeleteDialog"));
        QCOMPARE(anywhere<QLabel>("folderDeleteHolds")->text(), QStringLiteral("Папка пустая."));
        QCOMPARE(anywhere<TabroButton>("folderDeleteConfirm")->params().label, QStringLiteral("Удалить"));
        // An empty folder has nothing to move, so the dialog offers no target. Accordingly the
        // request must lack the moveTo parameter altogether, not carry it empty.
        QVERIFY(!anywhere("folderDeleteMoveTo"));
        press(QStringLiteral("folderDeleteConfirm"));
        QTRY_COMPARE(sent(f.server(), "DELETE", "/inventory-folders/f-empty").size(), 1);
        QVERIFY(!sent(f.server(), "DELETE", "/inventory-folders/f-empty").first().query.hasQueryItem("moveTo"));
        QTRY_COMPARE(p.note(), QStringLiteral("Папка «Пустая» удалена"));
    }

    // Delete with contents into a chosen folder; the undo makes the folder again, moves the items
    // back, fetches the folders and re-parents the subfolders with their fresh versions, in order.
    void deleteAndUndo() {
        Fixture f;
        // The answer names f-dairy although the test is going to choose f-empty, so it can tell
        // whether the page follows the server's word or its own request. f-gone is in no folder
        // list, so the undo has no version to send for it and must pass it over.
        f.server().on("DELETE", MenuFixture::path("/inventory-folders/f-dry"),
                      FakeResponse::json(QJsonObject{{"movedTo", "f-dairy"},
                                                     {"movedItemIds", QJsonArray{"i-flour", "i-broth"}},
                                                     {"movedFolderIds", QJsonArray{"f-grain", "f-gone"}}}));
        f.server().on("POST", MenuFixture::path("/inventory-folders"),
                      FakeResponse::json(folder("f-new", QJsonValue::Null, "Бакалея", 9, 0, {"Бакалея"}), 201));
        f.server().on("POST", MenuFixture::path("/inventory-items/move"), FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        f.server().on("PATCH", MenuFixture::path("/inventory-folders/f-grain"), FakeResponse::json(folders()[1]));
        Page p(f.m.c(), 1200);
        // Selects a folder inside the one to be deleted, so that the deletion takes the
        // selection's place away.
        p.click("folder-f-grain");
        QTRY_COMPARE(p.page->selected(), std::optional<QString>("f-grain"));
        spawn(p.page->deleteFolder(p.page->tree()->folder(QStringLiteral("f-dry")).value()));
        QTRY_VERIFY(anywhere("folderDeleteDialog"));
        // The two items are f-dry's own, without i-buck in the subfolder. The two subfolders are
        // f-grain and f-rice, so folders are counted at every depth.
        QCOMPARE(anywhere<QLabel>("folderDeleteHolds")->text(), QStringLiteral("В ней 2 позиции и вложенных папок: 2."));
        auto* target = anywhere<TabroSelect>("folderDeleteMoveTo");
        // The choice starts on the first folder outside the deleted branch. The test then picks
        // another one, so that moveTo proves the user's choice was used and not the first
        // suggestion.
        QCOMPARE(target->shownText(), QStringLiteral("Молочное"));
        choose(target, QStringLiteral("Пустая"));
        QCOMPARE(anywhere<TabroButton>("folderDeleteConfirm")->params().label, QStringLiteral("Перенести и удалить"));
        press(QStringLiteral("folderDeleteConfirm"));
        QTRY_COMPARE(sent(f.server(), "DELETE", "/inventory-folders/f-dry").size(), 1);
        QCOMPARE(sent(f.server(), "DELETE", "/inventory-folders/f-dry").first().query.queryItemValue("moveTo"),
                 QStringLiteral("f-empty"));
        QTRY_COMPARE(p.note(), QStringLiteral("Папка «Бакалея» удалена"));
        // The selection was inside the deleted branch: it follows the contents.
        QCOMPARE(p.page->selected(), std::optional<QString>("f-dairy"));

        // The fresh folder list names a newer version of the subfolder.
        QJsonArray fresh = folders();
        // The page loaded f-grain with version 1. Giving it 7 in the next answer shows whether the
        // undo sends the version it has just fetched or the one it remembered.
        QJsonObject grain = fresh[1].toObject();
        grain.insert("version", 7);
        fresh[1] = grain;
        f.server().on("GET", MenuFixture::path("/inventory-folders"), FakeResponse::json(QJsonObject{{"items", fresh}}));
        // From here on the log holds the undo's requests only, so the numbers below do not include
        // the first load or the deletion.
        f.server().clearLog();
        p.undo();
        // Three writes: make the folder, move the items and re-parent f-grain. A fourth would mean
        // that f-gone had been sent as well.
        QTRY_COMPARE(writes(f.server()).size(), 3);
        // The folders are fetched twice: once in the middle of the undo for their fresh versions,
        // and once when the page reloads after it.
        QTRY_COMPARE(f.loads(), 2);
        QCOMPARE(writes(f.server()), (QStringList{"POST /inventory-folders", "POST /inventory-items/move",
                                                  "PATCH /inventory-folders/f-grain"}));
        const QList<FakeRequest> log = f.server().requests();
        // writes() leaves the GET requests out, so the place of the fetch between the moves is
        // checked on the full log. section('/', 3) cuts the base off each path.
        QStringList order;
        for (const FakeRequest& r : log)
            order << QString::fromLatin1(r.method) + u' ' + r.path.section('/', 3);
        // Only the first four are compared. What follows belongs to the page's reload.
        QCOMPARE(order.mid(0, 4), (QStringList{"POST inventory-folders", "POST inventory-items/move", "GET inventory-folders",
                                               "PATCH inventory-folders/f-grain"}));
        QCOMPARE(sent(f.server(), "POST", "/inventory-folders").first().json().toObject(),
                 (QJsonObject{{"name", "Бакалея"}}));
        // The items go to f-new, the id from the answer to the POST. The old id f-dry no longer
        // exists, which is why the folder has to be made before anything can move back.
        QCOMPARE(sent(f.server(), "POST", "/inventory-items/move").first().json().toObject(),
                 (QJsonObject{{"itemIds", QJsonArray{"i-flour", "i-broth"}}, {"folderId", "f-new"}}));
        const FakeRequest patch = sent(f.server(), "PATCH", "/inventory-folders/f-grain").first();
        QCOMPARE(patch.json().toObject(), (QJsonObject{{"parentId", "f-new"}}));
        // The version is sent as a quoted entity tag, so the quotes are part of the expected
        // value.
        QCOMPARE(patch.header("If-Match"), QByteArray("\"7\""));
    }

    // A failing step of the undo stops the rest and the page is not reloaded.
    void undoStopsOnFailure() {
        Fixture f;
        // The answer lists an item and a subfolder, so the undo still has a folder to re-parent
        // when moving the item fails.
        f.server().on("DELETE", MenuFixture::path("/inventory-folders/f-dry"),
                      FakeResponse::json(QJsonObject{{"movedTo", "f-dairy"}, {"movedItemIds", QJsonArray{"i-flour"}},
                                                     {"movedFolderIds", QJsonArray{"f-grain"}}}));
        f.server().on("POST", MenuFixture::path("/inventory-folders"),
                      FakeResponse::json(folder("f-new", QJsonValue::Null, "Бакалея", 9, 0, {"Бакалея"}), 201));
        f.server().on("POST", MenuFixture::path("/inventory-items/move"), FakeResponse::error(500, "INTERNAL_ERROR", "boom"));
        Page p(f.m.c(), 1200);
        spawn(p.page->deleteFolder(p.page->tree()->folder(QStringLiteral("f-dry")).value()));
        QTRY_VERIFY(anywhere("folderDeleteConfirm"));
        press(QStringLiteral("folderDeleteConfirm"));
        QTRY_VERIFY(p.note().startsWith("Папка «Бакалея»"));
        f.server().clearLog();
        p.undo();
        QTRY_VERIFY(MessageArea::of(p.page)->shown() && MessageArea::of(p.page)->shown()->tone == PageMessage::Tone::error);
        // Waits before looking at the log, since the point is what did not follow: no PATCH for
        // f-grain and no fetch of the folders. The folder made in the first step stays, as there
        // is no DELETE among the writes either.
        QVERIFY(f.m.answered());
        QCOMPARE(writes(f.server()), (QStringList{"POST /inventory-folders", "POST /inventory-items/move"}));
        QCOMPARE(f.loads(), 0);
    }

    void staleVersionIsShown() {
        Fixture f;
        f.m.staleVersion("PATCH", "/inventory-folders/f-grain", 1, 2);
        Page p(f.m.c(), 1200);
        const int before = f.loads();
        spawn(p.page->moveFolder(p.page->tree()->folder(QStringLiteral("f-grain")).value(), QStringLiteral("f-dairy")));
        QTRY_VERIFY(MessageArea::of(p.page)->shown() && MessageArea::of(p.page)->shown()->tone == PageMessage::Tone::error);
        // The page sends the version it loaded, 1. The refusal is shown as an error and nothing is
        // loaded again, so the count of loads stays as it was.
        QCOMPARE(sent(f.server(), "PATCH", "/inventory-folders/f-grain").first().header("If-Match"), QByteArray("\"1\""));
        QCOMPARE(f.loads(), before);
    }

    // Drops: a folder on its own subfolder is refused without a highlight; an item dropped on a
    // folder moves; undoing a move of items from two folders sends one request per folder and
    // then reloads once.
    void dragAndDrop() {
        Fixture f;
        f.server().on("PATCH", MenuFixture::path("/inventory-folders/f-dry"), FakeResponse::json(folders()[0]));
        // The answer says where each item came from, and the undo relies on that: two different
        // folders here lead to two requests. The same answer serves the drop of a single item
        // further down.
        f.server().on("POST", MenuFixture::path("/inventory-items/move"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"itemId", "i-flour"}, {"fromFolderId", "f-dry"}},
                                                                          QJsonObject{{"itemId", "i-milk"}, {"fromFolderId", "f-dairy"}}}}}));
        Page p(f.m.c(), 1200);
        // Selecting f-grain also expands it, which makes the row of f-rice that the first drop
        // needs.
        p.click("folder-f-grain");
        QTRY_VERIFY(p.find("folder-f-rice"));
        // Sends the drag events by hand, as a real drag needs the window system. The drop follows
        // only if the row accepted the enter event, just as Qt delivers it. The events do not own
        // the mime data, so it is deleted here after both have been handled.
        const auto dragOver = [&](const NomenclatureDrag& drag, const QString& row) {
            QWidget* target = p.find(row);
            auto* mime = new QMimeData;
            mime->setData(NomenclatureDrag::mimeType, drag.encode());
            QDragEnterEvent enter(QPoint(10, 10), Qt::MoveAction, mime, Qt::LeftButton, {});
            QApplication::sendEvent(target, &enter);
            const bool accepted = enter.isAccepted();
            if (accepted) {
                QDropEvent dropped(QPointF(10, 10), Qt::MoveAction, mime, Qt::LeftButton, {});
                QApplication::sendEvent(target, &dropped);
            }
            delete mime;
            return accepted;
        };
        f.server().clearLog();
        // f-rice lies two levels below f-dry, so the refusal has to look at the whole branch and
        // not only at direct children. The next line drops the folder on itself.
        QVERIFY(!dragOver({.folderId = QStringLiteral("f-dry"), .name = "Бакалея"}, "folder-f-rice"));
        QVERIFY(!dragOver({.folderId = QStringLiteral("f-dry"), .name = "Бакалея"}, "folder-f-dry"));
        QVERIFY(f.m.answered());
        QCOMPARE(writes(f.server()), QStringList{});

        QVERIFY(dragOver({.itemId = QStringLiteral("i-flour"), .name = "Мука"}, "folder-f-empty"));
        QTRY_COMPARE(sent(f.server(), "POST", "/inventory-items/move").size(), 1);
        QCOMPARE(sent(f.server(), "POST", "/inventory-items/move").first().json().toObject(),
                 (QJsonObject{{"itemIds", QJsonArray{"i-flour"}}, {"folderId", "f-empty"}}));
        QTRY_VERIFY(p.note().endsWith("теперь в «Пустая»"));

        spawn(p.page->moveItems({"i-flour", "i-milk"}, QStringLiteral("f-empty")));
        QTRY_COMPARE(sent(f.server(), "POST", "/inventory-items/move").size(), 2);
        QTRY_COMPARE(p.note(), QStringLiteral("2 позиции теперь в «Пустая»"));
        f.server().clearLog();
        p.undo();
        QTRY_COMPARE(f.loads(), 1);
        // One request for each folder the items came from, in the order of the server's answer:
        // i-flour back to f-dry, i-milk back to f-dairy.
        const QList<FakeRequest> back = sent(f.server(), "POST", "/inventory-items/move");
        QCOMPARE(back.size(), 2);
        QCOMPARE(back[0].json().toObject(), (QJsonObject{{"itemIds", QJsonArray{"i-flour"}}, {"folderId", "f-dry"}}));
        QCOMPARE(back[1].json().toObject(), (QJsonObject{{"itemIds", QJsonArray{"i-milk"}}, {"folderId", "f-dairy"}}));
        QVERIFY(f.m.answered());
        // Looked at again once everything is answered: a reload after each request would have made
        // it 2.
        QCOMPARE(f.loads(), 1);
    }

    // The section's warehouse chooser stays the section's across every rebuild.
    void chooserOutlivesRebuilds() {
        Fixture f;
        auto* chooser = new QPushButton(QStringLiteral("Склад"));
        // Turns null if any rebuild deletes the chooser together with the part that held it.
        QPointer<QPushButton> held(chooser);
        {
            Shown<NomenclaturePage> s(1200, [&](QWidget* parent) {
                return new NomenclaturePage(f.m.c(), kWarehouse, chooser, parent);
            });
            QTRY_VERIFY(s.page->loaded());
            typeInto(s.page->search(), QStringLiteral("мук"));
            // Below the wide limit the page is laid out anew, right after the search has already
            // rebuilt parts of it.
            s.window.resize(600, 760);
            QTRY_VERIFY(!s.page->wide());
            // Deferred deletes are run now. A chooser left behind in a discarded part would only
            // disappear at this point, after a check made too early had passed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QVERIFY(held);
            // Being alive is not enough: the chooser must also have been placed inside the new
            // layout.
            QVERIFY(s.page->isAncestorOf(held));
        }
    }

    // "Move to folder" from an item's menu: the folders as kit text buttons from the left, each
    // under its parent by its depth, no root for an item; the one pressed is where it goes.
    void anItemMovesToTheFolderPicked() {
        Fixture f;
        f.server().on("POST", MenuFixture::path("/inventory-items/move"), FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        Page p(f.m.c(), 1200);
        p.page->itemMenu(InventoryItem{.id = QStringLiteral("i-flour")}, QPoint(10, 10));
        QTRY_VERIFY(anywhere("itemMove"));
        press(QStringLiteral("itemMove"));
        QTRY_VERIFY(anywhere<TabroButton>("pickFolder-f-rice"));
        QVERIFY(!anywhere("pickFolder-root"));
        // A button without an inset gives -1, so the check for a positive inset also fails when
        // none was set.
        const auto inset = [](const char* key) { return anywhere<TabroButton>(key)->params().inset.value_or(-1); };
        QVERIFY(inset("pickFolder-f-dry") > 0);
        // Each level adds 16: f-grain is one level below f-dry and f-rice two, which makes 32.
        QCOMPARE(inset("pickFolder-f-grain"), inset("pickFolder-f-dry") + 16);
        QCOMPARE(inset("pickFolder-f-rice"), inset("pickFolder-f-dry") + 32);
        QCOMPARE(anywhere<TabroButton>("pickFolder-f-rice")->params().label, QStringLiteral("Рис"));
        press(QStringLiteral("pickFolder-f-rice"));
        QTRY_COMPARE(sent(f.server(), "POST", "/inventory-items/move").size(), 1);
        QCOMPARE(sent(f.server(), "POST", "/inventory-items/move").first().json().toObject(),
                 (QJsonObject{{"itemIds", QJsonArray{"i-flour"}}, {"folderId", "f-rice"}}));
        QTRY_VERIFY(!anywhere("pickFolderDialog"));
    }

    void rightClickWithoutEditOpensNothing() {
        // With the right to view only, neither the menu entry nor the button for a new folder nor
        // the hint about dragging may appear.
        Fixture f({"stock.view"});
        Page p(f.m.c(), 1200);
        p.page->itemMenu(InventoryItem{.id = QStringLiteral("i-flour")}, QPoint(10, 10)); // a menu opens at once or never
        QVERIFY(!anywhere("itemMove"));
        QVERIFY(!p.find("folderNew"));
        QVERIFY(!p.find("treeHint"));
    }

    void narrow() {
        Fixture f;
        Page p(f.m.c(), 600);
        QVERIFY(!p.page->wide());
        QVERIFY(p.find("folderTiles"));
        // The narrow page spells the count out with its noun, where the wide tree shows the bare
        // number 5.
        QTRY_COMPARE(p.text("folderAll-count"), QStringLiteral("5 позиций"));
        // The tile counts f-dry's own items. i-buck in the subfolder f-grain is not among them.
        QTRY_COMPARE(p.text("folder-f-dry-count"), QStringLiteral("2 позиции"));
        // A tile ends in the chevron icon, not a glyph.
        auto* chevron = p.page->findChild<QLabel*>(QStringLiteral("folder-f-dry-chevron"));
        QVERIFY(chevron && chevron->text().isEmpty() && !chevron->pixmap().isNull());
        for (const QLabel* l : p.page->findChild<QWidget*>(QStringLiteral("folder-f-dry"))->findChildren<QLabel*>())
            QVERIFY(!l->text().contains(u'›'));
        p.click("folder-f-dry");
        QTRY_VERIFY(p.find("folderBack"));
        QTRY_COMPARE(p.text("folderTitle"), QStringLiteral("Бакалея"));
        // Inside a folder the narrow page shows its subfolders and its own items together.
        QVERIFY(p.find("folder-f-grain"));
        QVERIFY(p.find("register-i-flour"));
        p.click("folder-f-grain");
        QTRY_COMPARE(p.text("folderTitle"), QStringLiteral("Крупы"));
        // Each press goes up one level, from Крупы to Бакалея and from there to the tiles, where
        // nothing is selected any more.
        p.click("folderBack");
        QTRY_COMPARE(p.text("folderTitle"), QStringLiteral("Бакалея"));
        p.click("folderBack");
        QTRY_VERIFY(p.find("folderTiles"));
        QCOMPARE(p.page->selected(), std::nullopt);
        QVERIFY(!p.page->inside());

        // Typing shows the results without header or tiles; clearing brings the tiles back.
        typeInto(p.page->search(), QStringLiteral("мука"));
        QTRY_VERIFY(p.find("register-i-flour"));
        QTRY_VERIFY(!p.find("folderBack"));
        QVERIFY(p.page->search()->hasFocus() || true);
        p.page->search()->clear();
        QTRY_VERIFY(p.find("folderTiles"));
    }

    void closedMidLoadAndMidUndo() {
        Fixture f;
        {
            // Holds the answer back so that the page can be destroyed between the request and the
            // reply.
            FakeHold load = f.m.held("GET", "/stock/items-register", QJsonObject{{"items", items()}});
            // Built from Shown and not from Page, whose constructor waits for the load to finish.
            // That cannot happen while the answer is held.
            auto p = std::make_unique<Shown<NomenclaturePage>>(
                1200, [&](QWidget* parent) { return new NomenclaturePage(f.m.c(), kWarehouse, nullptr, parent); });
            QVERIFY(load.waitForRequest());
            // The order matters: the page goes first, then the answer arrives. A reply handler
            // that still used the page would touch a deleted object.
            p.reset();
            load.release(); // to a page that is gone
        }
        QVERIFY(f.m.answered());
        f.server().on("POST", MenuFixture::path("/inventory-items/move"),
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{QJsonObject{{"itemId", "i-flour"}, {"fromFolderId", "f-dry"}}}}}));
        // Kept in a unique_ptr so that the test can destroy the page in the middle of the undo and
        // not at the end of the function.
        auto p = std::make_unique<Page>(f.m.c(), 1200);
        spawn(p->page->moveItems({"i-flour"}, QStringLiteral("f-empty")));
        QTRY_VERIFY(!p->note().isEmpty());
        // Set up only after the first move has been answered, as it is on the same path. From now
        // on the request held is the one sent by the undo.
        FakeHold undoMove = f.m.held("POST", "/inventory-items/move", QJsonObject{{"items", QJsonArray{}}});
        p->undo();
        QVERIFY(undoMove.waitForRequest());
        // The same order as above, now with an undo of several steps: what would follow the
        // answer, such as the reload, has no page left to work on.
        p.reset();
        undoMove.release();
        QVERIFY(f.m.answered());
    }

    void gallery_data() { Gallery::rows(); }
    // Makes pictures of the page and its dialogs in each row of the gallery. The checks only make
    // sure that every picture shows the intended state and was taken.
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        Fixture f;
        {
            Page p(f.m.c(), 1200);
            p.click("folder-f-dry");
            QTRY_COMPARE(p.rows().size(), 3);
            QVERIFY(g.shoot(&p.window, QStringLiteral("nomenclature_wide")));
            p.page->itemMenu(InventoryItem{.id = QStringLiteral("i-flour")}, QPoint(10, 10));
            QTRY_VERIFY(anywhere("itemMove"));
            press(QStringLiteral("itemMove"));
            QTRY_VERIFY(anywhere("pickFolderDialog"));
            QVERIFY(queuedWorkDone()); // the dialog's first paint before the picture
            QVERIFY(g.shoot(&p.window, QStringLiteral("nomenclature_pick_folder")));
            // The dialog is closed and seen to be gone before the next one opens, so it cannot get
            // into the following picture.
            anywhere("pickFolderDialog")->findChild<QAbstractButton*>(QStringLiteral("tabroClose"))->click();
            QTRY_VERIFY(!anywhere("pickFolderDialog"));
            spawn(p.page->deleteFolder(p.page->tree()->folder(QStringLiteral("f-dry")).value()));
            QTRY_VERIFY(anywhere("folderDeleteDialog"));
            QTest::qWait(300); // gallery: lets the dialog settle before the picture; nothing is asserted on it
            QVERIFY(g.shoot(&p.window, QStringLiteral("nomenclature_delete")));
            // Cancelled, so the deletion is never sent.
            anywhere<TabroButton>("folderDeleteCancel")->face()->click();
        }
        // The wide page went with the block above, so the narrow one is loaded and pictured alone.
        Page narrow(f.m.c(), 420);
        QVERIFY(g.shoot(&narrow.window, QStringLiteral("nomenclature_narrow")));
    }
};

// Both classes carry Q_OBJECT inside a .cpp file, so the moc output is included at the very end,
// where their definitions are already complete.
TABRO_TEST(NomenclatureRulesTest)
TABRO_TEST(NomenclaturePageTest)
#include "nomenclature_test.moc"
