#pragma once
// Floating windows of the shell, in their least form: a window opens as a full page over the
// main window (as where there is no window area) and the call completes when it closes.

#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QJsonObject>
#include <QString>

#include <functional>

class QScrollArea;

struct WindowSpec {
    QString kind;
    // What the window shows, by reference: enough for its kind to build it again.
    QJsonObject refs{};
    QString title{};
    // The window's page, given the window.
    std::function<QWidget*(QWidget* window)> page{};
};

class TabroRoute;

// Completes once the page has closed, from the event loop, also when it goes with its window
// (awaiting the route's own result would then never resume): true when closed with true.
QCoro::Task<bool> routeEnded(TabroRoute* route);

// Opens the window; completes when it has closed.
QCoro::Task<void> openWindow(QWidget* context, WindowSpec wanted);

// A page's content fitted to the window: stretched to its width inside the padding, scrolling
// when taller than the window.
class WindowFit : public TabroControl {
    Q_OBJECT
public:
    explicit WindowFit(QWidget* content, int padding = 16, QWidget* parent = nullptr);
    QScrollArea* scroller() const { return _scroll; }

private:
    QScrollArea* _scroll;
};
