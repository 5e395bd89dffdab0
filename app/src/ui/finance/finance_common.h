#pragma once
// The finance pages' ways of showing months and names, and the label maps of money codes; the
// forms of amounts, percentages, dates and periods that other areas share too are
// ui/common/value_texts.h.

#include "i18n/common/text_map.h"
#include "i18n/finance/finance_texts.h"
#include "ui/common/tile_grid.h"
#include "ui/common/value_texts.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

class TabroStrings;

// "2026-03".
QString ym(const QDate& date);
// Midnight, local time, of the first day of the date's month.
QDateTime monthStart(const QDate& date);
// Midnight, local time, of the first day of the month n months before the date's month.
QDateTime firstOfPreviousMonths(const QDate& date, int months);

// A server time as 05.03.2025, 09:07: one in UTC moved into the zone (the chosen branch's when
// none is given), one without a zone as written; an empty text for none or an unreadable one.
QString dmyHm(const QVariant& value, const std::optional<QString>& zone = std::nullopt);
// A value's text form; none gives an empty text.
QString str(const QVariant& value);

// Label maps of the current language; a code outside a map has no label.
const TextMap& sourceTypeLabels();
const TextMap& reconciliationStatusLabels();
const TextMap& accountTypeLabels();

class QWidget;

// A semi-bold section heading, with more room above it than below.
QWidget* sectionTitle(const QString& text);

// ---- The finance pages' clock
// The current local date and time as the finance pages see it; their default periods and the
// last day their pickers offer come from it. One hook, so a test can fix the day.
using FinanceClock = std::function<QDateTime()>;
QDateTime financeNow();
// Puts a clock in place of the system's (none: the system's again); gives the one replaced.
FinanceClock setFinanceNow(FinanceClock clock);
