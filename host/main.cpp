// ovelka_business: opens the main window, loads the app library from data/ beside the
// program and runs the event loop. All behaviour lives in the app library.
#include "app_loader.h"
#include "host_window.h"
#include "native_services.h"
#include "native/tabro_heap.h"

#include <QApplication>
#include <QDir>
#include <QWindow>

#include <cstdio>
#include <cstdlib>

#ifdef Q_OS_WIN
#include "win32_host.h"

#include <QAbstractNativeEventFilter>

#include <windows.h>
#endif

namespace {

QtMessageHandler gPreviousHandler = nullptr;

void fail(const QString& reason) {
    std::fprintf(stderr, "ovelka_business: %s\n", reason.toUtf8().constData());
    std::fflush(stderr);
}

// While the window is being made, a fatal toolkit message (no display, no platform
// plug-in) ends the program with code 1 and one line instead of an abort.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg) {
        fail(QStringLiteral("the main window cannot be created: %1").arg(message.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    if (gPreviousHandler)
        gPreviousHandler(type, context, message);
}

QStringList commandLine(int argc, char** argv) {
    QStringList out;
#ifdef Q_OS_WIN
    Q_UNUSED(argc);
    Q_UNUSED(argv);
    for (const std::string& argument : win32host::commandLineArguments())
        out << QString::fromStdString(argument);
#else
    for (int i = 1; i < argc; ++i)
        out << QString::fromLocal8Bit(argv[i]);
#endif
    return out;
}

#ifdef Q_OS_WIN
class TitleBarFollower : public QAbstractNativeEventFilter {
public:
    explicit TitleBarFollower(QWidget* window) : _window(window) {}
    bool nativeEventFilter(const QByteArray&, void* message, qintptr*) override {
        const MSG* msg = static_cast<const MSG*>(message);
        if (win32host::isThemeChange(msg->message, static_cast<long long>(msg->lParam)))
            win32host::applyTitleBarTheme(reinterpret_cast<void*>(_window->winId()));
        return false;
    }

private:
    QWidget* _window;
};
#endif

} // namespace

int main(int argc, char** argv) {
    tabroUseOneHeap();
#ifdef Q_OS_WIN
    win32host::attachDebugConsole();
    win32host::startCom();
    win32host::holdInstanceMutex();
#endif
    // Taken before the toolkit removes the options it understands.
    const QStringList arguments = commandLine(argc, argv);

    gPreviousHandler = qInstallMessageHandler(startupMessageHandler);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ovelka_business"));
    QApplication::setOrganizationName(QStringLiteral("Ovelka"));
    QApplication::setApplicationDisplayName(HostWindow::title());
    QApplication::setApplicationVersion(QStringLiteral("1.0.1+18"));

    HostWindow window;
    window.winId();
    if (!window.windowHandle()) {
        fail(QStringLiteral("the main window cannot be created"));
        return 1;
    }
    qInstallMessageHandler(gPreviousHandler);

#ifdef Q_OS_WIN
    win32host::applyTitleBarTheme(reinterpret_cast<void*>(window.winId()));
    TitleBarFollower follower(&window);
    application.installNativeEventFilter(&follower);
#endif

    QString error;
    const QString dataDir = QDir(QApplication::applicationDirPath()).filePath(QStringLiteral("data"));
    const auto app = AppLibrary::load(dataDir, &error);
    HostServices services(&window, arguments, dataDir);
    if (!app || !app->start(&services, &error)) {
        fail(error);
        return 1;
    }

    if (qEnvironmentVariableIsSet("OVELKA_EXIT_AFTER_FIRST_FRAME")) {
        // Start-up measurement: leave as soon as the first frame is on screen.
        QObject::connect(&window, &HostWindow::firstFrame, &application, &QApplication::quit, Qt::QueuedConnection);
    }
    const int code = application.exec();
#ifdef Q_OS_WIN
    win32host::endCom();
#endif
    return code;
}
