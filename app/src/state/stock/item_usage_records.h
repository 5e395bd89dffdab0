#pragma once
// Where an inventory item is used (GET /inventory-items/{id}/usage), the preview of replacing it
// by another item in every recipe (POST .../replace-preview) and what the replacement made
// (POST .../replace), read once: the usage page, the replacement preview and the item card take
// them. A member of another type reads as absent; statuses, kinds and scopes stay as they came;
// quantities are their exact decimal texts; counts are whole numbers, none past the 64-bit range.

#include "state/common/record_info.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A recipe version that holds the item.
struct ItemUsageVersion {
    // Ids as text, or a whole number's digits; "" for none.
    QString versionId;
    // The number in its text form: a text as it came, a number by its digits.
    QString versionNo;
    // "DRAFT", "ON_REVIEW", "APPROVED", "ACTIVE" or as it came.
    QString status;
    // "NETWORK", "CITY", "RESTAURANT" or as it came.
    QString scopeType;
    std::optional<QString> scopeName;
    std::optional<QDateTime> effectiveFrom;
    // The item's gross quantity in the usage's base unit.
    std::optional<QString> grossQty;
    // Only a truth value true counts.
    bool current = false;

    RECORD_FIELDS(ItemUsageVersion)
    bool operator==(const ItemUsageVersion&) const = default;
};

struct ItemUsageRecipe {
    QString recipeId;
    QString name;
    // "DISH" for a dish's recipe; anything else is a semi-finished item's.
    QString kind;
    QList<ItemUsageVersion> versions;

    bool dish() const { return kind == QLatin1String("DISH"); }
    // The version the recipe opens with: the first current one, else the first; none without
    // versions.
    std::optional<QString> versionToOpen() const;
    RECORD_FIELDS(ItemUsageRecipe)
    bool operator==(const ItemUsageRecipe&) const = default;
};

struct ItemUsage {
    QString baseUnit;
    QList<ItemUsageRecipe> recipes;
    // How many modifiers and packaging rules use the item; 0 when not a whole number.
    qint64 modifiers = 0;
    qint64 packaging = 0;

    RECORD_FIELDS(ItemUsage)
    bool operator==(const ItemUsage&) const = default;
};

// One recipe version the replacement would change, or could not.
struct ItemReplaceChange {
    QString versionId;
    QString name;
    QString versionNo;
    QString scopeType;
    std::optional<QString> scopeName;
    // The server's reason why the version cannot be changed, as it came; none for a version that
    // can.
    std::optional<QString> blocked;

    RECORD_FIELDS(ItemReplaceChange)
    bool operator==(const ItemReplaceChange&) const = default;
};

struct ItemReplacePreview {
    QString replacementItemId;
    // In its text form.
    QString replacementName;
    QList<ItemReplaceChange> changes;

    // The changes that can be made, and those that cannot, in the server's order.
    QList<ItemReplaceChange> doable() const;
    QList<ItemReplaceChange> blockedChanges() const;
    RECORD_FIELDS(ItemReplacePreview)
    bool operator==(const ItemReplacePreview&) const = default;
};

// What a confirmed replacement made.
struct ItemReplaceResult {
    // How many of the answer's changes name a new version.
    int newVersions = 0;
    std::optional<QDateTime> effectiveFrom;

    RECORD_FIELDS(ItemReplaceResult)
    bool operator==(const ItemReplaceResult&) const = default;
};
