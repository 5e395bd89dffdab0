/*
 * Declares the Kazakh set of WhatsApp texts; macros shared with the base list the methods, and
 * override makes the compiler reject one that matches no base virtual.
 */
#pragma once
#include "i18n/guests/whatsapp_texts.h"

class WhatsappTextsKk : public WhatsappTexts {
public:
#define WHATSAPP_TEXTS_OVERRIDE(name) QString name() const override;
    WHATSAPP_TEXTS_FIXED(WHATSAPP_TEXTS_OVERRIDE)
#undef WHATSAPP_TEXTS_OVERRIDE

    WHATSAPP_TEXTS_METHODS(, override)

protected:
    WHATSAPP_TEXTS_MAP_DECLARE(, override)
};

#define WHATSAPP_TEXTS_KK_OWN(name) TEXTS_KK_OWN(WhatsappTextsKk, name)
WHATSAPP_TEXTS_WITH_PARAMS(WHATSAPP_TEXTS_KK_OWN)
#undef WHATSAPP_TEXTS_KK_OWN
