/*
 * Declares the Kazakh window texts from the same list as the base class and checks at compile time
 * that fullText is overridden.
 */
#pragma once
#include "i18n/common/window_texts.h"

class WindowTextsKk : public WindowTexts {
public:
#define WINDOW_TEXTS_OVERRIDE(name) QString name() const override;
    WINDOW_TEXTS_FIXED(WINDOW_TEXTS_OVERRIDE)
#undef WINDOW_TEXTS_OVERRIDE

    QString fullText(const QString& window, const QString& oldest) const override;
};

#define WINDOW_TEXTS_KK_OWN(name) TEXTS_KK_OWN(WindowTextsKk, name)
WINDOW_TEXTS_WITH_PARAMS(WINDOW_TEXTS_KK_OWN)
#undef WINDOW_TEXTS_KK_OWN
