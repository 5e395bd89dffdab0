// What the preview shows of the reading (counts, error rows, rows treated apart, the rows with
// their bounds) and what follows the load: the result, the drafts to post and the approval of
// loaded recipes, with the refusals of an operation the server had already.
#include "api/core_api.h"
#include "api/operation_keys.h"
#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "preview_window.h"
#include "test_main.h"
#include "ui/imports/import_contents.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
#include "widgets/table.h"

#include <QLineEdit>
#include <QSignalSpy>

namespace {

// Runs the import preview page against a fake server and reads back what its widgets say. A test
// scripts the preview's answer, opens a PreviewWindow on it and looks parts up by object name. The
// tests of what follows a load start from Loaded, which scripts the load's answer as well and
// presses the button before the test's own steps begin. A route has to be set before the press
// that uses it. Where the page must be looked at in the middle of a request, a FakeHold keeps the
// answer back until it is released.
const QString kApprovePath = kCrmBase + u"/recipe-versions/approve-many"_s;
QString postPath(const QString& id) {
    return kCrmBase + u"/stock-documents/"_s + id + u"/post"_s;
}

// n rows; the first `errors` of them errors, row 0 first among them.
QJsonArray fileRows(int n, int errors) {
    QJsonArray rows;
    for (int i = 0; i < n; ++i) {
        // With fileRows(301, 31) rows 0 to 30 are errors and rows 31 to 300 are to be created.
        const bool error = i < errors;
        QJsonObject row{{"row", i},
                        {"name", QString(u"Позиция "_s + QString::number(i))},
                        {"action", error ? u"ERROR"_s : u"CREATE"_s}};
        // Two messages in each error row, so that the tests also see how the page joins them: "Нет
        // цены; Нет единицы".
        if (error)
            row.insert("errors", QJsonArray{"Нет цены", "Нет единицы"});
        rows.append(row);
    }
    return rows;
}

// The approval right is only ever added. With approve false the sample user's rights stay as they
// are, and the "no right" case of approvalOffered counts on recipe.approve not being among them.
QJsonObject me(bool approve, bool reasonRequired) {
    QJsonObject m = sampleMe();
    QJsonArray rights = m.value("permissions").toArray();
    if (approve)
        rights.append("recipe.approve");
    m.insert("permissions", rights);
    // This replaces the whole features object of the sample, so stockReasonRequired is the one
    // feature the user has here.
    m.insert("features", QJsonObject{{"stockReasonRequired", reasonRequired}});
    return m;
}

// The load answer for recipes that brings every part of the result at once: 2 created, 1 updated,
// 1 error, one check for the chef and two drafts. The ids d1 and d2 come back in the button names
// (importPost-d1) and in postPath, and b1 in the approval's body and key name, so a change here
// must be followed there.
QJsonObject twoDrafts() {
    return QJsonObject{{"batchId", "b1"},
                       {"kind", "RECIPES"},
                       {"summary", importSummary(2, 1, 1)},
                       {"chefChecks", QJsonArray{QJsonObject{{"target", "Борщ"}, {"message", "нет выхода"}}}},
                       {"documents", QJsonArray{QJsonObject{{"id", "d1"}, {"docNo", "12"}, {"warehouse", "Кухня"}, {"lines", 4}},
                                                QJsonObject{{"id", "d2"}, {"docNo", "13"}, {"warehouse", "Бар"}, {"lines", 2}}}}};
}

// A preview window taken past a successful load. When the constructor ends the result is shown and
// the page is free, so a test can go straight to posting or approving.
struct Loaded : PreviewWindow {
    // The kind goes both to the page and into the preview answer, so the two agree. The load
    // answer carries its own kind, which the caller must match.
    Loaded(const QJsonObject& load, const QJsonObject& user, const QString& kind = u"RECIPES"_s)
        : PreviewWindow(kind, importPreviewAnswer({{"kind", kind}}), 1280, user) {
        f->server.on("POST", kImportsPath, FakeResponse::json(load));
        open();
        // The spy is made before the press, or a load that ends quickly could be missed.
        QSignalSpy ended(page.data(), &ImportPreviewScreen::loadEnded);
        // The button stays disabled until the first preview is answered and has something to load.
        QTRY_VERIFY(loadButton()->isEnabled());
        press(u"importLoad"_s);
        QTRY_COMPARE(ended.count(), 1);
        // The signal alone does not say that the page is free again, and a busy page would not
        // take the next press.
        QTRY_VERIFY(!page->busy());
    }
    // The count covers all signals since the window was made, not since this call: a test that
    // waits for a second operation must ask for 2.
    void waitAfterLoad(int count) {
        QTRY_VERIFY(afterLoad.count() >= count);
    }
    // Set up before the constructor's body runs, on the page the base has already made, so it
    // listens from before the page is opened.
    QSignalSpy afterLoad{page.data(), &ImportPreviewScreen::afterLoadEnded};
    // A null from need gives false, so !on(key) holds for a part that is absent as well as for one
    // that is disabled. Where the difference matters the tests use find.
    bool on(const QString& key) const { return need(key) && need(key)->isEnabled(); }
};

} // namespace

