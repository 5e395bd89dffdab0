/*
 * Turns one decisions answer into the flat list of waiting items that a page can draw. waitingOf
 * passes the groups through one helper in a fixed order; it adds a group's count to its place and
 * has a small builder make an item from each record, and a last pass drops repeats. The builders
 * copy what they need into closures, so titles, subtitles and labels are worded only when called
 * with a language's strings. Actions hold a plain pointer to the controller, which must therefore
 * outlive the items.
 */
#include "ui/today/waiting.h"

#include "i18n/common/strings.h"
#include "i18n/control/control_texts.h"
#include "i18n/delivery/delivery_texts.h"
#include "i18n/finance/finance_texts.h"
#include "i18n/guests/bonus_texts.h"
#include "i18n/guests/whatsapp_texts.h"
#include "state/common/business_controller.h"
#include "state/common/decision_records.h"
#include "state/common/loose_fields.h"
#include "state/control/control_api.h"
#include "state/control/receipts_control_api.h"
#include "ui/finance/approvals_screen.h"
#include "ui/payments/till_approvals_screen.h"

#include <QSet>

#include <algorithm>
#include <limits>

using namespace Qt::StringLiterals;

namespace {
// A decision's call, its answer left unread: only that it was recorded counts.
template <typename Answer> QCoro::Task<void> recorded(QCoro::Task<Answer> call) {
    // The parameter is taken by value, so the call lives in this coroutine's frame until it ends.
    // A failure thrown by the call passes on to whoever awaits the result; only the answer is
    // dropped.
    co_await std::move(call);
}

const QString kDot = u" · "_s;

// Absent and empty parts are both skipped before joining, so no separator is left doubled or at an
// end: "North", nothing and "Open" give "North · Open". With no part left the result is an empty
// string.
QString joined(const QList<std::optional<QString>>& parts) {
    QStringList kept;
    for (const std::optional<QString>& part : parts)
        if (part && !part->isEmpty())
            kept << *part;
    return kept.join(kDot);
}

// Plain text fields mark a missing value by being empty; this gives them the same form as the
// optional fields, so that a later test for presence works on both.
std::optional<QString> filled(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// For text that comes from the data and reads the same in each language: the closure keeps its own
// copy and ignores the strings it is given.
WaitingText fixed(const QString& text) {
    return [text](const Strings&) { return text; };
}

// The title falls back to the type name and then to an empty string. The fallback looks at absence
// only: a title that is present but empty is kept as it is.
WaitingItem _problem(BusinessController& c, const DecisionProblem& problem) {
    const QString id = problem.id;
    const QString title = problem.title.value_or(problem.typeName.value_or(QString()));
    const std::optional<QString> branch = problem.restaurantName;
    const QString severity = problem.severity;
    const std::optional<QString> owner = problem.ownerName;
    WaitingItem out{
        .place = u"problems"_s,
        .id = id,
        .title = fixed(title),
        .subtitle = [branch, severity, owner](
                        const Strings& s) { return joined({branch, s.control().severity(severity), owner}); },
    };
    // Only a problem without an owner can be taken from the list. With an owner, the label, action
    // and right keep their empty defaults, and the owner's name closes the subtitle instead.
    if (!owner) {
        BusinessController* controller = &c;
        out.actionLabel = [](const Strings& s) { return s.control().take(); };
        out.action = [controller, id] {
            return recorded(ControlApi(*controller).work(id, ProblemWork::take()));
        };
        out.right = u"problem/work"_s;
    }
    return out;
}

// The title closure copies the whole request because approvalWhat words it anew for the language
// given. The action sends true, the confirming answer; the item itself carries no way to refuse.
WaitingItem _tillRequest(BusinessController& c, const TillApprovalRequest& request) {
    const QString id = request.id;
    const std::optional<QString> branch = filled(request.restaurantName);
    const std::optional<QString> order = looseFilled(request.orderNumber);
    const std::optional<QString> by = filled(request.requestedByName);
    BusinessController* controller = &c;
    return WaitingItem{
        .place = u"till-approvals"_s,
        .id = id,
        .title = [request](const Strings& s) { return approvalWhat(request, s.delivery()); },
        .subtitle =
            [branch, order, by](const Strings& s) {
                // The order number gets its wording only when there is one; otherwise the part is
                // absent and joined leaves it out, rather than showing a label with no number.
                return joined({branch, order ? std::optional(s.delivery().orderNo(*order)) : std::nullopt, by});
            },
        .actionLabel = [](const Strings& s) { return s.delivery().confirmButton(); },
        .action = [controller, id] { return ReceiptsControlApi::decideApproval(*controller, id, true); },
        .right = u"tillRequest/decide"_s,
    };
}

Approval recipeOf(BusinessController& c, const DecisionRecipe& recipe) {
    return recipeApproval(c, recipe.versionId, recipe.versionNo, recipe.name, recipe.changeReason,
                          recipe.unitCost, recipe.costDeltaPct);
}

// The branch is named only when the user has several, as with one it would tell nothing. An id
// that matches no branch of the controller leaves the name absent.
Approval transferOf(BusinessController& c, const DecisionTransfer& transfer, bool manyBranches) {
    std::optional<QString> branchName;
    if (manyBranches)
        for (const Branch& branch : c.branches())
            if (branch.id == transfer.restaurantId)
                branchName = branch.name;
    return transferApproval(c, transfer.settlement, branchName);
}

// The approval is moved into one shared constant object, held by the three text closures and by
// the item's approval field. Copies of the item share it, and it lives until the last of them is
// gone. No action is set here: what settles the item has to come from the approval.
WaitingItem _approval(Approval made) {
    auto approval = std::make_shared<const Approval>(std::move(made));
    return WaitingItem{
        .place = u"approvals"_s,
        .id = approval->key,
        .title = [approval](const Strings& s) { return approval->title(s.finance()); },
        .subtitle =
            [approval](const Strings& s) {
                return joined({approval->amount(s.finance()), approval->details(s.finance())});
            },
        .actionLabel =
            [approval](const Strings& s) {
                // A label of the approval's own wins; the general wording is used only when it has
                // none.
                return approval->approveLabel ? (*approval->approveLabel)(s.finance()) : s.finance().approve();
            },
        .approval = approval,
    };
}

// The title is the guest's name, else the phone, else empty. The focus repeats the chat's id with
// its kind, so that the place opened can be told which chat is meant.
WaitingItem _chat(const DecisionChat& chat) {
    const QString id = chat.id;
    const QString title = chat.guestName.value_or(chat.phone.value_or(QString()));
    const std::optional<QString> branch = chat.restaurantName;
    const int unanswered = chat.unanswered;
    return WaitingItem{
        .place = u"messages"_s,
        .id = id,
        .title = fixed(title),
        .subtitle =
            [branch, unanswered](const Strings& s) {
                // A count of zero or less is left out, so the subtitle then shows the branch
                // alone.
                return joined(
                    {branch, unanswered > 0 ? std::optional(s.whatsapp().unanswered(unanswered)) : std::nullopt});
            },
        .actionLabel = [](const Strings& s) { return s.waitingOpenChat(); },
        .focus = WaitingFocus{.id = id, .kind = u"guest_chat"_s},
    };
}

WaitingItem _review(const DecisionReview& review) {
    const QString id = review.id;
    const int order = review.orderNo;
    const QString food = review.food.value_or(QString());
    const std::optional<QString> branch = review.restaurantName;
    const std::optional<QString> comment = review.comment;
    return WaitingItem{
        .place = u"ratings"_s,
        .id = id,
        .title = [order, food](const Strings& s) -> QString {
            // The return type is spelled out so that the closure yields a finished QString, even
            // where Qt's + gives a builder object that refers to its temporary parts.
            return s.bonus().caseTitle(order) + kDot + s.bonus().food(food);
        },
        .subtitle =
            [branch, comment](const Strings& s) {
                // Only an absent comment is replaced by the "no comment" wording; one that is
                // present but empty is dropped by joined.
                return joined({branch, comment.value_or(s.bonus().noComment())});
            },
        .actionLabel = [](const Strings& s) { return s.waitingAnswer(); },
        .focus = WaitingFocus{.id = id, .kind = u"review_case"_s},
    };
}

// The subtitle starts with the fixed wording for a returned order, so it still says why the order
// waits when both reason and address are absent.
WaitingItem _returned(const ReturnedOrder& order) {
    const QString number = QString::number(order.number);
    const std::optional<QString> reason = order.returnReason;
    const std::optional<QString> address = order.address;
    return WaitingItem{
        .place = u"delivery"_s,
        .id = order.id,
        .title = [number](const Strings& s) { return s.delivery().orderNo(number); },
        .subtitle = [reason, address](const Strings& s) { return joined({s.waitingReturned(), reason, address}); },
        .actionLabel = [](const Strings& s) { return s.waitingDecide(); },
    };
}

} // namespace

// A place that was never counted gives 0, the same as one counted with zero. waitingOf keeps one
// entry per place, so the first match is the whole count.
int Waiting::countOf(const QString& place) const {
    for (const auto& [name, count] : counts)
        if (name == place)
            return count;
    return 0;
}

Waiting waitingOf(BusinessController& controller, const Decisions& answer) {
    Waiting out;
    const bool manyBranches = controller.branches().size() > 1;
    QList<WaitingItem> raw;
    // The eleven kinds in their fixed order: the place each opens, its items built.
    const auto kind = [&](const QString& place, const auto& group, const auto& build) {
        // A group without a count adds nothing to the counts, yet its items are still listed
        // below. A count of zero does create an entry for the place.
        if (group.count) {
            auto at = std::find_if(out.counts.begin(), out.counts.end(),
                                   [&](const auto& entry) { return entry.first == place; });
            if (at == out.counts.end()) {
                // Appending can move the list's storage and make the old iterator invalid, so it
                // is taken again from the end.
                out.counts.append({place, 0});
                at = std::prev(out.counts.end());
            }
            // Kinds that share a place add up: 2 payroll and 3 expense decisions make 5 for
            // "approvals". The sum is made in 64 bits and capped at the largest int, so it cannot
            // overflow on the way back.
            at->second =
                int(std::min<qint64>(qint64(at->second) + *group.count, std::numeric_limits<int>::max()));
        }
        for (const auto& item : group.items)
            raw.append(build(item));
    };
    // Wraps a maker of approvals into a builder of items, so the six approval kinds below differ
    // only in how their record becomes an Approval.
    const auto approval = [](auto make) {
        return [make](const auto& item) { return _approval(make(item)); };
    };
    BusinessController& c = controller;
    // The order of these calls is the order of the list and of the counts. It also decides which
    // of two items with the same place and id survives below.
    kind(u"problems"_s, answer.problems, [&](const DecisionProblem& p) { return _problem(c, p); });
    kind(u"till-approvals"_s, answer.tillRequests,
         [&](const TillApprovalRequest& r) { return _tillRequest(c, r); });
    kind(u"approvals"_s, answer.payroll, approval([&](const DecisionPayroll& p) {
             return payrollApproval(c, p.period, p.totals, p.problemShifts);
         }));
    kind(u"approvals"_s, answer.expenses,
         approval([&](const MoneyTransaction& t) { return expenseApproval(c, t); }));
    kind(u"approvals"_s, answer.payments,
         approval([&](const PaymentObligation& p) { return paymentApproval(c, p); }));
    kind(u"approvals"_s, answer.recipes, approval([&](const DecisionRecipe& r) { return recipeOf(c, r); }));
    kind(u"approvals"_s, answer.courierTransfers,
         approval([&](const DecisionTransfer& t) { return transferOf(c, t, manyBranches); }));
    kind(u"approvals"_s, answer.tills, approval([&](const TillShift& t) { return tillApproval(c, t); }));
    kind(u"messages"_s, answer.chats, _chat);
    kind(u"ratings"_s, answer.reviews, _review);
    kind(u"delivery"_s, answer.returnedOrders, _returned);
    QSet<QString> seen;
    // The first item of a key stays and later ones are dropped. The place is part of the key, so
    // "problems/7" and "messages/7" are different items. The counts were added up before this and
    // do not shrink with a dropped repeat.
    for (WaitingItem& item : raw) {
        const QString key = item.place + u'/' + item.id;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.items.append(std::move(item));
    }
    // The total is taken from the answer and not from the items built, so the two can differ.
    out.total = answer.total;
    out.failed = answer.failed;
    return out;
}
