/*
 * Declares the branch texts around macro lists, so that names are kept in one place and expanded
 * where needed. A fixed text needs its name in BRANCHES_TEXTS_FIXED and a body in the source file.
 * A text with parameters is declared by hand and also named in BRANCHES_TEXTS_WITH_PARAMS, and a
 * choice by code goes into BRANCHES_TEXTS_CHOICES as well. Callers work through virtual const
 * methods, so the object behind a BranchesTexts reference decides the language.
 */
#pragma once
// Texts of branch management: the branches tab and its close, reopen, rename and time zone
// dialogs, the new-branch page with its copy summary, and the till float of the branch card.
// Fixed texts in BRANCHES_TEXTS_FIXED.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define BRANCHES_TEXTS_FIXED(X)                                                                              \
    X(newBranch)                                                                                             \
    X(reopenBranch)                                                                                          \
    X(closedChip)                                                                                            \
    X(timezone)                                                                                              \
    X(closeBranch)                                                                                           \
    X(closeWhat)                                                                                             \
    X(closeKeeps)                                                                                            \
    X(closeReason)                                                                                           \
    X(closeReasonMissing)                                                                                    \
    X(reopenWhat)                                                                                            \
    X(renameField)                                                                                           \
    X(renameWhat)                                                                                            \
    X(renameMissing)                                                                                         \
    X(renameSame)                                                                                            \
    X(timezoneNew)                                                                                           \
    X(timezoneBlockers)                                                                                      \
    X(busyEdge)                                                                                              \
    X(timezonePreorders)                                                                                     \
    X(timezoneReason)                                                                                        \
    X(timezoneMissingZone)                                                                                   \
    X(timezoneMissingDay)                                                                                    \
    X(timezoneMissingReason)                                                                                 \
    X(timezoneChange)                                                                                        \
    X(nameHelp)                                                                                              \
    X(nameRequired)                                                                                          \
    X(cityHelp)                                                                                              \
    X(cityRequired)                                                                                          \
    X(addressHelp)                                                                                           \
    X(addressNoHints)                                                                                        \
    X(copyFrom)                                                                                              \
    X(copyFromHelp)                                                                                          \
    X(noCopy)                                                                                                \
    X(never)                                                                                                 \
    X(whoGetsAccess)                                                                                         \
    X(nobodyInBranch)                                                                                        \
    X(summary)                                                                                               \
    X(hoursCopied)                                                                                           \
    X(menuOfNetwork)                                                                                         \
    X(oneWarehouse)                                                                                          \
    X(emptyBranch)                                                                                           \
    X(zoneNote)                                                                                              \
    X(create)                                                                                                \
    X(tillFloatLabel)                                                                                        \
    X(tillFloatHelp)                                                                                         \
    X(tillFloatFormat)                                                                                       \
    X(nameLabel)                                                                                             \
    X(cityLabel)                                                                                             \
    X(addressLabel)                                                                                          \
    X(closeAction)                                                                                           \
    X(rename)                                                                                                \
    X(renameSave)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define BRANCHES_TEXTS_WITH_PARAMS(X)                                                                        \
    X(timezoneNow)                                                                                           \
    X(renamed)                                                                                               \
    X(reopened)                                                                                              \
    X(closed)                                                                                                \
    X(timezoneChanged)                                                                                       \
    X(closeTitle)                                                                                            \
    X(reopenTitle)                                                                                           \
    X(renameTitle)                                                                                           \
    X(timezoneTitle)                                                                                         \
    X(closedSince)                                                                                           \
    X(busyOrders)                                                                                            \
    X(busyTills)                                                                                             \
    X(busyStaff)                                                                                             \
    X(timezonePreorder)                                                                                      \
    X(cityPick)                                                                                              \
    X(citySimilar)                                                                                           \
    X(cityNew)                                                                                               \
    X(created)                                                                                               \
    X(dishes)                                                                                                \
    X(warehouses)                                                                                            \
    X(stations)                                                                                              \
    X(paymentTypes)                                                                                          \
    X(people)                                                                                                \
    X(screensNote)                                                                                           \
    X(recipesNote)                                                                                           \
    X(partTitle)                                                                                             \
    X(partHint)                                                                                              \
    X(zoneName)

// The choices by code with the codes each one lists, for the tests' walk.
#define BRANCHES_TEXTS_CHOICES(X)                                                                            \
    X(partTitle, u"menu"_qs, u"warehouses"_qs, u"stations"_qs, u"hours"_qs, u"payments"_qs)                  \
    X(partHint, u"menu"_qs, u"warehouses"_qs, u"stations"_qs, u"hours"_qs, u"payments"_qs)                   \
    X(zoneName, u"Asia/Qostanay"_qs, u"Asia/Aqtobe"_qs, u"Asia/Aqtau"_qs, u"Asia/Oral"_qs,                   \
      u"Asia/Qyzylorda"_qs, u"Asia/Bishkek"_qs, u"Europe/Moscow"_qs, u"Asia/Omsk"_qs,                        \
      u"Asia/Novosibirsk"_qs)

