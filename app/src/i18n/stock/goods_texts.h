/*
 * Declares a class of virtual const methods, each returning one piece of interface text, so code
 * that holds a GoodsTexts reference gets its words in the language of the object behind it. Two
 * name lists drive it: the first is expanded inside the class into declarations without arguments,
 * while the second only names the methods whose signatures are written out by hand below. The
 * class has no data members, so the texts can be asked for in any order and nothing has to be
 * prepared first. Callers pass in finished strings, counts or codes and get a QString back by
 * value.
 */
#pragma once
// Texts of the item side of the stock section, the branch's preorders and the add-on card:
// page names, nomenclature, semi-finished register, recipes, balances, usage, write-off
// reasons and the stock document editor. Fixed texts in GOODS_TEXTS_FIXED; `delete` is del.

#include "i18n/common/text_group.h"
#include "i18n/common/text_map.h"

#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define GOODS_TEXTS_FIXED(X)                                                                                 \
    X(groupReports)                                                                                          \
    X(groupSettings)                                                                                         \
    X(secItems)                                                                                              \
    X(secSemis)                                                                                              \
    X(secRecipes)                                                                                            \
    X(secBalances)                                                                                           \
    X(secMovement)                                                                                           \
    X(secUsage)                                                                                              \
    X(secReasons)                                                                                            \
    X(allNomenclature)                                                                                       \
    X(root)                                                                                                  \
    X(toRoot)                                                                                                \
    X(newFolder)                                                                                             \
    X(newSubfolder)                                                                                          \
    X(folderName)                                                                                            \
    X(folderActions)                                                                                         \
    X(moveToFolder)                                                                                          \
    X(deleteFolder)                                                                                          \
    X(treeHint)                                                                                              \
    X(emptyFolder)                                                                                           \
    X(folderEmpty)                                                                                           \
    X(deleteKeeps)                                                                                           \
    X(deleteUndo)                                                                                            \
    X(moveContentsTo)                                                                                        \
    X(moveAndDelete)                                                                                         \
    X(searchAll)                                                                                             \
    X(searchShort)                                                                                           \
    X(inAll)                                                                                                 \
    X(inFolder)                                                                                              \
    X(foundAllHint)                                                                                          \
    X(foundFolderHint)                                                                                       \
    X(filterNoPrice)                                                                                         \
    X(filterNegative)                                                                                        \
    X(semiShort)                                                                                             \
    X(noPrice)                                                                                               \
    X(noReceipts)                                                                                            \
    X(cards)                                                                                                 \
    X(noItems)                                                                                               \
    X(colName)                                                                                               \
    X(colArticle)                                                                                            \
    X(colUnit)                                                                                               \
    X(colUnitCost)                                                                                           \
    X(itemsFile)                                                                                             \
    X(semisHint)                                                                                             \
    X(addAndChange)                                                                                          \
    X(showDeleted)                                                                                           \
    X(noRecipe)                                                                                              \
    X(colStatus)                                                                                             \
    X(colYield)                                                                                              \
    X(colRecipeCost)                                                                                         \
    X(statusActive)                                                                                          \
    X(statusDeleted)                                                                                         \
    X(recipesSearch)                                                                                         \
    X(noRecipes)                                                                                             \
    X(recipeNoActive)                                                                                        \
    X(allWarehouses)                                                                                         \
    X(onDate)                                                                                                \
    X(modeSummary)                                                                                           \
    X(modeByWarehouse)                                                                                       \
    X(negativeOnly)                                                                                          \
    X(sortQty)                                                                                               \
    X(sortValue)                                                                                             \
    X(total)                                                                                                 \
    X(balancesFile)                                                                                          \
    X(balancesPrintTitle)                                                                                    \
    X(signedBy)                                                                                              \
    X(checkedBy)                                                                                             \
    X(signCaption)                                                                                           \
    X(usageIntro)                                                                                            \
    X(unusedTitle)                                                                                           \
    X(unusedNone)                                                                                            \
    X(usageFile)                                                                                             \
    X(openRecipe)                                                                                            \
    X(reasonsIntro)                                                                                          \
    X(categoryDefault)                                                                                       \
    X(filterActs)                                                                                            \
    X(filterNoRevenue)                                                                                       \
    X(noNoRevenue)                                                                                           \
    X(noProcessing)                                                                                          \
    X(expenseCategory)                                                                                       \
    X(expenseCategoryHint)                                                                                   \
    X(toWarehouse)                                                                                           \
    X(sameWarehouse)                                                                                         \
    X(recostMovement)                                                                                        \
    X(processingNote)                                                                                        \
    X(inputs)                                                                                                \
    X(addInput)                                                                                              \
    X(addOutput)                                                                                             \
    X(costShare)                                                                                             \
    X(costShareHelp)                                                                                         \
    X(portions)                                                                                              \
    X(layoutTitle)                                                                                           \
    X(layoutHint)                                                                                            \
    X(originStock)                                                                                           \
    X(originRecipe)                                                                                          \
    X(shortTitle)                                                                                            \
    X(postNegative)                                                                                          \
    X(noNegative)                                                                                            \
    X(preordersTitle)                                                                                        \
    X(preordersHint)                                                                                         \
    X(noPreorders)                                                                                           \
    X(allDays)                                                                                               \
    X(tomorrow)                                                                                              \
    X(noGuest)                                                                                               \
    X(modifierKind)                                                                                          \
    X(replaces)                                                                                              \
    X(colType)                                                                                               \
    X(allTypes)                                                                                              \
    X(colFolder)                                                                                             \
    X(allFolders)                                                                                            \
    X(colBalance)                                                                                            \
    X(colWarehouse)                                                                                          \
    X(colCost)                                                                                               \
    X(undo)                                                                                                  \
    X(del)                                                                                                   \
    X(addItem)                                                                                               \
    X(rename)                                                                                                \
    X(create)                                                                                                \
    X(save)                                                                                                  \
    X(cancel)                                                                                                \
    X(productDish)                                                                                           \
    X(productSemi)                                                                                           \
    X(versionActive)                                                                                         \
    X(now)                                                                                                   \
    X(print)                                                                                                 \
    X(sortName)                                                                                              \
    X(excel)                                                                                                 \
    X(printOrganisation)                                                                                     \
    X(printWarehouse)                                                                                        \
    X(printDate)                                                                                             \
    X(newReason)                                                                                             \
    X(nameLabel)                                                                                             \
    X(nameKkLabel)                                                                                           \
    X(reasonActive)                                                                                          \
    X(reasonOff)                                                                                             \
    X(kindItem)                                                                                              \
    X(kindDish)                                                                                              \
    X(kindAddon)                                                                                             \
    X(dishWord)                                                                                              \
    X(addonWord)                                                                                             \
    X(openOrder)                                                                                             \
    X(pieces)                                                                                                \
    X(receivedTitle)                                                                                         \
    X(openSource)                                                                                            \
    X(today)                                                                                                 \
    X(groupDocuments)                                                                                        \
    X(groupItems)                                                                                            \
    X(allKinds)                                                                                              \
    X(allCategories)                                                                                         \
    X(semisFile)                                                                                             \
    X(kindSemi)                                                                                              \
    X(recipeActive)                                                                                          \
    X(colKind)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define GOODS_TEXTS_WITH_PARAMS(X)                                                                           \
    X(deleteTitle)                                                                                           \
    X(folderHolds)                                                                                           \
    X(folderDeleted)                                                                                         \
    X(folderMovedTo)                                                                                         \
    X(movedTo)                                                                                               \
    X(positions)                                                                                             \
    X(found)                                                                                                 \
    X(noPriceCount)                                                                                          \
    X(noRecipeCount)                                                                                         \
    X(onHandLine)                                                                                            \
    X(recipeCostLine)                                                                                        \
    X(yieldLine)                                                                                             \
    X(warehousesCount)                                                                                       \
    X(asOfNote)                                                                                              \
    X(docNo)                                                                                                 \
    X(recostLine)                                                                                            \
    X(shareLine)                                                                                             \
    X(shortLine)                                                                                             \
    X(preorderTitle)                                                                                         \
    X(startsSoon)                                                                                            \
    X(source)                                                                                                \
    X(orderType)                                                                                             \
    X(modifierKindName)                                                                                      \
    X(costLine)

