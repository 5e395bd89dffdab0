/*
 * Turns every guest-chat and WhatsApp-settings call into one call of the API client and reads the
 * answer into the header's records. The record tables pair each field with the reader for its JSON
 * member. The static coroutines build a path with a query or body, await the call and pass the
 * answer to a small reader such as chatOf, settingsOf or repliesOf. They hold the controller by
 * reference, so it must outlive a running call. Nothing is kept between calls: the version that an
 * assignment or status change needs comes from a GuestChat answered earlier.
 */
#include "state/guests/whatsapp_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"
#include "state/common/loose_kinds.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

GuestChat chatOf(const QJsonValue& answer) {
    return GuestChat::fromJson(answerObject(answer));
}

// A list answer: the list itself or an object holding it under "items".
QList<QJsonObject> listOf(const QJsonValue& answer) {
    // The bare list is read strictly: one entry that is not an object fails the whole answer, so
    // [{...}, 5] throws at the 5 and the first entry is not returned either.
    if (answer.isArray()) {
        QList<QJsonObject> list;
        for (const QJsonValue& entry : answer.toArray()) {
            if (!entry.isObject())
                throw FormatException(u"an entry of the list is not an object"_s);
            list.append(entry.toObject());
        }
        return list;
    }
    return answerItems(answer);
}

// The tail is a single path segment: an id of 7 with "messages" gives the segments guest-chats, 7,
// messages. Media lies two segments below the chat, so _media builds its own path.
QString chatPath(const QString& id, const QString& tail = {}) {
    return tail.isEmpty() ? apiPath({u"guest-chats"_s, id}) : apiPath({u"guest-chats"_s, id, tail});
}

QList<QuickReply> repliesOf(const QJsonValue& answer) {
    QList<QuickReply> list;
    for (const QJsonObject& each : listOf(answer))
        list.append(QuickReply::fromJson(each));
    return list;
}

// Any value as text: a server's error may come as a text, a number or an object.
std::optional<QString> anyText(const QJsonValue& value) {
    // Only null and an absent member read as none. An empty object still gives the text "{}" and
    // false gives "false", so a caller that tests for a value sees them as something the server
    // sent.
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return std::nullopt;
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::String:
    case QJsonValue::Double:
        return looseOptText(value);
    case QJsonValue::Array:
        // Compact form keeps the text on one line, as in {"code":5}.
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    // Each listed type has returned above; this covers a value outside the enumerators.
    return std::nullopt;
}

// Whatever the server sent, as text.
struct AnyText : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) { return anyText(value); }
};

// The chats of the list; an answer without its list fails.
struct ChatItems : KindOf<QList<ChatSummary>, true> {
    // Throwing keeps a malformed answer from looking like a network without chats. An empty array
    // passes and does mean no chats; its entries are left to the loose reader.
    static Value read(const QJsonValue& items) {
        if (!items.isArray())
            throw FormatException(u"the chat list has no items"_s);
        return LooseObjects<ChatSummary>::read(items);
    }
    static QJsonValue write(const Value& items) { return LooseObjects<ChatSummary>::write(items); }
};

WhatsappSettings settingsOf(const QJsonValue& answer) {
    return WhatsappSettings::fromJson(answerObject(answer));
}

} // namespace

