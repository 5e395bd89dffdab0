/*
 * Limits the starting day to the end of the pickable span, then hands back the picker's own task.
 */
#include "ui/common/pick_day.h"

#include "ui/common/branch_time.h"
#include "widgets/date_time_pickers.h"

#include <QPair>

QPair<QDate, QDate> pickableDays(const QDate& today) {
    return {QDate(today.year() - 5, 1, 1), today};
}

QCoro::Task<std::optional<QDate>> pickDay(QWidget* context, QDate day) {
    const QDate today = documentToday();
    // One reading of today serves both the span and the start, so they agree even around midnight.
    const auto [first, last] = pickableDays(today);
    const QDate start = !day.isValid() || day > last ? last : day;
    return showTabroDatePicker(context, TabroDateParams{.first = first, .last = last, .initial = start});
}