// A new fixed text takes one line in GOODS_TEXTS_FIXED and a body for every class that declares
// its methods from that list. A new text with parameters takes a hand-written declaration here as
// well as its name in GOODS_TEXTS_WITH_PARAMS, because that list carries no signatures. Nothing
// here is pure virtual, so GoodsTexts has wording of its own and an override may call it, as
// docNo() in GoodsTextsKk does. The parameter types in an override must match these exactly,
// otherwise it is a different method.
class GoodsTexts {
public:
    // Lets an object of a language class be destroyed through a GoodsTexts pointer; without a
    // virtual destructor that would be undefined behaviour.
    virtual ~GoodsTexts() = default;

// Turns a list entry into a member declaration, so X(root) becomes `virtual QString root()
// const;`. The semicolon is part of the macro because the list puts no separator between its
// entries. The parameter list is empty, which is why a text that needs an argument cannot live in
// the fixed list.
#define GOODS_TEXTS_DECLARE(name) virtual QString name() const;
    // Expands the whole list at this point, and the helper macro is dropped right after so that it
    // does not leak into the files that include this header. A name entered twice stops the build,
    // since the same member would be declared twice. Do not put a // comment inside the list: the
    // backslashes join its lines before comments are stripped, so the entries after it would
    // vanish.
    GOODS_TEXTS_FIXED(GOODS_TEXTS_DECLARE)
#undef GOODS_TEXTS_DECLARE

