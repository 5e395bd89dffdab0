#pragma once
#include "i18n/finance.h"

#include "i18n/kk_case.h"

class FinanceTextsKk : public FinanceTexts {
public:
#define FINANCE_TEXTS_OVERRIDE(name) QString name() const override;
    FINANCE_TEXTS_FIXED(FINANCE_TEXTS_OVERRIDE)
#undef FINANCE_TEXTS_OVERRIDE

    QString accountClosed(const QString& name) const override;
    QString accountNamed(const QString& name) const override;
    QString fromAccountNamed(const QString& name) const override;
    QString toAccountNamed(const QString& name) const override;
    QString categoryOf(const QString& name) const override;
    QString categoryOff(const QString& name) const override;
    QString catInside(const QString& parent) const override;
    QString catDeleteTitle(const QString& name) const override;
    QString branchesCount(int count) const override;
    QString limitOf(const QString& amount) const override;
    // More than two branches are counted; two or fewer are named.
    QString ptInBranches(const QStringList& names) const override;
    // Why a typed number falls outside its range.
    QString notLess(qint64 n) const override;
    QString notMore(qint64 n) const override;
    // The period between two days; the year shows only when the two days' years differ.
    QString periodText(const QDate& from, const QDate& to) const override;
    // A duration in minutes: a number through the kit's duration, a text followed by "мин".
    QString _span(const QVariant& value) const override;
    // Column headings of the cash operation types table.
    QStringList ctHead() const override;
    // Code maps; a code outside a map has no label.
    const TextMap& categoryKinds() const override;
    const TextMap& counterpartyKinds() const override;
    const TextMap& directions() const override;
    const TextMap& typeEffects() const override;
    const TextMap& accountTypes() const override;
    const TextMap& reconciliationStatuses() const override;
    const TextMap& sourceTypes() const override;
    const TextMap& transactionTypes() const override;
    const TextMap& transactionStatuses() const override;

    // The month's name in lower case, January being 1.
    static QString _month(int month);
    // The case ending of the text's last number appended to the whole text; a text without
    // digits comes back unchanged.
    static QString _dateCase(const QString& text, KkCase kase);
};

#define FINANCE_TEXTS_KK_OWN(name) TEXTS_KK_OWN(FinanceTextsKk, name)
FINANCE_TEXTS_WITH_PARAMS(FINANCE_TEXTS_KK_OWN)
#undef FINANCE_TEXTS_KK_OWN
