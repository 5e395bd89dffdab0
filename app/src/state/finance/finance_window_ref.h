#pragma once
// What a stored till, register or order window names to come back with: the reference its kind
// wrote, read once. A member of another type reads as none; the register's account stays the
// object it was handed on as, the order number the value it was shown by.

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

struct FinanceWindowRef {
    // A shift's, an order's id; a number by its digits.
    QString id;
    // The shifts of a consumption or journal window.
    QStringList ids;
    QString shifts;
    // The register's account as kept: its id, names, type and status.
    QJsonObject account;
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    // The order's number as it was kept, absent when none was; null when it was unknown.
    std::optional<QJsonValue> number;

    static FinanceWindowRef fromJson(const QJsonObject& json);
    bool operator==(const FinanceWindowRef&) const = default;
};
