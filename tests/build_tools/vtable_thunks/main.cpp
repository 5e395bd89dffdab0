// Opens the derived library as the host opens the app library, and prints what it computes and
// whether the plain function's address it holds is the base library's.
#include "base.h"

#include <cstdio>
#include <dlfcn.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    void* library = dlopen(argv[1], RTLD_NOW);
    if (!library) {
        std::printf("%s\n", dlerror());
        return 1;
    }
    const auto run = reinterpret_cast<int (*)()>(dlsym(library, "derivedRun"));
    const auto plainAddress = reinterpret_cast<void* (*)()>(dlsym(library, "derivedPlainAddress"));
    std::printf("%d %s\n", run(),
                plainAddress() == reinterpret_cast<void*>(&plainFunction) ? "same" : "other");
    return 0;
}
