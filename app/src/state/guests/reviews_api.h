#pragma once
// Review cases: a guest's low rating opened as a case, with the conversation, the reasons found,
// a compensation and the closing note. Changes carry the case's version inside the body (no
// If-Match) and every change answers with the whole case.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <QCoro/QCoroTask>

#include <optional>

// A case as the list shows it.
struct ReviewCaseItem {
    QString id;
    qint64 orderNo = 0;
    QString food; // the food score as the server wrote it
    std::optional<QString> comment;
    QString restaurantName;
    QString createdAt;
    bool operator==(const ReviewCaseItem&) const = default;
    RECORD_FIELDS(ReviewCaseItem)
};

struct ReviewCaseList {
    QList<ReviewCaseItem> items;
    // The cases in work, when the server counted them.
    std::optional<qint64> inWork;
    bool operator==(const ReviewCaseList&) const = default;
    RECORD_FIELDS(ReviewCaseList)
};

struct ReviewMessage {
    QString author; // "GUEST", "SYSTEM" or a staff member
    std::optional<QString> userName;
    QString body;
    QString createdAt; // empty: none
    QString delivery;
    bool operator==(const ReviewMessage&) const = default;
    RECORD_FIELDS(ReviewMessage)
};

// What the guest of a case is given: bonus points of an amount, or a promo code of a promotion.
struct ReviewGift {
    // "POINTS" or "PROMO_CODE".
    QString kind;
    std::optional<QString> amount;
    std::optional<QString> promotionId;

    bool operator==(const ReviewGift&) const = default;
    RECORD_FIELDS(ReviewGift)
};

struct ReviewCompensation {
    QString kind;
    QString ref;
    bool operator==(const ReviewCompensation&) const = default;
    RECORD_FIELDS(ReviewCompensation)
};

struct ReviewCase {
    QString id;
    qint64 version = 0;
    QString status;
    bool canWork = false;
    qint64 orderNo = 0;
    QString food;
    QString channel;
    std::optional<QString> comment;
    std::optional<QString> guestName;
    QString guestPhone;
    QString restaurantName;
    std::optional<QString> orderTotal; // money as decimal text
    QString orderType;
    std::optional<QString> courierName;
    std::optional<qint64> lateMinutes;
    QStringList tags;
    QList<ReviewMessage> messages;
    std::optional<ReviewCompensation> compensation;
    QString closeNote;

    // The user may act on it and it is still open.
    bool workable() const { return canWork && status == u"IN_WORK"; }
    bool operator==(const ReviewCase&) const = default;
    RECORD_FIELDS(ReviewCase)
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine.
class ReviewsApi {
public:
    explicit ReviewsApi(BusinessController& controller) : _c(controller) {}

    // GET "/review-cases?status=…": "IN_WORK" or "CLOSED".
    QCoro::Task<ReviewCaseList> reviewCases(QString status) { return _cases(_c, std::move(status)); }
    QCoro::Task<ReviewCase> reviewCase(QString id) { return _case(_c, std::move(id)); }
    QCoro::Task<ReviewCase> reviewReply(QString id, QString body) {
        return _reply(_c, std::move(id), std::move(body));
    }
    QCoro::Task<ReviewCase> reviewTags(QString id, QStringList tags, qint64 version) {
        return _tags(_c, std::move(id), std::move(tags), version);
    }
    // Exactly once under "review-compensation:" and the case id: pressing again after a lost
    // answer must not give the guest bonuses or a code twice.
    QCoro::Task<ReviewCase> reviewCompensate(QString id, ReviewGift gift) {
        return _compensate(_c, std::move(id), std::move(gift));
    }
    QCoro::Task<ReviewCase> reviewClose(QString id, QString note, qint64 version) {
        return _close(_c, std::move(id), std::move(note), version);
    }
    // The operation name a compensation of the case goes under.
    static QString compensationName(const QString& id) { return QStringLiteral("review-compensation:") + id; }

private:
    static QCoro::Task<ReviewCaseList> _cases(BusinessController& c, QString status);
    static QCoro::Task<ReviewCase> _case(BusinessController& c, QString id);
    static QCoro::Task<ReviewCase> _reply(BusinessController& c, QString id, QString body);
    static QCoro::Task<ReviewCase> _tags(BusinessController& c, QString id, QStringList tags, qint64 version);
    static QCoro::Task<ReviewCase> _compensate(BusinessController& c, QString id, ReviewGift gift);
    static QCoro::Task<ReviewCase> _close(BusinessController& c, QString id, QString note, qint64 version);
    BusinessController& _c;
};
