/*
 * Turns stock operations into server requests and reads the answers into records. A method usually
 * hands a lambda that makes the request to _object, _items or _sent, and answerRecord or
 * answerRecords parses what comes back. The lambdas capture the controller, not the StockApi, so a
 * task may outlive the StockApi that started it. Operations that must not happen twice go through
 * postOnce under a name built from an operation or record id. Creating and posting receipts and
 * write-offs, and counting inventory lines, also pass through keptWhenOffline, which queues the
 * press and throws PressKept when the server cannot be reached.
 */
#include "state/stock/stock_api.h"

#include "api/api_exception.h"
#include "api/no_branch.h"
#include "api/operation_keys.h"
#include "api/uuid.h"
#include "async/spawn.h"
#include "format/json_number.h"
#include "state/common/answers.h"
#include "state/common/branch_records.h"
#include "state/common/record_answers.h"
#include "state/menu/addon_records.h"
#include "state/menu/menu_api.h"
#include "state/purchase/supplier_catalogue_records.h"
#include "state/purchase/supplier_return_draft.h"
#include "state/stock/opening_balance.h"
#include "state/stock/receipt_body.h"
#include "state/stock/stock_queue.h"

#include <QSet>

#include <array>
#include <functional>
#include <memory>
#include <utility>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString documentsRoot = u"stock-documents"_s;

// The header fields a repeated creation copies onto its draft, in this order.
constexpr std::array<const char*, 7> headerFields{
    "occurredAt", "supplierName", "externalNo", "invoiceDate", "reasonCode", "expenseCategoryId", "comment"};

// Decides whether a creation or a posting may wait in the queue. For another type, or an absent
// one, the OfflineException goes straight to the caller.
bool keptOfflineType(const QJsonValue& type) {
    return type == "WRITE_OFF"_L1 || type == "RECEIPT"_L1;
}

QString nowUtc() {
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

QString utcText(const QDateTime& moment) {
    return moment.toUTC().toString(Qt::ISODateWithMs);
}

// The record's "version" for "If-Match"; it must be a whole number.
ApiVersion versionOf(const QJsonObject& record) {
    // In _create this runs while the patch call's arguments are built, so a record without a
    // version fails before the change is sent.
    const std::optional<qint64> version = jsonInteger(record.value(u"version"_s));
    if (!version)
        throw FormatException(u"the record has no whole version"_s);
    return *version;
}

QString idOf(const QJsonObject& record) {
    const QJsonValue id = record.value(u"id"_s);
    if (!id.isString())
        throw FormatException(u"the record has no id"_s);
    return id.toString();
}

// A draft's "version" for "If-Match", and its id for the path.
ApiVersion versionOf(const StockDocument& draft) {
    // Called inside the request lambdas, so the exception is stored in the task and reaches the
    // caller on co_await, not at the call itself.
    if (!draft.version)
        throw FormatException(u"the record has no whole version"_s);
    return *draft.version;
}

QString idOf(const StockDocument& draft) {
    if (draft.id.isEmpty())
        throw FormatException(u"the record has no id"_s);
    return draft.id;
}

// An absent and a null destination are the same: none.
QJsonValue destinationOf(const QJsonObject& document) {
    // QJsonValue holds Null and Undefined to be different, so a body that omits the member would
    // not equal an answer that spells it as null. Mapping null to Undefined makes the comparison
    // in _create treat both as no destination.
    const QJsonValue destination = document.value(u"destinationWarehouseId"_s);
    return destination.isNull() ? QJsonValue(QJsonValue::Undefined) : destination;
}

// {"reason": reason}, or {} when it is empty.
QJsonObject reasonBody(const QString& reason) {
    QJsonObject body;
    if (!reason.isEmpty())
        body.insert(u"reason"_s, reason);
    return body;
}

// Only a missing value is skipped. A given but empty text is still appended to the query.
void addWhenGiven(ApiQuery& query, const QString& name, const std::optional<QString>& value) {
    if (value)
        query.append({name, *value});
}

void addWhenGiven(ApiQuery& query, const QString& name, const std::optional<QDateTime>& moment) {
    if (moment)
        query.append({name, utcText(*moment)});
}

// An answer map; an empty answer is a map without members.
QJsonObject answerMap(const QJsonValue& answer) {
    // Posting a document may be answered with nothing. A null answer becomes {} here, while any
    // other non-object is left for answerObject to judge.
    return answer.isNull() ? QJsonObject() : answerObject(answer);
}

// A finished task for the branch of release that has nothing to close. That lambda returns tasks
// and is not a coroutine itself, so it needs a task to hand back.
QCoro::Task<void> nothingToDo() {
    co_return;
}

QCoro::Task<QStringList> noSupplierNames() {
    co_return QStringList();
}

// Builds the path of an action on one document: id "7" and action "post" give the segments
// stock-documents, 7, post.
QString documentPath(const QString& id, const QString& action) {
    return apiPath({documentsRoot, id, action});
}

// The chosen branch's id; NoBranchChosen when none is chosen.
QString branchIdOf(const BusinessController& c) {
    // Callers inside a request lambda or a coroutine meet this exception when they await the task.
    // No request has been made by then.
    if (!c.currentBranch())
        throw NoBranchChosen();
    return c.currentBranch()->id;
}

// "restaurantId" of the chosen branch, when one is chosen.
std::optional<ApiQuery> branchQueryOf(const BusinessController& c) {
    // Unlike branchIdOf, having no chosen branch is not an error here: the request simply goes
    // without restaurantId.
    if (!c.currentBranch())
        return std::nullopt;
    return ApiQuery{{u"restaurantId"_s, c.currentBranch()->id}};
}

// The active warehouses of the branch chosen when asked, or of every branch.
QCoro::Task<QList<Warehouse>> activeWarehouses(BusinessController& c, bool ofBranch) {
    // The branch is read before the first co_await, so switching branches while the list loads
    // does not change the filter. With no branch chosen this throws before anything is requested.
    const std::optional<QString> branchId = ofBranch ? std::optional(branchIdOf(c)) : std::nullopt;
    auto listCall = c.api().get(u"/warehouses"_s);
    const QJsonValue answer = co_await std::move(listCall);
    QList<Warehouse> kept;
    for (const QJsonObject& json : answerItems(answer)) {
        Warehouse warehouse = Warehouse::fromJson(json);
        // The server is asked for the whole list, and both the active flag and the branch are
        // checked here. Without a branch id the second condition passes for every warehouse.
        if (warehouse.active && (!branchId || warehouse.restaurantId == branchId))
            kept.append(std::move(warehouse));
    }
    co_return kept;
}

using PressOf = std::function<StockPress(const QString& key, const QString& id, const QString& at)>;

// The online attempt, or, when the server cannot be reached, its press in the queue: the key
// the attempt used moves from the operation name to the press, then PressKept. The name lets go
// of the key only once the press is stored: until then a retry of the operation carries it.
QCoro::Task<QJsonValue> keptWhenOffline(BusinessController& c, QString name, QCoro::Task<QJsonValue> attempt,
                                        PressOf pressOf) {
    // The shared pointer keeps this set of keys alive over the awaits below, and the release
    // callback holds it too, since the press may be stored after this coroutine has ended.
    const std::shared_ptr<OperationKeys> keys = c.api().keys();
    try {
        // An answer ends the work here. Exceptions other than OfflineException, such as a refusal
        // by the server, pass through and nothing is queued.
        co_return co_await std::move(attempt);
    } catch (const OfflineException&) {
    }
    // This stands after the try block because C++ forbids co_await inside a catch handler. Opening
    // the same name gives the key the failed attempt carried, so if that attempt did reach the
    // server, the queued press repeats it instead of making a second operation.
    auto keyCall = keys->open(name);
    const QString key = co_await std::move(keyCall);
    // The press gets its own id, separate from the key. The id names the press on this device, and
    // the key names the operation to the server.
    const QString id = uuidV7();
    StockPress press = pressOf(key, id, nowUtc());
    // A press stored later may find another user's keys: their names are not this one's.
    const auto release = [keys, name, owner = keys->owner()]() -> QCoro::Task<void> {
        // The owner was noted when the press was made. If the keys belong to someone else by now,
        // the same name may stand for that person's operation, so it is left alone.
        if (keys->owner() == owner)
            return keys->close(name);
        return nothingToDo();
    };
    // add gets press as an lvalue because the same press is moved into PressKept below. Do not
    // move it here.
    auto saving = c.stockQueue().add(press, release);
    const bool stored = co_await std::move(saving);
    // An offline press therefore never returns normally. Callers must handle PressKept, which
    // carries the press and the result of storing it, and must not take it for a failed operation.
    throw PressKept(std::move(press), stored);
}

} // namespace

