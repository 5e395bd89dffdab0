#pragma once
// How the guest screens show amounts, dates and segment names. A missing or unreadable value
// reads as the CRM placeholder ("нет"). Texts are the given ones, else the current catalogue's.
// They have a namespace of their own: the finance helpers of the same names show other texts.

#include "i18n/guests/crm_texts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QVariant>

#include <optional>

class BranchClock;

namespace CrmLabels {

// An amount of the server as decimal text: a text as it is, a number by its shortest digits;
// none for anything else.
std::optional<QString> amountOf(const QJsonValue& value);

// Whole tenge, grouped, with "₸".
QString moneyWhole(const std::optional<QString>& amount, const CrmTexts* texts = nullptr);
// Exact tenge: the fraction only when it is not zero.
QString money(const std::optional<QString>& amount, const CrmTexts* texts = nullptr);
// dd.MM.yyyy of a date-time in branch time (one without a zone as written).
QString dmy(const QVariant& value, const CrmTexts* texts = nullptr);
QString dmy(const QVariant& value, const BranchClock& clock, const CrmTexts* texts = nullptr);
// dd.MM, the short date of the guest list.
QString _dm(const QVariant& value, const CrmTexts* texts = nullptr);
QString _dm(const QVariant& value, const BranchClock& clock, const CrmTexts* texts = nullptr);
// The lifecycle label, then the flags' labels, joined by " · ".
QString segmentsText(const QString& lifecycle, const QStringList& flags, const CrmTexts* texts = nullptr);

} // namespace CrmLabels
