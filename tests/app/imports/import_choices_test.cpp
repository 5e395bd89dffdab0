// The preview's choices: when the load options show and what each change sends, the copy-suffix
// offer's three states, the warehouse and scope choices, and the column mapping with its counts,
// notice, drop-downs and layout.
#include "preview_window.h"
#include "test_main.h"
#include "ui/imports/import_mapping_panel.h"
#include "ui/imports/import_options_panel.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QComboBox>

namespace {

// Each test but columnsPerRow opens a PreviewWindow on a fake server, changes a choice by pressing
// a control or calling the page, waits with settle and compares the body of the latest preview
// request. A taken change sends a new preview, so the number given to settle is the running total
// of previews, with the opening one as the first. Answers that matter to the opening must be
// served before open(). What is shown follows the server's latest answer, while the choices live
// in the page and go into every later request. columnsPerRow tests the grid's layout alone.
const QString kWarehousesPath = kCrmBase + u"/warehouses"_s;
// The options of an untouched preview. Comparing a whole options object with this also proves that
// no key of an earlier choice is left behind.
const QJsonObject kBaseOptions{{"includeUnsold", false}, {"createMissingItems", true}};

// Starts from a copy of the defaults and lets more replace them, so withOptions with
// createMissingItems false turns that flag round and keeps includeUnsold as it was.
QJsonObject withOptions(const QJsonObject& more) {
    QJsonObject o = kBaseOptions;
    for (auto it = more.begin(); it != more.end(); ++it)
        o.insert(it.key(), it.value());
    return o;
}

// The applied flag is the server's word on whether the suffix was used in this reading. The check
// box shows that flag, not the last press.
QJsonObject copyOffer(bool applied) {
    return QJsonObject{{"copySuffix", QJsonObject{{"applied", applied}, {"pairs", 3}, {"suffix", "дост"}}},
                       {"modifiers", QJsonObject{{"count", 4}}}};
}

// Replaces the fixture's own warehouse answer, so it has to run before open() asks for the list.
void serveWarehouses(ControllerFixture& f, const QJsonArray& items) {
    f.server.on("GET", kWarehousesPath, FakeResponse::json(QJsonObject{{"items", items}}));
}

// Columns: "Код" read as code, "Наим." not read, one without a heading, "Ед." not read.
QJsonObject mappingAnswer() {
    // Gives each case the mapping has to handle: a missing field key and a null field both mean
    // not read. Code is optional and read; name and unit are required and have no column, so they
    // are the two the notice must name.
    return importPreviewAnswer(
        {{"header",
          QJsonObject{{"row", 1},
                      {"columns", QJsonArray{QJsonObject{{"index", 0}, {"header", "Код"}, {"field", "code"}},
                                             QJsonObject{{"index", 1}, {"header", "Наим."}},
                                             QJsonObject{{"index", 2}, {"header", ""}},
                                             QJsonObject{{"index", 3}, {"header", "Ед."}, {"field", QJsonValue::Null}}}}}},
         {"fields", QJsonArray{QJsonObject{{"field", "code"}, {"label", "Код"}, {"required", false}},
                               QJsonObject{{"field", "name"}, {"label", "Название"}, {"required", true}},
                               QJsonObject{{"field", "unit"}, {"label", "Единица"}, {"required", true}}}}});
}

// QComboBox emits activated only for a user's choice, even when the entry is the one already
// shown, and setCurrentIndex does not emit it. The signal is therefore sent by hand. Entry 0 is
// "take none"; the fields follow in the order of the answer, so in mappingAnswer 1 is code, 2 name
// and 3 unit.
void pick(PreviewWindow& w, int column, int entry) {
    auto* select = w.need<TabroSelect>(u"importColumn-"_s + QString::number(column));
    QVERIFY(select);
    Q_EMIT select->combo()->activated(entry);
}

} // namespace

