#include "ui/finance/approvals_screen.h"

#include "i18n/finance.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonValue>

using namespace Qt::StringLiterals;

int problemShiftCount(const std::optional<QJsonObject>& detail) {
    if (!detail)
        return 0;
    for (const QJsonValue& value : detail->value(u"warnings"_s).toArray()) {
        const QJsonObject warning = value.toObject();
        if (warning.value(u"code"_s).toString() != u"PROBLEM_SHIFTS"_s)
            continue;
        const qsizetype listed = warning.value(u"details"_s).toObject().value(u"shiftIds"_s).toArray().size();
        return listed > 0 ? int(listed) : 1;
    }
    return 0;
}

QString periodTitle(const QJsonObject& period, const FinanceTexts& texts) {
    const QDate from = QDate::fromString(period.value(u"startDate"_s).toVariant().toString(), Qt::ISODate);
    const QDate to = QDate::fromString(period.value(u"endDate"_s).toVariant().toString(), Qt::ISODate);
    if (!from.isValid() || !to.isValid())
        return period.value(u"name"_s).toVariant().toString();
    return texts.periodText(from, to);
}
