#include "ui/stock/warehouses_screen.h"

#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

WarehousesScreen::WarehousesScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("warehousesScreen"));
    const Strings& s = Strings::of(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StandInPage(s.stock().warehouse()), 1);
}
