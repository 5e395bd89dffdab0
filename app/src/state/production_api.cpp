/*
 * Sends the production, batch and label calls and hands back their answers as an object, a list or
 * nothing. Each call packs its request into a lambda and passes it to _object, _items or _ignored,
 * which runs it, awaits the answer and unpacks it. The lambdas copy the arguments and refer to the
 * controller itself, so a started call no longer needs the ProductionApi it came from, but the
 * controller must outlive it. A lambda that used a member directly would tie the call to this
 * object.
 */
#include "state/production_api.h"

#include "api/api_exception.h"
#include "api/api_paths.h"
#include "api/core_api.h"
#include "format/json_number.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "state/answers.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The current branch's id, raised as the user's text before anything is sent.
QString productionBranch(const BusinessController& c) {
    const std::optional<Branch>& branch = c.currentBranch();
    if (!branch)
        throw UserTextException(c.strings().stock().noBranchChosen());
    return branch->id;
}

// Without an action the path names the batch itself; batchPath("7", "reverse") adds the action as
// a third segment.
QString batchPath(const QString& id, const QString& action = {}) {
    return action.isEmpty() ? apiPath({u"production-batches"_s, id})
                            : apiPath({u"production-batches"_s, id, action});
}

} // namespace

// Expects a base unit and matches it exactly, so "kg" passed in gives "pcs", not "kg".
QString ProductionApi::kitchenUnit(const QString& baseUnit) {
    if (baseUnit == u"g"_s)
        return u"kg"_s;
    if (baseUnit == u"ml"_s)
        return u"l"_s;
    return u"pcs"_s;
}

// The request is taken by value so that the coroutine frame owns the lambda, and with it the
// copied arguments, across the await. It runs inside the coroutine, so what it throws, such as the
// missing branch, reaches the caller when the task is awaited.
QCoro::Task<QJsonObject> ProductionApi::_object(Request request) {
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return answerObject(answer);
}

QCoro::Task<QList<QJsonObject>> ProductionApi::_items(Request request) {
    auto call = request();
    const QJsonValue answer = co_await std::move(call);
    co_return answerItems(answer);
}

// The answer is dropped, but a failure of the call still reaches whoever awaits the task.
QCoro::Task<void> ProductionApi::_ignored(Request request) {
    auto call = request();
    co_await std::move(call);
}

QCoro::Task<QList<QJsonObject>> ProductionApi::productionBoard() {
    return _items([&c = _c]() {
        const QString branchId = productionBranch(c);
        return c.api().get(u"/production/board"_s, ApiQuery{{u"restaurantId"_s, branchId}});
    });
}

QCoro::Task<QJsonObject> ProductionApi::recordProduction(QString operationId, QJsonObject body) {
    return _object([=, &c = _c]() {
        // The branch goes in first and body is laid over it, so a restaurantId in body replaces
        // the current branch's; without a current branch the call throws either way.
        QJsonObject sent{{u"restaurantId"_s, productionBranch(c)}};
        for (auto it = body.constBegin(); it != body.constEnd(); ++it)
            sent.insert(it.key(), it.value());
        return c.api().postOnce(u"/production/outputs"_s, sent, u"production:"_s + operationId);
    });
}

QCoro::Task<QList<QJsonObject>> ProductionApi::setParLevel(QString itemId, QString qty, QString unit) {
    return _items([=, &c = _c]() {
        const QJsonObject body{{u"restaurantId"_s, productionBranch(c)},
                               {u"itemId"_s, itemId},
                               {u"qty"_s, qty},
                               {u"unit"_s, unit}};
        return c.api().put(u"/production/par-levels"_s, body);
    });
}

QCoro::Task<void> ProductionApi::setByproduct(QString outputItemId, QString byproductItemId, QString costRatio,
                                              bool active) {
    return _ignored([=, &c = _c]() {
        const QJsonObject body{{u"outputItemId"_s, outputItemId},
                               {u"byproductItemId"_s, byproductItemId},
                               {u"costRatio"_s, costRatio},
                               {u"active"_s, active}};
        return c.api().put(u"/production/byproducts"_s, body);
    });
}

QCoro::Task<QList<QJsonObject>> ProductionApi::productionBatches(QString fromDay, std::optional<QString> toDay) {
    return _items([=, &c = _c]() {
        ApiQuery query{{u"restaurantId"_s, productionBranch(c)}, {u"from"_s, fromDay}};
        // Without a last day the key is left out rather than sent empty.
        if (toDay)
            query.append({u"to"_s, *toDay});
        return c.api().get(u"/production-batches"_s, query);
    });
}

QCoro::Task<QJsonObject> ProductionApi::productionBatch(QString id) {
    return _object([=, &c = _c]() { return c.api().get(batchPath(id)); });
}

QCoro::Task<QJsonObject> ProductionApi::reverseProduction(QString id, QString reason) {
    return _object([=, &c = _c]() {
        QJsonObject body;
        if (!reason.isEmpty())
            body.insert(u"reason"_s, reason);
        // The key text is made from the batch id alone, so a repeat for the same batch passes the
        // same one.
        return c.api().postOnce(batchPath(id, u"reverse"_s), body, u"production-reverse:"_s + id);
    });
}

QCoro::Task<QJsonObject> ProductionApi::wasteReport(QString fromDay, QString toDay, QString groupBy) {
    return _object([=, &c = _c]() {
        const ApiQuery query{{u"restaurantId"_s, productionBranch(c)},
                             {u"from"_s, fromDay},
                             {u"to"_s, toDay},
                             {u"groupBy"_s, groupBy}};
        return c.api().get(u"/reports/production-waste"_s, query);
    });
}

QCoro::Task<QJsonObject> ProductionApi::printBatchLabel(QString id, QString operationId) {
    return _object([=, &c = _c]() {
        // Keyed by the operation and not by the batch, so printing the same batch again can go
        // under a new key.
        return c.api().postOnce(batchPath(id, u"label"_s), QJsonObject(), u"label:"_s + operationId);
    });
}

QCoro::Task<QList<QJsonObject>> ProductionApi::labelTemplates() {
    return _items([&c = _c]() { return c.api().get(u"/label-templates"_s); });
}

QCoro::Task<QJsonObject> ProductionApi::labelPreview(QJsonObject body) {
    return _object([=, &c = _c]() { return c.api().post(u"/label-templates/preview"_s, body); });
}

QCoro::Task<QJsonObject> ProductionApi::createLabelTemplate(QString operationId, QJsonObject body) {
    return _object([=, &c = _c]() {
        return c.api().postOnce(u"/label-templates"_s, body, u"label-template:"_s + operationId);
    });
}

QCoro::Task<QJsonObject> ProductionApi::updateLabelTemplate(QJsonObject labelTemplate, QJsonObject body) {
    return _object([=, &c = _c]() {
        // Only the version and the id are read from labelTemplate; the new content is body. A
        // version that is absent or not whole throws here, before the patch is made.
        const std::optional<qint64> version = jsonInteger(labelTemplate.value(u"version"_s));
        if (!version)
            throw FormatException(u"the label template has no whole version"_s);
        return c.api().patch(apiPath({u"label-templates"_s, labelTemplate.value(u"id"_s).toString()}), body,
                             ApiVersion(*version));
    });
}
