/*
 * Declares the wording of the stock item list and item card as an interface of const virtual
 * methods returning QString. Two macro lists name the texts: the fixed list generates its own
 * declarations by expansion, while the parameter list only names methods whose signatures are
 * written out by hand in the class. ItemsTextsKk derives from the class, expands the fixed list
 * again for its overrides and runs the parameter list through a check. A caller holding an
 * ItemsTexts reference gets the language of the object behind it by virtual dispatch. The class
 * declares no fields, so calls may come in any order.
 */
#pragma once
// Texts of the stock item list and the item card: fields, stock, supplier packages, use in
// recipes, and taking an item out of work. Also names item kinds and units for other screens.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ITEMS_TEXTS_FIXED(X)                                                                                 \
    X(tabTitle)                                                                                              \
    X(newItemButton)                                                                                         \
    X(newItemTitle)                                                                                          \
    X(newItemNote)                                                                                           \
    X(searchHint)                                                                                            \
    X(kindFilter)                                                                                            \
    X(allKindsOption)                                                                                        \
    X(loadingItems)                                                                                          \
    X(emptyListStart)                                                                                        \
    X(emptyList)                                                                                             \
    X(noMatches)                                                                                             \
    X(markLow)                                                                                               \
    X(markOut)                                                                                               \
    X(markCounting)                                                                                          \
    X(markUnused)                                                                                            \
    X(pickTitle)                                                                                             \
    X(pickText)                                                                                              \
    X(barcode)                                                                                               \
    X(barcodeHelp)                                                                                           \
    X(createWithBarcode)                                                                                     \
    X(createItem)                                                                                            \
    X(newCardNote)                                                                                           \
    X(readOnlyNote)                                                                                          \
    X(nameLabel)                                                                                             \
    X(nameHelp)                                                                                              \
    X(nameRequired)                                                                                          \
    X(nameKkLabel)                                                                                           \
    X(nameKkHelp)                                                                                            \
    X(kindLabel)                                                                                             \
    X(kindHint)                                                                                              \
    X(unitLabel)                                                                                             \
    X(unitHint)                                                                                              \
    X(fixedNote)                                                                                             \
    X(groupLabel)                                                                                            \
    X(groupHelp)                                                                                             \
    X(shelfLife)                                                                                             \
    X(shelfLifeHelp)                                                                                         \
    X(shelfLifeInvalid)                                                                                      \
    X(minLevelInvalid)                                                                                       \
    X(minLevelChangedElsewhere)                                                                              \
    X(trackExpiry)                                                                                           \
    X(trackExpiryHelp)                                                                                       \
    X(trackLot)                                                                                              \
    X(trackLotHelp)                                                                                          \
    X(balanceRule)                                                                                           \
    X(countingNote)                                                                                          \
    X(noStockYet)                                                                                            \
    X(onHand)                                                                                                \
    X(reserved)                                                                                              \
    X(available)                                                                                             \
    X(stockValue)                                                                                            \
    X(avgCost)                                                                                               \
    X(openMovements)                                                                                         \
    X(movementsTitle)                                                                                        \
    X(lotsTitle)                                                                                             \
    X(lotsNote)                                                                                              \
    X(packagesTitle)                                                                                         \
    X(packagesNote)                                                                                          \
    X(package)                                                                                               \
    X(packageHelp)                                                                                           \
    X(packageNewHelp)                                                                                        \
    X(pickPackage)                                                                                           \
    X(noPackage)                                                                                             \
    X(addPackage)                                                                                            \
    X(packageHoldsHelp)                                                                                      \
    X(packageHoldsRequired)                                                                                  \
    X(usageTitle)                                                                                            \
    X(usageNote)                                                                                             \
    X(openUsage)                                                                                             \
    X(notUsed)                                                                                               \
    X(remove)                                                                                                \
    X(removeNote)                                                                                            \
    X(removeReasonHint)                                                                                      \
    X(unusedNotice)                                                                                          \
    X(returnItem)                                                                                            \
    X(returnReasonHint)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define ITEMS_TEXTS_WITH_PARAMS(X)                                                                           \
    X(kindOption)                                                                                            \
    X(unused)                                                                                                \
    X(countOf)                                                                                               \
    X(barcodeNotFound)                                                                                       \
    X(kind)                                                                                                  \
    X(unitName)                                                                                              \
    X(countedIn)                                                                                             \
    X(minLevel)                                                                                              \
    X(minLevelHelp)                                                                                          \
    X(stockTitle)                                                                                            \
    X(noPackages)                                                                                            \
    X(packageHolds)                                                                                          \
    X(packageLine)                                                                                           \
    X(usedInRecipes)                                                                                         \
    X(usedInAddons)                                                                                          \
    X(usedInPackaging)                                                                                       \
    X(removeTitle)                                                                                           \
    X(removedTitle)                                                                                          \
    X(returnTitle)

