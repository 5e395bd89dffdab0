#include "ui/stock/stock_reports.h"

#include "i18n/goods.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

TurnoverTab::TurnoverTab(BusinessController& controller, QJsonObject warehouse, QList<QJsonObject> warehouses,
                         QWidget* parent)
    : AppScreen(controller, parent) {
    Q_UNUSED(warehouse);
    Q_UNUSED(warehouses);
    setObjectName(QStringLiteral("turnoverTab"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StandInPage(Strings::of(this).goods().secMovement()), 1);
}
