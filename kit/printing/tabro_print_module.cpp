// The printing module: the printer, the system's print dialog and a page laid out on it, the
// only code of the program that needs Qt Print Support.
#include "native/tabro_printing.h"

#include <QAbstractTextDocumentLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>

#include <type_traits>

namespace {
class PrinterJob : public TabroPrintJob {
public:
    QPrinter& printer() override { return _printer; }
    QPagedPaintDevice& page() override { return _printer; }

    bool print(const QString& html) override {
        if (!_printer.isValid())
            return false;
        QTextDocument page;
        page.documentLayout()->setPaintDevice(&_printer);
        page.setHtml(html);
        page.setDocumentMargin(0);
        page.setPageSize(_printer.pageLayout().paintRectPixels(_printer.resolution()).size());
        page.print(&_printer);
        return _printer.printerState() != QPrinter::Error && _printer.printerState() != QPrinter::Aborted;
    }

private:
    QPrinter _printer{QPrinter::ScreenResolution};
};

class SystemPrinting : public TabroPrinting {
public:
    std::unique_ptr<TabroPrintJob> job() override { return std::make_unique<PrinterJob>(); }
    QDialog* dialog(QPrinter& printer, QWidget* parent) override { return new QPrintDialog(&printer, parent); }
};
} // namespace

extern "C" Q_DECL_EXPORT TabroPrinting* tabroPrintModule() {
    return new SystemPrinting;
}

static_assert(std::is_same_v<decltype(&tabroPrintModule), TabroPrintingFn>);
