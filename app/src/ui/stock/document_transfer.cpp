// A transfer on the document card: its buttons and notes, the dispatch, the receipt of what
// actually arrived and the settlement of a shortfall.

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "state/common/money.h"
#include "state/common/rights_table.h"
#include "state/finance/finance_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/form_dialog.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/stock_common.h"
#include "widgets/controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <memory>

using namespace Qt::StringLiterals;


namespace {

// A missing name and an empty one both come out as nullopt, so the dispatch question gets either a
// real name or none at all.
std::optional<QString> nameOf(const std::optional<QString>& name) {
    return name && !name->isEmpty() ? name : std::nullopt;
}

} // namespace

// ---- The received quantities ---------------------------------------------------------------------

std::optional<QString> TransferReceipt::Line::base() const {
    // Left as it opened, the field stands for exactly what was sent: its text was rounded.
    if (sent && typed == prefill)
        return sent;
    // Text that does not read as a quantity gives nullopt. Then more() and less() are both false,
    // and passes() turns the line down.
    const auto clean = qtyOrNull(typed, true);
    if (!clean)
        return std::nullopt;
    // The field is filled in by the kitchen's unit while sent is in the base unit, so the figure
    // is converted before anything compares the two.
    return kitchenToBase(*clean, baseUnit);
}

// The comparison is strict and needs both quantities. With 10 sent, 10 received is neither more
// nor less, 12 is more and 8 is less. A line without a sent quantity is never either.
bool TransferReceipt::Line::more() const {
    const auto received = base();
    return received && sent && decLess(*sent, *received);
}

bool TransferReceipt::Line::less() const {
    const auto received = base();
    return received && sent && decLess(*received, *sent);
}

// Receiving more than was sent never passes, whatever the reason says. A shortfall passes with a
// reason of three characters or more, or with none when none is required: an empty reason passes
// only while reasonRequired is false, and "ok" fails in both cases.
bool TransferReceipt::Line::passes(bool reasonRequired) const {
    if (!base() || more())
        return false;
    if (!less())
        return true;
    // Trimmed first, so a reason made of spaces counts as empty.
    const qsizetype length = reason.trimmed().size();
    return length >= 3 || (length == 0 && !reasonRequired);
}

TransferReceipt::TransferReceipt(const StockDocument& transfer) {
    for (const StockDocumentLine& line : transfer.lineList()) {
        Line l;
        l.id = line.id.value_or(QString());
        l.lineNo = line.lineNo.value_or(QString());
        l.itemName = line.itemName.value_or(QString());
        l.baseUnit = line.baseUnit.value_or(QString());
        // An empty quantity leaves sent unset, the state in which the line is not compared at all
        // and any readable figure is accepted.
        if (line.baseQty && !line.baseQty->isEmpty())
            l.sent = line.baseQty;
        l.prefill = kitchenFieldText(l.sent, l.baseUnit);
        // Both texts start out equal, which is how base() knows an untouched field and returns the
        // exact sent quantity instead of the rounded one.
        l.typed = l.prefill;
        lines.append(l);
    }
}

bool TransferReceipt::valid(bool reasonRequired) const {
    return std::all_of(lines.begin(), lines.end(),
                       [reasonRequired](const Line& l) { return l.passes(reasonRequired); });
}

QList<ReceivedTransferLine> TransferReceipt::body() const {
    QList<ReceivedTransferLine> received;
    for (const Line& l : lines) {
        // A line whose text cannot be read would go out with an empty quantity, the case valid()
        // rejects, so check valid() before using this list.
        ReceivedTransferLine line{.lineId = l.id, .receivedQty = l.base().value_or(QString())};
        // The reason goes along only while the shortfall stands. One typed at 8 of 10 stays in the
        // line after the figure is corrected to 10, but is not sent.
        if (l.less() && !l.reason.trimmed().isEmpty())
            line.discrepancyReason = l.reason.trimmed();
        received.append(line);
    }
    return received;
}

// ---- Dispatch, receipt and settlement ----------------------------------------------------------------

