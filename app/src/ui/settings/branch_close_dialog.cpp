/*
 * Closes, reopens or renames a branch from one dialog class and carries the request to its end
 * whether or not the dialog is still there. The dialog builds its widgets once, then redraws them
 * from its state in apply(); _send() creates the request and hands it to runBranchRequest. Dialog,
 * request and opener share one BranchDialogEnd, through which the result travels. The opener has
 * to await branchDialogOutcome with the same object it gave to show(), because a result that
 * arrives after the dialog has closed is found only there.
 */
#include "ui/settings/branch_close_dialog.h"

#include "api/api_exception.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "format/tabro_format.h"
#include "i18n/common/strings.h"
#include "i18n/settings/branches_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/settings/branch_status_api.h"
#include "ui/common/bound_texts.h"
#include "ui/common/branch_time.h"
#include "ui/common/theme_inks.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QCoro/QCoroSignal>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kDialogWidth = 560;

// The request runs on when the dialog is closed by its frame: it holds no widget itself, and what
// it does to the dialog after the wait goes through settle, which checks that the dialog is there.
QCoro::Task<void> carryRequest(std::shared_ptr<BranchDialogEnd> end, QCoro::Task<void> request,
                               std::function<void(std::exception_ptr)> settle) {
    // Stays null after a success and also after OperationRecorded, so settle has to look at
    // end->recorded before it reads null as success.
    std::exception_ptr failure;
    try {
        co_await std::move(request);
    } catch (const OperationRecorded& recorded) {
        // Booked before under this name: the opener says so once the dialog is gone.
        end->recorded = recorded;
    } catch (...) {
        failure = std::current_exception();
    }
    // Cleared before the signal goes out: an opener that looks at running later must not start
    // waiting for a settled() that has already been emitted.
    end->running = false;
    // Runs ahead of settled() because it is what stores end->outcome, and the opener woken by the
    // signal reads the outcome straight away.
    settle(failure);
    Q_EMIT end->settled();
}

} // namespace

// Takes the result by one of two ways. A valid value popped from the route is a success and is
// returned as it is. An invalid or absent one means the dialog was left without a result, so the
// answer comes from end, after a wait if the request is still running. Example: a rename is sent,
// the frame is closed, the request then succeeds; the route gave nothing, but the new name is
// returned from end->outcome.
QCoro::Task<std::optional<QVariant>> branchDialogOutcome(TabroRoute* route,
                                                         std::shared_ptr<BranchDialogEnd> end) {
    auto closedCall = TabroRoute::result(route);
    const std::optional<QVariant> value = co_await std::move(closedCall);
    if (value && value->isValid())
        co_return value;
    // Closed by its frame under a request: what the request did still counts.
    if (end->running) {
        // The shared pointer held by this coroutine keeps the signal's sender alive during the
        // wait, even when the dialog has been deleted.
        auto settledCall = qCoro(end.get(), &BranchDialogEnd::settled);
        co_await std::move(settledCall);
    }
    co_return end->outcome;
}

// Joins the request to the dialog without making either depend on the other's life: end is held by
// shared pointer, while dialog and route are QPointers that turn null when their objects go.
// success must be a valid QVariant, since branchDialogOutcome takes an invalid one for a dialog
// left without a result.
void runBranchRequest(std::shared_ptr<BranchDialogEnd> end, QPointer<QWidget> dialog,
                      QPointer<TabroRoute> route, QCoro::Task<void> request, QVariant success,
                      std::function<void(std::exception_ptr)> onFailure) {
    // Set before the spawn, because a request that finishes without suspending clears the flag
    // before spawn returns.
    end->running = true;
    auto settle = [end, dialog, route, success, onFailure](std::exception_ptr failure) {
        // Tested first, as failure is null here too. The route closes with an invalid value and
        // outcome stays empty, so the opener gets none and has to read recorded to tell this from
        // a cancel.
        if (end->recorded) {
            if (route && !route->isClosed())
                route->pop(QVariant());
        } else if (!failure) {
            // Stored before the route is looked at, so the success counts even when there is no
            // dialog left to close.
            end->outcome = success;
            if (route && !route->isClosed())
                route->pop(success);
        } else if (dialog && route && !route->isClosed()) {
            // A failure that comes after the dialog has closed is not passed on: outcome stays
            // empty and the opener gets none.
            onFailure(failure);
        }
    };
    spawn(carryRequest(std::move(end), std::move(request), std::move(settle)), u"branch dialog"_s);
}

