#pragma once
#include "i18n/reports.h"

class ReportsTextsKk : public ReportsTexts {
public:
#define REPORTS_TEXTS_OVERRIDE(name) QString name() const override;
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_OVERRIDE)
#undef REPORTS_TEXTS_OVERRIDE

    QString channel(const QString& code) const override;
    QString fileSaved(const QString& file) const override;
    QString pivotPrintSaved(const QString& file) const override;
};

#define REPORTS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ReportsTextsKk, name)
REPORTS_TEXTS_WITH_PARAMS(REPORTS_TEXTS_KK_OWN)
#undef REPORTS_TEXTS_KK_OWN
