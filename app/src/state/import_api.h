#pragma once
// Data import: the review flags that imported recipes left for the chef, and their resolution.

#include "state/business_controller.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <QCoro/QCoroTask>

class ImportApi {
public:
    explicit ImportApi(BusinessController& controller) : _c(controller) {}

    // The review flags of a status ("OPEN" unless told).
    QCoro::Task<QList<QJsonObject>> reviewFlags(QString status = QStringLiteral("OPEN")) const;
    // Marks a flag resolved with what was decided.
    QCoro::Task<void> resolveReviewFlag(QString flagId, QString resolution) const;

private:
    static QCoro::Task<QList<QJsonObject>> _reviewFlags(BusinessController& c, QString status);
    static QCoro::Task<void> _resolveReviewFlag(BusinessController& c, QString flagId, QString resolution);

    BusinessController& _c;
};
