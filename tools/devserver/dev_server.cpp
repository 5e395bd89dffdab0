#include "dev_server.h"

#include "stand_in_tiles.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QtNumeric>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTimeZone>
#include <QUrlQuery>
#include <QUuid>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace {

const QString kId = QStringLiteral("id");
const QString kItems = QStringLiteral("items");
const QString kVersion = QStringLiteral("version");
// The network's own zone ("timezone" of "company-settings.json"), among the branches' zones.
const QString kNetworkZone = QStringLiteral("@network");

FakeResponse refusal(int status, const QString& code, const QString& message,
                     const QJsonObject& details = {}) {
    QJsonObject error{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}};
    if (!details.isEmpty())
        error.insert(QStringLiteral("details"), details);
    return FakeResponse::json(QJsonObject{{QStringLiteral("error"), error}}, status);
}

FakeResponse notFound(const QString& path) {
    return FakeResponse::error(404, QStringLiteral("NOT_FOUND"),
                               QStringLiteral("no sample data for ") + path);
}

FakeResponse brokenFile(const QString& file) {
    return FakeResponse::error(500, QStringLiteral("INTERNAL_ERROR"),
                               QStringLiteral("broken sample file ") + file);
}

FakeResponse notAllowed() {
    return FakeResponse::error(405, QStringLiteral("METHOD_NOT_ALLOWED"));
}

FakeResponse notAnObject() {
    return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Ожидался объект JSON"));
}

// An id or a version as text: a string as it is, a number in its shortest form.
QString textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return value.toDouble() == double(value.toInteger()) ? QString::number(value.toInteger())
                                                             : QString::number(value.toDouble());
    return {};
}

// A number goes up by one; a text version is the server's own and stays.
QJsonValue raised(const QJsonValue& version) {
    if (version.isDouble())
        return version.toInteger() + 1;
    return version;
}

// The records of a data file when it is a collection: a list of objects that all have an id,
// bare or as the "items" of an object.
std::optional<QJsonArray> recordsOf(const QJsonValue& file) {
    const QJsonValue list = file.isObject() ? file.toObject().value(kItems) : file;
    if (!list.isArray())
        return std::nullopt;
    const QJsonArray records = list.toArray();
    const bool all = std::all_of(records.begin(), records.end(), [](const QJsonValue& record) {
        return record.isObject() && !textOf(record.toObject().value(kId)).isEmpty();
    });
    if (!all)
        return std::nullopt;
    return records;
}

QJsonValue withRecords(const QJsonValue& file, const QJsonArray& records) {
    if (!file.isObject())
        return records;
    QJsonObject shaped = file.toObject();
    shaped.insert(kItems, records);
    return shaped;
}

qsizetype indexOf(const QJsonArray& records, const QString& id) {
    for (qsizetype i = 0; i < records.size(); ++i) {
        if (textOf(records[i].toObject().value(kId)) == id)
            return i;
    }
    return -1;
}

// The row of a list without ids whose member "key" reads as "is"; a dotted key names a member
// inside one ("transferHint.toCourierUserId").
qsizetype rowAt(const QJsonArray& rows, const QString& key, const QJsonValue& is) {
    const QStringList path = key.split(u'.');
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QJsonValue member = rows[i];
        for (const QString& step : path)
            member = member.toObject().value(step);
        if (!is.isUndefined() && textOf(member) == textOf(is) && !textOf(is).isEmpty())
            return i;
    }
    return -1;
}

// The body's members over the old ones; the id and the version stay the server's.
QJsonObject merged(QJsonObject into, const QJsonObject& body) {
    for (auto it = body.begin(); it != body.end(); ++it) {
        if (it.key() != kId && it.key() != kVersion)
            into.insert(it.key(), it.value());
    }
    into.insert(kVersion, raised(into.value(kVersion)));
    return into;
}

bool jsonContent(const FakeRequest& request) {
    const QByteArray type = request.header("content-type").toLower();
    return type.isEmpty() || type.contains("json");
}

// The body a write carries as an object; an empty body is an empty object.
std::optional<QJsonObject> bodyObject(const FakeRequest& request) {
    if (request.body.trimmed().isEmpty())
        return QJsonObject();
    const QJsonValue body = request.json();
    if (!body.isObject())
        return std::nullopt;
    return body.toObject();
}

// Equal JSON bodies hash alike whatever their member order or spacing.
QByteArray bodyHash(const FakeRequest& request) {
    const QJsonValue body = request.json();
    QByteArray canonical = request.body;
    if (body.isObject())
        canonical = QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    else if (body.isArray())
        canonical = QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    return QCryptographicHash::hash(canonical, QCryptographicHash::Sha256).toHex();
}

// An If-Match that names another version than the current one; none or "*" asks for nothing.
std::optional<FakeResponse> staleVersion(const FakeRequest& request, const QJsonValue& current) {
    if (!request.hasHeader("if-match") || current.isUndefined() || current.isNull())
        return std::nullopt;
    QString given = QString::fromUtf8(request.header("if-match")).trimmed();
    if (given == QLatin1String("*"))
        return std::nullopt;
    if (given.startsWith(QLatin1String("W/")))
        given = given.mid(2);
    if (given.size() >= 2 && given.startsWith(u'"') && given.endsWith(u'"'))
        given = given.mid(1, given.size() - 2);
    if (given == textOf(current))
        return std::nullopt;
    bool number = false;
    const qint64 expected = given.toLongLong(&number);
    const QJsonObject details{
        {QStringLiteral("expectedVersion"), number ? QJsonValue(expected) : QJsonValue(given)},
        {QStringLiteral("currentVersion"), current}};
    return refusal(409, QStringLiteral("CONFLICT"),
                   QStringLiteral("Запись уже изменили. Обновите её и повторите"), details);
}

// The first answer given under an idempotency key, and what it was given for.
struct Kept {
    QByteArray method;
    QByteArray target;
    QByteArray bodyHash;
    FakeResponse answer;
    // Only answers of writes that changed the data go into a state file: an echo or a scripted
    // answer (a sign-in, a password change) may carry what must not be stored.
    bool wrote = false;
};

QByteArray contentTypeOf(const FakeResponse& response) {
    for (const auto& [name, value] : response.headers) {
        if (name.compare("content-type", Qt::CaseInsensitive) == 0)
            return value;
    }
    return {};
}

bool plainKey(const QString& key) {
    static const QRegularExpression plain(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-][A-Za-z0-9_.-]*")));
    const QStringList segments = key.split(u'/');
    return std::all_of(segments.begin(), segments.end(), [](const QString& segment) {
        return plain.match(segment).hasMatch() && !segment.contains(QLatin1String(".."));
    });
}

// The data file a request path names, without ".json"; empty when it names none.
QString keyOf(const QString& path) {
    const QString prefix = QString::fromLatin1(DevServer::kPrefix);
    if (!path.startsWith(prefix + QLatin1Char('/')))
        return {};
    const QString key = path.mid(prefix.size() + 1).split(QLatin1Char('/'), Qt::SkipEmptyParts).join(u'/');
    // Only plain names: a request never reaches outside the data folder.
    return !key.isEmpty() && plainKey(key) ? key : QString();
}

// "a/b.x.y" for "/a/b?k=x&l=y": the file that answers this query, when every value is a plain
// name; empty otherwise.
QString queryKey(const QString& key, const QUrlQuery& query) {
    static const QRegularExpression plainValue(
        QRegularExpression::anchoredPattern(QStringLiteral("[A-Za-z0-9_-]+")));
    const auto items = query.queryItems(QUrl::FullyDecoded);
    if (items.isEmpty())
        return {};
    QString chosen = key;
    for (const auto& item : items) {
        if (!plainValue.match(item.second).hasMatch())
            return {};
        chosen += u'.' + item.second;
    }
    return chosen;
}

// A member as a query writes it: texts and numbers as they read, truth values as "true" and "false".
QString queryText(const QJsonValue& value) {
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return textOf(value);
}

// A member matches a query value when it reads as the value or as one of its comma-joined parts;
// a member holding a list matches when one of its entries does.
bool memberMatches(const QJsonValue& member, const QString& wanted) {
    QStringList accepted = wanted.split(u',');
    accepted << wanted;
    if (member.isArray()) {
        const QJsonArray entries = member.toArray();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const QJsonValue& entry) { return accepted.contains(queryText(entry)); });
    }
    // A code object ({"code", "name"}) reads as its code.
    if (member.isObject() && member.toObject().contains(QStringLiteral("code")))
        return accepted.contains(queryText(member.toObject().value(QStringLiteral("code"))));
    return accepted.contains(queryText(member));
}

bool pagingName(const QString& name) {
    return name == QLatin1String("limit") || name == QLatin1String("offset") || name == QLatin1String("cursor");
}

// A cursor names the last record of the page before and how many records came before it, so
// that a page reads on after the same record whatever was edited meanwhile.
QString cursorFor(const QJsonObject& last, qsizetype count) {
    const QByteArray text =
        QJsonDocument(QJsonArray{textOf(last.value(kId)), count}).toJson(QJsonDocument::Compact);
    return QString::fromLatin1(text.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Where the page of a cursor starts; nothing when the cursor is not one of ours.
std::optional<qsizetype> cursorStart(const QJsonArray& records, const QString& cursor) {
    const auto decoded = QByteArray::fromBase64Encoding(
        cursor.toLatin1(), QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    const QJsonArray named = QJsonDocument::fromJson(*decoded).array();
    if (named.size() != 2 || !named[0].isString() || !named[1].isDouble() || named[1].toInteger() < 0)
        return std::nullopt;
    const qsizetype at = indexOf(records, named[0].toString());
    // The record was removed since: read on from as many records as were read before.
    return at >= 0 ? at + 1 : std::min<qsizetype>(named[1].toInteger(), records.size());
}

struct Narrowed {
    QJsonValue value;
    bool badCursor = false;
};

using Zones = QHash<QString, QTimeZone>;

// A member by its dotted path ("segments.lifecycle"); undefined when a step is missing.
QJsonValue memberAt(const QJsonObject& record, const QString& path) {
    QJsonValue at = record;
    for (const QString& step : path.split(u'.'))
        at = at.toObject().value(step);
    return at;
}

// Sets a member by its dotted path, making the objects on the way as needed.
void setAt(QJsonObject& into, const QString& path, const QJsonValue& value) {
    const qsizetype dot = path.indexOf(u'.');
    if (dot < 0) {
        into.insert(path, value);
        return;
    }
    QJsonObject inner = into.value(path.left(dot)).toObject();
    setAt(inner, path.mid(dot + 1), value);
    into.insert(path.left(dot), inner);
}

QStringList namesIn(const QJsonValue& value) {
    if (value.isString())
        return {value.toString()};
    QStringList out;
    for (const QJsonValue& name : value.toArray())
        out << name.toString();
    return out;
}

// The day a date member falls on: a date as it is, a moment in the zone of the record's branch.
std::optional<QDate> dayOf(const QJsonValue& member, const QTimeZone& zone) {
    const QString text = member.toString();
    if (text.size() == 10)
        if (const QDate date = QDate::fromString(text, Qt::ISODate); date.isValid())
            return date;
    const QDateTime moment = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toTimeZone(zone).date();
}

// The day a query's bound names for a record: a date as it is; a moment with its offset (the
// start of a branch's 1 January, sent in UTC as "2026-12-31T19:00:00Z") the day it is in the
// record's zone, which its first ten characters are not.
QDate askedDay(const QString& wanted, const QTimeZone& zone) {
    const QDateTime moment = QDateTime::fromString(wanted, Qt::ISODateWithMs);
    if (wanted.size() > 10 && moment.isValid() && moment.timeSpec() != Qt::LocalTime)
        return moment.toTimeZone(zone).date();
    return QDate::fromString(wanted.left(10), Qt::ISODate);
}

bool containsText(const QJsonValue& member, const QString& wanted) {
    if (member.isArray()) {
        const QJsonArray entries = member.toArray();
        return std::any_of(entries.begin(), entries.end(),
                           [&](const QJsonValue& entry) { return containsText(entry, wanted); });
    }
    const QString text = queryText(member);
    if (text.contains(wanted, Qt::CaseInsensitive))
        return true;
    // A phone typed with spaces or without its "+" still finds the guest.
    static const QRegularExpression phoneLike(QRegularExpression::anchoredPattern(QStringLiteral("[0-9 +()-]*[0-9][0-9 +()-]*")));
    if (!phoneLike.match(wanted).hasMatch())
        return false;
    static const QRegularExpression notDigit(QStringLiteral("[^0-9]"));
    const QString digits = QString(wanted).remove(notDigit);
    return QString(text).remove(notDigit).contains(digits);
}

// Sorts by text, except where both read as numbers (amounts and counts as the server writes
// them); a record without the member goes last.
bool before(const QJsonValue& a, const QJsonValue& b, bool descending) {
    const bool aMissing = a.isUndefined() || a.isNull();
    const bool bMissing = b.isUndefined() || b.isNull();
    if (aMissing || bMissing)
        return !aMissing && bMissing;
    bool aNumber = false;
    bool bNumber = false;
    const double x = queryText(a).toDouble(&aNumber);
    const double y = queryText(b).toDouble(&bNumber);
    const int order = aNumber && bNumber ? (x < y ? -1 : x > y ? 1 : 0)
                                         : queryText(a).compare(queryText(b), Qt::CaseInsensitive);
    return descending ? order > 0 : order < 0;
}

// A decimal text ("205000.00", "-12.5") as a whole number of its smallest unit at a scale.
std::optional<qint64> scaled(const QString& text, int scale) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("(-?)([0-9]{1,15})(?:\\.([0-9]{0,6}))?")));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch() || match.captured(3).size() > scale)
        return std::nullopt;
    qint64 value = match.captured(2).toLongLong();
    QString fraction = match.captured(3);
    fraction.append(QString(scale - fraction.size(), u'0'));
    for (int i = 0; i < scale; ++i)
        value = value * 10 + fraction[i].digitValue();
    return match.captured(1).isEmpty() ? value : -value;
}

int scaleOf(const QString& text) {
    const qsizetype dot = text.indexOf(u'.');
    return dot < 0 ? 0 : int(text.size() - dot - 1);
}

// A whole number of the smallest unit at a scale as decimal text ("-12.50").
QString scaledText(qint64 value, int scale) {
    QString digits = QString::number(value < 0 ? -value : value).rightJustified(scale + 1, u'0');
    if (scale > 0)
        digits.insert(digits.size() - scale, u'.');
    return (value < 0 ? QStringLiteral("-") : QString()) + digits;
}

// "adds" and "subtracts" of a rule: decimal amounts (texts, as the server writes them) added
// to members by their dotted paths, exactly, keeping the member's own digits after the point.
bool addedTo(QJsonObject& into, const QJsonObject& rule) {
    // "@row.m" as an amount is the row's member before the write.
    const QJsonObject before = into;
    for (const char* kind : {"adds", "subtracts"}) {
        const QJsonObject amounts = rule.value(QLatin1String(kind)).toObject();
        for (auto it = amounts.begin(); it != amounts.end(); ++it) {
            const QStringList path = it.key().split(u'.');
            QList<QJsonObject> chain{into};
            for (qsizetype i = 0; i + 1 < path.size(); ++i)
                chain.append(chain.last().value(path[i]).toObject());
            const QString was = queryText(chain.last().value(path.last()));
            const QString named = queryText(it.value());
            QString amount = named.startsWith(QLatin1String("@row."))
                                 ? queryText(memberAt(before, named.mid(5)))
                                 : named;
            // {"of": "700.00", "percent": "3.00"}: that share of the amount, rounded half up to
            // the amount's digits (the cashback a refund takes back).
            if (const QJsonObject share = it.value().toObject(); share.contains(QStringLiteral("percent"))) {
                const QString of = queryText(share.value(QStringLiteral("of")));
                const QString percent = queryText(share.value(QStringLiteral("percent")));
                const std::optional<qint64> base = scaled(of, scaleOf(of));
                const std::optional<qint64> rate = scaled(percent, 2);
                if (!base || !rate)
                    return false;
                // The product carries the rate's two decimals and the hundred of a percent
                // beyond the amount's own digits.
                qint64 product = 0;
                if (qMulOverflow(*base, *rate, &product))
                    return false;
                const qint64 rounded = (product >= 0 ? product + 5000 : product - 5000) / 10000;
                QString digits = QString::number(rounded < 0 ? -rounded : rounded).rightJustified(scaleOf(of) + 1, u'0');
                if (scaleOf(of) > 0)
                    digits.insert(digits.size() - scaleOf(of), u'.');
                amount = (rounded < 0 ? QStringLiteral("-") : QString()) + digits;
            }
            const int scale = std::max(scaleOf(was), scaleOf(amount));
            const std::optional<qint64> a = scaled(was.isEmpty() ? QStringLiteral("0") : was, scale);
            const std::optional<qint64> b = scaled(amount, scale);
            if (!a || !b)
                return false;
            const qint64 sum = kind[0] == 'a' ? *a + *b : *a - *b;
            QJsonValue now = scaledText(sum, scale);
            if (chain.last().value(path.last()).isDouble())
                now = scale == 0 ? QJsonValue(sum) : QJsonValue(now.toString().toDouble());
            for (qsizetype i = path.size() - 1; i >= 0; --i) {
                chain[i].insert(path[i], now);
                now = chain[i];
            }
            into = chain.first();
        }
    }
    return true;
}

// What a collection's "a/b.rules.json" declares about its reads, and what the rules read.
struct ReadRules {
    QJsonObject rules;
    const Zones* zones = nullptr;
    QString userId; // the signed-in user, for "mine"

    bool declares(const QString& name) const {
        for (const char* kind : {"members", "from", "to", "text", "mine", "sort"})
            if (rules.value(QLatin1String(kind)).toObject().contains(name))
                return true;
        return false;
    }
    // The zone of the record's branch, else the network's, else UTC.
    QTimeZone zoneOf(const QJsonObject& record) const {
        const QString branch = record.value(QStringLiteral("restaurantId")).toString();
        if (!zones)
            return QTimeZone::utc();
        return zones->value(branch, zones->value(kNetworkZone, QTimeZone::utc()));
    }
    // Whether a record meets the declared rule of one query parameter.
    bool keeps(const QJsonObject& record, const QString& name, const QString& wanted) const {
        const auto rule = [&](const char* kind) { return rules.value(QLatin1String(kind)).toObject().value(name); };
        if (const QJsonValue members = rule("members"); !members.isUndefined()) {
            const QStringList paths = namesIn(members);
            if (!std::any_of(paths.begin(), paths.end(),
                             [&](const QString& path) { return memberMatches(memberAt(record, path), wanted); }))
                return false;
        }
        const QDate day = askedDay(wanted, zoneOf(record));
        for (const char* bound : {"from", "to"}) {
            const QJsonValue member = rule(bound);
            if (member.isUndefined() || !day.isValid())
                continue;
            const std::optional<QDate> its = dayOf(memberAt(record, member.toString()), zoneOf(record));
            if (!its || (bound[0] == 'f' ? *its < day : *its > day))
                return false;
        }
        if (const QJsonValue text = rule("text"); !text.isUndefined() && !wanted.trimmed().isEmpty()) {
            const QStringList paths = namesIn(text);
            if (!std::any_of(paths.begin(), paths.end(),
                             [&](const QString& path) { return containsText(memberAt(record, path), wanted.trimmed()); }))
                return false;
        }
        if (const QJsonValue mine = rule("mine"); !mine.isUndefined() && wanted == QLatin1String("true"))
            return textOf(memberAt(record, mine.toString())) == userId && !userId.isEmpty();
        return true;
    }
    // The records in the order a "sort" parameter asks: its value names a member (a leading "-"
    // sorts down), or stands for one in the declared table ({"revenue": "-revenue"}).
    void sort(QJsonArray& records, const QString& name, const QString& wanted) const {
        const QJsonObject table = rules.value(QStringLiteral("sort")).toObject().value(name).toObject();
        QString member = table.contains(wanted) ? table.value(wanted).toString() : wanted;
        const bool descending = member.startsWith(u'-');
        if (descending)
            member.remove(0, 1);
        if (member.isEmpty())
            return;
        QList<QJsonValue> list(records.begin(), records.end());
        std::stable_sort(list.begin(), list.end(), [&](const QJsonValue& a, const QJsonValue& b) {
            return before(memberAt(a.toObject(), member), memberAt(b.toObject(), member), descending);
        });
        records = QJsonArray();
        for (const QJsonValue& record : list)
            records.append(record);
    }
};

// The records that meet every query parameter: one the collection's rules declare by its rule,
// else one that names a member of some record by that member.
QJsonArray kept(QJsonArray records, const QUrlQuery& query, const ReadRules& rules) {
    // "order": "-createdAt": the order the records read in before any "sort" the query asks
    // (the newest upload first, wherever a write put it).
    if (const QString order = rules.rules.value(QStringLiteral("order")).toString(); !order.isEmpty())
        rules.sort(records, QString(), order);
    // "hides": {"archived": true}: records that read so are left out, unless the query asks
    // for that member (an archived template leaves the list).
    const QJsonObject hides = rules.rules.value(QStringLiteral("hides")).toObject();
    for (auto it = hides.begin(); it != hides.end(); ++it) {
        if (query.hasQueryItem(it.key()))
            continue;
        QJsonArray shown;
        for (const QJsonValue& record : records)
            if (record.toObject().value(it.key()) != it.value())
                shown.append(record);
        records = shown;
    }
    for (const auto& [name, wanted] : query.queryItems(QUrl::FullyDecoded)) {
        if (pagingName(name))
            continue;
        if (rules.rules.value(QStringLiteral("sort")).toObject().contains(name)) {
            rules.sort(records, name, wanted);
            continue;
        }
        const bool declared = rules.declares(name);
        const bool named = std::any_of(records.begin(), records.end(),
                                       [&](const QJsonValue& r) { return r.toObject().contains(name); });
        if (!declared && !named)
            continue;
        QJsonArray out;
        for (const QJsonValue& record : records) {
            const QJsonObject object = record.toObject();
            if (declared ? rules.keeps(object, name, wanted)
                         : object.contains(name) && memberMatches(object.value(name), wanted))
                out.append(record);
        }
        records = out;
    }
    return records;
}

