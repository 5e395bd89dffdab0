#include "state/control/problem_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A member in its text form: a text, a number's shortest digits, "true" or "false"; "" else.
QString shown(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return jsonDecimalText(value);
    if (value.isBool())
        return value.toBool() ? u"true"_s : u"false"_s;
    return {};
}

QStringList shownList(const QJsonValue& value) {
    QStringList out;
    for (const QJsonValue& entry : value.toArray())
        out << shown(entry);
    return out;
}


// An object with members, or none.
std::optional<QJsonObject> filled(const QJsonValue& value) {
    const QJsonObject object = value.toObject();
    return object.isEmpty() ? std::nullopt : std::optional(object);
}

ProblemAnswer answerOf(const QJsonObject& json) {
    ProblemAnswer answer{.code = shown(json.value("code"_L1)),
                         .label = shown(json.value("label"_L1)),
                         .danger = json.value("tone"_L1).toString() == u"DANGER"};
    if (json.contains("reason"_L1))
        answer.reason = shown(json.value("reason"_L1));
    else if (const QJsonValue confirm = json.value("confirm"_L1); confirm.isObject())
        answer.confirm = ProblemAnswer::Confirm{.title = shown(confirm.toObject().value("title"_L1)),
                                                .body = shown(confirm.toObject().value("body"_L1))};
    return answer;
}

ProblemAsk askOf(const QJsonObject& json) {
    return {.question = shown(json.value("question"_L1)),
            .text = looseOptString(json, "text"_L1),
            .details = looseList(json, "details"_L1,
                                 [](const QJsonObject& d) {
                                     return ProblemDetailLine{.label = shown(d.value("label"_L1)),
                                                              .value = shown(d.value("value"_L1))};
                                 }),
            .answers = looseList(json, "answers"_L1, answerOf)};
}

ProblemActionRow rowOf(const QJsonObject& json) {
    return {.targetId = shown(json.value("targetId"_L1)),
            .label = shown(json.value("label"_L1)),
            .lines = shownList(json.value("lines"_L1)),
            .urgent = looseTrue(json.value("urgent"_L1)),
            .actions = looseList(json, "actions"_L1, [](const QJsonObject& a) {
                return ProblemRowAction{.code = shown(a.value("code"_L1)),
                                        .kind = looseString(a, "kind"_L1),
                                        .label = shown(a.value("label"_L1)),
                                        .phone = shown(a.value("phone"_L1)),
                                        .needsReason = looseTrue(a.value("needsReason"_L1))};
            })};
}

std::optional<ProblemScreenLink> linkOf(const QJsonValue& value) {
    const std::optional<QJsonObject> object = filled(value);
    return object ? std::optional(ProblemScreenLink::fromJson(*object)) : std::nullopt;
}

} // namespace

std::optional<QDateTime> problemMoment(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    return at.isValid() ? std::optional(at.toLocalTime()) : std::nullopt;
}

ProblemScreenLink ProblemScreenLink::fromJson(const QJsonObject& json) {
    const QJsonObject params = json.value("params"_L1).toObject();
    return {.screen = looseString(json, "screen"_L1),
            .restaurantId = looseKey(params.value("restaurantId"_L1)),
            .objectType = looseOptString(params, "objectType"_L1),
            .objectId = looseKey(params.value("objectId"_L1))};
}

