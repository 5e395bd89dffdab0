// The data export tab: the order form and what it sends, the journal's poll, downloading a
// ready archive; and what one journal row says.
#include "beside_navigation.h"
#include "settings_fixture.h"
#include "test_file_dialogs.h"
#include "test_main.h"

#include "i18n/settings/settings_texts.h"
#include "state/common/data_export_api.h"
#include "ui/data_export/data_export_tab.h"
#include "ui/data_export/export_row.h"
#include "widgets/controls.h"
#include "widgets/kit_widget.h"

#include <QCalendarWidget>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Only ORDERS is dated, so the period depends on that one section. Without `keepHours` the key is
// left out of the answer, so the reader has to fall back on its own default.
QJsonObject sections(std::optional<int> keepHours = {}) {
    QJsonObject answer{{"items", QJsonArray{QJsonObject{{"code", "MENU"}, {"name", "Меню"}, {"description", "Блюда"}, {"dated", false}},
                                            QJsonObject{{"code", "ORDERS"}, {"name", "Заказы"}, {"dated", true}},
                                            QJsonObject{{"code", "STAFF"}, {"name", "Сотрудники"}, {"dated", false}}}}};
    if (keepHours)
        answer.insert("keepHours", *keepHours);
    return answer;
}

// A full journal entry in which only the id and status must be given. Keys in `extra` replace the
// defaults: passing "mine" as false makes it somebody else's export. The default size of 2097152
// bytes is shown as 2,0 МБ.
QJsonObject exportOf(const QString& id, const QString& status, QJsonObject extra = {}) {
    QJsonObject e{{"id", id},
                  {"status", status},
                  {"format", "XLSX"},
                  {"sectionNames", QJsonArray{"Меню"}},
                  {"requestedByName", "Айгерим"},
                  {"createdAt", "2026-01-14T05:00:00Z"},
                  {"fileBytes", 2097152},
                  {"expiresAt", "2026-01-15T05:00:00Z"},
                  {"mine", true}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        e.insert(it.key(), it.value());
    return e;
}

// Wraps entries the way the journal's endpoint answers; an empty array stands for a journal with
// nothing in it.
QJsonObject list(const QJsonArray& items) {
    return QJsonObject{{"items", items}};
}

// Today is 15 January 2026 for the tab.
struct ExportClock {
    // exportNow gives access to one function shared by the whole program, so the date changes for
    // every reader of it. The destructor puts back the real date and not the previous function, so
    // two of these clocks should not overlap.
    ExportClock() { exportNow() = [] { return QDate(2026, 1, 15); }; }
    ~ExportClock() { exportNow() = [] { return QDate::currentDate(); }; }
};

// The tab is created in open() and not in the constructor, so a test can set the window's size,
// text scale, routes and file dialogs before the first request goes out.
struct ExportPage : SettingsPage {
    ExportClock clock;
    TestFileDialogs dialogs;
    DataExportTab* tab = nullptr;
    explicit ExportPage(const std::function<void(FakeServer&)>& routes = {})
        : SettingsPage({"data.export"}, [routes](FakeServer& s) {
              s.on("GET", kBase + "/data-exports/sections", FakeResponse::json(sections()));
              s.on("GET", kBase + "/data-exports", FakeResponse::json(list({})));
              s.on("POST", kBase + "/data-exports", FakeResponse::json(exportOf("new", "QUEUED")));
              // Runs after the defaults, so a test's own answer to the same path takes their
              // place.
              if (routes)
                  routes(s);
          }) {
        c().setFileDialogs(&dialogs);
        window->resize(1300, 900);
    }
    // The dialogs are a member and are destroyed before the base with its controller, so the
    // controller has to let go of them here.
    ~ExportPage() { c().setFileDialogs(nullptr); }
    // At three seconds the poll hardly ever ticks within a test; those about the poll pass 20 ms.
    void open(std::chrono::milliseconds poll = std::chrono::milliseconds(3000)) {
        tab = new DataExportTab(c());
        // Set before the tab is shown, so the first tick already uses the test's interval.
        tab->setPollInterval(poll);
        show(tab);
        QTRY_VERIFY(shows(u"orderExport"_s));
    }
    // The body of the latest order. There must be at least one, so wait for the request to arrive
    // before calling this.
    QJsonObject ordered() const { return sent("POST", u"/data-exports"_s).last(); }
};

} // namespace

class DataExportFormTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The journal stands beside the order on a wide page and under it otherwise, judged on the
    // page beside the navigation (a 1024 window leaves it some 760 px, at 1.25 of text 1000 px
    // are 800); a resize within the class keeps the section rows.
    void theJournalFollowsThePagesWidthClass_data() {
        QTest::addColumn<QSize>("window");
        QTest::addColumn<double>("scale");
        QTest::addColumn<bool>("beside");
        QTest::addColumn<int>("within");
        // The navigation takes 264 px, so this page is 760 wide, and 886 after the resize to 1150;
        // both are in the narrow class.
        QTest::newRow("1024x640") << QSize(1024, 640) << 1.0 << false << 1150;
        QTest::newRow("1600x1000") << QSize(1600, 1000) << 1.0 << true << 1700;
        // 1164 less 264 leaves exactly 900, which is already wide enough to stand side by side;
        // 1250 leaves 986.
        QTest::newRow("a page of 900") << QSize(1164, 800) << 1.0 << true << 1250;
        // The width is judged by the size of the text: 1264 less 264 is 1000, and 1000 / 1.25 is
        // 800, which is narrow. After the resize 1066 / 1.25 is about 853, still narrow.
        QTest::newRow("1000 px at 1.25") << QSize(1264, 800) << 1.25 << false << 1330;
    }
    void theJournalFollowsThePagesWidthClass() {
        QFETCH(QSize, window);
        QFETCH(double, scale);
        QFETCH(bool, beside);
        QFETCH(int, within);
        ExportPage p;
        // The margin takes the place of the navigation, so the tab gets the same width as it would
        // beside it.
        p.window->layout()->setContentsMargins(kNavigationWidth, 0, 0, 0);
        // The scale and the size are set before the tab opens, so its first layout is already made
        // with them.
        tabroSetTextScale(p.window.get(), scale);
        p.window->resize(window);
        p.open();
        QTRY_COMPARE(p.tab->width(), window.width() - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        // Beside means the same top with the order on the left; under means the same left edge
        // with the order above. Exact equality also catches a journal that is merely shifted.
        const auto placed = [&p](bool side) {
            const QWidget* order = p.find<QWidget>(u"exportOrder"_s);
            const QWidget* journal = p.find<QWidget>(u"exportJournal"_s);
            return side ? order->x() < journal->x() && order->y() == journal->y()
                        : order->x() == journal->x() && order->y() < journal->y();
        };
        QTRY_VERIFY(placed(beside));
        // Taken before the resize: if the rows were built anew, this pointer would be null or
        // differ from the row found afterwards.
        const QPointer<QWidget> row = p.find<QWidget>(u"section-MENU"_s);
        p.window->resize(within, window.height());
        QTRY_COMPARE(p.tab->width(), within - kNavigationWidth);
        // A rearrangement may come a turn of the event loop after the resize, so queued work is
        // finished before the placement is checked again.
        QVERIFY(queuedWorkDone());
        QVERIFY(placed(beside));
        QVERIFY(row);
        QCOMPARE(p.find<QWidget>(u"section-MENU"_s), row.data());
    }

    void everySectionIsChosenAtFirstAndTheOrderSendsTheChoice() {
        ExportPage p;
        p.open();
        // The button says "Выгрузить всё" only while every section is chosen; with some of them it
        // is just "Выгрузить".
        QCOMPARE(p.find<TabroButton>(u"orderExport"_s)->params().label, u"Выгрузить всё"_s);
        QCOMPARE(p.find<TabroButton>(u"exportAll"_s)->params().label, u"Снять все"_s);
        // A dated section among them: the period of this month.
        QVERIFY(p.shows(u"exportPeriod"_s));
        // The period starts as the first of the month up to today, and the test's clock stands at
        // 15 January.
        QCOMPARE(p.tab->from(), QDate(2026, 1, 1));
        QCOMPARE(p.tab->to(), QDate(2026, 1, 15));
        // With everything chosen this button clears the choice, and its label then turns to
        // "Выбрать все". An empty choice cannot be ordered.
        p.press(u"exportAll"_s);
        QVERIFY(p.tab->chosen().isEmpty());
        QVERIFY(!p.enabled(u"orderExport"_s));
        QCOMPARE(p.find<TabroButton>(u"exportAll"_s)->params().label, u"Выбрать все"_s);
        // One undated section: no period shown, none sent.
        p.press(u"section-MENU"_s);
        QVERIFY(!p.shows(u"exportPeriod"_s));
        QCOMPARE(p.find<TabroButton>(u"orderExport"_s)->params().label, u"Выгрузить"_s);
        p.press(u"orderExport"_s);
        QTRY_COMPARE(p.sent("POST", u"/data-exports"_s).size(), 1);
        // The whole body is compared, so a stray "from" or "to" would fail although the period is
        // merely hidden.
        QCOMPARE(p.ordered(), (QJsonObject{{"sections", QJsonArray{"MENU"}}, {"format", "XLSX"}}));
        QTRY_COMPARE(p.message(), u"Выгрузка готовится. Когда будет готова, здесь появится «Скачать»"_s);
        // Codes go in the sections' order, with the period of the dated one.
        p.press(u"section-ORDERS"_s);
        p.press(u"section-STAFF"_s);
        p.press(u"section-MENU"_s);
        p.press(u"section-MENU"_s);
        QVERIFY(p.shows(u"exportPeriod"_s));
        // Last month seen from January is December of the year before, so both the year and the
        // length of the month have to be worked out.
        p.press(u"period-last"_s);
        QCOMPARE(p.tab->from(), QDate(2025, 12, 1));
        QCOMPARE(p.tab->to(), QDate(2025, 12, 31));
        // The first order has only just gone through, so the button is given time to become usable
        // before it is pressed again.
        QTRY_VERIFY(p.enabled(u"orderExport"_s));
        p.press(u"orderExport"_s);
        // Waiting for the second request matters because ordered() takes the last one, and that
        // would still be the first order.
        QTRY_COMPARE(p.sent("POST", u"/data-exports"_s).size(), 2);
        QCOMPARE(p.ordered(), (QJsonObject{{"sections", QJsonArray{"MENU", "ORDERS", "STAFF"}},
                                           {"format", "XLSX"},
                                           {"from", "2025-12-01"},
                                           {"to", "2025-12-31"}}));
    }

    void anEndBeforeTheStartBlocksTheOrder() {
        ExportPage p;
        p.open();
        p.press(u"exportFrom"_s);
        QTRY_VERIFY(visibleNamed(u"datePickerCalendar"_s));
        auto* calendar = qobject_cast<QCalendarWidget*>(visibleNamed(u"datePickerCalendar"_s));
        // The calendar covers 2020 up to today, so a day in the future cannot be chosen.
        QCOMPARE(calendar->minimumDate(), QDate(2020, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2026, 1, 15));
        // Comes to the 15th, the last day the calendar allows and the day on which the period
        // already ends.
        calendar->setSelectedDate(QDate(2026, 1, 20 - 5));
        pressControl(visibleNamed(u"datePickerDone"_s));
        QTRY_COMPARE(p.tab->from(), QDate(2026, 1, 15));
        // Both dates use a calendar with the same object name, so the first must be closed before
        // the second is opened and looked up.
        QTRY_VERIFY(!visibleNamed(u"datePickerCalendar"_s));
        // Equal days are a period.
        QVERIFY(p.tab->periodValid());
        QVERIFY(!p.shows(u"exportPeriodError"_s));
        QVERIFY(p.enabled(u"orderExport"_s));
        p.press(u"exportTo"_s);
        QTRY_VERIFY(visibleNamed(u"datePickerCalendar"_s));
        // The start stays on the 15th, so an end on the 10th turns the period round; this brings
        // the error and blocks the order.
        qobject_cast<QCalendarWidget*>(visibleNamed(u"datePickerCalendar"_s))->setSelectedDate(QDate(2026, 1, 10));
        pressControl(visibleNamed(u"datePickerDone"_s));
        QTRY_COMPARE(p.tab->to(), QDate(2026, 1, 10));
        QVERIFY(p.shows(u"exportPeriodError"_s));
        QCOMPARE(p.text(u"exportPeriodError"_s), u"Конец периода раньше начала"_s);
        QVERIFY(!p.enabled(u"orderExport"_s));
    }

    void theKeepingTimeIsWordedByItsNumber_data() {
        QTest::addColumn<std::optional<int>>("hours");
        QTest::addColumn<QString>("end");
        // Without a number from the server the text speaks of 24 hours.
        QTest::newRow("none") << std::optional<int>() << u"24 часа, только вам."_s;
        QTest::newRow("1") << std::optional<int>(1) << u"1 час, только вам."_s;
        // Russian goes by the last digit, so 21 takes the same form as 1 and 22 the same as 24. 11
        // and 12 are the exceptions and take the form used with 5.
        QTest::newRow("21") << std::optional<int>(21) << u"21 час, только вам."_s;
        QTest::newRow("5") << std::optional<int>(5) << u"5 часов, только вам."_s;
        QTest::newRow("11") << std::optional<int>(11) << u"11 часов, только вам."_s;
        QTest::newRow("12") << std::optional<int>(12) << u"12 часов, только вам."_s;
        QTest::newRow("22") << std::optional<int>(22) << u"22 часа, только вам."_s;
    }
    void theKeepingTimeIsWordedByItsNumber() {
        QFETCH(std::optional<int>, hours);
        QFETCH(QString, end);
        // The number goes through the JSON reader and not straight into the text, so the default
        // for a missing value is tested along with the wording.
        const ExportSections read = ExportSections::fromJson(sections(hours));
        QVERIFY2(SettingsTexts().exportIntro(read.keepHours).endsWith(u"можно " + end), qPrintable(end));
    }

    // A number past the 64-bit range is no count and no size: none, never a wrapped number.
    void numbersPastTheRangeReadAsNone() {
        // The 64-bit limit is about 9.2e18, so 1e19 lies just past it, while 1e30 and -1e30 are
        // far out on either side.
        const DataExport read = DataExport::fromJson(exportOf(
            "a", "RUNNING",
            {{"sectionsTotal", 1e30}, {"sectionsDone", -1e30}, {"rowsWritten", 1e19}, {"fileBytes", 1e30},
             {"downloads", 1e30}}));
        QCOMPARE(read.sectionsTotal, std::nullopt);
        QCOMPARE(read.sectionsDone, std::nullopt);
        QCOMPARE(read.rowsWritten, std::nullopt);
        // Each field falls back to what it holds when absent: an empty string for the size, zero
        // for the downloads, 24 for the keeping hours.
        QCOMPARE(read.fileBytes, QString());
        QCOMPARE(read.downloads, 0);
        QCOMPARE(ExportSections::fromJson(QJsonObject{{"items", QJsonArray{}}, {"keepHours", 1e30}}).keepHours, 24);
    }
};

