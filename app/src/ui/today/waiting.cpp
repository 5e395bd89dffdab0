#include "ui/today/waiting.h"

#include "i18n/bonus.h"
#include "i18n/control_texts.h"
#include "i18n/delivery_texts.h"
#include "i18n/finance.h"
#include "i18n/strings.h"
#include "i18n/whatsapp_texts.h"
#include "state/business_controller.h"
#include "state/control_api.h"
#include "state/dispatch_models.h"
#include "state/model_reader.h"
#include "state/receipts_control_api.h"
#include "ui/finance/approvals_screen.h"
#include "ui/payments/till_approvals_screen.h"

#include <QJsonArray>
#include <QLocale>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

const QString kDot = u" · "_s;

// A key's text, a number in its digits; none when missing, null or empty.
std::optional<QString> textOf(const QJsonObject& object, const QString& key) {
    const QJsonValue value = object.value(key);
    QString text;
    if (value.isString())
        text = value.toString();
    else if (value.isDouble())
        text = QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString joined(const QList<std::optional<QString>>& parts) {
    QStringList kept;
    for (const std::optional<QString>& part : parts)
        if (part && !part->isEmpty())
            kept << *part;
    return kept.join(kDot);
}

// A whole JSON number kept in an int; none for anything else.
std::optional<int> wholeOf(const QJsonValue& value) {
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    if (!std::isfinite(number) || std::trunc(number) != number)
        return std::nullopt;
    return int(std::clamp<double>(number, 0, std::numeric_limits<int>::max()));
}

WaitingText fixed(const QString& text) {
    return [text](const Strings&) { return text; };
}

WaitingItem _problem(BusinessController& c, const JsonFields& f) {
    const QJsonObject& item = f.object();
    const QString id = f.text(u"id"_s);
    const QString title = textOf(item, u"title"_s).value_or(textOf(item, u"typeName"_s).value_or(QString()));
    const std::optional<QString> branch = textOf(item, u"restaurantName"_s);
    const QString severity = item.value(u"severity"_s).toString();
    const std::optional<QString> owner = textOf(item, u"ownerName"_s);
    WaitingItem out{
        .place = u"problems"_s,
        .id = id,
        .title = fixed(title),
        .subtitle = [branch, severity, owner](
                        const Strings& s) { return joined({branch, s.control().severity(severity), owner}); },
    };
    if (!owner) {
        BusinessController* controller = &c;
        out.actionLabel = [](const Strings& s) { return s.control().take(); };
        out.action = [controller, id] { return ControlApi(*controller).takeProblem(id); };
    }
    return out;
}

WaitingItem _tillRequest(BusinessController& c, const JsonFields& f) {
    const QJsonObject& item = f.object();
    const QString id = f.text(u"id"_s);
    const std::optional<QString> branch = textOf(item, u"restaurantName"_s);
    const std::optional<QString> order = textOf(item, u"orderNumber"_s);
    const std::optional<QString> by = textOf(item, u"requestedByName"_s);
    BusinessController* controller = &c;
    return WaitingItem{
        .place = u"till-approvals"_s,
        .id = id,
        .title = [request = TillApprovalRequest::fromJson(item)](const Strings& s) {
            return approvalWhat(request, s.delivery());
        },
        .subtitle =
            [branch, order, by](const Strings& s) {
                return joined({branch, order ? std::optional(s.delivery().orderNo(*order)) : std::nullopt, by});
            },
        .actionLabel = [](const Strings& s) { return s.delivery().confirmButton(); },
        .action = [controller, id] { return ReceiptsControlApi::decideApproval(*controller, id, true); },
    };
}

Approval approvalOf(BusinessController& c, const QString& kind, const JsonFields& f, bool manyBranches) {
    const QJsonObject& item = f.object();
    if (kind == u"payroll")
        return payrollApproval(c, f.fields(u"period"_s).object(), item);
    if (kind == u"expenses")
        return expenseApproval(c, item);
    if (kind == u"payments")
        return paymentApproval(c, item);
    if (kind == u"tills")
        return tillApproval(c, item);
    if (kind == u"recipes") {
        const auto value = [&](const QString& key) -> std::optional<QJsonValue> {
            const QJsonValue v = item.value(key);
            if (v.isUndefined() || v.isNull())
                return std::nullopt;
            return v;
        };
        return recipeApproval(c, f.text(u"versionId"_s), value(u"versionNo"_s), textOf(item, u"name"_s),
                              textOf(item, u"changeReason"_s), textOf(item, u"unitCost"_s),
                              value(u"costDeltaPct"_s));
    }
    // Courier transfers: every key the settlement reads is required.
    for (const char* key : {"restaurantId", "courierUserId", "courierName", "method", "status"})
        f.text(QString::fromLatin1(key));
    const CourierSettlement settlement = CourierSettlement::fromJson(item);
    std::optional<QString> branchName;
    if (manyBranches) {
        const QString branchId = f.text(u"restaurantId"_s);
        for (const Branch& branch : c.branches())
            if (branch.id == branchId)
                branchName = branch.name;
    }
    return transferApproval(c, settlement, branchName);
}

WaitingItem _approval(BusinessController& c, const QString& kind, const JsonFields& f, bool manyBranches) {
    auto approval = std::make_shared<const Approval>(approvalOf(c, kind, f, manyBranches));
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
                return approval->approveLabel ? (*approval->approveLabel)(s.finance()) : s.finance().approve();
            },
        .approval = approval,
    };
}

