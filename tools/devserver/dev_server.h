#pragma once
#include "fake_server.h"

#include <QString>

#include <memory>

// The local stand-in for the network's server. It holds no business rules; these generic
// rules answer every request under "/api/v1", so sample data is added as files, not routes:
//
// - "/api/v1/a/b" names the data file "a/b.json". Only plain names: a path that could leave
//   the data folder is refused with 404.
// - A GET with a query reads "a/b.x.y.json" for "/a/b?k=x&l=y" (the values in their order, each
//   a plain name) when that file exists, else "a/b.json" as below.
// - A write (not DELETE) to a path with "a/b.post.json" beside it gets that file's scripted
//   answer, before any rule below: "answer" when the body carries every member of "when", else
//   "otherwise" ("status", "body"). A text "@now+N" in the answer becomes the moment N seconds
//   after the answer (UTC, ISO 8601), for samples that expire.
// - A data file holding an array of objects with "id", or an object whose "items" is one, is a
//   collection. Its records are read at first use and kept in memory for the run; a record
//   without "version" starts at 1.
//     GET  /a            the collection in the file's own shape, with the records as they are now;
//                        a query parameter that names a member of some record keeps only the
//                        records whose member reads as its value ("true"/"false" for truth values);
//                        an "offset" skips that many records and a "limit" beside it keeps at most
//                        that many
//     POST /a            creates a record: a new "id", "version" 1; 201 with the record
//     GET  /a/{id}       the record; members of "a/{id}.json" it does not have are added
//     PUT|PATCH /a/{id}  merges the body's members into the record and raises "version"
//     DELETE /a/{id}     removes the record; 204
//     POST|PUT|PATCH /a/{id}/act   an action on the record: the record with "version" raised
//                        (or the scripted answer of "a/{id}/act.post.json")
//     POST /a/{verb}     a verb of the collection: as the other writes below
//   An unknown id is 404; a stale "If-Match" is 409 "CONFLICT" with "expectedVersion" and
//   "currentVersion" in the details.
// - Any other data file holding an object is a document: GET reads it, PUT/PATCH merge into it
//   and raise its "version" when that is a number (a stale "If-Match" is refused as above),
//   DELETE removes it. Other writes are echoed back with "version" raised (a POST also with a new
//   "id" when its body has none), and kept nowhere.
// - "Idempotency-Key": the same key with the same method, path and body gets the first answer
//   again; with another method, path or body, 422 "IDEMPOTENCY_KEY_REUSED".
// - A body that is not JSON: 400. Refusals use the error envelope {"error": {"code", ...}}.
// - The data files are never written. With a state file, the collections and documents changed
//   during the run (and the answers to the keys that changed them) are saved at exit and read
//   back at start.
class DevServer {
public:
    explicit DevServer(const QString& dataDir);
    ~DevServer();
    DevServer(const DevServer&) = delete;
    DevServer& operator=(const DevServer&) = delete;

    // Const, so that a stand-in held as a const value can serve as a fake server's fallback;
    // the records it changes live in a state of their own.
    FakeResponse answer(const FakeRequest& request) const;
    // The data file for a path under "/api/v1", or empty when the path cannot name one.
    QString fileFor(const QString& path) const;

    // Reads what an earlier run wrote; a missing file is a first run. False with the reason
    // when the file cannot be read: it is then left as it is.
    bool loadState(const QString& file, QString& problem);
    // Writes what was changed during the run (and the answers kept for idempotency keys).
    bool saveState(const QString& file, QString& problem) const;

    static constexpr const char* kPrefix = "/api/v1";

private:
    struct State;
    std::unique_ptr<State> _state;
};
