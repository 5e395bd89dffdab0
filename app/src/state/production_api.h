#pragma once
// Production: who sees the kitchen's production pages and the labels, and the production
// server calls. Quantities travel as decimal texts; the server does all the counting.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ProductionApi {
public:
    explicit ProductionApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeProduction(const BusinessController& c) {
        return holdsAny(c.permissions(), {"production.batch", "recipe.view", "stock.view"}) &&
               c.hasModule(QStringLiteral("production"));
    }
    static bool canSeeLabels(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit"});
    }
    static bool canProduce(const BusinessController& c) { return holdsAny(c.permissions(), {"production.batch"}); }
    static bool canManageNorms(const BusinessController& c) {
        return holdsAny(c.permissions(), {"production.norm.manage"});
    }
    static bool canPrintLabel(const BusinessController& c) {
        return holdsAny(c.permissions(), {"production.batch", "inventory.post"});
    }
    static bool canEditLabels(const BusinessController& c) { return holdsAny(c.permissions(), {"recipe.edit"}); }

    // The kitchen unit of a base unit: kg for g, l for ml, pcs for anything else.
    static QString kitchenUnit(const QString& baseUnit);

    // The calls that name the branch fail before sending when none is chosen.
    QCoro::Task<QList<QJsonObject>> productionBoard();
    // Under "production:" + operation id.
    QCoro::Task<QJsonObject> recordProduction(QString operationId, QJsonObject body);
    QCoro::Task<QList<QJsonObject>> setParLevel(QString itemId, QString qty, QString unit);
    // By-products belong to the item, not to a branch.
    QCoro::Task<void> setByproduct(QString outputItemId, QString byproductItemId, QString costRatio, bool active);
    // Days as yyyy-MM-dd.
    QCoro::Task<QList<QJsonObject>> productionBatches(QString fromDay, std::optional<QString> toDay = std::nullopt);
    QCoro::Task<QJsonObject> productionBatch(QString id);
    // Under "production-reverse:" + batch id; an empty reason sends {}.
    QCoro::Task<QJsonObject> reverseProduction(QString id, QString reason);
    QCoro::Task<QJsonObject> wasteReport(QString fromDay, QString toDay, QString groupBy);
    // Under "label:" + operation id.
    QCoro::Task<QJsonObject> printBatchLabel(QString id, QString operationId);
    QCoro::Task<QList<QJsonObject>> labelTemplates();
    QCoro::Task<QJsonObject> labelPreview(QJsonObject body);
    // Under "label-template:" + operation id.
    QCoro::Task<QJsonObject> createLabelTemplate(QString operationId, QJsonObject body);
    // With the template's version as the precondition.
    QCoro::Task<QJsonObject> updateLabelTemplate(QJsonObject labelTemplate, QJsonObject body);

private:
    using Request = std::function<QCoro::Task<QJsonValue>()>;
    static QCoro::Task<QJsonObject> _object(Request request);
    static QCoro::Task<QList<QJsonObject>> _items(Request request);
    static QCoro::Task<void> _ignored(Request request);

    BusinessController& _c;
};