// Not abstract: an object of this class is itself the complete Russian set. The price is that a
// derived class that leaves out an override still compiles and shows Russian, which is why the
// names with parameters are listed for a check. It has no data fields, so calls do not affect each
// other.
class BranchesTexts {
public:
    // Lets a translation be deleted through a BranchesTexts pointer; without a virtual destructor
    // that would be undefined behaviour.
    virtual ~BranchesTexts() = default;

// Turns a listed name into a declaration, for example X(create) into "virtual QString create()
// const;". The empty parameter list is why texts with arguments cannot go into the fixed list.
#define BRANCHES_TEXTS_DECLARE(name) virtual QString name() const;
    // These methods are virtual but not pure, so each listed name also needs a Russian body, or
    // the class does not link.
    BRANCHES_TEXTS_FIXED(BRANCHES_TEXTS_DECLARE)
#undef BRANCHES_TEXTS_DECLARE

    // The zone is a zoneName text.
    virtual QString timezoneNow(const QString& zone) const;

    // What a branch action did, and the titles of its dialogs.
    virtual QString renamed(const QString& name) const;
    // The name arrives bare, and the body adds the quotation marks «»; a caller that quotes it too
    // would show them twice. The same holds for the other texts here that take a branch name.
    virtual QString reopened(const QString& name) const;
    // Reports a closing that has happened, while closeTitle asks about one that has not.
    virtual QString closed(const QString& name) const;
    // Takes the zone as text to show, not as a code to look up: the body does not call zoneName,
    // so a raw "Asia/Almaty" would appear as it is.
    virtual QString timezoneChanged(const QString& name, const QString& zone) const;
    // A question, since the dialog asks for confirmation; the name stands before the question
    // mark, inside the sentence.
    virtual QString closeTitle(const QString& name) const;
    // The name falls in the middle, before "снова?", so a caller cannot build this title by
    // appending the name to reopenBranch.
    virtual QString reopenTitle(const QString& name) const;
    // Takes the current name, the one being replaced; the new one appears later in renamed.
    virtual QString renameTitle(const QString& name) const;
    // The title names the branch alone; the present zone has its own line in timezoneNow.
    virtual QString timezoneTitle(const QString& name) const;
    // The date is ready-made text, so its format is the caller's choice. The reason ends the
    // sentence, and no full stop is added after it.
    virtual QString closedSince(const QString& date, const QString& reason) const;

    // What keeps a time zone from changing; the order numbers arrive joined, or empty.
    virtual QString busyOrders(int count, const QString& numbers) const;
    // Zero is not a special case in the body, so leaving out a blocker that does not apply is up
    // to the caller.
    virtual QString busyTills(int count) const;
    // Counts people on shift and follows the same pattern as busyTills, with the number in
    // brackets.
    virtual QString busyStaff(int count) const;
    // Both times belong to the same preorder: before by the old clock, after by the new one. They
    // are strings of the same type, so a swap would go unnoticed by the compiler.
    virtual QString timezonePreorder(const QString& number, const QString& before,
                                     const QString& after) const;

    // The new-branch page: the city field, the result and the counts of what a copy brings.
    virtual QString cityPick(const QString& city) const;
    // Mind the order: what the user typed comes first, the known city second, although the text
    // shows them the other way round.
    virtual QString citySimilar(const QString& typed, const QString& similar) const;
    // For a city that will be added; cityPick is the counterpart for one that can be chosen as it
    // is.
    virtual QString cityNew(const QString& city) const;
    // The result after the branch exists, in the past tense, unlike the fixed text create, which
    // names the action.
    virtual QString created(const QString& name) const;
    // The count methods take a number rather than ready text because the noun depends on it: 1
    // блюдо, 3 блюда, 7 блюд. A translation overrides the whole phrase and may choose its forms by
    // another rule.
    virtual QString dishes(int count) const;
    // Returns the number together with its noun, so the caller should not print the count again
    // beside it.
    virtual QString warehouses(int count) const;
    virtual QString stations(int count) const;
    // Gives a phrase of three words, as in "2 способа оплаты", where the last one is the same for
    // any count.
    virtual QString paymentTypes(int count) const;
    // Counts the people who get access, not the whole staff; the phrase starts with "доступ для"
    // and puts the noun in the genitive.
    virtual QString people(int count) const;
    // A full sentence rather than a count alone: it also says that devices are connected on site
    // with a code from the devices section.
    virtual QString screensNote(int count) const;
    // Covers the branch's own recipes, which come as drafts, so the sentence carries a task for
    // the new kitchen as well as a number.
    virtual QString recipesNote(int count) const;
    // A part to copy; "staff" and any code outside the first five are the staff.
    virtual QString partTitle(const QString& code) const;
    // The longer line that goes with partTitle for the same code. An override should keep the same
    // codes and the staff fallback, or a title may stand beside the hint of another part.
    virtual QString partHint(const QString& code) const;

    // A known IANA zone as its city and the zone in parentheses; any other zone as it is.
    virtual QString zoneName(const QString& zone) const;

protected:
    // The city of a zone in a table and the zone in parentheses; nothing for a zone outside it.
    static std::optional<QString> _zoneName(const TextMap& cities, const QString& zone);
};
