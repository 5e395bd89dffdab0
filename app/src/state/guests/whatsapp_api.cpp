#include "state/guests/whatsapp_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonDocument>

using namespace Qt::Literals::StringLiterals;

namespace {

qint64 wholeOr0(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
}

GuestChat chatOf(const QJsonValue& answer) {
    return GuestChat::fromJson(answerObject(answer));
}

// A list answer: the list itself or an object holding it under "items".
QList<QJsonObject> listOf(const QJsonValue& answer) {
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

QString chatPath(const QString& id, const QString& tail = {}) {
    return tail.isEmpty() ? apiPath({u"guest-chats"_s, id}) : apiPath({u"guest-chats"_s, id, tail});
}

QList<QuickReply> repliesOf(const QJsonValue& answer) {
    QList<QuickReply> list;
    for (const QJsonObject& each : listOf(answer))
        list.append({.id = each.value(u"id").toString(),
                     .title = each.value(u"title").toString(),
                     .body = each.value(u"body").toString()});
    return list;
}

// Any value as text: a server's error may come as a text, a number or an object.
std::optional<QString> anyText(const QJsonValue& value) {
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
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    }
    return std::nullopt;
}

std::optional<QString> textOnly(const QJsonValue& value) {
    return value.isString() ? std::optional<QString>(value.toString()) : std::nullopt;
}

WhatsappSettings settingsOf(const QJsonValue& answer) {
    return WhatsappSettings::fromJson(answerObject(answer));
}

} // namespace

