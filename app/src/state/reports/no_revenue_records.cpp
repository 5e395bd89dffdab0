/*
 * Ties the fields of the three no-revenue records to the loose readers that take them from JSON,
 * and picks one of an answer's group lists by name. NoRevenueAnswer's table builds on the other
 * two: its four groupings share NoRevenueGroup, and its items are NoRevenueOrder rows.
 */
#include "state/reports/no_revenue_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

using namespace Qt::StringLiterals;

RECORD_TABLE(NoRevenueGroup, FIELD(key, LooseString), FIELD(name, LooseString), FIELD(orders, OrEmpty<LooseSafeWhole>),
             FIELD(quantity, LooseOptText), FIELD(price, LooseOptText), FIELD(cost, LooseOptText),
             FIELD(orderIds, LooseTexts))

RECORD_TABLE(NoRevenueOrder, FIELD(orderId, LooseString), FIELD(date, LooseString),
             FIELD(paymentTypeName, LooseString), FIELD(userName, LooseString), FIELD(reason, LooseString),
             FIELD(orderNo, LooseOptText), FIELD(cost, LooseOptText))

const QList<NoRevenueGroup>& NoRevenueAnswer::groups(const QString& grouping) const {
    // The function returns a reference, so the empty result for an unknown name has to outlive the
    // call.
    static const QList<NoRevenueGroup> none;
    return grouping == u"byType"       ? byType
           : grouping == u"byEmployee" ? byEmployee
           : grouping == u"byProduct"  ? byProduct
           : grouping == u"byDay"      ? byDay
                                       : none;
}

// Only orders goes through OrEmpty, because its member is a plain number; cost and price are
// optional and can stay none.
RECORD_TABLE(NoRevenueAnswer, FIELD(cost, LooseOptText), FIELD(orders, OrEmpty<LooseSafeWhole>),
             FIELD(price, LooseOptText), FIELD(byType, LooseObjects<NoRevenueGroup>),
             FIELD(byEmployee, LooseObjects<NoRevenueGroup>), FIELD(byProduct, LooseObjects<NoRevenueGroup>),
             FIELD(byDay, LooseObjects<NoRevenueGroup>), FIELD(items, LooseObjects<NoRevenueOrder>))
