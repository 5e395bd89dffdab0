/*
 * Keeps what has been read of a cursor-paged document list, together with the filters it is read
 * under. A fresh load goes through query, first and restart, which replaces the earlier pages;
 * more then appends to them while a cursor is left. The callbacks set by wire and deletedSwitch
 * store the new filter first and then spawn the given load, so that load has to build its query
 * when it runs.
 */
#include "ui/stock/doc_pages.h"

#include "async/awaiters.h"
#include "async/screen_calls.h"
#include "async/spawn.h"
#include "ui/common/guard.h"
#include "ui/stock/stock_doc_rows.h"

using namespace Qt::StringLiterals;

void DocPages::restart(const StockDocumentPage& draftsAnswer, const StockDocumentPage& page) {
    drafts = draftsAnswer.items;
    documents = page.items;
    nextCursor = page.nextCursor;
    loadingMore = false;
}

// Puts documents back to none, not to an empty list, so a page arriving later is dropped by more;
// the filters stay.
void DocPages::clear() {
    drafts.clear();
    documents.reset();
    nextCursor.reset();
}

StockDocumentsQuery DocPages::query(const QString& warehouseId, const QString& type) const {
    // A period sets both bounds and no period leaves both unset.
    return {.warehouseId = warehouseId,
            .type = type,
            .from = period ? std::optional(period->first) : std::nullopt,
            .to = period ? std::optional(period->second) : std::nullopt,
            .search = search,
            .deleted = showDeleted};
}

// Touches no member, being static; the caller puts the result in place with restart. The page is
// requested only after the drafts have arrived.
QCoro::Task<DocPages::First> DocPages::first(BusinessController* c, StockDocumentsQuery q, bool withDrafts) {
    StockApi api(*c);
    First first;
    if (withDrafts) {
        // The drafts come whole and never deleted, whatever the page shows.
        StockDocumentsQuery drafts = q;
        drafts.status = u"DRAFT"_s;
        drafts.limit = 100;
        drafts.deleted = false;
        auto draftsCall = api.stockDocuments(drafts);
        first.drafts = co_await std::move(draftsCall);
    }
    auto pageCall = api.stockDocuments(q);
    first.page = co_await std::move(pageCall);
    co_return first;
}

QCoro::Task<void> DocPages::more(QWidget* screen, TabroScreenCalls& calls, const QString& key,
                                 BusinessController& controller, StockDocumentsQuery query,
                                 std::function<void()> refresh) {
    if (!nextCursor || loadingMore)
        return doneTask();
    // Set before refresh, so that the redraw sees the load running and a second call returns at
    // once.
    loadingMore = true;
    refresh();
    query.cursor = nextCursor;
    // A load started meanwhile drops the page and resets the flag itself.
    return calls.runAwaited(
        key, [this, screen, c = &controller, query, refresh](TabroCallTicket& ticket) -> QCoro::Task<void> {
            auto pageCall = guard(screen, [c, query] { return StockApi(*c).stockDocuments(query); });
            const std::optional<StockDocumentPage> page = co_await ticket.step(pageCall);
            // Cleared even when no page came; the cursor is then unchanged, so the next call asks
            // for the same page again.
            loadingMore = false;
            if (page && documents) {
                *documents << page->items;
                nextCursor = page->nextCursor;
            }
            refresh();
        });
}

void DocPages::wire(DocListParams& p, std::function<QCoro::Task<void>()> load,
                    std::function<QCoro::Task<void>()> more, const QString& what) {
    // These two are copied as values, so wire has to run again for the list to see a change, while
    // the callbacks hold this object and need it to stay in place.
    p.hasMore = nextCursor.has_value();
    p.loadingMore = loadingMore;
    p.onMore = [more, what] { spawn(more(), what + u" more"_s); };
    p.onRefresh = load;
    p.onSearch = [this, load, what](const QString& text) {
        search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        spawn(load(), what + u" search"_s);
    };
    p.onPeriod = [this, load, what](std::optional<DocRange> range) {
        period = range;
        spawn(load(), what + u" period"_s);
    };
}

QWidget* DocPages::deletedSwitch(QPointer<QWidget>& kept, const Strings& strings,
                                 std::function<QCoro::Task<void>()> load, const QString& what) {
    return keptShowDeletedSwitch(kept, strings, showDeleted, [this, load, what](bool on) {
        showDeleted = on;
        spawn(load(), what + u" deleted"_s);
    });
}