// The collection's records that meet the query (above). An "offset" pages them by the "limit"
// when one is given; else a "limit" pages them by cursor, unless the file answers this very
// query (a page written out by hand).
Narrowed narrowed(const QJsonValue& stored, const QUrlQuery& query, bool pageByCursor, const ReadRules& rules) {
    std::optional<QJsonArray> records = recordsOf(stored);
    if (!records)
        return {stored};
    // "counts": {"statusCounts": "status"}: how many records of each "status" meet the query
    // but for its own "status", before paging (the counts of a list's chips).
    QJsonValue file = stored;
    const QJsonObject counts = rules.rules.value(QStringLiteral("counts")).toObject();
    for (auto it = counts.begin(); it != counts.end() && file.isObject(); ++it) {
        // {"but": "s", "where": {"s": v}}: how many records meet the query but for "s" and read
        // as "where" (a report's own totals: all guests, the repeated ones, the rows asked).
        if (it.value().isObject()) {
            const QJsonObject rule = it.value().toObject();
            QUrlQuery others = query;
            for (const QString& name : namesIn(rule.value(QStringLiteral("but"))))
                others.removeAllQueryItems(name);
            const QJsonObject where = rule.value(QStringLiteral("where")).toObject();
            qint64 n = 0;
            for (const QJsonValue& record : kept(*records, others, rules)) {
                bool holds = true;
                for (auto m = where.begin(); m != where.end() && holds; ++m)
                    holds = memberMatches(record.toObject().value(m.key()), queryText(m.value()));
                n += holds;
            }
            QJsonObject shaped = file.toObject();
            shaped.insert(it.key(), n);
            file = shaped;
            continue;
        }
        const QString member = it.value().toString();
        QUrlQuery others = query;
        others.removeAllQueryItems(member);
        QMap<QString, qint64> by;
        for (const QJsonValue& record : kept(*records, others, rules))
            if (const QString value = queryText(record.toObject().value(member)); !value.isEmpty())
                ++by[value];
        QJsonArray listed;
        for (auto count = by.begin(); count != by.end(); ++count)
            listed.append(QJsonObject{{member, count.key()}, {QStringLiteral("count"), count.value()}});
        QJsonObject shaped = file.toObject();
        shaped.insert(it.key(), listed);
        file = shaped;
    }
    records = kept(*records, query, rules);
    bool limited = false;
    const qsizetype limit = query.queryItemValue(QStringLiteral("limit")).toLongLong(&limited);
    bool offsetRead = false;
    const qsizetype offset = query.queryItemValue(QStringLiteral("offset")).toLongLong(&offsetRead);
    if (offsetRead && offset >= 0) {
        QJsonArray page;
        const qsizetype end =
            limited && limit >= 0 ? std::min(records->size(), offset + limit) : records->size();
        for (qsizetype i = offset; i < end; ++i)
            page.append(records->at(i));
        return {withRecords(file, page)};
    }
    if (!pageByCursor || !limited || limit <= 0)
        return {withRecords(file, *records)};
    qsizetype start = 0;
    const QString cursor = query.queryItemValue(QStringLiteral("cursor"), QUrl::FullyDecoded);
    if (!cursor.isEmpty()) {
        const std::optional<qsizetype> from = cursorStart(*records, cursor);
        if (!from)
            return {QJsonValue(), true};
        start = *from;
    }
    const qsizetype end = std::min(records->size(), start + limit);
    QJsonArray page;
    for (qsizetype i = start; i < end; ++i)
        page.append(records->at(i));
    QJsonObject shaped = file.isObject() ? file.toObject() : QJsonObject();
    shaped.insert(kItems, page);
    shaped.remove(QStringLiteral("nextCursor"));
    if (end < records->size())
        shaped.insert(QStringLiteral("nextCursor"), cursorFor(records->at(end - 1).toObject(), end));
    return {shaped};
}

// Texts in samples that name a time from now, so that samples do not go stale: "@now+N" is the
// moment N seconds on (UTC, ISO 8601), "@today" and "@today+N" (or -N) the date in the zone of
// the branch the nearest object names by "restaurantId", else in UTC; "@week+N" the same from
// that week's Monday; "@month-N" the first day of the month N months before this one.

QJsonValue withMoments(const QJsonValue& value, const Zones& zones, const QTimeZone& zone, bool branchNamed = false);

// "@today-1T18:40 as dd.MM.yyyy": the date or moment before " as " written in that pattern, in
// the zone the moment is of, as a server writes the display texts beside a moment (the day and
// time of a journal entry), so that they move with it.
std::optional<QJsonValue> displayedMoment(const QString& text, const Zones& zones, const QTimeZone& zone,
                                          bool branchNamed) {
    const qsizetype as = text.indexOf(QLatin1String(" as "));
    if (!text.startsWith(u'@') || as < 0)
        return std::nullopt;
    const QString pattern = text.mid(as + 4);
    const QString when = withMoments(text.left(as), zones, zone, branchNamed).toString();
    if (const QDate day = QDate::fromString(when, Qt::ISODate); day.isValid() && !when.contains(u'T'))
        return day.toString(pattern);
    const QDateTime moment = QDateTime::fromString(when, Qt::ISODateWithMs);
    if (!moment.isValid())
        return std::nullopt;
    return moment.toTimeZone(branchNamed ? zone : zones.value(kNetworkZone, zone)).toString(pattern);
}

QJsonValue withMoments(const QJsonValue& value, const Zones& zones, const QTimeZone& zone, bool branchNamed) {
    if (value.isString()) {
        const QString text = value.toString();
        if (std::optional<QJsonValue> shown = displayedMoment(text, zones, zone, branchNamed))
            return *shown;
        static const QString now = QStringLiteral("@now+");
        static const QString today = QStringLiteral("@today");
        bool ok = false;
        if (text.startsWith(now)) {
            const qint64 seconds = text.mid(now.size()).toLongLong(&ok);
            return ok ? QJsonValue(QDateTime::currentDateTimeUtc().addSecs(seconds).toString(Qt::ISODateWithMs))
                      : value;
        }
        // "@month", "@month-N" and "@month+N": the first day of this month, and of the month N
        // before or after it, so that a report by months moves with the date.
        if (text.startsWith(QLatin1String("@month"))) {
            const QString shift = text.mid(6);
            const qint64 months = shift.isEmpty() ? 0 : shift.toLongLong(&ok);
            if (!shift.isEmpty() && (!ok || (shift[0] != u'+' && shift[0] != u'-')))
                return value;
            const QDate day = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
            return QDate(day.year(), day.month(), 1).addMonths(int(months)).toString(Qt::ISODate);
        }
        // "@week" and "@week+N": the Monday of this week and N days on, as weeks are counted here.
        if (text.startsWith(QLatin1String("@week"))) {
            const QString shift = text.mid(5);
            const qint64 days = shift.isEmpty() ? 0 : shift.toLongLong(&ok);
            if (!shift.isEmpty() && (!ok || (shift[0] != u'+' && shift[0] != u'-')))
                return value;
            const QDate day = QDateTime::currentDateTimeUtc().toTimeZone(zone).date();
            return day.addDays(1 - day.dayOfWeek() + days).toString(Qt::ISODate);
        }
        if (!text.startsWith(today))
            return value;
        QString shift = text.mid(today.size());
        // "@today-1T18:30": that time of the branch's day, as a moment; one later than now is
        // now, so that a sample of today is never in the future and never on another day.
        const qsizetype t = shift.indexOf(u'T');
        const QTime time = t < 0 ? QTime() : QTime::fromString(shift.mid(t + 1), Qt::ISODate);
        if (t >= 0 && !time.isValid())
            return value;
        if (t >= 0)
            shift.truncate(t);
        const qint64 days = shift.isEmpty() ? 0 : shift.toLongLong(&ok);
        if (!shift.isEmpty() && (!ok || (shift[0] != u'+' && shift[0] != u'-')))
            return value;
        const QDateTime moment = QDateTime::currentDateTimeUtc();
        if (t < 0)
            return moment.toTimeZone(zone).date().addDays(days).toString(Qt::ISODate);
        // A moment of a record of no branch is of the network's day.
        const QTimeZone in = branchNamed ? zone : zones.value(kNetworkZone, zone);
        const QDate its = moment.toTimeZone(in).date().addDays(days);
        return std::min(QDateTime(its, time, in).toUTC(), moment).toString(Qt::ISODateWithMs);
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withMoments(item, zones, zone, branchNamed));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        const QString branch = out.value(QStringLiteral("restaurantId")).toString();
        const QTimeZone own = zones.value(branch, zone);
        const bool named = branchNamed || (!branch.isEmpty() && zones.contains(branch));
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withMoments(it.value(), zones, own, named);
        return out;
    }
    return value;
}

// A read's texts may name its query: "@query.k" followed by any text is the value of "k" with
// that text after it, so one sample answers every month or day it is asked for.
QJsonValue withQuery(const QJsonValue& value, const QUrlQuery& query) {
    if (value.isString()) {
        static const QString prefix = QStringLiteral("@query.");
        const QString text = value.toString();
        if (!text.startsWith(prefix))
            return value;
        qsizetype end = prefix.size();
        while (end < text.size() && (text[end].isLetterOrNumber() || text[end] == u'_'))
            ++end;
        const QString name = text.mid(prefix.size(), end - prefix.size());
        if (!query.hasQueryItem(name))
            return value;
        return QString(query.queryItemValue(name, QUrl::FullyDecoded) + text.mid(end));
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withQuery(item, query));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withQuery(it.value(), query);
        return out;
    }
    return value;
}

// What a scripted answer may name of the request it answers: "@body" (its body), "@body.m"
// (a member of it), "@id" (the record acted on), "@before.m" (that record's member before the
// write), "@created" (the id of the record the write made) and "@path.N" (the N-th segment of
// the path after "/api/v1", from 0).
struct Names {
    QJsonObject body;
    QString id;
    QJsonObject before;
    QString created;
    QStringList path; // the segments after "/api/v1", for "@path.N"
    // The entry of a body list a rule of "rows" applies to ("forEach").
    QJsonValue each = QJsonValue(QJsonValue::Undefined);
};

// A member by a dotted path in which a number is a place in a list ("lines.0.month").
QJsonValue stepped(QJsonValue at, const QString& path) {
    for (const QString& step : path.split(u'.')) {
        bool place = false;
        const qsizetype i = step.toLongLong(&place);
        at = at.isArray() && place ? at.toArray().at(i) : at.toObject().value(step);
    }
    return at.isUndefined() ? QJsonValue() : at;
}

QJsonValue withNames(const QJsonValue& value, const Names& names) {
    if (value.isString()) {
        const QString text = value.toString();
        if (!text.startsWith(u'@'))
            return value;
        if (text == QLatin1String("@body"))
            return names.body;
        // A dotted path, a number there being a place in a list ("@body.lines.0.month").
        if (text.startsWith(QLatin1String("@body.")))
            return stepped(names.body, text.mid(6));
        if (text == QLatin1String("@each") && !names.each.isUndefined())
            return names.each;
        if (text.startsWith(QLatin1String("@each.")) && !names.each.isUndefined())
            return stepped(names.each, text.mid(6));
        if (text == QLatin1String("@id") && !names.id.isEmpty())
            return names.id;
        if (text.startsWith(QLatin1String("@before.")))
            return stepped(names.before, text.mid(8));
        if (text == QLatin1String("@created") && !names.created.isEmpty())
            return names.created;
        if (text.startsWith(QLatin1String("@path."))) {
            bool ok = false;
            const qsizetype at = text.mid(6).toLongLong(&ok);
            return ok && at >= 0 && at < names.path.size() ? QJsonValue(names.path[at]) : value;
        }
        return value;
    }
    if (value.isArray()) {
        QJsonArray out;
        for (const QJsonValue& item : value.toArray())
            out.append(withNames(item, names));
        return out;
    }
    if (value.isObject()) {
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it)
            it.value() = withNames(it.value(), names);
        return out;
    }
    return value;
}

// A PUT's body in place of the record's members, which keeps its id and raises its version.
QJsonObject replaced(const QJsonObject& record, const QJsonObject& body) {
    QJsonObject out = merged(QJsonObject(), body);
    out.insert(kId, record.value(kId));
    out.insert(kVersion, raised(record.value(kVersion)));
    return out;
}

const QString kUpdatedAt = QStringLiteral("updatedAt");

// A file as a write left it, beside what it was: each record that is new or differs is
// stamped now, its version raised when the write left it as it was; a document that holds
// "updatedAt" is stamped when it differs.
QJsonValue stamped(const QJsonValue& was, const QJsonValue& now, const QString& moment,
                   QHash<QString, QJsonObject>& stampedRecords) {
    std::optional<QJsonArray> records = recordsOf(now);
    if (!records) {
        if (!now.isObject() || !was.isObject() || now == was || !now.toObject().contains(kUpdatedAt))
            return now;
        QJsonObject document = now.toObject();
        document.insert(kUpdatedAt, moment);
        return document;
    }
    // A list the run never read before is no change of its records.
    const std::optional<QJsonArray> wasRecords = recordsOf(was);
    if (!wasRecords)
        return now;
    QHash<QString, QJsonObject> before;
    for (const QJsonValue& record : *wasRecords)
        before.insert(textOf(record.toObject().value(kId)), record.toObject());
    bool stampedAny = false;
    for (qsizetype i = 0; i < records->size(); ++i) {
        QJsonObject record = records->at(i).toObject();
        const auto old = before.constFind(textOf(record.value(kId)));
        if (old != before.constEnd() && *old == record)
            continue;
        record.insert(kUpdatedAt, moment);
        if (old != before.constEnd() && old->value(kVersion) == record.value(kVersion))
            record.insert(kVersion, raised(record.value(kVersion)));
        records->replace(i, record);
        stampedRecords.insert(textOf(record.value(kId)), record);
        stampedAny = true;
    }
    return stampedAny ? withRecords(now, *records) : now;
}

// Other data files that answer a read: bytes with their content type.
struct Kind {
    const char* extension;
    const char* type;
};
constexpr Kind kBytes[] = {{".csv", "text/csv; charset=utf-8"},
                           {".jpg", "image/jpeg"},
                           {".png", "image/png"},
                           {".webp", "image/webp"},
                           {".pdf", "application/pdf"},
                           {".txt", "text/plain; charset=utf-8"},
                           {".zip", "application/zip"},
                           {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"}};

} // namespace

struct DevServer::State {
    explicit State(const QString& dataDir) : data(dataDir) {}

    QDir data;
    // Data files by their path without ".json", as they are now; null: none (or removed).
    QHash<QString, QJsonValue> files;
    QSet<QString> broken;  // files that are not JSON
    QSet<QString> changed; // written during the run: what a state file keeps
    QHash<QByteArray, Kept> keys;
    int writes = 0;
    std::optional<Zones> zones;

    // The file in the data folder for a key and an ending: each folder and the name itself
    // exactly when it exists, else "_any", which stands for any one segment. Empty: none.
    QString located(const QString& key, const QString& ending, bool anyName = true) const {
        return locatedFrom(QString(), key.split(u'/'), 0, ending, anyName);
    }
    QString locatedFrom(const QString& folder, const QStringList& segments, qsizetype at,
                        const QString& ending, bool anyName) const {
        const bool last = at == segments.size() - 1;
        QStringList names{segments[at]};
        if ((!last || anyName) && segments[at] != QLatin1String("_any"))
            names << QStringLiteral("_any");
        for (const QString& name : names) {
            const QString path = folder.isEmpty() ? name : folder + u'/' + name;
            if (last) {
                const QFileInfo file(data.filePath(path + ending));
                if (file.isFile())
                    return path + ending;
                continue;
            }
            if (!QFileInfo(data.filePath(path)).isDir())
                continue;
            const QString found = locatedFrom(path, segments, at + 1, ending, anyName);
            if (!found.isEmpty())
                return found;
        }
        return {};
    }

    // The branches' zones, from the sample's branches as they are shipped.
    const Zones& branchZones() {
        if (zones)
            return *zones;
        zones = Zones();
        QFile in(data.filePath(QStringLiteral("restaurants.json")));
        if (in.open(QIODevice::ReadOnly)) {
            const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
            if (const std::optional<QJsonArray> branches =
                    recordsOf(doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object()))) {
                for (const QJsonValue& branch : *branches) {
                    const QTimeZone zone(branch[QStringLiteral("timezone")].toString().toUtf8());
                    if (zone.isValid())
                        zones->insert(textOf(branch[kId]), zone);
                }
            }
        }
        QFile settings(data.filePath(QStringLiteral("company-settings.json")));
        if (settings.open(QIODevice::ReadOnly)) {
            const QTimeZone zone(QJsonDocument::fromJson(settings.readAll())[QStringLiteral("timezone")].toString().toUtf8());
            if (zone.isValid())
                zones->insert(kNetworkZone, zone);
        }
        return *zones;
    }

    // A date of no branch is of the network's day, as its reports' days are.
    QJsonValue moments(const QJsonValue& value) {
        return withMoments(value, branchZones(), branchZones().value(kNetworkZone, QTimeZone::utc()));
    }

    // Read at first use; a collection's records without a version start at 1. A query's own
    // file is only ever its exact name.
    QJsonValue file(const QString& key, bool anyName = true) {
        const auto known = files.constFind(key);
        if (known != files.constEnd())
            return *known;
        QJsonValue value = QJsonValue::Null;
        const QString found = located(key, QStringLiteral(".json"), anyName);
        QFile in(data.filePath(found));
        if (!found.isEmpty() && in.open(QIODevice::ReadOnly)) {
            QJsonParseError error{};
            const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
            if (error.error != QJsonParseError::NoError)
                broken.insert(key);
            else if (doc.isObject())
                value = moments(doc.object());
            else
                value = moments(doc.array());
        }
        if (std::optional<QJsonArray> records = recordsOf(value)) {
            for (qsizetype i = 0; i < records->size(); ++i) {
                QJsonObject record = records->at(i).toObject();
                if (!record.contains(kVersion)) {
                    record.insert(kVersion, 1);
                    records->replace(i, record);
                }
            }
            value = withRecords(value, *records);
        }
        files.insert(key, value);
        return value;
    }

    // A write's new state of a file: each record it made or changed (and a document that holds
    // "updatedAt") is stamped now, and a changed record whose version it left is raised.
    void put(const QString& key, const QJsonValue& value) {
        // Within a write, against the file as it was before the write, so that several changes
        // of one write make one new version.
        if (!writing) {
            QHash<QString, QJsonObject> ignored;
            keep(key, stamped(files.value(key), value, QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs), ignored));
            return;
        }
        if (!writeBase.contains(key))
            writeBase.insert(key, files.value(key));
        keep(key, stamped(writeBase.value(key), value, writeMoment, stampedRecords));
    }
    // The write in hand: the files as they were before it, its moment and the records it stamped.
    bool writing = false;
    QHash<QString, QJsonValue> writeBase;
    QString writeMoment;
    QHash<QString, QJsonObject> stampedRecords;
    // As it is: what a state file brings back, the journal's own events.
    void keep(const QString& key, const QJsonValue& value) {
        files.insert(key, value);
        changed.insert(key);
        ++writes;
    }

    bool isCollection(const QString& key) { return recordsOf(file(key)).has_value(); }

    // The read rules declared beside a collection ("a/b.rules.json"), with what they read:
    // the branches' zones and the signed-in user (of "me").
    ReadRules readRules(const QString& key) {
        ReadRules out{.zones = &branchZones()};
        const QString found = located(key, QStringLiteral(".rules.json"));
        QFile in(data.filePath(found));
        if (found.isEmpty() || !in.open(QIODevice::ReadOnly))
            return out;
        out.rules = moments(QJsonDocument::fromJson(in.readAll()).object()).toObject();
        out.userId = textOf(file(QStringLiteral("me")).toObject().value(QStringLiteral("user")).toObject().value(kId));
        return out;
    }

    // A record as it is answered: members of its own data file that the record lacks are added.
    QJsonObject view(const QString& collection, const QJsonObject& record) {
        const QString id = textOf(record.value(kId));
        if (!plainKey(id))
            return record;
        const QJsonValue own = file(collection + u'/' + id);
        if (!own.isObject() || recordsOf(own))
            return record;
        QJsonObject out = own.toObject();
        for (auto it = record.begin(); it != record.end(); ++it)
            out.insert(it.key(), it.value());
        return out;
    }

    // The record an action's path "a/{id}/act" names, when "a" is a collection and no document
    // of its own lies at the path.
    struct Target {
        QString collection;
        QString id;
    };
    std::optional<Target> actionTarget(const QString& key) {
        const QStringList segments = key.split(u'/');
        const qsizetype n = segments.size();
        if (n < 3 || file(key).isObject())
            return std::nullopt;
        const QString collection = segments.first(n - 2).join(u'/');
        if (!isCollection(collection))
            return std::nullopt;
        return Target{collection, segments[n - 2]};
    }
    // What a scripted write changes: the record of an action, or the record a PUT or PATCH
    // names.
    std::optional<Target> scriptTarget(const FakeRequest& request, const QString& key) {
        const qsizetype slash = key.lastIndexOf(u'/');
        if (request.method != "POST" && slash > 0 && isCollection(key.left(slash)))
            return Target{key.left(slash), key.mid(slash + 1)};
        return actionTarget(key);
    }

    FakeResponse read(const FakeRequest& request, const QString& key, bool chosen);
    // What a signed-in user of auth/accounts.json is answered apart from the others; none for the rest.
    std::optional<FakeResponse> asAccount(const FakeRequest& request, const QString& key);
    // The rights and scope of a signed-in sample user (auth/rights.json); see the block below.
    struct Reach;
    std::optional<QJsonObject> accountOf(const FakeRequest& request);
    Reach reachOf(const QJsonObject& account);
    std::optional<FakeResponse> refusedByRights(const FakeRequest& request, const QString& key,
                                                const QJsonObject& account);
    void narrowToScope(const FakeRequest& request, const QString& key, FakeResponse& answer);
    void askedPeriod(const FakeRequest& request, const QString& key, FakeResponse& read);
    void periodRows(const FakeRequest& request, const QString& key, FakeResponse& read);
    void pivotOfDays(const FakeRequest& request, FakeResponse& read);
    void dashboardProblems(const FakeRequest& request, FakeResponse& read);
    void worded(const FakeRequest& request, const QString& key, FakeResponse& read);
    void boardOfDays(const FakeRequest& request, const QString& key, FakeResponse& read);
    std::optional<FakeResponse> bytes(const QString& key) const;
    FakeResponse write(const FakeRequest& request, const QString& key);
    FakeResponse toCollection(const FakeRequest& request, const QString& key);
    FakeResponse toRecord(const FakeRequest& request, const QString& collection, const QString& id,
                          bool action);
    FakeResponse toDocument(const FakeRequest& request, const QString& key);
    std::optional<FakeResponse> scripted(const FakeRequest& request, const QString& key);
    std::optional<FakeResponse> branchMap(const FakeRequest& request, const QString& key);
    // The city map's helpers: zones switched on and off, street renames, the address check.
    std::optional<FakeResponse> geo(const FakeRequest& request, const QString& key);
    // The problems list: the active ones, one's own, a domain and severity, with their counts.
    std::optional<FakeResponse> problemList(const FakeRequest& request, const QString& key);
    std::optional<FakeResponse> heatmapCells(const FakeRequest& request, const QString& key);
    FakeResponse scriptedChange(const FakeRequest& request, const QString& key, const QJsonObject& script,
                                const QString& scriptFile);
    FakeResponse scriptedRow(const FakeRequest& request, const QString& key, const QJsonObject& script,
                             const QString& scriptFile);
    bool changedRows(const QJsonArray& rules, const Names& given, std::optional<QJsonObject>* answer);
    std::optional<QJsonValue> lookedUp(const QJsonValue& value, const QJsonObject& document);
    std::optional<FakeResponse> mergedByKeys(const FakeRequest& request, const QString& key, const QJsonObject& script);

    // The journal of writes, as "traces.json" declares it (read once; empty: none).
    std::optional<QJsonObject> traceDeclaration;
    // Events the rows of the write in hand appended to an object's history.
    QJsonArray appendedEvents;
    const QJsonObject& traces();
    bool historyOf(const QString& at);
    // A write, and the event the journal gets for it when it changed something.
    FakeResponse tracedWrite(const FakeRequest& request, const QString& key);
    void answerStamped(FakeResponse& answer) const;
    QJsonObject eventFor(const FakeRequest& request, const QString& key, const FakeResponse& answer);
    // An event of the journal read as its entry ("journal/entries/{source}/{id}").
    std::optional<QJsonObject> journalEntry(const QString& key);
    // The signed-in user of the request's token ("user" of its account's "me"), else of "me".
    QJsonObject signedIn(const FakeRequest& request);
    // A read's members named after a record elsewhere (a person's name by their id).
    void namedAfterRecords(const QString& key, FakeResponse& read);
};

