/*
 * Reads the cash flow report with its periods and lines, and a separate list of operations with
 * its totals. Amounts stay texts throughout; signedAmount() parses one only to learn whether the
 * inflow is zero, and returns the text itself. The report's sections turn from an object into an
 * ordered list of code and net, and back into an object on writing.
 */
#include "state/finance/cashflow_records.h"

#include "state/common/money.h"
#include "state/finance/finance_kinds.h"

#include <QStringList>

#include <algorithm>
#include <exception>

using namespace Qt::StringLiterals;

namespace {

// Each section's net by its code: the known sections in the statement's order, then the others
// (the parsed answer holds its keys sorted, not in the server's order).
struct Sections : KindOf<QList<std::pair<QString, std::optional<QString>>>, true> {
    static Value read(const QJsonValue& value) {
        const QJsonObject sections = value.toObject();
        static const QStringList known{u"OPERATING"_s, u"INVESTING"_s, u"FINANCING"_s, u"TRANSFER"_s};
        QStringList order;
        // Keys FINANCING, OPERATING and OTHER come out as OPERATING, FINANCING, OTHER. Known codes
        // are skipped in the second loop, so none is listed twice.
        for (const QString& code : known)
            if (sections.contains(code))
                order << code;
        for (const QString& code : sections.keys())
            if (!known.contains(code))
                order << code;
        Value out;
        // A section that is absent gets no entry, while one that came as null keeps its place with
        // none as its net.
        for (const QString& code : order)
            out.append({code, looseOptText(sections, code)});
        return out;
    }
    // A net of none is written as null rather than left out, so the section is still there when
    // the object is read again.
    static QJsonValue write(const Value& sections) {
        QJsonObject out;
        for (const auto& [code, net] : sections)
            out.insert(code, net ? QJsonValue(*net) : QJsonValue());
        return out;
    }
};

// A count kept within 0 to 1 000 000 000; 0 when absent or no whole number.
struct OperationCount : KindOf<int, true> {
    static int read(const QJsonValue& value) {
        const std::optional<qint64> count = jsonInteger(value);
        // The clamp works on 64 bits before the cast, as a larger count would not fit an int:
        // 5000000000 gives 1000000000 and -3 gives 0.
        return count ? int(std::clamp<qint64>(*count, 0, 1'000'000'000)) : 0;
    }
};

} // namespace

RECORD_TABLE(CashflowLine, FIELD(section, LooseString), FIELD(code, LooseString), FIELD(name, LooseString),
             FIELD(inflow, LooseOptText), FIELD(outflow, LooseOptText), FIELD(net, LooseOptText))

RECORD_TABLE(CashflowPeriod, FIELD(period, LooseString), FIELD(openingBalance, LooseOptText),
             FIELD(inflow, LooseOptText), FIELD(outflow, LooseOptText), FIELD(closingBalance, LooseOptText),
             FIELD(lines, LooseList<CashflowLine>))

RECORD_TABLE(CashflowReport, FIELD(openingBalance, LooseOptText), FIELD(inflow, LooseOptText),
             FIELD(outflow, LooseOptText), FIELD(closingBalance, LooseOptText), FIELD(sections, Sections),
             FIELD(formula, LooseString), FIELD(lines, LooseList<CashflowLine>),
             FIELD(periods, LooseList<CashflowPeriod>))

QString CashflowOperation::signedAmount() const {
    // The inflow is shown when it is there and not zero, else the outflow with a minus: inflow
    // "0.00" with outflow "150.00" gives "-150.00".
    bool inflowShown = false;
    if (inflow) {
        try {
            inflowShown = !Money::parse(*inflow).isZero();
        } catch (const std::exception&) {
            // An inflow that does not parse counts as none, so the outflow is shown and the
            // exception does not reach the caller.
            inflowShown = false;
        }
    }
    if (inflowShown)
        return *inflow;
    const QString text = outflow.value_or(u"0"_s);
    // An outflow that already came with a minus is kept as it is, or "-150.00" would turn into
    // "--150.00".
    return text.startsWith(u'-') ? text : u"-"_s + text;
}

RECORD_TABLE(CashflowOperation, FIELD(transactionId, LooseKey), FIELD(type, LooseString),
             FIELD(documentRef, LooseString), FIELD(comment, LooseString), FIELD(businessDate, LooseOptString),
             FIELD(occurredAt, LooseOptString), FIELD(inflow, LooseOptText), FIELD(outflow, LooseOptText))

RECORD_TABLE(CashflowDrill, FIELD(items, LooseList<CashflowOperation>), FIELD(inflow, LooseOptText),
             FIELD(outflow, LooseOptText), FIELD(total, LooseOptText), FIELD(truncated, LooseTrue),
             FIELD(count, OperationCount))
