/*
 * Supplies the records, paths and window that the goals and thresholds tests share. A test builds
 * a Host, sets the server's answers, opens its dialog or page over the window and then finds
 * fields by name from the harness root. The goals record and the goals body belong together: a
 * value changed in one has to be changed in the other. The language of the strings is state shared
 * by the whole application, so Host sets it when built and puts Russian back when destroyed.
 */
#pragma once
// The goals dialog and the thresholds page over a shown window of a signed-in controller and
// the fake server.

#include "../state/controller_fixture.h"
#include "async/shared_task.h"
#include "await_task.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "page_message.h"
#include "screen_harness.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QJsonObject>
#include <QTest>

#include <memory>

namespace goals_test {

inline const QString kGoalsPath = QStringLiteral("/api/v1/analytics/settings");
inline const QString kThresholdsPath = QStringLiteral("/api/v1/control/settings");
inline constexpr QChar kNoBreak = QChar(0x00A0);

// The analytics settings record: every goal, a decimal as the server writes it.
inline QJsonObject goalsRecord(bool manage = true) {
    QJsonObject record{{"foodCostTargetMinPct", 25},
                       {"foodCostTargetMaxPct", 32.5},
                       {"laborTargetMinPct", 10},
                       {"laborTargetMaxPct", 15},
                       {"avgCheckTarget", 2500.5},
                       {"deliveryTargetMinutes", 45},
                       {"abcAPct", 80},
                       {"abcBPct", 15},
                       {"unsoldDays", 14},
                       {"stopListMaxHours", 4},
                       {"priceIncreasePct", 5},
                       {"cheaperSupplierPct", 0.1},
                       {"hintMinEffect", 50000},
                       {"forecastWeeks", 4},
                       {"ordersPerPersonHour", 6.5},
                       {"repeatDays", 30},
                       {"repeatMinGuests", 20},
                       {"repeatHintGapPct", 10},
                       {"xyzXPct", 10},
                       {"xyzYPct", 25}};
    // Without the right the member is left out altogether, not set to false; the read-only test
    // relies on this for its missing case.
    if (manage)
        record.insert("canManage", true);
    return record;
}

// What a save of that record sends untouched: decimals as texts, whole goals as integers.
inline QJsonObject goalsBody() {
    // The form follows the goal and not its value: 50000 goes out as a text although it is whole,
    // while 45 minutes stays an integer. Neither canManage nor a reason is part of the body.
    return {{"foodCostTargetMinPct", "25"},
            {"foodCostTargetMaxPct", "32.5"},
            {"laborTargetMinPct", "10"},
            {"laborTargetMaxPct", "15"},
            {"avgCheckTarget", "2500.5"},
            {"deliveryTargetMinutes", 45},
            {"abcAPct", "80"},
            {"abcBPct", "15"},
            {"unsoldDays", 14},
            {"stopListMaxHours", 4},
            {"priceIncreasePct", "5"},
            {"cheaperSupplierPct", "0.1"},
            {"hintMinEffect", "50000"},
            {"forecastWeeks", 4},
            {"ordersPerPersonHour", "6.5"},
            {"repeatDays", 30},
            {"repeatMinGuests", 20},
            {"repeatHintGapPct", "10"},
            {"xyzXPct", "10"},
            {"xyzYPct", "25"}};
}

// The control settings record, decimals in both of the server's forms.
inline QJsonObject thresholdsRecord() {
    // Some amounts are texts with two decimals, such as 10.00, others plain numbers, such as 2.5,
    // so a reader of the record has to accept both.
    return {{"wasteOverNormPct", "10.00"},
            {"lotExpiryWarnHours", 24},
            {"stockDiscrepancyMinAmount", 5000},
            {"writeOffAnomalyAmount", "20000.00"},
            {"writeOffSpikeFactor", 2.5},
            {"moneyVarianceP1", "1000.00"},
            {"courierDebtHours", 12},
            {"exceptionFactor", "1.50"},
            {"lateOrdersP1", 5},
            {"kitchenOverdueRedPct", "15.00"},
            {"noCourierMinutes", 10},
            {"deliverySlaRedPct", "85.00"},
            {"deviceOfflineMinutes", 15},
            {"equipmentLeadMinutes", 60},
            {"autoResolveAfterMinutes", 120},
            {"other", "kept aside"}};
}

// The controller fixture is declared before the window, so it is the last of the two to go and the
// widgets can use the controller until they are deleted.
struct Host : ScreenHarness {
    std::unique_ptr<ControllerFixture> f;
    std::unique_ptr<QWidget> window = std::make_unique<QWidget>();

    // The harness starts with a null root because the base is built before the window member
    // exists; setRoot makes up for it at the end. Sign-in and both sets of strings come before the
    // window is shown, so whatever a test opens later finds the language in place.
    explicit Host(const QString& language = QStringLiteral("ru"), QSize size = {1100, 900})
        : ScreenHarness(nullptr), f(std::make_unique<ControllerFixture>(language)) {
        awaitTask(f->signIn());
        setAppStrings(stringsFor(language));
        tabroSetStringsLanguage(language);
        window->resize(size);
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
        setRoot(window.get());
    }
    // The order matters: outstanding requests are answered while the window and the controller
    // still live, then the window goes, and only then do the strings change, so no widget in it
    // sees the switch.
    ~Host() {
        (void)allAnswered(*f->controller->api().client());
        window.reset();
        setAppStrings(stringsFor(QStringLiteral("ru")));
        tabroSetStringsLanguage(QStringLiteral("ru"));
    }
    QList<FakeRequest> writes() const { return requestlog::writes(f->server); }
    static QString message(QWidget* context) { return messageText(context); }
};

} // namespace goals_test
