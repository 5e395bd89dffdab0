// The management categories tree against the fake server: how the loaded list becomes rows
// (orphans, cycles, turned-off subtrees, deep levels), what the right "budget.manage" and each
// category's state offer, and what the dialogs send and show.
#include "pages_fixture.h"
#include "test_main.h"
#include "ui/finance/settings/categories_screen.h"
#include "ui/finance/settings/similar_names_hint.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "widgets/context_menu.h"

#include <QComboBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace {
// Server answers are registered under kApi + kPath, while the fixture's gets() and bodies() are
// given kPath alone.
const QString kPath = u"/management-categories"_s;

// A top category has no "parentId" key at all, and "system" appears only when true, so parsing is
// also exercised with these keys absent, not null or false.
QJsonObject cat(const char* id, const char* name, const char* kind = "OTHER_OPEX", const char* parent = nullptr,
                bool active = true, bool system = false) {
    QJsonObject out{{"id", id}, {"name", name}, {"kind", kind}, {"active", active}};
    if (parent)
        out.insert("parentId", parent);
    if (system)
        out.insert("system", true);
    return out;
}

// A default top category with an off child, an off parent with an active child, an orphan,
// a two-category cycle and a chain six deep.
QJsonArray sample() {
    // Several tests rely on the counts this list gives. Of its 13 entries, 8 show at first: rent,
    // orphan and d0 to d5. Turning on the off ones adds hall, mkt and smm, making 11. loopA and
    // loopB show in neither case. An entry added here changes the expected 8 in the reload and
    // rights tests and both lists in loadedTreeAndChip().
    return {cat("rent", "Аренда", "RENT", nullptr, true, true),
            cat("hall", "Зал", "RENT", "rent", false),
            cat("mkt", "Маркетинг", "MARKETING", nullptr, false),
            cat("smm", "Соцсети", "MARKETING", "mkt"),
            cat("orphan", "Ремонт", "OTHER_OPEX", "gone"),
            cat("loopA", "Цикл А", "OTHER_OPEX", "loopB"),
            cat("loopB", "Цикл Б", "OTHER_OPEX", "loopA"),
            cat("d0", "Уровень 0"),
            cat("d1", "Уровень 1", "OTHER_OPEX", "d0"),
            cat("d2", "Уровень 2", "OTHER_OPEX", "d1"),
            cat("d3", "Уровень 3", "OTHER_OPEX", "d2"),
            cat("d4", "Уровень 4", "OTHER_OPEX", "d3"),
            cat("d5", "Уровень 5", "OTHER_OPEX", "d4")};
}

// Packs order and depth into one string, so a single comparison checks both: a parent with one
// child reads "a:0 b:1", and no rows give an empty string.
QString walked(const QList<CategoryRow>& rows) {
    QStringList out;
    for (const CategoryRow& row : rows)
        out << row.category.id + u':' + QString::number(row.depth);
    return out.join(u' ');
}

// Reads the ids from the row widget and not from categoryTree(), so the tests see what the screen
// really handed over for display.
QStringList listed(const CategoriesScreen* screen) {
    QStringList out;
    for (const CategoryRows::Row& row : screen->list()->rows())
        out << row.id;
    return out;
}

QStringList menuKeys(const std::vector<TabroMenuItem>& items) {
    QStringList out;
    for (const TabroMenuItem& item : items)
        out << item.key;
    return out;
}

