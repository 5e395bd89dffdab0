/*
 * Builds the two entry forms of the reconciliation page and sends what they gather to the finance
 * API. Each form keeps its input in a draft behind a shared pointer, which the fields, the
 * validity check and the submit step have in common. On submit the draft is trimmed or parsed, one
 * API call is awaited, and the day it returns is stored behind a second shared pointer. The caller
 * awaits open() and then reads answer(), which has a value after a submit that succeeded. Without
 * the right to create transactions open() ends with false before a form is made.
 */
#include "ui/finance/accounts/reconciliation_dialogs.h"

#include "format/display_forms.h"
#include "i18n/common/strings.h"
#include "i18n/finance/finance_texts.h"
#include "state/common/business_controller.h"
#include "state/finance/finance_api.h"
#include "ui/common/code_words.h"
#include "ui/common/form_dialog.h"
#include "ui/common/form_helpers.h"
#include "ui/common/money_form_parts.h"
#include "ui/common/retext.h"
#include "ui/common/value_texts.h"
#include "ui/finance/finance_common.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {
// A missing date becomes an invalid QVariant and not an empty string.
QVariant dayValue(const std::optional<QString>& businessDate) {
    return businessDate ? QVariant(*businessDate) : QVariant();
}

// What the user typed, as typed. The fields write here through plain pointers, so the draft has to
// live as long as they do; the form's lambdas share its ownership.
struct ActualDraft {
    QString amount;
    QString comment;
};

// One card of the picker. The parameters are kept beside the card because setParams() takes the
// whole set: a change of the mark or of the title is made in this copy and then sent. The card
// pointer turns null once the widget is destroyed.
struct ExplainOption {
    std::optional<QString> transactionId;
    QPointer<TabroOptionCard> card;
    TabroOptionCardParams params;
};

// transactionId starts as none, which agrees with the one card that is built selected.
struct ExplainDraft {
    QString explanation;
    QString document;
    std::optional<QString> transactionId;
    QList<ExplainOption> options;
    // The chosen option marked, the others not.
    void mark() {
        // Two empty optionals compare equal, so with no operation chosen the card without a
        // transaction is the one marked. With "t2" chosen among none, "t1" and "t2", the third
        // card is marked and the first two are cleared.
        for (ExplainOption& option : options) {
            option.params.selected = option.transactionId == transactionId;
            if (option.card)
                option.card->setParams(option.params);
        }
    }
};
} // namespace

// ---- The actual balance

ReconciliationActualDialog::ReconciliationActualDialog(BusinessController& controller,
                                                       QString reconciliationId,
                                                       ReconciliationAccountLine line)
    : _controller(&controller), _id(std::move(reconciliationId)), _line(std::move(line)),
      _answer(std::make_shared<std::optional<Reconciliation>>()) {}

// Empty before a submit has succeeded. The value sits behind a shared pointer because open() is
// const and its submit step holds a copy of that pointer, not of the dialog.
std::optional<Reconciliation> ReconciliationActualDialog::answer() const {
    return *_answer;
}

