/*
 * Turns a user's saved view, meaning the place, the period and the arrangement of the navigation,
 * to and from JSON, and does the calendar arithmetic of periods. Place and period are read by hand
 * and come back as none when they cannot be understood, while NavView goes through a record table.
 * A preset period gets its dates only when range() is given a moment; step() moves those dates and
 * matching() looks for a preset that fits the result, so all three have to work from the same
 * moment.
 */
#include "state/common/view_settings.h"

#include "state/common/branch_records.h"
#include "state/common/loose_fields.h"
#include "state/common/record_fields.h"

#include <QHashFunctions>
#include <QJsonArray>

namespace {

// Stricter than looseText(): a place whose id came as a number is refused, not converted.
std::optional<QString> textOf(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    return std::nullopt;
}

// A JSON value as text the way a loose reader would see it, for parsing a date.
QString looseText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    // The 'f' format avoids an exponent: 20240105 becomes "20240105", which isoDate() then refuses
    // for its missing dashes.
    if (value.isDouble())
        return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return QStringLiteral("null");
}

std::optional<QDate> isoDate(const QJsonValue& value) {
    const QString text = looseText(value).trimmed();
    // "2024-03-05" is taken directly. "2024-03-05T10:00:00Z" gives the same day, as written and
    // without a zone shift, but only after the whole text has parsed; "2024-03-05xyz" is refused.
    QDate date = QDate::fromString(text.left(10), Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    if (text.size() > 10) {
        // A full date-time names its day too.
        const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!at.isValid())
            return std::nullopt;
    }
    return date;
}

// Expects the first of a month: 1 February 2024 goes to 1 March and back to 29 February. Given 31
// January 2024 it would yield 28 February.
QDate lastOfMonth(QDate first) {
    return first.addMonths(1).addDays(-1);
}

} // namespace

QStringList sortedList(const QSet<QString>& set) {
    // A QSet has no stable order; sorting makes equal sets give equal lists.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

// ---- ViewPlace ------------------------------------------------------------------------------

std::optional<ViewPlace> ViewPlace::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    // A missing or non-text scope becomes "", matches none of the cases and ends as none, like an
    // unknown scope.
    const QString scope = json.value(QStringLiteral("scope")).toString();
    if (scope == QLatin1String("NETWORK"))
        return network();
    if (scope == QLatin1String("CITY")) {
        if (const auto id = textOf(json.value(QStringLiteral("cityId"))))
            return city(*id);
        return std::nullopt;
    }
    if (scope == QLatin1String("RESTAURANT")) {
        if (const auto id = textOf(json.value(QStringLiteral("restaurantId"))))
            return restaurant(*id);
        return std::nullopt;
    }
    return std::nullopt;
}

QJsonObject ViewPlace::toJson() const {
    QJsonObject json{{QStringLiteral("scope"), scope}};
    if (cityId)
        json.insert(QStringLiteral("cityId"), *cityId);
    if (restaurantId)
        json.insert(QStringLiteral("restaurantId"), *restaurantId);
    return json;
}

// ---- ViewPeriod -----------------------------------------------------------------------------

const QStringList& ViewPeriod::presets() {
    // The order counts: matching() takes the first preset that fits and stops at CUSTOM, so CUSTOM
    // has to stay last.
    static const QStringList all{QStringLiteral("TODAY"),      QStringLiteral("YESTERDAY"),
                                 QStringLiteral("DAYS_7"),     QStringLiteral("DAYS_30"),
                                 QStringLiteral("THIS_MONTH"), QStringLiteral("LAST_MONTH"),
                                 QStringLiteral("CUSTOM")};
    return all;
}

std::optional<ViewPeriod> ViewPeriod::fromJson(const QJsonValue& value) {
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject json = value.toObject();
    const QJsonValue presetValue = json.value(QStringLiteral("preset"));
    if (!presetValue.isString() || !presets().contains(presetValue.toString()))
        return std::nullopt;
    const QString preset = presetValue.toString();
    if (preset != QLatin1String("CUSTOM"))
        return of(preset);
    // Dates are read for CUSTOM alone, and one that is missing or unreadable refuses the whole
    // period.
    const auto from = isoDate(json.value(QStringLiteral("from")));
    const auto to = isoDate(json.value(QStringLiteral("to")));
    if (!from || !to)
        return std::nullopt;
    return custom(*from, *to);
}

QJsonObject ViewPeriod::toJson() const {
    QJsonObject json{{QStringLiteral("preset"), preset}};
    if (preset == QLatin1String("CUSTOM")) {
        // Both keys are written even without a date, as null; fromJson() would refuse such a
        // period.
        json.insert(QStringLiteral("from"), from ? QJsonValue(ymd(*from)) : QJsonValue());
        json.insert(QStringLiteral("to"), to ? QJsonValue(ymd(*to)) : QJsonValue());
    }
    return json;
}

QPair<QDate, QDate> ViewPeriod::range(const QDateTime& moment) const {
    // Both ends are included. On 15 March 2024 DAYS_7 is 9 to 15 March, DAYS_30 is 15 February to
    // 15 March, THIS_MONTH is 1 to 15 March and LAST_MONTH is 1 to 29 February. TODAY and unknown
    // presets fall through to the single day at the end.
    const QDate d = moment.date();
    if (preset == QLatin1String("YESTERDAY"))
        return {d.addDays(-1), d.addDays(-1)};
    if (preset == QLatin1String("DAYS_7"))
        return {d.addDays(-6), d};
    if (preset == QLatin1String("DAYS_30"))
        return {d.addDays(-29), d};
    if (preset == QLatin1String("THIS_MONTH"))
        return {QDate(d.year(), d.month(), 1), d};
    if (preset == QLatin1String("LAST_MONTH")) {
        const QDate first = QDate(d.year(), d.month(), 1).addMonths(-1);
        return {first, lastOfMonth(first)};
    }
    if (preset == QLatin1String("CUSTOM"))
        return {from.value_or(QDate()), to.value_or(QDate())};
    return {d, d};
}