// Builds only the parts the kind needs: _since exists for reopen alone, _field for close and
// rename. Other methods must therefore test these pointers or the kind before using them.
BranchStatusDialog::BranchStatusDialog(BusinessController& controller, Given given, TabroRoute* route,
                                       std::shared_ptr<BranchDialogEnd> end, QWidget* parent)
    : AppScreen(controller, parent), _given(std::move(given)), _route(route), _end(std::move(end)) {
    setObjectName(_key(u"Screen"_s));
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const auto muted = [this, content](const QString& name = {}) {
        QLabel* label = inkedLabel(content, {}, 14, QFont::Normal, LabelInk::muted, name);
        label->setWordWrap(true);
        return label;
    };
    if (_given.kind == BranchStatusKind::reopen) {
        _since = muted(u"branchClosedSince"_s);
        column->addWidget(_since);
        column->addSpacing(8);
    }
    BoundTexts& texts = boundTexts(this);
    using Text = QString (BranchesTexts::*)() const;
    // Picks one of three text getters by kind. The field's caption passes nullptr for reopen,
    // which is never picked because that block is skipped for reopen.
    const auto byKind = [kind = _given.kind](Text close, Text reopen, Text rename) {
        return kind == BranchStatusKind::close ? close : kind == BranchStatusKind::reopen ? reopen : rename;
    };
    column->addWidget(
        texts.text(muted(), byKind(&BranchesTexts::closeWhat, &BranchesTexts::reopenWhat, &BranchesTexts::renameWhat)));
    if (_given.kind == BranchStatusKind::close) {
        column->addSpacing(8);
        column->addWidget(texts.text(muted(), &BranchesTexts::closeKeeps));
    }
    if (_given.kind != BranchStatusKind::reopen) {
        column->addSpacing(16);
        column->addWidget(texts.text(inkedLabel(content, {}, 13, QFont::Medium, LabelInk::muted),
                                     byKind(&BranchesTexts::closeReason, nullptr, &BranchesTexts::renameField)));
        column->addSpacing(4);
        _field = new QLineEdit(content);
        const bool close = _given.kind == BranchStatusKind::close;
        _field->setObjectName(close ? u"closeBranchReason"_s : u"renameBranchName"_s);
        _field->setMaxLength(close ? 500 : 200);
        if (!close)
            _field->setText(_given.name);
        // Connected after the old name is filled in, so the filling itself does not trigger it.
        // Each later edit runs apply(), which asks missing() again and updates the confirm button.
        connect(_field, &QLineEdit::textChanged, this, [this] { apply(); });
        column->addWidget(_field);
    }
    // The refusal line sits 12 under the content.
    _refusal =
        inkedLabel(content, {}, 14, QFont::Normal, LabelInk::problem, u"branchStatusError"_s);
    _refusal->setWordWrap(true);
    _refusal->setContentsMargins(0, 12, 0, 0);
    column->addWidget(_refusal);

    _back = new TabroButton({.kind = TabroButtonKind::secondary, .key = _key(u"Back"_s)});
    _confirm = new TabroButton(
        {.kind = _given.kind == BranchStatusKind::close ? TabroButtonKind::danger : TabroButtonKind::main,
         .key = _key(u"Confirm"_s)});
    auto* footer = new TabroButtonRow({.buttons = {_back, _confirm}, .flexes = {1, 1}, .breakpoint = 440});
    // Set after the labels, the field and the buttons exist. apply() returns at once while _frame
    // is null, so it never touches a half-built dialog.
    _frame = new TabroDialogFrame({.content = content,
                                   .footer = footer,
                                   .onClose =
                                       // Usable while busy: the request runs on and reports.
                                   whileOwnerLives(this, [this] { _close(QVariant()); })},
                                  this);
    _frame->setObjectName(_key(u"Dialog"_s));
    texts.text(_frame->titleLabel(), [kind = _given.kind, name = _given.name](const Strings& s) {
        const BranchesTexts& b = s.branches();
        return kind == BranchStatusKind::close    ? b.closeTitle(name)
               : kind == BranchStatusKind::reopen ? b.reopenTitle(name)
                                                  : b.renameTitle(name);
    });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    // The first fill: the button labels, the closing date and the hidden refusal line all come
    // from apply(), not from the code above.
    retranslate();
}

TabroRoute* BranchStatusDialog::show(QWidget* context, BusinessController& controller, Given given,
                                     std::shared_ptr<BranchDialogEnd> end) {
    // The builder lambda keeps a pointer to the controller, so the controller has to outlive the
    // dialog.
    BusinessController* c = &controller;
    return showTabroDialog(
        context,
        [c, given = std::move(given), end](TabroRoute* route) -> QWidget* {
            return new BranchStatusDialog(*c, given, route, end);
        },
        kDialogWidth);
}

// Makes object names that differ by kind: the part "Confirm" gives closeBranchConfirm,
// reopenBranchConfirm or renameBranchConfirm.
QString BranchStatusDialog::_key(const QString& part) const {
    switch (_given.kind) {
    case BranchStatusKind::close:
        return u"closeBranch"_s + part;
    case BranchStatusKind::reopen:
        return u"reopenBranch"_s + part;
    case BranchStatusKind::rename:
        break;
    }
    return u"renameBranch"_s + part;
}

