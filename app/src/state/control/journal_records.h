#pragma once
// The journal's answers read once: entries, pages of them, the dictionary, saved templates,
// activity counts, the integrity check and the importance of event types. A text member of
// another type reads as empty; an id the server sent as a whole number reads as its digits.

#include "state/common/record_info.h"
#include "state/staff/roles_api.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// A code object ("section", "result" ...): its code and the name in the user's language.
struct JournalCode {
    QString code;
    QString name;

    bool operator==(const JournalCode&) const = default;
    RECORD_FIELDS(JournalCode)
};

// The acting person; no id for the system itself.
struct JournalActor {
    std::optional<QString> id;
    QString name;

    bool operator==(const JournalActor&) const = default;
    RECORD_FIELDS(JournalActor)
};

// The object an event concerns; `number` may be empty.
struct JournalObjectRef {
    QString type;
    QString id;
    QString name;
    QString number;

    bool operator==(const JournalObjectRef&) const = default;
    RECORD_FIELDS(JournalObjectRef)
};

// Each member only when the server sent it as text.
struct JournalDevice {
    std::optional<QString> name;
    std::optional<QString> station;
    std::optional<QString> address;
    std::optional<QString> signedInAt;

    bool operator==(const JournalDevice&) const = default;
    RECORD_FIELDS(JournalDevice)
};

// A changed field: its caption and both values as display texts (empty: none).
struct JournalChange {
    QString name;
    QString before;
    QString after;

    bool operator==(const JournalChange&) const = default;
    RECORD_FIELDS(JournalChange)
};

struct JournalEntry {
    QString id;
    QString source;
    // Display texts of the moment in the branch's zone, as the server prepared them.
    QString date;
    QString time;
    // The moment as the server wrote it, for those that place it in a zone themselves; texts only.
    std::optional<QString> occurredAt;
    JournalActor actor;
    QStringList roles;
    // None: the event concerns the whole network.
    std::optional<QString> restaurantName;
    JournalCode section;
    JournalCode eventType;
    // Codes kept as they came; only "ERROR" and "REJECTED" mean anything but success.
    JournalCode result;
    JournalCode origin;
    std::optional<JournalCode> importance;
    QString description;
    QString reason;
    JournalObjectRef object;
    std::optional<JournalDevice> device;
    QString service;
    QList<JournalChange> changes;
    int otherChanges = 0;
    int related = 0;
    std::optional<QString> correlationId;
    QString orderId;

    bool operator==(const JournalEntry&) const = default;
    bool high() const { return importance && importance->code == u"HIGH"; }
    RECORD_FIELDS(JournalEntry)
};
// Only Qt values and optionals of them: a feed of thousands grows its list by moving the block,
// not each entry, when a further page comes.
Q_DECLARE_TYPEINFO(JournalEntry, Q_RELOCATABLE_TYPE);

// An answer's entries, each read into its record when first asked for and kept: a history of
// thousands shows its first rows without reading every entry first. Copies share the reads.
class JournalEntries {
public:
    JournalEntries() = default;
    explicit JournalEntries(QList<QJsonObject> items);
    qsizetype size() const { return _d ? _d->items.size() : 0; }
    bool isEmpty() const { return size() == 0; }
    const JournalEntry& at(qsizetype i) const;
    QList<JournalEntry> toList() const;

private:
    struct Data {
        QList<QJsonObject> items;
        std::vector<std::optional<JournalEntry>> read;
    };
    std::shared_ptr<Data> _d;
};

// A page of entries, newest first, and the cursor of the next (none: the last).
struct JournalEntryPage {
    QList<JournalEntry> items;
    std::optional<QString> nextCursor;

    bool operator==(const JournalEntryPage&) const = default;
    RECORD_FIELDS(JournalEntryPage)
};

// The dictionary in the user's language.
struct JournalWords {
    QStringList areas;
    QList<JournalCode> sections;
    QList<JournalCode> eventTypes;
    QList<JournalCode> results;
    QList<JournalCode> origins;
    QList<JournalCode> importances;
    QList<JournalCode> devices;
    QList<JournalCode> metrics;
    QList<RoleRecord> roles;
    // Only a true value shows the integrity and importance tabs.
    bool canVerify = false;
    bool canSetImportance = false;

    bool operator==(const JournalWords&) const = default;
    RECORD_FIELDS(JournalWords)
};

// What a saved template narrows to; only what is set is written.
struct JournalViewFilters {
    std::optional<QString> section;
    std::optional<QString> eventType;
    std::optional<QString> userId;
    std::optional<QString> roleCode;
    std::optional<QString> result;
    std::optional<QString> origin;
    bool errorsOnly = false;
    std::optional<QString> importance;
    std::optional<QString> device;
    std::optional<QString> q;

    bool operator==(const JournalViewFilters&) const = default;
    // Values that are not text are left out: this program only ever stores text there.
    RECORD_FIELDS(JournalViewFilters)
    // The "filters" object sent: errorsOnly only when true, an empty search left out.
    QJsonObject toJson() const;
};

struct JournalView {
    QString id;
    QString name;
    JournalViewFilters filters;

    bool operator==(const JournalView&) const = default;
    RECORD_FIELDS(JournalView)
};

// A count of the activity: the text as sent ("0" when missing), its whole part (0 for none or
// out of range) and whether it is above 0.
struct JournalCount {
    QString sent = QStringLiteral("0");
    qint64 whole = 0;
    bool positive = false;

    bool operator==(const JournalCount&) const = default;
    static JournalCount fromJson(const QJsonValue& value);
};

struct JournalActivityRow {
    JournalActor actor;
    QHash<QString, JournalCount> counts;

    bool operator==(const JournalActivityRow&) const = default;
    JournalCount count(const QString& metric) const { return counts.value(metric); }
    RECORD_FIELDS(JournalActivityRow)
};

struct JournalActivity {
    QList<JournalCode> metrics;
    QList<JournalActivityRow> rows;
    QHash<QString, JournalCount> totals;

    bool operator==(const JournalActivity&) const = default;
    RECORD_FIELDS(JournalActivity)
};

struct JournalIntegrity {
    // The last check's date and time as text; none when never checked.
    std::optional<QString> checkedAt;
    // None: never checked.
    std::optional<bool> ok;
    std::optional<qint64> checked;
    QString problem;
    std::optional<qint64> brokenSeq;
    std::optional<JournalEntry> brokenEntry;
    std::optional<QString> since;

    bool operator==(const JournalIntegrity&) const = default;
    RECORD_FIELDS(JournalIntegrity)
};

// An event type and the level it is recorded at.
struct JournalImportanceItem {
    QString action;
    QString name;
    QString sectionName;
    JournalCode importance;
    // Set by the network rather than the default.
    bool own = false;
    JournalCode defaultImportance;

    bool operator==(const JournalImportanceItem&) const = default;
    RECORD_FIELDS(JournalImportanceItem)
};
