/*
 * Declares the Kazakh variant of a text set by overriding the virtual methods of its base. Texts
 * without arguments are declared from a macro list, while those with arguments are written out by
 * hand and then passed through a second list after the class. A new text with arguments therefore
 * needs its declaration here and its name in that second list.
 */
#pragma once
#include "i18n/stock/goods_texts.h"

class GoodsTextsKk : public GoodsTexts {
public:
/* Expands once per name in the list, so a name added there becomes an override here that needs a
   definition. */
#define GOODS_TEXTS_OVERRIDE(name) QString name() const override;
    GOODS_TEXTS_FIXED(GOODS_TEXTS_OVERRIDE)
#undef GOODS_TEXTS_OVERRIDE

    QString deleteTitle(const QString& folder) const override;
    QString folderHolds(int items, int folders) const override;
    QString folderDeleted(const QString& folder) const override;
    QString folderMovedTo(const QString& folder, const QString& target) const override;
    QString movedTo(int count, const QString& folder) const override;
    QString positions(int count) const override;
    QString found(int count) const override;
    QString noPriceCount(int count) const override;
    QString noRecipeCount(int count) const override;
    QString onHandLine(const QString& qty, const QString& where) const override;
    QString recipeCostLine(const QString& outputCost, const QString& unitCost) const override;
    QString yieldLine(const QString& qty) const override;
    QString warehousesCount(int count) const override;
    QString asOfNote(const QString& day) const override;
    /* A missing number arrives as nullopt, which differs from an empty string and must be tested
       before it is read. */
    QString docNo(const QString& type, const std::optional<QString>& no) const override;
    QString recostLine(const QString& documentType, const QString& number,
                       const std::optional<QString>& amount) const override;
    QString shareLine(const QString& share) const override;
    QString shortLine(const QString& item, const QString& shortage) const override;
    QString preorderTitle(int number, const QString& when) const override;
    QString startsSoon(int number, const QString& time, int minutes) const override;
    QString source(const QString& code) const override;
    QString orderType(const QString& code) const override;
    QString modifierKindName(const QString& code) const override;
    QString costLine(const QString& cost) const override;
};

/* Needs the class declared above, since it passes GoodsTextsKk by name along with each method. */
#define GOODS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(GoodsTextsKk, name)
GOODS_TEXTS_WITH_PARAMS(GOODS_TEXTS_KK_OWN)
#undef GOODS_TEXTS_KK_OWN
