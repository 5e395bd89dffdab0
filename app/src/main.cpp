// The app library's entry points, called by the host program.
#include "app_start.h"
#include "async/spawn.h"
#include "native/tabro_host.h"
#include "ui/branch/kitchen_voice_block.h"
#include "ui/delivery/map_copyright.h"
#include "ui/devices/device_pairing.h"
#include "ui/settings/store_links.h"

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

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

#ifdef Q_OS_LINUX
// The library's loader tables (its symbols and relocations, some 9,000 of them symbolic: the type
// descriptions' links into the C++ runtime) are read once, when the host opens it, and stayed
// resident for the whole run. Given back now; a page asked again (a lazily bound call, a symbol
// looked up) comes back from the file, as they are never written.
void releaseLoaderTables() {
    Dl_info self{};
    if (!dladdr(reinterpret_cast<void*>(&releaseLoaderTables), &self) || !self.dli_fbase)
        return;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* base) {
            if (reinterpret_cast<void*>(info->dlpi_addr) != base)
                return 0;
            for (int i = 0; i < info->dlpi_phnum; ++i) {
                const ElfW(Phdr)& segment = info->dlpi_phdr[i];
                // The first loaded segment, read-only, holds the tables (and the headers).
                if (segment.p_type != PT_LOAD)
                    continue;
                if (segment.p_offset == 0 && segment.p_flags == PF_R) {
                    const uintptr_t page = uintptr_t(sysconf(_SC_PAGESIZE));
                    const uintptr_t start = info->dlpi_addr + segment.p_vaddr;
                    const uintptr_t end = (start + segment.p_memsz) & ~(page - 1);
                    if (end > start)
                        madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED);
                }
                break;
            }
            return 1;
        },
        self.dli_fbase);
}
#endif
} // namespace

extern "C" Q_DECL_EXPORT int tabroAppAbi() {
    return kTabroAppAbi;
}

extern "C" Q_DECL_EXPORT bool tabroAppStart(TabroHost* host, QString* error) {
#ifdef Q_OS_LINUX
    releaseLoaderTables();
#endif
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