Problem Problem::fromJson(const QJsonObject& json) {
    Problem p{.id = looseString(json, "id"_L1),
              .status = looseString(json, "status"_L1),
              .severity = looseString(json, "severity"_L1),
              .domain = looseString(json, "domain"_L1),
              .typeName = looseString(json, "typeName"_L1),
              .summary = looseOptString(json, "summary"_L1),
              .title = looseString(json, "title"_L1),
              .restaurantId = looseKey(json.value("restaurantId"_L1)),
              .restaurantName = looseString(json, "restaurantName"_L1),
              .ownerUserId = looseKey(json.value("ownerUserId"_L1)),
              .ownerName = looseString(json, "ownerName"_L1),
              .detectedAt = problemMoment(json.value("detectedAt"_L1)),
              .dueAt = problemMoment(json.value("dueAt"_L1)),
              .clearedAt = problemMoment(json.value("clearedAt"_L1)),
              .result = looseString(json, "result"_L1),
              .resolution = looseString(json, "resolution"_L1),
              .resolvedByName = looseString(json, "resolvedByName"_L1),
              .resolvedAt = problemMoment(json.value("resolvedAt"_L1)),
              .events = looseList(json, "events"_L1,
                                  [](const QJsonObject& e) {
                                      return ProblemEvent{.kind = looseString(e, "kind"_L1),
                                                          .at = problemMoment(e.value("at"_L1)),
                                                          .actorName = looseOptString(e, "actorName"_L1),
                                                          .severity = looseOptString(e, "severity"_L1),
                                                          .comment = looseOptString(e, "comment"_L1)};
                                  }),
              .actions = looseTexts(json.value("actions"_L1)),
              .resolveAction = linkOf(json.value("resolveAction"_L1)),
              .primary = looseList(json, "primary"_L1,
                                   [](const QJsonObject& ref) {
                                       return ProblemRef{.id = shown(ref.value("id"_L1)),
                                                         .type = looseString(ref, "type"_L1),
                                                         .label = shown(ref.value("label"_L1)),
                                                         .path = looseString(ref, "path"_L1),
                                                         .screen = linkOf(ref.value("screen"_L1))};
                                   }),
              .tasks = looseList(json, "tasks"_L1,
                                 [](const QJsonObject& t) {
                                     return ProblemTask{.title = shown(t.value("title"_L1)),
                                                        .status = looseString(t, "status"_L1),
                                                        .assigneeName = looseOptString(t, "assigneeName"_L1)};
                                 }),
              .entityId = shown(json.value("entityId"_L1)),
              .recommendation = shownList(json.value("recommendation"_L1)),
              .onSite = looseTrue(json.value("onSite"_L1))};
    if (const std::optional<qint64> recent = jsonInteger(json.value("recentCount"_L1));
        recent && *recent == clampedInt(*recent))
        p.recentCount = int(*recent);
    if (const QJsonValue ask = json.value("ask"_L1); ask.isObject())
        p.ask = askOf(ask.toObject());
    if (const QJsonValue rows = json.value("rows"_L1); rows.isObject())
        p.rows = ProblemActionRows{.title = shown(rows.toObject().value("title"_L1)),
                             .items = looseList(rows.toObject(), "items"_L1, rowOf)};
    if (const QJsonValue by = json.value("resolveBy"_L1); by.isObject()) {
        ProblemResolvers resolvers{.roles = shownList(by.toObject().value("roles"_L1))};
        for (const QJsonValue& person : by.toObject().value("people"_L1).toArray())
            resolvers.people << shown(person.toObject().value("name"_L1));
        p.resolveBy = resolvers;
    }
    return p;
}

ProblemOption ProblemOption::fromJson(const QJsonObject& json) {
    const QJsonValue id = json.value("id"_L1);
    return {.id = shown(id),
            .value = id.isString() || id.isDouble() ? id : QJsonValue(QJsonValue::Undefined),
            .label = shown(json.value("label"_L1)),
            .note = looseOptString(json, "note"_L1),
            .enabled = looseTrue(json.value("enabled"_L1))};
}

ProblemAssignee ProblemAssignee::fromJson(const QJsonObject& json) {
    return {.userId = shown(json.value("userId"_L1)),
            .fullName = shown(json.value("fullName"_L1)),
            .position = looseOptString(json.value("position"_L1).toObject(), "name"_L1)};
}

ProblemWork ProblemWork::take() {
    return {.what = u"take"_s, .body = {}};
}

ProblemWork ProblemWork::assign(const QString& userId) {
    return {.what = u"assign"_s, .body = QJsonObject{{u"userId"_s, userId}}};
}

ProblemWork ProblemWork::comment(const QString& text) {
    return {.what = u"comments"_s, .body = QJsonObject{{u"comment"_s, text}}};
}

ProblemWork ProblemWork::task(const QString& title) {
    return {.what = u"tasks"_s, .body = QJsonObject{{u"title"_s, title}}};
}

ProblemWork ProblemWork::resolve(const QString& result, const QString& resolution) {
    return {.what = u"resolve"_s, .body = QJsonObject{{u"result"_s, result}, {u"resolution"_s, resolution}}};
}

ProblemWork ProblemWork::action(const QString& code, const std::optional<QString>& targetId,
                                const QJsonValue& value, const std::optional<QString>& reason) {
    QJsonObject body{{u"code"_s, code}};
    if (targetId)
        body.insert(u"targetId"_s, *targetId);
    if (!value.isUndefined())
        body.insert(u"value"_s, value);
    if (reason)
        body.insert(u"reason"_s, *reason);
    return {.what = u"actions"_s, .body = body};
}
