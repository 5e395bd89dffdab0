#pragma once
// Reading the analytics answers of the forecast and purchases reports, and emptying a box of
// report blocks before it is filled again.

#include "ui/common/report_cells.h"
#include "ui/common/value_texts.h"
#include "widgets/kit_control.h"

#include <QDate>
#include <QLayout>
#include <QList>

#include <cmath>

namespace report {

// The day of a yyyy-mm-dd text (or of a date-time's first ten characters).
inline QDate dayOfText(const QString& text) {
    return QDate::fromString(text.left(10), Qt::ISODate);
}

// That day as dd.mm.yyyy; a text that is no date stays as it is.
inline QString dayText(const QString& text) {
    const QDate day = dayOfText(text);
    return day.isValid() ? dmyDate(day) : text;
}

} // namespace report
