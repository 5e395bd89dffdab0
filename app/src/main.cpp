// The app library's entry points, called by the host program.
#include "app_start.h"
#include "async/spawn.h"
#include "native/tabro_host.h"
#include "ui/branch/kitchen_voice_block.h"
#include "ui/delivery/map_copyright.h"
#include "ui/devices/device_pairing.h"
#include "ui/settings/store_links.h"

namespace {
// Shows the window also when the start failed, so that the program never runs unseen; not
// once the root is gone, since the host tears its services down before the window.
QCoro::Task<void> startThenShow(BusinessRoot* root, TabroHost* host) {
    struct ShowAtEnd {
        QPointer<BusinessRoot> root;
        TabroHost* host;
        ~ShowAtEnd() {
            if (root)
                host->showWindow();
        }
    } show{root, host};
    auto start = root->start();
    co_await std::move(start);
}
} // namespace

extern "C" Q_DECL_EXPORT int tabroAppAbi() {
    return kTabroAppAbi;
}

extern "C" Q_DECL_EXPORT bool tabroAppStart(TabroHost* host, QString* error) {
    if (!host) {
        if (error)
            *error = QStringLiteral("no host");
        return false;
    }
    BusinessStartOptions options;
    options.secureStorage = &host->secureStorage();
    // Links the server hands out open through the host, which checks them once more.
    storeLinkOpener() = [links = &host->links()](const QUrl& address) {
        return links->open(address.toString(QUrl::FullyEncoded));
    };
    openExternalLink() = externalLinkOpenerOver(host->links());
    openInstallerLink() = [links = &host->links()](const QUrl& address) {
        (void)links->open(address.toString(QUrl::FullyEncoded));
    };
    // The kitchen voice samples speak through the host.
    kitchenSystemSpeech() = &host->speech();
    auto* root = new BusinessRoot(std::move(options));
    host->setRoot(root);
    // The restore steps wait on the event loop; the root view appears inside root when they
    // are done, and the window with it.
    spawn(startThenShow(root, host), QStringLiteral("start-up"));
    return true;
}
