#include "state/settings/branch_timezone_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"
#include "state/orders/order_records.h"

#include <QJsonArray>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// An order number as orderNumberOf reads it.
struct OrderNumber : KindOf<QString, true> {
    static QString read(const QJsonValue& value) { return orderNumberOf(value); }
};

// The numbers of a list that read as one, in server order.
struct OrderNumbers : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList numbers;
        for (const QJsonValue& number : list.toArray())
            if (const QString text = orderNumberOf(number); !text.isEmpty())
                numbers << text;
        return numbers;
    }
    static QJsonValue write(const QStringList& numbers) { return Texts::write(numbers); }
};

// A count from 0 within int, a fraction cut toward zero; 0 for anything but a number.
struct BusyCount : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> whole = jsonWhole(value, WholeRounding::towardZero, OutOfRange::clamp);
        return whole ? std::max(0, clampedInt(*whole)) : 0;
    }
};

} // namespace

RECORD_TABLE(TimezonePreorder, FIELD(orderNo, OrderNumber), FIELD(before, LooseString), FIELD(after, LooseString))

RECORD_TABLE(TimezoneCheck, FIELD(canChange, LooseTrue), FIELD(blockers, LooseTexts), FIELD(warning, LooseString),
             FIELD(preorders, LooseList<TimezonePreorder>))

RECORD_TABLE(TimezoneBusy, FIELD(orders, BusyCount), FIELD(tillSessions, BusyCount), FIELD(staffOnShift, BusyCount),
             FIELD(edgeNotSent, LooseTrue), FIELD(orderNumbers, OrderNumbers))
