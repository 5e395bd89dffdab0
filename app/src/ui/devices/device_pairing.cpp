/*
 * Shows one-time codes in dialogs whose tasks end when the dialog closes, however it was closed.
 * The pairing dialog only displays its code; the branch set-up dialog also offers the installer's
 * address, but only after installerAddress() has accepted it. Opening that address goes through
 * one replaceable function shared by the whole program, while copying it writes to the clipboard
 * directly. Both dialogs format codes the same way and end in the same kind of button.
 */
#include "ui/devices/device_pairing.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "native/tabro_clipboard.h"
#include "native/tabro_links.h"
#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"
#include "ui/common/message_area.h"
#include "ui/devices/equipment_dialog.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/overlay.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

// The label holds the formatted text, so a copied selection includes the dash: ABCD1234 is shown
// and copied as ABCD-1234.
QLabel* codeLabel(const QString& code, const QString& key, const TabroTheme& theme) {
    QLabel* label = tabroPlainLabel(codeDisplay(code), 32, 700, theme.neutrals.text, key);
    // Selectable, so the code can be copied from here.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return label;
}

// The popped true only closes the dialog; untilClosed() drops the value.
QWidget* doneButton(TabroRoute* route, const QString& key) {
    const QPointer<TabroRoute> open(route);
    return new TabroButton({.label = TabroStrings::of(route).done(),
                            .action =
                                [open] {
                                    if (open)
                                        open->pop(true);
                                },
                            .key = key});
}

// Waits for the route's result and ignores it, so the done button and a dismissal look the same to
// the caller.
QCoro::Task<void> untilClosed(TabroRoute* route) {
    auto closedCall = TabroRoute::result(route);
    co_await std::move(closedCall);
}

} // namespace

QString codeDisplay(const QString& code) {
    // The length is the only test, the characters are not looked at. A code that already has its
    // dash, such as ABCD-1234, is 9 long and passes through unchanged, so formatting twice adds no
    // second dash.
    if (code.size() != 8)
        return code;
    return code.left(4) + u'-' + code.right(4);
}

// Returns a reference to the one stored function, so assigning to the result replaces the opener
// for every later press. The default is set on the first call.
InstallerLinkOpener& openInstallerLink() {
    static InstallerLinkOpener opener = [](const QUrl& address) { QDesktopServices::openUrl(address); };
    return opener;
}

// None covers both an answer without an address and an address that was turned down; the dialog
// shows the same note for either.
std::optional<QUrl> installerAddress(const BranchSetupCode& setup) {
    if (!setup.installerUrl)
        return std::nullopt;
    // StrictMode rejects malformed text instead of repairing it, so the address checked next is
    // the one the answer carried.
    const QUrl address(*setup.installerUrl, QUrl::StrictMode);
    if (!tabroSafeLink(address))
        return std::nullopt;
    return address;
}

// Not a coroutine itself: the dialog is opened before this returns, and the context is not needed
// for the wait. The answer is copied into the lambda.
QCoro::Task<void> showPairingCode(QWidget* context, PairingCode answer) {
    TabroRoute* route = openEquipmentDialog(context, [answer](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        const TabroTheme& theme = TabroTheme::of(r);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(codeLabel(answer.pairingCode, u"pairingCode"_s, theme));
        column->addWidget(
            tabroPlainLabel(t.codeOnceFor15(), 14, 400, theme.neutrals.muted, u"pairingNote"_s));
        return equipmentDialogBody(r, u"pairingDialog"_s, t.pairingCodeOf(answer.deviceName), content,
                                   {doneButton(r, u"pairingDone"_s)});
    });
    return untilClosed(route);
}

QCoro::Task<void> showBranchSetup(QWidget* context, BranchSetupCode answer) {
    TabroRoute* route = openEquipmentDialog(context, [answer](TabroRoute* r) -> QWidget* {
        const SettingsTexts& t = Strings::of(r).settings();
        const TabroTheme& theme = TabroTheme::of(r);
        auto* content = new QWidget;
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(12);
        column->addWidget(
            tabroPlainLabel(t.branchStepDownload(), 14, 400, theme.neutrals.text, u"setupStep1"_s));
        const std::optional<QUrl> address = installerAddress(answer);
        // Without a usable address only the first step changes: the note replaces the buttons and
        // the version, while the code below is still shown.
        if (!address) {
            column->addWidget(tabroPlainLabel(t.installerMissing(), 14, 400, theme.problem.foreground,
                                              u"installerMissing"_s));
        } else {
            auto* row = new QHBoxLayout;
            row->setSpacing(8);
            // A plain copy for the two button actions, which run long after this builder's locals
            // are gone.
            const QUrl link = *address;
            row->addWidget(new TabroButton({.label = t.downloadInstaller(),
                                            .action =
                                                [link] {
                                                    // The opener is looked up at the press, so a
                                                    // replacement made while the dialog is open takes
                                                    // effect. It may have been replaced by an empty
                                                    // function, and calling that would throw.
                                                    if (const InstallerLinkOpener& open = openInstallerLink())
                                                        open(link);
                                                },
                                            .glyph = TabroIcon::named(u"download"),
                                            .compact = true,
                                            .key = u"downloadInstaller"_s}));
            // The copy action needs a pointer to its own button, so the button is made without an
            // action first. Its parameters are then read back, given the action and set again,
            // which keeps the label and key.
            TabroButton* copy = dialogTextButton(t.copyLink(), u"copyInstallerLink"_s, {});
            TabroButtonParams copying = copy->params();
            copying.action = [copy, link] {
                // FullyEncoded keeps the copied text a valid address: a space in the path, for
                // example, is written as %20.
                TabroClipboard::write(link.toString(QUrl::FullyEncoded));
                // The address is copied in any case; only the message depends on the button still
                // being on screen.
                if (copy->isVisible())
                    showInfo(copy, Strings::of(copy).settings().linkCopied());
            };
            copy->setParams(std::move(copying));
            row->addWidget(copy);
            row->addStretch(1);
            column->addLayout(row);
            // Under the buttons: beside them the download label would be cut.
            if (!answer.installerVersion.isEmpty())
                column->addWidget(tabroPlainLabel(t.installerVersion(answer.installerVersion), 12, 400,
                                                  theme.neutrals.muted, u"installerVersion"_s));
        }
        column->addWidget(tabroPlainLabel(t.branchStepCode(), 14, 400, theme.neutrals.text, u"setupStep2"_s));
        column->addWidget(codeLabel(answer.code, u"setupCode"_s, theme));
        column->addWidget(tabroPlainLabel(t.branchCodeNote(), 14, 400, theme.neutrals.muted, u"setupNote"_s));
        // Shown only when the answer names a computer to be replaced, in the problem colour and
        // right after the code's own note.
        if (!answer.replacesComputer.isEmpty())
            column->addWidget(tabroPlainLabel(t.replacesComputer(answer.replacesComputer), 14, 400,
                                              theme.problem.foreground, u"replacesComputer"_s));
        QWidget* body = equipmentDialogBody(r, u"branchSetupDialog"_s, t.branchComputer(), content,
                                            {doneButton(r, u"setupDone"_s)});
        // The copy message shows inside the dialog, over which the page's own would stand.
        MessageArea::host(body);
        return body;
    });
    return untilClosed(route);
}
