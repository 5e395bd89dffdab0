#include "state/settings/kitchen_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A record stays in unless the server says false outright.
bool notOff(const QJsonObject& json, QLatin1StringView key) {
    const QJsonValue value = json.value(key);
    return !value.isBool() || value.toBool();
}

} // namespace

KitchenStation KitchenStation::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .active = notOff(json, "active"_L1),
            .delivery = looseOptString(json, "delivery"_L1),
            .receives = looseOptString(json, "receives"_L1),
            .kdsMarks = looseOptString(json, "kdsMarks"_L1),
            .marks = looseOptString(json, "marks"_L1),
            .fireWithOrder = looseTrue(json.value("fireWithOrder"_L1))};
}

Printer Printer::fromJson(const QJsonObject& json) {
    return {.id = looseKey(json.value("id"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .purpose = looseOptString(json, "purpose"_L1),
            .active = notOff(json, "active"_L1),
            .stationId = looseFilled(looseKey(json.value("stationId"_L1))),
            .version = looseWhole(json.value("version"_L1)),
            .connection = looseOptString(json, "connection"_L1),
            .address = looseString(json, "address"_L1),
            .printLanguage = looseOptString(json, "printLanguage"_L1),
            .receiptOnSend = looseTrue(json.value("receiptOnSend"_L1)),
            .agentDeviceId = looseFilled(looseKey(json.value("agentDeviceId"_L1)))};
}

KitchenPhoneEmployee KitchenPhoneEmployee::fromJson(const QJsonObject& json) {
    return {.userId = looseKey(json.value("userId"_L1)).value_or(QString()),
            .name = looseString(json, "name"_L1),
            .enabled = looseTrue(json.value("enabled"_L1)),
            .onShift = looseTrue(json.value("onShift"_L1)),
            .changedAt = looseInstant(json.value("changedAt"_L1)),
            .changedByName = looseString(json, "changedByName"_L1)};
}

KdsVoiceEvent KdsVoiceEvent::fromJson(const QJsonObject& json) {
    return {.event = looseString(json, "event"_L1),
            .enabled = looseTrue(json.value("enabled"_L1)),
            .textRu = looseString(json, "textRu"_L1),
            .textKk = looseString(json, "textKk"_L1),
            .placeholders = looseTexts(json.value("slots"_L1))};
}

KdsVoice KdsVoice::fromJson(const QJsonObject& json) {
    KdsVoice voice{.enabled = looseTrue(json.value("enabled"_L1)),
                   .events = looseObjects(json.value("events"_L1), &KdsVoiceEvent::fromJson)};
    if (const std::optional<qint64> length = jsonWhole(json.value("maxLength"_L1));
        length && *length >= 1 && *length <= 100000)
        voice.maxLength = int(*length);
    return voice;
}

QJsonObject kdsVoicePhrasesBody(const QList<KdsVoiceEvent>& events) {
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
