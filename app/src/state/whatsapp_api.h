#pragma once
// Guest chats: the guests' WhatsApp conversations as the server keeps them, and the staff's
// answers, status and assignment changes. Changes carry the chat's version inside the body (no
// If-Match) and every change answers with the whole chat.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

struct ChatSummary {
    QString id;
    std::optional<QString> guestName;
    QString phone;
    std::optional<QString> lastText;
    QString lastMessageAt;
    QString restaurantId;
    std::optional<QString> restaurantName;
    std::optional<QString> customerId;
    qint64 unanswered = 0;
    std::optional<QString> reviewCaseId;
};

struct ChatList {
    QList<ChatSummary> items;
    std::optional<qint64> newCount;
    std::optional<qint64> inWorkCount;
    static ChatList fromJson(const QJsonObject& json);
};

struct ChatMessage {
    QString id;
    QString direction; // "IN" from the guest, anything else to the guest
    QString kind;
    std::optional<QString> authorName;
    QString status;
    QString createdAt;
    QString channel;
    bool review = false;
    std::optional<QString> mediaId;
    std::optional<QString> body;
    std::optional<QString> error;
    bool fromGuest() const { return direction == u"IN"; }
    bool operator==(const ChatMessage&) const = default;
};

struct ChatOrder {
    QString id;
    qint64 number = 0;
};

struct GuestChat {
    QString id;
    qint64 version = 0;
    QString status;
    std::optional<QString> guestName;
    QString phone;
    std::optional<QString> customerId;
    QString restaurantId;
    std::optional<QString> restaurantName;
    std::optional<QString> reviewCaseId;
    bool windowOpen = false;
    std::optional<QString> windowClosesAt;
    bool templateReady = false;
    QString templateText;
    std::optional<QString> assigneeId;
    std::optional<QString> assigneeName;
    std::optional<ChatOrder> lastOrder;
    QList<ChatMessage> messages;
    static GuestChat fromJson(const QJsonObject& json);
};

struct ChatAssignee {
    QString userId;
    QString name;
};

struct QuickReply {
    QString id;
    QString title;
    QString body;
};

// A call group is made for a call and is often gone before the call ends: each public member
// hands the central state and its arguments by value to a static coroutine.
class WhatsappApi {
public:
    explicit WhatsappApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeChats(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.chat.reply"));
    }

    // The screens ask either for their own chats or for one status, never both.
    QCoro::Task<ChatList> chats(bool mine = false, std::optional<QString> status = std::nullopt) {
        return _chats(_c, mine, std::move(status));
    }
    QCoro::Task<GuestChat> chat(QString id) { return _chat(_c, std::move(id)); }
    QCoro::Task<GuestChat> chatSend(QString id, QString text, bool asTemplate = false) {
        return _send(_c, std::move(id), std::move(text), asTemplate);
    }
    QCoro::Task<GuestChat> chatPhoto(QString id, QByteArray bytes, QString contentType,
                                     std::optional<QString> caption = std::nullopt) {
        return _photo(_c, std::move(id), std::move(bytes), std::move(contentType), std::move(caption));
    }
    // Exactly once under promoName: pressing again after a lost answer must not send the guest a
    // second code.
    QCoro::Task<GuestChat> chatPromo(QString id, QString promotionId) {
        return _promo(_c, std::move(id), std::move(promotionId));
    }
    // No user: nobody answers the chat.
    QCoro::Task<GuestChat> chatAssign(QString id, std::optional<QString> userId, qint64 version) {
        return _assign(_c, std::move(id), std::move(userId), version);
    }
    QCoro::Task<QList<ChatAssignee>> chatAssignees(QString id) { return _assignees(_c, std::move(id)); }
    QCoro::Task<GuestChat> chatStatus(QString id, QString status, qint64 version) {
        return _status(_c, std::move(id), std::move(status), version);
    }
    // At most maxPhotoBytes.
    QCoro::Task<QByteArray> chatMedia(QString chatId, QString mediaId) {
        return _media(_c, std::move(chatId), std::move(mediaId));
    }
    QCoro::Task<QList<QuickReply>> quickReplies() { return _quickReplies(_c); }

    static QString promoName(const QString& chatId, const QString& promotionId) {
        return QStringLiteral("guest-chat-promo:") + chatId + u':' + promotionId;
    }
    // The most a chat photo may hold, both ways (as a dish photo).
    static constexpr qint64 maxPhotoBytes = 10 * 1024 * 1024;

private:
    static QCoro::Task<ChatList> _chats(BusinessController& c, bool mine, std::optional<QString> status);
    static QCoro::Task<GuestChat> _chat(BusinessController& c, QString id);
    static QCoro::Task<GuestChat> _send(BusinessController& c, QString id, QString text, bool asTemplate);
    static QCoro::Task<GuestChat> _photo(BusinessController& c, QString id, QByteArray bytes, QString contentType,
                                         std::optional<QString> caption);
    static QCoro::Task<GuestChat> _promo(BusinessController& c, QString id, QString promotionId);
    static QCoro::Task<GuestChat> _assign(BusinessController& c, QString id, std::optional<QString> userId,
                                          qint64 version);
    static QCoro::Task<QList<ChatAssignee>> _assignees(BusinessController& c, QString id);
    static QCoro::Task<GuestChat> _status(BusinessController& c, QString id, QString status, qint64 version);
    static QCoro::Task<QByteArray> _media(BusinessController& c, QString chatId, QString mediaId);
    static QCoro::Task<QList<QuickReply>> _quickReplies(BusinessController& c);
    BusinessController& _c;
};
