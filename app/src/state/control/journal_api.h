#pragma once
// Journal calls: the network's audit log read, exported, checked and tuned, and who may read
// which part of it. The program never writes the log itself.

#include "api/api_paths.h"
#include "state/common/business_controller.h"
#include "state/control/journal_records.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>

#include <QCoro/QCoroTask>

#include <optional>

// What the list, the export and the activity ask for; every field is left out unless set.
struct JournalQuery {
    std::optional<QString> from{};
    std::optional<QString> to{};
    std::optional<QString> restaurantId{};
    std::optional<QString> cityId{};
    std::optional<QString> userId{};
    std::optional<QString> roleCode{};
    std::optional<QString> section{};
    std::optional<QString> eventType{};
    std::optional<QString> result{};
    std::optional<QString> origin{};
    bool errorsOnly = false;
    std::optional<qint64> orderNo{};
    std::optional<qint64> tillSessionNo{};
    std::optional<qint64> cashOperationNo{};
    std::optional<QString> correlationId{};
    std::optional<QString> metric{};
    std::optional<QString> q{};
    std::optional<QString> importance{};
    std::optional<QString> device{};

    // The parameters in their fixed order; the search text trimmed, and left out when blank.
    ApiQuery parameters() const;
};

// Calls are thin: each hands the controller to a static coroutine, so a temporary group may
// end while its call runs.
class JournalApi {
public:
    explicit JournalApi(BusinessController& controller) : _c(controller) {}

    // The user reads at least one of the five areas.
    static bool canSeeJournal(const BusinessController& c);
    // "ORDERS", "FINANCE", "TILL", "SETTINGS" or "SYSTEM"; any other code is read by nobody.
    static bool readsJournalArea(const BusinessController& c, const QString& area);
    static bool canOpenOrder(const BusinessController& c);

    // A page of 50, newest first.
    QCoro::Task<JournalEntryPage> journalPage(JournalQuery query, std::optional<QString> cursor = std::nullopt) {
        return _journalPage(_c, std::move(query), std::move(cursor));
    }
    // The server's spreadsheet of the query.
    QCoro::Task<QByteArray> journalExcel(JournalQuery query) { return _journalExcel(_c, std::move(query)); }
    QCoro::Task<QList<JournalView>> journalViews() { return _journalViews(_c); }
    QCoro::Task<JournalView> saveJournalView(QString name, JournalViewFilters filters) {
        return _saveJournalView(_c, std::move(name), std::move(filters));
    }
    QCoro::Task<void> deleteJournalView(QString id) { return _deleteJournalView(_c, std::move(id)); }
    QCoro::Task<JournalActivity> journalActivity(JournalQuery query) {
        return _journalActivity(_c, std::move(query));
    }
    QCoro::Task<JournalIntegrity> journalIntegrity() { return _journalIntegrity(_c); }
    // Recorded once: a check repeated after a lost answer keeps its key.
    QCoro::Task<JournalIntegrity> checkJournalIntegrity() { return _checkJournalIntegrity(_c); }
    QCoro::Task<JournalWords> journalDictionary() { return _journalDictionary(_c); }
    QCoro::Task<QList<JournalImportanceItem>> journalImportance() { return _journalImportance(_c); }
    // None sets the type back to its default level.
    QCoro::Task<JournalImportanceItem> setJournalImportance(QString eventType, std::optional<QString> importance) {
        return _setJournalImportance(_c, std::move(eventType), std::move(importance));
    }
    // One object's history, oldest first.
    QCoro::Task<JournalEntries> journalObject(QString type, QString id) {
        return _journalObject(_c, std::move(type), std::move(id));
    }
    QCoro::Task<QList<JournalEntry>> journalOrder(QString orderId) {
        return _journalOrder(_c, std::move(orderId));
    }
    QCoro::Task<JournalEntry> journalEntry(QString source, QString id) {
        return _journalEntry(_c, std::move(source), std::move(id));
    }

private:
    static QCoro::Task<JournalEntryPage> _journalPage(BusinessController& c, JournalQuery query,
                                                 std::optional<QString> cursor);
    static QCoro::Task<QByteArray> _journalExcel(BusinessController& c, JournalQuery query);
    static QCoro::Task<QList<JournalView>> _journalViews(BusinessController& c);
    static QCoro::Task<JournalView> _saveJournalView(BusinessController& c, QString name,
                                                     JournalViewFilters filters);
    static QCoro::Task<void> _deleteJournalView(BusinessController& c, QString id);
    static QCoro::Task<JournalActivity> _journalActivity(BusinessController& c, JournalQuery query);
    static QCoro::Task<JournalIntegrity> _journalIntegrity(BusinessController& c);
    static QCoro::Task<JournalIntegrity> _checkJournalIntegrity(BusinessController& c);
    static QCoro::Task<JournalWords> _journalDictionary(BusinessController& c);
    static QCoro::Task<QList<JournalImportanceItem>> _journalImportance(BusinessController& c);
    static QCoro::Task<JournalImportanceItem> _setJournalImportance(BusinessController& c, QString eventType,
                                                          std::optional<QString> importance);
    static QCoro::Task<JournalEntries> _journalObject(BusinessController& c, QString type, QString id);
    static QCoro::Task<QList<JournalEntry>> _journalOrder(BusinessController& c, QString orderId);
    static QCoro::Task<JournalEntry> _journalEntry(BusinessController& c, QString source, QString id);
    BusinessController& _c;
};
