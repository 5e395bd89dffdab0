#pragma once
// Everything logged while it lives, for tests that check what reached the log.

#include <QString>
#include <QtGlobal>

class LogCapture {
public:
    LogCapture() {
        _text().clear();
        _previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext&, const QString& message) { _text() += message + u'\n'; });
    }
    ~LogCapture() { qInstallMessageHandler(_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    QString text() const { return _text(); }
    // How many logged lines hold part.
    int lines(const QString& part) const { return int(_text().split(u'\n').filter(part).size()); }

private:
    static QString& _text() {
        static QString text;
        return text;
    }
    QtMessageHandler _previous;
};
