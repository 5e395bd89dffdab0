/*
 * Keeps counts, document creations and postings in a journal per user and sends them to the server
 * in queue order, each under its own key. add() stores a press, or holds it in memory while
 * another instance has the store; a pass of flush() stores those first, takes the journal's turn
 * and then sends. A press the server took leaves the queue, while a refused one stays with its
 * refusal text until dismiss(). Being offline or getting a temporary status ends the pass, and the
 * timer or the link's return starts another. Changes are written as records that Book applies, and
 * the same records rebuild the queue when it is read.
 */
#include "state/stock/stock_queue.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "state/common/loose_fields.h"
#include "store/store_failure.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTimer>

namespace {
// Absent and null both read as none. A value of another type clears ok, which is not set back to
// true here, so one flag can gather several reads and the caller must check it before using the
// results.
std::optional<QString> optionalText(const QJsonObject& object, const QString& name, bool* ok) {
    const QJsonValue value = object.value(name);
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        *ok = false;
    return value.toString();
}

// These names are part of the stored format: with one of them changed, records already in a
// journal would no longer be understood.
const QString addField = QStringLiteral("add");
const QString setField = QStringLiteral("set");
const QString removeField = QStringLiteral("remove");
const QString sentField = QStringLiteral("sent");

QJsonObject added(const StockPress& press) {
    return {{addField, press.toJson()}};
}

QJsonObject replaced(const StockPress& press) {
    return {{setField, press.toJson()}};
}

// A press the server took leaves the queue; a "create" also leaves the id of the document it
// made, in the same line, so a kill cannot keep one without the other.
QJsonObject removed(const QString& id, const QJsonValue& madeId = {}) {
    // For a creation "c1" that made document "d7" the line is {"remove": "c1", "sent": {"c1":
    // "d7"}}. Without a text id only the removal is written.
    QJsonObject record{{removeField, id}};
    if (madeId.isString())
        record.insert(sentField, QJsonObject{{id, madeId}});
    return record;
}

// Statuses that may pass without any change to the press: no valid session, a timeout, too many
// requests or a server error. Others, such as 409 or 422, are final and are stored on the press as
// its refusal.
bool temporary(int status) {
    return status == 401 || status == 408 || status == 429 || status >= 500;
}
} // namespace

// The saved view may hold the quantity as a number or as a text; both come out as text.
std::optional<QString> StockPress::viewQty() const {
    return looseOptText(view.value(QStringLiteral("qty")));
}

QString StockPress::viewUnit() const {
    return view.value(QStringLiteral("unit")).toString();
}

// A posting made from a creation still in the queue has no document id and so no path.
// _flushOnce() takes the missing path as the sign to look the id up among the made documents.
std::optional<QString> StockPress::path() const {
    if (kind == QStringLiteral("count"))
        return apiPath(
            {QStringLiteral("inventory-sessions"), sessionId.value_or(QString()), QStringLiteral("counts")});
    if (kind == QStringLiteral("create"))
        return QStringLiteral("/stock-documents");
    if (documentId)
        return apiPath({QStringLiteral("stock-documents"), *documentId, QStringLiteral("post")});
    return std::nullopt;
}

// Optional members are left out when none, and fromJson() reads a missing one back as none, so a
// press survives the round trip through the journal.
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

// Gives a press only when its required texts and both bodies have the right types, so a damaged
// record is passed over instead of being sent half read.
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
    bool ok = true;
    press.sessionId = optionalText(o, QStringLiteral("sessionId"), &ok);
    press.itemId = optionalText(o, QStringLiteral("itemId"), &ok);
    press.documentId = optionalText(o, QStringLiteral("documentId"), &ok);
    press.draft = optionalText(o, QStringLiteral("draft"), &ok);
    press.refusal = optionalText(o, QStringLiteral("refusal"), &ok);
    // One optional member of a wrong type discards the whole press: a "documentId" of 7 is not
    // taken for an empty id.
    if (!ok)
        return std::nullopt;
    // The view is display data, so a missing or mistyped one becomes an empty object and does not
    // cost the press.
    press.view = o.value(QStringLiteral("view")).toObject();
    return press;
}

