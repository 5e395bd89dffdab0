#pragma once
// The guests who bought a dish size and whether they came back, and the badge of an ABC group.

#include "state/report_filter.h"

#include <QString>

#include <QCoro/QCoroTask>

class BusinessController;
class QWidget;
class StatusBadge;

QCoro::Task<void> showRepeatGuests(QWidget* context, BusinessController& c, ReportFilter filter, QString name,
                                   QString variantId);

struct AbcBadge {
    QString letter;
    QString label;
    StatusBadge* build(QWidget* parent = nullptr) const;
};
