#include "state/common/decision_records.h"

#include "format/json_number.h"
#include "state/common/model_reader.h"
#include "state/common/record_fields.h"
#include "state/finance/finance_kinds.h"

#include <QJsonArray>

#include <algorithm>
#include <initializer_list>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

// A whole number of at least 0, kept in an int; none for anything else.
struct Count : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& value) {
        const std::optional<qint64> whole = jsonInteger(value);
        if (!whole)
            return std::nullopt;
        return int(std::clamp<qint64>(*whole, 0, std::numeric_limits<int>::max()));
    }
};

// A whole number, held within 0 and int.
struct OrderNo : KindOf<int> {
    static int read(const QJsonValue& value) {
        return int(std::clamp<qint64>(Whole::read(value), 0, std::numeric_limits<int>::max()));
    }
};

// Each of these keys holds what Kind reads: a decision cannot be shown without them.
template <class Kind = Text> void require(const QJsonObject& json, std::initializer_list<const char*> keys) {
    for (const char* name : keys) {
        const QLatin1StringView key(name);
        const QJsonValue value = json.value(key);
        if (!record_fields::given(value))
            record_fields::failAt(key, u"is missing"_s);
        JsonFields::within(QString(key), [&] { return Kind::read(value); });
    }
}

void needId(const QJsonObject& json) {
    require(json, {"id"});
}

// The settlement's own reader takes these as absent.
void needCourier(const QJsonObject& json) {
    require(json, {"courierName", "method"});
}

void needReturn(const QJsonObject& json) {
    require(json, {"status"});
    require<Decimal>(json, {"total"});
}

// A record read by its own reader once the members a decision needs are there.
template <class R, void (*need)(const QJsonObject&)> struct Needing : KindOf<R> {
    static R read(const QJsonValue& value) {
        if (!value.isObject())
            record_fields::fail(u"must be an object"_s);
        const QJsonObject json = value.toObject();
        need(json);
        return R::fromJson(json);
    }
    static QJsonValue write(const R& record) { return recordBody(record); }
    static bool kept(const R& a, const R& b) { return sameWritten(a, b); }
};

// A kind of the eleven (strict: no object, an item that is no object or one its reader refuses
// fails the answer) or a document group (loose: what is no object is passed over).
template <class Item, bool loose> struct Group : KindOf<DecisionGroup<typename Item::Value>, loose> {
    using Value = DecisionGroup<typename Item::Value>;
    static Value read(const QJsonValue& value) {
        if (!loose && !value.isObject())
            record_fields::fail(u"must be an object, not "_s + jsonKindName(value));
        const QJsonObject group = value.toObject();
        Value out{.count = Count::read(group.value("count"_L1)), .items = {}};
        const QJsonValue items = group.value("items"_L1);
        if constexpr (loose)
            out.items = LooseListOf<Item, true>::read(items);
        else if (record_fields::given(items))
            out.items = JsonFields::within(u"items"_s, [&] { return ListOf<Item>::read(items); });
        return out;
    }
    static QJsonValue write(const Value& group) {
        QJsonObject out{{"items"_L1, ListOf<Item>::write(group.items)}};
        if (group.count)
            out.insert("count"_L1, *group.count);
        return out;
    }
    static bool kept(const Value& a, const Value& b) {
        return a.count == b.count && ListOf<Item>::kept(a.items, b.items);
    }
};
template <class R> using Kind = Group<Nested<R>, false>;
template <class R, void (*need)(const QJsonObject&)> using KindNeeding = Group<Needing<R, need>, false>;
using Documents = Group<LooseNested<DecisionDocument>, true>;

// Read from the whole item, never written back.
struct DetailTotals : KindOf<PayrollTotals, true> {
    static PayrollTotals read(const QJsonValue& item) { return PayrollTotals::ofDetail(item.toObject()); }
    static QJsonValue write(const PayrollTotals&) { return {}; }
};

struct ProblemShifts : KindOf<int, true> {
    static int read(const QJsonValue& item) {
        return problemShiftsIn(PayrollWarning::listOf(item.toObject()));
    }
};

// The "failed" list is there and not empty.
struct SomeFailed : KindOf<bool, true> {
    static bool read(const QJsonValue& failed) { return failed.isArray() && !failed.toArray().isEmpty(); }
};

} // namespace

// Texts are none when missing, null or empty; a number reads as its digits.
RECORD_TABLE(DecisionProblem, FIELD(id, Text), FIELD(title, Filled<LooseOptText>),
             FIELD(typeName, Filled<LooseOptText>), FIELD(restaurantName, Filled<LooseOptText>),
             FIELD(severity, LooseString), FIELD(ownerName, Filled<LooseOptText>))

RECORD_TABLE(DecisionPayroll, FIELD(period, Needing<PayrollPeriod, needId>),
             member<&R::totals, DetailTotals>("").readOnly(),
             member<&R::problemShifts, ProblemShifts>("").readOnly())

RECORD_TABLE(DecisionRecipe, FIELD(versionId, Text), FIELD(versionNo, LooseWhole),
             FIELD(name, Filled<LooseOptText>), FIELD(changeReason, Filled<LooseOptText>),
             FIELD(unitCost, Filled<LooseOptText>), FIELD(costDeltaPct, LooseOptText))

// Every member the settlement and its branch are read from is required.
RECORD_TABLE(DecisionTransfer, member<&R::settlement, Needing<CourierSettlement, needCourier>>(""),
             FIELD(restaurantId, Text), FIELD(courierUserId, Text), FIELD(status, Text))

RECORD_TABLE(DecisionChat, FIELD(id, Text), FIELD(guestName, Filled<LooseOptText>),
             FIELD(phone, Filled<LooseOptText>), FIELD(restaurantName, Filled<LooseOptText>),
             FIELD(unanswered, ClampedCount))

RECORD_TABLE(DecisionReview, FIELD(id, Text), FIELD(orderNo, OrderNo), FIELD(food, Filled<LooseOptText>),
             FIELD(restaurantName, Filled<LooseOptText>), FIELD(comment, Filled<LooseOptText>))

RECORD_TABLE(DecisionDocument, FIELD(id, LooseText), FIELD(type, LooseText), FIELD(docNo, LooseText),
             FIELD(supplierName, Filled<LooseOptText>), FIELD(totalAmount, Filled<LooseOptText>),
             FIELD(createdByName, Filled<LooseOptText>))

RECORD_TABLE(Decisions, FIELD(problems, Kind<DecisionProblem>).orDefault(),
             FIELD(tillRequests, KindNeeding<TillApprovalRequest, needId>).orDefault(),
             FIELD(payroll, Kind<DecisionPayroll>).orDefault(),
             FIELD(expenses, Kind<MoneyTransaction>).orDefault(),
             FIELD(payments, Kind<PaymentObligation>).orDefault(),
             FIELD(recipes, Kind<DecisionRecipe>).orDefault(),
             FIELD(courierTransfers, Kind<DecisionTransfer>).orDefault(),
             FIELD(tills, Kind<TillShift>).orDefault(), FIELD(chats, Kind<DecisionChat>).orDefault(),
             FIELD(reviews, Kind<DecisionReview>).orDefault(),
             FIELD(returnedOrders, KindNeeding<ReturnedOrder, needReturn>).orDefault(),
             FIELD(stockDrafts, Documents), FIELD(sent, Documents), FIELD(total, ClampedCount),
             FIELD(failed, SomeFailed).readOnly(), member<&R::answer, WholeObject>("").readOnly())
