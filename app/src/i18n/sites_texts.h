#pragma once
// Texts of the guest-site documents: the pages of the policies, the offer and the contacts.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define SITES_TEXTS_FIXED(X)                                                                                 \
    X(policy)                                                                                                \
    X(offer)                                                                                                 \
    X(staffPolicy)                                                                                           \
    X(contacts)

class SitesTexts {
public:
    virtual ~SitesTexts() = default;

#define SITES_TEXTS_DECLARE(name) virtual QString name() const;
    SITES_TEXTS_FIXED(SITES_TEXTS_DECLARE)
#undef SITES_TEXTS_DECLARE
};
