#pragma once
// What a stored till, register or order window names to come back with: the reference its kind
// wrote, read once (WindowRef::as), and the references each kind writes. A member of another type reads as
// none; the order number stays the value it was shown by.

#include "state/common/record_info.h"
#include "state/common/window_ref.h"
#include "state/finance/money_account_records.h"

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

// An order's number as the server wrote it (a text or a whole number), handed on unread and
// stored back as it came; unknown when absent or null.
class KeptOrderNumber {
public:
    KeptOrderNumber() = default;
    KeptOrderNumber(std::optional<QJsonValue> asSent) : _asSent(std::move(asSent)) {}
    KeptOrderNumber(const QJsonValue& asSent) : _asSent(asSent) {}
    bool known() const { return _asSent && !_asSent->isNull() && !_asSent->isUndefined(); }
    // What a title shows of it.
    QVariant shown() const { return _asSent ? _asSent->toVariant() : QVariant(); }
    // Its text or digits; "" for anything else.
    QString digits() const;
    const std::optional<QJsonValue>& asSent() const { return _asSent; }

private:
    std::optional<QJsonValue> _asSent;
};

struct FinanceWindowRef {
    // A shift's, an order's id; a number by its digits.
    QString id;
    // The shifts of a consumption or journal window.
    QStringList ids;
    QString shifts;
    // The register's account as kept: its id, names, type and status; none when not kept.
    std::optional<MoneyAccount> account;
    std::optional<QDateTime> from;
    std::optional<QDateTime> to;
    // The order's number as it was kept, absent when none was; null when it was unknown.
    std::optional<QJsonValue> number;

    RECORD_FIELDS(FinanceWindowRef)
    // A shift's window: {"id"}.
    static WindowRef ofId(const QString& id);
    // A window over shifts or transactions: {"ids"}, with "shifts" when given.
    static WindowRef ofIds(const QStringList& ids, const std::optional<QString>& shifts);
    // A register: the account's id, names, type and status (an empty one as null), and the
    // period's ends when given.
    static WindowRef ofRegister(const MoneyAccount& account, const std::optional<QDateTime>& from,
                                const std::optional<QDateTime>& to);
    // An order: {"id"}, with "number" when known.
    static WindowRef ofOrder(const QString& id, const std::optional<QJsonValue>& number);
    bool operator==(const FinanceWindowRef&) const = default;
};
