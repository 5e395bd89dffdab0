/*
 * Reads the problem record and its parts from JSON through tables of members and kinds, and builds
 * the bodies of the work actions sent back. Shown is the base of the kinds for display texts, and
 * ShownList, OptShown and PeopleNames call it for their single values. Some members depend on more
 * than their own value: an answer's confirmation gives way to a reason, and an option's id is kept
 * both as text and as it came. That unchanged id is what ProblemWork::action() can send as its
 * value, with undefined meaning none all the way through.
 */
#include "state/control/problem_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/money.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A member in its text form: a text, a number's shortest digits, "true" or "false"; "" else.
struct Shown : KindOf<QString, true> {
    // Null, undefined, lists and objects all fall through to the empty text, so a caller cannot
    // tell them from a text that was sent empty. OptShown exists for members where a missing key
    // matters.
    static QString read(const QJsonValue& value) {
        if (value.isString())
            return value.toString();
        if (value.isDouble())
            return jsonDecimalText(value);
        if (value.isBool())
            return value.toBool() ? u"true"_s : u"false"_s;
        return {};
    }
};

// The same, present whenever the key is (null reads as "").
struct OptShown : KindOf<std::optional<QString>, true> {
    static Value read(const QJsonValue& value) {
        // Only a missing key is undefined. For an answer, "reason": null therefore gives "", which
        // still asks for a reason with an empty starting text, while no "reason" at all gives
        // none.
        return value.isUndefined() ? std::nullopt : Value(Shown::read(value));
    }
};

struct ShownList : KindOf<QStringList, true> {
    // Keeps one text for each entry, with no entry skipped: [1, "a", null] becomes "1", "a", "".
    static QStringList read(const QJsonValue& value) {
        QStringList out;
        for (const QJsonValue& entry : value.toArray())
            out << Shown::read(entry);
        return out;
    }
    // Writes texts only, so a number that was read as its digits goes back as a text.
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

struct Moment : KindOf<std::optional<QDateTime>, true> {
    // Shares problemMoment() with callers outside this table, so a time in the record and one read
    // elsewhere follow the same rules.
    static Value read(const QJsonValue& value) { return problemMoment(value); }
    static QJsonValue write(const Value& at) { return at ? Instant::write(*at) : QJsonValue(); }
};

// Only a "DANGER" tone is red.
struct DangerTone : KindOf<bool, true> {
    // The match is exact, case included: "danger" is not red. A tone that is no text reads as
    // empty and so is not red either.
    static bool read(const QJsonValue& tone) { return tone.toString() == u"DANGER"; }
};

// A confirmation only where the answer asks no reason: a reason wins.
struct ConfirmUnlessReason : KindOf<std::optional<ProblemAnswer::Confirm>, true> {
    // Takes the whole answer rather than its "confirm" member, since the result also depends on
    // "reason". The ProblemAnswer table therefore lists `confirm` twice, once as a plain nested
    // record and once, read-only, with this kind.
    static Value read(const QJsonValue& answer) {
        const QJsonObject json = answer.toObject();
        const QJsonValue confirm = json.value("confirm"_L1);
        // Tests for the key and not its value, in step with OptShown: an answer with "reason":
        // null and a confirm object asks for the reason and gets no confirmation.
        if (json.contains("reason"_L1) || !confirm.isObject())
            return std::nullopt;
        return ProblemAnswer::Confirm::fromJson(confirm.toObject());
    }
    // Writes nothing; the plain `confirm` entry of the table is the one that can be written.
    static QJsonValue write(const Value&) { return QJsonValue(); }
};

// How often it recurred: a whole number within int; 1 for anything else.
struct RecentCount : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> recent = jsonInteger(value);
        // The comparison finds numbers that do not fit: 2147483648 is one above the largest int,
        // differs from its clamped form and gives 1, not the limit. It also makes the cast exact.
        return recent && *recent == clampedInt(*recent) ? int(*recent) : 1;
    }
};

