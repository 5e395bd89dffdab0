// Label templates through the fake server: the list's chips and rights, the editor's start,
// sizes and validity, saving once (same key after a lost answer, If-Match, a version conflict),
// the debounced preview (injected pause, out-of-order answers, closing), reordering by the
// handle, the pickers, the drawing's metrics, the logo's fetch rules and a change of language.
#include "../inventory/inventory_fixture.h"
#include "async/spawn.h"
#include "i18n/stock/stock_texts.h"
#include "picture_wait.h"
#include "test_clock.h"
#include "app_language.h"
#include "app_theme.h"
#include "test_main.h"
#include "../../kit/connect/trust_fake_certificate.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/label_template_editor.h"
#include "ui/stock/labels_view.h"
#include "widgets/components.h"
#include "widgets/screen_parts.h"

#include <QBuffer>
#include <QCheckBox>
#include <QPainter>
#include <QTimer>

namespace {

// The two sets differ only in recipe.edit, so whatever a test sees change between them hangs on
// that one right.
const QStringList kEdit{"recipe.view", "recipe.edit", "stock.view"};
const QStringList kView{"recipe.view", "stock.view"};

// The type is fixed to SEMI_FINISHED, the kind the item picker offers. The one RAW item is written
// out by hand where it is served.
QJsonObject prep(const QString& id, const QString& name, const QString& category) {
    return {{"id", id}, {"name", name}, {"type", "SEMI_FINISHED"}, {"category", category}};
}

// A complete stored template whose keys extra may override. Version 3 is the number the update
// test later expects in If-Match, and the two fields leave the other four unticked in the editor.
QJsonObject templateJson(QJsonObject extra = {}) {
    QJsonObject t{{"id", "t1"},       {"version", 3},      {"name", "Кухня"},
                  {"widthMm", 58},    {"heightMm", 40},    {"fields", QJsonArray{"NAME", "WEIGHT"}},
                  {"showLogo", true}, {"isDefault", false}, {"active", true},
                  {"itemIds", QJsonArray{}}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        t.insert(it.key(), it.value());
    return t;
}

// A solid red picture, so that the logo test can tell a logo drawn in black from one drawn in its
// own colours.
QByteArray pngBytes() {
    QImage image(20, 10, QImage::Format_ARGB32);
    image.fill(QColor(255, 0, 0));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named because a buffer has no file name from which QImage could take it.
    image.save(&buffer, "PNG");
    return bytes;
}

// The constructor registers the standing answers before any widget exists, so a page's first
// requests find them. A test may register the same route again with on() to change the answer from
// then on, or use queue() to have an answer served ahead of the standing one. Each test builds its
// own Labels, so request counts start from zero.
struct Labels {
    InventoryFixture x;
    explicit Labels(const QStringList& rights = kEdit) : x(rights) {
        // Three items share SOUP and one has DOUGH, which gives the group picker a group too long
        // to name in full. The RAW item is there to be left out of the item picker.
        x.server().on("GET", kBase + "/inventory-items",
                      FakeResponse::json(QJsonObject{
                          {"items", QJsonArray{prep("a", "Тесто", "DOUGH"), prep("b", "Бульон", "SOUP"),
                                               prep("c", "Соус", "SOUP"), prep("d", "Крем", "SOUP"),
                                               QJsonObject{{"id", "raw"}, {"name", "Мука"}, {"type", "RAW"}}}}}));
        x.server().on("POST", kBase + "/label-templates/preview",
                      FakeResponse::json(QJsonObject{{"chars", 38}, {"lines", QJsonArray{"Тесто", "10 кг"}}}));
        x.server().on("GET", kBase + "/label-templates",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{templateJson()}}}));
    }
    // Without t the editor opens on a new template, otherwise on the parsed one. The delay is set
    // before the page is shown. The opening preview does not wait for that pause: it arrives even
    // with kTabroNeverMs. Since this method waits for it, a test that goes on to change a field
    // expects the count to go from 1 to 2.
    LabelTemplateEditor* editor(std::optional<QJsonObject> t = std::nullopt, int delay = 50) {
        auto* e = new LabelTemplateEditor(x.c(), t ? std::optional(LabelTemplate::fromJson(*t)) : std::nullopt);
        e->setPreviewDelay(delay);
        x.show(e);
        (void)tabroWaitFor([&] { return x.find(u"labelEditor"_s) && previews() == 1; }, 5000);
        return e;
    }
    // Counts preview requests since the fixture was built, the opening one included, so 1 means
    // that nothing was asked after opening.
    int previews() const { return x.server().count("POST", kBase + "/label-templates/preview"); }
    // Types as a user would, so the editor sees each step in between: "58" over "70" passes
    // through an empty field and "5". Selecting all first lets one Backspace clear the old value;
    // otherwise the new text would be added to it.
    void typeSize(const QString& key, const QString& text) {
        auto* field = x.find<QLineEdit>(key);
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
};

} // namespace

