// The floor of this toolkit: a Qt Widgets program that opens one empty window and leaves
// after its first frame, measured the same way as the real program.
#include "first_frame.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("minimal"));
    window.resize(1280, 720);
    window.winId();
    QuitAfterFirstFrame filter;
    window.windowHandle()->installEventFilter(&filter);
    window.show();
    return app.exec();
}