// "mergesBy": {"cities": "cityId"} for a PATCH of a document whose lists hold entries without
// ids: each entry of the body's list merges into the document's entry with the same "cityId"
// (added when none has it), the other members merge as a PATCH does. "nests": {"sellerTaxId":
// "seller.taxId"} moves an entry's flat member into a nested one as it merges. The document as
// it now stands is the answer; nothing when the path holds no document.
std::optional<FakeResponse> DevServer::State::mergedByKeys(const FakeRequest& request, const QString& key,
                                                           const QJsonObject& script) {
    QJsonObject document = file(key).toObject();
    if (document.isEmpty())
        return std::nullopt;
    if (std::optional<FakeResponse> stale = staleVersion(request, document.value(kVersion)))
        return *stale;
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return notAnObject();
    const QJsonObject by = script.value(QStringLiteral("mergesBy")).toObject();
    const QJsonObject nests = script.value(QStringLiteral("nests")).toObject();
    QJsonObject flat;
    for (auto it = body->begin(); it != body->end(); ++it) {
        if (!by.contains(it.key()) || !it.value().isArray()) {
            flat.insert(it.key(), it.value());
            continue;
        }
        const QString id = by.value(it.key()).toString();
        QJsonArray entries = document.value(it.key()).toArray();
        for (const QJsonValue& sent : it.value().toArray()) {
            QJsonObject change = sent.toObject();
            const qsizetype at = rowAt(entries, id, change.value(id));
            QJsonObject entry = at >= 0 ? entries[at].toObject() : QJsonObject();
            for (auto nest = nests.begin(); nest != nests.end(); ++nest) {
                if (!change.contains(nest.key()))
                    continue;
                const QStringList path = nest.value().toString().split(u'.');
                QJsonObject inner = entry.value(path.first()).toObject();
                inner.insert(path.last(), change.take(nest.key()));
                entry.insert(path.first(), inner);
            }
            for (auto m = change.begin(); m != change.end(); ++m)
                entry.insert(m.key(), m.value());
            if (at >= 0)
                entries[at] = entry;
            else
                entries.append(entry);
        }
        document.insert(it.key(), entries);
    }
    document = merged(document, flat);
    put(key, document);
    return FakeResponse::json(document);
}

// "rows": rows of lists inside other documents (the cards of a board) that a write changes
// beside its record: [{"in": ["a/b", ...], "list": "cards", "key": "deliveryId", "is": "@id",
// "sets": {...}}]. In each document of "in" ("@id" and "@path.N" there as in the answer; a
// collection there stands for each of its records) the row of "list" whose member "key" reads
// as "is" (or, with "isIn", every row whose "key" the list "isIn" holds, and "elseSets" for the
// others) takes "sets" and "adds"/"subtracts" (decimal amounts; members of both by dotted paths);
// "removes": true takes it out; "appends" adds a new row ("@created" in it is a new id), at the
// end or, with "atTop": true, first (a list kept newest first); "appends" as a text adds that
// value to a list of plain values, "dropsValue" takes one out (held only when it was there). With
// "first": true only the first document that holds the row changes. Without "list" the
// document itself changes (its version raised). A rule with "when" applies only to a body
// carrying those members, one with "unless" only to a body that does not. "counts": {"open":
// {"status": "OPEN"}} and "sums": {"openSum": {"of": "amount", "where": {...}}} then set
// members of the document (dotted paths for sums) to how many rows read so, or the exact sum of
// their member. An amount of "adds"/"subtracts" may be "@row.m", the row's member before the write. "answers": true makes the row (or the document without a list) as
// it now stands the answer, "answers": "document" the document that holds it. "tallies":
// {"subtracts": {"total": "1", "waits.count": "1"}} changes members of the document by dotted
// paths only when the rule held its row (a count that follows a row leaving the list).
// In "sets", a text "@row.m" is the row's member "m" before the write, and a value
// {"@row": "couriers", "key": "userId", "is": "@body.courierUserId", "take": ["userId", "name"]}
// is those members of the row so found in another list of the same document (or of the
// document "in" names beside "@row"); "take" as one text is that member alone; null when none
// is found. "within": [{"list", "key", "is"}, ...] applies the rule to a row of those rows (a
// fine's sources inside a payroll line's components), and "list" may be a dotted path
// ("details.waived"); "numbers": "sortOrder" beside "isIn" puts the rows it names in its order,
// numbered; "before": {...} applies the rule only where the record (or document) the path names
// read so before the write. "in" may also hold "@body.m" and "@before.m", name a record of a
// collection ("inventory-sessions/@id"), or be {"under": "a/b", "named": {"@row": ...}}, the
// document under "a/b" named by a member found elsewhere. A document several rules of one write
// change gets one new version. "forEach": "parts" applies the rule once for each entry of the
// body's list "parts", "@each.m" naming the entry's members (a refund's parts: each its payment
// and line). An amount of "adds"/"subtracts" may be {"of": "@each.amount", "percent": "3.00"},
// that share rounded half up to the digits of "of". False when a rule cannot be read.
// A value {"@row": "list", "key", "is", "take", "in"} read as the members it takes of the row it
// finds (below); any other value as it is. Nothing when the object cannot be read.
std::optional<QJsonValue> DevServer::State::lookedUp(const QJsonValue& value, const QJsonObject& document) {
    const QJsonObject from = value.toObject();
    if (!from.contains(QStringLiteral("@row")))
        return value;
    const QString elsewhere = from.value(QStringLiteral("in")).toString();
    if (!elsewhere.isEmpty() && !plainKey(elsewhere))
        return std::nullopt;
    const QJsonValue stored = elsewhere.isEmpty() ? QJsonValue(document) : file(elsewhere);
    // A bare list of records stands for its "items".
    const QJsonObject holder = stored.isArray() ? QJsonObject{{kItems, stored}} : stored.toObject();
    const QJsonValue named = holder.value(from.value(QStringLiteral("@row")).toString());
    // An object there without a "key" is the row itself (the signed-in user of "me").
    const QJsonArray other = named.isObject() && !from.contains(QStringLiteral("key")) ? QJsonArray{named} : named.toArray();
    const qsizetype j = other.size() == 1 && !from.contains(QStringLiteral("key"))
                            ? 0
                            : rowAt(other, from.value(QStringLiteral("key")).toString(), from.value(QStringLiteral("is")));
    const QJsonValue take = from.value(QStringLiteral("take"));
    if (j < 0)
        return QJsonValue();
    if (take.isString()) {
        // Dotted: a member inside the row ("current.name").
        QJsonValue at = other[j];
        for (const QString& step : take.toString().split(u'.'))
            at = at.toObject().value(step);
        return at;
    }
    QJsonObject taken;
    for (const QString& member : namesIn(take))
        taken.insert(member, other[j].toObject().value(member));
    return taken;
}

bool DevServer::State::changedRows(const QJsonArray& rules, const Names& given, std::optional<QJsonObject>* answer) {
    // One row changed by "adds", "subtracts" and "sets" ("set" names which of the last).
    const auto changedRow = [&](QJsonObject row, const QJsonObject& rule, const QString& set,
                                const QJsonObject& document) -> std::optional<QJsonObject> {
        const QJsonObject before = row;
        if (!addedTo(row, rule))
            return std::nullopt;
        const QJsonObject sets = rule.value(set).toObject();
        for (auto it = sets.begin(); it != sets.end(); ++it) {
            const QString text = it.value().toString();
            if (text.startsWith(QLatin1String("@row."))) {
                row.insert(it.key(), before.value(text.mid(5)).isUndefined() ? QJsonValue() : before.value(text.mid(5)));
                continue;
            }
            const std::optional<QJsonValue> found = lookedUp(it.value(), document);
            if (!found)
                return std::nullopt;
            // A dotted name sets a member inside an object ("current.lifetimeDays").
            setAt(row, it.key(), *found);
        }
        return row;
    };
    // The document a rule is on now: an event appended to an object's history is the journal's.
    QString currentAt;
    // The rule on one document: whether it held the row, or false when the rule is broken.
    std::function<bool(QJsonObject&, const QJsonObject&, bool&)> onDocument;
    onDocument = [&](QJsonObject& document, const QJsonObject& rule, bool& held) -> bool {
        const QString list = rule.value(QStringLiteral("list")).toString();
        const QString key = rule.value(QStringLiteral("key")).toString();
        const QJsonValue answers = rule.value(QStringLiteral("answers"));
        held = false;
        // "within": [{"list", "key", "is"}, ...] the rule applies to a row of a row (a fine's
        // sources inside a payroll line's components), the document keeping the change.
        if (const QJsonArray within = rule.value(QStringLiteral("within")).toArray(); !within.isEmpty()) {
            const QJsonObject step = within.first().toObject();
            const QString outer = step.value(QStringLiteral("list")).toString();
            QJsonArray rows = memberAt(document, outer).toArray();
            const qsizetype i = rowAt(rows, step.value(QStringLiteral("key")).toString(), step.value(QStringLiteral("is")));
            if (outer.isEmpty() || step.value(QStringLiteral("key")).toString().isEmpty())
                return false;
            if (i < 0)
                return true;
            QJsonObject inner = rule;
            QJsonArray deeper = within;
            deeper.removeFirst();
            inner.insert(QStringLiteral("within"), deeper);
            if (answers == QJsonValue(QStringLiteral("document")))
                inner.remove(QStringLiteral("answers"));
            QJsonObject row = rows[i].toObject();
            if (!onDocument(row, inner, held))
                return false;
            if (!held)
                return true;
            rows[i] = row;
            setAt(document, outer, rows);
            document = merged(document, QJsonObject());
            if (answers == QJsonValue(QStringLiteral("document")))
                *answer = document;
            return true;
        }
        if (list.isEmpty()) {
            if (document.isEmpty())
                return true;
            const std::optional<QJsonObject> changed = changedRow(document, rule, QStringLiteral("sets"), document);
            if (!changed)
                return false;
            document = merged(*changed, QJsonObject());
            held = true;
            if (!answers.isUndefined())
                *answer = document;
            return true;
        }
        QJsonArray rows = memberAt(document, list).toArray();
        if (rule.value(QStringLiteral("appends")).isString()) {
            // A plain value added to a list of plain values (an id to a template's list).
            rows.append(rule.value(QStringLiteral("appends")));
            held = true;
        } else if (rule.contains(QStringLiteral("dropsValue"))) {
            // A plain value taken out of such a list; held only when it was there.
            const QJsonValue dropped = rule.value(QStringLiteral("dropsValue"));
            const auto at = std::find(rows.begin(), rows.end(), dropped);
            if (at != rows.end()) {
                rows.removeAt(at - rows.begin());
                held = true;
            }
        } else if (rule.value(QStringLiteral("appends")).isObject()) {
            // A "@row" value there is a member of a row found elsewhere (a name for an id).
            QJsonObject added = rule.value(QStringLiteral("appends")).toObject();
            for (auto it = added.begin(); it != added.end(); ++it) {
                const std::optional<QJsonValue> found = lookedUp(it.value(), document);
                if (!found)
                    return false;
                it.value() = *found;
            }
            // "atTop": true for a list kept newest first (a wallet's movements).
            if (rule.value(QStringLiteral("atTop")).toBool())
                rows.prepend(added);
            else
                rows.append(added);
            held = true;
            if (historyOf(currentAt))
                appendedEvents.append(added);
            if (answers == QJsonValue(true))
                *answer = added;
        } else if (rule.value(QStringLiteral("isIn")).isArray()) {
            const QJsonArray in = rule.value(QStringLiteral("isIn")).toArray();
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const bool inside = in.contains(rows[i].toObject().value(key));
                const std::optional<QJsonObject> changed =
                    changedRow(rows[i].toObject(), inside ? rule : QJsonObject{{QStringLiteral("sets"), rule.value(QStringLiteral("elseSets"))}},
                               QStringLiteral("sets"), document);
                if (!changed)
                    return false;
                rows[i] = *changed;
            }
            // "numbers": "sortOrder": the rows "isIn" names take their places in its order, and
            // the member their number in it (a list put in a new order).
            if (const QString numbers = rule.value(QStringLiteral("numbers")).toString(); !numbers.isEmpty()) {
                QList<qsizetype> places;
                QList<QJsonObject> moved;
                for (const QJsonValue& wanted : in)
                    for (qsizetype i = 0; i < rows.size(); ++i)
                        if (rows[i].toObject().value(key) == wanted && !places.contains(i)) {
                            places.append(i);
                            moved.append(rows[i].toObject());
                            moved.last().insert(numbers, qint64(moved.size()));
                            break;
                        }
                QList<qsizetype> sorted = places;
                std::sort(sorted.begin(), sorted.end());
                for (qsizetype n = 0; n < sorted.size(); ++n)
                    rows[sorted[n]] = moved[n];
            }
            held = true;
        } else {
            const qsizetype i = rowAt(rows, key, rule.value(QStringLiteral("is")));
            if (i < 0)
                return true;
            held = true;
            if (rule.value(QStringLiteral("removes")) == QJsonValue(true)) {
                rows.removeAt(i);
            } else {
                const std::optional<QJsonObject> changed = changedRow(rows[i].toObject(), rule, QStringLiteral("sets"), document);
                if (!changed)
                    return false;
                rows[i] = *changed;
                if (answers == QJsonValue(true))
                    *answer = *changed;
            }
        }
        setAt(document, list, rows);
        // "tallies": the document's own members that follow a row it held ({"subtracts":
        // {"total": "1"}} as the row leaves), untouched when the row was not there.
        if (const QJsonObject tallies = rule.value(QStringLiteral("tallies")).toObject();
            held && !tallies.isEmpty() && !addedTo(document, tallies))
            return false;
        // Members that count the list's rows, or sum a member of them, where rows read so.
        const auto meets = [](const QJsonObject& row, const QJsonObject& where) {
            for (auto it = where.begin(); it != where.end(); ++it)
                if (row.value(it.key()) != it.value())
                    return false;
            return true;
        };
        const QJsonObject counts = rule.value(QStringLiteral("counts")).toObject();
        for (auto it = counts.begin(); it != counts.end(); ++it)
            document.insert(it.key(), qint64(std::count_if(rows.begin(), rows.end(), [&](const QJsonValue& row) {
                                return meets(row.toObject(), it.value().toObject());
                            })));
        const QJsonObject sums = rule.value(QStringLiteral("sums")).toObject();
        for (auto it = sums.begin(); it != sums.end(); ++it) {
            QJsonObject total{{QStringLiteral("sum"), QStringLiteral("0.00")}};
            for (const QJsonValue& row : rows) {
                if (!meets(row.toObject(), it.value().toObject().value(QStringLiteral("where")).toObject()))
                    continue;
                const QJsonObject add{{QStringLiteral("adds"),
                                       QJsonObject{{QStringLiteral("sum"),
                                                    row.toObject().value(it.value().toObject().value(QStringLiteral("of")).toString())}}}};
                if (!addedTo(total, add))
                    return false;
            }
            setAt(document, it.key(), total.value(QStringLiteral("sum")));
        }
        document = merged(document, QJsonObject());
        if (answers == QJsonValue(QStringLiteral("document")))
            *answer = document;
        return true;
    };
    // A document that several rules of one write change gets one new version, not one a rule.
    QHash<QString, QJsonValue> firstVersion;
    const auto raisedOnce = [&firstVersion](const QString& at, const QJsonValue& was, QJsonObject& now) {
        const auto known = firstVersion.constFind(at);
        if (known == firstVersion.constEnd())
            firstVersion.insert(at, was);
        else
            now.insert(kVersion, raised(*known));
    };
    for (const QJsonValue& each : rules) {
        // "forEach": "parts": the rule applies once for each entry of that list of the body,
        // "@each.m" naming the entry's members (a refund's parts, each its payment and line).
        const QString forEach = each.toObject().value(QStringLiteral("forEach")).toString();
        const QJsonArray entries = stepped(given.body, forEach).toArray();
        for (qsizetype e = 0; e < (forEach.isEmpty() ? 1 : entries.size()); ++e) {
            Names names = given;
            if (!forEach.isEmpty())
                names.each = entries[e];
            if (each.toObject().contains(QStringLiteral("appends")) && names.created.isEmpty())
                names.created = QUuid::createUuid().toString(QUuid::WithoutBraces);
            const QJsonObject rule = withNames(each, names).toObject();
            // A null there is also met by a body without the member, as in a script's "when".
            const auto carries = [&names](const QJsonObject& members, const QJsonObject& from = {}) {
                const QJsonObject& in = from.isEmpty() ? names.body : from;
                bool all = true;
                for (auto it = members.begin(); it != members.end(); ++it)
                    all = all && (in.value(it.key()) == it.value() ||
                                  (it.value().isNull() && in.value(it.key()).isUndefined()));
                return all;
            };
            if (!carries(each.toObject().value(QStringLiteral("when")).toObject()))
                continue;
            // "before": what the record (or document) the path names must read before the write,
            // so that a write done once is not done again under another key.
            if (const QJsonObject before = each.toObject().value(QStringLiteral("before")).toObject();
                !before.isEmpty() && (names.before.isEmpty() || !carries(before, names.before)))
                continue;
            if (each.toObject().contains(QStringLiteral("unless")) &&
                carries(each.toObject().value(QStringLiteral("unless")).toObject()))
                continue;
            const bool listed = rule.contains(QStringLiteral("list"));
            const bool keyed = rule.contains(QStringLiteral("key"));
            // "in" names documents by paths that may hold "@id", "@path.N", "@body.m" and "@before.m";
            // an entry {"under": "a/b", "named": {"@row": ...}} is the document under "a/b" named by
            // a member of a row found elsewhere (a payroll line by its employee).
            const auto placed = [&names](QString at) {
                at.replace(QLatin1String("@id"), names.id);
                for (qsizetype i = names.path.size() - 1; i >= 0; --i)
                    at.replace(QStringLiteral("@path.") + QString::number(i), names.path[i]);
                // Dotted: a member inside one ("@before.customer.id").
                static const QRegularExpression member(QStringLiteral("@(body|before)\\.([A-Za-z0-9_]+(?:\\.[A-Za-z0-9_]+)*)"));
                for (QRegularExpressionMatch m = member.match(at); m.hasMatch(); m = member.match(at)) {
                    const QJsonObject& from = m.captured(1) == QLatin1String("body") ? names.body : names.before;
                    at.replace(m.capturedStart(), m.capturedLength(), textOf(stepped(from, m.captured(2))));
                }
                return at;
            };
            const QJsonValue in = rule.value(QStringLiteral("in"));
            QStringList documents;
            for (const QJsonValue& entry : in.isArray() ? in.toArray() : QJsonArray{in}) {
                if (entry.isString()) {
                    documents << placed(entry.toString());
                    continue;
                }
                QJsonObject named = entry.toObject().value(QStringLiteral("named")).toObject();
                named.insert(QStringLiteral("in"), placed(named.value(QStringLiteral("in")).toString()));
                const std::optional<QJsonValue> found = lookedUp(named, QJsonObject());
                if (!found || !named.contains(QStringLiteral("@row")))
                    return false;
                if (!textOf(*found).isEmpty())
                    documents << placed(entry.toObject().value(QStringLiteral("under")).toString()) + u'/' + textOf(*found);
            }
            if ((listed && !keyed && !rule.contains(QStringLiteral("appends")) && !rule.contains(QStringLiteral("dropsValue"))) ||
                in.isUndefined())
                return false;
            for (const QString& at : documents) {
                currentAt = at;
                // A member the path takes that the body or the record lacks: the path names nothing.
                if (at.split(u'/').contains(QString()))
                    continue;
                if (!plainKey(at))
                    return false;
                const QJsonValue stored = file(at);
                bool held = false;
                // A record of a collection, named by its path ("inventory-sessions/@id").
                if (const qsizetype slash = at.lastIndexOf(u'/'); stored.isNull() && slash > 0) {
                    const QString collection = at.left(slash);
                    std::optional<QJsonArray> records = recordsOf(file(collection));
                    const qsizetype r = records ? indexOf(*records, at.mid(slash + 1)) : -1;
                    if (r >= 0) {
                        QJsonObject record = records->at(r).toObject();
                        const QJsonValue was = record.value(kVersion);
                        if (!onDocument(record, rule, held))
                            return false;
                        if (held) {
                            raisedOnce(at, was, record);
                            if (rule.value(QStringLiteral("answers")) == QJsonValue(QStringLiteral("document")))
                                *answer = record;
                            records->replace(r, record);
                            put(collection, withRecords(file(collection), *records));
                        }
                    }
                    if (held && rule.value(QStringLiteral("first")) == QJsonValue(true))
                        break;
                    continue;
                }
                const std::optional<QJsonArray> listed = recordsOf(stored);
                if (listed && stored.isArray() && rule.value(QStringLiteral("list")) == QJsonValue(kItems)) {
                    // A bare list of records: its records are the rows.
                    QJsonObject document{{kItems, *listed}};
                    if (!onDocument(document, rule, held))
                        return false;
                    if (held)
                        put(at, document.value(kItems));
                } else if (std::optional<QJsonArray> records = listed) {
                    // A collection: the record whose list holds the row (a statement's lines), else
                    // its records as the rows of its "items".
                    for (qsizetype r = 0; r < records->size() && !held; ++r) {
                        QJsonObject record = records->at(r).toObject();
                        if (!record.value(rule.value(QStringLiteral("list")).toString()).isArray())
                            continue;
                        if (!onDocument(record, rule, held))
                            return false;
                        if (held) {
                            records->replace(r, record);
                            put(at, withRecords(stored, *records));
                        }
                    }
                    QJsonObject document = stored.toObject();
                    if (!held && stored.isObject()) {
                        if (!onDocument(document, rule, held))
                            return false;
                        if (held)
                            put(at, document);
                    }
                } else {
                    QJsonObject document = stored.toObject();
                    const QJsonValue was = document.value(kVersion);
                    if (!onDocument(document, rule, held))
                        return false;
                    if (held) {
                        raisedOnce(at, was, document);
                        if (rule.value(QStringLiteral("answers")) == QJsonValue(QStringLiteral("document")))
                            *answer = document;
                        put(at, document);
                    }
                }
                if (held && rule.value(QStringLiteral("first")) == QJsonValue(true))
                    break;
            }
        }
    }
    return true;
}

