/*
 * Runs the life shared by the app's screens: it refreshes them on state and call changes, tells
 * them once of their first show, and reports a width class only when it changes. The body is a
 * stack of pages made on first use, and _bodyState records which one is up. loadBody() reads that
 * state to choose between a visible load and a quiet one, then runs the screen's fetchBody() as a
 * keyed flow.
 */
#include "ui/app_screen.h"

#include "async/spawn.h"
#include "state/common/business_controller.h"
#include "ui/common/form_helpers.h"
#include "ui/common/guard.h"
#include "ui/common/load_failed.h"
#include "ui/common/stack_page.h"
#include "widgets/kit_widget.h"
#include "widgets/tabro_spinner.h"

#include <QLabel>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace {
const QString kBodyLoad = QStringLiteral("pageBody");
} // namespace

// Each limit belongs to the class above it: 599.5 is narrow, 600 medium, 900 wide.
WidthClass widthClassOf(double width) {
    if (width < kMediumWidthFrom)
        return WidthClass::narrow;
    return width < kWideWidthFrom ? WidthClass::medium : WidthClass::wide;
}

AppScreen::AppScreen(BusinessController& controller, QWidget* parent)
    // No class yet: the first resize, the screen's placing, always tells one.
    : TabroControl(parent), _controller(controller), _widthClass(static_cast<WidthClass>(-1)) {
    connect(&_controller, &BusinessController::changed, this, [this] { apply(); });
    connect(&_calls, &TabroScreenCalls::changed, this, [this] { apply(); });
    connect(&_calls, &TabroScreenCalls::flowFailed, this, [this](const QString& key) { showFailure(key); });
}

void AppScreen::showFailure(const QString& key) {
    showPageFailure(this, _calls.failure(key));
}

WidthClass AppScreen::widthClass() const {
    // Larger text makes a page count as narrower: 1000 pixels at a scale of 2 are judged as 500,
    // so narrow.
    return widthClassOf(width() / tabroTextScale(this));
}

WidthClass AppScreen::widthClassFor(const QWidget* widget) {
    // A part of a section page that is no screen of its own is judged on that page, not on the
    // home screen around it, which spans the window.
    return widthClassOf(pageWidthOf(widget) / tabroTextScale(widget));
}

void AppScreen::showEvent(QShowEvent* event) {
    TabroControl::showEvent(event);
    if (!std::exchange(_firstShown, true))
        firstShow();
}

void AppScreen::resizeEvent(QResizeEvent* event) {
    TabroControl::resizeEvent(event);
    const WidthClass now = widthClass();
    if (now == _widthClass)
        return;
    // Stored before the hook runs, so a resize caused inside widthChanged() is compared with the
    // new class.
    _widthClass = now;
    widthChanged(now);
}

// The key names the loading view on the first call only; later calls return the body already made.
QWidget* AppScreen::pageBody(const QString& loadingKey) {
    if (_body)
        return _body;
    _body = new QStackedWidget(this);
    _body->setObjectName(QStringLiteral("pageBody"));
    _loading = new QWidget(_body);
    _loading->setObjectName(loadingKey.isEmpty() ? QStringLiteral("bodyLoading") : loadingKey);
    auto* column = new QVBoxLayout(_loading);
    column->addSpacing(24);
    column->addWidget(new TabroSpinner(28, _loading), 0, Qt::AlignHCenter);
    column->addStretch(1);
    _body->addWidget(_loading);
    _empty = tabroPlainLabel(QString(), 14, 400, theme().neutrals.muted, QStringLiteral("bodyEmpty"));
    _empty->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    _body->addWidget(_empty);
    return _body;
}

void AppScreen::_putInBody(QWidget* view, BodyState state) {
    pageBody();
    _body->setCurrentWidget(view);
    _bodyState = state;
}

void AppScreen::showLoading() {
    pageBody();
    _putInBody(_loading, BodyState::loading);
}

void AppScreen::showEmpty(const QString& text) {
    pageBody();
    _empty->setText(text);
    tabroStyleLabel(_empty, 14, 400, theme().neutrals.muted);
    _putInBody(_empty, BodyState::empty);
}

void AppScreen::showFailed(std::exception_ptr failure) {
    pageBody();
    // The retry starts loadBody() again. As the state is then failed, that load is not quiet and
    // the spinner shows.
    replaceStackPage(_body, _failed, new LoadFailed(std::move(failure), [this] { spawn(loadBody(), QStringLiteral("page body")); }));
    _bodyState = BodyState::failed;
}

void AppScreen::showRows(QWidget* rows) {
    pageBody();
    // Rows already in the stack are only brought forward; replacing them would drop the very
    // widget being shown.
    if (rows == _rows)
        _body->setCurrentWidget(rows);
    else
        replaceStackPage(_body, _rows, rows);
    _bodyState = BodyState::shown;
}

QCoro::Task<void> AppScreen::fetchBody(TabroCallTicket& ticket) {
    Q_UNUSED(ticket);
    co_return;
}

bool AppScreen::loadingBody() const {
    return _calls.busy(kBodyLoad);
}

// quiet is fixed before the flow starts, because the state can change while fetchBody() runs.
QCoro::Task<void> AppScreen::loadBody() {
    // Rows on show stay while their reload runs; only a page with nothing to show waits visibly.
    const bool quiet = _bodyState == BodyState::shown || _bodyState == BodyState::empty;
    if (!quiet)
        showLoading();
    return _calls.runAwaited(kBodyLoad, [this, quiet](TabroCallTicket& ticket) -> QCoro::Task<void> {
        try {
            auto fetchCall = fetchBody(ticket);
            co_await ticket.step(fetchCall);
        } catch (const TabroFlowEnded&) {
            // A flow that was ended is passed on as it is, so it never puts up the failed view.
            throw;
        } catch (...) {
            // A quiet reload's failure leaves the rows and shows in the page frame.
            if (quiet)
                throw;
            showFailed(std::current_exception());
        }
    });
}

#include "moc_app_screen.cpp"