    virtual QString deleteTitle(const QString& folder) const;
    // Items come first and folders second. Both are int, so swapped arguments compile and simply
    // print the wrong counts. In the Kazakh text zero folders drops the subfolder part, while zero
    // items is still stated as a count.
    virtual QString folderHolds(int items, int folders) const;
    // Takes the name of the folder and not an identifier, because the argument is placed between
    // the quotation marks as it is. A caller that shows this after the deletion has to keep the
    // name beforehand.
    virtual QString folderDeleted(const QString& folder) const;
    // The folder that was moved comes first, its new parent second. The compiler cannot tell the
    // two strings apart, and a swap would report the move the wrong way round.
    virtual QString folderMovedTo(const QString& folder, const QString& target) const;
    // Says how many positions now lie in the named folder. The Kazakh override takes the counted
    // part from positions(), so a changed wording there shows up here too.
    virtual QString movedTo(int count, const QString& folder) const;
    // The number together with its noun, usable alone or inside a longer sentence. Taking an int
    // and not a finished string lets a language pick the noun form by the number. Since the Kazakh
    // folderHolds() and movedTo() are built on it, it should stay a fragment without a full stop.
    virtual QString positions(int count) const;
    // Result counter of a search. Zero gets no wording of its own in Kazakh and reads as "Табылды:
    // 0", so a friendlier message for an empty result is up to the caller.
    virtual QString found(int count) const;
    // A counter of positions without a price, while the fixed text noPrice() marks a single one.
    // Zero is printed like any other number, so a caller that wants no such note at zero has to
    // leave the call out.
    virtual QString noPriceCount(int count) const;
    // The same kind of counter for positions without a recipe, next to the fixed text noRecipe().
    // The Kazakh form starts with a small letter, as a part of a longer line would.
    virtual QString noRecipeCount(int count) const;
    // The quantity arrives as finished text, so any rounding and the unit have to be in it
    // already. The place is optional: an empty `where` means the quantity is shown alone, without
    // a dangling comma.
    virtual QString onHandLine(const QString& qty, const QString& where) const;
    // The first argument is the cost of the whole yield, the second the cost of one unit of it.
    // Nothing is divided here: for a yield of 5 units costing 1 200 the caller passes "1 200" and
    // "240".
    virtual QString recipeCostLine(const QString& outputCost, const QString& unitCost) const;
    // The yield arrives as finished text, and no unit is added to it, so a bare number would be
    // shown without one.
    virtual QString yieldLine(const QString& qty) const;
    // The Kazakh form puts the number after a colon, which spares it any agreement between number
    // and noun. A language that puts the number first would have to choose the noun form from the
    // int.
    virtual QString warehousesCount(int count) const;
    // The sentence speaks of balances at the end of the given day, so `day` should be a date in
    // display form without a time. It is inserted unchanged, and no calendar conversion happens on
    // the way.
    virtual QString asOfNote(const QString& day) const;
    // The number is optional, and std::nullopt is a different input from an empty string. The
    // Kazakh override forwards to this method, so a change to its result reaches both languages at
    // once.
    virtual QString docNo(const QString& type, const std::optional<QString>& no) const;
    // Here documentType is a code and not a display word: the Kazakh override compares it with
    // RECEIPT to choose the noun. The document number is always printed, while an amount of
    // std::nullopt leaves its part out. An amount holding an empty string still counts as present
    // and would leave a trailing comma.
    virtual QString recostLine(const QString& documentType, const QString& number,
                               const std::optional<QString>& amount) const;
    // Pass the share without a percent sign, as the Kazakh text adds it itself. "40" gives a line
    // ending in "40 %", whereas "40%" would show the sign twice.
    virtual QString shareLine(const QString& share) const;
    // The item name comes first, the missing amount second. The amount is how much is lacking, not
    // how much is needed: with 5 kg needed and 3 kg in stock the caller passes "2 кг", unit
    // included.
    virtual QString shortLine(const QString& item, const QString& shortage) const;
    // Unlike docNo(), this takes the order number as an int, so there is no form for an order
    // without one. The time is finished text, and whether it also names the day is the caller's
    // choice.
    virtual QString preorderTitle(int number, const QString& when) const;
    // The number is the order's, `time` is finished text and `minutes` is the wait until the
    // kitchen begins. The last one may be zero or negative, which the Kazakh text treats as
    // starting right now, so callers need not clamp it.
    virtual QString startsSoon(int number, const QString& time, int minutes) const;
    // Translates a code such as POS or WEB into a display name. The Kazakh override answers an
    // unknown code with an empty string, so a caller that must show something has to test the
    // result and bring its own fallback.
    virtual QString source(const QString& code) const;
    // Translates the codes DELIVERY, PICKUP and DINE_IN. As with source(), the Kazakh result is
    // empty for any other code and never the raw code, so a new order type stays blank on screen
    // until it is added to the table.
    virtual QString orderType(const QString& code) const;
    // Unlike source() and orderType(), this gives a word for every code in Kazakh: what is not
    // VARIANT, REPLACE or EXCLUDE is shown as an addition. An empty result therefore cannot be
    // used here to detect an unknown code.
    virtual QString modifierKindName(const QString& code) const;
    // The cost is finished text, with a currency sign if one is wanted, because only the label in
    // front is added here.
    virtual QString costLine(const QString& cost) const;
};
