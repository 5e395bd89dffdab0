#pragma once
// The branch's kitchen as its settings blocks see it: the kitchen stations (GET /kds/stations),
// the printers (GET /printers, also the equipment page's) and the employees who may use the kitchen phone.
// Read once where the answer comes in; a member of another type reads as absent, codes stay as they came.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct KitchenStation {
    // A text, or a whole number's digits; "" for anything else.
    QString id;
    QString name;
    // Only a JSON false takes a station out.
    bool active = true;
    // "SCREEN" or "PRINT" (or a code of a newer server); none when the server left it out.
    std::optional<QString> delivery;
    std::optional<QString> receives;
    // The station's own marks mode; none while it follows the branch.
    std::optional<QString> kdsMarks;
    // The marks mode in force for the station.
    std::optional<QString> marks;
    bool fireWithOrder = false;

    RECORD_FIELDS(KitchenStation)
    bool operator==(const KitchenStation&) const = default;
};

struct Printer {
    QString id;
    QString name;
    std::optional<QString> purpose;
    // Only a JSON false takes a printer out.
    bool active = true;
    // None for a printer that serves every station (an empty text too).
    std::optional<QString> stationId;
    // The record's version, sent back as the precondition of a change; none when no whole number.
    std::optional<qint64> version;
    // "NETWORK", "USB", "FILE" or a code of a newer server as it came; none when left out.
    std::optional<QString> connection;
    QString address;
    // "RU", "KK", "GUEST" or another code as it came; none when left out.
    std::optional<QString> printLanguage;
    // Only a JSON true prints the receipt when the order goes to the kitchen.
    bool receiptOnSend = false;
    // None: any print agent of the branch (an empty text too).
    std::optional<QString> agentDeviceId;

    RECORD_FIELDS(Printer)
    bool operator==(const Printer&) const = default;
};

struct KitchenPhoneEmployee {
    QString userId;
    QString name;
    bool enabled = false;
    bool onShift = false;
    // The last switch, none when it was never switched (or the time is no instant).
    std::optional<QDateTime> changedAt;
    QString changedByName;

    RECORD_FIELDS(KitchenPhoneEmployee)
    bool operator==(const KitchenPhoneEmployee&) const = default;
};

// One spoken event of the kitchen screens' voice.
struct KdsVoiceEvent {
    // The event's code as it came.
    QString event;
    bool enabled = false;
    QString textRu;
    QString textKk;
    // The placeholders its phrases may hold; entries that are no text left out.
    QStringList placeholders;

    RECORD_FIELDS(KdsVoiceEvent)
    bool operator==(const KdsVoiceEvent&) const = default;
};

// The voice of the branch's kitchen screens (GET/PUT /restaurants/{id}/kds-voice).
struct KdsVoice {
    bool enabled = false;
    // The longest phrase, 1 to 100000; none for anything else.
    std::optional<int> maxLength;
    // In the server's order; entries that are no object left out.
    QList<KdsVoiceEvent> events;

    RECORD_FIELDS(KdsVoice)
    bool operator==(const KdsVoice&) const = default;
};

// What a save of the voice sends: the main switch alone, or else every event's switch and
// both texts.
struct KdsVoiceChange {
    std::optional<bool> enabled;
    QList<KdsVoiceEvent> events;
};

// The phrases sent back, each event with its switch and both texts.
QJsonObject kdsVoicePhrasesBody(const QList<KdsVoiceEvent>& events);
// The main switch alone.
QJsonObject kdsVoiceSwitchBody(bool enabled);
QJsonObject kdsVoiceBody(const KdsVoiceChange& change);
