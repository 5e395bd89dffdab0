#pragma once
// Links from the server to the phone apps' store pages: the button that shows one and the one
// opener they all go through, which hands the address to the system (the browser or the store
// app). Only https, or http to this machine, is opened; anything else is refused in words.

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;
class TabroButton;

// Hands an address to the system; false when the system did not take it.
using StoreLinkOpener = std::function<bool(const QUrl& address)>;
// The opener in force: the platform's link opener unless replaced (the host gives its own,
// tests record what would open).
StoreLinkOpener& storeLinkOpener();

// Opens the address through the opener in force; a link the program does not open shows why,
// next to the context, and reaches no opener.
void openStoreLink(QWidget* context, const QUrl& address);

enum class StoreLinkMark { openNew, android, phone };

// A secondary kit button that opens the link: its icon, label and key as given.
TabroButton* storeLinkButton(const QString& label, const QString& link, StoreLinkMark mark,
                             const QString& key);
