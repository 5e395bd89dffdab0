/*
 * Keeps two pages in one stack: the current branch's card under its title row, built once, and a
 * new-branch page built on demand. The title button and a request waiting in the controller both
 * go through _showNewBranch, and the new page's callback leads back the same way. Visibility of
 * the button is settled separately in apply().
 */
#include "ui/branch/branch_section.h"

#include "i18n/common/strings.h"
#include "state/common/business_controller.h"
#include "state/common/rights_table.h"
#include "ui/branch/branch_screen.h"
#include "ui/branch/new_branch_page.h"
#include "ui/common/bound_texts.h"
#include "ui/common/page.h"
#include "ui/common/stack_page.h"
#include "widgets/controls.h"

#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

using namespace Qt::StringLiterals;

BranchSection::BranchSection(BusinessController& controller, QWidget* parent)
    : AppScreen(controller, parent) {
    // With no current branch the name ends at the dash.
    setObjectName(u"branch-"_s + (controller.currentBranch() ? controller.currentBranch()->id : QString()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _stack = new QStackedWidget(this);
    layout->addWidget(_stack);

    _newBranchButton = boundTexts(this).text(new TabroButton({.action = [this] { _showNewBranch(true); },
                                                              .glyph = TabroIcon::named(u"add"),
                                                              .kind = TabroButtonKind::secondary,
                                                              .key = u"newBranch"_s}),
                                             &BranchesTexts::newBranch);
    _cardPage = new QWidget;
    auto* column = new QVBoxLayout(_cardPage);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new PageTitle(_newBranchButton));
    _card = new BranchScreen(controller);
    column->addWidget(_card, 1);
    _stack->addWidget(_cardPage);

    // Reads _newBranchButton, so it has to run after the button is created.
    apply();
    if (controller.takeNewBranchRequest())
        _showNewBranch(true);
}

void BranchSection::_showNewBranch(bool shown) {
    _newBranch = shown;
    if (!shown) {
        _stack->setCurrentWidget(_cardPage);
        // The member is cleared before the page is taken apart, so a repeated call with false
        // finds nothing to remove. Deletion is deferred because this call can come from the page's
        // own callback, which must return before its owner is destroyed.
        if (QWidget* page = std::exchange(_newBranchPage, nullptr)) {
            _stack->removeWidget(page);
            page->hide();
            page->setParent(nullptr);
            page->deleteLater();
        }
        return;
    }
    // The callback ignores its argument, so an empty optional and a filled one both return to the
    // card.
    auto* page = new NewBranchPage(controller(), [this](std::optional<QString>) { _showNewBranch(false); });
    replaceStackPage(_stack, _newBranchPage, page);
}

void BranchSection::apply() {
    const BusinessController& c = controller();
    const bool onboardingDue = c.onboarding() && c.onboarding()->due;
    // Onboarding that is due hides the button even from a user with the right; a missing
    // onboarding record counts as not due.
    _newBranchButton->setVisible(RightsTable::allowsAction(controller(), u"branch/new"_s) && !onboardingDue);
}

#include "moc_branch_section.cpp"
