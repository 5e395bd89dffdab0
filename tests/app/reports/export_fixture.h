#pragma once
// Exports on 5 March 2025 into a real temporary folder through the file-dialog seam, on a shown
// screen whose messages the test reads back; the process-wide savers and printer are put back
// as they were afterwards.

#include "reports_fixture.h"
#include "test_file_dialogs.h"
#include "ui/common/message_area.h"
#include "ui/reports/pivot_export.h"

#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>

struct HooksBack {
    FileSaver csv = csvSaver();
    FileSaver excel = excelSaver();
    FileSaver page = pageSaver();
    PagePrinter printer = pagePrinter();
    ~HooksBack() {
        csvSaver() = csv;
        excelSaver() = excel;
        pageSaver() = page;
        pagePrinter() = printer;
    }
};

struct Export {
    std::unique_ptr<ControllerFixture> f = reportsFixture();
    TestFileDialogs dialogs;
    QTemporaryDir dir;
    std::unique_ptr<QWidget> screen = std::make_unique<QWidget>();
    HooksBack hooks;
    Export() {
        f->controller->setFileDialogs(&dialogs);
        screen->resize(800, 600);
        screen->show();
    }
    BusinessController& c() { return *f->controller; }
    QString path(const QString& name) const { return dir.filePath(name); }
    std::optional<QString> message() const {
        const auto& m = MessageArea::of(screen.get())->shown();
        return m ? std::optional<QString>(m->text) : std::nullopt;
    }
    bool error() const {
        const auto& m = MessageArea::of(screen.get())->shown();
        return m && m->tone == PageMessage::Tone::error;
    }
};

inline QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
