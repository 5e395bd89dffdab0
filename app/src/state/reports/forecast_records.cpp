/*
 * Reads two separate answers: the sales forecast with its days and hours, and the plan with its
 * goods and staff days. The accuracy figures sit in an "accuracy" object in the JSON and are
 * lifted into SalesForecast by dotted paths. The prep and order lists share ForecastPlanLine, so a
 * change to that table affects both.
 */
#include "state/reports/forecast_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

// The hour is optional so that a missing one cannot pass for hour 0. The people figure is kept as
// text: a number 3 becomes "3", and a text stays as it came.
RECORD_TABLE(ForecastHour, FIELD(hour, ReportCount), FIELD(orders, LooseOptText), FIELD(revenue, LooseOptText),
             FIELD(people, LooseText))

RECORD_TABLE(ForecastDay, FIELD(date, LooseText), FIELD(revenue, LooseOptText), FIELD(orders, LooseOptText),
             FIELD(peakHour, ReportCount), FIELD(peakPeople, ReportCount), FIELD(basisWeeks, ReportCount),
             FIELD(holiday, LooseOptText), FIELD(hours, LooseObjects<ForecastHour>))

RECORD_TABLE(ForecastAccuracyDay, FIELD(date, LooseText), FIELD(forecastRevenue, LooseOptText),
             FIELD(actualRevenue, LooseOptText), FIELD(errorPct, LooseOptText))

RECORD_TABLE(SalesForecast, FIELD(days, LooseObjects<ForecastDay>), FIELD(ordersPerPersonHour, LooseOptText),
             member<&R::accuracyPct, LooseOptText>("accuracy.accuracyPct"),
             member<&R::accuracyDays, LooseObjects<ForecastAccuracyDay>>("accuracy.days"))

RECORD_TABLE(ForecastPlanLine, FIELD(itemId, LooseText), FIELD(name, LooseText), FIELD(unit, LooseText),
             FIELD(need, LooseOptText), FIELD(onHand, LooseOptText), FIELD(suggested, LooseOptText),
             FIELD(supplierName, LooseOptText))

RECORD_TABLE(ForecastStaffDay, FIELD(date, LooseText), FIELD(peakHour, ReportCount), FIELD(peakOrders, LooseOptText),
             FIELD(people, LooseText))

RECORD_TABLE(ForecastPlan, FIELD(date, LooseText), FIELD(orderUntil, LooseText),
             FIELD(prep, LooseObjects<ForecastPlanLine>), FIELD(order, LooseObjects<ForecastPlanLine>),
             FIELD(staff, LooseObjects<ForecastStaffDay>))