// Only the ends are trimmed: " 123 " gives "123", and inner spaces stay. Blank input must become
// none and not "", because _saveIds sends none as null but an empty text as a text.
std::optional<QString> typedIdentifier(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

// In these tables the kind has to fit the field's type: optional fields take the optional kinds,
// so that a missing count stays apart from a count of 0, while plain fields take kinds that yield
// a value. Where the JSON name differs from the field's, as with the two key flags, member<> names
// it outright. The test result wraps AnyText in OrEmpty because its fields are plain strings.
RECORD_TABLE(WhatsappPhone, FIELD(displayPhoneNumber, LooseOptString), FIELD(verifiedName, LooseOptString),
             FIELD(status, LooseOptString), FIELD(qualityRating, LooseOptString),
             FIELD(messagingLimit, LooseOptString))

RECORD_TABLE(WhatsappTemplate, FIELD(name, LooseText), FIELD(language, LooseText), FIELD(status, LooseText),
             FIELD(rejectedReason, LooseOptString), FIELD(tabro, LooseTrue))

RECORD_TABLE(WhatsappSettings, FIELD(provider, LooseString), FIELD(connected, LooseTrue),
             FIELD(phoneNumberId, LooseOptText), FIELD(wabaId, LooseOptText), FIELD(appId, LooseOptText),
             FIELD(phone, LooseOptNested<WhatsappPhone>), FIELD(phoneCheckedAt, LooseOptString),
             FIELD(phoneError, AnyText), member<&R::accessTokenSet, LooseTrue>("keys.accessToken"),
             member<&R::appSecretSet, LooseTrue>("keys.appSecret"), FIELD(webhookUrl, LooseOptString),
             FIELD(verifyToken, LooseOptString), FIELD(templates, LooseObjects<WhatsappTemplate>),
             FIELD(templatesCheckedAt, LooseOptString), FIELD(templatesError, AnyText))

RECORD_TABLE(ChatSummary, FIELD(id, LooseString), FIELD(guestName, LooseOptText), FIELD(phone, LooseString),
             FIELD(lastText, LooseOptText), FIELD(lastMessageAt, LooseString),
             FIELD(restaurantId, LooseString), FIELD(restaurantName, LooseOptText),
             FIELD(customerId, LooseOptText), FIELD(unanswered, Tally), FIELD(reviewCaseId, LooseOptText))

RECORD_TABLE(ChatList, FIELD(items, ChatItems), FIELD(newCount, OptTally), FIELD(inWorkCount, OptTally))

RECORD_TABLE(ChatMessage, FIELD(id, LooseString), FIELD(direction, LooseString), FIELD(kind, LooseString),
             FIELD(authorName, LooseOptText), FIELD(status, LooseString), FIELD(createdAt, LooseString),
             FIELD(channel, LooseString), FIELD(review, LooseTrue), FIELD(mediaId, LooseOptText),
             FIELD(body, LooseOptText), FIELD(error, LooseOptText))

RECORD_TABLE(ChatOrder, FIELD(id, LooseString), FIELD(number, Tally))

RECORD_TABLE(GuestChat, FIELD(id, LooseString), FIELD(version, Tally), FIELD(status, LooseString),
             FIELD(guestName, LooseOptText), FIELD(phone, LooseString), FIELD(customerId, LooseOptText),
             FIELD(restaurantId, LooseString), FIELD(restaurantName, LooseOptText),
             FIELD(reviewCaseId, LooseOptText), FIELD(windowOpen, LooseTrue),
             FIELD(windowClosesAt, LooseOptText), FIELD(templateReady, LooseTrue),
             FIELD(templateText, LooseString), FIELD(assigneeId, LooseOptText),
             FIELD(assigneeName, LooseOptText), FIELD(lastOrder, LooseOptNested<ChatOrder>),
             FIELD(messages, LooseObjects<ChatMessage>))

RECORD_TABLE(ChatAssignee, FIELD(userId, LooseString), FIELD(name, LooseString))

RECORD_TABLE(QuickReply, FIELD(id, LooseString), FIELD(title, LooseString), FIELD(body, LooseString))

RECORD_TABLE(WhatsappTestResult, member<&R::status, OrEmpty<AnyText>>("status"),
             member<&R::message, OrEmpty<AnyText>>("message"))

QCoro::Task<ChatList> WhatsappApi::_chats(BusinessController& c, bool mine, std::optional<QString> status) {
    // Each filter is added only when asked for, so with neither the query stays empty. A false
    // "mine" is left out, not sent as "false".
    ApiQuery query;
    if (status)
        query.append({u"status"_s, *status});
    if (mine)
        query.append({u"mine"_s, u"true"_s});
    auto listCall = c.api().get(u"/guest-chats"_s, query);
    co_return ChatList::fromJson(answerObject(co_await std::move(listCall)));
}

QCoro::Task<GuestChat> WhatsappApi::_chat(BusinessController& c, QString id) {
    auto chatCall = c.api().get(chatPath(id));
    co_return chatOf(co_await std::move(chatCall));
}

QCoro::Task<GuestChat> WhatsappApi::_send(BusinessController& c, QString id, QString text, bool asTemplate) {
    QJsonObject body{{u"text"_s, text}};
    // The text goes along in both cases; the template member is present only when true, so an
    // ordinary message carries no such member.
    if (asTemplate)
        body.insert(u"template"_s, true);
    auto sendCall = c.api().post(chatPath(id, u"messages"_s), body);
    co_return chatOf(co_await std::move(sendCall));
}

QCoro::Task<GuestChat> WhatsappApi::_photo(BusinessController& c, QString id, QByteArray bytes,
                                           QString contentType, std::optional<QString> caption) {
    // The request body is the photo itself, so the caption travels in the query. An empty caption
    // counts as none and leaves the call without a query.
    std::optional<ApiQuery> query;
    if (caption && !caption->isEmpty())
        query = ApiQuery{{u"caption"_s, *caption}};
    auto photoCall = c.api().postFile(chatPath(id, u"photos"_s), std::move(bytes), contentType, query);
    co_return chatOf(co_await std::move(photoCall));
}

QCoro::Task<GuestChat> WhatsappApi::_promo(BusinessController& c, QString id, QString promotionId) {
    // The name depends only on the chat and the promotion: chat 7 with promotion 3 always gives
    // "guest-chat-promo:7:3", so a repeated press names the same request, while another promotion
    // in that chat gets its own name.
    auto promoCall =
        c.api().postOnce(chatPath(id, u"promo-code"_s), QJsonObject{{u"promotionId"_s, promotionId}},
                         promoName(id, promotionId));
    co_return chatOf(co_await std::move(promoCall));
}

QCoro::Task<GuestChat> WhatsappApi::_assign(BusinessController& c, QString id, std::optional<QString> userId,
                                            qint64 version) {
    // Without a user the member is sent as an explicit null, not left out. The version should be
    // that of the chat the user was looking at when choosing.
    const QJsonObject body{{u"userId"_s, userId ? QJsonValue(*userId) : QJsonValue(QJsonValue::Null)},
                           {u"version"_s, version}};
    auto assignCall = c.api().post(chatPath(id, u"assign"_s), body);
    co_return chatOf(co_await std::move(assignCall));
}

QCoro::Task<QList<ChatAssignee>> WhatsappApi::_assignees(BusinessController& c, QString id) {
    auto assigneesCall = c.api().get(chatPath(id, u"assignees"_s));
    QList<ChatAssignee> list;
    // The await runs once, before the first pass. listOf returns its own list, which lives until
    // the loop ends, so the answer it was read from need not.
    for (const QJsonObject& each : listOf(co_await std::move(assigneesCall)))
        list.append(ChatAssignee::fromJson(each));
    co_return list;
}

QCoro::Task<GuestChat> WhatsappApi::_status(BusinessController& c, QString id, QString status,
                                            qint64 version) {
    auto statusCall =
        c.api().post(chatPath(id, u"status"_s), QJsonObject{{u"status"_s, status}, {u"version"_s, version}});
    co_return chatOf(co_await std::move(statusCall));
}

QCoro::Task<QByteArray> WhatsappApi::_media(BusinessController& c, QString chatId, QString mediaId) {
    // The answer is raw bytes, so no JSON reader follows. The limit passed is 10 * 1024 * 1024 =
    // 10485760 bytes.
    auto mediaCall = c.api().getBytes(apiPath({u"guest-chats"_s, chatId, u"media"_s, mediaId}), std::nullopt,
                                      maxPhotoBytes);
    co_return co_await std::move(mediaCall);
}

QCoro::Task<QList<QuickReply>> WhatsappApi::_quickReplies(BusinessController& c) {
    auto repliesCall = c.api().get(u"/guest-chats/quick-replies"_s);
    co_return repliesOf(co_await std::move(repliesCall));
}

QCoro::Task<QList<QuickReply>> WhatsappApi::_saveQuickReplies(BusinessController& c,
                                                              QList<QuickReply> replies) {
    // The array keeps the order of the given list, and an empty list is sent as an empty array.
    // The ids to use afterwards are those in the answered list.
    QJsonArray items;
    for (const QuickReply& reply : replies)
        items.append(QJsonObject{{u"title"_s, reply.title}, {u"body"_s, reply.body}});
    auto saveCall = c.api().put(u"/guest-chats/quick-replies"_s, QJsonObject{{u"items"_s, items}});
    co_return repliesOf(co_await std::move(saveCall));
}

QCoro::Task<WhatsappSettings> WhatsappApi::_settings(BusinessController& c) {
    auto settingsCall = c.api().get(u"/whatsapp/settings"_s);
    co_return settingsOf(co_await std::move(settingsCall));
}

QCoro::Task<WhatsappSettings> WhatsappApi::_saveIds(BusinessController& c, WhatsappIds ids) {
    // All three members are always in the body, so a caller changing one id must fill in the other
    // two as well: ids holding only an appId would send null for phoneNumberId and wabaId and
    // clear them.
    const auto id = [](const std::optional<QString>& given) {
        return given ? QJsonValue(*given) : QJsonValue(QJsonValue::Null);
    };
    const QJsonObject body{{u"phoneNumberId"_s, id(ids.phoneNumberId)},
                           {u"wabaId"_s, id(ids.wabaId)},
                           {u"appId"_s, id(ids.appId)}};
    auto saveCall = c.api().put(u"/whatsapp/settings"_s, body);
    co_return settingsOf(co_await std::move(saveCall));
}

QCoro::Task<WhatsappSettings> WhatsappApi::_refresh(BusinessController& c) {
    auto refreshCall = c.api().post(u"/whatsapp/refresh"_s, QJsonObject());
    co_return settingsOf(co_await std::move(refreshCall));
}

QCoro::Task<WhatsappTestResult> WhatsappApi::_test(BusinessController& c, QString phone) {
    auto testCall = c.api().post(u"/whatsapp/test"_s, QJsonObject{{u"phone"_s, phone}});
    // The answer itself must be an object, but its two members may be of any type or missing; a
    // missing one reads as "".
    const QJsonObject answer = answerObject(co_await std::move(testCall));
    co_return WhatsappTestResult::fromJson(answer);
}
