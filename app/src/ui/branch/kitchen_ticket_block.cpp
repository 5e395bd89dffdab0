/*
 * Leads from the branch card to the receipt settings and provides the page that shows them over
 * the card when they are not opened as a place. _open() sets the receipts level first and then
 * picks one of the two ways. In the page the back button and Escape both end in back(), which asks
 * the leave guard before the route is dismissed.
 */
#include "ui/branch/kitchen_ticket_block.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/settings/network_settings_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/leave_guard.h"
#include "ui/common/theme_inks.h"
#include "ui/receipts/receipt_settings_tab.h"
#include "ui/receipts/receipts_screen.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

KitchenTicketBlock::KitchenTicketBlock(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    setObjectName(u"kitchenTicketBlock"_s);
    auto* outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* column = new QWidget(this);
    column->setObjectName(u"kitchenTicket"_s);
    column->setMaximumWidth(720);
    auto* lines = new QVBoxLayout(column);
    lines->setContentsMargins(0, 0, 0, 0);
    lines->setSpacing(8);
    BoundTexts& texts = boundTexts(this);
    lines->addWidget(texts.text(inkedLabel(column, {}, 16, 600, LabelInk::text), &ReceiptTexts::linkTitle));
    lines->addWidget(texts.text(inkedLabel(column, {}, 13, 400, LabelInk::muted), &ReceiptTexts::linkText));
    lines->addWidget(texts.text(new TabroButton({.action = [this] { _open(); },
                                                 .glyph = TabroIcon::named(u"receipt_long"),
                                                 .kind = TabroButtonKind::secondary,
                                                 .key = u"openReceipts"_s}),
                                &ReceiptTexts::linkButton),
                     0, Qt::AlignLeft);
    // The column takes the width up to its maximum of 720, and the stretch after it takes the
    // rest, which keeps the column at the leading edge.
    outer->addWidget(column, 1);
    outer->addStretch(0);
}

void KitchenTicketBlock::_open() {
    BusinessController& c = controller();
    // Set before either way is taken, so the receipts open on this branch; without a current
    // branch the level stays as it was.
    if (c.currentBranch())
        setReceiptsLevel(c, ReceiptLevel{.restaurantId = c.currentBranch()->id});
    // Both are needed: the openPlace callback must be set and the user must see the network
    // settings. Otherwise the page opens over the card.
    if (c.openPlace && seesNetworkSettings(c)) {
        c.openPlace(u"settings/receipts"_s, false);
        return;
    }
    openReceiptsPage(this, c);
}

ReceiptsPage::ReceiptsPage(BusinessController& controller, QWidget* parent) : AppScreen(controller, parent) {
    setObjectName(u"receiptsPage"_s);
    // Lets the page itself hold the focus, which it needs to receive Escape.
    setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const QString title = Strings::of(this).receipts().tab();
    auto* backButton = new TabroRoundButton(TabroRoundButton::Glyph::back,
                                            Strings::of(this).settings().back(), [this] { back(); });
    backButton->setObjectName(u"receiptsBack"_s);
    layout->addWidget(new TitledBar(title, {}, backButton, u"receiptsTitle"_s));
    auto* screen = new ReceiptsScreen(controller);
    screen->setObjectName(u"receiptsOverPage"_s);
    layout->addWidget(screen, 1);
    retranslate();
    apply();
}

void ReceiptsPage::back() {
    // Run as a call because the guard's answer is awaited; a refusal leaves the page open.
    calls().run(u"leave"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto allowCall = LeaveGuard::allow();
        const bool allowed = co_await ticket.step(allowCall);
        if (!allowed)
            co_return;
        if (TabroRoute* route = TabroRoute::of(this))
            route->dismiss();
    });
}

void ReceiptsPage::keyPressEvent(QKeyEvent* event) {
    // Escape is a back request, which the leave guard decides.
    if (event->key() == Qt::Key_Escape) {
        // Accepted and returned here, so the base class does not handle the same key as well.
        back();
        event->accept();
        return;
    }
    AppScreen::keyPressEvent(event);
}

void openReceiptsPage(QWidget* context, BusinessController& controller) {
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = context && context->window() ? context->window()->width() : 0;
    params.barrier = TabroTheme::of().scrim();
    // Leaving goes through the page's back, never past the leave guard.
    params.barrierDismisses = false;
    // The page keeps using the controller, so the controller has to outlive the route.
    BusinessController* c = &controller;
    TabroRoute* route = TabroRoute::open(context, params, [c](TabroRoute* opened) -> QWidget* {
        auto* page = new ReceiptsPage(*c);
        // A window of 1280 by 800 gives a minimum of 1232 by 752, leaving 48 pixels in each
        // direction. Without a context no minimum is set.
        if (opened->context())
            page->setMinimumSize(opened->context()->window()->size() - QSize(48, 48));
        page->setAutoFillBackground(true);
        return page;
    });
    if (!route)
        return;
    route->setObjectName(u"receiptsRoute"_s);
    // Focused at once, so Escape works before anything in the page is clicked.
    if (auto* page = route->findChild<ReceiptsPage*>())
        page->setFocus();
}

#include "moc_kitchen_ticket_block.cpp"
