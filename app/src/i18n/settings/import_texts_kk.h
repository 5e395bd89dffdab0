/*
 * Declares the Kazakh import texts, which ImportTexts::of returns for "kk".
 */
#pragma once
#include "i18n/settings/import_texts.h"

class ImportTextsKk : public ImportTexts {
public:
    QString importFileTooLarge() const override;
    QString templateNotSaved(const QString& fileName) const override;
};