// ---- Rights -----------------------------------------------------------------------------

bool StockApi::_holds(const char* right) const {
    // Compares the exact code of the right. No right implies another here; combinations are
    // spelled out in the methods below.
    return _c.permissions().contains(QLatin1String(right));
}

bool StockApi::canDraftStockDocuments() const {
    return _holds("stock.document.create");
}
// Any one of the three is enough. Someone with only po.create can thus prepare a receipt but not
// post it, since canPostReceipt asks for receipt.post.
bool StockApi::canDraftReceipt() const {
    return holdsAny(_c.permissions(), {"receipt.post", "po.create", "stock.document.create"});
}
// Reporting a discrepancy is enough to draft a write-off, while posting one takes
// writeoff.approve.
bool StockApi::canDraftWriteOff() const {
    return holdsAny(_c.permissions(), {"writeoff.approve", "stock.discrepancy.report"}) ||
           canDraftStockDocuments();
}
bool StockApi::canDraftProcessing() const {
    return holdsAny(_c.permissions(), {"processing.post", "stock.document.create"});
}
bool StockApi::canPostReceipt() const {
    return _holds("receipt.post");
}
bool StockApi::canPostWriteOff() const {
    return _holds("writeoff.approve");
}
bool StockApi::canProcess() const {
    return _holds("processing.post");
}
bool StockApi::canPostNegative() const {
    return _holds("stock.negative.post");
}
// Also decides on opening balances, both drafting and posting, in canDraftStock and canPostStock.
bool StockApi::canRunInventory() const {
    return _holds("inventory.post");
}
bool StockApi::canManageWriteOffReasons() const {
    return _holds("writeoff.reason.manage");
}
bool StockApi::canChangeWriteOffCategory() const {
    return _holds("writeoff.category.change");
}
bool StockApi::canSeeStockCost() const {
    return _holds("stock.cost.view");
}
// Both rights are needed here, unlike the holdsAny checks, where one is enough.
bool StockApi::canReplaceInRecipes() const {
    return _holds("recipe.edit") && _holds("recipe.approve");
}
bool StockApi::canSeeUsage() const {
    return _holds("recipe.view");
}
bool StockApi::canSetMinLevels() const {
    return holdsAny(_c.permissions(), {"inventory.post", "po.create"});
}
bool StockApi::canManageFolders() const {
    return _holds("inventory_folder.manage");
}
bool StockApi::canReturnToSupplier() const {
    return holdsAny(_c.permissions(), {"receipt.post", "po.create"});
}

// Maps a document type to the right to draft it. Holding only stock.document.create gives RECEIPT,
// WRITE_OFF and PROCESSING, but not TRANSFER, which needs receipt.post, nor OPENING_BALANCE, which
// needs inventory.post. A type not listed is refused, so a new one must be added both here and in
// canPostStock.
bool canDraftStock(BusinessController& c, const QString& type) {
    const StockApi stock(c);
    if (type == "RECEIPT"_L1)
        return stock.canDraftReceipt();
    if (type == "WRITE_OFF"_L1)
        return stock.canDraftWriteOff();
    if (type == "OPENING_BALANCE"_L1)
        return stock.canRunInventory();
    if (type == "TRANSFER"_L1)
        return stock.canPostReceipt();
    if (type == "PROCESSING"_L1)
        return stock.canDraftProcessing();
    return false;
}

// Stricter than drafting for receipts, write-offs and processing, and the same for transfers and
// opening balances. An unknown type is refused.
bool canPostStock(BusinessController& c, const QString& type) {
    const StockApi stock(c);
    if (type == "RECEIPT"_L1 || type == "TRANSFER"_L1)
        return stock.canPostReceipt();
    if (type == "WRITE_OFF"_L1)
        return stock.canPostWriteOff();
    if (type == "OPENING_BALANCE"_L1)
        return stock.canRunInventory();
    if (type == "PROCESSING"_L1)
        return stock.canProcess();
    return false;
}

// ---- Shared pieces ----------------------------------------------------------------------

QCoro::Task<QJsonObject> StockApi::_object(Request request) {
    // The request runs inside this coroutine, so whatever it throws while building its path or
    // body arrives through the task. The coroutine owns the request by value, which keeps the
    // lambda's captures alive until the answer is in.
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return answerMap(answer);
}

// The counterpart of _object for answers that are lists: answerItems takes the single objects out
// for answerRecords to parse.
QCoro::Task<QList<QJsonObject>> StockApi::_items(Request request) {
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// Awaits the answer and drops it, so errors still reach the caller but the changed record does
// not. A screen that shows the record has to load it again.
QCoro::Task<void> StockApi::_sent(Request request) {
    auto call = request();
    co_await std::move(call);
}

// ---- Documents --------------------------------------------------------------------------

QCoro::Task<StockDocumentPage> StockApi::stockDocuments(StockDocumentsQuery q) {
    // Reads one page. To continue, the caller passes the cursor of the previous page together with
    // the same filters.
    return answerRecord<StockDocumentPage>(_object([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"warehouseId"_s, q.warehouseId);
        addWhenGiven(query, u"type"_s, q.type);
        addWhenGiven(query, u"status"_s, q.status);
        query.append({u"limit"_s, QString::number(q.limit)});
        addWhenGiven(query, u"cursor"_s, q.cursor);
        addWhenGiven(query, u"q"_s, q.search);
        // The flag is sent only when set. Otherwise the parameter is left out, not sent as
        // "false".
        if (q.deleted)
            query.append({u"deleted"_s, u"true"_s});
        // The two bounds are independent and go through ymd, while the movement and report methods
        // below send full UTC moments through utcText.
        if (q.from)
            query.append({u"from"_s, ymd(*q.from)});
        if (q.to)
            query.append({u"to"_s, ymd(*q.to)});
        return c.api().get(apiPath({documentsRoot}), std::move(query));
    }));
}

// Asks the same list as stockDocuments but reads lighter records for search. No cursor is sent, so
// the caller gets at most the first batch of search.limit matches.
QCoro::Task<QList<SearchDocument>> StockApi::findStockDocuments(StockDocumentSearch search) {
    return answerRecords<SearchDocument>(_items([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"q"_s, search.q);
        addWhenGiven(query, u"type"_s, search.type);
        query.append({u"limit"_s, QString::number(search.limit)});
        return c.api().get(apiPath({documentsRoot}), std::move(query));
    }));
}

QCoro::Task<StockDocument> StockApi::stockDocument(QString id) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().get(apiPath({documentsRoot, id}));
    }));
}

// The caller keeps operationId for as long as it is the same creation: a retry with it repeats the
// operation, and a new id starts another document. The view is stored with the press if the
// creation has to wait in the queue.
QCoro::Task<StockDocument> StockApi::createStockDocument(QString operationId, QJsonObject body,
                                                         QJsonObject view) {
    return answerRecord<StockDocument>(_create(_c, std::move(operationId), std::move(body), std::move(view)));
}

