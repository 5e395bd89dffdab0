#pragma once
// The kitchen production records: the preparation board, the output answer, the batch journal
// with a batch's detail, the waste report, the label templates with their preview and the
// kitchen's item cache, each read once from the server's answer. Quantities and money stay exact decimal
// texts; codes the program does not know are kept as they came. The bodies of the production writes are built
// here too.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// ---- Preparation board ----------------------------------------------------------------------

// One raw material of a board line's recipe.
struct RecipeRawLine {
    QString itemId;
    QString itemName;
    QString baseUnit;
    QString grossQty;
    QString lossPct;

    bool operator==(const RecipeRawLine&) const = default;
    RECORD_FIELDS(RecipeRawLine)
};

// A by-product (trims) of a board line's item.
struct BoardByproduct {
    QString itemId;
    QString itemName;
    QString baseUnit;
    QString costRatio;

    bool operator==(const BoardByproduct&) const = default;
    RECORD_FIELDS(BoardByproduct)
};

struct LastOutput {
    QDateTime at;
    std::optional<QString> byName;

    bool operator==(const LastOutput&) const = default;
    RECORD_FIELDS(LastOutput)
};

struct BoardLine {
    QString itemId;
    QString name;
    QString baseUnit;
    std::optional<QString> onHand;
    std::optional<QString> parQty;
    QString needQty;
    // "OK", "NOT_APPROVED" or another code (no recipe).
    QString recipeStatus;
    std::optional<QString> recipeMessage;
    std::optional<QString> recipeOutputQty;
    QList<RecipeRawLine> lines;
    QList<BoardByproduct> byproducts;
    std::optional<LastOutput> last;

    bool operator==(const BoardLine&) const = default;
    bool approved() const { return recipeStatus == QStringLiteral("OK"); }
    // An approved recipe and a need with a digit 1 to 9 (so "0.000" is nothing to make).
    bool toMake() const;
    RECORD_FIELDS(BoardLine)
};

// ---- Writes -----------------------------------------------------------------------------------

// A typed amount as sent: the kitchen unit's code with the quantity in it.
struct OutputAmount {
    QString itemId;
    QString qty;
    QString unit;

    bool operator==(const OutputAmount&) const = default;
    RECORD_FIELDS(OutputAmount)
    QJsonObject toJson() const;
};

// What the kitchen recorded it made; the branch goes in front when it is sent.
struct OutputRecord {
    QString outputItemId;
    QString outputQty;
    QString outputUnit;
    QList<OutputAmount> inputs;
    QList<OutputAmount> byproducts;

    bool operator==(const OutputRecord&) const = default;
    RECORD_FIELDS(OutputRecord)
    QJsonObject toJson(const QString& restaurantId) const;
};

struct ParLevel {
    QString itemId;
    QString qty;
    QString unit;

    QJsonObject toJson(const QString& restaurantId) const;
    RECORD_FIELDS(ParLevel)
};

struct ByproductSetting {
    QString outputItemId;
    QString byproductItemId;
    QString costRatio;
    bool active = true;

    QJsonObject toJson() const;
    RECORD_FIELDS(ByproductSetting)
};

// The recorded output, as the output dialog reads it.
struct ProductionOutput {
    QString actualOutputQty;
    std::optional<QString> wasteKg;

    bool operator==(const ProductionOutput&) const = default;
    RECORD_FIELDS(ProductionOutput)
};

// ---- Journal ----------------------------------------------------------------------------------

struct ProductionBatch {
    QString id;
    QString outputItemName;
    QString actualOutputQty;
    QString baseUnit;
    QDateTime completedAt;
    std::optional<QString> completedByName;
    std::optional<QString> warehouseName;
    std::optional<QString> inputCost;
    std::optional<QString> outputUnitCost;
    std::optional<QString> wasteKg;
    std::optional<QString> normWasteKg;
    std::optional<QString> wasteAmount;
    std::optional<QString> normWasteAmount;
    // Empty ids count as none.
    std::optional<QString> stockDocumentId;
    std::optional<QString> reversalReason;
    std::optional<QDateTime> reversedAt;
    std::optional<QString> reversedByName;
    std::optional<QString> reversalDocumentId;

