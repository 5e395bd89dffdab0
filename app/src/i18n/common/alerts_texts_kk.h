#pragma once
#include "i18n/common/alerts_texts.h"

class AlertsTextsKk : public AlertsTexts {
public:
#define ALERTS_TEXTS_OVERRIDE(name) QString name() const override;
    ALERTS_TEXTS_FIXED(ALERTS_TEXTS_OVERRIDE)
#undef ALERTS_TEXTS_OVERRIDE

    QString bellUnread(int count) const override;
    QString channelHint(const QString& code) const override;
};

#define ALERTS_TEXTS_KK_OWN(name) TEXTS_KK_OWN(AlertsTextsKk, name)
ALERTS_TEXTS_WITH_PARAMS(ALERTS_TEXTS_KK_OWN)
#undef ALERTS_TEXTS_KK_OWN
