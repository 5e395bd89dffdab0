#pragma once
#include "fake_server.h"

#include <QString>

#include <memory>

// The local stand-in for the network's server. It holds no business rules; these generic
// rules answer every request under "/api/v1", so sample data is added as files, not routes:
//
// - "/api/v1/a/b" names the data file "a/b.json". Only plain names: a path that could leave
//   the data folder is refused with 404. A folder or file named "_any" stands for any one
//   segment where no exact name exists ("periods/_any/checks.json" answers every period); the
//   exact name wins. What is written to a path so answered is kept for that path alone.
// - A GET with a query reads "a/b.x.y.json" for "/a/b?k=x&l=y" (the values in their order, each
//   a plain name) when that file exists, else "a/b.json" as below.
// - Without such a file, "a/b.x._rest.json" answers "/a/b?k=x&l=…": the longest leading run of
//   the values that has a file, "_rest" standing for any values after it.
// - A GET with a query may name its values in the answer's texts: "@query.k-08" reads as the
//   value of "k" followed by "-08", so one sample answers every month it is asked for.
// - A GET without such a query whose "Accept-Language" begins with "kk" reads "a/b.kk.json" when
//   that file exists (answers in the user's language, such as the journal's dictionary).
// - Any GET whose "Accept-Language" names another language than Russian ("kk, ru;q=0.5")
//   takes the words of "a/b.words.kk.json" when that file exists: {"members": ["name", ...],
//   "words": {"Выручка": "Түсім", ...}}: a text of one of those members (at any depth) that reads
//   as one of the Russian texts is answered in its words. It applies after every other rule,
//   whatever the query, so a count or row a write changed stays live and only the texts change;
//   scripts/check-sample-data fails on a Russian text that no sample of "a/b" holds any more.
// - Without "a/b.json", a file "a/b.csv", ".jpg", ".png", ".webp", ".pdf", ".txt" or ".zip" answers a GET as its
//   bytes with its content type.
// - Texts in data files and scripted answers that name a time from now: "@now+N" is the moment
//   N seconds on (UTC, ISO 8601); "@today", "@today+N" and "@today-N" are a date, in the zone of
//   the branch (of "restaurants.json") that the nearest enclosing object names by
//   "restaurantId", else of the network's day ("timezone" of "company-settings.json"), else
//   in UTC; "@month" is the first day of that date's month, "@month-N" and
//   "@month+N" the first day of the month N months before or after it. "@todayT09:30"
//   (or "@today-1T18:00") is that time of the branch's day as a moment, or now when that is
//   later, so that a sample of today is on the branch's today at any hour; without a branch, of
//   the network's day ("timezone" of "company-settings.json"). "@today-1T18:40 as dd.MM.yyyy"
//   (any of these forms, then " as " and a QDateTime pattern) is that date or moment written in
//   the pattern, in the zone it is of: the display texts a server sends beside a moment. Data
//   files take them when first read.
// - A write to a path with "a/b.post.json" beside it (a DELETE: "a/b.delete.json" that holds
//   "sets" or "rows"; any other such file is its fixed answer) gets that file's scripted
//   answer, before any rule below, whatever its body (raw bytes too): "answer" when the body
//   carries every member of "when" (a null there: or lacks it), else "otherwise" ("status",
//   "body"; the text "write" lets the write go on by the rules below). Where the path names
//   a record (an action "a/{id}/act" on a record of the collection "a", or a PUT or PATCH of
//   "a/{id}"), the answer's members (or those of its "data") are merged into the record, its
//   version is raised and the record as it now stands is the answer (in "data" when the
//   script's answer has it); a stale "If-Match" is 409, checked once, before the write, against
//   the record (or document) the path names, and the record takes one new version however many
//   of the script's parts change it. An unknown id is 404 for a script that changes something
//   (below); a plain answer is then given as it is. The script's parts apply in this order:
//   "rows", then "creates", "each" or the record's own change ("answer" merged, then "sets").
//   A script may add:
//     "sets": {...}        members to set on the record, or on the document the path names,
//                          without spelling out the whole record ("answer" may then be left out)
//     "creates": "c/d"     the answer becomes a new record of the collection "c/d" (a new id,
//                          version 1) and is answered with 201; the record the path names
//                          changes only by "sets"; in the new record {"@first": [...]} is the
//                          first of its values that is not null, and "@serial" within a text
//                          the record's place in the collection (from 1)
//     "times": "m"         with "creates": the body's member "m" says how many records to make
//                          (none: one); the answer lists them all in "items" (a batch of codes)
//     "each": "m"          for a verb of a collection: every record of the collection "in"
//                          (else the one the path is under) whose id the body's list "m" holds
//                          takes "sets"; the answer's "items" hold "eachAnswer" for each of them
//     "keepsRecord": true  the answer is given as it is and the record stays unchanged (an
//                          action that only reports, as a print job)
//     "row": ["m", ...]    for a document of rows without ids ("items"): the row whose members
//                          "m" read as the body's is replaced by the body (added when none is);
//                          with "removesRow": true it is removed. The document is the one at
//                          the path, else the one the path is under ("a/b" for "a/b/reset")
//                          (with "mergesRow": true the body is merged into the row instead)
//     "rows": [...]        rows of lists in other documents (or records) that the write
//                          changes: sets, decimal "adds"/"subtracts", "appends", "removes",
//                          plain values of a list ("appends" a text, "dropsValue"),
//                          rows inside rows ("within"), a list put in order ("numbers"),
//                          counts of the document that follow a row it held ("tallies"), under
//                          "when"/"unless" and what the record read "before", once for each
//                          entry of a body list ("forEach": "parts", "@each.m" its members: a
//                          refund's parts, each its payment and line); an amount may be a share
//                          {"of": "@each.amount", "percent": "3.00"} (the full form heads
//                          State::changedRows)
//     "mergesBy": {...}    a PATCH whose lists merge into the document's by a key member
//   and may name the request in its texts: "@body" (the body), "@body.m" (its member, or a
//   dotted path where a number is a place in a list: "@body.lines.0.month"),
//   "@id" (the record the path or "each" names), "@before.m" (that record's member before the
//   write, dotted; for "rows" of a path below a record, as "orders/{id}/refunds/batch", the
//   nearest record up the path), "@created" (the id of the record "creates" made) and
//   "@path.N" (a path segment).
//   A value {"@row": "list", "in": "c/d", "key": "id", "is": "@body.m", "take": "name"} in a
//   created record or a row's "sets" is a member of a row or record found elsewhere ("take"
//   dotted: a member inside it).
// - "a/b.rules.json" beside a collection declares how its reads narrow and order it:
//     "from"/"to": {"q": "m"}   the query's date against the day of the member "m" (a moment
//                               in the zone of the record's branch); both for one name: that day.
//                               A query's moment ("…T19:00:00Z") names its day in that zone too
//     "text": {"q": ["m", ...]} the query's text within one of the members (a phone by digits)
//     "mine": {"q": "m"}        "true": the member is the signed-in user (of "me.json")
//     "sort": {"q": {...}}      by the member the value names, or its entry ("-m" sorts down)
//     "members": {"q": [...]}   the query matched as usual against member paths ("a.b")
//     "counts": {"m": "s"}      the answer's "m" lists how many records of each "s" meet the
//                               query but for its own "s" (the counts of a list's chips);
//                               {"but": "s", "where": {"s": v}} a number: the records that
//                               meet the query but for "s" and hold "where" (a report's totals)
//     "hides": {"m": v}         records whose "m" reads as v are left out, unless the query
//                               names "m" (an archived template leaves the list)
//     "fills": {"m": v}         a record a POST creates without "m" gets v (a new document
//                               starts as a draft)
//     "order": "-m"             the records read in the order of "m" ("-": down) before any
//                               sort the query asks (the newest upload first)
//     "names": [{"in": "c", "key": "k", "sets": {"m": "t"}}]   every object of the answer
//                               holding "k" that names a record of "c" by it reads that
//                               record's "t" (dotted) in its "m" when it holds one, so a rename
//                               shows wherever the person is named; "is": "@path.N" in place of
//                               "key": the answer is of the record the path names. Documents
//                               take it too ("a/_any.rules.json" for the documents under "a").
//   and, for a document, "period": the answer's period reads as the one asked for ("from" and
//   "to", else the dates of the period word, such as "week": ["@today-6", "@today"]; its
//   "comparisons" name the span compared with, by the period word, else the number of days,
//   else "otherwise"), and
//   "records": {"m": {"in": "c", "query": "q", "else": {...}, "take": [...]}}: the member shows
//   the record of "c" the query names, else the first that reads as "else" ("take" as one text:
//   that member alone; "m" dotted: a member inside one of the answer's objects), and
//   "documents": {"l": {"key": "k", "path": "a/{}/b", "list": "w", "by": "n", "first": "m",
//   "take": [...]}}: each object of the list "l" reads the members taken from another document,
//   the one at the path with its "k" for {}: from the first row of that document's list "w" (in
//   the order of "n") whose "m" is not null, else nulls (a branch's hours saved in its own place).
//   A report's totals are made of the rows it answers, for the period asked ("from", "to"):
//     "within": {"l": "m"}      the list "l" keeps the rows whose date "m" is in the period
//     "sums": {"t.m": "l.m"}    the member reads as the sum of that member of the rows kept
//     "before": {"t.m": "l.m"}  the same over the rows of the span of equal length just before
//                               (when the list holds any), the report's comparison
//     "shares": {"t.p": ["t.a", "t.b"]}   "t.a" as a percentage of "t.b", to the sample's digits
//     "scales": {"l": {"by": "k.m", "members": [...]}}   a breakdown without dates takes the
//                               share the period's rows of "k" hold of all its rows, exactly
//   Days of records of no branch are the network's.
// - A pivot ("analytics/pivot") whose sample's cells carry a "date" answers the period asked
//   ("from", "to"): cells of other days are left out, with "columnsBy": "weekday" a cell falls in
//   the column of its day's weekday, cells of one row and column add up, rows and columns
//   without a cell are left out, and the row, column and whole totals are made of the cells
//   kept (a check average "avgCheck" as the revenue over the orders, in whole tenge).
// - A control board ("control/dashboard") that holds "problems" counts them from the collection
//   "problems" at each read: the open and in-progress ones of the branch or city the query
//   names (else of the network) by "severity" and "overdue", and each of "children" its urgent
//   ("P1") ones in "openP1", by "restaurantId" and that branch's "cityId".
//   A board's rules may declare "days": {"in": "c", "sums": {"CODE": "m"}, "ratios": {"CODE":
//   ["A", "B"]}}: the figures ("kpis") of those codes, its own and each child's (a city or a
//   branch), are made of the dated rows of the document "c" ("date", "restaurantId") in the
//   board's period and scope: a sum of "m", its "previous" over the span before and "delta" the
//   difference, a ratio as A over B in whole units (the check average).
// - A data file holding an array of objects with "id", or an object whose "items" is one, is a
//   collection. Its records are read at first use and kept in memory for the run; a record
//   without "version" starts at 1.
//     GET  /a            the collection in the file's own shape, with the records as they are now;
//                        a query parameter that names a member of some record keeps only the
//                        records whose member reads as its value or as one of its comma-joined
//                        values ("true"/"false" for truth values; a member holding a list when
//                        one of its entries does); an "offset" skips that many records and a
//                        "limit" beside it keeps at most that many. A "limit" without an offset
//                        pages by cursor: {"items", "nextCursor"} (beside the file's own
//                        members), the next page read with "cursor"; the last page has no cursor.
//                        A cursor is opaque and reads on after the same record, whatever was
//                        edited meanwhile; one that is not ours is 400. A file chosen by the
//                        query's values is a page as written and is not paged again.
//     POST /a            creates a record: a new "id", "version" 1; 201 with the record
//     GET  /a/{id}       the record; members of "a/{id}.json" it does not have are added
//     PUT  /a/{id}       replaces the record's members by the body's, keeps its "id" and raises
//                        its "version"
//     PATCH /a/{id}      merges the body's members into the record and raises "version"
//     DELETE /a/{id}     removes the record; 204
//     POST|PUT|PATCH /a/{id}/act   an action on the record without a script: the record with
//                        "version" raised (a document "a/{id}/act.json" is written instead)
//     POST /a/{verb}     a verb of the collection: as the other writes below
//   A record holding "nextReads" (a list of objects) takes the first of them into its members at
//   each read of GET /a/{id} or of GET /a (a poll of the list), which uses it up; the list
//   itself is never answered, nor in the answer of the write that made the record.
//   Every write that makes or changes a record (by any rule here) stamps its "updatedAt" with
//   the moment of the write (UTC, ISO 8601) and raises its "version" once; a document that
//   holds "updatedAt" is stamped too. The write's answer shows the record so stamped.
//   An unknown id is 404, unless "a/{id}.json" exists: a read of a verb of the collection
//   ("a/summary") answers that document; a stale "If-Match" is 409 "CONFLICT" with "expectedVersion" and
//   "currentVersion" in the details.
// - Any other data file holding an object is a document: GET reads it, PUT/PATCH merge into it
//   and raise its "version" when that is a number (a stale "If-Match" is refused as above),
//   DELETE removes it. Other writes are echoed back with "version" raised (a POST also with a new
//   "id" when its body has none), and kept nowhere.
// - "/tiles/<subdomain>/<z>/<x>/<y>.png" (outside "/api/v1") is a generated map tile: a grid
//   with its z/x/y. A text "@origin" in a JSON answer reads as the address the request came to
//   ("http://127.0.0.1:3000"), so the delivery maps name these tiles whatever the port.
// - "traces.json" declares the journal of writes. A write that changed something and answered
//   2xx appends one event at the top of the collection "journal" (the journal reads newest
//   first), unless its path begins with one of "skips" (sign-in, one's own settings, the
//   journal itself). The event is "event" with "@me.m" the signed-in user's members and
//   {"@now": "dd.MM.yyyy"} the moment in the network's zone, and the write's own members: its
//   object (the record the path names in the longest collection it begins with, or the one a
//   create made: "type" and "name" of its entry in "kinds", else the collection's name), its
//   "eventType" ("<type>.<verb>": the path after the id, else create, update or delete, named by
//   the kind's "verbs", then the declaration's), "section" (of its kind, else "otherwise"), a
//   description of the verb and the record's name ("names": its members tried in turn) and its
//   branch. The event is added to the object's history ("histories"/<type>/<id>, where such a
//   document or an "_any" one answers). Where the write's "rows" append an event to such a
//   history themselves, that event is the journal's instead. A read of
//   "entries"/<source>/<id> without a file of its own answers the journal's event of that id.
//   A repeated key (below) gets its first answer and adds no event.
// - "Idempotency-Key": the same key with the same method, path and body gets the first answer
//   again; with another method, path or body, 422 "IDEMPOTENCY_KEY_REUSED".
// - A body that is not JSON: 400. Refusals use the error envelope {"error": {"code", ...}}.
// - The sample users of "auth/accounts.json" (a bearer token of one of them): each reads its
//   own "me" file (with the rules beside it: the sample's modules read the network's module
//   rules) and, where "answers" names one, its own file for a path ("me/decisions");
//   "refuses" lists the first segments of paths refused to it, "readOnly" refuses every write
//   but its own ("auth/", "me/"). "auth/rights.json" then refuses with 403 "FORBIDDEN" a write
//   whose path's declared rights ("writes": leading segments, "_any" for one, the longest
//   match wins; "network": held network-wide) the user's "me" lacks, and, for a user without
//   a NETWORK role assignment, any request naming another branch ("scope": query and body
//   members, the segment after "restaurants", a record's "restaurantId"); its collection reads
//   leave out the records of other branches and cities ("narrows": by a member other than
//   "restaurantId"). Neither file is a route.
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
    FakeResponse answered(const FakeRequest& request) const;
    struct State;
    std::unique_ptr<State> _state;
};
