// The profit and loss page against the fake server: which reads each scope and view makes and
// in which order, overlapping loads, the tiles and their order, the branch columns, the dish
// marks, the company note, and the drill-down of a line with its paging and failures.
#include "plan_fixture.h"
#include "test_main.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/finance/finance_texts_kk.h"
#include "i18n/common/strings.h"
#include "ui/finance/planning/pnl_screen.h"
#include "ui/common/stat_tile.h"
#include "widgets/components.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {
// Drives PnlScreen in a window against the fake server and checks both the requests it sends and
// what it then draws. Page fixes the clock, sets the common routes, adds the test's own and opens
// the screen; the test waits for the statement, clicks, and waits again before it compares.
// Requests are counted after allAnswered(), so that a late extra one is not overlooked. Tests
// about overlap, closing or a pending redraw use a FakeHold, which keeps an answer back until it
// is released.
const QString kPnl = kApi + u"/pnl"_s;

// The gaps in these answers are used by the tests: Alfa Center has no NET_REVENUE, Alfa West has
// neither orders nor a food cost, and dish d3 has neither cost nor margin. Filling one in changes
// the expected cells.
void statementRoutes(FakeServer& s, const Obj& statement = sampleStatement()) {
    s.on("GET", kPnl, FakeResponse::json(statement));
    s.on("GET", kPnl + u"/branches"_s,
         FakeResponse::json(Obj{{"branches", Arr{Obj{{"name", "Alfa Center"},
                                                     {"lines", Obj{{"GROSS_REVENUE", "400000.00"}}},
                                                     {"orders", 50},
                                                     {"kpi", Obj{{"foodCostPct", 31}}}},
                                                 Obj{{"name", "Alfa West"},
                                                     {"lines", Obj{{"GROSS_REVENUE", "600000.00"},
                                                                   {"NET_REVENUE", "540000.00"}}},
                                                     {"kpi", Obj{}}}}}}));
    // The dishes stand on either side of the 35 % mark: d1 costs 3500 of 10000, exactly 35 %, and
    // d2 costs 2800.80 of 8000, which is 35.01 %.
    s.on("GET", kPnl + u"/breakdown"_s,
         FakeResponse::json(Obj{{"rows", Arr{Obj{{"key", "d1"}, {"label", "Плов"}, {"orders", 10},
                                                 {"netRevenue", "10000.00"}, {"cogs", "3500.00"},
                                                 {"grossMarginPct", 65}},
                                             Obj{{"key", "d2"}, {"label", "Лагман"}, {"orders", 8},
                                                 {"netRevenue", "8000.00"}, {"cogs", "2800.80"},
                                                 {"grossMarginPct", "64.99"}},
                                             Obj{{"key", "d3"}, {"label", "Самса"}, {"orders", 3},
                                                 {"netRevenue", "900.00"}, {"cogs", QJsonValue()}}}}}));
}

// Builds a drill-down answer whose first operation has a type the texts do not know and whose
// second has no amount. It carries either a count or the truncated flag, not both.
Obj drillAnswer(int items, bool truncated = false, bool withTotal = true) {
    Arr list;
    for (int i = 0; i < items; ++i)
        list.append(Obj{{"id", u"op%1"_s.arg(i)},
                        {"label", u"Заказ %1"_s.arg(i)},
                        {"type", i == 0 ? "GUEST_BOOK" : "ORDER"},
                        {"date", "2026-03-02T10:00:00Z"},
                        {"amount", i == 1 ? QJsonValue() : QJsonValue("1500.50")}});
    Obj out{{"items", list}};
    if (!truncated)
        out.insert("count", items);
    else
        out.insert("truncated", true);
    // The total is not the sum of the items, which for three of them is 3001.00, so a page that
    // added up the rows itself would be caught.
    if (withTotal)
        out.insert("total", "777000.00");
    return out;
}

// The members are built in this order and destroyed in reverse: the clock is fixed before the
// screen reads it and restored after the screen is gone, and h needs the window of x.
struct Page {
    FixedFinanceDay day;
    PageFixture x;
    ScreenHarness h{x.window.get()};
    PnlScreen* screen = nullptr;

