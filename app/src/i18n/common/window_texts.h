#pragma once
// Texts of the floating document windows: pinning, the strip, maximise and restore, the width
// splitter and the title bar's buttons.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define WINDOW_TEXTS_FIXED(X)                                                                                \
    X(pinHint)                                                                                               \
    X(unpinHint) X(maximize) X(restore) X(width) X(stripPinned) X(stripTab) X(minimized) X(fullTitle)        \
        X(replace) X(editHint) X(saving) X(minimize) X(close) X(back) X(cancel)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define WINDOW_TEXTS_WITH_PARAMS(X) X(fullText)

class WindowTexts {
public:
    virtual ~WindowTexts() = default;

#define WINDOW_TEXTS_DECLARE(name) virtual QString name() const;
    WINDOW_TEXTS_FIXED(WINDOW_TEXTS_DECLARE)
#undef WINDOW_TEXTS_DECLARE

    // The question when three windows are pinned: the window to pin and the oldest pinned one.
    virtual QString fullText(const QString& window, const QString& oldest) const;
};
