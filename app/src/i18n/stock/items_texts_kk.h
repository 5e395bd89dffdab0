/*
 * Declares the Kazakh variant of the item texts, generating the fixed overrides from the base
 * header's list and declaring the ones with parameters by hand.
 */
#pragma once
#include "i18n/stock/items_texts.h"

class ItemsTextsKk : public ItemsTexts {
public:
#define ITEMS_TEXTS_OVERRIDE(name) QString name() const override;
    /* The override keyword makes the build fail if a generated signature no longer matches the
       base. */
    ITEMS_TEXTS_FIXED(ITEMS_TEXTS_OVERRIDE)
#undef ITEMS_TEXTS_OVERRIDE

    QString kindOption(const QString& kind) const override;
    QString unused(int count) const override;
    QString countOf(const QString& label, int count) const override;
    QString barcodeNotFound(const QString& code) const override;
    QString kind(const QString& kind) const override;
    QString unitName(const QString& unit) const override;
    QString countedIn(const QString& unit) const override;
    QString minLevel(const QString& unitWord) const override;
    QString minLevelHelp(const QString& warehouseName) const override;
    QString stockTitle(const QString& warehouseName) const override;
    QString noPackages(const QString& unitWord) const override;
    QString packageHolds(const QString& unitWord) const override;
    QString packageLine(const QString& unit, const QString& quantity) const override;
    QString usedInRecipes(int count) const override;
    QString usedInAddons(int count) const override;
    QString usedInPackaging(int count) const override;
    QString removeTitle(const QString& name) const override;
    QString removedTitle(const QString& name) const override;
    QString returnTitle(const QString& name) const override;
};

/* Adapts the list's one-argument X to the two-argument check: X(unused) becomes
   TEXTS_KK_OWN(ItemsTextsKk, unused). It stands after the class because the check names its
   members. */
#define ITEMS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ItemsTextsKk, name)
ITEMS_TEXTS_WITH_PARAMS(ITEMS_TEXTS_KK_OWN)
#undef ITEMS_TEXTS_KK_OWN
