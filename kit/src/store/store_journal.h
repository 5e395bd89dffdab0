#pragma once
// Records appended to a file that the running instances of the program share, for state that
// changes often and must be on disk before the program acts on it (operation keys, the offline
// stock queue). A change appends its lines under the file's lock after bringing its owner's
// state up to the file, so it always starts from what is on disk: what other instances appended
// meanwhile is applied first. Once dead records outnumber the living ones the file is rewritten
// from the state under a new generation, which every instance notices and then reads whole.
// A line cut short by a kill is dropped before the next append.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// What a journal's records make; kept by the journal's owner.
class JournalState {
public:
    virtual ~JournalState() = default;
    // Forgets everything: the records follow again from the first.
    virtual void clear() = 0;
    virtual void apply(const QJsonObject& record) = 0;
    // Records that make the present state from nothing.
    virtual QList<QJsonObject> snapshot() const = 0;
    // Records for the value an earlier version of the program kept in the preferences instead.
    virtual QList<QJsonObject> adopt(const QString& stored) const;
};

// Held while work runs that one instance at a time may do (a send pass).
class StoreTurn {
public:
    virtual ~StoreTurn() = default;
};

// The lines of a journal kept in memory, shared by the journals of one store.
struct StoreJournalLines {
    bool exists = false;
    QByteArray bytes;
    bool turnTaken = false;
};

class StoreJournal {
public:
    class Medium;
    using Make = std::function<QList<QJsonObject>()>;
    // The value an earlier version kept instead of the journal: read it, then remove it.
    struct Legacy {
        std::function<std::optional<QString>()> read;
        std::function<void()> drop;
    };

    // How long a change waits for a live holder of the lock, asked at each wait.
    using Patience = std::function<std::chrono::milliseconds()>;

    // Over a file.
    static std::shared_ptr<StoreJournal> inFile(QString path, Patience patience, Legacy legacy,
                                                std::shared_ptr<JournalState> state);
    static std::shared_ptr<StoreJournal> inMemory(std::shared_ptr<StoreJournalLines> lines,
                                                  std::shared_ptr<JournalState> state);

    StoreJournal(std::unique_ptr<Medium> medium, std::shared_ptr<JournalState> state);
    ~StoreJournal();

    // Brings the state up to what is stored.
    QCoro::Task<void> read();
    // Brings the state up to what is stored, then appends what `make` gives for that state and
    // applies it, all under the lock. A failure leaves the state as it is stored.
    QCoro::Task<void> change(Make make);
    // The turn, or none while another instance (or another journal over the same lines) has it.
    std::unique_ptr<StoreTurn> tryTurn();
    // The file; empty in memory.
    QString fileName() const;

private:
    void _catchUp();
    void _take(const QByteArray& tail);
    void _append(const QList<QJsonObject>& records);
    void _rewrite(const QList<QJsonObject>& records);
    void _compactIfWorth();

    std::unique_ptr<Medium> _medium;
    std::shared_ptr<JournalState> _state;
    QByteArray _generation; // empty: no journal read yet
    qint64 _offset = 0;     // bytes of the file the state holds
    qsizetype _lines = 0;   // records in the file
    qsizetype _compactAt = 0;
    bool _torn = false;    // a cut line follows the offset
    bool _damaged = false; // the file is not a journal; the next change writes it anew
    bool _legacyDone = false;
};

// A kind of temporary copy a kill can leave beside a file: "<file>.<prefix><random>", the random
// part six ASCII letters or digits (as QSaveFile and QTemporaryFile make them), and with `tail`
// also "<file>.<prefix><random>.<anything>" (the copy's own temporaries and lock).
struct StoreLeftover {
    QString prefix;
    bool tail = false;
};
// Removes the leftovers of those kinds beside `file`. Matched by hand: it runs before the first
// frame, where a regular expression's compilation and matcher cost more than the whole scan.
void removeLeftovers(const QString& file, const QList<StoreLeftover>& kinds);
