#pragma once
// Texts of the control area: for now the report after a bulk approval.

#include "i18n/text_group.h"

#include <QString>

#include <optional>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define CONTROL_TEXTS_FIXED(X) X(approveSelected) X(approveAllDrafts) X(approveTitle) X(approveNote)

// Texts with parameters that differ by language; the Kazakh header checks that each one is its own.
#define CONTROL_TEXTS_WITH_PARAMS(X)                                                                         \
    X(approveReport)                                                                                         \
    X(value)

class ControlTexts {
public:
    virtual ~ControlTexts() = default;

#define CONTROL_TEXTS_DECLARE(name) virtual QString name() const;
    CONTROL_TEXTS_FIXED(CONTROL_TEXTS_DECLARE)
#undef CONTROL_TEXTS_DECLARE

    // Title of the notice after a bulk approval.
    virtual QString approveReport(int approved, int failed) const;
    // One line per item that did not pass; it reads the same in both languages.
    QString approveFailed(const QString& name, const QString& reason) const;
    // The caption of a coded value of a server record; no caption for an unknown code.
    virtual std::optional<QString> value(const QString& code) const;
};
