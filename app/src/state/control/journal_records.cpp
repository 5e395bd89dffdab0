#include "state/control/journal_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

using namespace Qt::StringLiterals;

namespace {

// An id or a source the server may send as a whole number; "" for none.
QString keyText(const QJsonValue& value) {
    return looseKey(value).value_or(QString());
}

// A before or after value shown as text: numbers by their digits, lists and objects as JSON.
QString shownValue(const QJsonValue& value) {
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        if (const std::optional<qint64> whole = jsonInteger(value))
            return QString::number(*whole);
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    case QJsonValue::Bool:
        return value.toBool() ? u"true"_s : u"false"_s;
    case QJsonValue::Array:
        return QString::fromUtf8(QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact));
    case QJsonValue::Object:
        return QString::fromUtf8(QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact));
    default:
        return {};
    }
}

int countOf(const QJsonValue& value) {
    return clampedInt(jsonWhole(value).value_or(0));
}

QList<JournalCode> codesOf(const QJsonObject& json, QLatin1StringView key) {
    QList<JournalCode> codes;
    for (const QJsonValue& item : json.value(key).toArray())
        codes << JournalCode::fromJson(item);
    return codes;
}

QHash<QString, JournalCount> countsOf(const QJsonValue& value) {
    QHash<QString, JournalCount> counts;
    const QJsonObject object = value.toObject();
    for (auto it = object.begin(); it != object.end(); ++it)
        counts.insert(it.key(), JournalCount::fromJson(it.value()));
    return counts;
}

bool isTrue(const QJsonObject& json, QLatin1StringView key) {
    return json.value(key) == QJsonValue(true);
}

} // namespace

JournalCode JournalCode::fromJson(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    return {.code = looseString(o, "code"_L1), .name = looseString(o, "name"_L1)};
}

JournalActor JournalActor::fromJson(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    return {.id = looseKey(o.value("id"_L1)), .name = looseString(o, "name"_L1)};
}

JournalEntry JournalEntry::fromJson(const QJsonObject& o) {
    // One pass over the members present: a history of thousands of entries is read when its
    // answer comes, and most entries carry few of the members an entry may have.
    JournalEntry e;
    const auto text = [](const QJsonValue& v) { return v.isString() ? v.toString() : QString(); };
    const auto optText = [](const QJsonValue& v) {
        return v.isString() ? std::optional(v.toString()) : std::nullopt;
    };
    for (auto it = o.constBegin(), end = o.constEnd(); it != end; ++it) {
        const QString key = it.key();
        const QJsonValue v = it.value();
        if (key == "id"_L1) {
            e.id = keyText(v);
        } else if (key == "source"_L1) {
            e.source = keyText(v);
        } else if (key == "date"_L1) {
            e.date = text(v);
        } else if (key == "time"_L1) {
            e.time = text(v);
        } else if (key == "occurredAt"_L1) {
            e.occurredAt = optText(v);
        } else if (key == "actor"_L1) {
            e.actor = JournalActor::fromJson(v);
        } else if (key == "roles"_L1) {
            e.roles = looseTexts(v);
        } else if (key == "restaurant"_L1) {
            if (v.isObject())
                e.restaurantName = looseOptString(v.toObject(), "name"_L1);
        } else if (key == "section"_L1) {
            e.section = JournalCode::fromJson(v);
        } else if (key == "eventType"_L1) {
            e.eventType = JournalCode::fromJson(v);
        } else if (key == "result"_L1) {
            e.result = JournalCode::fromJson(v);
        } else if (key == "origin"_L1) {
            e.origin = JournalCode::fromJson(v);
        } else if (key == "importance"_L1) {
            if (v.isObject())
                e.importance = JournalCode::fromJson(v);
        } else if (key == "description"_L1) {
            e.description = text(v);
        } else if (key == "reason"_L1) {
            e.reason = text(v);
        } else if (key == "object"_L1) {
            const QJsonObject object = v.toObject();
            e.object = {.type = looseString(object, "type"_L1),
                        .id = keyText(object.value("id"_L1)),
                        .name = looseString(object, "name"_L1),
                        .number = looseString(object, "number"_L1)};
        } else if (key == "device"_L1) {
            if (v.isObject()) {
                const QJsonObject d = v.toObject();
                e.device = JournalDevice{.name = looseOptString(d, "name"_L1),
                                         .station = looseOptString(d, "station"_L1),
                                         .address = looseOptString(d, "address"_L1),
                                         .signedInAt = looseOptString(d, "signedInAt"_L1)};
            }
        } else if (key == "service"_L1) {
            e.service = text(v);
        } else if (key == "changes"_L1) {
            const QJsonArray changes = v.toArray();
            e.changes.reserve(changes.size());
            for (const QJsonValue& item : changes) {
                const QJsonObject change = item.toObject();
                e.changes.append(JournalChange{.name = shownValue(change.value("name"_L1)),
                                               .before = shownValue(change.value("before"_L1)),
                                               .after = shownValue(change.value("after"_L1))});
            }
        } else if (key == "otherChanges"_L1) {
            e.otherChanges = countOf(v);
        } else if (key == "related"_L1) {
            e.related = countOf(v);
        } else if (key == "correlationId"_L1) {
            e.correlationId = optText(v);
        } else if (key == "orderId"_L1) {
            e.orderId = keyText(v);
        }
    }
    return e;
}

JournalEntries::JournalEntries(QList<QJsonObject> items) : _d(std::make_shared<Data>()) {
    _d->read.resize(size_t(items.size()));
    _d->items = std::move(items);
}

