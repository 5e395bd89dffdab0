#pragma once
// Texts of the store review settings: the service number and the permanent sign-in code that
// the reviewers of the app stores use for the guest app.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define STORE_REVIEW_TEXTS_FIXED(X)                                                                          \
    X(tab)                                                                                                   \
    X(title)                                                                                                 \
    X(intro)                                                                                                 \
    X(phone)                                                                                                 \
    X(code)                                                                                                  \
    X(copy)                                                                                                  \
    X(copied)                                                                                                \
    X(newCode)                                                                                               \
    X(newCodeTitle)                                                                                          \
    X(newCodeText)                                                                                           \
    X(newCodeDone)                                                                                           \
    X(changePhone)                                                                                           \
    X(changePhoneNote)                                                                                       \
    X(savePhone)                                                                                             \
    X(phoneChanged)                                                                                          \
    X(enabled)                                                                                               \
    X(disabled)                                                                                              \
    X(disableTitle)                                                                                          \
    X(disableText)                                                                                           \
    X(stateOn)                                                                                               \
    X(stateOff)                                                                                              \
    X(enable)                                                                                                \
    X(disable)                                                                                               \
    X(phoneHelp)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define STORE_REVIEW_TEXTS_WITH_PARAMS(X) X(since)

class StoreReviewTexts {
public:
    virtual ~StoreReviewTexts() = default;

#define STORE_REVIEW_TEXTS_DECLARE(name) virtual QString name() const;
    STORE_REVIEW_TEXTS_FIXED(STORE_REVIEW_TEXTS_DECLARE)
#undef STORE_REVIEW_TEXTS_DECLARE

    // Since when the sign-in for review is on; the date as the caller writes it.
    virtual QString since(const QString& date) const;
};
