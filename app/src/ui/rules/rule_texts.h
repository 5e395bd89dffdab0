#pragma once
// What the rules screen and the rule dialog say of a rule: its values, where its value comes
// from, its days, and what a typed value is worth.

#include "state/settings/network_rules_api.h"

#include <QDate>
#include <QString>

#include <optional>

class Strings;
class TabroStrings;

// A value of the rule as the user reads it ("1 500 000 ₸", "1 ч 30 мин", «текст»).
QString ruleValueText(const NetworkRule& rule, const RuleValue& value, const Strings& strings);
// Where the rule's value in force comes from.
QString ruleSourceText(const NetworkRule& rule, const Strings& strings);
// A day as "5 марта", with the year when it is not today's year.
QString ruleDay(const QDate& day, const QDate& today, const TabroStrings& strings);
// The calendar day of the first ten characters of a yyyy-MM-dd… text; invalid for none.
QDate dayOf(const QString& text);
// A level's caption: the city's and the branch's names when known.
QString ruleLevelCaption(const QString& level, const std::optional<QString>& cityName,
                         const std::optional<QString>& branchName, const Strings& strings);
// A value as plain text, to tell whether a new value differs from the one in force: whole
// numbers without a fraction, texts as they are, nothing for none.
QString ruleValueForm(const RuleValue& value);

// The number or amount typed into the rule's field: the value to send, or why there is none.
struct TypedRuleValue {
    RuleValue value;
    std::optional<QString> error;
};
TypedRuleValue typedRuleValue(const NetworkRule& rule, const QString& typed, const Strings& strings);
// The free text to save: trimmed, every run of white space one blank.
QString ruleTextToSave(const QString& typed);
// There is a value to save and saving it changes something at this level.
bool ruleChanged(const NetworkRule& rule, const RuleValue& toSave);
// Why the rule cannot be changed here.
QString ruleReadOnlyText(const NetworkRule& rule, const QString& level, const Strings& strings);
// The last day a change may take effect: 31 December two years after the screen's day.
QDate ruleLastDay(const QDate& screenDay);

// A history entry's lines: when and who, then what changed.
QString ruleHistoryHead(const RuleHistoryEntry& entry, const QDate& today, const Strings& strings);
QString ruleHistoryText(const NetworkRule& rule, const RuleHistoryEntry& entry, const QDate& today,
                        const Strings& strings);