// The tests work the widgets or call the editor directly, wait with QTRY_ macros for the server's
// counters, then read the recorded requests or the editor's state. Where nothing should be sent,
// answered() comes before the count is compared, because a comparison made at once would also pass
// while a request was still on its way.
class LabelsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The rows fix the order in which a template's states claim its single chip: off, then
    // default, then items, then groups. A tone of -1 stands for no chip and is never compared.
    void chips_data() {
        QTest::addColumn<QJsonObject>("extra");
        QTest::addColumn<QString>("chip");
        QTest::addColumn<int>("tone");
        // All three states hold at once here, so only the order of the checks decides the result.
        QTest::newRow("off beats default") << QJsonObject{{"active", false}, {"isDefault", true}, {"itemIds", QJsonArray{"a"}}}
                                           << u"Отключён"_s << int(TabroStatus::neutral);
        // Without the key the template counts as inactive, and that still outranks isDefault.
        QTest::newRow("missing active is off") << QJsonObject{{"isDefault", true}} << u"Отключён"_s
                                               << int(TabroStatus::neutral);
        QTest::newRow("default beats items") << QJsonObject{{"active", true}, {"isDefault", true}, {"itemIds", QJsonArray{"a"}}}
                                             << u"По умолчанию"_s << int(TabroStatus::success);
        // The number is the count of ids, 2 here, and the group is not mentioned beside it.
        QTest::newRow("items beat groups")
            << QJsonObject{{"active", true}, {"itemIds", QJsonArray{"a", "b"}}, {"categories", QJsonArray{"SOUP"}}}
            << u"Позиций: 2"_s << int(TabroStatus::info);
        QTest::newRow("groups") << QJsonObject{{"active", true}, {"itemIds", QJsonArray{}}, {"categories", QJsonArray{"SOUP"}}}
                                << u"Групп: 1"_s << int(TabroStatus::info);
        QTest::newRow("no chip") << QJsonObject{{"active", true}, {"itemIds", QJsonArray{}}} << QString() << -1;
        // QJsonValue() is a JSON null. It has to read like a missing key, as no groups.
        QTest::newRow("null categories") << QJsonObject{{"active", true}, {"itemIds", QJsonArray{}}, {"categories", QJsonValue()}}
                                         << QString() << -1;
    }
    void chips() {
        QFETCH(QJsonObject, extra);
        QFETCH(QString, chip);
        QFETCH(int, tone);
        const Strings& s = stringsFor(u"ru"_s);
        const StockTexts& t = s.stock();
        const std::optional<LabelChip> got = LabelTemplatesView::chip(t, LabelTemplate::fromJson(extra));
        // A missing chip is compared as an empty string, so the expected text alone also says
        // whether a chip is due.
        QCOMPARE(got ? got->text : QString(), chip);
        if (got)
            QCOMPARE(int(got->tone), tone);
    }

    void listShowsRowsAndRights() {
        for (const bool edit : {true, false}) {
            Labels l(edit ? kEdit : kView);
            // t1 carries a field key the texts do not know, between two known ones. t2 keeps the
            // usual fields and is the default, so exactly one of the two rows should have a chip.
            l.x.server().on("GET", kBase + "/label-templates",
                            FakeResponse::json(QJsonObject{
                                {"items", QJsonArray{templateJson({{"fields", QJsonArray{"NAME", "ODD", "LOT"}}}),
                                                     templateJson({{"id", "t2"}, {"isDefault", true}})}}}));
            l.x.show(new LabelTemplatesView(l.x.c()));
            QTRY_VERIFY(l.x.find(u"labelTemplate-t2"_s));
            // Without the right to edit the button is not there at all, rather than shown
            // disabled.
            QCOMPARE(l.x.find(u"newLabelTemplate"_s) != nullptr, edit);
            auto* row = l.x.find(u"labelTemplate-t1"_s);
            QStringList texts;
            for (QLabel* label : row->findChildren<QLabel*>())
                texts << label->text();
            // The unknown key leaves an empty place between the separators.
            QVERIFY2(texts.contains(u"58×40 мм · Название, , Партия"_s), qPrintable(texts.join(u"|"_s)));
            // t1 is active, not the default, and has neither items nor groups, so no state claims
            // a chip.
            QVERIFY(!row->findChild<TabroChip*>());
            QCOMPARE(l.x.find(u"labelTemplate-t2"_s)->findChild<TabroChip*>()->text(), u"По умолчанию"_s);
        }
    }

    // A new language words the list in place, a new theme colours it in place: the same rows
    // and chips, their words or inks anew.
    void aSwitchKeepsTheList_data() {
        QTest::addColumn<bool>("theme");
        QTest::newRow("language") << false;
        QTest::newRow("theme") << true;
    }
    void aSwitchKeepsTheList() {
        QFETCH(bool, theme);
        Labels l(kEdit);
        l.x.server().on(
            "GET", kBase + "/label-templates",
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{templateJson(), templateJson({{"id", "t2"}, {"isDefault", true}})}}}));
        l.x.show(new LabelTemplatesView(l.x.c()));
        QTRY_VERIFY(l.x.find(u"labelTemplate-t2"_s));
        // QPointer turns null when its widget is deleted. The later checks can therefore tell a
        // row that stayed from one rebuilt under the same object name.
        const QPointer<QWidget> row = l.x.find(u"labelTemplate-t1"_s);
        const QPointer<TabroChip> chip = l.x.find(u"labelTemplate-t2"_s)->findChild<TabroChip*>();
        const QPointer<TabroButton> add = l.x.find<TabroButton>(u"newLabelTemplate"_s);
        const QPointer<QLabel> intro = l.x.find<QLabel>(u"labelsIntro"_s);
        QVERIFY(row && chip && add && intro);
        // The result is held in a variable until the test ends. If it were dropped, it would be
        // released before the checks below.
        const std::shared_ptr<void> back = switchThemeOrLanguage(theme);
        // Widgets handed to deleteLater() are still alive until this event is delivered.
        // Delivering it now keeps a list that was rebuilt from passing as one that was kept.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(row && row == l.x.find(u"labelTemplate-t1"_s) && chip && add && intro);
        // A change of theme leaves the words alone, so only the ink is compared and the language
        // checks are skipped.
        if (theme) {
            QCOMPARE(intro->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
            return;
        }
        // The expected words come from the same text tables the view uses, so rewording a
        // translation does not break this test.
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QCOMPARE(chip->text(), kk.byDefault());
        QCOMPARE(add->params().label, kk.newTemplate());
        QStringList texts;
        for (QLabel* label : row->findChildren<QLabel*>())
            texts << label->text();
        // The subtitle is built from the same JSON the server gave for t1, by the view's own
        // static function.
        const LabelTemplate first = LabelTemplate::fromJson(templateJson());
        QVERIFY2(texts.contains(LabelTemplatesView::subtitle(kk, first)), qPrintable(texts.join(u"|"_s)));
    }

    // Ticked fields come first in their stored order, each once. The unticked ones follow in the
    // order MADE_BY, MADE_AT, EXPIRES_AT, LOT, as far as they remain: a new template has four
    // fields ticked, so only MADE_BY and LOT are left.
    void editorStart_data() {
        QTest::addColumn<std::optional<QJsonObject>>("stored");
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QStringList>("ticked");
        QTest::addColumn<QString>("size");
        QTest::addColumn<bool>("hasActive");
        QTest::newRow("new") << std::optional<QJsonObject>()
                             << QStringList{"NAME", "MADE_AT", "EXPIRES_AT", "WEIGHT", "MADE_BY", "LOT"}
                             << QStringList{"NAME", "MADE_AT", "EXPIRES_AT", "WEIGHT"} << u"58×40"_s << false;
        // The second WEIGHT is dropped and the first keeps its place, so three stored keys give
        // two ticked rows.
        QTest::newRow("stored order") << std::optional<QJsonObject>(templateJson({{"fields", QJsonArray{"WEIGHT", "NAME", "WEIGHT"}}}))
                                      << QStringList{"WEIGHT", "NAME", "MADE_BY", "MADE_AT", "EXPIRES_AT", "LOT"}
                                      << QStringList{"WEIGHT", "NAME"} << u"58×40"_s << true;
        // 100×40 matches no ready size, so the choice falls to custom and the width field appears.
        QTest::newRow("own width") << std::optional<QJsonObject>(templateJson({{"widthMm", 100}}))
                                   << QStringList{"NAME", "WEIGHT", "MADE_BY", "MADE_AT", "EXPIRES_AT", "LOT"}
                                   << QStringList{"NAME", "WEIGHT"} << u"custom"_s << true;
    }
    void editorStart() {
        QFETCH(std::optional<QJsonObject>, stored);
        QFETCH(QStringList, rows);
        QFETCH(QStringList, ticked);
        QFETCH(QString, size);
        QFETCH(bool, hasActive);
        Labels l;
        LabelTemplateEditor* e = l.editor(stored);
        QCOMPARE(e->displayOrder(), rows);
        for (const QString& key : rows)
            QCOMPARE(l.x.find<QCheckBox>(u"labelField-"_s + key)->isChecked(), ticked.contains(key));
        QCOMPARE(l.x.find<TabroSegmented>(u"labelSize"_s)->params().selected.toString(), size);
        // The size fields show only for a custom size, though they exist and hold their values
        // either way.
        QCOMPARE(l.x.visible(u"labelWidth"_s), size == u"custom"_s);
        QCOMPARE(l.x.find(u"labelActive"_s) != nullptr, hasActive);
        if (!stored) {
            QCOMPARE(l.x.find<QLabel>(u"labelEditorTitle"_s)->text(), u"Новый шаблон этикетки"_s);
            const QJsonObject body = e->draft().toJson();
            // The number of keys is pinned, so a key added to the body of a new template is
            // noticed here. The active flag belongs to stored templates only.
            QCOMPARE(body.keys().size(), 8);
            QVERIFY(!body.contains(u"active"_s));
            QCOMPARE(body.value(u"showLogo"_s), QJsonValue(true));
            QCOMPARE(body.value(u"isDefault"_s), QJsonValue(true));
            QCOMPARE(body.value(u"widthMm"_s), QJsonValue(58));
        } else {
            QCOMPARE(e->draft().toJson().value(u"widthMm"_s).toInt(), stored->value(u"widthMm"_s).toInt());
            // The width field is filled even while it is hidden behind a ready size.
            QCOMPARE(l.x.find<QLineEdit>(u"labelWidth"_s)->text(), QString::number(e->widthMm()));
            // A stored template can be saved as it stands, with no edit first.
            QVERIFY(l.x.enabled(u"saveLabelTemplate"_s));
        }
        // The preview is asked with the fixed name and never with the active flag.
        const QJsonObject sent = l.x.server().requests("POST", kBase + "/label-templates/preview").first().json().toObject();
        // first() is the request the editor made on opening, before any change.
        QCOMPARE(sent.value(u"name"_s).toString(), u"Предпросмотр"_s);
        QVERIFY(!sent.contains(u"active"_s));
    }

    // Sizes the editor could not have made are brought within its bounds, never to 0.
    void storedSizesOutsideTheEditorsBounds_data() {
        // The columns hold QJsonValue rather than numbers, so that a row can also carry a string
        // or a null.
        QTest::addColumn<QJsonValue>("width");
        QTest::addColumn<QJsonValue>("height");
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("heightMm");
        // Width is kept within 20 to 120 and height within 15 to 200: 150 becomes 120 and 10000
        // becomes 200.
        QTest::newRow("too large") << QJsonValue(150) << QJsonValue(10000) << 120 << 200;
        QTest::newRow("too small") << QJsonValue(1) << QJsonValue(5) << 20 << 15;
        // Fractions are rounded to the nearest millimetre: 58.6 gives 59 and 40.4 gives 40.
        QTest::newRow("not whole") << QJsonValue(58.6) << QJsonValue(40.4) << 59 << 40;
        // Fractions and negative numbers below the bounds end on the bound: 0.5 gives 20 and -3.5
        // gives 15.
        QTest::newRow("not whole, below") << QJsonValue(0.5) << QJsonValue(-3.5) << 20 << 15;
        // A string is no JSON number and a null is no value. The result is 58×40, the size a new
        // template starts with.
        QTest::newRow("no number") << QJsonValue("58") << QJsonValue() << 58 << 40;
    }
    void storedSizesOutsideTheEditorsBounds() {
        QFETCH(QJsonValue, width);
        QFETCH(QJsonValue, height);
        QFETCH(int, widthMm);
        QFETCH(int, heightMm);
        Labels l;
        QJsonObject stored = templateJson({});
        stored["widthMm"] = width;
        stored["heightMm"] = height;
        LabelTemplateEditor* e = l.editor(stored);
        QCOMPARE(e->widthMm(), widthMm);
        QCOMPARE(e->heightMm(), heightMm);
        // The draft carries the corrected sizes, so saving would send these and not the stored
        // ones.
        QCOMPARE(e->draft().toJson().value(u"widthMm"_s), QJsonValue(widthMm));
        QCOMPARE(e->draft().toJson().value(u"heightMm"_s), QJsonValue(heightMm));
        QVERIFY(l.x.enabled(u"saveLabelTemplate"_s));
    }

    void sizesAndValidity() {
        Labels l;
        LabelTemplateEditor* e = l.editor();
        // The handler is called directly instead of clicking the segment. Choosing custom moves
        // the size from 58×40 to 70×50.
        l.x.find<TabroSegmented>(u"labelSize"_s)->params().onChanged(u"custom"_s);
        QCOMPARE(e->widthMm(), 70);
        QCOMPARE(e->heightMm(), 50);
        QTRY_VERIFY(l.x.visible(u"labelWidth"_s));
        // "10" and "121" lie outside 20 to 120, the other two are not numbers. What is typed on
        // the way counts too: 1, 12 and 121 are all out of bounds, so 70 stays. A sample such as
        // "200" would pass through a valid 20 and change the width.
        for (const QString& bad : {u"10"_s, u"121"_s, u"7a"_s, u"5x"_s}) {
            l.typeSize(u"labelWidth"_s, bad);
            QCOMPARE(e->widthMm(), 70);
            // The rejected text stays in the field as typed; only the size behind it is held.
            QCOMPARE(l.x.find<QLineEdit>(u"labelWidth"_s)->text(), bad);
        }
        // With the width at 58 the height is still 50, so the size remains custom and the height
        // can be typed. Only 58 with 40 matches a ready size, and then the choice switches back
        // and the fields hide.
        l.typeSize(u"labelWidth"_s, u"58"_s);
        l.typeSize(u"labelHeight"_s, u"40"_s);
        QCOMPARE(l.x.find<TabroSegmented>(u"labelSize"_s)->params().selected.toString(), u"58×40"_s);
        QTRY_VERIFY(!l.x.visible(u"labelWidth"_s));

        // No name, or no ticked field, disables saving.
        QVERIFY(!l.x.enabled(u"saveLabelTemplate"_s));
        // A name made only of spaces counts as no name.
        QTest::keyClicks(l.x.find<QLineEdit>(u"labelName"_s), u"   "_s);
        QVERIFY(!l.x.enabled(u"saveLabelTemplate"_s));
        QTest::keyClicks(l.x.find<QLineEdit>(u"labelName"_s), u"Kitchen"_s);
        QTRY_VERIFY(l.x.enabled(u"saveLabelTemplate"_s));
        // These are the four fields ticked in a new template, so unticking them leaves none.
        for (const QString& key : {u"NAME"_s, u"MADE_AT"_s, u"EXPIRES_AT"_s, u"WEIGHT"_s})
            l.x.find<QCheckBox>(u"labelField-"_s + key)->setChecked(false);
        QVERIFY(!e->valid());
        QVERIFY(!l.x.enabled(u"saveLabelTemplate"_s));
    }

    // A new language re-texts the editor where it stands, a new theme re-colours it: the name
    // typed, its focus and the ticked fields stay in the same widgets, the captions read in the
    // new language, the notes take the new muted ink, nothing is sent.
    void aSwitchKeepsTheForm_data() {
        QTest::addColumn<bool>("theme");
        QTest::newRow("language") << false;
        QTest::newRow("theme") << true;
    }
    // The form is first brought into a state that differs from a fresh one, with LOT ticked and a
    // name typed. An editor rebuilt by the switch would lose both.
    void aSwitchKeepsTheForm() {
        QFETCH(bool, theme);
        Labels l;
        l.editor();
        const QPointer<QLineEdit> name = l.x.find<QLineEdit>(u"labelName"_s);
        const QPointer<QCheckBox> lot = l.x.find<QCheckBox>(u"labelField-LOT"_s);
        const QPointer<QLabel> items = l.x.find<QLabel>(u"labelItemsText"_s);
        lot->setChecked(true);
        // The preview caused by ticking LOT has to be counted before the switch, or it would look
        // like a request the switch had made.
        QTRY_COMPARE(l.previews(), 2);
        name->setFocus(Qt::MouseFocusReason);
        QTest::keyClicks(name, u"Kitchen"_s);
        QTRY_VERIFY(name->hasFocus());
        // With every answer in, the number of requests taken below is final for everything done so
        // far.
        QVERIFY(l.x.answered());
        const QString lotText = lot->text();
        const QString title = l.x.find<QLabel>(u"labelEditorTitle"_s)->text();
        const qsizetype sent = l.x.server().requests().size();

        const std::shared_ptr<void> switchedBack = switchThemeOrLanguage(theme);
        // Lets the work queued by the switch run first, so that the checks see its result and not
        // the state before it.
        QVERIFY(queuedWorkDone());
        QVERIFY(name && name == l.x.find<QLineEdit>(u"labelName"_s));
        QCOMPARE(name->text(), u"Kitchen"_s);
        QVERIFY(name->hasFocus());
        QVERIFY(lot && lot == l.x.find<QCheckBox>(u"labelField-LOT"_s) && lot->isChecked());
        QVERIFY(items && items == l.x.find<QLabel>(u"labelItemsText"_s));
        if (theme) {
            QCOMPARE(items->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.muted);
        } else {
            // The texts are only compared with those from before the switch, so the test does not
            // depend on the exact translation.
            QVERIFY(lot->text() != lotText);
            QVERIFY(l.x.find<QLabel>(u"labelEditorTitle"_s)->text() != title);
        }
        QVERIFY(l.x.enabled(u"saveLabelTemplate"_s));
        QCOMPARE(l.x.server().requests().size(), sent);
    }

    void createIsOnceAndUpdateSendsVersion() {
        Labels l;
        LabelTemplateEditor* e = l.editor();
        // The spaces around the name are there to be trimmed: the body is expected to carry plain
        // "Kitchen".
        QTest::keyClicks(l.x.find<QLineEdit>(u"labelName"_s), u"  Kitchen "_s);
        // The request arrives but its answer is lost, so the editor cannot know whether the
        // template was created.
        l.x.server().on("POST", kBase + "/label-templates", FakeResponse::dropped());
        l.x.click(u"saveLabelTemplate"_s);
        QTRY_VERIFY(l.x.server().count("POST", kBase + "/label-templates") >= 1);
        QTRY_VERIFY(!e->saving());
        QTRY_VERIFY(l.x.enabled(u"saveLabelTemplate"_s));
        // The number of attempts is read rather than assumed to be 1, so a request repeated before
        // the second click does not break the test.
        const int tries = l.x.server().count("POST", kBase + "/label-templates");
        l.x.server().on("POST", kBase + "/label-templates", FakeResponse::json(templateJson(), 201));
        l.x.click(u"saveLabelTemplate"_s);
        QTRY_COMPARE(l.x.server().count("POST", kBase + "/label-templates"), tries + 1);
        const QList<FakeRequest> sent = l.x.server().requests("POST", kBase + "/label-templates");
        // The same key on every attempt lets a server recognise the repeat and not create a second
        // template.
        QCOMPARE(sent.first().header("Idempotency-Key"), sent.last().header("Idempotency-Key"));
        // Index 1 exists: at least one attempt was dropped and one more followed the second click.
        const QJsonObject body = sent[1].json().toObject();
        QCOMPARE(body.value(u"name"_s).toString(), u"Kitchen"_s);
        QVERIFY(!body.contains(u"active"_s));

        // An update goes with the version and the active flag.
        Labels u;
        u.x.server().on("PATCH", kBase + "/label-templates/t1", FakeResponse::json(templateJson({{"version", 4}})));
        u.editor(templateJson());
        u.x.find<TabroSwitchRow>(u"labelActive"_s);
        u.x.click(u"saveLabelTemplate"_s);
        QTRY_COMPARE(u.x.server().count("PATCH", kBase + "/label-templates/t1"), 1);
        const FakeRequest patch = u.x.server().requests("PATCH", kBase + "/label-templates/t1").first();
        // The version travels as a quoted entity tag, so version 3 becomes "3" with the quotes
        // included.
        QCOMPARE(patch.header("If-Match"), QByteArray("\"3\""));
        QCOMPARE(patch.json().toObject().value(u"active"_s), QJsonValue(true));
    }

    // The first save goes out against version 3 and meets a 409 that names version 8. The editor
    // stays open with the typed name and takes over the newer version, so pressing save again
    // sends If-Match "8" and succeeds.
    void conflictKeepsFormAndTakesCurrentVersion() {
        Labels l;
        // Queued, so it answers the first save only. The standing answer registered next serves
        // the second one.
        l.x.server().queue("PATCH", kBase + "/label-templates/t1",
                           FakeResponse::json(QJsonObject{{"error", QJsonObject{{"code", "CONFLICT"},
                                                                                {"message", "changed"},
                                                                                {"details", QJsonObject{{"expectedVersion", 3},
                                                                                                        {"currentVersion", 8}}}}}},
                                              409));
        l.x.server().on("PATCH", kBase + "/label-templates/t1", FakeResponse::json(templateJson({{"version", 9}})));
        // The list gives version 8 as well, so the test holds whether the editor takes the number
        // from the error's details or from a reload.
        l.x.server().on("GET", kBase + "/label-templates",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{templateJson({{"version", 8}})}}}));
        LabelTemplateEditor* e = l.editor(templateJson());
        // Turns null if the editor closes itself, which a failed save must not cause.
        QPointer<LabelTemplateEditor> page(e);
        auto* name = l.x.find<QLineEdit>(u"labelName"_s);
        // The keys are added after the loaded name, giving "Кухня 2", so the later check shows
        // that the edit survived the conflict.
        QTest::keyClicks(name, u" 2"_s);
        l.x.click(u"saveLabelTemplate"_s);
        QTRY_COMPARE(l.x.server().count("PATCH", kBase + "/label-templates/t1"), 1);
        QTRY_VERIFY(!l.x.message().isEmpty());
        QTRY_VERIFY(!e->saving());
        QVERIFY(page);
        QCOMPARE(l.x.find<QLineEdit>(u"labelName"_s)->text(), u"Кухня 2"_s);
        QTRY_VERIFY(l.x.enabled(u"saveLabelTemplate"_s));
        l.x.click(u"saveLabelTemplate"_s);
        QTRY_COMPARE(l.x.server().count("PATCH", kBase + "/label-templates/t1"), 2);
        QCOMPARE(l.x.server().requests("PATCH", kBase + "/label-templates/t1").last().header("If-Match"),
                 QByteArray("\"8\""));
    }

    void debounce() {
        Labels l;
        // The test's clock: the pause passes when the test says so.
        LabelTemplateEditor* e = l.editor(std::nullopt, kTabroNeverMs);
        // The timer belongs to the editor. It is taken here so that the test can end the pause
        // itself and watch what becomes of the timer later.
        QTimer* pause = e->previewTimer();
        // Changes inside the pause give one request, once the pause after the last has passed.
        l.x.find<QCheckBox>(u"labelField-LOT"_s)->setChecked(true);
        QVERIFY(pause->isActive());
        l.x.find<TabroSwitchRow>(u"labelLogo"_s);
        // Reordering goes through the same pause as ticking a field and must not send a request of
        // its own.
        e->moveField(0, 2);
        l.x.find<QCheckBox>(u"labelField-MADE_BY"_s)->setChecked(true);
        QVERIFY(pause->isActive());
        // Every answer in and the queued work run, inside the pause: still nothing sent.
        QVERIFY(l.x.answered());
        // The 1 is the preview asked on opening.
        QCOMPARE(l.previews(), 1);
        QVERIFY(pausePasses(pause));
        QTRY_COMPARE(l.previews(), 2);
        // No second request follows.
        QVERIFY(l.x.answered());
        // An idle timer shows that the answer did not start another round.
        QVERIFY(!pause->isActive());
        QCOMPARE(l.previews(), 2);
        const QJsonObject sent = l.x.server().requests("POST", kBase + "/label-templates/preview").last().json().toObject();
        // Four fields ticked from the start plus LOT and MADE_BY make 6, so the single request
        // carries all the changes made during the pause.
        QCOMPARE(sent.value(u"fields"_s).toArray().size(), 6);

        // The name, the flags and the pickers ask nothing.
        QTest::keyClicks(l.x.find<QLineEdit>(u"labelName"_s), u"X"_s);
        QTest::mouseClick(l.x.find(u"labelDefault"_s), Qt::LeftButton);
        QVERIFY(l.x.answered());
        // The idle timer matters here: with an endless pause the count alone would stay the same
        // even if a request had been scheduled.
        QVERIFY(!e->previewTimer()->isActive());
        QCOMPARE(l.previews(), 2);

        // Nothing ticked sends nothing, and the old preview stays.
        for (const QString& key : e->displayOrder())
            l.x.find<QCheckBox>(u"labelField-"_s + key)->setChecked(false);
        (void)pausePasses(pause);
        QVERIFY(l.x.answered());
        QCOMPARE(l.previews(), 2);
        QVERIFY(e->lastPreview().has_value());

        // Closing the page ends the pending pause with it.
        l.x.find<QCheckBox>(u"labelField-NAME"_s)->setChecked(true);
        // NAME is ticked again just before, so a request would be due if the pause could still
        // pass.
        e->moveField(0, 1);
        QVERIFY(e->previewTimer()->isActive());
        const QPointer<QTimer> pending(pause);
        delete e;
        // The timer is destroyed together with the editor, so it cannot fire into a page that is
        // gone.
        QVERIFY(!pending);
        QVERIFY(l.x.answered());
        QCOMPARE(l.previews(), 2);
    }

    // Two requests are open at once and the later one is answered first. The earlier answer,
    // released afterwards, must not replace the newer preview.
    void newestPreviewWins() {
        Labels l;
        LabelTemplateEditor* e = l.editor(std::nullopt, 1);
        FakeHold older;
        // The queue is served in order: the held "old" goes to the second preview and "new" to the
        // third. The opening preview was already counted inside editor().
        l.x.server().queue("POST", kBase + "/label-templates/preview",
                           FakeResponse::json(QJsonObject{{"lines", QJsonArray{"old"}}}).held(older));
        l.x.server().queue("POST", kBase + "/label-templates/preview",
                           FakeResponse::json(QJsonObject{{"lines", QJsonArray{"new"}}}));
        e->moveField(0, 1);
        // The second request has to reach the server before the next move, or the pause could join
        // both moves into one request.
        QTRY_COMPARE(l.previews(), 2);
        e->moveField(1, 0);
        QTRY_COMPARE(l.previews(), 3);
        // The first preview's answer may still be on its way: no preview is read before it.
        QTRY_COMPARE(e->lastPreview().value_or(LabelPreviewAnswer()).lines.value(0), u"new"_s);
        // "new" is already shown while the older answer is still held, so the order of arrival
        // really is reversed.
        QVERIFY(older.waiting() == 1);
        older.release();
        QVERIFY(l.x.answered());
        QCOMPARE(e->lastPreview()->lines.first(), u"new"_s);
    }

    // Drags with real mouse events and checks both the order on screen and the order sent.
    void dragByHandleChangesOrder() {
        Labels l;
        LabelTemplateEditor* e = l.editor();
        QWidget* handle = l.x.find(u"labelFieldHandle-NAME"_s);
        QWidget* target = l.x.find(u"labelFieldRow-EXPIRES_AT"_s);
        QTRY_VERIFY(handle->isVisible() && target->height() > 0);
        // The row's geometry is in its parent's coordinates, while the mouse events below go to
        // the handle and need the handle's.
        const QPoint drop = handle->mapFrom(target->parentWidget(), target->geometry().center());
        QTest::mousePress(handle, Qt::LeftButton, {}, handle->rect().center());
        QTest::mouseMove(handle, drop);
        QTest::mouseRelease(handle, Qt::LeftButton, {}, drop);
        // NAME leaves place 0 and is dropped on EXPIRES_AT at place 2. The two rows between move
        // up by one, and WEIGHT stays at place 3.
        QCOMPARE(e->displayOrder().mid(0, 4), (QStringList{"MADE_AT", "EXPIRES_AT", "NAME", "WEIGHT"}));
        // One request for the whole drag, on top of the opening one.
        QTRY_COMPARE(l.previews(), 2);
        const QJsonArray sent = l.x.server().requests("POST", kBase + "/label-templates/preview").last().json().toObject().value(u"fields"_s).toArray();
        QCOMPARE(sent, (QJsonArray{"MADE_AT", "EXPIRES_AT", "NAME", "WEIGHT"}));
        QCOMPARE(l.x.find<QLabel>(u"labelFieldHandle-LOT"_s)->accessibleName(), u"Перетащите, чтобы поменять порядок"_s);
    }

    // Each picker edits a copy that reaches the draft only through its Done button. The stored id
    // "gone" matches none of the served items. It is shown by a general word and must stay in the
    // draft, or saving would silently unbind it.
    void pickersWorkOnCopies() {
        Labels l;
        LabelTemplateEditor* e = l.editor(templateJson({{"itemIds", QJsonArray{"gone"}}}));
        QCOMPARE(l.x.text(u"labelItemsText"_s), u"позиция"_s);
        l.x.click(u"labelItems"_s);
        QTRY_VERIFY(l.x.find<QCheckBox>(u"labelItem-a"_s));
        // The RAW item is left out, since only semi-finished items are offered.
        QVERIFY(!l.x.find(u"labelItem-raw"_s));
        l.x.find<QCheckBox>(u"labelItem-a"_s)->setChecked(true);
        l.x.click(u"pickerCancel"_s);
        QTRY_VERIFY(!l.x.find(u"labelItemPicker"_s));
        // Item a was ticked, but Cancel drops the copy, so the draft still holds only the stored
        // id.
        QCOMPARE(e->draft().toJson().value(u"itemIds"_s).toArray(), (QJsonArray{"gone"}));
        l.x.click(u"labelItems"_s);
        QTRY_VERIFY(l.x.find<QCheckBox>(u"labelItem-b"_s));
        l.x.find<QCheckBox>(u"labelItem-b"_s)->setChecked(true);
        l.x.click(u"labelItemsDone"_s);
        // The new id is added after the stored one, which keeps its place although the picker has
        // no row for it.
        QTRY_COMPARE(e->draft().toJson().value(u"itemIds"_s).toArray(), (QJsonArray{"gone", "b"}));
        QCOMPARE(l.x.text(u"labelItemsText"_s), u"позиция, Бульон"_s);

        l.x.click(u"labelGroups"_s);
        QTRY_VERIFY(l.x.find<QCheckBox>(u"labelGroup-SOUP"_s));
        l.x.find<QCheckBox>(u"labelGroup-SOUP"_s)->setChecked(true);
        l.x.click(u"labelGroupsDone"_s);
        QTRY_COMPARE(e->draft().toJson().value(u"categories"_s).toArray(), (QJsonArray{"SOUP"}));
        // SOUP has three items, so two are named and the third is counted.
        QVERIFY(l.x.text(u"labelGroupsText"_s).contains(u"Бульон, Соус и ещё 1"_s));
        // Neither picker asked for a new preview, so only the opening one was made.
        QCOMPARE(l.previews(), 1);
    }

    // At most two names are written out and the rest are counted: five names give two and "ещё 3".
    // An empty group has a text of its own.
    void groupTitles_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QString>("title");
        QTest::newRow("none") << QStringList() << u"группа без ПФ"_s;
        QTest::newRow("two") << QStringList{"А", "Б"} << u"А, Б"_s;
        QTest::newRow("five") << QStringList{"А", "Б", "В", "Г", "Д"} << u"А, Б и ещё 3"_s;
    }
    void groupTitles() {
        QFETCH(QStringList, names);
        QFETCH(QString, title);
        const Strings& s = stringsFor(u"ru"_s);
        QCOMPARE(LabelTemplateEditor::groupTitle(s.stock(), names), title);
    }

    // The scale is pixels per millimetre, held between 1 and 7: 404 / 58 is about 6.97 and is
    // kept, 404 / 20 = 20.2 is cut to 7, and 40 / 58, about 0.69, is raised to 1.
    void previewMetrics_data() {
        QTest::addColumn<int>("widthMm");
        QTest::addColumn<int>("available");
        QTest::addColumn<double>("scale");
        QTest::newRow("58 in 404") << 58 << 404 << 404.0 / 58;
        QTest::newRow("20 held at 7") << 20 << 404 << 7.0;
        QTest::newRow("narrower held at 1") << 58 << 40 << 1.0;
    }
    void previewMetrics() {
        QFETCH(int, widthMm);
        QFETCH(int, available);
        QFETCH(double, scale);
        QCOMPARE(LabelPreview::scaleFor(available, widthMm), scale);
    }

    void previewFontAndPainting() {
        Labels l;
        auto* drawing = new LabelPreview(58, 40, std::nullopt);
        // The widget's width equals the one given to metrics() below, so the measured values are
        // also those used for painting.
        drawing->setFixedWidth(404);
        l.x.show(drawing);
        // Before any answer arrives, the text size is found from 25 letters Ш.
        QCOMPARE(drawing->reference(), QString(25, QChar(0x0428)));
        const LabelPreview::Metrics empty = drawing->metrics(404);
        QVERIFY(empty.fontSize >= 4 && empty.fontSize <= 18);
        // The text gets the label's width less 2 mm on each side: at 404 / 58 pixels per
        // millimetre that is 404 - 27.9, about 376.1.
        QVERIFY(qAbs(empty.inner - (404 - 4 * 404.0 / 58)) < 0.01);
        // The reference fills the column unless held at a bound.
        if (empty.fontSize > 4 && empty.fontSize < 18)
            QVERIFY(qAbs(empty.widest * empty.fontSize / 10 - empty.inner) < 0.5);

        // 400 wide letters would need a size far below 4, so the size stops at the lower bound and
        // the line is wider than the label.
        drawing->setLabel(58, 40, LabelPreviewAnswer::fromJson(QJsonObject{{"lines", QJsonArray{QString(400, u'Ш'), "Тесто"}}}));
        QCOMPARE(drawing->metrics(404).fontSize, 4.0);

        // Painted: black text inside the label, nothing right of its inner edge.
        drawing->setLabel(58, 40, LabelPreviewAnswer::fromJson(QJsonObject{{"lines", QJsonArray{QString(200, u'Ш')}}}));
        // The line is still too wide at the smallest size, so the painting has to cut it off at
        // the inner edge.
        const QImage image = drawing->grab().toImage();
        const LabelPreview::Metrics m = drawing->metrics(404);
        // The grabbed picture is in device pixels while the metrics are in logical ones, so
        // positions are divided by this ratio.
        const double dpr = image.devicePixelRatio();
        int dark = 0;
        int outside = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) >= 100)
                    continue;
                const double lx = x / dpr;
                const double ly = y / dpr;
                ++dark;
                // Looks only at the strip between the inner edge and the label's right border, at
                // the height of the first line. With the scale near 6.97 that is about x 391 to
                // 402 and y 14 to 20. The margins of 1 and 2 pixels keep smoothed edges and the
                // border out of the count.
                if (lx > 2 * m.scale + m.inner + 1 && lx < 58 * m.scale - 2 && ly > 2 * m.scale && ly < 20)
                    ++outside;
            }
        // Without this an empty drawing would also pass the check that follows.
        QVERIFY(dark > 0);
        QCOMPARE(outside, 0);
    }

    void logoFetchRules() {
        // Stands before the server and stays in scope to the end, so every picture request below
        // is made while it is in force.
        TrustFakeCertificate trust;
        FakeServer https(FakeServer::Scheme::Https);
        QVERIFY(https.listen());
        https.on("GET", "/logo.png", FakeResponse::text(pngBytes(), 200, "image/png"));
        https.on("GET", "/big.png", FakeResponse::text(pngBytes(), 200, "image/png"));
        // The picture store is shared by the whole process. A logo kept from an earlier test would
        // make the request count below wrong.
        MenuPictures::instance().clear();

        Labels l;
        LabelTemplateEditor* e = l.editor(std::nullopt, 1);
        // Queues one answer with the given logo address, asks for a preview by swapping the first
        // two fields, and returns once that answer has been taken. It does not wait for the
        // picture itself, so callers do that.
        const auto previewWith = [&](const QString& url) {
            const int before = l.previews();
            l.x.server().queue("POST", kBase + "/label-templates/preview",
                               FakeResponse::json(QJsonObject{{"logoUrl", url}, {"lines", QJsonArray{"L"}}}));
            e->moveField(0, 1);
            QTRY_COMPARE(l.previews(), before + 1);
            QTRY_COMPARE(e->lastPreview().value_or(LabelPreviewAnswer()).logoUrl, url);
        };
        // Any clearly red pixel means the picture was drawn in its own colours. Otherwise one row
        // of pixels just inside the top margin is counted, and more than 10 dark ones mean that
        // the logo is there.
        const auto blackLogoDrawn = [&]() {
            auto* drawing = l.x.find<LabelPreview>(u"labelPreviewBox"_s);
            const QImage image = drawing->grab().toImage();
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    if (c.red() > 200 && c.green() < 60)
                        return false; // the red of the image shows through
                }
            int black = 0;
            // The row lies 2 mm down, turned into device pixels, plus 3 more to pass the edge of
            // the picture.
            const int top = int(2 * drawing->metrics(drawing->width()).scale * image.devicePixelRatio()) + 3;
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, top)) < 40)
                    ++black;
            return black > 10;
        };

        previewWith(https.url(u"/logo.png"_s));
        QTRY_COMPARE(https.count("GET", u"/logo.png"_s), 1);
        // The preview may be drawn before its picture has loaded, so the check is repeated until
        // the logo appears.
        QTRY_VERIFY(blackLogoDrawn());
        // The picture is requested without the Authorization header, so no credentials go to the
        // host named in the address.
        QVERIFY(!https.requests("GET", u"/logo.png"_s).first().hasHeader("Authorization"));

        // Plain http elsewhere is never fetched; an oversize body leaves the place empty.
        previewWith(u"http://192.0.2.1/logo.png"_s);
        // Waits until the store is done with this address. Checked earlier, a missing logo could
        // simply mean that loading had not ended.
        QVERIFY(pictureEnded(u"http://192.0.2.1/logo.png"_s));
        QVERIFY(!blackLogoDrawn());
        // Ten bytes is less than any complete PNG, whose signature alone takes 8. The second path
        // keeps the picture already loaded from /logo.png from being used instead.
        MenuPictures::instance().setLimit(10);
        previewWith(https.url(u"/big.png"_s));
        QTRY_COMPARE(https.count("GET", u"/big.png"_s), 1);
        QVERIFY(pictureEnded(https.url(u"/big.png"_s)));
        QVERIFY(!blackLogoDrawn());
        // The limit is raised again because the store outlives this test and serves the ones after
        // it.
        MenuPictures::instance().setLimit(8 * 1024 * 1024);
    }

    // Deletes the editor while a preview and a save both wait for their answers, then lets the
    // answers arrive.
    void closedWithPreviewAndSaveInFlight() {
        Labels l;
        LabelTemplateEditor* e = l.editor(templateJson(), 1);
        FakeHold preview, save;
        // Registered after editor() has returned, so the opening preview got its normal answer and
        // only the next one is held.
        l.x.server().on("POST", kBase + "/label-templates/preview",
                        FakeResponse::json(QJsonObject{{"lines", QJsonArray{"x"}}}).held(preview));
        l.x.server().on("PATCH", kBase + "/label-templates/t1", FakeResponse::json(templateJson()).held(save));
        e->moveField(0, 1);
        QTRY_COMPARE(l.previews(), 2);
        // Both requests must have reached the server before the editor is deleted, or there would
        // be no open answer to test.
        QVERIFY(preview.waitForRequest());
        l.x.click(u"saveLabelTemplate"_s);
        QVERIFY(save.waitForRequest());
        delete e;
        save.release(); // both answers go to an editor that is gone
        preview.release();
        // Lets the released answers be handled before the fixture ends. A callback still using the
        // deleted editor would run here.
        QVERIFY(l.x.answered());
    }

    void listOpensEditorAndReloadsAfterSave() {
        Labels l;
        l.x.server().on("PATCH", kBase + "/label-templates/t1", FakeResponse::json(templateJson({{"version", 4}})));
        l.x.show(new LabelTemplatesView(l.x.c()));
        QTRY_VERIFY(l.x.find(u"labelTemplate-t1"_s));
        QCOMPARE(l.x.gets(u"/label-templates"_s), 1);
        // Searches every top-level window, so it does not matter which one the editor opens in.
        // Hidden editors are passed over, which lets the test wait for one to close.
        const auto editorShown = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* e = top->findChild<LabelTemplateEditor*>(); e && e->isVisible())
                    return e;
            return static_cast<LabelTemplateEditor*>(nullptr);
        };
        // Clicks the middle of the widget in its own coordinates, as a user would.
        const auto press = [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center()); };
        // Back: no reload.
        press(l.x.find(u"labelTemplate-t1"_s));
        QTRY_VERIFY(editorShown());
        press(editorShown()->findChild<TabroButton*>(u"labelEditorBack"_s)->face());
        QTRY_VERIFY(!editorShown());
        // A reload caused by going back would have been sent and answered by now, so the unchanged
        // count is final.
        QVERIFY(l.x.answered());
        QCOMPARE(l.x.gets(u"/label-templates"_s), 1);
        // Saved: the list loads again.
        press(l.x.find(u"labelTemplate-t1"_s));
        QTRY_VERIFY(editorShown() && editorShown()->findChild<QWidget*>(u"labelEditor"_s));
        QAbstractButton* save = editorShown()->findChild<TabroButton*>(u"saveLabelTemplate"_s)->face();
        // The button is pressed directly, so it must be visible and enabled first; a click on a
        // disabled button does nothing.
        QTRY_VERIFY(save->isEnabled() && save->isVisible());
        press(save);
        QTRY_VERIFY(!editorShown());
        // One load on opening and one after the save, so the earlier visit that ended with Back
        // added none.
        QTRY_COMPARE(l.x.gets(u"/label-templates"_s), 2);
    }
};

TABRO_TEST(LabelsTest)
#include "labels_test.moc"
