/*
 * Builds a notice that starts hidden and shows once a read finds unanswered operations for the
 * subject. Restyling, setBusy and each finished read all end in _apply, which sets or clears the
 * two button actions from _busy, _unanswered and the params; code that changes one of these has to
 * call it again.
 */
#include "ui/common/kept_notice.h"

#include "ui/common/bound_texts.h"
#include "api/core_api.h"
#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "widgets/controls.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

KeptNotice::KeptNotice(KeptNoticeParams params, QWidget* parent) : TabroControl(parent), _params(std::move(params)) {
    setObjectName(QStringLiteral("keptUnanswered"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    BoundTexts& texts = boundTexts(this);
    _text = texts.text(tabroMakeLabel(this, QString()), &Strings::keptUnanswered);
    _text->setWordWrap(true);
    column->addWidget(_text);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    _check = new TabroButton({.kind = TabroButtonKind::text, .key = QStringLiteral("keptCheck")}, this);
    _resend = new TabroButton({.kind = TabroButtonKind::secondary, .key = QStringLiteral("keptResend")}, this);
    texts.text(_check, &Strings::keptCheck);
    texts.text(_resend, &Strings::keptResend);
    buttons->addWidget(_check);
    buttons->addWidget(_resend);
    buttons->addStretch(1);
    column->addLayout(buttons);
    _check->setVisible(bool(_params.check));
    _resend->setVisible(bool(_params.resend));
    // Without an api reread returns early, so the notice then stays hidden.
    hide();
    // Also runs _apply, so the buttons have their actions settled before the first read answers.
    restyle();
    reread();
}

void KeptNotice::reread() {
    if (!_params.api)
        return;
    _calls.run(QStringLiteral("read"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto unansweredCall = _params.api->keys()->unanswered(_params.subject);
        _unanswered = co_await ticket.step(unansweredCall);
        // An empty answer hides the notice again, so a reread after the writes were answered takes
        // it away.
        setVisible(!_unanswered.isEmpty());
        _apply();
    });
}

void KeptNotice::setBusy(bool busy) {
    _busy = busy;
    _apply();
}

void KeptNotice::restyle() {
    tabroStyleLabel(_text, 13, 400, theme().attention.foreground);
    _apply();
}

void KeptNotice::_apply() {
    // The action keeps its own copy of check and does not reach into the notice; an empty function
    // stands for no action.
    const PageRefresh check = _params.check;
    _check->setAction(_busy || !check ? std::function<void()>() : std::function<void()>([check] {
        spawn(check(), QStringLiteral("reading a page again to check a write"));
    }));
    // Whether the button acts is settled here, but the list is taken at the press, through this.
    _resend->setAction(_busy || _unanswered.isEmpty() || !_params.resend
                           ? std::function<void()>()
                           : std::function<void()>([this] { _params.resend(_unanswered); }));
}

// The list is taken by value, so the coroutine owns it across the awaits, while api is a bare
// pointer that must outlive the run. If the second of three operations throws, the third is not
// sent.
QCoro::Task<void> resendKept(CoreApi* api, QList<KeptOperation> operations) {
    for (KeptOperation& operation : operations) {
        auto resendCall = api->resend(std::move(operation));
        co_await std::move(resendCall);
    }
}

#include "moc_kept_notice.cpp"
