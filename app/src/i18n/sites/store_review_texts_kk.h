/*
 * Declares the Kazakh overrides of the store review texts by expanding the base header's lists, so
 * the names and signatures cannot drift apart.
 */
#pragma once
#include "i18n/sites/store_review_texts.h"

class StoreReviewTextsKk : public StoreReviewTexts {
public:
#define STORE_REVIEW_TEXTS_OVERRIDE(name) QString name() const override;
    STORE_REVIEW_TEXTS_FIXED(STORE_REVIEW_TEXTS_OVERRIDE)
#undef STORE_REVIEW_TEXTS_OVERRIDE

    QString since(const QString& date) const override;
};

#define STORE_REVIEW_TEXTS_KK_OWN(name) TEXTS_KK_OWN(StoreReviewTextsKk, name)
STORE_REVIEW_TEXTS_WITH_PARAMS(STORE_REVIEW_TEXTS_KK_OWN)
#undef STORE_REVIEW_TEXTS_KK_OWN
