#pragma once
// Texts of the online payment connections page; the network settings take its tab label. Fixed texts in
// ONLINE_PAYMENT_TEXTS_FIXED.

#include "i18n/common/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define ONLINE_PAYMENT_TEXTS_FIXED(X)                                                                        \
    X(tab)                                                                                                   \
    X(intro)                                                                                                 \
    X(connections)                                                                                           \
    X(noConnections)                                                                                         \
    X(serverTerminal)                                                                                        \
    X(gatewayOff)                                                                                            \
    X(networkChip)                                                                                           \
    X(on)                                                                                                    \
    X(off)                                                                                                   \
    X(keysFound)                                                                                             \
    X(keysMissing)                                                                                           \
    X(keysMissingNote)                                                                                       \
    X(modeTest)                                                                                              \
    X(modeTestNote)                                                                                          \
    X(modeLive)                                                                                              \
    X(modeLiveNote)                                                                                          \
    X(name)                                                                                                  \
    X(nameHint)                                                                                              \
    X(code)                                                                                                  \
    X(codeHint)                                                                                              \
    X(codeNote)                                                                                              \
    X(account)                                                                                               \
    X(accountNew)                                                                                            \
    X(makeNetwork)                                                                                           \
    X(switchOff)                                                                                             \
    X(switchOn)                                                                                              \
    X(newConnection)                                                                                         \
    X(create)                                                                                                \
    X(created)                                                                                               \
    X(saved)                                                                                                 \
    X(branches)                                                                                              \
    X(branchesNote)                                                                                          \
    X(asNetwork)                                                                                             \
    X(noOnline)

// Texts with parameters, code maps and lists; the Kazakh header checks that each one is its own.
#define ONLINE_PAYMENT_TEXTS_WITH_PARAMS(X)                                                                  \
    X(mode)                                                                                                  \
    X(accountOf)                                                                                             \
    X(paysThrough)

class OnlinePaymentTexts {
public:
    virtual ~OnlinePaymentTexts() = default;

#define ONLINE_PAYMENT_TEXTS_DECLARE(name) virtual QString name() const;
    ONLINE_PAYMENT_TEXTS_FIXED(ONLINE_PAYMENT_TEXTS_DECLARE)
#undef ONLINE_PAYMENT_TEXTS_DECLARE

    // The connection's mode: live only for exactly "PRODUCTION"; any other code, none included, is the
    // bank's test mode.
    virtual QString mode(const QString& environment) const;
    // The account a connection's revenue goes to, and the connection a branch pays through.
    virtual QString accountOf(const QString& name) const;
    virtual QString paysThrough(const QString& name) const;
};
