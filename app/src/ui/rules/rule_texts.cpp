/*
 * Turns rules, their values and their history into texts, and typed input back into values. The
 * functions keep no state of their own: the wording comes from the Strings passed in and "today"
 * from the caller. Two renderings of a value run side by side: ruleValueText() for reading, with
 * unit and grouping, and ruleValueForm(), the bare text used for comparing and for filling edit
 * fields. Both rest on plainText(), so a change there reaches display, editing and change
 * detection alike.
 */
#include "ui/rules/rule_texts.h"

#include "format/display_forms.h"
#include "format/json_number.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"

#include <QLocale>
#include <QRegularExpression>

namespace {

// A JSON number as the server meant it: JSON numbers arrive as doubles, and a whole one must
// not print as 1.5e+06.
QString numberText(const QJsonValue& value) {
    // Whole numbers take the integer path, so 1500000 prints as "1500000"; the rest print in fixed
    // notation with the fewest digits that give the same double back, such as "1.5".
    if (const std::optional<qint64> whole = jsonInteger(value))
        return QString::number(*whole);
    return QString::number(value.toDouble(), 'f', QLocale::FloatingPointShortest);
}

QString plainText(const QJsonValue& value) {
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return numberText(value);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    // Null, arrays and objects have no plain form and come out empty.
    return {};
}

// Three ways of having no value count as one: no optional, JSON null and undefined. An empty
// string is not among them; it is a value.
bool absent(const RuleValue& value) {
    return !value || value->isNull() || value->isUndefined();
}

} // namespace

QString ruleValueForm(const RuleValue& value) {
    return absent(value) ? QString() : plainText(*value);
}

QString ruleValueText(const NetworkRule& rule, const RuleValue& value, const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    if (absent(value))
        return s.notSet();
    const QJsonValue& v = *value;
    if (rule.type == u"BOOL")
        return s.onOff(v.toBool());
    if (rule.type == u"NUMBER") {
        // A numeric count of minutes reads as a duration, 90 becoming one hour and thirty minutes.
        // Fractions are cut toward zero and oversized counts clamped; a value that is no number
        // falls through to plain text with the unit.
        if (rule.unitCode == u"MINUTES" && v.isDouble())
            if (const std::optional<qint64> minutes = jsonWhole(v, WholeRounding::towardZero, OutOfRange::clamp))
                return strings.common().duration(clampedInt(*minutes));
        // Trimming removes the blank left over when the rule has no unit.
        return QString(plainText(v) + u' ' + rule.unit).trimmed();
    }
    if (rule.type == u"MONEY")
        return groupDigits(plainText(v)) + u' ' + (rule.unit.isEmpty() ? QStringLiteral("₸") : rule.unit);
    if (rule.type == u"APPROVAL")
        return s.approval(plainText(v));
    if (rule.type == u"TEXT") {
        const QString text = plainText(v);
        return text.isEmpty() ? s.textEmpty() : u'«' + text + u'»';
    }
    if (rule.type == u"CHOICE") {
        // An option's title is shown when its value matches; a value no longer among the options
        // still appears, as its plain text.
        for (const RuleOption& option : rule.options)
            if (option.value == v)
                return option.title;
        return plainText(v);
    }
    return plainText(v);
}

QString ruleSourceText(const NetworkRule& rule, const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    if (!rule.setHere)
        return s.ruleSource(rule.source);
    // For a value set at this level, names what it overrides: the built-in default, or the value
    // of a higher level.
    const QString inherited = ruleValueText(rule, rule.inherited, strings);
    if (rule.inheritedFrom == u"DEFAULT")
        return s.setHereDefault(inherited);
    return s.setHereInstead(s.forLevel(rule.inheritedFrom), inherited);
}

// The year is added just when it differs from today's: 5 March 2026 seen from 2025 carries "2026",
// seen from 2026 it does not.
QString ruleDay(const QDate& day, const QDate& today, const TabroStrings& strings) {
    QString text = strings.dayMonth(day.day(), day.month());
    if (day.year() != today.year())
        text += u' ' + QString::number(day.year());
    return text;
}

// Cutting to ten characters lets plain dates and timestamps through alike: "2025-03-05T14:30"
// gives 5 March 2025. Shorter or malformed text gives an invalid QDate.
QDate dayOf(const QString& text) {
    return QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
}

// Any level other than NETWORK and CITY is captioned as a branch; a missing name falls back to the
// general word.
QString ruleLevelCaption(const QString& level, const std::optional<QString>& cityName,
                         const std::optional<QString>& branchName, const Strings& strings) {
    if (level == u"NETWORK")
        return strings.settings().wholeNetwork();
    if (level == u"CITY")
        return cityName.value_or(strings.settings().city());
    return branchName.value_or(strings.menu().branch());
}

