/*
 * Gives the stock document screens their wording through one class of virtual methods, so the
 * language depends on which object the caller holds. Two macro lists name the texts: the first is
 * expanded into the declarations of the methods without parameters, here and again in the Kazakh
 * class, while the second names the methods that take arguments and are declared by hand below.
 * Texts looked up by a kind code come back as an optional, since a code may have no wording; the
 * others are plain strings. The class has no fields, so no method depends on an earlier call.
 */
#pragma once
// Texts of the shared stock document list, the document menu and frame, the status badge and
// the names of the stock document kinds. Fixed texts in DOCS_TEXTS_FIXED; `delete` is del.

#include "i18n/common/text_group.h"

#include <QDate>
#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define DOCS_TEXTS_FIXED(X)                                                                                  \
    X(stUnposted)                                                                                            \
    X(stRefused)                                                                                             \
    X(stDraft)                                                                                               \
    X(stInWork)                                                                                              \
    X(stPosted)                                                                                              \
    X(stReversed)                                                                                            \
    X(stWaiting)                                                                                             \
    X(stDeleted)                                                                                             \
    X(allStatuses)                                                                                           \
    X(posted)                                                                                                \
    X(reversed)                                                                                              \
    X(allTime)                                                                                               \
    X(customPeriod)                                                                                          \
    X(allReasons)                                                                                            \
    X(allWarehouses)                                                                                         \
    X(allPreps)                                                                                              \
    X(allSuppliers)                                                                                          \
    X(allKinds)                                                                                              \
    X(searchReason)                                                                                          \
    X(searchSupplier)                                                                                        \
    X(searchAny)                                                                                             \
    X(nothingFound)                                                                                          \
    X(showDeleted)                                                                                           \
    X(colNo)                                                                                                 \
    X(colDate)                                                                                               \
    X(colStatus)                                                                                             \
    X(colWarehouse)                                                                                          \
    X(colSum)                                                                                                \
    X(colCost)                                                                                               \
    X(colWho)                                                                                                \
    X(colSupplier)                                                                                           \
    X(colReason)                                                                                             \
    X(colRoute)                                                                                              \
    X(colProcessing)                                                                                         \
    X(colPrep)                                                                                               \
    X(selectAll)                                                                                             \
    X(unselect)                                                                                              \
    X(postDrafts)                                                                                            \
    X(postDraftsText)                                                                                        \
    X(noDraftsToPost)                                                                                        \
    X(oneByOne)                                                                                              \
    X(print)                                                                                                 \
    X(excel)                                                                                                 \
    X(toExcel)                                                                                               \
    X(loadMore)                                                                                              \
    X(hintMouse)                                                                                             \
    X(hintFinger)                                                                                            \
    X(open)                                                                                                  \
    X(post)                                                                                                  \
    X(edit)                                                                                                  \
    X(editNote)                                                                                              \
    X(unpost)                                                                                                \
    X(unpostNote)                                                                                            \
    X(del)                                                                                                   \
    X(deleteNote)                                                                                            \
    X(restore)                                                                                               \
    X(restoreNote)                                                                                           \
    X(fixNew)                                                                                                \
    X(fixNote)                                                                                               \
    X(reverse)                                                                                               \
    X(reverseNote)                                                                                           \
    X(openReversal)                                                                                          \
    X(moves)                                                                                                 \
    X(history)                                                                                               \
    X(versions)                                                                                              \
    X(copy)                                                                                                  \
    X(favorite)                                                                                              \
    X(favoriteLater)                                                                                         \
    X(more)                                                                                                  \
    X(tabDocument)                                                                                           \
    X(tabHistory)                                                                                            \
    X(historyTitle)                                                                                          \
    X(noHistory)                                                                                             \
    X(reversedPlain)                                                                                         \
    X(countApproved)                                                                                         \
    X(keptHere)                                                                                              \
    X(noRightDraft)                                                                                          \
    X(noRightFix)                                                                                            \
    X(noRightPost)                                                                                           \
    X(versionsLabel)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define DOCS_TEXTS_WITH_PARAMS(X)                                                                            \
    X(kind)                                                                                                  \
    X(kinds)                                                                                                 \
    X(newOf)                                                                                                 \
    X(newTitle)                                                                                              \
    X(drafts)                                                                                                \
    X(unpostedOf)                                                                                            \
    X(lastDays)                                                                                              \
    X(periodOf)                                                                                              \
    X(selected)                                                                                              \
    X(postDraftsTitle)                                                                                       \
    X(postedOf)                                                                                              \
    X(keptOf)                                                                                                \
    X(refusedRows)                                                                                           \
    X(created)                                                                                               \
    X(postedBy)                                                                                              \
    X(reversedWhy)                                                                                           \
    X(cancelledWhy)

