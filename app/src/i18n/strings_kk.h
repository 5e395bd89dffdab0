/*
 * Declares the Kazakh catalogue that stands in for Strings wherever Kazakh is chosen. Plain texts
 * and group getters are generated from shared lists, and texts that need a key, a name or a number
 * are declared by hand. The group headers are included because a getter that narrows the base's
 * return type needs the complete class. After the class, the parameter list is run through the
 * check on this class.
 */
#pragma once
#include "i18n/strings.h"

#include "i18n/accountant_kk.h"
#include "i18n/branches_texts_kk.h"
#include "i18n/cash_desk_kk.h"
#include "i18n/online_payment_kk.h"
#include "i18n/pay_time_kk.h"
#include "i18n/receipt_texts_kk.h"
#include "i18n/roles_kk.h"
#include "i18n/bonus_kk.h"
#include "i18n/crm_kk.h"
#include "i18n/sites_texts_kk.h"
#include "i18n/store_review_texts_kk.h"
#include "i18n/control_texts_kk.h"
#include "i18n/delivery_texts_kk.h"
#include "i18n/docs_kk.h"
#include "i18n/employee_debts_kk.h"
#include "i18n/finance_kk.h"
#include "i18n/goods_kk.h"
#include "i18n/items_kk.h"
#include "i18n/journal_texts_kk.h"
#include "i18n/menu_kk.h"
#include "i18n/reports_kk.h"
#include "i18n/settings_texts_kk.h"
#include "i18n/staff_kk.h"
#include "i18n/stock_kk.h"
#include "i18n/suppliers_kk.h"
#include "i18n/alerts_texts_kk.h"
#include "i18n/window_texts_kk.h"
#include "i18n/whatsapp_texts_kk.h"

/* A group getter returns the Kazakh group type by reference, and override accepts that only if the
   type derives from the one the base getter returns. */
class KkStrings : public Strings {
public:
#define STRINGS_OVERRIDE(name) QString name() const override;
    /* A new name in the fixed list is declared here automatically but still needs a Kazakh body. */
    STRINGS_FIXED(STRINGS_OVERRIDE)
#undef STRINGS_OVERRIDE

#define STRINGS_GROUP_OVERRIDE(getter, Ru, Kk, fixed) const Kk& getter() const override;
    STRINGS_GROUPS(STRINGS_GROUP_OVERRIDE)
#undef STRINGS_GROUP_OVERRIDE

    QString langCode() const override;
    QString appTitle() const override;
    const TabroStrings& common() const override;
    QString sectionName(const QString& key) const override;
    QString sectionTitle(const QString& key) const override;
    /* The only optional result here: a key may have no short name, so callers need a fallback. */
    std::optional<QString> sectionShort(const QString& key) const override;
    QString sectionGroup(const QString& key) const override;
    QString sectionTab(const QString& key) const override;
    QString searchGroup(const QString& key) const override;
    QString searchWords(const QString& key) const override;
    QString quickAction(const QString& key) const override;
    QString waitingKind(const QString& key) const override;
    QString waitingMore(int count) const override;
    QString todayWholeList(const QString& sectionTitle) const override;
    QString todayDraftedBy(const QString& name) const override;
    QString periodName(const QString& code) const override;
    QString onlyBranch(const QString& branchName) const override;
    QString placeOpen(const QString& sectionName) const override;
    /* The screen comes first and its section second; both are strings, so a swap compiles. */
    QString placeElsewhere(const QString& screenName, const QString& sectionName) const override;
    QString optionalLabel(const QString& label) const override;
    QString emptyChoice(const QString& kind) const override;
    QString phoneCodeLeft(const QString& timeLeft) const override;
    QString downloadBusiness(const QString& platform) const override;
    QString lockedFor(int minutes) const override;
    QString lockedMinutes(int minutes) const override;
    QString profileOf(const QString& name) const override;
};

/* Supplies the class name that the one-argument list cannot pass. */
#define STRINGS_KK_OWN(name) TEXTS_KK_OWN(KkStrings, name)
STRINGS_WITH_PARAMS(STRINGS_KK_OWN)
#undef STRINGS_KK_OWN
