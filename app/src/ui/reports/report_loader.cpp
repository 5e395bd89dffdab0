/*
 * Runs the reading of a report and shows a placeholder until its content is there. A change of the
 * shared filter or the retry button calls reload(), which starts load(): it clears the old
 * content, reads through fetchAny(), hands the answer to show() and lets apply() set the
 * placeholder. _loaded and _error hold the outcome, and changed() is sent whenever apply() has
 * run.
 */
#include "ui/reports/report_loader.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "ui/common/bound_texts.h"
#include "ui/common/error_message.h"
#include "widgets/components.h"
#include "widgets/tabro_spinner.h"

#include <QHBoxLayout>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {
// load() and followLoad() must use the same key, or the ticket would follow a different call.
const QString kLoad = QStringLiteral("report");
}

// Construction starts no read; the first comes with load(), reload() or a change of the filter.
ReportLoader::ReportLoader(QWidget* screen, BusinessController& controller)
    : QObject(screen), _screen(screen), _filter(reportFilterOf(controller)),
      _calls(new TabroScreenCalls(this)), _placeholder(new ReportWaiting([this] { reload(); })) {
    connect(&_filter, &ReportFilterNotifier::changed, this, &ReportLoader::reload);
}

// The placeholder is the screen's to place; one never placed goes with the loader.
ReportLoader::~ReportLoader() {
    // A placeholder that was given a parent is deleted by that parent, as usual in Qt; deleting it
    // here is only for one without.
    if (_placeholder && !_placeholder->parent())
        delete _placeholder;
}

void ReportLoader::reload() {
    spawn(load());
}

QCoro::Task<void> ReportLoader::load() {
    // Gone or overtaken: nothing of this load is shown (the step ends it).
    return _calls->runAwaited(kLoad, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // The former content and outcome go before the read starts, so figures of the old filter
        // are not seen beside the new one.
        forget();
        _loaded = false;
        _error.reset();
        apply();
        std::any answer;
        std::exception_ptr failure;
        try {
            auto fetchCall = fetchAny(_filter.value());
            answer = co_await ticket.step(fetchCall);
        } catch (const TabroFlowEnded&) {
            // An ended load must not be shown as a failure: the outcome fields may already belong
            // to a newer load.
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure)
            _error = errorMessage(failure, Strings::of(_screen));
        else {
            // The content is filled before _loaded is set and apply() hides the placeholder, so
            // listeners of changed() find it complete.
            show(std::move(answer));
            _loaded = true;
        }
        apply();
    });
}

TabroCallTicket ReportLoader::followLoad() const {
    return _calls->follow(kLoad);
}

// Called twice in a load that runs to its end: first with neither outcome, which shows the
// spinner, then with the result. After a failure _loaded is still false, so the placeholder stays
// visible with the message.
void ReportLoader::apply() {
    if (_error)
        _placeholder->showFailure(*_error);
    else if (!_loaded)
        _placeholder->showLoading();
    _placeholder->setVisible(!_loaded);
    Q_EMIT changed();
}

ReportWaiting::ReportWaiting(std::function<void()> onRetry, QWidget* parent)
    : TabroControl(parent), _onRetry(std::move(onRetry)) {
    setObjectName(QStringLiteral("reportWaiting"));
    _stack = new QStackedLayout(this);
    auto* spinnerBlock = new QWidget;
    auto* spinnerRow = new QHBoxLayout(spinnerBlock);
    spinnerRow->setContentsMargins(40, 40, 40, 40);
    auto* spinner = new TabroSpinner(36);
    spinner->setObjectName(QStringLiteral("reportLoading"));
    spinnerRow->addWidget(spinner, 0, Qt::AlignCenter);
    // The spinner is added first and the failure second; showLoading() and showFailure() rely on
    // these positions, 0 and 1.
    _stack->addWidget(spinnerBlock);

    _failure = new QWidget;
    _failureColumn = new QVBoxLayout(_failure);
    _failureColumn->setContentsMargins(0, 0, 0, 0);
    _failureColumn->setSpacing(10);
    // Made with a text, so that it has the line the failure's words go in; shown with the failure.
    _notice = new TabroNotice({.tone = TabroStatus::problem,
                               .title = Strings::of(this).reports().reportFailed(),
                               .text = QStringLiteral(" "),
                               .key = QStringLiteral("reportError")});
    boundTexts(this).bind(_notice, [this](const Strings& s) { _notice->setTexts(s.reports().reportFailed(), _failureText); });
    _failureColumn->addWidget(_notice);
    auto* retry = new TabroButton({.action =
                                  [this] {
                                      // Calling an empty std::function would throw, hence the
                                      // check.
                                      if (_onRetry)
                                          _onRetry();
                                  },
                              .glyph = TabroIcon::named(u"refresh"),
                              .kind = TabroButtonKind::secondary,
                              .key = QStringLiteral("reportRetry")});
    auto* retryRow = new QHBoxLayout;
    retryRow->addWidget(boundTexts(this).text(retry, &TabroStrings::retry));
    retryRow->addStretch(1);
    _failureColumn->addLayout(retryRow);
    _stack->addWidget(_failure);
}

void ReportWaiting::showLoading() {
    _stack->setCurrentIndex(0);
}

void ReportWaiting::showFailure(const QString& text) {
    // The text is kept because the binding made in the constructor reads it again when the
    // language changes.
    _failureText = text;
    _notice->setTexts(Strings::of(this).reports().reportFailed(), _failureText);
    _stack->setCurrentIndex(1);
}


#include "moc_report_loader.cpp"
