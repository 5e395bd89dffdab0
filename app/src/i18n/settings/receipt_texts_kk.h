#pragma once
#include "i18n/settings/receipt_texts.h"

class ReceiptTextsKk : public ReceiptTexts {
public:
#define RECEIPT_TEXTS_OVERRIDE(name) QString name() const override;
    RECEIPT_TEXTS_FIXED(RECEIPT_TEXTS_OVERRIDE)
#undef RECEIPT_TEXTS_OVERRIDE

    // Captions of a layout's place and the seller notices; names arrive as they are.
    QString forBranch(const QString& name) const override;
    QString forStation(const QString& name) const override;
    QString forPrinter(const QString& name) const override;
    QString previewCopies(int count) const override;
    QString sellerMissing(const QString& branch) const override;
    QString sellerFilled(const QString& branch) const override;

    // The wire values of a layout. A line kind or an item detail outside the list reads as its
    // code; a size, alignment, separator or cut outside the list (the first choice of each
    // included) takes the last text; a level outside the list is the default layout.
    QString block(const QString& code) const override;
    QString sizeName(const QString& code) const override;
    QString qrSizeName(const QString& code) const override;
    QString alignName(const QString& code) const override;
    QString afterName(const QString& code) const override;
    QString cutName(const QString& code) const override;
    QString detail(const QString& code) const override;
    QString inherited(const QString& level) const override;
};

#define RECEIPT_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ReceiptTextsKk, name)
RECEIPT_TEXTS_WITH_PARAMS(RECEIPT_TEXTS_KK_OWN)
#undef RECEIPT_TEXTS_KK_OWN