const JournalEntry& JournalEntries::at(qsizetype i) const {
    std::optional<JournalEntry>& made = _d->read[size_t(i)];
    if (!made)
        made = JournalEntry::fromJson(_d->items[i]);
    return *made;
}

QList<JournalEntry> JournalEntries::toList() const {
    QList<JournalEntry> list;
    list.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        list.append(at(i));
    return list;
}

JournalEntryPage JournalEntryPage::fromJson(const QJsonObject& o) {
    JournalEntryPage page;
    for (const QJsonValue& item : o.value("items"_L1).toArray())
        if (item.isObject())
            page.items << JournalEntry::fromJson(item.toObject());
    // An empty cursor leads nowhere: the page is the last.
    if (const std::optional<QString> next = looseOptString(o, "nextCursor"_L1); next && !next->isEmpty())
        page.nextCursor = next;
    return page;
}

JournalWords JournalWords::fromJson(const QJsonObject& o) {
    JournalWords w;
    for (const JournalCode& area : codesOf(o, "areas"_L1))
        w.areas << area.code;
    w.sections = codesOf(o, "sections"_L1);
    w.eventTypes = codesOf(o, "eventTypes"_L1);
    w.results = codesOf(o, "results"_L1);
    w.origins = codesOf(o, "origins"_L1);
    w.importances = codesOf(o, "importances"_L1);
    w.devices = codesOf(o, "devices"_L1);
    w.metrics = codesOf(o, "metrics"_L1);
    for (const QJsonValue& role : o.value("roles"_L1).toArray())
        w.roles << RoleRecord::fromJson(role.toObject());
    w.canVerify = isTrue(o, "canVerify"_L1);
    w.canSetImportance = isTrue(o, "canSetImportance"_L1);
    return w;
}

JournalViewFilters JournalViewFilters::fromJson(const QJsonObject& o) {
    return {.section = looseOptString(o, "section"_L1),
            .eventType = looseOptString(o, "eventType"_L1),
            .userId = looseOptString(o, "userId"_L1),
            .roleCode = looseOptString(o, "roleCode"_L1),
            .result = looseOptString(o, "result"_L1),
            .origin = looseOptString(o, "origin"_L1),
            .errorsOnly = isTrue(o, "errorsOnly"_L1),
            .importance = looseOptString(o, "importance"_L1),
            .device = looseOptString(o, "device"_L1),
            .q = looseOptString(o, "q"_L1)};
}

QJsonObject JournalViewFilters::toJson() const {
    QJsonObject out;
    const auto put = [&out](QLatin1StringView key, const std::optional<QString>& value) {
        if (value)
            out.insert(key, *value);
    };
    put("section"_L1, section);
    put("eventType"_L1, eventType);
    put("userId"_L1, userId);
    put("roleCode"_L1, roleCode);
    put("result"_L1, result);
    put("origin"_L1, origin);
    if (errorsOnly)
        out.insert("errorsOnly"_L1, true);
    put("importance"_L1, importance);
    put("device"_L1, device);
    if (q && !q->isEmpty())
        out.insert("q"_L1, *q);
    return out;
}

JournalView JournalView::fromJson(const QJsonObject& o) {
    return {.id = keyText(o.value("id"_L1)),
            .name = looseText(o, u"name"_s),
            .filters = JournalViewFilters::fromJson(o.value("filters"_L1).toObject())};
}

JournalCount JournalCount::fromJson(const QJsonValue& value) {
    JournalCount count;
    if (value.isString()) {
        count.sent = value.toString();
    } else if (value.isDouble()) {
        count.sent = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
        count.whole = jsonWhole(value).value_or(0);
        count.positive = value.toDouble() > 0;
    }
    return count;
}

JournalActivity JournalActivity::fromJson(const QJsonObject& o) {
    JournalActivity a;
    a.metrics = codesOf(o, "metrics"_L1);
    a.rows = looseList(o, "rows"_L1, [](const QJsonObject& row) {
        return JournalActivityRow{.actor = JournalActor::fromJson(row.value("actor"_L1)),
                                  .counts = countsOf(row.value("counts"_L1))};
    });
    a.totals = countsOf(o.value("totals"_L1));
    return a;
}

JournalIntegrity JournalIntegrity::fromJson(const QJsonObject& o) {
    JournalIntegrity i;
    i.checkedAt = looseOptString(o, "checkedAt"_L1);
    // Anything but true or nothing reads as broken: a check never passes on an odd answer.
    if (const QJsonValue ok = o.value("ok"_L1); !ok.isNull() && !ok.isUndefined())
        i.ok = ok == QJsonValue(true);
    i.checked = jsonWhole(o.value("checked"_L1));
    i.problem = looseString(o, "problem"_L1);
    i.brokenSeq = jsonWhole(o.value("brokenSeq"_L1));
    if (const QJsonValue broken = o.value("brokenEntry"_L1); broken.isObject())
        i.brokenEntry = JournalEntry::fromJson(broken.toObject());
    i.since = looseOptString(o, "since"_L1);
    return i;
}

JournalImportanceItem JournalImportanceItem::fromJson(const QJsonObject& o) {
    return {.action = looseString(o, "action"_L1),
            .name = looseString(o, "name"_L1),
            .sectionName = JournalCode::fromJson(o.value("section"_L1)).name,
            .importance = JournalCode::fromJson(o.value("importance"_L1)),
            .own = isTrue(o, "own"_L1),
            .defaultImportance = JournalCode::fromJson(o.value("defaultImportance"_L1))};
}
