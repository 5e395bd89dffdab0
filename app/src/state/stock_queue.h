#pragma once
// Stock actions made while the server could not be reached ("presses"), kept on the machine
// per user and sent later one at a time, in order: when the link comes back, every retry
// period while any press waits, and on demand. Every change of the stored queue is read,
// made and written in one locked step, so two running instances never lose each other's presses.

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
    // The server path, none for a "post" whose document is not known yet.
    std::optional<QString> path() const;
    QJsonObject toJson() const;
    // None when a required member is missing or of the wrong type.
    static std::optional<StockPress> fromJson(const QJsonValue& value);
};

// Raised by the stock operations after they queued a press instead of sending it.
class PressKept : public std::exception {
public:
    explicit PressKept(StockPress press);
    StockPress press;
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
    const QList<StockPress>& presses() const { return _presses; }
    const QMap<QString, QString>& sent() const { return _sent; }

    // The text kept with a refused press; by default the error's own text.
    std::function<QString(std::exception_ptr)> refusalText;
    // A "post" whose document never reached the server.
    std::function<QString()> noDocumentText;
    // A "create" that the server took without saying which document it made.
    std::function<QString()> unclearText;

    QCoro::Task<void> signedIn(QString userId, CoreApi* api);
    void signedOut();
    QCoro::Task<void> add(StockPress press);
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
    using Edit = std::function<void(QList<StockPress>& presses, QMap<QString, QString>& sent)>;
    // Reads the stored queue, applies the edit, writes it back and takes it as the queue.
    QCoro::Task<void> _change(Edit edit);
    void _schedule();
    QCoro::Task<QJsonValue> _send(CoreApi* api, StockPress press);
    QCoro::Task<void> _flushOnce();
    void _linkChanged();
    QString _storeKey() const;
    int _indexOf(const QString& id) const;

    std::shared_ptr<SettingsStore> _store;
    QString _userId;
    QList<StockPress> _presses;
    QMap<QString, QString> _sent;
    QPointer<CoreApi> _api;
    QMetaObject::Connection _linkConnection;
    QTimer* _timer = nullptr;
    TabroSingleFlight<void> _running;
};
