// The statement page: a statement handed in is shown without a request, the lines as a table
// on a wide page and as cards below, their status and explanation, the totals
// and the register-only entries, the only-open switch, and a failed first load with its retry.
#include "app_language.h"
#include "shown_texts.h"
#include "statements_fixture.h"
#include "test_main.h"

using namespace st;

namespace {
QJsonArray sampleLines() {
    return {line(u"l1"_s, "312840.00"),
            line(u"l2"_s, "0.00"),
            line(u"l3"_s, "-1450.50", "MATCHED",
                 {{"matchedBy", "AUTO"}, {"transaction", tx("t3", "Комиссии банка", "за март")},
                  {"hints", QJsonArray{hint("TRANSACTION", "t9", "Аренда")}}}),
            line(u"l4"_s, "-10.00", "OPEN",
                 {{"hints", QJsonArray{hint("TRANSACTION", "t1", "a"), hint("SUPPLIER", "sup1", "b"),
                                       hint("SETTLEMENT", "acq", "c", {{"amount", "5.00"}})}}}),
            line(u"l5"_s, "-20.00", "IGNORED", {{"ignoreReason", "дубль"}, {"matchedBy", QJsonValue()}})};
}

// The table's row of a line as the user sees it.
const TabroTableRow* rowOf(TabroTable* table, const QString& key) {
    for (int i = 0; i < table->rowCount(); ++i)
        if (table->row(i).key == key)
            return &table->row(i);
    return nullptr;
}
QStringList cellsOf(TabroTable* table, const QString& key) {
    const TabroTableRow* row = rowOf(table, key);
    return row ? row->cells : QStringList();
}
} // namespace

class StatementScreenTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aHandedInStatementIsShownWithoutARequest() {
        StatementPage page({kCreate}, 1280, statement(sampleLines(), {{"registerOnly", QJsonArray{tx("r1", "Хозтовары")}}}));
        QTRY_VERIFY(page.screen->showsTable());
        QCOMPARE(page.server().count("GET", statementPath()), 0);
        QCOMPARE(page.text(u"statementAccount"_s), u"Расчётный счёт"_s);
        TabroTable* table = page.screen->table();
        QCOMPARE(table->rowCount(), 5);
        QCOMPARE(table->params().columns.at(0).caption, u"№"_s);
        QCOMPARE(table->params().columns.at(5).caption, u"Чем объяснена"_s);
        QCOMPARE(cellsOf(table, u"line-l1"_s).mid(3, 2), (QStringList{u"312\u00a0840\u00a0₸"_s, QString()}));
        // Zero is money going out: it stands under the expense, as zero.
        QCOMPARE(cellsOf(table, u"line-l2"_s).mid(3, 2), (QStringList{QString(), u"0\u00a0₸"_s}));
        QCOMPARE(cellsOf(table, u"line-l3"_s).mid(3, 2), (QStringList{QString(), u"1\u00a0450,50\u00a0₸"_s}));
        QCOMPARE(cellsOf(table, u"line-l3"_s).at(5), u"Сопоставлена, сама при загрузке"_s);
        // The status is a badge in its tone, with what explains the line under it.
        const TabroTableRow* l3 = rowOf(table, u"line-l3"_s);
        QCOMPARE(l3->styles[5].badge, std::optional(TabroStatus::success));
        QCOMPARE(l3->styles[5].detail, u"04.03.2026, Комиссии банка, за март"_s);
        const StatementLineRow matched = statementLineRow(appStrings().accountant(), page.lineOf(u"l3"_s), 2, chosenBranchClock());
        QCOMPARE(matched.tone, TabroStatus::success);
        QCOMPARE(matched.explained, u"04.03.2026, Комиссии банка, за март"_s);
        // The hint count shows only while the line is open.
        QVERIFY(matched.hints.isEmpty());
        QCOMPARE(statementLineRow(appStrings().accountant(), page.lineOf(u"l4"_s), 3, chosenBranchClock()).hints, u"Может быть: 3"_s);
        QCOMPARE(cellsOf(table, u"line-l5"_s).at(5), u"Пропущена"_s);
        QVERIFY(page.shows(u"statementTotals"_s));
        QVERIFY(page.shows(u"registerOnly-r1"_s));
        QCOMPARE(page.find<QWidget>(u"total-bankOpening"_s)->findChild<SumCell*>()->text(), u"1\u00a0000\u00a0₸"_s);
    }

    // A line amount the money reader refuses shows as the server wrote it, on the side of its
    // sign, when loaded and again when a language change makes the rows anew.
    void anUnreadableAmountShowsAsItCameThroughALanguageChange() {
        const QByteArray digits37(37, '9');
        QJsonArray lines{line(u"l1"_s, "12.5e1"), line(u"l2"_s, digits37.constData()), line(u"l3"_s, "-1.2.3")};
        StatementPage page({kCreate}, 1280, statement(lines), true);
        QTRY_VERIFY(page.screen->showsTable());
        const auto check = [&] {
            TabroTable* table = page.screen->table();
            QCOMPARE(table->rowCount(), 3);
            QCOMPARE(cellsOf(table, u"line-l1"_s).mid(3, 2), (QStringList{tenge(u"12.5e1"_s), QString()}));
            QCOMPARE(cellsOf(table, u"line-l2"_s).mid(3, 2), (QStringList{tenge(QString::fromLatin1(digits37)), QString()}));
            QCOMPARE(cellsOf(table, u"line-l3"_s).mid(3, 2), (QStringList{QString(), tenge(u"1.2.3"_s)}));
        };
        check();
        setAppStrings(stringsFor(u"kk"_s));
        const auto back = qScopeGuard([] { setAppStrings(stringsFor(u"ru"_s)); });
        QEvent change(QEvent::LanguageChange);
        QCoreApplication::sendEvent(page.screen, &change);
        QCOMPARE(page.screen->findChild<TabroButton*>(u"statementOnlyOpen"_s)->params().label,
                 stringsFor(u"kk"_s).accountant().onlyOpen());
        check();
    }

    // A change of language re-words the head, the totals and the register-only entries in
    // place: the same widgets read as on a page made in that language.
    void wordsFollowALanguageChange() {
        const auto shownStatement = [] {
            return statement(sampleLines(),
                             {{"registerOnly", QJsonArray{tx("r1", "Хозтовары")}}, {"bankOpening", QJsonValue()}});
        };
        StatementPage shown({kCreate}, 1280, shownStatement());
        QTRY_VERIFY(shown.screen->showsTable());
        const QPointer<QWidget> totals = shown.find<QWidget>(u"statementTotals"_s);
        const QPointer<QWidget> head = shown.find<QWidget>(u"statementHead"_s);
        QVERIFY(totals && head);
        const auto back = switchAppLanguage(u"kk"_s);
        StatementPage made({kCreate}, 1280, shownStatement());
        QTRY_VERIFY(made.screen->showsTable());
        QVERIFY(totals && totals == shown.find<QWidget>(u"statementTotals"_s));
        QVERIFY(head && head == shown.find<QWidget>(u"statementHead"_s));
        QCOMPARE(shownTexts(shown.screen), shownTexts(made.screen));
        const AccountantTexts& kk = stringsFor(u"kk"_s).accountant();
        QVERIFY(shownTexts(shown.screen).contains(kk.noBankBalance()));
        QVERIFY(shownTexts(shown.screen).contains(kk.registerOnly()));
        QCOMPARE(shown.screen->table()->params().columns.at(5).caption, kk.lineExplained());
    }

    void withNothingOpenTheSwitchShowsNoLine() {
        QJsonArray lines{line(u"l1"_s, "5.00", "MATCHED"), line(u"l2"_s, "-5.00", "IGNORED")};
        StatementPage page({kCreate}, 1280,
                           statement(lines, {{"registerOnly", QJsonArray{tx("r1")}}, {"bankOpening", QJsonValue()},
                                             {"bankClosing", QJsonValue()}}));
        QTRY_VERIFY(page.screen->showsTable());
        page.press(u"statementOnlyOpen"_s);
        QVERIFY(page.screen->onlyOpen());
        QCOMPARE(page.screen->table()->rowCount(), 0);
        QVERIFY(page.shows(u"statementHead"_s));
        QVERIFY(page.shows(u"statementTotals"_s));
        QVERIFY(page.shows(u"registerOnly-r1"_s));
        // A file without the bank's balances: "банк не дал" on both bank rows.
        for (const QString& key : {u"bankOpening"_s, u"bankClosing"_s}) {
            auto* row = page.find<QWidget>(u"total-"_s + key);
            QVERIFY(row->findChild<QLabel*>(u"noBankBalance"_s));
            QCOMPARE(row->findChild<QLabel*>(u"noBankBalance"_s)->text(), u"банк не дал"_s);
        }
        QVERIFY(!page.find<QWidget>(u"total-registerOpening"_s)->findChild<QLabel*>(u"noBankBalance"_s));
        page.press(u"statementOnlyOpen"_s);
        QCOMPARE(page.screen->table()->rowCount(), 2);
    }

    // The lines form a table on a wide page, from 900 pixels of the page.
    void tableFromNineHundred_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("table");
        QTest::newRow("899") << 899 << false;
        QTest::newRow("900") << 900 << true;
    }
    void tableFromNineHundred() {
        QFETCH(int, width);
        QFETCH(bool, table);
        StatementPage page({kCreate}, 1280, statement(sampleLines()));
        QTRY_VERIFY(page.screen->showsTable());
        page.window->resize(width, 900);
        QTRY_COMPARE(page.screen->showsTable(), table);
        if (!table) {
            QCOMPARE(page.screen->cards()->rows().size(), size_t(5));
            QCOMPARE(page.screen->cards()->rows().front().key, u"line-l1"_s);
        }
    }

    // Beside the navigation the page's class decides, over the text scale; a resize within the
    // class keeps the lines' widgets.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        const auto [window, scale, wide, within] = widthClassRow();
        StatementPage page({kCreate}, 1280, statement(sampleLines()));
        page.showBeside(window, scale);
        QTRY_COMPARE(page.screen->width(), window.width() - kNavigationWidth);
        QTRY_COMPARE(page.screen->showsTable(), wide);
        const QPointer<QWidget> lines = wide ? static_cast<QWidget*>(page.screen->table()) : page.screen->cards();
        QVERIFY(lines);
        page.window->resize(within, window.height());
        QTRY_COMPARE(page.screen->width(), within - kNavigationWidth);
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.screen->showsTable(), wide);
        QVERIFY(lines);
        QCOMPARE(wide ? static_cast<QWidget*>(page.screen->table()) : page.screen->cards(), lines.data());
    }

    // The first load fails: the loading view shows the failure with a retry, which loads.
    void aFailedFirstLoadOffersARetry() {
        const QJsonObject shown = statement(sampleLines());
        StatementPage page({kCreate}, 1280, shown, true, [](FakeServer& s) {
            s.queue("GET", statementPath(), FakeResponse::error(500, "INTERNAL", "сбой"));
        });
        QTRY_VERIFY(page.shows(u"loadRetry"_s));
        QVERIFY(!page.screen->statement());
        QVERIFY(!page.message().has_value());
        page.press(u"loadRetry"_s);
        QTRY_VERIFY(page.screen->statement().has_value());
        QCOMPARE(page.server().count("GET", statementPath()), 2);
        QTRY_VERIFY(page.screen->showsTable());
    }

    // Closed while its statement is on the way: the answer lands on nothing.
    void closedWhileLoading() {
        FakeHold gate;
        StatementPage page({kCreate}, 1280, statement(sampleLines()), true, [&](FakeServer& s) {
            s.on("GET", statementPath(), FakeResponse::json(statement(sampleLines())).held(gate));
        });
        QVERIFY(page.server().waitForRequest("GET", statementPath()));
        delete page.screen.data();
        gate.release();
        QVERIFY(allAnswered(*page.c().api().client()));
    }
};

TABRO_TEST(StatementScreenTest)

#include "statement_screen_test.moc"