// Creates a document in one or two requests. The first posts the body under the operation's key.
// If the same operation was already sent, the answer may be the draft made by the earlier send, so
// a second request brings that draft up to the present body. Example: a send with quantity 5 loses
// its answer, the user types 7 and presses again; the post answers with the draft of 5, and the
// patch makes it 7.
QCoro::Task<QJsonObject> StockApi::_create(BusinessController& c, QString operationId, QJsonObject body,
                                           QJsonObject view) {
    // The set belongs to the controller, so it is shared by the StockApi objects made for it.
    QSet<QString>& sentInRun = c.stockCreations();
    const bool sentBefore = sentInRun.contains(operationId);
    // Marked before the request, not after it: an attempt whose answer was lost must count as
    // sent, or the next try would skip the update of the draft below.
    sentInRun.insert(operationId);

    const QString name = u"stock-draft:"_s + operationId;
    // A QCoro task starts when it is made, so the request is already under way when attempt is
    // handed on below.
    auto attempt = c.api().postOnce(apiPath({documentsRoot}), body, name);
    QJsonValue answerValue;
    if (keptOfflineType(body.value(u"type"_s))) {
        // body and view are captured by value, since pressOf must hold its own data while the
        // attempt is awaited.
        const PressOf pressOf = [body, view](const QString& key, const QString& id, const QString& at) {
            StockPress press;
            press.id = id;
            press.kind = u"create"_s;
            press.at = at;
            press.key = key;
            // first keeps the body exactly as the online attempt sent it under this key, while
            // press.body may differ from it by the added moment.
            press.first = body;
            press.body = body;
            const QJsonValue occurredAt = body.value(u"occurredAt"_s);
            // The queue may send much later. Writing down the time of the press keeps the document
            // at the moment the user acted; a moment the user chose is left as it is.
            if (occurredAt.isUndefined() || occurredAt.isNull())
                press.body.insert(u"occurredAt"_s, at);
            press.view = view;
            return press;
        };
        auto keeping = keptWhenOffline(c, name, std::move(attempt), pressOf);
        answerValue = co_await std::move(keeping);
    } else {
        answerValue = co_await std::move(attempt);
    }
    const QJsonObject answer = answerObject(answerValue);
    // On a first send the answer was made from this very body, so nothing needs updating. A
    // document that is no longer a draft is returned unchanged, even if the body differs from it.
    if (!sentBefore || answer.value(u"status"_s) != "DRAFT"_L1)
        co_return answer;

    // The first send made this draft: it takes the body as it is now.
    if (destinationOf(body) == destinationOf(answer)) {
        QJsonObject changes;
        // Only members present in the body are copied. A header field missing from it is not
        // mentioned in the patch, while one given as null goes as null.
        for (const char* field : headerFields) {
            const QString key = QLatin1String(field);
            if (body.contains(key))
                changes.insert(key, body.value(key));
        }
        // Lines are always mentioned, unlike the header fields: a body without them sends an
        // explicit null, so the lines of the earlier send are not passed over in silence.
        changes.insert(u"lines"_s, body.contains(u"lines"_s) ? body.value(u"lines"_s) : QJsonValue());
        // The version comes from the answer just received, so the patch applies to exactly that
        // state of the draft.
        auto updating = c.api().patch(apiPath({documentsRoot, idOf(answer)}), changes, versionOf(answer));
        const QJsonValue updated = co_await std::move(updating);
        co_return answerObject(updated);
    }
    // The key made a document for another destination: that is another operation.
    const std::shared_ptr<OperationKeys> keys = c.api().keys();
    // The name is marked as recorded before the exception leaves, so the outcome is noted even if
    // the caller does nothing with it. The existing draft is not changed on this path.
    auto marking = keys->recorded(name);
    co_await std::move(marking);
    throw OperationRecorded(name, keys);
}

// Passes no view. Opening balances are not kept offline, so there is no queued press that would
// need one.
QCoro::Task<StockDocument> StockApi::createStockDocument(QString operationId, const OpeningBalanceDraft& draft) {
    return createStockDocument(std::move(operationId), draft.toJson());
}

// Takes the key itself from the caller instead of an operation name, so the caller must hold on to
// it for a retry. This path does not use the queue: with no connection the exception goes to the
// caller, even though the type is RECEIPT.
QCoro::Task<StockDocument> StockApi::createReceiptDraft(QString key, const ReceiptBody& body, QString warehouseId) {
    return answerRecord<StockDocument>(_object([=, &c = _c, sent = body.creationBody(warehouseId)]() {
        return c.api().postDraft(apiPath({documentsRoot}), sent, key);
    }));
}

// Sends toJson, not creationBody, because a change has to mention emptied fields: a supplier name
// the user cleared goes as null instead of being left out.
QCoro::Task<StockDocument> StockApi::updateStockDraft(StockDocument draft, const ReceiptBody& changes) {
    return _patchDraft(_c, std::move(draft), changes.toJson());
}

QCoro::Task<StockDocument> StockApi::updateStockDraft(StockDocument draft, const StockDraftChange& change) {
    return _patchDraft(_c, std::move(draft), change.toJson());
}

// Common end of both updateStockDraft forms. The draft gives the id and the version, so pass the
// one from the latest answer; after a change, continue with the returned document and not the old
// one.
QCoro::Task<StockDocument> StockApi::_patchDraft(BusinessController& c, StockDocument draft, QJsonObject changes) {
    return answerRecord<StockDocument>(_object([=, &c]() {
        return c.api().patch(apiPath({documentsRoot, idOf(draft)}), changes, versionOf(draft));
    }));
}

// The whole list goes in one put, not just the changed lines, so lines must hold every line the
// draft is to keep.
QCoro::Task<StockDocument> StockApi::replaceStockLines(StockDocument draft, QList<StockDraftLine> lines) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().put(documentPath(idOf(draft), u"lines"_s),
                           QJsonObject{{u"lines"_s, StockDraftLine::listToJson(lines)}}, versionOf(draft));
    }));
}

// The operation is named by document, not by content: document "7" saves under "stock-save:7", and
// a retry uses the same name.
QCoro::Task<StockDocument> StockApi::saveStockDocument(QString id, QJsonObject body) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"save"_s), std::move(body), u"stock-save:"_s + id);
    }));
}

// Both the body and the queue view are built here, before the first request, so the references to
// draft and reasons are not needed afterwards.
QCoro::Task<StockDocument> StockApi::createStockDocument(QString operationId, const DocumentDraft& draft,
                                                         const QList<WriteOffReason>& reasons) {
    return createStockDocument(std::move(operationId), documentCreationBody(draft),
                               documentQueueView(draft, reasons));
}

// Saves an edited document through "save", while fixStockDocument sends its body to "correct". The
// two also build the body with different flags, and only this one passes a source moment.
QCoro::Task<StockDocument> StockApi::reviseStockDocument(QString id, const DocumentDraft& draft,
                                                         const std::optional<QDateTime>& sourceMoment) {
    return saveStockDocument(std::move(id), documentChangeBody(draft, true, sourceMoment));
}

QCoro::Task<StockDocument> StockApi::fixStockDocument(QString id, const DocumentDraft& draft) {
    return _correct(_c, std::move(id), documentChangeBody(draft, false, std::nullopt));
}

// The fix body leaves out header fields without a value, so a receipt's correction cannot be used
// to empty one of them.
QCoro::Task<StockDocument> StockApi::correctReceipt(QString id, const ReceiptBody& fix, QString typedReason) {
    return _correct(_c, std::move(id), fix.correctionBody(typedReason));
}

// Takes the controller as a parameter, so the work does not depend on the StockApi it was called
// on. Both kinds of fix share the name "stock-correct:" with the document id.
QCoro::Task<StockDocument> StockApi::_correct(BusinessController& c, QString id, QJsonObject body) {
    return answerRecord<StockDocument>(_object([=, &c]() {
        return c.api().postOnce(documentPath(id, u"correct"_s), body, u"stock-correct:"_s + id);
    }));
}