// The users of auth/accounts.json: each signs in with its own phone and password (or refresh
// token), reads its own profile and is refused with 403 a path it has no right to ("refuses":
// the first segments of such paths) or, read-only, every write. The file itself is no route.
std::optional<FakeResponse> DevServer::State::asAccount(const FakeRequest& request, const QString& key) {
    const QString accountsKey = QStringLiteral("auth/accounts");
    if (key == accountsKey || key == QLatin1String("auth/rights"))
        return notFound(request.path);
    const QJsonArray accounts = file(accountsKey, false).toObject().value(QStringLiteral("users")).toArray();
    if (accounts.isEmpty())
        return std::nullopt;
    const auto tokens = [](const QJsonObject& account) {
        return FakeResponse::json(QJsonObject{{QStringLiteral("accessToken"), account.value(QStringLiteral("accessToken"))},
                                              {QStringLiteral("refreshToken"), account.value(QStringLiteral("refreshToken"))},
                                              {QStringLiteral("mustChangePassword"), false}});
    };
    // The directory sends each of them to this server.
    if (request.method == "POST" && key == QLatin1String("directory/sign-in")) {
        const QJsonValue phone = bodyObject(request).value_or(QJsonObject()).value(QStringLiteral("phone"));
        for (const QJsonValue& each : accounts)
            if (phone == each.toObject().value(QStringLiteral("login")))
                return FakeResponse::json(QJsonObject{
                    {QStringLiteral("servers"),
                     QJsonArray{QJsonObject{{QStringLiteral("serverUrl"), QStringLiteral("@origin/api/v1")}}}}});
        return std::nullopt;
    }
    if (request.method == "POST" && (key == QLatin1String("auth/login") || key == QLatin1String("auth/refresh"))) {
        const QJsonObject body = bodyObject(request).value_or(QJsonObject());
        for (const QJsonValue& each : accounts) {
            const QJsonObject account = each.toObject();
            const bool signsIn = key == QLatin1String("auth/login")
                                     ? body.value(QStringLiteral("login")) == account.value(QStringLiteral("login")) &&
                                           body.value(QStringLiteral("password")) == account.value(QStringLiteral("password"))
                                     : body.value(QStringLiteral("refreshToken")) == account.value(QStringLiteral("refreshToken"));
            if (signsIn)
                return tokens(account);
        }
        // Anything else is the scripts' to answer (a wrong password, the owner's old tokens).
        return std::nullopt;
    }
    const QByteArray authorization = request.header("authorization");
    if (!authorization.startsWith("Bearer "))
        return std::nullopt;
    const QString token = QString::fromUtf8(authorization.mid(7));
    for (const QJsonValue& each : accounts) {
        const QJsonObject account = each.toObject();
        if (account.value(QStringLiteral("accessToken")).toString() != token)
            continue;
        const QString me = account.value(QStringLiteral("me")).toString();
        // A user's own "me" takes the rules beside it, as the owner's does: its modules follow
        // the network's module rules.
        if (request.method == "GET" && key == QLatin1String("me") && !me.isEmpty() && me != key) {
            FakeResponse own = read(request, me, true);
            askedPeriod(request, me, own);
            return own;
        }
        const auto refused = [] {
            return refusal(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Недостаточно прав"));
        };
        for (const QJsonValue& path : account.value(QStringLiteral("refuses")).toArray()) {
            const QString first = path.toString();
            if (!first.isEmpty() && (key == first || key.startsWith(first + u'/')))
                return refused();
        }
        // Read-only still signs in and out and keeps its own settings and consents ("me/...").
        const bool own = key.startsWith(QStringLiteral("auth/")) || key.startsWith(QStringLiteral("directory/")) ||
                         key.startsWith(QStringLiteral("me/")) || key == QLatin1String("me");
        if (account.value(QStringLiteral("readOnly")).toBool() && request.method != "GET" && !own)
            return refused();
        const QJsonObject answers = account.value(QStringLiteral("answers")).toObject();
        if (request.method == "GET" && answers.contains(key))
            return read(request, answers.value(key).toString(), true);
        if (!own)
            return refusedByRights(request, key, account);
        return std::nullopt;
    }
    return std::nullopt;
}

// ---- Rights and scopes of the signed-in sample users -------------------------------------------
// auth/rights.json declares what the server asks of a write ("writes": the leading segments of
// its path, "_any" for one segment, the longest that matches wins; any of its "rights", held
// network-wide where "network" says so) and what names a branch ("scope": query and body members,
// the segment after a name in the path, a record's "restaurantId"). A user whose role assignments
// hold no NETWORK scope reaches only its branches (and their cities): any other is refused, and
// collection reads leave out the records of other branches ("narrows": a list narrowed by
// another member, as the branches by "id"). The rights are those of the user's own "me" file.

struct DevServer::State::Reach {
    QSet<QString> rights;
    QSet<QString> networkRights;
    bool network = false;
    // Branch and city ids, when the user is not network-wide.
    QSet<QString> places;

    bool holds(const QJsonObject& rule) const {
        const bool networkWide = rule.value(QStringLiteral("network")).toBool();
        for (const QJsonValue& right : rule.value(QStringLiteral("rights")).toArray()) {
            const QString code = right.toString();
            if (networkRights.contains(code) || (rights.contains(code) && (network || !networkWide)))
                return true;
        }
        return false;
    }
    bool reaches(const QString& place) const { return network || places.contains(place); }
};

std::optional<QJsonObject> DevServer::State::accountOf(const FakeRequest& request) {
    const QByteArray authorization = request.header("authorization");
    if (!authorization.startsWith("Bearer "))
        return std::nullopt;
    const QString token = QString::fromUtf8(authorization.mid(7));
    for (const QJsonValue& each : file(QStringLiteral("auth/accounts"), false).toObject().value(QStringLiteral("users")).toArray())
        if (each.toObject().value(QStringLiteral("accessToken")).toString() == token)
            return each.toObject();
    return std::nullopt;
}

DevServer::State::Reach DevServer::State::reachOf(const QJsonObject& account) {
    const QString meKey = account.value(QStringLiteral("me")).toString(QStringLiteral("me"));
    const QJsonObject me = file(meKey, false).toObject();
    Reach reach;
    for (const QJsonValue& code : me.value(QStringLiteral("permissions")).toArray())
        reach.rights.insert(code.toString());
    for (const QJsonValue& code : me.value(QStringLiteral("networkPermissions")).toArray())
        reach.networkRights.insert(code.toString());
    QSet<QString> cities;
    for (const QJsonValue& each : me.value(QStringLiteral("roleAssignments")).toArray()) {
        const QJsonObject assignment = each.toObject();
        const QJsonValue revoked = assignment.value(QStringLiteral("revokedAt"));
        if (!revoked.isUndefined() && !revoked.isNull())
            continue;
        const QString type = assignment.value(QStringLiteral("scopeType")).toString();
        const QString id = assignment.value(QStringLiteral("scopeId")).toString();
        if (type == QLatin1String("NETWORK"))
            reach.network = true;
        else if (type == QLatin1String("RESTAURANT"))
            reach.places.insert(id);
        else if (type == QLatin1String("CITY"))
            cities.insert(id);
    }
    // A city holds its branches; a branch names its city, which the user may then read.
    QSet<QString> citiesOfBranches;
    for (const QJsonValue& each : recordsOf(file(QStringLiteral("restaurants"))).value_or(QJsonArray())) {
        const QJsonObject branch = each.toObject();
        const QString id = textOf(branch.value(kId));
        const QString city = branch.value(QStringLiteral("cityId")).toString();
        if (cities.contains(city))
            reach.places.insert(id);
        if (reach.places.contains(id) && !city.isEmpty())
            citiesOfBranches.insert(city);
    }
    reach.places.unite(cities).unite(citiesOfBranches);
    return reach;
}

std::optional<FakeResponse> DevServer::State::refusedByRights(const FakeRequest& request, const QString& key,
                                                              const QJsonObject& account) {
    const QJsonObject rules = file(QStringLiteral("auth/rights"), false).toObject();
    if (rules.isEmpty())
        return std::nullopt;
    const Reach reach = reachOf(account);
    const auto refused = [] { return refusal(403, QStringLiteral("FORBIDDEN"), QStringLiteral("Недостаточно прав")); };
    const QStringList segments = key.split(u'/');
    const bool write = request.method != "GET";
    if (write) {
        QJsonObject rule;
        qsizetype longest = 0;
        const QJsonObject writes = rules.value(QStringLiteral("writes")).toObject();
        for (auto it = writes.begin(); it != writes.end(); ++it) {
            const QStringList pattern = it.key().split(u'/');
            if (pattern.size() > segments.size() || pattern.size() <= longest)
                continue;
            bool matches = true;
            for (qsizetype i = 0; i < pattern.size() && matches; ++i)
                matches = pattern[i] == QLatin1String("_any") || pattern[i] == segments[i];
            if (matches) {
                rule = it.value().toObject();
                longest = pattern.size();
            }
        }
        if (longest > 0 && !reach.holds(rule))
            return refused();
    }
    if (reach.network)
        return std::nullopt;
    const QJsonObject scope = rules.value(QStringLiteral("scope")).toObject();
    const auto outside = [&reach](const QString& ids) {
        for (const QString& id : ids.split(u',', Qt::SkipEmptyParts))
            if (!reach.reaches(id.trimmed()))
                return true;
        return false;
    };
    for (const QJsonValue& name : scope.value(QStringLiteral("query")).toArray())
        if (outside(request.query.queryItemValue(name.toString(), QUrl::FullyDecoded)))
            return refused();
    if (write) {
        const QJsonObject body = bodyObject(request).value_or(QJsonObject());
        for (const QJsonValue& name : scope.value(QStringLiteral("body")).toArray())
            if (outside(body.value(name.toString()).toString()))
                return refused();
    }
    for (const QJsonValue& name : scope.value(QStringLiteral("after")).toArray()) {
        const qsizetype at = segments.indexOf(name.toString());
        if (at >= 0 && at + 1 < segments.size() && outside(segments[at + 1]))
            return refused();
    }
    // A record of another branch, read or written by its path.
    for (qsizetype n = segments.size() - 1; n >= 1; --n) {
        const QString collection = segments.mid(0, n).join(u'/');
        const std::optional<QJsonArray> records = recordsOf(file(collection, false));
        if (!records)
            continue;
        const qsizetype at = indexOf(*records, segments[n]);
        if (at >= 0 && outside((*records)[at].toObject().value(QStringLiteral("restaurantId")).toString()))
            return refused();
        break;
    }
    return std::nullopt;
}

void DevServer::State::narrowToScope(const FakeRequest& request, const QString& key, FakeResponse& answer) {
    if (request.method != "GET" || answer.status != 200)
        return;
    const std::optional<QJsonObject> account = accountOf(request);
    if (!account)
        return;
    const QJsonObject scope = file(QStringLiteral("auth/rights"), false).toObject().value(QStringLiteral("scope")).toObject();
    if (scope.isEmpty())
        return;
    const Reach reach = reachOf(*account);
    if (reach.network)
        return;
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(answer.body, &error);
    if (error.error != QJsonParseError::NoError)
        return;
    const QJsonValue value = doc.isArray() ? QJsonValue(doc.array()) : QJsonValue(doc.object());
    const std::optional<QJsonArray> records = recordsOf(value);
    if (!records)
        return;
    const QString member = scope.value(QStringLiteral("narrows")).toObject().value(key).toString(QStringLiteral("restaurantId"));
    QJsonArray kept;
    for (const QJsonValue& record : *records) {
        const QJsonValue place = record.toObject().value(member);
        if (!place.isString() || reach.reaches(place.toString()))
            kept.append(record);
    }
    if (kept.size() == records->size())
        return;
    const QJsonValue narrowed = withRecords(value, kept);
    answer.body = (narrowed.isArray() ? QJsonDocument(narrowed.toArray()) : QJsonDocument(narrowed.toObject()))
                      .toJson(QJsonDocument::Compact);
}
// ---- End of rights and scopes -------------------------------------------------------------------

FakeResponse DevServer::State::read(const FakeRequest& request, const QString& key, bool chosen) {
    QJsonValue value = file(key, !chosen);
    if (broken.contains(key))
        return brokenFile(data.filePath(key + QStringLiteral(".json")));
    // Records that script their next reads move on at each read of their list too (a poll of
    // the list, as the exports tab makes), and the list is never answered.
    if (std::optional<QJsonArray> records = recordsOf(value); records && !chosen) {
        bool scripted = false;
        QJsonArray shown;
        for (qsizetype i = 0; i < records->size(); ++i) {
            QJsonObject record = records->at(i).toObject();
            if (!record.contains(QStringLiteral("nextReads")))
                continue;
            scripted = true;
            QJsonArray next = record.value(QStringLiteral("nextReads")).toArray();
            if (!next.isEmpty()) {
                record = merged(record, next.takeAt(0).toObject());
                record.insert(QStringLiteral("nextReads"), next);
                records->replace(i, record);
            }
        }
        if (scripted) {
            put(key, withRecords(value, *records));
            value = file(key);
            shown = *recordsOf(value);
            for (qsizetype i = 0; i < shown.size(); ++i) {
                QJsonObject record = shown[i].toObject();
                record.remove(QStringLiteral("nextReads"));
                shown[i] = record;
            }
            value = withRecords(value, shown);
        }
    }
    const qsizetype slash = key.lastIndexOf(u'/');
    if (!recordsOf(value) && slash > 0) {
        const QString collection = key.left(slash);
        if (const std::optional<QJsonArray> records = recordsOf(file(collection))) {
            const qsizetype at = indexOf(*records, key.mid(slash + 1));
            if (at >= 0) {
                QJsonObject record = (*records)[at].toObject();
                // A record may script its next reads ("nextReads": the members each read takes,
                // in turn), as a print job that an agent finishes meanwhile.
                QJsonArray next = record.value(QStringLiteral("nextReads")).toArray();
                if (!next.isEmpty()) {
                    record = merged(record, next.takeAt(0).toObject());
                    record.insert(QStringLiteral("nextReads"), next);
                    QJsonArray changed = *records;
                    changed[at] = record;
                    put(collection, withRecords(file(collection), changed));
                    record = recordsOf(file(collection))->at(at).toObject();
                }
                record.remove(QStringLiteral("nextReads"));
                return FakeResponse::json(view(collection, record));
            }
            // A verb of the collection with a sample of its own ("till-sessions/journal"), which
            // may be a file that is not JSON ("journal/export.xlsx").
            if (value.isNull()) {
                if (std::optional<FakeResponse> other = bytes(key))
                    return *other;
                return notFound(request.path);
            }
        }
    }
    if (value.isNull()) {
        if (std::optional<FakeResponse> other = bytes(key))
            return *other;
        if (std::optional<QJsonObject> entry = journalEntry(key))
            return FakeResponse::json(*entry);
        return notFound(request.path);
    }
    const Narrowed answer = narrowed(value, request.query, !chosen, chosen ? ReadRules() : readRules(key));
    if (answer.badCursor)
        return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Неизвестный курсор страницы"));
    return FakeResponse::json(answer.value);
}

namespace {
// The object with the member at a path of names set to the value, the objects on the way kept.
QJsonObject withMember(QJsonObject object, QStringList path, const QJsonValue& value) {
    const QString first = path.takeFirst();
    object.insert(first, path.isEmpty() ? value : QJsonValue(withMember(object.value(first).toObject(), path, value)));
    return object;
}
} // namespace

// A document whose rules declare "period" answers with the period it was asked for, whatever
// its sample says: "from" and "to" when the query gives them, else the dates of the query's
// period word ("week": ["@today-6", "@today"], in the zone of the query's branch); a previous
// period in the answer becomes the span of equal length just before.
void DevServer::State::askedPeriod(const FakeRequest& request, const QString& key, FakeResponse& read) {
    const QJsonObject records = readRules(key).rules.value(QStringLiteral("records")).toObject();
    if (!records.isEmpty() && read.status == 200) {
        QJsonObject answer = QJsonDocument::fromJson(read.body).object();
        // "records": {"version": {"in": "c", "query": "versionId", "else": {"status": "ACTIVE"},
        // "take": [...]}}: the member shows the record of "c" the query names by its id, else
        // the first that reads as "else"; the sample's own member when there is none.
        for (auto it = records.begin(); it != records.end(); ++it) {
            const QJsonObject rule = it.value().toObject();
            const QString in = rule.value(QStringLiteral("in")).toString();
            const QString asked = request.query.queryItemValue(rule.value(QStringLiteral("query")).toString(), QUrl::FullyDecoded);
            const QJsonObject otherwise = rule.value(QStringLiteral("else")).toObject();
            if (!plainKey(in))
                continue;
            for (const QJsonValue& value : recordsOf(file(in)).value_or(QJsonArray())) {
                const QJsonObject record = value.toObject();
                bool chosen = !asked.isEmpty() && textOf(record.value(kId)) == asked;
                if (asked.isEmpty()) {
                    chosen = !otherwise.isEmpty();
                    for (auto m = otherwise.begin(); m != otherwise.end(); ++m)
                        chosen = chosen && record.value(m.key()) == m.value();
                }
                if (!chosen)
                    continue;
                // "take" as one text is that member alone; a dotted name sets a member inside
                // one of the answer's objects ("winBack.enabled").
                const QJsonValue take = rule.value(QStringLiteral("take"));
                QJsonValue taken = record.value(take.toString());
                if (!take.isString()) {
                    QJsonObject members;
                    for (const QString& member : namesIn(take))
                        members.insert(member, record.value(member));
                    taken = members;
                }
                answer = withMember(answer, it.key().split(u'.'), taken);
                break;
            }
        }
        read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }
    const QJsonObject documents = readRules(key).rules.value(QStringLiteral("documents")).toObject();
    if (!documents.isEmpty() && read.status == 200) {
        QJsonObject answer = QJsonDocument::fromJson(read.body).object();
        // "documents": {"restaurants": {"key": "restaurantId", "path": "restaurants/{}/hours",
        // "list": "week", "by": "weekday", "first": "opensAt", "take": ["opensAt", "closesAt"]}}:
        // each object of the answer's list takes those members from another document, the one
        // at the path with the object's key in place of {}: from the first row of its list (in
        // the order of "by") whose "first" member is not null; nulls when no row has one. So a
        // branch's hours saved in one place read the same in the other.
        for (auto it = documents.begin(); it != documents.end(); ++it) {
            const QJsonObject rule = it.value().toObject();
            const QString keyMember = rule.value(QStringLiteral("key")).toString();
            const QString path = rule.value(QStringLiteral("path")).toString();
            const QString listName = rule.value(QStringLiteral("list")).toString();
            const QString by = rule.value(QStringLiteral("by")).toString();
            const QString first = rule.value(QStringLiteral("first")).toString();
            const QStringList take = namesIn(rule.value(QStringLiteral("take")));
            QJsonArray objects = answer.value(it.key()).toArray();
            for (qsizetype i = 0; i < objects.size(); ++i) {
                QJsonObject object = objects.at(i).toObject();
                const QString named = textOf(object.value(keyMember));
                const QString other = QString(path).replace(QStringLiteral("{}"), named);
                if (named.isEmpty() || !plainKey(other))
                    continue;
                QList<QJsonObject> rows;
                for (const QJsonValue& row : file(other).toObject().value(listName).toArray())
                    rows << row.toObject();
                std::stable_sort(rows.begin(), rows.end(), [&by](const QJsonObject& a, const QJsonObject& b) {
                    return a.value(by).toDouble() < b.value(by).toDouble();
                });
                const auto found = std::find_if(rows.cbegin(), rows.cend(), [&first](const QJsonObject& row) {
                    return !row.value(first).isNull() && !row.value(first).isUndefined();
                });
                for (const QString& member : take)
                    object.insert(member, found == rows.cend() ? QJsonValue() : found->value(member));
                objects.replace(i, object);
            }
            answer.insert(it.key(), objects);
        }
        read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
    }
    const QJsonObject rule = readRules(key).rules.value(QStringLiteral("period")).toObject();
    if (rule.isEmpty() || read.status != 200)
        return;
    QJsonObject answer = QJsonDocument::fromJson(read.body).object();
    const QString in = rule.value(QStringLiteral("in")).toString(QStringLiteral("period"));
    if (!answer.value(in).isObject())
        return;
    const auto asked = [&request](const QString& name) {
        return QDate::fromString(request.query.queryItemValue(name, QUrl::FullyDecoded), Qt::ISODate);
    };
    QDate from = asked(QStringLiteral("from"));
    QDate to = asked(QStringLiteral("to"));
    if (!from.isValid() || !to.isValid()) {
        const QString word = request.query.queryItemValue(rule.value(QStringLiteral("word")).toString(QStringLiteral("period")));
        const QJsonObject branch{{QStringLiteral("restaurantId"), request.query.queryItemValue(QStringLiteral("restaurantId"))},
                                 {QStringLiteral("dates"), rule.value(QStringLiteral("words")).toObject().value(word)}};
        const QJsonArray dates = withMoments(branch, branchZones(), QTimeZone::utc())[QStringLiteral("dates")].toArray();
        from = QDate::fromString(dates.at(0).toString(), Qt::ISODate);
        to = QDate::fromString(dates.at(1).toString(), Qt::ISODate);
    }
    if (!from.isValid() || !to.isValid() || from > to)
        return;
    QJsonObject period = answer.value(in).toObject();
    period.insert(QStringLiteral("from"), from.toString(Qt::ISODate));
    period.insert(QStringLiteral("to"), to.toString(Qt::ISODate));
    // "comparisons": the words of the span compared with, by the period word asked, else by the
    // number of days, else "otherwise", so that a week is not compared with "yesterday".
    if (const QJsonObject words = rule.value(QStringLiteral("comparisons")).toObject(); !words.isEmpty()) {
        const QString word = request.query.queryItemValue(rule.value(QStringLiteral("word")).toString(QStringLiteral("period")));
        const QString days = QString::number(from.daysTo(to) + 1);
        const QJsonValue said = words.contains(word)   ? words.value(word)
                                : words.contains(days) ? words.value(days)
                                                       : words.value(QStringLiteral("otherwise"));
        if (said.isString())
            period.insert(QStringLiteral("comparison"), said);
    }
    if (period.contains(QStringLiteral("previousFrom")) || period.contains(QStringLiteral("previousTo"))) {
        period.insert(QStringLiteral("previousFrom"), from.addDays(-(from.daysTo(to) + 1)).toString(Qt::ISODate));
        period.insert(QStringLiteral("previousTo"), from.addDays(-1).toString(Qt::ISODate));
    }
    answer.insert(in, period);
    read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

namespace {
// a * b / c, rounded half away from zero, exactly: the product is held in two words, for
// |a|, b and c below 2^62 (c > 0) and a quotient that fits.
qint64 mulDivRounded(qint64 a, qint64 b, qint64 c) {
    const bool negative = a < 0;
    const quint64 x = quint64(negative ? -a : a), y = quint64(b), d = quint64(c);
    const quint64 xl = x & 0xffffffffu, xh = x >> 32, yl = y & 0xffffffffu, yh = y >> 32;
    const quint64 ll = xl * yl, lh = xl * yh, hl = xh * yl;
    const quint64 mid = (ll >> 32) + (lh & 0xffffffffu) + (hl & 0xffffffffu);
    quint64 lo = (ll & 0xffffffffu) | (mid << 32);
    quint64 hi = xh * yh + (lh >> 32) + (hl >> 32) + (mid >> 32);
    lo += d / 2;
    if (lo < d / 2)
        ++hi;
    quint64 quotient = 0, rest = 0;
    for (int bit = 127; bit >= 0; --bit) {
        rest = (rest << 1) | ((bit >= 64 ? hi >> (bit - 64) : lo >> bit) & 1u);
        quotient <<= 1;
        if (rest >= d) {
            rest -= d;
            quotient |= 1u;
        }
    }
    return negative ? -qint64(quotient) : qint64(quotient);
}

// A member's decimal value at a scale, or none when it holds no amount.
std::optional<qint64> amountAt(const QJsonObject& object, const QString& path, int scale) {
    const QJsonValue value = memberAt(object, path);
    return value.isString() || value.isDouble() ? scaled(queryText(value), scale) : std::nullopt;
}

// The scale a member is written at, at least that of the amounts it is made of.
int scaleIn(const QJsonArray& rows, const QString& member, const QJsonValue& own) {
    int scale = own.isString() ? scaleOf(own.toString()) : 0;
    for (const QJsonValue& row : rows)
        if (const QJsonValue value = memberAt(row.toObject(), member); value.isString() || value.isDouble())
            scale = std::max(scale, scaleOf(queryText(value)));
    return scale;
}

// The sum of a member of rows, written as the member it stands for is (a number stays one).
std::optional<QJsonValue> sumOf(const QJsonArray& rows, const QString& member, const QJsonValue& own) {
    const int scale = scaleIn(rows, member, own);
    qint64 sum = 0;
    for (const QJsonValue& row : rows) {
        const QJsonValue value = memberAt(row.toObject(), member);
        if (value.isNull() || value.isUndefined())
            continue;
        const std::optional<qint64> part = amountAt(row.toObject(), member, scale);
        if (!part)
            return std::nullopt;
        sum += *part;
    }
    if (own.isDouble())
        return scale == 0 ? QJsonValue(sum) : QJsonValue(scaledText(sum, scale).toDouble());
    return QJsonValue(scaledText(sum, scale));
}
} // namespace

// A report's rows of the period asked and the totals made of them, by the document's rules:
// "within" narrows a list to the rows of the period, "sums" and "before" add up a member of the
// rows of the period and of the one of equal length just before, "shares" makes a percentage
// of two members and "scales" brings a breakdown without dates to the period's share.
void DevServer::State::periodRows(const FakeRequest& request, const QString& key, FakeResponse& read) {
    const QJsonObject rules = readRules(key).rules;
    const QJsonObject within = rules.value(QStringLiteral("within")).toObject();
    const QJsonObject sums = rules.value(QStringLiteral("sums")).toObject();
    const QJsonObject before = rules.value(QStringLiteral("before")).toObject();
    const QJsonObject shares = rules.value(QStringLiteral("shares")).toObject();
    const QJsonObject scales = rules.value(QStringLiteral("scales")).toObject();
    if (read.status != 200 || (within.isEmpty() && sums.isEmpty() && before.isEmpty() && shares.isEmpty() && scales.isEmpty()))
        return;
    const QJsonDocument document = QJsonDocument::fromJson(read.body);
    if (!document.isObject())
        return;
    const QJsonObject sample = document.object();
    QJsonObject answer = sample;
    const auto asked = [&request](const char* name) {
        return QDate::fromString(request.query.queryItemValue(QLatin1String(name), QUrl::FullyDecoded), Qt::ISODate);
    };
    const QDate from = asked("from");
    const QDate to = asked("to");
    const bool period = from.isValid() && to.isValid() && from <= to;
    // The rows of a list whose dated member falls within the days; all of them without a period.
    const auto rowsOf = [&](const QString& list, QDate first, QDate last) {
        const QJsonArray rows = sample.value(list).toArray();
        const QString dated = within.value(list).toString();
        if (dated.isEmpty() || !first.isValid())
            return rows;
        QJsonArray kept;
        for (const QJsonValue& row : rows) {
            const QDate day = QDate::fromString(queryText(memberAt(row.toObject(), dated)).left(10), Qt::ISODate);
            if (day.isValid() && day >= first && day <= last)
                kept.append(row);
        }
        return kept;
    };
    const QDate first = period ? from : QDate();
    for (auto it = within.begin(); it != within.end(); ++it)
        answer.insert(it.key(), rowsOf(it.key(), first, to));
    // "total.revenue": "days.revenue" sums the member "revenue" of the list "days".
    const auto totals = [&](const QJsonObject& rule, QDate a, QDate b, bool needsRows) {
        for (auto it = rule.begin(); it != rule.end(); ++it) {
            const QString source = it.value().toString();
            const qsizetype dot = source.indexOf(u'.');
            const QJsonArray rows = rowsOf(source.left(dot), a, b);
            if (dot < 0 || (needsRows && rows.isEmpty()))
                continue;
            if (const auto sum = sumOf(rows, source.mid(dot + 1), memberAt(sample, it.key())))
                answer = withMember(answer, it.key().split(u'.'), *sum);
        }
    };
    totals(sums, first, to, false);
    if (period)
        totals(before, from.addDays(-(from.daysTo(to) + 1)), from.addDays(-1), true);
    // "total.foodCostPct": ["total.cost", "total.revenue"], to the digits the sample writes.
    for (auto it = shares.begin(); it != shares.end(); ++it) {
        const QJsonArray of = it.value().toArray();
        const QJsonValue own = memberAt(sample, it.key());
        const int digits = own.isString() ? scaleOf(own.toString()) : 1;
        const QString part = of.at(0).toString(), whole = of.at(1).toString();
        const int scale = std::max(scaleOf(queryText(memberAt(answer, part))), scaleOf(queryText(memberAt(answer, whole))));
        const std::optional<qint64> a = amountAt(answer, part, scale);
        const std::optional<qint64> b = amountAt(answer, whole, scale);
        qint64 hundred = 100;
        for (int i = 0; i < digits; ++i)
            hundred *= 10;
        const QJsonValue share = a && b && *b != 0 ? QJsonValue(scaledText(mulDivRounded(*a, hundred, *b), digits)) : QJsonValue();
        answer = withMember(answer, it.key().split(u'.'), share);
    }
    // "categories": {"by": "days.revenue", "members": ["revenue", "cost"]}: each row's members
    // take the share the period's rows hold of all rows; the last row keeps the rows' sum exact.
    for (auto it = scales.begin(); it != scales.end(); ++it) {
        const QJsonObject rule = it.value().toObject();
        const QString by = rule.value(QStringLiteral("by")).toString();
        const qsizetype dot = by.indexOf(u'.');
        const QJsonArray all = sample.value(by.left(dot)).toArray();
        const int scale = scaleIn(all, by.mid(dot + 1), QJsonValue());
        const auto kept = sumOf(rowsOf(by.left(dot), first, to), by.mid(dot + 1), QString());
        const auto whole = sumOf(all, by.mid(dot + 1), QString());
        // Plain values with a mark for none: GCC's optimiser cannot follow a check of an
        // optional made by a conditional and warns that it may be unset.
        constexpr qint64 kNone = std::numeric_limits<qint64>::min();
        const qint64 part = kept ? scaled(kept->toString(), scale).value_or(kNone) : kNone;
        const qint64 of = whole ? scaled(whole->toString(), scale).value_or(0) : 0;
        if (dot < 0 || part == kNone || of <= 0)
            continue;
        QJsonArray rows = sample.value(it.key()).toArray();
        for (const QJsonValue& name : rule.value(QStringLiteral("members")).toArray()) {
            const QString member = name.toString();
            const int own = scaleIn(rows, member, QJsonValue());
            // Amounts the sample writes in whole tenge stay whole, so the rows shown add up.
            qint64 step = 1;
            for (int i = 0; i < own; ++i)
                step *= 10;
            const auto divides = [&](qint64 by) {
                return std::all_of(rows.begin(), rows.end(), [&](const QJsonValue& row) {
                    return amountAt(row.toObject(), member, own).value_or(0) % by == 0;
                });
            };
            while (step > 1 && !divides(step))
                step /= 10;
            qint64 total = 0, given = 0;
            for (const QJsonValue& row : rows)
                total += amountAt(row.toObject(), member, own).value_or(0) / step;
            const qint64 target = mulDivRounded(total, part, of);
            for (qsizetype i = 0; i < rows.size(); ++i) {
                const std::optional<qint64> value = amountAt(rows[i].toObject(), member, own);
                if (!value)
                    continue;
                const qint64 now = i + 1 == rows.size() ? target - given : mulDivRounded(*value / step, part, of);
                given += now;
                QJsonObject row = rows[i].toObject();
                row.insert(member, scaledText(now * step, own));
                rows[i] = row;
            }
        }
        answer.insert(it.key(), rows);
    }
    read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

namespace {
// A pivot's measures of one place, added up exactly: amounts at the digits the sample writes
// them, counts as whole numbers.
struct PivotSums {
    QMap<QString, qint64> sums;
    QMap<QString, int> scales;
    QSet<QString> counts;

    void add(const QJsonObject& values) {
        for (auto it = values.begin(); it != values.end(); ++it) {
            if (it.key() == QLatin1String("avgCheck"))
                continue;
            if (it.value().isDouble()) {
                counts.insert(it.key());
                sums[it.key()] += qint64(it.value().toDouble());
            } else if (it.value().isString()) {
                const int scale = std::max(scales.value(it.key()), scaleOf(it.value().toString()));
                // Bring what was summed so far to the digits of the new amount.
                for (int i = scales.value(it.key()); i < scale; ++i)
                    sums[it.key()] *= 10;
                scales[it.key()] = scale;
                sums[it.key()] += scaled(it.value().toString(), scale).value_or(0);
            }
        }
    }
    // The measures as the sample writes them; a check average is the revenue over the orders,
    // in whole tenge.
    QJsonObject values() const {
        QJsonObject out;
        for (auto it = sums.begin(); it != sums.end(); ++it)
            out.insert(it.key(), counts.contains(it.key()) ? QJsonValue(it.value()) : QJsonValue(scaledText(it.value(), scales.value(it.key()))));
        const int scale = scales.value(QStringLiteral("revenue"));
        qint64 unit = 1;
        for (int i = 0; i < scale; ++i)
            unit *= 10;
        if (const qint64 orders = sums.value(QStringLiteral("orders")); orders > 0 && sums.contains(QStringLiteral("revenue")))
            out.insert(QStringLiteral("avgCheck"),
                       scaledText(mulDivRounded(sums.value(QStringLiteral("revenue")), 1, orders * unit) * unit, scale));
        return out;
    }
};
} // namespace

// A pivot whose cells carry their "date" (a sample of dated cells, "@today-N") answers the
// period asked: the cells of other days are left out, a column by weekday ("columnsBy":
// "weekday") is the one of the cell's day, the cells of one row and column add up, rows and
// columns without a cell are left out, and every total is made of the cells kept.
void DevServer::State::pivotOfDays(const FakeRequest& request, FakeResponse& read) {
    if (read.status != 200)
        return;
    const QJsonObject sample = QJsonDocument::fromJson(read.body).object();
    const QJsonArray cells = sample.value(QStringLiteral("cells")).toArray();
    if (cells.isEmpty() || !cells.first().toObject().contains(QStringLiteral("date")))
        return;
    const QTimeZone zone = branchZones().value(kNetworkZone, QTimeZone::utc());
    const QDate from = askedDay(request.query.queryItemValue(QStringLiteral("from"), QUrl::FullyDecoded), zone);
    const QDate to = askedDay(request.query.queryItemValue(QStringLiteral("to"), QUrl::FullyDecoded), zone);
    const QJsonArray rows = sample.value(QStringLiteral("rows")).toArray();
    const QJsonArray columns = sample.value(QStringLiteral("columns")).toArray();
    const bool byWeekday = sample.value(QStringLiteral("columnsBy")).toString() == QLatin1String("weekday");
    std::map<std::pair<int, int>, PivotSums> kept;
    for (const QJsonValue& value : cells) {
        const QJsonObject cell = value.toObject();
        const QDate day = QDate::fromString(cell.value(QStringLiteral("date")).toString(), Qt::ISODate);
        if (!day.isValid() || (from.isValid() && day < from) || (to.isValid() && day > to))
            continue;
        int column = cell.value(QStringLiteral("column")).toInt();
        if (byWeekday) {
            column = -1;
            for (qsizetype i = 0; i < columns.size(); ++i)
                if (columns[i][QStringLiteral("key")][0].toString() == QString::number(day.dayOfWeek()))
                    column = int(i);
        }
        const int row = cell.value(QStringLiteral("row")).toInt();
        if (row < 0 || row >= rows.size() || column < 0 || column >= std::max<qsizetype>(columns.size(), 1))
            continue;
        kept[{row, column}].add(cell.value(QStringLiteral("values")).toObject());
    }
    // The rows and columns that hold a cell, in the sample's order, numbered anew.
    QMap<int, int> rowAt, columnAt;
    for (const auto& [place, sums] : kept) {
        rowAt.insert(place.first, 0);
        columnAt.insert(place.second, 0);
    }
    QJsonArray keptRows, keptColumns;
    for (auto it = rowAt.begin(); it != rowAt.end(); ++it) {
        it.value() = int(keptRows.size());
        keptRows.append(rows[it.key()]);
    }
    for (auto it = columnAt.begin(); it != columnAt.end(); ++it) {
        it.value() = int(keptColumns.size());
        if (it.key() < columns.size())
            keptColumns.append(columns[it.key()]);
    }
    std::map<int, PivotSums> byRow, byColumn;
    PivotSums total;
    QJsonArray answerCells;
    for (const auto& [place, sums] : kept) {
        const QJsonObject values = sums.values();
        answerCells.append(QJsonObject{{QStringLiteral("row"), rowAt.value(place.first)},
                                       {QStringLiteral("column"), columnAt.value(place.second)},
                                       {QStringLiteral("values"), values}});
        byRow[rowAt.value(place.first)].add(values);
        byColumn[columnAt.value(place.second)].add(values);
        total.add(values);
    }
    const auto totals = [](const std::map<int, PivotSums>& of) {
        QJsonArray out;
        for (const auto& [index, sums] : of)
            out.append(QJsonObject{{QStringLiteral("index"), index}, {QStringLiteral("values"), sums.values()}});
        return out;
    };
    QJsonObject answer = sample;
    answer.remove(QStringLiteral("columnsBy"));
    answer.insert(QStringLiteral("rows"), keptRows);
    if (!columns.isEmpty())
        answer.insert(QStringLiteral("columns"), keptColumns);
    answer.insert(QStringLiteral("cells"), answerCells);
    answer.insert(QStringLiteral("rowTotals"), totals(byRow));
    if (!columns.isEmpty())
        answer.insert(QStringLiteral("columnTotals"), totals(byColumn));
    answer.insert(QStringLiteral("total"), total.values());
    read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// A control board's open problems are counted from "problems" as they stand now, in the board's
// scope (the branch or city the query names, else the network): by severity, the overdue ones,
// and each child's urgent ones, so that a problem resolved leaves every board.
void DevServer::State::dashboardProblems(const FakeRequest& request, FakeResponse& read) {
    if (read.status != 200)
        return;
    QJsonObject answer = QJsonDocument::fromJson(read.body).object();
    if (!answer.value(QStringLiteral("problems")).isObject())
        return;
    QHash<QString, QString> cityOf;
    for (const QJsonValue& branch : recordsOf(file(QStringLiteral("restaurants"))).value_or(QJsonArray()))
        cityOf.insert(branch[kId].toString(), branch[QStringLiteral("cityId")].toString());
    const QString branch = request.query.queryItemValue(QStringLiteral("restaurantId"), QUrl::FullyDecoded);
    const QString city = request.query.queryItemValue(QStringLiteral("cityId"), QUrl::FullyDecoded);
    const auto within = [&cityOf](const QJsonObject& problem, const QString& place) {
        const QString own = problem.value(QStringLiteral("restaurantId")).toString();
        return own == place || (!own.isEmpty() && cityOf.value(own) == place);
    };
    QJsonArray open;
    for (const QJsonValue& value : recordsOf(file(QStringLiteral("problems"))).value_or(QJsonArray())) {
        const QJsonObject problem = value.toObject();
        const QString status = problem.value(QStringLiteral("status")).toString();
        if (status == QLatin1String("OPEN") || status == QLatin1String("IN_PROGRESS"))
            open.append(problem);
    }
    QJsonObject counts = answer.value(QStringLiteral("problems")).toObject();
    for (const char* level : {"P1", "P2", "P3"})
        counts.insert(QLatin1String(level), 0);
    counts.insert(QStringLiteral("overdue"), 0);
    for (const QJsonValue& value : open) {
        const QJsonObject problem = value.toObject();
        if ((!branch.isEmpty() && !within(problem, branch)) || (branch.isEmpty() && !city.isEmpty() && !within(problem, city)))
            continue;
        const QString level = problem.value(QStringLiteral("severity")).toString();
        if (counts.contains(level))
            counts.insert(level, counts.value(level).toInt() + 1);
        if (problem.value(QStringLiteral("overdue")).toBool())
            counts.insert(QStringLiteral("overdue"), counts.value(QStringLiteral("overdue")).toInt() + 1);
    }
    answer.insert(QStringLiteral("problems"), counts);
    QJsonArray children = answer.value(QStringLiteral("children")).toArray();
    for (qsizetype i = 0; i < children.size(); ++i) {
        QJsonObject child = children[i].toObject();
        if (!child.contains(QStringLiteral("openP1")))
            continue;
        const QString place = child.value(kId).toString();
        child.insert(QStringLiteral("openP1"), int(std::count_if(open.begin(), open.end(), [&](const QJsonValue& p) {
                         return p[QStringLiteral("severity")].toString() == QLatin1String("P1") && within(p.toObject(), place);
                     })));
        children[i] = child;
    }
    if (answer.contains(QStringLiteral("children")))
        answer.insert(QStringLiteral("children"), children);
    read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// A board's figures of sales made of a document of days ("days" of its rules: {"in": "c",
// "sums": {"CODE": "m"}, "ratios": {"CODE": ["A", "B"]}}): each figure of "sums" is the sum of
// the member "m" of the days of the board's period and scope (the branch or city the query
// names, else the network), its "previous" the same over the span before and its "delta" the
// difference; a figure of "ratios" is A over B, in whole units. Each of "children" (a city or a
// branch) is counted over its own days, so a week's board is the sum of its seven days.
void DevServer::State::boardOfDays(const FakeRequest& request, const QString& key, FakeResponse& read) {
    const QJsonObject rule = readRules(key).rules.value(QStringLiteral("days")).toObject();
    if (rule.isEmpty() || read.status != 200)
        return;
    QJsonObject answer = QJsonDocument::fromJson(read.body).object();
    const QJsonObject period = answer.value(QStringLiteral("period")).toObject();
    const auto day = [&period](const char* name) {
        return QDate::fromString(period.value(QLatin1String(name)).toString().left(10), Qt::ISODate);
    };
    const QDate from = day("from"), to = day("to");
    if (!from.isValid() || !to.isValid() || from > to || !plainKey(rule.value(QStringLiteral("in")).toString()))
        return;
    QDate previousFrom = day("previousFrom"), previousTo = day("previousTo");
    if (!previousFrom.isValid() || !previousTo.isValid()) {
        previousTo = from.addDays(-1);
        previousFrom = from.addDays(-(from.daysTo(to) + 1));
    }
    const QJsonArray days = file(rule.value(QStringLiteral("in")).toString()).toObject().value(kItems).toArray();
    QHash<QString, QString> cityOf;
    for (const QJsonValue& branch : recordsOf(file(QStringLiteral("restaurants"))).value_or(QJsonArray()))
        cityOf.insert(branch[kId].toString(), branch[QStringLiteral("cityId")].toString());
    const QJsonObject sums = rule.value(QStringLiteral("sums")).toObject();
    const QJsonObject ratios = rule.value(QStringLiteral("ratios")).toObject();
    // A member summed over the days of a place (a branch, a city, or the network: empty).
    const auto summed = [&](const QString& member, const QString& place, QDate first, QDate last) {
        qint64 sum = 0;
        for (const QJsonValue& value : days) {
            const QJsonObject one = value.toObject();
            const QString branch = one.value(QStringLiteral("restaurantId")).toString();
            const QDate date = QDate::fromString(one.value(QStringLiteral("date")).toString(), Qt::ISODate);
            if (date.isValid() && date >= first && date <= last &&
                (place.isEmpty() || branch == place || cityOf.value(branch) == place))
                sum += scaled(queryText(one.value(member)), 0).value_or(0);
        }
        return sum;
    };
    const auto figures = [&](QJsonArray kpis, const QString& place) {
        QHash<QString, std::pair<qint64, qint64>> made;
        for (qsizetype i = 0; i < kpis.size(); ++i) {
            QJsonObject kpi = kpis[i].toObject();
            const QString code = kpi.value(QStringLiteral("code")).toString();
            if (sums.contains(code)) {
                const QString member = sums.value(code).toString();
                made.insert(code, {summed(member, place, from, to), summed(member, place, previousFrom, previousTo)});
            } else if (ratios.contains(code)) {
                const QJsonArray of = ratios.value(code).toArray();
                const QString a = sums.value(of.at(0).toString()).toString(), b = sums.value(of.at(1).toString()).toString();
                const auto ratio = [](qint64 x, qint64 y) { return y > 0 ? mulDivRounded(x, 1, y) : 0; };
                made.insert(code, {ratio(summed(a, place, from, to), summed(b, place, from, to)),
                                   ratio(summed(a, place, previousFrom, previousTo), summed(b, place, previousFrom, previousTo))});
            } else {
                continue;
            }
            const auto [value, previous] = made.value(code);
            kpi.insert(QStringLiteral("value"), QString::number(value));
            if (kpi.contains(QStringLiteral("previous")))
                kpi.insert(QStringLiteral("previous"), QString::number(previous));
            if (kpi.contains(QStringLiteral("delta")))
                kpi.insert(QStringLiteral("delta"), QString::number(value - previous));
            kpis[i] = kpi;
        }
        return kpis;
    };
    const QString branch = request.query.queryItemValue(QStringLiteral("restaurantId"), QUrl::FullyDecoded);
    const QString city = request.query.queryItemValue(QStringLiteral("cityId"), QUrl::FullyDecoded);
    answer.insert(QStringLiteral("kpis"), figures(answer.value(QStringLiteral("kpis")).toArray(), branch.isEmpty() ? city : branch));
    if (answer.contains(QStringLiteral("children"))) {
        QJsonArray children = answer.value(QStringLiteral("children")).toArray();
        for (qsizetype i = 0; i < children.size(); ++i) {
            QJsonObject child = children[i].toObject();
            child.insert(QStringLiteral("kpis"), figures(child.value(QStringLiteral("kpis")).toArray(), child.value(kId).toString()));
            children[i] = child;
        }
        answer.insert(QStringLiteral("children"), children);
    }
    read.body = QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

std::optional<FakeResponse> DevServer::State::bytes(const QString& key) const {
    for (const Kind& kind : kBytes) {
        const QString found = located(key, QString::fromLatin1(kind.extension));
        QFile in(data.filePath(found));
        if (!found.isEmpty() && in.open(QIODevice::ReadOnly))
            return FakeResponse::text(in.readAll(), 200, kind.type);
    }
    return std::nullopt;
}

FakeResponse DevServer::State::write(const FakeRequest& request, const QString& key) {
    if (!request.body.trimmed().isEmpty() && jsonContent(request) && request.json().isUndefined())
        return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Тело запроса не является JSON"));
    if (std::optional<FakeResponse> answer = geo(request, key))
        return *answer;
    if (std::optional<FakeResponse> answer = scripted(request, key))
        return *answer;
    // A removal that answers with what now applies in its place ("a/b.delete.json").
    if (request.method == "DELETE") {
        QFile removal(data.filePath(key + QStringLiteral(".delete.json")));
        if (removal.open(QIODevice::ReadOnly)) {
            const QJsonObject instead = QJsonDocument::fromJson(removal.readAll()).object();
            // A document removed reads as what applies in its place from then on.
            if (const QJsonValue document = file(key); document.isObject() && !recordsOf(document))
                put(key, instead);
            return FakeResponse::json(instead);
        }
    }
    if (std::optional<FakeResponse> answer = branchMap(request, key))
        return *answer;
    (void)file(key);
    if (broken.contains(key))
        return brokenFile(data.filePath(key + QStringLiteral(".json")));
    if (isCollection(key))
        return toCollection(request, key);
    const QStringList segments = key.split(u'/');
    const qsizetype n = segments.size();
    // A POST to "/a/{x}" is a verb of the collection, not a record: it goes on as any other write.
    if (n >= 2 && request.method != "POST" && isCollection(segments.first(n - 1).join(u'/')))
        return toRecord(request, segments.first(n - 1).join(u'/'), segments[n - 1], false);
    if (request.method != "DELETE") {
        if (const std::optional<Target> target = actionTarget(key))
            return toRecord(request, target->collection, target->id, true);
    }
    return toDocument(request, key);
}

FakeResponse DevServer::State::toCollection(const FakeRequest& request, const QString& key) {
    if (request.method != "POST")
        return notAllowed();
    std::optional<QJsonObject> record = bodyObject(request);
    if (!record)
        return notAnObject();
    const QJsonValue value = file(key);
    QJsonArray records = *recordsOf(value);
    // What the server gives a new record the body leaves out (a document starts as a draft).
    const QJsonObject fills = readRules(key).rules.value(QStringLiteral("fills")).toObject();
    for (auto it = fills.begin(); it != fills.end(); ++it)
        if (!record->contains(it.key()))
            record->insert(it.key(), it.value());
    record->insert(kId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    record->insert(kVersion, 1);
    records.append(*record);
    put(key, withRecords(value, records));
    return FakeResponse::json(*record, 201);
}

FakeResponse DevServer::State::toRecord(const FakeRequest& request, const QString& collection,
                                        const QString& id, bool action) {
    const QJsonValue value = file(collection);
    QJsonArray records = *recordsOf(value);
    const qsizetype at = indexOf(records, id);
    if (at < 0)
        return notFound(request.path);
    QJsonObject record = records[at].toObject();
    if (std::optional<FakeResponse> stale = staleVersion(request, record.value(kVersion)))
        return *stale;
    if (request.method == "DELETE") {
        records.removeAt(at);
        put(collection, withRecords(value, records));
        return FakeResponse::empty(204);
    }
    if (action) {
        // What an action does is a business rule; without a scripted answer the stand-in only
        // records that it happened.
        record.insert(kVersion, raised(record.value(kVersion)));
    } else {
        const std::optional<QJsonObject> body = bodyObject(request);
        if (!body)
            return notAnObject();
        // A PUT says what the record is now; a PATCH only what changes.
        record = request.method == "PUT" ? replaced(record, *body) : merged(record, *body);
    }
    records[at] = record;
    put(collection, withRecords(value, records));
    return FakeResponse::json(view(collection, record));
}

FakeResponse DevServer::State::toDocument(const FakeRequest& request, const QString& key) {
    const QJsonValue value = file(key);
    if (request.method == "DELETE") {
        if (!value.isNull())
            put(key, QJsonValue::Null);
        return FakeResponse::empty(204);
    }
    if (value.isObject() && request.method != "POST") {
        if (std::optional<FakeResponse> stale = staleVersion(request, value.toObject().value(kVersion)))
            return *stale;
        const std::optional<QJsonObject> body = bodyObject(request);
        if (!body)
            return notAnObject();
        const QJsonObject document = merged(value.toObject(), *body);
        put(key, document);
        return FakeResponse::json(document);
    }
    // Nothing to keep it in: the write is echoed.
    QJsonObject echo = request.json().toObject();
    echo.insert(kVersion, echo.value(kVersion).toInteger() + 1);
    // A create answers with the record it made, and a record has an id.
    if (request.method == "POST" && !echo.contains(kId))
        echo.insert(kId, QUuid::createUuid().toString(QUuid::WithoutBraces));
    return FakeResponse::json(echo, request.method == "POST" ? 201 : 200);
}

// A branch's saved map: "restaurants/{id}/delivery-map" takes the areas (and the branch point
// of "location"), "restaurants/{id}/location" the branch point alone; both answer the map as it
// now is, which the next read shows. The map's document keeps the point as its "center".
std::optional<FakeResponse> DevServer::State::branchMap(const FakeRequest& request, const QString& key) {
    const QStringList segments = key.split(u'/');
    if (request.method != "PUT" || segments.size() != 3 || segments[0] != QLatin1String("restaurants") ||
        (segments[2] != QLatin1String("delivery-map") && segments[2] != QLatin1String("location")))
        return std::nullopt;
    const QString mapKey = segments[0] + u'/' + segments[1] + QStringLiteral("/delivery-map");
    const QJsonValue stored = file(mapKey);
    if (!stored.isObject())
        return std::nullopt;
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return notAnObject();
    QJsonObject map = stored.toObject();
    QJsonValue location = *body;
    if (segments[2] == QLatin1String("delivery-map")) {
        if (!body->value(QStringLiteral("areas")).isArray())
            return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Нет списка частей зон"));
        map.insert(QStringLiteral("areas"), body->value(QStringLiteral("areas")));
        location = body->value(QStringLiteral("location"));
    }
    if (location.isObject()) {
        const QJsonObject point = location.toObject();
        if (!point.value(QStringLiteral("latitude")).isDouble() || !point.value(QStringLiteral("longitude")).isDouble())
            return refusal(400, QStringLiteral("BAD_REQUEST"), QStringLiteral("Точка без широты или долготы"));
        map.insert(QStringLiteral("center"), QJsonObject{{QStringLiteral("lat"), point.value(QStringLiteral("latitude"))},
                                                         {QStringLiteral("lng"), point.value(QStringLiteral("longitude"))}});
    }
    put(mapKey, map);
    return FakeResponse::json(map);
}

// The zone moves between the active and switched-off lists of every branch map holding it; the
// renames of all cities live in one sample, by city; the address check's problems are paged and
// narrowed by kind here, with their total.
std::optional<FakeResponse> DevServer::State::geo(const FakeRequest& request, const QString& key) {
    const QStringList segments = key.split(u'/');
    const QString cityId = request.query.queryItemValue(QStringLiteral("cityId"), QUrl::FullyDecoded);
    if (request.method == "PUT" && segments.size() == 2 && segments[0] == QLatin1String("delivery-zones") &&
        segments[1] != QLatin1String("order")) {
        const std::optional<QJsonObject> body = bodyObject(request);
        if (!body || !body->value(QStringLiteral("active")).isBool())
            return std::nullopt;
        const bool active = body->value(QStringLiteral("active")).toBool();
        const QStringList branches = QDir(data.filePath(QStringLiteral("restaurants"))).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        std::optional<QJsonObject> moved;
        for (const QString& branch : branches) {
            const QString mapKey = QStringLiteral("restaurants/") + branch + QStringLiteral("/delivery-map");
            if (!QFile::exists(data.filePath(mapKey + QStringLiteral(".json"))))
                continue;
            QJsonObject map = file(mapKey).toObject();
            QJsonArray from = map.value(active ? QStringLiteral("inactiveZones") : QStringLiteral("zones")).toArray();
            QJsonArray to = map.value(active ? QStringLiteral("zones") : QStringLiteral("inactiveZones")).toArray();
            for (qsizetype i = 0; i < from.size(); ++i) {
                if (from[i].toObject().value(QStringLiteral("code")) != QJsonValue(segments[1]))
                    continue;
                moved = from[i].toObject();
                to.append(from.takeAt(i));
                map.insert(active ? QStringLiteral("inactiveZones") : QStringLiteral("zones"), from);
                map.insert(active ? QStringLiteral("zones") : QStringLiteral("inactiveZones"), to);
                put(mapKey, map);
                break;
            }
        }
        // A script beside the path changes the zone list too, and answers.
        if (!located(key, QStringLiteral(".post.json")).isEmpty())
            return std::nullopt;
        if (!moved)
            return notFound(request.path);
        return FakeResponse::json(*moved);
    }
    if (segments.value(0) != QLatin1String("geo"))
        return std::nullopt;
    const QString section = segments.value(1);
    if (section == QLatin1String("street-renames")) {
        const QString renamesKey = QStringLiteral("geo/street-renames");
        QJsonObject all = file(renamesKey).toObject();
        if (request.method == "GET" && segments.size() == 2) {
            const QJsonValue city = all.value(cityId);
            return city.isObject() ? FakeResponse::json(city.toObject()) : notFound(request.path);
        }
        const std::optional<QJsonObject> body = bodyObject(request);
        if (request.method != "POST" || !body)
            return std::nullopt;
        if (segments.size() == 2) {
            const QString city = body->value(QStringLiteral("cityId")).toString();
            QJsonObject place = all.value(city).toObject();
            QJsonArray renames = place.value(QStringLiteral("renames")).toArray();
            QJsonObject pair = *body;
            pair.remove(QStringLiteral("cityId"));
            pair.insert(QStringLiteral("id"), QString(QStringLiteral("sr-") + QString::number(renames.size() + 1) + u'-' + city));
            pair.insert(QStringLiteral("mapState"), QStringLiteral("NEITHER"));
            renames.append(pair);
            place.insert(QStringLiteral("renames"), renames);
            all.insert(city, place);
            put(renamesKey, all);
            return FakeResponse::json(pair);
        }
        if (segments.size() == 4 && segments[3] == QLatin1String("revoke")) {
            for (auto city = all.begin(); city != all.end(); ++city) {
                QJsonObject place = city.value().toObject();
                QJsonArray renames = place.value(QStringLiteral("renames")).toArray();
                for (qsizetype i = 0; i < renames.size(); ++i) {
                    QJsonObject pair = renames[i].toObject();
                    if (pair.value(QStringLiteral("id")).toString() != segments[2])
                        continue;
                    pair.insert(QStringLiteral("revokedAt"), QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
                    pair.insert(QStringLiteral("revokeReason"), body->value(QStringLiteral("reason")));
                    renames[i] = pair;
                    place.insert(QStringLiteral("renames"), renames);
                    all.insert(city.key(), place);
                    put(renamesKey, all);
                    return FakeResponse::json(pair);
                }
            }
            return notFound(request.path);
        }
        return std::nullopt;
    }
    if (section == QLatin1String("address-check") && request.method == "GET" && segments.size() == 2) {
        const QJsonValue city = file(QStringLiteral("geo/address-check")).toObject().value(cityId);
        if (!city.isObject())
            return notFound(request.path);
        QJsonObject answer = city.toObject();
        const QString kind = request.query.queryItemValue(QStringLiteral("kind"), QUrl::FullyDecoded);
        QJsonArray issues;
        for (const QJsonValue& issue : answer.value(QStringLiteral("issues")).toArray())
            if (kind.isEmpty() || issue.toObject().value(QStringLiteral("kind")).toString() == kind)
                issues.append(issue);
        const qsizetype offset =
            std::max<qsizetype>(0, request.query.queryItemValue(QStringLiteral("offset")).toLongLong());
        bool limited = false;
        const qsizetype limit = request.query.queryItemValue(QStringLiteral("limit")).toLongLong(&limited);
        QJsonArray page;
        for (qsizetype i = offset; i < issues.size() && (!limited || i < offset + limit); ++i)
            page.append(issues[i]);
        answer.insert(QStringLiteral("total"), issues.size());
        answer.insert(QStringLiteral("issues"), page);
        return FakeResponse::json(answer);
    }
    return std::nullopt;
}

// The delivery heat map counts the sample's delivered orders ("…/orders", each with its cell's
// point) that meet the query, one cell per point in the order they first appear: the cells and
// the orders a cell lists always agree.
std::optional<FakeResponse> DevServer::State::heatmapCells(const FakeRequest& request, const QString& key) {
    if (key != QLatin1String("analytics/delivery-heatmap"))
        return std::nullopt;
    const QString orders = key + QStringLiteral("/orders");
    QList<QPair<QString, QJsonObject>> cells;
    qint64 total = 0;
    for (const QJsonValue& value : kept(recordsOf(file(orders)).value_or(QJsonArray()), request.query, readRules(orders))) {
        const QJsonObject order = value.toObject();
        const QString point = textOf(order.value(QStringLiteral("lat"))) + u'/' + textOf(order.value(QStringLiteral("lng")));
        auto cell = std::find_if(cells.begin(), cells.end(), [&point](const auto& c) { return c.first == point; });
        if (cell == cells.end()) {
            cells.append({point, QJsonObject{{QStringLiteral("lat"), order.value(QStringLiteral("lat"))},
                                             {QStringLiteral("lng"), order.value(QStringLiteral("lng"))},
                                             {QStringLiteral("count"), 0}}});
            cell = cells.end() - 1;
        }
        cell->second.insert(QStringLiteral("count"), cell->second.value(QStringLiteral("count")).toInteger() + 1);
        ++total;
    }
    QJsonArray listed;
    for (const auto& cell : cells)
        listed.append(cell.second);
    return FakeResponse::json(QJsonObject{{QStringLiteral("cells"), listed}, {QStringLiteral("total"), total}});
}

std::optional<FakeResponse> DevServer::State::problemList(const FakeRequest& request, const QString& key) {
    if (key != QLatin1String("problems"))
        return std::nullopt;
    const auto wanted = [&request](const char* name) {
        return request.query.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
    };
    const QString status = wanted("status");
    const QString severity = wanted("severity");
    // The branch, domain and "mine" go by the collection's rules; the status and severity
    // here, as the counts are taken before the severity narrows the list.
    QUrlQuery rest = request.query;
    for (const char* own : {"status", "severity", "limit"})
        rest.removeAllQueryItems(QString::fromLatin1(own));
    bool limited = false;
    const qsizetype limit = wanted("limit").toLongLong(&limited);
    QJsonArray items;
    QJsonObject counts{{QStringLiteral("P1"), 0}, {QStringLiteral("P2"), 0}, {QStringLiteral("P3"), 0},
                       {QStringLiteral("overdue"), 0}};
    for (const QJsonValue& value : kept(recordsOf(file(key)).value_or(QJsonArray()), rest, readRules(key))) {
        const QJsonObject p = value.toObject();
        const QString own = p.value(QStringLiteral("status")).toString();
        const bool active = own == QLatin1String("OPEN") || own == QLatin1String("IN_PROGRESS");
        if (!status.isEmpty() && (status == QLatin1String("ACTIVE") ? !active : !status.split(u',').contains(own)))
            continue;
        const QString level = p.value(QStringLiteral("severity")).toString();
        counts.insert(level, counts.value(level).toInt() + 1);
        if (!severity.isEmpty() && level != severity)
            continue;
        if (p.value(QStringLiteral("overdue")).toBool())
            counts.insert(QStringLiteral("overdue"), counts.value(QStringLiteral("overdue")).toInt() + 1);
        if (!limited || items.size() < limit)
            items.append(view(key, p));
    }
    return FakeResponse::json(QJsonObject{{QStringLiteral("items"), items}, {QStringLiteral("counts"), counts}});
}

std::optional<FakeResponse> DevServer::State::scripted(const FakeRequest& request, const QString& key) {
    // A removal's script is its ".delete.json"; one that is a plain answer is kept as it is.
    const bool removal = request.method == "DELETE";
    const QString found = located(key, removal ? QStringLiteral(".delete.json") : QStringLiteral(".post.json"));
    QFile in(data.filePath(found));
    if (found.isEmpty() || !in.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll());
    const QJsonObject script = doc.object();
    const bool changes = script.contains(QStringLiteral("sets")) || script.contains(QStringLiteral("creates")) ||
                         script.contains(QStringLiteral("each")) || script.contains(QStringLiteral("row")) ||
                         script.contains(QStringLiteral("rows")) || script.contains(QStringLiteral("mergesBy"));
    const QJsonValue answer = script.value(QStringLiteral("answer"));
    if (removal && !changes)
        return std::nullopt;
    if (doc.isNull() || !(answer.isObject() || (answer.isUndefined() && changes)))
        return brokenFile(in.fileName());
    // "when": the body members the write must carry to get "answer"; else "otherwise". A null
    // there is also met by a body without the member.
    const QJsonObject body = request.json().toObject();
    const auto bodyHas = [&body](const QJsonObject& members) {
        bool all = true;
        for (auto it = members.begin(); it != members.end(); ++it)
            all = all && (body.value(it.key()) == it.value() ||
                          (it.value().isNull() && body.value(it.key()).isUndefined()));
        return all;
    };
    // "refusedWhen": a write whose body carries these members gets "refusal" (status and body)
    // and changes nothing; any other write goes on with the script.
    if (script.value(QStringLiteral("refusedWhen")).isObject() &&
        bodyHas(script.value(QStringLiteral("refusedWhen")).toObject())) {
        const QJsonObject refused = script.value(QStringLiteral("refusal")).toObject();
        return FakeResponse::json(refused.value(QStringLiteral("body")).toObject(),
                                  refused.value(QStringLiteral("status")).toInt(422));
    }
    const bool matches = bodyHas(script.value(QStringLiteral("when")).toObject());
    if (!matches) {
        // "otherwise": "write" lets every other write go on as a plain one.
        if (script.value(QStringLiteral("otherwise")) == QJsonValue(QStringLiteral("write")))
            return std::nullopt;
        const QJsonObject otherwise = script.value(QStringLiteral("otherwise")).toObject();
        return FakeResponse::json(otherwise.value(QStringLiteral("body")).toObject(),
                                  otherwise.value(QStringLiteral("status")).toInt(400));
    }
    return scriptedChange(request, key, moments(script).toObject(), in.fileName());
}

// A scripted answer that changes what later reads show: the record an action names takes the
// answer's members (or those of its "data") and "sets"; "creates" adds the answer as a new
// record of another collection instead; "each" sets members of every record a body list names.
// A row of a document's "items" that has no id of its own: the one whose members named by "row"
// read as the body's (both without one counts as alike) is replaced by the body, or removed
// with "removesRow"; the document is the one at the path, else the one the path is under.
FakeResponse DevServer::State::scriptedRow(const FakeRequest& request, const QString& key,
                                           const QJsonObject& script, const QString& scriptFile) {
    QString at = key;
    if (!file(at).isObject() && key.contains(u'/'))
        at = key.section(u'/', 0, -2);
    const QJsonValue document = file(at);
    if (!document.isObject() || !document.toObject().value(kItems).isArray())
        return brokenFile(scriptFile);
    if (std::optional<FakeResponse> stale = staleVersion(request, document.toObject().value(kVersion)))
        return *stale;
    const std::optional<QJsonObject> body = bodyObject(request);
    if (!body)
        return notAnObject();
    const QJsonArray names = script.value(QStringLiteral("row")).toArray();
    const auto same = [&](const QJsonObject& row) {
        return std::all_of(names.begin(), names.end(), [&](const QJsonValue& name) {
            return row.value(name.toString()) == body->value(name.toString());
        });
    };
    const bool removes = script.value(QStringLiteral("removesRow")) == QJsonValue(true);
    const bool merges = script.value(QStringLiteral("mergesRow")) == QJsonValue(true);
    QJsonArray rows;
    bool found = false;
    for (const QJsonValue& row : document.toObject().value(kItems).toArray()) {
        if (!same(row.toObject())) {
            rows.append(row);
        } else if (!found && !removes) {
            rows.append(merges ? merged(row.toObject(), *body) : *body);
            found = true;
        }
    }
    if (!found && !removes)
        rows.append(*body);
    QJsonObject changed = document.toObject();
    changed.insert(kItems, rows);
    put(at, merged(changed, QJsonObject()));
    return FakeResponse::json(removes ? QJsonObject() : *body, 200);
}

FakeResponse DevServer::State::scriptedChange(const FakeRequest& request, const QString& key,
                                              const QJsonObject& script, const QString& scriptFile) {
    Names names{.body = request.json().toObject(), .path = key.split(u'/')};
    const QJsonValue answer = script.value(QStringLiteral("answer")).isObject()
                                  ? script.value(QStringLiteral("answer"))
                                  : QJsonValue(QJsonObject());
    const QString creates = script.value(QStringLiteral("creates")).toString();
    const QString each = script.value(QStringLiteral("each")).toString();
    const bool changes = script.contains(QStringLiteral("sets")) || !creates.isEmpty() || !each.isEmpty();
    if (script.value(QStringLiteral("row")).isArray())
        return scriptedRow(request, key, script, scriptFile);
    if (script.value(QStringLiteral("mergesBy")).isObject()) {
        if (std::optional<FakeResponse> done = mergedByKeys(request, key, script))
            return *done;
        return brokenFile(scriptFile);
    }
    // The If-Match is checked once, before the write: rows that change the record itself must
    // not make the script's own change of it look stale.
    bool versionChecked = false;
    QJsonValue versionBefore = QJsonValue(QJsonValue::Undefined);
    if (script.contains(QStringLiteral("rows"))) {
        // The record the path names, as it was, for the rows' names.
        if (const std::optional<Target> target = scriptTarget(request, key)) {
            const std::optional<QJsonArray> records = recordsOf(file(target->collection));
            const qsizetype at = records ? indexOf(*records, target->id) : -1;
            names.id = target->id;
            // An unknown record of a script that changes it: nothing changes. (A path may also
            // name a row by another member, as a zone by its code.)
            if (at < 0 && changes)
                return notFound(request.path);
            if (at >= 0) {
                names.before = view(target->collection, records->at(at).toObject());
                if (std::optional<FakeResponse> stale = staleVersion(request, records->at(at).toObject().value(kVersion)))
                    return *stale;
                versionChecked = true;
                versionBefore = records->at(at).toObject().value(kVersion);
            }
        } else if (const qsizetype slash = key.lastIndexOf(u'/'); slash > 0) {
            // An action on a thing that is a document of its own ("shifts/{id}.json"): its
            // members are the "@before" of the rows.
            const QString parent = key.left(slash);
            if (const QJsonValue own = file(parent); own.isObject() && !recordsOf(own)) {
                names.id = parent.section(u'/', -1);
                names.before = own.toObject();
            } else {
                // Else the nearest record up the path ("orders/{id}/refunds/batch": the order).
                const QStringList segments = key.split(u'/');
                for (qsizetype n = segments.size() - 2; n >= 1 && names.before.isEmpty(); --n) {
                    const std::optional<QJsonArray> records = recordsOf(file(segments.first(n).join(u'/')));
                    const qsizetype at = records ? indexOf(*records, segments[n]) : -1;
                    if (at >= 0) {
                        names.id = segments[n];
                        names.before = view(segments.first(n).join(u'/'), records->at(at).toObject());
                    }
                }
            }
        }
        // A document at the path that "sets" changes after the rows.
        if (const QJsonValue own = file(key); !versionChecked && own.isObject() && !recordsOf(own)) {
            if (std::optional<FakeResponse> stale = staleVersion(request, own.toObject().value(kVersion)))
                return *stale;
            versionChecked = true;
        }
        std::optional<QJsonObject> changedAnswer;
        // The record "creates" makes below gets this id, so a row may name it ("@created").
        if (!creates.isEmpty())
            names.created = QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (!changedRows(script.value(QStringLiteral("rows")).toArray(), names, &changedAnswer))
            return brokenFile(scriptFile);
        if (!changes)
            return FakeResponse::json(changedAnswer ? QJsonValue(*changedAnswer) : withNames(answer, names), 200);
    }
    // An action that only tells something (a print job) leaves its record as it is.
    if (script.value(QStringLiteral("keepsRecord")) == QJsonValue(true) && !changes)
        return FakeResponse::json(withNames(answer, names), 200);
    std::optional<Target> target = scriptTarget(request, key);
    // A path that only looks like a record's ("kind/target") keeps its plain answer.
    if (target && !changes && indexOf(*recordsOf(file(target->collection)), target->id) < 0)
        target.reset();
    const QJsonValue document = file(key);
    if (!target && !changes)
        return FakeResponse::json(withNames(answer, names), 200);
    if (!creates.isEmpty() && (!plainKey(creates) || !isCollection(creates)))
        return brokenFile(scriptFile);

    // The record the path names, as it was.
    QJsonObject stored;
    if (target) {
        const QJsonArray records = *recordsOf(file(target->collection));
        const qsizetype at = indexOf(records, target->id);
        if (at < 0)
            return notFound(request.path);
        names.id = target->id;
        stored = records[at].toObject();
        // As the record reads, with the members of its own data file.
        names.before = view(target->collection, stored);
        if (std::optional<FakeResponse> stale = staleVersion(request, stored.value(kVersion));
            stale && !versionChecked)
            return *stale;
    }
    // Without a record, "sets" changes the document at the path.
    const bool setsDocument = !target && document.isObject() && !recordsOf(document) &&
                              !script.value(QStringLiteral("sets")).toObject().isEmpty();
    if (setsDocument && !versionChecked) {
        if (std::optional<FakeResponse> stale = staleVersion(request, document.toObject().value(kVersion)))
            return *stale;
    }
    const auto dataOf = [](const QJsonValue& body) {
        const QJsonValue data = body.toObject().value(QStringLiteral("data"));
        return data.isObject() ? data.toObject() : body.toObject();
    };
    const auto shaped = [&answer](QJsonObject record) {
        // What a record's next reads will say is never answered.
        record.remove(QStringLiteral("nextReads"));
        if (!answer.toObject().value(QStringLiteral("data")).isObject())
            return QJsonValue(record);
        QJsonObject out = answer.toObject();
        out.insert(QStringLiteral("data"), record);
        return QJsonValue(out);
    };

    std::optional<QJsonObject> made;
    // "times": "m": the body's member "m" says how many records "creates" makes (none: one),
    // and the answer lists them all ("items"), as a batch of promo codes.
    const QString times = script.value(QStringLiteral("times")).toString();
    QJsonArray madeAll;
    if (!creates.isEmpty()) {
        const QJsonValue other = file(creates);
        QJsonArray otherRecords = *recordsOf(other);
        const QJsonValue howMany = names.body.value(times);
        const qint64 count = times.isEmpty() || howMany.isUndefined() || howMany.isNull()
                                 ? 1
                                 : std::clamp<qint64>(howMany.toInteger(), 0, 100000);
        // The first record takes the id the rows may already have named ("@created").
        const QString preset = names.created;
        for (qint64 n = 0; n < count; ++n) {
            made = merged(QJsonObject(), dataOf(withNames(answer, names)));
            made->insert(kId, n == 0 && !preset.isEmpty() ? preset : QUuid::createUuid().toString(QUuid::WithoutBraces));
            made->insert(kVersion, 1);
            names.created = textOf(made->value(kId));
            // "@created" within the new record stands for its own id; a "@row" value is the member
            // it names of a record elsewhere (a name for an id); {"@first": [...]} the first of its
            // values that is not null; "@serial" within a text the record's place in its
            // collection, from 1 (codes made one after another).
            made = withNames(*made, names).toObject();
            for (auto it = made->begin(); it != made->end(); ++it) {
                if (const QJsonArray first = it.value().toObject().value(QStringLiteral("@first")).toArray();
                    !first.isEmpty()) {
                    it.value() = QJsonValue();
                    for (const QJsonValue& each : first)
                        if (!each.isNull() && !each.isUndefined()) {
                            it.value() = each;
                            break;
                        }
                }
                if (it.value().isString() && it.value().toString().contains(QLatin1String("@serial")))
                    it.value() = it.value().toString().replace(QLatin1String("@serial"),
                                                               QString::number(otherRecords.size() + 1));
                const std::optional<QJsonValue> found = lookedUp(it.value(), QJsonObject());
                if (!found)
                    return brokenFile(scriptFile);
                it.value() = *found;
            }
            otherRecords.append(*made);
            madeAll.append(*made);
        }
        put(creates, withRecords(other, otherRecords));
        if (!times.isEmpty())
            return FakeResponse::json(QJsonObject{{kItems, madeAll}}, 201);
    }
    const QJsonObject sets = withNames(script.value(QStringLiteral("sets")), names).toObject();

    if (!each.isEmpty()) {
        const QString in = script.value(QStringLiteral("in")).toString(key.section(u'/', 0, -2));
        if (!plainKey(in) || !isCollection(in))
            return brokenFile(scriptFile);
        const QJsonValue value = file(in);
        QJsonArray listed = *recordsOf(value);
        QJsonArray answers;
        for (const QJsonValue& id : names.body.value(each).toArray()) {
            const qsizetype i = indexOf(listed, textOf(id));
            if (i < 0)
                continue;
            Names its = names;
            its.id = textOf(id);
            its.before = listed[i].toObject();
            listed[i] = merged(its.before, withNames(script.value(QStringLiteral("sets")), its).toObject());
            answers.append(withNames(script.value(QStringLiteral("eachAnswer")), its));
        }
        put(in, withRecords(value, listed));
        QJsonObject out = withNames(answer, names).toObject();
        out.insert(kItems, answers);
        return FakeResponse::json(out, 200);
    }

    if (target) {
        QJsonObject members = made ? QJsonObject() : dataOf(withNames(answer, names));
        for (auto it = sets.begin(); it != sets.end(); ++it)
            members.insert(it.key(), it.value());
        QJsonObject record = merged(stored, members);
        // One new version for the write, though its rows changed the record too.
        if (!versionBefore.isUndefined())
            record.insert(kVersion, raised(versionBefore));
        // Read again: the new record may have gone into this very collection.
        const QJsonValue value = file(target->collection);
        QJsonArray now = *recordsOf(value);
        now[indexOf(now, target->id)] = record;
        put(target->collection, withRecords(value, now));
        if (made)
            return FakeResponse::json(shaped(*made), 201);
        return FakeResponse::json(shaped(view(target->collection, record)), 200);
    }
    if (setsDocument) {
        const QJsonObject changed = merged(document.toObject(), sets);
        put(key, changed);
        if (!made)
            return FakeResponse::json(changed, 200);
    }
    if (made)
        return FakeResponse::json(shaped(*made), 201);
    return FakeResponse::json(withNames(answer, names), 200);
}


const QJsonObject& DevServer::State::traces() {
    if (!traceDeclaration) {
        QFile in(data.filePath(QStringLiteral("traces.json")));
        traceDeclaration = in.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(in.readAll()).object() : QJsonObject();
    }
    return *traceDeclaration;
}

bool DevServer::State::historyOf(const QString& at) {
    const QString histories = traces().value(QStringLiteral("histories")).toString();
    return !histories.isEmpty() && at.startsWith(histories + u'/');
}

QJsonObject DevServer::State::signedIn(const FakeRequest& request) {
    QString me = QStringLiteral("me");
    const QByteArray authorization = request.header("authorization");
    const QJsonValue token = QString::fromUtf8(authorization.mid(7));
    for (const QJsonValue& each : file(QStringLiteral("auth/accounts"), false).toObject().value(QStringLiteral("users")).toArray())
        if (authorization.startsWith("Bearer ") && each.toObject().value(QStringLiteral("accessToken")) == token)
            me = each.toObject().value(QStringLiteral("me")).toString(me);
    return plainKey(me) ? file(me).toObject().value(QStringLiteral("user")).toObject() : QJsonObject();
}

FakeResponse DevServer::State::tracedWrite(const FakeRequest& request, const QString& key) {
    const int before = writes;
    appendedEvents = QJsonArray();
    writing = true;
    writeMoment = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
    FakeResponse answer = write(request, key);
    writing = false;
    writeBase.clear();
    answerStamped(answer);
    stampedRecords.clear();
    const QJsonObject& declared = traces();
    const QString journal = declared.value(QStringLiteral("journal")).toString();
    bool skipped = journal.isEmpty() || !plainKey(journal) || writes == before || answer.status < 200 || answer.status > 299;
    for (const QString& first : namesIn(declared.value(QStringLiteral("skips"))))
        skipped = skipped || key == first || key.startsWith(first + u'/');
    const QJsonValue stored = skipped ? QJsonValue() : file(journal);
    std::optional<QJsonArray> events = recordsOf(stored);
    if (!events) {
        appendedEvents = QJsonArray();
        return answer;
    }
    // An event the write's rows put in an object's history is its journal event; else one is
    // made from the declaration and goes into the object's history where it has one.
    QJsonArray made = appendedEvents;
    appendedEvents = QJsonArray();
    if (made.isEmpty()) {
        const QJsonObject event = eventFor(request, key, answer);
        made.append(event);
        const QJsonObject object = event.value(QStringLiteral("object")).toObject();
        const QString history = declared.value(QStringLiteral("histories")).toString() + u'/' +
                                object.value(QStringLiteral("type")).toString() + u'/' + textOf(object.value(kId));
        if (const QJsonValue own = plainKey(history) ? file(history) : QJsonValue(); own.toObject().value(kItems).isArray()) {
            QJsonObject document = own.toObject();
            QJsonArray items = document.value(kItems).toArray();
            items.append(event);
            document.insert(kItems, items);
            keep(history, document);
        }
    }
    // The journal reads newest first.
    for (const QJsonValue& event : made)
        events->prepend(event);
    keep(journal, withRecords(stored, *events));
    return answer;
}

// A record the answer shows as the write left it: its new "updatedAt" and version (the record
// itself, its "data", or each of its "items").
void DevServer::State::answerStamped(FakeResponse& answer) const {
    if (stampedRecords.isEmpty() || !contentTypeOf(answer).contains("json"))
        return;
    QJsonDocument doc = QJsonDocument::fromJson(answer.body);
    if (!doc.isObject())
        return;
    const auto stampedOne = [this](QJsonObject record) {
        const auto found = stampedRecords.constFind(textOf(record.value(kId)));
        if (found == stampedRecords.constEnd() || textOf(record.value(kId)).isEmpty())
            return record;
        record.insert(kUpdatedAt, found->value(kUpdatedAt));
        record.insert(kVersion, found->value(kVersion));
        return record;
    };
    QJsonObject out = stampedOne(doc.object());
    if (out.value(QStringLiteral("data")).isObject())
        out.insert(QStringLiteral("data"), stampedOne(out.value(QStringLiteral("data")).toObject()));
    if (out.value(kItems).isArray()) {
        QJsonArray items = out.value(kItems).toArray();
        for (qsizetype i = 0; i < items.size(); ++i)
            if (items[i].isObject())
                items[i] = stampedOne(items[i].toObject());
        out.insert(kItems, items);
    }
    answer.body = QJsonDocument(out).toJson(QJsonDocument::Compact);
}

QJsonObject DevServer::State::eventFor(const FakeRequest& request, const QString& key, const FakeResponse& answer) {
    const QJsonObject& declared = traces();
    const QStringList segments = key.split(u'/');
    // The collection the path is in, the record it names and what was done to it.
    QString collection;
    QString id;
    QStringList verb;
    for (qsizetype n = segments.size(); n >= 1 && collection.isEmpty(); --n) {
        if (!isCollection(segments.first(n).join(u'/')))
            continue;
        collection = segments.first(n).join(u'/');
        id = segments.value(n);
        verb = segments.mid(n + 1);
    }
    if (collection.isEmpty()) {
        collection = segments.first();
        verb = segments.mid(1);
    }
    const QJsonObject answered = QJsonDocument::fromJson(answer.body).object();
    if (id.isEmpty())
        id = textOf(answered.value(kId)).isEmpty() ? textOf(answered.value(QStringLiteral("data")).toObject().value(kId))
                                                     : textOf(answered.value(kId));
    const std::optional<QJsonArray> records = recordsOf(file(collection));
    const qsizetype at = records && !id.isEmpty() ? indexOf(*records, id) : -1;
    const QJsonObject record = at >= 0 ? records->at(at).toObject() : QJsonObject();
    QString action = verb.join(u'.');
    const QString method = QString::fromLatin1(request.method);
    if (action.isEmpty())
        action = method == QLatin1String("POST")     ? QStringLiteral("create")
                 : method == QLatin1String("DELETE") ? QStringLiteral("delete")
                                                     : QStringLiteral("update");
    const QJsonObject kind = declared.value(QStringLiteral("kinds")).toObject().value(collection).toObject();
    const QString type = kind.value(QStringLiteral("type")).toString(QString(collection.section(u'/', -1)).replace(u'-', u'_'));
    // A kind's own words for its verbs first ("dismiss" of an event is no dismissal of a person).
    QJsonObject verbs = declared.value(QStringLiteral("verbs")).toObject();
    const QJsonObject own = kind.value(QStringLiteral("verbs")).toObject();
    for (auto it = own.begin(); it != own.end(); ++it)
        verbs.insert(it.key(), it.value());
    const QString done = verbs.value(action).toString(verbs.value(verb.value(verb.size() - 1)).toString(
        verbs.value(method).toString(action)));
    QString named;
    for (const QString& member : namesIn(declared.value(QStringLiteral("names"))))
        if (named.isEmpty())
            named = record.value(member).toString();
    const QString number = textOf(record.value(QStringLiteral("number")));

    // The declared event, its "@me.m" the signed-in user's members and {"@now": form} the
    // moment in the network's zone.
    const QJsonObject me = signedIn(request);
    const QDateTime now = QDateTime::currentDateTimeUtc().toTimeZone(branchZones().value(kNetworkZone, QTimeZone::utc()));
    std::function<QJsonValue(const QJsonValue&)> filled = [&](const QJsonValue& value) -> QJsonValue {
        if (value.isString() && value.toString().startsWith(QLatin1String("@me.")))
            return stepped(me, value.toString().mid(4));
        if (value.isObject() && value.toObject().value(QStringLiteral("@now")).isString())
            return now.toString(value.toObject().value(QStringLiteral("@now")).toString());
        if (value.isObject()) {
            QJsonObject out = value.toObject();
            for (auto it = out.begin(); it != out.end(); ++it)
                it.value() = filled(it.value());
            return out;
        }
        return value;
    };
    QJsonObject event = moments(filled(declared.value(QStringLiteral("event")))).toObject();
    event.insert(kId, QString(QStringLiteral("je-") + QUuid::createUuid().toString(QUuid::WithoutBraces)));
    event.insert(QStringLiteral("section"), kind.contains(QStringLiteral("section"))
                                                 ? kind.value(QStringLiteral("section"))
                                                 : declared.value(QStringLiteral("otherwise")).toObject().value(QStringLiteral("section")));
    event.insert(QStringLiteral("eventType"), QJsonObject{{QStringLiteral("code"), QString(type + u'.' + action)},
                                                          {QStringLiteral("name"), done}});
    const QString objectName = kind.value(QStringLiteral("name")).toString(named);
    QString description = done;
    if (!named.isEmpty())
        description += QStringLiteral(": ") + named;
    if (!number.isEmpty())
        description += QStringLiteral(" № ") + number;
    event.insert(QStringLiteral("description"), description);
    QJsonObject object{{QStringLiteral("type"), type}, {kId, id}, {QStringLiteral("name"), objectName}};
    if (!number.isEmpty())
        object.insert(QStringLiteral("number"), number);
    event.insert(QStringLiteral("object"), object);
    const QString branch = record.value(QStringLiteral("restaurantId")).toString();
    const std::optional<QJsonArray> branches = recordsOf(file(QStringLiteral("restaurants")));
    if (const qsizetype b = branches && !branch.isEmpty() ? indexOf(*branches, branch) : -1; b >= 0)
        event.insert(QStringLiteral("restaurant"),
                     QJsonObject{{QStringLiteral("name"), branches->at(b).toObject().value(QStringLiteral("name"))}});
    return event;
}

std::optional<QJsonObject> DevServer::State::journalEntry(const QString& key) {
    const QString entries = traces().value(QStringLiteral("entries")).toString();
    const QString journal = traces().value(QStringLiteral("journal")).toString();
    if (entries.isEmpty() || !plainKey(journal) || !key.startsWith(entries + u'/') ||
        key.mid(entries.size() + 1).split(u'/').size() != 2)
        return std::nullopt;
    const std::optional<QJsonArray> events = recordsOf(file(journal));
    const qsizetype at = events ? indexOf(*events, key.section(u'/', -1)) : -1;
    if (at < 0)
        return std::nullopt;
    return events->at(at).toObject();
}

// "names": [{"in": "employees", "key": "employeeId", "sets": {"employeeName": "fullName"}}]:
// every object of the answer that holds "key" and names a record of "in" by it reads the
// record's member (dotted) in each member of "sets" it holds; the sample's own where no record
// is found. With "is": "@path.N" instead of "key" the answer is of the record the path names.
// Last of the read's rules, so that the counts and rows a write changed read as it left them
// and only their words change.
void DevServer::State::worded(const FakeRequest& request, const QString& key, FakeResponse& read) {
    if (read.status != 200)
        return;
    const QString language = QString::fromLatin1(request.header("accept-language"))
                                 .section(u',', 0, 0)
                                 .section(u';', 0, 0)
                                 .section(u'-', 0, 0)
                                 .trimmed()
                                 .toLower();
    if (language.isEmpty() || language == QLatin1String("ru") || !plainKey(language))
        return;
    const QString ending = QStringLiteral(".words.") + language + QStringLiteral(".json");
    QString found = located(key, ending);
    // One record of a collection ("problems/p-1") is worded as the collection's list.
    if (found.isEmpty() && key.contains(u'/'))
        found = located(key.section(u'/', 0, -2), ending);
    QFile in(data.filePath(found));
    if (found.isEmpty() || !in.open(QIODevice::ReadOnly))
        return;
    const QJsonObject declared = QJsonDocument::fromJson(in.readAll()).object();
    const QJsonObject words = declared.value(QStringLiteral("words")).toObject();
    QSet<QString> members;
    for (const QJsonValue& member : declared.value(QStringLiteral("members")).toArray())
        members.insert(member.toString());
    QJsonDocument answer = QJsonDocument::fromJson(read.body);
    if (words.isEmpty() || members.isEmpty() || answer.isNull())
        return;
    std::function<QJsonValue(const QJsonValue&)> inWords = [&](const QJsonValue& value) -> QJsonValue {
        if (value.isArray()) {
            QJsonArray out;
            for (const QJsonValue& item : value.toArray())
                out.append(inWords(item));
            return out;
        }
        if (!value.isObject())
            return value;
        QJsonObject out = value.toObject();
        for (auto it = out.begin(); it != out.end(); ++it) {
            if (it.value().isString() && members.contains(it.key())) {
                const QJsonValue own = words.value(it.value().toString());
                if (own.isString())
                    it.value() = own;
            } else {
                it.value() = inWords(it.value());
            }
        }
        return out;
    };
    const QJsonValue done = inWords(answer.isObject() ? QJsonValue(answer.object()) : QJsonValue(answer.array()));
    answer = done.isObject() ? QJsonDocument(done.toObject()) : QJsonDocument(done.toArray());
    read.body = answer.toJson(QJsonDocument::Compact);
}

void DevServer::State::namedAfterRecords(const QString& key, FakeResponse& read) {
    const QJsonArray rules = readRules(key).rules.value(QStringLiteral("names")).toArray();
    if (rules.isEmpty() || read.status != 200)
        return;
    QJsonDocument answer = QJsonDocument::fromJson(read.body);
    for (const QJsonValue& each : rules) {
        const QJsonObject rule = each.toObject();
        const QString in = rule.value(QStringLiteral("in")).toString();
        const QString by = rule.value(QStringLiteral("key")).toString();
        const QJsonObject sets = rule.value(QStringLiteral("sets")).toObject();
        if (!plainKey(in) || (by.isEmpty() && !rule.contains(QStringLiteral("is"))))
            continue;
        const QJsonArray records = recordsOf(file(in)).value_or(QJsonArray());
        // "is": "@path.N": the answer itself is of the record its path names (a person's page).
        if (const QString is = rule.value(QStringLiteral("is")).toString(); is.startsWith(QLatin1String("@path."))) {
            const qsizetype at = indexOf(records, key.section(u'/', is.mid(6).toInt(), is.mid(6).toInt()));
            QJsonObject own = answer.object();
            for (auto it = sets.begin(); at >= 0 && answer.isObject() && it != sets.end(); ++it)
                if (own.contains(it.key()))
                    own.insert(it.key(), stepped(records[at], it.value().toString()));
            if (answer.isObject())
                answer = QJsonDocument(own);
            continue;
        }
        std::function<QJsonValue(const QJsonValue&)> named = [&](const QJsonValue& value) -> QJsonValue {
            if (value.isArray()) {
                QJsonArray out;
                for (const QJsonValue& item : value.toArray())
                    out.append(named(item));
                return out;
            }
            if (!value.isObject())
                return value;
            QJsonObject out = value.toObject();
            for (auto it = out.begin(); it != out.end(); ++it)
                it.value() = named(it.value());
            const qsizetype at = out.contains(by) ? indexOf(records, textOf(out.value(by))) : -1;
            for (auto it = sets.begin(); at >= 0 && it != sets.end(); ++it)
                if (out.contains(it.key()))
                    out.insert(it.key(), stepped(records[at], it.value().toString()));
            return out;
        };
        const QJsonValue changed = named(answer.isArray() ? QJsonValue(answer.array()) : QJsonValue(answer.object()));
        answer = changed.isArray() ? QJsonDocument(changed.toArray()) : QJsonDocument(changed.toObject());
    }
    read.body = answer.toJson(QJsonDocument::Compact);
}

DevServer::DevServer(const QString& dataDir) : _state(std::make_unique<State>(dataDir)) {}

DevServer::~DevServer() = default;

QString DevServer::fileFor(const QString& path) const {
    const QString key = keyOf(path);
    return key.isEmpty() ? QString() : _state->data.filePath(key + QStringLiteral(".json"));
}

FakeResponse DevServer::answer(const FakeRequest& request) const {
    FakeResponse out = answered(request);
    _state->narrowToScope(request, keyOf(request.path), out);
    return out;
}

FakeResponse DevServer::answered(const FakeRequest& request) const {
    if (std::optional<FakeResponse> tile = standInTile(request))
        return *tile;
    const QString key = keyOf(request.path);
    if (key.isEmpty())
        return notFound(request.path);
    if (std::optional<FakeResponse> account = _state->asAccount(request, key)) {
        // A user's own answer (the manager's decisions) is worded as the shared one.
        if (request.method == "GET")
            _state->worded(request, key, *account);
        nameOrigin(request, *account);
        return *account;
    }
    if (request.method == "GET") {
        if (std::optional<FakeResponse> geo = _state->geo(request, key))
            return *geo;
        if (std::optional<FakeResponse> problems = _state->problemList(request, key)) {
            _state->worded(request, key, *problems);
            return *problems;
        }
        if (std::optional<FakeResponse> cells = _state->heatmapCells(request, key))
            return *cells;
        QString chosen = queryKey(key, request.query);
        // Else a sample for one parameter, named by it: "a/b.by-item" answers "/a/b?...&by=item".
        if (chosen.isEmpty() || _state->file(chosen, false).isNull())
            for (const auto& [name, value] : request.query.queryItems(QUrl::FullyDecoded)) {
                const QString one = key + u'.' + name + u'-' + value;
                if (plainKey(one) && !_state->file(one, false).isNull()) {
                    chosen = one;
                    break;
                }
            }
        // The values of one pivot field (its rows against orders alone): a sample per field.
        const bool valuesRead = key == QLatin1String("analytics/pivot") &&
                                request.query.queryItemValue(QStringLiteral("measures")) == QLatin1String("orders") &&
                                !request.query.hasQueryItem(QStringLiteral("columns")) &&
                                !request.query.hasQueryItem(QStringLiteral("filters"));
        if (valuesRead) {
            const QString values =
                QStringLiteral("analytics/pivot-values/") + request.query.queryItemValue(QStringLiteral("rows"));
            if (plainKey(values) && !_state->file(values, false).isNull())
                chosen = values;
        }
        // A pivot table by its row fields and column fields (a sample per shape); a period that
        // ends before 2024 has no sales.
        if (key == QLatin1String("analytics/pivot") && !valuesRead) {
            QString shape = request.query.queryItemValue(QStringLiteral("rows"), QUrl::FullyDecoded).replace(u',', u'_');
            if (const QString columns = request.query.queryItemValue(QStringLiteral("columns"), QUrl::FullyDecoded); !columns.isEmpty())
                shape += QStringLiteral("-by-") + QString(columns).replace(u',', u'_');
            if (request.query.queryItemValue(QStringLiteral("to")) < QLatin1String("2024"))
                shape = QStringLiteral("empty");
            const QString table = QStringLiteral("analytics/pivot-tables/") + shape;
            if (plainKey(table) && !_state->file(table, false).isNull())
                chosen = table;
        }
        // The profit and loss by day has its own sample beside the one by dish.
        if (key == QLatin1String("pnl/breakdown") &&
            request.query.queryItemValue(QStringLiteral("by")) == QLatin1String("day"))
            chosen = QStringLiteral("pnl/breakdown-day");
        // A read in Kazakh takes "a/b.kk.json" when the sample has one.
        if (chosen.isEmpty() && request.header("accept-language").startsWith("kk"))
            chosen = key + QStringLiteral(".kk");
        // Without a file for every value: "a/b.x._rest" for the longest leading run of values
        // that has one, "_rest" standing for the values after it (one sample for any period).
        for (QString run = chosen; run.size() > key.size() && _state->file(chosen, false).isNull();
             run.truncate(run.lastIndexOf(u'.'))) {
            if (!_state->file(run + QStringLiteral("._rest"), false).isNull())
                chosen = run + QStringLiteral("._rest");
        }
        FakeResponse read = !chosen.isEmpty() && !_state->file(chosen, false).isNull()
                                ? _state->read(request, chosen, true)
                                : _state->read(request, key, false);
        if (!request.query.isEmpty() && read.body.contains("@query.")) {
            const QJsonDocument named = QJsonDocument::fromJson(read.body);
            if (named.isObject())
                read.body = QJsonDocument(withQuery(named.object(), request.query).toObject()).toJson(QJsonDocument::Compact);
        }
        _state->askedPeriod(request, key, read);
        _state->periodRows(request, key, read);
        if (key == QLatin1String("analytics/pivot") && !valuesRead)
            _state->pivotOfDays(request, read);
        if (key == QLatin1String("control/dashboard"))
            _state->dashboardProblems(request, read);
        _state->boardOfDays(request, key, read);
        _state->namedAfterRecords(key, read);
        _state->worded(request, key, read);
        nameOrigin(request, read);
        return read;
    }
    if (request.method != "POST" && request.method != "PUT" && request.method != "PATCH" &&
        request.method != "DELETE")
        return notAllowed();
    const QByteArray idempotencyKey = request.header("idempotency-key");
    if (idempotencyKey.isEmpty()) {
        FakeResponse written = _state->tracedWrite(request, key);
        nameOrigin(request, written);
        return written;
    }
    const QByteArray hash = bodyHash(request);
    const auto kept = _state->keys.constFind(idempotencyKey);
    if (kept != _state->keys.constEnd()) {
        if (kept->method == request.method && kept->target == request.rawTarget && kept->bodyHash == hash)
            return kept->answer;
        return refusal(422, QStringLiteral("IDEMPOTENCY_KEY_REUSED"),
                       QStringLiteral("Этот ключ уже использован для другого запроса"));
    }
    const int writes = _state->writes;
    FakeResponse answer = _state->tracedWrite(request, key);
    nameOrigin(request, answer);
    _state->keys.insert(idempotencyKey,
                        Kept{request.method, request.rawTarget, hash, answer, _state->writes != writes});
    return answer;
}

bool DevServer::saveState(const QString& file, QString& problem) const {
    QJsonObject files;
    for (const QString& key : _state->changed)
        files.insert(key, _state->files.value(key));
    QJsonObject keys;
    for (auto it = _state->keys.constBegin(); it != _state->keys.constEnd(); ++it) {
        if (!it->wrote)
            continue;
        keys.insert(QString::fromUtf8(it.key()),
                    QJsonObject{{QStringLiteral("method"), QString::fromLatin1(it->method)},
                                {QStringLiteral("target"), QString::fromUtf8(it->target)},
                                {QStringLiteral("bodyHash"), QString::fromLatin1(it->bodyHash)},
                                {QStringLiteral("status"), it->answer.status},
                                {QStringLiteral("contentType"), QString::fromUtf8(contentTypeOf(it->answer))},
                                {QStringLiteral("body"), QString::fromUtf8(it->answer.body)}});
    }
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly)) {
        problem = out.errorString();
        return false;
    }
    out.write(QJsonDocument(QJsonObject{{QStringLiteral("files"), files}, {QStringLiteral("keys"), keys}})
                  .toJson(QJsonDocument::Indented));
    if (!out.commit()) {
        problem = out.errorString();
        return false;
    }
    return true;
}

bool DevServer::loadState(const QString& file, QString& problem) {
    QFile in(file);
    if (!in.exists())
        return true;
    if (!in.open(QIODevice::ReadOnly)) {
        problem = in.errorString();
        return false;
    }
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(in.readAll(), &error);
    const QJsonObject root = doc.object();
    if (error.error != QJsonParseError::NoError || !root.value(QStringLiteral("files")).isObject() ||
        !root.value(QStringLiteral("keys")).isObject()) {
        problem = QStringLiteral("not a state file of the stand-in server");
        return false;
    }
    // Taken whole or not at all.
    QHash<QString, QJsonValue> files;
    const QJsonObject savedFiles = root.value(QStringLiteral("files")).toObject();
    for (auto it = savedFiles.begin(); it != savedFiles.end(); ++it) {
        if (!plainKey(it.key())) {
            problem = QStringLiteral("a data file name that is not plain: ") + it.key();
            return false;
        }
        files.insert(it.key(), it.value());
    }
    QHash<QByteArray, Kept> keys;
    const QJsonObject savedKeys = root.value(QStringLiteral("keys")).toObject();
    for (auto it = savedKeys.begin(); it != savedKeys.end(); ++it) {
        const QJsonObject kept = it.value().toObject();
        const QJsonValue status = kept.value(QStringLiteral("status"));
        if (!kept.value(QStringLiteral("method")).isString() ||
            !kept.value(QStringLiteral("target")).isString() ||
            !kept.value(QStringLiteral("bodyHash")).isString() ||
            !kept.value(QStringLiteral("body")).isString() || !status.isDouble() ||
            status.toInteger() < 100 || status.toInteger() > 599) {
            problem = QStringLiteral("a kept answer that cannot be read for the key ") + it.key();
            return false;
        }
        FakeResponse answer;
        answer.status = int(status.toInteger());
        answer.body = kept.value(QStringLiteral("body")).toString().toUtf8();
        const QByteArray type = kept.value(QStringLiteral("contentType")).toString().toUtf8();
        if (!type.isEmpty())
            answer.header("Content-Type", type);
        keys.insert(it.key().toUtf8(),
                    Kept{kept.value(QStringLiteral("method")).toString().toLatin1(),
                         kept.value(QStringLiteral("target")).toString().toUtf8(),
                         kept.value(QStringLiteral("bodyHash")).toString().toLatin1(), answer, true});
    }
    for (auto it = files.constBegin(); it != files.constEnd(); ++it)
        _state->keep(it.key(), it.value());
    _state->keys.insert(keys);
    return true;
}
