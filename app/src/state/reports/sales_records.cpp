/*
 * Binds the sales breakdown's JSON to its records through field tables, with a few local kinds for
 * fields whose absence or sign matters. An answer's rows stay unread until asked for; a caller
 * that needs just a row's id asks kindOf and keyOf, which use the finished record if there is one
 * and otherwise read a single field from the raw object.
 */
#include "state/reports/sales_records.h"

#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

#include <QJsonArray>

#include <algorithm>


using namespace Qt::StringLiterals;

namespace {

// Present at all, null included.
struct KeyPresent : KindOf<bool, true> {
    // An absent key reads as undefined, so {"delivery": null} gives true and {} gives false.
    static bool read(const QJsonValue& value) { return !value.isUndefined(); }
    static QJsonValue write(bool) { return QJsonValue(); }
};

// Off only when the server says false; written as false then.
struct SaysFalse : KindOf<bool, true> {
    static bool read(const QJsonValue& value) { return value == QJsonValue(false); }
    // The member has the opposite sense of its field: inactive true goes out as "active": false,
    // inactive false as a null value.
    static QJsonValue write(bool no) { return no ? QJsonValue(false) : QJsonValue(); }
};

// A whole number from 0; 0 for anything else.
struct CountFromZero : KindOf<qint64, true> {
    // 12 stays 12, while -3 and an unreadable value both give 0.
    static qint64 read(const QJsonValue& value) { return std::max<qint64>(0, LooseSafeWhole::read(value).value_or(0)); }
};

} // namespace

RECORD_TABLE(SalesRow, member<&R::kind, LooseString>("rowKind"), FIELD(key, LooseOptKey), FIELD(name, LooseString),
             FIELD(categoryName, LooseString), FIELD(stations, LooseTexts), FIELD(inactive, LooseTrue),
             FIELD(quantity, ReportCount), FIELD(dishes, ReportCount), FIELD(refundCount, ReportCount),
             FIELD(cancelled, ReportCount), FIELD(gross, LooseOptText), FIELD(discounts, LooseOptText),
             FIELD(refunds, LooseOptText), FIELD(noRevenue, LooseOptText), FIELD(net, LooseOptText),
             FIELD(averagePrice, LooseOptText), FIELD(averageGrossPrice, LooseOptText), FIELD(cost, LooseOptText),
             FIELD(grossProfit, LooseOptText), FIELD(markup, LooseOptText), FIELD(share, LooseOptText))

QString SalesRows::kindOf(qsizetype i) const {
    if (const std::optional<SalesRow>& made = readAlready(i))
        return made->kind;
    // This must read the field as the table above does, or a row's id could change once its record
    // is made.
    return looseString(object(i), "rowKind"_L1);
}

std::optional<QString> SalesRows::keyOf(qsizetype i) const {
    if (const std::optional<SalesRow>& made = readAlready(i))
        return made->key;
    return looseKey(object(i).value("key"_L1));
}

// "delivery" is read twice, for its presence and for its text, so a null sets hasDelivery and
// leaves delivery empty. The presence entry is read-only; the text entry is the one that writes
// the key.
RECORD_TABLE(SalesAnswer, FIELD(rows, LazyRows<SalesRows>), FIELD(total, LooseNested<SalesRow>),
             member<&R::hasDelivery, KeyPresent>("delivery").readOnly(), FIELD(delivery, LooseOptText),
             FIELD(revenue, LooseOptText))

RECORD_TABLE(SalesFilterEntry, FIELD(id, LooseKey), FIELD(name, LooseString),
             member<&R::inactive, SaysFalse>("active"), FIELD(categoryId, LooseOptKey))

RECORD_TABLE(SalesLine, FIELD(kind, LooseString), FIELD(at, LooseString), FIELD(orderId, LooseKey),
             FIELD(orderNo, LooseOptText), FIELD(dishName, LooseString), FIELD(sizeLabel, LooseString),
             FIELD(quantity, LooseOptText), FIELD(price, LooseOptText), FIELD(discount, LooseOptText),
             FIELD(net, LooseOptText), FIELD(comboPart, LooseTrue), FIELD(restaurantName, LooseString),
             FIELD(payments, LooseTexts), FIELD(status, LooseString))

RECORD_TABLE(SalesLinePage, FIELD(items, LooseList<SalesLine>), FIELD(count, CountFromZero), FIELD(total, LooseOptText))