// Records: {"add": press}, {"set": press} (the press of that id as it is now),
// {"remove": id} and {"sent": {create press id: document id}}, which a line may combine.
struct StockQueue::Book : JournalState {
    QList<StockPress> presses;
    // From a creation's press id to the id of the document it made. Entries outlive their presses,
    // because a posting sent later still finds its document here.
    QMap<QString, QString> sent;

    int indexOf(const QString& id) const {
        for (int i = 0; i < presses.size(); ++i)
            if (presses[i].id == id)
                return i;
        return -1;
    }

    void clear() override {
        presses.clear();
        sent.clear();
    }

    // Takes the parts of a line in the order remove, add, set, sent. Repeating a record does no
    // harm: removing an unknown id does nothing, adding a known id does not double it, and setting
    // an unknown id does not bring a removed press back.
    void apply(const QJsonObject& record) override {
        const QJsonValue gone = record.value(removeField);
        if (gone.isString()) {
            const int at = indexOf(gone.toString());
            if (at >= 0)
                presses.removeAt(at);
        }
        // A line without this field gives an undefined value, which fromJson() answers with none,
        // so no separate check for the field is needed.
        if (const std::optional<StockPress> press = StockPress::fromJson(record.value(addField));
            press && indexOf(press->id) < 0)
            presses.append(*press);
        if (const std::optional<StockPress> press = StockPress::fromJson(record.value(setField))) {
            const int at = indexOf(press->id);
            if (at >= 0)
                presses[at] = *press;
        }
        const QJsonObject made = record.value(sentField).toObject();
        for (auto it = made.begin(); it != made.end(); ++it)
            if (it.value().isString())
                sent.insert(it.key(), it.value().toString());
    }

    // The records that rebuild this state from an empty book: one "add" per press, in queue order,
    // then the made ids in a single line. Refusals and filled document ids are inside the press
    // itself, so no "set" is needed.
    QList<QJsonObject> snapshot() const override {
        QList<QJsonObject> records;
        for (const StockPress& press : presses)
            records.append(added(press));
        if (!sent.isEmpty()) {
            QJsonObject made;
            for (auto it = sent.begin(); it != sent.end(); ++it)
                made.insert(it.key(), it.value());
            records.append(QJsonObject{{sentField, made}});
        }
        return records;
    }

    // Earlier versions kept {"presses": [...], "sent": {...}} in one preference; reading it
    // ends at the first press that cannot be read, and what was not read yet stays empty.
    QList<QJsonObject> adopt(const QString& stored) const override {
        // A text that is not a JSON object reads as an empty one and yields no records.
        const QJsonObject object = QJsonDocument::fromJson(stored.toUtf8()).object();
        Book book;
        for (const QJsonValue& item : object.value(QStringLiteral("presses")).toArray()) {
            const std::optional<StockPress> press = StockPress::fromJson(item);
            if (!press)
                return {};
            book.presses.append(*press);
        }
        const QJsonObject made = object.value(sentField).toObject();
        for (auto it = made.begin(); it != made.end(); ++it)
            if (it.value().isString())
                book.sent.insert(it.key(), it.value().toString());
        return book.snapshot();
    }
};

// A press that waits in memory while another instance holds the queue's lock, with what was
// given to run once it is stored.
struct StockQueue::Unstored {
    // The press keeps the user, journal and book it was made for. After another sign-in the
    // queue's own members point elsewhere, yet the press must still land in the journal of its
    // user.
    QString userId;
    std::shared_ptr<StoreJournal> journal;
    std::shared_ptr<Book> book;
    StockPress press;
    std::function<QCoro::Task<void>()> whenStored;
    bool stored = false; // stored; only `whenStored` is left to run
};

PressKept::PressKept(StockPress press_, bool stored_) : press(std::move(press_)), stored(stored_) {
    _text = QString(QStringLiteral("PressKept(") + press.kind + u' ' + press.id + u')').toStdString();
}

