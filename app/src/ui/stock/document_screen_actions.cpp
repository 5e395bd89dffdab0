// The document card's operations other than posting and moving transfers: reversal, restore,
// deletion, unposting, cancelling, and the editors of lines, fixes, revisions, corrections and
// copies, and paying a receipt's supplier.

#include "ui/stock/document_screen.h"

#include "async/spawn.h"
#include "i18n/common/strings.h"
#include "i18n/purchase/suppliers_texts.h"
#include "i18n/stock/stock_docs_texts.h"
#include "i18n/stock/stock_texts.h"
#include "i18n/tabro_strings.h"
#include "state/common/business_controller.h"
#include "state/common/record_changes.h"
#include "state/purchase/supplier_debts_api.h"
#include "state/stock/stock_api.h"
#include "ui/common/ask_reason.h"
#include "ui/common/card_parts.h"
#include "ui/common/guard.h"
#include "ui/common/message_area.h"
#include "ui/common/windows/floating_windows.h"
#include "ui/common/windows/window_area.h"
#include "ui/common/windows/window_frame.h"
#include "ui/stock/document_editor_screen.h"
#include "ui/stock/document_screen_parts.h"
#include "ui/stock/kept_document_screen.h"
#include "ui/stock/opening_balance_page.h"
#include "ui/stock/stock_doc_rows.h"
#include "ui/suppliers/supplier_desk.h"
#include "widgets/overlay.h"

#include <QStackedWidget>

using namespace Qt::StringLiterals;

namespace {

// An empty name counts as none, so the transfer notes that take these names get either real text
// or nothing, and never an empty string to word a sentence around.
std::optional<QString> nameAt(const std::optional<QString>& name) {
    return name && !name->isEmpty() ? name : std::nullopt;
}

// Puts the page where the screen stands in the navigation; the back step leads to what was
// under the screen.
void putInPlace(QWidget* screen, QWidget* page) {
    // Climbs from the screen outward. A window frame that does not hold the screen among its pages
    // is passed over, and the climb goes on to the next one around it.
    for (QWidget* w = screen->parentWidget(); w; w = w->parentWidget()) {
        auto* frame = qobject_cast<WindowFrame*>(w);
        if (!frame)
            continue;
        QStackedWidget* pages = frame->pages();
        for (int i = 0; i < pages->count(); ++i) {
            QWidget* own = pages->widget(i);
            // The screen may be the page itself or sit deep inside it, as a detail panel does. In
            // the second case the whole page around it gives way.
            if (own != screen && !own->isAncestorOf(screen))
                continue;
            // The order matters for the back step: with pages A and own, the push puts the new
            // page on top, and taking own out then leaves A beneath it.
            frame->push(page);
            pages->removeWidget(own);
            // removeWidget only takes the page out of the stack and does not delete it. Deletion
            // waits for the event loop because the caller is often a coroutine of this very screen
            // that has yet to finish.
            own->deleteLater();
            return;
        }
    }
    // No frame holds the screen, so it was opened as a route. The new page is opened from the
    // route's own context, or from the window when that context is gone, because the screen itself
    // is about to be dismissed.
    if (TabroRoute* route = TabroRoute::of(screen)) {
        QWidget* context = route->context() ? route->context().data() : screen->window();
        spawn(openFullPage(context, u"stockDocumentPage"_s, [page](QWidget*) { return page; }),
              u"document page"_s);
        route->dismiss();
        return;
    }
    // With neither a frame page nor a route to give up, the page is simply pushed and the screen
    // is left where it is.
    pushWindowPage(screen, page);
}

} // namespace

// Callers such as _replaced and _fix read _params again once this returns, so the host's callback
// must not delete the screen before then.
void DocumentScreen::_tellChanged() {
    if (_params.onChanged) {
        const auto onChanged = _params.onChanged;
        onChanged();
    }
}

void DocumentScreen::_replaced(const QString& documentId) {
    _tellChanged();
    if (_params.onOpen) {
        // The copy keeps the function object alive through the call, even if the host drops this
        // screen, and _params with it, while showing the other document. Nothing of the screen is
        // touched afterwards.
        const auto onOpen = _params.onOpen;
        onOpen(documentId);
        return;
    }
    // The new screen gets default parameters: it is not embedded and carries none of the host's
    // callbacks, so later operations on it open their own pages.
    putInPlace(this, new DocumentScreen(controller(), documentId));
}

