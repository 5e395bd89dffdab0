/*
 * Keeps presses in a settings store entry per user and posts them to the server in queue order.
 * Edits go through _change, which works on the stored text and then replaces _presses and _sent
 * with the result, so memory follows the store. signedIn has to come first, since it sets the user
 * behind the store key and the api to send with. _flushOnce walks the queue: an accepted press is
 * removed, a refused one stays with its text, and a temporary failure ends the pass. The id of a
 * created document goes into _sent, where a later post finds it through its draft.
 */
#include "state/stock_queue.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "i18n/strings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {
// A missing or null member is none, while a member of another type clears ok. The flag is never
// set back to true, so one flag can collect the result of several calls.
std::optional<QString> optionalText(const QJsonObject& object, const QString& name, bool* ok) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        *ok = false;
    return value.toString();
}

struct Stored {
    QList<StockPress> presses;
    QMap<QString, QString> sent;
};

// A stored queue that cannot be read counts as empty and is overwritten by the next write.
Stored readStored(const std::optional<QString>& text) {
    Stored stored;
    // A user with nothing stored yet is read as an empty object and gets an empty queue.
    const QJsonDocument document = QJsonDocument::fromJson(text.value_or(QStringLiteral("{}")).toUtf8());
    if (!document.isObject())
        return stored;
    const QJsonObject object = document.object();
    // Presses are gathered aside because one unreadable entry discards the whole queue. If the
    // second of three presses has no key, the result holds no presses and no sent ids either.
    QList<StockPress> presses;
    bool all = true;
    for (const QJsonValue& item : object.value(QStringLiteral("presses")).toArray()) {
        const std::optional<StockPress> press = StockPress::fromJson(item);
        if (!press) {
            all = false;
            break;
        }
        presses.append(*press);
    }
    if (!all)
        return stored;
    stored.presses = presses;
    const QJsonObject sent = object.value(QStringLiteral("sent")).toObject();
    for (auto it = sent.begin(); it != sent.end(); ++it)
        if (it.value().isString())
            stored.sent.insert(it.key(), it.value().toString());
    return stored;
}

QString writeStored(const Stored& stored) {
    QJsonArray presses;
    for (const StockPress& press : stored.presses)
        presses.append(press.toJson());
    QJsonObject sent;
    for (auto it = stored.sent.begin(); it != stored.sent.end(); ++it)
        sent.insert(it.key(), it.value());
    return QString::fromUtf8(
        QJsonDocument(QJsonObject{{QStringLiteral("presses"), presses}, {QStringLiteral("sent"), sent}})
            .toJson(QJsonDocument::Compact));
}

// Tells failures that may pass by themselves from real refusals. A 503 or 401 leaves the press
// waiting for a later pass, while a 422 is stored with it as a refusal and ends its waiting.
bool temporary(int status) {
    return status == 401 || status == 408 || status == 429 || status >= 500;
}
} // namespace

std::optional<QString> StockPress::path() const {
    if (kind == QStringLiteral("count"))
        return apiPath(
            {QStringLiteral("inventory-sessions"), sessionId.value_or(QString()), QStringLiteral("counts")});
    if (kind == QStringLiteral("create"))
        return QStringLiteral("/stock-documents");
    // Any remaining kind is treated as a post. One made for a document that is itself still queued
    // has only a draft, so it has no path until _flushOnce fills in documentId.
    if (documentId)
        return apiPath({QStringLiteral("stock-documents"), *documentId, QStringLiteral("post")});
    return std::nullopt;
}

// Optional members are written only when set, which lets fromJson read their absence as none. For
// refusal this decides whether the press still waits after a restart.
QJsonObject StockPress::toJson() const {
    QJsonObject object{{QStringLiteral("id"), id},       {QStringLiteral("kind"), kind},
                       {QStringLiteral("at"), at},       {QStringLiteral("key"), key},
                       {QStringLiteral("first"), first}, {QStringLiteral("body"), body}};
    if (sessionId)
        object.insert(QStringLiteral("sessionId"), *sessionId);
    if (itemId)
        object.insert(QStringLiteral("itemId"), *itemId);
    if (documentId)
        object.insert(QStringLiteral("documentId"), *documentId);
    if (draft)
        object.insert(QStringLiteral("draft"), *draft);
    object.insert(QStringLiteral("view"), view);
    if (refusal)
        object.insert(QStringLiteral("refusal"), *refusal);
    return object;
}