// One opened screen with its own fake server. The list's answer is registered while x is being
// built, before open() creates the screen, so the first read already finds it. The constructor
// returns only after that read, which is why tests count one GET from the start and expect 2 after
// a single reload.
struct Page {
    PageFixture x;
    CategoriesScreen* screen;
    explicit Page(const QJsonArray& list = sample(), const QStringList& rights = {u"budget.manage"_s})
        : x(rights, [list](FakeServer& s) { s.on("GET", kApi + kPath, FakeResponse::json(items(list))); }) {
        screen = x.open<CategoriesScreen>();
        // QTRY_VERIFY returns from the function it stands in when it times out. The lambda keeps
        // that return to itself; the failure is recorded and the test body still runs.
        [&] { QTRY_VERIFY(screen->categories().has_value()); }();
    }
    // Opens the row's menu with its button, as the user does, and picks the entry.
    bool pick(const QString& id, const QString& key) {
        CategoryRows* list = screen->list();
        const int row = list->indexOf(id);
        // Two cases end here without a click: the row is not listed (an off category while the
        // chip is not selected), or it has no actions button (the right is missing).
        if (row < 0 || list->actionsRect(row).isEmpty())
            return false;
        list->setCurrent(row);
        QTest::mouseClick(list, Qt::LeftButton, {}, list->actionsRect(row).center());
        // The menu entry is looked up by its key and may appear only after the click has been
        // handled, hence the wait. A key the menu does not offer ends in false after the timeout.
        if (!tabroWaitFor([&] { return x.find(key) != nullptr; }, kTabroTestWaitMs))
            return false;
        // True means only that the entry was clicked. What follows, a dialog or a request, may
        // come later, so callers wait for it themselves.
        QTest::mouseClick(x.find(key), Qt::LeftButton);
        return true;
    }
    // Null until a dialog with the field is open, so tests wait on it with QTRY_VERIFY before
    // typing.
    QLineEdit* nameField() const { return x.find<QLineEdit>(u"categoryName"_s); }
    // The button is dereferenced unchecked, so call this only while the dialog is open.
    bool saveEnabled() const { return x.button(u"saveCategory"_s)->isEnabled(); }
};
} // namespace