// The names of the people who may resolve it.
struct PeopleNames : KindOf<QStringList, true> {
    // A person without a name still adds an empty text, so the list has as many entries as the
    // people sent.
    static QStringList read(const QJsonValue& people) {
        QStringList names;
        for (const QJsonValue& person : people.toArray())
            names << Shown::read(person.toObject().value("name"_L1));
        return names;
    }
    // Rebuilds objects that read() can take back, with the name as their only member; anything
    // else a person had is gone.
    static QJsonValue write(const QStringList& names) {
        QJsonArray out;
        for (const QString& name : names)
            out.append(QJsonObject{{u"name"_s, name}});
        return out;
    }
};

// The id as the server sent it, a text or a number; undefined for anything else.
struct IdValue : KindOf<QJsonValue, true> {
    static QJsonValue read(const QJsonValue& id) {
        // The JSON type is kept on purpose: 7 goes back as 7 and "7" as "7", where the text form
        // in ProblemOption::id would make both "7". Undefined is also what ProblemWork::action()
        // tests for to leave "value" out.
        return id.isString() || id.isDouble() ? id : QJsonValue(QJsonValue::Undefined);
    }
};

} // namespace

std::optional<QDateTime> problemMoment(const QJsonValue& value) {
    if (!value.isString())
        return std::nullopt;
    // A text with an offset or Z names a fixed instant, and toLocalTime() changes only how it is
    // shown: 12:00Z becomes 15:00 in a zone three hours ahead. A text without either is taken as
    // local time already.
    const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    // An unreadable text gives an invalid date-time, which is turned into none here so that
    // callers need only test the optional.
    return at.isValid() ? std::optional(at.toLocalTime()) : std::nullopt;
}

// The dotted keys lift three values out of the "params" object, so the record is flat while the
// JSON is nested.
RECORD_TABLE(ProblemScreenLink, FIELD(screen, LooseString),
             member<&R::restaurantId, LooseOptKey>("params.restaurantId"),
             member<&R::objectType, LooseOptString>("params.objectType"),
             member<&R::objectId, LooseOptKey>("params.objectId"))

RECORD_TABLE(ProblemEvent, FIELD(kind, LooseString), FIELD(at, Moment), FIELD(actorName, LooseOptString),
             FIELD(severity, LooseOptString), FIELD(comment, LooseOptString))

RECORD_TABLE(ProblemRef, FIELD(id, Shown), FIELD(type, LooseString), FIELD(label, Shown), FIELD(path, LooseString),
             FIELD(screen, LooseFilledNested<ProblemScreenLink>))

RECORD_TABLE(ProblemTask, FIELD(title, Shown), FIELD(status, LooseString), FIELD(assigneeName, LooseOptString))

RECORD_TABLE(ProblemAnswer::Confirm, FIELD(title, Shown), FIELD(body, Shown))

RECORD_TABLE(ProblemAnswer, FIELD(code, Shown), FIELD(label, Shown), member<&R::danger, DangerTone>("tone").readOnly(),
             FIELD(reason, OptShown), FIELD(confirm, LooseOptNested<R::Confirm>),
             member<&R::confirm, ConfirmUnlessReason>("").readOnly())

RECORD_TABLE(ProblemDetailLine, FIELD(label, Shown), FIELD(value, Shown))

RECORD_TABLE(ProblemAsk, FIELD(question, Shown), FIELD(text, LooseOptString),
             FIELD(details, LooseList<ProblemDetailLine>), FIELD(answers, LooseList<ProblemAnswer>))

RECORD_TABLE(ProblemRowAction, FIELD(code, Shown), FIELD(kind, LooseString), FIELD(label, Shown),
             FIELD(phone, Shown), FIELD(needsReason, LooseTrue))

RECORD_TABLE(ProblemActionRow, FIELD(targetId, Shown), FIELD(label, Shown), FIELD(lines, ShownList),
             FIELD(urgent, LooseTrue), FIELD(actions, LooseList<ProblemRowAction>))

