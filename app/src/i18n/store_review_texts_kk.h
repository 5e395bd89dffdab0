/*
 * Declares the Kazakh store review overrides by expanding the base header's list.
 */
#pragma once
#include "i18n/store_review_texts.h"

class StoreReviewTextsKk : public StoreReviewTexts {
public:
#define STORE_REVIEW_TEXTS_OVERRIDE(name) QString name() const override;
    STORE_REVIEW_TEXTS_FIXED(STORE_REVIEW_TEXTS_OVERRIDE)
#undef STORE_REVIEW_TEXTS_OVERRIDE
};
