#pragma once
// The member kinds the report records' tables share: counts as reports send them, ISO days,
// small whole numbers, rows read when first asked for. Included by the records' sources only.

#include "format/json_number.h"
#include "state/common/lazy_rows.h"
#include "state/common/record_fields.h"
#include "state/reports/report_count.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonValue>

#include <optional>

// A report count (reportCount) as a member kind.
struct ReportCount : KindOf<std::optional<qint64>, true> {
    static Value read(const QJsonValue& value) { return reportCount(value); }
};

// A day as an ISO date text; an invalid date for anything else.
struct ReportDate : KindOf<QDate, true> {
    static QDate read(const QJsonValue& value) { return QDate::fromString(value.toString(), Qt::ISODate); }
    static QJsonValue write(const QDate& day) {
        return day.isValid() ? QJsonValue(day.toString(Qt::ISODate)) : QJsonValue();
    }
};

// A whole number within int; none for a fraction, a text or one beyond int.
struct ReportSmallWhole : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> n = LooseSafeWhole::read(value);
        return n && *n == clampedInt(*n) ? Value(int(*n)) : std::nullopt;
    }
};


// An object with members at all (the record's own, under the empty key).
struct NotEmptyObject : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return !value.toObject().isEmpty(); }
    static QJsonValue write(bool) { return QJsonValue(); }
};
