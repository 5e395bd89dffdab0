/*
 * Keeps one module object for the process and asks its entry point for a new engine on each call,
 * giving null when there is no entry point.
 */
#include "native/tabro_network.h"

#include "native/tabro_module.h"

namespace {
TabroModule& networkModule() {
    static TabroModule module(kTabroNetworkModule, kTabroNetworkSymbol, "the network");
    return module;
}
} // namespace

std::unique_ptr<TabroNetEngine> tabroNetEngine() {
    const auto make = reinterpret_cast<TabroNetEngineFn>(networkModule().entry());
    return std::unique_ptr<TabroNetEngine>(make ? make() : nullptr);
}

void tabroSetNetworkFolder(const QString& folder) {
    networkModule().setFolder(folder);
}
