// The item picker over items the host holds: what it suggests, what Enter picks, scans timed
// with a clock of the test's own, and the create form against the stand-in server.
#include "app_language.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "screen_harness.h"
#include "shown_texts.h"
#include "test_main.h"

#include "ui/stock/barcode_scan.h"
#include "ui/stock/item_create_form.h"
#include "ui/stock/item_picker.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

namespace {

// Builds the record as JSON, the form the server exchanges, so tests go through
// InventoryItem::fromJson as well. The defaults describe a raw grocery item measured in grams, and
// a call names only what differs.
QJsonObject item(const QString& id, const QString& name, const QString& barcode = {},
                 const QString& type = QStringLiteral("RAW"), const QString& unit = QStringLiteral("g"),
                 const QString& category = QStringLiteral("GROCERY")) {
    QJsonObject o{{"id", id}, {"name", name}, {"type", type}, {"baseUnit", unit}, {"category", category}};
    // With no barcode the key is left out altogether, rather than sent as an empty string. An
    // explicit JSON null is a separate case, which barcodesAndGroupNames covers with its item d.
    if (!barcode.isEmpty())
        o.insert("barcode", barcode);
    return o;
}

// Seven kinds of cheese, a flour with a barcode, milk and a box.
QList<QJsonObject> sampleItems() {
    QList<QJsonObject> items;
    // Seven is one more than the six rows the box lists, so the text "сыр" brings up pickerMore.
    // Excluding c7 leaves exactly six and the line goes away; suggestions() checks both sides of
    // that edge.
    for (int i = 1; i <= 7; ++i)
        items << item(QStringLiteral("c%1").arg(i), QStringLiteral("Сыр %1").arg(i));
    // The spaces around the flour's barcode are deliberate. Typing the bare digits must still find
    // the item, which proves that the stored code is trimmed before the comparison.
    items << item("flour", "Мука", " 4870001234567 ") << item("milk", "Молоко", {}, "RAW", "ml", "DAIRY")
          << item("box", "Коробка", {}, "PACKAGING", "pcs", "PACKAGING");
    return items;
}

QList<InventoryItem> records(const QList<QJsonObject>& items) {
    QList<InventoryItem> read;
    for (const QJsonObject& item : items)
        read << InventoryItem::fromJson(item);
    return read;
}

// A clock the test moves by hand.
struct TestClock {
    // Held by shared pointer because clock() hands out a function that outlives the call. The
    // function keeps its own copy of the pointer, so a later "*ms = 300" is seen by a picker built
    // earlier; a plain number would stay frozen at its first value.
    std::shared_ptr<qint64> ms = std::make_shared<qint64>(0);
    ScanWatch::Clock clock() const {
        // The base instant is arbitrary but fixed, so the tests depend on differences alone: with
        // *ms at 300 the function returns a moment 300 ms after the one it gave at 0.
        return [ms = ms] { return QDateTime::fromMSecsSinceEpoch(1'700'000'000'000 + *ms, Qt::UTC); };
    }
};

// A window holding one picker, with every callback recorded. Tests drive it through type(),
// enter() and the harness's press(), then read the lists below; a test that needs other options
// builds a second Host, which has its own clock and lists.
struct Host : ScreenHarness {
    QWidget window;
    // Owned by the window, which is its Qt parent, so it is not deleted here and must not be used
    // after the window is gone.
    ItemPicker* picker;
    QList<InventoryItem> picked;
    QList<InventoryItem> created;
    // Both item callbacks append to this one list. The separate lists picked and created can't
    // show which call came first, and the host must hear of a new item before it is asked to use
    // it.
    QStringList order;
    // One entry per onCreateForm call, in order. Comparing the whole list, such as {true, false},
    // also catches a report that is repeated or missing.
    QList<bool> formFlags;
    TestClock time;

