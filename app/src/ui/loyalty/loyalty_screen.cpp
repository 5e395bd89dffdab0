/*
 * Offers the loyalty tabs that the user's rights allow and builds the strip again whenever the
 * central state changes. One list of keys drives it: tabKeys() settles which tabs there are and
 * their order, and the same keys then pick the title and the page. A new tab therefore needs a key
 * in tabKeys(), a branch in _title() and a branch in _page(). Each page is a TabPage handed a
 * callable that makes the tab's widget.
 */
#include "ui/loyalty/loyalty_screen.h"

#include "i18n/guests/crm_texts.h"
#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/guests/loyalty_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/offered_action.h"
#include "ui/common/page.h"
#include "ui/common/no_rights_page.h"
#include "ui/loyalty/program_tab.h"
#include "ui/loyalty/promo_codes_tab.h"
#include "ui/loyalty/campaigns_tab.h"
#include "ui/loyalty/templates_tab.h"
#include "ui/loyalty/promotions_tab.h"

#include <QVBoxLayout>

using namespace Qt::StringLiterals;

LoyaltyScreen::LoyaltyScreen(BusinessController& c, QWidget* parent)
    : AppScreen(c, parent),
      _tabs({.owner = this,
             .layout = new QVBoxLayout(this),
             .key = u"loyaltyTabs"_s,
             .title = [this](const QString& key) { return _title(key); },
             .page = [this](const QString& key) { return _page(key); }}) {
    setObjectName(u"loyaltyScreen"_s);
    // The layout exists by now: the QVBoxLayout made for _tabs in the initializer list took this
    // screen as its parent.
    layout()->setContentsMargins(0, 0, 0, 0);
    _tabs.build(tabKeys(c), true);
    // The strip made again for other rights takes its labels as it is made; a switch of
    // language re-words the one shown.
    boundTexts(this).bind(this, [this](const Strings&) { _tabs.retranslate(); });
    // Rights and the loyalty flag come again with every refresh of the central state.
    connect(&c, &BusinessController::changed, this, [this] { _tabs.build(tabKeys(controller()), false); });
}

// The order of the appends is the order of the keys returned. A user who may manage campaigns but
// nothing else gets "campaigns", "templates"; one with none of the rights gets an empty list.
QStringList LoyaltyScreen::tabKeys(BusinessController& c) {
    const LoyaltyApi api(c);
    QStringList keys;
    // The bonus program is the network's: a branch's user is not offered its versions.
    if (offersAction(c, u"loyalty/program"_s) && c.loyaltyEnabled())
        keys << u"program"_s;
    if (api.canManageLoyalty())
        keys << u"promotions"_s << u"promoCodes"_s;
    if (api.canManageCampaigns())
        keys << u"campaigns"_s << u"templates"_s;
    return keys;
}

QString LoyaltyScreen::_title(const QString& key) const {
    const CrmTexts& t = Strings::of(this).crm();
    if (key == u"program")
        return t.tabProgram();
    if (key == u"promotions")
        return t.tabPromotions();
    if (key == u"promoCodes")
        return t.tabPromoCodes();
    if (key == u"campaigns")
        return t.campaigns();
    // Reached by "templates" and by a key without a branch above, so a new key left out here would
    // be titled as templates.
    return t.tabTemplates();
}

QWidget* LoyaltyScreen::_page(const QString& key) {
    if (key == u"program") {
        auto* page = new TabPage([c = &controller()]() -> QWidget* { return new ProgramTab(*c); });
        page->setObjectName(u"loyaltyTab-"_s + key);
        return page;
    }
    if (key == u"promotions") {
        BusinessController* c = &controller();
        auto* page = new TabPage([c]() -> QWidget* { return new PromotionsTab(*c); });
        page->setObjectName(u"loyaltyTab-"_s + key);
        return page;
    }
    if (key == u"campaigns") {
        BusinessController* c = &controller();
        auto* page = new TabPage([c]() -> QWidget* { return new CampaignsTab(*c); });
        page->setObjectName(u"loyaltyTab-"_s + key);
        return page;
    }
    if (key == u"templates" || key == u"promoCodes") {
        // One callable serves both keys, so it takes a copy of the key and chooses between the two
        // when it is run.
        auto* page = new TabPage([this, key]() -> QWidget* {
            if (key == u"templates")
                return new TemplatesTab(controller());
            return new PromoCodesTab(controller());
        });
        page->setObjectName(u"loyaltyTab-"_s + key);
        return page;
    }
    // A tab the strip does not know (it lists only the ones above).
    auto* page = new TabPage([]() -> QWidget* { return new NoRightsPage; });
    page->setObjectName(u"loyaltyTab-"_s + key);
    return page;
}

#include "moc_loyalty_screen.cpp"
