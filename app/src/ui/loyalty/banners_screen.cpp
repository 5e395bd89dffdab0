/*
 * Builds the banners page of one promotion as a title bar above the promotion's name, and keeps
 * the promotion id for promotionId(). All of it is laid out in the constructor.
 */
#include "ui/loyalty/banners_screen.h"

#include "i18n/crm.h"
#include "i18n/strings.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "widgets/kit_widget.h"

#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

BannersScreen::BannersScreen(BusinessController& c, QString promotionId, QString promotionName, QWidget* parent)
    : AppScreen(c, parent), _promotionId(std::move(promotionId)) {
    setObjectName(u"bannersScreen"_s);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addWidget(new TitledBar(Strings::of(this).crm().banner(), {}, nullptr, u"bannersTitle"_s, this));
    QLabel* name = tabroMakeLabel(this, promotionName);
    name->setObjectName(u"bannersPromotion"_s);
    name->setWordWrap(true);
    tabroStyleLabel(name, 16, 600, theme().neutrals.text);
    auto* body = new QVBoxLayout;
    body->setContentsMargins(pagePadding(this));
    body->addWidget(name);
    // The stretch takes the spare height, so the name stays at the top under the bar.
    body->addStretch(1);
    column->addLayout(body, 1);
}
