#pragma once
// Production: who sees the kitchen's production pages and the labels, and the production
// server calls. Quantities travel as decimal texts; the server does all the counting.

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/stock/production_records.h"

#include <QCoro/QCoroTask>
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

    // The calls that name the branch fail before sending when none is chosen. An answer that
    // does not read as its record fails as a FormatException.
    QCoro::Task<QList<BoardLine>> productionBoard();
    // Under "production:" + operation id.
    QCoro::Task<ProductionOutput> recordProduction(QString operationId, OutputRecord output);
    // The whole board again.
    QCoro::Task<QList<BoardLine>> setParLevel(ParLevel level);
    // By-products belong to the item, not to a branch.
    QCoro::Task<void> setByproduct(ByproductSetting setting);
    // Days as yyyy-MM-dd.
    QCoro::Task<QList<ProductionBatch>> productionBatches(QString fromDay, std::optional<QString> toDay = std::nullopt);
    QCoro::Task<BatchDetail> productionBatch(QString id);
    // Under "production-reverse:" + batch id; an empty reason sends {}.
    QCoro::Task<void> reverseProduction(QString id, QString reason);
    QCoro::Task<WasteReport> wasteReport(QString fromDay, QString toDay, QString groupBy);
    // Under "label:" + operation id.
    QCoro::Task<BatchLabel> printBatchLabel(QString id, QString operationId);
    // The inventory items, as the dialogs and the batch card name them.
    QCoro::Task<QList<KitchenItem>> kitchenItems();
    QCoro::Task<QList<LabelTemplate>> labelTemplates();
    QCoro::Task<LabelPreviewAnswer> labelPreview(LabelTemplateDraft draft);
    // Under "label-template:" + operation id; the saved template.
    QCoro::Task<LabelTemplate> createLabelTemplate(QString operationId, LabelTemplateDraft draft);
    // With the template's version as the precondition; fails before sending without one.
    QCoro::Task<LabelTemplate> updateLabelTemplate(LabelTemplate labelTemplate, LabelTemplateDraft draft);

private:
    using Request = std::function<QCoro::Task<QJsonValue>()>;
    static QCoro::Task<void> _ignored(Request request);

    BusinessController& _c;
};
