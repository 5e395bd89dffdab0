#pragma once
// The one-time codes a device or the branch computer joins the branch with: the pairing code
// dialog (also shown by the shift QR page) and the branch computer's set-up dialog.

#include "state/settings/device_records.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

class QWidget;

// A code of exactly 8 characters as four, "-", four; any other code as it is.
QString codeDisplay(const QString& code);

// Opens the installer's address; by default the system's browser, the app start puts the
// host's opener here and tests a recorder. Only safe links ever reach it.
using InstallerLinkOpener = std::function<void(const QUrl& address)>;
InstallerLinkOpener& openInstallerLink();

// The installer's address of a set-up answer when it may be opened: https, or http to this
// machine; none otherwise.
std::optional<QUrl> installerAddress(const BranchSetupCode& setup);

// Done when the dialog is closed.
QCoro::Task<void> showPairingCode(QWidget* context, PairingCode answer);
QCoro::Task<void> showBranchSetup(QWidget* context, BranchSetupCode answer);