// Without posting.type the document can be posted online only, because _post cannot tell whether
// it may be queued. Pass the type for receipts and write-offs.
QCoro::Task<StockDocument> StockApi::postStockDocument(QString id, StockPosting posting) {
    return answerRecord<StockDocument>(_post(_c, std::move(id), std::move(posting)));
}

// Posts a document, or queues the posting for the types kept offline. An empty answer is accepted
// and read as an object without members.
QCoro::Task<QJsonObject> StockApi::_post(BusinessController& c, QString id, StockPosting posting) {
    QJsonObject body;
    if (posting.allowNegative)
        body.insert(u"allowNegative"_s, true);
    // Posting with negative stock allowed is a different request from the plain one, so it gets
    // its own name and key. Document "7" uses "stock-post:7" first and "stock-post-negative:7"
    // when the user then agrees to go below zero; one shared name would tie two bodies to one key.
    const QString name = (posting.allowNegative ? u"stock-post-negative:"_s : u"stock-post:"_s) + id;
    auto attempt = c.api().postOnce(documentPath(id, u"post"_s), body, name);
    // Tests for a missing type before reading it. On this path an OfflineException passes through
    // and nothing is queued.
    if (!posting.type || !keptOfflineType(*posting.type)) {
        const QJsonValue answer = co_await std::move(attempt);
        co_return answerMap(answer);
    }
    const PressOf pressOf = [body, id](const QString& key, const QString& pressId, const QString& at) {
        StockPress press;
        press.id = pressId;
        press.kind = u"post"_s;
        press.at = at;
        press.key = key;
        press.first = body;
        press.body = body;
        // Only the queued body says that it was pressed offline. first stays the plain body of the
        // online attempt.
        press.body.insert(u"offline"_s, true);
        press.documentId = id;
        return press;
    };
    auto keeping = keptWhenOffline(c, name, std::move(attempt), pressOf);
    const QJsonValue answer = co_await std::move(keeping);
    co_return answerMap(answer);
}

// Posts a document whose creation was itself kept in the queue. The argument is the id of that
// creation's press, not of a document.
QCoro::Task<void> StockApi::postKeptDocument(QString keptCreationId) {
    return _postKept(_c, std::move(keptCreationId));
}

// Queues a posting that hangs on a kept creation, without trying the server directly first.
// Returns once the press is added, so a normal return means queued, not posted.
QCoro::Task<void> StockApi::_postKept(BusinessController& c, QString keptCreationId) {
    StockQueue& queue = c.stockQueue();
    // A posting for this creation is already waiting, so pressing the button twice leaves one
    // press.
    if (queue.postOf(std::nullopt, keptCreationId))
        co_return;
    StockPress press;
    press.id = uuidV7();
    press.kind = u"post"_s;
    press.at = nowUtc();
    // A new key is right here because no online attempt was made whose key would have to be
    // carried on. For the same reason first stays unset.
    press.key = uuidV7();
    press.body = QJsonObject{{u"offline"_s, true}};
    // The creation may have been sent in the meantime. sent() leads from the id of its press to
    // the document made, and then the posting can name the document at once; otherwise documentId
    // stays empty and draft is the only link.
    const auto made = queue.sent().constFind(keptCreationId);
    if (made != queue.sent().constEnd())
        press.documentId = made.value();
    press.draft = keptCreationId;
    auto adding = queue.add(std::move(press));
    // Wait for the press to be added before the flush starts, so that the flush can find it.
    co_await std::move(adding);
    // Sending runs on its own and is not awaited, so its failures do not surface through this
    // method.
    spawn(queue.flush().wait(), u"stock queue send"_s);
}

// Goes by a plain post without an operation name, unlike reverse, delete and the other postOnce
// actions. An empty reason sends {}.
QCoro::Task<StockDocument> StockApi::cancelStockDocument(QString id, QString reason) {
    return answerRecord<StockDocument>(
        _object([=, &c = _c]() { return c.api().post(documentPath(id, u"cancel"_s), reasonBody(reason)); }));
}

QCoro::Task<StockDocument> StockApi::reverseStockDocument(QString id, QString reason) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"reverse"_s), reasonBody(reason), u"stock-reverse:"_s + id);
    }));
}

QCoro::Task<StockDocument> StockApi::restoreStockDocument(QString id) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"restore"_s), QJsonObject(), u"stock-restore:"_s + id);
    }));
}

// An ordinary post to the "delete" action, so the reason travels in the body and the answer is
// again the document.
QCoro::Task<StockDocument> StockApi::deleteStockDocument(QString id, QString reason) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"delete"_s), reasonBody(reason), u"stock-delete:"_s + id);
    }));
}

QCoro::Task<StockDocument> StockApi::unpostStockDocument(QString id) {
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"unpost"_s), QJsonObject(), u"stock-unpost:"_s + id);
    }));
}

// The answer is dropped, so reload the transfer to see its new state. The same goes for
// settleTransfer, while receiveTransfer returns the document.
QCoro::Task<void> StockApi::dispatchTransfer(QString id) {
    return _sent([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"dispatch"_s), QJsonObject(), u"transfer-dispatch:"_s + id);
    });
}

QCoro::Task<StockDocument> StockApi::receiveTransfer(QString id, QList<ReceivedTransferLine> lines) {
    // The lines are turned into JSON before the request is made, and the lambda captures the
    // finished array.
    QJsonArray received;
    for (const ReceivedTransferLine& line : lines)
        received.append(line.toJson());
    return answerRecord<StockDocument>(_object([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"receive"_s), QJsonObject{{u"lines"_s, received}},
                                u"transfer-receive:"_s + id);
    }));
}

QCoro::Task<void> StockApi::settleTransfer(QString id, QString reason) {
    return _sent([=, &c = _c]() {
        return c.api().postOnce(documentPath(id, u"settle"_s), reasonBody(reason),
                                u"transfer-settle:"_s + id);
    });
}

QCoro::Task<QList<StockRevision>> StockApi::stockRevisions(QString id) {
    return _revisions(_object([=, &c = _c]() { return c.api().get(documentPath(id, u"revisions"_s)); }));
}

// A coroutine of its own, since revisions are read by listFromJson from the whole answer object
// and not item by item.
QCoro::Task<QList<StockRevision>> StockApi::_revisions(QCoro::Task<QJsonObject> call) {
    const QJsonObject answer = co_await std::move(call);
    co_return StockRevision::listFromJson(answer);
}

// Returns the versions of a corrected document from oldest to newest, whichever of them is passed
// in. A document that was never corrected gives an empty list.
QCoro::Task<QList<StockDocumentVersion>> StockApi::correctionsChain(StockDocument document) {
    return _chain(_c, std::move(document));
}

