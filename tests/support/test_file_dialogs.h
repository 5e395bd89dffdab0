#pragma once
// File dialogs for tests: each answer is given in advance ("the next file is ..."), every
// request is kept for the test to read back, and nothing modal ever shows. A dialog that no
// answer was given for is cancelled.

#include "native/tabro_file_dialogs.h"

#include <QList>
#include <QPointer>
#include <QPrinter>
#include <QWidget>

class TestFileDialogs : public TabroFileDialogs {
public:
    enum class Kind { save, open, print };
    struct Asked {
        Kind kind;
        TabroFileRequest request;
        QPointer<QWidget> parent;
    };

    void setNextFileName(const QString& path) { _answers.append(path); }
    void cancelNext() { _answers.append(std::nullopt); }
    // The next print dialog prints into this PDF file; or is closed.
    void printNextTo(const QString& pdfPath) { _prints.append(pdfPath); }
    void closeNextPrint() { _prints.append(std::nullopt); }
    const QList<Asked>& asked() const { return _asked; }
    int unanswered() const { return _unanswered; }

    QCoro::Task<std::optional<QString>> saveAs(QWidget* parent, TabroFileRequest request) override {
        return answer(Kind::save, parent, std::move(request));
    }
    QCoro::Task<std::optional<QString>> open(QWidget* parent, TabroFileRequest request) override {
        return answer(Kind::open, parent, std::move(request));
    }
    QCoro::Task<bool> print(QWidget* parent, QPrinter& printer) override {
        _asked.append({Kind::print, {}, parent});
        std::optional<QString> given;
        if (_prints.isEmpty())
            ++_unanswered;
        else
            given = _prints.takeFirst();
        if (given) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(*given);
        }
        co_return given.has_value();
    }

private:
    QCoro::Task<std::optional<QString>> answer(Kind kind, QWidget* parent, TabroFileRequest request) {
        _asked.append({kind, std::move(request), parent});
        std::optional<QString> given;
        if (_answers.isEmpty())
            ++_unanswered;
        else
            given = _answers.takeFirst();
        co_return given;
    }

    QList<std::optional<QString>> _answers;
    QList<std::optional<QString>> _prints;
    QList<Asked> _asked;
    int _unanswered = 0;
};