    // The test's routes are set after the common ones, so that an answer for the same path takes
    // the place of the default. An empty function is skipped, because calling it would throw.
    explicit Page(const std::function<void(FakeServer&)>& routes = {}, int width = 1280)
        : x({u"pnl.view"_s}, [&](FakeServer& s) {
              statementRoutes(s);
              if (routes)
                  routes(s);
          }) {
        screen = x.open<PnlScreen>(width);
    }
    // "path?query" of every request to the statement's paths, in order.
    QStringList pnlReads() {
        QStringList out;
        for (const FakeRequest& r : x.server().requests())
            if (r.path.startsWith(kPnl))
                out << r.path.mid(kApi.size()) + u'?' + r.query.toString(QUrl::FullyDecoded);
        return out;
    }
    TabroTable* table() const { return x.find<TabroTable>(u"pnlTable"_s); }
    // Gives an empty list when the table or the row is not there, so that a comparison of the
    // whole row fails with a readable message instead of a crash.
    QStringList cells(const QString& table, const QString& key) const {
        auto* t = x.find<TabroTable>(table);
        const int row = t ? tableRow(t, key) : -1;
        return row >= 0 ? t->row(row).cells : QStringList();
    }
    // The tile's object name ends in its title, so a tile can be found only by the words of the
    // language it was last drawn in.
    QString tileValue(const QString& title) const {
        auto* tile = x.find<StatTile>(u"pnlStat-"_s + title);
        return tile ? tile->valueLabel()->text() : QString();
    }
    QStringList tileOrder() const {
        QStringList out;
        // Hidden tiles are left out, and mid(8) cuts the eight characters of "pnlStat-" to leave
        // the title.
        for (StatTile* tile : x.window->findChildren<StatTile*>())
            if (tile->isVisibleTo(x.window.get()))
                out << tile->objectName().mid(8);
        return out;
    }
    // Taps the line and waits until its load has ended. A failed load also sets done, so true does
    // not mean that operations came. When the tap itself fails, its check returns only from
    // tapTableRow, and this wait still runs.
    bool openLine(const QString& code) {
        tapTableRow(table(), u"pnlLine-"_s + code);
        return tabroWaitFor([this] { return screen->drill() && screen->drill()->done; }, kTabroTestWaitMs);
    }
    TabroRowList* drillRows() const { return x.find<TabroRowList>(u"drillRows"_s); }
};
} // namespace

class PnlScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void readsOfEachScopeAndView_data() {
        QTest::addColumn<bool>("network");
        QTest::addColumn<bool>("dishes");
        QTest::addColumn<QStringList>("reads");
        // The page opens on the span from the first of the month to the fixed day, 15 March.
        const QString span = u"from=2026-03-01&to=2026-03-15"_s;
        QTest::newRow("branch") << false << false << QStringList{u"/pnl?restaurantId=r2&"_s + span};
        QTest::newRow("network") << true << false
                                 << QStringList{u"/pnl?"_s + span, u"/pnl/branches?"_s + span};
        QTest::newRow("dish view") << false << true
                                   << QStringList{u"/pnl?restaurantId=r2&"_s + span,
                                                  u"/pnl/breakdown?by=product&"_s + span + u"&restaurantId=r2"_s};
        // The network scope drops restaurantId from the requests. The strings are compared whole,
        // so the order of the requests and of the parameters within each counts as well.
        QTest::newRow("both") << true << true
                              << QStringList{u"/pnl?"_s + span, u"/pnl/branches?"_s + span,
                                             u"/pnl/breakdown?by=product&"_s + span};
    }
    void readsOfEachScopeAndView() {
        QFETCH(bool, network);
        QFETCH(bool, dishes);
        QFETCH(QStringList, reads);
        Page p;
        QTRY_VERIFY(p.screen->statement());
        QCOMPARE(p.pnlReads(), QStringList{u"/pnl?restaurantId=r2&from=2026-03-01&to=2026-03-15"_s});
        if (dishes) {
            // Clearing the log before each switch leaves just the reads of the last one. With both
            // flags set, the change of scope has to bring all three reads by itself.
            p.x.server().clearLog();
            p.x.button(u"view-dishes"_s)->click();
            QTRY_VERIFY(p.screen->breakdown());
        }
        if (network) {
            p.x.server().clearLog();
            p.x.button(u"scope-true"_s)->click();
            QTRY_VERIFY(p.screen->branchFigures());
        }
        QTRY_COMPARE(p.pnlReads(), reads);
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        // The wait above ends as soon as the list matches. This second look, after the answers are
        // in, catches a request sent too many.
        QCOMPARE(p.pnlReads(), reads);
    }

    // A new theme re-colours the statement in place: the bar, the list, its figures and lines
    // stay, with the scroll, the focus in the bar and the period.
    void aThemeChangeKeepsThePage() {
        // Starts from the light theme, so that the later move to dark is a real change whatever
        // theme was set before.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        Page p;
        QTRY_VERIFY(p.screen->statement());
        const QDateTime from = p.screen->from();
        const QStringList lost =
            lostThroughDarkTheme(p.x, scope, u"pnlList"_s,
                                 {u"periodBar"_s, u"pnlView"_s, u"pnlList"_s, u"pnlNumbers"_s, u"pnlTable"_s},
                                 u"period"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        QCOMPARE(p.screen->from(), from);
        // One request, the one made on opening: a new theme must not load the statement again.
        QCOMPARE(p.pnlReads().size(), 1);
    }

    // A re-read in a new language that brings the same statement and operations keeps the page
    // in place: the bar, the figures, the table and the open line's panel stay, with the scroll
    // and the focus in the bar, in the new words.
    void aLanguageChangeKeepsThePage() {
        // A failed check returns from the test at once, and this guard still brings Russian back
        // for the tests that follow. Being declared before the page, it runs after the page is
        // gone.
        const auto russianAgain = qScopeGuard([] {
            setAppStrings(stringsFor(u"ru"_s));
            tabroAnnounceLanguage();
        });
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3))); });
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(p.openLine(u"GROSS_REVENUE"_s));
        // Lets pending answers and redraws finish first, so that the pointers taken below belong
        // to widgets that have settled.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        // A QPointer turns null when its widget is deleted. Together with the later search by
        // name, this tells a kept panel from a new one under the same name.
        const QPointer<QWidget> panel = p.x.find(u"drillPanel"_s);
        const QPointer<QWidget> operations = p.x.find(u"drillOperations"_s);
        QVERIFY(panel && operations);
        const QStringList lost = lostThroughKazakh(
            p.x, u"pnlList"_s, {u"periodBar"_s, u"pnlView"_s, u"pnlList"_s, u"pnlNumbers"_s, u"pnlTable"_s},
            u"period"_s);
        QVERIFY2(lost.isEmpty(), qPrintable(lost.join(u", "_s)));
        // One read from opening the line and one in the new language. The panel is examined after
        // the second is answered, since that answer could have made it anew.
        QTRY_COMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), 2);
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(queuedWorkDone());
        QVERIFY(panel && p.x.find(u"drillPanel"_s) == panel.data());
        QVERIFY(operations && p.x.find(u"drillOperations"_s) == operations.data());
        const FinanceTexts& kk = stringsFor(u"kk"_s).finance();
        // Tiles are named by their titles, so finding one under the Kazakh word shows that it has
        // been given its new text.
        QVERIFY(p.x.find(u"pnlStat-"_s + kk.revenue()));
        QCOMPARE(p.table()->params().columns[0].caption, kk.line());
        QCOMPARE(p.x.find<QLabel>(u"drillCount"_s)->text(), kk.operationsOf(3));
        // The rows' sources and empty amounts, a known source and one the texts do not know.
        QCOMPARE(p.drillRows()->rows()[0].subtitle, u"Құжат · 02.03.2026"_s);
        QCOMPARE(p.drillRows()->rows()[1].subtitle, u"Тапсырыс · 02.03.2026"_s);
        QCOMPARE(p.drillRows()->rows()[1].value, kk.none());
    }

    void branchScopeWithoutBranchSendsNothing() {
        // A central state that has not signed in has no current branch.
        FixedFinanceDay day;
        ControllerFixture f;
        // The routes are there although no request is expected: if the page did send one, it would
        // get a statement and fail the checks below.
        statementRoutes(f.server);
        // Declared after the controller fixture, so the window and the screen it owns are
        // destroyed before the controller the screen refers to.
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* screen = new PnlScreen(*f.controller, &window);
        layout->addWidget(screen);
        window.resize(1280, 800);
        window.show();
        ScreenHarness h(&window);
        QTRY_VERIFY(h.shows(u"loadError"_s));
        bool told = false;
        for (QLabel* label : h.find(u"loadError"_s)->findChildren<QLabel*>())
            told = told || label->text().contains(u"Выберите филиал"_s);
        QVERIFY(told);
        QVERIFY(allAnswered(*f.controller->api().client()));
        QCOMPARE(f.server.requests().size(), 0);
        QVERIFY(!screen->statement());
    }

    // Overlaps two loads and answers them in the wrong order. The order counts 1 and 2 only mark
    // which answer is on the page.
    void newestPeriodWins() {
        FakeHold first;
        FakeHold second;
        Page p;
        QTRY_VERIFY(p.screen->statement());
        Obj march = sampleStatement();
        march.insert("orders", 1);
        Obj april = sampleStatement();
        april.insert("orders", 2);
        p.x.server().on("GET", kPnl + u"?from=2026-03-02"_s, FakeResponse::json(march).held(first));
        p.x.server().on("GET", kPnl + u"?from=2026-03-03"_s, FakeResponse::json(april).held(second));
        p.screen->_pickPeriod(QDateTime(QDate(2026, 3, 2), QTime()), QDateTime(QDate(2026, 3, 9), QTime()));
        // The first request has to be under way before the second period is picked, or the two
        // loads would not overlap.
        QVERIFY(first.waitForRequest());
        p.screen->_pickPeriod(QDateTime(QDate(2026, 3, 3), QTime()), QDateTime(QDate(2026, 3, 9), QTime()));
        QVERIFY(second.waitForRequest());
        second.release();
        QTRY_COMPARE(p.screen->statement()->orders, std::optional<qint64>(2));
        // The older answer arrives last and must be dropped: the count stays 2 and the period
        // stays the newer one, from 3 March.
        first.release();
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QCOMPARE(p.screen->statement()->orders, std::optional<qint64>(2));
        QCOMPARE(p.screen->from().date(), QDate(2026, 3, 3));
    }

    void tilesReadNoneWithoutTheirFigures() {
        Page p([](FakeServer& s) {
            // The statement has no kpi and one line that no tile uses, so all five tiles have to
            // say "нет" rather than show a zero.
            s.on("GET", kPnl, FakeResponse::json(Obj{{"lines", Arr{pnlLine("OTHER", "Прочее", "5.00")}}}));
        });
        QTRY_VERIFY(p.screen->statement());
        const FinanceTexts& t = appStrings().finance();
        for (const QString& title : {t.revenue(), t.foodCostPct(), t.laborPct(), t.grossMargin(), t.operatingProfit()})
            QCOMPARE(p.tileValue(title), u"нет"_s);
        // A line whose code has no tile is still found by that code and formatted, "5.00" as "5
        // ₸".
        QCOMPARE(PnlScreen::_amountOf(*p.screen->statement(), u"OTHER"_s, t), u"5 ₸"_s);
    }

    void tileOrderFollowsTheWidth() {
        const FinanceTexts& t = appStrings().finance();
        const QStringList wide{t.revenue(), t.foodCostPct(), t.laborPct(), t.grossMargin(), t.operatingProfit()};
        const QStringList narrow{t.revenue(), t.operatingProfit(), t.grossMargin(), t.foodCostPct(), t.laborPct()};
        // One pixel below the limit is the widest narrow page, where operating profit moves up to
        // second place.
        Page p({}, kWideWidthFrom - 1);
        QTRY_VERIFY(p.screen->statement());
        QTRY_COMPARE(p.tileOrder(), narrow);
        // The revenue tile shows NET_REVENUE, 900000.40 without its fraction, not the gross
        // million. The profit below it, -1500.50, becomes -1 501, so a half is rounded away from
        // zero.
        QCOMPARE(p.tileValue(t.revenue()), u"900 000 ₸"_s);
        QCOMPARE(p.tileValue(t.operatingProfit()), u"-1 501 ₸"_s);
        p.x.window->resize(1000, 800);
        QTRY_COMPARE(p.tileOrder(), wide);
        // Five in a row fit 1000 px less the page padding.
        QCOMPARE(p.x.find<QWidget>(u"pnlNumbers"_s)->findChildren<StatTile*>().first()->y(),
                 p.x.find<QWidget>(u"pnlNumbers"_s)->findChildren<StatTile*>().last()->y());
    }

    void shortBranchTitles_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("one branch") << QStringList{u"Alfa Center"_s} << QStringList{u"Alfa Center"_s};
        // Cutting the shared word would leave the third branch without a title, so all three names
        // stay whole.
        QTest::newRow("one is the word alone") << QStringList{u"Alfa Center"_s, u"Alfa West"_s, u"Alfa"_s}
                                               << QStringList{u"Alfa Center"_s, u"Alfa West"_s, u"Alfa"_s};
        // When several names share their first word and each has more after it, that word is cut:
        // "Alfa Center" becomes "Center".
        QTest::newRow("shared word") << QStringList{u"Alfa Center"_s, u"Alfa West"_s}
                                     << QStringList{u"Center"_s, u"West"_s};
        QTest::newRow("another word") << QStringList{u"Alfa Center"_s, u"Beta West"_s}
                                      << QStringList{u"Alfa Center"_s, u"Beta West"_s};
    }
    void shortBranchTitles() {
        QFETCH(QStringList, names);
        QFETCH(QStringList, titles);
        QCOMPARE(PnlScreen::_short(names), titles);
    }

    void branchColumnsAndClosingRows() {
        Page p;
        QTRY_VERIFY(p.screen->statement());
        // The closing rows with orders and food cost belong to the network scope, so a single
        // branch has no such row.
        QVERIFY(tableRow(p.table(), u"pnlOrders"_s) < 0);
        p.x.button(u"scope-true"_s)->click();
        QTRY_VERIFY(p.screen->branchFigures());
        // The cells are the title, the network, the two branches and an empty last one. The
        // comparison is retried, as the table may be redrawn after the figures have arrived.
        QTRY_COMPARE(p.cells(u"pnlTable"_s, u"pnlLine-NET_REVENUE"_s),
                     (QStringList{u"Чистая выручка"_s, u"900 000 ₸"_s, u"нет"_s, u"540 000 ₸"_s, QString()}));
        // A branch without an order count reads 0, while a figure it does not have, such as the
        // food cost below, reads "нет".
        QCOMPARE(p.cells(u"pnlTable"_s, u"pnlOrders"_s),
                 (QStringList{u"Заказов"_s, u"120"_s, u"50"_s, u"0"_s, QString()}));
        QCOMPARE(p.cells(u"pnlTable"_s, u"pnlFoodCost"_s),
                 (QStringList{u"Себестоимость продуктов,\u00A0%"_s, u"33,3 %"_s, u"31 %"_s, u"нет"_s, QString()}));
        const auto& columns = p.table()->params().columns;
        QCOMPARE(columns[1].caption, u"Вся сеть"_s);
        // The captions go through the same shortening as in shortBranchTitles: both names begin
        // with "Alfa", which is cut.
        QCOMPARE(columns[2].caption, u"Center"_s);
        QCOMPARE(columns[3].caption, u"West"_s);
    }

    void dishMarkOnExactDigits() {
        Page p;
        QTRY_VERIFY(p.screen->statement());
        p.x.button(u"view-dishes"_s)->click();
        QTRY_VERIFY(p.x.find<TabroTable>(u"dishTable"_s));
        // Exactly 35 % is not above the limit, so d1 has no mark, while d2 at 35.01 % has one.
        // Rounding the share to whole percent before comparing would lose the second mark.
        QCOMPARE(p.cells(u"dishTable"_s, u"dish-d1"_s).last(), QString());
        QCOMPARE(p.cells(u"dishTable"_s, u"dish-d2"_s).last(), u"выше 35\u00A0%"_s);
        // A dish without cost and margin shows "нет" for both and gets no mark, as there is
        // nothing to compare with the limit.
        QCOMPARE(p.cells(u"dishTable"_s, u"dish-d3"_s).mid(3),
                 (QStringList{u"нет"_s, u"нет"_s, QString()}));
    }

    void companyNote_data() {
        QTest::addColumn<QJsonValue>("amount");
        QTest::addColumn<QString>("note");
        // Zero arrives as the text "0.00", so the note has to look at the value; checking for
        // empty text would show a note about nothing.
        QTest::newRow("zero") << QJsonValue("0.00") << QString();
        QTest::newRow("absent") << QJsonValue() << QString();
        // A negative sum is shown too, with its sign, and -125000.50 is rounded to -125 001.
        QTest::newRow("negative") << QJsonValue("-125000.50")
                                  << u"Расходы уровня компании вне ОПиУ филиала: -125 001 ₸"_s;
    }
    void companyNote() {
        QFETCH(QJsonValue, amount);
        QFETCH(QString, note);
        Obj statement = sampleStatement();
        statement.insert("unallocatedCompanyExpenses", amount);
        Page p([statement](FakeServer& s) { s.on("GET", kPnl, FakeResponse::json(statement)); });
        QTRY_VERIFY(p.screen->statement());
        QCOMPARE(p.h.text(u"pnlCompanyNote"_s), note);
    }

    void missingItemsAsPlainText() {
        Obj statement = sampleStatement();
        statement.insert("missing", Arr{Obj{{"code", "A"}, {"message", "<b>Нет</b> счетов"}},
                                        Obj{{"code", "B"}, {"message", "Нет техкарт"}}});
        Page p([statement](FakeServer& s) { s.on("GET", kPnl, FakeResponse::json(statement)); });
        QTRY_VERIFY(p.x.find(u"pnlMissing"_s));
        auto* first = p.x.find<QLabel>(u"missing-A"_s);
        // The tags in the server's message must appear as typed, which is why the label's format
        // has to be plain text; Qt's automatic format could take them for markup. The dot
        // separates the messages and is not put after the last one.
        QCOMPARE(first->text(), u"<b>Нет</b> счетов ·"_s);
        QCOMPARE(first->textFormat(), Qt::PlainText);
        QCOMPARE(p.h.text(u"missing-B"_s), u"Нет техкарт"_s);
    }

    // ---- The drill-down

    void operationsPageByHundred() {
        // With 230 operations the list grows from 100 to 200 and then to 230, which covers a full
        // step and a short last one.
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(230))); });
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(p.openLine(u"GROSS_REVENUE"_s));
        QCOMPARE(p.x.server().requests("GET", kPnl + u"/drill-down"_s).last().query.toString(),
                 u"restaurantId=r2&line=GROSS_REVENUE&from=2026-03-01&to=2026-03-15"_s);
        QTRY_VERIFY(p.drillRows());
        QCOMPARE(p.h.text(u"drillCount"_s), u"230 операций"_s);
        // The total is the one the server sent, not a sum of the rows.
        QCOMPARE(p.h.text(u"drillTotal"_s), u"777 000 ₸"_s);
        QCOMPARE(p.h.text(u"drillFormula"_s), u"Сумма закрытых заказов"_s);
        QCOMPARE(p.drillRows()->rows().size(), size_t(100));
        QCOMPARE(p.drillRows()->rows()[0].subtitle, u"Документ · 02.03.2026"_s);
        QCOMPARE(p.drillRows()->rows()[1].value, u"нет"_s);
        // Operations keep their fraction, 1 500,50, although the statement's amounts are rounded
        // to whole units.
        QCOMPARE(p.drillRows()->rows()[2].value, u"1 500,50 ₸"_s);
        // The label names the size of the next step and what is left: 230 less 100 shown leaves
        // 130, of which 100 come next. After the press, 30 are left and the step shrinks to 30.
        QCOMPARE(p.x.find<TabroButton>(u"drillMore"_s)->params().label, u"Показать ещё 100 операций из 130"_s);
        QVERIFY(p.x.press(u"drillMore"_s));
        QCOMPARE(p.drillRows()->rows().size(), size_t(200));
        QCOMPARE(p.x.find<TabroButton>(u"drillMore"_s)->params().label, u"Показать ещё 30 операций из 30"_s);
        QVERIFY(p.x.press(u"drillMore"_s));
        QCOMPARE(p.drillRows()->rows().size(), size_t(230));
        // The button still exists once all the rows are shown, so its visibility is checked rather
        // than its absence.
        QVERIFY(!p.x.find(u"drillMore"_s)->isVisibleTo(p.x.window.get()));
        QVERIFY(!p.x.find(u"drillTruncated"_s));
    }

    // A drillable line's own button opens it: its key, its tooltip; other lines have none.
    void drillButtonOpensTheLine() {
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3))); });
        QTRY_VERIFY(p.screen->statement());
        QTRY_VERIFY(p.table());
        TabroTable* table = p.table();
        // NET_REVENUE comes without the drillDown flag, so its row has no button.
        QVERIFY(!table->part(u"drill-NET_REVENUE"_s));
        const int row = tableRow(table, u"pnlLine-GROSS_REVENUE"_s);
        // Scrolls first, because the button's box, read afterwards, is used as a position in the
        // viewport.
        table->scrollToRow(row);
        const auto drill = table->part(u"drill-GROSS_REVENUE"_s);
        QVERIFY(drill);
        QCOMPARE(drill->row, row);
        QCOMPARE(drill->tooltip, u"Раскрыть до операций"_s);
        QCOMPARE(drill->accessibleName, u"Раскрыть до операций"_s);
        QVERIFY(drill->enabled);
        // Clicks the middle of the button itself, where tapTableRow would click the middle of the
        // line.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, drill->box.center());
        QTRY_VERIFY(p.screen->drill() && p.screen->drill()->done);
        QCOMPARE(p.x.server().requests("GET", kPnl + u"/drill-down"_s).last().query.queryItemValue(u"line"_s),
                 u"GROSS_REVENUE"_s);
    }

    void truncatedNoticeOnceAllShow() {
        Page p([](FakeServer& s) {
            // A cut answer with neither count nor total: the page can name only the 500 operations
            // it received.
            s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(500, true, false)));
        });
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(p.openLine(u"COGS"_s));
        QTRY_VERIFY(p.drillRows());
        QCOMPARE(p.h.text(u"drillCount"_s), u"Показаны первые 500 операций"_s);
        // No total in the answer: the line's own amount.
        QCOMPARE(p.h.text(u"drillTotal"_s), u"-300 000 ₸"_s);
        // COGS has no formula in the sample statement, so no label is made for it.
        QVERIFY(!p.x.find(u"drillFormula"_s));
        // Four presses take the list from 100 rows to 500. The notice is checked before each press
        // and must not appear while received rows are still hidden.
        for (int press = 0; press < 4; ++press) {
            QVERIFY(!p.x.find(u"drillTruncated"_s));
            QVERIFY(p.x.press(u"drillMore"_s));
        }
        QCOMPARE(p.drillRows()->rows().size(), size_t(500));
        QTRY_VERIFY(p.x.find(u"drillTruncated"_s));
    }

    void operationsCountWords_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("ru");
        QTest::addColumn<QString>("kk");
        QTest::newRow("1") << 1 << u"1 операция"_s << u"1 операция"_s;
        QTest::newRow("2") << 2 << u"2 операции"_s << u"2 операция"_s;
        QTest::newRow("5") << 5 << u"5 операций"_s << u"5 операция"_s;
        // Russian numbers ending in 11 to 14 take the plural whatever their last digit, hence 11
        // and 112 here, while 21 goes back to the singular. Kazakh keeps one form after any
        // number.
        QTest::newRow("11") << 11 << u"11 операций"_s << u"11 операция"_s;
        QTest::newRow("21") << 21 << u"21 операция"_s << u"21 операция"_s;
        QTest::newRow("112") << 112 << u"112 операций"_s << u"112 операция"_s;
    }
    void operationsCountWords() {
        QFETCH(int, count);
        QFETCH(QString, ru);
        QFETCH(QString, kk);
        // The text classes are created directly, so the result does not depend on the language the
        // application is set to.
        QCOMPARE(FinanceTexts().operationsOf(count), ru);
        QCOMPARE(FinanceTextsKk().operationsOf(count), kk);
    }

    void failedDrillShowsTheErrorAndNoOperations() {
        Page p([](FakeServer& s) {
            s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::error(500, u"INTERNAL"_s, u"Сервер устал"_s));
        });
        QTRY_VERIFY(p.screen->statement());
        // This passes although the server answers 500, since the load counts as done when it
        // fails.
        QVERIFY(p.openLine(u"GROSS_REVENUE"_s));
        QTRY_COMPARE(p.x.message(), u"Сервер устал"_s);
        QCOMPARE(p.h.text(u"drillEmpty"_s), u"Первичных операций нет"_s);
        // The line's name and amount come from the statement already on the page, so the panel
        // keeps both when the operations cannot be read.
        QCOMPARE(p.h.text(u"drillName"_s), u"Выручка заказов"_s);
        QCOMPARE(p.h.text(u"drillTotal"_s), u"1 000 000 ₸"_s);
    }

    void viewSwitchKeepsTheDrillScopeSwitchClosesIt() {
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3))); });
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(p.openLine(u"GROSS_REVENUE"_s));
        QTRY_VERIFY(p.x.find(u"drillPanel"_s));
        QCOMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), 1);
        // The dish view hides the panel but leaves the line selected, so going back shows its
        // operations again without a new request.
        p.x.button(u"view-dishes"_s)->click();
        QTRY_VERIFY(p.screen->breakdown());
        QTRY_VERIFY(!p.x.find(u"drillPanel"_s));
        p.x.button(u"view-pnl"_s)->click();
        QTRY_VERIFY(p.x.find(u"drillPanel"_s));
        QVERIFY(p.screen->selected());
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QTRY_VERIFY(p.drillRows());
        QCOMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), 1);
        // A refresh asks the line again.
        p.x.button(u"refresh"_s) ? p.x.button(u"refresh"_s)->click() : pressControl(p.x.find(u"refresh"_s));
        QTRY_COMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), 2);
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        // The count after the refresh has settled is the base: the change of scope closes the line
        // and must not ask for its operations again.
        const int asked = p.x.server().count("GET", kPnl + u"/drill-down"_s);
        p.x.button(u"scope-true"_s)->click();
        QTRY_VERIFY(!p.x.find(u"drillPanel"_s));
        QVERIFY(!p.screen->selected());
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QCOMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), asked);
    }

    void languageChangeReloadsAndAsksTheLineAgain() {
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3))); });
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(p.openLine(u"GROSS_REVENUE"_s));
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        // Counted before the signal, so the check below looks for exactly one more statement,
        // however many the opening took.
        const int statements = p.x.gets(u"/pnl"_s);
        // The signal alone has to start the reload; the application's texts are left unchanged
        // here.
        Q_EMIT p.x.controller().language().changed();
        QTRY_COMPARE(p.x.gets(u"/pnl"_s), statements + 1);
        QTRY_COMPARE(p.x.server().count("GET", kPnl + u"/drill-down"_s), 2);
    }

    // A language change keeps the bar, re-texted, with the focus on its view choice, also once
    // the figures come; they stand as they were until the statement comes in the new language,
    // then are drawn once.
    void languageChangeKeepsTheBarAndDrawsWithTheAnswer() {
        Page p;
        QTRY_VERIFY(p.screen->statement());
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        // A widget has the focus only in an active window, so without this the focus checks below
        // would fail for a reason outside the page.
        p.x.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(p.x.window.get()));
        const QPointer<QAbstractButton> view = p.x.button(u"view-dishes"_s);
        QVERIFY(view);
        view->setFocus(Qt::TabFocusReason);
        const QPointer<QWidget> tile = p.x.find(u"pnlStat-"_s + stringsFor(u"ru"_s).finance().revenue());
        QVERIFY(tile);
        FakeHold hold;
        // Holding the new answer gives the test a moment between the change of language and the
        // redraw in which to look at the page.
        p.x.server().on("GET", kPnl, FakeResponse::json(sampleStatement()).held(hold));

        setAppStrings(stringsFor(u"kk"_s));
        tabroAnnounceLanguage();
        Q_EMIT p.x.controller().language().changed();
        QVERIFY(hold.waitForRequest());
        // The results are stored and checked at the end, because a check that failed here would
        // return before Russian is set again and leave Kazakh to the next tests.
        const bool barKept = view && view == p.x.button(u"view-dishes"_s) && view->hasFocus() &&
                             view->text() == stringsFor(u"kk"_s).finance().dishCost();
        // The tile found before the change still exists while the answer is held, so the figures
        // have not been cleared or drawn early.
        const bool figuresWaited = !tile.isNull();
        hold.release();
        const bool drawn = tabroWaitFor(
            [&] { return p.x.find(u"pnlStat-"_s + stringsFor(u"kk"_s).finance().revenue()) != nullptr; },
            kTabroTestWaitMs);
        const bool stillKept = view && view == p.x.button(u"view-dishes"_s) && view->hasFocus();
        setAppStrings(stringsFor(u"ru"_s));
        tabroAnnounceLanguage();

        QVERIFY(barKept);
        QVERIFY(figuresWaited);
        QVERIFY(drawn);
        QVERIFY(stillKept);
    }

    void narrowPageOpensTheSheet() {
        // At 800 px the page is narrow, so an opened line goes to a sheet over the page. The panel
        // beside the statement and its close button must not be made.
        Page p([](FakeServer& s) { s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3))); }, 800);
        QTRY_VERIFY(p.screen->statement());
        auto* lines = p.x.find<TabroPaintedList>(u"pnlLines"_s);
        QVERIFY(lines);
        QVERIFY(!p.table() || !qobject_cast<TabroTable*>(p.table()));
        // The first line is the drillable revenue.
        QTest::mouseClick(lines, Qt::LeftButton, {}, lines->rowRect(0).center());
        QTRY_VERIFY(p.x.find(u"drillSheet"_s));
        QTRY_VERIFY(p.drillRows());
        QVERIFY(!p.x.find(u"closeDrill"_s));
        QVERIFY(!p.x.find(u"drillPanel"_s));
    }

    void closedMidLoadAndMidDrill() {
        // Declared outside the block, so the hold outlives the page and the server that use it.
        FakeHold hold;
        {
            FixedFinanceDay day;
            PageFixture x({u"pnl.view"_s}, [&](FakeServer& s) {
                statementRoutes(s);
                // Set after the common routes, so the statement itself is held and the page is
                // closed during its very first load.
                s.on("GET", kPnl, FakeResponse::json(sampleStatement()).held(hold));
            });
            auto* screen = x.open<PnlScreen>();
            QVERIFY(closedWhileHeld(screen, hold));
        }
        FakeHold drillHold;
        Page p([&](FakeServer& s) {
            s.on("GET", kPnl + u"/drill-down"_s, FakeResponse::json(drillAnswer(3)).held(drillHold));
        });
        QTRY_VERIFY(p.screen->statement());
        // Taps the line directly, because openLine() waits for the load to end, which cannot
        // happen while the answer is held.
        tapTableRow(p.table(), u"pnlLine-GROSS_REVENUE"_s);
        QVERIFY(closedWhileHeld(p.screen, drillHold));
    }
};

TABRO_TEST(PnlScreenTest)
#include "pnl_screen_test.moc"
