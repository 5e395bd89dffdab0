#include "state/guests/reviews_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/money.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

std::optional<QString> textOrNone(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

std::optional<QString> decimalOrNone(const QJsonValue& value) {
    if (!value.isString() && !value.isDouble())
        return std::nullopt;
    return jsonDecimalText(value);
}

qint64 wholeOr0(const QJsonValue& value) {
    return jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp).value_or(0);
}

QStringList textsIn(const QJsonValue& value) {
    QStringList texts;
    for (const QJsonValue& each : value.toArray())
        if (each.isString())
            texts.append(each.toString());
    return texts;
}

ReviewCase caseOf(const QJsonValue& answer) {
    return ReviewCase::fromJson(answerObject(answer));
}

QString casePath(const QString& id, const QString& tail = {}) {
    return tail.isEmpty() ? apiPath({u"review-cases"_s, id}) : apiPath({u"review-cases"_s, id, tail});
}

} // namespace

ReviewCaseList ReviewCaseList::fromJson(const QJsonObject& json) {
    ReviewCaseList list;
    for (const QJsonObject& item : objectsIn(json.value(u"items")))
        list.items.append({.id = item.value(u"id").toString(),
                           .orderNo = wholeOr0(item.value(u"orderNo")),
                           .food = jsonDecimalText(item.value(u"food")),
                           .comment = textOrNone(item.value(u"comment")),
                           .restaurantName = item.value(u"restaurantName").toString(),
                           .createdAt = item.value(u"createdAt").toString()});
    list.inWork = jsonWhole(json.value(u"inWork"), WholeRounding::towardZero, OutOfRange::clamp);
    return list;
}

ReviewCase ReviewCase::fromJson(const QJsonObject& json) {
    ReviewCase c{.id = json.value(u"id").toString(),
                 .version = wholeOr0(json.value(u"version")),
                 .status = json.value(u"status").toString(),
                 .canWork = json.value(u"canWork") == QJsonValue(true),
                 .orderNo = wholeOr0(json.value(u"orderNo")),
                 .food = jsonDecimalText(json.value(u"food")),
                 .channel = json.value(u"channel").toString(),
                 .comment = textOrNone(json.value(u"comment")),
                 .guestName = textOrNone(json.value(u"guestName")),
                 .guestPhone = json.value(u"guestPhone").toString(),
                 .restaurantName = json.value(u"restaurantName").toString(),
                 .orderTotal = decimalOrNone(json.value(u"orderTotal")),
                 .orderType = json.value(u"orderType").toString(),
                 .courierName = textOrNone(json.value(u"courierName")),
                 .lateMinutes = jsonWhole(json.value(u"lateMinutes"), WholeRounding::towardZero, OutOfRange::clamp),
                 .tags = textsIn(json.value(u"tags")),
                 .closeNote = json.value(u"closeNote").toString()};
    for (const QJsonObject& m : objectsIn(json.value(u"messages")))
        c.messages.append({.author = m.value(u"author").toString(),
                           .userName = textOrNone(m.value(u"userName")),
                           .body = m.value(u"body").toString(),
                           .createdAt = m.value(u"createdAt").toString(),
                           .delivery = m.value(u"delivery").toString()});
    if (const QJsonValue given = json.value(u"compensation"); given.isObject())
        c.compensation = ReviewCompensation{.kind = given[u"kind"].toString(), .ref = given[u"ref"].toString()};
    return c;
}

QCoro::Task<ReviewCaseList> ReviewsApi::_cases(BusinessController& c, QString status) {
    auto casesCall = c.api().get(u"/review-cases"_s, ApiQuery{{u"status"_s, status}});
    const QJsonValue answer = co_await std::move(casesCall);
    co_return ReviewCaseList::fromJson(answerObject(answer));
}

QCoro::Task<ReviewCase> ReviewsApi::_case(BusinessController& c, QString id) {
    auto caseCall = c.api().get(casePath(id));
    co_return caseOf(co_await std::move(caseCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_reply(BusinessController& c, QString id, QString body) {
    auto replyCall = c.api().post(casePath(id, u"messages"_s), QJsonObject{{u"body"_s, body}});
    co_return caseOf(co_await std::move(replyCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_tags(BusinessController& c, QString id, QStringList tags, qint64 version) {
    const QJsonObject body{{u"tags"_s, QJsonArray::fromStringList(tags)}, {u"version"_s, version}};
    auto tagsCall = c.api().put(casePath(id, u"tags"_s), body);
    co_return caseOf(co_await std::move(tagsCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_compensate(BusinessController& c, QString id, QJsonObject body) {
    auto compensateCall = c.api().postOnce(casePath(id, u"compensation"_s), body, compensationName(id));
    co_return caseOf(co_await std::move(compensateCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_close(BusinessController& c, QString id, QString note, qint64 version) {
    const QJsonObject body{{u"note"_s, note}, {u"version"_s, version}};
    auto closeCall = c.api().post(casePath(id, u"close"_s), body);
    co_return caseOf(co_await std::move(closeCall));
}
