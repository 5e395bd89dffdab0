/*
 * Declares the set of journal texts as one class whose methods each return a ready string in
 * Russian, and which a Kazakh class overrides. The names of the fixed texts live in a macro list
 * that takes another macro and applies it to each name, so declarations, overrides and tests
 * cannot drift apart. The texts with parameters are declared by hand, since their signatures
 * differ, and are listed by name in a second macro. A third macro records the codes behind a
 * choice so that a test can walk through them. To add a text, extend the matching list, then write
 * its body in both languages.
 */
#pragma once
// Texts of the journal of actions: its tabs, the events feed with its filters and templates, the
// card of one entry, the table view, the activity, importance and integrity tabs, and the history
// of events that object cards and the order history show. Fixed texts in JOURNAL_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define JOURNAL_TEXTS_FIXED(X)                                                                               \
    X(tabEvents)                                                                                             \
    X(tabActivity)                                                                                           \
    X(tabImportance)                                                                                         \
    X(tabIntegrity)                                                                                          \
    X(forbidden)                                                                                             \
    X(failed)                                                                                                \
    X(searchLabel)                                                                                           \
    X(search)                                                                                                \
    X(note)                                                                                                  \
    X(filters)                                                                                               \
    X(clearAll)                                                                                              \
    X(empty)                                                                                                 \
    X(emptyFiltered)                                                                                         \
    X(more)                                                                                                  \
    X(related)                                                                                               \
    X(errorsOnly)                                                                                            \
    X(templates)                                                                                             \
    X(saveTemplate)                                                                                          \
    X(deleteTemplate)                                                                                        \
    X(templateNote)                                                                                          \
    X(clear)                                                                                                 \
    X(eventType)                                                                                             \
    X(allTypes)                                                                                              \
    X(section)                                                                                               \
    X(role)                                                                                                  \
    X(allRoles)                                                                                              \
    X(result)                                                                                                \
    X(anyResult)                                                                                             \
    X(origin)                                                                                                \
    X(anyOrigin)                                                                                             \
    X(importance)                                                                                            \
    X(anyImportance)                                                                                         \
    X(device)                                                                                                \
    X(anyDevice)                                                                                             \
    X(number)                                                                                                \
    X(numberOf)                                                                                              \
    X(numberInvalid)                                                                                         \
    X(errorsOnlyNote)                                                                                        \
    X(cardFailed)                                                                                            \
    X(deviceSignedIn)                                                                                        \
    X(deviceAddress)                                                                                         \
    X(service)                                                                                               \
    X(field)                                                                                                 \
    X(before)                                                                                                \
    X(after)                                                                                                 \
    X(beforeAfter)                                                                                           \
    X(noChanges)                                                                                             \
    X(relatedNote)                                                                                           \
    X(objectHistory)                                                                                         \
    X(reason)                                                                                                \
    X(colObject)                                                                                             \
    X(colPlace)                                                                                              \
    X(colResultOrigin)                                                                                       \
    X(colWhoRole)                                                                                            \
    X(activityEmpty)                                                                                         \
    X(activityNote)                                                                                          \
    X(importanceIntro)                                                                                       \
    X(importanceSearch)                                                                                      \
    X(importanceOwnOnly)                                                                                     \
    X(integrityTitle)                                                                                        \
    X(integrityIntro)                                                                                        \
    X(scheduleNote)                                                                                          \
    X(check)                                                                                                 \
    X(checking)                                                                                              \
    X(neverChecked)                                                                                          \
    X(intact)                                                                                                \
    X(brokenAtEnd)                                                                                           \
    X(openRecord)                                                                                            \
    X(history)                                                                                               \
    X(historyNote)                                                                                           \
    X(historyEmpty)                                                                                          \
    X(historyForbidden)                                                                                      \
    X(orderEvents)                                                                                           \
    X(apply)                                                                                                 \
    X(employee)                                                                                              \
    X(colEmployee)                                                                                           \
    X(allEmployees)                                                                                          \
    X(allSections)                                                                                           \
    X(importanceNothing)                                                                                     \
    X(templateName)                                                                                          \
    X(cardWhen)                                                                                              \
    X(cardWho)                                                                                               \
    X(cardPlace)                                                                                             \
    X(cardObject)                                                                                            \
    X(colTime)                                                                                               \
    X(colEvent)                                                                                              \
    X(wholeNetwork)                                                                                          \
    X(emptyValue)                                                                                            \
    X(openOrder)                                                                                             \
    X(openShift)                                                                                             \
    X(openDocument)                                                                                          \
    X(activityTotal)                                                                                         \
    X(orderOperations)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define JOURNAL_TEXTS_WITH_PARAMS(X)                                                                         \
    X(since)                                                                                                 \
    X(checkedAt)                                                                                             \
    X(intactText)                                                                                            \
    X(broken)                                                                                                \
    X(brokenWhere)                                                                                           \
    X(brokenWhen)                                                                                            \
    X(brokenRecord)                                                                                          \
    X(filtersCount)                                                                                          \
    X(templatesCount)                                                                                        \
    X(templateSaved)                                                                                         \
    X(importanceChip)                                                                                        \
    X(numberChip)                                                                                            \
    X(numberKind)                                                                                            \
    X(importanceAtLeast)                                                                                     \
    X(otherChanges)                                                                                          \
    X(relatedCount)                                                                                          \
    X(importanceCount)                                                                                       \
    X(importanceOwn)                                                                                         \
    X(importanceDefault)