// The text methods are virtual but not pure, so the base needs a body for each one, and a derived
// class that overrides only some of them still compiles. A forgotten override then shows up as
// base wording on the screen, not as a compile error. To add a fixed text, extend
// ITEMS_TEXTS_FIXED and define the method for both classes. To add a text with parameters, declare
// it by hand in both classes and also add its name to ITEMS_TEXTS_WITH_PARAMS, because that list
// declares nothing by itself.
class ItemsTexts {
public:
    // Virtual so that deleting an ItemsTextsKk through an ItemsTexts pointer is well defined.
    virtual ~ItemsTexts() = default;

// Turns one list entry into a declaration without parameters: X(tabTitle) becomes "virtual QString
// tabTitle() const;". The macro is undefined right after its single use so that it does not leak
// into the files that include this header.
#define ITEMS_TEXTS_DECLARE(name) virtual QString name() const;
    // The list receives the macro's name as X and applies it to every entry. A name entered twice
    // fails to compile, since a class cannot declare the same member function twice. When an entry
    // is appended to the list, the line that used to be last needs a trailing backslash, because a
    // line without one ends the macro.
    ITEMS_TEXTS_FIXED(ITEMS_TEXTS_DECLARE)
#undef ITEMS_TEXTS_DECLARE

    // Item list.
    // The kind filter's label of a kind code: the stock texts' plural kind words.
    virtual QString kindOption(const QString& kind) const;
    // Takes the number of items out of work. The Kazakh form puts the count after a colon, so no
    // noun has to agree with the number, and zero gets no wording of its own.
    virtual QString unused(int count) const;
    // A stock-mark chip: label (markLow, markOut) and how many items carry it.
    virtual QString countOf(const QString& label, int count) const;

    // The code is placed into the sentence exactly as passed, with no trimming or check, so the
    // caller should hand over the text it wants the user to see.
    virtual QString barcodeNotFound(const QString& code) const;

    // Card fields. An unknown kind gives the empty text; an unknown unit reads as pieces.
    virtual QString kind(const QString& kind) const;
    // Expects a unit code such as "g" or "ml", not a displayed word. The result is a capitalized
    // word meant to stand alone; the methods below that take unitWord want a finished word instead
    // and do no lookup.
    virtual QString unitName(const QString& unit) const;
    // Also takes a unit code, but returns a whole phrase, not a word to be joined to a prefix.
    // That lets the unit appear in lower case inside the phrase: in Kazakh "ml" gives "есеп
    // бірлігі: миллилитр", while unitName gives "Миллилитр".
    virtual QString countedIn(const QString& unit) const;
    // Label of the minimum stock field. The unit must arrive already worded, because it is
    // appended as it stands: "кг" gives "Ең аз қалдық, кг" in Kazakh, and passing the code "g"
    // would print the bare letter.
    virtual QString minLevel(const QString& unitWord) const;
    // Names the warehouse to which the minimum applies. The Kazakh sentence also quotes the
    // low-stock mark, so its wording has to stay in step with markLow.
    virtual QString minLevelHelp(const QString& warehouseName) const;

    // Stock section and supplier packages.
    virtual QString stockTitle(const QString& warehouseName) const;
    // Shown for an item without supplier packages, to say in which unit its receipts are entered.
    // The unit word lands in the middle of the sentence, so pass it in its plain dictionary form.
    virtual QString noPackages(const QString& unitWord) const;
    // Label for the amount held by one package. The unit word follows a comma, as in minLevel, so
    // the same form of the word serves both.
    virtual QString packageHolds(const QString& unitWord) const;
    // Here unit is the displayed name of the package, not a unit code as in unitName, and quantity
    // is already formatted text. Nothing is calculated or converted: "қап" and "25 кг" give "1 қап
    // = 25 кг".
    virtual QString packageLine(const QString& unit, const QString& quantity) const;

    // Use in recipes.
    virtual QString usedInRecipes(int count) const;
    // The Kazakh wording of this text and of usedInPackaging starts in lower case, unlike
    // usedInRecipes, so both read as a continuation of a line and not as its beginning.
    virtual QString usedInAddons(int count) const;
    // Counts uses of the item as packaging for dishes, which is separate from the PACKAGING kind
    // of the item itself.
    virtual QString usedInPackaging(int count) const;

    // Out of work and back.
    virtual QString removeTitle(const QString& name) const;
    // Reports a removal that has already happened, whereas removeTitle asks for confirmation
    // beforehand. Both take the item's name without quotation marks, since the Kazakh text adds
    // its own.
    virtual QString removedTitle(const QString& name) const;
    // The confirmation question for the opposite step, bringing an item back into work.
    virtual QString returnTitle(const QString& name) const;
};