    Host(BusinessController& c, QList<QJsonObject> items, bool canCreate, QSet<QString> exclude = {})
        : ScreenHarness(&window) {
        window.resize(520, 900);
        auto* layout = new QVBoxLayout(&window);
        // Made in the body, when the members above are already constructed: the callbacks capture
        // this and write to the lists, and time.clock() needs its pointer to exist.
        picker = new ItemPicker(c,
                                {.items = records(items),
                                 .exclude = std::move(exclude),
                                 .onPick =
                                     [this](const InventoryItem& i) {
                                         picked << i;
                                         order << QStringLiteral("pick");
                                     },
                                 .canCreate = canCreate,
                                 .onCreated =
                                     [this](const InventoryItem& i) {
                                         created << i;
                                         order << QStringLiteral("created");
                                     },
                                 .onCreateForm = [this](bool open) { formFlags << open; },
                                 .clock = time.clock()},
                                &window);
        layout->addWidget(picker);
        // The stretch takes the spare height below, so the picker stays at the top of the window
        // instead of being spread over it.
        layout->addStretch();
        window.show();
    }
    QLineEdit* field() const { return picker->field(); }
    // Typed at once: every character at the clock's current time.
    void type(const QString& text) { typeInto(field(), text); }
    void enter() { QTest::keyClick(field(), Qt::Key_Return); }
    QStringList rows() const {
        QStringList ids;
        // Rows that are hidden but still in the widget tree are skipped by isVisibleTo. The result
        // follows the order of the tree, and the tests compare it as a list, so they check the
        // order of the suggestions too. mid(11) cuts the eleven characters of "pickerItem-",
        // leaving the id.
        for (TabroListRow* row : window.findChildren<TabroListRow*>()) {
            if (row->objectName().startsWith(u"pickerItem-") && row->isVisibleTo(&window))
                ids << row->objectName().mid(11);
        }
        return ids;
    }
};

using requestlog::writes;

} // namespace