// The choices by a single code, with the codes each one lists in its order, for the tests' walk.
#define JOURNAL_TEXTS_CHOICES(X) X(numberKind, u"ORDER"_qs, u"SHIFT"_qs)

// The base class is also the Russian version: its methods are virtual but not pure, so a caller
// holding a JournalTexts reference gets Russian or Kazakh depending on the object behind it. The
// price is that a text with parameters left without an override would compile and quietly show
// Russian inside a Kazakh screen, which is what the check on JOURNAL_TEXTS_WITH_PARAMS is there to
// catch. The class holds no data and its methods are const, so one object can serve many screens
// at once.
class JournalTexts {
public:
    // Virtual so that an object of the Kazakh class can be destroyed through a JournalTexts
    // pointer; without it such a delete would be undefined behaviour.
    virtual ~JournalTexts() = default;

// Turns one name from the list into one declaration: tabEvents becomes "virtual QString
// tabEvents() const;". The semicolon is part of this macro because the list puts nothing between
// its items.
#define JOURNAL_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands to one virtual getter for each name in the list, so these methods cannot be found by
    // searching for their declarations; search for the name in the list instead. The helper macro
    // has to be defined before this line, and it is undefined right after so that it does not leak
    // into the files that include this header. In the list, each line but the last needs its
    // closing backslash: a line without it ends the macro there, and the names below spill out as
    // stray code.
    JOURNAL_TEXTS_FIXED(JOURNAL_TEXTS_DECLARE)
#undef JOURNAL_TEXTS_DECLARE

    // Integrity tab.
    virtual QString since(const QString& date) const;
    // The time comes in as finished text and closes the phrase. This method formats nothing, so
    // the caller answers for the time zone and the language of the value.
    virtual QString checkedAt(const QString& when) const;
    // The long form of intact(): it adds how many records were checked and when. The count is
    // 64-bit because a journal can outgrow the range of int, and an override has to keep qint64 or
    // it would be a different function and not replace this one.
    virtual QString intactText(qint64 n, const QString& when) const;
    // Opens the report of a failed check, which brokenWhere() and brokenWhen() continue. The
    // problem has to be worded for the user already, as it is appended unchanged.
    virtual QString broken(const QString& problem) const;
    // Takes any description of a place. brokenRecord() and the fixed text brokenAtEnd() both begin
    // in lower case, so either reads on after the prefix, as in "Где: запись № 12".
    virtual QString brokenWhere(const QString& where) const;
    // A line of its own next to brokenWhere(), so a report whose time is not known can leave it
    // out and still read well.
    virtual QString brokenWhen(const QString& when) const;
    // A fragment and not a full message: it begins in lower case and is meant to go on from other
    // words. The number is 64-bit, like the record count in intactText().
    virtual QString brokenRecord(qint64 n) const;

    // Events feed and templates. Level names arrive in the user's language and are lower-cased.
    virtual QString filtersCount(int n) const;
    // The counted form of templates(), as filtersCount() is of filters(). Each repeats the word of
    // its plain form, so both have to be reworded together.
    virtual QString templatesCount(int n) const;
    // The name is the one the user gave the template. It is quoted by the method and otherwise
    // left untouched, capitals included.
    virtual QString templateSaved(const QString& name) const;
    // Pass the level name as it stands alone, with its capital; the method lowers it to fit after
    // the prefix. Lowering it beforehand does no harm, as the result is the same.
    virtual QString importanceChip(const QString& name) const;
    // By the kind of the searched number: "ORDER", "SHIFT", any other one is a cash operation.
    virtual QString numberChip(const QString& kind, qint64 n) const;
    // The label of a kind alone, where numberChip() gives a kind with its number. It is the one
    // entry in JOURNAL_TEXTS_CHOICES, since that list covers choices made by a single code and
    // numberChip() also needs the number. The codes given there must match the keys of the maps in
    // both languages, in the same order. A new code therefore means a change to that list, to both
    // bodies of this method and to both of numberChip().
    virtual QString numberKind(const QString& kind) const;
    // The lowest level reads as "any"; another keeps its name as it is.
    virtual QString importanceAtLeast(const QString& name, bool lowest) const;

    // Entry card and importance tab.
    virtual QString otherChanges(int n) const;
    // The counted form of related(), with the number after a colon so that no plural form is
    // needed in either language.
    virtual QString relatedCount(int n) const;
    // Counts the event types whose level the network has set itself. The number stands after a
    // colon, as in the other counted texts.
    virtual QString importanceCount(int n) const;
    // Both names arrive capitalized. The first opens the phrase and stays as it is, while the
    // default is lowered because it lands inside brackets. Mixing up the two arguments would
    // compile, as they have the same type, and would report the default as the network's choice.
    virtual QString importanceOwn(const QString& name, const QString& defaultName) const;
    // For a type that still has its default level, where importanceOwn() is for one the network
    // has set. The method cannot tell the two cases apart, so the caller picks.
    virtual QString importanceDefault(const QString& name) const;

    // The same in both languages: an object's kind and number, the number bound to its sign; a
    // picked metric and the person it is of.
    QString objectNo(const QString& kind, const QString& number) const;
    // Not virtual, like objectNo(), so a method of the same name in the Kazakh class would hide it
    // and not override it: a call through JournalTexts would still run this one. That is also why
    // neither is named in JOURNAL_TEXTS_WITH_PARAMS, whose entries must each have a Kazakh form.
    QString metricChip(const QString& metric, const QString& name) const;
};
