#pragma once
// The risky operations read once: a risk event of the journal and of the exceptions' dialogs,
// the exceptions report with its employee, online and approver lines (the cash transaction an
// event opens is a MoneyTransaction). Amounts are the decimal texts the server sent (a JSON
// number by its shortest digits), none when missing or of another type; codes stay as they
// came; times stay the texts the server wrote.

#include "state/common/lazy_records.h"
#include "state/common/record_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct RiskEvent {
    QString id;
    QString kind; // as it came, also a code this program does not know
    bool afterKitchen = false;
    // From "details": a failed PIN try, a custody correction's signed change, and the cashier
    // and money account of a custody entry (ids also when sent as whole numbers).
    bool failed = false;
    std::optional<QString> change;
    std::optional<QString> cashierUserId;
    std::optional<QString> accountId;
    QString occurredAt;
    std::optional<QString> userId;
    std::optional<QString> userName;
    std::optional<QString> approvedByName;
    std::optional<QString> restaurantId;
    QString restaurantName;
    std::optional<QString> reason;
    std::optional<QString> orderId;
    std::optional<QString> orderNumber; // a text, or a number by its digits
    std::optional<QString> amount;
    std::optional<QString> entityType;
    std::optional<QString> entityId;

    RECORD_FIELDS(RiskEvent)
    bool operator==(const RiskEvent&) const = default;
};

// The journal's events, each read into its record when first asked for and kept: a journal of
// tens of thousands shows its first rows without reading every one. Copies share the reads.
class RiskEvents : public JsonRows<RiskEvent> {
public:
    using JsonRows::JsonRows;
    // The answer's "items"; anything but a list reads as none.
    static RiskEvents fromJson(const QJsonObject& answer);
    // What every event is looked at for, without reading all of it: as at(i).userId,
    // at(i).userName and whether at(i).reason is a non-empty text.
    std::optional<QString> userIdOf(qsizetype i) const;
    std::optional<QString> userNameOf(qsizetype i) const;
    bool hasReason(qsizetype i) const;
};

// One operation code of a line and how many of it.
struct RiskKindCount {
    QString kind;
    std::optional<QString> count; // as sent: a text, or a number by its digits
    qint64 whole = 0;             // the count as a whole number; 0 when it is none

    RECORD_FIELDS(RiskKindCount)
    bool operator==(const RiskKindCount&) const = default;
};

// An employee's, the online orders' or an approver's line.
struct ExceptionLine {
    QString userId;
    QString name;
    std::optional<QString> amount;
    std::optional<QString> revenue;
    std::optional<QString> sharePct; // none: no own revenue
    bool flagged = false;
    std::optional<QString> count; // an approver's confirmed operations, as sent
    QList<RiskKindCount> kinds;

    qint64 operations() const; // the sum of the kinds' counts

    RECORD_FIELDS(ExceptionLine)
    bool operator==(const ExceptionLine&) const = default;
};

struct ExceptionsAnswer {
    QList<ExceptionLine> employees;
    QList<ExceptionLine> approvers;
    std::optional<ExceptionLine> online;
    std::optional<QString> factor; // none: 2
    std::optional<QString> networkSharePct;

    RECORD_FIELDS(ExceptionsAnswer)
    bool operator==(const ExceptionsAnswer&) const = default;
};