StockQueue::StockQueue(std::shared_ptr<SettingsStore> store, QObject* parent)
    : QObject(parent), _store(std::move(store)), _book(std::make_shared<Book>()) {
    // The handler for ApiException stands first, so a refusal shows the message it carries. An
    // exception of a type outside std::exception gives an empty text.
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
    unclearText = [] { return QString(); };
}

StockQueue::~StockQueue() {
    dispose();
}

// Stored presses come first and those in memory after them, which is also the order in which they
// will stand once stored.
QList<StockPress> StockQueue::presses() const {
    const QList<StockPress> unstored = _unstoredShown();
    return unstored.isEmpty() ? _book->presses : _book->presses + unstored;
}

QList<StockPress> StockQueue::_unstoredShown() const {
    QList<StockPress> shown;
    // The look into the book covers the moment when the journal has already applied the press but
    // the waiting coroutine has not yet marked it stored; without it the press would show twice.
    for (const std::shared_ptr<Unstored>& u : _unstored)
        if (!u->stored && u->userId == _userId && _book->indexOf(u->press.id) < 0)
            shown.append(u->press);
    return shown;
}

// Unlike presses(), this looks at the waiting presses of all users, not just the current one.
bool StockQueue::inMemory(const QString& pressId) const {
    return std::any_of(_unstored.begin(), _unstored.end(),
                       [&](const std::shared_ptr<Unstored>& u) { return !u->stored && u->press.id == pressId; });
}

const QMap<QString, QString>& StockQueue::sent() const {
    return _book->sent;
}

// The user id in the key keeps the queues of several users of one device apart.
QString StockQueue::_storeKey() const {
    return QStringLiteral("stockQueue:") + _userId;
}

// Starts an empty book and its journal for the current user, so _userId must be set before.
// Coroutines under way hold the former pair by shared pointers and finish on it; a pass notices
// the exchange by comparing its book with _book.
void StockQueue::_bind() {
    _book = std::make_shared<Book>();
    _journal = _store->journal(_storeKey(), _storeKey(), _book);
}

bool StockQueue::retrying() const {
    return _timer != nullptr;
}

QCoro::Task<void> StockQueue::signedIn(QString userId, CoreApi* api) {
    // Without this a second sign-in with the same api would leave two connections, and one link
    // change would call the slot twice.
    if (_api)
        disconnect(_linkConnection);
    _api = api;
    if (api)
        _linkConnection = connect(api, &CoreApi::linkChanged, this, &StockQueue::_linkChanged);
    _userId = userId;
    _bind();
    // A later sign-in replaces the book; this read then fills one nobody looks at.
    const std::shared_ptr<StoreJournal> journal = _journal;
    auto reading = journal->read();
    co_await std::move(reading);
    Q_EMIT changed();
    // Comes after the read, because the timer depends on whether the presses just read hold one
    // that waits.
    _schedule();
    spawn(flush().wait(), QStringLiteral("stock queue"));
}

void StockQueue::signedOut() {
    // The new book is not read here, so the stored presses vanish from view while the journal
    // keeps them. A pass that finds no session still stores what waits in memory and then stops
    // before sending.
    delete _timer;
    _timer = nullptr;
    _bind();
    Q_EMIT changed();
    // Presses still in memory are stored in their user's queue all the same.
    _schedule();
}

// The shared pointers are taken by value and keep journal and book alive over the wait, even if a
// sign-in replaces the members meanwhile. The edit sees the book as it is when the journal calls
// it, so edits look a press up by id and do not carry an index.
QCoro::Task<void> StockQueue::_change(std::shared_ptr<StoreJournal> journal, std::shared_ptr<Book> book,
                                      Edit edit) {
    auto changing = journal->change([&] { return edit(*book); });
    co_await std::move(changing);
}

QCoro::Task<void> StockQueue::_changeNow(Edit edit) {
    if (!_journal)
        _bind();
    return _change(_journal, _book, std::move(edit));
}

