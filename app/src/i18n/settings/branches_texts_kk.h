#pragma once
#include "i18n/settings/branches_texts.h"

class BranchesTextsKk : public BranchesTexts {
public:
#define BRANCHES_TEXTS_OVERRIDE(name) QString name() const override;
    BRANCHES_TEXTS_FIXED(BRANCHES_TEXTS_OVERRIDE)
#undef BRANCHES_TEXTS_OVERRIDE

    // The zone is a zoneName text.
    QString timezoneNow(const QString& zone) const override;

    // What a branch action did, and the titles of its dialogs.
    QString renamed(const QString& name) const override;
    QString reopened(const QString& name) const override;
    QString closed(const QString& name) const override;
    QString timezoneChanged(const QString& name, const QString& zone) const override;
    QString closeTitle(const QString& name) const override;
    QString reopenTitle(const QString& name) const override;
    QString renameTitle(const QString& name) const override;
    QString timezoneTitle(const QString& name) const override;
    QString closedSince(const QString& date, const QString& reason) const override;

    // What keeps a time zone from changing; the order numbers arrive joined, or empty.
    QString busyOrders(int count, const QString& numbers) const override;
    QString busyTills(int count) const override;
    QString busyStaff(int count) const override;
    QString timezonePreorder(const QString& number, const QString& before,
                              const QString& after) const override;

    // The new-branch page: the city field, the result and the counts of what a copy brings.
    QString cityPick(const QString& city) const override;
    QString citySimilar(const QString& typed, const QString& similar) const override;
    QString cityNew(const QString& city) const override;
    QString created(const QString& name) const override;
    QString dishes(int count) const override;
    QString warehouses(int count) const override;
    QString stations(int count) const override;
    QString paymentTypes(int count) const override;
    QString people(int count) const override;
    QString screensNote(int count) const override;
    QString recipesNote(int count) const override;
    // A part to copy; "staff" and any code outside the first five are the staff.
    QString partTitle(const QString& code) const override;
    QString partHint(const QString& code) const override;

    // A known IANA zone as its city and the zone in parentheses; any other zone as it is.
    QString zoneName(const QString& zone) const override;
};

#define BRANCHES_TEXTS_KK_OWN(name) TEXTS_KK_OWN(BranchesTextsKk, name)
BRANCHES_TEXTS_WITH_PARAMS(BRANCHES_TEXTS_KK_OWN)
#undef BRANCHES_TEXTS_KK_OWN
