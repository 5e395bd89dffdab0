// One employee's personal rate, planned day and marked day: how each dialog starts from what it
// reads first, which saves it allows, what it sends, and the names of day types in Kazakh.
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "pay_rules_fixture.h"
#include "test_main.h"
#include "ui/common/form_helpers.h"
#include "ui/staff/employee_days.h"
#include "widgets/controls.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QTest>
#include <QTimeEdit>

using namespace Qt::StringLiterals;

namespace {

// Runs the dialogs for a personal rate, a day plan and a day mark in a shown window against a fake
// server. Each Days carries one dialog: the test registers the answers, starts the dialog and
// waits for a control or for the outcome, because opening goes on after the call returns. The
// dialog's coroutine leaves its outcome in a shared result, after which the recorded request
// bodies and the message are compared. The last test needs no window and calls the naming function
// directly.
const QJsonObject kEmployee{{"id", "e1"},
                            {"fullName", "Аружан Бекова"},
                            {"restaurants", QJsonArray{QJsonObject{{"restaurantId", "r-abay"}, {"name", "Абая 52"}},
                                                       QJsonObject{{"restaurantId", "r-dostyk"}, {"name", "Достык 91"}}}}};

// An empty result means the dialog is still running, true that it saved, false that it ended
// without saving. Nothing resets the result, so a second start on the same Days would find the old
// outcome; a test that needs another dialog builds another Days.
struct Days : PayTab {
    std::shared_ptr<std::optional<bool>> result = std::make_shared<std::optional<bool>>();
    QWidget* page = nullptr;

    // The date is fixed before a dialog can open, because the dialogs fill in their dates from it:
    // 15 March 2026 gives 16 March for a rate or a plan and 15 March for a mark. The page is a
    // child of the window and is deleted with it.
    Days() : PayTab({u"payroll.manage"_s, u"shift.correct"_s}) {
        fixTodayAt(QDate(2026, 3, 15));
        window->resize(1100, 900);
        page = new QWidget(window.get());
        window->layout()->addWidget(page);
        window->show();
    }
    template <typename Open> void start(Open open, QJsonObject employee = kEmployee) {
        // The lambda captures nothing on purpose: it is a temporary that is gone after this
        // statement, while its coroutine may still be suspended. The task and the shared pointer
        // are parameters, so they live in the coroutine's own frame, and the outcome can be
        // written even if Days has gone first.
        spawn(
            [](QCoro::Task<bool> dialog, std::shared_ptr<std::optional<bool>> out) -> QCoro::Task<void> {
                *out = co_await std::move(dialog);
            }(open(page, c(), StaffEmployee::fromJson(employee)), result),
            u"dialog"_s);
    }
    // Call it before start, as the dialog reads the rules while opening. The path names e1, so it
    // fits kEmployee and copies of it that keep the id.
    void rules(const QJsonArray& list) {
        server().on("GET", kStaffBase + "/compensation-rules?employeeId=e1", FakeResponse::json(itemsOf(list)));
    }
    void choose(const QString& key, int index) {
        QComboBox* combo = find<TabroSelect>(key)->combo();
        // Setting the index from code does not emit activated, which Qt keeps for a choice made by
        // the user, so the signal is emitted by hand. The index counts from zero.
        combo->setCurrentIndex(index);
        Q_EMIT combo->activated(index);
    }
    // A missing button also gives false, so a true answer proves both that the button exists and
    // that it is checked.
    bool checked(const QString& key) const {
        auto* b = find<QAbstractButton>(key);
        return b && b->isChecked();
    }
    // The button must already be enabled. The wait is for the end of the dialog's coroutine, so
    // callers can read the request bodies straight afterwards.
    void save(const QString& key) {
        QVERIFY(enabled(key));
        press(key);
        QTRY_VERIFY(result->has_value());
    }
};

// An undefined rate leaves baseRate out altogether, as in a deliveries-only rule; a JSON null
// would still be inserted. An empty branch leaves restaurantId out in the same way.
QJsonObject personal(const QString& kind, const QJsonValue& rate, const QString& branch = {}) {
    QJsonObject r{{"id", "p1"}, {"employeeId", "e1"}, {"baseKind", kind}, {"effectiveFrom", "2026-01-10"}};
    if (!rate.isUndefined())
        r.insert("baseRate", rate);
    if (!branch.isEmpty())
        r.insert("restaurantId", branch);
    return r;
}

} // namespace

class EmployeeDaysTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aPersonalRateStartsFromTheRuleInForce_data() {
        QTest::addColumn<QJsonArray>("rules");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("note");
        QTest::newRow("none yet") << QJsonArray{} << u"PER_SHIFT"_s << QString()
                                  << u"Сейчас платится по ставке должности. Личная ставка важнее её с выбранного дня"_s;
        // The note still names the deliveries-only rule in force, but the dialog has PER_SHIFT
        // checked and an empty amount.
        QTest::newRow("deliveries only opens per shift")
            << QJsonArray{personal(u"NONE"_s, QJsonValue::Undefined)} << u"PER_SHIFT"_s << QString()
            << u"Сейчас: нет только доставки с 10.01.2026. Прежняя закончится накануне новой и останется в истории"_s;
        // The amount 420000.00 loses its empty decimals in the field, giving 420000, and is
        // grouped as 420 000 in the note.
        QTest::newRow("a salary")
            << QJsonArray{personal(u"FIXED"_s, u"420000.00"_s, u"r-dostyk"_s)} << u"FIXED"_s << u"420000"_s
            << u"Сейчас: 420 000 ₸ оклад за период с 10.01.2026. Прежняя закончится накануне новой и останется в истории"_s;
    }
    void aPersonalRateStartsFromTheRuleInForce() {
        QFETCH(QJsonArray, rules);
        QFETCH(QString, kind);
        QFETCH(QString, amount);
        QFETCH(QString, note);
        Days x;
        x.rules(rules);
        x.start(personalRateDialog);
        QTRY_VERIFY(x.find(u"personalRate"_s));
        QVERIFY(x.checked(u"personalKind-"_s + kind));
        QCOMPARE(x.text(u"personalRate"_s), amount);
        // The note may hold non-breaking spaces, which would not equal the plain spaces of the
        // expected strings, so they are replaced before comparing.
        QCOMPARE(x.text(u"personalNote"_s).replace(QChar(0xA0), u' '), note);
        // A new rate starts on the day after the fixed today: 15 March becomes 16 March.
        QCOMPARE(x.find<DatePickField>(u"personalFrom"_s)->value(), u"2026-03-16"_s);
    }

    void aSalaryNeedsABranchWhichIsSentOnlyWithIt() {
        {
            Days x;
            x.rules({});
            QJsonObject lonely = kEmployee;
            // Inserting under an existing key replaces its value; lonely is a copy, so kEmployee
            // keeps its two branches.
            lonely.insert("restaurants", QJsonArray());
            x.start(personalRateDialog, lonely);
            QTRY_VERIFY(x.find(u"personalRate"_s));
            x.press(u"personalKind-FIXED"_s);
            x.type(u"personalRate"_s, u"300000"_s);
            QVERIFY(x.shows(u"noBranchForSalary"_s));
            QVERIFY(!x.find(u"personalBranch"_s));
            // 300000 is an amount that the last part of this test saves with a branch, so here the
            // missing branch is what keeps the button disabled.
            QVERIFY(!x.enabled(u"savePersonalRate"_s));
        }
        Days x;
        x.rules({});
        x.server().on("POST", kStaffBase + "/compensation-rules", FakeResponse::json(QJsonObject{{"id", "new"}}));
        x.start(personalRateDialog);
        QTRY_VERIFY(x.find(u"personalRate"_s));
        x.press(u"personalKind-FIXED"_s);
        QVERIFY(x.shows(u"personalBranch"_s));
        // Index 1 is r-dostyk, the second branch of kEmployee. It is picked and then left behind
        // by switching to PER_SHIFT, so the body below shows whether a hidden branch leaks into
        // the request.
        x.choose(u"personalBranch"_s, 1);
        x.press(u"personalKind-PER_SHIFT"_s);
        QVERIFY(!x.shows(u"personalBranch"_s));
        // The space is dropped and the comma becomes a point, so "12 000,5" is sent as "12000.5";
        // the comment is sent without its outer spaces.
        x.type(u"personalRate"_s, u"12 000,5"_s);
        x.type(u"personalComment"_s, u"  с апреля  "_s);
        x.save(u"savePersonalRate"_s);
        QCOMPARE(**x.result, true);
        // Comparing the whole list proves that exactly one request was sent and that it has no
        // extra key, restaurantId included. The order of keys does not matter to QJsonObject.
        QCOMPARE(requestlog::bodies(x.server().requests("POST", kStaffBase + "/compensation-rules")),
                 (QList<QJsonObject>{QJsonObject{{"employeeId", "e1"},
                                                {"baseKind", "PER_SHIFT"},
                                                {"baseRate", "12000.5"},
                                                {"effectiveFrom", "2026-03-16"},
                                                {"comment", "с апреля"},
                                                {"replaceCurrent", true}}}));
        QTRY_COMPARE(x.message(), u"Личная ставка сохранена с 16.03.2026"_s);

        // Back to the salary, the branch picked before is there and sent.
        Days y;
        y.rules({});
        y.server().on("POST", kStaffBase + "/compensation-rules", FakeResponse::json(QJsonObject{{"id", "new"}}));
        y.start(personalRateDialog);
        QTRY_VERIFY(y.find(u"personalRate"_s));
        y.press(u"personalKind-FIXED"_s);
        y.choose(u"personalBranch"_s, 1);
        // The kind goes to PER_HOUR and back without a new choice of branch, so the r-dostyk in
        // the request can come only from the choice that was kept.
        y.press(u"personalKind-PER_HOUR"_s);
        y.press(u"personalKind-FIXED"_s);
        y.type(u"personalRate"_s, u"300000"_s);
        y.save(u"savePersonalRate"_s);
        QCOMPARE(requestlog::bodies(y.server().requests("POST", kStaffBase + "/compensation-rules")).first().value("restaurantId"),
                 QJsonValue(u"r-dostyk"_s));
    }

    void aPersonalRateRefusesAMinus() {
        Days x;
        x.rules({});
        x.start(personalRateDialog);
        QTRY_VERIFY(x.find(u"personalRate"_s));
        // A sign, a third decimal and letters are each refused; the loop names the failing text,
        // since the line number would be the same for all three.
        for (const QString& typed : {u"-100"_s, u"1500.555"_s, u"abc"_s}) {
            x.type(u"personalRate"_s, typed);
            QVERIFY2(!x.enabled(u"savePersonalRate"_s), qPrintable(typed));
        }
        // Zero is the lower bound and is accepted, which also shows that the button recovers after
        // refused input.
        x.type(u"personalRate"_s, u"0"_s);
        QVERIFY(x.enabled(u"savePersonalRate"_s));
    }

    void aDayPlanNeedsAReasonAndTwoTimesOrADayOff() {
        Days x;
        x.server().on("PUT", kStaffBase + "/employee-days/plan", FakeResponse::json(QJsonObject{}));
        x.start(dayPlanDialog);
        QTRY_VERIFY(x.find(u"dayPlanReason"_s));
        // The date and both times are filled in from the start, so until the times change below,
        // the reason alone decides whether the plan can be saved.
        QCOMPARE(x.find<DatePickField>(u"dayPlanDate"_s)->value(), u"2026-03-16"_s);
        QCOMPARE(x.find<TimePickField>(u"dayPlanStart"_s)->value(), u"10:00"_s);
        QCOMPARE(x.find<TimePickField>(u"dayPlanEnd"_s)->value(), u"22:00"_s);
        // The length counts without outer spaces: " аб " has four characters but only two that
        // count, and five spaces count as none. The six letters of "Замена" are enough.
        for (const QString& reason : {u"ок"_s, u"     "_s, u" аб "_s}) {
            x.type(u"dayPlanReason"_s, reason);
            QVERIFY2(!x.enabled(u"saveDayPlan"_s), qPrintable(reason));
        }
        x.type(u"dayPlanReason"_s, u"Замена"_s);
        QVERIFY(x.enabled(u"saveDayPlan"_s));
        // Equal times only as a day off.
        x.find<TimePickField>(u"dayPlanEnd"_s)->setValue(u"10:00"_s);
        auto* end = x.find<TimePickField>(u"dayPlanEnd"_s);
        QTest::mouseClick(end->box(), Qt::LeftButton);
        // The time editor is looked up among visible widgets by name and appears only after the
        // click has been handled, hence the wait before it is cast and set.
        QTRY_VERIFY(visibleNamed(u"timePickerEdit"_s));
        static_cast<QTimeEdit*>(visibleNamed(u"timePickerEdit"_s))->setTime(QTime(10, 0));
        pressControl(visibleNamed(u"timePickerDone"_s));
        // The start is still 10:00, so the two times are now equal and the plan cannot be saved
        // although its reason is valid.
        QTRY_VERIFY(!x.enabled(u"saveDayPlan"_s));
        // A day off lifts the demand for two different times. The reason typed earlier stays, so
        // save finds the button enabled at once.
        x.press(u"dayPlanOff"_s);
        QVERIFY(!x.shows(u"dayPlanStart"_s));
        x.save(u"saveDayPlan"_s);
        // The body carries neither startTime nor endTime, although both fields held a value before
        // the day off was chosen.
        QCOMPARE(requestlog::bodies(x.server().requests("PUT", kStaffBase + "/employee-days/plan")),
                 (QList<QJsonObject>{QJsonObject{{"employeeId", "e1"}, {"date", "2026-03-16"}, {"dayOff", true}, {"reason", "Замена"}}}));
        QTRY_COMPARE(x.message(), u"Смена на день сохранена"_s);
    }

    void aNightPlanIsSentWithItsTimes() {
        Days x;
        x.server().on("PUT", kStaffBase + "/employee-days/plan", FakeResponse::json(QJsonObject{}));
        x.start(dayPlanDialog);
        QTRY_VERIFY(x.find(u"dayPlanReason"_s));
        // After the first pass both times are 22:00, as the end still has its preset value; that
        // does no harm because saving waits until both are set.
        for (const auto& [key, time] : {std::pair{u"dayPlanStart"_s, QTime(22, 0)}, std::pair{u"dayPlanEnd"_s, QTime(6, 0)}}) {
            QTest::mouseClick(x.find<TimePickField>(key)->box(), Qt::LeftButton);
            QTRY_VERIFY(visibleNamed(u"timePickerEdit"_s));
            static_cast<QTimeEdit*>(visibleNamed(u"timePickerEdit"_s))->setTime(time);
            pressControl(visibleNamed(u"timePickerDone"_s));
            // The first editor must be gone before the next pass, or the lookup by name could find
            // it again and set the wrong field.
            QTRY_VERIFY(!visibleNamed(u"timePickerEdit"_s));
        }
        x.type(u"dayPlanReason"_s, u"Ночная инвентаризация"_s);
        x.save(u"saveDayPlan"_s);
        const QJsonObject body = requestlog::bodies(x.server().requests("PUT", kStaffBase + "/employee-days/plan")).first();
        QCOMPARE(body.value("startTime"), QJsonValue(u"22:00"_s));
        // An end earlier than the start is accepted and sent as it stands: 22:00 to 06:00 runs
        // over midnight. For a working day dayOff is sent as false, not left out.
        QCOMPARE(body.value("endTime"), QJsonValue(u"06:00"_s));
        QCOMPARE(body.value("dayOff"), QJsonValue(false));
    }

    void aDayMarkOffersOnlyActiveTypesBesideTheHoliday() {
        // Of the four types, the holiday drops out by its id in the settings and dt-off by being
        // inactive. That leaves dt-weekend at index 0 and dt-sick at index 1. Multipliers come
        // both as strings and as numbers: "1.50" is shown as 1,5 and 0.8 as 0,8.
        const QJsonArray types{
            QJsonObject{{"id", "dt-holiday"}, {"name", "Праздник"}, {"multiplier", "2"}, {"active", true}},
            QJsonObject{{"id", "dt-off"}, {"name", "Обучение"}, {"multiplier", "1"}, {"active", false}},
            QJsonObject{{"id", "dt-weekend"}, {"name", "Выход в выходной"}, {"multiplier", "1.50"}, {"active", true}},
            QJsonObject{{"id", "dt-sick"}, {"name", "Больничный"}, {"multiplier", 0.8}, {"paidWithoutShift", true}, {"active", true}}};
        Days x;
        x.server().on("GET", kStaffBase + "/payroll/day-types", FakeResponse::json(itemsOf(types)));
        x.server().on("GET", kStaffBase + "/payroll/settings", FakeResponse::json(QJsonObject{{"holidayDayTypeId", "dt-holiday"}}));
        x.server().on("POST", kStaffBase + "/employee-days/marks", FakeResponse::json(QJsonObject{{"id", "m1"}}));
        x.start(markDayDialog);
        QTRY_VERIFY(x.find(u"dayMarkType"_s));
        QVERIFY(x.shows(u"holidayInCalendar"_s));
        QComboBox* combo = x.find<TabroSelect>(u"dayMarkType"_s)->combo();
        QStringList offered;
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        QCOMPARE(offered, (QStringList{u"Выход в выходной × 1,5"_s, u"Больничный × 0,8, без смены"_s}));
        // A mark starts on the fixed today, unlike a plan or a rate, which start a day later.
        QCOMPARE(x.find<DatePickField>(u"dayMarkDate"_s)->value(), u"2026-03-15"_s);
        x.type(u"dayMarkReason"_s, u"ок"_s);
        QVERIFY(!x.enabled(u"saveDayMark"_s));
        // Index 1 counts in the filtered list, so it picks dt-sick and not the second type of the
        // server's answer.
        x.choose(u"dayMarkType"_s, 1);
        x.type(u"dayMarkReason"_s, u" Справка "_s);
        x.save(u"saveDayMark"_s);
        // The branch sent is the app's current one, not taken from the employee's list, and the
        // reason loses its outer spaces.
        QCOMPARE(requestlog::bodies(x.server().requests("POST", kStaffBase + "/employee-days/marks")),
                 (QList<QJsonObject>{QJsonObject{{"employeeId", "e1"},
                                                {"restaurantId", x.c().currentBranch()->id},
                                                {"date", "2026-03-15"},
                                                {"dayTypeId", "dt-sick"},
                                                {"reason", "Справка"}}}));
        QTRY_COMPARE(x.message(), u"День отмечен: войдёт в следующий расчёт периода"_s);
    }

    void noDayTypeLeftOpensNoDialog() {
        Days x;
        // Both types are unusable for different reasons, one as the calendar holiday and one as
        // inactive, so the list is empty only after filtering.
        x.server().on("GET", kStaffBase + "/payroll/day-types",
                      FakeResponse::json(itemsOf({QJsonObject{{"id", "dt-holiday"}, {"name", "Праздник"}, {"active", true}},
                                                  QJsonObject{{"id", "dt-off"}, {"name", "Обучение"}, {"active", false}}})));
        x.server().on("GET", kStaffBase + "/payroll/settings", FakeResponse::json(QJsonObject{{"holidayDayTypeId", "dt-holiday"}}));
        x.start(markDayDialog);
        // No control will appear here, so the test waits for the outcome; only then does a missing
        // dayMarkType prove that no dialog was opened.
        QTRY_VERIFY(x.result->has_value());
        QCOMPARE(**x.result, false);
        QVERIFY(!x.find(u"dayMarkType"_s));
        QTRY_COMPARE(x.message(), u"Типов дней нет: их заводят в «Правилах оплаты»"_s);
    }

    void aFailedFirstReadOpensNothing() {
        Days x;
        x.server().on("GET", kStaffBase + "/payroll/day-types", FakeResponse::error(500, u"INTERNAL_ERROR"_s, u"Сбой"_s));
        x.start(markDayDialog);
        QTRY_VERIFY(x.result->has_value());
        QVERIFY(!x.find(u"dayMarkType"_s));
        // The day types are read first and the settings only after that succeeds, so a failed
        // first read must leave the settings unasked.
        QCOMPARE(x.server().count("GET", kStaffBase + "/payroll/settings"), 0);
    }

    // An empty nameKk and a missing one both fall back to name, while Russian uses name even where
    // nameKk is filled. The strings are passed in, so the app's language stays untouched.
    void dayTypeNamesInKazakhFallBack() {
        const QJsonObject named{{"name", "Праздник"}, {"nameKk", "Мереке"}};
        const QJsonObject unnamed{{"name", "Больничный"}, {"nameKk", ""}};
        QCOMPARE(dayTypeName(DayType::fromJson(named), stringsFor(u"kk"_s)), u"Мереке"_s);
        QCOMPARE(dayTypeName(DayType::fromJson(unnamed), stringsFor(u"kk"_s)), u"Больничный"_s);
        QCOMPARE(dayTypeName(DayType::fromJson(QJsonObject{{"name", "Больничный"}}), stringsFor(u"kk"_s)),
                 u"Больничный"_s);
        QCOMPARE(dayTypeName(DayType::fromJson(named), stringsFor(u"ru"_s)), u"Праздник"_s);
    }
};

// The moc include below is needed because the Q_OBJECT class is defined in a source file, not in a
// header.
TABRO_TEST(EmployeeDaysTest)
#include "employee_days_test.moc"