std::optional<StockPress> StockPress::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    for (const char* name : {"id", "kind", "at", "key"})
        if (!o.value(QLatin1String(name)).isString())
            return std::nullopt;
    if (!o.value(QStringLiteral("first")).isObject() || !o.value(QStringLiteral("body")).isObject())
        return std::nullopt;
    StockPress press;
    press.id = o.value(QStringLiteral("id")).toString();
    press.kind = o.value(QStringLiteral("kind")).toString();
    press.at = o.value(QStringLiteral("at")).toString();
    press.key = o.value(QStringLiteral("key")).toString();
    press.first = o.value(QStringLiteral("first")).toObject();
    press.body = o.value(QStringLiteral("body")).toObject();
    // One flag covers all five optional members: a number in any of them rejects the press, and
    // readStored then drops the queue it came from.
    bool ok = true;
    press.sessionId = optionalText(o, QStringLiteral("sessionId"), &ok);
    press.itemId = optionalText(o, QStringLiteral("itemId"), &ok);
    press.documentId = optionalText(o, QStringLiteral("documentId"), &ok);
    press.draft = optionalText(o, QStringLiteral("draft"), &ok);
    press.refusal = optionalText(o, QStringLiteral("refusal"), &ok);
    if (!ok)
        return std::nullopt;
    // Unlike first and body, view is not required: a missing or wrong one becomes an empty object.
    press.view = o.value(QStringLiteral("view")).toObject();
    return press;
}

PressKept::PressKept(StockPress press_) : press(std::move(press_)) {
    // Reads the member, because press_ has already been moved from. The text is built here since
    // what() is noexcept and returns a pointer that must stay valid, for example "PressKept(count
    // 17)" for a count with id 17.
    _text = QString(QStringLiteral("PressKept(") + press.kind + u' ' + press.id + u')').toStdString();
}

StockQueue::StockQueue(std::shared_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent), _store(std::move(store)) {
    // An exception_ptr can only be examined by throwing it again, so the default rethrows to find
    // the type. These three functions can be replaced by the owner of the queue.
    refusalText = [](std::exception_ptr error) -> QString {
        try {
            std::rethrow_exception(error);
        } catch (const ApiException& e) {
            return e.message;
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
            return QString();
        }
    };
    noDocumentText = [] { return QString(); };
    unclearText = [] { return appStrings().unclearAnswer(); };
}

StockQueue::~StockQueue() {
    dispose();
}

QString StockQueue::_storeKey() const {
    return QStringLiteral("stockQueue:") + _userId;
}

int StockQueue::_indexOf(const QString& id) const {
    for (int i = 0; i < _presses.size(); ++i)
        if (_presses[i].id == id)
            return i;
    return -1;
}

bool StockQueue::retrying() const {
    return _timer != nullptr;
}

QCoro::Task<void> StockQueue::signedIn(QString userId, CoreApi* api) {
    // The earlier api is let go first, otherwise its link changes would still start passes here.
    // If that object is already destroyed the QPointer is null and its connection went with it.
    if (_api)
        disconnect(_linkConnection);
    _api = api;
    if (api)
        _linkConnection = connect(api, &CoreApi::linkChanged, this, &StockQueue::_linkChanged);
    _userId = userId;
    // Emptied before the read suspends, so the previous user's presses are not shown under the new
    // user id.
    _presses.clear();
    _sent.clear();
    auto reading = _store->read(_storeKey());
    const std::optional<QString> text = co_await std::move(reading);
    // Another sign-in may have happened during the read. Its user id then differs, and this late
    // answer must not replace that user's queue.
    if (_userId == userId) {
        const Stored stored = readStored(text);
        _presses = stored.presses;
        _sent = stored.sent;
    }
    Q_EMIT changed();
    _schedule();
    // The pass is started but not awaited, so signing in does not wait for the presses to be sent.
    spawn(flush().wait(), QStringLiteral("stock queue"));
}

// Clears only the copy in memory. The stored queue is not touched, and the next signedIn of the
// same user reads it back.
void StockQueue::signedOut() {
    delete _timer;
    _timer = nullptr;
    _presses.clear();
    _sent.clear();
    Q_EMIT changed();
}

// The edit gets the queue as read from the store, not _presses, so it must find its press by id
// and cope with it being gone. The lambda may refer to written and edit because both live in this
// coroutine's frame until the update ends.
QCoro::Task<void> StockQueue::_change(Edit edit) {
    Stored written;
    auto updating =
        _store->update(_storeKey(), [&](const std::optional<QString>& current) -> std::optional<QString> {
            written = readStored(current);
            edit(written.presses, written.sent);
            return writeStored(written);
        });
    co_await std::move(updating);
    _presses = written.presses;
    _sent = written.sent;
}

