/*
 * Replaces both Russian import texts with Kazakh ones through virtual calls.
 */
#pragma once
#include "i18n/guests/guest_import_texts.h"

class GuestImportTextsKk : public GuestImportTexts {
public:
    QString guestFileTooLarge() const override;
    QString uploadsFailed() const override;
};
