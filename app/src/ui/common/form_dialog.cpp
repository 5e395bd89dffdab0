#include "ui/common/form_dialog.h"

#include "api/caller_key.h"
#include "api/core_api.h"
#include "async/owner_watch.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "ui/common/busy_dismissal.h"
#include "ui/common/kept_notice.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/controls.h"
#include "widgets/discard_question.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {
constexpr int kContentWidth = 420;
constexpr int kFrameMargins = 48;

QCoro::Task<void> raise(std::exception_ptr failure) {
    std::rethrow_exception(failure);
    co_return;
}

// How the dialog ended, for formDialog to act on after closing.
struct FormDialogEnd {
    // An already recorded refusal, reported over the page.
    std::exception_ptr recorded;
    // A send went without a definite answer: the page's data may have changed.
    bool unanswered = false;
};

// The open dialog: its parts, the sending state and how it ended.
class FormDialogBody : public TabroControl {
public:
    FormDialogBody(TabroRoute* route, FormDialogParams params, std::shared_ptr<FormDialogEnd> end);

    void reapply();

protected:
    void restyle() override { reapply(); }
    void retranslate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void edit(const std::function<void()>& change);
    void press();
    void send();
    void resend(QList<KeptOperation> operations);
    // The outcome of a send: closes on success, else shows why and stays open.
    void sent(std::exception_ptr failure);

    QPointer<TabroRoute> _route;
    const QObject* _routeObject;
    FormDialogParams _params;
    QLabel* _formError;
    TabroDialogFrame* _frame;
    TabroButton* _cancel;
    TabroButton* _action;
    KeptNotice* _kept = nullptr;
    bool _sending = false;
    std::shared_ptr<FormDialogEnd> _end;
    TabroScreenCalls _calls;
};