// Copies what the form needs into its lambdas and hands back formDialog's task without being a
// coroutine itself. The controller is held as a plain pointer and has to outlive the form.
QCoro::Task<bool> ReconciliationActualDialog::open(QWidget* context) const {
    BusinessController* c = _controller;
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(*c).canCreateTransactions())
        return []() -> QCoro::Task<bool> { co_return false; }();
    const ReconciliationAccountLine& lineRecord = _line;
    const QString id = _id;
    const FinanceTexts& f = Strings::of(context).finance();
    const QString lineId = lineRecord.id;
    // The amount is put into words once, here. A change of language rewrites the sentence around
    // it and leaves this text as it is.
    const QString system = money(lineRecord.systemBalance, &f);
    auto d = std::make_shared<ActualDraft>();
    // The same object goes to the form and to the error labels in its body, which are told apart
    // by their keys.
    auto errors = std::make_shared<FormErrors>();
    const std::shared_ptr<std::optional<Reconciliation>> answer = _answer;
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveActual"_s,
            .body = [d, errors, system](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QLabel* systemLine = moneyLine({}, 13, 400, TabroTheme::of().neutrals.text);
                systemLine->setObjectName(u"actualSystem"_s);
                const auto systemText = [systemLine, system] {
                    systemLine->setText(Strings::of(systemLine).finance().systemOf(system));
                };
                // Called by hand for the first showing; the registration below covers later
                // changes of language.
                systemText();
                retextOnLanguage(systemLine, systemText);
                QLineEdit* amount = moneyField(u"actual"_s, {}, &d->amount, &edit, 40);
                amount->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
                // Focus is asked for on the next turn of the event loop, after the body has been
                // handed over to the dialog that places it. The field is the timer's context, so
                // the call is dropped if the field is gone by then.
                QTimer::singleShot(0, amount, [amount] { amount->setFocus(); });
                QLineEdit* comment = moneyField(u"actualComment"_s, {}, &d->comment, &edit, 500);
                return {systemLine,
                        captioned([](const Strings& s) { return s.finance().actualField(); }, amount),
                        new FormFieldError(errors, u"actual"_s),
                        captioned([](const Strings& s) { return s.finance().comment(); }, comment),
                        new FormFieldError(errors, u"comment"_s)};
            },
            .valid = [d] { return amountOrNull(d->amount).has_value(); },
            .errors = errors,
            .submit = [c, d, id, lineId, answer]() -> QCoro::Task<void> {
                // The validity check uses the same parser. What goes out is the parser's result
                // and not the typed text.
                const QString actual = amountOrNull(d->amount).value_or(QString());
                // A comment of spaces alone is trimmed to nothing and sent as no comment.
                const QString comment = d->comment.trimmed();
                // If the awaited call throws, the assignment below is not reached and answer()
                // stays as it was.
                auto actualCall = FinanceApi(*c).enterActual(
                    id, lineId, actual, comment.isEmpty() ? std::nullopt : std::optional(comment));
                *answer = co_await std::move(actualCall);
            },
            .texts =
                [account = lineRecord.account.name](const Strings& s) {
                    const FinanceTexts& f = s.finance();
                    return FormDialogTexts{.title = f.actualTitle(account), .actionLabel = f.save()};
                }});
}

// ---- The explanation of a variance

ReconciliationExplainDialog::ReconciliationExplainDialog(BusinessController& controller,
                                                         QString reconciliationId, QString lineId,
                                                         QList<InvestigatedOperation> candidates)
    : _controller(&controller), _id(std::move(reconciliationId)), _lineId(std::move(lineId)),
      _candidates(std::move(candidates)), _answer(std::make_shared<std::optional<Reconciliation>>()) {}

std::optional<Reconciliation> ReconciliationExplainDialog::answer() const {
    return *_answer;
}

