/*
 * Makes the review case calls and reads their answers. Each coroutine builds a path and body,
 * starts the request, waits, and turns the answer into a record through the tables here. All but
 * the list end in caseOf, so a change hands back the whole case, and the caller should take its
 * version from there for the next change. After the wait only the answer is used, not the
 * controller or the ReviewsApi that began the call.
 */
#include "state/guests/reviews_api.h"

#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/loose_kinds.h"
#include "state/common/money.h"

#include <QJsonArray>

using namespace Qt::Literals::StringLiterals;

namespace {

// A score as the server wrote it, a number by its shortest digits.
struct Score : KindOf<QString, true> {
    // Passes any value to jsonDecimalText, so the field is always a text; 4.5 reads as "4.5".
    static QString read(const QJsonValue& value) { return jsonDecimalText(value); }
};

// Only a decimal text or a number; none for anything else.
struct LooseDecimal : KindOf<std::optional<QString>, true> {
    // The type is tested first so that a null, a flag or an object leaves the total unset instead
    // of becoming some text.
    static Value read(const QJsonValue& value) {
        return value.isString() || value.isDouble() ? Value(jsonDecimalText(value)) : std::nullopt;
    }
};

ReviewCase caseOf(const QJsonValue& answer) {
    return ReviewCase::fromJson(answerObject(answer));
}

// An empty tail drops the last segment: id "42" alone names the case, and with "tags" it names the
// tags below it.
QString casePath(const QString& id, const QString& tail = {}) {
    return tail.isEmpty() ? apiPath({u"review-cases"_s, id}) : apiPath({u"review-cases"_s, id, tail});
}

} // namespace

// Of the records in these tables only ReviewGift is sent, as the body of a compensation; the
// others are read from answers.
RECORD_TABLE(ReviewCaseItem, FIELD(id, LooseString), FIELD(orderNo, Tally), FIELD(food, Score),
             FIELD(comment, LooseOptString), FIELD(restaurantName, LooseString),
             FIELD(createdAt, LooseString))

RECORD_TABLE(ReviewGift, FIELD(kind, Text), FIELD(amount, Text), FIELD(promotionId, Id))

RECORD_TABLE(ReviewCaseList, FIELD(items, LooseObjects<ReviewCaseItem>), FIELD(inWork, OptTally))

RECORD_TABLE(ReviewMessage, FIELD(author, LooseString), FIELD(userName, LooseOptString),
             FIELD(body, LooseString), FIELD(createdAt, LooseString), FIELD(delivery, LooseString))

RECORD_TABLE(ReviewCompensation, FIELD(kind, LooseString), FIELD(ref, LooseString))

RECORD_TABLE(ReviewCase, FIELD(id, LooseString), FIELD(version, Tally), FIELD(status, LooseString),
             FIELD(canWork, LooseTrue), FIELD(orderNo, Tally), FIELD(food, Score),
             FIELD(channel, LooseString), FIELD(comment, LooseOptString), FIELD(guestName, LooseOptString),
             FIELD(guestPhone, LooseString), FIELD(restaurantName, LooseString),
             FIELD(orderTotal, LooseDecimal), FIELD(orderType, LooseString),
             FIELD(courierName, LooseOptString), FIELD(lateMinutes, OptTally), FIELD(tags, LooseTexts),
             FIELD(messages, LooseObjects<ReviewMessage>),
             FIELD(compensation, LooseOptNested<ReviewCompensation>), FIELD(closeNote, LooseString))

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
    // A reply carries no version, unlike tags and closing, so it can be sent without knowing the
    // latest one.
    auto replyCall = c.api().post(casePath(id, u"messages"_s), QJsonObject{{u"body"_s, body}});
    co_return caseOf(co_await std::move(replyCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_tags(BusinessController& c, QString id, QStringList tags,
                                          qint64 version) {
    // The complete tag list goes, not the difference, so the caller must include the tags to keep.
    // An empty list is sent as [].
    const QJsonObject body{{u"tags"_s, QJsonArray::fromStringList(tags)}, {u"version"_s, version}};
    auto tagsCall = c.api().put(casePath(id, u"tags"_s), body);
    co_return caseOf(co_await std::move(tagsCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_compensate(BusinessController& c, QString id, ReviewGift gift) {
    // The operation name comes from the case id alone, "review-compensation:42" for case "42". A
    // second press with another amount or kind therefore runs under the same name as the first.
    auto compensateCall =
        c.api().postOnce(casePath(id, u"compensation"_s), recordBody(gift), compensationName(id));
    co_return caseOf(co_await std::move(compensateCall));
}

QCoro::Task<ReviewCase> ReviewsApi::_close(BusinessController& c, QString id, QString note, qint64 version) {
    // The version should be the one from the case last received, since every change answers with a
    // fresh one.
    const QJsonObject body{{u"note"_s, note}, {u"version"_s, version}};
    auto closeCall = c.api().post(casePath(id, u"close"_s), body);
    co_return caseOf(co_await std::move(closeCall));
}
