// The count list of a warehouse and the new count, driven through the fake server: order,
// notes and rights, the dates of the rows, the body per kind, a failed step pressed again, and
// an operation the server has recorded already.
#include "app_language.h"
#include "i18n/stock/stock_texts.h"
#include "inventory_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"
#include "ui/menu/menu_rows.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/goods_reports.h"
#include "ui/stock/inventory_session_screen.h"
#include "ui/stock/inventory_tab.h"

#include <QPlainTextEdit>

namespace {

// With both rights the tab offers the newCount button. Tests that pass stock.view alone get the
// whoRunsCount note instead.
const QStringList kRuns{"stock.view", "inventory.post"};
// The id goes out as warehouseId in the body of a new count, and the name comes back as the
// warehouse of each row, so tests compare against both.
const Warehouse kWarehouse = Warehouse::fromJson({{"id", "w1"}, {"name", "Кухня"}});

// Builds one entry of the list answer. The two times are far apart on purpose: 03:00 UTC is 1
// March in Almaty and 19:30 UTC is already 2 March, so a row's date tells which of them it was
// taken from.
QJsonObject listed(const QString& id, const QString& status, QJsonObject extra = {}) {
    QJsonObject count{{"id", id},
                      {"status", status},
                      {"kind", "FULL"},
                      {"createdAt", "2025-03-01T03:00:00Z"},
                      {"startedAt", "2025-03-01T19:30:00Z"}};
    // Inserting under a key that exists replaces its value, so extra wins over the defaults:
    // {"kind", "CYCLE"} turns the full count into a cycle one, and a null startedAt takes the
    // start away.
    for (auto it = extra.begin(); it != extra.end(); ++it)
        count.insert(it.key(), it.value());
    return count;
}

// Two RAW items, one PACKAGING and no CONSUMABLE: a cycle count of packaging must come down to i2
// alone, and one of consumables must find nothing.
QJsonObject itemsJson() {
    return {{"items", QJsonArray{QJsonObject{{"id", "i1"}, {"type", "RAW"}},
                                 QJsonObject{{"id", "i2"}, {"type", "PACKAGING"}},
                                 QJsonObject{{"id", "i3"}, {"type", "RAW"}}}}};
}

struct Tab {
    InventoryFixture x;
    InventoryTab* tab = nullptr;
    // The answers are set before the tab is made, because showing it starts the load. The
    // constructor then waits for the list, so a test may dereference counts() at once.
    explicit Tab(const QStringList& rights, QJsonArray counts = {}) : x(rights) {
        x.server().on("GET", kBase + "/inventory-sessions",
                      FakeResponse::json(QJsonObject{{"items", counts}}));
        x.server().on("GET", kBase + "/inventory-items", FakeResponse::json(itemsJson()));
        // Serves the read of a single count, which the session screen makes once a count is opened
        // or started from the tab.
        x.server().on("GET", kBase + "/inventory-sessions/*",
                      FakeResponse::json(countJson("COUNTING", {lineJson("1")})));
        tab = x.show(new InventoryTab(x.c(), kWarehouse));
        QTRY_VERIFY(tab->counts().has_value());
    }
    // Keeps the order the tab holds, which is the order under test and not the one the server
    // sent.
    QStringList ids() const {
        QStringList out;
        for (const InventorySession& count : *tab->counts())
            out << count.id;
        return out;
    }
    // Waits for the dialog to exist, so the caller can reach its fields straight after the call.
    void openDialog() {
        x.click(u"newCount"_s);
        QTRY_VERIFY(x.find(u"formDialog"_s));
    }
    // An earlier choice changes what the dialog offers (the item type belongs to a cycle count),
    // so the button is awaited before the mouse click rather than taken as present.
    void choose(const QString& key) {
        QTRY_VERIFY(x.find<QAbstractButton>(key));
        QTest::mouseClick(x.find<QAbstractButton>(key), Qt::LeftButton);
    }
    // The match is by part of the path, so creating, preparing and starting a count are all
    // gathered, in the order they were sent. The first entry is therefore the creation.
    QList<FakeRequest> posts() const {
        QList<FakeRequest> out;
        for (const FakeRequest& r : x.server().requests())
            if (r.method == "POST" && r.path.contains(u"/inventory-sessions"_s))
                out << r;
        return out;
    }
};

} // namespace

class InventoryTabTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The same five counts are listed under both sets of rights: the order and the number of open
    // counts must not depend on them, only the button and the note do.
    void activeFirstWithNotesByRight_data() {
        QTest::addColumn<bool>("runs");
        QTest::newRow("runs counts") << true;
        QTest::newRow("views only") << false;
    }
    // The server sends c, d, x, k, p. The unfinished d, k and p come first and the finished c and
    // x after them, both groups in the order they arrived. A POSTED count is still open, as it has
    // yet to be closed, which makes 3.
    void activeFirstWithNotesByRight() {
        QFETCH(bool, runs);
        Tab t(runs ? kRuns : QStringList{"stock.view"},
              QJsonArray{listed("c", "CLOSED"), listed("d", "DRAFT"), listed("x", "CANCELLED"),
                         listed("k", "COUNTING"), listed("p", "POSTED")});
        QCOMPARE(t.ids(), (QStringList{"d", "k", "p", "c", "x"}));
        QCOMPARE(t.x.text(u"openCounts"_s), u"Не закрыто инвентаризаций: 3"_s);
        QCOMPARE(t.x.find(u"newCount"_s) != nullptr, runs);
        // The note may be absent altogether, so the pointer is tested before it is used.
        // isVisibleTo asks whether the note is hidden below the tab, whatever the state of the
        // window itself.
        QCOMPARE(t.x.find(u"whoRunsCount"_s) && t.x.find(u"whoRunsCount"_s)->isVisibleTo(t.tab), !runs);
    }

    // A change of language words the notes over the list in place.
    void theNotesFollowALanguageChange() {
        // Viewing rights are needed here, since only then does the whoRunsCount note stand beside
        // the number of open counts.
        Tab t(QStringList{"stock.view"}, QJsonArray{listed("d", "DRAFT"), listed("k", "COUNTING")});
        // A QPointer turns null when its widget is destroyed, which tells a note that was reworded
        // from one that was thrown away and built again.
        const QPointer<QLabel> open = t.x.find<QLabel>(u"openCounts"_s);
        const QPointer<QLabel> who = t.x.find<QLabel>(u"whoRunsCount"_s);
        QVERIFY(open && who);
        // Held in a named variable, so the returned object is destroyed only when the test ends,
        // after the checks in Kazakh.
        const auto back = switchAppLanguage(u"kk"_s);
        // Widgets given to deleteLater are destroyed only when their event is handled. Sending
        // those events now makes a replaced note vanish before the pointers are looked at.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const StockTexts& kk = stringsFor(u"kk"_s).stock();
        QVERIFY(open && open == t.x.find<QLabel>(u"openCounts"_s) && who &&
                who == t.x.find<QLabel>(u"whoRunsCount"_s));
        QCOMPARE(open->text(), kk.openCounts(2));
        QCOMPARE(who->text(), kk.whoRunsCount());
        QVERIFY(open->isVisibleTo(t.tab) && who->isVisibleTo(t.tab));
    }

    // A change of theme re-colours the same notes.
    void theNotesTakeANewThemesInks() {
        // Starts from a stated light theme, so that going to dark below is a real change whatever
        // the default is.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Tab t(QStringList{"stock.view"}, QJsonArray{listed("d", "DRAFT")});
        const QPointer<QLabel> open = t.x.find<QLabel>(u"openCounts"_s);
        const QPointer<QLabel> who = t.x.find<QLabel>(u"whoRunsCount"_s);
        QVERIFY(open && who);
        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Reads the theme that reached the tab. Without the isDark check, a change that got
        // nowhere would leave light inks compared with light inks, and the test would pass.
        const TabroTheme& dark = TabroTheme::of(t.tab);
        QVERIFY(dark.isDark());
        QVERIFY(open && open == t.x.find<QLabel>(u"openCounts"_s) && who &&
                who == t.x.find<QLabel>(u"whoRunsCount"_s));
        // rgb() leaves the alpha out, so only the colour itself is compared.
        QCOMPARE(open->palette().color(QPalette::WindowText).rgb(), dark.attention.foreground.rgb());
        QCOMPARE(who->palette().color(QPalette::WindowText).rgb(), dark.neutrals.muted.rgb());
    }

    void rowsTakeTheDayAndTheMoment() {
        Tab t(kRuns, QJsonArray{listed("a", "CLOSED"), listed("b", "CLOSED", {{"startedAt", QJsonValue()}}),
                                listed("c", "CLOSED", {{"kind", "CYCLE"}})});
        // The three counts are already loaded; from here on the list would come back empty. The
        // rows below are made from a copy of what was loaded, so a later load cannot take them
        // away.
        t.x.server().on("GET", kBase + "/inventory-sessions",
                        FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}));
        const QList<InventorySession> counts = *t.tab->counts();
        // The row is asked for directly, which checks its content without reading painted text.
        const DocRow started = t.tab->_row(counts.at(0));
        // 19:30 UTC is already the next day in Almaty.
        QCOMPARE(started.date, u"02.03.2025"_s);
        QCOMPARE(started.subtitle, u"Полная инвентаризация"_s);
        // Built without startedAt: the visible date stays empty, yet occurredAt falls back to
        // createdAt, so the count still has a moment of its own.
        const DocRow unstarted = t.tab->_row(InventorySession::fromJson(
            QJsonObject{{"id", "b"}, {"status", "CLOSED"}, {"createdAt", "2025-03-01T03:00:00Z"}}));
        QCOMPARE(unstarted.date, QString());
        QCOMPARE(unstarted.occurredAt,
                 std::optional<QDateTime>(QDateTime(QDate(2025, 3, 1), QTime(3, 0), Qt::UTC)));
        QCOMPARE(t.tab->_row(counts.at(2)).subtitle, u"Выборочная инвентаризация"_s);
        QCOMPARE(t.tab->_row(counts.at(0)).warehouse, u"Кухня"_s);
        // Both kinds listed: the list offers its kind filter.
        QCOMPARE(t.tab->list()->subjects().size(), 2);
    }

    void newCountBodyPerKind_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QJsonObject>("body");
        // No choice is pressed for this row, so it also fixes what the dialog starts with: a full,
        // blind count. The comment loses its outer spaces, and in the row after it a comment of
        // spaces alone leaves the key out entirely.
        QTest::newRow("full, trimmed comment")
            << "FULL" << QString() << "  Плановая  "
            << QJsonObject{{"warehouseId", "w1"}, {"kind", "FULL"}, {"blind", true}, {"comment", "Плановая"}};
        QTest::newRow("cycle of packaging, blank comment, shown balance")
            << "CYCLE"
            << "PACKAGING"
            << "   "
            << QJsonObject{
                   {"warehouseId", "w1"}, {"kind", "CYCLE"}, {"itemIds", QJsonArray{"i2"}}, {"blind", false}};
    }
    // One press of startCount creates, prepares and starts the count. The later two paths carry
    // s1, the id from the answer to the first, so all three answers must be in place before the
    // press.
    void newCountBodyPerKind() {
        QFETCH(QString, kind);
        QFETCH(QString, type);
        QFETCH(QString, comment);
        QFETCH(QJsonObject, body);
        Tab t(kRuns);
        t.x.server().on("POST", kBase + "/inventory-sessions", FakeResponse::json(countJson("DRAFT"), 201));
        t.x.server().on("POST", kBase + "/inventory-sessions/s1/prepare",
                        FakeResponse::json(countJson("PREPARED")));
        t.x.server().on("POST", kBase + "/inventory-sessions/s1/start",
                        FakeResponse::json(countJson("COUNTING")));
        t.openDialog();
        // A full count needs no choice, as the dialog opens on it. For a cycle count the kind goes
        // first, since the item type depends on it; choice-false then turns blind off.
        if (kind == u"CYCLE"_s) {
            t.choose(u"choice-CYCLE"_s);
            t.choose(u"choice-" + type);
            t.choose(u"choice-false"_s);
        }
        t.x.find<QPlainTextEdit>(u"countComment"_s)->setPlainText(comment);
        // Taken before the press, because the tab has already read the list once while it was
        // being built.
        const int loads = t.x.gets(u"/inventory-sessions"_s);
        t.x.click(u"startCount"_s);
        QTRY_VERIFY(t.tab->session());
        QCOMPARE(t.posts().first().json().toObject(), body);
        // A started count makes the tab read its list exactly once more, so the new count is in it
        // on the way back.
        QCOMPARE(t.x.gets(u"/inventory-sessions"_s), loads + 1);
        QCOMPARE(t.tab->openId(), std::optional<QString>(u"s1"_s));
        // A new count opens on its positions; openAndBackReloads covers the opening that asks for
        // the history.
        QVERIFY(!t.tab->session()->focusHistory());
    }

    // itemsJson has no CONSUMABLE item, so the chosen type gives an empty list of ids. The dialog
    // names the type in its error and sends nothing, so no count without positions is created on
    // the server.
    void cycleWithoutItemsIsRefusedBeforeSending() {
        Tab t(kRuns);
        t.openDialog();
        t.choose(u"choice-CYCLE"_s);
        t.choose(u"choice-CONSUMABLE"_s);
        t.x.click(u"startCount"_s);
        QTRY_COMPARE(t.x.text(u"formError"_s), u"Нет позиций вида «Расходные материалы»"_s);
        QVERIFY(t.posts().isEmpty());
        // Back to a full count hides the item type; the choice stays.
        t.choose(u"choice-FULL"_s);
        QTRY_VERIFY(!t.x.visible(u"countItemType"_s));
    }

    void failedStartPressedAgainSendsOnlyStart() {
        Tab t(kRuns);
        t.x.server().on("POST", kBase + "/inventory-sessions", FakeResponse::json(countJson("DRAFT"), 201));
        t.x.server().on("POST", kBase + "/inventory-sessions/s1/prepare",
                        FakeResponse::json(countJson("PREPARED")));
        // A queued answer is used once and before the standing one set below it, so the first
        // start is refused and the second goes through.
        t.x.server().queue("POST", kBase + "/inventory-sessions/s1/start",
                           FakeResponse::error(409, u"CONFLICT"_s, u"Склад занят другой инвентаризацией"_s));
        t.x.server().on("POST", kBase + "/inventory-sessions/s1/start",
                        FakeResponse::json(countJson("COUNTING")));
        t.openDialog();
        t.x.click(u"startCount"_s);
        QTRY_VERIFY(t.x.text(u"formError"_s).contains(u"занят"_s));
        // The dialog remembers how far it got and resumes at the refused step. Beginning again
        // would create a second draft for the same warehouse.
        t.x.click(u"startCount"_s);
        QTRY_VERIFY(t.tab->session());
        QStringList paths;
        for (const FakeRequest& r : t.posts())
            paths << r.path.mid(kBase.size());
        // Creation and preparation appear once and only the start twice, which is what shows that
        // the second press did not repeat the finished steps.
        QCOMPARE(paths, (QStringList{"/inventory-sessions", "/inventory-sessions/s1/prepare",
                                     "/inventory-sessions/s1/start", "/inventory-sessions/s1/start"}));
    }

    // The key of the operation is already recorded on the server, so pressing again could not
    // help. Unlike the 409 above, which keeps the dialog open with its error, this refusal closes
    // it and gives a notice, and no count is opened.
    void recordedOperationClosesTheDialogWithTheNotice() {
        Tab t(kRuns);
        t.x.server().on("POST", kBase + "/inventory-sessions",
                        FakeResponse::error(422, u"IDEMPOTENCY_KEY_REUSED"_s, u"Ключ уже использован"_s));
        t.openDialog();
        const int loads = t.x.gets(u"/inventory-sessions"_s);
        t.x.click(u"startCount"_s);
        QTRY_VERIFY(!t.x.find(u"formDialog"_s));
        QTRY_COMPARE(t.x.message(), u"Предыдущая операция уже записана: данные обновлены, проверьте их"_s);
        QCOMPARE(t.x.gets(u"/inventory-sessions"_s), loads);
        QVERIFY(!t.tab->session());
    }

    // One hold keeps back the answers for both pages, so both are deleted while their loads are
    // still running. The answers then arrive with nobody to take them, which must not touch the
    // deleted pages.
    void pagesClosedMidLoad() {
        InventoryFixture x(kRuns);
        FakeHold loads;
        x.server().on("GET", kBase + "/inventory-sessions",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(loads));
        x.server().on("GET", kBase + "/write-off-reasons",
                      FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(loads));
        auto* tab = x.show(new InventoryTab(x.c(), kWarehouse));
        auto* reasons = x.show(new WriteOffReasonsPage(x.c()));
        // Both requests must have reached the server before the pages go; otherwise a page could
        // be deleted before it asked for anything.
        QVERIFY(x.server().waitForRequest("GET", kBase + "/inventory-sessions"));
        QVERIFY(x.server().waitForRequest("GET", kBase + "/write-off-reasons"));
        // Plain delete destroys the pages at once, while deleteLater could leave them alive until
        // after the release.
        delete tab;
        delete reasons;
        loads.release(); // to pages that are gone
        QVERIFY(x.answered());
    }

    void openAndBackReloads() {
        Tab t(kRuns, QJsonArray{listed("s1", "COUNTING")});
        // The second argument asks for the history first, and the opened screen must carry it on
        // as focusHistory().
        t.tab->_open(t.tab->counts()->first().id, true);
        QTRY_VERIFY(t.x.find(u"count-s1"_s));
        QVERIFY(t.tab->session()->focusHistory());
        // Counted after the screen is open, so only the load caused by going back is measured.
        const int loads = t.x.gets(u"/inventory-sessions"_s);
        t.x.clickPlain(u"masterBack"_s);
        QTRY_COMPARE(t.x.gets(u"/inventory-sessions"_s), loads + 1);
        QVERIFY(!t.tab->openId());
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the moc output has to be included below it.
TABRO_TEST(InventoryTabTest)
#include "inventory_tab_test.moc"