ViewPeriod ViewPeriod::matching(QDate from, QDate to, const QDateTime& moment) {
    for (const QString& preset : presets()) {
        if (preset == QLatin1String("CUSTOM"))
            break;
        // On the first of a month TODAY and THIS_MONTH cover the same single day, and TODAY wins
        // because it is listed earlier.
        if (of(preset).range(moment) == qMakePair(from, to))
            return of(preset);
    }
    return custom(from, to);
}

ViewPeriod ViewPeriod::step(int n, const QDateTime& moment) const {
    const auto [from, to] = range(moment);
    // THIS_MONTH counts as a whole month although its range ends today; other periods count when
    // they run from the first to the last day of one month.
    const bool wholeMonths = preset == QLatin1String("THIS_MONTH") || preset == QLatin1String("LAST_MONTH") ||
                             (from.isValid() && to.isValid() && from.day() == 1 && to.addDays(1).day() == 1 &&
                              from.year() == to.year() && from.month() == to.month());
    if (wholeMonths) {
        // On 15 March 2024, THIS_MONTH stepped by -1 gives 1 to 29 February, which matches
        // LAST_MONTH. Stepping that by +1 gives 1 to 31 March, a custom period, since THIS_MONTH
        // ends on the 15th.
        const QDate first = QDate(from.year(), from.month(), 1).addMonths(n);
        return matching(first, lastOfMonth(first), moment);
    }
    // The +1 counts both ends, so neighbouring periods neither overlap nor leave a gap. DAYS_7 on
    // 15 March has length 7, and a step of -1 gives 2 to 8 March; TODAY stepped by -1 becomes
    // YESTERDAY.
    const qint64 length = from.daysTo(to) + 1;
    const qint64 shift = length * n;
    return matching(from.addDays(shift), to.addDays(shift), moment);
}

size_t qHash(const ViewPeriod& period, size_t seed) {
    return qHashMulti(seed, period.preset, period.from.value_or(QDate()).toJulianDay(),
                      period.to.value_or(QDate()).toJulianDay());
}

// ---- NavView --------------------------------------------------------------------------------

namespace {

// A set of texts, sent as a sorted list.
struct TextSet : KindOf<QSet<QString>, true> {
    static Value read(const QJsonValue& value) {
        const QStringList texts = looseTexts(value);
        return Value(texts.begin(), texts.end());
    }
    static QJsonValue write(const Value& set) { return Texts::write(sortedList(set)); }
};

// Each group's sections in the order the groups came; a group named again takes the later list.
struct SectionOrder : KindOf<QList<QPair<QString, QStringList>>, true> {
    static Value read(const QJsonValue& value) {
        Value order;
        const QJsonArray entries = value.toArray();
        for (qsizetype i = 0; i < entries.size(); ++i) {
            const QJsonObject entry = entries.at(i).toObject();
            const QJsonValue group = entry.value(QStringLiteral("group"));
            if (!group.isString())
                continue;
            const QJsonValue sections = entry.value(QStringLiteral("sections"));
            // Missing or null sections are accepted, but another type fails the whole read with
            // the entry's index in the path. An entry without a text group was merely skipped
            // above.
            if (!sections.isUndefined() && !sections.isNull() && !sections.isArray())
                throw ModelReadError(QStringLiteral("sectionOrder[%1].sections").arg(i),
                                     QStringLiteral("must be a list, not ") + jsonKindName(sections));
            const QStringList ids = looseTexts(sections);
            bool replaced = false;
            for (auto& known : order) {
                if (known.first == group.toString()) {
                    // The group keeps its first position: entries A, B, A give A and then B, with
                    // A holding the later list.
                    known.second = ids;
                    replaced = true;
                }
            }
            if (!replaced)
                order.append({group.toString(), ids});
        }
        return order;
    }
    static QJsonValue write(const Value& order) {
        QJsonArray out;
        for (const auto& [group, sections] : order)
            out.append(QJsonObject{{QStringLiteral("group"), group},
                                   {QStringLiteral("sections"), Texts::write(sections)}});
        return out;
    }
};

} // namespace

RECORD_TABLE(NavView, FIELD(groupOrder, LooseTexts), FIELD(sectionOrder, SectionOrder),
             member<&R::folded, TextSet>("collapsed"), FIELD(pinned, LooseTexts),
             FIELD(hidden, TextSet).readOnly())

QStringList NavView::sectionsOf(const QString& group) const {
    // A group that is not listed gives an empty list, the same as one listed without sections.
    for (const auto& entry : sectionOrder) {
        if (entry.first == group)
            return entry.second;
    }
    return {};
}

NavView NavView::copyWith(const Changes& changes) const {
    NavView copy = *this;
    // An unset change keeps the current value, while an empty set or list is a value and clears
    // the member.
    if (changes.folded)
        copy.folded = *changes.folded;
    if (changes.groupOrder)
        copy.groupOrder = *changes.groupOrder;
    if (changes.hidden)
        copy.hidden = *changes.hidden;
    if (changes.pinned)
        copy.pinned = *changes.pinned;
    if (changes.sectionOrder)
        copy.sectionOrder = *changes.sectionOrder;
    return copy;
}
