#pragma once
// Printing lives in a module of its own in the data folder (kit/printing), loaded the first
// time something prints, so that a start which never prints does not load Qt Print Support.
// The interfaces are shared with the module; nothing here needs its library.

#include <QString>

#include <memory>

class QDialog;
class QPagedPaintDevice;
class QPrinter;
class QWidget;

// One page's printer, at screen resolution: the page's pixel sizes read as they do on screen.
class TabroPrintJob {
public:
    virtual ~TabroPrintJob() = default;
    virtual QPrinter& printer() = 0;
    // The same printer as a paged device, for what needs no more than that (its page layout).
    virtual QPagedPaintDevice& page() = 0;
    // The page laid out on the printer, its own margins the printer's, and printed; false when
    // the printer cannot be used or failed.
    virtual bool print(const QString& html) = 0;
};

class TabroPrinting {
public:
    virtual ~TabroPrinting() = default;
    virtual std::unique_ptr<TabroPrintJob> job() = 0;
    // The system's print dialog over the printer, not yet shown.
    virtual QDialog* dialog(QPrinter& printer, QWidget* parent) = 0;
};

// The module's one entry point: a new TabroPrinting for its caller to own.
extern "C" {
using TabroPrintingFn = TabroPrinting* (*)();
}
inline constexpr const char* kTabroPrintingSymbol = "tabroPrintModule";
inline constexpr const char* kTabroPrintingModule = "tabro_print";

// The module, loaded on first use and kept for the run; none, with one warning, when it cannot
// be loaded.
TabroPrinting* tabroPrinting();

// For tests: the folder the module is looked for in from now on (empty: the default), loaded
// afresh on the next use.
void tabroSetPrintingFolder(const QString& folder);