// Walks back to the oldest version, then forward again, then looks up when and why each was
// replaced. For A corrected by B and B by C, starting at B: one fetch back reaches A, two forward
// fetch B and C, and the result is A, B, C. The requests run one after another, and if one fails
// the whole chain fails.
QCoro::Task<QList<StockDocumentVersion>> StockApi::_chain(BusinessController& c, StockDocument document) {
    // Limits the steps back and the length of the list separately. It also ends the walk if the
    // links should ever form a circle.
    constexpr int cut = 20;
    StockDocument oldest = std::move(document);
    for (int fetched = 0; fetched < cut; ++fetched) {
        const auto back = StockDocument::linked(oldest.correctionOfDocumentId);
        if (!back)
            break;
        // The StockApi here is a temporary that is gone before the await below. This works because
        // the request captures the controller c and nothing of the StockApi; keep it so when
        // changing stockDocument.
        auto backCall = StockApi(c).stockDocument(*back);
        oldest = co_await std::move(backCall);
    }
    QList<StockDocumentVersion> chain{StockDocumentVersion{.document = oldest}};
    // Starts again from the oldest version and follows the forward links, so the version passed in
    // is fetched anew and appears in its latest state.
    while (chain.size() < cut) {
        const auto forward = StockDocument::linked(chain.last().document.correctedByDocumentId);
        if (!forward)
            break;
        auto forwardCall = StockApi(c).stockDocument(*forward);
        StockDocument next = co_await std::move(forwardCall);
        chain.append(StockDocumentVersion{.document = std::move(next)});
    }
    // One version alone is no history, so the caller gets an empty list and not a list of one.
    if (chain.size() < 2)
        co_return {};
    // The time and reason of a fix are not on the replaced version but on the document that
    // reversed it: its posting time and its comment. A version without a reversal, such as the one
    // in force, keeps both unset.
    for (StockDocumentVersion& member : chain) {
        const auto reversal = StockDocument::linked(member.document.reversedByDocumentId);
        if (!reversal)
            continue;
        auto reversalCall = StockApi(c).stockDocument(*reversal);
        const StockDocument undo = co_await std::move(reversalCall);
        member.fixedAt = undo.postedAt;
        member.fixReason = undo.comment;
    }
    co_return chain;
}

QCoro::Task<QList<StockShortage>> StockApi::documentShortages(QString id) {
    return answerRecords<StockShortage>(
        _items([=, &c = _c]() { return c.api().get(documentPath(id, u"shortages"_s)); }));
}

// The server returns management categories of several kinds, and those other than WRITE_OFF are
// removed here. With all set, inactive ones are asked for as well.
QCoro::Task<QList<MoneyCategory>> StockApi::writeOffCategories(bool all) {
    auto categoriesCall = answerRecords<MoneyCategory>(_items([=, &c = _c]() {
        std::optional<ApiQuery> query;
        if (all)
            query = ApiQuery{{u"includeInactive"_s, u"true"_s}};
        return c.api().get(u"/management-categories"_s, std::move(query));
    }));
    QList<MoneyCategory> categories = co_await std::move(categoriesCall);
    categories.removeIf([](const MoneyCategory& category) { return category.kind != u"WRITE_OFF"; });
    co_return categories;
}

// ---- Warehouses -------------------------------------------------------------------------

QCoro::Task<QList<Warehouse>> StockApi::allWarehouses() {
    // Needs no chosen branch, unlike branchWarehouses, which fails with NoBranchChosen without
    // one. Both leave out inactive warehouses.
    return activeWarehouses(_c, false);
}

QCoro::Task<QList<Warehouse>> StockApi::branchWarehouses() {
    return activeWarehouses(_c, true);
}

QCoro::Task<BranchWarehouseSettings> StockApi::branchWarehouseSettings() {
    return answerRecord<BranchWarehouseSettings>(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"restaurants"_s, branchIdOf(c), u"warehouses"_s}));
    }));
}

// The branch is the one chosen at the moment of saving. The defaults do not say which branch they
// were loaded for, so a screen must not stay open over a branch switch and then save.
QCoro::Task<void> StockApi::saveBranchWarehouseSettings(WarehouseDefaults defaults) {
    return _sent([=, &c = _c]() {
        return c.api().put(apiPath({u"restaurants"_s, branchIdOf(c), u"warehouses"_s}), defaults.toJson());
    });
}

// The warehouse is made for the chosen branch. Keep operationId through retries, because it is
// what names the operation "warehouse:" plus the id.
QCoro::Task<void> StockApi::createWarehouse(QString operationId, QString name) {
    return _sent([=, &c = _c]() {
        const QJsonObject body{{u"restaurantId"_s, branchIdOf(c)}, {u"name"_s, std::move(name)}};
        return c.api().postOnce(u"/warehouses"_s, body, u"warehouse:"_s + operationId);
    });
}

QCoro::Task<void> StockApi::updateWarehouse(QString id, WarehouseChange change) {
    return _sent([=, &c = _c]() {
        return c.api().patch(apiPath({u"warehouses"_s, id}), change.toJson());
    });
}

// ---- Items, folders, units and replacement ------------------------------------------------

template <typename Record> QCoro::Task<QList<Record>> StockApi::inventoryItems() {
    // One request serves several screens, each reading the same items into its own record type.
    // Only active items are asked for.
    return answerRecords<Record>(_items([=, &c = _c]() {
        return c.api().get(u"/inventory-items"_s, ApiQuery{{u"active"_s, u"true"_s}});
    }));
}

// The template's body is in this source file, so other files can link only against the types
// instantiated here. A new record type needs its own line.
template QCoro::Task<QList<InventoryItem>> StockApi::inventoryItems<InventoryItem>();
template QCoro::Task<QList<SearchItem>> StockApi::inventoryItems<SearchItem>();
template QCoro::Task<QList<CatalogueStockItem>> StockApi::inventoryItems<CatalogueStockItem>();

// Sends no active filter at all, in contrast to inventoryItems.
QCoro::Task<QList<InventoryItem>> StockApi::allInventoryItems() {
    return answerRecords<InventoryItem>(
        _items([=, &c = _c]() { return c.api().get(u"/inventory-items"_s); }));
}

QCoro::Task<QList<InventoryFolder>> StockApi::inventoryFolders() {
    return answerRecords<InventoryFolder>(
        _items([=, &c = _c]() { return c.api().get(u"/inventory-folders"_s, branchQueryOf(c)); }));
}

QCoro::Task<InventoryFolder> StockApi::createFolder(QString name, std::optional<QString> parentId,
                                                    std::optional<QString> nameKk) {
    // The key is made anew on each call, so calling again after a failure is a new creation and
    // not a repeat of the first.
    return answerRecord<InventoryFolder>(_object([=, &c = _c]() {
        QJsonObject body{{u"name"_s, std::move(name)}};
        if (nameKk)
            body.insert(u"nameKk"_s, *nameKk);
        if (parentId)
            body.insert(u"parentId"_s, *parentId);
        return c.api().postDraft(u"/inventory-folders"_s, body, uuidV7());
    }));
}

QCoro::Task<InventoryFolder> StockApi::updateFolder(InventoryFolder folder, FolderChange change) {
    return answerRecord<InventoryFolder>(_object([=, &c = _c]() {
        // Both checks run before the request, because the id goes into the path and the version
        // goes along as the expected one. A folder put together by hand without them cannot be
        // updated.
        if (folder.id.isEmpty())
            throw FormatException(u"the record has no id"_s);
        if (!folder.version)
            throw FormatException(u"the record has no whole version"_s);
        return c.api().patch(apiPath({u"inventory-folders"_s, folder.id}), change.toJson(), *folder.version);
    }));
}

QCoro::Task<FolderDeletion> StockApi::deleteFolder(QString id, std::optional<QString> moveTo) {
    return answerRecord<FolderDeletion>(_object([=, &c = _c]() {
        // Without moveTo the request says nothing about where the folder's contents should go, and
        // the answer tells what became of them.
        std::optional<ApiQuery> query;
        if (moveTo)
            query = ApiQuery{{u"moveTo"_s, *moveTo}};
        return c.api().del(apiPath({u"inventory-folders"_s, id}), QJsonObject(), std::move(query));
    }));
}

QCoro::Task<QList<ItemMove>> StockApi::moveItems(QStringList itemIds, QString folderId) {
    // All items move to one folder in a single request. As in createFolder, the key is new on each
    // call.
    return answerRecords<ItemMove>(_items([=, &c = _c]() {
        const QJsonObject body{{u"itemIds"_s, QJsonArray::fromStringList(itemIds)},
                               {u"folderId"_s, folderId}};
        return c.api().postDraft(u"/inventory-items/move"_s, body, uuidV7());
    }));
}

