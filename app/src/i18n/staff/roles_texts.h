/*
 * Gives the staff screens their wording about roles through one virtual interface. A fixed
 * sentence takes no argument; the rest take a code, a number or ready text and build a phrase
 * around it. The class carries no data and its methods are const, so calls need no order and one
 * object can serve several screens. Adding a fixed text means one new line in the first list plus
 * a definition in the base class and in RolesTextsKk; a text with parameters is declared by hand
 * in both classes and also named in the second list.
 */
#pragma once
// Texts of the roles and their rights: the roles list, a role's card with its names, scope, rights,
// holders, default side bar order, sign-in code and switching off. Fixed texts in ROLES_TEXTS_FIXED.

#include "i18n/common/text_group.h"

#include <QString>
#include <QStringList>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ROLES_TEXTS_FIXED(X)                                                                                 \
    X(tab)                                                                                                   \
    X(intro)                                                                                                 \
    X(pickText)                                                                                              \
    X(noRoles)                                                                                               \
    X(newRole)                                                                                               \
    X(create)                                                                                                \
    X(created)                                                                                               \
    X(saved)                                                                                                 \
    X(notSaved)                                                                                              \
    X(readyRole)                                                                                             \
    X(readyRoleHint)                                                                                         \
    X(ownRole)                                                                                               \
    X(nameRu)                                                                                                \
    X(nameRuHint)                                                                                            \
    X(nameKkHint)                                                                                            \
    X(nameRequired)                                                                                          \
    X(fixAbove)                                                                                              \
    X(whereSection)                                                                                          \
    X(whereNewHint)                                                                                          \
    X(whereFixed)                                                                                            \
    X(scopeRequired)                                                                                         \
    X(rightsSection)                                                                                         \
    X(rightsHint)                                                                                            \
    X(selectAll)                                                                                             \
    X(clearAll)                                                                                              \
    X(notYoursToGive)                                                                                        \
    X(takeAway)                                                                                              \
    X(takenRights)                                                                                           \
    X(onShiftTitle)                                                                                          \
    X(onShiftText)                                                                                           \
    X(holdersSection)                                                                                        \
    X(holdersNew)                                                                                            \
    X(noHolders)                                                                                             \
    X(navDefaultSection)                                                                                     \
    X(navDefaultHint)                                                                                        \
    X(navDefaultNone)                                                                                        \
    X(navDefaultMine)                                                                                        \
    X(navDefaultReset)                                                                                       \
    X(codeRequired)                                                                                          \
    X(codeRequiredHint)                                                                                      \
    X(codeOnDone)                                                                                            \
    X(codeOffDone)                                                                                           \
    X(switchOff)                                                                                             \
    X(switchOn)                                                                                              \
    X(switchOffText)                                                                                         \
    X(switchOffNeedsNoPeople)                                                                                \
    X(switchedOffDone)                                                                                       \
    X(switchedOnDone)                                                                                        \
    X(switchedOff)                                                                                           \
    X(offNote)                                                                                               \
    X(onShiftChip)                                                                                           \
    X(onShiftHeading)                                                                                        \
    X(nameKk)                                                                                                \
    X(codeSection)                                                                                           \
    X(pickTitle)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define ROLES_TEXTS_WITH_PARAMS(X)                                                                           \
    X(actionName)                                                                                            \
    X(groupName)                                                                                             \
    X(scopeName)                                                                                             \
    X(scopeHint)                                                                                             \
    X(chosenOf)                                                                                              \
    X(navDefaultSet)                                                                                         \
    X(people)                                                                                                \
    X(switchOffTitle)                                                                                        \
    X(worksWith)

// The virtuals are not pure: the base class has wording of its own, and RolesTextsKk replaces it
// method by method. A screen that holds a reference to this type gets the right language by
// virtual dispatch. A signature changed here must change in the derived class as well, or its
// override keyword stops the build.
class RolesTexts {
public:
    // Virtual so that deleting a RolesTextsKk through a RolesTexts pointer runs the derived
    // destructor; without it such a delete would be undefined behaviour. Defaulted, as there are
    // no members to release.
    virtual ~RolesTexts() = default;

// Turns one list entry into one declaration: X(tab) becomes virtual QString tab() const. The name
// is used as it stands, so an entry must be a valid identifier and must not repeat, since
// declaring the same member twice is an error. The semicolon belongs to the macro body, which is
// why the list entries go without one.
#define ROLES_TEXTS_DECLARE(name) virtual QString name() const;
    // The list takes the macro itself as its argument and applies it to entry after entry. The
    // helper is undefined right after this line, so its name does not leak into code that includes
    // this header.
    ROLES_TEXTS_FIXED(ROLES_TEXTS_DECLARE)
#undef ROLES_TEXTS_DECLARE

    // Choices by code: a code outside the list, the empty one included, takes the last text.
    virtual QString actionName(const QString& code) const;
    // Heading over a group of rights. A new group code needs a row in the tables behind this
    // method; until then its rights appear under the last text, which in Kazakh is the word for
    // settings.
    virtual QString groupName(const QString& code) const;
    // Short name of where a role acts. It goes with scopeHint: both take the same codes, so a
    // scope added to one table and not to the other would get a name that disagrees with its
    // explanation.
    virtual QString scopeName(const QString& code) const;
    // The longer explanation of a scope. For CITY and RESTAURANT the Kazakh text also says when
    // the city or branch is picked: on giving the role to a person, not on making the role.
    virtual QString scopeHint(const QString& code) const;
    // Both numbers are int and easy to swap: chosen comes first and total second, whatever order
    // the language prints them in. In Kazakh chosenOf(3, 12) reads "12 ішінен 3", with the total
    // in front.
    virtual QString chosenOf(int chosen, int total) const;
    // The date arrives as ready text and is set into the sentence unchanged, so its format and
    // language are the caller's to choose.
    virtual QString navDefaultSet(const QString& date) const;
    // How many people hold a role; none has a sentence of its own.
    virtual QString people(int count) const;
    // Takes the bare role name: the Kazakh text adds the guillemets itself, and quotes brought by
    // the caller would show twice.
    virtual QString switchOffTitle(const QString& role) const;
    // The rights a right needs beside it, any one of them.
    virtual QString worksWith(const QStringList& names) const;
};
