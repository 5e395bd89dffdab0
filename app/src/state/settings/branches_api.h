#pragma once
// The new-branch page's calls: the copy preview of a source branch, address hints within a
// branch's city, and the creation itself under the page's own idempotency key.

#include "state/common/business_controller.h"
#include "state/common/record_info.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// Someone who may come along with a copy: an employee, a user, or both.
struct BranchCopyPerson {
    QString employeeId;
    QString userId;
    QString name;
    QStringList roles;

    bool operator==(const BranchCopyPerson&) const = default;
    RECORD_FIELDS(BranchCopyPerson)
    // The employee's id, else the user's: what the page ticks the person by.
    QString key() const { return employeeId.isEmpty() ? userId : employeeId; }
};

// What a copy of the source would bring; a count that is no whole number in range is 0.
struct BranchCopyCounts {
    // The answer named any counts at all.
    bool known = false;
    int dishes = 0;
    int warehouses = 0;
    int stations = 0;
    int paymentTypes = 0;
    int screens = 0;
    int recipes = 0;
    bool hours = false;

    bool operator==(const BranchCopyCounts&) const = default;
    RECORD_FIELDS(BranchCopyCounts)
};

struct BranchCopyPreview {
    QList<BranchCopyPerson> people;
    BranchCopyCounts counts;

    bool operator==(const BranchCopyPreview&) const = default;
    RECORD_FIELDS(BranchCopyPreview)
};

// An address known near the branch's city, with its place when the server knows it.
struct AddressHint {
    QString text;
    std::optional<std::pair<double, double>> latLng;

    bool operator==(const AddressHint&) const = default;
    RECORD_FIELDS(AddressHint)
};

// The new branch as created.
struct CreatedBranch {
    QString id;
    QString name;

    bool operator==(const CreatedBranch&) const = default;
    RECORD_FIELDS(CreatedBranch)
};

// A branch to create (POST /restaurants/copy), empty or as a copy of another one.
struct BranchCopy {
    QString name;
    QString cityName;
    QString kitchenMode;
    // Left out when empty.
    QString address{};
    // Latitude and longitude.
    std::optional<std::pair<double, double>> point{};
    // None: an empty branch, and what follows is not sent.
    std::optional<QString> sourceRestaurantId{};
    // The parts copied or not, by their wire names.
    QList<std::pair<QString, bool>> copy{};
    // Who comes along, when the staff is copied.
    std::optional<QStringList> userIds{};
    std::optional<QStringList> employeeIds{};

    QJsonObject toJson() const;
    bool operator==(const BranchCopy&) const = default;
};

class BranchesApi {
public:
    // POST "/restaurants/copy"; every attempt of one page carries the same key.
    static QCoro::Task<CreatedBranch> copyBranch(BusinessController& c, BranchCopy branch, QString key);
    // "people" and "counts" of what a copy of the source would bring.
    static QCoro::Task<BranchCopyPreview> branchCopyPreview(BusinessController& c, QString sourceId);
    // The answer's "items": addresses known around the branch's city.
    static QCoro::Task<QList<AddressHint>> addressHints(BusinessController& c, QString branchId, QString text);
};
