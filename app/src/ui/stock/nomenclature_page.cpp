#include "ui/stock/nomenclature_page.h"

#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

NomenclaturePage::NomenclaturePage(BusinessController& controller, QJsonObject warehouse, QWidget* chooser, QWidget* parent)
    : AppScreen(controller, parent) {
    Q_UNUSED(warehouse);
    setObjectName(QStringLiteral("nomenclaturePage"));
    const Strings& s = Strings::of(this);
    auto* layout = new QVBoxLayout(this);
    if (chooser)
        layout->addWidget(chooser, 0, Qt::AlignLeft);
    layout->addWidget(new StandInPage(s.goods().secItems()), 1);
}