// Answers true when the press is in the journal and false when it waits in memory, where presses()
// shows it all the same. The follow-up runs only after the press is stored. Failures other than
// StoreBusy pass to the caller.
QCoro::Task<bool> StockQueue::add(StockPress press, std::function<QCoro::Task<void>()> whenStored) {
    if (!_journal)
        _bind();
    auto unstored = std::make_shared<Unstored>(Unstored{.userId = _userId,
                                                        .journal = _journal,
                                                        .book = _book,
                                                        .press = press,
                                                        .whenStored = std::move(whenStored)});
    // Presses waiting in memory are stored first, in their order: a posting stored before the
    // creation it posts would find no document.
    const bool behindOthers =
        std::any_of(_unstored.begin(), _unstored.end(), [](const std::shared_ptr<Unstored>& u) { return !u->stored; });
    if (!behindOthers) {
        try {
            auto changing = _change(unstored->journal, unstored->book,
                                    [press](const Book&) { return QList<QJsonObject>{added(press)}; });
            co_await std::move(changing);
            unstored->stored = true;
        } catch (const StoreBusy&) {
            // Another running instance keeps the queue (stopped, or frozen).
        }
    }
    if (unstored->stored && unstored->whenStored) {
        try {
            auto following = unstored->whenStored();
            co_await std::move(following);
            // Emptied once it has run, so the check below does not keep the entry and run it a
            // second time.
            unstored->whenStored = {};
        } catch (const StoreBusy&) {
            // Run again by the next pass; the press itself is stored.
        }
    }
    // An entry is kept while either part is left to do: storing the press or running its
    // follow-up.
    if (!unstored->stored || unstored->whenStored)
        _unstored.append(unstored);
    Q_EMIT changed();
    _schedule();
    co_return unstored->stored;
}

QCoro::Task<void> StockQueue::_storeUnstored() {
    bool storedAny = false;
    // The loop walks a copy, because add() can append to _unstored during the waits and finished
    // entries are taken out of it below.
    const QList<std::shared_ptr<Unstored>> waiting = _unstored;
    for (const std::shared_ptr<Unstored>& u : waiting) {
        if (!u->stored) {
            try {
                auto storing =
                    _change(u->journal, u->book, [press = u->press](const Book&) { return QList<QJsonObject>{added(press)}; });
                co_await std::move(storing);
            } catch (const StoreFailure& failure) {
                // Still held, or the store cannot be written now: kept, in order, for the next pass.
                qWarning("stock queue: a press waits in memory: %s", failure.what());
                break;
            }
            u->stored = true;
            storedAny = true;
        }
        if (u->whenStored) {
            // A busy store leaves the entry in place, already marked stored, so the next pass
            // repeats only this step. Another failure is logged and not tried again, as control
            // goes on to the removal.
            try {
                auto following = u->whenStored();
                co_await std::move(following);
            } catch (const StoreBusy&) {
                continue;
            } catch (const std::exception& e) {
                qWarning("stock queue: after storing a press: %s", e.what());
            }
        }
        _unstored.removeOne(u);
    }
    if (storedAny)
        Q_EMIT changed();
    _schedule();
}

// Takes a refused press out of the queue. One that still waits to be sent, or an unknown id, gives
// no records and so changes nothing.
QCoro::Task<void> StockQueue::dismiss(QString pressId) {
    auto changing = _changeNow([pressId](const Book& book) {
        const int at = book.indexOf(pressId);
        if (at < 0 || book.presses[at].waiting())
            return QList<QJsonObject>();
        // If creation "c1" was refused, its posting with draft "c1" and no document id goes in the
        // same change, so the two are judged on the same state of the book.
        QList<QJsonObject> records{removed(pressId)};
        // A refused creation takes its posting along: with no document made it can never be sent.
        if (book.presses[at].kind == QStringLiteral("create"))
            for (const StockPress& p : book.presses)
                if (p.kind == QStringLiteral("post") && p.draft == pressId && !p.documentId)
                    records.append(removed(p.id));
        return records;
    });
    co_await std::move(changing);
    Q_EMIT changed();
    _schedule();
}

std::optional<StockPress> StockQueue::press(const QString& id) const {
    for (const StockPress& p : presses())
        if (p.id == id)
            return p;
    return std::nullopt;
}

