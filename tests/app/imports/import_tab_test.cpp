// The import tab: templates saved with one byte-order mark under the kind's name, a failed write
// told as such, the picked file refused when too large or handed to the preview, the uploads
// list, the wide rule and the way to the zone editor.
#include "i18n/settings/import_texts.h"
#include "import_fixture.h"
#include "import_tab_window.h"
#include "test_main.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/imports/import_preview_screen.h"
#include "ui/imports/import_tab.h"
#include "widgets/components.h"
#include "widgets/painted_list.h"

#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Drives an import tab through its buttons against a fake server and scripted file dialogs, then
// judges it by the visible widgets, the requests the server counted and the file left on disk.
// Except where the uploads list fails, a test builds a TabWindow, whose base answers that list,
// shows the tab and waits for the first read, so the read count starts at one. Server answers and
// the next dialog's result are set before the press that uses them. Work runs through the event
// loop, so results are polled, and checks that nothing happened come after a wait for something
// that did.
QJsonObject batch(const QString& id, const QJsonObject& more = {}) {
    QJsonObject b{{"id", id},
                  {"fileName", QString(id + u".xlsx"_s)},
                  {"kind", "OPENING_BALANCE"},
                  {"createdAt", "2026-03-05T20:00:00Z"},
                  {"createdBy", "Айгерим"},
                  {"created", 12},
                  {"updated", 4}};
    // Inserting under an existing key replaces its value, so extras can override a default as well
    // as add to it: {"createdBy", ""} blanks the author, while "failed" is new, as the defaults
    // leave it out.
    for (auto it = more.begin(); it != more.end(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

struct TabWindow : ImportTabWindow<ImportTab> {
    // The fixture goes in as a function because the base must set the branch's zone before making
    // it. The zero margins make the tab exactly as wide as the window, which the width test relies
    // on.
    explicit TabWindow(const QJsonArray& history, int width = 1280)
        : ImportTabWindow([] { return importsFixture(); }, kImportsPath, history, width, QMargins()) {}
    QString writeFile(const QString& name, const QByteArray& bytes) const {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(bytes);
        // The file object closes on return, so the bytes are flushed before the caller hands the
        // path to a dialog.
        return path;
    }
    // Gives an empty string while the widget is not visible or is not a label, so a polling
    // compare can call it before the message appears.
    QString shownText(const QString& key) const {
        auto* label = qobject_cast<QLabel*>(visibleNamed(key));
        return label ? label->text() : QString();
    }
};

} // namespace

// Qt Test runs each private slot as a test of its own, and a failed check returns from the slot at
// once. Each slot makes its own window and server; the current theme is the one thing shared, so a
// slot that changes it must put it back.
class ImportTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void templateSavedUnderTheKindsName() {
        TabWindow w({});
        w.f->server.on("GET", kImportsPath + u"/templates/OPENING_BALANCE"_s,
                       FakeResponse::text(QByteArray("\xEF\xBB\xBF"
                                                     "Позиция;Количество\n"),
                                          200, "text/csv"));
        const QString path = w.dir.filePath(u"t.csv"_s);
        w.dialogs.setNextFileName(path);
        // The spy must be listening before the press, or the signal could be missed.
        QSignalSpy saved(w.tab.data(), &ImportTab::templateSaved);
        w.press(u"importTemplate-OPENING_BALANCE"_s);
        QTRY_COMPARE(saved.size(), 1);
        // The suggestion is built from the kind in lower case, OPENING_BALANCE giving
        // ovelka-opening_balance.csv; the file still goes to the path the dialog returned, t.csv.
        QCOMPARE(w.dialogs.asked().last().request.suggestedName, u"ovelka-opening_balance.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The answer already begins with the mark, so equal bytes show that it was neither dropped
        // nor written a second time.
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBF"
                                            "Позиция;Количество\n"));
        QTRY_COMPARE(w.shownText(u"messageText"_s),
                     u"Шаблон «Остатки на начало» сохранён: заполните его и выберите файл"_s);
    }

    void failedWriteIsNoSavedTemplate() {
        TabWindow w({});
        w.f->server.on("GET", kImportsPath + u"/templates/MENU"_s,
                       FakeResponse::text("Категория\n", 200, "text/csv"));
        // A folder that does not exist.
        w.dialogs.setNextFileName(w.dir.filePath(u"none/t.csv"_s));
        QSignalSpy saved(w.tab.data(), &ImportTab::templateSaved);
        w.press(u"importTemplate-MENU"_s);
        // The error names the suggested file, not the t.csv picked in the dialog. Waiting for it
        // first gives the two checks below their meaning: by then the write has been tried.
        QTRY_COMPARE(w.shownText(u"errorText"_s),
                     ImportTexts::of(Strings::of(nullptr)).templateNotSaved(u"ovelka-menu.csv"_s));
        QVERIFY(!visibleNamed(u"messageText"_s));
        QCOMPARE(saved.size(), 0);
    }

    void cancelledDialogsShowNothing() {
        TabWindow w({});
        w.f->server.on("GET", kImportsPath + u"/templates/SUPPLIERS"_s,
                       FakeResponse::text("Название\n", 200, "text/csv"));
        // One cancel is queued for each press: first the template's save dialog, then the two open
        // dialogs.
        w.dialogs.cancelNext();
        w.press(u"importTemplate-SUPPLIERS"_s);
        w.dialogs.cancelNext();
        w.press(u"importPick-SUPPLIERS"_s);
        w.dialogs.cancelNext();
        w.press(u"importPickExport"_s);
        QTRY_COMPARE(w.dialogs.asked().size(), 3);
        // Waits until no request is pending, so a late answer cannot bring up a message after the
        // checks below have passed.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!visibleNamed(u"messageText"_s));
        QVERIFY(!visibleNamed(u"errorText"_s));
        QVERIFY(!visibleNamed(u"importPreviewScreen"_s));
        QCOMPARE(w.f->server.count("POST", kImportPreviewPath), 0);
        // The open dialog offers the eight kinds of file.
        QString filter;
        // Save dialogs are passed over. Had no open dialog been asked, the filter would stay empty
        // and the first extension would fail.
        for (const TestFileDialogs::Asked& asked : w.dialogs.asked())
            if (asked.kind == TestFileDialogs::Kind::open)
                filter = asked.request.filter;
        for (const char* extension :
             {"*.csv", "*.txt", "*.xlsx", "*.xls", "*.ods", "*.docx", "*.xml", "*.json"})
            QVERIFY2(filter.contains(QLatin1String(extension)), extension);
    }

    void tooLargeFileIsNotRead() {
        TabWindow w({});
        const QString path = w.dir.filePath(u"big.xlsx"_s);
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the cap is the smallest size to be refused. Resizing sets the length
        // without the test having to build that much data.
        QVERIFY(big.resize(importFileCap + 1));
        big.close();
        w.dialogs.setNextFileName(path);
        w.press(u"importPick-MENU"_s);
        QTRY_COMPARE(w.shownText(u"errorText"_s),
                     u"Файл больше 20 МБ: такой файл не загрузить. Разделите его на части поменьше"_s);
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kImportPreviewPath), 0);
        QVERIFY(!visibleNamed(u"importPreviewScreen"_s));
    }

    void historyRows() {
        QJsonArray items{batch(u"b1"_s), batch(u"b2"_s, {{"failed", 3}}),
                         batch(u"b3"_s, {{"createdBy", ""}, {"failed", 0}}),
                         batch(u"b4"_s, {{"kind", QJsonValue()}}),
                         batch(u"b5"_s, {{"kind", "CONTACTS"}, {"createdAt", ""}})};
        // Twenty plain batches follow the five special ones, 25 in all. The tab shows 20, so the
        // last row is b20 and b21 to b25 are left out.
        for (int i = 6; i <= 25; ++i)
            items.append(batch(u"b"_s + QString::number(i)));
        TabWindow w(items);
        const std::vector<TabroRowValues>& rows = w.tab->historyRows()->rows();
        QCOMPARE(rows.size(), size_t(20));
        QCOMPARE(rows[0].title, u"b1.xlsx"_s);
        // 20:00 UTC is the next day in branch time (UTC+5).
        QCOMPARE(rows[0].subtitle, u"Остатки на начало · 06.03.2026 · Айгерим"_s);
        QCOMPARE(rows[0].value, u"создано 12, обновлено 4"_s);
        // No "failed" key at all gives no badge; the third row checks that a count of zero gives
        // none either.
        QVERIFY(rows[0].badge.isEmpty());
        QCOMPARE(rows[1].badge, u"Ошибок 3"_s);
        QCOMPARE(rows[1].badgeTone, TabroStatus::attention);
        // An empty author takes its separator with it, so no dot is left hanging at the end.
        QCOMPARE(rows[2].subtitle, u"Остатки на начало · 06.03.2026"_s);
        QVERIFY(rows[2].badge.isEmpty());
        // A null kind reads as the other system's export, matching the upload that is sent without
        // a kind.
        QCOMPARE(rows[3].subtitle, u"Выгрузка iikoOffice · 06.03.2026 · Айгерим"_s);
        // A kind the tab has no name for is shown as it came, and an empty date is dropped
        // together with its separator.
        QCOMPARE(rows[4].subtitle, u"CONTACTS · Айгерим"_s);
        QCOMPARE(rows[19].key, u"importBatch-b20"_s);
    }

    void failedHistoryReadsAsNoUploads() {
        // Built by hand because TabWindow would answer the list with success and show the tab at
        // once, leaving no moment to check that nothing was asked before.
        auto f = importsFixture();
        f->server.on("GET", kImportsPath, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        QWidget window;
        ScreenHarness h(&window);
        auto* layout = new QVBoxLayout(&window);
        auto* tab = new ImportTab(*f->controller, &window);
        layout->addWidget(tab);
        // Nothing is asked before the tab is first shown.
        QCOMPARE(f->server.count("GET", kImportsPath), 0);
        window.show();
        // The history turns true once the read has ended, even in failure; it then holds an empty
        // list, which keeps "not read yet" apart from "nothing there".
        QTRY_VERIFY(tab->history());
        QVERIFY(tab->history()->isEmpty());
        QTRY_VERIFY(h.shows(u"importNoUploads"_s));
        QVERIFY(!visibleNamed(u"errorText"_s));
        // The tab goes first, while the window and the controller it was given still exist.
        delete tab;
    }

    // A new theme re-colours the intro and the uploads' line in place.
    void aThemeChangeRecoloursInPlace() {
        TabWindow w(QJsonArray{});
        QTRY_VERIFY(w.shows(u"importNoUploads"_s));
        // Guarded pointers turn null if the tab rebuilds its labels instead of re-colouring them.
        // The ink then falls back to an invalid colour and the compare fails without touching a
        // deleted widget.
        const QPointer<QLabel> intro = w.need<QLabel>(u"importIntro"_s);
        const QPointer<QLabel> empty = w.need<QLabel>(u"importNoUploads"_s);
        const TabroTheme before = TabroTheme::of();
        const TabroTheme other =
            before.isDark() ? TabroTheme::light(before.palette) : TabroTheme::dark(before.palette);
        // If both themes had the same muted ink, the test would pass with no re-colouring at all.
        QVERIFY(other.neutrals.muted != before.neutrals.muted);
        TabroTheme::setCurrent(other);
        const QColor introInk = intro ? intro->palette().color(QPalette::WindowText) : QColor();
        const QColor emptyInk = empty ? empty->palette().color(QPalette::WindowText) : QColor();
        // The old theme returns before any compare, because a failed compare leaves the slot and
        // later tests would run under the wrong theme.
        TabroTheme::setCurrent(before);
        QCOMPARE(introInk, other.neutrals.muted);
        QCOMPARE(emptyInk, other.neutrals.muted);
        QCOMPARE(w.need<QLabel>(u"importIntro"_s), intro.data());
    }

    // Qt Test pairs this with the slot of the same name without "_data" and runs that once per
    // row. The rows sit on both sides of the limit: 899 is still narrow, 900 is wide.
    void wideFromNineHundred_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("wide");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void wideFromNineHundred() {
        QFETCH(int, width);
        QFETCH(bool, wide);
        TabWindow w({}, width);
        QTRY_COMPARE(w.tab->width(), width);
        QCOMPARE(w.tab->wide(), wide);
        // Positions are mapped to the window so that cards with different parents can be compared.
        const auto top = [&w](const QString& key) { return w.need(key)->mapTo(&w.window, QPoint()).y(); };
        const auto left = [&w](const QString& key) { return w.need(key)->mapTo(&w.window, QPoint()).x(); };
        // Wide: three cards a row, the zones card first in the last; narrow: one a line.
        QTRY_COMPARE(top(u"importKind-SUPPLIERS"_s) == top(u"importKind-INVENTORY_ITEMS"_s), wide);
        QCOMPARE(top(u"importKind-MODIFIERS"_s) == top(u"importKind-AGGREGATOR_PRICES"_s), wide);
        QCOMPARE(top(u"importKind-AGGREGATOR_PRICES"_s) > top(u"importKind-MENU"_s), true);
        // Holds in both layouts: narrow puts the cards in one column, wide starts the last row
        // with the zones card.
        QCOMPARE(left(u"importZones"_s), left(u"importKind-INVENTORY_ITEMS"_s));
        if (wide) {
            QCOMPARE(w.need(u"importKind-SUPPLIERS"_s)->height(),
                     w.need(u"importKind-INVENTORY_ITEMS"_s)->height());
            // Alone or not in its row, the zones card must keep to its column and not stretch
            // across the tab.
            QVERIFY(w.need(u"importZones"_s)->width() < w.tab->width() / 2);
        }
        // The export's button stands in the notice when wide, below it when narrow.
        QWidget* notice = w.need(u"importMigrate"_s);
        QCOMPARE(notice->isAncestorOf(w.need(u"importPickExport"_s)), wide);
        QVERIFY(w.shows(u"importPickExport"_s));
        // And follows a change of width.
        w.window.resize(wide ? 700 : 1280, 800);
        QTRY_COMPARE(w.tab->wide(), !wide);
        QTRY_COMPARE(w.need(u"importMigrate"_s)->isAncestorOf(w.need(u"importPickExport"_s)), !wide);
        // Qt hides a widget that is given a new parent until it is shown again, so being in the
        // right place is not enough.
        QTRY_VERIFY(w.shows(u"importPickExport"_s));
    }

    void zonesOpenOnlyThroughTheShell() {
        TabWindow w({});
        // Outside a scope: nothing happens.
        w.press(u"importOpenZones"_s);
        // A scope without the open callback: nothing either.
        auto* scope = new PageScope(&w.window, PageScopeData{});
        w.press(u"importOpenZones"_s);
        QStringList opened;
        // The same button works once the callback is set, so the scope is looked up at the press
        // and not when the tab is made.
        scope->setData(PageScopeData{.open = [&opened](const QString& place) { opened << place; }});
        w.press(u"importOpenZones"_s);
        // Exactly one entry: the two earlier presses were dropped, not kept for later.
        QCOMPARE(opened, QStringList{u"zones"_s});
    }

    void historyReadAgainAfterALoad() {
        TabWindow w({});
        w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()));
        const QString path = w.writeFile(u"остатки.csv"_s, "Позиция;Количество\nМука;5\n");
        // Cancelled: no new read, and the export went without a kind.
        w.dialogs.setNextFileName(path);
        w.press(u"importPickExport"_s);
        QTRY_VERIFY(visibleNamed(u"importCancel"_s));
        const QJsonObject body = w.f->server.requests("POST", kImportPreviewPath).last().json().toObject();
        QCOMPARE(body.value("fileName"), QJsonValue(u"остатки.csv"_s));
        // The key must be absent altogether, not sent as null or empty.
        QVERIFY(!body.contains("kind"));
        pressControl(visibleNamed(u"importCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"importPreviewScreen"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        // The one read is the tab's first; the base clears the server's log before making the tab,
        // so that read is counted. The count runs on through the test, which is why the ways out
        // that add nothing come before the load.
        QCOMPARE(w.historyReads(), 1);
        // Left by the back arrow: nothing either.
        w.dialogs.setNextFileName(path);
        w.press(u"importPick-MENU"_s);
        QTRY_VERIFY(visibleNamed(u"importPreviewBack"_s));
        pressControl(visibleNamed(u"importPreviewBack"_s));
        QTRY_VERIFY(!visibleNamed(u"importPreviewScreen"_s));
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.historyReads(), 1);
        // Loaded and done: read again.
        w.f->server.on("POST", kImportsPath,
                       FakeResponse::json(QJsonObject{{"batchId", "b1"}, {"summary", importSummary(1, 1)}}));
        w.dialogs.setNextFileName(path);
        w.press(u"importPick-OPENING_BALANCE"_s);
        // The button can be there before it may be pressed, so the wait covers both; the first
        // half also guards the call on a null widget.
        QTRY_VERIFY(visibleNamed(u"importLoad"_s) && visibleNamed(u"importLoad"_s)->isEnabled());
        QCOMPARE(w.f->server.requests("POST", kImportPreviewPath).last().json()["kind"],
                 QJsonValue(u"OPENING_BALANCE"_s));
        pressControl(visibleNamed(u"importLoad"_s));
        QTRY_VERIFY(visibleNamed(u"importDone"_s));
        pressControl(visibleNamed(u"importDone"_s));
        QTRY_COMPARE(w.historyReads(), 2);
        QTRY_VERIFY(!visibleNamed(u"importPreviewScreen"_s));
    }

    void historyReadAgainAfterALoadLeftByTheBackArrow() {
        // The data is in once the server took the load: leaving by the arrow, not by done, still
        // shows the new upload.
        TabWindow w({});
        w.f->server.on("POST", kImportPreviewPath, FakeResponse::json(importPreviewAnswer()));
        w.f->server.on("POST", kImportsPath,
                       FakeResponse::json(QJsonObject{{"batchId", "b1"}, {"summary", importSummary(1, 1)}}));
        w.dialogs.setNextFileName(w.writeFile(u"меню.csv"_s, "Блюдо;Цена\nПлов;2500\n"));
        w.press(u"importPick-MENU"_s);
        QTRY_VERIFY(visibleNamed(u"importLoad"_s) && visibleNamed(u"importLoad"_s)->isEnabled());
        pressControl(visibleNamed(u"importLoad"_s));
        QTRY_VERIFY(visibleNamed(u"importDone"_s));
        // The load alone does not read the list again; that comes with leaving the preview.
        QCOMPARE(w.historyReads(), 1);
        pressControl(visibleNamed(u"importPreviewBack"_s));
        QTRY_VERIFY(!visibleNamed(u"importPreviewScreen"_s));
        QTRY_COMPARE(w.historyReads(), 2);
    }

    void closedWhileTheTemplateIsAsked() {
        // The tab goes while its template is on the way: no dialog opens after it.
        auto w = std::make_unique<TabWindow>(QJsonArray{});
        FakeHold hold;
        w->f->server.on("GET", kImportsPath + u"/templates/MENU"_s, FakeResponse::text("a\n").held(hold));
        w->press(u"importTemplate-MENU"_s);
        // The request must have reached the server before the tab is deleted, or the test would
        // not cover an answer on its way.
        QVERIFY(hold.waitForRequest());
        // The window holds the tab by a guarded pointer, which is now null, so the delete in its
        // destructor does nothing.
        delete w->tab;
        hold.release();
        QTRY_VERIFY(allAnswered(*w->f->controller->api().client()));
        QVERIFY(w->dialogs.asked().isEmpty());
    }
};

// The class has Q_OBJECT inside a .cpp file, so its moc output has to be included below, after the
// class definition.
TABRO_TEST(ImportTabTest)
#include "import_tab_test.moc"