// Gives the whole sentence or nothing: a missing moment, a missing reason or a moment that cannot
// be read each yield none, and apply() then hides the line.
std::optional<QString> BranchStatusDialog::closedSinceText(const BranchesTexts& texts,
                                                           const std::optional<QString>& closedAt,
                                                           const std::optional<QString>& reason,
                                                           const std::optional<QString>& zone) {
    if (!closedAt || !reason)
        return std::nullopt;
    const std::optional<QDateTime> moment = branchTime(QVariant(*closedAt), zone);
    if (!moment)
        return std::nullopt;
    return texts.closedSince(TabroFormat::date(*moment), *reason);
}

// Compares trimmed text, as that is what _send() sends. For close, " ab " counts as 2 characters
// and is refused, while "abc" passes. For rename, " Main " over the name "Main" counts as
// unchanged. Reopen needs nothing, and since the kind is tested first, its null _field is never
// read.
std::optional<QString> BranchStatusDialog::missing() const {
    const BranchesTexts& b = Strings::of(this).branches();
    if (_given.kind == BranchStatusKind::close && _field->text().trimmed().size() < 3)
        return b.closeReasonMissing();
    if (_given.kind == BranchStatusKind::rename) {
        const QString typed = _field->text().trimmed();
        if (typed.isEmpty())
            return b.renameMissing();
        if (typed == _given.name)
            return b.renameSame();
    }
    return std::nullopt;
}

// Draws the whole dialog from _given, _busy, _errorText and the typed text. Code that changes any
// of these has to call it afterwards, or the screen keeps the old state.
void BranchStatusDialog::apply() {
    if (!_frame)
        return;
    const Strings& s = Strings::of(this);
    const BranchesTexts& b = s.branches();
    if (_since) {
        const std::optional<QString> since = closedSinceText(
            b, _given.closedAt, _given.closedReason, zoneOf(controller().branches(), _given.branchId));
        _since->setText(since.value_or(QString()));
        _since->setVisible(since.has_value());
    }
    if (_field)
        _field->setEnabled(!_busy);
    _refusal->setText(_errorText.value_or(QString()));
    _refusal->setVisible(_errorText.has_value());
    // An empty action while busy takes Back out of use; the frame's own close stays available.
    _back->setParams({.label = s.common().back(),
                      .action = _busy ? std::function<void()>() : [this] { _close(QVariant()); },
                      .kind = TabroButtonKind::secondary,
                      .key = _key(u"Back"_s)});
    QString label = b.reopenBranch();
    if (_given.kind == BranchStatusKind::close)
        label = b.closeBranch();
    else if (_given.kind == BranchStatusKind::rename)
        label = b.renameSave();
    const std::optional<QString> problem = missing();
    _confirm->setParams(
        {.label = label,
         .action = _busy ? std::function<void()>() : [this] { _send(); },
         .kind = _given.kind == BranchStatusKind::close ? TabroButtonKind::danger : TabroButtonKind::main,
         .missing = _busy ? std::nullopt : problem,
         .onMissing = _field ? std::function<void()>([this] { _field->setFocus(Qt::OtherFocusReason); })
                             : std::function<void()>(),
         .key = _key(u"Confirm"_s)});
}

// Checks busy and missing() itself, so a second call during a request, or a call with unfit input,
// sends nothing.
void BranchStatusDialog::_send() {
    if (_busy || missing())
        return;
    BusinessController& c = controller();
    const QString id = _given.branchId;
    QCoro::Task<void> request = [&]() -> QCoro::Task<void> {
        switch (_given.kind) {
        case BranchStatusKind::close:
            return BranchStatusApi::close(c, id, _field->text().trimmed());
        case BranchStatusKind::reopen:
            return BranchStatusApi::reopen(c, id);
        case BranchStatusKind::rename:
            break;
        }
        return BranchStatusApi::rename(c, id, _field->text().trimmed());
    }();
    // Reads the name now, so the opener gets exactly the text that was sent. Close and reopen have
    // nothing to tell but still need a valid value, hence true.
    const QVariant success =
        _given.kind == BranchStatusKind::rename ? QVariant(_field->text().trimmed()) : QVariant(true);
    _busy = true;
    _errorText.reset();
    apply();
    runBranchRequest(_end, QPointer<QWidget>(this), _route, std::move(request), success,
                     whileOwnerLives(this, [this](std::exception_ptr failure) {
                         // Only a failure brings the dialog back into use, with the typed text
                         // kept for another try. After a success or a recorded change the route
                         // closes, so _busy is left set.
                         _busy = false;
                         _errorText = errorMessage(failure, Strings::of(this));
                         apply();
                     }));
}

// The route may be gone or already closed, for instance by the frame, so it is popped only while
// it is open.
void BranchStatusDialog::_close(QVariant value) {
    if (_route && !_route->isClosed())
        _route->pop(value);
}

#include "moc_branch_close_dialog.cpp"
