#include "ui/stock/production_tab.h"

#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

ProductionTab::ProductionTab(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("productionTab"));
    const Strings& s = Strings::of(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StandInPage(s.docs().kinds(QStringLiteral("PRODUCTION")).value_or(QString())), 1);
}
