#pragma once
// Receipt templates: who may set up the kitchen and receipt tickets, and the calls that read,
// save, reset and preview a document's template at one level (network, branch, station or printer).

#include "state/common/business_controller.h"
#include "state/common/rights.h"
#include "state/settings/receipt_template_records.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <optional>

// Where a template applies: none of the ids is the network, a branch has restaurantId, a station
// restaurantId and stationId, a printer printerId and restaurantId.
class ReceiptTemplatesApi {
public:
    static bool canSetUpTickets(const BusinessController& c) {
        return holdsAny(c.permissions(), {"device.manage", "ert.manage"});
    }

    // The level's non-empty ids in the order "restaurantId", "stationId", "printerId".
    static QList<QPair<QString, QString>> levelMap(const ReceiptLevel& level);

    static QCoro::Task<ReceiptTemplateAnswer> receiptTemplate(BusinessController& c, QString document,
                                                    ReceiptLevel level);
    // The version travels in the body, when the loaded answer had one.
    static QCoro::Task<ReceiptTemplateAnswer> saveReceiptTemplate(BusinessController& c, QString document,
                                                        ReceiptLevel level, QJsonObject working,
                                                        std::optional<qint64> version);
    static QCoro::Task<ReceiptTemplateAnswer> resetReceiptTemplate(BusinessController& c, QString document,
                                                         ReceiptLevel level);
    static QCoro::Task<ReceiptPreview> previewReceiptTemplate(BusinessController& c, QString document,
                                                           ReceiptLevel level, QJsonObject working,
                                                           QString language, int width);
};
