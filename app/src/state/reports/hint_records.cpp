/*
 * Reads the list of analytics hints, each with the link to the report that explains it, and picks
 * the title out of a created task. Two local kinds keep "not given" apart from "given but empty or
 * unusable".
 */
#include "state/reports/hint_records.h"

#include "format/json_number.h"
#include "state/common/loose_fields.h"
#include "state/reports/report_kinds.h"

#include <QJsonArray>

using namespace Qt::StringLiterals;

namespace {

// A list of texts, none unless it is a list.
struct TextsIfList : KindOf<std::optional<QStringList>, true> {
    // An empty list stays an empty list; a single text or a missing member gives none.
    static Value read(const QJsonValue& value) {
        return value.isArray() ? Value(looseTexts(value)) : std::nullopt;
    }
    // None is written as a JSON null, so it does not read back as an empty list.
    static QJsonValue write(const Value& texts) { return texts ? Texts::write(*texts) : QJsonValue(); }
};

// Days of effect when given at all: a number made whole within int, 0 for anything else.
struct EffectDays : KindOf<std::optional<int>, true> {
    static Value read(const QJsonValue& days) {
        if (!record_fields::given(days))
            return std::nullopt;
        // Fractions are cut, so 7.9 gives 7; a number too big for int stops at the int limit.
        return clampedInt(jsonWhole(days, WholeRounding::towardZero, OutOfRange::clamp).value_or(0));
    }
};

} // namespace

RECORD_TABLE(HintLink, FIELD(report, LooseString), FIELD(from, ReportDate), FIELD(to, ReportDate),
             FIELD(rows, TextsIfList), FIELD(measures, TextsIfList))

RECORD_TABLE(Hint, FIELD(key, LooseString), FIELD(severity, LooseString), FIELD(title, LooseString),
             FIELD(text, LooseString), FIELD(effect, LooseOptText), FIELD(effectDays, EffectDays),
             FIELD(restaurantId, LooseString), FIELD(cityId, LooseString), FIELD(link, LooseNested<HintLink>))

QList<Hint> hintsOf(const QJsonObject& answer) {
    return looseObjects(answer.value("items"_L1), Hint::fromJson);
}

QString createdTaskTitle(const QJsonObject& task) {
    return looseString(task, "title"_L1);
}