std::optional<QString> typedIdentifier(const QString& text) {
    const QString trimmed = text.trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

WhatsappSettings WhatsappSettings::fromJson(const QJsonObject& json) {
    WhatsappSettings s{.provider = json.value(u"provider").toString(),
                       .connected = json.value(u"connected") == QJsonValue(true),
                       .phoneNumberId = looseOptText(json.value(u"phoneNumberId")),
                       .wabaId = looseOptText(json.value(u"wabaId")),
                       .appId = looseOptText(json.value(u"appId")),
                       .phoneCheckedAt = textOnly(json.value(u"phoneCheckedAt")),
                       .phoneError = anyText(json.value(u"phoneError")),
                       .webhookUrl = textOnly(json.value(u"webhookUrl")),
                       .verifyToken = textOnly(json.value(u"verifyToken")),
                       .templatesCheckedAt = textOnly(json.value(u"templatesCheckedAt")),
                       .templatesError = anyText(json.value(u"templatesError"))};
    if (const QJsonValue phone = json.value(u"phone"); phone.isObject())
        s.phone = WhatsappPhone{.displayPhoneNumber = textOnly(phone[u"displayPhoneNumber"]),
                                .verifiedName = textOnly(phone[u"verifiedName"]),
                                .status = textOnly(phone[u"status"]),
                                .qualityRating = textOnly(phone[u"qualityRating"]),
                                .messagingLimit = textOnly(phone[u"messagingLimit"])};
    const QJsonObject keys = json.value(u"keys").toObject();
    s.accessTokenSet = keys.value(u"accessToken") == QJsonValue(true);
    s.appSecretSet = keys.value(u"appSecret") == QJsonValue(true);
    for (const QJsonObject& t : objectsIn(json.value(u"templates")))
        s.templates.append({.name = looseText(t, u"name"_s),
                            .language = looseText(t, u"language"_s),
                            .status = looseText(t, u"status"_s),
                            .rejectedReason = textOnly(t.value(u"rejectedReason")),
                            .tabro = t.value(u"tabro") == QJsonValue(true)});
    return s;
}

ChatList ChatList::fromJson(const QJsonObject& json) {
    ChatList list;
    const QJsonValue items = json.value(u"items");
    if (!items.isArray())
        throw FormatException(u"the chat list has no items"_s);
    for (const QJsonObject& item : objectsIn(items))
        list.items.append({.id = item.value(u"id").toString(),
                           .guestName = looseOptText(item.value(u"guestName")),
                           .phone = item.value(u"phone").toString(),
                           .lastText = looseOptText(item.value(u"lastText")),
                           .lastMessageAt = item.value(u"lastMessageAt").toString(),
                           .restaurantId = item.value(u"restaurantId").toString(),
                           .restaurantName = looseOptText(item.value(u"restaurantName")),
                           .customerId = looseOptText(item.value(u"customerId")),
                           .unanswered = wholeOr0(item.value(u"unanswered")),
                           .reviewCaseId = looseOptText(item.value(u"reviewCaseId"))});
    list.newCount = jsonWhole(json.value(u"newCount"), WholeRounding::towardZero, OutOfRange::clamp);
    list.inWorkCount = jsonWhole(json.value(u"inWorkCount"), WholeRounding::towardZero, OutOfRange::clamp);
    return list;
}

GuestChat GuestChat::fromJson(const QJsonObject& json) {
    GuestChat c{.id = json.value(u"id").toString(),
                .version = wholeOr0(json.value(u"version")),
                .status = json.value(u"status").toString(),
                .guestName = looseOptText(json.value(u"guestName")),
                .phone = json.value(u"phone").toString(),
                .customerId = looseOptText(json.value(u"customerId")),
                .restaurantId = json.value(u"restaurantId").toString(),
                .restaurantName = looseOptText(json.value(u"restaurantName")),
                .reviewCaseId = looseOptText(json.value(u"reviewCaseId")),
                .windowOpen = json.value(u"windowOpen") == QJsonValue(true),
                .windowClosesAt = looseOptText(json.value(u"windowClosesAt")),
                .templateReady = json.value(u"templateReady") == QJsonValue(true),
                .templateText = json.value(u"templateText").toString(),
                .assigneeId = looseOptText(json.value(u"assigneeId")),
                .assigneeName = looseOptText(json.value(u"assigneeName"))};
    if (const QJsonValue order = json.value(u"lastOrder"); order.isObject())
        c.lastOrder = ChatOrder{.id = order[u"id"].toString(), .number = wholeOr0(order[u"number"])};
    for (const QJsonObject& m : objectsIn(json.value(u"messages")))
        c.messages.append({.id = m.value(u"id").toString(),
                           .direction = m.value(u"direction").toString(),
                           .kind = m.value(u"kind").toString(),
                           .authorName = looseOptText(m.value(u"authorName")),
                           .status = m.value(u"status").toString(),
                           .createdAt = m.value(u"createdAt").toString(),
                           .channel = m.value(u"channel").toString(),
                           .review = m.value(u"review") == QJsonValue(true),
                           .mediaId = looseOptText(m.value(u"mediaId")),
                           .body = looseOptText(m.value(u"body")),
                           .error = looseOptText(m.value(u"error"))});
    return c;
}

QCoro::Task<ChatList> WhatsappApi::_chats(BusinessController& c, bool mine, std::optional<QString> status) {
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
    if (asTemplate)
        body.insert(u"template"_s, true);
    auto sendCall = c.api().post(chatPath(id, u"messages"_s), body);
    co_return chatOf(co_await std::move(sendCall));
}

QCoro::Task<GuestChat> WhatsappApi::_photo(BusinessController& c, QString id, QByteArray bytes, QString contentType,
                                           std::optional<QString> caption) {
    std::optional<ApiQuery> query;
    if (caption && !caption->isEmpty())
        query = ApiQuery{{u"caption"_s, *caption}};
    auto photoCall = c.api().postFile(chatPath(id, u"photos"_s), std::move(bytes), contentType, query);
    co_return chatOf(co_await std::move(photoCall));
}

QCoro::Task<GuestChat> WhatsappApi::_promo(BusinessController& c, QString id, QString promotionId) {
    auto promoCall = c.api().postOnce(chatPath(id, u"promo-code"_s), QJsonObject{{u"promotionId"_s, promotionId}},
                                      promoName(id, promotionId));
    co_return chatOf(co_await std::move(promoCall));
}

QCoro::Task<GuestChat> WhatsappApi::_assign(BusinessController& c, QString id, std::optional<QString> userId,
                                            qint64 version) {
    const QJsonObject body{{u"userId"_s, userId ? QJsonValue(*userId) : QJsonValue(QJsonValue::Null)},
                           {u"version"_s, version}};
    auto assignCall = c.api().post(chatPath(id, u"assign"_s), body);
    co_return chatOf(co_await std::move(assignCall));
}

QCoro::Task<QList<ChatAssignee>> WhatsappApi::_assignees(BusinessController& c, QString id) {
    auto assigneesCall = c.api().get(chatPath(id, u"assignees"_s));
    QList<ChatAssignee> list;
    for (const QJsonObject& each : listOf(co_await std::move(assigneesCall)))
        list.append({.userId = each.value(u"userId").toString(), .name = each.value(u"name").toString()});
    co_return list;
}

QCoro::Task<GuestChat> WhatsappApi::_status(BusinessController& c, QString id, QString status, qint64 version) {
    auto statusCall = c.api().post(chatPath(id, u"status"_s), QJsonObject{{u"status"_s, status}, {u"version"_s, version}});
    co_return chatOf(co_await std::move(statusCall));
}

QCoro::Task<QByteArray> WhatsappApi::_media(BusinessController& c, QString chatId, QString mediaId) {
    auto mediaCall = c.api().getBytes(apiPath({u"guest-chats"_s, chatId, u"media"_s, mediaId}), std::nullopt,
                                      maxPhotoBytes);
    co_return co_await std::move(mediaCall);
}

QCoro::Task<QList<QuickReply>> WhatsappApi::_quickReplies(BusinessController& c) {
    auto repliesCall = c.api().get(u"/guest-chats/quick-replies"_s);
    co_return repliesOf(co_await std::move(repliesCall));
}

QCoro::Task<QList<QuickReply>> WhatsappApi::_saveQuickReplies(BusinessController& c, QList<QuickReply> replies) {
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

QCoro::Task<WhatsappSettings> WhatsappApi::_saveIds(BusinessController& c, QJsonObject ids) {
    auto saveCall = c.api().put(u"/whatsapp/settings"_s, ids);
    co_return settingsOf(co_await std::move(saveCall));
}

QCoro::Task<WhatsappSettings> WhatsappApi::_refresh(BusinessController& c) {
    auto refreshCall = c.api().post(u"/whatsapp/refresh"_s, QJsonObject());
    co_return settingsOf(co_await std::move(refreshCall));
}

QCoro::Task<WhatsappTestResult> WhatsappApi::_test(BusinessController& c, QString phone) {
    auto testCall = c.api().post(u"/whatsapp/test"_s, QJsonObject{{u"phone"_s, phone}});
    const QJsonObject answer = answerObject(co_await std::move(testCall));
    co_return WhatsappTestResult{.status = anyText(answer.value(u"status")).value_or(QString()),
                                 .message = anyText(answer.value(u"message")).value_or(QString())};
}