// Runs as the dialog of the actual balance does, but its body may also offer operations to choose
// from; the choice travels in the draft's transactionId.
QCoro::Task<bool> ReconciliationExplainDialog::open(QWidget* context) const {
    BusinessController* c = _controller;
    // Offered only with the right; a caller that reached it without one sends nothing.
    if (!FinanceApi(*c).canCreateTransactions())
        return []() -> QCoro::Task<bool> { co_return false; }();
    const QString id = _id;
    const QString lineId = _lineId;
    const QList<InvestigatedOperation> candidates = _candidates;
    // The body captures the catalogue object behind this reference, not the local name, which ends
    // when open() returns.
    const FinanceTexts& f = Strings::of(context).finance();
    auto d = std::make_shared<ExplainDraft>();
    auto errors = std::make_shared<FormErrors>();
    const std::shared_ptr<std::optional<Reconciliation>> answer = _answer;
    return formDialog(
        context,
        FormDialogParams{
            .actionKey = u"saveExplanation"_s,
            .body = [d, errors, candidates, &f = f](QWidget*, const FormEdit& edit) -> QList<QWidget*> {
                QLineEdit* explanation = moneyField(u"explanation"_s, {}, &d->explanation, &edit, 1000);
                QTimer::singleShot(0, explanation, [explanation] { explanation->setFocus(); });
                QList<QWidget*> parts{
                    captioned([](const Strings& s) { return s.finance().explanation(); }, explanation),
                    new FormFieldError(errors, u"explanation"_s)};
                // With no candidates there is no picker, and transactionId keeps its initial none.
                if (!candidates.isEmpty()) {
                    QLabel* pick =
                        moneyLine(f.explainPickOperation(), 13, 600, TabroTheme::of().neutrals.text);
                    retextOnLanguage(
                        pick, [pick] { pick->setText(Strings::of(pick).finance().explainPickOperation()); });
                    parts << pick;
                    // Makes a card and records it in the draft with its parameters, so that mark()
                    // can reach it later. The captures by reference hold while the body runs; the
                    // tap handler lives longer and has its own copies.
                    const auto option = [&](const std::optional<QString>& tx, const QString& title,
                                            const QString& subtitle, const QString& key) {
                        TabroOptionCardParams p{.title = title,
                                                .subtitle = subtitle,
                                                .selected = !tx,
                                                // Weakly: the draft keeps these parameters.
                                                .onTap = [draft = std::weak_ptr(d), edit, tx] {
                                                    const std::shared_ptr<ExplainDraft> held = draft.lock();
                                                    if (!held)
                                                        return;
                                                    // The choice is written before mark() compares the
                                                    // cards with it; in the other order the former card
                                                    // would stay marked.
                                                    edit([&] { held->transactionId = tx; });
                                                    held->mark();
                                                }};
                        auto* card = new TabroOptionCard(p);
                        card->setObjectName(key);
                        d->options.append({.transactionId = tx, .card = card, .params = p});
                        parts << card;
                    };
                    // Has to be the first option added, because the retexting below takes
                    // options.first() for this card.
                    option(std::nullopt, f.explainNoOperation(), QString(), u"explainNoOperation"_s);
                    // The first option is the app's own words; the others name the server's
                    // operations.
                    retextOnLanguage(d->options.first().card, [draft = std::weak_ptr(d)] {
                        const std::shared_ptr<ExplainDraft> held = draft.lock();
                        if (!held || held->options.isEmpty() || !held->options.first().card)
                            return;
                        // The new title goes into the stored parameters and then to the card. Set
                        // on the card alone, it would be undone by the next mark(), which sends
                        // the stored ones.
                        ExplainOption& none = held->options.first();
                        none.params.title = Strings::of(none.card).finance().explainNoOperation();
                        none.card->setParams(none.params);
                    });
                    for (const InvestigatedOperation& op : candidates) {
                        // A label from the server wins; without one the word for the operation's
                        // type stands in its place.
                        const QString named = op.label.isEmpty()
                                                  ? codeWords::transactionTypes.of(f, op.type)
                                                  : op.label;
                        const QString& tx = op.transactionId;
                        option(tx, plainText(named + u" · "_s + money(op.amount, &f)),
                               dmy(dayValue(op.occurredAt)), u"explainTx-"_s + tx);
                    }
                    parts << new FormFieldError(errors, u"transactionId"_s);
                }
                QLineEdit* document = moneyField(u"explanationDocument"_s, {}, &d->document, &edit, 100);
                parts << captioned([](const Strings& s) { return s.finance().explanationOperation(); },
                                   document)
                      << new FormFieldError(errors, u"documentRef"_s)
                      << moneyNote([](const Strings& s) { return s.finance().explainNote(); });
                return parts;
            },
            .valid = [d] { return d->explanation.trimmed().size() >= 3; },
            .errors = errors,
            .submit = [c, d, id, lineId, answer]() -> QCoro::Task<void> {
                // A blank document field is sent as none. The explanation is trimmed here as in
                // the validity check, which wants three characters: "  ab " counts two and does
                // not pass.
                const QString document = d->document.trimmed();
                VarianceExplanation explanation{.explanation = d->explanation.trimmed(),
                                                .transactionId = d->transactionId,
                                                .documentRef = document.isEmpty() ? std::nullopt
                                                                                  : std::optional(document)};
                auto explainCall = FinanceApi(*c).explainVariance(id, lineId, std::move(explanation));
                *answer = co_await std::move(explainCall);
            },
            .texts =
                [](const Strings& s) {
                    const FinanceTexts& f = s.finance();
                    return FormDialogTexts{.title = f.explainTitle(), .actionLabel = f.markExplained()};
                }});
}
