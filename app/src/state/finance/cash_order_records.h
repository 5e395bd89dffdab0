#pragma once
// The cash order the server assembles for a till's cash operation
// (GET /cash-operations/{id}/cash-order). Read once; a text member that came as a number keeps
// its digits, anything else reads as none; the form and the status stay as they came.

#include "state/common/record_info.h"
#include "state/finance/cash_operation_records.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct CashOrder {
    // "KO1", "KO2" or another, as it came; anything but "KO1" is laid out as KO-2.
    QString form;
    std::optional<QString> number;
    std::optional<QString> organization;
    std::optional<QString> taxId;
    std::optional<QString> restaurantName;
    // The date text as the server wrote it.
    std::optional<QString> day;
    std::optional<QString> person;
    std::optional<QString> basis;
    std::optional<QString> corresponding;
    // The exact decimal text the server sent.
    std::optional<QString> amount;
    std::optional<QString> amountInWords;
    // Present when the server sent a map; only the names before and after are read.
    std::optional<CashCategoryChange> categoryChange;
    // "REVERSED" or another, as it came.
    QString status;
    std::optional<QString> approvedByName;
    std::optional<QString> cashierName;

    bool ko1() const { return form == QLatin1String("KO1"); }
    RECORD_FIELDS(CashOrder)
    bool operator==(const CashOrder&) const = default;
};