QCoro::Task<QList<ItemConversion>> StockApi::itemConversions(QString itemId) {
    return answerRecords<ItemConversion>(_items([=, &c = _c]() {
        return c.api().get(apiPath({u"inventory-items"_s, itemId, u"conversions"_s}));
    }));
}

QCoro::Task<QList<MeasureUnit>> StockApi::measureUnits() {
    return answerRecords<MeasureUnit>(_items([=, &c = _c]() { return c.api().get(u"/units"_s); }));
}

QCoro::Task<ItemUsage> StockApi::itemUsage(QString itemId) {
    return answerRecord<ItemUsage>(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"inventory-items"_s, itemId, u"usage"_s}));
    }));
}

// Asks about a replacement with the same item, substitute and starting moment that replaceItem
// later sends, but without a reason or version ids, and as a plain post.
QCoro::Task<ItemReplacePreview> StockApi::replacePreview(QString itemId, QString replacementId,
                                                         std::optional<QDateTime> effectiveFrom) {
    return answerRecord<ItemReplacePreview>(_object([=, &c = _c]() {
        QJsonObject body{{u"replacementItemId"_s, replacementId}};
        if (effectiveFrom)
            body.insert(u"effectiveFrom"_s, utcText(*effectiveFrom));
        return c.api().post(apiPath({u"inventory-items"_s, itemId, u"replace-preview"_s}), body);
    }));
}

// The versions to change are listed explicitly in versionIds, so the result covers what the user
// picked and not whatever uses the item by then.
QCoro::Task<ItemReplaceResult> StockApi::replaceItem(ItemReplacement r) {
    return answerRecord<ItemReplaceResult>(_object([=, &c = _c]() {
        QJsonObject body = reasonBody(r.reason);
        body.insert(u"replacementItemId"_s, r.replacementId);
        if (r.effectiveFrom)
            body.insert(u"effectiveFrom"_s, utcText(*r.effectiveFrom));
        body.insert(u"versionIds"_s, QJsonArray::fromStringList(r.versionIds));
        // The name holds both items: replacing "a" by "b" is "replace:a:b", and choosing "c"
        // instead is a separate operation. The reason and the chosen versions are not part of it.
        return c.api().postOnce(apiPath({u"inventory-items"_s, r.itemId, u"replace"_s}), body,
                                u"replace:"_s + r.itemId + u':' + r.replacementId);
    }));
}

// One method for both directions: the flag picks the action in the path, and the body holds only
// the reason, if there is one.
QCoro::Task<ItemActivation> StockApi::setItemActive(QString itemId, bool active, QString reason) {
    return answerRecord<ItemActivation>(_object([=, &c = _c]() {
        const QString action = active ? u"activate"_s : u"deactivate"_s;
        return c.api().post(apiPath({u"inventory-items"_s, itemId, action}), reasonBody(reason));
    }));
}

namespace {
// Tells three cases apart: no receipt yet, as null or a missing member, gives nullopt; an object
// is parsed; anything else is a FormatException, so a malformed answer is not mistaken for an item
// never received.
QCoro::Task<std::optional<ItemLastReceipt>> receiptOf(std::function<QCoro::Task<QJsonValue>()> request) {
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    const QJsonValue receipt = answerObject(answer).value(u"receipt"_s);
    if (receipt.isNull() || receipt.isUndefined())
        co_return std::nullopt;
    if (!receipt.isObject())
        throw FormatException(u"the last receipt is not an object"_s);
    co_return ItemLastReceipt::fromJson(receipt.toObject());
}
} // namespace

// Each supplier filter is sent only when given. With neither, the request asks for the item's last
// receipt from any supplier.
QCoro::Task<std::optional<ItemLastReceipt>> StockApi::lastReceipt(QString itemId, LastReceiptOf of) {
    return receiptOf([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"supplierId"_s, of.supplierId);
        addWhenGiven(query, u"supplierName"_s, of.supplierName);
        return c.api().get(apiPath({u"inventory-items"_s, itemId, u"last-receipt"_s}), std::move(query));
    });
}

namespace {
// Awaits the answer and lets Addon::costOf read it, so a modifier's cost is read by the same rule
// as in the menu code.
QCoro::Task<std::optional<QString>> costOf(QCoro::Task<QJsonObject> call) {
    const QJsonObject answer = co_await std::move(call);
    co_return Addon::costOf(answer);
}
} // namespace

QCoro::Task<std::optional<QString>> StockApi::modifierCost(QString modifierId) {
    return costOf(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"stock"_s, u"modifier-cost"_s, modifierId}), branchQueryOf(c));
    }));
}

// ---- Minimum levels and lots --------------------------------------------------------------

QCoro::Task<QList<StockMinLevel>> StockApi::minLevels(QString warehouseId) {
    return answerRecords<StockMinLevel>(_items([=, &c = _c]() {
        return c.api().get(apiPath({u"warehouses"_s, warehouseId, u"min-levels"_s}));
    }));
}

// Sets or clears a minimum level by the same request.
QCoro::Task<void> StockApi::setMinLevel(QString warehouseId, QString itemId, std::optional<QString> minQty,
                                        std::optional<qint64> version) {
    return _sent([=, &c = _c]() {
        // No quantity goes as an explicit null and is not left out, so the body always says what
        // the level is to be.
        const QJsonObject body{{u"minQty"_s, minQty ? QJsonValue(*minQty) : QJsonValue()}};
        // A level that is not there yet has no version. In that case the put goes without one, and
        // otherwise it applies only to the state the caller has seen.
        std::optional<ApiVersion> ifMatch;
        if (version)
            ifMatch = ApiVersion(*version);
        return c.api().put(apiPath({u"warehouses"_s, warehouseId, u"min-levels"_s, itemId}), body,
                           std::move(ifMatch));
    });
}

QCoro::Task<QList<StockLot>> StockApi::itemLots(QString warehouseId, QString itemId) {
    return answerRecords<StockLot>(_items([=, &c = _c]() {
        return c.api().get(u"/stock/lots"_s,
                           ApiQuery{{u"warehouseId"_s, warehouseId}, {u"itemId"_s, itemId}});
    }));
}

// ---- Movements, balances and reports ------------------------------------------------------

QCoro::Task<StockMovementPage> StockApi::itemMovements(QString warehouseId, QString itemId, int limit,
                                                       MovementsPage page) {
    // Newest movements come first. The next page needs the cursor from the answer along with the
    // same range and limit.
    return answerRecord<StockMovementPage>(_object([=, &c = _c]() {
        ApiQuery query{{u"warehouseId"_s, warehouseId},
                       {u"itemId"_s, itemId},
                       {u"order"_s, u"desc"_s},
                       {u"limit"_s, QString::number(limit)}};
        addWhenGiven(query, u"cursor"_s, page.cursor);
        addWhenGiven(query, u"from"_s, page.from);
        addWhenGiven(query, u"to"_s, page.to);
        return c.api().get(u"/stock/movements"_s, std::move(query));
    }));
}

// Reads a single page of up to 200 movements and does not follow its cursor, so an item with more
// of them in the period shows only part.
QCoro::Task<StockMovementPage> StockApi::kindMovements(QString itemId, QString kind, StockReportScope scope) {
    return answerRecord<StockMovementPage>(_object([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"warehouseId"_s, scope.warehouseId);
        addWhenGiven(query, u"restaurantId"_s, scope.branchId);
        // The item and kind are always sent, while warehouse and branch narrow the result only
        // when the scope names them.
        query.append({u"itemId"_s, itemId});
        query.append({u"kind"_s, kind});
        query.append({u"from"_s, utcText(scope.from)});
        query.append({u"to"_s, utcText(scope.to)});
        query.append({u"limit"_s, u"200"_s});
        return c.api().get(u"/stock/movements"_s, std::move(query));
    }));
}

