/*
 * Turns dates and server values into text, builds section headings and keeps the clock that tells
 * the finance pages what day it is. The label maps are fetched from the current catalogue on each
 * call, so nothing here has to be refreshed after a language change. The one shared state is the
 * clock hook: setFinanceNow replaces it and financeNow reads it.
 */
#include "ui/finance/finance_common.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/branch_records.h"
#include "state/common/money.h"
#include "ui/common/branch_time.h"
#include "ui/common/theme_inks.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

QString ym(const QDate& date) {
    return date.toString(QStringLiteral("yyyy-MM"));
}

QDateTime monthStart(const QDate& date) {
    return QDateTime(QDate(date.year(), date.month(), 1), QTime(0, 0));
}

// Steps back from the first of the month, so a short month cannot clamp the day: 2026-01-31 with 2
// months gives 2025-11-01.
QDateTime firstOfPreviousMonths(const QDate& date, int months) {
    return QDateTime(QDate(date.year(), date.month(), 1).addMonths(-months), QTime(0, 0));
}

QString dmyHm(const QVariant& value, const std::optional<QString>& zone) {
    const std::optional<QDateTime> time = branchTime(value, zone);
    if (!time)
        return QString();
    return time->toString(QStringLiteral("dd.MM.yyyy, HH:mm"));
}

QString str(const QVariant& value) {
    if (value.isNull() || !value.isValid())
        return QString();
    return value.toString();
}

const TextMap& sourceTypeLabels() {
    return appStrings().finance().sourceTypes();
}
const TextMap& reconciliationStatusLabels() {
    return appStrings().finance().reconciliationStatuses();
}
const TextMap& accountTypeLabels() {
    return appStrings().finance().accountTypes();
}

QWidget* sectionTitle(const QString& text) {
    auto* box = new TabroControl;
    box->setObjectName(QStringLiteral("sectionTitle"));
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 16, 0, 6);
    QLabel* label = tabroMakeLabel(box, text);
    followTheme(label, 16, 600, textInk);
    layout->addWidget(label);
    return box;
}



// ---- The finance pages' clock

namespace {
FinanceClock& financeClock() {
    static FinanceClock clock;
    return clock;
}
} // namespace

QDateTime financeNow() {
    const FinanceClock& clock = financeClock();
    // An empty std::function tests false, which is how the system time is chosen.
    return clock ? clock() : QDateTime::currentDateTime();
}

FinanceClock setFinanceNow(FinanceClock clock) {
    // The old clock is handed back so that a caller can restore it afterwards.
    return std::exchange(financeClock(), std::move(clock));
}
