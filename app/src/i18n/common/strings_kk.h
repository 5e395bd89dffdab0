/*
 * Declares the Kazakh implementation of the Strings interface, so code that holds a Strings
 * reference gets Kazakh texts through virtual calls. Texts without parameters and the getters of
 * the text groups are expanded from list macros, while the texts that take a key, a name or a
 * number are declared by hand. Missing translations are meant to stop the build: a fixed text
 * without a body fails at linking, and a parameterised one fails the checks after the class.
 */
#pragma once
#include "i18n/common/strings.h"

#include "i18n/finance/accountant_texts_kk.h"
#include "i18n/settings/branches_texts_kk.h"
#include "i18n/finance/cash_desk_texts_kk.h"
#include "i18n/settings/online_payment_texts_kk.h"
#include "i18n/staff/pay_time_texts_kk.h"
#include "i18n/settings/receipt_texts_kk.h"
#include "i18n/staff/roles_texts_kk.h"
#include "i18n/guests/bonus_texts_kk.h"
#include "i18n/guests/crm_texts_kk.h"
#include "i18n/sites/sites_texts_kk.h"
#include "i18n/sites/store_review_texts_kk.h"
#include "i18n/control/control_texts_kk.h"
#include "i18n/delivery/delivery_texts_kk.h"
#include "i18n/stock/stock_docs_texts_kk.h"
#include "i18n/finance/employee_debts_texts_kk.h"
#include "i18n/finance/finance_texts_kk.h"
#include "i18n/stock/goods_texts_kk.h"
#include "i18n/stock/items_texts_kk.h"
#include "i18n/control/journal_texts_kk.h"
#include "i18n/menu/menu_texts_kk.h"
#include "i18n/reports/reports_texts_kk.h"
#include "i18n/settings/settings_texts_kk.h"
#include "i18n/staff/staff_texts_kk.h"
#include "i18n/stock/stock_texts_kk.h"
#include "i18n/purchase/suppliers_texts_kk.h"
#include "i18n/common/alerts_texts_kk.h"
#include "i18n/common/window_texts_kk.h"
#include "i18n/guests/whatsapp_texts_kk.h"

/* Group getters return the Kazakh group class by reference. Where the base getter returns that
   group's base class, C++ accepts the override only if the Kazakh class is complete and derived
   from it, so the group headers are included rather than forward declared. */
class KkStrings : public Strings {
public:
/* The override keyword makes a list name with no matching virtual in Strings a compile error. */
#define STRINGS_OVERRIDE(name) QString name() const override;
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
    /* The optional lets a caller tell a section with no short name from one whose text is empty. */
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
    QString placeElsewhere(const QString& screenName, const QString& sectionName) const override;
    QString optionalLabel(const QString& label) const override;
    QString emptyChoice(const QString& kind) const override;
    QString phoneCodeLeft(const QString& timeLeft) const override;
    QString downloadBusiness(const QString& platform) const override;
    QString lockedFor(int minutes) const override;
    QString lockedMinutes(int minutes) const override;
    QString profileOf(const QString& name) const override;
};

/* A member that KkStrings merely inherits has a pointer type naming the base class, so the
   comparison in TEXTS_KK_OWN fails and the build stops with the member's name. */
#define STRINGS_KK_OWN(name) TEXTS_KK_OWN(KkStrings, name)
STRINGS_WITH_PARAMS(STRINGS_KK_OWN)
#undef STRINGS_KK_OWN
