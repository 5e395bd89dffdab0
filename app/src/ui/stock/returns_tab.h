#pragma once
// The supplier returns of one warehouse: the list (all in one answer), and in the list's place
// the return card of the open return, which runs the action it was opened with once loaded.
// New returns are drafted in an editor page of their own.

#include "state/purchase/supplier_return_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/doc_list.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class DocPlace;
class ReturnScreen;

class ReturnsTab : public AppScreen {
    Q_OBJECT
public:
    ReturnsTab(BusinessController& controller, Warehouse warehouse, QWidget* chooser = nullptr,
               QWidget* parent = nullptr);

    DocList* list() const { return _list; }
    DocPlace* place() const { return _place; }
    ReturnScreen* card() const;
    const std::optional<QList<SupplierReturn>>& returns() const { return _returns; }

    QCoro::Task<void> load();
    // Shows the return in the card; the action runs once it has loaded ("open" runs none).
    void open(const QString& id, std::optional<QString> action = std::nullopt);
    // Back to the list, which loads again.
    void close();
    // Drafts a new return in the editor and opens what it saved.
    QCoro::Task<void> create();

protected:
    void retranslate() override;

private:
    DocListParams _listParams();
    void _refresh();
    void _showDetail();
    const BranchClock& _clock();

    Warehouse _warehouse;
    QWidget* _chooser;
    std::optional<QList<SupplierReturn>> _returns;
    std::optional<QString> _openId;
    std::optional<QString> _openAction;
    std::optional<BranchClock> _clockMade;
    QString _detailKey;
    DocList* _list = nullptr;
    DocPlace* _place = nullptr;
};
