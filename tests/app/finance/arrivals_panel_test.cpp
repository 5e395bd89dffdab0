// The arrivals panel against the fake server: the amounts' rules as one table, the day table
// wide and narrow, the settlement's body (the arrival day at noon in the branch's zone), the
// remembered default category whose save fails after the settlement went through, a panel
// destroyed by its own reload while posting, and the range picker's first range.
#include "accounts_fixture.h"
#include "kit_test_theme.h"
#include "test_main.h"

#include "state/common/record_answers.h"
#include "widgets/date_range_picker.h"

#include <QCalendarWidget>
#include <QCheckBox>
#include <QLineEdit>

using namespace acc;

namespace {
using Obj = QJsonObject;

// Pinning today at 15 March makes the dates exact: the seven days ending on it give the period
// 2026-03-09 to 2026-03-15 that settlementBody() expects.
const QDateTime kNow(QDate(2026, 3, 15), QTime(10, 0));

// Ids count from b1, so a panel built with one bank has b1 as its only choice, and
// settlementBody() expects that id in the request.
QList<QJsonObject> banks(int n) {
    QList<QJsonObject> out;
    for (int i = 1; i <= n; ++i)
        out << account(QByteArray("b" + QByteArray::number(i)).constData(), "BANK", "1.00");
    return out;
}

// Owns the fixture, the fake server and one panel. The panel is held by QPointer because
// destroyedByItsOwnReload() deletes it while the window lives on; the pointer then reads null
// instead of dangling.
struct PanelWindow : Hosted {
    QPointer<ArrivalsPanel> panel;
    int reloads = 0;
    // Read when the panel asks for a reload, not when the window is built, so a test may replace
    // it at any time before it posts.
    std::function<QCoro::Task<void>()> reload = [] { return doneTask(); };
    PanelWindow(int bankCount, const std::function<void(FakeServer&)>& routes = {},
                const QStringList& networkRights = {}, int width = 900)
        : Hosted(accountsFixture(kBoth, networkRights)) {
        // Routes go in before the panel exists, so that whatever it requests on construction
        // already meets them. The check is needed because calling an empty std::function throws.
        if (routes)
            routes(f->server);
        panel =
            new ArrivalsPanel(*f->controller,
                              ArrivalsPanelParams{.account = MoneyAccount::fromJson(
                                                      account("ac1", "ACQUIRING_CLEARING", "10000.00")),
                                                  .bankAccounts = recordsOf<MoneyAccount>(banks(bankCount)),
                                                  .onReload = [this]() -> QCoro::Task<void> {
                                                      // This lambda has no co_await, so it is a plain
                                                      // function: the count rises the moment the panel
                                                      // calls it, even if the task it returns is still
                                                      // held or never finishes.
                                                      ++reloads;
                                                      return reload();
                                                  }},
                              window.get());
        layout->addWidget(panel);
        showAt(width);
    }
    // True only once an answer was read, so a test of a failing load has to wait on error()
    // instead. Categories are not covered; tests that need them wait for categories() separately.
    bool loaded() {
        return tabroWaitFor([this] { return panel->data().has_value() && !panel->loading(); }, 30000);
    }
    void set(const QString& name, const QString& text) { need<QLineEdit>(name)->setText(text); }
    // A hidden label reads as an empty string, so one comparison checks both visibility and text:
    // expecting an empty text also accepts a label that is not shown.
    QString label(const QString& name) const { return shows(name) ? need<QLabel>(name)->text() : QString(); }
};
} // namespace

