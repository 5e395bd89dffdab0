#pragma once
// The pages of a stock document list read so far: the drafts, the documents and the cursor of
// the next page, the load of that page, and the filters the list asks the server under.

#include "state/stock/stock_api.h"
#include "ui/stock/doc_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class Strings;
class TabroScreenCalls;
class QWidget;

struct DocPages {
    QList<StockDocument> drafts;
    // None until the first page is read.
    std::optional<QList<StockDocument>> documents;
    std::optional<QString> nextCursor;
    bool loadingMore = false;
    // The list's server filters; the tab's loads ask under them.
    std::optional<QString> search;
    bool showDeleted = false;
    std::optional<DocRange> period;

    // The first page, read anew: what was read before goes.
    void restart(const StockDocumentPage& draftsAnswer, const StockDocumentPage& page);
    void clear();

    // The query of the filters, for the documents of the type in the warehouse; the loads add the page.
    StockDocumentsQuery query(const QString& warehouseId, const QString& type) const;

    struct First {
        StockDocumentPage drafts;
        StockDocumentPage page;
    };
    // The first page of the query and, with withDrafts, the drafts on a query of their own.
    static QCoro::Task<First> first(BusinessController* c, StockDocumentsQuery query, bool withDrafts);

    // The next page after the ones read, under the key of the screen's calls; nothing while one
    // is on its way or none is left. refresh redraws the list as the page starts and ends.
    QCoro::Task<void> more(QWidget* screen, TabroScreenCalls& calls, const QString& key,
                           BusinessController& controller, StockDocumentsQuery query,
                           std::function<void()> refresh);

    // The list's paging, refresh, search and period: a new search or period loads again. The
    // calls started are named after what.
    void wire(DocListParams& params, std::function<QCoro::Task<void>()> load,
              std::function<QCoro::Task<void>()> more, const QString& what);
    // The list's "show deleted" switch, kept across the lists handed it; a change loads again.
    QWidget* deletedSwitch(QPointer<QWidget>& kept, const Strings& strings,
                           std::function<QCoro::Task<void>()> load, const QString& what);
};
