/*
 * Declares the text set of the receipt layouts as a class of virtual methods, with Russian as the
 * base wording, together with macro lists that name those methods. The fixed list generates its
 * declarations, while the methods with parameters are written out by hand and repeated in a second
 * list. A third list pairs each choice method with the codes it knows, mirroring the tables in the
 * source file. Adding a text therefore means touching its list and its definition, and for a
 * choice the codes as well.
 */
#pragma once
// Texts of the receipt layouts: the «Чеки» page with its kinds of receipts, lines, fonts, paper and
// preview, and the links to it from the receipt settings and the branch card. Fixed texts in
// RECEIPT_TEXTS_FIXED.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define RECEIPT_TEXTS_FIXED(X)                                                                               \
    X(tab)                                                                                                   \
    X(intro)                                                                                                 \
    X(forWhom)                                                                                               \
    X(guest)                                                                                                 \
    X(kitchen)                                                                                               \
    X(notice)                                                                                                \
    X(guestReceiptNote)                                                                                      \
    X(kitchenNote)                                                                                           \
    X(noticeNote)                                                                                            \
    X(forNetwork)                                                                                            \
    X(own)                                                                                                   \
    X(readOnly)                                                                                              \
    X(readOnlyGuest)                                                                                         \
    X(reset)                                                                                                 \
    X(resetTitle)                                                                                            \
    X(resetText)                                                                                             \
    X(resetDone)                                                                                             \
    X(lines)                                                                                                 \
    X(linesNote)                                                                                             \
    X(add)                                                                                                   \
    X(edit)                                                                                                  \
    X(required)                                                                                              \
    X(requiredNote)                                                                                          \
    X(guestNote)                                                                                             \
    X(bonusNote)                                                                                             \
    X(size)                                                                                                  \
    X(align)                                                                                                 \
    X(bold)                                                                                                  \
    X(inverse)                                                                                               \
    X(after)                                                                                                 \
    X(qrSize)                                                                                                \
    X(qrText)                                                                                                \
    X(qrHint)                                                                                                \
    X(qrNote)                                                                                                \
    X(textKkNote)                                                                                            \
    X(logoNote)                                                                                              \
    X(noLogo)                                                                                                \
    X(underItem)                                                                                             \
    X(modifiersOffTitle)                                                                                     \
    X(modifiersOffText)                                                                                      \
    X(modifiersOffAction)                                                                                    \
    X(paper)                                                                                                 \
    X(mm58)                                                                                                  \
    X(mm80)                                                                                                  \
    X(copies)                                                                                                \
    X(copiesPrinter)                                                                                         \
    X(cut)                                                                                                   \
    X(feed)                                                                                                  \
    X(previewNote)                                                                                           \
    X(previewFailed)                                                                                         \
    X(inRussian)                                                                                             \
    X(fillSeller)                                                                                            \
    X(saved)                                                                                                 \
    X(undo)                                                                                                  \
    X(qrEmpty)                                                                                               \
    X(textEmpty)                                                                                             \
    X(linkTitle)                                                                                             \
    X(linkText)                                                                                              \
    X(guestLinkText)                                                                                         \
    X(linkButton)                                                                                            \
    X(removeLine)                                                                                            \
    X(text)                                                                                                  \
    X(textKk)                                                                                                \
    X(previewTitle)                                                                                          \
    X(inKazakh)                                                                                              \
    X(guestTitle)                                                                                            \
    X(save)

// Texts with parameters and choices by code; the Kazakh header checks that each one is its own.
#define RECEIPT_TEXTS_WITH_PARAMS(X)                                                                         \
    X(forBranch)                                                                                             \
    X(forStation)                                                                                            \
    X(forPrinter)                                                                                            \
    X(previewCopies)                                                                                         \
    X(sellerMissing)                                                                                         \
    X(sellerFilled)                                                                                          \
    X(block)                                                                                                 \
    X(sizeName)                                                                                              \
    X(qrSizeName)                                                                                            \
    X(alignName)                                                                                             \
    X(afterName)                                                                                             \
    X(cutName)                                                                                               \
    X(detail)                                                                                                \
    X(inherited)