// The slots share no state: each makes its own window and server, so the totals given to settle
// start again at one.
class ImportChoicesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row lists the parts that must show; the test checks that all other known parts are
    // absent. An empty list means the options panel itself must not exist.
    void optionsShowUnderTheirConditions_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonObject>("more");
        QTest::addColumn<bool>("warehouses");
        QTest::addColumn<QStringList>("parts");
        const QStringList none;
        QTest::newRow("plain menu") << u"MENU"_s << QJsonObject{} << false << none;
        QTest::newRow("recipes") << u"RECIPES"_s << QJsonObject{} << false
                                 << QStringList{u"importCreateMissing"_s, u"importRecipeScope"_s};
        QTest::newRow("unsold") << u"MENU"_s << QJsonObject{{"unsold", QJsonArray{1, 2, 3}}} << false
                                << QStringList{u"importIncludeUnsold"_s};
        QTest::newRow("offers") << u"MENU"_s << QJsonObject{{"offers", copyOffer(false)}} << false
                                << QStringList{u"importCopySuffix"_s, u"importModifiers"_s};
        // The same kind appears twice, with one warehouse and with none, so it is the list and not
        // the kind alone that brings the choice up.
        QTest::newRow("opening, warehouses") << u"OPENING_BALANCE"_s << QJsonObject{} << true
                                             << QStringList{u"importWarehouse"_s};
        QTest::newRow("opening, none active") << u"OPENING_BALANCE"_s << QJsonObject{} << false << none;
    }
    void optionsShowUnderTheirConditions() {
        QFETCH(QString, kind);
        QFETCH(QJsonObject, more);
        QFETCH(bool, warehouses);
        QFETCH(QStringList, parts);
        // The kind goes into the answer as well as into the window, so the reading and the request
        // agree.
        more.insert("kind", kind);
        PreviewWindow w(kind, importPreviewAnswer(more));
        serveWarehouses(*w.f, warehouses ? QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}}}
                                         : QJsonArray{});
        w.open();
        QTRY_VERIFY(allAnswered(*w.f->controller->api().client()));
        // The warehouses may come after the reading: the next drawing shows them.
        if (warehouses) {
            QTRY_COMPARE(w.page->warehouses().size(), 1);
            // Choosing no warehouse keeps the options as they were but still reads again, and that
            // second preview draws the panel with the list now present.
            w.page->chooseWarehouse(QString());
            w.settle(2);
        }
        auto* panel = w.find(u"importOptions"_s);
        // Without any part to show, an empty panel would be left on the page.
        QCOMPARE(panel != nullptr, !parts.isEmpty());
        // The price scope is listed though no row expects it, so this loop checks that it stays
        // hidden in every row.
        const QStringList all{u"importCreateMissing"_s, u"importRecipeScope"_s, u"importIncludeUnsold"_s,
                              u"importCopySuffix"_s, u"importModifiers"_s, u"importWarehouse"_s,
                              u"importPriceScope"_s};
        for (const QString& key : all)
            QVERIFY2((w.find(key) != nullptr) == parts.contains(key), qPrintable(key));
        // The number is the length of the unsold array, three in that row.
        if (parts.contains(u"importIncludeUnsold"_s))
            QCOMPARE(w.need<TabroCheckRow>(u"importIncludeUnsold"_s)->params().title,
                     u"Загрузить позиции без продаж: 3"_s);
        // The count and the suffix both come from the offer, 3 and "дост"; the word after the
        // number has the plural form for three.
        if (parts.contains(u"importCopySuffix"_s))
            QCOMPARE(w.need<TabroCheckRow>(u"importCopySuffix"_s)->params().title,
                     u"Найдено 3 пары «X» и «X дост»: считать дост ценой для агрегаторов?"_s);
    }

    // One sequence of changes, each answered before the next, and the options each request sent.
    void eachChangeSendsItsOptions() {
        // Has the unsold, copy-suffix and modifiers offers in one answer, so that each step can
        // press its own control.
        PreviewWindow w(u"RECIPES"_s, importPreviewAnswer({{"kind", "RECIPES"},
                                                           {"unsold", QJsonArray{1, 2}},
                                                           {"offers", copyOffer(false)}}));
        w.open();
        QTRY_COMPARE(w.page->cities().size(), 2);
        // Cities come after the first drawing; a change draws them.
        w.press(u"importCreateMissing"_s);
        w.settle(2);
        const QString city = w.page->cities().first().first;
        struct Step {
            QString press;
            QJsonObject options;
        };
        // Each step builds on the ones before it, so the order matters: the expected options hold
        // everything pressed so far. Going back to the network must remove scopeType and cityId
        // together.
        const QList<Step> steps{
            // Untouched, the copy suffix is not sent; ticked it is the offer's suffix.
            {u"importCopySuffix"_s, withOptions({{"createMissingItems", false}, {"aggregatorCopySuffix", "дост"}})},
            {u"importIncludeUnsold"_s,
             withOptions({{"createMissingItems", false}, {"aggregatorCopySuffix", "дост"}, {"includeUnsold", true}})},
            {u"importModifiers"_s, withOptions({{"createMissingItems", false},
                                                {"aggregatorCopySuffix", "дост"},
                                                {"includeUnsold", true},
                                                {"modifiersToAddons", true}})},
            {u"importRecipeScope-"_s + city, withOptions({{"createMissingItems", false},
                                                          {"aggregatorCopySuffix", "дост"},
                                                          {"includeUnsold", true},
                                                          {"modifiersToAddons", true},
                                                          {"scopeType", "CITY"},
                                                          {"cityId", city}})},
            {u"importRecipeScope-network"_s, withOptions({{"createMissingItems", false},
                                                          {"aggregatorCopySuffix", "дост"},
                                                          {"includeUnsold", true},
                                                          {"modifiersToAddons", true}})},
        };
        QCOMPARE(w.lastBody().value("options").toObject(), withOptions({{"createMissingItems", false}}));
        // The opening and the press of importCreateMissing have been sent; the five steps take the
        // total to seven.
        int sent = 2;
        for (const Step& step : steps) {
            w.press(step.press);
            w.settle(++sent);
            QCOMPARE(w.lastBody().value("options").toObject(), step.options);
        }
        // The mark is the server's reading: it answered "not applied", so the box stays clear.
        QCOMPARE(w.need<TabroCheckRow>(u"importCopySuffix"_s)->params().value, false);
        // Now read as applied: clearing sends the empty text, and every later request keeps it.
        w.f->server.on("POST", kImportPreviewPath,
                       FakeResponse::json(importPreviewAnswer({{"kind", "RECIPES"}, {"offers", copyOffer(true)}})));
        // The new answer is seen only after another reading, so some other choice has to change
        // first.
        w.press(u"importModifiers"_s);
        w.settle(++sent);
        QCOMPARE(w.need<TabroCheckRow>(u"importCopySuffix"_s)->params().value, true);
        w.press(u"importCopySuffix"_s);
        w.settle(++sent);
        // Empty text and a missing key are different: a missing key would give an undefined value
        // and fail here. Missing means never asked, empty means declined.
        QCOMPARE(w.lastBody().value("options").toObject().value("aggregatorCopySuffix"), QJsonValue(u""_s));
        // A change to another option must not lose the refusal. If it fell out, the request would
        // look as if the offer had never been touched.
        w.press(u"importCreateMissing"_s);
        w.settle(++sent);
        QCOMPARE(w.lastBody().value("options").toObject().value("aggregatorCopySuffix"), QJsonValue(u""_s));
    }

    // Going back to the warehouse named in the file has to remove warehouseId altogether;
    // comparing with kBaseOptions would catch an empty id left in the body.
    void warehouseByFileDropsTheId() {
        PreviewWindow w(u"OPENING_BALANCE"_s, importPreviewAnswer({{"kind", "OPENING_BALANCE"}}));
        serveWarehouses(*w.f, QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}}});
        w.open();
        QTRY_COMPARE(w.page->warehouses().size(), 1);
        w.page->chooseWarehouse(u"w1"_s);
        w.settle(2);
        QCOMPARE(w.lastBody().value("options").toObject(), withOptions({{"warehouseId", "w1"}}));
        w.press(u"importWarehouse-file"_s);
        w.settle(3);
        QCOMPARE(w.lastBody().value("options").toObject(), kBaseOptions);
    }

    // With no cities the scope choice stays on the page with one segment, the whole network, and
    // does not vanish.
    void scopeWithoutCitiesIsTheNetworkAlone() {
        PreviewWindow w(u"RECIPES"_s, importPreviewAnswer({{"kind", "RECIPES"}}));
        w.f->server.on("GET", kCrmBase + u"/cities"_s, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        w.open();
        w.press(u"importCreateMissing"_s);
        w.settle(2);
        auto* scope = w.need<TabroSegmented>(u"importRecipeScope"_s);
        QCOMPARE(scope->params().segments.size(), size_t(1));
        QCOMPARE(scope->params().segments.front().label, u"Вся сеть"_s);
    }

    // Holds the second preview open to look at the page while it waits. Only one change may be
    // under way, so the panels are off and the page itself refuses changes too.
    void optionsWaitWhileBusy() {
        PreviewWindow w(u"RECIPES"_s, importPreviewAnswer({{"kind", "RECIPES"}}));
        w.open();
        FakeHold hold;
        w.f->server.on("POST", kImportPreviewPath,
                       FakeResponse::json(importPreviewAnswer({{"kind", "RECIPES"}})).held(hold));
        w.page->chooseIncludeUnsold(true);
        // Until the request has reached the server the page may not be busy yet, so the checks
        // below have to come after this.
        QVERIFY(hold.waitForRequest());
        QVERIFY(!w.need(u"importOptions"_s)->isEnabled());
        QVERIFY(!w.need(u"importMapping"_s)->isEnabled());
        // A change while busy is not taken.
        w.page->chooseCreateMissingItems(false);
        // The call went straight to the page, past the disabled panel, and the value is still the
        // default true. The page has its own guard and does not rely on the controls.
        QVERIFY(w.page->createMissingItems());
        hold.release();
        // Two previews in all, the opening and the held one; the refused change is not sent later.
        w.settle(2);
        QVERIFY(w.need(u"importOptions"_s)->isEnabled());
    }

    // The server keeps giving the same answer whatever is picked, so what builds up in the mapping
    // comes from the page and not from the reading.
    void mappingCountsAndChoices() {
        PreviewWindow w(u"INVENTORY_ITEMS"_s, mappingAnswer());
        w.open();
        // The headless column is neither counted nor offered.
        QCOMPARE(w.labels(u"importMapping"_s).contains(u"не распознано: 2"_s), true);
        QCOMPARE(w.labels(u"importMissingColumns"_s),
                 u"Не найдены колонки: Название, Единица|Выберите их ниже среди колонок файла"_s);
        // The names carry the column's index from the file, not its place on the screen: leaving
        // out column 2 does not turn column 3 into 2.
        QVERIFY(w.find(u"importColumn-0"_s) && w.find(u"importColumn-1"_s) && w.find(u"importColumn-3"_s));
        QVERIFY(!w.find(u"importColumn-2"_s));
        QVERIFY(!w.find(u"importColumnHint-0"_s));
        QCOMPARE(w.text(u"importColumnHint-1"_s), u"не распознана"_s);
        auto* select = w.need<TabroSelect>(u"importColumn-1"_s);
        // "Take none" and the three fields of the answer.
        QCOMPARE(select->combo()->count(), 4);
        QCOMPARE(select->combo()->itemText(0), u"Не брать"_s);
        QCOMPARE(select->shownText(), u"Не брать"_s);
        QCOMPARE(w.need<TabroSelect>(u"importColumn-0"_s)->shownText(), u"Код"_s);

        // "Take none" on a column that fed nothing changes nothing but still reads again.
        pick(w, 1, 0);
        w.settle(2);
        // Column 1 had no field, so there is nothing to take away and the mapping key stays out,
        // leaving the server to read the header itself.
        QVERIFY(!w.lastBody().contains("mapping"));
        // Moving a read field to another column: the server's column gives it up.
        pick(w, 0, 2);
        w.settle(3);
        QCOMPARE(w.lastBody().value("mapping").toObject(), (QJsonObject{{"code", QJsonValue::Null}, {"name", 0}}));
        // The mapping stays through later readings.
        pick(w, 3, 3);
        // Unit now comes from column 3, and the two earlier entries are still there.
        w.settle(4);
        QCOMPARE(w.lastBody().value("mapping").toObject(),
                 (QJsonObject{{"code", QJsonValue::Null}, {"name", 0}, {"unit", 3}}));
        w.page->chooseIncludeUnsold(true);
        w.settle(5);
        // A change of an option, not of the mapping, still carries all three entries.
        QCOMPARE(w.lastBody().value("mapping").toObject().size(), 3);
    }

    // The fixture's plain answer has each column read and no required field missing, so the notice
    // has nothing to say.
    void allRecognisedNeedsNoNotice() {
        PreviewWindow w(u"INVENTORY_ITEMS"_s, importPreviewAnswer());
        w.open();
        QVERIFY(w.labels(u"importMapping"_s).contains(u"все распознаны"_s));
        QVERIFY(!w.find(u"importMissingColumns"_s));
        // No header, no mapping.
        w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer({{"header", QJsonValue()}})));
        // Any change would do; it only makes the page read again and get the answer without a
        // header.
        w.page->chooseIncludeUnsold(true);
        w.settle(2);
        QVERIFY(!w.find(u"importMapping"_s));
    }

    // A cell is the width less 12 for each gap, divided by the cells in a row and rounded down.
    // For 1000 and four cells that is (1000 - 36) / 4 = 241; for 2000 and six it is (2000 - 60) /
    // 6 = 323. Seven cells would still be 275 wide at 2000, so lack of room is not what stops the
    // row at six.
    void columnsPerRow_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("perRow");
        QTest::addColumn<int>("cellWidth");
        QTest::newRow("1000 wide") << 1000 << true << 4 << 241;
        QTest::newRow("1000 narrow") << 1000 << false << 1 << 1000;
        QTest::newRow("200 wide") << 200 << true << 1 << 200;
        QTest::newRow("2000 wide") << 2000 << true << 6 << 323;
    }
    // Checks the count through the static perRow and then the real geometry, so the two cannot
    // drift apart.
    void columnsPerRow() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(int, perRow);
        QFETCH(int, cellWidth);
        QCOMPARE(ImportColumnGrid::perRow(width, wide), perRow);
        ImportColumnGrid grid(wide);
        QList<QWidget*> cells;
        // Seven cells are one more than the longest row here, so each case has a second row.
        for (int i = 0; i < 7; ++i) {
            auto* cell = new QWidget;
            cell->setFixedHeight(40);
            grid.addCell(cell);
            cells << cell;
        }
        // The cells get their places from the grid's size, so the geometry can be read only after
        // the resize and show.
        grid.resize(width, grid.heightForWidth(width));
        grid.show();
        QCOMPARE(cells[0]->width(), cellWidth);
        // The first of the second row starts it again at the left, 8 below the first row.
        const int second = std::min(perRow, 6);
        // The cells are 40 high and the gap between rows is 8, so the second row starts at 48.
        QCOMPARE(cells[second]->geometry().topLeft(), QPoint(0, 48));
        // The second cell starts after one cell and one gap, at 241 + 12 = 253 for width 1000.
        // With one cell to a row it lies below the first, so this does not apply.
        if (perRow > 1)
            QCOMPARE(cells[1]->x(), cellWidth + 12);
    }
};

// As the class with Q_OBJECT is in this .cpp, its .moc has to be included after it.
TABRO_TEST(ImportChoicesTest)
#include "import_choices_test.moc"
