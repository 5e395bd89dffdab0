#include "ui/stock/recipes_page.h"

#include "i18n/docs.h"
#include "i18n/goods.h"
#include "i18n/stock.h"
#include "i18n/strings.h"
#include "ui/shell/stand_in_page.h"

#include <QVBoxLayout>

RecipesPage::RecipesPage(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(QStringLiteral("recipesPage"));
    const Strings& s = Strings::of(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new StandInPage(s.goods().secRecipes()), 1);
}