QCoro::Task<QList<InventoryItem>> StockApi::itemsRegister(bool active, std::optional<QString> type) {
    return answerRecords<InventoryItem>(_items([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"type"_s, type);
        // Both states are spelled out, because here false asks for the inactive items and is not
        // the same as leaving the parameter away.
        query.append({u"active"_s, active ? u"true"_s : u"false"_s});
        if (const auto branch = branchQueryOf(c))
            query.append(*branch);
        return c.api().get(u"/stock/items-register"_s, std::move(query));
    }));
}

// The present balances: the same request as balancesOf, without a moment.
QCoro::Task<StockBalances> StockApi::stockBalances(QString warehouseId, bool includeEmpty) {
    return balancesOf(std::nullopt, includeEmpty, std::move(warehouseId));
}

// With asOf the balances are those of that moment, sent in UTC. Zero balances are asked for only
// by includeEmpty.
QCoro::Task<StockBalances> StockApi::balancesOf(std::optional<QDateTime> asOf, bool includeEmpty,
                                                QString warehouseId) {
    return answerRecord<StockBalances>(_object([=, &c = _c]() {
        ApiQuery query{{u"warehouseId"_s, warehouseId}};
        addWhenGiven(query, u"asOf"_s, asOf);
        if (includeEmpty)
            query.append({u"includeEmpty"_s, u"true"_s});
        return c.api().get(u"/stock/balances"_s, std::move(query));
    }));
}

// Takes the period and the warehouse or branch from the same scope as itemCard and kindMovements,
// so passing one scope to them keeps a total and its details on the same range.
QCoro::Task<StockTurnover> StockApi::stockTurnover(StockReportScope scope, std::optional<QString> itemType) {
    return answerRecord<StockTurnover>(_object([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"warehouseId"_s, scope.warehouseId);
        addWhenGiven(query, u"restaurantId"_s, scope.branchId);
        query.append({u"from"_s, utcText(scope.from)});
        query.append({u"to"_s, utcText(scope.to)});
        addWhenGiven(query, u"itemType"_s, itemType);
        return c.api().get(u"/stock/reports/turnover"_s, std::move(query));
    }));
}

QCoro::Task<ItemCardReport> StockApi::itemCard(QString itemId, StockReportScope scope) {
    return answerRecord<ItemCardReport>(_object([=, &c = _c]() {
        ApiQuery query;
        addWhenGiven(query, u"warehouseId"_s, scope.warehouseId);
        addWhenGiven(query, u"restaurantId"_s, scope.branchId);
        query.append({u"itemId"_s, itemId});
        query.append({u"from"_s, utcText(scope.from)});
        query.append({u"to"_s, utcText(scope.to)});
        return c.api().get(u"/stock/reports/item-card"_s, std::move(query));
    }));
}

// The branch stands between the two moments in the parameter list, but the moments are still the
// start and the end of the period.
QCoro::Task<StockNegatives> StockApi::stockNegatives(QDateTime from, QString branchId, QDateTime to) {
    return answerRecord<StockNegatives>(_object([=, &c = _c]() {
        const ApiQuery query{
            {u"restaurantId"_s, branchId}, {u"from"_s, utcText(from)}, {u"to"_s, utcText(to)}};
        return c.api().get(u"/stock/reports/negatives"_s, query);
    }));
}

QCoro::Task<QList<InventoryItem>> StockApi::unusedItems() {
    return answerRecords<InventoryItem>(
        _items([=, &c = _c]() { return c.api().get(u"/stock/unused-items"_s); }));
}

// ---- Inventory counts ---------------------------------------------------------------------

QCoro::Task<QList<InventorySession>> StockApi::inventorySessions(QString warehouseId) {
    return answerRecords<InventorySession>(_items([=, &c = _c]() {
        return c.api().get(u"/inventory-sessions"_s, ApiQuery{{u"warehouseId"_s, warehouseId}});
    }));
}

QCoro::Task<InventorySession> StockApi::inventorySession(QString id) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"inventory-sessions"_s, id}));
    }));
}

// operationId must stay the same through retries of one new count. A fresh id starts another
// session.
QCoro::Task<InventorySession> StockApi::createInventorySession(QString operationId, NewInventoryCount count) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        return c.api().postOnce(u"/inventory-sessions"_s, count.toJson(), u"inventory-new:"_s + operationId);
    }));
}

// step is used twice, as the last path segment and in the operation name: step "review" of session
// "42" is named "inventory-review:42". Different steps of a session therefore do not share a key.
QCoro::Task<InventorySession> StockApi::inventoryStep(QString id, QString step) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        return c.api().postOnce(apiPath({u"inventory-sessions"_s, id, step}), QJsonObject(),
                                u"inventory-"_s + step + u':' + id);
    }));
}

QCoro::Task<void> StockApi::countInventoryLine(QString countId, QString operationId, InventoryCount count) {
    return _count(_c, std::move(countId), std::move(operationId), std::move(count));
}

// Sends one counted quantity, or queues it when offline. No type check stands before the queue as
// in _create: any count may be kept. The caller meets PressKept although the method returns
// nothing.
QCoro::Task<void> StockApi::_count(BusinessController& c, QString countId, QString operationId,
                                   InventoryCount count) {
    // Taken out of count so that pressOf can capture them by value and fill the press with the
    // same values the body has.
    const QString itemId = count.itemId;
    const QString actualQty = count.actualQty;
    const QString unit = count.unit;
    QJsonObject body{{u"itemId"_s, itemId}, {u"actualQty"_s, actualQty}, {u"unit"_s, unit}};
    if (count.reason)
        body.insert(u"reason"_s, *count.reason);
    // Named by operation and not by item, so counting the same item a second time is a new count,
    // while a retry of one count stays one.
    const QString name = u"inventory-count:"_s + operationId;
    auto attempt = c.api().postOnce(apiPath({u"inventory-sessions"_s, countId, u"counts"_s}), body, name);
    const PressOf pressOf = [body, countId, itemId, actualQty, unit](const QString& key, const QString& id,
                                                                     const QString& at) {
        StockPress press;
        press.id = id;
        press.kind = u"count"_s;
        press.at = at;
        press.key = key;
        press.first = body;
        press.body = body;
        // Only the queued body carries these two: the id of the press and the time it was made.
        // The count thus keeps the moment of counting, however late it is sent.
        press.body.insert(u"deviceEventId"_s, id);
        press.body.insert(u"countedAt"_s, at);
        press.sessionId = countId;
        press.itemId = itemId;
        // What a screen can show for the line while the count waits. The session and item ids
        // above tell which line it belongs to.
        press.view = QJsonObject{{u"qty"_s, actualQty}, {u"unit"_s, unit}};
        return press;
    };
    auto keeping = keptWhenOffline(c, name, std::move(attempt), pressOf);
    co_await std::move(keeping);
}

QCoro::Task<InventorySession> StockApi::chooseInventoryFinal(QString countId, QString lineId,
                                                             InventoryFinal choice) {
    // Settles which of a line's attempts counts. The attempt is always named, while the reason and
    // its code go only when given.
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        QJsonObject body = reasonBody(choice.reason);
        body.insert(u"attemptId"_s, choice.attemptId);
        if (choice.reasonCode)
            body.insert(u"reasonCode"_s, *choice.reasonCode);
        return c.api().post(apiPath({u"inventory-sessions"_s, countId, u"lines"_s, lineId, u"final"_s}),
                            body);
    }));
}

// The same "review" action as an ordinary step, but with skipUncounted in the body. Its name
// differs from inventoryStep's "inventory-review:", so a plain review tried before does not share
// its key with this one.
QCoro::Task<InventorySession> StockApi::reviewInventoryWithoutUncounted(QString id, QString reason) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        QJsonObject body = reasonBody(reason);
        body.insert(u"skipUncounted"_s, true);
        return c.api().postOnce(apiPath({u"inventory-sessions"_s, id, u"review"_s}), body,
                                u"inventory-review-skip:"_s + id);
    }));
}

