/*
 * Sends the kitchen's production, waste and label requests and reads the answers into records.
 * Most public methods wrap one request in a lambda and hand it to a helper chosen by the answer:
 * one object, a list of items, or nothing to read. The lambda runs inside the helper's coroutine,
 * so the branch lookup, the body and any check in it fail through the awaited task. The lambdas
 * hold the controller by reference and not the ProductionApi object, so the controller must
 * outlive every task, while the arguments are copied in.
 */
#include "state/stock/production_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/chosen_branch.h"
#include "state/common/model_reader.h"
#include "state/stock/stock_api.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// With no action the path names the batch itself; "reverse" or "label" becomes a third segment
// after the id.
QString batchPath(const QString& id, const QString& action = {}) {
    return action.isEmpty() ? apiPath({u"production-batches"_s, id})
                            : apiPath({u"production-batches"_s, id, action});
}

using Request = std::function<QCoro::Task<QJsonValue>()>;

// The request starts inside the task, so a missing branch fails when the task is awaited.
template <class Record> QCoro::Task<Record> recordOf(Request request) {
    // The request is a by-value parameter, so it and its captures live in the coroutine frame
    // until the answer has been read. A reference here would dangle once the calling method
    // returned.
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return Record::fromJson(answerObject(answer));
}

// Keeps the order and reads each element under its index, so the third one is labelled "items[2]".
template <class Record> QList<Record> recordsOf(const QList<QJsonObject>& items) {
    QList<Record> out;
    out.reserve(items.size());
    for (qsizetype i = 0; i < items.size(); ++i)
        out.append(JsonFields::within(u"items[%1]"_s.arg(i), [&] { return Record::fromJson(items.at(i)); }));
    return out;
}

template <class Record> QCoro::Task<QList<Record>> itemsOf(Request request) {
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return recordsOf<Record>(answerItems(answer));
}

} // namespace

// The comparison is exact and case-sensitive: an empty or unknown code also ends as pcs.
QString ProductionApi::kitchenUnit(const QString& baseUnit) {
    if (baseUnit == u"g"_s)
        return u"kg"_s;
    if (baseUnit == u"ml"_s)
        return u"l"_s;
    return u"pcs"_s;
}

// Awaits the call and drops its answer; a failed request still throws to whoever awaits this task.
QCoro::Task<void> ProductionApi::_ignored(Request request) {
    auto call = request();
    co_await std::move(call);
}

QCoro::Task<QList<BoardLine>> ProductionApi::productionBoard() {
    return itemsOf<BoardLine>([&c = _c] {
        const QString branchId = chosenBranchId(c);
        return c.api().get(u"/production/board"_s, ApiQuery{{u"restaurantId"_s, branchId}});
    });
}

QCoro::Task<ProductionOutput> ProductionApi::recordProduction(QString operationId, OutputRecord output) {
    return recordOf<ProductionOutput>([=, &c = _c] {
        // The key depends on the operation id alone, so a repeat of one recording must pass the
        // same id and a new recording a new one.
        return c.api().postOnce(u"/production/outputs"_s, output.toJson(chosenBranchId(c)),
                                u"production:"_s + operationId);
    });
}

QCoro::Task<QList<BoardLine>> ProductionApi::setParLevel(ParLevel level) {
    return itemsOf<BoardLine>(
        [=, &c = _c] { return c.api().put(u"/production/par-levels"_s, level.toJson(chosenBranchId(c))); });
}

QCoro::Task<void> ProductionApi::setByproduct(ByproductSetting setting) {
    return _ignored([=, &c = _c]() { return c.api().put(u"/production/byproducts"_s, setting.toJson()); });
}

QCoro::Task<QList<ProductionBatch>> ProductionApi::productionBatches(QString fromDay, std::optional<QString> toDay) {
    return itemsOf<ProductionBatch>([=, &c = _c] {
        ApiQuery query{{u"restaurantId"_s, chosenBranchId(c)}, {u"from"_s, fromDay}};
        // Without a last day the query has no "to" at all, rather than an empty one.
        if (toDay)
            query.append({u"to"_s, *toDay});
        return c.api().get(u"/production-batches"_s, query);
    });
}

QCoro::Task<BatchDetail> ProductionApi::productionBatch(QString id) {
    return recordOf<BatchDetail>([=, &c = _c] { return c.api().get(batchPath(id)); });
}

QCoro::Task<void> ProductionApi::reverseProduction(QString id, QString reason) {
    return _ignored([=, &c = _c]() {
        QJsonObject body;
        if (!reason.isEmpty())
            body.insert(u"reason"_s, reason);
        // The key comes from the batch id, so each attempt to reverse one batch carries the same
        // key, even with another reason.
        return c.api().postOnce(batchPath(id, u"reverse"_s), body, u"production-reverse:"_s + id);
    });
}

QCoro::Task<WasteReport> ProductionApi::wasteReport(QString fromDay, QString toDay, QString groupBy) {
    return recordOf<WasteReport>([=, &c = _c] {
        const ApiQuery query{{u"restaurantId"_s, chosenBranchId(c)},
                             {u"from"_s, fromDay},
                             {u"to"_s, toDay},
                             {u"groupBy"_s, groupBy}};
        return c.api().get(u"/reports/production-waste"_s, query);
    });
}

QCoro::Task<BatchLabel> ProductionApi::printBatchLabel(QString id, QString operationId) {
    return recordOf<BatchLabel>([=, &c = _c] {
        // Keyed by the operation and not by the batch, so a second print of the same batch goes
        // out under its own key when the caller gives a new operation id.
        return c.api().postOnce(batchPath(id, u"label"_s), QJsonObject(), u"label:"_s + operationId);
    });
}

QCoro::Task<QList<KitchenItem>> ProductionApi::kitchenItems() {
    // There is no request of its own here: the stock item list is turned back into JSON objects
    // and read again as the smaller KitchenItem. The StockApi temporary is gone before the await,
    // so its task must not depend on that object.
    auto itemsCall = StockApi(_c).inventoryItems();
    const QList<InventoryItem> items = co_await std::move(itemsCall);
    co_return recordsOf<KitchenItem>(itemMaps(items));
}

QCoro::Task<QList<LabelTemplate>> ProductionApi::labelTemplates() {
    return itemsOf<LabelTemplate>([&c = _c] { return c.api().get(u"/label-templates"_s); });
}

// A preview is a plain post without a key, unlike the create call below.
QCoro::Task<LabelPreviewAnswer> ProductionApi::labelPreview(LabelTemplateDraft draft) {
    return recordOf<LabelPreviewAnswer>(
        [=, &c = _c] { return c.api().post(u"/label-templates/preview"_s, draft.toJson()); });
}

QCoro::Task<LabelTemplate> ProductionApi::createLabelTemplate(QString operationId, LabelTemplateDraft draft) {
    return recordOf<LabelTemplate>([=, &c = _c] {
        return c.api().postOnce(u"/label-templates"_s, draft.toJson(), u"label-template:"_s + operationId);
    });
}

QCoro::Task<LabelTemplate> ProductionApi::updateLabelTemplate(LabelTemplate labelTemplate, LabelTemplateDraft draft) {
    return recordOf<LabelTemplate>([=, &c = _c] {
        // The version is dereferenced for the precondition below, so this check has to come first.
        // It throws inside the request, which means the caller meets the FormatException when
        // awaiting the task.
        if (!labelTemplate.version)
            throw FormatException(u"the label template has no whole version"_s);
        return c.api().patch(apiPath({u"label-templates"_s, labelTemplate.id}), draft.toJson(),
                             ApiVersion(*labelTemplate.version));
    });
}