FormDialogBody::FormDialogBody(TabroRoute* route, FormDialogParams params, std::shared_ptr<FormDialogEnd> end)
    : _route(route), _routeObject(route), _params(std::move(params)), _end(std::move(end)) {
    setObjectName(QStringLiteral("formDialog"));
    if (!_params.errors)
        _params.errors = std::make_shared<FormErrors>();
    if (_params.texts) {
        FormDialogTexts texts = _params.texts(Strings::of(route));
        _params.title = std::move(texts.title);
        _params.actionLabel = std::move(texts.actionLabel);
        _params.cancelLabel = std::move(texts.cancelLabel);
    }
    auto* content = new QWidget;
    // At most this wide, and narrower in a window with no room for it: the dialog takes what
    // the window leaves, and the fields follow.
    content->setMaximumWidth(kContentWidth);
    content->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    if (_params.kept) {
        _kept = new KeptNotice({.api = _params.kept->api,
                                .subject = _params.kept->subject,
                                .check = _params.refresh,
                                .resend = [this](QList<KeptOperation> operations) { resend(std::move(operations)); }});
        column->addWidget(_kept);
    }
    const FormEdit editor =
        whileOwnerLives(this, [this](const std::function<void()>& change) { edit(change); });
    if (_params.body)
        for (QWidget* control : _params.body(this, editor))
            column->addWidget(control);
    _formError = tabroMakeLabel(content, QString());
    _formError->setObjectName(QStringLiteral("formError"));
    column->addWidget(_formError);

    auto* footer = new QWidget;
    auto* actions = new QHBoxLayout(footer);
    actions->setContentsMargins(0, 0, 0, 0);
    actions->addStretch(1);
    _cancel = new TabroButton({.label = _params.cancelLabel.value_or(TabroStrings::of(route).cancel()),
                               .kind = TabroButtonKind::text,
                               .key = QStringLiteral("formCancel")},
                              footer);
    _action = new TabroButton({.label = _params.actionLabel, .key = _params.actionKey}, footer);
    actions->addWidget(_cancel);
    actions->addWidget(_action);

    _frame = new TabroDialogFrame({.title = _params.title,
                                        .content = content,
                                        .footer = footer,
                                        .onClose = whileOwnerLives(this,
                                                                   [this] {
                                                                       if (!_sending && _route)
                                                                           _route->pop(false);
                                                                   })},
                                       this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(_frame);
    route->installEventFilter(this);
    reapply();
}

// While a send runs, Escape and a press beside the dialog do nothing.
bool FormDialogBody::eventFilter(QObject* watched, QEvent* event) {
    if (holdsDismissal(_sending, _routeObject, watched, event))
        return true;
    return TabroControl::eventFilter(watched, event);
}

void FormDialogBody::retranslate() {
    // What was typed, the focus and the errors shown stay; the texts are the new language's.
    if (_params.texts) {
        FormDialogTexts texts = _params.texts(Strings::of(this));
        _frame->titleLabel()->setText(texts.title);
        _action->setLabel(texts.actionLabel);
        _params.cancelLabel = std::move(texts.cancelLabel);
    }
    _cancel->setLabel(_params.cancelLabel.value_or(TabroStrings::of(this).cancel()));
    reapply();
}

void FormDialogBody::reapply() {
    for (FormFieldError* line : findChildren<FormFieldError*>())
        line->apply();
    const std::optional<QString> unread = _params.errors->unread();
    _formError->setText(unread.value_or(QString()));
    _formError->setVisible(unread.has_value());
    tabroStyleLabel(_formError, 13, 400, theme().problem.foreground);
    if (_kept)
        _kept->setBusy(_sending);
    // Not while a send runs: its answer decides how the dialog ends.
    _cancel->setAction(_sending ? std::function<void()>() : std::function<void()>([this] {
        if (!_sending && _route)
            _route->pop(false);
    }));
    const bool ready = !_sending && (!_params.valid || _params.valid());
    TabroButtonParams action = _action->params();
    action.action = ready ? std::function<void()>([this] { press(); }) : std::function<void()>();
    _action->setParams(std::move(action));
}

void FormDialogBody::edit(const std::function<void()>& change) {
    _params.errors->clear();
    if (change)
        change();
    reapply();
}

void FormDialogBody::press() {
    if (_sending || !_route)
        return;
    if (!_params.submit) {
        _route->pop(true);
        return;
    }
    send();
}

void FormDialogBody::send() {
    _calls.run(QStringLiteral("send"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        // Kept for the send: the callables' own state lives while their tasks run, whatever
        // becomes of the dialog.
        const std::function<QCoro::Task<bool>(QWidget*)> confirm = _params.confirm;
        const std::function<QCoro::Task<void>()> submit = _params.submit;
        if (confirm) {
            auto confirmCall = confirm(this);
            const bool confirmed = co_await ticket.step(confirmCall);
            if (!confirmed || !_route || _route->isClosed())
                co_return;
        }
        _params.errors->clear();
        _sending = true;
        reapply();
        std::exception_ptr failure;
        auto submitCall = submit();
        try {
            co_await ticket.step(submitCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        sent(failure);
    });
}

// The unanswered writes go again as they were sent, each under its own key. The dialog then ends
// as after its own send, without the form's answer: the caller reads what the server holds.
void FormDialogBody::resend(QList<KeptOperation> operations) {
    if (_sending || operations.isEmpty())
        return;
    _calls.run(QStringLiteral("send"), [this, operations](TabroCallTicket& ticket) -> QCoro::Task<void> {
        _params.errors->clear();
        _sending = true;
        reapply();
        std::exception_ptr failure;
        auto resendCall = resendKept(_params.kept->api, operations);
        try {
            co_await ticket.step(resendCall);
        } catch (const TabroFlowEnded&) {
            throw;
        } catch (...) {
            failure = std::current_exception();
        }
        sent(failure);
    });
}

void FormDialogBody::sent(std::exception_ptr failure) {
    if (!_route || _route->isClosed())
        return;
    if (!failure) {
        _route->pop(true);
        return;
    }
    try {
        std::rethrow_exception(failure);
    } catch (const OperationRecorded&) {
        _end->recorded = failure;
        _sending = false;
        _route->pop(false);
        return;
    } catch (...) {
    }
    if (!definiteRefusal(failure)) {
        // What was typed went to the server: leaving the form does not ask about it, and the
        // page reads its data again once the form is left.
        _end->unanswered = true;
        tabroMarkEnteredDataSent(this);
    }
    _params.errors->refuse(failure, Strings::of(this));
    _sending = false;
    reapply();
    if (_kept)
        _kept->reread();
}
} // namespace

FormFieldError::FormFieldError(std::shared_ptr<FormErrors> errors, QString key, QWidget* parent)
    : TabroControl(parent), _errors(std::move(errors)), _key(std::move(key)) {
    setObjectName(QStringLiteral("fieldError.") + _key);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    _label = tabroMakeLabel(this, QString());
    layout->addWidget(_label);
    restyle();
    apply();
}

void FormFieldError::apply() {
    const std::optional<QString> message = _errors ? _errors->of(_key) : std::nullopt;
    _label->setText(message.value_or(QString()));
    setVisible(message.has_value());
}

void FormFieldError::restyle() {
    tabroStyleLabel(_label, 12, 400, theme().problem.foreground);
}

QCoro::Task<bool> formDialog(QWidget* context, FormDialogParams params) {
    const TabroOwnerWatch<QWidget> caller(context);
    const PageRefresh refresh = params.refresh;
    const auto end = std::make_shared<FormDialogEnd>();
    TabroRoute* route = showTabroDialog(
        context,
        [&params, end](TabroRoute* opened) { return new FormDialogBody(opened, std::move(params), end); },
        kContentWidth + kFrameMargins);
    auto endedCall = routeEnded(route);
    const bool sent = co_await caller.step(endedCall);
    if (const std::exception_ptr recorded = end->recorded; recorded && caller && caller->isVisible()) {
        auto shownCall = guard(
            caller, [recorded] { return raise(recorded); }, refresh);
        co_await caller.step(shownCall);
        co_return false;
    }
    if (!sent && end->unanswered && refresh) {
        auto refreshCall = refresh();
        co_await caller.step(refreshCall);
    }
    co_return sent;
}

#include "moc_form_dialog.cpp"