bool DocumentScreen::_reasonOptional() const {
    return !controller().stockReasonRequired();
}

QString DocumentScreen::_openingMistakes() const {
    return Strings::of(this).stock().openingMistakes();
}

QCoro::Task<bool> DocumentScreen::_confirmOpeningReversal(TabroCallTicket& ticket) {
    const StockTexts& st = Strings::of(this).stock();
    auto askCall =
        confirmKeyed(this, u"confirmOpeningReversal"_s, st.reverseOpeningTitle(), _openingMistakes(),
                     TabroStrings::of(this).back(), st.reverseAnyway(), u"confirmReverseOpening"_s);
    co_return co_await ticket.step(askCall);
}

// The document comes by value because the coroutine outlives the call that started it, and a
// reload may replace _loadedDocument while a dialog is open.
QCoro::Task<void> DocumentScreen::_reverse(TabroCallTicket& ticket, StockDocument d) {
    const QString type = d.type;
    // An opening balance is asked about twice: first this warning, then the reason dialog that
    // every type gets in _reasonedReload.
    if (type == u"OPENING_BALANCE") {
        auto confirmCall = _confirmOpeningReversal(ticket);
        const bool confirmed = co_await ticket.step(confirmCall);
        // The page may have been left while the question was open; then nothing is sent, even
        // after a yes.
        if (!confirmed || !isVisible())
            co_return;
    }
    const StockTexts& st = Strings::of(this).stock();
    QString note = st.reverseNote();
    // A transfer's note replaces the general one. From warehouse A to B, status RECEIVED names
    // both, B first and then A, while any other status names only A.
    if (type == u"TRANSFER")
        note = d.status == u"RECEIVED"
                   ? st.reverseReceivedTransfer(nameAt(d.destinationName), nameAt(d.warehouseName))
                   : st.reverseTransitTransfer(nameAt(d.warehouseName));
    const QString id = d.id;
    auto reverseCall = _reasonedReload(
        ticket,
        ReasonAsk{.title = st.reverse(), .hint = st.whyWrong(), .note = note, .optional = _reasonOptional()},
        [c = &controller(), id](QString reason) { return StockApi(*c).reverseStockDocument(id, reason); },
        st.reversedDone());
    co_await ticket.step(reverseCall);
}

// Shared by _reverse and _delete, which stay on the same document. No reason means the dialog was
// given up, and no answer from guard means the call did not succeed; both end here without the
// done message.
QCoro::Task<void> DocumentScreen::_reasonedReload(TabroCallTicket& ticket, ReasonAsk ask, Send send,
                                                  QString done) {
    auto reasonCall = askReason(this, std::move(ask));
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason || !isVisible())
        co_return;
    auto sendCall = guard(
        this, [send, text = *reason] { return send(text); }, [this] { return _load(); });
    const std::optional<StockDocument> answer = co_await ticket.step(sendCall);
    if (!answer)
        co_return;
    // The card is renewed before the message, and the debts are announced from the document as
    // reloaded, not from the answer to the call.
    auto reloadCall = _load();
    co_await ticket.step(reloadCall);
    showInfo(this, done);
    if (_loadedDocument)
        announceSupplierDebts(controller(), *_loadedDocument, this);
}

// Shared by _restore and _unpost, where the server's answer may be another document. No reason is
// asked, so send gets an empty string, which both of them ignore.
QCoro::Task<void> DocumentScreen::_confirmedReplace(TabroCallTicket& ticket, QString label, QString key,
                                                    QString text, QString title, Send send, QString done) {
    auto confirmCall =
        confirmAction(this, std::move(label), std::move(key), std::move(text), std::move(title));
    const bool confirmed = co_await ticket.step(confirmCall);
    if (!confirmed || !isVisible())
        co_return;
    auto sendCall = guard(
        this, [send] { return send(QString()); }, [this] { return _load(); });
    const std::optional<StockDocument> answer = co_await ticket.step(sendCall);
    if (!answer)
        co_return;
    // The message comes first because it needs this screen as its context, and _replaced may take
    // the screen out of its window.
    showInfo(this, done);
    _replaced(answer->id);
}

