#include "state/finance/till_shift_list_records.h"

#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

TillShiftTotals TillShiftTotals::fromJson(const QJsonObject& json) {
    return {.salesCash = looseOptText(json, "salesCash"_L1),
            .salesNonCash = looseOptText(json, "salesNonCash"_L1),
            .noRevenue = looseOptText(json, "noRevenue"_L1),
            .cashIn = looseOptText(json, "cashIn"_L1),
            .cashOut = looseOptText(json, "cashOut"_L1),
            .handedOver = looseOptText(json, "handedOver"_L1)};
}

TillListedShift TillListedShift::fromJson(const QJsonObject& json) {
    TillListedShift listed{.shift = TillShift::fromJson(json),
                           .openedAtText = looseString(json, "openedAt"_L1),
                           .closed = looseOptText(json, "closedAt"_L1).has_value(),
                           .cashierUserId = looseOptText(json, "cashierUserId"_L1)};
    if (const QJsonValue totals = json.value("totals"_L1); totals.isObject())
        listed.totals = TillShiftTotals::fromJson(totals.toObject());
    return listed;
}

QList<TillListedShift> tillListedShifts(const QList<QJsonObject>& shifts) {
    QList<TillListedShift> out;
    out.reserve(shifts.size());
    for (const QJsonObject& shift : shifts)
        out << TillListedShift::fromJson(shift);
    return out;
}

TillShiftSummary TillShiftSummary::fromJson(const QJsonObject& json) {
    return {.salesNet = looseOptText(json, "salesNet"_L1),
            .salesCash = looseOptText(json, "salesCash"_L1),
            .salesNonCash = looseOptText(json, "salesNonCash"_L1),
            .noRevenue = looseOptText(json, "noRevenue"_L1),
            .cashIn = looseOptText(json, "cashIn"_L1),
            .cashOut = looseOptText(json, "cashOut"_L1),
            .handedOver = looseOptText(json, "handedOver"_L1),
            .cashLeft = looseOptText(json, "cashLeft"_L1)};
}

TillPrintout TillPrintout::fromJson(const QJsonObject& json) {
    TillPrintout printout;
    for (const QJsonValue& each : json.value("printers"_L1).toArray()) {
        const QString name = each.isObject() ? looseString(each.toObject(), "name"_L1)
                                             : looseOptText(each).value_or(QString());
        if (!name.isEmpty())
            printout.printers << name;
    }
    for (const QJsonValue& each : json.value("lines"_L1).toArray())
        if (const std::optional<QString> line = looseOptText(each))
            printout.lines << *line;
    return printout;
}