QCoro::Task<void> DocumentScreen::_dispatch(TabroCallTicket& ticket, StockDocument d) {
    if (!canPostStock(controller(), d.type))
        co_return;
    const Strings& s = Strings::of(this);
    const StockTexts& st = s.stock();
    auto confirmCall = confirmKeyed(this, u"dispatchConfirm"_s, st.dispatchTitle(),
                                    st.dispatchText(nameOf(d.warehouseName), nameOf(d.destinationName)),
                                    TabroStrings::of(this).back(), st.send(), u"confirmDispatch"_s);
    const bool confirmed = co_await ticket.step(confirmCall);
    // The question can stay open for any length of time, so a page hidden meanwhile sends nothing
    // even after a yes.
    if (!confirmed || !isVisible())
        co_return;
    const QString id = d.id;
    auto dispatchCall = guard(
        this, [c = &controller(), id] { return StockApi(*c).dispatchTransfer(id); },
        [this] { return _load(); });
    const bool dispatched = co_await ticket.step(dispatchCall);
    if (!dispatched)
        co_return;
    // The reload is awaited before the notice, so the message appears once the card's load has
    // ended.
    auto reloadCall = _load();
    co_await ticket.step(reloadCall);
    showInfo(this, Strings::of(this).stock().sentInTransit());
}

// ---- The receipt dialog ------------------------------------------------------------------------------

namespace docparts {

// The receipt and the answer are held through shared pointers, since the dialog's callbacks work
// on the same objects as this one. Whether a reason is required is read once, so the captions and
// the check agree for as long as the dialog is open.
TransferReceiveDialog::TransferReceiveDialog(BusinessController& c, const StockDocument& transfer)
    : _c(&c), _id(transfer.id), _required(c.stockReasonRequired()),
      _receipt(std::make_shared<TransferReceipt>(transfer)),
      _answer(std::make_shared<std::optional<StockDocument>>()) {}

// This is a plain function that hands on formDialog's task, so its locals are gone when it
// returns. The callbacks therefore hold their own copies of the shared pointers and plain values,
// and none of them captures this.
QCoro::Task<bool> TransferReceiveDialog::open(QWidget* context, std::function<QCoro::Task<void>()> refresh) {
    const StockTexts& st = Strings::of(context).stock();
    const bool required = _required;
    auto receipt = _receipt;
    auto answer = _answer;
    auto errors = std::make_shared<FormErrors>();
    auto body = [receipt, required, st = &st](QWidget* dialog, const FormEdit& edit) -> QList<QWidget*> {
        const TabroTheme& t = TabroTheme::of(dialog);
        auto* note = new QLabel(st->receiveNote());
        note->setWordWrap(true);
        tabroStyleLabel(note, 14, 400, t.neutrals.muted);
        QList<QWidget*> controls{note};
        for (qsizetype i = 0; i < receipt->lines.size(); ++i) {
            const TransferReceipt::Line& line = receipt->lines.at(i);
            auto* box = new QWidget;
            auto* column = new QVBoxLayout(box);
            column->setContentsMargins(0, 0, 0, 0);
            column->setSpacing(4);
            const auto text = [&](const QString& shown, int size, int weight, const QColor& color,
                                  const QString& key) {
                auto* l = new QLabel(shown);
                // Item names are data. Qt's default format would guess, and could render a name
                // that looks like markup.
                l->setTextFormat(Qt::PlainText);
                l->setWordWrap(true);
                l->setObjectName(key);
                tabroStyleLabel(l, size, weight, color);
                column->addWidget(l);
                return l;
            };
            text(line.itemName, 14, 600, t.neutrals.text, u"receiveItem-"_s + line.lineNo);
            text(st->sentQty(kitchenQtyText(*st, line.sent, line.baseUnit)), 12, 400, t.neutrals.muted,
                 u"receiveSent-"_s + line.lineNo);
            text(st->acceptedIn(kitchenUnitWord(*st, line.baseUnit)), 12, 500, t.neutrals.text,
                 u"receivedLabel-"_s + line.lineNo);
            auto* qty = new QLineEdit(line.typed);
            qty->setObjectName(u"receivedQty-"_s + line.lineNo);
            // This only advises the input method and validates nothing, so unreadable text can
            // still arrive and is left to base().
            qty->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
            column->addWidget(qty);
            QLabel* more =
                text(st->moreThanSent(), 12, 400, t.problem.foreground, u"moreThanSent-"_s + line.lineNo);
            QLabel* whyLabel =
                text(required ? st->whyLess() : Strings::of(dialog).optionalLabel(st->whyLess()), 12, 500,
                     t.neutrals.text, u"discrepancyLabel-"_s + line.lineNo);
            auto* why = new QLineEdit;
            why->setObjectName(u"discrepancy-"_s + line.lineNo);
            why->setMaxLength(500);
            why->setPlaceholderText(st->whyLessHint());
            column->addWidget(why);
            // The line is read again by index on each call, so the notes follow the current
            // figure. While the prefill is untouched the received quantity equals the sent one, so
            // the warning and the reason field with its label all start hidden.
            const auto show = [receipt, i, more = QPointer(more), whyLabel = QPointer(whyLabel),
                               why = QPointer(why)] {
                const TransferReceipt::Line& now = receipt->lines.at(i);
                if (more)
                    more->setVisible(now.more());
                if (whyLabel)
                    whyLabel->setVisible(now.less());
                if (why)
                    why->setVisible(now.less());
            };
            show();
            // The new text is stored before show() runs, because show() judges the line from the
            // receipt and not from the field. The inner lambda captures by reference, so edit has
            // to run it before it returns.
            QObject::connect(qty, &QLineEdit::textEdited, qty,
                             [edit, receipt, i, show](const QString& typed) {
                                 edit([&] {
                                     receipt->lines[i].typed = typed;
                                     show();
                                 });
                             });
            QObject::connect(why, &QLineEdit::textEdited, why, [edit, receipt, i](const QString& typed) {
                edit([&] { receipt->lines[i].reason = typed; });
            });
            controls.append(box);
        }
        return controls;
    };
    return formDialog(
        context, FormDialogParams{.actionKey = u"confirmReceive"_s,
                                  .body = body,
                                  .valid = [receipt, required] { return receipt->valid(required); },
                                  .errors = errors,
                                  .refresh = std::move(refresh),
                                  .submit = [c = _c, id = _id, receipt, answer]() -> QCoro::Task<void> {
                                      auto receiveCall = StockApi(*c).receiveTransfer(id, receipt->body());
                                      *answer = co_await std::move(receiveCall);
                                  },
                                  .texts =
                                      [](const Strings& s) {
                                          const StockTexts& st = s.stock();
                                          return FormDialogTexts{.title = st.receiveTitle(),
                                                                 .actionLabel = st.accept()};
                                      }});
}

} // namespace docparts

