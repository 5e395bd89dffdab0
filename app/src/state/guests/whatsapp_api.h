#pragma once
// Guest chats: the guests' WhatsApp conversations as the server keeps them, and the staff's
// answers, status and assignment changes. Changes carry the chat's version inside the body (no
// If-Match) and every change answers with the whole chat.

#include "state/common/record_info.h"

#include "state/common/business_controller.h"
#include "state/common/rights.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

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
    bool operator==(const ChatSummary&) const = default;
    RECORD_FIELDS(ChatSummary)
};

struct ChatList {
    QList<ChatSummary> items;
    std::optional<qint64> newCount;
    std::optional<qint64> inWorkCount;
    bool operator==(const ChatList&) const = default;
    RECORD_FIELDS(ChatList)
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
    RECORD_FIELDS(ChatMessage)
};

struct ChatOrder {
    QString id;
    qint64 number = 0;
    bool operator==(const ChatOrder&) const = default;
    RECORD_FIELDS(ChatOrder)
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
    bool operator==(const GuestChat&) const = default;
    RECORD_FIELDS(GuestChat)
};

struct ChatAssignee {
    QString userId;
    QString name;
    bool operator==(const ChatAssignee&) const = default;
    RECORD_FIELDS(ChatAssignee)
};

struct QuickReply {
    QString id;
    QString title;
    QString body;
    bool operator==(const QuickReply&) const = default;
    RECORD_FIELDS(QuickReply)
};

// The sending number as Meta last reported it to the server; a member of another type reads as absent.
struct WhatsappPhone {
    std::optional<QString> displayPhoneNumber;
    std::optional<QString> verifiedName;
    std::optional<QString> status;
    std::optional<QString> qualityRating;
    std::optional<QString> messagingLimit;
    bool operator==(const WhatsappPhone&) const = default;
    RECORD_FIELDS(WhatsappPhone)
};

struct WhatsappTemplate {
    QString name;
    QString language;
    QString status;
    std::optional<QString> rejectedReason;
    bool tabro = false; // one the system itself needs
    bool operator==(const WhatsappTemplate&) const = default;
    RECORD_FIELDS(WhatsappTemplate)
};

// The network's WhatsApp connection as the server keeps it. The keys themselves never reach the
// program: only whether each is set.
struct WhatsappSettings {
    QString provider;
    bool connected = false;
    std::optional<QString> phoneNumberId;
    std::optional<QString> wabaId;
    std::optional<QString> appId;
    std::optional<WhatsappPhone> phone;
    std::optional<QString> phoneCheckedAt;
    std::optional<QString> phoneError; // whatever the server sent, as text
    bool accessTokenSet = false;
    bool appSecretSet = false;
    std::optional<QString> webhookUrl;
    std::optional<QString> verifyToken;
    QList<WhatsappTemplate> templates;
    std::optional<QString> templatesCheckedAt;
    std::optional<QString> templatesError;
    // Only this provider means WhatsApp is switched on at the server.
    bool serverOn() const { return provider == u"meta-cloud"; }
    bool operator==(const WhatsappSettings&) const = default;
    RECORD_FIELDS(WhatsappSettings)
};

// The three ids of the WhatsApp account as typed; none clears one on the server.
struct WhatsappIds {
    std::optional<QString> phoneNumberId;
    std::optional<QString> wabaId;
    std::optional<QString> appId;

    bool operator==(const WhatsappIds&) const = default;
};

struct WhatsappTestResult {
    QString status;
    QString message;
    bool operator==(const WhatsappTestResult&) const = default;
    RECORD_FIELDS(WhatsappTestResult)
};

// A typed identifier: the text without surrounding white space, none when nothing remains.
std::optional<QString> typedIdentifier(const QString& text);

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

    // The settings page of the connection: network settings and the chats' right both.
    static bool canSetUpWhatsapp(const BusinessController& c) {
        return c.networkSettings() && canSeeChats(c);
    }
    QCoro::Task<WhatsappSettings> whatsappSettings() { return _settings(_c); }
    // The Meta identifiers, each a text or null.
    // Every id goes, a cleared one as null.
    QCoro::Task<WhatsappSettings> saveWhatsappIds(WhatsappIds ids) { return _saveIds(_c, std::move(ids)); }
    QCoro::Task<WhatsappSettings> refreshWhatsapp() { return _refresh(_c); }
    QCoro::Task<WhatsappTestResult> testWhatsapp(QString phone) { return _test(_c, std::move(phone)); }
    // Sent by place: the replies' ids are not sent back.
    QCoro::Task<QList<QuickReply>> saveQuickReplies(QList<QuickReply> replies) {
        return _saveQuickReplies(_c, std::move(replies));
    }

    static QString promoName(const QString& chatId, const QString& promotionId) {
        return QStringLiteral("guest-chat-promo:") + chatId + u':' + promotionId;
    }
    // The most a chat photo may hold, both ways (as a dish photo).
    static constexpr qint64 maxPhotoBytes = 10 * 1024 * 1024;

private:
    static QCoro::Task<ChatList> _chats(BusinessController& c, bool mine, std::optional<QString> status);
    static QCoro::Task<GuestChat> _chat(BusinessController& c, QString id);
    static QCoro::Task<GuestChat> _send(BusinessController& c, QString id, QString text, bool asTemplate);
    static QCoro::Task<GuestChat> _photo(BusinessController& c, QString id, QByteArray bytes,
                                         QString contentType, std::optional<QString> caption);
    static QCoro::Task<GuestChat> _promo(BusinessController& c, QString id, QString promotionId);
    static QCoro::Task<GuestChat> _assign(BusinessController& c, QString id, std::optional<QString> userId,
                                          qint64 version);
    static QCoro::Task<QList<ChatAssignee>> _assignees(BusinessController& c, QString id);
    static QCoro::Task<GuestChat> _status(BusinessController& c, QString id, QString status, qint64 version);
    static QCoro::Task<QByteArray> _media(BusinessController& c, QString chatId, QString mediaId);
    static QCoro::Task<QList<QuickReply>> _quickReplies(BusinessController& c);
    static QCoro::Task<WhatsappSettings> _settings(BusinessController& c);
    static QCoro::Task<WhatsappSettings> _saveIds(BusinessController& c, WhatsappIds ids);
    static QCoro::Task<WhatsappSettings> _refresh(BusinessController& c);
    static QCoro::Task<WhatsappTestResult> _test(BusinessController& c, QString phone);
    static QCoro::Task<QList<QuickReply>> _saveQuickReplies(BusinessController& c, QList<QuickReply> replies);
    BusinessController& _c;
};
