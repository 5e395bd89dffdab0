#pragma once
// The first-run wizard's progress as the server keeps it, and the wizard's server calls: the
// network's name and zone, branches, invitations with a temporary password, the finish, the
// readiness checks before the first order and the place templates.

#include "state/common/record_info.h"

#include <QHash>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>
#include <utility>
#include <vector>

class BusinessController;

struct Onboarding {
    bool due = false;
    QString step = QStringLiteral("network");
    std::optional<QString> templateCode;
    QString name;
    QString nameKk;
    QString timezone = QStringLiteral("Asia/Almaty");
    bool ownDelivery = true;
    QHash<QString, qint64> counts;
    std::optional<QStringList> guestCodeChannels;

    bool operator==(const Onboarding&) const = default;
    RECORD_FIELDS(Onboarding)
    qint64 count(const QString& key) const { return counts.value(key, 0); }
};

struct BranchForm {
    QString cityName;
    QString name;
    std::optional<QString> address;
    std::optional<QString> opensAt;
    std::optional<QString> closesAt;
};

struct NewBranch {
    QString address;
    QString cityName;
    QString closesAt;
    QString name;
    QString opensAt;
};

struct BranchChange {
    QString address;
    std::optional<QString> closesAt;
    QString name;
    std::optional<QString> opensAt;
};

struct Invitation {
    QString login;
    QString fullName;
    QString password;
    QString branchId;
    QString roleCode;
};

// The checks before the first order, in their order; none: the check could not be made.
extern const QStringList kFirstOrderChecks;
using FirstOrderChecks = std::vector<std::pair<QString, std::optional<bool>>>;

struct TemplateItem {
    QString key;
    QString title;
    QJsonValue value;
    QJsonValue current;
    QString state;
    qint64 overrides = 0;

    bool operator==(const TemplateItem&) const = default;
    // A "key" or "state" that is no text fails the read.
    RECORD_FIELDS(TemplateItem)
};

struct PlaceTemplate {
    QString id;
    QString title;
    QString hint;
    bool chosen = false;
    QList<TemplateItem> items;

    bool operator==(const PlaceTemplate&) const = default;
    // An "id" that is no text or an item that is no object fails the read.
    RECORD_FIELDS(PlaceTemplate)
};

// The alphabet of temporary passwords: no letters or digits that read alike (i, l, o, 0, 1).
inline constexpr char kTemporaryPasswordAlphabet[] = "abcdefghjkmnpqrstuvwxyz23456789";
inline constexpr int kTemporaryPasswordLength = 12;

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine, which never
// touches the group.
class OnboardingApi {
public:
    explicit OnboardingApi(BusinessController& controller) : _c(controller) {}
    QCoro::Task<Onboarding> loadOnboarding() { return _load(_c); }
    QCoro::Task<Onboarding> saveNetwork(QString name, QString timezone, QString nameKk) {
        return _saveNetwork(_c, std::move(name), std::move(timezone), std::move(nameKk));
    }
    QCoro::Task<Onboarding> saveOnboardingStep(QString step) { return _saveStep(_c, std::move(step)); }
    QCoro::Task<Onboarding> finishOnboarding() { return _finish(_c); }
    // Exactly once per city and name: a press again after a lost answer reuses the key.
    // The answers of the branch and invitation calls are not read.
    QCoro::Task<void> createBranch(NewBranch branch) { return _createBranch(_c, std::move(branch)); }
    QCoro::Task<void> updateBranch(QString branchId, BranchChange change) {
        return _updateBranch(_c, std::move(branchId), std::move(change));
    }
    QCoro::Task<BranchForm> branchForm(QString branchId) { return _branchForm(_c, std::move(branchId)); }
    // Exactly once per login; a 409 refusal comes through as it is.
    QCoro::Task<void> inviteEmployee(Invitation invitation) { return _invite(_c, std::move(invitation)); }
    QCoro::Task<void> newTemporaryPassword(QString userId, QString password) {
        return _newPassword(_c, std::move(userId), std::move(password));
    }
    // Never fails: a check whose reads fail has no result.
    QCoro::Task<FirstOrderChecks> firstOrderChecks(QStringList branchIds, Onboarding onboarding) {
        return _checks(_c, std::move(branchIds), std::move(onboarding));
    }
    QCoro::Task<QList<PlaceTemplate>> placeTemplates() { return _templates(_c); }
    QCoro::Task<QList<PlaceTemplate>> applyPlaceTemplate(QString templateId) {
        return _applyTemplate(_c, std::move(templateId));
    }

    // Twelve characters from the alphabet above, from the system's secure random source. Lives
    // only in memory: never logged or stored.
    static QString temporaryPassword();
    // The bodies the branch calls send.
    static QJsonObject createBranchBody(const NewBranch& branch);
    static QJsonObject updateBranchBody(const BranchChange& change);

private:
    static QCoro::Task<Onboarding> _load(BusinessController& c);
    static QCoro::Task<Onboarding> _saveNetwork(BusinessController& c, QString name, QString timezone,
                                                QString nameKk);
    static QCoro::Task<Onboarding> _saveStep(BusinessController& c, QString step);
    static QCoro::Task<Onboarding> _finish(BusinessController& c);
    static QCoro::Task<void> _createBranch(BusinessController& c, NewBranch branch);
    static QCoro::Task<void> _updateBranch(BusinessController& c, QString branchId, BranchChange change);
    static QCoro::Task<BranchForm> _branchForm(BusinessController& c, QString branchId);
    static QCoro::Task<void> _invite(BusinessController& c, Invitation invitation);
    static QCoro::Task<void> _newPassword(BusinessController& c, QString userId, QString password);
    static QCoro::Task<FirstOrderChecks> _checks(BusinessController& c, QStringList branchIds,
                                                 Onboarding onboarding);
    static QCoro::Task<QList<PlaceTemplate>> _templates(BusinessController& c);
    static QCoro::Task<QList<PlaceTemplate>> _applyTemplate(BusinessController& c, QString templateId);

    BusinessController& _c;
};
