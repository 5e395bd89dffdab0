#pragma once
// The receipts page of one warehouse: its drafts (each listed once), pages of all its receipts
// and the open goods receipts of purchasing, and in the list's place the chosen entry: a receipt
// card for a new receipt, a draft or a fix, or the document view of any other receipt. The page
// sends nothing but its loads and the bulk posting of drafts.

#include "state/purchase/supplier_catalogue_records.h"
#include "state/stock/stock_api.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/common/leave_guard.h"
#include "ui/stock/doc_list.h"
#include "ui/stock/doc_pages.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <optional>

class DocPlace;
class ReceiptCard;

class ReceiptsTab : public AppScreen {
    Q_OBJECT
public:
    enum class Kind { fresh, document, fix, order };
    struct Pick {
        Kind kind = Kind::fresh;
        std::optional<QString> id{};
        bool operator==(const Pick& other) const = default;
    };

    ReceiptsTab(BusinessController& controller, Warehouse warehouse, QWidget* chooser = nullptr,
                QWidget* parent = nullptr);
    ~ReceiptsTab() override;

    DocList* list() const { return _list; }
    DocPlace* place() const { return _place; }
    QWidget* detail() const;
    const std::optional<Pick>& selection() const { return _selection; }
    bool loaded() const { return _pages.documents && _items; }
    // A load of the list is under way.
    bool loading() const;

    QCoro::Task<void> load();
    // As a row, the new button or a host asks.
    QCoro::Task<void> select(std::optional<Pick> pick, std::optional<QString> action = std::nullopt,
                             std::optional<StockDocument> fixOf = std::nullopt);

protected:
    void retranslate() override;

private:
    struct Loaded {
        StockDocumentPage drafts;
        StockDocumentPage page;
        QList<InventoryItem> items;
        QList<MeasureUnit> units;
        QStringList names;
        QList<GoodsReceiptRecord> goodsReceipts;
    };
    // The items and units are read only when the tab has none yet.
    static QCoro::Task<Loaded> _fetch(BusinessController* c, StockDocumentsQuery query,
                                      std::optional<QList<InventoryItem>> items, QList<MeasureUnit> units);
    // The list's filters; the loads add the page.
    StockDocumentsQuery _query() const;
    QCoro::Task<void> _more();
    QCoro::Task<bool> _mayLeave(TabroCallTicket& ticket);
    void _setDirty(bool dirty);
    void _apply(std::optional<Pick> pick, std::optional<QString> action, std::optional<StockDocument> fixOf);

    QList<DocRow> _rows() const;
    DocListParams _listParams();
    void _refresh();
    void _showDetail();
    std::optional<StockDocument> _listed(const QString& id) const;
    ReceiptCard* _card(std::optional<StockDocument> draft, std::optional<StockDocument> fixOf,
                       const QString& key);
    const BranchClock& _clock();
    const QString& _warehouseId() const { return _whId; }

    Warehouse _warehouse;
    QString _whId;
    QWidget* _chooser;
    DocPages _pages;
    QList<GoodsReceiptRecord> _goodsReceipts;
    // The numbers of the purchase orders the page knows, by goods receipt id.
    QHash<QString, QString> _orderNumbers;
    std::optional<QList<InventoryItem>> _items;
    QList<MeasureUnit> _units;
    QStringList _supplierNames;
    std::optional<Pick> _selection;
    std::optional<StockDocument> _fixing;
    std::optional<QString> _adoptedId;
    std::optional<QString> _adoptedKey;
    std::optional<QString> _freshKey;
    int _newCards = 0;
    bool _dirty = false;
    std::optional<QString> _action;
    std::optional<BranchClock> _clockMade;
    LeaveCheck _guard;
    QString _detailKey;

    QPointer<QWidget> _deletedFilter;
    DocList* _list = nullptr;
    DocPlace* _place = nullptr;
};
