#pragma once
// Stock documents as list rows, the actions a stock document offers, and the bulk post of
// chosen drafts.

#include "ui/common/guard.h"
#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class BranchClock;
class BusinessController;
class Strings;
struct StockPress;

struct StockDocRowOf {
    // The warehouse whose list shows the row; a transfer reads from its side.
    std::optional<QString> here{};
    QHash<QString, QString> warehouses{};
};

DocRow stockDocRow(const Strings& strings, const StockDocument& document, const BranchClock& clock,
                   const StockDocRowOf& of = {});
// A document waiting in the offline stock queue.
DocRow keptDocRow(const Strings& strings, const StockPress& press, const BranchClock& clock,
                  const QString& warehouseName);

// Whether a posting of this draft already waits in the offline queue: it is posted from there,
// never a second time.
bool stockPostWaits(BusinessController& c, const QString& documentId);

// postWaits: a posting of this draft already waits in the offline queue.
DocActs stockDocActs(const Strings& strings, BusinessController& c, const StockDocument& document,
                     bool postWaits = false);

// Posts the rows one after another, in their order, and tells the outcome in the context's
// message area. refresh runs before an already recorded posting is shown.
QCoro::Task<void> postDrafts(QWidget* context, BusinessController& c, QList<DocRow> rows,
                             PageRefresh refresh = {});

QWidget* showDeletedSwitch(const Strings& strings, bool value, std::function<void(bool)> onChange,
                           QWidget* parent = nullptr);
// The page's one "show deleted" switch: made on the first call, given its texts and value again
// on the next, so that a list handed it again keeps it (and its focus).
QWidget* keptShowDeletedSwitch(QPointer<QWidget>& kept, const Strings& strings, bool value,
                               std::function<void(bool)> onChange);