// These tests steer the poll by the order of the server's answers. Queued answers are used up one
// by one, and then the standing one repeats, so the journal's progress does not depend on timing.
class DataExportJournalTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aQueuedExportIsFollowedUntilNoneIsLeft() {
        // Every answer is set before the tab opens: the ticks come on their own.
        ExportPage p([](FakeServer& s) {
            // The opening read sees the export queued, which is what starts the poll.
            s.queue("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "QUEUED")})));
            // A failed tick says nothing and the poll goes on.
            s.queue("GET", kBase + "/data-exports", FakeResponse::error(503, "UNAVAILABLE"));
            s.queue("GET", kBase + "/data-exports",
                    FakeResponse::json(list({exportOf("e1", "RUNNING", {{"sectionsDone", 1}, {"sectionsTotal", 3}})})));
            // From the fourth read on the export is ready, so nothing is left to follow and the
            // poll should end.
            s.on("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "READY")})));
        });
        p.open(std::chrono::milliseconds(20));
        QTRY_VERIFY(p.tab->journal()->count() == 1 && p.tab->journal()->view(0).pill == u"Готово"_s);
        QTRY_VERIFY(!p.tab->polling());
        // Three queued answers and at least one standing answer make four. Another tick may
        // already have been sent when the ready answer came, so more are allowed.
        QVERIFY(p.server().count("GET", kBase + "/data-exports") >= 4);
        // Proves that the 503 in the middle was not reported to the user.
        QCOMPARE(p.message(), QString());
        QVERIFY(allAnswered(*p.c().api().client()));
        // Counted once nothing is in flight, so any growth afterwards would mean that the poll is
        // still ticking.
        const int reads = p.server().count("GET", kBase + "/data-exports");
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.server().count("GET", kBase + "/data-exports"), reads);
        QVERIFY(!p.tab->polling());
    }

