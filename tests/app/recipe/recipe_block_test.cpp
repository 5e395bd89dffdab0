// The recipe block against the fake server and the stand-in's sample recipes: which version
// opens, the chips and the history, and every way the lines are edited and sent.
#include "app_language.h"
#include "kit_test_theme.h"
#include "menu_fixture.h"
#include "recipe_test_parts.h"
#include "state/common/record_answers.h"
#include "test_main.h"
#include "ui/app_screen.h"
#include "ui/common/card_parts.h"
#include "ui/common/message_area.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_rows.h"
#include "ui/menu/recipe_block.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <memory>

using namespace recipe_tests;
using namespace Qt::StringLiterals;

namespace {

// What the user types into a quantity field, then Enter.
void typeAndEnter(QLineEdit* field, const QString& text) {
    // Backspace on the selected text empties the field before typing, so an empty `text` means
    // "clear it and press Enter". The "empty gross" and "empty net" rows rely on that. Without
    // selectAll the new digits would join the stored ones.
    field->setFocus();
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

// Typed text in any script (QTest's key names cover ASCII only).
void typeText(QWidget* field, const QString& text) {
    // The character travels as the event's text, which is what a line edit inserts, so the key
    // code can stay unknown. The loop goes by UTF-16 unit, enough for the Cyrillic used here.
    // sendEvent delivers at once and straight to the widget, so no focus is needed and the text is
    // in place on return.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field, &release);
    }
}

// A body with no "lines" key gives the same empty list as one with an empty array. A test that
// must tell the two apart compares the whole body instead, as firstLineAddedAndLastRemoved does.
QList<Obj> sentLines(const FakeRequest& r) {
    QList<Obj> lines;
    for (const QJsonValue& v : r.json().toObject().value("lines").toArray())
        lines.append(v.toObject());
    return lines;
}

} // namespace