RECORD_TABLE(ProblemActionRows, FIELD(title, Shown), FIELD(items, LooseList<ProblemActionRow>))

RECORD_TABLE(ProblemResolvers, FIELD(people, PeopleNames), FIELD(roles, ShownList))

RECORD_TABLE(Problem, FIELD(id, LooseString), FIELD(status, LooseString), FIELD(severity, LooseString),
             FIELD(domain, LooseString), FIELD(typeName, LooseString), FIELD(summary, LooseOptString),
             FIELD(title, LooseString), FIELD(restaurantId, LooseOptKey), FIELD(restaurantName, LooseString),
             FIELD(ownerUserId, LooseOptKey), FIELD(ownerName, LooseString), FIELD(recentCount, RecentCount),
             FIELD(detectedAt, Moment), FIELD(dueAt, Moment), FIELD(clearedAt, Moment), FIELD(result, LooseString),
             FIELD(resolution, LooseString), FIELD(resolvedByName, LooseString), FIELD(resolvedAt, Moment),
             FIELD(events, LooseList<ProblemEvent>), FIELD(actions, LooseTexts),
             FIELD(resolveAction, LooseFilledNested<ProblemScreenLink>), FIELD(primary, LooseList<ProblemRef>),
             FIELD(tasks, LooseList<ProblemTask>), FIELD(entityId, Shown), FIELD(ask, LooseOptNested<ProblemAsk>),
             FIELD(rows, LooseOptNested<ProblemActionRows>), FIELD(recommendation, ShownList),
             FIELD(onSite, LooseTrue), FIELD(resolveBy, LooseOptNested<ProblemResolvers>))

RECORD_TABLE(ProblemOption, FIELD(id, Shown), member<&R::value, IdValue>("id").readOnly(), FIELD(label, Shown),
             FIELD(note, LooseOptString), FIELD(enabled, LooseTrue))

RECORD_TABLE(ProblemAssignee, FIELD(userId, Shown), FIELD(fullName, Shown),
             member<&R::position, LooseOptString>("position.name"))

ProblemWork ProblemWork::take() {
    // The body is an empty object, as taking a problem needs no details. In all these builders
    // `what` is a path segment, so its spelling belongs to the server's interface and not to the
    // method name: comment() uses "comments" and task() uses "tasks".
    return {.what = u"take"_s, .body = {}};
}

ProblemWork ProblemWork::assign(const QString& userId) {
    return {.what = u"assign"_s, .body = QJsonObject{{u"userId"_s, userId}}};
}

// The text goes in unchanged, even when empty; any trimming or check for emptiness is up to the
// caller.
ProblemWork ProblemWork::comment(const QString& text) {
    return {.what = u"comments"_s, .body = QJsonObject{{u"comment"_s, text}}};
}

ProblemWork ProblemWork::task(const QString& title) {
    return {.what = u"tasks"_s, .body = QJsonObject{{u"title"_s, title}}};
}

// Both members are always present, an empty one as "", unlike the optional parts of action().
ProblemWork ProblemWork::resolve(const QString& result, const QString& resolution) {
    return {.what = u"resolve"_s, .body = QJsonObject{{u"result"_s, result}, {u"resolution"_s, resolution}}};
}

// Only the code is always sent. An answer without a reason gives {"code": "YES"}, and a pick of
// option 7 for row "12" gives the code with "targetId": "12" and "value": 7.
ProblemWork ProblemWork::action(const QString& code, const std::optional<QString>& targetId,
                                const QJsonValue& value, const std::optional<QString>& reason) {
    QJsonObject body{{u"code"_s, code}};
    if (targetId)
        body.insert(u"targetId"_s, *targetId);
    // Undefined, not null, means that no value was given; a null passed here would be sent as
    // "value": null.
    if (!value.isUndefined())
        body.insert(u"value"_s, value);
    // Tests whether a reason was given, not whether it has text, so an empty reason is still sent
    // as "".
    if (reason)
        body.insert(u"reason"_s, *reason);
    return {.what = u"actions"_s, .body = body};
}
