#include "ui/stock/doc_pages.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "ui/common/guard.h"
#include "ui/stock/stock_doc_rows.h"

void DocPages::restart(const StockDocumentPage& draftsAnswer, const StockDocumentPage& page) {
    drafts = draftsAnswer.items;
    documents = page.items;
    nextCursor = page.nextCursor;
    loadingMore = false;
}

void DocPages::clear() {
    drafts.clear();
    documents.reset();
    nextCursor.reset();
}

QCoro::Task<void> DocPages::more(QWidget* screen, TabroScreenCalls& calls, const QString& key,
                                 BusinessController& controller, StockDocumentsQuery query,
                                 std::function<void()> refresh) {
    if (!nextCursor || loadingMore)
        return doneTask();
    loadingMore = true;
    refresh();
    query.cursor = nextCursor;
    // A load started meanwhile drops the page and resets the flag itself.
    return calls.runAwaited(
        key, [this, screen, c = &controller, query, refresh](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto pageCall = guard(screen, [c, query] { return StockApi(*c).stockDocuments(query); });
            const std::optional<StockDocumentPage> page = co_await ticket.step(pageCall);
            loadingMore = false;
            if (page && documents) {
                *documents << page->items;
                nextCursor = page->nextCursor;
            }
            refresh();
        });
}
