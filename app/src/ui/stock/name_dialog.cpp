/*
 * Builds the name dialog and turns its outcome into an optional string for the awaiting caller.
 * The builder lambda lays out the field, counter and buttons, and two closures drive them: follow
 * redraws the counter and confirm after each edit, and submit either closes the route with the
 * name or starts the send. Both look at one shared busy flag, so a second submit can't start while
 * a send is running. The popped name travels through the route's result back to askName.
 */
#include "ui/stock/name_dialog.h"

#include "async/owner_watch.h"
#include "async/spawn.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

// The ask is taken by value because the coroutine suspends until the dialog closes, and a
// reference could dangle by then.
QCoro::Task<std::optional<QString>> askName(QWidget* context, NameAsk ask) {
    const TabroOwnerWatch<QWidget> page(context);
    TabroRoute* route = showTabroDialog(
        context,
        [ask](TabroRoute* r) {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(8);
            const TabroTheme& t = TabroTheme::of();
            if (ask.note) {
                QLabel* note = tabroMakeLabel(content, *ask.note);
                tabroStyleLabel(note, 14, 400, t.neutrals.muted);
                column->addWidget(note);
            }
            QLabel* caption = tabroMakeLabel(content, ask.label);
            tabroStyleLabel(caption, 13, 500, t.neutrals.muted);
            column->addWidget(caption);
            auto* field = new QLineEdit(content);
            field->setObjectName(ask.fieldKey);
            field->setMaxLength(ask.maxLength);
            field->setAccessibleName(ask.label);
            field->setText(ask.initial);
            column->addWidget(field);
            const QString limit = QStringLiteral("/") + QString::number(ask.maxLength);
            QLabel* counter = tabroMakeLabel(content, QString());
            counter->setObjectName(ask.fieldKey + QStringLiteral("Counter"));
            counter->setAlignment(Qt::AlignRight);
            tabroStyleLabel(counter, 12, 400, t.neutrals.muted);
            column->addWidget(counter);

            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton(TabroButtonParams{.label = ask.cancel,
                                                             .action = [r] { r->dismiss(); },
                                                             .kind = TabroButtonKind::text,
                                                             .compact = true,
                                                             .key = ask.confirmKey + QStringLiteral("Cancel")},
                                           footer));
            auto* ok = new TabroButton(
                TabroButtonParams{.label = ask.confirm, .compact = true, .key = ask.confirmKey}, footer);
            row->addWidget(ok);

            // Shared rather than a plain local, since submit, follow, the Enter handler and the
            // running send outlive the builder and must all see the same value.
            auto busy = std::make_shared<bool>(false);
            const QPointer<TabroRoute> route(r);
            // Closes with the name, or first hands it to the send and stays open on a failure.
            const auto submit = [route, ask, busy, field, ok](const QString& name) {
                if (!ask.send) {
                    route->pop(name);
                    return;
                }
                if (*busy)
                    return;
                *busy = true;
                // Locks the text while it is being sent, so what the field shows on a failure is
                // still the name that was tried.
                field->setEnabled(false);
                TabroButtonParams p = ok->params();
                p.action = {};
                ok->setParams(p);
                // The lambda captures nothing and gets its values as parameters: a coroutine keeps
                // its parameters in its own frame, while captures would vanish with this temporary
                // lambda at the first suspension.
                spawn(
                    [](QPointer<TabroRoute> route, NameAsk ask, std::shared_ptr<bool> busy, QLineEdit* field,
                       QString name) -> QCoro::Task<void> {
                        const TabroOwnerWatch<TabroRoute> open(route);
                        auto sendCall = ask.send(name);
                        const bool sent = co_await open.step(sendCall);
                        *busy = false;
                        // Cancel keeps its action during a send, so the route may already be
                        // closed here; then there is nothing left to pop or enable again.
                        if (route->isClosed())
                            co_return;
                        if (sent) {
                            route->pop(name);
                            co_return;
                        }
                        // The busy flag has to be cleared before the signal below, because follow
                        // leaves the confirm without an action while it is set.
                        field->setEnabled(true);
                        // Gives the confirm back its action.
                        Q_EMIT field->textChanged(field->text());
                    }(route, ask, busy, field, name),
                    QStringLiteral("name dialog send"));
            };
            // Trims only for the test, so a name of three spaces counts as blank when text is
            // needed.
            const auto takes = [ask](const QString& text) { return !ask.needsText || !text.trimmed().isEmpty(); };
            const auto follow = [field, ok, counter, limit, submit, takes, busy] {
                // Counts the raw text, outer spaces included, though the trimmed name is what gets
                // submitted: "  Bar " shows 6/120 and submits "Bar".
                counter->setText(QString::number(field->text().size()) + limit);
                TabroButtonParams p = ok->params();
                p.action = takes(field->text()) && !*busy
                               ? std::function<void()>([submit, field] { submit(field->text().trimmed()); })
                               : std::function<void()>();
                // Only the action changes in the copied params, so label and key stay. An empty
                // action is what turns the confirm off.
                ok->setParams(p);
            };
            // Run once by hand, because the initial text was set before the signal was connected
            // and would otherwise leave the counter empty and the confirm without an action.
            follow();
            QObject::connect(field, &QLineEdit::textChanged, ok, follow);
            // Enter doesn't go through the button, so it repeats the text and busy checks itself.
            QObject::connect(field, &QLineEdit::returnPressed, ok, [field, submit, takes, busy] {
                if (takes(field->text()) && !*busy)
                    submit(field->text().trimmed());
            });
            // Waits for the next turn of the event loop, when the builder has returned and its
            // widgets have been handed over. With the field as context, the call is dropped if the
            // field is gone by then.
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            auto* frame =
                new TabroDialogFrame(TabroDialogFrameParams{.title = ask.title, .content = content, .footer = footer});
            if (!ask.dialogKey.isEmpty())
                frame->setObjectName(ask.dialogKey);
            return frame;
        },
        480);
    auto answerCall = TabroRoute::result(route);
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    // An empty answer means no name was given. An empty string is a different result: it can be a
    // confirmed blank name when needsText is off.
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}
