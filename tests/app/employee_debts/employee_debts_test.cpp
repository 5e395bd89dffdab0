// The employee debts page against the fake server: the two reads in order and their failure
// over older lists, the table and the rows by the window's width, the cells as the server sent
// them, the offset buttons, the operations window's range and lines, and a page closed while a
// read or a send waits.
#include "app_language.h"
#include "debts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "async/spawn.h"
#include "format/display_forms.h"
#include "i18n/finance/employee_debts_texts.h"
#include "ui/common/load_failed.h"
#include "widgets/table.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QUrlQuery>

using namespace debts;

namespace {
// The no-break space that stands inside formatted amounts, both between the thousands and before
// the currency sign.
const QChar nb(0x00A0);
QString tg(QString text) {
    return text.replace(u' ', nb);
}
// Gives null when no visible widget has this name, so the tests use it both to reach the table and
// to ask whether the page stands in its wide form. rows() does the same for the narrow form.
TabroTable* table() {
    return qobject_cast<TabroTable*>(visibleNamed("edTable"));
}
EmployeeDebtRows* rows() {
    return qobject_cast<EmployeeDebtRows*>(visibleNamed("edRows"));
}
// The error view is looked for by type, and a hidden one does not count.
bool showsFailure(QWidget* root) {
    for (LoadFailed* failed : root->findChildren<LoadFailed*>())
        if (failed->isVisible())
            return true;
    return false;
}
} // namespace