// This is no coroutine itself: it hands on the task of _confirmedReplace, and d is gone once it
// returns. That is why the id is captured by value and the texts are passed as copies.
QCoro::Task<void> DocumentScreen::_restore(TabroCallTicket& ticket, StockDocument d) {
    const StockTexts& st = Strings::of(this).stock();
    return _confirmedReplace(
        ticket, Strings::of(this).docs().restore(), u"confirmRestore"_s, st.restoreText(), st.restoreTitle(),
        [c = &controller(), id = d.id](QString) { return StockApi(*c).restoreStockDocument(id); },
        st.restoreDone());
}

QCoro::Task<void> DocumentScreen::_delete(TabroCallTicket& ticket, StockDocument d) {
    const StockTexts& st = Strings::of(this).stock();
    return _reasonedReload(
        ticket,
        ReasonAsk{.title = st.deleteTitle(),
                  .hint = st.deleteHint(),
                  .note = st.deleteNote(),
                  .optional = _reasonOptional()},
        [c = &controller(), id = d.id](QString reason) {
            return StockApi(*c).deleteStockDocument(id, reason);
        },
        st.deleteDone());
}

QCoro::Task<void> DocumentScreen::_unpost(TabroCallTicket& ticket, StockDocument d) {
    const StockTexts& st = Strings::of(this).stock();
    return _confirmedReplace(
        ticket, Strings::of(this).docs().unpost(), u"confirmUnpost"_s, st.unpostText(), st.unpostTitle(),
        [c = &controller(), id = d.id](QString) { return StockApi(*c).unpostStockDocument(id); },
        st.unpostDone());
}

// Takes neither shared road: the answer goes straight into the card through _shown, with no reload
// and no other screen.
QCoro::Task<void> DocumentScreen::_cancel(TabroCallTicket& ticket, StockDocument d) {
    auto reasonCall = askReason(
        this, ReasonAsk{.title = Strings::of(this).stock().cancelDraft(), .optional = _reasonOptional()});
    const std::optional<QString> reason = co_await ticket.step(reasonCall);
    if (!reason || !isVisible())
        co_return;
    const QString id = d.id;
    // A plain request: a repeat after an unclear failure is a new one.
    auto cancelCall = guard(
        this, [c = &controller(), id, text = *reason] { return StockApi(*c).cancelStockDocument(id, text); });
    const std::optional<StockDocument> answer = co_await ticket.step(cancelCall);
    if (answer)
        _shown(*answer);
}

void DocumentScreen::_shown(StockDocument shown) {
    // The names the screen added stay where the answer leaves them out.
    if (_loadedDocument)
        docparts::keepAddedNames(shown, *_loadedDocument);
    // The old document is overwritten only after its added names were carried over. The version
    // chain, revisions and category names stay as last loaded, since only the document changes
    // here.
    _loadedDocument = std::move(shown);
    _build();
}

// The callers choose the editor's mode by the fields they set: _edit fills draft, the others fill
// source with fix, revision or copy, and a source without a flag is a correction. An empty result
// means the editor gave no document.
QCoro::Task<std::optional<DocumentEditorResult>> DocumentScreen::_editor(DocumentEditorInputs inputs) {
    return DocumentEditorScreen::open(this, controller(), std::move(inputs));
}

QCoro::Task<void> DocumentScreen::_edit(TabroCallTicket& ticket, StockDocument d) {
    std::optional<StockDocument> answer;
    // An opening balance has its own editor, which needs the whole warehouse record, so that is
    // found first. Both branches end in the same answer, and without one the card stays as it was.
    if (d.type == u"OPENING_BALANCE") {
        auto warehouseCall = _warehouseOf(ticket, d);
        const Warehouse warehouse = co_await ticket.step(warehouseCall);
        auto editorCall = openOpeningBalanceEditor(this, controller(), warehouse, d);
        answer = co_await ticket.step(editorCall);
    } else {
        auto editorCall = _editor(DocumentEditorInputs{
            .type = d.type, .warehouseId = d.warehouseId.value_or(QString()), .draft = d});
        const std::optional<DocumentEditorResult> edited = co_await ticket.step(editorCall);
        if (edited)
            answer = edited->document;
    }
    if (answer)
        _shown(*answer);
}