// The class has no fields: what a slot needs it makes on its own stack, so slots can run alone or
// in any order. A slot ending in _data supplies the rows for the slot of the same name.
class ItemPickerTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void scanTiming_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("elapsed");
        QTest::addColumn<bool>("scan");
        QTest::newRow("13 digits within 300 ms") << "4870001234567" << 300 << true;
        // The limit is inclusive: for 13 characters 620 ms is still a scan and 621 ms is not.
        // Change this row and the next together if the timing rule changes.
        QTest::newRow("13 digits at the limit of 620 ms") << "4870001234567" << 620 << true;
        QTest::newRow("13 digits 1 ms late") << "4870001234567" << 621 << false;
        QTest::newRow("13 digits by hand") << "4870001234567" << 5000 << false;
        // Length is checked apart from speed: three characters are refused even with no time
        // elapsed, and four are enough when fast.
        QTest::newRow("3 characters never") << "487" << 0 << false;
        QTest::newRow("4 characters fast") << "4870" << 10 << true;
        // A space inside the text rules out a scan, while spaces around it, as in the next row,
        // are dropped before the check.
        QTest::newRow("a space never") << "4870 0012" << 10 << false;
        QTest::newRow("spaces around are trimmed") << "  48700012 " << 10 << true;
    }
    void scanTiming() {
        QFETCH(QString, text);
        QFETCH(int, elapsed);
        QFETCH(bool, scan);
        TestClock time;
        ScanWatch watch(time.clock());
        QVERIFY(!watch.scanned(text)); // nothing typed yet: no burst
        // Feeds the text as a field would, growing by one character per change, all at time 0. The
        // clock moves only afterwards, so the elapsed time runs from the first change to the
        // question, not from one key to the next.
        for (qsizetype i = 1; i <= text.size(); ++i)
            watch.changed(text.left(i));
        *time.ms = elapsed;
        QCOMPARE(watch.scanned(text), scan);
    }

    // Clearing the field restarts the burst from the next first character.
    void clearingRestartsTheTiming() {
        TestClock time;
        ScanWatch watch(time.clock());
        watch.changed(QStringLiteral("1"));
        *time.ms = 10'000;
        // Five characters that began at 0 and are asked about at 10'000 ms are far too slow, which
        // shows that the burst still counts from the "1".
        QVERIFY(!watch.scanned(QStringLiteral("12345")));
        // After the empty text, the "4" starts a new burst at 10'000. Asked at 10'200, the 13
        // digits took 200 ms, within their limit of 620. Had the old start been kept, it would be
        // 10'200 ms and no scan.
        watch.changed(QString());
        watch.changed(QStringLiteral("4"));
        // The text may jump from one character to thirteen in a single change and still belong to
        // the burst the first character began.
        watch.changed(QStringLiteral("4870001234567"));
        *time.ms = 10'200;
        QVERIFY(watch.scanned(QStringLiteral("4870001234567")));
    }

    void barcodesAndGroupNames() {
        // Items b and c carry the same code once case and outer spaces are ignored, and the first
        // in the list wins. Item d holds a JSON null, and a has no key at all; neither may stop
        // the search or match.
        const QList<QJsonObject> items{item("a", "A"), item("b", "B", " AbC123 "), item("c", "C", "abc123"),
                                       QJsonObject{{"id", "d"}, {"barcode", QJsonValue::Null}}};
        QCOMPARE(itemByBarcode(records(items), QStringLiteral("abc123 "))->id, QStringLiteral("b"));
        // A blank code finds nothing, even though a and d have no barcode. Without this rule an
        // empty search could land on the first item that has no code.
        QVERIFY(!itemByBarcode(records(items), QStringLiteral("   ")));
        // The whole code has to match; a beginning such as "abc" is not enough.
        QVERIFY(!itemByBarcode(records(items), QStringLiteral("abc")));

        // The group's own name is used when it has one. With an empty name (SEMI) or an unknown
        // code (RAW_MEAT), the code itself is made readable: underscores become spaces and only
        // the first letter stays a capital, so RAW_MEAT reads "Raw meat".
        const QList<StockCategory> groups{{.code = "DAIRY", .name = "Молочка"}, {.code = "SEMI", .name = ""}};
        QCOMPARE(itemGroupName(groups, "DAIRY"), QStringLiteral("Молочка"));
        QCOMPARE(itemGroupName(groups, "SEMI"), QStringLiteral("Semi"));
        QCOMPARE(itemGroupName(groups, "RAW_MEAT"), QStringLiteral("Raw meat"));
        QCOMPARE(itemGroupName(groups, "GROCERY"), QStringLiteral("Grocery"));
        QCOMPARE(itemGroupName(groups, ""), QString());
    }

    // What the box shows for a typed text, and what Enter then does.
    void suggestions_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("canCreate");
        QTest::addColumn<QStringList>("exclude");
        QTest::addColumn<QStringList>("rows");
        // Lists the parts expected besides the rows. pickerSuggestions is implied by any row or
        // part, so it is named only where the box shows with nothing else from the list.
        QTest::addColumn<QStringList>("shown");  // other parts of the box
        QTest::addColumn<QString>("enterPicks"); // none: nothing picked
        const QStringList none;
        const QStringList six{"c1", "c2", "c3", "c4", "c5", "c6"};
        QTest::newRow("blank text") << "   " << true << none << none << QStringList{} << QString();
        // No item is called exactly "сыр", so the create row stays on offer, and Enter refuses to
        // choose among several partial matches.
        QTest::newRow("seven matches")
            << "сыр" << true << none << six << QStringList{"pickerMore", "pickerCreate"} << QString();
        QTest::newRow("six matches") << "сыр" << true << QStringList{"c7"} << six
                                     << QStringList{"pickerCreate"} << QString();
        QTest::newRow("an exact name hides the create row")
            << "МОЛОКО" << true << none << QStringList{"milk"} << QStringList{} << "milk";
        // Exclusion hides the row but the name is still taken, so there is no create row either.
        // The box shows without pickerNothing, which the next case expects when creating is not
        // allowed.
        QTest::newRow("excluded exact name, with create") << "молоко" << true << QStringList{"milk"} << none
                                                          << QStringList{"pickerSuggestions"} << QString();
        QTest::newRow("excluded exact name, without create")
            << "молоко" << false << QStringList{"milk"} << none << QStringList{"pickerNothing"} << QString();
        // Enter picks by exact barcode even when the digits came slowly. The create row stays
        // because no item has these digits as its name.
        QTest::newRow("barcode typed by hand") << "4870001234567" << true << none << QStringList{"flour"}
                                               << QStringList{"pickerCreate"} << "flour";
        QTest::newRow("excluded barcode") << "4870001234567" << false << QStringList{"flour"} << none
                                          << QStringList{"pickerNothing"} << QString();
        // Milk and box both contain the letter. Neither is an exact name, so Enter picks nothing,
        // and since there are rows pickerNothing stays hidden.
        QTest::newRow("two matches") << "о" << false
                                     << QStringList{"c1", "c2", "c3", "c4", "c5", "c6", "c7", "flour"}
                                     << QStringList{"milk", "box"} << QStringList{} << QString();
    }
    void suggestions() {
        QFETCH(QString, text);
        QFETCH(bool, canCreate);
        QFETCH(QStringList, exclude);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, shown);
        QFETCH(QString, enterPicks);
        MenuFixture m;
        Host h(m.c(), sampleItems(), canCreate, QSet<QString>(exclude.begin(), exclude.end()));
        *h.time.ms = 0;
        h.type(text);
        *h.time.ms = 60'000; // typed by hand
        // The box is checked before Enter, because a pick clears the field and closes the
        // suggestions.
        QCOMPARE(h.rows(), rows);
        for (const char* part : {"pickerSuggestions", "pickerMore", "pickerCreate", "pickerNothing"}) {
            const bool expected =
                shown.contains(QLatin1String(part)) ||
                (QLatin1String(part) == "pickerSuggestions" && (!rows.isEmpty() || !shown.isEmpty()));
            QVERIFY2(h.shows(QLatin1String(part)) == expected, part);
        }
        // A minute has passed on the clock, so Enter can't be taken for a scan. Text that leads to
        // no pick must therefore leave the not-found note hidden as well.
        h.enter();
        if (enterPicks.isEmpty()) {
            QVERIFY(h.picked.isEmpty());
            QVERIFY(!h.shows("pickerNotFound"));
        } else {
            QCOMPARE(h.picked.size(), 1);
            QCOMPARE(h.picked.front().id, enterPicks);
            QCOMPARE(h.field()->text(), QString()); // cleared before onPick
        }
    }

    void createRowNamesTheTypedText() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        // The spaces around the name are dropped in the label, while its capitals and the space
        // between the words are kept.
        h.type(QStringLiteral("  Базилик Сушёный "));
        auto* create = h.find<TabroButton>("pickerCreate");
        QVERIFY(create);
        QCOMPARE(create->params().label, QStringLiteral("Создать сырьё «Базилик Сушёный»"));
    }

    void clickingARowPicks() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), false);
        h.type(QStringLiteral("кор"));
        h.press("pickerItem-box");
        QCOMPARE(h.picked.size(), 1);
        QCOMPARE(h.picked.front().id, QStringLiteral("box"));
        QVERIFY(h.field()->text().isEmpty());
        // Picking clears the field, and an empty field has no box.
        QVERIFY(!h.shows("pickerSuggestions"));
    }

    // A fast unknown code shows the note; the same code typed slowly shows nothing.
    void unknownScanShowsTheNote() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        h.type(QStringLiteral("4600000000017"));
        *h.time.ms = 300;
        h.enter();
        QVERIFY(h.shows("pickerNotFound"));
        QCOMPARE(h.find<QLabel>("pickerNotFoundText")->text(),
                 QStringLiteral("Позиции со штрихкодом 4600000000017 нет"));
        QVERIFY(h.shows("createWithBarcode"));
        // The note takes the place of the suggestions, and the code stays in the field so it can
        // be corrected. That differs from a pick, which clears the text.
        QVERIFY(!h.shows("pickerSuggestions"));
        QCOMPARE(h.field()->text(), QStringLiteral("4600000000017"));
        // Any change of the text leaves the note.
        QTest::keyClick(h.field(), Qt::Key_Backspace);
        QVERIFY(!h.shows("pickerNotFound"));

        // 5000 ms is well past the 620 allowed for 13 characters, so the same Enter counts as
        // typing and gives no note.
        Host slow(m.c(), sampleItems(), false);
        slow.type(QStringLiteral("4600000000017"));
        *slow.time.ms = 5000;
        slow.enter();
        QVERIFY(!slow.shows("pickerNotFound"));

        // The clock is never moved here: zero elapsed time counts as a scan. Without the right to
        // create, the note still appears but its button is not built at all, hence find() and not
        // shows().
        Host noCreate(m.c(), sampleItems(), false);
        noCreate.type(QStringLiteral("4600000000017"));
        noCreate.enter();
        QVERIFY(noCreate.shows("pickerNotFound"));
        QVERIFY(!noCreate.find("createWithBarcode"));
    }

    // From the note the form gets the code and no name; from the create row, the name only.
    void formOpensWithWhatWasTyped() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        // The clock stays at 0, so Enter is taken as a scan and brings up the note whose button is
        // pressed next.
        h.type(QStringLiteral("4600000000017"));
        h.enter();
        h.press("createWithBarcode");
        QVERIFY(h.picker->createForm());
        QCOMPARE(h.formFlags, QList<bool>{true});
        QVERIFY(!h.shows("pickerSearch"));
        QCOMPARE(h.find<QLineEdit>("itemName")->text(), QString());
        QCOMPARE(h.find<QLabel>("itemBarcode")->text(), QStringLiteral("Штрихкод: 4600000000017"));
        // The code has moved into the form, so the field is emptied. Opening from the create row
        // differs: at the end of this test the typed text is still in the field, spaces included.
        QVERIFY(h.field()->text().isEmpty());

        // Cancel reports nothing and returns to the search field.
        h.press("cancelCreate");
        QCOMPARE(h.formFlags, (QList<bool>{true, false}));
        // Retried because the closed form may remain in the widget tree until the event loop
        // deletes it.
        QTRY_VERIFY(!h.find<ItemCreateForm>("itemCreateForm"));
        QVERIFY(h.shows("pickerSearch"));
        QVERIFY(!h.shows("pickerNotFound"));
        QVERIFY(h.picked.isEmpty() && h.created.isEmpty());

        h.type(QStringLiteral(" Базилик "));
        h.press("pickerCreate");
        QCOMPARE(h.find<QLineEdit>("itemName")->text(), QStringLiteral("Базилик"));
        QVERIFY(!h.find("itemBarcode"));
        QCOMPARE(h.field()->text(), QStringLiteral(" Базилик "));
    }

    // The created item reaches the host before it is picked; the barcode follows the create.
    void createdItemIsReportedThenPicked() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        h.type(QStringLiteral("4600000000017"));
        h.enter();
        h.press("createWithBarcode");
        auto* name = h.find<QLineEdit>("itemName");
        typeInto(name, QStringLiteral("Базилик сушёный"));
        h.press("createAndUse");
        // The press only starts the requests; both callbacks come after the answers, so the test
        // waits for the pair and checks its order in one comparison.
        QTRY_COMPARE(h.order, (QStringList{"created", "pick"}));
        QCOMPARE(h.created.front(), h.picked.front());
        // The create request carries no barcode, yet the item handed to the host has one. The
        // callbacks therefore have to wait for the second request, and not fire as soon as the
        // create is answered.
        QCOMPARE(h.picked.front().barcode.value_or(QString()), QStringLiteral("4600000000017"));
        const QList<FakeRequest> sent = writes(m.server());
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent[0].method, QByteArray("POST"));
        QCOMPARE(sent[0].path, m.path("/inventory-items"));
        const QJsonObject body = sent[0].json().toObject();
        QCOMPARE(body.value("name").toString(), QStringLiteral("Базилик сушёный"));
        // Nothing but the name was filled in, so type, unit and group here are the form's starting
        // values.
        QCOMPARE(body.value("type").toString(), QStringLiteral("RAW"));
        QCOMPARE(body.value("baseUnit").toString(), QStringLiteral("g"));
        QCOMPARE(body.value("category").toString(), QStringLiteral("GROCERY"));
        QVERIFY(!body.contains("barcode"));
        QCOMPARE(sent[1].method, QByteArray("PATCH"));
        QCOMPARE(sent[1].json().toObject(), (QJsonObject{{"barcode", "4600000000017"}}));
        // The patch is guarded by the version of the item just created, 1, written in quotes as
        // HTTP entity tags are.
        QCOMPARE(sent[1].header("If-Match"), QByteArray("\"1\""));
        QTRY_VERIFY(!h.find<ItemCreateForm>("itemCreateForm"));
        QVERIFY(h.shows("pickerSearch"));
    }

    // A change of language words the suggestions and the open form in place: the same box, rows
    // and fields, reading as ones made in the new language.
    void aLanguageSwitchKeepsTheSuggestionsAndTheForm() {
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        h.type(QStringLiteral("сыр"));
        // QPointer turns null when its widget is deleted. Checking it before comparing with find()
        // catches a box that was rebuilt, even if the new one happened to get the old address.
        const QPointer<QWidget> box = h.find("pickerSuggestions");
        const QPointer<QWidget> row = h.find("pickerItem-c1");
        QVERIFY(box && row && h.shows("pickerMore") && h.shows("pickerCreate"));
        // Builds the expected "kind · unit" line from the string tables of a given language, so
        // the test doesn't repeat the wording.
        const auto kindAndUnit = [](const Strings& s) -> QString {
            return s.menu().itemKind(QStringLiteral("RAW")).toLower() + QStringLiteral(" · ") +
                   s.common().unit(QStringLiteral("g"));
        };
        QVERIFY(shownTexts(row).contains(kindAndUnit(stringsFor(QStringLiteral("ru")))));
        const QStringList russian = shownTexts(box);
        {
            // The returned object holds the switch and puts the language back when it is
            // destroyed, so the inner block decides how long Kazakh lasts. The comparison after
            // the block relies on that.
            const auto back = switchAppLanguage(QStringLiteral("kk"));
            QVERIFY(box && box == h.find("pickerSuggestions") && row && row == h.find("pickerItem-c1"));
            QVERIFY(shownTexts(box) != russian);
            QVERIFY(shownTexts(row).contains(kindAndUnit(stringsFor(QStringLiteral("kk")))));
            // A picker made under the new language is the reference: the old one, worded in place,
            // must read exactly the same.
            Host fresh(m.c(), sampleItems(), true);
            fresh.type(QStringLiteral("сыр"));
            QCOMPARE(shownTexts(box), shownTexts(fresh.find("pickerSuggestions")));
            QCOMPARE(h.field()->placeholderText(), fresh.field()->placeholderText());
        }
        QCOMPARE(shownTexts(box), russian);

        h.press("pickerCreate");
        QTRY_VERIFY(h.find<ItemCreateForm>("itemCreateForm"));
        auto* form = h.find<ItemCreateForm>("itemCreateForm");
        auto* name = h.find<QLineEdit>("itemName");
        // A widget has keyboard focus only in an active window, so the window must be active
        // before setFocus() and the focus checks mean anything.
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        name->setFocus();
        typeInto(name, QStringLiteral(" свежий"));
        // Read back from the field rather than assumed, since the name field already held the text
        // that opened the form.
        const QString typed = name->text();
        QVERIFY(name->hasFocus());
        const auto back = switchAppLanguage(QStringLiteral("kk"));
        QVERIFY(form == h.find<ItemCreateForm>("itemCreateForm") && name == h.find<QLineEdit>("itemName"));
        QCOMPARE(name->text(), typed);
        QVERIFY(name->hasFocus());
        Host fresh(m.c(), sampleItems(), true);
        fresh.type(QStringLiteral("сыр"));
        fresh.press("pickerCreate");
        QTRY_VERIFY(fresh.find<ItemCreateForm>("itemCreateForm"));
        QCOMPARE(shownTexts(form), shownTexts(fresh.find("itemCreateForm")));
    }

    // A change of theme colours the suggestions in place, and a change of language then words
    // them: the same box and rows, the typed text and the focus kept, the box's lines in the new
    // theme's colours as a box made under it.
    void aThemeAndLanguageSwitchKeepTheSuggestionsTypedTextAndFocus() {
        MenuFixture m;
        // Built before the Host, so the picker is first painted in the light theme; the same scope
        // later changes it to dark.
        KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Host h(m.c(), sampleItems(), true);
        h.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&h.window));
        h.field()->setFocus();
        h.type(QStringLiteral("сыр"));
        const QPointer<QWidget> box = h.find("pickerSuggestions");
        const QPointer<QWidget> row = h.find("pickerItem-c1");
        const QPointer<QLabel> more = h.find<QLabel>("pickerMore");
        QVERIFY(box && row && more && h.field()->hasFocus());
        const QColor light = more->palette().color(QPalette::WindowText);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(box && box == h.find("pickerSuggestions") && row && row == h.find("pickerItem-c1") && more &&
                more == h.find<QLabel>("pickerMore"));
        QCOMPARE(h.field()->text(), QStringLiteral("сыр"));
        QVERIFY(h.field()->hasFocus());
        Host fresh(m.c(), sampleItems(), true);
        fresh.type(QStringLiteral("сыр"));
        const QColor dark = fresh.find<QLabel>("pickerMore")->palette().color(QPalette::WindowText);
        // Guards the next comparison: if both themes gave this line the same colour, it would pass
        // without any recolouring.
        QVERIFY(dark != light);
        QCOMPARE(more->palette().color(QPalette::WindowText), dark);

        const QString russian = more->text();
        const auto back = switchAppLanguage(QStringLiteral("kk"));
        QVERIFY(box && box == h.find("pickerSuggestions") && row && row == h.find("pickerItem-c1") && more &&
                more == h.find<QLabel>("pickerMore"));
        QVERIFY(more->text() != russian);
        QCOMPARE(h.field()->text(), QStringLiteral("сыр"));
        QVERIFY(h.field()->hasFocus());
    }

    void gallery_data() { Gallery::rows(); }
    void gallery() {
        QFETCH(bool, dark);
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        Host h(m.c(), sampleItems(), true);
        h.type(QStringLiteral("сыр"));
        QVERIFY(g.shoot(&h.window, QStringLiteral("item_picker_suggestions")));
        // Clearing ends the first burst. With the clock still at 0, the unknown code then counts
        // as a scan and Enter shows the note.
        h.field()->clear();
        h.type(QStringLiteral("4600000000017"));
        h.enter();
        QVERIFY(g.shoot(&h.window, QStringLiteral("item_picker_not_found")));
        h.press("createWithBarcode");
        QTRY_VERIFY(h.find<TabroSelect>("itemGroup")->combo()->count() > 3); // the groups loaded
        h.find<TabroSelect>("itemPackage")->combo()->setCurrentIndex(1);
        // QComboBox does not emit activated() when the index is set from code, so the signal is
        // sent by hand to act like a user's choice.
        Q_EMIT h.find<TabroSelect>("itemPackage")->combo()->activated(1);
        QVERIFY(g.shoot(&h.window, QStringLiteral("item_create_form")));
    }
};

TABRO_TEST(ItemPickerTest)
#include "item_picker_test.moc"
