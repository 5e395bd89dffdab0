// The app library's entry points, called by the host program.
#include "business_app.h"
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
    host->setRoot(new BusinessApp);
    return true;
}
