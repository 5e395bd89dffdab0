// The preview page of a guest file: what is sent for each mapping and option change, the one
// key of the load across retries, and what the page shows of the server's reading.
#include "app_language.h"
#include "guest_import_fixture.h"
#include "i18n/common/strings.h"
#include "i18n/guests/crm_texts.h"
#include "kept_parts.h"
#include "test_main.h"
#include "ui/crm/guest_import_preview_screen.h"
#include "widgets/charts.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"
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

// The fake server does not read these bytes; they matter for the `content` that is sent. The name
// returns in the request and in the page's texts.
const PickedGuestFile kFile{.bytes = QByteArray("phone;name\n+77015550101;Айгерим\n"), .name = u"guests.csv"_s};

// Opens the preview page and returns once the first preview is answered, so each test starts from
// a settled page with exactly one preview counted. The page holds a reference to the controller in
// `f`, which is declared before the window and therefore outlives it.
struct PreviewWindow : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    QWidget window;
    QPointer<GuestImportPreviewScreen> page;

    // `answer` is given to every preview until a test registers another one. The default width of
    // 1280 draws the rows as a table; the tests that need the list narrow the window to 800.
    PreviewWindow(const QString& kind, const QJsonObject& answer, const QJsonArray& cities = twoCities(),
                  int width = 1280)
        : ScreenHarness(&window) {
        f = importFixture({"crm.view"}, cities);
        f->server.on("POST", kPreviewPath, FakeResponse::json(answer));
        // Drops the sign-in requests before the page exists. Done after the page is created, it
        // could also drop the first preview and put every count in `settle` off by one.
        f->server.clearLog();
        window.resize(width, 800);
        auto* layout = new QVBoxLayout(&window);
        page = new GuestImportPreviewScreen(*f->controller, kind, kFile, &window);
        layout->addWidget(page);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Having a preview is not enough: the page must also have stopped being busy before a test
        // changes anything.
        QTRY_VERIFY(page->preview() && !page->busy());
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
    // Deletes the page before the window and the controller go. If the page is already gone the
    // `QPointer` is null and nothing happens.
    ~PreviewWindow() { delete page; }
    // The body of the latest preview, or an empty object when none was sent, so a comparison fails
    // cleanly instead of reading past an empty list.
    QJsonObject lastBody() const {
        const QList<FakeRequest> sent = f->server.requests("POST", kPreviewPath);
        return sent.isEmpty() ? QJsonObject() : sent.last().json().toObject();
    }
    // Waits for the next preview after a change.
    void settle(int previews) const {
        // `previews` is the total since the window opened, the first one included: after one
        // change it is 2, after two changes 3.
        QTRY_COMPARE(f->server.count("POST", kPreviewPath), previews);
        QTRY_VERIFY(!page->busy());
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
    // Joins the texts of all labels inside a part with `|`, so heading and body can be compared as
    // one string, as in `Файл загружен|Создано 3…`.
    QString notice(const QString& key) const {
        QWidget* n = need(key);
        QStringList texts;
        for (QLabel* label : n->findChildren<QLabel*>())
            texts << label->text();
        return texts.join(u'|');
    }
};

} // namespace

class GuestImportPreviewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void bodyOfTheFirstPreview() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer());
        const QJsonObject body = w.lastBody();
        // The whole body is compared, so an extra key fails too: without a change by the user
        // there is no `mapping`, and without a chosen city no `cityId`. The outer parentheses keep
        // the commas in the braces from splitting the macro's arguments.
        QCOMPARE(body, (QJsonObject{{"kind", "GUESTS"},
                                    {"fileName", "guests.csv"},
                                    {"content", QString::fromLatin1(kFile.bytes.toBase64())},
                                    {"options", QJsonObject{{"source", "FOODPICASSO"}}}}));
        QVERIFY(w.page->operationName().startsWith(u"guest-import:"_s));
    }

    // `mapping` carries only what the user changed against the server's reading, as field to
    // column index. The name column is never touched here and so never appears. Each of the five
    // changes sends one preview, which is why the counts run from 2 to 6.
    void mappingAndOptionsAsSent() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer());
        // "Не брать" on the recognised phone column: phone from no column.
        chooseIn(w.need<TabroSelect>(u"guestColumn-0"_s), u"Не брать"_s);
        w.settle(2);
        // The key is the field that lost its column, not the column: null tells the server to take
        // the phone from nowhere, while a missing key would leave its own guess in force.
        QCOMPARE(w.lastBody().value("mapping"), QJsonValue(QJsonObject{{"phone", QJsonValue()}}));
        // A field for the unrecognised column: both changes travel.
        chooseIn(w.need<TabroSelect>(u"guestColumn-2"_s), u"Число заказов"_s);
        w.settle(3);
        QCOMPARE(w.lastBody().value("mapping"),
                 QJsonValue(QJsonObject{{"phone", QJsonValue()}, {"ordersCount", 2}}));
        // A city, then none again.
        pressControl(w.need(u"city-c2"_s));
        w.settle(4);
        QCOMPARE(w.lastBody().value("options"), QJsonValue(QJsonObject{{"source", "FOODPICASSO"}, {"cityId", "c2"}}));
        pressControl(w.need(u"city-none"_s));
        w.settle(5);
        // Going back to no city removes `cityId` from the options; it is not sent as null.
        QCOMPARE(w.lastBody().value("options"), QJsonValue(QJsonObject{{"source", "FOODPICASSO"}}));
        pressControl(w.need(u"system-OTHER"_s));
        w.settle(6);
        QCOMPARE(w.lastBody().value("options"), QJsonValue(QJsonObject{{"source", "OTHER"}}));
        // The ignored column has no dropdown.
        QVERIFY(!w.find(u"guestColumn-3"_s));
    }

    void columnsPerLineFollowTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::addColumn<int>("perLine");
        // When the page is not wide the answer is one per line, whatever the width.
        QTest::newRow("narrow") << 2000 << false << 1;
        QTest::newRow("one") << 240 << true << 1;
        QTest::newRow("two") << 504 << true << 2;
        // 743 and 744 fix the exact point where a third dropdown fits.
        QTest::newRow("just under three") << 743 << true << 2;
        QTest::newRow("three") << 744 << true << 3;
        // 3000 is more than four times the 744 that holds three, so the six here come from the
        // upper limit and not from the room.
        QTest::newRow("at most six") << 3000 << true << 6;
    }
    void columnsPerLineFollowTheWidth() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        QFETCH(int, perLine);
        QCOMPARE(guestImportColumnsPerLine(width, wide), perLine);
    }

    void dropdownsShareALine() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer(), twoCities(), 1280);
        // Three dropdowns (the ignored column has none), on one line of a wide panel.
        // Found anew each time: a narrow window draws the page again.
        const auto top = [&w](const QString& key) {
            // Gives the top edge in window coordinates, or -1 while no such part is visible, which
            // can happen in the middle of a redraw.
            QWidget* found = visibleNamed(key);
            return found ? found->mapTo(&w.window, QPoint()).y() : -1;
        };
        // Without this wait the comparison below could pass with both parts missing, as -1 equals
        // -1.
        QTRY_VERIFY(top(u"guestColumn-0"_s) >= 0);
        QTRY_COMPARE(top(u"guestColumn-2"_s), top(u"guestColumn-0"_s));
        w.window.resize(800, 800);
        // The second condition rules out a first dropdown that is not visible: its -1 would be
        // less than any real position.
        QTRY_VERIFY(top(u"guestColumn-2"_s) > top(u"guestColumn-0"_s) && top(u"guestColumn-0"_s) >= 0);
    }

    // A single city leaves nothing to choose, and the page does not send it on its own either:
    // `cityId` stays out of the options.
    void oneCityOffersNoChoice() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer(), QJsonArray{QJsonObject{{"id", "c1"}, {"name", "Алматы"}}});
        QVERIFY(!w.find(u"guestImportCity"_s));
        QVERIFY(!w.lastBody().value("options").toObject().contains("cityId"));
    }

    // The key lets the server recognise a repeated load, so it must stay the same while the
    // outcome is unknown and change as soon as the operation is a different one. Four loads show
    // it: two under the first mapping and two under the second.
    void theLoadKeepsItsKeyUntilAnswered() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer());
        // Queued answers are used up before the lasting one below. The three failures go to loads
        // 1, 2 and 3, so load 4 is the first to succeed.
        w.f->server.queue("POST", kImports, FakeResponse::gatewayPage(503));
        w.f->server.queue("POST", kImports, FakeResponse::gatewayPage(503));
        w.f->server.queue("POST", kImports, FakeResponse::gatewayPage(503));
        w.f->server.on("POST", kImports,
                       FakeResponse::json(QJsonObject{{"kind", "GUESTS"}, {"summary", QJsonObject{{"create", 3}}}}));
        // Reads the header of each load sent so far, in order of sending; `keys()[0]` is the first
        // attempt.
        const auto keys = [&w] {
            QList<QByteArray> out;
            for (const FakeRequest& r : w.f->server.requests("POST", kImports))
                out << r.header("Idempotency-Key");
            return out;
        };
        // The spy needs a raw pointer, hence `data()`. The signal's first argument tells whether
        // the load succeeded.
        QSignalSpy ended(w.page.data(), &GuestImportPreviewScreen::loadEnded);
        const auto load = [&w, &ended](int times) {
            // Waits until the button has an action again; pressed earlier, after a failed load, it
            // would do nothing. `times` is the total of ended loads, not the number to make.
            QTRY_VERIFY(w.need<TabroButton>(u"guestImportLoad"_s)->params().action);
            w.press(u"guestImportLoad"_s);
            QTRY_COMPARE(ended.size(), times);
        };
        // No answer twice: one key for both attempts.
        load(1);
        QCOMPARE(ended.last().first().toBool(), false);
        load(2);
        QCOMPARE(keys().size(), 2);
        QVERIFY(!keys()[0].isEmpty());
        QCOMPARE(keys()[1], keys()[0]);
        // Another mapping is another operation: a new name, so a new key, kept again.
        const QString before = w.page->operationName();
        chooseIn(w.need<TabroSelect>(u"guestColumn-2"_s), u"Число заказов"_s);
        w.settle(2);
        QVERIFY(w.page->operationName() != before);
        load(3);
        load(4);
        QCOMPARE(ended.last().first().toBool(), true);
        QCOMPARE(keys().size(), 4);
        QVERIFY(keys()[2] != keys()[0]);
        QCOMPARE(keys()[3], keys()[2]);
        // The load sends the same mapping as the preview, so what is written matches what the user
        // saw.
        QCOMPARE(w.f->server.requests("POST", kImports).last().json().toObject().value("mapping"),
                 QJsonValue(QJsonObject{{"ordersCount", 2}}));
        QTRY_VERIFY(w.shows(u"guestImportDone"_s));
    }

    void rowsAndErrorsAreCut() {
        QSet<int> errors;
        // Rows 2 to 32 fail, 31 in all: one more than the notice lists.
        for (int row = 2; row < 2 + 31; ++row)
            errors.insert(row);
        // Only the rows are replaced and the summary still says 0 errors, so the 31 in the notice
        // has to come from the rows.
        QJsonObject answer = previewAnswer({{"rows", previewRows(305, errors)}});
        PreviewWindow w(u"GUESTS"_s, answer);
        // Of 305 rows 300 are shown, and the note below accounts for the other 5.
        QCOMPARE(w.need<TabroTable>(u"guestImportTable"_s)->rowCount(), 300);
        QCOMPARE(w.text(u"guestImportMore"_s), u"И ещё 5 строк: они загрузятся так же"_s);
        const QString errorsText = w.notice(u"guestImportErrors"_s);
        QVERIFY2(errorsText.contains(u"Ошибки в строках: 31"_s), qPrintable(errorsText));
        // Thirty errors are listed, rows 2 to 31; row 32 is the one covered by the closing line.
        // The two errors of a row are joined with a semicolon.
        QVERIFY(errorsText.contains(u"Строка 31: нет телефона; дата\nИ ещё 1: они в списке строк ниже"_s));
        QVERIFY(!errorsText.contains(u"Строка 32:"_s));
        // The ignored column: its heading in «» and its reason.
        QCOMPARE(w.notice(u"guestImportIgnored"_s), u"Не загружаются: «Бонусы»|Бонусы не переносятся"_s);
        // Narrow: a list of rows, the same cut.
        w.window.resize(800, 800);
        QTRY_VERIFY(w.find<TabroRowList>(u"guestImportList"_s));
        // Bound only after the wait above, because the list does not exist until the narrow page
        // is drawn.
        const auto& rows = w.find<TabroRowList>(u"guestImportList"_s)->rows();
        QCOMPARE(rows.size(), size_t(300));
        QCOMPARE(rows[0].key, u"guestRow-2"_s);
        QCOMPARE(rows[0].subtitle, u"Строка 2 · нет телефона; дата"_s);
        QCOMPARE(rows[0].tone, std::optional<TabroStatus>(TabroStatus::problem));
        QCOMPARE(rows[0].badge, u"Ошибка"_s);
        // Index 40 is file row 42, past the last failed row 32, so its note takes the place of the
        // errors.
        QCOMPARE(rows[40].subtitle, u"Строка 42 · новый гость"_s);
        QCOMPARE(rows[40].badge, u"Создать"_s);
    }

    // A new theme re-colours the page in place: its parts and the focused drop-down stay.
    void aThemeChangeKeepsThePage() {
        QJsonObject answer = previewAnswer({{"rows", previewRows(305, {})}});
        PreviewWindow w(u"GUESTS"_s, answer);
        // A `QPointer` turns null when its widget is destroyed, so a page that was rebuilt shows
        // up as a lost pointer and not as a crash.
        const QPointer<QWidget> mapping = w.need(u"guestImportMapping"_s);
        const QPointer<QLabel> more = w.need<QLabel>(u"guestImportMore"_s);
        const QPointer<QWidget> source = w.need(u"guestImportSource"_s);
        w.window.activateWindow();
        // A widget can only have the keyboard focus while its window is active.
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        QComboBox* select = nullptr;
        // Keeps the first dropdown found in the mapping and passes over the rest.
        for (TabroSelect* each : mapping->findChildren<TabroSelect*>())
            select = select ? select : each->combo();
        QVERIFY(select);
        const QPointer<QComboBox> focused = select;
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        const TabroTheme before = TabroTheme::of();
        const TabroTheme other = before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        // The two themes have to differ in the colours compared below, otherwise those checks
        // would pass without any re-colouring.
        QVERIFY(other.neutrals.muted != before.neutrals.muted && other.neutrals.text != before.neutrals.text);
        TabroTheme::setCurrent(other);
        // All results are collected before the old theme is put back, and checked only afterwards:
        // a failed check returns at once and would leave the other theme to the tests that follow.
        const bool kept = mapping && more && source && focused && w.find(u"guestImportMapping"_s) == mapping &&
                          w.find<QLabel>(u"guestImportMore"_s) == more;
        const bool stillFocused = focused && focused->hasFocus();
        const QColor moreInk = more ? more->palette().color(QPalette::WindowText) : QColor();
        const QColor sourceInk = source ? source->palette().color(QPalette::WindowText) : QColor();
        TabroTheme::setCurrent(before);
        QVERIFY(kept);
        QVERIFY(stillFocused);
        QCOMPARE(moreInk, other.neutrals.muted);
        QCOMPARE(sourceInk, other.neutrals.text);
    }

    // A change of language re-words the page in place and a new theme re-colours it: every part
    // stays (the same widgets), with the chosen city, the focused drop-down and the scroll, and
    // nothing is asked again.
    void languageAndThemeKeepTheParts() {
        // Row 2 fails and the other 304 are created, so rows and summary agree: the load button
        // speaks of 304, the error notice of 1 and the note on the rows of all 305.
        PreviewWindow w(
            u"GUESTS"_s,
            previewAnswer(
                {{"rows", previewRows(305, {2})},
                 {"summary",
                  QJsonObject{
                      {"create", 304}, {"update", 0}, {"unchanged", 0}, {"skip", 0}, {"error", 1}}}}));
        // Choosing a city asks for a new preview, so this has to settle before the parts and the
        // number of previews are recorded.
        w.page->chooseCity(u"c2"_s);
        w.settle(2);
        // A low window makes the page taller than its view, which gives the scroll bar the room
        // needed below.
        w.window.resize(1280, 500);
        const QStringList keys{
            u"guestImportPreviewTitle"_s, u"guestImportFile"_s,   u"guestCount-create"_s,
            u"guestImportOptions"_s,      u"guestImportSystem"_s, u"guestImportCity"_s,
            u"guestImportMapping"_s,      u"guestColumn-2"_s,     u"guestColumnNote-2"_s,
            u"guestImportIgnored"_s,      u"guestImportErrors"_s, u"guestImportRows"_s,
            u"guestImportTable"_s,        u"guestImportMore"_s,   u"guestImportErrorNote"_s,
            u"guestImportCancel"_s,       u"guestImportLoad"_s};
        // Remembers the widgets behind these names. A name not found now would make the later
        // comparison empty, so the missing ones are checked first.
        const KeptParts parts(&w.window, keys);
        QVERIFY2(parts.missing().isEmpty(), qPrintable(parts.missing()));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window));
        const QPointer<QComboBox> focused = w.need<TabroSelect>(u"guestColumn-2"_s)->combo();
        focused->setFocus();
        QTRY_VERIFY(focused->hasFocus());
        QScrollBar* scroll = w.need<QScrollArea>(u"guestImportScroll"_s)->verticalScrollBar();
        QTRY_VERIFY(scroll->maximum() > 100);
        scroll->setValue(100);
        // Taken after the city's preview: from here on the number must not change.
        const int previews = w.f->server.count("POST", kPreviewPath);

        // The returned object is held until the end of the test, past the theme checks as well.
        const auto russian = switchAppLanguage(u"kk"_s);
        // Expected texts come from the Kazakh strings themselves, so a new wording does not break
        // the test.
        const CrmTexts& kk = stringsFor(u"kk"_s).crm();
        QTRY_COMPARE(w.text(u"guestImportLoad"_s), kk.loadRows(304));
        QVERIFY(parts.kept());
        QCOMPARE(w.text(u"guestImportPreviewTitle"_s), stringsFor(u"kk"_s).control().previewTitle());
        QCOMPARE(w.text(u"guestImportErrorNote"_s), kk.errorRowsNote());
        QCOMPARE(w.text(u"guestImportMore"_s), kk.moreRows(5));
        QCOMPARE(w.text(u"guestColumnNote-2"_s), kk.columnNotRecognised());
        // The first entry of every mapping dropdown checked here is the one that skips the column;
        // the focused dropdown has its entries re-worded without being replaced.
        QCOMPARE(focused->itemText(0), kk.skipColumn());
        QCOMPARE(w.need<TabroSegmented>(u"guestImportSystem"_s)->params().segments[1].label,
                 kk.otherSystem());
        QCOMPARE(w.need<TabroSegmented>(u"guestImportCity"_s)->params().segments[0].label, kk.dontLoad());
        QCOMPARE(w.need<TabroTable>(u"guestImportTable"_s)->params().columns.front().caption, kk.rowColumn());
        // Row 2 of the file is index 0 of the table and the only failed one, so its action cell
        // shows the wording for an error.
        QCOMPARE(w.need<TabroTable>(u"guestImportTable"_s)->row(0).cells[2], kk.importAction(u"ERROR"_s));
        // A part may hold several labels, and `notice` joins them all; each wording is therefore
        // looked for inside the text, and a part can be listed twice.
        for (const auto& [key, words] : {std::pair{u"guestImportOptions"_s, kk.howToLoad()},
                                         {u"guestImportOptions"_s, kk.cityForAddresses()},
                                         {u"guestCount-create"_s, kk.newGuests()},
                                         {u"guestImportMapping"_s, kk.fileColumns()},
                                         {u"guestImportIgnored"_s, kk.notLoaded(u"«Бонусы»"_s)},
                                         {u"guestImportErrors"_s, kk.errorsInRows(1)},
                                         {u"guestImportRows"_s, kk.fileRows()},
                                         {u"guestImportRows"_s, kk.rows(305)}})
            QVERIFY2(w.notice(key).contains(words), qPrintable(key + u": "_s + w.notice(key)));
        QVERIFY(w.text(u"guestImportFile"_s).contains(kk.headerRow(u"1"_s)));
        QCOMPARE(w.need<TabroSegmented>(u"guestImportCity"_s)->params().selected.toString(), u"c2"_s);
        QVERIFY(focused && focused->hasFocus());
        QCOMPARE(scroll->value(), 100);

        const TabroTheme before = TabroTheme::of();
        TabroTheme::setCurrent(before.isDark() ? TabroTheme::light(before.palette)
                                               : TabroTheme::dark(before.palette));
        // Gathered into one value before the theme is restored, since a failed check would leave
        // the test early with the other theme still set.
        const bool keptThroughTheme = parts.kept() && focused && focused->hasFocus() && scroll->value() == 100;
        TabroTheme::setCurrent(before);
        QVERIFY(keptThroughTheme);
        // Neither the language nor the theme sent another preview.
        QCOMPARE(w.f->server.count("POST", kPreviewPath), previews);
    }

    void rowsNoteByCount_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("text");
        // Russian picks the form by the last two digits: 12 and 111 end in 12 and 11 and take
        // "строк", although 2 and 1 alone would take "строки" and "строка". 21 takes the singular.
        QTest::newRow("12") << 12 << u"12 строк"_s;
        QTest::newRow("21") << 21 << u"21 строка"_s;
        QTest::newRow("3") << 3 << u"3 строки"_s;
        QTest::newRow("111") << 111 << u"111 строк"_s;
    }
    void rowsNoteByCount() {
        QFETCH(int, count);
        QFETCH(QString, text);
        // No language is passed here, so the result depends on Russian being the one in force.
        QCOMPARE(Strings::of(nullptr).crm().rows(count), text);
    }

    void nothingToLoad() {
        // Three unchanged rows do not count as work: with nothing to create or update the button
        // says so and is disabled. `skip` and `error` are left out of the summary on purpose of
        // the last check.
        PreviewWindow w(u"GUESTS"_s,
                        previewAnswer({{"summary", QJsonObject{{"create", 0}, {"update", 0}, {"unchanged", 3}}}}));
        QCOMPARE(w.need<TabroButton>(u"guestImportLoad"_s)->params().label, u"Загружать нечего"_s);
        QVERIFY(!w.enabled(u"guestImportLoad"_s));
        // An absent count reads 0.
        QVERIFY(w.find(u"guestCount-skip"_s));
    }

    void ordersKindAndItsDoneNotice() {
        PreviewWindow w(u"GUEST_ORDERS"_s, previewAnswer(), twoCities());
        QVERIFY(!w.find(u"guestCount-update"_s));
        // Orders have four count cards: the one for updates is left out.
        QCOMPARE(w.page->findChildren<TabroMetricCard*>().size(), 4);
        QVERIFY(!w.find(u"guestImportCity"_s));
        // For orders the cities are not even requested, which is more than hiding the choice.
        QCOMPARE(w.f->server.count("GET", kCrmBase + u"/cities"_s), 0);
        w.f->server.on("POST", kImports,
                       FakeResponse::json(QJsonObject{{"kind", "GUEST_ORDERS"},
                                                      {"summary", QJsonObject{{"create", 3}, {"error", 2}}}}));
        w.press(u"guestImportLoad"_s);
        QTRY_VERIFY(w.find(u"guestImportResult"_s));
        // The answer has no `update` and no `unchanged`, and both read as 0. The closing sentence
        // about the guest's card belongs to the orders kind.
        QCOMPARE(w.notice(u"guestImportResult"_s),
                 u"Файл загружен|Создано 3, обновлено 0, без изменений 0. Не загружено строк с ошибками: 2. "
                 u"Заказы видны в карточке гостя в блоке «История со старого сайта»."_s);
        QTRY_VERIFY(w.shows(u"guestImportDone"_s));
        QVERIFY(!w.find(u"guestImportCancel"_s));
        // The format comes from the server's reading, `XLSX`, and not from the `.csv` in the name.
        QCOMPARE(w.text(u"guestImportFile"_s), u"guests.csv · Excel, заголовки в строке 1"_s);
    }

    void refusedRepreviewReplacesThePage() {
        PreviewWindow w(u"GUESTS"_s, previewAnswer());
        // Replaces the lasting answer after the first preview has succeeded, so the refusal meets
        // a page that is already filled.
        w.f->server.on("POST", kPreviewPath, FakeResponse::error(422, u"FILE_UNREADABLE"_s, u"Лист пуст"_s));
        chooseIn(w.need<TabroSelect>(u"guestColumn-2"_s), u"Имя"_s);
        QTRY_VERIFY(w.find(u"guestImportFileError"_s));
        QVERIFY(w.notice(u"guestImportFileError"_s).startsWith(u"Файл «guests.csv» не прочитан|"_s));
        // The earlier reading must not stay on show: its parts and the load button go, and a way
        // back remains.
        QVERIFY(!w.find(u"guestImportSource"_s));
        QVERIFY(!w.find(u"guestImportLoad"_s));
        QVERIFY(w.find(u"guestImportBack"_s));
    }

    // Built by hand because `PreviewWindow` waits for a preview, and none ever arrives here.
    void offlinePreview() {
        auto f = importFixture({"crm.view"}, twoCities());
        f->server.on("POST", kPreviewPath, FakeResponse::dropped());
        QWidget window;
        auto* page = new GuestImportPreviewScreen(*f->controller, u"GUESTS"_s, kFile, &window);
        window.show();
        // The wait also makes the dereference below valid, as there is no error to read until the
        // dropped request has ended.
        QTRY_VERIFY(page->fileError());
        QCOMPARE(*page->fileError(), u"Нет связи. Повторите, когда появится интернет"_s);
        delete page;
    }

    void closedMidRequest() {
        auto f = importFixture({"crm.view"}, twoCities());
        FakeHold gate;
        f->server.on("POST", kPreviewPath, FakeResponse::json(previewAnswer()).held(gate));
        QWidget window;
        auto* page = new GuestImportPreviewScreen(*f->controller, u"GUESTS"_s, kFile, &window);
        window.show();
        QVERIFY(gate.waitForRequest());
        // The page is deleted while its preview is still held, and only then is the answer let
        // through; it must find no page to write to.
        delete page;
        gate.release();
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

TABRO_TEST(GuestImportPreviewTest)
#include "guest_import_preview_test.moc"
