/*
 * Runs a modal question for a reason and holds the rule that decides whether a text is acceptable.
 * askReason builds the dialog, then waits for its route to end; inside, each edit passes the field
 * through reasonToConfirm and rearms the confirm button with the result. The route's value carries
 * the trimmed reason back to the waiting coroutine. reasonOk applies the same rule to fields
 * elsewhere, with the requirement read from the controller.
 */
#include "ui/common/ask_reason.h"

#include "async/owner_watch.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

// The length test comes first, and being optional excuses only a blank text. With a minimum of 3,
// " abc " gives "abc", while "ab" gives none even when optional; three spaces trim to nothing and
// give the empty text if optional, none if not.
std::optional<QString> reasonToConfirm(const QString& text, bool optional, int minimum) {
    const QString trimmed = text.trimmed();
    if (trimmed.size() >= minimum)
        return trimmed;
    if (trimmed.isEmpty() && optional)
        return QString();
    return std::nullopt;
}

// Gives only the verdict: the caller still holds the untrimmed text.
bool reasonOk(const BusinessController& c, const QString& text) {
    return reasonToConfirm(text, !c.stockReasonRequired()).has_value();
}

QString reasonLabel(const QWidget* context, const BusinessController& c, const QString& label) {
    return c.stockReasonRequired() ? label : Strings::of(context).optionalLabel(label);
}

QCoro::Task<std::optional<QString>> askReason(QWidget* context, ReasonAsk ask, int minimum) {
    const TabroOwnerWatch<QWidget> page(context);
    const Strings& s = Strings::of(context);
    const QString label = ask.hint.value_or(s.reasonLabel());
    const QString shownLabel = ask.optional ? s.optionalLabel(label) : label;
    const QString back = s.common().back();
    const QString confirm = s.confirm();
    TabroRoute* route = showTabroDialog(
        context,
        [ask, shownLabel, back, confirm, minimum](TabroRoute* r) {
            auto* content = new QWidget;
            auto* column = new QVBoxLayout(content);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(12);
            const TabroTheme& t = TabroTheme::of();
            if (ask.note) {
                QLabel* note = tabroMakeLabel(content, *ask.note);
                note->setObjectName(QStringLiteral("reasonNote"));
                tabroStyleLabel(note, 14, 400, t.neutrals.text);
                column->addWidget(note);
            }
            QLabel* caption = tabroMakeLabel(content, shownLabel);
            caption->setObjectName(QStringLiteral("reasonLabel"));
            tabroStyleLabel(caption, 13, 500, t.neutrals.muted);
            column->addWidget(caption);
            auto* field = new QLineEdit(content);
            field->setObjectName(QStringLiteral("reason"));
            field->setMaxLength(500);
            field->setAccessibleName(shownLabel);
            column->addWidget(field);
            QLabel* counter = tabroMakeLabel(content, QStringLiteral("0/500"));
            counter->setAlignment(Qt::AlignRight);
            tabroStyleLabel(counter, 12, 400, t.neutrals.muted);
            column->addWidget(counter);

            auto* footer = new QWidget;
            auto* row = new QHBoxLayout(footer);
            row->setContentsMargins(0, 0, 0, 0);
            row->addStretch(1);
            row->addWidget(new TabroButton(TabroButtonParams{.label = back,
                                                             .action = [r] { r->dismiss(); },
                                                             .kind = TabroButtonKind::text,
                                                             .compact = true,
                                                             .key = QStringLiteral("reasonBack")}));
            auto* ok = new TabroButton(
                TabroButtonParams{.label = confirm, .compact = true, .key = QStringLiteral("confirmReason")});
            row->addWidget(ok);
            const bool optional = ask.optional;
            // Every keystroke decides whether confirm takes the text.
            const auto follow = [field, ok, counter, r, optional, minimum] {
                // The counter shows the raw length, as the field's limit does, while the rule
                // below measures the trimmed text: three spaces read 3/500 and still do not count
                // as a reason.
                counter->setText(QString::number(field->text().size()) + QStringLiteral("/500"));
                TabroButtonParams p = ok->params();
                const std::optional<QString> reason = reasonToConfirm(field->text(), optional, minimum);
                // The action carries the reason as it was at this edit, already trimmed, so it
                // must be made anew after every change; an empty action leaves confirm disabled.
                p.action = reason ? std::function<void()>([r, value = *reason] { r->pop(value); })
                                  : std::function<void()>();
                ok->setParams(p);
            };
            // Run once by hand because textChanged has not fired yet: the empty field starts with
            // confirm enabled when the reason is optional and disabled when it is required.
            follow();
            QObject::connect(field, &QLineEdit::textChanged, ok, follow);
            // The Enter key does not go through the button, so the rule is tested again here; a
            // refused text leaves the dialog open.
            QObject::connect(field, &QLineEdit::returnPressed, ok, [field, r, optional, minimum] {
                if (const auto reason = reasonToConfirm(field->text(), optional, minimum))
                    r->pop(*reason);
            });
            // Focus waits for the next turn of the event loop, since the field is not yet part of
            // the dialog while this builder runs. With the field as context, the call is dropped
            // if the field is destroyed first.
            QTimer::singleShot(0, field, [field] { field->setFocus(); });
            return new TabroDialogFrame(
                TabroDialogFrameParams{.title = ask.title, .content = content, .footer = footer});
        },
        480);
    auto answerCall = TabroRoute::result(route);
    // No value means the user went back. An optional reason left blank still arrives as a value
    // holding the empty text, so callers can tell the two apart.
    const std::optional<QVariant> answer = co_await page.step(answerCall);
    if (!answer)
        co_return std::nullopt;
    co_return answer->toString();
}
