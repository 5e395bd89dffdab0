/*
 * Puts the answer of the rights table onto a control's visibility; with a null control offerAction
 * only gives the answer.
 */
#include "ui/common/offered_action.h"

#include "state/common/rights_table.h"

#include <QWidget>

bool offersAction(BusinessController& c, const QString& action, const std::optional<QString>& branchId) {
    return RightsTable::allowsActionOn(c, action, branchId);
}

bool offerAction(QWidget* control, BusinessController& c, const QString& action,
                 const std::optional<QString>& branchId) {
    const bool offered = offersAction(c, action, branchId);
    // isHidden() is the control's own flag, whereas isVisible() is also false under an unshown
    // parent.
    if (control && control->isHidden() == offered)
        control->setVisible(offered);
    return offered;
}
