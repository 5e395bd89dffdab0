#pragma once
// The pages of a stock document list read so far: the drafts, the documents and the cursor of
// the next page, and the load of that page.

#include "state/stock_api.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class BusinessController;
class TabroScreenCalls;
class QWidget;

struct DocPages {
    QList<StockDocument> drafts;
    // None until the first page is read.
    std::optional<QList<StockDocument>> documents;
    std::optional<QString> nextCursor;
    bool loadingMore = false;

    // The first page, read anew: what was read before goes.
    void restart(const StockDocumentPage& draftsAnswer, const StockDocumentPage& page);
    void clear();

    // The next page after the ones read, under the key of the screen's calls; nothing while one
    // is on its way or none is left. refresh redraws the list as the page starts and ends.
    QCoro::Task<void> more(QWidget* screen, TabroScreenCalls& calls, const QString& key,
                           BusinessController& controller, StockDocumentsQuery query,
                           std::function<void()> refresh);
};
