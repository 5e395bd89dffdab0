/*
 * Keeps the recent entries in memory and mirrors them as compact JSON text in the settings store.
 * The public calls that record a place fill a RecentEntry and pass it to _add, which puts it
 * first, drops its older twin, signals and starts a write. signedIn sets the storage key and
 * replaces the list with the stored one; while there is no key, nothing is written.
 */
#include "state/common/recent_places.h"

#include "async/spawn.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <stdexcept>

namespace {

struct Field {
    const char* key;
    std::optional<QString> RecentEntry::*member;
};

// Writing and reading both go by this table, so the two cannot drift apart. Stored lists carry
// these keys: with one renamed, readStored would pass over the old key and leave the member none.
const Field kFields[] = {
    {"page", &RecentEntry::page},   {"documentId", &RecentEntry::documentId},
    {"type", &RecentEntry::type},   {"number", &RecentEntry::number},
    {"focus", &RecentEntry::focus}, {"focusId", &RecentEntry::focusId},
    {"name", &RecentEntry::name},
};

QString storedForm(const QList<RecentEntry>& entries) {
    QJsonArray list;
    for (const RecentEntry& entry : entries) {
        QJsonObject item{{QStringLiteral("section"), entry.section}};
        for (const Field& field : kFields) {
            if (const auto& value = entry.*field.member)
                item.insert(QLatin1String(field.key), *value);
        }
        list.append(item);
    }
    return QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact));
}

// Throws on anything but a list of well-formed items; skips items that name no section.
QList<RecentEntry> readStored(const QString& text) {
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        throw std::runtime_error("recent places: not a list");
    QList<RecentEntry> entries;
    for (const QJsonValue& item : doc.array()) {
        if (!item.isObject())
            continue;
        const QJsonObject json = item.toObject();
        const QJsonValue section = json.value(QStringLiteral("section"));
        if (!section.isString())
            continue;
        RecentEntry entry;
        entry.section = section.toString();
        for (const Field& field : kFields) {
            // Absent and null both leave the member none, while a number such as 5 under "number"
            // throws and costs the whole list, not just this item.
            const QJsonValue value = json.value(QLatin1String(field.key));
            if (value.isString())
                entry.*field.member = value.toString();
            else if (!value.isUndefined() && !value.isNull())
                throw std::runtime_error("recent places: a value of the wrong kind");
        }
        entries.append(entry);
    }
    return entries;
}

} // namespace

RecentPlaces::RecentPlaces(std::shared_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent), _store(std::move(store)) {}

void RecentPlaces::visit(QString section, std::optional<QString> page) {
    RecentEntry entry;
    entry.section = std::move(section);
    entry.page = std::move(page);
    _add(std::move(entry));
}

void RecentPlaces::document(QString documentId, QString type, QString number) {
    RecentEntry entry;
    entry.section = QStringLiteral("stock");
    entry.documentId = std::move(documentId);
    entry.type = std::move(type);
    entry.number = std::move(number);
    _add(std::move(entry));
}

void RecentPlaces::thing(QString section, std::optional<QString> page, QString focus, QString focusId,
                         QString name) {
    RecentEntry entry;
    entry.section = std::move(section);
    entry.page = std::move(page);
    entry.focus = std::move(focus);
    entry.focusId = std::move(focusId);
    entry.name = std::move(name);
    _add(std::move(entry));
}

void RecentPlaces::_add(RecentEntry entry) {
    QList<RecentEntry> next;
    next.append(entry);
    for (const RecentEntry& old : std::as_const(_entries)) {
        // Type, number, focus and name are not compared, so a document opened again under a new
        // number replaces its old entry and moves to the front.
        const bool same = old.page == entry.page && old.documentId == entry.documentId &&
                          old.section == entry.section && old.focusId == entry.focusId;
        if (!same)
            next.append(old);
    }
    // A new place on a full list makes eleven, and the oldest falls off; a repeated one stays at
    // ten, since its twin was left out above.
    if (next.size() > kept)
        next.resize(kept);
    _entries = next;
    Q_EMIT changed();
    if (_storageKey) {
        spawn(_store->write(*_storageKey, storedForm(_entries)), QStringLiteral("recent places write"));
    }
}

QCoro::Task<void> RecentPlaces::signedIn(std::optional<QString> companyId, std::optional<QString> userId) {
    const TabroCallTicket load = _loads.begin(QStringLiteral("list"));
    // Company "c1" and user "u2" give "business.recent.c1.u2"; with either id missing there is no
    // key.
    _storageKey = companyId && userId ? std::optional<QString>(QStringLiteral("business.recent.") +
                                                               *companyId + QLatin1Char('.') + *userId)
                                      : std::nullopt;
    // Emptied before the read is awaited, so that the previous user's places are neither shown nor
    // written under the new key meanwhile.
    _entries.clear();
    if (_storageKey) {
        const std::shared_ptr<SettingsStore> store = _store;
        auto listRead = store->read(*_storageKey);
        const std::optional<QString> stored = co_await std::move(listRead);
        // A newer sign-in started while this one read: its list wins.
        if (!load.newest())
            co_return;
        if (stored) {
            try {
                _entries = readStored(*stored);
            } catch (const std::runtime_error&) {
                // A stored text that cannot be read counts as an empty list, and the next _add
                // writes over it.
                _entries.clear();
            }
        }
    }
    Q_EMIT changed();
}

#include "moc_recent_places.cpp"
