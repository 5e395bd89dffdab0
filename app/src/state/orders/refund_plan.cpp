/*
 * Works out which payments give back how much, before anything is sent. planRefund first collects
 * the payments with something left through paymentRefundable, moves the preferred one to the
 * front, and then splits by scope: everything, an amount from one payment, or the chosen items
 * spread over the payments. A plan that cannot be made ends in a RefundPlanException whose code
 * tells the caller why. All sums are whole tiyn, and differences are taken in the wider Tiyn type
 * before they are narrowed.
 */
#include "state/orders/refund_plan.h"

#include "format/display_forms.h"
#include "state/common/money.h"
#include "state/orders/orders_api.h"

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A refundable rest, worked out wide so that a nonsense pair of texts (a negative "refunded")
// cannot wrap; a rest beyond 64 bits is no rest the server can have sent.
qint64 restOf(const Tiyn& rest) {
    if (rest > Tiyn(std::numeric_limits<qint64>::max()))
        throw DecimalFormatError(u"a refundable rest beyond any sum: "_s + moneyOfTiyn(rest));
    // Refunded beyond the amount counts as nothing left: 10000 minus 12000 gives 0, not -2000.
    return rest < 0 ? 0 : qint64(rest);
}

// A payment with money left. In the items scope its rest is counted down as items draw on it.
struct Candidate {
    QString id;
    qint64 rest;
};

} // namespace

size_t qHash(const RefundPart& part, size_t seed) noexcept {
    // The item's presence counts, so "" and none differ as they do for ==.
    return qHashMulti(seed, part.paymentId(), part.amount(), part.orderItemId().has_value(),
                      part.orderItemId().value_or(QString()));
}

// The text is made from this->code because the parameter of the same name has already been moved
// from. That relies on code being declared before _text in the class.
RefundPlanException::RefundPlanException(QString code, std::optional<QString> maximum, std::optional<QString> item)
    : code(std::move(code)), maximum(std::move(maximum)), item(std::move(item)),
      _text("refund plan: " + this->code.toStdString()) {}

qint64 paymentRefundable(const OrderPayment& payment) {
    if (payment.status != u"SUCCEEDED")
        return 0;
    return restOf(Tiyn(tiyn(payment.amount)) - Tiyn(tiyn(payment.refunded)));
}

QString tiynTenge(qint64 tiyn) {
    return tenge(tiynToApi(tiyn));
}

QList<RefundPart> planRefund(const Order& order, std::optional<qint64> amount, const QSet<QString>& chosen,
                             const std::optional<QString>& preferredPaymentId, RefundScope scope) {
    QList<Candidate> candidates;
    for (const OrderPayment& payment : order.payments)
        if (const qint64 rest = paymentRefundable(payment); rest > 0)
            candidates.append({payment.id, rest});
    if (candidates.isEmpty())
        throw RefundPlanException(u"NOTHING_LEFT"_s);
    // With payments A, B, C and C preferred the order becomes C, A, B. A preferred id with nothing
    // left, or not in the order, is ignored.
    if (preferredPaymentId) {
        const auto preferred = std::find_if(candidates.begin(), candidates.end(),
                                            [&](const Candidate& c) { return c.id == *preferredPaymentId; });
        // Moved, not swapped: the others keep their order.
        if (preferred != candidates.end())
            std::rotate(candidates.begin(), preferred, preferred + 1);
    }

    QList<RefundPart> parts;
    switch (scope) {
    // Takes every rest in full; the amount and the chosen items play no part.
    case RefundScope::whole:
        for (const Candidate& c : candidates)
            parts.append(RefundPart(c.id, c.rest));
        return parts;
    case RefundScope::part: {
        if (!amount || *amount <= 0)
            throw RefundPlanException(u"NO_AMOUNT"_s);
        if (*amount % 100 != 0)
            throw RefundPlanException(u"WHOLE_TENGE"_s);
        // The amount comes from the first candidate alone and is never spread over several
        // payments, so the preferred payment decides the maximum.
        const Candidate& first = candidates.first();
        if (*amount > first.rest)
            throw RefundPlanException(u"OVER_PAYMENT"_s, tiynTenge(first.rest));
        parts.append(RefundPart(first.id, *amount));
        return parts;
    }
    case RefundScope::items:
        break;
    }

    if (chosen.isEmpty())
        throw RefundPlanException(u"NO_ITEMS"_s);
    // The rests are shared: earlier items use up the earlier payments first.
    for (const OrderItem& item : order.items) {
        // Items are served in the order's own sequence, not in that of the choice, and chosen ids
        // the order does not have are passed over.
        const QString& itemId = item.id;
        if (!chosen.contains(itemId))
            continue;
        qint64 need = tiyn(item.refundable);
        // With rests of 1000 and 500, an item needing 1200 takes 1000 and 200, giving two parts,
        // and a next item needing 300 takes the last 300 of the second payment.
        for (Candidate& c : candidates) {
            if (need < 1)
                break;
            if (c.rest <= 0)
                continue;
            const qint64 taken = std::min(c.rest, need);
            parts.append(RefundPart(c.id, taken, itemId));
            c.rest -= taken;
            need -= taken;
        }
        // One item that cannot be covered in full fails the whole plan; the parts gathered so far
        // are discarded.
        if (need >= 1)
            throw RefundPlanException(u"ITEM_SHORT"_s, std::nullopt, item.name);
    }
    // Reached without parts when no chosen item has anything left to refund, or when none of the
    // chosen ids is in the order.
    if (parts.isEmpty())
        throw RefundPlanException(u"ITEMS_DONE"_s);
    return parts;
}
