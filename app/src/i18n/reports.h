#pragma once
// Texts of the reports and the report kit: failures and empty states, the channel picker, the
// spreadsheet and print messages. Fixed texts in REPORTS_TEXTS_FIXED.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define REPORTS_TEXTS_FIXED(X)                                                                               \
    X(reportFailed)                                                                                          \
    X(allChannels)                                                                                           \
    X(colChannel)                                                                                            \
    X(notesSold)                                                                                             \
    X(downloadExcel)                                                                                         \
    X(emptyPeriod)                                                                                           \
    X(none)                                                                                                  \
    X(goals)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define REPORTS_TEXTS_WITH_PARAMS(X)                                                                         \
    X(channel)                                                                                               \
    X(fileSaved)                                                                                             \
    X(pivotPrintSaved)

class ReportsTexts {
public:
    virtual ~ReportsTexts() = default;

#define REPORTS_TEXTS_DECLARE(name) virtual QString name() const;
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_DECLARE)
#undef REPORTS_TEXTS_DECLARE

    // A sales channel's label; no code reads as the picker's own label.
    virtual QString channel(const QString& code) const;
    virtual QString fileSaved(const QString& file) const;
    virtual QString pivotPrintSaved(const QString& file) const;
};
