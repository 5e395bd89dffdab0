/*
 * Lets a user ask for their account to be deleted, from a menu row through a confirmation sheet to
 * a server request. Tapping the row opens the sheet on the window; the sheet then moves between
 * asking, busy, failed and sent by changing its state fields and calling build again. A successful
 * request swaps the form for a note with the time it was sent, while a failed one brings the form
 * back with an error so the user can try again.
 */
#include "widgets/account_deletion.h"

#include "async/owner_watch.h"
#include "async/screen_calls.h"
#include "format/tabro_format.h"
#include "i18n/tabro_strings.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace {

class DeletionSheet : public TabroControl {
public:
    DeletionSheet(TabroRoute* route, TabroAccountDeletionParams params)
        : _route(route), _params(std::move(params)) {
        setObjectName(QStringLiteral("deleteAccountSheet"));
        new QVBoxLayout(this);
        layout()->setContentsMargins(0, 0, 0, 0);
        build();
    }

protected:
    void retranslate() override { build(); }
    void restyle() override { build(); }

private:
    // Makes the whole sheet anew from _sentAt, _error and _busy, so a change of language or theme
    // halfway through keeps the current state. A set _sentAt wins over the other two.
    void build() {
        tabroDropLater(_sheet);
        const TabroStrings& s = TabroStrings::of(this);
        // The callbacks hold a guarded pointer, which turns null once the route is destroyed, so a
        // late tap does nothing.
        QPointer<TabroRoute> r = _route;
        const auto close = [r] {
            if (r)
                r->dismiss();
        };
        if (_sentAt) {
            const QString when =
                TabroFormat::dayMonth(this, _sentAt->date()) + QLatin1Char(' ') + TabroFormat::time(*_sentAt);
            auto* note = new TabroNote(s.deleteAccountSentAt(when), true);
            note->setObjectName(QStringLiteral("deleteAccountSentAt"));
            // Done pops the route with true, whereas closing the sheet, here or in the form, only
            // dismisses it.
            TabroButtonParams done{.label = s.done(), .action = [r] {
                                       if (r)
                                           r->pop(true);
                                   }};
            done.fullWidth = true;
            done.key = QStringLiteral("deleteAccountDone");
            _sheet = new TabroSheet({.title = s.deleteAccountSent(),
                                     .children = {note},
                                     .footer = new TabroButton(done),
                                     .closeKey = QStringLiteral("closeDeleteAccount"),
                                     .onClose = close});
            _sheet->setObjectName(QStringLiteral("deleteAccountSent"));
        } else {
            std::vector<QWidget*> children;
            auto* text = tabroMakeLabel(nullptr, s.deleteAccountText());
            text->setObjectName(QStringLiteral("deleteAccountText"));
            tabroStyleLabel(text, 15, 400, theme().neutrals.text);
            children.push_back(text);
            children.push_back(new TabroNote(s.deleteAccountKept(), true));
            if (_error) {
                TabroNoticeParams n;
                n.tone = TabroStatus::problem;
                n.title = *_error;
                n.key = QStringLiteral("deleteAccountError");
                children.push_back(new TabroNotice(n));
            }
            TabroButtonParams ask{.label = s.deleteAccountAction(),
                                  .action = _busy ? std::function<void()>() : [this] { send(); }};
            ask.kind = TabroButtonKind::danger;
            ask.fullWidth = true;
            ask.key = QStringLiteral("confirmDeleteAccount");
            _sheet = new TabroSheet({.title = s.deleteAccountTitle(),
                                     .children = children,
                                     .footer = new TabroButton(ask),
                                     .closeKey = QStringLiteral("closeDeleteAccount"),
                                     .onClose = close});
        }
        layout()->addWidget(_sheet);
        _sheet->show();
    }

