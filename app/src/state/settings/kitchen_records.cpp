/*
 * Maps kitchen stations, printers, phone employees and the screens' voice to JSON, and builds the
 * bodies that save the voice. Each table ties a struct's fields to the kind that reads them, so
 * how a field treats odd input is chosen there. The save bodies are built by hand instead and
 * carry neither the placeholders nor the length limit. A save enters through kdsVoiceBody, which
 * picks one of the two bodies.
 */
#include "state/settings/kitchen_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// The longest phrase: a whole number from 1 to 100000; none else.
struct MaxLength : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> length = jsonWhole(value);
        // The range is checked while the number still has 64 bits, so the narrowing to int cannot
        // overflow: 100000 is kept, 0 and 100001 give none.
        return length && *length >= 1 && *length <= 100000 ? Value(int(*length)) : std::nullopt;
    }
};

} // namespace

// A record stays in unless the server says false outright.
RECORD_TABLE(KitchenStation, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(active, LooseNotFalse),
             FIELD(delivery, LooseOptString), FIELD(receives, LooseOptString), FIELD(kdsMarks, LooseOptString),
             FIELD(marks, LooseOptString), FIELD(fireWithOrder, LooseTrue))

RECORD_TABLE(Printer, FIELD(id, LooseKey), FIELD(name, LooseString), FIELD(purpose, LooseOptString),
             FIELD(active, LooseNotFalse), FIELD(stationId, Filled<LooseOptKey>), FIELD(version, LooseSafeWhole),
             FIELD(connection, LooseOptString), FIELD(address, LooseString), FIELD(printLanguage, LooseOptString),
             FIELD(receiptOnSend, LooseTrue), FIELD(agentDeviceId, Filled<LooseOptKey>))

RECORD_TABLE(KitchenPhoneEmployee, FIELD(userId, LooseKey), FIELD(name, LooseString), FIELD(enabled, LooseTrue),
             FIELD(onShift, LooseTrue), FIELD(changedAt, LooseInstant), FIELD(changedByName, LooseString))

RECORD_TABLE(KdsVoiceEvent, FIELD(event, LooseString), FIELD(enabled, LooseTrue), FIELD(textRu, LooseString),
             FIELD(textKk, LooseString), member<&R::placeholders, LooseTexts>("slots"))

RECORD_TABLE(KdsVoice, FIELD(enabled, LooseTrue), FIELD(events, LooseObjects<KdsVoiceEvent>),
             FIELD(maxLength, MaxLength))

QJsonObject kdsVoicePhrasesBody(const QList<KdsVoiceEvent>& events) {
    // Keeps the order of the events; no events give an empty "events" array, not a missing member.
    QJsonArray list;
    for (const KdsVoiceEvent& e : events)
        list.append(QJsonObject{{u"event"_s, e.event},
                                {u"enabled"_s, e.enabled},
                                {u"textRu"_s, e.textRu},
                                {u"textKk"_s, e.textKk}});
    return {{u"events"_s, list}};
}

QJsonObject kdsVoiceSwitchBody(bool enabled) {
    return {{u"enabled"_s, enabled}};
}

// Presence decides, not the value: a switch holding false still sends {"enabled": false}, and the
// events are then ignored.
QJsonObject kdsVoiceBody(const KdsVoiceChange& change) {
    return change.enabled ? kdsVoiceSwitchBody(*change.enabled) : kdsVoicePhrasesBody(change.events);
}
