#pragma once
// Likely duplicate guests as the server keeps them (candidate pairs in the server's order), a
// new search, and the two ways out of a pair: merging it or marking two different people.

#include "state/common/record_info.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class BusinessController;

struct DuplicateCustomer {
    QString id;
    std::optional<QString> name; // none or empty: no name
    QString phone;
    qint64 ordersCount = 0;
    std::optional<QString> lastOrderAt; // date-time text
    QStringList addresses;
    bool operator==(const DuplicateCustomer&) const = default;
    RECORD_FIELDS(DuplicateCustomer)
};

struct DuplicatePair {
    QString id;
    QStringList reasons;
    DuplicateCustomer a;
    DuplicateCustomer b;
    bool operator==(const DuplicatePair&) const = default;
    RECORD_FIELDS(DuplicatePair)
};

// Each write goes with a new idempotency key of its own. Members hand the central state and
// their arguments by value to static coroutines: the group is often gone before the call ends.
class DuplicatesApi {
public:
    explicit DuplicatesApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<QList<DuplicatePair>> duplicates() { return _list(_c); }
    // A new search; the number of new candidates it found.
    QCoro::Task<qint64> scanDuplicates() { return _scan(_c); }
    QCoro::Task<void> dismissDuplicate(QString candidateId, QString reason) {
        return _dismiss(_c, std::move(candidateId), std::move(reason));
    }
    // The kept guest stays; the merged one goes into it.
    QCoro::Task<void> mergeCustomers(QString keptId, QString mergedId, QString reason, QString candidateId) {
        return _merge(_c, std::move(keptId), std::move(mergedId), std::move(reason), std::move(candidateId));
    }

private:
    static QCoro::Task<QList<DuplicatePair>> _list(BusinessController& c);
    static QCoro::Task<qint64> _scan(BusinessController& c);
    static QCoro::Task<void> _dismiss(BusinessController& c, QString candidateId, QString reason);
    static QCoro::Task<void> _merge(BusinessController& c, QString keptId, QString mergedId, QString reason,
                                    QString candidateId);
    BusinessController& _c;
};
