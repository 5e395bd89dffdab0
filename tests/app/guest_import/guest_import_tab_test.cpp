// The guest import tab: templates saved with one byte-order mark, the uploads list, the picked
// file refused when too large or handed to the preview, and the uploads read again after a load.
#include "../imports/import_tab_window.h"
#include "guest_import_fixture.h"
#include "i18n/guests/guest_import_texts.h"
#include "i18n/guests/guest_import_texts_kk.h"
#include "test_main.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/crm/guest_import_preview_screen.h"
#include "ui/crm/guest_import_tab.h"
#include "widgets/kit_control.h"
#include "widgets/painted_list.h"

#include <QFile>
#include <QPointer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// Builds one entry of the uploads answer. The file name follows the id, so b1 becomes b1.csv, and
// the defaults describe a GUESTS upload with 12 created, 4 updated and no "failed" key at all.
QJsonObject batch(const QString& id, const QJsonObject& more = {}) {
    QJsonObject b{{"id", id},
                  {"fileName", QString(id + u".csv"_s)},
                  {"kind", "GUESTS"},
                  {"createdAt", "2026-03-05T10:00:00Z"},
                  {"createdBy", "Айгерим"},
                  {"created", 12},
                  {"updated", 4}};
    // The extra keys go in last, so they replace a default of the same name or add a new one:
    // {"createdBy", ""} blanks the author, {"failed", 3} adds the error count.
    for (auto it = more.begin(); it != more.end(); ++it)
        b.insert(it.key(), it.value());
    return b;
}

struct TabWindow : ImportTabWindow<GuestImportTab> {
    explicit TabWindow(const QJsonArray& history, int width = 1280)
        : ImportTabWindow([] { return importFixture({"crm.view"}, twoCities()); }, kImports, history, width,
                          std::nullopt) {}
};

} // namespace

class GuestImportTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs a download through the save dialog and compares the bytes on disk with those the server
    // sent.
    void templateSavedWithOneMark() {
        TabWindow w({});
        // The server's text begins with a mark of its own.
        w.f->server.on("GET", kImports + u"/templates/GUEST_ORDERS"_s,
                       FakeResponse::text(QByteArray("\xEF\xBB\xBFphone;date\n"), 200, "text/csv"));
        const QString path = w.dir.filePath(u"t.csv"_s);
        // The dialog's answer has to be in place before the press, which is what leads to the
        // dialog.
        w.dialogs.setNextFileName(path);
        QSignalSpy saved(w.tab.data(), &GuestImportTab::templateSaved);
        w.press(u"guestTemplate-GUEST_ORDERS"_s);
        // The download and the write finish after the press returns, so the signal is awaited
        // before the file is opened.
        QTRY_COMPARE(saved.size(), 1);
        QCOMPARE(w.dialogs.asked().last().request.suggestedName, u"ovelka-guest-orders.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Comparing the whole content catches a second mark put before the server's own as well as
        // a lost one.
        QCOMPARE(file.readAll(), QByteArray("\xEF\xBB\xBFphone;date\n"));
        QTRY_VERIFY(visibleNamed(u"messageText"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"messageText"_s))->text(),
                 u"Шаблон «История заказов» сохранён: заполните его и выберите файл"_s);
    }

    void cancelledSaveShowsNothing() {
        TabWindow w({});
        w.f->server.on("GET", kImports + u"/templates/GUESTS"_s, FakeResponse::text("phone\n", 200, "text/csv"));
        w.dialogs.cancelNext();
        w.press(u"guestTemplate-GUESTS"_s);
        QTRY_COMPARE(w.dialogs.asked().size(), 1);
        // Both checks below expect nothing to show, so they would pass too early without this
        // wait: a late message must first have had its chance.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QVERIFY(!visibleNamed(u"messageText"_s));
        QVERIFY(!visibleNamed(u"errorText"_s));
    }

    // The first four uploads each carry one case: plain, with errors, with no author and zero
    // errors, and with a kind that has no label here. The rest only make the list long.
    void historyRows() {
        QJsonArray items{batch(u"b1"_s),
                         batch(u"b2"_s, {{"failed", 3}}),
                         batch(u"b3"_s, {{"createdBy", ""}, {"failed", 0}}),
                         batch(u"b4"_s, {{"kind", "CONTACTS"}})};
        // Brings the list to 25 uploads, five more than the 20 rows expected below.
        for (int i = 5; i <= 25; ++i)
            items.append(batch(u"b"_s + QString::number(i)));
        TabWindow w(items);
        const std::vector<TabroRowValues>& rows = w.tab->historyRows()->rows();
        QCOMPARE(rows.size(), size_t(20));
        QCOMPARE(rows[0].key, u"guestBatch-b1"_s);
        QCOMPARE(rows[0].title, u"b1.csv"_s);
        QCOMPARE(rows[0].subtitle, u"Гости · 05.03.2026 · Айгерим"_s);
        QCOMPARE(rows[0].value, u"создано 12, обновлено 4"_s);
        // b1 has no "failed" key and b3 further down has it as 0; neither may give a badge.
        QVERIFY(rows[0].badge.isEmpty());
        QCOMPARE(rows[1].badge, u"Ошибок 3"_s);
        QCOMPARE(rows[1].badgeTone, TabroStatus::attention);
        // An empty author takes its separating dot along, so the subtitle ends at the date.
        QCOMPARE(rows[2].subtitle, u"Гости · 05.03.2026"_s);
        QVERIFY(rows[2].badge.isEmpty());
        // The kind's code stands in the subtitle as the server sent it.
        QCOMPARE(rows[3].subtitle, u"CONTACTS · 05.03.2026 · Айгерим"_s);
        // With b1 first and b20 last, the rows keep the server's order and the cut drops b21 to
        // b25.
        QCOMPARE(rows[19].key, u"guestBatch-b20"_s);
    }

    void failedHistoryOffersRetry() {
        auto f = importFixture({"crm.view"}, twoCities());
        // The queued error serves the first read only; the standing answer below then serves the
        // retry with an empty list.
        f->server.queue("GET", kImports, FakeResponse::error(500, u"INTERNAL_ERROR"_s));
        f->server.on("GET", kImports, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        QWidget window;
        ScreenHarness h(&window);
        auto* layout = new QVBoxLayout(&window);
        auto* tab = new GuestImportTab(*f->controller, &window);
        layout->addWidget(tab);
        window.show();
        QTRY_VERIFY(tab->historyFailed());
        QTRY_VERIFY(h.shows(u"guestImportHistoryFailed"_s));
        // A failed read and an empty list are separate states: the panel must not claim there are
        // no uploads when it could not read them, and the failure stays in the panel instead of
        // raising an error message.
        QVERIFY(!h.shows(u"guestImportNoUploads"_s));
        QVERIFY(!visibleNamed(u"errorText"_s));
        h.press(u"guestImportHistoryRetry"_s);
        QTRY_VERIFY(h.shows(u"guestImportNoUploads"_s));
        QVERIFY(!h.shows(u"guestImportHistoryFailed"_s));
        delete tab;
    }

    void tooLargeFileIsNotRead() {
        TabWindow w({});
        const QString path = w.dir.filePath(u"big.csv"_s);
        QFile big(path);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // One byte over the cap is the smallest size that must be refused. Resizing sets the
        // length without writing the content.
        QVERIFY(big.resize(guestFileCap + 1));
        big.close();
        w.dialogs.setNextFileName(path);
        w.press(u"guestPick-GUESTS"_s);
        QTRY_VERIFY(visibleNamed(u"errorText"_s));
        QCOMPARE(qobject_cast<QLabel*>(visibleNamed(u"errorText"_s))->text(),
                 u"Файл больше 20 МБ: такой файл не загрузить. Разделите его на части поменьше"_s);
        // Any upload already under way is answered by now, so the zero count below cannot pass
        // merely by being early.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.f->server.count("POST", kPreviewPath), 0);
        QVERIFY(!visibleNamed(u"guestImportPreviewScreen"_s));
    }

    // Goes through the preview three times and follows the running count of history reads: 1 from
    // opening the tab, still 1 after a cancel, 2 after Done, 3 after closing the window of a
    // loaded preview.
    void historyReadAgainOnlyAfterALoad() {
        TabWindow w({});
        w.f->server.on("POST", kPreviewPath, FakeResponse::json(previewAnswer()));
        const QString path = w.dir.filePath(u"guests.csv"_s);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("phone\n+77015550101\n");
        // Closing flushes the bytes, so the tab finds the full file when it reads the path.
        file.close();
        // Cancelled: no new read.
        w.dialogs.setNextFileName(path);
        w.press(u"guestPick-GUESTS"_s);
        QTRY_VERIFY(visibleNamed(u"guestImportCancel"_s));
        QCOMPARE(w.f->server.requests("POST", kPreviewPath).last().json().toObject().value("fileName"),
                 QJsonValue(u"guests.csv"_s));
        pressControl(visibleNamed(u"guestImportCancel"_s));
        QTRY_VERIFY(!visibleNamed(u"guestImportPreviewScreen"_s));
        // An unwanted second read would have reached the server by the end of this wait, which
        // makes the count of 1 meaningful.
        QVERIFY(allAnswered(*w.f->controller->api().client()));
        QCOMPARE(w.historyReads(), 1);
        // Loaded and done: read again.
        w.f->server.on("POST", kImports,
                       FakeResponse::json(QJsonObject{{"kind", "GUESTS"}, {"summary", QJsonObject{{"create", 3}}}}));
        w.dialogs.setNextFileName(path);
        w.press(u"guestPick-GUESTS"_s);
        QTRY_VERIFY(visibleNamed(u"guestImportLoad"_s) && visibleNamed(u"guestImportLoad"_s)->isEnabled());
        // Being enabled is not enough for the press to work: the button must also have its action
        // set.
        QTRY_VERIFY(qobject_cast<TabroButton*>(visibleNamed(u"guestImportLoad"_s))->params().action);
        pressControl(visibleNamed(u"guestImportLoad"_s));
        QTRY_VERIFY(visibleNamed(u"guestImportDone"_s));
        pressControl(visibleNamed(u"guestImportDone"_s));
        QTRY_COMPARE(w.historyReads(), 2);
        QTRY_VERIFY(!visibleNamed(u"guestImportPreviewScreen"_s));
        // Loaded, then left by its frame: still read again.
        w.dialogs.setNextFileName(path);
        w.press(u"guestPick-GUESTS"_s);
        QTRY_VERIFY(visibleNamed(u"guestImportLoad"_s) &&
                    qobject_cast<TabroButton*>(visibleNamed(u"guestImportLoad"_s))->params().action);
        pressControl(visibleNamed(u"guestImportLoad"_s));
        QTRY_VERIFY(visibleNamed(u"guestImportDone"_s));
        // Closing may delete the page, and the guarded pointer then turns null, so the wait below
        // accepts a page that is either gone or hidden.
        QPointer<QWidget> page = visibleNamed(u"guestImportPreviewScreen"_s);
        QVERIFY(page);
        closeWindowOf(page);
        QTRY_VERIFY(!page || !page->isVisible());
        QTRY_COMPARE(w.historyReads(), 3);
    }

    void languageSwitchKeepsTheUploads() {
        TabWindow w({batch(u"b1"_s, {{"failed", 3}})});
        // The history panel and the rules notice stay, re-texted.
        const QPointer<QWidget> panel = w.need(u"guestImportHistory"_s);
        const QPointer<QWidget> rules = w.need(u"guestImportRules"_s);
        setAppStrings(stringsFor(u"kk"_s));
        // A failed check returns from the test early; the guard puts the Russian texts back even
        // then, so later tests do not run in Kazakh. It is declared after the window and so runs
        // while the tab still exists.
        const auto back = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        awaitTask(w.f->controller->language().applyUser(u"kk"_s));
        // As the root view tells every window of a new language.
        tabroAnnounceLanguage();
        QTRY_COMPARE(w.tab->historyRows()->rows().front().badge, stringsFor(u"kk"_s).crm().uploadErrors(u"3"_s));
        QTRY_VERIFY(w.shows(u"guestImportBatches"_s));
        QVERIFY(w.shows(u"guestImportHistory"_s));
        // The same widget address as before the switch shows that the panel was given new texts,
        // not rebuilt.
        QCOMPARE(w.need(u"guestImportHistory"_s), panel.data());
        QCOMPARE(w.need(u"guestImportRules"_s), rules.data());
        // Widgets due for deletion are removed by queued work, so the guarded pointers are checked
        // only after it has run.
        QVERIFY(queuedWorkDone());
        QVERIFY(panel && rules);
        // The one read is from opening the tab: the rows change language from the data already
        // held.
        QCOMPARE(w.f->server.count("GET", kImports), 1);
    }

    void kindCardsSideBySideWhenWide() {
        TabWindow w({}, 1280);
        QWidget* guests = w.need(u"guestKind-GUESTS"_s);
        QWidget* orders = w.need(u"guestKind-GUEST_ORDERS"_s);
        QTRY_COMPARE(guests->y(), orders->y());
        QCOMPARE(guests->height(), orders->height());
        QCOMPARE(guests->width(), orders->width());
        w.window.resize(880, 800);
        // At 880 wide the second card starts below the bottom of the first, so the cards are
        // stacked and not just shifted.
        QTRY_VERIFY(orders->y() > guests->y() + guests->height());
        QCOMPARE(guests->width(), orders->width());
    }

    void kazakhTextsAreTheirOwn() {
        const GuestImportTexts ru;
        const GuestImportTextsKk kk;
        // Equal texts would mean that a Kazakh user is shown the Russian words.
        QVERIFY(kk.guestFileTooLarge() != ru.guestFileTooLarge());
        QVERIFY(kk.uploadsFailed() != ru.uploadsFailed());
    }

    void closedMidRequest() {
        auto f = importFixture({"crm.view"}, twoCities());
        FakeHold gate;
        f->server.on("GET", kImports, FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(gate));
        QWidget window;
        auto* tab = new GuestImportTab(*f->controller, &window);
        window.show();
        // The read must have reached the server before the tab is deleted, or no answer would be
        // left to arrive late.
        QVERIFY(gate.waitForRequest());
        delete tab;
        gate.release();
        // Lets the released answer be handled with the tab gone; a handler still using the tab
        // would fail here.
        QVERIFY(allAnswered(*f->controller->api().client()));
    }
};

TABRO_TEST(GuestImportTabTest)
#include "guest_import_tab_test.moc"
