/*
 * Gives supplier texts their Kazakh wording by overriding SupplierTexts through virtual calls.
 * Texts without parameters are declared from the SUPPLIER_TEXTS_FIXED list, while those that take
 * a count, day, name or amount are written out because their signatures differ.
 */
#pragma once
#include "i18n/purchase/suppliers_texts.h"

class SupplierTextsKk : public SupplierTexts {
public:
#define SUPPLIER_TEXTS_OVERRIDE(name) QString name() const override;
    SUPPLIER_TEXTS_FIXED(SUPPLIER_TEXTS_OVERRIDE)
#undef SUPPLIER_TEXTS_OVERRIDE

    QString unlinked(int count) const override;
    QString balanceFile(const QString& day) const override;
    QString withMerged(const QString& names) const override;
    QString operationsFile(const QString& name) const override;
    QString actBetween(const QString& network, const QString& supplier) const override;
    QString actPeriod(const QString& from, const QString& to) const override;
    QString fromSide(const QString& party) const override;
    QString settledOn(const QString& day) const override;
    QString advanceOn(const QString& day, const QString& supplier, const QString& amount) const override;
    /* Every argument is a QString, so the compiler can't catch a swap: the debtor goes before the
       creditor. */
    QString debtOn(const QString& day, const QString& debtor, const QString& creditor,
                   const QString& amount) const override;
    QString actFile(const QString& name) const override;
    QString soonNote(int days) const override;
    QString selected(int count, const QString& amount) const override;
    QString payNote(const QString& amount) const override;
    QString closeAdvanceNote(const QString& amount) const override;
    QString detailsSupplier(const QString& name) const override;
    QString checkSettings(int days, const QString& small) const override;
    QString mergeText(const QString& from, const QString& into) const override;
    QString similarWhy(const QString& name, const QString& why) const override;
    QString openingTitle(int number) const override;
    QString odDone(int version) const override;
    /* The three maps are returned by reference, so each must outlive the call; a local map would
       dangle. */
    const TextMap& checkKinds() const override;
    const TextMap& orderStatus() const override;
    const TextMap& invoiceStatus() const override;
};

/* Fixes the class name so that the list passes just the method name. It has to stay defined until
   the list below has expanded. */
#define SUPPLIER_TEXTS_KK_OWN(name) TEXTS_KK_OWN(SupplierTextsKk, name)
SUPPLIER_TEXTS_WITH_PARAMS(SUPPLIER_TEXTS_KK_OWN)
#undef SUPPLIER_TEXTS_KK_OWN
