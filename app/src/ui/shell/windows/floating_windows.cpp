/*
 * Opens a window as a dialog route and waits until it is gone. openWindow builds the frame, lets
 * the spec's page fill it, then awaits routeEnded, which turns the route's closed signal into an
 * awaitable bool. WindowFit stands apart from both: it is a scroll area that a page can wrap its
 * content in.
 */
#include "ui/shell/windows/floating_windows.h"

#include "i18n/tabro_strings.h"
#include "ui/common/page_loading.h"
#include "widgets/overlay.h"

#include <QApplication>
#include <QScrollArea>
#include <QVBoxLayout>

QCoro::Task<void> openWindow(QWidget* context, WindowSpec wanted) {
    TabroRoute::Params params;
    params.kind = TabroRoute::Kind::dialog;
    params.maxWidth = context && context->window() ? context->window()->width() : 0;
    params.barrier = QColor(0x15, 0x17, 0x1C, 0x73);
    params.barrierLabel = TabroStrings::of(context).close();
    // wanted is a parameter of this coroutine, so it lives in its frame through the wait below and
    // the builder may hold it by reference.
    TabroRoute* route = TabroRoute::open(context, params, [&wanted](TabroRoute* opened) {
        auto* window = new TabroControl;
        window->setObjectName(QStringLiteral("window-") + wanted.kind);
        window->setProperty("windowKind", wanted.kind);
        window->setProperty("windowTitle", wanted.title);
        window->setAutoFillBackground(true);
        if (opened->context())
            window->setMinimumSize(opened->context()->window()->size() - QSize(48, 48));
        auto* layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        if (wanted.page)
            layout->addWidget(wanted.page(window));
        return window;
    });
    auto closedCall = routeEnded(route);
    co_await std::move(closedCall);
}

QCoro::Task<bool> routeEnded(TabroRoute* route) {
    const PageCompleter<bool> ended;
    QObject::connect(route, &TabroRoute::closed, route, [ended](const QVariant& value, bool picked) {
        const bool closedWithTrue = picked && value.toBool();
        // Queued on qApp rather than on the route: the awaiting code resumes after the signal has
        // been handled, even if the route is deleted meanwhile.
        QMetaObject::invokeMethod(
            qApp, [ended, closedWithTrue] { ended.complete(closedWithTrue); }, Qt::QueuedConnection);
    });
    const std::optional<bool> closedWithTrue = co_await ended;
    co_return closedWithTrue.value_or(false);
}

WindowFit::WindowFit(QWidget* content, int padding, QWidget* parent) : TabroControl(parent) {
    setObjectName(QStringLiteral("windowFit"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _scroll = new QScrollArea(this);
    _scroll->setWidgetResizable(true);
    _scroll->setFrameShape(QFrame::NoFrame);
    _scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto* holder = new QWidget;
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(padding, padding, padding, padding);
    column->addWidget(content);
    // The stretch keeps content shorter than the window at its top.
    column->addStretch(1);
    _scroll->setWidget(holder);
    layout->addWidget(_scroll);
}