// The warehouse and type are compared in the first body, so a later change of the body to send
// does not move the press to another list.
QList<StockPress> StockQueue::drafts(const QString& warehouseId, const QString& type) const {
    QList<StockPress> out;
    for (const StockPress& p : presses())
        if (p.kind == QStringLiteral("create") &&
            p.first.value(QStringLiteral("warehouseId")) == warehouseId &&
            p.first.value(QStringLiteral("type")) == type)
            out.append(p);
    return out;
}

QList<StockPress> StockQueue::counts(const QString& sessionId) const {
    QList<StockPress> out;
    for (const StockPress& p : presses())
        if (p.kind == QStringLiteral("count") && p.sessionId == sessionId)
            out.append(p);
    return out;
}

// A given document id decides alone and the draft is then not looked at; with neither given there
// is no match. A posting whose document id was filled in later keeps its draft and is found by
// either.
std::optional<StockPress> StockQueue::postOf(std::optional<QString> documentId,
                                             std::optional<QString> draft) const {
    for (const StockPress& p : presses()) {
        if (p.kind != QStringLiteral("post"))
            continue;
        if (documentId ? p.documentId == documentId : (draft && p.draft == draft))
            return p;
    }
    return std::nullopt;
}

// Also run by the destructor, so it must bear a second call: the pointers are cleared, and
// deleting a null timer does nothing. With no api a later pass ends before sending.
void StockQueue::dispose() {
    delete _timer;
    _timer = nullptr;
    if (_api)
        disconnect(_linkConnection);
    _api = nullptr;
}

