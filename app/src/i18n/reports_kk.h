/*
 * Declares the Kazakh side of the report texts. The fixed ones expand from the REPORTS_TEXTS_FIXED
 * list, the ones with parameters are written out by hand, and the list at the end passes the
 * latter to TEXTS_KK_OWN by name.
 */
#pragma once
#include "i18n/reports.h"

class ReportsTextsKk : public ReportsTexts {
public:
/* Because of override, a listed name without a matching virtual method in ReportsTexts fails to
   compile. */
#define REPORTS_TEXTS_OVERRIDE(name) QString name() const override;
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_OVERRIDE)
#undef REPORTS_TEXTS_OVERRIDE

    QString channel(const QString& code) const override;
    QString fileSaved(const QString& file) const override;
    QString pivotPrintSaved(const QString& file) const override;
    QString pivotPrinted(const QString& date) const override;
    /* The count stays in the signature to match the base method, although the Kazakh body ignores
       it. */
    QString ordersWord(qint64 count) const override;
    QString ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                        const QString& cost) const override;
    QString orderNo(const QString& number) const override;
    QString orderNoStaffSale(const QString& number) const override;
    QString wholeOrder(const QString& amount) const override;
    QString costOf(const QString& amount) const override;
    QString shownOf(const QString& shown, const QString& total) const override;
    QString receiptLine(const QString& item, const QString& quantity, const QString& unit,
                        const QString& price, const QString& branch) const override;
    QString unit(const QString& code) const override;
    QString acceptedAt(const QString& time) const override;
    QString promisedBy(const QString& time) const override;
    QString completedAt(bool delivered, const QString& time) const override;
    QString changeFrom(const QString& amount) const override;
    QString lineCode(const QString& code) const override;
    QString lineDiscount(const QString& amount) const override;
    QString costAndPackaging(const QString& cost, const QString& packaging) const override;
};

/* Stands after the class because the expansion names ReportsTextsKk together with its methods. */
#define REPORTS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ReportsTextsKk, name)
REPORTS_TEXTS_WITH_PARAMS(REPORTS_TEXTS_KK_OWN)
#undef REPORTS_TEXTS_KK_OWN
