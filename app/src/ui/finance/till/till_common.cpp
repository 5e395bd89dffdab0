/*
 * Turns the values of till records into what the screens show: times in a branch's zone, status
 * words with their tones, and amounts. Callers get a zone from tillZone() and pass it to dayTime()
 * or hm(), which give an empty text when branchTime() yields nothing. The chip and the badge map
 * the same status codes separately, so a new code has to be considered in both. The period picker
 * at the end takes its last day from the finance clock.
 */
#include "ui/finance/till/till_common.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/money.h"
#include "ui/common/branch_time.h"
#include "ui/common/form_helpers.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "ui/stock/stock_reports.h"
#include "widgets/date_range_picker.h"

std::optional<QString> tillZone(const BusinessController& controller,
                                const std::optional<QString>& restaurantId) {
    if (!restaurantId || restaurantId->isEmpty())
        return std::nullopt;
    return zoneOf(controller.branches(), *restaurantId);
}

QString dayTime(const QVariant& value, const std::optional<QString>& zone) {
    const std::optional<QDateTime> at = branchTime(value, zone);
    return at ? at->toString(QStringLiteral("dd.MM, HH:mm")) : QString();
}

QString hm(const QVariant& value, const std::optional<QString>& zone) {
    const std::optional<QDateTime> at = branchTime(value, zone);
    return at ? at->toString(QStringLiteral("HH:mm")) : QString();
}

QString dayTime(const std::optional<QDateTime>& value, const std::optional<QString>& zone) {
    // The explicit QVariant selects the overload that formats; a bare QDateTime would convert
    // equally well to either parameter type.
    return value ? dayTime(QVariant(*value), zone) : QString();
}

QString hm(const std::optional<QDateTime>& value, const std::optional<QString>& zone) {
    return value ? hm(QVariant(*value), zone) : QString();
}

QString tillStatusText(const FinanceTexts& texts, const QString& status) {
    return texts.trStatus(status);
}

TabroStatus tillStatusTone(const QString& status) {
    if (status == u"OPEN")
        return TabroStatus::neutral;
    if (status == u"NEEDS_REVIEW")
        return TabroStatus::problem;
    if (status == u"CASH_ACCEPTED")
        return TabroStatus::info;
    if (status == u"ACCEPTED")
        return TabroStatus::success;
    // CLOSED shares this fallback with unknown codes, while tillBadgeTone() gives an unknown code
    // success.
    return TabroStatus::attention;
}

QString tillBadgeText(const FinanceTexts& texts, const QString& status) {
    if (status == u"CASH_ACCEPTED")
        return texts.trStatus(status);
    // A status without a label shows its raw code.
    return texts.tillSessionStatuses().value(status).value_or(status);
}

TabroStatus tillBadgeTone(const QString& status) {
    if (status == u"OPEN")
        return TabroStatus::neutral;
    if (status == u"CASH_ACCEPTED")
        return TabroStatus::info;
    if (status == u"CLOSED")
        return TabroStatus::attention;
    if (status == u"NEEDS_REVIEW")
        return TabroStatus::problem;
    return TabroStatus::success;
}

QString tillMoney(const std::optional<QString>& value, const FinanceTexts* texts) {
    QString text = money(value, texts);
    // Only a leading sign is swapped, so "-1 200" becomes "−1 200"; without a value the text is a
    // word and stays as it is.
    if (value && text.startsWith(u'-'))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

QCoro::Task<std::optional<QPair<QDate, QDate>>> pickCashPeriod(QWidget* context, const QDate& from,
                                                               const QDate& to) {
    static const QDate first(2026, 1, 1);
    // Read on each call, unlike the static first day, so the range grows as days pass.
    const QDate today = financeNow().date();
    TabroDateRangeParams picker{.title = Strings::of(context).periodPickerTitle(),
                                .first = first,
                                .last = today,
                                .initial = clampedRange(from, to, first, today)};
    return showTabroDateRangePicker(context, picker, periodPickerFramed(context));
}
