#pragma once
// How the guest screens show amounts, dates and segment names. A missing or unreadable value
// reads as the CRM placeholder ("нет"). Texts are the given ones, else the current catalogue's.
// They have a namespace of their own: the finance helpers of the same names show other texts.

#include "i18n/guests/crm_texts.h"

#include <QString>
#include <QStringList>

#include <optional>

class BranchClock;

namespace CrmLabels {

// Whole tenge, grouped, with "₸".
QString moneyWhole(const std::optional<QString>& amount, const CrmTexts* texts = nullptr);
// Exact tenge: the fraction only when it is not zero.
QString money(const std::optional<QString>& amount, const CrmTexts* texts = nullptr);
// dd.MM.yyyy of a server time in branch time (one without a zone as written); none, an empty
// text or one that is no time reads as the placeholder.
QString dmy(const std::optional<QString>& iso, const CrmTexts* texts = nullptr);
QString dmy(const std::optional<QString>& iso, const BranchClock& clock, const CrmTexts* texts = nullptr);
// dd.MM, the short date of the guest list.
QString _dm(const std::optional<QString>& iso, const CrmTexts* texts = nullptr);
QString _dm(const std::optional<QString>& iso, const BranchClock& clock, const CrmTexts* texts = nullptr);
// The lifecycle label, then the flags' labels, joined by " · ".
QString segmentsText(const QString& lifecycle, const QStringList& flags, const CrmTexts* texts = nullptr);

} // namespace CrmLabels
