// The payroll page's dialogs against the fake server: the new period's proposal, rules, picker
// and creation; the sources window of each component kind; the adjustment dialog with and
// without the catalogue; fine waivers with and without the right to recalculate; and the page
// closed while each of them sends.
#include "i18n/tabro_strings.h"
#include "payroll_dialogs_fixture.h"
#include "test_main.h"
#include "widgets/date_range_picker.h"
#include "widgets/overlay.h"

#include "async/spawn.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>

using namespace Qt::StringLiterals;
using namespace payroll_dialogs;

namespace {
// Without payroll.adjust the breakdown has no adjust button, which
// adjustButtonFollowsRightAndStatus relies on. kAdjust holds both rights, so a fine waived under
// it is also followed by a recalculation.
const QStringList kManage{u"payroll.view"_s, u"payroll.manage"_s};
const QStringList kAdjust{u"payroll.view"_s, u"payroll.adjust"_s, u"payroll.manage"_s};

// A null kind leaves periodKind out of the object altogether, which is how the proposal test gets
// settings that do not name a kind.
Obj settingsOf(const char* kind) {
    Obj s{{"payNotDelivered", false}, {"version", 1}};
    if (kind)
        s.insert("periodKind", kind);
    return s;
}

// The page with the new-period dialog open.
bool openNewPeriod(PayrollPage& p) {
    if (!p.loaded() || !p.x.press(u"newPayrollPeriod"_s))
        return false;
    // The name field shows that the dialog is built; the queued work is then let finish, so
    // callers can read the proposal straight away.
    return tabroWaitFor([&] { return p.find<QLineEdit>(u"periodName"_s) != nullptr; }, kTabroTestWaitMs) && queuedWorkDone();
}

// Reads the label of the range row. A missing row gives an empty string, so the caller's
// comparison fails with a readable message instead of the test crashing.
QString rangeText(PayrollPage& p) {
    auto* row = p.find<TabroButton>(u"periodRange"_s);
    return row ? row->params().label : QString();
}

// Opens the picker from the range row, picks the two days and confirms.
bool pickRange(PayrollPage& p, const QDate& from, const QDate& to) {
    // The days may be given in either order or be the same day twice, since they are passed on to
    // the picker exactly as they come. False means that the picker did not open, had no confirm
    // button or did not close in time.
    if (!p.x.press(u"periodRange"_s))
        return false;
    if (!tabroWaitFor([&] { return p.find<TabroDateRangePicker>(u"dateRangePicker"_s) != nullptr; }, kTabroTestWaitMs))
        return false;
    auto* picker = p.find<TabroDateRangePicker>(u"dateRangePicker"_s);
    picker->pick(from);
    picker->pick(to);
    auto* done = picker->findChild<QPushButton*>(u"dateRangeDone"_s);
    if (!done)
        return false;
    done->click();
    // The range row is read by callers right after this, so the picker has to be gone and the
    // queued work done first.
    return tabroWaitFor([&] { return !p.find<TabroDateRangePicker>(u"dateRangePicker"_s); }, kTabroTestWaitMs) &&
           queuedWorkDone();
}

// The sources window of a component row of the breakdown.
QWidget* openSources(PayrollPage& p, const QString& row) {
    // The button is named after its row: "component-FINE_LATE" is opened by
    // "component-FINE_LATE-sources". The result is null when the breakdown has no such button or
    // the window does not appear in time.
    QWidget* button = p.find(row + u"-sources"_s);
    if (!button)
        return nullptr;
    pressControl(button);
    if (!tabroWaitFor([&] { return p.find(u"payrollSources"_s) != nullptr; }, kTabroTestWaitMs) || !queuedWorkDone())
        return nullptr;
    // Looked up again after the queued work, so the caller gets the window that is there now and
    // not one seen during the wait.
    return p.find(u"payrollSources"_s);
}

// Opens the dialog for line l1. The adjust button belongs to the breakdown, so that has to be
// shown first. The wait is for the amount field, because the type list is missing when the
// catalogue has no active type.
bool openAdjust(PayrollPage& p) {
    if (!breakdownShown(p) || !p.x.press(u"adjust-l1"_s))
        return false;
    return tabroWaitFor([&] { return p.find<QLineEdit>(u"adjustmentAmount"_s) != nullptr; }, kTabroTestWaitMs) &&
           queuedWorkDone();
}

// Four types chosen to differ where the dialog does: a penalty with a whole amount, an inactive
// penalty that must not be offered, a bonus with a fraction in its amount, and a penalty whose
// amount is null. With the entry for filling by hand the dialog therefore lists four choices, not
// five.
Arr catalogue() {
    return Arr{Obj{{"id", "at-late"},
                   {"kind", "PENALTY"},
                   {"name", "Опоздание"},
                   {"defaultAmount", "2500.00"},
                   {"active", true}},
               Obj{{"id", "at-off"},
                   {"kind", "PENALTY"},
                   {"name", "Без формы"},
                   {"defaultAmount", "1000.00"},
                   {"active", false}},
               Obj{{"id", "at-best"},
                   {"kind", "BONUS"},
                   {"name", "Подмена"},
                   {"defaultAmount", "2500.50"},
                   {"active", true}},
               Obj{{"id", "at-none"},
                   {"kind", "PENALTY"},
                   {"name", "Порча"},
                   {"defaultAmount", QJsonValue()},
                   {"active", true}}};
}

// A missing segment counts as not checked, so a dialog without the kind choice fails the test
// instead of crashing it.
bool checked(PayrollPage& p, const QString& kind) {
    auto* segment = p.find<QAbstractButton>(u"adjustmentKind-"_s + kind);
    return segment && segment->isChecked();
}

// The lock is on the whole choice, not on one segment: a catalogue type disables it and the entry
// for filling by hand enables it again.
bool kindFree(PayrollPage& p) {
    auto* choice = p.find(u"adjustmentKind"_s);
    return choice && choice->isEnabled();
}

// Opens the sources window of the early-leave fine and waives it with a reason.
bool waiveEarly(PayrollPage& p) {
    // Each step needs the one before: the sources button is in the breakdown, the waive button for
    // shift sh2 is in the sources window, and the reason field appears only after that button is
    // pressed.
    if (!breakdownShown(p) || !openSources(p, u"component-FINE_EARLY"_s) || !p.x.press(u"waive-sh2"_s))
        return false;
    if (!tabroWaitFor([&] { return p.find<QLineEdit>(u"reason"_s) != nullptr; }, kTabroTestWaitMs))
        return false;
    // The spaces around the reason are there to be trimmed; the waiver test expects the text
    // without them in the request.
    type(p.find<QLineEdit>(u"reason"_s), u"  ушёл к врачу "_s);
    // Returns as soon as the confirm button is pressed, without waiting for the server. That lets
    // closedWhileSending close the page while the waiver is still held.
    return p.x.press(u"confirmReason"_s);
}
} // namespace

