#pragma once
// Texts of the notifications: the bell, its panel, the inbox and the notification settings.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ALERTS_TEXTS_FIXED(X)                                                                                \
    X(bell)                                                                                                  \
    X(readAll)                                                                                               \
    X(empty)                                                                                                 \
    X(settings)                                                                                              \
    X(whatAndWhere)                                                                                          \
    X(kinds)                                                                                                 \
    X(kindsHint)                                                                                             \
    X(always)                                                                                                \
    X(where)                                                                                                 \
    X(branchesLabel)                                                                                         \
    X(branchesHint)                                                                                          \
    X(allBranches)                                                                                           \
    X(quiet)                                                                                                 \
    X(quietHint)                                                                                             \
    X(quietFrom)                                                                                             \
    X(quietTo)                                                                                               \
    X(quietFormat)                                                                                           \
    X(save)                                                                                                  \
    X(unsaved)                                                                                               \
    X(received)                                                                                              \
    X(saved)                                                                                                 \
    X(panelTitle)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define ALERTS_TEXTS_WITH_PARAMS(X) X(bellUnread) X(channelHint)

// The choices by code with the codes each one lists, for the tests' walk.
#define ALERTS_TEXTS_CHOICES(X) X(channelHint, u"BUSINESS"_qs, u"STAFF"_qs)

class AlertsTexts {
public:
    virtual ~AlertsTexts() = default;

#define ALERTS_TEXTS_DECLARE(name) virtual QString name() const;
    ALERTS_TEXTS_FIXED(ALERTS_TEXTS_DECLARE)
#undef ALERTS_TEXTS_DECLARE

    // The bell's label with unread notifications.
    virtual QString bellUnread(int count) const;
    // Where a notification of a kind arrives, by delivery channel: this program, the staff app, or
    // (any other code, the empty one included) a text message to the phone on the employee's card.
    virtual QString channelHint(const QString& code) const;
};
