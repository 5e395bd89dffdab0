#include "ui/common/page_loading.h"

#include "ui/app_screen.h"
#include "ui/common/load_failed.h"
#include "widgets/tabro_spinner.h"

#include <QList>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// The views that exist, in the order they came: guard asks them in this order.
QList<PageLoading*>& shownViews() {
    static QList<PageLoading*> views;
    return views;
}

bool isPage(const QWidget* widget) {
    return qobject_cast<const AppScreen*>(widget) != nullptr;
}

QWidget* centredSpinner() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->addStretch(1);
    column->addWidget(new TabroSpinner(36, box), 0, Qt::AlignHCenter);
    column->addStretch(1);
    return box;
}
} // namespace

PageLoading::PageLoading(QWidget* owner, QWidget* loadingView, QWidget* parent)
    : TabroControl(parent), _owner(owner), _stack(new QStackedLayout(this)),
      _loadingView(loadingView ? loadingView : centredSpinner()) {
    setObjectName(QStringLiteral("pageLoading"));
    _stack->addWidget(_loadingView);
    shownViews().append(this);
}

PageLoading::~PageLoading() {
    shownViews().removeOne(this);
    // The waiting callers hear "none" from the event loop, once the page around this view is
    // wholly gone, never from inside its destruction.
    std::vector<Failed> failed = std::exchange(_failed, {});
    for (Failed& record : failed)
        QTimer::singleShot(0, qApp, record.cancel);
}

bool PageLoading::ownedBy(const QWidget* context) const {
    if (!_owner)
        return false;
    if (_owner == context)
        return true;
    // A page's own view; the page it stands in (a wizard's step, a tab) has failures of its own.
    if (isPage(_owner))
        return false;
    for (const QWidget* w = _owner->parentWidget(); w; w = w->parentWidget())
        if (isPage(w))
            return w == context;
    return false;
}

PageLoading* PageLoading::takingFailuresOf(const QWidget* context) {
    for (PageLoading* view : shownViews()) {
        // A view the page has put aside (its content is on show) takes no failures.
        const bool onShow =
            view->_owner &&
            (view->_owner->isAncestorOf(view) ? view->isVisibleTo(view->_owner) : !view->isHidden());
        if (onShow && view->ownedBy(context))
            return view;
    }
    return nullptr;
}

void PageLoading::add(std::exception_ptr failure, std::function<QCoro::Task<void>()> retry,
                      std::function<void()> cancel) {
    _failed.push_back(Failed{.id = ++_nextId, .retry = std::move(retry), .cancel = std::move(cancel)});
    setError(failure);
}

void PageLoading::remove(quint64 id) {
    std::erase_if(_failed, [id](const Failed& f) { return f.id == id; });
}

void PageLoading::setError(std::exception_ptr error) {
    _error = std::move(error);
    if (_failedView) {
        _stack->removeWidget(_failedView);
        tabroDropLater(_failedView);
        _failedView = nullptr;
    }
    if (_error) {
        _failedView = new LoadFailed(_error, [this] { retry(); });
        _stack->addWidget(_failedView);
        _stack->setCurrentWidget(_failedView);
    } else {
        _stack->setCurrentWidget(_loadingView);
    }
}

void PageLoading::retry() {
    _calls.run(QStringLiteral("retry"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        setError(nullptr);
        const std::vector<Failed> failed = _failed;
        for (const Failed& record : failed) {
            // Leaving the page gives up the rest (the step ends the flow).
            auto retryCall = record.retry();
            try {
                co_await ticket.step(retryCall);
            } catch (const TabroFlowEnded&) {
                throw;
            } catch (...) {
                // This one and the ones after it wait for the next retry.
                setError(std::current_exception());
                co_return;
            }
            remove(record.id);
        }
    });
}

#include "moc_page_loading.cpp"