// The first three tests call the recipe logic directly; the others put a block, or the card around
// it, in a window over a fake server. Those wait with QTRY_ checks for widgets that appear after
// an answer, act through clicks and keys, then read widgets back by object name and requests from
// the server's log. Chips and history rows are named by version number (recipeChip-2), while
// request paths use version ids (v-broth-2). Every test builds its own data, so they can run in
// any order.
class RecipeBlockTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void versionChoice_data() {
        // Together the rows fix the order of choice: a requested version that exists, then the
        // last draft or version on review, then the last active one, then the last visible one.
        // Archived versions are not visible, with one exception: the archived version that was
        // chosen by request.
        QTest::addColumn<QStringList>("statuses"); // ids are v1, v2, ... in this order
        QTest::addColumn<QString>("requested");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("visible");
        QTest::newRow("draft over active") << QStringList{"ACTIVE", "DRAFT", "ARCHIVED"} << ""
                                           << "v2" << 2;
        QTest::newRow("last open one") << QStringList{"ON_REVIEW", "ACTIVE", "DRAFT"} << ""
                                       << "v3" << 3;
        QTest::newRow("last active") << QStringList{"ACTIVE", "APPROVED", "ACTIVE", "ARCHIVED"} << ""
                                     << "v3" << 3;
        // ODD is no status used elsewhere here, yet it counts as visible. With the archived
        // version hidden, two remain and v2 is the later of them.
        QTest::newRow("else the last visible") << QStringList{"APPROVED", "ODD", "ARCHIVED"} << ""
                                               << "v2" << 2;
        // The request beats the draft v3, and being chosen makes the archived v1 visible, so all
        // three count. In the next row v9 matches nothing, and the choice falls back to the draft
        // v2 as if nothing had been asked for.
        QTest::newRow("requested archived") << QStringList{"ARCHIVED", "ACTIVE", "DRAFT"} << "v1"
                                            << "v1" << 3;
        QTest::newRow("requested unknown") << QStringList{"ACTIVE", "DRAFT"} << "v9"
                                           << "v2" << 2;
        QTest::newRow("all archived") << QStringList{"ARCHIVED", "ARCHIVED"} << ""
                                      << "" << 0;
        QTest::newRow("none") << QStringList{} << ""
                              << "" << 0;
    }
    void versionChoice() {
        QFETCH(QStringList, statuses);
        QFETCH(QString, requested);
        QFETCH(QString, chosen);
        QFETCH(int, visible);
        QList<RecipeVersion> versions;
        // The id comes from the position, so index 0 is v1. List order is also what "last" means
        // to the choice, which is why the rows can name the expected version by its place.
        for (qsizetype i = 0; i < statuses.size(); ++i)
            versions.append(RecipeVersion::fromJson(Obj{{"id", QString("v" + QString::number(i + 1))}, {"status", statuses[i]}}));
        // An empty cell in the table stands for "no request", which the chooser takes as nullopt.
        // The result is read the same way: an empty `chosen` means that no version was picked.
        const auto request = requested.isEmpty() ? std::nullopt : std::optional<QString>(requested);
        const std::optional<QString> got = RecipeVersions::chosen(versions, request);
        QCOMPARE(got.value_or(QString()), chosen);
        // The count of visible versions depends on the choice just made, so `got` is passed on.
        // Given nullopt instead, the "requested archived" row would count two versions and not
        // three.
        QCOMPARE(RecipeVersions::visible(versions, got).size(), visible);
    }

    void quantitiesOfUntouchedLines_data() {
        QTest::addColumn<Obj>("line");
        QTest::addColumn<Obj>("sent");
        // Half a cup at 240 base units per cup is 120, the gross of both lines this is merged
        // into, so the kitchen figures and the base figures say the same amount.
        const Obj kitchen{{"inputQty", "0.5"}, {"inputUnit", "cup"}, {"conversionFactor", "240"}};
        // The line is taken by value, so the merge changes a copy. insert replaces a key that is
        // already there, so `more` wins over what lineOf wrote.
        const auto with = [](Obj line, const Obj& more) {
            for (auto it = more.begin(); it != more.end(); ++it)
                line.insert(it.key(), it.value());
            return line;
        };
        // A net equal to the gross is left out of what is sent, as 120 and 120 show. In the next
        // row the net of 100 differs from the gross, so netQty goes along.
        QTest::newRow("same net in base")
            << lineOf("i", "g", "120", "120") << Obj{{"qty", "120"}, {"unit", "g"}};
        QTest::newRow("own net in base")
            << lineOf("i", "g", "120", "100") << Obj{{"qty", "120"}, {"unit", "g"}, {"netQty", "100"}};
        QTest::newRow("kitchen unit kept")
            << with(lineOf("i", "ml", "120", "120"), kitchen) << Obj{{"qty", "0.5"}, {"unit", "cup"}};
        // The net is turned into the kitchen unit as well: 60 / 240 is exactly 0.25 cup, so the
        // line can stay in cups.
        QTest::newRow("kitchen net that divides") << with(lineOf("i", "ml", "120", "60"), kitchen)
                                                  << Obj{{"qty", "0.5"}, {"unit", "cup"}, {"netQty", "0.25"}};
        // 70 / 3 is 23.333..., which six decimals cannot hold. A rounded net would change the
        // recipe just by saving it, so the whole line goes out in its base unit: 100 g gross and
        // 70 g net.
        QTest::newRow("kitchen net that does not divide at six decimals")
            << with(lineOf("i", "g", "100", "70"),
                    Obj{{"inputQty", "1"}, {"inputUnit", "tin"}, {"conversionFactor", "3"}})
            << Obj{{"qty", "100"}, {"unit", "g"}, {"netQty", "70"}};
        // Quantities may arrive as JSON numbers as well as strings. They are sent as strings
        // either way, so 0.25 becomes "0.25".
        QTest::newRow("numbers as the server wrote them")
            << Obj{{"itemId", "i"}, {"baseUnit", "g"}, {"grossQtyNorm", 0.25}, {"netQtyNorm", 0.2}}
            << Obj{{"qty", "0.25"}, {"unit", "g"}, {"netQty", "0.2"}};
    }
    void quantitiesOfUntouchedLines() {
        QFETCH(Obj, line);
        QFETCH(Obj, sent);
        const RecipeVersionLine read = RecipeVersionLine::fromJson(line);
        QCOMPARE(read.qty().toJson(), sent);
        // A line that gave no loss type, cost inclusion or mass gain is sent with the defaults
        // written out. A note or station that was not given is left out altogether, not sent as
        // empty or null. The last data row, with four bare keys, shows that the defaults come from
        // the reading and not from the sample line.
        const Obj input = read.input().toJson();
        QCOMPARE(input.value("lossType").toString(), QString("NONE"));
        QCOMPARE(input.value("costInclusion").toString(), QString("FOOD"));
        QCOMPARE(input.value("massGainModel"), QJsonValue(false));
        QVERIFY(!input.contains("note") && !input.contains("stationId"));
    }

    void exactComparisonAtSixDecimals() {
        // The first pair rules out rounding: 0.4999999 rounded to six decimals would equal 0.5 and
        // not be less. A missing quantity is not less than anything here, while text that is no
        // number counts as less than 0.5. The 21-digit value is past the range of a 64-bit integer
        // and must still compare as large.
        const QList<std::tuple<std::optional<QString>, QString, bool>> table{
            {QString("0.4999999"), "0.5", true}, {QString("0.5000001"), "0.5", false},
            {QString("0.25"), "0.5", true},      {QString(".5"), "0.5", false},
            {QString("12"), "3", false},         {std::nullopt, "0.5", false},
            {QString("x"), "0.5", true},         {QString("123456789012345678901"), "1", false},
        };
        // The loop has no row names, so the message spells out the pair that failed.
        for (const auto& [a, b, less] : table)
            QVERIFY2(RecipeLines::less(a, b) == less, qPrintable(a.value_or("none") + " < " + b));
        // The half is rounded up: 1225.005 becomes 1 225,01. Both the digit groups and the
        // currency sign are set off by a no-break space (0xA0), so the plain spaces of the
        // expected text are replaced before comparing.
        QCOMPARE(RecipeLines::amountText(QString("1225.005")),
                 QString("1 225,01 ₸").replace(' ', QChar(0xA0)));
        // A missing amount gives empty text, not a zero, so an unknown cost cannot be read as a
        // free one. plain() below keeps all four decimals of 0.0625 and changes just the point to
        // a comma.
        QCOMPARE(RecipeLines::amountText(std::nullopt), QString());
        QCOMPARE(RecipeLines::plain("0.0625"), QString("0,0625"));
    }

    void chipsAndHistoryOfTheSampleRecipe() {
        MenuFixture m;
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        // The draft is opened over the active version; the archived one has no chip.
        QTRY_VERIFY(child(b, "recipeLine-i-beef"));
        QVERIFY(!child(b, "recipeChip-1"));
        for (const char* key : {"recipeChip-2", "recipeChip-3", "recipeChip-4"})
            QVERIFY2(child(b, key), key);
        QWidget* draft = child(b, "recipeChip-4");
        // The chip of the open version is marked and disabled, so it cannot be clicked to open the
        // same version again. The chips of the other versions stay enabled.
        QVERIFY(draft->property("selected").toBool());
        QVERIFY(!draft->isEnabled());
        QCOMPARE(draft->accessibleName(), QString("Версия 4 · черновик"));
        QVERIFY(!child(b, "recipeChip-2")->property("selected").toBool());
        QVERIFY(child(b, "recipeChip-2")->isEnabled());
        // The draft shows what it changed against its source and the small quantity.
        QCOMPARE(child<QLabel>(b, "wasQty-i-beef")->text(), QString("было 350 г"));
        QVERIFY(!child(b, "wasQty-i-milk"));
        QTRY_VERIFY(child(b, "smallQty-itm-sauce"));
        QCOMPARE(child<QLabel>(b, "smallQty-itm-sauce")->text(),
                 QString("⚠ Меньше 0,5 г: проверьте количество"));
        QVERIFY(child<QLineEdit>(b, "gross-i-beef"));
        QVERIFY(child(b, "removeLine-i-beef"));
        QVERIFY(child(b, "recipeHead"));

        // The history, newest first, archived one included.
        QPushButton* toggle = child<QPushButton>(b, "toggleVersions");
        QCOMPARE(toggle->text(), QString("Версии: 4"));
        QTest::mouseClick(toggle, Qt::LeftButton);
        QTRY_VERIFY(child(b, "recipeVersionList"));
        QStringList order;
        // Direct children come in the order they were added to the list, so their names give the
        // order of the rows; widgets nested inside a row are left out. mid(11) drops the 11
        // characters of "versionRow-" and leaves the number.
        for (QWidget* row : child(b, "recipeVersionList")->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (row->objectName().startsWith("versionRow-"))
                order << row->objectName().mid(11);
        QCOMPARE(order, (QStringList{"4", "3", "2", "1"}));
        QStringList texts;
        // The row's labels are searched by their text. contains() on a string list compares whole
        // entries, so the full line with its separators has to match; on failure the message
        // prints every text found in the row.
        for (QLabel* label : child(b, "versionRow-1")->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains("действовала с 01.09.2025 по 01.12.2025"), qPrintable(texts.join(" | ")));
        QVERIFY2(
            texts.contains("действует во всей сети · создал: Айгерим Сапарова · утвердил: Ерлан Ахметов, "
                           "30.08.2025 · Первая техкарта"),
            qPrintable(texts.join(" | ")));
        texts.clear();
        for (QLabel* label : child(b, "versionRow-3")->findChildren<QLabel*>())
            texts << label->text();
        // Its branch is not one of the user's.
        QVERIFY2(texts.filter("действует в филиале · создал").size() == 1, qPrintable(texts.join(" | ")));

        // A chip opens its version without a comparison; an active version with a draft beside it
        // is read only.
        m.server().clearLog();
        // The chip is looked up again in each check after the click, because the block may build
        // new chips when it redraws and an old pointer would dangle. The null test comes first for
        // the moment when there is no chip at all.
        QTest::mouseClick(child(b, "recipeChip-2"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "recipeChip-2") && child(b, "recipeChip-2")->property("selected").toBool());
        // Waiting for the amount label along with the missing gross field matters: while the
        // version is still loading the field is absent too, and the check would pass too early.
        QTRY_VERIFY(child(b, "lineAmount-i-beef") && !child(b, "gross-i-beef"));
        QVERIFY(!child(b, "removeLine-i-beef") && !offered(b, "itemPicker"));
        QCOMPARE(m.server().count("GET", api("/recipe-versions/v-broth-2/compare")), 0);
        QCOMPARE(child<QLabel>(b, "lineAmount-i-beef")->text(), QString("1 225 ₸").replace(' ', QChar(0xA0)));
    }

    // A new language, then a new theme: the section, its lines and the field being typed in
    // stay, with what is typed and the focus, and take the new words and colours where they stand.
    void aSwitchKeepsTheSection() {
        KitScope kit({.theme = kitTheme(), .reducedMotion = true});
        MenuFixture m;
        // titleOf points to the function that gives the title, not to a finished string, so the
        // title can be asked for again in the new language. The fixed `title` has one wording and
        // cannot follow the switch.
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта", .titleOf = &MenuTexts::recipe});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, "gross-i-beef") && child(b, "smallQty-itm-sauce") &&
                    child(b, "recipeCostParts"));
        // A QPointer becomes null when its widget is destroyed. With plain pointers a rebuilt
        // widget could land at the old address and pass for the one that was there before.
        const QPointer<CardSection> section = child<CardSection>(b, "recipeBlock");
        const QPointer<QWidget> line = child(b, "recipeLine-i-beef");
        const QPointer<QWidget> chip = child(b, "recipeChip-4");
        const QPointer<QLineEdit> gross = child<QLineEdit>(b, "gross-i-beef");
        // Keyboard focus needs an active window; without this wait hasFocus() could stay false
        // however the field behaves.
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        // A line edit selects its whole text when focus comes by Tab but not when it comes by
        // mouse. With the mouse reason the 5 is added to the stored quantity, and what results is
        // read back as `typed`.
        gross->setFocus(Qt::MouseFocusReason);
        QTRY_VERIFY(gross->hasFocus());
        QTest::keyClicks(gross, "5");
        const QString typed = gross->text();
        // Each widget must be alive and still be the one found under its name, so neither a
        // rebuilt widget nor a second copy passes. The field must also hold its text and the
        // focus. The check runs after each of the two switches.
        const auto kept = [&] {
            return section && section == child<CardSection>(b, "recipeBlock") && line &&
                   line == child(b, "recipeLine-i-beef") && chip && chip == child(b, "recipeChip-4") && gross &&
                   gross == child<QLineEdit>(b, "gross-i-beef") && gross->text() == typed && gross->hasFocus();
        };

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        // The expected texts are taken from the Kazakh strings, so what is tested is that the
        // widgets took the new words and not how those are worded. The warning and the chip's name
        // are put together from several strings, and every part has to change.
        const Strings& kk = appStrings();
        QVERIFY(kept());
        QCOMPARE(section->title(), kk.menu().recipe());
        QCOMPARE(child<QPushButton>(b, "toggleVersions")->text(), kk.menu().versionsCount(4));
        QCOMPARE(child<QLabel>(b, "smallQty-itm-sauce")->text(),
                 u"⚠ "_s + kk.menu().checkSmallQty(u"0,5"_s, kk.common().unit(u"g"_s)));
        QCOMPARE(chip->accessibleName(), kk.menu().versionHead(u"4"_s, kk.menu().recipeStatus(u"DRAFT"_s)));
        QCOMPARE(gross->accessibleName(), kk.menu().gross());

        kit.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(kept());
        // The label has to show the dark theme's muted colour. A colour fixed when the label was
        // built would still be the light one here.
        QCOMPARE(child<QLabel>(b, "recipeCostParts")->palette().color(QPalette::WindowText).rgb(),
                 TabroTheme::of(b).neutrals.muted.rgb());
    }

    void historyRowComparesWithTheVersionBefore() {
        MenuFixture m;
        // The branch version b1 stands between two network versions. By number alone the version
        // before a2 would be b1, but the comparison has to stay within the same scope, which makes
        // it a1.
        ServedRecipe r{.item = "i-soup", .recipe = "rc-soup"};
        *r.versions = {
            versionOf("a1", 1, "ARCHIVED"),
            versionOf("b1", 2, "ACTIVE", {}, {{"scopeType", "RESTAURANT"}, {"restaurantId", "r1"}}),
            versionOf("a2", 3, "ACTIVE"), versionOf("d1", 4, "DRAFT")};
        r.serve(m.server());
        // One answer serves the comparison of every version, so the requests in the log, not the
        // answer, show which pair was asked for.
        m.server().on("GET", api("/recipe-versions/*/compare"),
                      FakeResponse::json(Obj{{"lines", Arr{}}, {"costBefore", "1"}, {"costAfter", "2"}}));
        Shown s = showBlock(m, {.id = "item:i-soup", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(settled(b) && child(b, "toggleVersions"));
        QTest::mouseClick(child<QPushButton>(b, "toggleVersions"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "versionRow-3"));
        QStringList texts;
        for (QLabel* label : child(b, "versionRow-2")->findChildren<QLabel*>())
            texts << label->text();
        QVERIFY2(texts.contains("действует в филиале Абая"), qPrintable(texts.join(" | ")));
        // Opening the block sends requests of its own. Clearing the log here leaves just what the
        // clicks below cause.
        m.server().clearLog();
        QTest::mouseClick(child(b, "versionRow-3"), Qt::LeftButton);
        // The network version before it, not the branch one.
        QTRY_COMPARE(m.server().count("GET", api("/recipe-versions/a2/compare")), 1);
        QCOMPARE(m.server().requests("GET", api("/recipe-versions/a2/compare")).first().query.query(),
                 QString("with=a1"));
        // A disabled row would not take the click, so the test first waits for the row to be there
        // and enabled.
        QTRY_VERIFY(child(b, "versionRow-2") && child(b, "versionRow-2")->isEnabled());
        QTest::mouseClick(child(b, "versionRow-2"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "recipeChip-2") && child(b, "recipeChip-2")->property("selected").toBool());
        // b1 is the first version of its branch, so there is nothing before it to compare with. It
        // is opened as a plain version and no comparison is asked for.
        QCOMPARE(m.server().count("GET", api("/recipe-versions/b1/compare")), 0);
    }

    void theNewestChoiceWins() {
        MenuFixture m;
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child(b, "recipeLine-i-beef") && child(b, "recipeChip-2"));
        // The active version answers late, after the approved one chosen next.
        FakeHold active =
            m.held("GET", "/recipe-versions/v-broth-2", versionOf("v-broth-2", 2, "ACTIVE", Arr{lineOf("i-late", "g", "1", "1")}));
        QTest::mouseClick(child(b, "recipeChip-2"), Qt::LeftButton);
        // Chip 3 has to be usable while the answer for version 2 is still held back; a choice in
        // progress does not lock the others.
        QTRY_VERIFY(child(b, "recipeChip-3") && child(b, "recipeChip-3")->isEnabled());
        QTest::mouseClick(child(b, "recipeChip-3"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "recipeChip-3")->property("selected").toBool() && child(b, "lineAmount-i-beef"));
        QVERIFY(active.waitForRequest());
        QCOMPARE(m.server().count("GET", api("/recipe-versions/v-broth-2")), 1);
        active.release();
        // The late answer must have come through before the checks below. Checked earlier, the
        // missing line would prove nothing.
        QVERIFY(m.answered());
        // i-late is a line that exists only in the held answer, so finding it would mean that the
        // older choice had replaced the newer one.
        QVERIFY(!child(b, "recipeLine-i-late"));
        QVERIFY(child(b, "recipeChip-3")->property("selected").toBool());
    }

    void anotherSubjectStartsOver() {
        MenuFixture m;
        Shown s =
            showBlock(m, {.id = "item:i-broth", .title = "Техкарта", .openVersionId = QString("v-broth-2")});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child(b, "recipeChip-2") && child(b, "recipeChip-2")->property("selected").toBool());
        // The same widget gets a new subject, so its chips, lines and requested version all have
        // to go. i-dough has just an archived version, which is why it shows the empty state. The
        // object name follows the id, and the block can be found by it.
        b->setParams({.controller = &m.c(), .id = "item:i-dough", .title = "Техкарта"});
        QCOMPARE(b->objectName(), QString("recipe-item:i-dough"));
        QTRY_VERIFY(child(b, "noRecipe"));
        QVERIFY(!child(b, "recipeChip-2"));
        b->setParams({.controller = &m.c(), .id = "item:i-broth", .title = "Техкарта"});
        // Without the earlier request: the draft.
        QTRY_VERIFY(child(b, "recipeChip-4") && child(b, "recipeChip-4")->property("selected").toBool());
    }

    void oneVisibleVersionAndARequestedArchivedOne() {
        MenuFixture m;
        ServedRecipe r{.item = "i-soup", .recipe = "rc-soup"};
        *r.versions = {versionOf("a1", 1, "ARCHIVED"), versionOf("a2", 2, "ACTIVE")};
        r.serve(m.server());
        {
            // The inner scope closes the first window before the second opens, so the two blocks
            // are not on the server at the same time.
            Shown s = showBlock(m, {.id = "item:i-soup", .title = "Техкарта"});
            QTRY_VERIFY(child(s.block, "recipeChip-2"));
            // With one visible version there is nothing to switch to, so its chip is neither
            // marked nor clickable, although that version is the open one.
            QVERIFY(!child(s.block, "recipeChip-2")->property("selected").toBool());
            QVERIFY(!child(s.block, "recipeChip-2")->isEnabled());
            QVERIFY(!child(s.block, "recipeChip-1"));
        }
        Shown s = showBlock(m, {.id = "item:i-soup", .title = "Техкарта", .openVersionId = QString("a1")});
        QTRY_VERIFY(child(s.block, "recipeChip-1"));
        QVERIFY(child(s.block, "recipeChip-1")->property("selected").toBool());
        // Asking for the archived a1 brings its chip back beside the active one. Now there are two
        // to choose between, so the chip that is not open can be clicked.
        QVERIFY(child(s.block, "recipeChip-2")->isEnabled());
    }

    void allArchivedThenCreateAnEmptyDraft() {
        MenuFixture m;
        // The stand-in's dough recipe has only an archived version.
        auto made = std::make_shared<bool>(false);
        // The item already has a recipe, so a second one would be refused with a 409. The new
        // draft has to be made as a version of the existing rc-dough.
        m.server().on("POST", api("/recipes"), FakeResponse::error(409, "CONFLICT", "taken"));
        const Obj draft = versionOf("v-dough-2", 2, "DRAFT");
        // The flag is shared with the handler for the version list below. Before this request that
        // list holds just the archived version, afterwards the draft too, as on a real server. The
        // handlers hold shared pointers because they are kept beyond the statement that sets them.
        m.server().on("POST", api("/recipes/rc-dough/versions"), [made, draft](const FakeRequest&) {
            *made = true;
            return FakeResponse::json(draft, 201);
        });
        m.server().on("GET", api("/recipe-versions/v-dough-2"), FakeResponse::json(draft));
        m.server().on("GET", api("/recipes/rc-dough/versions"), [made, draft](const FakeRequest&) {
            Arr items{versionOf("v-dough-1", 1, "ARCHIVED")};
            if (*made)
                items.append(draft);
            return FakeResponse::json(Obj{{"items", items}});
        });
        // The callback holds its own share of the counter, so the counter lives as long as either
        // the block or the test needs it.
        auto changed = std::make_shared<int>(0);
        Shown s =
            showBlock(m, {.id = "item:i-dough", .title = "Техкарта", .onChanged = [changed] { ++*changed; }});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child(b, "noRecipe"));
        QVERIFY(!child(b, "recipeChip-1"));
        QTest::mouseClick(child<TabroButton>(b, "createRecipe")->face(), Qt::LeftButton);
        QTRY_VERIFY(child(b, "noLines"));
        QCOMPARE(child<QLabel>(b, "noLines")->text(),
                 QString("Строк пока нет. Добавьте первую позицию в поле ниже"));
        QTRY_VERIFY(child(b, "recipeChip-2") && offered(b, "itemPicker"));
        // The empty body names no source version, so no lines are copied and the new draft opens
        // with the "no lines yet" text.
        QCOMPARE(m.server().requests("POST", api("/recipes/rc-dough/versions")).first().json().toObject(),
                 Obj{});
        QTRY_COMPARE(*changed, 1);

        // Without the right to edit there is nothing to create.
        MenuFixture viewer(QStringList{"recipe.view"});
        Shown v = showBlock(viewer, {.id = "item:i-dough", .title = "Техкарта"});
        QTRY_VERIFY(child(v.block, "noRecipe"));
        QVERIFY(!child(v.block, "createRecipe"));
    }

    void quantityInputsAndTheLinesSent_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<Obj>("sent"); // the line's quantity keys; empty: refused, nothing sent
        QTest::addColumn<QString>("item");
        const Obj refused;
        // The stored beef line is 380 g gross and 320 g net. A change to the gross leaves that net
        // alone, so 320 goes along in this row and the next.
        QTest::newRow("decimal comma")
            << "gross-i-beef"
            << "1,5" << Obj{{"qty", "1.5"}, {"unit", "g"}, {"netQty", "320"}} << "i-beef";
        QTest::newRow("digit groups")
            << "gross-i-beef"
            << "1 000" << Obj{{"qty", "1000"}, {"unit", "g"}, {"netQty", "320"}} << "i-beef";
        QTest::newRow("four decimals") << "gross-i-beef"
                                       << "1.2345" << refused << "i-beef";
        QTest::newRow("zero") << "gross-i-beef"
                              << "0" << refused << "i-beef";
        QTest::newRow("zero with decimals") << "gross-i-beef"
                                            << "0,000" << refused << "i-beef";
        QTest::newRow("lone comma") << "gross-i-beef"
                                    << "," << refused << "i-beef";
        QTest::newRow("empty gross") << "gross-i-beef"
                                     << "" << refused << "i-beef";
        QTest::newRow("bad net") << "net-i-beef"
                                 << "0" << refused << "i-beef";
        // An empty net is valid and means "same as the gross", unlike an empty gross, which is
        // refused. Typing the gross value itself, 380, has the same result: netQty is left out.
        QTest::newRow("empty net") << "net-i-beef"
                                   << "" << Obj{{"qty", "380"}, {"unit", "g"}} << "i-beef";
        QTest::newRow("net as the gross") << "net-i-beef"
                                          << "380" << Obj{{"qty", "380"}, {"unit", "g"}} << "i-beef";
        // The milk is stored as 0.5 cup, but the field takes its base unit. Once edited, the line
        // goes out as 150 ml and the cup is given up.
        QTest::newRow("a kitchen-unit line itself")
            << "gross-i-milk"
            << "150" << Obj{{"qty", "150"}, {"unit", "ml"}} << "i-milk";
        QTest::newRow("pieces") << "gross-itm-egg"
                                << "2" << Obj{{"qty", "2"}, {"unit", "pcs"}} << "itm-egg";
    }
    void quantityInputsAndTheLinesSent() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(Obj, sent);
        QFETCH(QString, item);
        MenuFixture m;
        auto changed = std::make_shared<int>(0);
        Shown s =
            showBlock(m, {.id = "item:i-broth", .title = "Техкарта", .onChanged = [changed] { ++*changed; }});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, field));
        const QString path = api("/recipe-versions/v-broth-4/lines");
        typeAndEnter(child<QLineEdit>(b, field), typed);
        if (sent.isEmpty()) {
            // A refused value marks the row's gross and net together, so the partner field is
            // checked as well as the one typed in.
            const QString other =
                field.startsWith("gross") ? QString("net-" + item) : QString("gross-" + item);
            QTRY_VERIFY(child(b, field)->property("error").toBool());
            QVERIFY(child(b, other)->property("error").toBool());
            // The count of zero means something only after pending requests have had time to
            // arrive.
            QVERIFY(m.answered());
            QCOMPARE(m.server().count("PUT", path), 0);
            // Typing again clears the mark.
            QTest::keyClicks(child<QLineEdit>(b, field), "1");
            // Typing in one field clears the mark on the other, so the mark belongs to the row.
            QVERIFY(!child(b, other)->property("error").toBool());
            return;
        }
        QTRY_COMPARE(m.server().count("PUT", path), 1);
        const FakeRequest put = m.server().requests("PUT", path).first();
        // The save names the version number it was based on, in the quoted form of an HTTP entity
        // tag. That is how the server can refuse a save based on an outdated copy.
        QCOMPARE(put.header("If-Match"), QByteArray("\"1\""));
        const QList<Obj> lines = sentLines(put);
        // A save sends all four lines of the recipe, not just the edited one. Whatever an
        // untouched line carries has to survive the trip, so its unit, loss type and note are
        // checked below.
        QCOMPARE(lines.size(), 4);
        QCOMPARE(qtyKeys(entryOf(lines, item)), sent);
        // The milk must still be half a cup unless the milk is the line being edited in this row.
        if (item != "i-milk")
            QCOMPARE(qtyKeys(entryOf(lines, "i-milk")), (Obj{{"qty", "0.5"}, {"unit", "cup"}}));
        QCOMPARE(entryOf(lines, "i-beef").value("lossType").toString(), QString("BONE"));
        QCOMPARE(entryOf(lines, "itm-sauce").value("note").toString(), QString("по вкусу"));
        QVERIFY(!entryOf(lines, "itm-sauce").contains("stationId"));
        // The version is read again and the host told.
        QTRY_COMPARE(*changed, 1);
        QTRY_VERIFY(child(b, field) && child(b, field)->isEnabled());
    }

    void staleVersionShowsTheConflictAndReloads() {
        MenuFixture m;
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, "gross-i-beef"));
        m.staleVersion("PUT", "/recipe-versions/v-broth-4/lines", 1, 2);
        // The block read this version when it opened. With the log cleared, the single GET
        // expected below can only be the reload after the conflict.
        m.server().clearLog();
        typeAndEnter(child<QLineEdit>(b, "gross-i-beef"), "400");
        QTRY_VERIFY(MessageArea::of(b)->shown());
        QCOMPARE(MessageArea::of(b)->shown()->tone, PageMessage::Tone::error);
        QTRY_COMPARE(m.server().count("GET", api("/recipe-versions/v-broth-4")), 1);
        // What was typed gives way to the stored quantity.
        QTRY_VERIFY(child<QLineEdit>(b, "gross-i-beef") &&
                    child<QLineEdit>(b, "gross-i-beef")->text() == "380");
    }

    void firstLineAddedAndLastRemoved() {
        MenuFixture m;
        ServedRecipe r{.item = "i-new", .recipe = "rc-new"};
        *r.versions = {versionOf("e1", 1, "DRAFT")};
        r.serve(m.server());
        const QList<InventoryItem> items =
            recordsOf<InventoryItem>({Obj{{"id", "itm-flour"}, {"name", "Мука пшеничная"}, {"baseUnit", "g"}},
                                      Obj{{"id", "itm-egg"}, {"name", "Яйцо"}, {"baseUnit", "pcs"}}});
        // The server keeps the lines it was sent.
        const auto versions = r.versions;
        // The handler writes to the same shared list the fake recipe is served from, so the next
        // read shows the saved lines. The net falls back to the gross because the block leaves out
        // a net that equals it.
        m.server().on("PUT", api("/recipe-versions/e1/lines"), [versions](const FakeRequest& put) {
            Arr kept;
            for (const Obj& l : sentLines(put))
                kept.append(lineOf(l["itemId"].toString(), l["unit"].toString(), l["qty"].toString(),
                                   l.value("netQty").toString(l["qty"].toString())));
            (*versions)[0] = versionOf("e1", 1, "DRAFT", kept);
            return FakeResponse::json((*versions)[0]);
        });
        Shown s = showBlock(m, {.id = "item:i-new", .title = "Техкарта", .items = items});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, "pickerSearch"));
        // The field is filled through typeText because QTest's key functions cannot type Cyrillic.
        // The search ignores case: "мук" finds "Мука пшеничная", and the egg is filtered out.
        typeText(child<QLineEdit>(b, "pickerSearch"), "мук");
        QTRY_VERIFY(child(b, "pickerItem-itm-flour"));
        QVERIFY(!child(b, "pickerItem-itm-egg"));
        QTest::mouseClick(child(b, "pickerItem-itm-flour"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "pendingLine"));
        // A refused gross marks the row and sends nothing.
        QTest::mouseClick(child<TabroButton>(b, "addLine")->face(), Qt::LeftButton);
        // No wait here: the refusal is decided in the block without asking the server, so the mark
        // is there as soon as the click returns.
        QVERIFY(child(b, "newLineGross")->property("error").toBool());
        QTest::keyClicks(child<QLineEdit>(b, "newLineGross"), "200");
        QVERIFY(!child(b, "newLineGross")->property("error").toBool());
        QTest::mouseClick(child<TabroButton>(b, "addLine")->face(), Qt::LeftButton);
        const QString path = api("/recipe-versions/e1/lines");
        QTRY_COMPARE(m.server().count("PUT", path), 1);
        // The unit comes from the chosen item and the empty net is left out. Comparing the whole
        // body also shows that a new line carries no other keys, while a stored line is sent with
        // its loss type and cost inclusion.
        QCOMPARE(m.server().requests("PUT", path).first().json().toObject(),
                 (Obj{{"lines", Arr{Obj{{"itemId", "itm-flour"}, {"qty", "200"}, {"unit", "g"}}}}}));
        QVERIFY(!child(b, "pendingLine"));

        // The one line of a draft removed: an empty list.
        QTRY_VERIFY(child(b, "removeLine-itm-flour"));
        QTest::mouseClick(child<QPushButton>(b, "removeLine-itm-flour"), Qt::LeftButton);
        QTRY_COMPARE(m.server().count("PUT", path), 2);
        // Removing the last line sends an explicit empty array. The whole body is compared because
        // sentLines would give the same result for a body with no "lines" at all.
        QCOMPARE(m.server().requests("PUT", path).last().json().toObject(), (Obj{{"lines", Arr{}}}));
    }

    void editingAnActiveVersionMakesADraft_data() {
        QTest::addColumn<bool>("linesFail");
        QTest::newRow("lines saved") << false;
        QTest::newRow("lines refused") << true;
    }
    void editingAnActiveVersionMakesADraft() {
        QFETCH(bool, linesFail);
        MenuFixture m;
        ServedRecipe r{.item = "i-soup", .recipe = "rc-soup"};
        // The potato's 0.25 is below 0.5 as a bare number, but it is in kilograms and gets no
        // warning. i-tiny and i-edge lie 0.0000001 g below and above the limit of 0.5 g, so the
        // limit itself is tested closely on both sides.
        const Arr lines{lineOf("i-beef", "g", "200", "200"), lineOf("i-potato", "kg", "0.25", "0.25"),
                        lineOf("i-tiny", "g", "0.4999999", "0.4999999"),
                        lineOf("i-edge", "g", "0.5000001", "0.5000001")};
        *r.versions = {versionOf("a1", 1, "ACTIVE", lines)};
        r.serve(m.server());
        const auto versions = r.versions;
        const Obj draft = versionOf("d1", 2, "DRAFT", lines, {{"sourceVersionId", "a1"}});
        // Making the draft also adds it to the served list, so the block finds it when it reads
        // the versions again. The draft repeats the active version's lines and names it as its
        // source.
        m.server().on("POST", api("/recipes/rc-soup/versions"), [versions, draft](const FakeRequest&) {
            versions->append(draft);
            return FakeResponse::json(draft, 201);
        });
        // The draft is made before its lines are saved, so a failure here leaves a draft on the
        // server that still has the old quantities.
        if (linesFail)
            m.server().on("PUT", api("/recipe-versions/d1/lines"),
                          FakeResponse::error(500, "INTERNAL_ERROR"));
        else
            m.server().on("PUT", api("/recipe-versions/d1/lines"), FakeResponse::json(draft));
        Shown s = showBlock(m, {.id = "item:i-soup", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, "gross-i-beef"));
        // An active version with no draft beside it can have its quantities edited, but lines can
        // be neither added nor removed until a draft exists.
        QVERIFY(!child(b, "removeLine-i-beef") && !offered(b, "itemPicker"));
        // The warning below the network's minimum, for grams and millilitres only.
        QTRY_VERIFY(child(b, "smallQty-i-tiny"));
        QVERIFY(!child(b, "smallQty-i-edge") && !child(b, "smallQty-i-potato") &&
                !child(b, "smallQty-i-beef"));

        m.server().clearLog();
        typeAndEnter(child<QLineEdit>(b, "gross-i-beef"), "250");
        QTRY_COMPARE(m.server().count("PUT", api("/recipe-versions/d1/lines")), 1);
        // The edit first copies the active version into a draft and then saves the lines there.
        // The line below checks that nothing is written to a1 itself.
        QCOMPARE(m.server().requests("POST", api("/recipes/rc-soup/versions")).first().json().toObject(),
                 (Obj{{"sourceVersionId", "a1"}, {"scopeType", "NETWORK"}}));
        QCOMPARE(m.server().count("PUT", api("/recipe-versions/a1/lines")), 0);
        const FakeRequest put = m.server().requests("PUT", api("/recipe-versions/d1/lines")).first();
        QCOMPARE(put.header("If-Match"), QByteArray("\"1\""));
        // The beef's gross and net were both 200, so the net follows the gross to 250 and is left
        // out. A net kept at 200 would show up here as netQty.
        QCOMPARE(qtyKeys(entryOf(sentLines(put), "i-beef")), (Obj{{"qty", "250"}, {"unit", "g"}}));
        // Either way the new draft is what opens.
        QTRY_VERIFY(child(b, "recipeChip-2") && child(b, "recipeChip-2")->property("selected").toBool());
        QTRY_VERIFY(MessageArea::of(b)->shown());
        if (linesFail)
            QCOMPARE(MessageArea::of(b)->shown()->tone, PageMessage::Tone::error);
        else
            QCOMPARE(MessageArea::of(b)->shown()->text,
                     QString("Создан черновик версии 2: правьте его, действующая не меняется"));
    }

    // A quantity still being typed when the section is drawn again (here for a narrower page)
    // goes out once, from the field it was typed in: the new field shows it as already sent, so
    // neither Enter nor leaving it there sends it again.
    void aTypedQuantityOutlivesARedraw_data() {
        QTest::addColumn<int>("key"); // 0: the new field is left
        QTest::newRow("then Enter") << int(Qt::Key_Return);
        QTest::newRow("then left") << 0;
    }
    void aTypedQuantityOutlivesARedraw() {
        QFETCH(int, key);
        MenuFixture m;
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта"});
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child<QLineEdit>(b, "gross-i-beef"));
        s.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(s.window.get()));
        // The pointer turns null when the field is destroyed, which is how the test knows below
        // that the redraw has taken place.
        const QPointer<QLineEdit> typed = child<QLineEdit>(b, "gross-i-beef");
        typed->setFocus();
        QTRY_VERIFY(typed->hasFocus());
        typed->selectAll();
        QTest::keyClick(typed, Qt::Key_Backspace);
        QTest::keyClicks(typed, "390");
        // Enter has not been pressed. Narrowing the window makes the block build its section
        // again, and the old field is destroyed with 390 typed in it but not yet sent.
        s.window->resize(400, 900);
        QTRY_VERIFY(!typed);
        const QString path = api("/recipe-versions/v-broth-4/lines");
        QTRY_COMPARE(m.server().count("PUT", path), 1);
        QCOMPARE(qtyKeys(entryOf(sentLines(m.server().requests("PUT", path).first()), "i-beef")),
                 (Obj{{"qty", "390"}, {"unit", "g"}, {"netQty", "320"}}));
        QTRY_VERIFY(child(b, "gross-i-beef") && child(b, "gross-i-beef")->isEnabled());
        // The old section has to be gone; if it stayed beside the new one, there would be two
        // gross fields under the same name.
        QCOMPARE(b->findChildren<CardSection*>("recipeBlock").size(), 1);
        auto* again = child<QLineEdit>(b, "gross-i-beef");
        again->setFocus();
        QTRY_VERIFY(again->hasFocus());
        if (key)
            QTest::keyClick(again, Qt::Key(key));
        else
            child<QLineEdit>(b, "net-i-beef")->setFocus();
        // Queued events are worked off first, then requests are given time to arrive. A second
        // save started by Enter or by leaving the field would be in the log by then. The log was
        // not cleared, so the one PUT counted is the first.
        QVERIFY(queuedWorkDone());
        QVERIFY(m.answered());
        QCOMPARE(m.server().count("PUT", path), 1);
    }

    void cardClosedDuringASave() {
        MenuFixture m;
        // The window is held by pointer so that it can be destroyed in the middle of the test,
        // before the server answers.
        auto s = std::make_unique<Shown>(showBlock(m, {.id = "item:i-broth", .title = "Техкарта"}));
        QTRY_VERIFY(child<QLineEdit>(s->block, "gross-i-beef"));
        FakeHold save = m.held("PUT", "/recipe-versions/v-broth-4/lines", Obj{{"id", "v-broth-4"}});
        typeAndEnter(child<QLineEdit>(s->block, "gross-i-beef"), "390");
        // The request must have reached the server before the card is closed; otherwise the test
        // would cover a save that had not begun. s->block must not be used after the reset.
        QVERIFY(save.waitForRequest());
        s.reset();
        save.release(); // to a card that is gone
        QVERIFY(m.answered());
    }

    void inTheSemiFinishedCard() {
        MenuFixture m;
        const QList<InventoryItem> items = recordsOf<InventoryItem>(
            {Obj{{"id", "i-broth"}, {"name", "Бульон говяжий"}, {"baseUnit", "ml"}},
             Obj{{"id", "itm-flour"}, {"name", "Мука пшеничная"}, {"baseUnit", "g"}}});
        // The window is declared after the fixture and so destroyed before it. The card, which
        // belongs to the window through its layout, uses the fixture's controller and must go
        // first.
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* card = new SemiCard(
            {.controller = &m.c(), .data = MenuData(MenuCatalogue{.items = items}), .item = items.first()});
        column->addWidget(card);
        window.resize(900, 900);
        window.show();
        // The card makes its block while it is being built, so the block is found by name without
        // waiting. Just its lines need the server.
        RecipeBlock* b = card->findChild<RecipeBlock*>("recipe-item:i-broth");
        QVERIFY(b);
        QTRY_VERIFY(child(b, "recipeLine-itm-sauce"));
        typeText(child<QLineEdit>(b, "pickerSearch"), "бульон");
        // "бульон" matches the name of the item whose recipe this is, so its absence from the
        // results shows that a recipe cannot be given itself as an ingredient.
        QVERIFY(!child(b, "pickerItem-i-broth"));
    }

    void gallery_data() {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<int>("width");
        QTest::newRow("light wide") << false << 760;
        QTest::newRow("dark wide") << true << 760;
        QTest::newRow("light narrow") << false << 420;
        QTest::newRow("dark narrow") << true << 420;
    }
    void gallery() {
        QFETCH(bool, dark);
        QFETCH(int, width);
        // The theme is set before the fixture and the block are made, so the widgets are built in
        // the colours of the shot.
        const Gallery g(dark, QColor(0x1f, 0x6f, 0xeb));
        MenuFixture m;
        const QList<InventoryItem> items =
            recordsOf<InventoryItem>({Obj{{"id", "itm-flour"}, {"name", "Мука пшеничная"}, {"baseUnit", "g"}},
                                      Obj{{"id", "itm-milk"}, {"name", "Молоко 3,2%"}, {"baseUnit", "ml"}}});
        Shown s = showBlock(m, {.id = "item:i-broth", .title = "Техкарта", .items = items}, width);
        // Tall enough for the whole block: in a card it scrolls.
        s.window->resize(width, 1300);
        s.window->setAutoFillBackground(true);
        RecipeBlock* b = s.block;
        QTRY_VERIFY(child(b, "recipeLine-itm-sauce") && child(b, "smallQty-itm-sauce"));
        // Alone in a window the block is judged on its own width (the window cannot go below its
        // minimum), and redraws for it on the next turn.
        QTRY_COMPARE(bool(child(b, "recipeHead")), b->width() >= kMediumWidthFrom);
        QTest::mouseClick(child<QPushButton>(b, "toggleVersions"), Qt::LeftButton);
        QTRY_VERIFY(child(b, "recipeVersionList"));
        // The shot is taken with the history open and the picker showing results, so one picture
        // covers the lines, the history and the search.
        typeText(child<QLineEdit>(b, "pickerSearch"), "мук");
        QTRY_VERIFY(child(b, "pickerItem-itm-flour"));
        QTest::qWait(50); // gallery: lets layouts and pictures settle before the shot; nothing is asserted on it
        QVERIFY(g.shoot(s.window.get(), width >= kMediumWidthFrom ? "recipe_block_wide" : "recipe_block_narrow"));
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so its generated moc code has to be included
// here, after the class is complete.
TABRO_TEST(RecipeBlockTest)
#include "recipe_block_test.moc"
