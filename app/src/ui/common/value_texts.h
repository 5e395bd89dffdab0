#pragma once
// The screens' ways of showing amounts, percentages, dates and periods. A text that stands in
// for a missing value comes from the given finance texts, else from the current catalogue's.

#include "i18n/finance/finance_texts.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

class BranchClock;
class TabroStrings;

// An amount of the server (decimal text) with grouped digits and "₸"; none reads "нет".
QString money(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
// The same in whole tenge; throws DecimalFormatError for a text that is no amount (screens that
// say so catch it).
QString moneyWhole(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
// The same for texts made while painting or on a language change: a text that is no amount
// shows as it came (see tengeWholeOrAsIs).
QString moneyWholeOrAsIs(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);
// A percentage with a decimal comma and " %"; none reads "нет".
QString pct(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);

// A date or date-time (text or value) as dd.MM.yyyy in branch time; an empty text for none,
// the text itself when it is no date.
QString dmy(const QVariant& value);
// The same through a clock made once, for long lists.
QString dmy(const QVariant& value, const BranchClock& clock);
// A day as dd.MM.yyyy.
QString dmyDate(const QDate& day);
// "5 марта" in the kit texts' language.
QString dayMonth(const QDate& date, const TabroStrings& kit);
// The period between two days in the given or the current finance texts.
QString periodText(const QDate& from, const QDate& to, const FinanceTexts* texts = nullptr);

// A title without typographic dashes, ellipses and arrows, for places that cannot show them.
QString plainText(QString text);

// "Иванова Айгерим Сериковна" reads "Иванова А."; one word stays as it is.
QString personShort(const std::optional<QString>& name);
