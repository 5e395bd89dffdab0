/*
 * Makes one printing object on first use and returns that same pointer afterwards; a failed load
 * is remembered too, so later calls give null without retrying until the folder is set again.
 */
#include "native/tabro_printing.h"

#include "native/tabro_module.h"

namespace {
struct PrintingModule {
    TabroModule module{kTabroPrintingModule, kTabroPrintingSymbol, "printing"};
    bool made = false;
    std::unique_ptr<TabroPrinting> printing;
};

PrintingModule& printingModule() {
    static PrintingModule loaded;
    return loaded;
}
} // namespace

TabroPrinting* tabroPrinting() {
    PrintingModule& m = printingModule();
    if (!m.made) {
        m.made = true;
        if (const auto make = reinterpret_cast<TabroPrintingFn>(m.module.entry()))
            m.printing.reset(make());
    }
    return m.printing.get();
}

void tabroSetPrintingFolder(const QString& folder) {
    PrintingModule& m = printingModule();
    m.module.setFolder(folder);
    m.made = false;
    // Destroys the object, so pointers got earlier from tabroPrinting() must not be used after
    // this.
    m.printing.reset();
}
