#pragma once
// What the till screens share: times of a shift, a check or an operation in the zone of that
// record's own branch, and the two readings of a shift's status (the lists' chip and the report
// page's badge name and colour it differently).

#include "i18n/finance/finance_texts.h"
#include "theme/tabro_theme.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QPair>
#include <QString>
#include <QVariant>

class QWidget;

#include <optional>

class BusinessController;

// The zone of a record's branch (its id among the controller's branches); none when the record
// names none or an unknown one, so that the chosen branch's zone applies.
std::optional<QString> tillZone(const BusinessController& controller,
                                const std::optional<QString>& restaurantId);

// A server time as "05.03, 07:09" and as "07:09": a UTC time in the zone (the chosen branch's when
// none is given), a time without a zone as it stands; an empty text for none or no time.
QString dayTime(const QVariant& value, const std::optional<QString>& zone = std::nullopt);
QString hm(const QVariant& value, const std::optional<QString>& zone = std::nullopt);
QString dayTime(const std::optional<QDateTime>& value, const std::optional<QString>& zone = std::nullopt);
QString hm(const std::optional<QDateTime>& value, const std::optional<QString>& zone = std::nullopt);

// The lists' chip of a shift: "Не принята" (attention) for CLOSED and any code it does not know.
QString tillStatusText(const FinanceTexts& texts, const QString& status);
TabroStatus tillStatusTone(const QString& status);
// The report page's badge: the session status labels, CASH_ACCEPTED named as the chip names it;
// a code it does not know is a finished shift (success).
QString tillBadgeText(const FinanceTexts& texts, const QString& status);
TabroStatus tillBadgeTone(const QString& status);

// A server amount as the till screens show it: "−1 200 ₸" with the minus sign, "нет" for none.
QString tillMoney(const std::optional<QString>& value, const FinanceTexts* texts = nullptr);

// The cash desk's period picker: days from 1 January 2026 to today by the finance clock, opening
// on the shown period clamped into them. None: closed without a choice.
QCoro::Task<std::optional<QPair<QDate, QDate>>> pickCashPeriod(QWidget* context, const QDate& from,
                                                               const QDate& to);