    bool operator==(const ProductionBatch&) const = default;
    // Reversed exactly when it carries a reversal reason, even an empty one.
    bool reversed() const { return reversalReason.has_value(); }
    RECORD_FIELDS(ProductionBatch)
};

struct BatchInput {
    QString itemId;
    QString actualQty;
    std::optional<QString> amount;
    std::optional<QString> wasteQty;

    bool operator==(const BatchInput&) const = default;
    RECORD_FIELDS(BatchInput)
};

struct BatchByproduct {
    QString itemId;
    QString qty;
    std::optional<QString> amount;

    bool operator==(const BatchByproduct&) const = default;
    RECORD_FIELDS(BatchByproduct)
};

struct BatchDetail {
    QList<BatchInput> inputs;
    QList<BatchByproduct> byproducts;

    bool operator==(const BatchDetail&) const = default;
    RECORD_FIELDS(BatchDetail)
};

// The printers the server sent a batch label to.
struct BatchLabel {
    QStringList printers;

    RECORD_FIELDS(BatchLabel)
};

// ---- Waste report -----------------------------------------------------------------------------

struct WasteRow {
    // "TOTAL" for the sums, any other value a group.
    QString key;
    QString label;
    // As it came: a number in its plain decimal form.
    QString batches;
    QString wasteKg;
    std::optional<QString> wasteAmount;
    QString normWasteKg;
    std::optional<QString> normWasteAmount;
    std::optional<QString> overNormAmount;
    QStringList batchIds;

    bool operator==(const WasteRow&) const = default;
    bool total() const { return key == QStringLiteral("TOTAL"); }
    RECORD_FIELDS(WasteRow)
};

struct WasteReport {
    QList<WasteRow> rows;
    std::optional<WasteRow> total;

    bool operator==(const WasteReport&) const = default;
    RECORD_FIELDS(WasteReport)
};

// ---- Item cache -------------------------------------------------------------------------------

// An inventory item as the production dialogs and the batch card name it.
struct KitchenItem {
    QString id;
    QString name;
    // "RAW", "SEMI_FINISHED" or another code.
    QString type;
    QString baseUnit;
    // An item group code such as "SEMI"; "" for none.
    QString category;

    bool operator==(const KitchenItem&) const = default;
    RECORD_FIELDS(KitchenItem)
};

// ---- Label templates --------------------------------------------------------------------------

// A label template as the server keeps it. The screens give a missing member their own
// defaults, so members the list and the editor default differently stay optional here.
struct LabelTemplate {
    QString id;
    // A whole number; anything else is none, and an update then fails before sending.
    std::optional<qint64> version;
    QString name;
    // A number, rounded to the nearest whole millimetre; anything else is none.
    std::optional<qint64> widthMm;
    std::optional<qint64> heightMm;
    // Label field keys in printing order, unknown keys kept.
    std::optional<QStringList> fields;
    std::optional<bool> showLogo;
    std::optional<bool> isDefault;
    std::optional<bool> active;
    QStringList itemIds;
    QStringList categories;

    bool operator==(const LabelTemplate&) const = default;
    RECORD_FIELDS(LabelTemplate)
};

// What the editor sends, for a preview and for a save; `active` only on an update.
struct LabelTemplateDraft {
    QString name;
    int widthMm = 58;
    int heightMm = 40;
    QStringList fields;
    bool showLogo = true;
    QStringList itemIds;
    QStringList categories;
    bool isDefault = false;
    std::optional<bool> active;

    bool operator==(const LabelTemplateDraft&) const = default;
    RECORD_FIELDS(LabelTemplateDraft)
    QJsonObject toJson() const;
};

// The server's layout of a label.
struct LabelPreviewAnswer {
    // The width of a line in characters, when given as a whole number from 0 to 1000.
    std::optional<int> chars;
    QStringList lines;
    QString logoText;
    QString logoUrl;

    bool operator==(const LabelPreviewAnswer&) const = default;
    RECORD_FIELDS(LabelPreviewAnswer)
};
