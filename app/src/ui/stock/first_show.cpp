/*
 * Puts off a callback to a zero-delay timer, started at once for a visible page and from an event
 * filter at the first show event for a hidden one, and drops the callback if the page is hidden
 * when the timer fires.
 */
#include "ui/stock/first_show.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

class FirstShow : public QObject {
public:
    FirstShow(QWidget* page, std::function<void()> step) : QObject(page), _page(page), _step(std::move(step)) {
        page->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == _page && event->type() == QEvent::Show) {
            _page->removeEventFilter(this);
            // After the first frame, so what opens stands over a page that is drawn.
            QTimer::singleShot(0, _page, [page = _page, step = std::move(_step)] {
                if (page && page->isVisible())
                    step();
            });
            deleteLater();
        }
        return false;
    }

private:
    QPointer<QWidget> _page;
    std::function<void()> _step;
};

} // namespace

void afterFirstShow(QWidget* page, std::function<void()> step) {
    if (page->isVisible()) {
        QTimer::singleShot(0, page, [page, step = std::move(step)] {
            if (page->isVisible())
                step();
        });
        return;
    }
    // The page owns the filter, so one that is never shown takes it along when destroyed.
    new FirstShow(page, std::move(step));
}