// Each test builds its own page and fake server through DebtsPage. A test's routes are set after
// the standard ones and before the page is made, so the first load already meets them.
class EmployeeDebtsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // The surpluses are asked only after the debts answered; both land together.
    void readsOneAfterTheOther() {
        FakeHold gate;
        DebtsPage p({kManage}, 1200, [&gate](FakeServer& s) {
            s.on("GET", kDebts, FakeResponse::json(Obj{{"items", standardDebts()}}).held(gate));
        });
        // From here the debts request is known to be out and its answer held back.
        QVERIFY(gate.waitForRequest());
        // Anything the page had queued gets its turn first. Without this the zero below could
        // merely mean that the second request had not been sent yet.
        QVERIFY(queuedWorkDone());
        QCOMPARE(p.reads(kSurpluses), 0);
        QVERIFY(visibleNamed("edLoading"));
        gate.release();
        QVERIFY(p.loaded());
        QCOMPARE(p.reads(kSurpluses), 1);
        QVERIFY(p.screen->debts() && p.screen->surpluses());
        QVERIFY(visibleNamed("edDebts") && visibleNamed("edSurpluses"));
    }

    // Either read failing shows the load error in place of both cards, also over older lists,
    // and the retry loads again.
    void failedReadShowsTheError_data() {
        QTest::addColumn<QString>("failing");
        QTest::addColumn<bool>("loadedBefore");
        QTest::newRow("debts") << kDebts << false;
        QTest::newRow("surpluses") << kSurpluses << false;
        QTest::newRow("debts over older lists") << kDebts << true;
        QTest::newRow("surpluses over older lists") << kSurpluses << true;
    }
    void failedReadShowsTheError() {
        QFETCH(QString, failing);
        QFETCH(bool, loadedBefore);
        DebtsPage p({kManage}, 1200, [&](FakeServer& s) {
            if (!loadedBefore)
                s.on("GET", failing, FakeResponse::error(500, "INTERNAL"));
        });
        // loaded() also ends on a failed load, so it serves the rows that fail at once as well as
        // those that load first.
        QVERIFY(p.loaded());
        // The older lists are in place at this point. The route is then swapped for an error and
        // the load repeated, so the failure meets a page that already shows cards.
        if (loadedBefore) {
            QVERIFY(!p.screen->failed());
            p.server().on("GET", failing, FakeResponse::error(500, "INTERNAL"));
            awaitTask(p.screen->load());
        }
        QVERIFY(p.screen->failed());
        QTRY_VERIFY(showsFailure(p.window.get()));
        QVERIFY(!visibleNamed("edDebts"));
        QVERIFY(!visibleNamed("edSurpluses"));
        // Recording a debt does not depend on the lists, so its button stays while the error is
        // shown.
        QVERIFY(visibleNamed("edRecord"));
        // Sets the standard answers again over the failing one; the next load then clears the
        // failure and brings the cards back.
        debtRoutes(p.server());
        awaitTask(p.screen->load());
        QVERIFY(!p.screen->failed());
        QTRY_VERIFY(visibleNamed("edDebts"));
    }

    void tableFromTheWideWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("asTable");
        // The limit belongs to the table: exactly kWideWidthFrom gives the table, one pixel less
        // the rows.
        QTest::newRow("wide") << kWideWidthFrom << true;
        QTest::newRow("below wide") << kWideWidthFrom - 1 << false;
    }
    void tableFromTheWideWidth() {
        QFETCH(int, width);
        QFETCH(bool, asTable);
        DebtsPage p({kManage}, width);
        QVERIFY(p.loaded());
        QTRY_COMPARE(table() != nullptr, asTable);
        // Exactly one form is visible at a time, so the rows must be there when the table is not.
        QCOMPARE(rows() != nullptr, !asTable);
        // Crossing the width switches the form.
        p.window->resize(asTable ? kWideWidthFrom - 1 : kWideWidthFrom, 900);
        QTRY_COMPARE(table() != nullptr, !asTable);
    }

    // A new language words both cards where they stand, as a table or as painted rows: the same
    // parts, heads, lines, totals and buttons in the new words, nothing asked again.
    void aLanguageSwitchKeepsTheCards_data() { tableFromTheWideWidth_data(); }
    void aLanguageSwitchKeepsTheCards() {
        QFETCH(int, width);
        QFETCH(bool, asTable);
        // The cashier's debt of 10.00 makes the page offer the offset, whose button is one of the
        // captions checked below.
        DebtsPage p({kManage}, width, [](FakeServer& s) {
            s.on("GET", kSurpluses, items({surplus("s1", {{"employeeId", "e1"}, {"cashierDebt", "10.00"}})}));
        });
        QVERIFY(p.loaded());
        QTRY_VERIFY(asTable ? table() != nullptr : rows() != nullptr);
        // QPointer turns null when its widget is deleted. A rebuilt card is thus noticed even if
        // the new widget got the same address, which a raw pointer would hide.
        const QPointer<QWidget> list = asTable ? static_cast<QWidget*>(table()) : rows();
        const QPointer<QWidget> block = visibleNamed("edSurplus-s1");
        const QPointer<QWidget> keep = visibleNamed("edKeep-s1");
        QVERIFY(block && keep);
        // Counted after the load, so that any request made by the switch shows up as a difference
        // at the end.
        const qsizetype asked = p.f->server.requests().size();

        const auto russianAgain = switchAppLanguage(u"kk"_s);
        const EmployeeDebtTexts& kk = appStrings().employeeDebts();
        QVERIFY(list && list == (asTable ? static_cast<QWidget*>(table()) : rows()));
        QVERIFY(block && block == visibleNamed("edSurplus-s1") && keep && keep == visibleNamed("edKeep-s1"));
        // The forms carry their captions in different places: the table in its column heads, the
        // painted rows inside each subtitle.
        if (asTable)
            QCOMPARE(table()->params().columns.front().caption, kk.colEmployee());
        else
            QVERIFY(rows()->rows()[0].subtitle.startsWith(kk.colToWithhold()));
        QVERIFY(Hosted::textAnywhere("edTotals").startsWith(kk.colDebt()));
        QCOMPARE(qobject_cast<TabroButton*>(keep.data())->params().label, kk.keep());
        QCOMPARE(qobject_cast<TabroButton*>(visibleNamed("edOffset-s1"))->params().label, kk.offset());
        QCOMPARE(p.f->server.requests().size(), asked);
    }

    // A new theme re-colours both cards where they stand: the same parts, their lines in the new
    // theme's inks.
    void aThemeSwitchRecoloursTheCards() {
        // Starting from a stated light theme makes the switch to dark a real change whatever theme
        // ran before. The scope is made before the page, so it also outlives it.
        const KitScope scope({.theme = kitTheme(TabroBrightness::light)});
        DebtsPage p({kManage}, kWideWidthFrom, [](FakeServer& s) {
            s.on("GET", kSurpluses, items({surplus("s1", {{"employeeId", "e1"}, {"cashierDebt", "10.00"}})}));
        });
        QVERIFY(p.loaded());
        QTRY_VERIFY(table());
        const QPointer<QWidget> list = table();
        const QPointer<QWidget> totals = visibleNamed("edTotals");
        const QPointer<QWidget> block = visibleNamed("edSurplus-s1");
        QVERIFY(totals && block);

        scope.apply({.theme = kitTheme(TabroBrightness::dark)});
        QVERIFY(queuedWorkDone());
        // The same widgets have to survive the switch; equal colours on newly built cards would
        // not be enough.
        QVERIFY(list && list == table());
        QVERIFY(totals && totals == visibleNamed("edTotals") && block && block == visibleNamed("edSurplus-s1"));
        // The theme is asked after the switch, so this is the dark text colour, and a label that
        // kept its light palette fails here.
        QCOMPARE(totals->palette().color(QPalette::WindowText), TabroTheme::of().neutrals.text);
    }

    // Cells as the server sent them: the old mark, a row without an age, missing amounts and
    // totals; the rows keep the server's order and open the operations.
    void cellsInBothForms() {
        // The third debtor is written without debtRow, which would fill in the amounts. The second
        // has an age but no "old" member, which reads as not old.
        const QJsonArray list{debtRow("e1", "Даулет", "1500.00", "1234.50", {{"ageDays", 74}, {"old", true}}),
                              debtRow("e2", "Мадина", "300.50", "0.00", {{"ageDays", 5}}),
                              Obj{{"employeeId", "e3"}, {"name", "Тимур"}}};
        for (const int width : {1200, 700}) {
            DebtsPage p({kManage}, width, [&list](FakeServer& s) {
                s.on("GET", kDebts, FakeResponse::json(Obj{{"items", list}}));
            });
            QVERIFY(p.loaded());
            if (width > 1000) {
                TabroTable* t = table();
                QVERIFY(t);
                QCOMPARE(t->rowCount(), 3);
                QCOMPARE(t->row(0).key, u"edRow-e1"_s);
                // Zero kopecks are left out and others kept: 1500.00 shows as "1 500 ₸", 1234.50
                // as "1 234,50 ₸".
                QCOMPARE(t->row(0).cells,
                         (QStringList{"Даулет", tg("1 500 ₸"), tg("0 ₸"), tg("1 234,50 ₸"), "74 дн."}));
                // Column 4 is the age. An old debt gets the problem badge, a younger one a neutral
                // badge, and a row without an age neither text nor badge.
                QCOMPARE(t->row(0).styles[4].badge, std::optional(TabroStatus::problem));
                QCOMPARE(t->row(1).styles[4].badge, std::optional(TabroStatus::neutral));
                QCOMPARE(t->row(2).cells, (QStringList{"Тимур", "нет", "нет", "нет", ""}));
                QVERIFY(!t->row(2).styles[4].badge);
            } else {
                EmployeeDebtRows* r = rows();
                QVERIFY(r);
                QCOMPARE(r->rows().size(), 3);
                QCOMPARE(r->rows()[0].subtitle,
                         u"К удержанию: 0\u00A0₸ · Ждёт разбора: 1\u00A0234,50\u00A0₸ · 74 дн."_s);
                QCOMPARE(r->rows()[0].debt, tg("1 500 ₸"));
                QVERIFY(r->rows()[0].old);
                QVERIFY(!r->rows()[1].old);
                // A missing amount is worded as "нет", but a missing age drops its whole part, so
                // no separator is left at the end of the line.
                QCOMPARE(r->rows()[2].subtitle, u"К удержанию: нет · Ждёт разбора: нет"_s);
                QCOMPARE(r->rows()[1].key, u"edRow-e2"_s);
            }
            // The answer holds no totals. They show as zero although the rows carry debts, because
            // the page does not add the rows up.
            QCOMPARE(Hosted::textAnywhere("edTotals"),
                     u"Долг: 0\u00A0₸ · К удержанию: 0\u00A0₸ · Ждёт разбора: 0\u00A0₸"_s);
        }
    }

    // A long list words its rows as they are shown: a row scrolled to and tapped opens its own
    // debtor's operations, and every row reads as the server sent it.
    void aLongListTapsTheRowScrolledTo() {
        // Id, name, debt and age all follow from the index, so a mixed-up row is noticed: row 399
        // must have the debt 1000 + 399 = 1399.
        QJsonArray many;
        for (int i = 0; i < 400; ++i)
            many.append(Obj{{"employeeId", u"e%1"_s.arg(i)},
                            {"name", u"Сотрудник %1"_s.arg(i)},
                            {"debt", u"%1.00"_s.arg(1000 + i)},
                            {"toWithhold", "0.00"},
                            {"open", "10.00"},
                            {"ageDays", i}});
        DebtsPage p({kView}, 700, [&many](FakeServer& s) {
            s.on("GET", kDebts, FakeResponse::json(Obj{{"items", many}}));
            s.on("GET", kDebts + "/e399/operations", FakeResponse::json(Obj{{"opening", "0.00"}, {"closing", "0.00"}}));
        });
        QVERIFY(p.loaded());
        QTRY_VERIFY(rows());
        auto* scroll = qobject_cast<QScrollArea*>(visibleNamed("edScroll"));
        QVERIFY(scroll);
        // The scroll range is known only after the rows were laid out; setting the bar earlier
        // would leave it at the top.
        QTRY_VERIFY(scroll->verticalScrollBar()->maximum() > 0);
        scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum());
        EmployeeDebtRows* r = rows();
        // The rectangle is in the coordinates of the rows widget, as the click below needs it.
        const QRect last = r->rowRect(399);
        QVERIFY(!last.isEmpty());
        QTest::mouseClick(r, Qt::LeftButton, {}, last.center());
        QTRY_VERIFY(visibleNamed("edOperations"));
        // One request for exactly this path shows that the tap reached the last debtor and not the
        // row that stood there before scrolling.
        QCOMPARE(p.server().requests("GET", kDebts + "/e399/operations").size(), 1);
        QCOMPARE(r->rows().size(), 400);
        QCOMPARE(r->rows()[399].title, u"Сотрудник 399"_s);
        QCOMPARE(r->rows()[399].debt, tg("1 399 ₸"));
        QCOMPARE(r->rows()[399].subtitle, u"К удержанию: 0\u00A0₸ · Ждёт разбора: 10\u00A0₸ · 399 дн."_s);
        // Row 7 is far above the visible part by now and still gives its own key.
        QCOMPARE(r->rows()[7].key, u"edRow-e7"_s);
    }

    void emptyListsSayIt() {
        DebtsPage p({kView}, 1200, [](FakeServer& s) {
            // The answers are bare objects without a list, so the test also shows that a missing
            // list is treated as an empty one and not as a failure.
            s.on("GET", kDebts, FakeResponse::json(Obj{}));
            s.on("GET", kSurpluses, FakeResponse::json(Obj{}));
        });
        QVERIFY(p.loaded());
        QCOMPARE(Hosted::textAnywhere("edEmpty"), u"Долгов нет"_s);
        QCOMPARE(Hosted::textAnywhere("edNoSurpluses"), u"Излишков к разбору нет"_s);
        QCOMPARE(Hosted::textAnywhere("edTotals"),
                 u"Долг: 0\u00A0₸ · К удержанию: 0\u00A0₸ · Ждёт разбора: 0\u00A0₸"_s);
        // The view right alone offers no action.
        QVERIFY(!visibleNamed("edRecord"));
    }

    void signedAmounts_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("shown");
        // A negative amount is written with the minus sign U+2212, not with a hyphen, and the
        // figure after it carries no sign of its own.
        QTest::newRow("minus") << "-1500.00" << QString(QChar(0x2212)) + tg("1 500 ₸");
        QTest::newRow("plus") << "250.50" << tg("+250,50 ₸");
        // Zero counts as not negative and gets a plus.
        QTest::newRow("zero") << "0.00" << tg("+0 ₸");
    }
    void signedAmounts() {
        QFETCH(QString, amount);
        QFETCH(QString, shown);
        QCOMPARE(signedTenge(amount), shown);
    }

    // Offsets only for a cashier who is an employee with a debt above zero; keeping always.
    void offsetButtons_data() {
        QTest::addColumn<Obj>("more");
        QTest::addColumn<bool>("offers");
        QTest::newRow("debt above zero") << Obj{{"employeeId", "e1"}, {"cashierDebt", "10.00"}} << true;
        QTest::newRow("no employee") << Obj{{"cashierDebt", "10.00"}} << false;
        QTest::newRow("no debt") << Obj{{"employeeId", "e1"}} << false;
        QTest::newRow("zero debt") << Obj{{"employeeId", "e1"}, {"cashierDebt", "0.00"}} << false;
        QTest::newRow("negative debt") << Obj{{"employeeId", "e1"}, {"cashierDebt", "-5.00"}} << false;
    }
    void offsetButtons() {
        QFETCH(Obj, more);
        QFETCH(bool, offers);
        // The rule is checked twice: on the record through offersOffset, then on the page, where
        // the button has to follow it.
        QCOMPARE(offersOffset(TillSurplus::fromJson(surplus("s1", more))), offers);
        DebtsPage p({kManage}, 1200,
                    [&more](FakeServer& s) { s.on("GET", kSurpluses, items({surplus("s1", more)})); });
        QVERIFY(p.loaded());
        QCOMPARE(visibleNamed("edOffset-s1") != nullptr, offers);
        QVERIFY(visibleNamed("edKeep-s1"));
    }

    // A cashier without a debt row: the offset asks for nothing and opens nothing.
    void offsetWithoutADebtRowDoesNothing() {
        // The surplus names e9 with a debt of 10.00, which is enough for the button. The standard
        // debts hold only e1 and e2, so the press finds no row to settle.
        DebtsPage p({kManage}, 1200, [](FakeServer& s) {
            s.on("GET", kSurpluses, items({surplus("s9", {{"employeeId", "e9"}, {"cashierDebt", "10.00"}})}));
        });
        QVERIFY(p.loaded());
        Hosted::pressAnywhere("edOffset-s9");
        QVERIFY(queuedWorkDone());
        // No accounts were asked for and no dialog came up. Both are checked after the queued
        // work, so a late start of the action would be seen.
        QCOMPARE(p.reads(b + "/financial-accounts"), 0);
        QVERIFY(!visibleNamed("edResolveSave"));
    }

    void operationsRange_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("from");
        // The range goes three months back, and a day the month lacks runs over into the next one:
        // 31 May gives 31 February, which in 2026 is 3 March. It is not cut to 28 February.
        QTest::newRow("31 May") << QDate(2026, 5, 31) << "2026-03-03";
        // Three months back can cross the year, and a day that exists is kept.
        QTest::newRow("15 January") << QDate(2026, 1, 15) << "2025-10-15";
    }
    void operationsRange() {
        QFETCH(QDate, today);
        QFETCH(QString, from);
        QCOMPARE(ymd(operationsFrom(today)), from);
        // The clock is fixed before the page is made, so the request is built from the same day as
        // the expected dates.
        FixedFinanceDay day(QDateTime(today, QTime(12, 0)));
        DebtsPage p({kView}, 1200, [](FakeServer& s) {
            s.on("GET", kDebts + "/e1/operations",
                 FakeResponse::json(Obj{{"opening", "0.00"}, {"closing", "0.00"}}));
        });
        QVERIFY(p.loaded());
        // operations() lasts as long as its window is open. It is started on its own, because
        // awaiting it here would block before the window could be closed.
        spawn(p.screen->operations(u"e1"_s), u"test"_s);
        QTRY_VERIFY(visibleNamed("edOperations"));
        const QUrlQuery query(p.server().requests("GET", kDebts + "/e1/operations").last().query);
        QCOMPARE(query.queryItemValue("from"), from);
        QCOMPARE(query.queryItemValue("to"), ymd(today));
        // The request names no branch although one is chosen in the fixture, so the operations are
        // not narrowed to it.
        QVERIFY(!query.hasQueryItem("restaurantId"));
        // The view right closes the window only.
        QVERIFY(!visibleNamed("edResolveFromOps"));
        Hosted::pressAnywhere("edOperationsClose");
        QTRY_VERIFY(!visibleNamed("edOperations"));
    }

    // The lines: kinds by their labels or their codes, the second line from what is there, the
    // signed amounts; "Разобрать" goes on to the settling dialog.
    void operationLines() {
        // The answer leaves out the closing balance on purpose of the check below, where it must
        // read as "нет" and not as a zero.
        DebtsPage p({kManage}, 1200, [](FakeServer& s) {
            s.on("GET", kDebts + "/e1/operations",
                 FakeResponse::json(Obj{{"opening", "100.00"},
                                        {"items", QJsonArray{Obj{{"date", "2026-05-02"},
                                                                 {"kind", "SHORTAGE"},
                                                                 {"label", "Смена № 5"},
                                                                 {"restaurantName", "Абая"},
                                                                 {"amount", "1500.00"}},
                                                             Obj{{"date", "2026-05-03"},
                                                                 {"kind", "BONUS_OFFSET"},
                                                                 {"amount", "-250.50"}}}}}));
        });
        QVERIFY(p.loaded());
        spawn(p.screen->operations(u"e1"_s), u"test"_s);
        QTRY_VERIFY(visibleNamed("edOperations"));
        QWidget* ops = visibleNamed("edOperations");
        // Looks a part up inside one line of this window, because the part names repeat from line
        // to line. "?" stands for a label that is not there, which keeps it apart from a label
        // with an empty text.
        auto text = [ops](const QString& row, const QString& part) {
            QWidget* line = ops->findChild<QWidget*>(row);
            auto* label = line ? line->findChild<QLabel*>(part) : nullptr;
            return label ? label->text() : u"?"_s;
        };
        QCOMPARE(text("edOp-0", "edOpTitle"), u"02.05.2026 · Недостача смены кассы"_s);
        QCOMPARE(text("edOp-0", "edOpWhere"), u"Смена № 5 · Абая"_s);
        QCOMPARE(text("edOp-0", "edOpAmount"), tg("+1 500 ₸"));
        QCOMPARE(text("edOp-1", "edOpTitle"), u"03.05.2026 · BONUS_OFFSET"_s);
        // Neither label nor restaurant was sent. The label still exists and is empty; a missing
        // one would have given "?".
        QCOMPARE(text("edOp-1", "edOpWhere"), QString());
        QCOMPARE(text("edOp-1", "edOpAmount"), QString(QChar(0x2212)) + tg("250,50 ₸"));
        QCOMPARE(ops->findChild<QLabel*>("edOpening")->text(), u"Долг на начало: 100\u00A0₸"_s);
        QCOMPARE(ops->findChild<QLabel*>("edClosing")->text(), u"Долг на конец: нет"_s);
        Hosted::pressAnywhere("edResolveFromOps");
        // The settling dialog is waited for first and the end of the operations window after it,
        // since either may take a few turns of the event loop.
        QTRY_VERIFY(visibleNamed("edResolveSave"));
        QTRY_VERIFY(!visibleNamed("edOperations"));
        // Closes the settling dialog so that its action ends while the page still exists.
        Hosted::pressAnywhere("formCancel");
    }

    void closedWhileLoading() {
        FakeHold gate;
        DebtsPage p({kManage}, 1200,
                    [&gate](FakeServer& s) { s.on("GET", kSurpluses, items({}).held(gate)); });
        // The debts have answered and the second read is under way, so the deletion below falls
        // into the middle of load().
        QVERIFY(gate.waitForRequest());
        // The screen goes away while its window stays. The fixture holds it by QPointer, which
        // becomes null, so the page is not deleted a second time.
        delete p.screen.data();
        gate.release();
        // The held answer now reaches a load whose screen is gone. The client has to finish and
        // the queued work has to run, since a continuation that touched the deleted screen would
        // do so here.
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(queuedWorkDone());
    }

    void closedWhileSending() {
        FakeHold gate;
        DebtsPage p({kManage}, 1200, [&gate](FakeServer& s) {
            // Only the sending is held; the two reads answer at once, so the page is complete
            // before the dialog opens.
            s.on("POST", kSurpluses + "/s1/keep", FakeResponse::json(Obj{}).held(gate));
        });
        QVERIFY(p.loaded());
        QVERIFY(p.open(p.screen->keep(u"s1"_s), "edKeepSave"));
        // The reason is filled in before the press on save, and the wait for the held request then
        // proves that the dialog sent it.
        Hosted::typeAnywhere("edKeepReason", u"лишнее"_s);
        Hosted::pressAnywhere("edKeepSave");
        QVERIFY(gate.waitForRequest());
        // Both the page and the dialog's action are still waiting for the answer at this moment.
        delete p.screen.data();
        gate.release();
        QVERIFY(allAnswered(*p.c().api().client()));
        QVERIFY(queuedWorkDone());
        // The one read is that of the first load. After a successful send the closed page must not
        // ask for its lists again.
        QCOMPARE(p.reads(kDebts), 1);
    }
};

TABRO_TEST(EmployeeDebtsTest)
#include "employee_debts_test.moc"
