// The account register: what its loads ask the server, the period, kinds and search, what the
// page shows of an answer (totals, notes, table or cards, the cells), and a close mid-load.
#include "register_fixture.h"
#include "test_main.h"
#include "widgets/date_time_pickers.h"
#include "widgets/tabro_spinner.h"
#include "ui/common/page.h"
#include "ui/common/windows/floating_windows.h"

#include <QCalendarWidget>
#include <QCheckBox>

using namespace reg;

namespace {

// Drives a whole register page against a scripted fake server, checking both the requests it sends
// and what it then shows. RegisterLoadTest covers what is asked and which answer counts,
// RegisterViewTest how an answer is drawn. Loads are asynchronous, so a test waits with loaded()
// or a QTRY macro before it reads any state. Opening the page is itself the first load, which is
// why an action that reloads is awaited as load number two. Act names the user action of a
// whatALoadAsks row and travels through the table as an int.
enum class Act { none, kindsTicked, kindsEmptied, blankSearch };

QString query(const FakeRequest& r, const char* key) {
    return r.query.hasQueryItem(QLatin1String(key)) ? r.query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded)
                                                    : u"<none>"_s;
}

// Gives null while no visible check box has the name, so the tests also use it to wait for the
// kinds dialog to open or to go away.
QCheckBox* box(const QString& name) {
    return qobject_cast<QCheckBox*>(visibleNamed(name));
}

// Picks a day in the date picker the press opened.
void pickDay(RegisterPage& page, const QString& button, const QDate& day) {
    page.press(button);
    TabroDatePicker* picker = nullptr;
    // A closed picker lingers until deleted: the shown one is the new one.
    const auto shownPicker = [&page]() -> TabroDatePicker* {
        // The search goes through all descendants of the window, hidden ones included, hence the
        // check for visibility.
        for (TabroDatePicker* each : page.window->findChildren<TabroDatePicker*>())
            if (each->isVisible())
                return each;
        return nullptr;
    };
    // The assignment inside the condition is run again on each poll, so the picker is set as soon
    // as one shows.
    QTRY_VERIFY((picker = shownPicker()));
    // The last day offered is 15.03.2026, the same day on which the default period ends.
    QCOMPARE(picker->calendar()->minimumDate(), QDate(2021, 1, 1));
    QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 3, 15));
    // The signal is emitted directly in place of clicks in the calendar, so the day reaches the
    // page whatever month is displayed.
    Q_EMIT picker->done(day);
    // Waiting until the picker is gone keeps the next call from finding this one and answering it
    // a second time.
    QTRY_VERIFY(!shownPicker());
}

} // namespace

class RegisterLoadTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every test function and every data row. The expected labels are Russian texts,
    // so the language has to be set first.
    void init() { setAppStrings(stringsFor(u"ru"_qs)); }

    void whatALoadAsks_data() {
        QTest::addColumn<int>("act");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("q");
        QTest::newRow("the month so far") << int(Act::none) << u"Все операции"_qs << u"<none>"_qs << u"<none>"_qs;
        // The label keeps the order of ticking, EXPENSE and then CASH_OUT, while the request names
        // CASH_OUT first.
        QTest::newRow("kinds in ticking order")
            << int(Act::kindsTicked) << u"Расход, Изъятие"_qs << u"CASH_OUT,EXPENSE"_qs << u"<none>"_qs;
        // Saving a dialog with nothing ticked still reloads, but sends no kind parameter at all,
        // not an empty one.
        QTest::newRow("an emptied dialog saved")
            << int(Act::kindsEmptied) << u"Все операции"_qs << u"<none>"_qs << u"<none>"_qs;
        // Three spaces set off a load as any typing does, yet count as no search, so q is left
        // out.
        QTest::newRow("a search of spaces") << int(Act::blankSearch) << u"Все операции"_qs << u"<none>"_qs << u"<none>"_qs;
    }
    void whatALoadAsks() {
        QFETCH(int, act);
        QFETCH(QString, label);
        QFETCH(QString, kind);
        QFETCH(QString, q);
        RegisterPage page(kBoth, 1280);
        QVERIFY(page.loaded());
        if (act == int(Act::kindsTicked) || act == int(Act::kindsEmptied)) {
            page.press(u"registerKinds"_s);
            QTRY_VERIFY(box(u"kind-EXPENSE"_s));
            box(u"kind-EXPENSE"_s)->click();
            box(u"shiftKind-CASH_OUT"_s)->click();
            // The "all" button only clears the ticks inside the dialog; the page takes the choice
            // over when apply is pressed below.
            if (act == int(Act::kindsEmptied)) {
                pressControl(visibleNamed(u"kindsAll"_s));
                QVERIFY(!box(u"kind-EXPENSE"_s)->isChecked());
            }
            pressControl(visibleNamed(u"kindsApply"_s));
            // The count is awaited before loaded() is asked again, because the answer of the
            // opening load could otherwise satisfy that check too early.
            QTRY_COMPARE(page.loads().size(), 2);
        } else if (act == int(Act::blankSearch)) {
            page.type(u"registerSearch"_s, u"   "_s);
            QTRY_COMPARE(page.loads().size(), 2);
        }
        QVERIFY(page.loaded());
        QCOMPARE(page.buttonLabel(u"registerKinds"_s), label);
        // With Act::none this is the opening load itself; for the other rows it is the load the
        // action caused.
        const FakeRequest last = page.loads().last();
        QCOMPARE(query(last, "from"), u"2026-03-01"_s);
        QCOMPARE(query(last, "to"), u"2026-03-15"_s);
        QCOMPARE(query(last, "kind"), kind);
        QCOMPARE(query(last, "q"), q);
        QCOMPARE(page.buttonLabel(u"registerFrom"_s), u"С 01.03.2026"_s);
        QCOMPARE(page.buttonLabel(u"registerTo"_s), u"По 15.03.2026"_s);
    }

    void closingTheKindsDialogKeepsTheFilter() {
        RegisterPage page(kBoth, 1280);
        QVERIFY(page.loaded());
        page.press(u"registerKinds"_s);
        QTRY_VERIFY(box(u"kind-EXPENSE"_s));
        box(u"kind-EXPENSE"_s)->click();
        // The box is ticked but never applied, so Escape has to throw the tick away.
        QTest::keyClick(box(u"kind-EXPENSE"_s), Qt::Key_Escape);
        QTRY_VERIFY(!box(u"kind-EXPENSE"_s));
        // A load sent by mistake would have gone out and been answered by now, so a count of 1
        // really means that closing asked nothing.
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.loads().size(), 1);
        QVERIFY(page.screen->kinds().isEmpty());
    }

    void keystrokesWithinAPauseSendOneSearch() {
        RegisterPage page(kBoth, 1280);
        QVERIFY(page.loaded());
        // The pause before a search is 300 ms. Three keys pressed within it must end in a single
        // request for "abc".
        QCOMPARE(page.screen->searchTimer()->interval(), 300);
        auto* field = page.need<QLineEdit>(u"registerSearch"_s);
        QVERIFY(field);
        QTest::keyClick(field, 'a');
        QTest::keyClick(field, 'b');
        QTest::keyClick(field, 'c');
        QVERIFY(page.screen->searchTimer()->isActive());
        QTRY_COMPARE(page.loads().size(), 2);
        QVERIFY(page.loaded());
        // The count is checked once more after everything is answered; a late extra search for "a"
        // or "ab" would make it 3.
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.loads().size(), 2);
        QCOMPARE(query(page.loads().last(), "q"), u"abc"_s);
    }

    void anOlderSearchAnsweringLastIsDropped() {
        FakeHold older;
        RegisterPage page(kBoth, 1280, [&older](FakeServer& s) {
            // The two searches get separate routes by their q, so the older answer can be held
            // back while the newer one goes through.
            s.on("GET", registerPath() + "?q=old", FakeResponse::json(answer({entry(u"old"_s)})).held(older));
            s.on("GET", registerPath() + "?q=new", FakeResponse::json(answer({entry(u"new"_s)})));
        });
        QVERIFY(page.loaded());
        page.type(u"registerSearch"_s, u"old"_s);
        // The old search must have reached the server before the new text is typed. Otherwise both
        // edits could fall into one pause and only "new" would be sent.
        QVERIFY(older.waitForRequest());
        page.type(u"registerSearch"_s, u"new"_s);
        QTRY_VERIFY(page.screen->answer() && !page.screen->answer()->lines.isEmpty());
        // Released only now, the older answer arrives after the newer one. Once it is delivered,
        // the page's answer and its table must both still hold "new".
        older.release();
        QVERIFY(allAnswered(*page.c().api().client()));
        QCOMPARE(page.screen->answer()->lines.first().entryId, u"new"_s);
        QCOMPARE(page.screen->table()->lines().front().id, u"new"_s);
    }

    void periodEndsFollowEachOther() {
        FakeHold reload;
        RegisterPage page(kBoth, 1280);
        QVERIFY(page.loaded());
        // Set after the opening load, this holds back the reloads, so the page can be looked at
        // while it has no answer.
        page.server().on("GET", registerPath(), FakeResponse::json(answer({entry(u"e1"_s)})).held(reload));
        // A start after the end moves the end, an end before the start moves the start; the
        // answer is dropped meanwhile.
        pickDay(page, u"registerTo"_s, QDate(2026, 3, 5));
        QCOMPARE(page.screen->period().from, QDate(2026, 3, 1));
        // The period now ends on 05.03, and a start of 10.03 lies after that, so the end moves
        // along and both become 10.03.
        pickDay(page, u"registerFrom"_s, QDate(2026, 3, 10));
        QCOMPARE(page.screen->period().from, QDate(2026, 3, 10));
        QCOMPARE(page.screen->period().to, QDate(2026, 3, 10));
        // An end of 10.02 lies before the start of 10.03, so this time the start moves back and
        // both become 10.02.
        pickDay(page, u"registerTo"_s, QDate(2026, 2, 10));
        QCOMPARE(page.screen->period().from, QDate(2026, 2, 10));
        QCOMPARE(page.screen->period().to, QDate(2026, 2, 10));
        QCOMPARE(page.buttonLabel(u"registerFrom"_s), u"С 10.02.2026"_s);
        QVERIFY(reload.waitForRequest());
        QVERIFY(!page.screen->answer());
        QVERIFY(page.shows(u"registerLoading"_s));
        QVERIFY(!page.shows(u"registerTotals"_s));
        // Export and print need an answer to work on, so they stay disabled until the reload is
        // in.
        QVERIFY(!page.enabled(u"registerExcel"_s));
        QVERIFY(!page.enabled(u"registerPrint"_s));
        reload.release();
        QVERIFY(page.loaded());
        QVERIFY(allAnswered(*page.c().api().client()));
        QVERIFY(page.enabled(u"registerExcel"_s));
        QVERIFY(page.enabled(u"registerPrint"_s));
        // Several picks may have sent several loads; the last one must ask for the period as it
        // finally stands.
        QCOMPARE(query(page.loads().last(), "from"), u"2026-02-10"_s);
        QCOMPARE(query(page.loads().last(), "to"), u"2026-02-10"_s);
    }

    void aFailureShowsInPlaceThenASuccessReplacesIt() {
        RegisterPage page(kBoth, 1280, [](FakeServer& s) {
            // The queued error answers one request; after that the lasting route below takes over.
            // So the opening load fails and the reload succeeds.
            s.queue("GET", registerPath(), FakeResponse::error(500, u"INTERNAL"_s, u"База недоступна"_s));
            s.on("GET", registerPath(), FakeResponse::json(answer({entry(u"e1"_s)})));
        });
        // True after a failed load as well: it tells that loading has ended, not that it went
        // well.
        QVERIFY(page.loaded());
        QVERIFY(page.screen->loadError());
        QVERIFY(page.shows(u"registerError"_s));
        QVERIFY(!page.text(u"registerError"_s).isEmpty());
        QVERIFY(!page.shows(u"registerTotals"_s));
        QVERIFY(!page.shows(u"registerTable"_s));
        QVERIFY(!page.shows(u"registerLoading"_s));
        QVERIFY(!page.enabled(u"registerPrint"_s));
        // F5 on the page repeats the load, and the success has to clear the error as well as bring
        // back totals and table.
        QTest::keyClick(page.screen, Qt::Key_F5);
        QTRY_COMPARE(page.loads().size(), 2);
        QVERIFY(page.loaded());
        QVERIFY(!page.screen->loadError());
        QVERIFY(!page.shows(u"registerError"_s));
        QVERIFY(page.shows(u"registerTotals"_s));
        QVERIFY(page.shows(u"registerTable"_s));
    }

    void closedWhileItLoads() {
        FakeHold held;
        auto page = std::make_unique<RegisterPage>(kBoth, 1280, [&held](FakeServer& s) {
            s.on("GET", registerPath(), FakeResponse::json(answer({entry(u"e1"_s)})).held(held));
            // The account list is held along with the register, so two different answers are
            // outstanding when the screen goes.
            s.on("GET", b + "/financial-accounts", FakeResponse::json(QJsonObject{{"items", QJsonArray{}}}).held(held));
        });
        QVERIFY(held.waitForRequest());
        // A plain delete destroys the screen at once, before the answers are released. Their
        // handlers then run with no screen left and must not touch it.
        delete page->screen.data();
        held.release();
        QVERIFY(allAnswered(*page->c().api().client()));
        // The fixture's pointer is a guarded one that turns null when its object is destroyed, so
        // it can be asked after the delete.
        QVERIFY(!page->screen);
    }
};

class RegisterViewTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // "Shown" is how many lines the answer carries and "count" how many it claims for the period.
    // 2 of 5 gives the note above the list; 0 of 5 and 0 of 0 give two different empty texts; 2 of
    // 2 gives neither. An empty text in a row means that label must not be visible.
    void notesByShownAndAll_data() {
        QTest::addColumn<int>("shown");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("empty");
        QTest::newRow("some of more") << 2 << 5 << u"Показано 2 из 5. Остатки и итоги по всем операциям периода"_qs
                                      << QString();
        QTest::newRow("none of some") << 0 << 5 << QString()
                                      << u"Ничего не нашлось. Остатки и итоги по всем операциям периода"_qs;
        QTest::newRow("none at all") << 0 << 0 << QString() << u"За период операций нет"_qs;
        QTest::newRow("all") << 2 << 2 << QString() << QString();
    }
    void notesByShownAndAll() {
        QFETCH(int, shown);
        QFETCH(int, count);
        QFETCH(QString, note);
        QFETCH(QString, empty);
        QJsonArray lines;
        for (int i = 0; i < shown; ++i)
            lines.append(entry(u"e"_s + QString::number(i)));
        RegisterPage page(kBoth, 1280, [&](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer(lines, count))); });
        QVERIFY(page.loaded());
        // Totals belong to the whole period, so they are shown in every row, even with no lines.
        QVERIFY(page.shows(u"registerTotals"_s));
        // The separators are no-break spaces, U+00A0, both between the digit groups and before the
        // currency sign; a plain space would not compare equal.
        QCOMPARE(page.text(u"registerOpening"_s), u"1\u00a0000\u00a0₸"_s);
        QCOMPARE(page.text(u"registerChange"_s), u"-1\u00a0000\u00a0₸"_s);
        QCOMPARE(page.shows(u"registerShown"_s), !note.isEmpty());
        QCOMPARE(page.shows(u"registerEmpty"_s), !empty.isEmpty());
        if (!note.isEmpty())
            QCOMPARE(page.text(u"registerShown"_s), note);
        if (!empty.isEmpty())
            QCOMPARE(page.text(u"registerEmpty"_s), empty);
        QCOMPARE(page.shows(u"registerTable"_s), shown > 0);
    }

    // A table on a wide page, from 900 pixels of the page; cards below.
    void tableFromNineHundredPixelsOfText() {
        RegisterPage page(kBoth, 1280,
                          [](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({entry(u"e1"_s)}))); });
        QVERIFY(page.loaded());
        const int edge = kWideWidthFrom;
        // One pixel below the edge gives cards, and the edge itself already gives the table, so
        // the limit is inclusive.
        page.window->resize(edge - 1, 900);
        QTRY_VERIFY(page.shows(u"registerCards"_s));
        QVERIFY(!page.shows(u"registerTable"_s));
        QCOMPARE(page.screen->cards()->lines().size(), size_t(1));
        page.window->resize(edge, 900);
        QTRY_VERIFY(page.shows(u"registerTable"_s));
        QVERIFY(!page.shows(u"registerCards"_s));
        QCOMPARE(page.screen->table()->lines().size(), size_t(1));
    }

    // Beside the navigation the page's class decides, over the text scale; a resize within the
    // class keeps the form and the quick entry.
    void theFormFollowsThePagesWidthClass_data() { widthClassRows(); }
    void theFormFollowsThePagesWidthClass() {
        // A row holds the window size, the text scale, the form expected, and a second window
        // width that stays in the same class.
        const auto [window, scale, wide, within] = widthClassRow();
        RegisterPage page(kBoth, 1280,
                          [](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({entry(u"e1"_s)}))); });
        QVERIFY(page.loaded());
        page.showBeside(window, scale);
        // The page gets only what the navigation leaves of the window, and its width class is
        // judged by that remainder.
        QTRY_COMPARE(page.screen->width(), window.width() - kNavigationWidth);
        const QString shown = wide ? u"registerTable"_s : u"registerCards"_s;
        QTRY_VERIFY(page.shows(shown));
        QCOMPARE(page.screen->wide(), wide);
        // A guarded pointer turns null if its widget is destroyed, so a rebuild during the resize
        // shows up below even if the new widget looks the same.
        const QPointer<QWidget> list = page.need(shown);
        const QPointer<QWidget> quick = page.screen->findChild<RegisterQuickEntry*>();
        QVERIFY(quick);
        page.window->resize(within, window.height());
        QTRY_COMPARE(page.screen->width(), within - kNavigationWidth);
        // Lets deferred work run first; a rebuild that was merely queued would otherwise go
        // unnoticed.
        QVERIFY(queuedWorkDone());
        QCOMPARE(page.screen->wide(), wide);
        QVERIFY(list && quick);
        QVERIFY(page.shows(shown));
        QCOMPARE(page.find<QWidget>(shown), list.data());
        // QCOMPARE wants the same type on both sides, hence the cast to QWidget.
        QCOMPARE(static_cast<QWidget*>(page.screen->findChild<RegisterQuickEntry*>()), quick.data());
    }

    void cellsOfAnEntry() {
        // The members given here are laid over the fixture's basic entry. Amount and balance are
        // both negative, and the change has a "before" but no "after".
        const QJsonObject e = entry(
            u"e1"_s, {{"amount", "-1500.00"},
                      {"balanceAfter", "-200.00"},
                      {"occurredAt", "2026-03-09"},
                      {"postedAt", "2026-03-10T05:00:00Z"},
                      {"status", "REVERSED"},
                      {"number", 7},
                      {"comment", "Аренда <склада>"},
                      {"category", QJsonObject{{"entityId", "c1"}, {"name", "Аренда"}}},
                      {"changed", QJsonObject{{"byName", "Ерлан"}, {"at", "2026-03-11T04:00:00Z"}, {"before", "Закуп"}}}});
        const QJsonObject plain = entry(u"e2"_s, {{"amount", "250.50"}, {"kind", "SHIFT"}, {"shiftKind", "CASH_OUT"},
                                                  {"cashOperationType", "Инкассация"}});
        RegisterPage page(kBoth, 1280,
                          [&](FakeServer& s) { s.on("GET", registerPath(), FakeResponse::json(answer({e, plain}))); });
        QVERIFY(page.loaded());
        const RegisterLine& l = page.screen->table()->lines().front();
        // The sign picks the column: -1500.00 leaves "in" empty and goes to "out" without its
        // minus, while signedAmount keeps the minus for the card.
        QCOMPARE(l.in, QString());
        QCOMPARE(l.out, u"1\u00a0500\u00a0₸"_s);
        QCOMPARE(l.signedAmount, u"-1\u00a0500\u00a0₸"_s);
        QCOMPARE(l.date, u"09.03.2026"_s);
        QCOMPARE(l.posted, u"проведено 10.03.2026"_s);
        QCOMPARE(l.kind, u"Расход, № 7"_s);
        QVERIFY(l.reversed);
        // The missing "after" is shown as empty quotes, and the sentence is still built.
        QCOMPARE(l.changed, u"Статья изменена 11.03.2026, Ерлан: была «Закуп», стала «»"_s);
        QCOMPARE(l.balance, u"-200\u00a0₸"_s);
        const RegisterLine& other = page.screen->table()->lines().back();
        // For a SHIFT entry the word comes from shiftKind, followed by the cash operation's own
        // name.
        QCOMPARE(other.kind, u"Изъятие: Инкассация"_s);
        // A fraction is kept and written with a comma, 250.50 as "250,50", while -1500.00 above
        // loses its zeros.
        QCOMPARE(other.in, u"250,50\u00a0₸"_s);
        QCOMPARE(other.posted, QString());
        QCOMPARE(other.changed, QString());
        RegisterList* table = page.screen->table();
        // The list reports where it places each part of a line, and an empty rectangle means that
        // the line has no such part.
        QVERIFY(!table->partRect(u"line-e1"_s, u"reversed"_s).isEmpty());
        QVERIFY(!table->partRect(u"line-e1"_s, u"changed"_s).isEmpty());
        QVERIFY(!table->partRect(u"line-e1"_s, u"posted"_s).isEmpty());
        QVERIFY(table->partRect(u"line-e2"_s, u"reversed"_s).isEmpty());
        QVERIFY(table->partRect(u"line-e1"_s, u"in"_s).isEmpty());
        QVERIFY(!table->partRect(u"line-e1"_s, u"out"_s).isEmpty());

        // On its card the amount keeps its sign, in the problem tone.
        page.window->resize(600, 900);
        QTRY_VERIFY(page.shows(u"registerCards"_s));
        RegisterList* cards = page.screen->cards();
        // The cards need a real width before their parts can be measured and the picture scaled.
        QTRY_VERIFY(cards->width() > 0);
        const QRect amount = cards->partRect(u"line-e1"_s, u"amount"_s);
        QVERIFY(!amount.isEmpty());
        const QImage picture = cards->grab().toImage();
        const QColor problem = TabroTheme::of(cards).problem.foreground;
        bool toned = false;
        for (int y = amount.top(); y <= amount.bottom() && !toned; ++y)
            for (int x = amount.left(); x <= amount.right() && !toned; ++x)
            {
                // The grab is in device pixels and the rectangle in logical ones, so each point is
                // scaled. At a ratio of 2, a list 600 wide gives a picture 1200 wide, and x = 100
                // is looked up at 200.
                const QColor seen = picture.pixelColor(x * picture.width() / cards->width(),
                                                       y * picture.height() / cards->height());
                // Smoothed glyph edges blend with the background, so a pixel counts when its three
                // channel differences add up to less than 40. One such pixel is enough.
                toned = std::abs(seen.red() - problem.red()) + std::abs(seen.green() - problem.green()) +
                            std::abs(seen.blue() - problem.blue()) <
                        40;
            }
        QVERIFY(toned);
        QVERIFY(!cards->partRect(u"line-e1"_s, u"reversed"_s).isEmpty());
        QVERIFY(cards->partRect(u"line-e2"_s, u"side"_s).isEmpty());
    }

    void statementsOnlyForABankAccount() {
        {
            // The inner block destroys this page before the second one is built, so the two never
            // exist together.
            RegisterPage page(kBoth, 1280);
            QVERIFY(page.loaded());
            QVERIFY(page.shows(u"registerStatements"_s));
            page.press(u"registerStatements"_s);
            QTRY_VERIFY(visibleNamed(u"statementsScreen"_s));
            closeWindowOf(visibleNamed(u"statementsScreen"_s));
            // Closing the statements window makes the register load again, which is the second
            // load.
            QTRY_COMPARE(page.loads().size(), 2);
            QVERIFY(page.loaded());
        }
        // The same page for an account of type SAFE must not offer the statements button.
        RegisterPage page(kBoth, 1280, {}, account("s1", "SAFE", "500.00"));
        QVERIFY(page.loaded());
        QVERIFY(!page.shows(u"registerStatements"_s));
    }
};

TABRO_TEST(RegisterLoadTest)
TABRO_TEST(RegisterViewTest)

#include "account_register_test.moc"
