#pragma once
// Menu: who sees the menu section, and the network's catalogue of dishes.
//
// A group is made as a temporary (MenuApi(c).catalog()) and its tasks run past it.

#include "state/business_controller.h"
#include "state/rights.h"

#include <QJsonObject>
#include <QList>

#include <QCoro/QCoroTask>

class MenuApi {
public:
    explicit MenuApi(BusinessController& controller) : _c(controller) {}

    static bool canSeeMenu(const BusinessController& c) {
        return holdsAny(c.permissions(), {"recipe.view", "recipe.edit", "price.manage", "stoplist.manage"});
    }

    // The dishes of the network catalogue, each with its sizes under "variants".
    QCoro::Task<QList<QJsonObject>> catalog() const;

private:
    static QCoro::Task<QList<QJsonObject>> _catalog(BusinessController& c);

    BusinessController& _c;
};
