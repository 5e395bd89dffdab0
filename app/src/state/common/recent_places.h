#pragma once
// The last places the user opened (sections and pages, stock documents, things found by
// search), newest first, kept on this machine per company and user.

#include "async/screen_calls.h"
#include "store/settings_store.h"

#include <QList>
#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <memory>
#include <optional>

struct RecentEntry {
    QString section;
    std::optional<QString> page;
    std::optional<QString> documentId;
    std::optional<QString> type;
    std::optional<QString> number;
    std::optional<QString> focus;
    std::optional<QString> focusId;
    std::optional<QString> name;

    bool operator==(const RecentEntry& other) const = default;
};

class RecentPlaces : public QObject {
    Q_OBJECT
public:
    static constexpr int kept = 10;

    explicit RecentPlaces(std::shared_ptr<SettingsStore> store, QObject* parent = nullptr);

    const QList<RecentEntry>& entries() const { return _entries; }
    const std::optional<QString>& storageKey() const { return _storageKey; }

    void visit(QString section, std::optional<QString> page);
    void document(QString documentId, QString type, QString number);
    void thing(QString section, std::optional<QString> page, QString focus, QString focusId, QString name);
    // Loads the list of this company and user; without both, the list lives in memory only.
    QCoro::Task<void> signedIn(std::optional<QString> companyId, std::optional<QString> userId);

Q_SIGNALS:
    void changed();

private:
    void _add(RecentEntry entry);

    std::shared_ptr<SettingsStore> _store;
    std::optional<QString> _storageKey;
    QList<RecentEntry> _entries;
    TabroScreenCalls _loads; // each sign-in's read of its list; the newest wins
};
