/*
 * Puts ready-made controls into one floating window and waits until it closes. The fixed-title
 * overload wraps its text in a function and hands over to the other one. That one defines a page
 * builder, passes it to openWindow together with the title, and awaits the window through a watch
 * on the context.
 */
#include "ui/finance/list_dialog.h"

#include "async/owner_watch.h"
#include "i18n/tabro_strings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/form_helpers.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/windows/window_area.h"
#include "widgets/overlay.h"
#include "widgets/screen_parts.h"

#include <QVBoxLayout>

QCoro::Task<void> listDialog(QWidget* context, QList<QWidget*> controls, QString key, QString title) {
    return listDialog(context, std::move(controls), std::move(key), [title](const Strings&) { return title; });
}

QCoro::Task<void> listDialog(QWidget* context, QList<QWidget*> controls, QString key,
                             std::function<QString(const Strings&)> title) {
    // The context can be destroyed while the window is open, so the wait below goes through this
    // watch.
    const TabroOwnerWatch<QWidget> watched(context);
    // A window of the area has its own frame with the title and a close button; only the page
    // that stands in for it without an area brings a bar of its own.
    const bool framed = WindowArea::of(context) != nullptr;
    // Captures copies, since the window calls the builder. The controls become children of the
    // page through its layout; a second run would pull the same widgets out of the first page.
    const auto page = [controls, key, title, framed](QWidget* window) -> QWidget* {
        auto* page = new QWidget(window);
        page->setObjectName(key);
        auto* column = new QVBoxLayout(page);
        column->setContentsMargins(0, 0, 0, 0);
        if (!framed) {
            // The route is looked up at the click, when the page already stands in its window.
            auto* close = new TabroRoundButton(
                TabroRoundButton::Glyph::close, TabroStrings::of(window).close(),
                [page] {
                    if (TabroRoute* route = TabroRoute::of(page))
                        route->dismiss();
                },
                false, page);
            close->setObjectName(QStringLiteral("closeWindow"));
            auto* bar = new TitledBar(QString(), {close}, nullptr, {}, page);
            boundTexts(page).text(bar->title(), title);
            column->addWidget(bar);
        }
        auto* lines = new QWidget;
        auto* list = new QVBoxLayout(lines);
        list->setContentsMargins(0, 0, 0, 0);
        list->setSpacing(8);
        for (QWidget* control : controls)
            list->addWidget(control);
        // Stretch 1 gives the lines the height left under the bar.
        column->addWidget(new WindowFit(lines, 16, page), 1);
        return page;
    };
    auto windowCall = openWindow(context, WindowSpec{.kind = QStringLiteral("LINES"),
                                                     .title = title(Strings::of(context)),
                                                     .liveTitle = [title](const QWidget* at) -> std::optional<QString> {
                                                         return title(Strings::of(at));
                                                     },
                                                     .page = page});
    co_await watched.step(windowCall);
}