// Returns either a value or an error, never both. Blanks go first, including the no-break kinds
// used for grouping, so a pasted "1 500 000" is read as 1500000.
TypedRuleValue typedRuleValue(const NetworkRule& rule, const QString& typed, const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    QString text = typed;
    static const QRegularExpression blanks(QStringLiteral("[\\s\\x{00A0}\\x{202F}]"));
    text.remove(blanks);
    text = text.trimmed();
    if (rule.type == u"MONEY") {
        // Whole amounts of one to nine digits, up to 999999999; empty text, a sign or a decimal
        // point fails the anchored match.
        static const QRegularExpression money(QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}")));
        // An amount is sent as a JSON string, a NUMBER as a JSON number. ruleValueForm() gives
        // both the same text, so the difference does not count as a change.
        if (money.match(text).hasMatch())
            return {.value = QJsonValue(text)};
        return {.error = s.wholeTenge()};
    }
    // Eighteen digits always fit into qint64, so toLongLong() below cannot overflow and needs no
    // check of its own.
    static const QRegularExpression whole(QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]{1,18}")));
    if (!whole.match(text).hasMatch())
        return {.error = s.wholeNumberNeeded()};
    const qint64 number = text.toLongLong();
    // These fallbacks also appear in the range hint of the dialog's number editor; both bounds are
    // themselves allowed.
    const qint64 low = rule.min.value_or(0);
    const qint64 high = rule.max.value_or(2147483648LL);
    if (number < low || number > high)
        return {.error = s.range(QString::number(low), QString::number(high), rule.unit)};
    return {.value = QJsonValue(number)};
}

QString ruleTextToSave(const QString& typed) {
    return typed.simplified();
}

bool ruleChanged(const NetworkRule& rule, const RuleValue& toSave) {
    if (absent(toSave))
        return false;
    // Compares texts, so the number 1500 equals the string "1500". An inherited value saved
    // unchanged still counts, because it becomes this level's own and no longer follows the level
    // above.
    return ruleValueForm(toSave) != ruleValueForm(rule.value) || !rule.setHere;
}

QString ruleReadOnlyText(const NetworkRule& rule, const QString& level, const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    // A rule without a list of levels names none it could be set at: the plain refusal.
    if (!rule.levels.isEmpty() && !rule.levels.contains(level))
        return s.ruleOnlyAt(rule.levels);
    // Reached when the level itself would do, so the reason lies with the person: the rule is the
    // owner's, or the right is missing.
    if (rule.editor == u"OWNER")
        return s.ownerOnlyRule();
    return s.noRightHere();
}

QDate ruleLastDay(const QDate& screenDay) {
    return QDate(screenDay.year() + 2, 12, 31);
}

// Entries made by the system are named by their source; for others the person's name is used, or a
// general word when it is empty.
QString ruleHistoryHead(const RuleHistoryEntry& entry, const QDate& today, const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    QString who;
    if (entry.source == u"SERVER_VARIABLE")
        who = s.movedFromSystem();
    else if (entry.source == u"MIGRATION")
        who = s.movedOnUpdate();
    else
        who = entry.changedByName.isEmpty() ? s.anEmployee() : entry.changedByName;
    // Characters 11 to 15 of the local timestamp are its time, "14:30" in "2025-03-05T14:30:00";
    // the day comes from the first ten.
    return ruleDay(dayOf(entry.changedAtLocal), today, strings.common()) + QStringLiteral(", ") +
           entry.changedAtLocal.mid(11, 5) + QStringLiteral(" · ") + who;
}

// The place is the network, else the recorded name, else the general word for city or branch. Old
// and new value go through ruleValueText(), so a missing one reads as "not set".
QString ruleHistoryText(const NetworkRule& rule, const RuleHistoryEntry& entry, const QDate& today,
                        const Strings& strings) {
    const SettingsTexts& s = strings.settings();
    QString place;
    if (entry.level == u"NETWORK")
        place = s.wholeNetwork();
    else if (!entry.placeName.isEmpty())
        place = entry.placeName;
    else if (entry.level == u"CITY")
        place = s.city();
    else
        place = strings.menu().branch();
    QString start;
    if (entry.cancelsScheduled)
        start = s.historyCancelled();
    else if (rule.money && !entry.effectiveDate.isEmpty() && entry.effectiveDate != entry.changedAtLocal.left(10))
        start = s.historyFrom(ruleDay(dayOf(entry.effectiveDate), today, strings.common()));
    return s.historyLine(place, ruleValueText(rule, entry.previous, strings), ruleValueText(rule, entry.value, strings),
                         start);
}
