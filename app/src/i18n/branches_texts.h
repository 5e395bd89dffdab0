#pragma once
// Texts of the branches pages: the actions on a branch, their outcome and the time zones a
// branch form offers.

#include "i18n/text_group.h"

#include <QJsonValue>
#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define BRANCHES_TEXTS_FIXED(X)                                                                              \
    X(newBranch)                                                                                             \
    X(reopenBranch)                                                                                          \
    X(close)                                                                                                 \
    X(rename)                                                                                                \
    X(timezone)                                                                                              \
    X(closedChip)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define BRANCHES_TEXTS_WITH_PARAMS(X) X(zoneName) X(closed) X(reopened) X(renamed) X(timezoneChanged)

class BranchesTexts {
public:
    virtual ~BranchesTexts() = default;

#define BRANCHES_TEXTS_DECLARE(name) virtual QString name() const;
    BRANCHES_TEXTS_FIXED(BRANCHES_TEXTS_DECLARE)
#undef BRANCHES_TEXTS_DECLARE

    // The city of a time zone the branch forms offer; any other zone as its id.
    virtual QString zoneName(const QString& zoneId) const;

    // What a branch action did.
    virtual QString closed(const QString& name) const;
    virtual QString reopened(const QString& name) const;
    virtual QString renamed(const QString& name) const;
    virtual QString timezoneChanged(const QString& name, const QString& zone) const;
};