// Keeps the timer alive just while something is left to do: an entry in _unstored, whoever its
// user, or a waiting press in the current book. Refused presses alone do not keep it. A running
// timer is left alone, so frequent calls do not put off the next try.
void StockQueue::_schedule() {
    const QList<StockPress>& presses = _book->presses;
    const bool anyWaiting = !_unstored.isEmpty() ||
                            std::any_of(presses.begin(), presses.end(), [](const StockPress& p) { return p.waiting(); });
    if (anyWaiting && !_timer) {
        _timer = new QTimer(this);
        _timer->setObjectName(QStringLiteral("stockQueueRetry"));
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

// The timer, the link's return and a sign-in all start their passes through here.
TabroSharedTask<void> StockQueue::flush() {
    return _running.run([this] { return _flushOnce(); });
}

// Expects a press whose path is known; _flushOnce() fills in a posting's document id beforehand.
// An error other than a reused key goes to the caller as it came.
QCoro::Task<QJsonValue> StockQueue::_send(CoreApi* api, StockPress press) {
    const QString path = press.path().value_or(QString());
    std::optional<ApiException> reused;
    try {
        auto sending = api->postDraft(path, press.body, press.key);
        co_return co_await std::move(sending);
    } catch (const ApiException& e) {
        if (e.code != QStringLiteral("IDEMPOTENCY_KEY_REUSED"))
            throw;
        // Only noted here, because C++ does not allow co_await inside a handler; the second send
        // follows after it.
        reused = e;
    }
    // The key was used by the first online attempt: what the server holds under it is `first`.
    auto again = api->postDraft(path, press.first, press.key);
    co_return co_await std::move(again);
}

QCoro::Task<void> StockQueue::_flushOnce() {
    auto storing = _storeUnstored();
    co_await std::move(storing);
    // Read after the wait above, during which the user may have changed. The QPointer turns null
    // if the api is destroyed in one of the later waits.
    const QPointer<CoreApi> api = _api;
    if (!api || !api->session() || !_journal)
        co_return;
    // The pass works on this pair to its end; a sign-in that binds another book is noticed at the
    // next press.
    const std::shared_ptr<Book> book = _book;
    const std::shared_ptr<StoreJournal> journal = _journal;
    // Another running instance sending this queue now sends these presses too.
    const std::unique_ptr<StoreTurn> turn = journal->tryTurn();
    if (!turn)
        co_return;
    // What that instance sent before it let go of the turn.
    auto reading = journal->read();
    co_await std::move(reading);
    // Makes an edit that puts the text on the press as the book holds it at that time. A press
    // gone by then is not brought back.
    const auto refuse = [](const QString& id, const QString& text) -> Edit {
        return [id, text](const Book& now) {
            const int at = now.indexOf(id);
            if (at < 0)
                return QList<QJsonObject>();
            StockPress refused = now.presses[at];
            refused.refusal = text;
            return QList<QJsonObject>{replaced(refused)};
        };
    };
    // This copy only fixes which presses to visit and in what order; those added later wait for
    // another pass. Each is looked up again in the book before use, because it may have been
    // dismissed or changed during a wait.
    const QList<StockPress> pass = book->presses;
    std::exception_ptr failure;
    for (StockPress press : pass) {
        if (!api || _book != book)
            break;
        const int at = book->indexOf(press.id);
        if (at < 0 || !book->presses[at].waiting())
            continue;
        press = book->presses[at];
        if (!press.path()) {
            // While its creation still waits, the posting is passed over and keeps its place. A
            // creation ahead of it that was taken in this pass has already left the queue, so the
            // posting can follow at once.
            const bool createWaits =
                std::any_of(book->presses.begin(), book->presses.end(), [&](const StockPress& p) {
                    return press.draft && p.id == *press.draft && p.waiting();
                });
            if (createWaits)
                continue;
            const auto made = press.draft ? book->sent.constFind(*press.draft) : book->sent.constEnd();
            // The creation no longer waits and left no document id, so this posting has nothing to
            // post and is refused with its own text.
            if (made == book->sent.constEnd()) {
                auto refusing = _change(journal, book, refuse(press.id, noDocumentText()));
                co_await std::move(refusing);
                continue;
            }
            // With sent holding "c1": "d7", a posting with draft "c1" gets document "d7", and its
            // path leads to that document's "post" action.
            press.documentId = *made;
            // The id is stored before the send, so a posting that has to be tried again already
            // has its path.
            auto filling = _change(journal, book, [filled = press](const Book& now) {
                if (now.indexOf(filled.id) < 0)
                    return QList<QJsonObject>();
                return QList<QJsonObject>{replaced(filled)};
            });
            co_await std::move(filling);
        }

        QJsonValue answer;
        // The handlers only note the outcome; what to write to the journal is decided after them,
        // where waiting is allowed.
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
        // Being offline is no failure to report: the press stays as it is and the presses behind
        // it are not tried.
        if (offline)
            break;
        if (refusal && temporary(refusal->statusCode)) {
            failure = nullptr; // nothing lost: the next pass starts with this press
            break;
        }
        const bool create = press.kind == QStringLiteral("create");
        // An answer that is no object reads as an empty one, so the id is then simply missing.
        const QJsonValue madeId = answer.toObject().value(QStringLiteral("id"));
        if (create && !refusal && !unclear && !failure && !madeId.isString())
            unclear = true; // taken, but without the id of the new document
        // A final refusal, or a creation whose result is unclear, is stored on the press and the
        // pass goes on to the next one. An unclear creation is thus not repeated by itself.
        if (refusal || (unclear && create)) {
            const QString text = refusal ? refusalText(failure) : unclearText();
            auto refusing = _change(journal, book, refuse(press.id, text));
            co_await std::move(refusing);
            Q_EMIT changed();
            // The outcome now stands on the press, so it must not also be thrown at the end of the
            // pass.
            failure = nullptr;
            continue;
        }
        // Reached by an unreadable answer to a count or a posting and by unexpected exceptions.
        // The press stays in the queue, and the failure is thrown after the loop.
        if (failure)
            break;
        // Only a creation hands over its made id; for other kinds the value is null and no "sent"
        // entry is written, even if the answer has an id.
        auto removing =
            _change(journal, book, [id = press.id, made = create ? madeId : QJsonValue()](const Book&) {
                return QList<QJsonObject>{removed(id, made)};
            });
        co_await std::move(removing);
        Q_EMIT changed();
    }
    // Runs after an early end of the loop too, and before the failure is thrown, so the timer and
    // the views match the queue whatever the outcome.
    _schedule();
    Q_EMIT changed();
    if (failure)
        std::rethrow_exception(failure);
}

#include "moc_stock_queue.cpp"
