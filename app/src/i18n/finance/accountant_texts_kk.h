#pragma once
#include "i18n/finance/accountant_texts.h"

class AccountantTextsKk : public AccountantTexts {
public:
#define ACCOUNTANT_TEXTS_OVERRIDE(name) QString name() const override;
    ACCOUNTANT_TEXTS_FIXED(ACCOUNTANT_TEXTS_OVERRIDE)
#undef ACCOUNTANT_TEXTS_OVERRIDE

    QString allClear(const QString& date) const override;
    QString categoriesChanged(int count) const override;
    QString changeCategoryMany(int count) const override;
    QString changed(const QString& who, const QString& date, const QString& before,
                    const QString& after) const override;
    QString directionExpenseHint(const QString& category) const override;
    QString directionIncomeHint(const QString& category) const override;
    QString expected(const QString& day) const override;
    QString hintSettlement(const QString& name, const QString& amount) const override;
    QString hintSupplier(const QString& name) const override;
    QString hintTransaction(const QString& date, const QString& name) const override;
    // What an invoice keeps open, and what the payment covers of it when that is known.
    QString invoiceRest(const QString& remaining, const std::optional<QString>& covered) const override;
    QString invoicesLeft(const QString& amount) const override;
    QString invoicesOver(const QString& amount) const override;
    QString lateTotal(const QString& amount) const override;
    QString postedOn(const QString& date) const override;
    QString printPeriod(const QString& from, const QString& to) const override;
    QString registerFile(const QString& account) const override;
    QString registerOf(const QString& account) const override;
    QString shiftNotLaidOut(const QString& amount) const override;
    QString shown(int shown, int total) const override;
    // The warning under a name field; the names come quoted and joined by the caller.
    QString similarNames(const QString& names) const override;
    // A statement's lines, and how many still wait to be sorted out.
    QString statementCounts(int lines, int open) const override;
    QString statementLoadedBy(const QString& who, const QString& date) const override;
    // A statement of one day names that day once.
    QString statementPeriod(const QString& from, const QString& to) const override;
    // Code maps; a code outside a map has no label.
    const TextMap& kinds() const override;
    const TextMap& shiftKinds() const override;
    const TextMap& lineStatuses() const override;
    const TextMap& matchedBy() const override;
    const TextMap& postingRelations() const override;
    const TextMap& delimiters() const override;
    // Monday first: a weekday's number is its position plus one.
    QStringList weekdays() const override;
    QString more(int count) const override;
};

#define ACCOUNTANT_TEXTS_KK_OWN(name) TEXTS_KK_OWN(AccountantTextsKk, name)
ACCOUNTANT_TEXTS_WITH_PARAMS(ACCOUNTANT_TEXTS_KK_OWN)
#undef ACCOUNTANT_TEXTS_KK_OWN
