// The finance home against the fake server: the placeholder before the first answers, the
// tiles' counts, who sees which section, the scope of each of the six reads, each read failing
// on its own, where rows lead, and a page closed while its reads wait.
#include "app_language.h"
#include "home_fixture.h"
#include "kit_test_theme.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/common/strings.h"
#include "test_main.h"
#include "format/display_forms.h"
#include "ui/common/page.h"
#include "ui/finance/inbox_screen.h"
#include "ui/common/stat_tile.h"
#include "widgets/components.h"

using namespace Qt::StringLiterals;

namespace {
const QString kDashboard = kApi + u"/money-dashboard"_s;
const QString kObligations = kApi + u"/payment-obligations"_s;
const QString kForecast = kApi + u"/cash-forecast"_s;
// The month follows the fixture's fixed day, 15 March 2026, so this route is met only if the page
// asks for the month of that day.
const QString kChecks = kApi + u"/financial-periods/2026-03/checks"_s;
const QString kPayroll = kApi + u"/payroll-periods"_s;
const QString kAlerts = kApi + u"/system-alerts"_s;
const QStringList kAll{u"dds.view"_s, u"pnl.view"_s, u"payroll.view"_s};

// Every obligation built here is due on 13 March 2026, two days before the fixed day, whatever its
// overdue flag says. The two are set apart on purpose of the counts: o2, o3 and o4 have a past
// date but a false flag and still count as due soon, so the page must follow the server's flag and
// not compare dates itself.
Obj obligation(const char* id, bool overdue, const char* status = "APPROVED") {
    return Obj{{"id", id}, {"title", id}, {"overdue", overdue}, {"status", status}, {"remainingAmount", "1500.00"},
               {"dueDate", "2026-03-13"}, {"kind", "RENT"}};
}

// Answers all six reads of the page, so that a test has to replace only the route it is about. The
// counts expected in tilesAndRows come from here: pending is the length of its array (2),
// unclassified is a plain number (3), and inTransit gives both its length and its greatest age (2
// accounts, up to 5 days).
void samples(FakeServer& s) {
    s.on("GET", kDashboard,
         FakeResponse::json(Obj{{"totalSystem", "1234567.50"}, {"pending", Arr{Obj{}, Obj{}}}, {"unclassified", 3},
                                {"openIssues", 0}, {"inTransit", Arr{Obj{{"ageDays", 2}}, Obj{{"ageDays", 5}}}}}));
    // Six obligations reduce to four that count: o5 is PAID and o6 is CANCELLED. Of the rest o1 is
    // overdue and three are not, which gives 1 on the overdue tile and 3 on the due soon tile. o6
    // also carries the overdue flag, to prove that the status is looked at before the flag can
    // count.
    s.on("GET", kObligations,
         FakeResponse::json(items(Arr{obligation("o1", true), obligation("o2", false), obligation("o3", false),
                                      obligation("o4", false), obligation("o5", false, "PAID"),
                                      obligation("o6", true, "CANCELLED")})));
    s.on("GET", kForecast, FakeResponse::json(Obj{{"days", Arr{}}}));
    s.on("GET", kChecks, FakeResponse::json(Obj{{"month", "2026-03"}, {"checks", Arr{Obj{{"message", "Расходы"}, {"count", 2}}}}}));
    // One period for each of four statuses. Only DRAFT and CALCULATED get a row on the page;
    // APPROVED and CLOSED are expected to be absent.
    s.on("GET", kPayroll,
         FakeResponse::json(items(Arr{Obj{{"id", "p1"}, {"status", "DRAFT"}, {"name", "Март"}},
                                      Obj{{"id", "p2"}, {"status", "APPROVED"}, {"name", "Февраль"}},
                                      Obj{{"id", "p3"}, {"status", "CALCULATED"}, {"name", "Январь"}},
                                      Obj{{"id", "p4"}, {"status", "CLOSED"}, {"name", "Декабрь"}}})));
    s.on("GET", kAlerts,
         FakeResponse::json(items(Arr{Obj{{"id", "a1"}, {"severity", "CRITICAL"}, {"message", "<b>Разрыв</b>"},
                                          {"kind", "CASH_GAP"}, {"createdAt", "2026-03-14"}}})));
}

// Sets the payroll module flag in the sample user. QJsonValue::toObject gives a copy, so each
// changed level has to be put back into the one above it, from modules to features to me; leaving
// out one insert would silently lose the flag.
QJsonObject meWith(bool payrollModule) {
    QJsonObject me = sampleMe();
    QJsonObject features = me.value("features").toObject();
    QJsonObject modules = features.value("modules").toObject();
    modules.insert("payroll", payrollModule);
    features.insert("modules", modules);
    me.insert("features", features);
    return me;
}

// One opened finance home with its server. The member order matters: day is constructed before x
// and destroyed after it, so the fixed day holds for the whole life of the page.
struct Page {
    FixedFinanceDay day;
    PageFixture x;
    InboxScreen* screen = nullptr;