WaitingItem _chat(const JsonFields& f) {
    const QJsonObject& item = f.object();
    const QString id = f.text(u"id"_s);
    const QString title = textOf(item, u"guestName"_s).value_or(textOf(item, u"phone"_s).value_or(QString()));
    const std::optional<QString> branch = textOf(item, u"restaurantName"_s);
    const int unanswered = wholeOf(item.value(u"unanswered"_s)).value_or(0);
    return WaitingItem{
        .place = u"messages"_s,
        .id = id,
        .title = fixed(title),
        .subtitle =
            [branch, unanswered](const Strings& s) {
                return joined(
                    {branch, unanswered > 0 ? std::optional(s.whatsapp().unanswered(unanswered)) : std::nullopt});
            },
        .actionLabel = [](const Strings& s) { return s.waitingOpenChat(); },
        .focus = WaitingFocus{.id = id, .kind = u"guest_chat"_s},
    };
}

WaitingItem _review(const JsonFields& f) {
    const QJsonObject& item = f.object();
    const QString id = f.text(u"id"_s);
    const int order = int(std::clamp<qint64>(f.integer(u"orderNo"_s), 0, std::numeric_limits<int>::max()));
    const QString food = textOf(item, u"food"_s).value_or(QString());
    const std::optional<QString> branch = textOf(item, u"restaurantName"_s);
    const std::optional<QString> comment = textOf(item, u"comment"_s);
    return WaitingItem{
        .place = u"ratings"_s,
        .id = id,
        .title = [order, food](const Strings& s) -> QString {
            return s.bonus().caseTitle(order) + kDot + s.bonus().food(food);
        },
        .subtitle =
            [branch, comment](const Strings& s) {
                return joined({branch, comment.value_or(s.bonus().noComment())});
            },
        .actionLabel = [](const Strings& s) { return s.waitingAnswer(); },
        .focus = WaitingFocus{.id = id, .kind = u"review_case"_s},
    };
}

WaitingItem _returned(const JsonFields& f) {
    f.text(u"status"_s);
    f.decimal(u"total"_s);
    const ReturnedOrder order = ReturnedOrder::fromJson(f.object());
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

struct Kind {
    QString key;
    QString place;
};

const QList<Kind>& kinds() {
    static const QList<Kind> table{
        {u"problems"_s, u"problems"_s},      {u"tillRequests"_s, u"till-approvals"_s},
        {u"payroll"_s, u"approvals"_s},      {u"expenses"_s, u"approvals"_s},
        {u"payments"_s, u"approvals"_s},     {u"recipes"_s, u"approvals"_s},
        {u"courierTransfers"_s, u"approvals"_s}, {u"tills"_s, u"approvals"_s},
        {u"chats"_s, u"messages"_s},         {u"reviews"_s, u"ratings"_s},
        {u"returnedOrders"_s, u"delivery"_s},
    };
    return table;
}

} // namespace

int Waiting::countOf(const QString& place) const {
    for (const auto& [name, count] : counts)
        if (name == place)
            return count;
    return 0;
}

Waiting waitingOf(BusinessController& controller, const QJsonObject& answer) {
    const JsonFields root(answer);
    Waiting out;
    const bool manyBranches = controller.branches().size() > 1;
    QList<WaitingItem> raw;
    for (const Kind& kind : kinds()) {
        const std::optional<JsonFields> group = root.optFields(kind.key);
        if (!group)
            continue;
        if (const std::optional<int> count = wholeOf(group->object().value(u"count"_s))) {
            auto at = std::find_if(out.counts.begin(), out.counts.end(),
                                   [&](const auto& entry) { return entry.first == kind.place; });
            if (at == out.counts.end()) {
                out.counts.append({kind.place, 0});
                at = std::prev(out.counts.end());
            }
            at->second = int(std::min<qint64>(qint64(at->second) + *count, std::numeric_limits<int>::max()));
        }
        const QList<WaitingItem> built = group->optRecords(u"items"_s, [&](const QJsonObject& item) {
            const JsonFields f(item);
            if (kind.key == u"problems")
                return _problem(controller, f);
            if (kind.key == u"tillRequests")
                return _tillRequest(controller, f);
            if (kind.key == u"chats")
                return _chat(f);
            if (kind.key == u"reviews")
                return _review(f);
            if (kind.key == u"returnedOrders")
                return _returned(f);
            return _approval(controller, kind.key, f, manyBranches);
        });
        raw.append(built);
    }
    QSet<QString> seen;
    for (WaitingItem& item : raw) {
        const QString key = item.place + u'/' + item.id;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        out.items.append(std::move(item));
    }
    out.total = wholeOf(answer.value(u"total"_s)).value_or(0);
    const QJsonValue failed = answer.value(u"failed"_s);
    out.failed = failed.isArray() && !failed.toArray().isEmpty();
    return out;
}
