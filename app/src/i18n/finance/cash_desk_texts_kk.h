#pragma once
#include "i18n/finance/cash_desk_texts.h"

class CashDeskTextsKk : public CashDeskTexts {
public:
#define CASH_DESK_TEXTS_OVERRIDE(name) QString name() const override;
    CASH_DESK_TEXTS_FIXED(CASH_DESK_TEXTS_OVERRIDE)
#undef CASH_DESK_TEXTS_OVERRIDE

    QString cashBookOf(const QString& branch) const override;
    QString cashBookFile(const QString& branch) const override;
    QString dayOf(const QString& day) const override;
    QString period(const QString& from, const QString& to) const override;
    // A cash book line that stands for a shift's payments of one kind: the kind's label (an unknown
    // kind as its code), the shift when there is one, and the number of payments.
    QString shiftLine(const QString& kind, const std::optional<QString>& shift, int count) const override;
    QString changedBy(const QString& who, const QString& when) const override;
    QString changedFact(const QString& was, const QString& now) const override;
    QString changesOf(int changed, int total) const override;
    QString suggestion(const QString& category, int count) const override;
    QString recountOf(const QString& account) const override;
    QString whoWhen(const QString& who, const QString& when) const override;
    // Printed cash order forms by form code; a code outside the map has no label.
    const TextMap& forms() const override;
};

#define CASH_DESK_TEXTS_KK_OWN(name) TEXTS_KK_OWN(CashDeskTextsKk, name)
CASH_DESK_TEXTS_WITH_PARAMS(CASH_DESK_TEXTS_KK_OWN)
#undef CASH_DESK_TEXTS_KK_OWN