// The choices by code with the codes each one lists, for the tests' walk.
#define RECEIPT_TEXTS_CHOICES(X)                                                                             \
    X(block, u"BRANCH"_qs, u"STATION"_qs, u"NUMBER"_qs, u"TYPE"_qs, u"PREORDER"_qs, u"CREATED_AT"_qs,        \
      u"READY_BY"_qs, u"TABLE"_qs, u"PAID"_qs, u"GUEST_NAME"_qs, u"GUEST_PHONE"_qs, u"ADDRESS"_qs,           \
      u"COURIER"_qs, u"ITEMS"_qs, u"ORDER_COMMENT"_qs, u"TEXT"_qs, u"NOTICE"_qs, u"REASON"_qs, u"LOGO"_qs,   \
      u"SELLER"_qs, u"SUBTOTAL"_qs, u"DISCOUNTS"_qs, u"DISCOUNT"_qs, u"DELIVERY_FEE"_qs, u"TOTAL"_qs,        \
      u"PAYMENTS"_qs, u"DUE"_qs, u"BONUS"_qs, u"CASHIER"_qs, u"QR"_qs, u"NOT_FISCAL"_qs)                     \
    X(sizeName, u"TALL"_qs, u"WIDE"_qs, u"BIG"_qs)                                                           \
    X(qrSizeName, u"TALL"_qs, u"WIDE"_qs, u"BIG"_qs)                                                         \
    X(alignName, u"CENTER"_qs, u"RIGHT"_qs)                                                                  \
    X(afterName, u"LINE"_qs, u"DOUBLE"_qs, u"BLANK"_qs)                                                      \
    X(cutName, u"FULL"_qs, u"NONE"_qs)                                                                       \
    X(detail, u"MODIFIERS"_qs, u"COMPONENTS"_qs, u"ITEM_COMMENT"_qs)                                         \
    X(inherited, u"NETWORK"_qs, u"RESTAURANT"_qs, u"STATION"_qs)

// Base of the receipt texts and at the same time the complete Russian set: no method is pure, so
// the class can be used as it is. Another language derives from it and overrides the methods. The
// class has no data members, so the methods share no state, and a caller can work through a base
// reference without knowing which language is behind it.
class ReceiptTexts {
public:
    // Virtual so that a language set deleted through a pointer to this base runs the destructor of
    // its own class.
    virtual ~ReceiptTexts() = default;

// Turns one list entry into one declaration: X(tab) becomes "virtual QString tab() const;". Each
// entry must thus be a valid method name, unique among the parameterless methods here. The macro
// is undefined right after use, so it does not leak into files that include this header.
#define RECEIPT_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands to one method per entry of the fixed list. Each needs a definition in the source
    // file: virtual methods are referenced from the class's table, so an entry without one fails
    // at link time. To add a fixed text, extend the list and write the definition; nothing changes
    // here.
    RECEIPT_TEXTS_FIXED(RECEIPT_TEXTS_DECLARE)
#undef RECEIPT_TEXTS_DECLARE

    // Captions of a layout's place and the seller notices; names arrive as they are.
    virtual QString forBranch(const QString& name) const;
    // Since the base supplies a body, a language that forgets to override a method like this still
    // compiles and would show Russian. That is why hand-written methods must also be named in
    // RECEIPT_TEXTS_WITH_PARAMS, the list meant for checking them.
    virtual QString forStation(const QString& name) const;
    // Expects a display name, not a code: the argument goes into the caption without any lookup.
    virtual QString forPrinter(const QString& name) const;
    // Takes the number itself rather than ready text, so each language can decide how the count
    // and its noun go together. The value is not checked: zero or a negative count is worded like
    // any other.
    virtual QString previewCopies(int count) const;
    // A warning that the guest receipt will come out without the legal entity and its number. The
    // method only words it; deciding that the details are missing is up to the caller.
    virtual QString sellerMissing(const QString& branch) const;
    // The opposite notice to sellerMissing(). The two take the same branch name, so a caller can
    // switch between them on one condition.
    virtual QString sellerFilled(const QString& branch) const;

    // The wire values of a layout. A line kind or an item detail outside the list reads as its
    // code; a size, alignment, separator or cut outside the list (the first choice of each
    // included) takes the last text; a level outside the list is the default layout.
    virtual QString block(const QString& code) const;
    // For receipt text. The result is a label for people and cannot be turned back into a code,
    // since several inputs share the fallback text; keep the code itself for saving.
    virtual QString sizeName(const QString& code) const;
    // For the QR line, which reuses the codes of sizeName() with other words. Calling the wrong
    // one of the pair compiles and returns a plausible but misleading label: "BIG" is «Крупный»
    // there and «Самый большой» here.
    virtual QString qrSizeName(const QString& code) const;
    // Two codes are listed and left is the unlisted case, so an empty code reads as left
    // alignment.
    virtual QString alignName(const QString& code) const;
    // Covers the single line, the double line and the blank line; anything else reads as nothing
    // after the line.
    virtual QString afterName(const QString& code) const;
    // Knows "FULL" and "NONE"; the partial cut is what remains. A caller that means no cut has to
    // pass "NONE", because an empty string reads as partial.
    virtual QString cutName(const QString& code) const;
    // Names the extras printed under an item. As with block(), an unlisted code is returned as it
    // came, so the result is empty only when the code is, and a new detail stays recognisable
    // before it gets its text.
    virtual QString detail(const QString& code) const;
    // Takes the level the layout comes from, not the level being edited: a printer that uses its
    // station's layout is described with "STATION". Unlike the neighbours above, it returns whole
    // sentences, which also tell the user that saving a change creates a variant of its own at
    // this place. A code added to the table has to be added to RECEIPT_TEXTS_CHOICES as well.
    virtual QString inherited(const QString& level) const;
};