QCoro::Task<void> DocumentScreen::_fix(TabroCallTicket& ticket, StockDocument d) {
    const QString type = d.type;
    // Only a receipt goes to the host's form; other types use the editor below even when onFix is
    // set. The host then takes over, so nothing is awaited or reported here.
    if (_params.onFix && type == u"RECEIPT") {
        const auto onFix = _params.onFix;
        onFix(d);
        co_return;
    }
    auto editorCall = _editor(DocumentEditorInputs{
        .type = type, .warehouseId = d.warehouseId.value_or(QString()), .source = d, .fix = true});
    const std::optional<DocumentEditorResult> answer = co_await ticket.step(editorCall);
    if (!answer)
        co_return;
    // The same ending as _replaced, written out: the list first, then the host's onOpen or a
    // screen in this one's place. A change to one belongs in the other too.
    _tellChanged();
    if (_params.onOpen) {
        const auto onOpen = _params.onOpen;
        onOpen(answer->document.id);
        co_return;
    }
    putInPlace(this, new DocumentScreen(controller(), answer->document.id));
}

QCoro::Task<void> DocumentScreen::_revise(TabroCallTicket& ticket, StockDocument d) {
    auto editorCall = _editor(DocumentEditorInputs{
        .type = d.type, .warehouseId = d.warehouseId.value_or(QString()), .source = d, .revision = true});
    const std::optional<DocumentEditorResult> answer = co_await ticket.step(editorCall);
    if (!answer)
        co_return;
    const StockDocument& revised = answer->document;
    // The number is optional: revision 3 is worded with "3", a missing one with an empty string.
    showInfo(this, Strings::of(this).stock().revisedDone(
                       revised.revisionNo ? QString::number(*revised.revisionNo) : QString()));
    _replaced(revised.id);
}

// Unlike _fix and _revise, this calls neither onChanged nor onOpen. When the result carries a kept
// document, that one is shown and the id of document is not used.
QCoro::Task<void> DocumentScreen::_correct(TabroCallTicket& ticket, StockDocument d) {
    auto editorCall = _editor(DocumentEditorInputs{
        .type = d.type, .warehouseId = d.warehouseId.value_or(QString()), .source = d});
    const std::optional<DocumentEditorResult> answer = co_await ticket.step(editorCall);
    if (!answer)
        co_return;
    // The correction always takes the screen's place, inside a list page too.
    if (answer->kept)
        putInPlace(this, new KeptDocumentScreen(controller(), *answer->kept));
    else
        putInPlace(this, new DocumentScreen(controller(), answer->document.id));
}

QCoro::Task<void> DocumentScreen::_copy(TabroCallTicket& ticket, StockDocument d) {
    auto editorCall = _editor(DocumentEditorInputs{
        .type = d.type, .warehouseId = d.warehouseId.value_or(QString()), .source = d, .copy = true});
    const std::optional<DocumentEditorResult> answer = co_await ticket.step(editorCall);
    if (!answer)
        co_return;
    // The original stays valid beside its copy, so this screen is not replaced: a kept copy is
    // pushed over it, and any other goes through _open.
    _tellChanged();
    if (answer->kept)
        pushWindowPage(this, new KeptDocumentScreen(controller(), *answer->kept));
    else
        _open(answer->document.id);
}

// The supplier's open items are fetched anew, and the one with this document's id goes to the
// payment dialog alone, so the dialog works from the current debt and not from the loaded card.
QCoro::Task<void> DocumentScreen::_pay(TabroCallTicket& ticket, StockDocument d) {
    const QString supplierId = d.supplierId.value_or(QString());
    auto itemsCall = guard(
        this, [c = &controller(), supplierId] { return SupplierDebtsApi(*c).supplierOpenItems(supplierId); });
    const std::optional<SupplierOpenItems> open = co_await ticket.step(itemsCall);
    if (!open)
        co_return;
    for (const SupplierOpenItem& item : open->items) {
        if (item.id != d.id)
            continue;
        // The dialog is spawned, not awaited, so the action ends here and the card's buttons need
        // not wait for the payment.
        spawn(paySupplierDialog(this, controller(), QList<SupplierOpenItem>{item}, supplierId, open->name),
              u"supplier payment"_s);
        co_return;
    }
    // Reached when no open item has this document's id, for example once the receipt is fully
    // paid.
    showInfo(this, Strings::of(this).suppliers().emptyInvoices());
}