    void send() {
        _busy = true;
        // The old error is cleared before the rebuild, so a new attempt does not start under the
        // message of the last one.
        _error.reset();
        build();
        _calls.run(QStringLiteral("request"), [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
            std::optional<QDateTime> sent;
            std::optional<QString> error;
            try {
                const QString path = QStringLiteral("/me/account-deletion-request");
                const QJsonObject body;
                // The callable stays in the frame: its task may need it after the sheet is gone.
                const auto post = _params.post;
                // The call is kept in a named variable so that it lives in the coroutine frame for
                // as long as the step waits on it.
                auto requestCall = post(path, body);
                const QJsonValue answer = co_await ticket.step(requestCall);
                QDateTime at;
                if (answer.isObject()) {
                    const QJsonValue v = answer.toObject().value(QStringLiteral("requestedAt"));
                    // A value that is not a string is turned into text and must still parse as an
                    // ISO date; a number such as 5 does not, and leads to the fallback below.
                    const QString text = v.isString() ? v.toString() : v.toVariant().toString();
                    at = QDateTime::fromString(text, Qt::ISODateWithMs);
                }
                // The request has succeeded by now, so a missing or unreadable time must not turn
                // it into a failure: the clock is used instead, params.now when given.
                if (!at.isValid())
                    at = _params.now ? _params.now() : QDateTime::currentDateTime();
                // The sheet shows local time: an answer of 10:00 UTC reads as 12:00 in a zone two
                // hours ahead.
                sent = at.toLocalTime();
            } catch (const TabroFlowEnded&) {
                // Must come before the general handler, which would swallow it and let the code
                // below write to the sheet's fields and rebuild it after the flow has ended.
                throw;
            } catch (...) {
                // Without messageOf the error is an empty string, which still counts as set, so
                // build shows the notice and the attempt is not mistaken for one never made.
                error = _params.messageOf ? _params.messageOf(std::current_exception()) : QString();
            }
            // Exactly one of sent and error is set here. Clearing _busy before the rebuild gives
            // the button its action back after a failure.
            _busy = false;
            _sentAt = sent;
            _error = error;
            build();
        });
    }

    QPointer<TabroRoute> _route;
    TabroAccountDeletionParams _params;
    bool _busy = false;
    std::optional<QString> _error;
    std::optional<QDateTime> _sentAt;
    QPointer<TabroSheet> _sheet;
    TabroScreenCalls _calls;
};

QIcon personRemoveIcon(const QColor& color) {
    return TabroIcon::named(u"person_remove").toIcon(color);
}

} // namespace

QCoro::Task<void> showAccountDeletion(QWidget* place, TabroAccountDeletionParams params) {
    const TabroOwnerWatch<QWidget> page(place);
    // The builder captures its own copy of the params, and the sheet gets another, so neither
    // depends on the caller's object.
    TabroRoute* route =
        showTabroSheet(place, [params](TabroRoute* r) -> QWidget* { return new DeletionSheet(r, params); });
    auto closedCall = TabroRoute::result(route);
    co_await page.step(closedCall);
}

// The base class needs its label and icon before this row exists, so the strings come from the
// parent and the theme from the global lookup; retranslate and restyle later set both again
// through the row itself.
TabroAccountDeletionRow::TabroAccountDeletionRow(TabroAccountDeletionParams params,
                                                 std::function<void()> beforeOpen, QWidget* parent)
    : TabroNavRow(TabroStrings::of(parent).deleteAccount(), {}, true,
                  personRemoveIcon(TabroTheme::of().status(TabroStatus::problem).foreground), parent) {
    setObjectName(QStringLiteral("deleteAccount"));
    // The window outlives the menu that beforeOpen may close with this row in it.
    setOnTap([this, params, beforeOpen] {
        // Looked up before beforeOpen runs and checked after it, so no sheet is opened when the
        // window has gone as well.
        QPointer<QWidget> window = this->window();
        if (beforeOpen)
            beforeOpen();
        if (window)
            spawn(showAccountDeletion(window, params), QStringLiteral("account deletion"));
    });
}

void TabroAccountDeletionRow::retranslate() {
    setLabel(TabroStrings::of(this).deleteAccount());
}

void TabroAccountDeletionRow::restyle() {
    setIcon(personRemoveIcon(theme().status(TabroStatus::problem).foreground));
}

#include "moc_account_deletion.cpp"
