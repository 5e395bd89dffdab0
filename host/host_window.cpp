#include "host_window.h"

#include <QEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

HostWindow::HostWindow() {
    setObjectName(QStringLiteral("mainWindow"));
    setWindowTitle(title());
    setMinimumSize(kMinimumSize);
    resize(kSize);
    move(kOrigin);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
}

void HostWindow::setRoot(QWidget* root) {
    if (_root == root)
        return;
    if (_root)
        _root->deleteLater();
    _root = root;
    if (_root) {
        layout()->addWidget(_root);
        _root->setFocus();
    }
}

void HostWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (QWindow* window = windowHandle(); window && !_framed)
        window->installEventFilter(this);
}

bool HostWindow::eventFilter(QObject* watched, QEvent* event) {
    // The widget tree paints synchronously while the expose event is handled, so the
    // turn of the event loop after the first expose is the first frame on screen.
    if (!_framed && event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed()) {
        _framed = true;
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &HostWindow::firstFrame);
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_host_window.cpp"