QCoro::Task<void> DocumentScreen::_receive(TabroCallTicket& ticket, StockDocument d) {
    // The dialog object is a local of this coroutine, so it is still there when its answer is read
    // after the wait.
    docparts::TransferReceiveDialog dialog(controller(), d);
    auto dialogCall = dialog.open(this, [this] { return _load(); });
    const bool received = co_await ticket.step(dialogCall);
    const std::optional<StockDocument> answer = dialog.answer();
    if (!received || !answer || !isVisible())
        co_return;
    if (_loadedDocument) {
        StockDocument received = _loadedDocument->withAnswer(*answer);
        // The names are taken from the document still held, so _loadedDocument is overwritten only
        // after this call.
        docparts::keepAddedNames(received, *_loadedDocument);
        _loadedDocument = std::move(received);
    }
    // The choice of message rests on the server's answer to the receipt, not on what the following
    // reload brings.
    const bool partly = answer->status == u"PARTIAL";
    auto reloadCall = _load();
    co_await ticket.step(reloadCall);
    showInfo(this,
             partly ? Strings::of(this).stock().acceptedPartly() : Strings::of(this).stock().receivedDone());
}

QCoro::Task<void> DocumentScreen::_settle(TabroCallTicket& ticket, StockDocument d) {
    if (!canPostStock(controller(), d.type))
        co_return;
    const StockTexts& st = Strings::of(this).stock();
    // Asking for the reason also serves as the confirmation here. It may be left out exactly when
    // the controller does not require one.
    auto reasonCall = askReason(this, ReasonAsk{.title = st.closeTransfer(),
                                                .hint = st.closeHint(),
                                                .note = st.closeNote(),
                                                .optional = !controller().stockReasonRequired()});
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    // Only a missing answer stops the settlement. An empty text is still an answer and goes on to
    // the server.
    if (!reason || !isVisible())
        co_return;
    const QString id = d.id;
    auto settleCall = guard(
        this, [c = &controller(), id, text = *reason] { return StockApi(*c).settleTransfer(id, text); },
        [this] { return _load(); });
    const bool settled = co_await ticket.step(settleCall);
    if (!settled)
        co_return;
    auto reloadCall = _load();
    co_await ticket.step(reloadCall);
    showInfo(this, Strings::of(this).stock().transferClosed());
}