// Approval carries the version of the session the user was looking at, so pass the one just shown.
// Fetching a newer one only to get its version would approve figures nobody has seen.
QCoro::Task<InventorySession> StockApi::approveInventory(InventorySession count) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        if (count.id.isEmpty())
            throw FormatException(u"the record has no id"_s);
        if (!count.version)
            throw FormatException(u"the record has no whole version"_s);
        return c.api().post(apiPath({u"inventory-sessions"_s, count.id, u"approve"_s}), QJsonObject(),
                            *count.version);
    }));
}

QCoro::Task<InventorySession> StockApi::cancelInventory(QString id, QString reason) {
    return answerRecord<InventorySession>(_object([=, &c = _c]() {
        return c.api().post(apiPath({u"inventory-sessions"_s, id, u"cancel"_s}), reasonBody(reason));
    }));
}

// ---- Supplier returns, suppliers and goods receipts ---------------------------------------

QCoro::Task<QList<SupplierReturn>> StockApi::supplierReturns(QString warehouseId) {
    return answerRecords<SupplierReturn>(_items([=, &c = _c]() {
        return c.api().get(u"/supplier-returns"_s, ApiQuery{{u"warehouseId"_s, warehouseId}});
    }));
}

QCoro::Task<SupplierReturn> StockApi::supplierReturn(QString id) {
    return answerRecord<SupplierReturn>(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"supplier-returns"_s, id}));
    }));
}

QCoro::Task<SupplierReturn> StockApi::createSupplierReturn(QString operationId, const SupplierReturnDraft& draft) {
    // The body is rendered in the capture, while draft is still valid, so the request holds no
    // reference to the caller's object.
    return answerRecord<SupplierReturn>(_object([=, &c = _c, body = draft.toJson()]() {
        return c.api().postOnce(u"/supplier-returns"_s, body, u"return-draft:"_s + operationId);
    }));
}

QCoro::Task<SupplierReturn> StockApi::correctSupplierReturn(QString id, SupplierReturnCorrection correction) {
    return answerRecord<SupplierReturn>(_object([=, &c = _c]() {
        return c.api().postOnce(apiPath({u"supplier-returns"_s, id, u"correct"_s}), correction.toJson(),
                                u"return-correct:"_s + id);
    }));
}

QCoro::Task<SupplierReturn> StockApi::cancelSupplierReturn(QString id, QString reason) {
    return answerRecord<SupplierReturn>(_object([=, &c = _c]() {
        return c.api().post(apiPath({u"supplier-returns"_s, id, u"cancel"_s}), reasonBody(reason));
    }));
}

// Named by the return itself, "return-post:" plus its id, so a repeated press needs no operation
// id from the caller.
QCoro::Task<SupplierReturn> StockApi::postSupplierReturn(QString id) {
    return answerRecord<SupplierReturn>(_object([=, &c = _c]() {
        return c.api().postOnce(apiPath({u"supplier-returns"_s, id, u"post"_s}), QJsonObject(),
                                u"return-post:"_s + id);
    }));
}

QCoro::Task<SupplierRecord> StockApi::createSupplier(QString operationId, QString name, SupplierDetails details) {
    return answerRecord<SupplierRecord>(_object([=, &c = _c]() {
        QJsonObject body = details.toJson();
        body.insert(u"name"_s, name);
        // A supplier entered without a code gets one made from the name by menuCode. A code that
        // was given is not replaced.
        if (!details.code)
            body.insert(u"code"_s, menuCode(name));
        return c.api().postOnce(u"/suppliers"_s, body, u"supplier:"_s + operationId);
    }));
}

QCoro::Task<QStringList> StockApi::supplierNames() {
    // Without any of these rights the method returns an empty list and makes no request, so a form
    // that merely suggests names still opens. The caller cannot tell this from having no
    // suppliers.
    if (!holdsAny(_c.permissions(), {"po.create", "po.send", "receipt.post", "writeoff.approve",
                                     "stock.document.create", "pnl.view"}))
        return noSupplierNames();
    return _supplierNames(_c.api().get(u"/suppliers"_s));
}

QCoro::Task<QStringList> StockApi::_supplierNames(QCoro::Task<QJsonValue> call) {
    const QJsonValue answer = co_await std::move(call);
    QStringList names;
    // Only an explicit false hides a supplier: a record without the active member is kept. One
    // without a name gives an empty text.
    for (const QJsonObject& supplier : answerItems(answer))
        if (supplier.value(u"active"_s) != QJsonValue(false))
            names.append(supplier.value(u"name"_s).toString());
    co_return names;
}

QCoro::Task<GoodsReceiptRecord> StockApi::goodsReceipt(QString id) {
    return answerRecord<GoodsReceiptRecord>(_object([=, &c = _c]() {
        return c.api().get(apiPath({u"goods-receipts"_s, id}));
    }));
}

// Gets the warehouse's receipts without a status filter and drops those that are not open here,
// while postedGoodsReceipts lets the server filter by status.
QCoro::Task<QList<GoodsReceiptRecord>> StockApi::openGoodsReceipts(QString warehouseId) {
    auto receiptsCall = _receipts(_items([=, &c = _c]() {
        return c.api().get(u"/goods-receipts"_s, ApiQuery{{u"warehouseId"_s, warehouseId}});
    }));
    QList<GoodsReceiptRecord> receipts = co_await std::move(receiptsCall);
    receipts.removeIf([](const GoodsReceiptRecord& receipt) { return !receipt.receipt.open(); });
    co_return receipts;
}

QCoro::Task<QList<GoodsReceiptRecord>> StockApi::postedGoodsReceipts(QString warehouseId) {
    return _receipts(_items([=, &c = _c]() {
        return c.api().get(u"/goods-receipts"_s,
                           ApiQuery{{u"warehouseId"_s, warehouseId}, {u"status"_s, u"POSTED"_s}});
    }));
}

// Parses receipts one at a time, so one that cannot be read is skipped and does not cost the whole
// list. The result may therefore be shorter than the answer.
QCoro::Task<QList<GoodsReceiptRecord>> StockApi::_receipts(QCoro::Task<QList<QJsonObject>> call) {
    const QList<QJsonObject> items = co_await std::move(call);
    QList<GoodsReceiptRecord> receipts;
    for (const QJsonObject& item : items) {
        try {
            receipts << GoodsReceiptRecord::fromJson(item);
        } catch (const FormatException&) {
            // Nothing can be opened or returned against a receipt that names no id.
        }
    }
    co_return receipts;
}

// ---- Write-off reasons ------------------------------------------------------------------

QCoro::Task<QList<WriteOffReason>> StockApi::writeOffReasons(bool all) {
    // Inactive reasons are asked for only with all, as a screen that manages reasons would need
    // them.
    return answerRecords<WriteOffReason>(_items([=, &c = _c]() {
        std::optional<ApiQuery> query;
        if (all)
            query = ApiQuery{{u"includeInactive"_s, u"true"_s}};
        return c.api().get(u"/write-off-reasons"_s, std::move(query));
    }));
}

QCoro::Task<void> StockApi::createWriteOffReason(QString operationId, WriteOffReasonChange reason) {
    return _sent([=, &c = _c]() {
        return c.api().postOnce(u"/write-off-reasons"_s, reason.toJson(),
                                u"write-off-reason:"_s + operationId);
    });
}

// Sends no version, so of two edits made at the same time neither is refused on that account.
QCoro::Task<void> StockApi::updateWriteOffReason(QString id, WriteOffReasonChange changes) {
    return _sent([=, &c = _c]() {
        return c.api().patch(apiPath({u"write-off-reasons"_s, id}), changes.toJson());
    });
}