// Qt Test runs the private slots. One whose name ends in _data fills a table, and the slot of the
// same name then runs once for each row of it. Each run makes its own fixture, so no server route
// or page passes from one to the next.
class ImportContentsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void boundsOfRowsAndErrors_data() {
        QTest::addColumn<bool>("wide");
        QTest::newRow("wide") << true;
        QTest::newRow("narrow") << false;
    }
    // Both inputs stand one above their bound: 301 rows against 300 shown, and 31 errors against
    // 30 listed. The one left over must appear as a count and not vanish.
    void boundsOfRowsAndErrors() {
        QFETCH(bool, wide);
        // 1280 gives the table and 700 the row list; the bounds are the same in both.
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"rows", fileRows(301, 31)}}), wide ? 1280 : 700);
        w.open();
        // labels joins the texts of a part with "|", here the heading and then one label with its
        // lines. The heading counts all 31 errors, not the 30 listed.
        QCOMPARE(w.labels(u"importErrors"_s).section(u'|', 0, 0), u"Ошибки в строках: 31"_s);
        const QStringList lines = w.labels(u"importErrors"_s).section(u'|', 1).split(u'\n');
        // 30 listed errors and the closing line for the remaining one make 31 lines.
        QCOMPARE(lines.size(), 31);
        // Row 0 is no line of the file, so it is worded as a new position and gets no line number.
        QCOMPARE(lines.first(), u"Новая позиция «Позиция 0»: Нет цены; Нет единицы"_s);
        // The thirtieth and last listed error. Row 30 is the one that is only counted.
        QCOMPARE(lines[29], u"Строка 29 «Позиция 29»: Нет цены; Нет единицы"_s);
        QCOMPARE(lines.last(), u"И ещё 1: они в списке строк ниже"_s);
        QCOMPARE(w.text(u"importMoreRows"_s), u"И ещё 1 строка: они загрузятся так же"_s);
        if (wide) {
            auto* table = w.need<TabroTable>(u"importRowsTable"_s);
            QCOMPARE(table->rowCount(), 300);
            // The row number cell says "новая" for row 0, as the error list does.
            QCOMPARE(table->row(0).cells, (QStringList{u"новая"_s, u"Позиция 0"_s, u"Ошибка"_s, u"Нет цены; Нет единицы"_s}));
            QCOMPARE(table->row(0).styles[2].badge, std::optional(TabroStatus::problem));
            // Rows are shown from 0, so the last of the 300 is row 299, and row 300 is the one
            // counted below the table. The message cell is left out of the comparison.
            QCOMPARE(table->row(299).cells.mid(0, 3), (QStringList{u"299"_s, u"Позиция 299"_s, u"Создать"_s}));
            QCOMPARE(table->row(299).styles[2].badge, std::optional(TabroStatus::success));
        } else {
            auto* list = w.need<TabroRowList>(u"importRowsList"_s);
            QCOMPARE(list->rows().size(), size_t(300));
            const TabroRowValues& first = list->rows().front();
            // The narrow list has no column for messages, so they take the subtitle.
            QCOMPARE(first.subtitle, u"Нет цены; Нет единицы"_s);
            QCOMPARE(first.tone, std::optional(TabroStatus::problem));
            QCOMPARE(first.badge, u"Ошибка"_s);
            // A row with nothing to say shows only its number.
            QCOMPARE(list->rows().back().subtitle, u"Строка 299"_s);
            // Unlike the table, which gives a row to be created a success badge, the list leaves
            // it without a tone, so only rows such as errors stand out.
            QCOMPARE(list->rows().back().tone, std::nullopt);
        }
    }

    void countsTilesAndSections_data() {
        QTest::addColumn<QJsonObject>("summary");
        QTest::addColumn<QJsonArray>("sections");
        QTest::addColumn<QStringList>("values");
        QTest::addColumn<bool>("errorTone");
        QTest::addColumn<QString>("sectionLines");
        // The section has 3 errors while the first case's summary has none: the error card must
        // follow the summary, not the sections.
        const QJsonObject part{{"create", 1}, {"update", 2}, {"error", 3}};
        // A single section brings no section lines, although it has counts of its own, hence the
        // empty string at the end.
        QTest::newRow("no skip, no errors")
            << QJsonObject{{"create", 4}, {"update", 1}, {"unchanged", 2}, {"error", 0}}
            << QJsonArray{QJsonObject{{"title", "Блюда"}, {"summary", part}}}
            << QStringList{u"4"_s, u"1"_s, u"2"_s, u"0"_s, u"0"_s} << false << QString();
        // Counts left out of an answer read as 0: update, unchanged and skip in the summary, and
        // all three in "Добавки", which has no summary at all.
        QTest::newRow("errors, two sections")
            << QJsonObject{{"create", 1}, {"error", 5}}
            << QJsonArray{QJsonObject{{"title", "Блюда"}, {"summary", part}}, QJsonObject{{"title", "Добавки"}}}
            << QStringList{u"1"_s, u"0"_s, u"0"_s, u"0"_s, u"5"_s} << true
            << u"Блюда: создать 1, обновить 2, ошибок 3\nДобавки: создать 0, обновить 0, ошибок 0"_s;
    }
    void countsTilesAndSections() {
        QFETCH(QJsonObject, summary);
        QFETCH(QJsonArray, sections);
        QFETCH(QStringList, values);
        QFETCH(bool, errorTone);
        QFETCH(QString, sectionLines);
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"summary", summary}, {"sections", sections}}));
        w.open();
        // The order here is the order of the expected values in the table, matched by index.
        const QStringList keys{u"create"_s, u"update"_s, u"unchanged"_s, u"skip"_s, u"error"_s};
        for (int i = 0; i < keys.size(); ++i)
            QCOMPARE(w.need(u"importCount-"_s + keys[i])->accessibleName(), values[i]);
        // The error card has the thicker border, 2, only when there are errors.
        QCOMPARE(w.need<TabroMetricCard>(u"importCountCard-error"_s)->borderWidth() == 2, errorTone);
        // The skip card keeps its border of 1 in both cases, so the emphasis belongs to the error
        // card alone.
        QCOMPARE(w.need<TabroMetricCard>(u"importCountCard-skip"_s)->borderWidth(), 1);
        // The sections part may rightly be absent. It then compares as an empty string, and find
        // is asked first so that its absence is no failure.
        QCOMPARE(w.find(u"importSections"_s) ? w.text(u"importSections"_s) : QString(), sectionLines);
    }

    // Each list has one entry more than it shows: 21 copies against 20 and 13 checks against 12.
    // The headings still give the full counts.
    void specialLists() {
        QJsonArray copies;
        for (int i = 1; i <= 21; ++i)
            copies.append(QJsonObject{{"row", i}, {"name", "Плов"}, {"price", "1890.50"}, {"reason", "копия"}});
        // Replaces the first copy with one that has no price, so the line must drop the price
        // together with its comma. The list stays 21 long.
        copies[0] = QJsonObject{{"row", 7}, {"name", "Лагман"}, {"reason", "копия для агрегатора"}};
        QJsonArray checks;
        for (int i = 0; i < 13; ++i)
            checks.append(QJsonObject{{"target", "Борщ"}, {"lineNo", i + 1}, {"message", "нет выхода"}});
        // A check without a lineNo must be worded without the line part.
        checks[1] = QJsonObject{{"target", "Соус"}, {"message", "нет веса"}};
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"aggregatorCopies", copies},
                                                        {"manual", QJsonArray{QJsonObject{{"row", 3}, {"name", "Доставка"}, {"reason", "в зоны"}}}},
                                                        {"chefChecks", checks}}));
        w.open();
        const QStringList copyLines = w.labels(u"importCopies"_s).split(u'|');
        QCOMPARE(copyLines[0], u"Копии для агрегаторов: 21"_s);
        const QStringList copyText = copyLines[1].split(u'\n');
        // One line of explanation, 20 copies and the closing "И ещё 1" make 22. That is why the
        // first copy is at index 1.
        QCOMPARE(copyText.size(), 22);
        QCOMPARE(copyText[1], u"Строка 7 «Лагман»: копия для агрегатора"_s);
        // The second copy, the one with i = 2: its price, sent as the text "1890.50", is written
        // as tenge writes it.
        QCOMPARE(copyText[2], u"Строка 2 «Плов», "_s + tenge(u"1890.50"_s) + u": копия"_s);
        QCOMPARE(copyText.last(), u"И ещё 1"_s);
        QCOMPARE(w.labels(u"importManual"_s).split(u'|')[0], u"Перенести вручную в зоны и акции: 1"_s);
        const QStringList chef = w.labels(u"importChefChecks"_s).split(u'|');
        QCOMPARE(chef[0], u"Проверить шефу: 13"_s);
        const QStringList chefText = chef[1].split(u'\n');
        // Again a line of explanation first: 1 + 12 + 1 = 14.
        QCOMPARE(chefText.size(), 14);
        QCOMPARE(chefText[1], u"«Борщ», строка 1: нет выхода"_s);
        QCOMPARE(chefText[2], u"«Соус»: нет веса"_s);
        QCOMPARE(chefText.last(), u"И ещё 1"_s);
    }

    // A price sent as a number shows its exact digits; one that may stand for other digits than
    // the server wrote shows no price rather than other digits.
    void numberPrices_data() {
        QTest::addColumn<double>("price");
        QTest::addColumn<QString>("line");
        QTest::newRow("1234.56") << 1234.56 << u"Строка 2 «Плов», "_s + tenge(u"1234.56"_s) + u": копия"_s;
        QTest::newRow("0.1") << 0.1 << u"Строка 2 «Плов», "_s + tenge(u"0.1"_s) + u": копия"_s;
        // A double keeps about 17 significant digits, so the 30 written here cannot all be kept.
        // The price goes, and the rest of the line stays.
        QTest::newRow("30 digits") << 123456789012345678901234567890.0 << u"Строка 2 «Плов»: копия"_s;
    }
    void numberPrices() {
        QFETCH(double, price);
        QFETCH(QString, line);
        const QJsonArray copies{QJsonObject{{"row", 2}, {"name", "Плов"}, {"price", price}, {"reason", "копия"}}};
        PreviewWindow w(u"MENU"_s, importPreviewAnswer({{"aggregatorCopies", copies}}));
        w.open();
        // The second label, then its line after the explanation. value() gives an empty string
        // where an index is out of range, so a missing line fails the comparison instead of
        // stopping the program.
        QCOMPARE(w.labels(u"importCopies"_s).split(u'|').value(1).split(u'\n').value(1), line);
    }

    void pluralsOfPairsAndRows_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<QString>("pairs");
        QTest::addColumn<QString>("rows");
        QTest::newRow("1") << 1 << u"пара"_s << u"1 строка"_s;
        QTest::newRow("2") << 2 << u"пары"_s << u"2 строки"_s;
        QTest::newRow("5") << 5 << u"пар"_s << u"5 строк"_s;
        // In Russian 11 takes the form of 5 although it ends in 1, while 21 takes the form of 1. A
        // rule that looked at the last digit alone would fail here.
        QTest::newRow("11") << 11 << u"пар"_s << u"11 строк"_s;
        QTest::newRow("21") << 21 << u"пара"_s << u"21 строка"_s;
    }
    void pluralsOfPairsAndRows() {
        QFETCH(int, n);
        QFETCH(QString, pairs);
        QFETCH(QString, rows);
        // The sample user reads Russian.
        auto f = importsFixture();
        const ControlTexts& t = Strings::of().control();
        // Only the start of the sentence is compared, up to the opening quote, since that is where
        // the number and the word for pairs stand.
        QVERIFY2(t.copySuffixOffer(n, u"д"_s).startsWith(u"Найдено "_s + QString::number(n) + u" "_s + pairs + u" «"_s),
                 qPrintable(t.copySuffixOffer(n, u"д"_s)));
        QCOMPARE(t.rows(n), rows);
    }

    // The user has the approval right, so the missing approval button comes from the load itself:
    // a menu and not recipes. The answer has no documents, so there is no list of drafts either.
    // With no errors the text ends after the three counts.
    void afterLoadWithoutDrafts() {
        Loaded w(QJsonObject{{"batchId", "b1"}, {"kind", "MENU"}, {"summary", importSummary(1, 0)}}, me(true, false),
                 u"MENU"_s);
        QCOMPARE(w.labels(u"importLoaded"_s), u"Файл загружен|Создано 1, обновлено 0, без изменений 0."_s);
        QVERIFY(!w.find(u"importDrafts"_s));
        QVERIFY(!w.find(u"importApproveLoaded"_s));
    }

    void postingOneDraftMarksOnlyIt() {
        Loaded w(twoDrafts(), me(true, false));
        // Each sentence comes from a part of twoDrafts: the counts 2, 1 and 0, then the one error,
        // then the note for recipes, then the one check for the chef. section drops the heading.
        QCOMPARE(w.labels(u"importLoaded"_s).section(u'|', 1),
                 u"Создано 2, обновлено 1, без изменений 0. Не загружено строк с ошибками: 1. "
                 u"Техкарты загружены черновиками: утвердите их в «Меню», вкладка «Техкарты». "
                 u"В списке «Проверить шефу» расхождений: 1."_s);
        FakeHold hold;
        w.f->server.on("POST", postPath(u"d1"_s), FakeResponse::json(QJsonObject{{"id", "d1"}}).held(hold));
        w.press(u"importPost-d1"_s);
        QVERIFY(hold.waitForRequest());
        // While it runs, nothing else may start.
        QTRY_VERIFY(!w.on(u"importPost-d2"_s));
        // Read without retrying, because the check above has already waited for the page to show
        // that it is busy.
        QVERIFY(!w.on(u"importApproveLoaded"_s));
        QVERIFY(!w.on(u"importPost-d1"_s));
        hold.release();
        w.waitAfterLoad(1);
        QCOMPARE(w.need<TabroChip>(u"importPosted-d1"_s)->text(), u"Проведён"_s);
        // The chip takes the button's place: a posted draft cannot be posted again from here.
        QVERIFY(!w.find(u"importPost-d1"_s));
        QVERIFY(w.on(u"importPost-d2"_s));
        QVERIFY(!w.find(u"importPosted-d2"_s));
        // Posting sends an empty JSON object as its body.
        QCOMPARE(w.f->server.requests("POST", postPath(u"d1"_s)).first().json(), QJsonValue(QJsonObject()));
    }

    // The server answers 409 when the operation's key was used before. The page takes this as a
    // draft already posted and shows the chip, and the other draft keeps its button.
    void draftPostedBeforeShowsPosted() {
        Loaded w(twoDrafts(), me(true, false));
        w.f->server.on("POST", postPath(u"d2"_s), FakeResponse::error(409, u"IDEMPOTENCY_KEY_REUSED"_s));
        w.press(u"importPost-d2"_s);
        w.waitAfterLoad(1);
        QTRY_VERIFY(w.find(u"importPosted-d2"_s));
        QVERIFY(w.find(u"importPost-d1"_s));
    }

    void approvalOffered_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("made");
        QTest::addColumn<bool>("right");
        QTest::addColumn<bool>("offered");
        // The one case with the offer. Each case after it changes a single condition, so each
        // condition is seen to be needed.
        QTest::newRow("recipes") << u"RECIPES"_s << 1 << true << true;
        QTest::newRow("nothing made") << u"RECIPES"_s << 0 << true << false;
        QTest::newRow("no right") << u"RECIPES"_s << 1 << false << false;
        QTest::newRow("not recipes") << u"MENU"_s << 1 << true << false;
    }
    void approvalOffered() {
        QFETCH(QString, kind);
        QFETCH(int, made);
        QFETCH(bool, right);
        QFETCH(bool, offered);
        // made goes in as the number updated, with none created: updated recipes alone are enough
        // for the offer.
        Loaded w(QJsonObject{{"batchId", "b1"}, {"kind", kind}, {"summary", importSummary(0, made)}}, me(right, false),
                 kind);
        // The button must be absent, not merely disabled, when approval is not offered.
        QCOMPARE(w.find(u"importApproveLoaded"_s) != nullptr, offered);
    }

    void approvalReason_data() {
        QTest::addColumn<bool>("required");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QJsonObject>("body");
        // An empty reason leaves changeReason out of the body instead of sending an empty text.
        QTest::newRow("optional, empty") << false << QString() << QJsonObject{{"importBatchId", "b1"}};
        // "Шеф" has exactly three characters, the shortest reason that is taken; the test tries
        // two first.
        QTest::newRow("required")
            << true << u"Шеф"_s << QJsonObject{{"importBatchId", "b1"}, {"changeReason", "Шеф"}};
    }
    void approvalReason() {
        QFETCH(bool, required);
        QFETCH(QString, typed);
        QFETCH(QJsonObject, body);
        Loaded w(twoDrafts(), me(true, required));
        w.f->server.on("POST", kApprovePath,
                       FakeResponse::json(QJsonObject{{"approved", QJsonArray{"v1", "v2"}},
                                                      {"failed", QJsonArray{QJsonObject{{"name", "Борщ"}, {"reason", "нет выхода"}}}}}));
        w.press(u"importApproveLoaded"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        if (required) {
            // Fewer than three characters are no reason.
            w.type(u"reason"_s, u"Ше"_s);
            QVERIFY(!w.enabled(u"confirmReason"_s));
        }
        w.type(u"reason"_s, typed);
        // In the optional case this is reached with an empty field, so the button must be enabled
        // without any reason.
        QVERIFY(w.enabled(u"confirmReason"_s));
        w.press(u"confirmReason"_s);
        w.waitAfterLoad(1);
        // The whole batch is approved by one request that names the batch, not by one for each
        // recipe.
        QCOMPARE(w.f->server.requests("POST", kApprovePath).size(), 1);
        QCOMPARE(w.f->server.requests("POST", kApprovePath).first().json(), QJsonValue(body));
        // The report stands in place of the button, with its failure.
        QTRY_VERIFY(w.find(u"importApproveReport"_s));
        QVERIFY(!w.find(u"importApproveLoaded"_s));
        // One recipe was refused in an answer that is otherwise a success, and the report must
        // name it.
        QVERIFY(w.labels(u"importApproveReport"_s).contains(u"Борщ"_s));
        QVERIFY(w.page->approveReport().has_value());
    }

    // An approval is kept under a name made of the batch id, so that the same load is not approved
    // twice, even from another page.
    void approvalOnceUnderItsName() {
        Loaded w(twoDrafts(), me(true, false));
        // The name already recorded: the server is not asked, and the message replaces the button.
        const auto keys = w.f->controller->api().keys();
        // The name must be the one the page builds for batch b1. It is opened first and then
        // marked as recorded, the state a finished approval leaves behind.
        awaitTask(keys->open(u"approve-load:b1"_s));
        awaitTask(keys->recorded(u"approve-load:b1"_s));
        w.press(u"importApproveLoaded"_s);
        QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
        w.press(u"confirmReason"_s);
        w.waitAfterLoad(1);
        QTRY_VERIFY(w.find(u"importApproveRecorded"_s));
        QVERIFY(!w.find(u"importApproveLoaded"_s));
        // No answer was scripted for this route, and the press must not reach it.
        QCOMPARE(w.f->server.count("POST", kApprovePath), 0);
    }

    void closedMidPostOrApproval_data() {
        QTest::addColumn<bool>("approval");
        QTest::newRow("mid-post") << false;
        QTest::newRow("mid-approval") << true;
    }
    // The page is closed while its request is under way. The answer then arrives with no page to
    // show it, and must be taken without touching the deleted one.
    void closedMidPostOrApproval() {
        QFETCH(bool, approval);
        Loaded w(twoDrafts(), me(true, false));
        FakeHold hold;
        // One answer serves both routes, since no page is left to read it.
        w.f->server.on("POST", approval ? kApprovePath : postPath(u"d1"_s),
                       FakeResponse::json(QJsonObject{{"approved", QJsonArray{}}}).held(hold));
        if (approval) {
            w.press(u"importApproveLoaded"_s);
            QTRY_VERIFY(w.find<QLineEdit>(u"reason"_s));
            w.press(u"confirmReason"_s);
        } else {
            w.press(u"importPost-d1"_s);
        }
        QVERIFY(hold.waitForRequest());
        // Only after the request has reached the server, or the deletion might come before
        // anything was sent.
        delete w.page;
        hold.release();
        // Waits for the late answer to be taken in while the fixture is still alive, so that a
        // wrong use of the page would show in this test and not in a later one.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
    }
};

TABRO_TEST(ImportContentsTest)
#include "import_contents_test.moc"
