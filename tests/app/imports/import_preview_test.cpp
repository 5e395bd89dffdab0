// The import preview: what opening asks for each kind, the sheet and aggregator choices and what
// they send, the error view, the load button's label and state, and the load's one key across a
// lost answer, with the choices held until it is answered.
#include "app_language.h"
#include "async/shared_task.h"
#include "i18n/control/control_texts.h"
#include "import_fixture.h"
#include "preview_window.h"
#include "kept_parts.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/imports/import_preview_screen.h"
#include "widgets/components.h"
#include "widgets/controls.h"
#include "widgets/screen_parts.h"
#include "widgets/table.h"

#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Checks what the preview page asks of the server, what it shows for each answer and when a load
// may start. A test sets a route, acts on the page or its widgets, waits with settle for the given
// total of previews and then reads the last body sent or the parts on show. Previews and loads go
// to separate routes and are counted apart. doneClosesWithTrue opens the page through openFullPage
// instead of a PreviewWindow, because it checks the value given on closing.
const QString kAggregatorsPath = kCrmBase + u"/aggregators"_s;

// A preview answer for a workbook of two sheets with the first one read. The keys in more are put
// in last, so {"sheet", 1} replaces the 0 set here.
QJsonObject twoSheets(const QJsonObject& more = {}) {
    QJsonObject answer = importPreviewAnswer({{"sheets", QJsonArray{"Лист1", "Остатки"}}, {"sheet", 0}});
    for (auto it = more.begin(); it != more.end(); ++it)
        answer.insert(it.key(), it.value());
    return answer;
}

} // namespace

class ImportPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void openingAsksOnceForTheKind() {
        // The warehouses are scripted after the window is made but before it is opened. That is
        // early enough, because the page asks nothing until it is shown.
        PreviewWindow w(u"OPENING_BALANCE"_s, importPreviewAnswer());
        w.f->server.on(
            "GET", kCrmBase + u"/warehouses"_s,
            FakeResponse::json(QJsonObject{
                {"items", QJsonArray{QJsonObject{{"id", "w1"}, {"name", "Кухня"}, {"active", true}},
                                     QJsonObject{{"id", "w2"}, {"name", "Старый"}, {"active", false}}}}}));
        // Nothing leaves before the page is shown, which waits for its first reading.
        QCOMPARE(w.previews(), 0);
        // Busy already before the first request, so nothing can be pressed in between.
        QVERIFY(w.page->busy());
        w.open();
        QCOMPARE(w.previews(), 1);
        // The whole body is compared, so a key too many fails as well: the first preview names
        // neither a sheet nor a mapping. The options are those the page starts with. The file
        // travels as Base64 text.
        QCOMPARE(
            w.lastBody(),
            (QJsonObject{{"kind", "OPENING_BALANCE"},
                         {"fileName", kFile.name},
                         {"content", QString::fromLatin1(kFile.bytes.toBase64())},
                         {"options", QJsonObject{{"includeUnsold", false}, {"createMissingItems", true}}}}));
        // Two warehouses were sent, and the inactive w2 must be left out.
        QTRY_COMPARE(w.page->warehouses().size(), 1);
        QTRY_COMPARE(w.page->cities().size(), 2);
        QVERIFY(w.page->operationName().startsWith(u"import:"_s));
        // The source line: the file, the format's name, the header row; one sheet names none.
        QCOMPARE(w.text(u"importSource"_s), u"Позиции склада"_s);
        QCOMPARE(w.text(u"importSourceFacts"_s), u"склад.xlsx · Excel, заголовки в строке 1"_s);
        QVERIFY(!w.find(u"importSheetPanel"_s));
        // Hidden and shown again: still the one preview.
        w.window.hide();
        // Showing the page a second time must not count as opening it.
        w.window.show();
        // Waits until no request is left unanswered, so that a second preview sent late would be
        // in the count.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.previews(), 1);
        // Another screen is another operation.
        ImportPreviewScreen other(*w.f->controller, std::nullopt, kFile);
        // The same file on the same controller, yet a different name: it belongs to the screen and
        // not to the file. Two imports of one file are then not taken for a repeat of each other.
        QVERIFY(other.operationName() != w.page->operationName());
    }

    void sheetChoice() {
        // No kind is given, so the server has to recognise it, and the body must leave the key
        // out.
        PreviewWindow w(std::nullopt,
                        twoSheets({{"source", QJsonObject{{"title", "iikoOffice"}, {"format", "XLS"}}}}));
        w.open();
        QVERIFY(!w.lastBody().contains("kind"));
        QVERIFY(w.shows(u"importSheetPanel"_s));
        QVERIFY(w.labels(u"importSheetPanel"_s).contains(u"листов: 2"_s));
        // The sheet is named here because there are two to tell apart, and the format XLS is
        // worded differently from XLSX.
        QCOMPARE(w.text(u"importSourceFacts"_s),
                 u"склад.xlsx · старый Excel, лист «Лист1», заголовки в строке 1"_s);
        // The panel must not stretch over the whole width of a wide window.
        QVERIFY(w.need(u"importSheetPanel"_s)->width() <= 640);
        ImportMapping mapping;
        mapping.set(u"name"_s, 1);
        // Sets the field name to the column with index 1 and asks the second preview.
        w.page->changeMapping(mapping);
        w.settle(2);
        QCOMPARE(w.lastBody().value("mapping"), QJsonValue(QJsonObject{{"name", 1}}));
        // The sheet already read sends nothing.
        w.page->chooseSheet(0);
        // Read straight after the call: a preview, had one started, would have made the page busy.
        QVERIFY(!w.page->busy());
        QCOMPARE(w.previews(), 2);
        // Another sheet: read with the mapping emptied.
        w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(twoSheets({{"sheet", 1}})));
        w.press(u"importSheet-1"_s);
        w.settle(3);
        QCOMPARE(w.lastBody().value("sheet"), QJsonValue(1));
        // The mapping holds column numbers of the old sheet, which may mean something else on the
        // new one. The key is left out, so the server maps the columns afresh.
        QVERIFY(!w.lastBody().contains("mapping"));
        QVERIFY(w.page->mapping().empty());
        // The line follows the sheet named in the answer, which is why the route was scripted
        // again before the press.
        QVERIFY(w.text(u"importSourceFacts"_s).contains(u"лист «Остатки»"_s));
    }

    void aggregatorPrices_data() {
        QTest::addColumn<QJsonArray>("aggregators");
        QTest::addColumn<int>("previews");
        QTest::newRow("none") << QJsonArray{} << 0;
        QTest::newRow("one is chosen at once")
            << QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}}} << 1;
        QTest::newRow("two wait for a choice")
            << QJsonArray{QJsonObject{{"code", "wolt"}, {"title", "Wolt"}},
                          QJsonObject{{"code", "glovo"}, {"title", "Glovo"}}}
            << 0;
    }
    // Prices cannot be read before it is known whose they are, so this kind holds its first
    // preview back until an aggregator is set. With a single one there is nothing to choose and
    // the page goes on by itself.
    void aggregatorPrices() {
        QFETCH(QJsonArray, aggregators);
        QFETCH(int, previews);
        PreviewWindow w(u"AGGREGATOR_PRICES"_s, importPreviewAnswer());
        w.f->server.on("GET", kAggregatorsPath, FakeResponse::json(QJsonObject{{"items", aggregators}}));
        w.open();
        // The list is null until the server has answered, so this also tells "not answered yet"
        // from "answered with none".
        QTRY_VERIFY(w.page->aggregators());
        // With 0 expected, nothing may have been sent while the choice is open.
        w.settle(previews);
        if (previews == 1) {
            QCOMPARE(w.lastBody()["options"].toObject()["aggregator"], QJsonValue(u"wolt"_s));
            QTRY_VERIFY(w.shows(u"importSource"_s));
            return;
        }
        QVERIFY(w.shows(u"importAggregatorPanel"_s));
        QVERIFY(w.labels(u"importAggregatorPanel"_s).contains(u"Чьи цены в файле"_s));
        auto* choice = w.need<TabroSegmented>(u"importAggregatorChoice"_s);
        // With no aggregators the choice is still there, with no segments in it.
        QCOMPARE(int(choice->params().segments.size()), int(aggregators.size()));
        if (aggregators.isEmpty())
            return;
        // The second of the two, so that a page that simply took the first would fail.
        w.press(u"importAggregator-glovo"_s);
        w.settle(1);
        QCOMPARE(w.lastBody()["options"].toObject()["aggregator"], QJsonValue(u"glovo"_s));
        QTRY_VERIFY(w.shows(u"importSource"_s));
    }

    // A refused list ends as an empty one and not as null, so the page stops waiting for it. The
    // error is shown, and without an aggregator no preview is sent.
    void failedAggregatorListIsShownAndEmpty() {
        PreviewWindow w(u"AGGREGATOR_PRICES"_s, importPreviewAnswer());
        w.f->server.on("GET", kAggregatorsPath, FakeResponse::error(500, u"INTERNAL"_s, u"Сервер занят"_s));
        w.open();
        QTRY_VERIFY(w.page->aggregators());
        QVERIFY(w.page->aggregators()->isEmpty());
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QCOMPARE(w.previews(), 0);
    }

    void loadLabel_data() {
        QTest::addColumn<int>("create");
        QTest::addColumn<int>("update");
        QTest::addColumn<QString>("label");
        // With nothing to load the label says so instead of giving a zero, and the button is
        // disabled.
        QTest::newRow("0") << 0 << 0 << u"Загружать нечего"_s;
        QTest::newRow("1") << 1 << 0 << u"Загрузить: 1 строка"_s;
        QTest::newRow("2") << 1 << 1 << u"Загрузить: 2 строки"_s;
        QTest::newRow("5") << 0 << 5 << u"Загрузить: 5 строк"_s;
        QTest::newRow("11") << 11 << 0 << u"Загрузить: 11 строк"_s;
        // The label counts created and updated rows together: 20 + 1 = 21, which takes the
        // singular form, while 11 above takes the plural.
        QTest::newRow("21") << 20 << 1 << u"Загрузить: 21 строка"_s;
        QTest::newRow("22") << 22 << 0 << u"Загрузить: 22 строки"_s;
    }
    void loadLabel() {
        QFETCH(int, create);
        QFETCH(int, update);
        QFETCH(QString, label);
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"summary", importSummary(create, update)}}));
        w.open();
        QTRY_COMPARE(w.text(u"importLoad"_s), label);
        QCOMPARE(w.loadButton()->isEnabled(), create + update > 0);
        // importSummary gives 0 errors unless told otherwise, so the note about error rows has no
        // place here.
        QVERIFY(!w.shows(u"importErrorRowsNote"_s));
    }

    void errorRowsNoteAndBusyLoad() {
        FakeHold hold;
        // Three rows to create and two errors: the errors bring the note but do not stop the load
        // of the others.
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"summary", importSummary(3, 0, 2)}}));
        w.open();
        QTRY_VERIFY(w.shows(u"importErrorRowsNote"_s));
        QCOMPARE(
            w.text(u"importErrorRowsNote"_s),
            u"Строки с ошибками не загрузятся: исправьте их в файле и загрузите его ещё раз, дублей не будет"_s);
        // While a preview runs, nothing else can be sent.
        w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()).held(hold));
        // An empty mapping asks a new preview even when the mapping was empty before, unlike
        // choosing the same sheet. The tests below use this as a plain way to start one.
        w.page->changeMapping(ImportMapping());
        QVERIFY(hold.waitForRequest());
        QTRY_VERIFY(!w.loadButton()->isEnabled());
        QVERIFY(w.page->busy());
        hold.release();
        w.settle(2);
        // The new answer has one row to create and one to update, so the button comes back with
        // the page.
        QTRY_VERIFY(w.loadButton()->isEnabled());
    }

    void failedPreviews_data() {
        QTest::addColumn<QJsonObject>("first");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("title");
        const auto refusal = u"В файле нет таблицы"_s;
        QTest::newRow("refused, one sheet")
            << importPreviewAnswer() << refusal << u"Файл «склад.xlsx» не прочитан"_s;
        // With several sheets the title names the one that was read, index 1, instead of the file.
        QTest::newRow("refused on a sheet")
            << twoSheets({{"sheet", 1}}) << refusal << u"На листе «Остатки» таблица не найдена"_s;
        QTest::newRow("offline") << importPreviewAnswer()
                                 << u"Нет связи. Повторите, когда появится интернет"_s
                                 << u"Файл «склад.xlsx» не прочитан"_s;
        // The answer is cut off in the middle, so the page shows its own words for it. They are
        // taken from the strings, not written out again.
        QTest::newRow("malformed") << importPreviewAnswer() << Strings::of(nullptr).unclearAnswer()
                                   << u"Файл «склад.xlsx» не прочитан"_s;
    }
    void failedPreviews() {
        QFETCH(QJsonObject, first);
        QFETCH(QString, text);
        QFETCH(QString, title);
        PreviewWindow w(u"MENU"_s, first);
        w.open();
        // The first preview has to succeed, so that there is something for the error view to
        // replace.
        QTRY_VERIFY(w.shows(u"importLoad"_s));
        // The answer is picked by the name of the row. A new row whose name is not listed here
        // falls through to the refusal, and a renamed one must be renamed here too.
        if (QTest::currentDataTag() == QLatin1String("offline"))
            w.f->server.on("POST", kImportPreviewPath, FakeResponse::dropped());
        else if (QTest::currentDataTag() == QLatin1String("malformed"))
            w.f->server.on("POST", kImportPreviewPath,
                           FakeResponse::text("{\"rows\": [", 200, "application/json"));
        else
            w.f->server.on("POST", kImportPreviewPath, FakeResponse::error(422, u"FILE_NOT_READ"_s, text));
        w.page->changeMapping(ImportMapping());
        QTRY_VERIFY(w.page->error());
        QTRY_VERIFY(!w.page->busy());
        // A refusal shows the server's own message; a lost connection and an unreadable answer
        // show the page's words.
        QCOMPARE(*w.page->error(), text);
        // The error view stands in place of the earlier preview, with no bottom bar.
        QTRY_VERIFY(w.shows(u"importFileNotRead"_s));
        QCOMPARE(w.labels(u"importFileNotRead"_s), title + u'|' + text);
        // The earlier preview is still held by the page, only not shown.
        QVERIFY(w.page->preview());
        QVERIFY(!w.shows(u"importSource"_s));
        QVERIFY(!w.shows(u"importPreviewBar"_s));
        QVERIFY(w.shows(u"importPickAnother"_s));
        // The sheet choice remains beside the error when there are two sheets or more, since
        // another sheet may be readable.
        QCOMPARE(w.shows(u"importSheetPanel"_s), w.page->sheets().size() >= 2);
    }

    // A load whose answer was lost may or may not have been done. The page must then keep both the
    // key and the choices, so that pressing again repeats the same request.
    void heldChoicesAfterALostLoad() {
        PreviewWindow w(u"MENU"_s, twoSheets());
        w.open();
        w.f->server.on("POST", kImportsPath, FakeResponse::dropped());
        // The signal's one argument tells whether the load succeeded: false for the lost answer
        // here, true for the repeat below.
        QSignalSpy ended(w.page.data(), &ImportPreviewScreen::loadEnded);
        w.press(u"importLoad"_s);
        QTRY_COMPARE(ended.size(), 1);
        QCOMPARE(ended.last().first().toBool(), false);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        // The kept key stands for this body: no choice may change it.
        QVERIFY(w.page->choicesLocked());
        QTRY_VERIFY(!w.need(u"importSheetChoice"_s)->isEnabled());
        // Sheet 0 is the one read, so choosing 1 would normally ask a preview. It is the lock that
        // stops it, not the rule about the same sheet.
        w.page->chooseSheet(1);
        w.page->changeMapping(ImportMapping());
        // Still only the preview of the opening: neither call sent anything.
        QCOMPARE(w.previews(), 1);
        // Sent again and answered: the same key, and the page is after the load.
        const int lost = w.f->server.count("POST", kImportsPath);
        w.f->server.on("POST", kImportsPath,
                       FakeResponse::json(QJsonObject{
                           {"batchId", "b1"}, {"kind", "MENU"}, {"summary", importSummary(1, 1)}}));
        QTRY_VERIFY(w.loadButton()->isEnabled());
        w.press(u"importLoad"_s);
        QTRY_COMPARE(ended.size(), 2);
        QCOMPARE(ended.last().first().toBool(), true);
        const QList<FakeRequest> sent = w.f->server.requests("POST", kImportsPath);
        // Compared with the count taken before the second press, not with a fixed 2, so the test
        // does not depend on how often the first load was sent.
        QCOMPARE(sent.size(), lost + 1);
        // The same key lets the server see the repeat as the same operation, so that the rows are
        // not loaded twice.
        QCOMPARE(sent.last().header("Idempotency-Key"), sent.first().header("Idempotency-Key"));
        // An answer settles the operation, and with that the choices are free again.
        QVERIFY(!w.page->choicesLocked());
        QTRY_VERIFY(w.shows(u"importDone"_s));
        QVERIFY(w.shows(u"importLoaded"_s));
        // The result stands where the choices were, so the sheet panel is gone and not just
        // disabled.
        QVERIFY(!w.find(u"importSheetPanel"_s));
        // After the load the choices still ask a new preview; the done button stays.
        w.page->changeMapping(ImportMapping());
        w.settle(2);
        QVERIFY(w.shows(u"importDone"_s));
    }

    // A refusal is an answer, unlike a lost connection: the server has said that nothing was
    // loaded. The choices are freed at once, so that the file can be read another way.
    void refusedLoadFreesTheChoices() {
        PreviewWindow w(u"MENU"_s, twoSheets());
        w.open();
        w.f->server.on("POST", kImportsPath,
                       FakeResponse::error(422, u"VALIDATION_FAILED"_s, u"Нет строк"_s));
        QSignalSpy ended(w.page.data(), &ImportPreviewScreen::loadEnded);
        w.press(u"importLoad"_s);
        QTRY_COMPARE(ended.size(), 1);
        QVERIFY(!w.page->choicesLocked());
        QTRY_VERIFY(w.need(u"importSheetChoice"_s)->isEnabled());
        QVERIFY(!w.shows(u"importDone"_s));
    }

    void doneClosesWithTrue_data() {
        QTest::addColumn<bool>("recorded");
        QTest::newRow("loaded") << false;
        QTest::newRow("already recorded") << true;
    }
    // Whoever opened the page learns from its result that something was loaded. An operation the
    // server had already must count as loaded too, or the opener would treat it as cancelled.
    void doneClosesWithTrue() {
        QFETCH(bool, recorded);
        auto f = importsFixture();
        f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()));
        f->server.on(
            "POST", kImportsPath,
            recorded ? FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s)
                     : FakeResponse::json(QJsonObject{{"batchId", "b1"}, {"summary", importSummary(1, 1)}}));
        QWidget host;
        host.resize(1280, 800);
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        // The fixture and the host are declared before this task, so they outlive it. The page is
        // made inside the callback and refers to the fixture's controller.
        const TabroSharedTask<std::optional<QVariant>> closed(
            openFullPage(&host, u"importPreview"_s, [&f](QWidget* holder) -> QWidget* {
                return new ImportPreviewScreen(*f->controller, u"MENU"_s, kFile, holder);
            }));
        // The test has no pointer to the page here, so its parts are looked up among the visible
        // widgets.
        QTRY_VERIFY(visibleNamed(u"importLoad"_s) && visibleNamed(u"importLoad"_s)->isEnabled());
        pressControl(visibleNamed(u"importLoad"_s));
        QTRY_VERIFY(visibleNamed(u"importDone"_s));
        if (recorded)
            QTRY_VERIFY(visibleNamed(u"operationRecorded"_s));
        // The negation binds before the comparison: the result panel must be missing exactly when
        // the operation was already recorded, since that answer brings no counts to show.
        QVERIFY(!visibleNamed(u"importLoaded"_s) == recorded);
        pressControl(visibleNamed(u"importDone"_s));
        QTRY_VERIFY(closed.isDone());
        // Both rows expect the same true. The outer optional is empty only if the page was closed
        // without a value.
        QCOMPARE(closed.result(), std::optional<QVariant>(QVariant(true)));
    }

    // A change of language re-words the page in place and a new theme re-colours it: every part
    // stays (the same widgets), with the chosen sheet, the focused drop-down and the scroll, and
    // nothing is asked again.
    void languageAndThemeKeepTheParts() {
        // Forty rows make the page much taller than the window, which the scroll check below
        // needs. The first is an error, so that the error list is there too.
        QJsonArray rows;
        for (int i = 0; i < 40; ++i)
            rows.append(QJsonObject{{"row", i + 2},
                                    {"name", "Мука"},
                                    {"action", i == 0 ? "ERROR" : "CREATE"},
                                    {"errors", i == 0 ? QJsonArray{"нет цены"} : QJsonArray{}}});
        // Each extra key brings a part to be watched: unsold the check box, the column without a
        // field the hint and the missing columns, the error row the list and the note, and the two
        // sheets the choice.
        PreviewWindow w(
            u"RECIPES"_s,
            twoSheets(
                {{"kind", "RECIPES"},
                 {"sheet", 1},
                 {"unsold", QJsonArray{1, 2}},
                 {"header",
                  QJsonObject{
                      {"row", 1},
                      {"columns",
                       QJsonArray{QJsonObject{{"index", 0}, {"header", "Код"}, {"field", "code"}},
                                  QJsonObject{{"index", 1}, {"header", "Цена"}, {"field", QJsonValue()}}}}}},
                 {"rows", rows},
                 {"summary", importSummary(39, 0, 1)}}),
            1280);
        // A low window, so that there is more than 100 to scroll.
        w.window.resize(1280, 500);
        w.open();
        QTRY_VERIFY(w.shows(u"importRowsTable"_s));
        const QStringList keys{
            u"importPreviewTitle"_s, u"importSourceFacts"_s,    u"importSheetPanel"_s,
            u"importSheetChoice"_s,  u"importCounts"_s,         u"importCountCard-create"_s,
            u"importOptions"_s,      u"importIncludeUnsold"_s,  u"importCreateMissing"_s,
            u"importRecipeScope"_s,  u"importMapping"_s,        u"importColumn-1"_s,
            u"importColumnHint-1"_s, u"importMissingColumns"_s, u"importErrors"_s,
            u"importRows"_s,         u"importRowsTable"_s,      u"importErrorRowsNote"_s,
            u"importCancel"_s,       u"importLoad"_s,           u"importPreviewBack"_s};
        // Remembers the widgets behind these names before anything changes. All of them must exist
        // by now, or a part could not be seen to be replaced.
        const KeptParts parts(&w.window, keys);
        QVERIFY2(parts.missing().isEmpty(), qPrintable(parts.missing()));
        QCOMPARE(w.need<TabroSegmented>(u"importSheetChoice"_s)->params().selected.toInt(), 1);
        // A widget gets the keyboard focus only in an active window.
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        // The pointer turns null if the drop-down is deleted, so a rebuilt one is noticed even
        // under the same name.
        const QPointer<QComboBox> focused = w.need<TabroSelect>(u"importColumn-1"_s)->combo();
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        QScrollBar* scroll = w.need<QScrollArea>(u"importPreviewScroll"_s)->verticalScrollBar();
        // A scroll bar cuts a value down to its maximum, so 100 must lie within the range for the
        // later comparison to mean anything.
        QTRY_VERIFY(scroll->maximum() > 100);
        scroll->setValue(100);
        const int previews = w.previews();

        const auto russian = switchAppLanguage(u"kk"_s);
        // The expected words come from the Kazakh strings themselves, so a change of wording there
        // does not break this test.
        const ControlTexts& kk = stringsFor(u"kk"_s).control();
        // The first check waits for the page to take the new language, and the ones after it read
        // at once. 39 is the number of rows to create.
        QTRY_COMPARE(w.text(u"importLoad"_s), kk.loadRows(39));
        QVERIFY(parts.kept());
        QCOMPARE(w.text(u"importPreviewTitle"_s), kk.previewTitle());
        QCOMPARE(w.text(u"importErrorRowsNote"_s), kk.errorRowsNote());
        QCOMPARE(w.text(u"importColumnHint-1"_s), kk.notRecognised());
        // Entry 0 of the drop-down is the one that skips the column. Its text must change while
        // the drop-down itself stays.
        QCOMPARE(focused->itemText(0), kk.skipColumn());
        QCOMPARE(w.need<TabroCheckRow>(u"importIncludeUnsold"_s)->params().title, kk.includeUnsold(2));
        QCOMPARE(w.need<TabroSegmented>(u"importRecipeScope"_s)->params().segments.front().label,
                 kk.wholeNetwork());
        QCOMPARE(w.need<TabroTable>(u"importRowsTable"_s)->params().columns.front().caption, kk.colRow());
        // Row 0 is the error row and cell 2 its action, so the rows already in the table are
        // re-worded too, not only the headings.
        QCOMPARE(w.need<TabroTable>(u"importRowsTable"_s)->row(0).cells[2], kk.rowAction(u"ERROR"_s));
        for (const auto& [key, words] : {std::pair{u"importOptions"_s, kk.howToLoad()},
                                         {u"importSheetPanel"_s, kk.workbookSheet()},
                                         {u"importSheetPanel"_s, kk.sheetsCount(2)},
                                         {u"importCountCard-create"_s, kk.summaryCreate()},
                                         {u"importMapping"_s, kk.fileColumns()},
                                         {u"importMissingColumns"_s, kk.pickThemBelow()},
                                         {u"importErrors"_s, kk.errorsInRows(1)},
                                         {u"importRows"_s, kk.fileRows()}})
            QVERIFY2(w.labels(key).contains(words), qPrintable(key + u": "_s + w.labels(key)));
        QVERIFY(w.text(u"importSourceFacts"_s).contains(kk.headerRow(1)));
        QCOMPARE(w.need<TabroSegmented>(u"importSheetChoice"_s)->params().selected.toInt(), 1);
        QVERIFY(focused && focused->hasFocus());
        QCOMPARE(scroll->value(), 100);

        const TabroTheme before = TabroTheme::of();
        // The opposite brightness with the same palette, so the colours are sure to change
        // whichever theme the test started in.
        const TabroTheme other =
            before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        TabroTheme::setCurrent(other);
        // The theme is shared by the whole program, and a failed check leaves the function at
        // once. The results are therefore only stored here and checked after the old theme is
        // back, or a failure would leave the other theme for the tests that follow.
        const bool keptThroughTheme = parts.kept() && focused && focused->hasFocus() && scroll->value() == 100;
        // Read while the other theme is in force; after the switch back it would show the old
        // colour.
        const QColor factsInk = w.need(u"importSourceFacts"_s)->palette().color(QPalette::WindowText);
        TabroTheme::setCurrent(before);
        QVERIFY(keptThroughTheme);
        QCOMPARE(factsInk, other.neutrals.muted);
        // Neither change may ask the server for another reading.
        QCOMPARE(w.previews(), previews);
    }

    void closedMidRequest_data() {
        QTest::addColumn<bool>("duringLoad");
        QTest::newRow("mid-preview") << false;
        QTest::newRow("mid-load") << true;
    }
    // Closes the page in the middle of a preview or a load. The answer comes once the page is
    // gone, and handling it must not reach into the deleted page.
    void closedMidRequest() {
        QFETCH(bool, duringLoad);
        PreviewWindow w(u"MENU"_s, importPreviewAnswer());
        FakeHold hold;
        if (duringLoad) {
            w.f->server.on("POST", kImportsPath,
                           FakeResponse::json(QJsonObject{{"batchId", "b1"}}).held(hold));
            // A load needs a finished preview first, so only the load's answer is held in this
            // case.
            w.open();
            QTRY_VERIFY(w.loadButton()->isEnabled());
            w.press(u"importLoad"_s);
        } else {
            w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()).held(hold));
            // Shown directly and not through open, as the first preview is held and cannot be
            // waited for.
            w.window.show();
        }
        QVERIFY(hold.waitForRequest());
        delete w.page;
        hold.release();
        // The client belongs to the fixture, which is still alive, so the late answer is taken in
        // before the test ends.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

TABRO_TEST(ImportPreviewTest)
#include "import_preview_test.moc"