// The test functions share no state: each fixes the day first and then builds its own window, so
// the panel sees the fixed date from its construction on.
class ArrivalsPanelTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { kitTestTheme(); }

    // Each row types two amounts over a transit of 10000.00. The commission is closed minus
    // received, what is left is 10000.00 minus closed, and the last two columns say whether the
    // category is asked for and whether posting is allowed.
    void amounts_data() {
        QTest::addColumn<int>("bankCount");
        QTest::addColumn<QString>("close");
        QTest::addColumn<QString>("received");
        QTest::addColumn<QString>("commission");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("leftAfter");
        QTest::addColumn<bool>("category");
        QTest::addColumn<bool>("postable");
        // Stands for a label that is hidden, as label() returns the same empty string for it.
        const QString none;
        // 10000 - 10000 gives a commission of 0.00, which is still shown but asks for no category.
        // Nothing remains in transit, and that line is hidden rather than shown as zero.
        QTest::newRow("all of it arrived") << 1 << "10000" << "10000" << u"Комиссия банка: "_s + tenge(u"0.00"_s)
                                           << none << none << false << true;
        // 12000 - 11000 still gives a commission of 1000.00 with its category, but 12000 exceeds
        // the 10000.00 in transit, so the limit is named, the remainder is hidden and posting is
        // barred.
        QTest::newRow("more than the suggestion")
            << 1 << "12000" << "11000" << u"Комиссия банка: "_s + tenge(u"1000.00"_s)
            << u"За эти дни в пути "_s + tenge(u"10000.00"_s) + u": больше закрыть нельзя"_s << none << true << false;
        // With two banks none is chosen beforehand. The limit message then stays away, while the
        // commission is worked out as before and posting remains barred.
        QTest::newRow("the same without a bank chosen")
            << 2 << "12000" << "11000" << u"Комиссия банка: "_s + tenge(u"1000.00"_s) << none << none << true << false;
        // 5000 - 6000 would be negative, so no commission is shown. The remainder is hidden too,
        // although 5000 alone would fit the transit.
        QTest::newRow("received more than closed")
            << 1 << "5000" << "6000" << none << u"Пришло больше, чем закрываем из пути"_s << none << false << false;
        // The comma is read as a decimal separator: 4000 - 3900.5 = 99.50, and 10000 - 4000 leaves
        // 6000.00. Posting is allowed though the test picks no category.
        QTest::newRow("part of the transit")
            << 1 << "4000" << "3900,5" << u"Комиссия банка: "_s + tenge(u"99.50"_s) << none
            << u"После проведения в пути за эти дни останется "_s + tenge(u"6000.00"_s) << true << true;
        // An empty received field is not zero: read as zero it would show a commission of 4000.00.
        // The remainder depends on the closed amount alone, so it still appears.
        QTest::newRow("nothing received yet") << 1 << "4000" << "" << none << none
                                              << u"После проведения в пути за эти дни останется "_s + tenge(u"6000.00"_s)
                                              << false << false;
        // The number is far above the transit, yet no limit message appears: an amount too long to
        // be read counts as not entered.
        QTest::newRow("thirteen digits read as nothing") << 1 << "1234567890123" << "1" << none << none << none
                                                         << false << false;
        // Zero is a readable amount, unlike the row above, so both 0.00 and the untouched 10000.00
        // are shown; only posting is barred, without a message.
        QTest::newRow("zero closed") << 1 << "0" << "0" << u"Комиссия банка: "_s + tenge(u"0.00"_s) << none
                                     << u"После проведения в пути за эти дни останется "_s + tenge(u"10000.00"_s)
                                     << false << false;
    }
    void amounts() {
        QFETCH(int, bankCount);
        QFETCH(QString, close);
        QFETCH(QString, received);
        QFETCH(QString, commission);
        QFETCH(QString, problem);
        QFETCH(QString, leftAfter);
        QFETCH(bool, category);
        QFETCH(bool, postable);
        FixedFinanceDay day(kNow);
        PanelWindow w(bankCount);
        QVERIFY(w.loaded());
        // Categories can arrive after the arrivals themselves, and the category row's visibility
        // is compared below.
        QTRY_VERIFY(!w.panel->categories().isEmpty());
        QCOMPARE(w.need<QLineEdit>("arrivalsClose")->text(), u"10 000"_s);
        // A single bank is chosen by the panel itself; with two the choice is left open.
        QCOMPARE(w.panel->bankId().has_value(), bankCount == 1);
        w.set("arrivalsClose", close);
        w.set("arrivalsReceived", received);
        // These comparisons do not wait, so the panel has to bring its labels and button up to
        // date while the text change is being handled.
        QCOMPARE(w.label("arrivalsCommission"), commission);
        QCOMPARE(w.label("arrivalsError"), problem);
        QCOMPARE(w.label("arrivalsLeftAfter"), leftAfter);
        QCOMPARE(w.shows("arrivalsCommissionCategory"), category);
        QCOMPARE(w.enabled("arrivalsPost"), postable);
    }

    // The days' cells: null amounts, an odd day text, a late expected day; the layout by width.
    void dayTable() {
        FixedFinanceDay day(kNow);
        // Both windows below use this answer, so only the width differs between them. The second
        // day has an unreadable date, a null amount and no other members.
        const auto routes = [](FakeServer& s) {
            s.on("GET", b + "/financial-accounts/ac1/arrivals",
                 FakeResponse::json(Obj{{"days", QJsonArray{Obj{{"day", "2026-03-10"}, {"amount", "100.00"}, {"settled", QJsonValue()},
                                                                {"left", "100.00"}, {"expectedOn", "2026-03-12"}, {"late", true}},
                                                            Obj{{"day", "10 марта"}, {"amount", QJsonValue()}}}},
                                        {"suggested", "100.00"}, {"late", "100.00"}, {"closed", true}}));
        };
        {
            // 480 is the narrowest width that still gets the wide layout; the second window takes
            // 479, one pixel less, and must be narrow.
            PanelWindow w(1, routes, {}, 480);
            QVERIFY(w.loaded());
            const std::vector<ArrivalDays::Row>& rows = w.panel->days()->rows();
            QCOMPARE(rows.size(), size_t(2));
            // The key keeps the day as the server wrote it, while the label shortens it to 10.03.
            // A day that is no date, such as the second row's, is shown unchanged.
            QCOMPARE(rows[0].key, u"arrivalDay-2026-03-10"_s);
            QCOMPARE(rows[0].label.day, u"10.03"_s);
            QCOMPARE(rows[0].label.expected, u"ждали 12.03, опаздывает"_s);
            QVERIFY(rows[0].label.late);
            QCOMPARE(rows[0].settled, u"нет"_s);
            QCOMPARE(rows[1].label.day, u"10 марта"_s);
            QCOMPARE(rows[1].amount, u"нет"_s);
            QVERIFY(w.shows("transitClosed"));
            QCOMPARE(w.label("arrivalsLate"), u"Опаздывает: "_s + tenge(u"100.00"_s));
            // The figure comes from the arrivals answer, not from the account, whose balance in
            // this window is 10000.00.
            QCOMPARE(w.label("arrivalsLeft"), u"В пути "_s + tenge(u"100.00"_s));
            QTRY_VERIFY(w.panel->days()->width() >= 480);
            QVERIFY(w.panel->days()->wide());
            // Typing an amount leaves the days as they stand: not laid out or painted anew.
            QTRY_VERIFY(w.panel->days()->lastPainted().first >= 0);
            // Copied by value before typing, so the comparison below is against the earlier paint
            // and not against itself.
            const std::pair<int, int> painted = w.panel->days()->lastPainted();
            w.set(u"arrivalsReceived"_s, u"50"_s);
            w.set(u"arrivalsReceived"_s, u"50,5"_s);
            QCOMPARE(w.panel->days()->lastPainted(), painted);
            QCOMPARE(w.panel->days()->rows().size(), size_t(2));
        }
        {
            PanelWindow w(1, routes, {}, 479);
            QVERIFY(w.loaded());
            QTRY_VERIFY(w.panel->days()->width() > 0);
            QVERIFY(!w.panel->days()->wide());
        }
    }

    // Waits on error(), as loaded() needs data that never comes here. The failure uses the same
    // label as the amounts' problems, and the loading sign and day table must both give way to it.
    void failedLoadShowsTheError() {
        FixedFinanceDay day(kNow);
        PanelWindow w(1, [](FakeServer& s) {
            s.on("GET", b + "/financial-accounts/ac1/arrivals", FakeResponse::error(500, "INTERNAL_ERROR", "Сбой выписки"));
        });
        QTRY_VERIFY(w.panel->error().has_value());
        QVERIFY(w.shows("arrivalsError"));
        QVERIFY(!w.shows("arrivalsLoading"));
        QVERIFY(!w.shows("arrivalDays"));
        QVERIFY(!w.enabled("arrivalsPost"));
    }

    // The request's members: the arrival day at 12:00 in the branch's zone unless it is today,
    // a document only when it has text, the category only for a commission.
    void settlementBody_data() {
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QDate>("arrivedOn");
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("received");
        // Holds just the members that vary; settlementBody() adds them to the ones common to all
        // rows.
        QTest::addColumn<Obj>("extra");
        const Obj base;
        // 15 March is the fixed today, so no occurredAt is expected. A document of spaces counts
        // as none, and 10000 - 9850 gives the commission of 150.00.
        QTest::newRow("today, no document") << "UTC+05:00" << QDate(2026, 3, 15) << "   " << "9850"
                                            << Obj{{"commission", "150.00"}, {"commissionCategoryId", "c1"}};
        // Noon at UTC+5 is 07:00 in UTC; the next row's UTC+6 gives 06:00 for the same day. The
        // document loses its outer spaces.
        QTest::newRow("earlier day, UTC+5")
            << "UTC+05:00" << QDate(2026, 3, 13) << " п/п 7 " << "9850"
            << Obj{{"commission", "150.00"}, {"commissionCategoryId", "c1"}, {"documentRef", "п/п 7"},
                   {"occurredAt", "2026-03-13T07:00:00.000Z"}};
        QTest::newRow("earlier day, UTC+6")
            << "UTC+06:00" << QDate(2026, 3, 13) << "" << "9850"
            << Obj{{"commission", "150.00"}, {"commissionCategoryId", "c1"}, {"occurredAt", "2026-03-13T06:00:00.000Z"}};
        // A zero commission is still sent as 0.00, but the category is left out even though the
        // test has chosen one beforehand.
        QTest::newRow("no commission, no category") << "UTC+05:00" << QDate(2026, 3, 15) << "" << "10000"
                                                    << Obj{{"commission", "0.00"}};
    }
    void settlementBody() {
        QFETCH(QString, zone);
        QFETCH(QDate, arrivedOn);
        QFETCH(QString, document);
        QFETCH(QString, received);
        QFETCH(Obj, extra);
        FixedFinanceDay day(kNow, zone);
        PanelWindow w(1, [](FakeServer& s) {
            s.on("POST", b + "/financial-transactions/settlements", FakeResponse::json(Obj{{"id", "st1"}}));
        });
        QVERIFY(w.loaded());
        QTRY_VERIFY(!w.panel->categories().isEmpty());
        // 9000 leaves a commission of 1000.00, which brings up the category field so that it can
        // be set. The row's own amount follows, and with 10000 the field is no longer needed.
        w.set("arrivalsReceived", u"9000"_s);
        QVERIFY(w.shows("arrivalsCommissionCategory"));
        // No network default: the first entry leaves the choice to the server.
        QCOMPARE(w.need<TabroSelect>("arrivalsCommissionCategory")->combo()->itemText(0), u"По умолчанию для сети"_s);
        Hosted::chooseIn(w.need<TabroSelect>("arrivalsCommissionCategory"), u"Комиссии банка"_s);
        w.set("arrivalsReceived", received);
        w.set("arrivalsDocument", document);
        w.panel->setArrivedOn(arrivedOn);
        w.press("arrivalsPost");
        QTRY_COMPARE(w.bodiesTo("/settlements").size(), 1);
        // The gross is the prefilled closing amount, never touched here, sent with two decimals.
        Obj body{{"clearingAccountId", "ac1"}, {"bankAccountId", "b1"}, {"gross", "10000.00"},
                 {"periodFrom", "2026-03-09"}, {"periodTo", "2026-03-15"}};
        for (auto it = extra.begin(); it != extra.end(); ++it)
            body.insert(it.key(), it.value());
        // Whole objects are compared, so a member that should have been left out fails the row
        // just as a wrong value does.
        QCOMPARE(w.bodiesTo("/settlements").first(), body);
        QTRY_COMPARE(w.reloads, 1);
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Зачисление проведено"_s);
        // A posted document must not stay in the field, where it would go along with the next
        // settlement.
        QCOMPARE(w.need<QLineEdit>("arrivalsDocument")->text(), QString());
    }

    // The settlement went through but the default could not be saved: the posting is told and
    // the page reloads all the same; the failure shows and the wish to remember stays.
    void rememberedDefaultFails() {
        FixedFinanceDay day(kNow);
        // The last argument grants the network right; without it the box for remembering is not
        // offered, as rememberNeedsNetworkSettings() shows.
        PanelWindow w(
            1,
            [](FakeServer& s) {
                s.on("POST", b + "/financial-transactions/settlements", FakeResponse::json(Obj{{"id", "st1"}}));
                s.on("PATCH", b + "/company-settings", FakeResponse::error(500, "INTERNAL_ERROR", "Настройки не сохранились"));
            },
            {u"network.settings"_s});
        QVERIFY(w.loaded());
        QTRY_VERIFY(!w.panel->categories().isEmpty());
        w.set("arrivalsReceived", u"9900"_s);
        // 10000 - 9900 leaves a commission, but as long as no category is picked there is nothing
        // to remember.
        QVERIFY(!w.shows("arrivalsRemember"));
        Hosted::chooseIn(w.need<TabroSelect>("arrivalsCommissionCategory"), u"Эквайринг"_s);
        QVERIFY(w.shows("arrivalsRemember"));
        w.need<QCheckBox>("arrivalsRemember")->setChecked(true);
        QVERIFY(w.panel->remember());
        w.press("arrivalsPost");
        QTRY_COMPARE(w.reloads, 1);
        QCOMPARE(w.bodiesTo("/settlements").size(), 1);
        // The default that is sent is the category picked above, c7, and nothing else of the
        // settings.
        QCOMPARE(w.bodiesTo("/company-settings").first(), (Obj{{"settlementCommissionCategoryId", "c7"}}));
        QVERIFY(w.panel->remember());
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Зачисление проведено"_s);
        QVERIFY(w.label("arrivalsError").contains(u"Настройки не сохранились"_s));
        QVERIFY(!w.panel->loading());
    }

    // Follows the same steps as rememberedDefaultFails() up to the choice of category, but without
    // the network right, so the box must stay hidden.
    void rememberNeedsNetworkSettings() {
        FixedFinanceDay day(kNow);
        PanelWindow w(1);
        QVERIFY(w.loaded());
        QTRY_VERIFY(!w.panel->categories().isEmpty());
        w.set("arrivalsReceived", u"9900"_s);
        Hosted::chooseIn(w.need<TabroSelect>("arrivalsCommissionCategory"), u"Эквайринг"_s);
        QVERIFY(!w.shows("arrivalsRemember"));
    }

    // The reload that follows the posting replaces the card, and this panel with it.
    void destroyedByItsOwnReload() {
        FixedFinanceDay day(kNow);
        // Declared before the window so that it is destroyed after it: the server's held route
        // refers to this gate.
        FakeHold gate;
        PanelWindow w(1, [&gate](FakeServer& s) {
            s.on("POST", b + "/financial-transactions/settlements", FakeResponse::json(Obj{{"id", "st1"}}));
            s.on("GET", b + "/money-dashboard", FakeResponse::json(dashboard({})).held(gate));
        });
        BusinessController* c = &w.c();
        w.reload = [c]() -> QCoro::Task<void> {
            // The pointer is passed as a parameter because a coroutine copies its parameters into
            // its own frame, while captures stay in the lambda object and are gone if that object
            // is destroyed during a wait. It points to the controller, not to the panel being
            // deleted.
            return [](BusinessController* controller) -> QCoro::Task<void> {
                auto dashboardCall = FinanceApi(*controller).moneyDashboard(true);
                co_await std::move(dashboardCall);
            }(c);
        };
        QVERIFY(w.loaded());
        w.set("arrivalsReceived", u"9900"_s);
        w.press("arrivalsPost");
        // Once the held request has arrived, the settlement is through and the panel is waiting
        // inside its reload, which is the moment the deletion has to hit.
        QVERIFY(gate.waitForRequest());
        delete w.panel.data();
        gate.release();
        // Lets the released answer come back, so the suspended posting resumes after its panel is
        // gone; the message must still be told.
        QVERIFY(allAnswered(*w.c().api().client()));
        QCOMPARE(w.reloads, 1);
        QTRY_VERIFY(w.message().has_value());
        QCOMPARE(w.message()->text, u"Зачисление проведено"_s);
    }

    // The picker's first range stays inside 1 January 2026 … today.
    void periodPickerClamped() {
        // Seven days ending on 3 January begin on 28 December 2025, before the earliest day the
        // picker allows.
        FixedFinanceDay day(QDateTime(QDate(2026, 1, 3), QTime(9, 0)));
        PanelWindow w(1);
        QVERIFY(w.loaded());
        QCOMPARE(w.panel->from(), QDate(2025, 12, 28));
        w.press("arrivalsPeriod");
        QTRY_VERIFY(visibleNamed("dateRangePicker"));
        auto* picker = qobject_cast<TabroDateRangePicker*>(visibleNamed("dateRangePicker"));
        // Only the picker's start is moved, from 28 December to 1 January; its end is already
        // today.
        QCOMPARE(picker->range(), (std::optional<QPair<QDate, QDate>>(QPair(QDate(2026, 1, 1), QDate(2026, 1, 3)))));
        QCOMPARE(picker->calendar()->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(picker->calendar()->maximumDate(), QDate(2026, 1, 3));
        Hosted::pressAnywhere("dateRangeCancel");
        QTRY_VERIFY(!visibleNamed("dateRangePicker"));
        // Cancelling keeps the panel's own period, including the start that the picker could not
        // show.
        QCOMPARE(w.panel->from(), QDate(2025, 12, 28));
    }
};

TABRO_TEST(ArrivalsPanelTest)
#include "arrivals_panel_test.moc"
