#pragma once
// The app's text catalogue: Russian here, Kazakh in KkStrings. So far it holds only the
// texts the server client, the address rules and the page frame show; feature groups join
// it as they are written.

#include "i18n/stock_texts.h"

#include <QString>

class Strings {
public:
    virtual ~Strings() = default;

    // Account lock-out after too many sign-in attempts.
    virtual QString lockedLater() const;
    virtual QString lockedMinutes(qint64 minutes) const;
    virtual QString lockedFor(qint64 minutes) const;

    // A server address typed by hand that cannot be used.
    virtual QString serverAddressEmpty() const;
    virtual QString serverAddressMalformed() const;
    virtual QString serverAddressCleartext() const;

    // What the page frame shows for a failure that carries no text of its own.
    virtual QString unclearAnswer() const;
    virtual QString noConnection() const;
    virtual QString notDone() const;

    // Shared wording of the kit's catalogue (its general server-error text and "in n minutes"),
    // kept here until the app's catalogue hands out the kit's one as its common part.
    virtual QString serverError() const;
    virtual QString inMinutes(qint64 minutes) const;

    // Sign-in.
    virtual QString appTitle() const;
    virtual QString signInHint() const;
    virtual QString noBranches() const;

    virtual const StockTexts& stock() const;
};

// The catalogue of a language code: Kazakh for "kk", Russian for anything else.
const Strings& stringsFor(const QString& code);

// The current catalogue, for code that has no screen at hand.
const Strings& appStrings();
void setAppStrings(const Strings& strings);
