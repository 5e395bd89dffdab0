/*
 * Builds the references that finance windows are stored by and reads them back into one record.
 * Each builder puts a small JSON object together and hands it to WindowRef::ofSaved; the table
 * further down reads the members of such an object by name. The two sides are tied by those names
 * alone, so a member renamed in a builder needs the same change in the table, or it reads as
 * absent.
 */
#include "state/finance/finance_window_ref.h"

#include "state/finance/finance_kinds.h"
#include "state/orders/order_records.h"

#include <QVariant>

using namespace Qt::StringLiterals;

namespace {

struct ValueTexts : KindOf<QStringList, true> {
    static QStringList read(const QJsonValue& list) {
        QStringList out;
        // Anything but an array gives an empty list here; otherwise one text is added per entry,
        // so positions match.
        for (const QJsonValue& each : list.toArray())
            out.append(ValueText::read(each));
        return out;
    }
    static QJsonValue write(const QStringList& texts) { return Texts::write(texts); }
};

// A time as ISO 8601 with its offset, if any; none for anything else.
struct Time : KindOf<std::optional<QDateTime>, true> {
    static Value read(const QJsonValue& value) {
        // A value that is no text becomes "", which parses to an invalid time and so reads as
        // none.
        const QDateTime time = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        return time.isValid() ? Value(time) : std::nullopt;
    }
    static QJsonValue write(const Value& time) {
        return time ? QJsonValue(time->toString(Qt::ISODateWithMs)) : QJsonValue();
    }
};

} // namespace

// Each kind of window writes its own shape (below); one reader takes them all.
RECORD_TABLE(FinanceWindowRef, FIELD(id, ValueText), FIELD(ids, ValueTexts), FIELD(shifts, ValueText),
             FIELD(account, LooseOptNested<MoneyAccount>), FIELD(from, Time), FIELD(to, Time),
             FIELD(number, KeptValue))

WindowRef FinanceWindowRef::ofId(const QString& id) {
    return WindowRef::ofSaved({{u"id"_s, id}});
}

WindowRef FinanceWindowRef::ofIds(const QStringList& ids, const std::optional<QString>& shifts) {
    QJsonObject ref{{u"ids"_s, QJsonArray::fromStringList(ids)}};
    // A given but empty text is still written.
    if (shifts)
        ref.insert(u"shifts"_s, *shifts);
    return WindowRef::ofSaved(std::move(ref));
}

WindowRef FinanceWindowRef::ofRegister(const MoneyAccount& account, const std::optional<QDateTime>& from,
                                       const std::optional<QDateTime>& to) {
    const auto textOrNull = [](const QString& text) {
        return text.isEmpty() ? QJsonValue() : QJsonValue(text);
    };
    QJsonObject ref{{u"account"_s, QJsonObject{{u"id"_s, textOrNull(account.id)},
                                               {u"name"_s, textOrNull(account.name)},
                                               {u"displayName"_s, textOrNull(account.displayName)},
                                               {u"type"_s, textOrNull(account.type)},
                                               {u"status"_s, textOrNull(account.status)}}}};
    // A local time is written without an offset, so it comes back as the same wall-clock time in
    // the zone of the machine that reads it.
    if (from)
        ref.insert(u"from"_s, from->toString(Qt::ISODateWithMs));
    if (to)
        ref.insert(u"to"_s, to->toString(Qt::ISODateWithMs));
    return WindowRef::ofSaved(std::move(ref));
}

WindowRef FinanceWindowRef::ofOrder(const QString& id, const std::optional<QJsonValue>& number) {
    QJsonObject ref{{u"id"_s, id}};
    // A JSON null is stored as null, which keeps an unknown number apart from one not given.
    if (number)
        ref.insert(u"number"_s, *number);
    return WindowRef::ofSaved(std::move(ref));
}

QString KeptOrderNumber::digits() const {
    return _asSent ? orderNumberOf(*_asSent) : QString();
}
