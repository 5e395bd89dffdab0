#pragma once
// Texts of the store review settings.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STORE_REVIEW_TEXTS_FIXED(X) X(tab)

class StoreReviewTexts {
public:
    virtual ~StoreReviewTexts() = default;

#define STORE_REVIEW_TEXTS_DECLARE(name) virtual QString name() const;
    STORE_REVIEW_TEXTS_FIXED(STORE_REVIEW_TEXTS_DECLARE)
#undef STORE_REVIEW_TEXTS_DECLARE
};
