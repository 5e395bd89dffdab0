#pragma once
// The finance pages' ways of showing amounts, percentages, dates, periods and names, and the
// label maps of money codes. A text that stands in for a missing value comes from the given
// finance texts, else from the current catalogue's.

#include "i18n/finance.h"
#include "i18n/text_map.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include <optional>

class TabroStrings;

// An amount of the server (decimal text) with grouped digits and "₸"; none reads "нет".
QString money(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
// The same in whole tenge.
QString moneyWhole(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
// A percentage with a decimal comma and " %"; none reads "нет".
QString pct(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);

// A date or date-time (text or value) as dd.MM.yyyy in branch time; an empty text for none,
// the text itself when it is no date.
QString dmy(const QVariant& value);
// A day as dd.MM.yyyy.
QString dmyDate(const QDate& day);
// "2026-03".
QString ym(const QDate& date);
// Midnight, local time, of the first day of the date's month.
QDateTime monthStart(const QDate& date);
// Midnight, local time, of the first day of the month n months before the date's month.
QDateTime firstOfPreviousMonths(const QDate& date, int months);
// "5 марта" in the kit texts' language.
QString dayMonth(const QDate& date, const TabroStrings& kit);
// The period between two days in the given or the current finance texts.
QString periodText(const QDate& from, const QDate& to, const FinanceTexts* texts = nullptr);

// "Иванова Айгерим Сериковна" reads "Иванова А."; one word stays as it is.
QString personShort(const std::optional<QString>& name);
// A title without typographic dashes, ellipses and arrows, for places that cannot show them.
QString plainText(QString text);
// A value's text form; none gives an empty text.
QString str(const QVariant& value);

// Label maps of the current language; a code outside a map has no label.
const TextMap& sourceTypeLabels();
const TextMap& reconciliationStatusLabels();
const TextMap& accountTypeLabels();

class QWidget;

// A semi-bold section heading, with more room above it than below.
QWidget* sectionTitle(const QString& text);
// How many cards of the finance tile grids fit a row of the width, from 1 to most.
int cardsPerRow(const QWidget* context, int most, double width);
