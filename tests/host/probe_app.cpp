// A stand-in app library for the host's tests: writes what the host handed it (the
// arguments and the main window's title and sizes) to $TABRO_PROBE_OUT once the window
// is on screen, then quits.
#include "native/tabro_host.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace {
QJsonArray sizeOf(QSize size) {
    return QJsonArray{size.width(), size.height()};
}

// Counts the paints a widget receives.
class PaintCount : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

extern "C" Q_DECL_EXPORT int tabroAppAbi() {
    return kTabroAppAbi;
}

extern "C" Q_DECL_EXPORT bool tabroAppStart(TabroHost* host, QString* error) {
    if (qEnvironmentVariableIsSet("TABRO_PROBE_FAIL")) {
        *error = QStringLiteral("probe asked to fail");
        return false;
    }
    auto* root = new QWidget;
    root->setObjectName(QStringLiteral("probeRoot"));
    host->setRoot(root);
    // Content laid out and shown with the window, as the app's root view is.
    auto* column = new QVBoxLayout(root);
    auto* paintCount = new PaintCount;
    paintCount->setParent(root);
    for (const char* text : {"first", "second"})
        column->addWidget(new QLabel(QString::fromLatin1(text)));
    root->installEventFilter(paintCount);
    // The window stays hidden until the app says its root view is built; the app says so from
    // a queued call, the way a finished start resumes.
    QTimer::singleShot(50, root, [host, root] {
        QMetaObject::invokeMethod(
            root,
            [host, root] {
                root->setProperty("visibleEarly", host->mainWindow()->isVisible());
                host->showWindow();
            },
            Qt::QueuedConnection);
    });
    const QStringList arguments = host->arguments();
    auto* poll = new QTimer(root);
    QObject::connect(poll, &QTimer::timeout, root, [host, arguments, root, paintCount] {
        QWidget* window = host->mainWindow();
        if (!window->isVisible() || !window->windowHandle() || !window->windowHandle()->isExposed())
            return;
        QJsonObject out{
            {"arguments", QJsonArray::fromStringList(arguments)},
            {"title", window->windowTitle()},
            {"size", sizeOf(window->size())},
            {"minimumSize", sizeOf(window->minimumSize())},
            {"position", QJsonArray{window->pos().x(), window->pos().y()}},
            {"rootFills", root->size() == window->size()},
            {"hiddenUntilShown", !root->property("visibleEarly").toBool()},
            {"rootPaints", paintCount->paints},
        };
        QFile file(qEnvironmentVariable("TABRO_PROBE_OUT"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(out).toJson());
        file.close();
        QApplication::quit();
    });
    poll->start(10);
    return true;
}