// Appends at the end, which keeps sending in the order of the presses. Nothing is sent from here:
// the press goes with the next pass, at the latest when the retry timer fires.
QCoro::Task<void> StockQueue::add(StockPress press) {
    auto changing =
        _change([press](QList<StockPress>& presses, QMap<QString, QString>&) { presses.append(press); });
    co_await std::move(changing);
    Q_EMIT changed();
    _schedule();
}

QCoro::Task<void> StockQueue::dismiss(QString pressId) {
    auto changing = _change([pressId](QList<StockPress>& presses, QMap<QString, QString>&) {
        // Only a refused press can be dismissed. A waiting one stays, as it may be on its way to
        // the server at this moment, and an unknown id changes nothing.
        presses.removeIf([&](const StockPress& p) { return p.id == pressId && !p.waiting(); });
    });
    co_await std::move(changing);
    Q_EMIT changed();
    _schedule();
}

std::optional<StockPress> StockQueue::press(const QString& id) const {
    const int at = _indexOf(id);
    return at < 0 ? std::nullopt : std::optional<StockPress>(_presses[at]);
}

// Matches on first, the original content, rather than on body. Refused creates are included, so a
// caller that needs only pending ones has to check waiting().
QList<StockPress> StockQueue::drafts(const QString& warehouseId, const QString& type) const {
    QList<StockPress> out;
    for (const StockPress& p : _presses)
        if (p.kind == QStringLiteral("create") &&
            p.first.value(QStringLiteral("warehouseId")) == warehouseId &&
            p.first.value(QStringLiteral("type")) == type)
            out.append(p);
    return out;
}

QList<StockPress> StockQueue::counts(const QString& sessionId) const {
    QList<StockPress> out;
    for (const StockPress& p : _presses)
        if (p.kind == QStringLiteral("count") && p.sessionId == sessionId)
            out.append(p);
    return out;
}

std::optional<StockPress> StockQueue::postOf(std::optional<QString> documentId,
                                             std::optional<QString> draft) const {
    for (const StockPress& p : _presses) {
        if (p.kind != QStringLiteral("post"))
            continue;
        // A given documentId decides alone and draft is then ignored. With neither given nothing
        // matches. A post whose document id was filled in keeps its draft and can be found by
        // either.
        if (documentId ? p.documentId == documentId : (draft && p.draft == draft))
            return p;
    }
    return std::nullopt;
}

// Stops the timer and the link signal and forgets the api, after which a new pass returns at once.
// The destructor calls it too, and a second call finds only nulls.
void StockQueue::dispose() {
    delete _timer;
    _timer = nullptr;
    if (_api)
        disconnect(_linkConnection);
    _api = nullptr;
}

// Makes the timer exist exactly while some press waits, so it is called after changes of the
// queue. A running timer is left alone: a press added 15 seconds into a 20 second period is tried
// 5 seconds later. A changed retry applies from the next timer on.
void StockQueue::_schedule() {
    const bool anyWaiting =
        std::any_of(_presses.begin(), _presses.end(), [](const StockPress& p) { return p.waiting(); });
    if (anyWaiting && !_timer) {
        _timer = new QTimer(this);
        _timer->setInterval(retry);
        connect(_timer, &QTimer::timeout, this,
                [this] { spawn(flush().wait(), QStringLiteral("stock queue")); });
        _timer->start();
    } else if (!anyWaiting && _timer) {
        delete _timer;
        _timer = nullptr;
    }
}

void StockQueue::_linkChanged() {
    if (_api && _api->link() == TabroLink::online)
        spawn(flush().wait(), QStringLiteral("stock queue"));
}

TabroSharedTask<void> StockQueue::flush() {
    return _running.run([this] { return _flushOnce(); });
}

// Posts the current body under the press's key. If the server answers that the key was used with
// other content, the original content is sent under the same key; other errors go to the caller.
QCoro::Task<QJsonValue> StockQueue::_send(CoreApi* api, StockPress press) {
    const QString path = press.path().value_or(QString());
    std::optional<ApiException> reused;
    // The second post stands after the handler because C++ does not allow co_await inside a catch
    // block.
    try {
        auto sending = api->postDraft(path, press.body, press.key);
        co_return co_await std::move(sending);
    } catch (const ApiException& e) {
        if (e.code != QStringLiteral("IDEMPOTENCY_KEY_REUSED"))
            throw;
        reused = e;
    }
    // The key was used by the first online attempt: what the server holds under it is `first`.
    auto again = api->postDraft(path, press.first, press.key);
    co_return co_await std::move(again);
}

