#include "state/reports/forecast_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_count.h"

using namespace Qt::StringLiterals;

ForecastHour ForecastHour::fromJson(const QJsonObject& json) {
    return {.hour = reportCount(json.value("hour"_L1)),
            .orders = looseOptText(json, u"orders"_s),
            .revenue = looseOptText(json, u"revenue"_s),
            .people = looseText(json, u"people"_s)};
}

ForecastDay ForecastDay::fromJson(const QJsonObject& json) {
    return {.date = looseText(json, u"date"_s),
            .revenue = looseOptText(json, u"revenue"_s),
            .orders = looseOptText(json, u"orders"_s),
            .peakHour = reportCount(json.value("peakHour"_L1)),
            .peakPeople = reportCount(json.value("peakPeople"_L1)),
            .basisWeeks = reportCount(json.value("basisWeeks"_L1)),
            .holiday = looseOptText(json, u"holiday"_s),
            .hours = looseObjects(json.value("hours"_L1), ForecastHour::fromJson)};
}

ForecastAccuracyDay ForecastAccuracyDay::fromJson(const QJsonObject& json) {
    return {.date = looseText(json, u"date"_s),
            .forecastRevenue = looseOptText(json, u"forecastRevenue"_s),
            .actualRevenue = looseOptText(json, u"actualRevenue"_s),
            .errorPct = looseOptText(json, u"errorPct"_s)};
}

SalesForecast SalesForecast::fromJson(const QJsonObject& json) {
    const QJsonObject accuracy = json.value("accuracy"_L1).toObject();
    return {.days = looseObjects(json.value("days"_L1), ForecastDay::fromJson),
            .ordersPerPersonHour = looseOptText(json, u"ordersPerPersonHour"_s),
            .accuracyPct = looseOptText(accuracy, u"accuracyPct"_s),
            .accuracyDays = looseObjects(accuracy.value("days"_L1), ForecastAccuracyDay::fromJson)};
}

ForecastPlanLine ForecastPlanLine::fromJson(const QJsonObject& json) {
    return {.itemId = looseText(json, u"itemId"_s),
            .name = looseText(json, u"name"_s),
            .unit = looseText(json, u"unit"_s),
            .need = looseOptText(json, u"need"_s),
            .onHand = looseOptText(json, u"onHand"_s),
            .suggested = looseOptText(json, u"suggested"_s),
            .supplierName = looseOptText(json, u"supplierName"_s)};
}

ForecastStaffDay ForecastStaffDay::fromJson(const QJsonObject& json) {
    return {.date = looseText(json, u"date"_s),
            .peakHour = reportCount(json.value("peakHour"_L1)),
            .peakOrders = looseOptText(json, u"peakOrders"_s),
            .people = looseText(json, u"people"_s)};
}

ForecastPlan ForecastPlan::fromJson(const QJsonObject& json) {
    return {.date = looseText(json, u"date"_s),
            .orderUntil = looseText(json, u"orderUntil"_s),
            .prep = looseObjects(json.value("prep"_L1), ForecastPlanLine::fromJson),
            .order = looseObjects(json.value("order"_L1), ForecastPlanLine::fromJson),
            .staff = looseObjects(json.value("staff"_L1), ForecastStaffDay::fromJson)};
}
