#pragma once
#include "i18n/control_texts.h"

class ControlTextsKk : public ControlTexts {
public:
#define CONTROL_TEXTS_OVERRIDE(name) QString name() const override;
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_OVERRIDE)
#undef CONTROL_TEXTS_OVERRIDE

    QString approveReport(int approved, int failed) const override;
    std::optional<QString> value(const QString& code) const override;
};

#define CONTROL_TEXTS_KK_OWN(name) TEXTS_KK_OWN(ControlTextsKk, name)
CONTROL_TEXTS_WITH_PARAMS(CONTROL_TEXTS_KK_OWN)
#undef CONTROL_TEXTS_KK_OWN
