/*
 * Reads what the shift lists, the summary over shifts and the print answer carry. A listed shift
 * is built from one object twice over: the nested shift takes the whole entry, and the members
 * beside it pick single keys of the same entry.
 */
#include "state/finance/till_shift_list_records.h"

#include "state/finance/finance_kinds.h"

namespace {

// Texts (a number by its digits) or the "name" of maps; empty names are left out.
struct Printers : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& value) {
        QStringList out;
        // A value that is no list gives an empty array here, so the result is empty.
        for (const QJsonValue& each : value.toArray()) {
            // The two forms may be mixed: ["Bar", {"name": "Kitchen"}, {"name": ""}, 7] gives
            // "Bar", "Kitchen", "7".
            const QString name = each.isObject() ? looseString(each.toObject(), QLatin1StringView("name"))
                                                 : looseOptText(each).value_or(QString());
            if (!name.isEmpty())
                out << name;
        }
        return out;
    }
    // The names alone are kept, so an entry that came as a map is not written back as one.
    static QJsonValue write(const QStringList& names) { return Texts::write(names); }
};

} // namespace

RECORD_TABLE(TillShiftTotals, FIELD(salesCash, LooseOptText), FIELD(salesNonCash, LooseOptText),
             FIELD(noRevenue, LooseOptText), FIELD(cashIn, LooseOptText), FIELD(cashOut, LooseOptText),
             FIELD(handedOver, LooseOptText))

// The shift stands in the entry's own object, so it is read from it whole and not written back.
RECORD_TABLE(TillListedShift, member<&R::shift, LooseNested<TillShift>>("").readOnly(),
             member<&R::openedAtText, LooseString>("openedAt"), member<&R::closed, TextGiven>("closedAt").readOnly(),
             FIELD(cashierUserId, LooseOptText), FIELD(totals, LooseOptNested<TillShiftTotals>))

QList<TillListedShift> tillListedShifts(const QList<QJsonObject>& shifts) {
    QList<TillListedShift> out;
    out.reserve(shifts.size());
    // One record comes out for each object, in the order given; nothing is sorted, merged or
    // dropped here.
    for (const QJsonObject& shift : shifts)
        out << TillListedShift::fromJson(shift);
    return out;
}

// The keys shared with TillShiftTotals use the same kind there; salesNet and cashLeft are found in
// the summary alone.
RECORD_TABLE(TillShiftSummary, FIELD(salesNet, LooseOptText), FIELD(salesCash, LooseOptText),
             FIELD(salesNonCash, LooseOptText), FIELD(noRevenue, LooseOptText), FIELD(cashIn, LooseOptText),
             FIELD(cashOut, LooseOptText), FIELD(handedOver, LooseOptText), FIELD(cashLeft, LooseOptText))

RECORD_TABLE(TillPrintout, FIELD(printers, Printers), FIELD(lines, TextEntries))