    // The routes are laid in order: the user, then the samples, then the test's own. A later route
    // for the same path replaces the earlier one, so a test's route must stay last to take effect.
    // The rights go both to the fixture and into the permissions of the /me answer, which keeps
    // the two in agreement.
    explicit Page(const QStringList& rights = kAll, const std::function<void(FakeServer&)>& routes = {},
                  bool payrollModule = true)
        : x(rights, [&](FakeServer& s) {
              QJsonObject me = meWith(payrollModule);
              me.insert("permissions", QJsonArray::fromStringList(rights));
              s.on("GET", kApi + u"/me"_s, FakeResponse::json(me));
              samples(s);
              if (routes)
                  routes(s);
          }) {
        screen = x.open<InboxScreen>();
    }
    // On a timeout the macro marks the test as failed but returns only from this method, so the
    // checks after the call still run.
    void loaded() { QTRY_VERIFY(!screen->loading()); }
    // A missing tile reads as a dash, so a comparison fails with a readable value instead of
    // running into a null pointer.
    QString tile(const QString& key) const {
        const auto* t = x.find<StatTile>(key);
        return t ? t->valueLabel()->text() : u"-"_s;
    }
};
} // namespace

class InboxScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Only the dashboard answer is held back. Once waitForRequest returns, that read has reached
    // the server and is surely unanswered, so the placeholder must still stand, without sections
    // or the scope bar, however many of the other five have come. The released answer is an empty
    // object, which is enough for the money section to appear.
    void placeholderFirst() {
        FakeHold hold;
        Page p(kAll, [&](FakeServer& s) { s.on("GET", kDashboard, FakeResponse::json(Obj{}).held(hold)); });
        QVERIFY(hold.waitForRequest());
        QVERIFY(p.x.find(u"inboxSkeleton"_s));
        QVERIFY(!p.x.find(u"inboxMoney"_s));
        QVERIFY(!p.x.find(u"scopeBar"_s));
        hold.release();
        p.loaded();
        QVERIFY(!p.x.find(u"inboxSkeleton"_s));
        QVERIFY(p.x.find(u"inboxMoney"_s));
    }

    // Paid and cancelled obligations count nowhere, as the tile's hint says.
    void tilesAndRows() {
        Page p;
        p.loaded();
        QCOMPARE(p.tile(u"tileTotal"_s), tengeWhole(u"1234567.50"_s));
        QCOMPARE(p.tile(u"tilePending"_s), u"2"_s);
        QCOMPARE(p.tile(u"tileUnclassified"_s), u"3"_s);
        QCOMPARE(p.tile(u"tileIssues"_s), u"0"_s);
        QCOMPARE(p.tile(u"tileInTransit"_s), u"2 сч., до 5 дн."_s);
        QCOMPARE(p.tile(u"tileDueSoon"_s), u"3"_s);
        QCOMPARE(p.tile(u"tileOverdue"_s), u"1"_s);
        QCOMPARE(p.tile(u"tileGap"_s), u"нет"_s);
        QVERIFY(p.x.find(u"overdue-o1"_s));
        QVERIFY(!p.x.find(u"overdue-o6"_s));
        // The sample amount is "1500.00" and the expected one is "1500": the whole tenge form
        // gives the same text for both. The first label of the row is the one that joins title and
        // amount.
        QCOMPARE(p.x.find(u"overdue-o1"_s)->findChild<TabroListRow*>()->findChildren<QLabel*>().first()->text(),
                 u"o1 · "_s + tengeWhole(u"1500"_s));
        QVERIFY(p.x.find(u"payroll-p1"_s));
        QVERIFY(p.x.find(u"payroll-p3"_s));
        QVERIFY(!p.x.find(u"payroll-p2"_s));
        QVERIFY(!p.x.find(u"payroll-p4"_s));
        QVERIFY(p.x.find(u"closingCheck-0"_s));
        QVERIFY(p.x.find(u"alert-a1"_s));

        QStringList opened;
        // The scope is added after the page has loaded and still receives both clicks, so the page
        // must look for it when a row is tapped and not while it is being built. The places are
        // recorded in click order: the payroll row first, then the overdue tile.
        new PageScope(p.x.window.get(), PageScopeData{.open = [&](const QString& place) { opened << place; }});
        QTest::mouseClick(p.x.find(u"payroll-p1"_s)->findChild<TabroListRow*>(), Qt::LeftButton);
        QTest::mouseClick(p.x.find<StatTile>(u"tileOverdue"_s), Qt::LeftButton);
        QCOMPARE(opened, (QStringList{u"payroll"_s, u"money"_s}));
    }

    // A new language re-texts the page where it stands: a focused tile keeps its focus, the
    // tiles, titles and rows are the same widgets with the new words, nothing is read.
    void aLanguageSwitchKeepsThePage() {
        // The widgets are watched through QPointer, which turns null if a widget is deleted. This
        // tells a page that was re-texted from one that was rebuilt with the same keys. The raw
        // tile pointer is used after the switch only once kept has been found non-null.
        Page p;
        p.loaded();
        auto* tile = p.x.find<StatTile>(u"tileOverdue"_s);
        const QPointer<QWidget> row = p.x.find(u"payroll-p1"_s);
        const QPointer<QWidget> list = p.x.find(u"inboxList"_s);
        QVERIFY(tile && row && list);
        tile->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tile->hasFocus());
        const QPointer<QWidget> kept = tile;
        const qsizetype sent = p.x.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        QVERIFY(queuedWorkDone());
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        QVERIFY(kept && tile->hasFocus());
        QCOMPARE(p.x.find<StatTile>(u"tileOverdue"_s), tile);
        QCOMPARE(p.x.find(u"payroll-p1"_s), row.data());
        QCOMPARE(p.x.find(u"inboxList"_s), list.data());
        // Gathers the texts of all labels below a widget, at any depth, so a check does not depend
        // on where in the tile or row the words are placed.
        const auto words = [](const QWidget* part) {
            QStringList out;
            for (const QLabel* label : part->findChildren<QLabel*>())
                out << label->text();
            return out;
        };
        QVERIFY(words(tile).contains(kk.inboxOverdue()));
        QCOMPARE(p.tile(u"tileGap"_s), kk.none());
        QVERIFY(words(p.x.find(u"inboxPayroll"_s)).contains(kk.inboxPayroll()));
        // "Март" is the period's name as the server sent it and stays Russian; only the status
        // word after the dot is taken from the Kazakh texts.
        QVERIFY(words(row).contains(u"Март · "_s + kk.payrollStatuses().value(u"DRAFT"_s).value_or(QString())));
        QCOMPARE(p.x.f->server.requests().size(), sent);
    }

    // A new theme re-colours the page where it stands: the tiles, titles and rows stay, the
    // overdue tile's accent and the titles take the new theme's colours.
    void aThemeSwitchKeepsThePage() {
        // The light theme has to be in force before the page is built, because the first colour
        // check compares the tile with it.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Page p;
        p.loaded();
        auto* tile = p.x.find<StatTile>(u"tileOverdue"_s);
        const QPointer<QWidget> kept = tile;
        const QPointer<QWidget> row = p.x.find(u"payroll-p1"_s);
        const QPointer<QWidget> list = p.x.find(u"inboxList"_s);
        QVERIFY(tile && row && list);
        tile->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(tile->hasFocus());
        // The colour is copied now, since after the switch TabroTheme::of() answers with the dark
        // theme. The later check that the two problem colours differ keeps the test meaningful:
        // with equal colours a tile that never changed would pass too.
        const QColor lightProblem = TabroTheme::of().problem.foreground;
        QCOMPARE(tile->valueLabel()->palette().color(QPalette::WindowText), lightProblem);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(kept && tile->hasFocus());
        QCOMPARE(p.x.find<StatTile>(u"tileOverdue"_s), tile);
        QCOMPARE(p.x.find(u"payroll-p1"_s), row.data());
        QCOMPARE(p.x.find(u"inboxList"_s), list.data());
        QVERIFY(TabroTheme::of().problem.foreground != lightProblem);
        QCOMPARE(tile->valueLabel()->palette().color(QPalette::WindowText), TabroTheme::of().problem.foreground);
        const QLabel* title = p.x.find(u"inboxPayroll"_s)->findChild<QWidget*>(u"sectionTitle"_s)->findChild<QLabel*>();
        QCOMPARE(title->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
    }

    // The forecast now has a gap, and its date 2026-03-20 is shown as 20.03.2026. The dashboard
    // answer holds nothing but openIssues, so this also fixes what absent members look like: no
    // total and no money in transit both read "нет", not zero.
    void gapAndIssuesAccent() {
        Page p(kAll, [](FakeServer& s) {
            s.on("GET", kForecast, FakeResponse::json(Obj{{"gap", Obj{{"date", "2026-03-20"}, {"deficit", "50000.40"}}}}));
            s.on("GET", kDashboard, FakeResponse::json(Obj{{"openIssues", 2}}));
        });
        p.loaded();
        QCOMPARE(p.tile(u"tileGap"_s), u"20.03.2026: не хватает "_s + tengeWhole(u"50000.40"_s));
        QCOMPARE(p.tile(u"tileIssues"_s), u"2"_s);
        QCOMPARE(p.tile(u"tileInTransit"_s), u"нет"_s);
        QCOMPARE(p.tile(u"tileTotal"_s), u"нет"_s);
    }

    // Money and signals are expected in every row. Payments go with dds.view and closing with
    // pnl.view, while payroll needs both payroll.view and the module switched on. The "no pnl" row
    // leaves just dds.view, so it loses closing and payroll together.
    void sectionsByRights_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("module");
        QTest::addColumn<QStringList>("shown");
        const QStringList base{u"inboxMoney"_s, u"inboxSignals"_s};
        QTest::newRow("all") << kAll << true
                             << QStringList{u"inboxMoney"_s, u"inboxPayments"_s, u"inboxClosing"_s, u"inboxPayroll"_s,
                                            u"inboxSignals"_s};
        QTest::newRow("no dds") << QStringList{u"pnl.view"_s, u"payroll.view"_s} << true
                                << QStringList{u"inboxMoney"_s, u"inboxClosing"_s, u"inboxPayroll"_s, u"inboxSignals"_s};
        QTest::newRow("no pnl") << QStringList{u"dds.view"_s} << true
                                << QStringList{u"inboxMoney"_s, u"inboxPayments"_s, u"inboxSignals"_s};
        QTest::newRow("payroll off") << kAll << false
                                     << QStringList{u"inboxMoney"_s, u"inboxPayments"_s, u"inboxClosing"_s,
                                                    u"inboxSignals"_s};
    }
    // The keys are tried in the same order as the expected lists are written, so the comparison is
    // about which sections exist and not about their order on the page.
    void sectionsByRights() {
        QFETCH(QStringList, rights);
        QFETCH(bool, module);
        QFETCH(QStringList, shown);
        Page p(rights, {}, module);
        p.loaded();
        QStringList seen;
        for (const QString& key : {u"inboxMoney"_s, u"inboxPayments"_s, u"inboxClosing"_s, u"inboxPayroll"_s,
                                   u"inboxSignals"_s})
            if (p.x.find(key))
                seen << key;
        QCOMPARE(seen, shown);
    }

    // The network reads the dashboard, the obligations and the forecast without a branch; the
    // other three stay as they were.
    void networkSwitchScope() {
        Page p;
        p.loaded();
        const auto queries = [&] {
            return QStringList{lastQuery(p.x, u"/money-dashboard"_s), lastQuery(p.x, u"/payment-obligations"_s),
                               lastQuery(p.x, u"/cash-forecast"_s), lastQuery(p.x, u"/financial-periods/2026-03/checks"_s),
                               lastQuery(p.x, u"/payroll-periods"_s), lastQuery(p.x, u"/system-alerts"_s)};
        };
        // The obligations are asked for from the fixed day to seven days later, 15 to 22 March. An
        // empty text here means that the read was made without a query; a read that was never made
        // would give a dash from lastQuery.
        QCOMPARE(queries(), (QStringList{u"restaurantId=r2"_s, u"restaurantId=r2&from=2026-03-15&to=2026-03-22"_s,
                                         u"restaurantId=r2"_s, u""_s, u""_s, u"status=OPEN"_s}));
        p.x.button(u"scope-true"_s)->click();
        // Waiting for the second alerts read makes sure the reload has started. Without it
        // loaded() could return at once on the state before the click, and the queries compared
        // would be the old ones.
        QTRY_COMPARE(p.x.gets(u"/system-alerts"_s), 2);
        p.loaded();
        QCOMPARE(queries(), (QStringList{u""_s, u"from=2026-03-15&to=2026-03-22"_s, u""_s, u""_s, u""_s, u"status=OPEN"_s}));
        QVERIFY(p.screen->network());
    }

    // The second column says what the failure leaves behind: "key=text" for a tile that stays with
    // another text, or a bare key for a row that must be gone. A failed forecast expects the same
    // "нет" as a good one without a gap.
    void eachReadFailsAlone_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("gone");
        QTest::newRow("dashboard") << kDashboard << u"tileTotal=нет"_s;
        QTest::newRow("obligations") << kObligations << u"tileDueSoon=0"_s;
        QTest::newRow("forecast") << kForecast << u"tileGap=нет"_s;
        QTest::newRow("checks") << kChecks << u"closingCheck-0"_s;
        QTest::newRow("payroll") << kPayroll << u"payroll-p1"_s;
        QTest::newRow("alerts") << kAlerts << u"alert-a1"_s;
    }
    // Goes through all six results each time, so one failure is checked together with the five
    // reads that must be unharmed. With the dashboard failing, only the entry whose key is
    // tileTotal matches gone: it must read "нет", while tileDueSoon stays 3 and the check, payroll
    // and alert rows stay. The failure must not raise a page message either.
    void eachReadFailsAlone() {
        QFETCH(QString, path);
        QFETCH(QString, gone);
        Page p(kAll, [&](FakeServer& s) { s.on("GET", path, FakeResponse::error(500, "INTERNAL_ERROR", "Сбой")); });
        p.loaded();
        QVERIFY(p.x.message().isEmpty());
        const QStringList all{u"tileTotal="_s + tengeWhole(u"1234567.50"_s), u"tileDueSoon=3"_s,
                              u"tileGap=нет"_s, u"closingCheck-0"_s, u"payroll-p1"_s, u"alert-a1"_s};
        for (const QString& entry : all) {
            const QString key = entry.section(u'=', 0, 0);
            const bool failed = entry.section(u'=', 0, 0) == gone.section(u'=', 0, 0);
            if (entry.contains(u'=')) {
                const QString want = failed ? gone.section(u'=', 1) : entry.section(u'=', 1);
                QCOMPARE(p.tile(key), want);
            } else {
                QCOMPARE(bool(p.x.find(key)), !failed);
            }
        }
        // Nothing stands in for the answer that is missing.
        QVERIFY(!p.x.find(u"payrollNothing"_s));
        QVERIFY(!p.x.find(u"signalsNothing"_s));
        QVERIFY(!p.x.find(u"closingNothing"_s));
    }

    // The alerts answer is held, so the page is closed with at least one read surely open. The
    // hold is declared before the page and therefore outlives the page and its server.
    void closedWhileLoading() {
        FakeHold hold;
        Page p(kAll, [&](FakeServer& s) { s.on("GET", kAlerts, FakeResponse::json(items({})).held(hold)); });
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

// The class with Q_OBJECT is defined in a .cpp, so the generated .moc has to be included after it,
// and its name has to follow the name of the source file.
TABRO_TEST(InboxScreenTest)
#include "inbox_screen_test.moc"