// Base of the translations: a method that a language class does not override answers with the
// wording of this class. For a fixed text the shared list prevents that, as it declares the
// override too. For a text with parameters a forgotten override is still valid C++, which is why
// those names have a list of their own to check. To add a fixed text, put its name in the first
// list and write a body in each class: the methods are virtual but not pure, so this class needs a
// body as well.
class DocsTexts {
public:
    // Virtual, so that deleting a DocsTextsKk through a DocsTexts pointer is well defined.
    virtual ~DocsTexts() = default;

// Turns one list entry into one declaration: X(stDraft) becomes a virtual, const method stDraft()
// that returns a QString. The semicolon is part of the macro because the list puts nothing between
// its entries.
#define DOCS_TEXTS_DECLARE(name) virtual QString name() const;
    // The list is expanded in the public section, so the fixed texts become public methods. The
    // helper macro is undefined right after and does not reach the files that include this header;
    // the two lists stay defined, because the Kazakh header expands them again.
    DOCS_TEXTS_FIXED(DOCS_TEXTS_DECLARE)
#undef DOCS_TEXTS_DECLARE

    // Kind names by kind code ("RECEIPT"); no text for a code outside the list.
    virtual std::optional<QString> kind(const QString& kind) const;
    // The plural name of a kind. In these methods the parameter hides the method kind(), so a body
    // that needs the singular name has to call this->kind(kind).
    virtual std::optional<QString> kinds(const QString& kind) const;
    // The wording for starting a new document of the kind. An empty optional means there is none,
    // so test it or use value_or: dereferencing an empty optional is undefined behaviour. The
    // known codes differ from method to method: in Kazakh, PRODUCTION has a text in kind() but not
    // in newOf(), so a name from one method does not promise a name from another.
    virtual std::optional<QString> newOf(const QString& kind) const;
    // The title of the editor of a new document.
    virtual std::optional<QString> newTitle(const QString& kind) const;

    // Filter options.
    virtual QString drafts(int count) const;
    // Works like drafts(): at 0 the Kazakh form shows the label alone, so the caller can pass the
    // count as it is, with no separate case for zero.
    virtual QString unpostedOf(int count) const;
    // The argument is a length in days, not a date: 7 reads as the last 7 days.
    virtual QString lastDays(int days) const;
    // The start comes first, the end second. Both have the same type, so swapped arguments
    // compile, and the Kazakh form writes them in the order given without comparing them. A period
    // from 1 to 28 February 2025 shows 01.02.2025 and 28.02.2025.
    virtual QString periodOf(const QDate& from, const QDate& to) const;

    // Selection and bulk posting.
    virtual QString selected(int count) const;
    // The question before a bulk post. The Kazakh form has no special wording for 0;
    // noDraftsToPost() is the text for a selection with nothing to post.
    virtual QString postDraftsTitle(int count) const;
    // The posted count comes first and the total second, whatever order the sentence of a language
    // uses: postedOf(3, 5) means 3 out of 5. Both are int, so the compiler does not notice a swap.
    virtual QString postedOf(int posted, int total) const;
    // After a bulk post: postings kept offline, and the refused rows with their reasons.
    virtual QString keptOf(int count) const;
    // Takes the refused rows already joined into one string. The Kazakh form adds only the words
    // in front, so separators and reasons must be in the argument.
    virtual QString refusedRows(const QString& list) const;

    // History lines.
    virtual QString created(const QString& name) const;
    // Like created(), the Kazakh form ends with the name as given; an empty name leaves the line
    // ending in a full stop and a space.
    virtual QString postedBy(const QString& name) const;
    // The sentence needs a reason to be complete; reversedPlain() is the fixed text for a reversal
    // shown without one.
    virtual QString reversedWhy(const QString& reason) const;
    // Kept apart from reversedWhy() because the event differs: there a posting was undone, here a
    // draft was cancelled.
    virtual QString cancelledWhy(const QString& reason) const;

protected:
    // 01.02.2025: both languages write dates of a period so.
    static QString _date(const QDate& date);
};
