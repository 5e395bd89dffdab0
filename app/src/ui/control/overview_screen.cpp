/*
 * Shows either the control board or a single branch under one title row, and swaps them when the
 * controller reports another view. The constructor lays out the title and an empty holder,
 * subscribes to viewChanged and then fills the holder once itself. The object name of the shown
 * body tells what it stands for, which is how a needless rebuild is avoided. Showing or
 * reparenting the screen only decides again whether the indicators button is visible.
 */
#include "ui/control/overview_screen.h"

#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "state/common/business_controller.h"
#include "ui/common/area_registry.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/view_bar.h"
#include "ui/control/board_tab.h"
#include "ui/control/branch_tab.h"
#include "widgets/controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {
// The network's or a city's board.
QWidget* boardPage(BusinessController& controller, const QWidget*) {
    return new BoardTab(controller);
}
} // namespace

OverviewScreen::OverviewScreen(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"overviewScreen"_s);
    _root = new QVBoxLayout(this);
    _root->setContentsMargins(0, 0, 0, 0);
    _root->setSpacing(0);
    // The title row shows the holder; the button in it only where the shell can open places.
    auto* trailing = new QWidget;
    auto* trailingRow = new QHBoxLayout(trailing);
    trailingRow->setContentsMargins(0, 0, 0, 0);
    _indicators =
        new TabroButton({.action =
                             [this] {
                                 // The scope is looked up at each click, not kept from
                                 // construction, because the screen may have been given another
                                 // parent since.
                                 if (PageScope* scope = PageScope::maybeOf(this); scope && scope->data().open)
                                     scope->data().open(u"reports/indicators"_s);
                             },
                         .glyph = TabroIcon::named(u"menu_book"),
                         .kind = TabroButtonKind::secondary,
                         .compact = true,
                         .key = u"kpiDictionary"_s});
    trailingRow->addWidget(boundTexts(this).text(_indicators, &ControlTexts::indicators));
    _root->addWidget(new PageTitle(trailing));
    _bodyHolder = new QWidget;
    _bodyHolder->setObjectName(u"overviewBody"_s);
    auto* holderBox = new QVBoxLayout(_bodyHolder);
    holderBox->setContentsMargins(0, 0, 0, 0);
    _root->addWidget(_bodyHolder, 1);
    new ViewUse(_bodyHolder, controller, {u"NETWORK"_s, u"CITY"_s, u"RESTAURANT"_s}, true);
    connect(&controller, &BusinessController::viewChanged, this, [this] { _follow(); });
    _follow();
    _offerIndicators();
}

BranchView* OverviewScreen::branchView() const {
    return qobject_cast<BranchView*>(_body);
}

void OverviewScreen::_follow() {
    const ViewPlace& place = controller().place();
    const bool branch = place.scope == u"RESTAURANT" && place.restaurantId;
    // A branch with id 7 wants branch-7; anything else, including RESTAURANT without an id, wants
    // controlBoard. The name is not set here, so BranchView and BoardTab must name themselves
    // exactly so, or each view change would rebuild the body. Going from network to city keeps the
    // same board.
    const QString wanted = branch ? u"branch-"_s + *place.restaurantId : u"controlBoard"_s;
    if (_body && _body->objectName() == wanted)
        return;
    // Gone at once, so that the old view takes no part in this change.
    delete _body;
    _body = branch ? static_cast<QWidget*>(new BranchView(controller(), *place.restaurantId))
                   : boardPage(controller(), this);
    _bodyHolder->layout()->addWidget(_body);
}

void OverviewScreen::_offerIndicators() {
    const PageScope* scope = PageScope::maybeOf(this);
    _indicators->setVisible(scope && scope->data().open);
}

void OverviewScreen::showEvent(QShowEvent* event) {
    AppScreen::showEvent(event);
    _offerIndicators();
}

bool OverviewScreen::event(QEvent* event) {
    // Another parent can mean another page scope, or none, so the button is judged again.
    if (event->type() == QEvent::ParentChange)
        _offerIndicators();
    return AppScreen::event(event);
}

namespace {
// The constant is never read; it exists so that its initializer performs the registration.
[[maybe_unused]] const bool overviewSection = AreaRegistry::addSection(
    u"overview"_s, [](BusinessController& c) -> QWidget* { return new OverviewScreen(c); });
} // namespace

#include "moc_overview_screen.cpp"