// Each test that needs the screen builds its own Page, so requests and answers do not carry over
// between tests. A slot ending in _data supplies the rows for the slot of the same name, which
// then runs once per row.
class CategoriesScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    void tree_data() {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<bool>("showOff");
        QTest::addColumn<QString>("rows");
        // The walk goes depth first: d comes after c in the list but is printed before it, because
        // it belongs under a. c names a parent that is not in the list and so stands at depth 0.
        QTest::newRow("orphan at the top, children in server order")
            << QJsonArray{cat("a", "А"), cat("b", "Б", "RENT", "a"), cat("c", "В", "RENT", "missing"),
                          cat("d", "Г", "RENT", "a")}
            << false << u"a:0 b:1 d:1 c:0"_s;
        // Each of a and b has a parent that is present, so neither counts as an orphan and no top
        // row leads to them. Only c remains, even with the off ones shown.
        QTest::newRow("a cycle is left out") << QJsonArray{cat("a", "А", "RENT", "b"), cat("b", "Б", "RENT", "a"),
                                                           cat("c", "В")}
                                             << true << u"c:0"_s;
        // The shortest cycle: the parent is present, being the category itself, so it is not
        // lifted to the top as an orphan would be.
        QTest::newRow("own parent") << QJsonArray{cat("a", "А", "RENT", "a")} << true << QString();
        // b is active and its parent is in the list, only hidden. It must not be taken for an
        // orphan and moved to the top, so the result is empty.
        QTest::newRow("off parent hides its active child")
            << QJsonArray{cat("a", "А", "RENT", nullptr, false), cat("b", "Б", "RENT", "a")} << false << QString();
        QTest::newRow("shown with the flag")
            << QJsonArray{cat("a", "А", "RENT", nullptr, false), cat("b", "Б", "RENT", "a")} << true
            << u"a:0 b:1"_s;
        // The second x names "x" as its parent and so matches its own id too. A walk that follows
        // ids alone would descend without end; here each entry is listed once.
        QTest::newRow("a repeated id still ends")
            << QJsonArray{cat("x", "Х"), cat("x", "Х2", "RENT", "x")} << true << u"x:0 x:1"_s;
    }
    void tree() {
        QFETCH(QJsonArray, list);
        QFETCH(bool, showOff);
        QFETCH(QString, rows);
        QList<MoneyCategory> categories;
        for (const QJsonValue& v : list)
            categories << MoneyCategory::fromJson(v.toObject());
        QCOMPARE(walked(categoryTree(categories, showOff)), rows);
    }

    void loadedTreeAndChip() {
        Page p;
        // Off categories come with the first read, so the chip can show them from what is already
        // loaded. That is why the longer list below is compared at once, without waiting.
        QCOMPARE(p.x.server().requests("GET", kApi + kPath).first().query.toString(), u"includeInactive=true"_s);
        QCOMPARE(listed(p.screen), (QStringList{"rent", "orphan", "d0", "d1", "d2", "d3", "d4", "d5"}));
        auto* chip = p.x.find<TabroFilterChip>(u"categoriesShowOff"_s);
        QVERIFY(chip->isVisible());
        QVERIFY(!chip->params().selected);
        pressControl(chip);
        QVERIFY(chip->params().selected);
        QCOMPARE(listed(p.screen),
                 (QStringList{"rent", "hall", "mkt", "smm", "orphan", "d0", "d1", "d2", "d3", "d4", "d5"}));
        // The page makes room for every row the list now has, none cut off below.
        CategoryRows* list = p.screen->list();
        // The height settles only once the layout has run, so both sides are evaluated again on
        // each try.
        QTRY_COMPARE(list->height(), list->heightForWidth(list->width()));
        // Depth 5 stands where depth 4 does; both below the top carry the arrow's room.
        QCOMPARE(CategoryRows::textLeft(5), CategoryRows::textLeft(4));
        // The sum is 120, against 16 for a top row.
        QCOMPARE(CategoryRows::textLeft(4), 16 + 80 + 18 + 6);
        QCOMPARE(CategoryRows::textLeft(0), 16);
        const auto& rows = p.screen->list()->rows();
        // The first part is the caption of the kind, not the category's name: rows[1] is "Зал" and
        // still reads "Аренда", because both have the kind RENT.
        QCOMPARE(rows[0].details, u"Аренда · по умолчанию"_s);
        QCOMPARE(rows[1].details, u"Аренда · выключена"_s);
        QVERIFY(rows[1].off);
        // F5 in place of the pull gesture reads the tree again.
        p.screen->setFocus();
        QTest::keyClick(p.screen, Qt::Key_F5);
        QTRY_COMPARE(p.x.gets(kPath), 2);
    }

    void failedReloadKeepsTheTree() {
        Page p;
        // Registered after Page has finished its first read, so that one succeeds and only the F5
        // read gets the error.
        p.x.server().on("GET", kApi + kPath, FakeResponse::error(500, u"BOOM"_s, u"Сервер недоступен"_s));
        p.screen->setFocus();
        QTest::keyClick(p.screen, Qt::Key_F5);
        QTRY_COMPARE(p.x.messageKey(), u"errorText"_s);
        QCOMPARE(listed(p.screen).size(), 8);
        QVERIFY(p.x.find(u"categoriesCard"_s)->isVisible());
    }

    void emptyStates_data() {
        QTest::addColumn<QJsonArray>("list");
        QTest::addColumn<bool>("chip");
        QTest::newRow("none") << QJsonArray{} << false;
        // The list looks empty here too, but the chip must stay visible, as it is the way to reach
        // the off category. With nothing loaded there is nothing to reveal and the chip is hidden.
        QTest::newRow("only off ones") << QJsonArray{cat("a", "А", "RENT", nullptr, false)} << true;
    }
    void emptyStates() {
        QFETCH(QJsonArray, list);
        QFETCH(bool, chip);
        Page p(list);
        QVERIFY(p.x.find(u"categoriesEmpty"_s)->isVisible());
        QCOMPARE(p.x.find<QLabel>(u"categoriesEmpty"_s)->text(), u"Статей пока нет"_s);
        QVERIFY(!p.x.find(u"categoriesCard"_s)->isVisible());
        QCOMPARE(p.x.find(u"categoriesShowOff"_s)->isVisible(), chip);
    }

    void withoutTheRightNothingChanges() {
        // The tree is still read and shown in full; only the ways to change it go. pick() then
        // returns false at its check of the actions button, before any click.
        Page p(sample(), {u"pnl.view"_s});
        QVERIFY(!p.x.find(u"newCategory"_s)->isVisible());
        QVERIFY(p.x.find(u"catNote"_s)->isVisible());
        QCOMPARE(listed(p.screen).size(), 8);
        QVERIFY(p.screen->list()->actionsRect(0).isEmpty());
        QVERIFY(!p.pick(u"orphan"_s, u"category-rename"_s));
    }

    void menusFollowTheCategory_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QStringList>("keys");
        // A default category offers neither switching off nor deletion.
        QTest::newRow("default")
            << u"rent"_s << QStringList{"category-add", "category-rename"};
        // An off category offers no nested one, and "on" takes the place of "off".
        QTest::newRow("off") << u"mkt"_s << QStringList{"category-rename", "category-on", "category-delete"};
        QTest::newRow("on") << u"orphan"_s
                            << QStringList{"category-add", "category-rename", "category-off", "category-delete"};
    }
    void menusFollowTheCategory() {
        QFETCH(QString, id);
        QFETCH(QStringList, keys);
        Page p;
        // actionsOf() is asked directly, so the off "mkt" need not be on screen. The comparison
        // runs only on a match, so every id in the data must be one from sample().
        for (const QJsonValue& v : sample())
            if (v["id"].toString() == id)
                QCOMPARE(menuKeys(p.screen->actionsOf(MoneyCategory::fromJson(v.toObject()))), keys);
    }

    void nestedTakesItsParentsKind() {
        Page p;
        p.x.server().on("POST", kApi + kPath, FakeResponse::json(cat("new", "Склад", "RENT", "rent"), 201));
        QVERIFY(p.pick(u"rent"_s, u"category-add"_s));
        QTRY_VERIFY(p.nameField());
        QCOMPARE(p.x.find<QLabel>(u"categoryInside"_s)->text(), u"Входит в «Аренда»"_s);
        // The user is not asked for a kind; the request below carries the parent's RENT.
        QVERIFY(!p.x.find(u"categoryKind"_s));
        QVERIFY(p.x.window->findChild<SimilarNamesHint*>());
        QVERIFY(!p.saveEnabled());
        typeInto(p.nameField(), u"  Склад "_s);
        QVERIFY(p.x.press(u"saveCategory"_s));
        QTRY_COMPARE(p.x.message(), u"Статья добавлена"_s);
        // The whole list of bodies is compared, which proves that one request went out, that the
        // spaces around the name were cut and that no other field was sent.
        QCOMPARE(p.x.bodies("POST", kPath),
                 (QList<QJsonObject>{{{"name", "Склад"}, {"kind", "RENT"}, {"parentId", "rent"}}}));
        QTRY_COMPARE(p.x.gets(kPath), 2);
    }

    void topLevelKindAndNameError() {
        Page p;
        // The queued answer serves the first POST only; the one set with on() serves the next. So
        // the same dialog is refused once and then accepted.
        p.x.server().queue("POST", kApi + kPath, FakeResponse::json(validationOf("name", "Такая статья уже есть"), 422));
        p.x.server().on("POST", kApi + kPath, FakeResponse::json(cat("new", "Касса"), 201));
        QVERIFY(p.x.press(u"newCategory"_s));
        QTRY_VERIFY(p.nameField());
        QVERIFY(!p.x.find(u"categoryInside"_s));
        auto* kind = p.x.find<TabroSelect>(u"categoryKind"_s);
        QCOMPARE(kind->combo()->currentText(), u"Прочие расходы"_s);
        // setCurrentIndex() does not emit activated(), which QComboBox sends only for a choice
        // made by the user, so the signal is emitted by hand.
        kind->combo()->setCurrentIndex(0);
        Q_EMIT kind->combo()->activated(0);
        typeInto(p.nameField(), u"Касса"_s);
        QVERIFY(p.x.press(u"saveCategory"_s));
        // The refusal stays in the dialog, under the field, and nothing is read again.
        QTRY_VERIFY(p.x.find(u"fieldError.name"_s)->isVisible());
        QCOMPARE(p.x.find(u"fieldError.name"_s)->findChild<QLabel*>()->text(), u"Такая статья уже есть"_s);
        QCOMPARE(p.x.gets(kPath), 1);
        // Nothing is typed again: the name and the kind chosen before the refusal must still be in
        // the dialog, and the second body below shows that they are.
        QVERIFY(p.x.press(u"saveCategory"_s));
        QTRY_COMPARE(p.x.message(), u"Статья добавлена"_s);
        const QList<QJsonObject> sent = p.x.bodies("POST", kPath);
        QCOMPARE(sent.size(), 2);
        QCOMPARE(sent.last(), (QJsonObject{{"name", "Касса"}, {"kind", "REVENUE"}}));
    }

    void renameNeedsANewName() {
        Page p;
        p.x.server().on("PATCH", kApi + kPath + u"/orphan"_s, FakeResponse::json(cat("orphan", "Ремонт зала")));
        QVERIFY(p.pick(u"orphan"_s, u"category-rename"_s));
        QTRY_VERIFY(p.nameField());
        QCOMPARE(p.nameField()->text(), u"Ремонт"_s);
        QVERIFY(!p.saveEnabled());
        // Both are judged after trimming: the first becomes empty, the second equals the present
        // name, so neither is a change to save.
        for (const QString& same : {u"   "_s, u" Ремонт "_s}) {
            p.nameField()->selectAll();
            typeInto(p.nameField(), same);
            QVERIFY2(!p.saveEnabled(), qPrintable(same));
        }
        p.nameField()->selectAll();
        typeInto(p.nameField(), u"Ремонт зала "_s);
        QVERIFY(p.x.press(u"saveCategory"_s));
        QTRY_COMPARE(p.x.message(), u"Сохранено"_s);
        // Only the name is sent, without its trailing space, and neither kind nor active goes
        // along.
        QCOMPARE(p.x.bodies("PATCH", kPath + u"/orphan"_s), (QList<QJsonObject>{{{"name", "Ремонт зала"}}}));
        QTRY_COMPARE(p.x.gets(kPath), 2);
    }

    // An open dialog follows a switch of language: its title, action, cancel and captions read
    // in the new one, while what was typed and the focus stay and nothing is sent from it.
    void openDialogFollowsTheLanguage_data() {
        QTest::addColumn<bool>("rename");
        QTest::newRow("add") << false;
        QTest::newRow("rename") << true;
    }
    void openDialogFollowsTheLanguage() {
        QFETCH(bool, rename);
        Page p;
        if (rename)
            QVERIFY(p.pick(u"orphan"_s, u"category-rename"_s));
        else
            QVERIFY(p.x.press(u"newCategory"_s));
        QTRY_VERIFY(p.nameField());
        QLineEdit* field = p.nameField();
        field->setFocus(Qt::MouseFocusReason);
        field->selectAll();
        typeInto(field, u"Склад"_s);
        QTRY_VERIFY(field->hasFocus());
        // Looks the widgets up afresh on each call, so it sees what stands there now. The caption
        // over the name has no object name to search by; any label with the expected text will do,
        // and if there is none the last entry is empty and the comparison fails.
        const auto shown = [&p](const Strings& s) {
            const FinanceTexts& t = s.finance();
            QStringList texts{p.x.find<QLabel>(u"tabroDialogTitle"_s)->text(),
                              p.x.find<TabroButton>(u"saveCategory"_s)->params().label,
                              p.x.find<TabroButton>(u"formCancel"_s)->params().label};
            const QList<QLabel*> labels = p.x.window->findChildren<QLabel*>();
            texts << (std::any_of(labels.begin(), labels.end(), [&t](QLabel* l) { return l->text() == t.name(); })
                          ? t.name()
                          : QString());
            return texts;
        };
        const Strings& ru = stringsFor(u"ru"_s);
        const Strings& kk = stringsFor(u"kk"_s);
        const QString title = rename ? ru.finance().catRename() : ru.finance().catAdd();
        QCOMPARE(shown(ru), (QStringList{title, rename ? ru.finance().save() : ru.finance().create(),
                                         TabroStrings::of().cancel(), ru.finance().name()}));
        const qsizetype sent = p.x.server().requests().size();

        // The choice goes through the controller first, then the strings are replaced, and only
        // then is the change announced, so that whoever reacts to it already reads the new texts.
        awaitTask(p.x.controller().language().choose(u"kk"_s));
        setAppStrings(kk);
        tabroAnnounceLanguage();
        const QStringList after = shown(kk);
        // TabroStrings::of() follows the current language, so this text has to be taken before
        // switching back.
        const QString cancelKk = TabroStrings::of().cancel();
        // The same pointer shows that the field was kept and not rebuilt with its text copied
        // over.
        const bool kept = field == p.nameField() && field->text() == u"Склад"_s && field->hasFocus();
        // Besides the choice itself, only the list's reload in the new language (its names are in it).
        QList<FakeRequest> more = p.x.server().requests().mid(sent);
        more.removeIf([](const FakeRequest& r) {
            return r.path.endsWith(u"/me/language") || (r.method == "GET" && r.path == kApi + kPath);
        });
        // Russian is restored before any result is compared. A failed QCOMPARE leaves the test at
        // once and would otherwise leave the Kazakh strings set for the tests after it.
        awaitTask(p.x.controller().language().choose(u"ru"_s));
        setAppStrings(ru);
        tabroAnnounceLanguage();

        QCOMPARE(after, (QStringList{rename ? kk.finance().catRename() : kk.finance().catAdd(),
                                     rename ? kk.finance().save() : kk.finance().create(),
                                     cancelKk, kk.finance().name()}));
        // Guards the comparisons above: if the two languages had the same title or cancel text,
        // they would pass without any switch.
        QVERIFY(after.at(0) != title && cancelKk != TabroStrings::of().cancel());
        QVERIFY(kept);
        QVERIFY(more.isEmpty());
    }

    void switchOffAndOn_data() {
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("info");
        QTest::newRow("off") << u"orphan"_s << u"category-off"_s << false << u"Статья выключена"_s;
        QTest::newRow("on") << u"mkt"_s << u"category-on"_s << true << u"Статья включена"_s;
    }
    void switchOffAndOn() {
        QFETCH(QString, id);
        QFETCH(QString, key);
        QFETCH(bool, active);
        QFETCH(QString, info);
        Page p;
        // "mkt" is off and is listed only with the chip selected; without this pick() would not
        // find its row.
        pressControl(p.x.find(u"categoriesShowOff"_s));
        p.x.server().on("PATCH", kApi + kPath + u'/' + id, FakeResponse::json(QJsonObject{{"id", id}}));
        QVERIFY(p.pick(id, key));
        QTRY_COMPARE(p.x.message(), info);
        // Switching either way is sent straight from the menu, with no dialog in between, and
        // carries the flag alone.
        QCOMPARE(p.x.bodies("PATCH", kPath + u'/' + id), (QList<QJsonObject>{{{"active", active}}}));
        QTRY_COMPARE(p.x.gets(kPath), 2);
    }

    void refusedDeleteShownByGuard() {
        Page p;
        p.x.server().on("DELETE", kApi + kPath + u"/orphan"_s,
                        FakeResponse::error(409, u"CATEGORY_IN_USE"_s, u"По статье уже есть операции"_s));
        QVERIFY(p.pick(u"orphan"_s, u"category-delete"_s));
        QTRY_VERIFY(p.x.find(u"confirmDeleteCategory"_s));
        QVERIFY(p.x.press(u"confirmDeleteCategory"_s));
        QTRY_COMPARE(p.x.messageKey(), u"errorText"_s);
        QCOMPARE(p.x.message(), u"По статье уже есть операции"_s);
        // A count of 1 would hold at once even if a reload were still on its way, so pending work
        // is run out before counting.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.gets(kPath), 1);
    }

    void deleteAfterConfirmation() {
        Page p;
        QVERIFY(p.pick(u"orphan"_s, u"category-delete"_s));
        QTRY_VERIFY(p.x.find(u"confirmDeleteCategory"_s));
        QVERIFY(p.x.press(u"confirmDeleteCategory"_s));
        QTRY_COMPARE(p.x.message(), u"Статья удалена"_s);
        QCOMPARE(p.x.server().count("DELETE", kApi + kPath + u"/orphan"_s), 1);
        QTRY_COMPARE(p.x.gets(kPath), 2);
    }

    // Closed with its read, or a change, still under way: nothing runs into the gone page.
    void closedMidLoadAndMidSave() {
        // Page cannot serve for this half: its constructor waits for the list, which is held back
        // here.
        FakeHold hold;
        PageFixture x({u"budget.manage"_s}, [&](FakeServer& s) {
            s.on("GET", kApi + kPath, FakeResponse::json(items(sample())).held(hold));
        });
        QVERIFY(closedWhileHeld(x.open<CategoriesScreen>(), hold));

        Page p;
        FakeHold save;
        p.x.server().on("PATCH", kApi + kPath + u"/orphan"_s, FakeResponse::json(QJsonObject{}).held(save));
        QVERIFY(p.pick(u"orphan"_s, u"category-off"_s));
        // The screen is closed by this call, so p.screen must not be used below; only the server
        // is still asked.
        QVERIFY(closedWhileHeld(p.screen, save));
        // The change did reach the server once, yet the reload that normally follows a successful
        // one must not start, so the GET count stays at 1.
        QTRY_COMPARE(p.x.server().count("PATCH", kApi + kPath + u"/orphan"_s), 1);
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.x.gets(kPath), 1);
    }
};

// The class with Q_OBJECT is defined in this .cpp, so its moc code is included below, after the
// full definition it needs.
TABRO_TEST(CategoriesScreenTest)
#include "categories_screen_test.moc"
