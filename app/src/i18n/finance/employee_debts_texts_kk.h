/*
 * Declares the Kazakh overrides, expanding the fixed ones from the base list so that each needs a
 * body to link.
 */
#pragma once
#include "i18n/finance/employee_debts_texts.h"

class EmployeeDebtTextsKk : public EmployeeDebtTexts {
public:
#define EMPLOYEE_DEBT_TEXTS_OVERRIDE(name) QString name() const override;
    EMPLOYEE_DEBT_TEXTS_FIXED(EMPLOYEE_DEBT_TEXTS_OVERRIDE)
#undef EMPLOYEE_DEBT_TEXTS_OVERRIDE

    QString ageDays(int days) const override;
    QString openOf(const QString& amount) const override;
    QString surplusOf(const QString& amount) const override;
    QString shiftOf(int number, const QString& date) const override;
    QString totalOf(const QString& amount) const override;
    // Debt operation kinds; a kind outside the map has no label.
    const TextMap& kinds() const override;
};

// Applies the ownership check to each listed name, because a forgotten override would otherwise
// inherit the Russian text unnoticed.
#define EMPLOYEE_DEBT_TEXTS_KK_OWN(name) TEXTS_KK_OWN(EmployeeDebtTextsKk, name)
EMPLOYEE_DEBT_TEXTS_WITH_PARAMS(EMPLOYEE_DEBT_TEXTS_KK_OWN)
#undef EMPLOYEE_DEBT_TEXTS_KK_OWN