QCoro::Task<void> StockQueue::_flushOnce() {
    // A QPointer, since the api may be destroyed while the pass is suspended in a request.
    const QPointer<CoreApi> api = _api;
    if (!api || !api->session())
        co_return;
    const QString owner = _userId;
    // The loop runs over a copy because _change replaces _presses during the pass. Presses added
    // meanwhile are left to the next pass.
    const QList<StockPress> pass = _presses;
    std::exception_ptr failure;
    for (StockPress press : pass) {
        // After a change of user _presses belongs to somebody else, and sending on would mix two
        // queues.
        if (!api || _userId != owner)
            break;
        // The press may have been dismissed, refused or edited since the copy was taken, so its
        // present state is looked up and used.
        const int at = _indexOf(press.id);
        if (at < 0 || !_presses[at].waiting())
            continue;
        press = _presses[at];
        if (!press.path()) {
            // A post for a document whose create is still queued is passed over, not refused; the
            // presses behind it still get their turn.
            const bool createWaits = std::any_of(_presses.begin(), _presses.end(), [&](const StockPress& p) {
                return press.draft && p.id == *press.draft && p.waiting();
            });
            if (createWaits)
                continue;
            const auto made = press.draft ? _sent.constFind(*press.draft) : _sent.constEnd();
            // The create no longer waits and left no id, for instance because it was refused. The
            // post can never get a path, so it is kept as refused. Any text, even an empty one,
            // ends the waiting, because waiting() only checks that refusal is set.
            if (made == _sent.constEnd()) {
                const QString text = noDocumentText();
                auto refusing =
                    _change([id = press.id, text](QList<StockPress>& presses, QMap<QString, QString>&) {
                        for (StockPress& p : presses)
                            if (p.id == id)
                                p.refusal = text;
                    });
                co_await std::move(refusing);
                continue;
            }
            // Both copies get the id: the local one for the path used just below, the stored one
            // so that a later pass needs no lookup. If create "a" made document "d7", the post
            // with draft "a" now posts to "d7".
            press.documentId = *made;
            // Copied out before the suspension, because made points into _sent, which _change
            // replaces.
            const QString documentId = *made;
            auto filling =
                _change([id = press.id, documentId](QList<StockPress>& presses, QMap<QString, QString>&) {
                    for (StockPress& p : presses)
                        if (p.id == id)
                            p.documentId = documentId;
                });
            co_await std::move(filling);
        }

        // The handlers only note what happened, since co_await is not allowed in them; the queue
        // is edited afterwards.
        QJsonValue answer;
        std::optional<ApiException> refusal;
        bool offline = false;
        bool unclear = false;
        try {
            auto sending = _send(api, press);
            answer = co_await std::move(sending);
        } catch (const OfflineException&) {
            offline = true;
        } catch (const ApiException& e) {
            refusal = e;
            failure = std::current_exception();
        } catch (const FormatException&) {
            // A 2xx answer that is not JSON.
            unclear = true;
            failure = std::current_exception();
        } catch (...) {
            failure = std::current_exception();
        }
        // The press stays waiting and failure is still null, so being offline ends the pass
        // without an error.
        if (offline)
            break;
        if (refusal && temporary(refusal->statusCode)) {
            failure = nullptr; // nothing lost: the next pass starts with this press
            break;
        }
        const bool create = press.kind == QStringLiteral("create");
        const QJsonValue madeId = answer.toObject().value(QStringLiteral("id"));
        if (create && !refusal && !unclear && !failure && !madeId.isString())
            unclear = true; // taken, but without the id of the new document
        // A create with an unclear answer is marked as refused, so the timer does not keep sending
        // it. An unclear answer to another kind ends the pass below with its press still waiting.
        if (refusal || (unclear && create)) {
            const QString text = refusal ? refusalText(failure) : unclearText();
            auto refusing =
                _change([id = press.id, text](QList<StockPress>& presses, QMap<QString, QString>&) {
                    for (StockPress& p : presses)
                        if (p.id == id)
                            p.refusal = text;
                });
            co_await std::move(refusing);
            Q_EMIT changed();
            // The refusal is now recorded with the press, so it must not stop the loop or be
            // thrown at the end.
            failure = nullptr;
            continue;
        }
        // An unexpected error ends the pass with this press still queued and is thrown after the
        // timer is brought up to date.
        if (failure)
            break;
        // Removing the press and recording the new document's id is one stored edit. Split in two,
        // a stop in between could lose the id and leave the posts that name this draft without a
        // document.
        auto removing = _change(
            [id = press.id, create, madeId](QList<StockPress>& presses, QMap<QString, QString>& sent) {
                presses.removeIf([&](const StockPress& p) { return p.id == id; });
                if (create && madeId.isString())
                    sent.insert(id, madeId.toString());
            });
        co_await std::move(removing);
        Q_EMIT changed();
    }
    _schedule();
    Q_EMIT changed();
    if (failure)
        std::rethrow_exception(failure);
}