    void anOlderTickAnsweringLateChangesNothing() {
        // Declared before the page, so the hold outlives the server that refers to it.
        FakeHold older;
        ExportPage p([&older](FakeServer& s) {
            s.queue("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "QUEUED")})));
            // The second read is held with an outdated RUNNING while the third one overtakes it
            // with READY. This works because ticks do not wait for each other.
            s.queue("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "RUNNING")})).held(older));
            s.on("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "READY")})));
        });
        p.open(std::chrono::milliseconds(20));
        // Without this the poll could be judged before the older tick had even been sent.
        QVERIFY(older.waitForRequest());
        // A later tick's answer shows first; the poll ends with it.
        QTRY_VERIFY(!p.tab->polling());
        QCOMPARE(p.tab->journal()->view(0).pill, u"Готово"_s);
        older.release();
        // The late answer has to be received in full before the pill is looked at, otherwise the
        // last checks would prove nothing. RUNNING must neither replace READY nor start the poll
        // again.
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.tab->journal()->view(0).pill, u"Готово"_s);
        QVERIFY(!p.tab->polling());
    }

    void closedWhileTheArchiveComes() {
        FakeHold file;
        ExportPage p([&file](FakeServer& s) {
            s.on("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "READY")})));
            // The file is held, so the download is sure to be under way when the tab is deleted.
            s.on("GET", kBase + "/data-exports/e1/file", FakeResponse::text("PK", 200, "application/zip").held(file));
        });
        p.open();
        // The download button is a painted part of the journal and no widget, so it is found by
        // key and clicked at the centre of its box.
        QTRY_VERIFY(p.tab->journal()->part(u"download-e1"_s));
        QTest::mouseClick(p.tab->journal(), Qt::LeftButton, {}, p.tab->journal()->part(u"download-e1"_s)->box.center());
        QVERIFY(file.waitForRequest());
        // Here p.tab is a plain pointer and does not become null, so nothing below may use it.
        delete p.tab;
        file.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        // Nothing was saved for a tab that is gone.
        QVERIFY(p.dialogs.asked().isEmpty());
    }

    void closingTheTabStopsThePoll() {
        FakeHold tick;
        ExportPage p([](FakeServer& s) {
            s.queue("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "RUNNING")})));
        });
        // The opening read is answered at once from the queue and starts the poll; every tick
        // after it meets this held answer. It is set before open(), so no tick can get past it.
        p.server().on("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "RUNNING")})).held(tick));
        p.open(std::chrono::milliseconds(20));
        QTRY_VERIFY(p.tab->polling());
        // Closed while a tick waits for its answer: the timer goes with the tab, the answer
        // reaches nobody.
        QVERIFY(tick.waitForRequest());
        // The QPointer outlives the tab and turns null with the timer, which proves that the timer
        // belonged to the tab and did not go on ticking.
        const QPointer<QTimer> timer = p.tab->findChild<QTimer*>(u"exportPoll"_s);
        QVERIFY(timer);
        delete p.tab;
        QVERIFY(!timer);
        // Ticks do not wait for each other: one sent just before the close may still be on its
        // way. Every read after the first is held, so all that were sent are in flight.
        const int reads = 1 + p.c().api().client()->inFlight();
        // A request that was sent may not have reached the server yet, so the count is given time
        // to catch up.
        QTRY_COMPARE(p.server().count("GET", kBase + "/data-exports"), reads);
        tick.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QCOMPARE(p.server().count("GET", kBase + "/data-exports"), reads);
    }

    void aReadyArchiveIsSavedUnderItsNameAndTheJournalReadAgain_data() {
        QTest::addColumn<QJsonValue>("fileName");
        QTest::addColumn<QString>("suggested");
        QTest::newRow("named") << QJsonValue("network-2026-01.zip") << u"network-2026-01.zip"_s;
        // A default QJsonValue is null and not undefined, so the entry does carry a file name, set
        // to null. The dialog then suggests the general name.
        QTest::newRow("unnamed") << QJsonValue() << u"tabro.zip"_s;
        // Only the last part of the path may be suggested, so a name from the server cannot point
        // the dialog to another folder.
        QTest::newRow("a folder in the name") << QJsonValue("../../evil.zip") << u"evil.zip"_s;
    }
    void aReadyArchiveIsSavedUnderItsNameAndTheJournalReadAgain() {
        QFETCH(QJsonValue, fileName);
        QFETCH(QString, suggested);
        QJsonObject extra;
        if (!fileName.isUndefined())
            extra.insert("fileName", fileName);
        // Holding the file leaves time to look at the row while the download is running.
        FakeHold file;
        ExportPage p([extra, &file](FakeServer& s) {
            s.on("GET", kBase + "/data-exports", FakeResponse::json(list({exportOf("e1", "READY", extra)})));
            s.on("GET", kBase + "/data-exports/e1/file",
                 FakeResponse::text("PK-zip-bytes", 200, "application/zip").held(file));
        });
        QTemporaryDir dir;
        // The dialog answers with another name than the suggested one, so the place of saving and
        // the suggestion are checked separately.
        p.dialogs.setNextFileName(dir.filePath(u"saved.zip"_s));
        p.open();
        QTRY_VERIFY(p.tab->journal()->part(u"download-e1"_s));
        // Noted before the click. A ready export is not polled, so any further read comes from the
        // download.
        const int reads = p.server().count("GET", kBase + "/data-exports");
        const std::optional<TabroFoundPart> button = p.tab->journal()->part(u"download-e1"_s);
        QVERIFY(button->enabled);
        QTest::mouseClick(p.tab->journal(), Qt::LeftButton, {}, button->box.center());
        QVERIFY(file.waitForRequest());
        QCOMPARE(p.tab->journal()->view(0).downloading, true);
        // The part is looked up afresh, because `button` is a copy from before the click and would
        // still say enabled.
        QVERIFY(!p.tab->journal()->part(u"download-e1"_s)->enabled);
        file.release();
        QTRY_VERIFY(QFile::exists(dir.filePath(u"saved.zip"_s)));
        QCOMPARE(p.dialogs.asked().last().request.suggestedName, suggested);
        QTRY_VERIFY(p.server().count("GET", kBase + "/data-exports") > reads);
        // The file may exist before all of it is written, so its contents are read only after the
        // row has stopped downloading.
        QTRY_VERIFY(!p.tab->journal()->view(0).downloading);
        QFile saved(dir.filePath(u"saved.zip"_s));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("PK-zip-bytes"));
    }
};

class ExportRowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void sizesAndDigits() {
        // Below 1048576 bytes the size is in kilobytes, rounded up: 1025 gives 2 and 1048575 gives
        // 1024. From there on it is in megabytes with one decimal, so 1572864 gives 1,5. A text
        // that is no number, or an empty one, counts as zero.
        const QList<std::pair<QString, QString>> sizes{{"0", "0 КБ"},          {"1", "1 КБ"},
                                                       {"1024", "1 КБ"},       {"1025", "2 КБ"},
                                                       {"1048575", "1024 КБ"}, {"1048576", "1,0 МБ"},
                                                       {"1572864", "1,5 МБ"},  {"2097152", "2,0 МБ"},
                                                       {"много", "0 КБ"},      {"", "0 КБ"}};
        for (const auto& [bytes, text] : sizes)
            QVERIFY2(sizeText(bytes) == text, qPrintable(bytes + u" → " + sizeText(bytes)));
        QCOMPARE(exportDigits(999), u"999"_s);
        // Grouping by threes starts at the fourth digit, and a missing number reads as 0.
        QCOMPARE(exportDigits(1000), u"1 000"_s);
        QCOMPARE(exportDigits(1000000), u"1 000 000"_s);
        QCOMPARE(exportDigits(std::nullopt), u"0"_s);
    }

    void whatARowSays() {
        const SettingsTexts t;
        // The same nine names serve the first two rows. With nine sections offered they make up
        // all the network's data; with ten one is missing, so the title lists the names.
        QJsonArray nine;
        for (int i = 1; i <= 9; ++i)
            nine.append(u"Раздел %1"_s.arg(i));
        // `offered` is the number of sections that can be exported at all, against which the
        // entry's own names are counted.
        struct Row {
            const char* label;
            QJsonObject json;
            int offered;
            std::function<void(const ExportRowView&)> check;
        };
        const std::vector<Row> rows{
            {"all nine offered", exportOf("a", "READY", {{"sectionNames", nine}}), 9,
             [](const ExportRowView& v) { QCOMPARE(v.title, u"Все данные сети"_s); }},
            {"nine of ten offered", exportOf("a", "READY", {{"sectionNames", nine}}), 10,
             [](const ExportRowView& v) { QVERIFY(v.title.startsWith(u"Раздел 1, Раздел 2"_s)); }},
            {"running with no total", exportOf("a", "RUNNING", {{"sectionNames", QJsonArray()}, {"sectionsTotal", 0}, {"rowsWritten", 1000}}), 9,
             [](const ExportRowView& v) {
                 QVERIFY(v.bar);
                 // With a total of zero there is no share to work out, so the bar is shown without
                 // one and nothing is divided by zero.
                 QVERIFY(!v.share);
                 QCOMPARE(v.pill, u"Готовится"_s);
                 QCOMPARE(v.tone, TabroStatus::attention);
                 QCOMPARE(v.status, u"Разделов готово 0 из 0, строк 1 000"_s);
             }},
            {"running now at a section", exportOf("a", "RUNNING", {{"sectionsDone", 1}, {"sectionsTotal", 4}, {"currentSection", "Заказы"}}), 9,
             [](const ExportRowView& v) {
                 // One section of four done gives 0.25. The section being written is added at the
                 // end of the status.
                 QCOMPARE(*v.share, 0.25);
                 QCOMPARE(v.status, u"Разделов готово 1 из 4, строк 0. Сейчас: Заказы"_s);
             }},
            {"queued", exportOf("a", "QUEUED"), 9,
             [](const ExportRowView& v) {
                 QVERIFY(v.bar);
                 // A queued export has a share and it is zero, unlike a running one with no total,
                 // which has none.
                 QCOMPARE(*v.share, 0.0);
                 QCOMPARE(v.status, u"Ждёт своей очереди"_s);
                 QCOMPARE(v.pill, u"В очереди"_s);
             }},
            {"ready of someone else", exportOf("a", "READY", {{"mine", false}}), 9,
             [](const ExportRowView& v) {
                 // Somebody else's archive gets a note in place of the button, while its size and
                 // end date are still shown.
                 QVERIFY(!v.button);
                 QCOMPARE(v.note, u"Скачать может только тот, кто заказал"_s);
                 // Only the beginning is compared; the date after it is left out of the check.
                 QVERIFY(v.status.startsWith(u"2,0 МБ, можно скачать до "_s));
                 QCOMPARE(v.tone, TabroStatus::success);
             }},
            {"expired unused", exportOf("a", "EXPIRED"), 9,
             [](const ExportRowView& v) {
                 // The entry has no downloads, so the status also says that the file was never
                 // fetched.
                 QCOMPARE(v.status, u"Файл удалён, не скачан"_s);
                 QCOMPARE(v.pill, u"Срок прошёл"_s);
             }},
            {"failed", exportOf("a", "FAILED", {{"error", "Нет места"}}), 9,
             [](const ExportRowView& v) {
                 // The server's own error text becomes the status as it is.
                 QCOMPARE(v.status, u"Нет места"_s);
                 QVERIFY(v.problem);
                 QCOMPARE(v.tone, TabroStatus::problem);
             }},
            {"csv with a period", exportOf("a", "READY", {{"format", "CSV"}, {"from", "2025-12-01"}, {"to", "2025-12-31"}}), 9,
             [](const ExportRowView& v) { QVERIFY2(v.detail.startsWith(u"CSV, с 1 декабря 2025 по 31 декабря 2025. Заказал Айгерим "_s), qPrintable(v.detail)); }},
        };
        for (const Row& row : rows) {
            const ExportRowView v = exportRowView(DataExport::fromJson(row.json), false, row.offered, t);
            // A failed check inside `check` returns from that lambda only and does not name the
            // row, so the label is logged first to show which case it was.
            qInfo("%s", row.label);
            row.check(v);
        }
        // Once is written as a word, the rest as digits. 2 and 22 take "раза", but 12 takes "раз"
        // in spite of its last digit, as 11 does.
        const QList<std::pair<int, QString>> counts{{1, "один раз"}, {2, "2 раза"},   {5, "5 раз"},   {11, "11 раз"},
                                                    {12, "12 раз"},  {21, "21 раз"}, {22, "22 раза"}};
        for (const auto& [n, words] : counts) {
            const ExportRowView v = exportRowView(
                DataExport::fromJson(exportOf("a", "READY", {{"downloads", n}, {"lastDownloadedAt", "2026-01-14T06:00:00Z"}})),
                false, 9, t);
            // Only the middle of the status is compared: the size stands before it and the time of
            // the last download after it.
            QVERIFY2(v.status.contains(u". Скачано " + words + u", последний "), qPrintable(v.status));
        }
    }
};

TABRO_TEST(DataExportFormTest)
TABRO_TEST(DataExportJournalTest)
TABRO_TEST(ExportRowTest)
#include "data_export_test.moc"
