#pragma once
// A recipe, its versions with their lines, a version's cost, the preview of a recalculation and
// the answer of an approval, as the recipe block reads them. Read once; a member of another type
// reads as none, codes stay as they came. A version keeps the object as received: the calls that
// send it back (its lines, a clone of it) read it there.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// The recipe of a dish size or of a made stock item.
struct Recipe {
    QString id;
    std::optional<QString> productVariantId;
    std::optional<QString> outputItemId;
    // A version of it is in force: only a JSON true.
    bool hasActiveVersion = false;
    std::optional<QString> name;

    RECORD_FIELDS(Recipe)
    bool operator==(const Recipe&) const = default;
};

// One line of a version: an item and its quantities.
// The quantities a recipe line is sent with: in the kitchen unit it was entered in, or in the
// base unit.
struct RecipeLineQty {
    QString qty;
    QString unit;
    // Only where the net does not follow the gross.
    std::optional<QString> netQty{};

    RECORD_FIELDS(RecipeLineQty)
    bool operator==(const RecipeLineQty&) const = default;
    QJsonObject toJson() const { return recordBody(*this); }
};

// One line as a save of a version's lines sends it: the item, its quantities and the members
// sent back as the stored line held them (none leaves a member out).
struct RecipeLineInput {
    QString itemId;
    QString qty;
    QString unit;
    std::optional<QString> netQty{};
    std::optional<bool> massGainModel{};
    std::optional<QString> lossType{};
    std::optional<bool> excludable{};
    std::optional<QString> costInclusion{};
    std::optional<QString> stationId{};
    std::optional<QString> note{};

    RECORD_FIELDS(RecipeLineInput)
    bool operator==(const RecipeLineInput&) const = default;
    QJsonObject toJson() const { return recordBody(*this); }
    // The line with other quantities, all else kept.
    RecipeLineInput withQty(const RecipeLineQty& quantities) const;
};

struct RecipeVersionLine {
    QString itemId;
    QString itemName;
    // The item's kind code as it came.
    QString itemType;
    // "g", "ml", "pcs" or another code as it came.
    QString baseUnit;
    // Decimal texts in the base unit (a number by its shortest digits), "" for none.
    QString grossQtyNorm;
    QString netQtyNorm;
    // The quantity as entered in another unit, that unit, and base units per one of it.
    std::optional<QString> inputQty;
    std::optional<QString> inputUnit;
    std::optional<QString> conversionFactor;
    // Sent back as they came; none gives the default when sent.
    std::optional<bool> massGainModel;
    std::optional<QString> lossType;
    std::optional<bool> excludable;
    std::optional<QString> costInclusion;
    std::optional<QString> stationId;
    std::optional<QString> note;

    RECORD_FIELDS(RecipeVersionLine)
    bool operator==(const RecipeVersionLine&) const = default;
    // The net quantity follows the gross one.
    bool sameNet() const { return netQtyNorm == grossQtyNorm; }
    // The quantities of a line that was not touched: its kitchen unit kept when it can be.
    RecipeLineQty qty() const;
    // The line as it is sent back: item, quantities and the pass-through members.
    RecipeLineInput input() const;
};

struct RecipeVersion {
    QString id;
    // The recipe, in the answer of one version.
    std::optional<QString> recipeId;
    // The number within the recipe; none for anything but a whole number.
    std::optional<qint64> versionNo;
    // The record version, sent as the precondition of a change of the lines.
    std::optional<qint64> version;
    // "DRAFT", "ON_REVIEW", "APPROVED", "ACTIVE", "ARCHIVED" or another code as it came.
    QString status;
    // "NETWORK", "CITY", "RESTAURANT" or as it came; "" for none.
    QString scopeType;
    std::optional<QString> cityId;
    std::optional<QString> restaurantId;
    std::optional<QString> sourceVersionId;
    std::optional<QDateTime> effectiveFrom;
    std::optional<QDateTime> effectiveTo;
    std::optional<QString> authorName;
    std::optional<QString> approverName;
    std::optional<QDateTime> approvedAt;
    std::optional<QString> changeReason;
    // A line that is not an object is left out.
    QList<RecipeVersionLine> lines;
    // Decimal text of one run's output, "" for none, and its unit code.
    QString outputQty;
    QString outputUnit;
    QJsonObject raw;

    RECORD_FIELDS(RecipeVersion)
    bool operator==(const RecipeVersion&) const = default;
    // The number as shown and used in keys; "" for none.
    QString number() const { return versionNo ? QString::number(*versionNo) : QString(); }
    // Both act at the same level (network, city or branch).
    bool sameLevel(const RecipeVersion& other) const;
};

// The cost of one item of the version.
struct RecipeCostLine {
    QString itemId;
    // "RECIPE" for a line of the recipe itself, another source as it came.
    QString source;
    // Decimal texts.
    std::optional<QString> amount;
    std::optional<QString> unitCost;
    QString baseUnit;

    RECORD_FIELDS(RecipeCostLine)
    bool operator==(const RecipeCostLine&) const = default;
};

struct RecipeCost {
    // Decimal texts.
    std::optional<QString> foodCost;
    std::optional<QString> packagingCost;
    std::optional<QString> unitCost;
    QList<RecipeCostLine> lines;
    // False when some cost was missing; none when the server did not say.
    std::optional<bool> complete;
    // When the costs were taken.
    std::optional<QDateTime> at;

    RECORD_FIELDS(RecipeCost)
    bool operator==(const RecipeCost&) const = default;
};

// How many sales since a moment an approval would recalculate.
struct RecipeRecalcPreview {
    // Whole numbers; none for anything else.
    std::optional<qint64> sales;
    std::optional<qint64> withoutRecipe;
    std::optional<QString> costBefore;
    std::optional<QString> costAfter;

    RECORD_FIELDS(RecipeRecalcPreview)
    bool operator==(const RecipeRecalcPreview&) const = default;
};

// What an approval answered: the number of past sales recalculated, when it did so.
struct RecipeApproval {
    std::optional<qint64> recalcSales;

    RECORD_FIELDS(RecipeApproval)
    bool operator==(const RecipeApproval&) const = default;
};

// A chef's check on a recipe, made by an import: on a dish size or on a made stock item.
struct RecipeReviewFlag {
    QString id;
    std::optional<QString> productVariantId;
    std::optional<QString> outputItemId;
    // What it was made for, in its text form; "null" for none.
    QString targetName;
    // The text as shown: a number by its digits, a truth value as "true" or "false".
    QString message;
    // The row of the imported file; none when it names none.
    std::optional<QString> lineSequence;
    // The version it is on; none for the whole recipe.
    std::optional<QString> recipeVersionId;
    // The product on that line; none when missing or empty.
    std::optional<QString> product;
    // What was decided, once resolved: a text only.
    std::optional<QString> resolution;
    // That version's number and status ("DRAFT", "ACTIVE", ... or as it came); none, "" when the
    // flag names none.
    std::optional<qint64> versionNo;
    QString versionStatus;

    bool operator==(const RecipeReviewFlag&) const = default;
    RECORD_FIELDS(RecipeReviewFlag)
};
