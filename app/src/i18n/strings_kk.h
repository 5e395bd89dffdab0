#pragma once
#include "i18n/strings.h"

class KkStrings : public Strings {
public:
    QString lockedLater() const override;
    QString lockedMinutes(qint64 minutes) const override;
    QString lockedFor(qint64 minutes) const override;
    QString serverAddressEmpty() const override;
    QString serverAddressMalformed() const override;
    QString serverAddressCleartext() const override;
    QString unclearAnswer() const override;
    QString noConnection() const override;
    QString notDone() const override;
    QString serverError() const override;
    QString inMinutes(qint64 minutes) const override;
    QString signInHint() const override;
    QString noBranches() const override;
    const StockTexts& stock() const override;
};
