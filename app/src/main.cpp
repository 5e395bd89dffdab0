// The app library's entry points, called by the host program.
#include "app_start.h"
#include "async/spawn.h"
#include "native/tabro_host.h"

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
    auto* root = new BusinessRoot(std::move(options));
    host->setRoot(root);
    // The restore steps wait on the event loop; the root view appears inside root when they are done.
    spawn(root->start(), QStringLiteral("start-up"));
    return true;
}
