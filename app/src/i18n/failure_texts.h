#pragma once
// The shared wording of a request that got no answer of the server's own, beside the catalogue's
// "offline": a change that may have been made, and the server away behind its gateway; and for
// the dialogs that keep their operation's key (a refund, a payment correction), that the same
// operation goes again without doubling.

#include <QString>

class Strings;

class FailureTexts {
public:
    virtual ~FailureTexts() = default;
    // The texts in the catalogue's language.
    static const FailureTexts& of(const Strings& strings);

    virtual QString outcomeUnknown() const;
    virtual QString serverUnavailable() const;
    virtual QString refundUnanswered() const;
    virtual QString correctionUnanswered() const;
};

class FailureTextsKk : public FailureTexts {
public:
    QString outcomeUnknown() const override;
    QString serverUnavailable() const override;
    QString refundUnanswered() const override;
    QString correctionUnanswered() const override;
};