// Each test builds its own page over its own fake server, so no state passes from one to the next.
// The answers are set in the callback given to PayrollPage, and the checks look at both what the
// page shows and what the server received.
class PayrollDialogsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // ---- New period -------------------------------------------------------------------------

    void proposal_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QJsonValue>("settings"); // null: the read fails
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("range");
        // The 15th is the last day that still proposes the first half of the month, and the 16th
        // in the next row is the first that proposes the second.
        QTest::newRow("half month, the 15th")
            << QDate(2026, 3, 15) << QJsonValue(settingsOf("HALF_MONTH"))
            << u"Зарплата с 1 по 15 марта 2026"_s << u"С 2026-03-01 по 2026-03-15"_s;
        QTest::newRow("half month, the 16th")
            << QDate(2026, 3, 16) << QJsonValue(settingsOf("HALF_MONTH"))
            << u"Зарплата с 16 по 31 марта 2026"_s << u"С 2026-03-16 по 2026-03-31"_s;
        // The end of the second half is the real end of the month: 2028 is a leap year, so the
        // range runs to 29 February.
        QTest::newRow("leap February, the 16th")
            << QDate(2028, 2, 16) << QJsonValue(settingsOf("HALF_MONTH"))
            << u"Зарплата с 16 по 29 февраля 2028"_s << u"С 2028-02-16 по 2028-02-29"_s;
        // A monthly period has another form of name, the year and month, and covers the whole
        // month: 1 to 28 February in 2026, which is not a leap year.
        QTest::newRow("month, 10 February") << QDate(2026, 2, 10) << QJsonValue(settingsOf("MONTH"))
                                            << u"Зарплата 2026-02"_s << u"С 2026-02-01 по 2026-02-28"_s;
        // Without a kind the dialog falls back to half months: 20 April gives 16 to 30 April.
        QTest::newRow("no kind in the settings")
            << QDate(2026, 4, 20) << QJsonValue(settingsOf(nullptr)) << u"Зарплата с 16 по 30 апреля 2026"_s
            << u"С 2026-04-16 по 2026-04-30"_s;
        // A failed read falls back to half months as well, so 3 April gives 1 to 15 April.
        QTest::newRow("settings unreadable")
            << QDate(2026, 4, 3) << QJsonValue() << u"Зарплата с 1 по 15 апреля 2026"_s
            << u"С 2026-04-01 по 2026-04-15"_s;
    }
    void proposal() {
        QFETCH(QDate, today);
        QFETCH(QJsonValue, settings);
        QFETCH(QString, name);
        QFETCH(QString, range);
        // The clock is set before the page is built, because both the name and the range are
        // worked out from the current day.
        FixedNow now(QDateTime(today, QTime(10, 0)));
        PayrollPage p(kManage, [&](FakeServer& s) {
            onePeriod(s, u"DRAFT"_s);
            s.on("GET", kSettings,
                 settings.isObject()
                     ? FakeResponse::json(settings)
                     : FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Настройки не прочитаны"_s));
        });
        QVERIFY(openNewPeriod(p));
        QCOMPARE(p.find<QLineEdit>(u"periodName"_s)->text(), name);
        QCOMPARE(rangeText(p), range);
        // The server's message is shown, but it does not stop the dialog: the name and range
        // compared above are filled in and the period can still be created.
        if (!settings.isObject())
            QCOMPARE(p.x.message(), u"Настройки не прочитаны"_s);
        QVERIFY(p.x.button(u"createPeriod"_s)->isEnabled());
    }

    void nameRuleOneDayRangeAndPicker() {
        FixedNow now(QDateTime(QDate(2026, 3, 16), QTime(10, 0)));
        PayrollPage p(kManage, [](FakeServer& s) {
            onePeriod(s, u"DRAFT"_s);
            s.on("GET", kSettings, FakeResponse::json(settingsOf("HALF_MONTH")));
        });
        QVERIFY(openNewPeriod(p));
        auto* name = p.find<QLineEdit>(u"periodName"_s);
        // The length is counted after trimming: "  а " is one letter and too short, while " аб "
        // is two and enough, though it has just as many characters in all.
        retype(name, u"  а "_s);
        QVERIFY(!p.x.button(u"createPeriod"_s)->isEnabled());
        retype(name, u" аб "_s);
        QVERIFY(p.x.button(u"createPeriod"_s)->isEnabled());

        QVERIFY(p.x.press(u"periodRange"_s));
        QTRY_VERIFY(p.find<TabroDateRangePicker>(u"dateRangePicker"_s));
        QCalendarWidget* calendar = p.find<TabroDateRangePicker>(u"dateRangePicker"_s)->calendar();
        // The bounds lie on both sides of the proposed range, so with today at 16 March a period
        // can be set in the past from 1 January and ahead up to 17 May.
        QCOMPARE(calendar->minimumDate(), QDate(2026, 1, 1));
        QCOMPARE(calendar->maximumDate(), QDate(2026, 5, 17));
        // The picker starts from the range already in the dialog, here the proposed second half of
        // March.
        QVERIFY(p.find<TabroDateRangePicker>(u"dateRangePicker"_s)->range() ==
                std::optional(qMakePair(QDate(2026, 3, 16), QDate(2026, 3, 31))));
        // Closing the picker with its cancel button must leave the range row as it was, which the
        // comparison after the wait checks.
        p.find<TabroDateRangePicker>(u"dateRangePicker"_s)
            ->findChild<QPushButton*>(u"dateRangeCancel"_s)
            ->click();
        QTRY_VERIFY(!p.find<TabroDateRangePicker>(u"dateRangePicker"_s));
        QCOMPARE(rangeText(p), u"С 2026-03-16 по 2026-03-31"_s);

        // Days picked backwards still make a range that ends after it starts.
        QVERIFY(pickRange(p, QDate(2026, 4, 10), QDate(2026, 4, 3)));
        QCOMPARE(rangeText(p), u"С 2026-04-03 по 2026-04-10"_s);
        // One day is a period; picking does not touch the typed name.
        QVERIFY(pickRange(p, QDate(2026, 4, 2), QDate(2026, 4, 2)));
        QCOMPARE(rangeText(p), u"С 2026-04-02 по 2026-04-02"_s);
        QCOMPARE(name->text(), u" аб "_s);
        QVERIFY(p.x.button(u"createPeriod"_s)->isEnabled());
    }

    void creationShowsTheNewPeriod() {
        FixedNow now(QDateTime(QDate(2026, 3, 16), QTime(10, 0)));
        PayrollPage p(kManage, [](FakeServer& s) {
            const Obj p1 = period(u"p1"_s, u"CALCULATED"_s);
            const Obj created = period(u"p-new"_s, u"DRAFT"_s, u"2026-03-16"_s, u"2026-03-31"_s);
            s.on("GET", kSettings, FakeResponse::json(settingsOf("HALF_MONTH")));
            // The new period comes after the shown one in the list.
            s.on("GET", kPeriods, FakeHandler([&s, p1, created](const FakeRequest&) {
                     // The list is worked out at each request: it holds p1 alone until a POST to
                     // the periods has arrived, and both periods after that. The handler runs long
                     // after this setup has returned, so it keeps its own copies of p1 and
                     // created.
                     const bool made = !s.requests("POST", kPeriods).isEmpty();
                     return FakeResponse::json(items(made ? Arr{p1, created} : Arr{p1}));
                 }));
            s.on("GET", kPeriods + u"/p1"_s,
                 FakeResponse::json(detail(p1, Arr{line("l1", "Аружан Бекова")})));
            s.on("GET", kPeriods + u"/p-new"_s, FakeResponse::json(detail(created)));
            s.on("GET", kPeriods + u"/*/lines/*"_s, FakeResponse::json(lineDetail()));
            s.on("POST", kPeriods, FakeResponse::json(created, 201));
        });
        QVERIFY(openNewPeriod(p));
        // The page has to show p1 before the creation; otherwise the later switch to p-new would
        // not prove that the creation caused it.
        QVERIFY(p.shows(u"p1"_s));
        retype(p.find<QLineEdit>(u"periodName"_s), u"  Вторая половина марта "_s);
        QVERIFY(p.x.press(u"createPeriod"_s));
        QVERIFY(p.shows(u"p-new"_s));
        QTRY_VERIFY(!p.find(u"periodName"_s));
        const QList<QJsonObject> sent = p.x.bodies("POST", u"/payroll-periods"_s);
        QCOMPARE(sent.size(), 1);
        // The name is sent trimmed and the dates are those proposed for 16 March, as the range was
        // not touched. Comparing the whole object also fails on any extra field.
        QCOMPARE(
            sent.first(),
            (Obj{{"name", "Вторая половина марта"}, {"startDate", "2026-03-16"}, {"endDate", "2026-03-31"}}));
        QTRY_VERIFY(p.find(u"period-p-new"_s));
        // The chosen period is p-new although p1 comes first in the list, so reading the list
        // again has not moved the choice back to the first row.
        QVERIFY(p.screen->_id() == std::optional(u"p-new"_s));
    }

    void refusalUnderTheFields() {
        FixedNow now(QDateTime(QDate(2026, 3, 16), QTime(10, 0)));
        PayrollPage p(kManage, [](FakeServer& s) {
            onePeriod(s, u"DRAFT"_s);
            s.on("GET", kSettings, FakeResponse::json(settingsOf("HALF_MONTH")));
            // Builds one entry of the error's field list. The server may give several reasons for
            // a field; here each field has one.
            const auto entry = [](const char* field, const char* message) {
                return Obj{{"field", field}, {"reasons", Arr{Obj{{"message", message}}}}};
            };
            s.on("POST", kPeriods,
                 FakeResponse::json(
                     Obj{{"error", Obj{{"code", "VALIDATION_FAILED"},
                                       {"message", "Проверьте поля"},
                                       {"details", Obj{{"fields", Arr{entry("name", "Такое имя уже есть"),
                                                                      entry("startDate",
                                                                            "Пересекается с периодом")}}}}}}},
                     422));
        });
        QVERIFY(openNewPeriod(p));
        QVERIFY(p.x.press(u"createPeriod"_s));
        // Only the first label is waited for: both messages come in the same answer, so the second
        // can be compared at once.
        QTRY_COMPARE(labelsOf(p.find(u"fieldError.name"_s)), QStringList{u"Такое имя уже есть"_s});
        QCOMPARE(labelsOf(p.find(u"fieldError.startDate"_s)), QStringList{u"Пересекается с периодом"_s});
        QVERIFY(p.find<QLineEdit>(u"periodName"_s));
        // After a refusal the dialog stays open and can be sent again.
        QVERIFY(p.x.button(u"createPeriod"_s)->isEnabled());
        // An edit clears what the server said.
        type(p.find<QLineEdit>(u"periodName"_s), u"!"_s);
        // The label still exists and is only hidden. isVisibleTo asks whether it would show if the
        // window did, so the result does not depend on the window being on screen.
        QVERIFY(!p.find(u"fieldError.name"_s)->isVisibleTo(p.x.window.get()));
    }

    void newPeriodOnlyForManagers() {
        PayrollPage p(QStringList{u"payroll.view"_s}, [](FakeServer& s) { onePeriod(s, u"DRAFT"_s); });
        // The button can be said to be missing only once the page has loaded; before that it would
        // be missing for a manager too.
        QVERIFY(p.loaded());
        QVERIFY(!p.find(u"newPayrollPeriod"_s));
    }

    // ---- Sources ----------------------------------------------------------------------------

    void sources_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("row");
        // The columns present and absent hold names of widgets inside the window. The column texts
        // holds whole labels: a label that merely contains the text does not count.
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<QStringList>("absent");
        QTest::addColumn<QStringList>("texts");
        const TabroStrings& kit = TabroStrings::forLanguage(u"ru"_s);
        const QStringList adjust{u"payroll.view"_s, u"payroll.adjust"_s};
        const QStringList view{u"payroll.view"_s};
        // The amount has no-break spaces between its digits and before the currency sign, so the
        // expected text needs them too. The note on the waived fine is expected with and without
        // the right to waive, and in an approved period as well.
        const QString waived = u"Снят 05.03.2026: 1\u00a0000\u00a0₸, пробки"_s;
        QTest::newRow("hours with their shifts")
            << view << u"CALCULATED"_s << u"component-BASE_HOUR"_s << QStringList{u"shiftPay-s1"_s}
            << QStringList{u"early-s1"_s} << QStringList{u"02.03.2026"_s, u"Источников нет"_s};
        // The early arrival is 20 minutes, put into words by the kit's own duration text. The time
        // paid from is the planned start, 10:00, and not the time of arrival.
        QTest::newRow("hours without shifts")
            << view << u"CALCULATED"_s << u"component-BASE_HOUR-2"_s << QStringList{u"early-s2"_s}
            << QStringList{}
            << QStringList{
                   u"Пришёл раньше плана 03.03.2026 на "_s + kit.duration(20) +
                   u": оплата с начала смены по плану, 10:00. Если просили выйти раньше, меняют план этого дня"_s};
        QTest::newRow("delivery labels")
            << view << u"CALCULATED"_s << u"component-DELIVERY"_s << QStringList{} << QStringList{}
            << QStringList{u"Заказ 15, Центр, «Не вручён»"_s, u"доставка"_s, u"04.03.2026"_s,
                           u"800\u00a0₸"_s};
        // The right payroll.adjust gives a waive button in a period that is still calculated. The
        // sum of 500,50 keeps its fraction here, whereas the list of adjustment types rounds its
        // amounts.
        QTest::newRow("fine that may be waived")
            << adjust << u"CALCULATED"_s << u"component-FINE_LATE"_s << QStringList{u"waive-sh1"_s}
            << QStringList{}
            << QStringList{u"Аружан Бекова: штраф за опоздание"_s,
                           u"1 смена по порогам сети, снято 1 = 500,50\u00a0₸"_s, waived, u"смена"_s};
        // The right shift.correct is enough by itself to waive a fine, without payroll.adjust.
        QTest::newRow("fine waived by a shift corrector")
            << QStringList{u"payroll.view"_s, u"shift.correct"_s} << u"DRAFT"_s << u"component-FINE_LATE"_s
            << QStringList{u"waive-sh1"_s} << QStringList{} << QStringList{waived};
        // The rights are the same as in the first fine row, but an approved period takes the
        // button away and leaves the note.
        QTest::newRow("fine of an approved period")
            << adjust << u"APPROVED"_s << u"component-FINE_LATE"_s << QStringList{}
            << QStringList{u"waive-sh1"_s} << QStringList{waived};
        QTest::newRow("fine without the rights")
            << view << u"CALCULATED"_s << u"component-FINE_LATE"_s << QStringList{}
            << QStringList{u"waive-sh1"_s} << QStringList{waived};
        // The window opens without till.accept too; what is missing is the button that leads to
        // the till session.
        QTest::newRow("till shortage without till.accept")
            << view << u"CALCULATED"_s << u"component-TILL_SHORTAGE"_s << QStringList{}
            << QStringList{u"tillSession-ts1"_s} << QStringList{};
        QTest::newRow("till shortage") << QStringList{u"payroll.view"_s, u"till.accept"_s} << u"CALCULATED"_s
                                       << u"component-TILL_SHORTAGE"_s << QStringList{u"tillSession-ts1"_s}
                                       << QStringList{} << QStringList{};
        QTest::newRow("returned deduction")
            << view << u"CALCULATED"_s << u"component-TILL_SHORTAGE_RETURN"_s << QStringList{u"return-dd1"_s}
            << QStringList{}
            << QStringList{u"Удержано в периоде «Зарплата с 1 по 15 февраля 2026», отменено 01.03.2026: "_s};
        // The source may give the overtime as a number of minutes, which goes through the kit's
        // duration text, or as ready text, which is shown as it is. Both stand for 90 minutes
        // here, but the labels are built in different ways.
        QTest::newRow("overtime, number and text")
            << view << u"CALCULATED"_s << u"component-OVERTIME"_s
            << QStringList{u"overtime-o1"_s, u"overtime-o2"_s} << QStringList{}
            << QStringList{u"02.03.2026: "_s + kit.duration(90) + u" после конца смены по плану, 18:00"_s,
                           u"03.03.2026: 90 мин после конца смены по плану, 19:00"_s};
        // One condition is met, with a fact of 32,5 minutes. The other has no data and counts as
        // not met, so the bonus as a whole is not met either.
        QTest::newRow("bonus conditions")
            << view << u"CALCULATED"_s << u"component-BONUS"_s << QStringList{u"bonusText"_s} << QStringList{}
            << QStringList{u"Условия не выполнены · Среднее время доставки: факт 32,5\u00a0мин, выполнено · "
                           u"Выручка филиала: "
                           u"факт нет данных, не выполнено"_s};
    }
    void sources() {
        QFETCH(QStringList, rights);
        QFETCH(QString, status);
        QFETCH(QString, row);
        QFETCH(QStringList, present);
        QFETCH(QStringList, absent);
        QFETCH(QStringList, texts);
        PayrollPage p(
            rights, [&](FakeServer& s) { onePeriod(s, status); }, 1440);
        QVERIFY(breakdownShown(p));
        QWidget* window = openSources(p, row);
        QVERIFY(window);
        // The search is inside the window and not the whole page, so a widget of the same name in
        // the breakdown behind it cannot satisfy the check.
        for (const QString& key : present)
            QVERIFY2(window->findChild<QWidget*>(key), qPrintable(key));
        for (const QString& key : absent)
            QVERIFY2(!window->findChild<QWidget*>(key), qPrintable(key));
        const QStringList shown = labelsOf(window);
        for (const QString& text : texts)
            QVERIFY2(shown.contains(text), qPrintable(text + u" in "_s + shown.join(u" | "_s)));
        // Built once: a reload of the page leaves the window as it was.
        QSignalSpy loaded(p.screen, &PayrollScreen::loaded);
        // The signal spy is made before the load starts, so the signal cannot come and go unseen.
        spawn(p.screen->_load());
        QTRY_VERIFY(loaded.count() > 0);
        QVERIFY(queuedWorkDone());
        // The same pointer shows that the window was not replaced, and the same labels show that
        // its content was not rebuilt inside it.
        QCOMPARE(p.find(u"payrollSources"_s), window);
        QCOMPARE(labelsOf(window), shown);
    }

    void tillButtonOpensTheShift() {
        PayrollPage p(
            QStringList{u"payroll.view"_s, u"till.accept"_s},
            [](FakeServer& s) { onePeriod(s, u"CALCULATED"_s); }, 1440);
        QVERIFY(breakdownShown(p));
        QVERIFY(openSources(p, u"component-TILL_SHORTAGE"_s));
        QVERIFY(p.x.press(u"tillSession-ts1"_s));
        // Any request under the path of session ts1 will do: the test asks that the button leads
        // to that session, not which of its parts the opened page reads first.
        QTRY_VERIFY(std::any_of(
            p.x.server().requests().begin(), p.x.server().requests().end(),
            [](const FakeRequest& r) { return r.path.startsWith(kApi + u"/till-sessions/ts1"_s); }));
    }

    // ---- Adjustments ------------------------------------------------------------------------

    void freeAdjustmentWithoutCatalogue_data() {
        QTest::addColumn<bool>("fails");
        QTest::newRow("no active type") << false;
        QTest::newRow("catalogue not loaded") << true;
    }
    void freeAdjustmentWithoutCatalogue() {
        QFETCH(bool, fails);
        PayrollPage p(
            kAdjust,
            [&](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                // Two ways to have nothing to choose from: the read fails, or the one type that
                // comes is inactive. Either way the dialog has no type list and the kind is free;
                // the failure also shows the server's message.
                s.on(
                    "GET", kTypes,
                    fails
                        ? FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Каталог недоступен"_s)
                        : FakeResponse::json(items(Arr{Obj{
                              {"id", "at-off"}, {"kind", "BONUS"}, {"name", "Старое"}, {"active", false}}})));
                s.on("POST", kPeriods + u"/p1/adjustments"_s, FakeResponse::json(Obj{{"id", "adj1"}}, 201));
            },
            1440);
        QVERIFY(openAdjust(p));
        QVERIFY(!p.find(u"adjustmentType"_s));
        if (fails)
            QCOMPARE(p.x.message(), u"Каталог недоступен"_s);
        QVERIFY(kindFree(p));
        pressControl(p.find(u"adjustmentKind-DEDUCTION"_s));
        // The typed "1 500,5" has a space between groups and a decimal comma; it is sent as
        // "1500.50", without the space, with a point and two decimals.
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"1 500,5"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u" за разбитую посуду "_s);
        // Counted before saving, so the later check sees a read of the period that the save has
        // caused.
        const int reloads = p.periodReads();
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_VERIFY(!p.find(u"adjustmentAmount"_s));
        QTRY_VERIFY(p.periodReads() > reloads);
        const QList<QJsonObject> sent = p.x.bodies("POST", u"/payroll-periods/p1/adjustments"_s);
        QCOMPARE(sent.size(), 1);
        // The whole body is compared, so a typeId sent for an adjustment filled by hand would fail
        // the test.
        QCOMPARE(sent.first(), (Obj{{"employeeId", "e-l1"},
                                    {"restaurantId", "r2"},
                                    {"kind", "DEDUCTION"},
                                    {"amount", "1500.50"},
                                    {"reason", "за разбитую посуду"}}));
    }

    void catalogueTypeSetsAndLocksTheKind() {
        PayrollPage p(
            kAdjust,
            [](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("GET", kTypes, FakeResponse::json(items(catalogue())));
                s.on("POST", kPeriods + u"/p1/adjustments"_s, FakeResponse::json(Obj{{"id", "adj1"}}, 201));
            },
            1440);
        QVERIFY(openAdjust(p));
        auto* select = p.find<TabroSelect>(u"adjustmentType"_s);
        QVERIFY(select);
        QComboBox* combo = select->combo();
        // The entry for filling by hand comes first and the inactive type is left out, so an index
        // here is not an index in the catalogue: entry 2 is the third type and entry 3 the fourth.
        QCOMPARE(combo->count(), 4);
        QCOMPARE(combo->itemText(0), u"Другая, заполню сам"_s);
        QCOMPARE(combo->itemText(1), u"Штраф: Опоздание, 2\u00a0500\u00a0₸"_s);
        // The list shows the amount rounded to whole units, 2500.50 as 2 501. Choosing the type
        // still puts the exact 2500.50 into the field, as checked further down.
        QCOMPARE(combo->itemText(2), u"Премия: Подмена, 2\u00a0501\u00a0₸"_s);
        QCOMPARE(combo->itemText(3), u"Штраф: Порча, нет"_s);
        QCOMPARE(combo->currentIndex(), 0);
        // The dialog starts with an addition and a kind that can be changed.
        QVERIFY(checked(p, u"ADDITION"_s) && kindFree(p));

        auto* amount = p.find<QLineEdit>(u"adjustmentAmount"_s);
        choose(select, 1);
        // The penalty fixes the kind to a deduction and fills in its amount, where "2500.00"
        // becomes "2500" without the empty decimals.
        QTRY_VERIFY(!kindFree(p));
        QVERIFY(checked(p, u"DEDUCTION"_s));
        QCOMPARE(amount->text(), u"2500"_s);
        // Going back to filling by hand only unlocks the kind. The deduction and the 2500 stay, so
        // the user can start from the type's values.
        choose(select, 0);
        QTRY_VERIFY(kindFree(p));
        QVERIFY(checked(p, u"DEDUCTION"_s));
        QCOMPARE(amount->text(), u"2500"_s);
        // A type's own amount replaces the one in the field: 2500 gives way to 2500.50, and the
        // kind turns from a deduction to an addition.
        choose(select, 2);
        QTRY_VERIFY(!kindFree(p));
        QVERIFY(checked(p, u"ADDITION"_s));
        QCOMPARE(amount->text(), u"2500.50"_s);
        // A type without an amount keeps the typed one.
        retype(amount, u"300"_s);
        choose(select, 3);
        QTRY_VERIFY(checked(p, u"DEDUCTION"_s));
        QCOMPARE(amount->text(), u"300"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"сломал миксер"_s);
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_COMPARE(p.x.bodies("POST", u"/payroll-periods/p1/adjustments"_s).size(), 1);
        const QJsonObject sent = p.x.bodies("POST", u"/payroll-periods/p1/adjustments"_s).first();
        // The type goes along by its id, together with the kind it set and the amount the user
        // typed. The amount is again sent with two decimals: 300 becomes "300.00".
        QCOMPARE(sent.value("typeId").toString(), u"at-none"_s);
        QCOMPARE(sent.value("kind").toString(), u"DEDUCTION"_s);
        QCOMPARE(sent.value("amount").toString(), u"300.00"_s);
    }

    void saveRule_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("reason");
        QTest::addColumn<bool>("enabled");
        // The first five rows keep a valid reason and vary the amount; the last two keep a valid
        // amount and vary the reason, so each row tests one rule.
        QTest::newRow("grouped with a comma") << u"1 500,5"_s << u"abc"_s << true;
        QTest::newRow("three decimals") << u"10,555"_s << u"abc"_s << false;
        QTest::newRow("zero") << u"0,00"_s << u"abc"_s << false;
        QTest::newRow("a minus") << u"-100"_s << u"abc"_s << false;
        QTest::newRow("not a number") << u"сто"_s << u"abc"_s << false;
        // The reason is counted without the spaces around it: "  ab  " is two characters and
        // refused, "  abc  " is three and accepted.
        QTest::newRow("reason of two") << u"100"_s << u"  ab  "_s << false;
        QTest::newRow("reason of three") << u"100"_s << u"  abc  "_s << true;
    }
    void saveRule() {
        QFETCH(QString, amount);
        QFETCH(QString, reason);
        QFETCH(bool, enabled);
        PayrollPage p(
            kAdjust,
            [](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                // With an empty catalogue no type can fill in the amount, so the save button
                // depends on the two typed fields alone.
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
            },
            1440);
        QVERIFY(openAdjust(p));
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), amount);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), reason);
        QCOMPARE(p.x.button(u"saveAdjustment"_s)->isEnabled(), enabled);
    }

    void adjustmentRefusedUnderItsFields() {
        PayrollPage p(
            kAdjust,
            [](FakeServer& s) {
                onePeriod(s, u"DRAFT"_s);
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
                // The amount passes the dialog's own rule, so the refusal comes from the server
                // and has to be put under the field it names.
                s.on("POST", kPeriods + u"/p1/adjustments"_s,
                     FakeResponse::json(validationOf("amount", "Больше начисленного"), 422));
            },
            1440);
        QVERIFY(openAdjust(p));
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"999999"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"ошибка кассы"_s);
        const int reloads = p.periodReads();
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_COMPARE(labelsOf(p.find(u"fieldError.amount"_s)), QStringList{u"Больше начисленного"_s});
        QVERIFY(p.find<QLineEdit>(u"adjustmentAmount"_s));
        // Nothing was saved, so the period is not read again. The check comes after the error is
        // shown, when the answer has been handled.
        QCOMPARE(p.periodReads(), reloads);
    }

    // The dialog left after a lost answer: the page reads the period again, and the next dialog
    // for the same person offers the adjustment; filled the same way, it goes under the first
    // key, so the server adds one adjustment.
    void anUnansweredAdjustmentIsOfferedInTheNextDialog() {
        const QString path = kPeriods + u"/p1/adjustments"_s;
        PayrollPage p(
            kAdjust,
            [&](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
                // The connection is dropped, so the dialog cannot know whether the server added
                // the adjustment.
                s.on("POST", path, FakeResponse::dropped());
            },
            1440);
        QVERIFY(openAdjust(p));
        // The notice is already part of a fresh dialog but hidden, so its mere presence says
        // nothing and visibility has to be checked.
        QVERIFY(!p.find(u"keptUnanswered"_s)->isVisible());
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"500"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"опоздание"_s);
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_VERIFY(p.find(u"keptUnanswered"_s) && p.find(u"keptUnanswered"_s)->isVisible());
        const int reloads = p.periodReads();
        QVERIFY(p.x.press(u"formCancel"_s));
        QTRY_VERIFY(!p.find<QLineEdit>(u"adjustmentAmount"_s));
        // Leaving the dialog reads the period again even though no save was confirmed, because the
        // lost request may have changed it.
        QTRY_VERIFY(p.periodReads() > reloads);

        // The reads caused by closing have to be answered before the breakdown is used again to
        // open the next dialog.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(openAdjust(p));
        QTRY_VERIFY(p.find(u"keptUnanswered"_s) && p.find(u"keptUnanswered"_s)->isVisible());
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"500"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"опоздание"_s);
        // From here the same path answers with success, so the second dialog can finish what the
        // first one began.
        p.x.f->server.on("POST", path, FakeResponse::json(Obj{{"id", "adj1"}}, 201));
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_VERIFY(!p.find<QLineEdit>(u"adjustmentAmount"_s));
        QSet<QByteArray> keys;
        // The set joins equal keys, so a size of one means that the requests of both dialogs
        // carried the same key.
        for (const FakeRequest& r : p.x.f->server.requests("POST", path))
            keys << r.header("Idempotency-Key");
        QCOMPARE(keys.size(), 1);
    }

    // The user retries after a lost answer: the dialog's one key goes again with the same
    // body, so the server adds one adjustment; another dialog is another adjustment.
    void adjustmentRetriedUnderItsKey() {
        const QString path = kPeriods + u"/p1/adjustments"_s;
        // Declared before the page, so it is destroyed after it and outlives the requests it
        // holds.
        FakeHold lost;
        PayrollPage p(
            kAdjust,
            [&](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
                s.on("POST", path, FakeResponse::dropped().held(lost));
            },
            1440);
        QVERIFY(openAdjust(p));
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"500"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"опоздание"_s);
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        // The request is known to have reached the server before its answer is dropped, so this is
        // a lost answer and not a request that was never sent.
        QVERIFY(lost.waitForRequest());
        lost.release();
        // The save button is enabled again once the failure has been handled; a press before that
        // would do nothing.
        QTRY_VERIFY(p.x.button(u"saveAdjustment"_s) && p.x.button(u"saveAdjustment"_s)->isEnabled());
        p.x.f->server.on("POST", path, FakeResponse::json(Obj{{"id", "adj1"}}, 201));
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_VERIFY(!p.find<QLineEdit>(u"adjustmentAmount"_s));
        // The line changes only under its breakdown: the notice says the adjustment went in.
        QTRY_COMPARE(p.x.message(), u"Сохранено"_s);
        const QList<FakeRequest> sent = p.x.f->server.requests("POST", path);
        // At least two and not exactly two: one press may lead to more than one request, and the
        // rule on key and body holds for all of them.
        QVERIFY(sent.size() >= 2);
        QSet<QByteArray> keys;
        for (const FakeRequest& r : sent) {
            keys << r.header("Idempotency-Key");
            QCOMPARE(r.json(), sent.first().json());
        }
        QCOMPARE(keys.size(), 1);
        // Requests that all had an empty key would also make a set of one, so the empty key is
        // ruled out separately.
        QVERIFY(!keys.contains(QByteArray()));

        // The page reads the line again after the save: the next dialog opens once it has.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        QVERIFY(openAdjust(p));
        type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"500"_s);
        type(p.find<QLineEdit>(u"adjustmentReason"_s), u"опоздание"_s);
        QVERIFY(p.x.press(u"saveAdjustment"_s));
        QTRY_VERIFY(!p.find<QLineEdit>(u"adjustmentAmount"_s));
        // The person, amount and reason are the same as before, but the first adjustment was
        // confirmed, so this dialog must have a key of its own or the second one would be taken
        // for a repeat.
        QVERIFY(!keys.contains(p.x.f->server.requests("POST", path).last().header("Idempotency-Key")));
    }

    void adjustFromTheSheetClosesIt() {
        PayrollPage p(
            kAdjust,
            [](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
            },
            640, u"p1"_s, u"l1"_s);
        // At a width of 640 the breakdown is in a sheet over the page, where the other adjustment
        // tests use 1440. The page is opened with line l1 already chosen, so the sheet appears
        // without a tap.
        QVERIFY(p.shows(u"p1"_s));
        QTRY_VERIFY(p.find(u"payrollSheet"_s) && p.find(u"adjust-l1"_s));
        QVERIFY(queuedWorkDone());
        QVERIFY(p.x.press(u"adjust-l1"_s));
        QTRY_VERIFY(p.find<QLineEdit>(u"adjustmentAmount"_s));
        // The dialog takes the place of the sheet: its amount field appears and the sheet goes
        // away.
        QTRY_VERIFY(!p.find(u"payrollSheet"_s));
    }

    void adjustButtonFollowsRightAndStatus_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<QString>("status");
        QTest::addColumn<bool>("shown");
        // The right and the status both count: the approved row has the right but a closed status,
        // and the last row has an open status but not the right.
        QTest::newRow("draft") << kAdjust << u"DRAFT"_s << true;
        QTest::newRow("approved") << kAdjust << u"APPROVED"_s << false;
        QTest::newRow("without payroll.adjust") << kManage << u"CALCULATED"_s << false;
    }
    void adjustButtonFollowsRightAndStatus() {
        QFETCH(QStringList, rights);
        QFETCH(QString, status);
        QFETCH(bool, shown);
        PayrollPage p(
            rights, [&](FakeServer& s) { onePeriod(s, status); }, 1440);
        QVERIFY(breakdownShown(p));
        // The breakdown is already shown at this point, so a missing button is a result and not a
        // matter of waiting.
        QCOMPARE(p.find(u"adjust-l1"_s) != nullptr, shown);
    }

    // ---- Waivers ----------------------------------------------------------------------------

    void waiver_data() {
        QTest::addColumn<QStringList>("rights");
        QTest::addColumn<bool>("calculates"); // the recalculation succeeds
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("calculations");
        QTest::addColumn<bool>("reloads");
        // The waiver is recorded, the period is calculated once and then read again, and the
        // message names both steps.
        QTest::newRow("manager: recalculated")
            << kAdjust << true << u"Штраф снят, период пересчитан"_s << 1 << true;
        // Without payroll.manage no calculation is asked for, although the server would accept it
        // here. The message says that the fine leaves the line only after a recalculation.
        QTest::newRow("shift corrector: only recorded")
            << QStringList{u"payroll.view"_s, u"shift.correct"_s} << true
            << u"Штраф снят: он уйдёт из строки после пересчёта периода"_s << 0 << false;
        // The server takes the waiver but refuses the calculation with 409. The server's own
        // message is shown, and the period is not read again because its lines have not changed.
        QTest::newRow("recalculation refused, the waiver stays")
            << kAdjust << false << u"Период занят"_s << 1 << false;
    }
    void waiver() {
        QFETCH(QStringList, rights);
        QFETCH(bool, calculates);
        QFETCH(QString, message);
        QFETCH(int, calculations);
        QFETCH(bool, reloads);
        PayrollPage p(
            rights,
            [&](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("POST", kApi + u"/shifts/sh2/fine-waivers"_s,
                     FakeResponse::json(Obj{{"id", "w1"}}, 201));
                s.on("POST", kPeriods + u"/p1/calculate"_s,
                     calculates ? FakeResponse::json(period(u"p1"_s, u"CALCULATED"_s))
                                : FakeResponse::error(409, u"PERIOD_LOCKED"_s, u"Период занят"_s));
            },
            1440);
        QVERIFY(breakdownShown(p));
        const int reads = p.periodReads();
        QVERIFY(waiveEarly(p));
        QTRY_COMPARE(p.x.message(), message);
        // The window closes in all three rows, also when the recalculation is refused, because the
        // waiver itself was recorded.
        QTRY_VERIFY(!p.find(u"payrollSources"_s));
        // Two of the rows expect that something was not requested, which can be checked only when
        // no request is still waiting.
        QVERIFY(allAnswered(*p.x.controller().api().client()));
        // One waiver was sent, of the kind EARLY that belongs to the early-leave fine, with the
        // reason trimmed.
        QCOMPARE(p.x.bodies("POST", u"/shifts/sh2/fine-waivers"_s),
                 (QList<QJsonObject>{Obj{{"kind", "EARLY"}, {"reason", "ушёл к врачу"}}}));
        QCOMPARE(p.x.server().count("POST", kPeriods + u"/p1/calculate"_s), calculations);
        QCOMPARE(p.periodReads() > reads, reloads);
    }

    void refusedWaiverKeepsTheWindow() {
        PayrollPage p(
            kAdjust,
            [](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("POST", kApi + u"/shifts/sh2/fine-waivers"_s,
                     FakeResponse::error(409, u"SHIFT_CLOSED"_s, u"Смена уже закрыта"_s));
            },
            1440);
        QVERIFY(waiveEarly(p));
        QTRY_COMPARE(p.x.message(), u"Смена уже закрыта"_s);
        QVERIFY(queuedWorkDone());
        // The queued work is done before this, so a close that had been put off would have shown
        // by now. The window stays so the user can try again.
        QVERIFY(p.find(u"payrollSources"_s));
        // A refused waiver leaves nothing to recalculate, even for a user who has the right to do
        // it.
        QCOMPARE(p.x.server().count("POST", kPeriods + u"/p1/calculate"_s), 0);
    }

    // ---- The page closed while a dialog sends -----------------------------------------------

    void closedWhileSending_data() {
        QTest::addColumn<QString>("dialog");
        QTest::newRow("new period") << u"period"_s;
        QTest::newRow("adjustment") << u"adjustment"_s;
        QTest::newRow("waiver") << u"waiver"_s;
        QTest::newRow("settings") << u"settings"_s;
    }
    void closedWhileSending() {
        QFETCH(QString, dialog);
        // One hold serves all four rows, since each row sends just one of the held requests. It is
        // declared before the page so that it outlives it.
        FakeHold hold;
        PayrollPage p(
            kAdjust,
            [&](FakeServer& s) {
                onePeriod(s, u"CALCULATED"_s);
                s.on("GET", kTypes, FakeResponse::json(items(Arr{})));
                FakeResponse settings = FakeResponse::json(settingsOf("MONTH"));
                // The settings are held only in their own row. The new-period row needs them
                // answered, as its dialog must open fully before the create button is pressed.
                if (dialog == u"settings"_s)
                    settings.held(hold);
                s.on("GET", kSettings, settings);
                s.on("POST", kPeriods, FakeResponse::json(period(u"p2"_s, u"DRAFT"_s), 201).held(hold));
                s.on("POST", kPeriods + u"/p1/adjustments"_s,
                     FakeResponse::json(Obj{{"id", "a"}}, 201).held(hold));
                s.on("POST", kApi + u"/shifts/sh2/fine-waivers"_s,
                     FakeResponse::json(Obj{{"id", "w"}}, 201).held(hold));
            },
            1440);
        // openNewPeriod is not used here: it waits for the name field, while this row is about
        // closing the page with the settings read still unanswered.
        if (dialog == u"settings"_s) {
            QVERIFY(p.loaded());
            QVERIFY(p.x.press(u"newPayrollPeriod"_s));
        } else if (dialog == u"period"_s) {
            QVERIFY(openNewPeriod(p));
            QVERIFY(p.x.press(u"createPeriod"_s));
        } else if (dialog == u"adjustment"_s) {
            QVERIFY(openAdjust(p));
            type(p.find<QLineEdit>(u"adjustmentAmount"_s), u"100"_s);
            type(p.find<QLineEdit>(u"adjustmentReason"_s), u"премия"_s);
            QVERIFY(p.x.press(u"saveAdjustment"_s));
        } else {
            // waiveEarly returns right after the confirm button, so the waiver is still on its way
            // when the page is closed.
            QVERIFY(waiveEarly(p));
        }
        // In each row the page goes away first and the answer comes later, so whatever waits for
        // that answer must cope with a page that is no longer there.
        QVERIFY(closedWhileHeld(p.screen, hold));
    }
};

TABRO_TEST(PayrollDialogsTest)
#include "payroll_dialogs_test.moc"
