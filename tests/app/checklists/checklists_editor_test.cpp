// The checklist editor over the fake server: a new template's defaults, trimmed names, the
// check of the norm's bounds, what a save sends for each kind, the item limit, moving items,
// an existing template's bounds round trip, a failed save, back without a question, and the
// page closed while its save is in flight, and a language switch that keeps what was typed.
#include "app_language.h"
#include "async/shared_task.h"
#include "checklists_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/staff/staff_texts.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/staff/checklists_editor.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

using Obj = QJsonObject;
using Arr = QJsonArray;

// Opens the checklist editor as a full page in a test window, fills it in by widget name and
// compares the JSON that a save sends. The server answers a save with the body it got, adding an
// id for a new template, so a test can follow its input through the page and back. The route's
// task stays pending while the page is open; it carries the saved id after a save and an empty
// value after going back. Changing the kind or the order of items rebuilds their widgets later in
// the event loop, so tests wait before they look for them.
struct Editor : ChecklistsWindow {
    // Two levels to read: the task is done when the page has closed, and its optional tells
    // whether there was a save. Tests check isDone() before result().
    std::unique_ptr<TabroSharedTask<std::optional<QVariant>>> result;

    Editor() {
        // A handler and not a fixed answer, because the answer has to repeat what this very
        // request sent. The id t-new is what the route must hand back.
        server().on("POST", kBase + "/checklist-templates", [](const FakeRequest& r) {
            Obj saved = r.json().toObject();
            saved.insert("id", "t-new");
            return FakeResponse::json(saved, 201);
        });
        server().on("PUT", kBase + "/checklist-templates/*", [](const FakeRequest& r) {
            return FakeResponse::json(r.json().toObject());
        });
    }
    // Without a template the page starts a new checklist and saves with POST; with one it edits
    // that checklist and saves with PUT.
    ChecklistEditorPage* open(std::optional<QJsonObject> templ = std::nullopt, int width = 1100) {
        auto* holder = new QWidget;
        place(holder, width);
        // A pointer, so that the lambda copies it. The page may be built after open() has
        // returned, when a reference to a local would be dead; the controller itself belongs to
        // the fixture.
        BusinessController* controller = &c();
        result = std::make_unique<TabroSharedTask<std::optional<QVariant>>>(
            openFullPage(holder, u"checklistEditorRoute"_s, [controller, templ](QWidget* window) -> QWidget* {
                return new ChecklistEditorPage(
                    *controller, templ ? std::optional(ChecklistTemplate::fromJson(*templ)) : std::nullopt, window);
            }));
        // Wrapped in a lambda because the macro returns without a value, which this function's
        // return type does not allow.
        [&] { QTRY_VERIFY(page()); }();
        return page();
    }
    ChecklistEditorPage* page() const { return window->findChild<ChecklistEditorPage*>(); }
    // Finds the option by its text in the app's current language, then sends activated by hand, as
    // setting the index from code does not emit it.
    void chooseKind(int index, const QString& kind) {
        auto* select = need<TabroSelect>(u"itemKind-"_s + QString::number(index));
        QVERIFY(select);
        QComboBox* combo = select->combo();
        const int at = combo->findText(appStrings().staff().itemKind(kind));
        QVERIFY(at >= 0);
        combo->setCurrentIndex(at);
        Q_EMIT combo->activated(at);
    }
    // Gives the first matching request, not the last. The prefix covers both the create path and
    // the path with an id, so the method alone tells them apart.
    QJsonObject sent(const QByteArray& method = "POST") const {
        for (const FakeRequest& r : f->server.requests())
            if (r.method == method && r.path.startsWith(kBase + u"/checklist-templates"_s))
                return r.json().toObject();
        return {};
    }
};

// The lower bound is text and the upper one a number, so loading has to cope with both. The second
// item has no bounds and shows that none are added when saving.
QJsonObject numberTemplate() {
    return templateJson(u"t7"_s, u"Холодильники"_s, true,
                        Arr{templateItem(1, u"Проверить камеру"_s, u"NUMBER"_s, false,
                                         Obj{{"min", "-2.5"}, {"max", 6}, {"unit", "°C"}}),
                            templateItem(2, u"Фото"_s, u"PHOTO"_s, true)});
}

} // namespace

class ChecklistEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aNewTemplateAndItsTrimmedSave() {
        Editor x;
        ChecklistEditorPage* page = x.open();
        QCOMPARE(x.text(u"editorTitle"_s), u"Новый чек-лист"_s);
        // A new checklist starts with one required check, and a list cannot lose its last item or
        // move it anywhere.
        QCOMPARE(page->items().size(), 1);
        QCOMPARE(page->items()[0].kind, u"CHECK"_s);
        QVERIFY(page->items()[0].required);
        QVERIFY(!x.enabled(u"removeItem-0"_s));
        QVERIFY(!x.enabled(u"moveUp-0"_s) && !x.enabled(u"moveDown-0"_s));
        QVERIFY(!x.enabled(u"saveChecklist"_s));
        x.type(u"checklistName"_s, u"   "_s);
        x.type(u"itemTitle-0"_s, u"Касса"_s);
        // A name of spaces counts as empty.
        QVERIFY(!x.enabled(u"saveChecklist"_s));
        x.type(u"checklistName"_s, u"  Открытие смены "_s);
        QVERIFY(x.enabled(u"saveChecklist"_s));
        x.type(u"itemTitle-0"_s, u"   "_s);
        QVERIFY(!x.enabled(u"saveChecklist"_s));
        // Trimming happens on the way out: the spaces stay in the field while typing, and the sent
        // title is without them.
        x.type(u"itemTitle-0"_s, u" Включить кассу "_s);
        x.press(u"saveChecklist"_s);
        QTRY_VERIFY(x.result->isDone());
        QCOMPARE(x.sent(), (Obj{{"name", "Открытие смены"},
                                {"items", Arr{Obj{{"kind", "CHECK"}, {"title", "Включить кассу"}, {"required", true}}}}}));
        // Checked before the next line takes the value out, since an empty optional would mean the
        // page was left without saving.
        QVERIFY(x.result->result());
        QCOMPARE(x.result->result()->toString(), u"t-new"_s);
    }

    void limitsOfTheFields() {
        Editor x;
        x.open();
        QCOMPARE(x.find<QLineEdit>(u"checklistName"_s)->maxLength(), 120);
        QCOMPARE(x.find<QLineEdit>(u"itemTitle-0"_s)->maxLength(), 200);
        // The unit field exists for NUMBER items alone, so the kind has to change before its limit
        // can be read.
        x.chooseKind(0, u"NUMBER"_s);
        QTRY_VERIFY(x.find<QLineEdit>(u"itemUnit-0"_s));
        QCOMPARE(x.find<QLineEdit>(u"itemUnit-0"_s)->maxLength(), 20);
    }

    void bounds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("passes");
        QTest::newRow("4,5") << u"4,5"_s << true;
        QTest::newRow("-2") << u"-2"_s << true;
        QTest::newRow("0.125") << u"0.125"_s << true;
        // Eleven digits before the separator are the most that pass, as the row with twelve shows.
        // After the separator three pass and four do not. Point and comma are equally good.
        QTest::newRow("eleven digits") << u"12345678901"_s << true;
        QTest::newRow("spaces around") << u" 4.5 "_s << true;
        // A bound may be left out, so empty text is no error.
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("twelve digits") << u"123456789012"_s << false;
        QTest::newRow("four decimals") << u"4,5678"_s << false;
        QTest::newRow("exponent") << u"1e3"_s << false;
        QTest::newRow("double minus") << u"--1"_s << false;
        QTest::newRow("trailing separator") << u"4."_s << false;
        QTest::newRow("plus sign") << u"+1"_s << false;
        // The whole text has to fit. A pattern that stopped at the line break would accept the 4
        // and miss the rest.
        QTest::newRow("a final newline") << u"4\n5"_s << false;
    }
    void bounds() {
        QFETCH(QString, text);
        QFETCH(bool, passes);
        QCOMPARE(ChecklistEditorPage::_numberOk(text), passes);
    }

    void aBadBoundShowsItsErrorAndBlocksTheSave() {
        Editor x;
        x.open();
        x.type(u"checklistName"_s, u"Холод"_s);
        x.type(u"itemTitle-0"_s, u"Камера"_s);
        x.chooseKind(0, u"NUMBER"_s);
        // A panel made anew shows once the event loop turns.
        QTRY_VERIFY(x.shows(u"itemMin-0"_s));
        // An empty bound is fine, so a fresh number item shows no error.
        QVERIFY(!x.shows(u"itemMin-0-error"_s));
        x.type(u"itemMin-0"_s, u"1e3"_s);
        QVERIFY(x.shows(u"itemMin-0-error"_s));
        QCOMPARE(x.text(u"itemMin-0-error"_s), u"Число, например 4,5"_s);
        QVERIFY(!x.enabled(u"saveChecklist"_s));
        x.type(u"itemMin-0"_s, u"8"_s);
        QVERIFY(!x.shows(u"itemMin-0-error"_s));
        // The page does not compare min with max; a comma goes out as a point.
        x.type(u"itemMax-0"_s, u"2,5"_s);
        x.type(u"itemUnit-0"_s, u" °C "_s);
        QVERIFY(x.enabled(u"saveChecklist"_s));
        x.press(u"saveChecklist"_s);
        QTRY_VERIFY(x.result->isDone());
        // Bounds are sent as text and not as numbers, with the comma turned into a point: "2,5"
        // goes out as "2.5". The unit is trimmed like the title.
        QCOMPARE(x.sent().value(u"items"_s)[0].toObject(),
                 (Obj{{"kind", "NUMBER"}, {"title", "Камера"}, {"required", true}, {"unit", "°C"}, {"min", "8"},
                      {"max", "2.5"}}));
    }

    void aKindSwitchKeepsTheNormOnThePageOnly() {
        Editor x;
        x.open();
        x.type(u"checklistName"_s, u"Холод"_s);
        x.type(u"itemTitle-0"_s, u"Камера"_s);
        x.chooseKind(0, u"NUMBER"_s);
        QTRY_VERIFY(x.find(u"itemUnit-0"_s));
        x.type(u"itemUnit-0"_s, u"°C"_s);
        x.type(u"itemMin-0"_s, u"2"_s);
        // The widgets of the norm go away with the kind, but the item keeps their values, so
        // switching back by mistake costs the user nothing.
        x.chooseKind(0, u"CHECK"_s);
        QTRY_VERIFY(!x.find(u"itemUnit-0"_s));
        x.chooseKind(0, u"NUMBER"_s);
        QTRY_VERIFY(x.find(u"itemUnit-0"_s));
        QCOMPARE(x.text(u"itemUnit-0"_s), u"°C"_s);
        QCOMPARE(x.text(u"itemMin-0"_s), u"2"_s);
        QCOMPARE(x.text(u"itemTitle-0"_s), u"Камера"_s);
        x.chooseKind(0, u"TEXT"_s);
        QTRY_VERIFY(!x.find(u"itemUnit-0"_s));
        x.press(u"saveChecklist"_s);
        QTRY_VERIFY(x.result->isDone());
        // The body has no unit or min, although the page still remembers both. The kind at the
        // time of saving decides which fields are sent.
        QCOMPARE(x.sent().value(u"items"_s)[0].toObject(),
                 (Obj{{"kind", "TEXT"}, {"title", "Камера"}, {"required", true}}));
    }

    void aHundredItemsAtMost() {
        Editor x;
        ChecklistEditorPage* page = x.open();
        // Starts at 1 because the page already holds one item, so 99 additions make a hundred.
        for (int i = 1; i < 100; ++i)
            page->_add();
        QCOMPARE(page->items().size(), 100);
        QVERIFY(!x.enabled(u"addItem"_s));
        // Called directly, past the disabled button, to show that the method itself keeps the
        // limit.
        page->_add();
        QCOMPARE(page->items().size(), 100);
        x.press(u"removeItem-99"_s);
        QTRY_COMPARE(page->items().size(), 99);
        QVERIFY(x.enabled(u"addItem"_s));
        x.press(u"addItem"_s);
        QTRY_COMPARE(page->items().size(), 100);
    }

    void movesAndTheirNumbers() {
        Editor x;
        ChecklistEditorPage* page = x.open();
        x.type(u"itemTitle-0"_s, u"Первый"_s);
        x.press(u"addItem"_s);
        QTRY_VERIFY(x.find(u"itemTitle-1"_s));
        x.type(u"itemTitle-1"_s, u"Второй"_s);
        QVERIFY(x.enabled(u"moveDown-0"_s) && !x.enabled(u"moveUp-0"_s));
        QVERIFY(x.enabled(u"moveUp-1"_s) && !x.enabled(u"moveDown-1"_s));
        // Widget names and headers follow the position and not the item. After the move
        // itemTitle-0 shows the other title, while the header of the second place still says 2.
        x.press(u"moveDown-0"_s);
        QTRY_COMPARE(x.text(u"itemTitle-0"_s), u"Второй"_s);
        QCOMPARE(x.text(u"itemTitle-1"_s), u"Первый"_s);
        QCOMPARE(x.text(u"itemHeader-1"_s), u"Пункт 2"_s);
        // The model is checked beside the widgets, since the save sends the items and not what the
        // fields show.
        QCOMPARE(page->items()[0].title, u"Второй"_s);
        x.press(u"moveUp-1"_s);
        QTRY_COMPARE(x.text(u"itemTitle-0"_s), u"Первый"_s);
        QCOMPARE(x.text(u"itemHeader-0"_s), u"Пункт 1"_s);
        QCOMPARE(page->items()[1].title, u"Второй"_s);
    }

    void anExistingTemplateRoundTrips() {
        Editor x;
        x.open(numberTemplate());
        QCOMPARE(x.text(u"editorTitle"_s), u"Изменить чек-лист"_s);
        QCOMPARE(x.text(u"checklistName"_s), u"Холодильники"_s);
        // The field shows a plain hyphen with a comma, unlike the U+2212 of the reading texts. It
        // has to be something _numberOk accepts, or an untouched template could not be saved.
        QCOMPARE(x.text(u"itemMin-0"_s), u"-2,5"_s);
        QCOMPARE(x.text(u"itemMax-0"_s), u"6"_s);
        QVERIFY(x.enabled(u"saveChecklist"_s));
        x.press(u"saveChecklist"_s);
        QTRY_VERIFY(x.result->isDone());
        QCOMPARE(x.requests("PUT", u"/checklist-templates/t7"_s).size(), 1);
        // The upper bound came in as the number 6 and leaves as the text "6". The items carry
        // nothing beyond the listed fields, or the comparison would fail.
        QCOMPARE(x.sent("PUT"),
                 (Obj{{"name", "Холодильники"},
                      {"items", Arr{Obj{{"kind", "NUMBER"}, {"title", "Проверить камеру"}, {"required", false},
                                        {"unit", "°C"}, {"min", "-2.5"}, {"max", "6"}},
                                    Obj{{"kind", "PHOTO"}, {"title", "Фото"}, {"required", true}}}}}));
    }

    void aFailedSaveKeepsTheEdits() {
        Editor x;
        x.server().on("POST", kBase + "/checklist-templates", FakeResponse::error(422, u"INVALID"_s, u"Плохое имя"_s));
        x.open();
        x.type(u"checklistName"_s, u"Открытие"_s);
        x.type(u"itemTitle-0"_s, u"Касса"_s);
        x.press(u"saveChecklist"_s);
        QTRY_VERIFY(!x.message().isEmpty());
        // Saving is possible again once the failed request has ended, and the route is still
        // pending, so the user can correct the name and retry.
        QTRY_VERIFY(x.enabled(u"saveChecklist"_s));
        QVERIFY(!x.result->isDone());
        QCOMPARE(x.text(u"checklistName"_s), u"Открытие"_s);
        QCOMPARE(x.text(u"itemTitle-0"_s), u"Касса"_s);
    }

    // A switch re-texts the page and its items in place: what was typed, the focus and the
    // chosen kind stay, and nothing is sent.
    void aLanguageSwitchKeepsTheEdits() {
        Editor x;
        x.open(numberTemplate());
        x.type(u"checklistName"_s, u"Холод"_s);
        auto* min = x.find<QLineEdit>(u"itemMin-0"_s);
        QVERIFY(min);
        min->setFocus(Qt::TabFocusReason);
        // Selecting everything first makes the typed text replace the old -2,5 instead of being
        // inserted into it.
        min->selectAll();
        QTest::keyClicks(min, u"1,5"_s);
        QTRY_VERIFY(min->hasFocus());
        // A guarded pointer turns null if the panel is destroyed. Together with the comparison
        // below it proves that the panel was kept and not built anew under the same name.
        const QPointer<QWidget> panel(x.find(u"editItem-0"_s));
        const qsizetype sent = x.server().requests().size();

        // The returned value is held in a local for the rest of the test, so its cleanup cannot
        // run before the checks.
        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        // Fetched for the language by name, so the expected texts do not depend on whether the
        // switch worked.
        const StaffTexts& kk = stringsFor(u"kk"_s).staff();
        QVERIFY(panel && x.find(u"editItem-0"_s) == panel.data());
        QCOMPARE(x.find<QLineEdit>(u"itemMin-0"_s), min);
        QVERIFY(min->hasFocus());
        QCOMPARE(min->text(), u"1,5"_s);
        QCOMPARE(x.find<QLineEdit>(u"checklistName"_s)->text(), u"Холод"_s);
        QCOMPARE(x.text(u"editorTitle"_s), kk.editChecklist());
        QCOMPARE(x.text(u"itemHeader-0"_s), kk.itemN(1));
        QCOMPARE(x.find<TabroButton>(u"moveDown-0"_s)->toolTip(), kk.moveDown());
        // The label changes with the language while the chosen kind stays NUMBER, so the select
        // has to be filled again without losing its place.
        QCOMPARE(x.find<TabroSelect>(u"itemKind-0"_s)->combo()->currentText(), kk.itemKind(u"NUMBER"_s));
        QCOMPARE(x.server().requests().size(), sent);
    }

    void backDiscardsWithoutAQuestion() {
        Editor x;
        x.open(numberTemplate());
        x.type(u"checklistName"_s, u"Другое"_s);
        x.press(u"editorBack"_s);
        QTRY_VERIFY(x.result->isDone());
        // The task is done but its optional is empty, which is how the caller tells a return from
        // a save.
        QVERIFY(!x.result->result());
        QVERIFY(!visibleNamed(u"unsavedChanges"_s));
        QVERIFY(x.requests("PUT", u"/checklist-templates/t7"_s).isEmpty());
    }

    void closedWhileSaving() {
        Editor x;
        FakeHold gate;
        // Names the exact path, and its held answer has to win over the general PUT pattern from
        // the constructor.
        x.server().on("PUT", kBase + "/checklist-templates/t7", FakeResponse::json(numberTemplate()).held(gate));
        x.open(numberTemplate());
        x.press(u"saveChecklist"_s);
        QVERIFY(gate.waitForRequest());
        QVERIFY(!x.enabled(u"saveChecklist"_s));
        x.press(u"editorBack"_s);
        QTRY_VERIFY(x.result->isDone());
        // The page must be gone before the answer is released. Released earlier, it would find the
        // page still there, and the case of a late answer would go untested.
        QTRY_VERIFY(!x.page());
        gate.release();
        QVERIFY(allAnswered(*x.c().api().client()));
    }
};

TABRO_TEST(ChecklistEditorTest)
#include "checklists_editor_test.moc"
