#pragma once
// Stock actions made while the server could not be reached ("presses"), kept on the machine
// per user and sent later one at a time, in order: when the link comes back, every retry
// period while any press waits, and on demand. The queue is a journal of its own per user
// beside the preferences: a change appends one line under the journal's lock after taking in
// what other running instances appended, so none loses another's presses, and an add or a
// removal costs the same with a thousand presses queued as with one. One instance at a time
// sends a queue: a pass runs only while it holds the queue's turn. While another instance holds
// the queue's lock past the store's patience (a stopped or frozen copy), a new press waits in
// memory and is stored by the next pass once the lock is free; it is sent only after that.

#include "async/shared_task.h"
#include "store/settings_store.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class CoreApi;
class QTimer;

struct StockPress {
    QString id;
    QString kind; // "create", "post" or "count"
    QString at;
    QString key;
    QJsonObject first;
    QJsonObject body;
    std::optional<QString> sessionId;
    std::optional<QString> itemId;
    std::optional<QString> documentId;
    std::optional<QString> draft;
    QJsonObject view;
    std::optional<QString> refusal;

    bool waiting() const { return !refusal; }
    // A kept count as it was entered: its quantity (a text or a number's digits) and unit code.
    std::optional<QString> viewQty() const;
    QString viewUnit() const;
    // The server path, none for a "post" whose document is not known yet.
    std::optional<QString> path() const;
    QJsonObject toJson() const;
    // None when a required member is missing or of the wrong type.
    static std::optional<StockPress> fromJson(const QJsonValue& value);
};

// Raised by the stock operations after they queued a press instead of sending it.
class PressKept : public std::exception {
public:
    explicit PressKept(StockPress press, bool stored = true);
    StockPress press;
    // False while the press waits in memory for another running instance to let go of the queue.
    bool stored = true;
    const char* what() const noexcept override { return _text.c_str(); }

private:
    std::string _text;
};

class StockQueue : public QObject {
    Q_OBJECT
public:
    explicit StockQueue(std::shared_ptr<SettingsStore> store, QObject* parent = nullptr);
    ~StockQueue() override;

    std::chrono::milliseconds retry{20000};

    QString userId() const { return _userId; }
    // The stored presses, then those waiting in memory to be stored.
    QList<StockPress> presses() const;
    const QMap<QString, QString>& sent() const;

    // The text kept with a refused press; by default the error's own text.
    std::function<QString(std::exception_ptr)> refusalText;
    // The words of the two refusals the queue makes itself; its owner gives them (empty by default).
    // A "post" whose document never reached the server.
    std::function<QString()> noDocumentText;
    // A "create" that the server took without saying which document it made.
    std::function<QString()> unclearText;

    QCoro::Task<void> signedIn(QString userId, CoreApi* api);
    void signedOut();
    // Stores the press and then runs `whenStored`; true once it is stored. While another running
    // instance holds the queue past the store's patience it waits in memory instead (false):
    // each pass tries again to store it and then runs `whenStored`, and sends it only once stored.
    QCoro::Task<bool> add(StockPress press, std::function<QCoro::Task<void>()> whenStored = {});
    // Whether the press waits in memory, not yet stored.
    bool inMemory(const QString& pressId) const;
    // The send pass that runs, or a new one.
    TabroSharedTask<void> flush();
    QCoro::Task<void> dismiss(QString pressId);

    std::optional<StockPress> press(const QString& id) const;
    QList<StockPress> drafts(const QString& warehouseId, const QString& type) const;
    QList<StockPress> counts(const QString& sessionId) const;
    std::optional<StockPress> postOf(std::optional<QString> documentId,
                                     std::optional<QString> draft = std::nullopt) const;

    void dispose();
    bool retrying() const;

Q_SIGNALS:
    void changed();

private:
    struct Book;
    struct Unstored;
    // The records of a change, made from the queue as it is stored at that moment.
    using Edit = std::function<QList<QJsonObject>(const Book& book)>;
    // Brings the book up to what is stored and appends the edit's records, under the lock.
    static QCoro::Task<void> _change(std::shared_ptr<StoreJournal> journal, std::shared_ptr<Book> book,
                                     Edit edit);
    // The same for the signed-in user's queue.
    QCoro::Task<void> _changeNow(Edit edit);
    // A fresh book over the user's journal; what is stored is read by its next change.
    void _bind();
    void _schedule();
    // Stores what waits in memory, in order, as far as the lock lets it.
    QCoro::Task<void> _storeUnstored();
    // What waits in memory for the signed-in user's queue and is not in its book.
    QList<StockPress> _unstoredShown() const;
    QCoro::Task<QJsonValue> _send(CoreApi* api, StockPress press);
    QCoro::Task<void> _flushOnce();
    void _linkChanged();
    QString _storeKey() const;

    std::shared_ptr<SettingsStore> _store;
    QString _userId;
    std::shared_ptr<Book> _book;
    std::shared_ptr<StoreJournal> _journal;
    QPointer<CoreApi> _api;
    QMetaObject::Connection _linkConnection;
    QTimer* _timer = nullptr;
    TabroSingleFlight<void> _running;
    QList<std::shared_ptr<Unstored>> _unstored;
};
