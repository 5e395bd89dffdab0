#pragma once
// Drafts a new supplier return from one posted goods receipt of the warehouse: the receipt
// step, then per line how much goes back (typed in kitchen units) and why. Every save attempt
// of one editor carries the same operation, so a retry after a lost answer makes one draft.
// Typed values are kept by receipt line, so going to another receipt and back keeps them.

#include "state/purchase/goods_receipt_records.h"
#include "state/purchase/supplier_return_draft.h"
#include "state/purchase/supplier_return_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>

#include <functional>
#include <optional>

class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroSelect;
struct TabroSelectParams;
class Strings;
class TitledBar;

class ReturnEditorScreen : public AppScreen {
    Q_OBJECT
public:
    ReturnEditorScreen(BusinessController& controller, Warehouse warehouse, QWidget* parent = nullptr);

    // Called with the created return, before the page closes with it as its result.
    std::function<void(const SupplierReturn& saved)> onSaved;

    const std::optional<QList<GoodsReceiptRecord>>& receipts() const { return _receipts; }
    const std::optional<GoodsReceiptRecord>& chosen() const { return _chosen; }
    const QString& operationId() const { return _operationId; }
    bool busy() const { return _busy; }

    // A receipt line as the editor derives it.
    struct Line {
        GoodsReceiptLine source;
        QString left;                 // in the base unit, never below zero
        std::optional<QString> typed; // in the base unit; none when empty or not a quantity
        bool tooMuch = false;
    };
    Line line(const GoodsReceiptLine& receiptLine) const;
    bool valid() const;
    SupplierReturnDraft body() const;

    void choose(std::optional<GoodsReceiptRecord> receipt);
    QCoro::Task<void> save();

private:
    QCoro::Task<void> _load();
    void _build();
    QWidget* _pickReceipt();
    QWidget* _lines();
    QWidget* _line(const GoodsReceiptLine& receiptLine);
    void _follow();
    TabroSelectParams _whyParams(const QString& lineId, QPointer<TabroSelect> select);
    QList<GoodsReceiptLine> _chosenLines() const;
    // The receipt's supplier, or the word for one when it names none.
    QString _supplierTitle(const GoodsReceiptRecord& receipt) const;
    QString _title(const Strings& s) const;
    const BranchClock& _clock() const;

    Warehouse _warehouse;
    std::optional<QList<GoodsReceiptRecord>> _receipts;
    std::optional<GoodsReceiptRecord> _chosen;
    QString _reason;
    QHash<QString, QString> _typed;
    QHash<QString, QString> _codes;
    QString _operationId;
    bool _busy = false;
    mutable std::optional<BranchClock> _branchClock;

    TitledBar* _bar = nullptr;
    QVBoxLayout* _body = nullptr;
    QWidget* _content = nullptr;
    TabroButton* _saveButton = nullptr;
    QHash<QString, QPointer<QLabel>> _errors;
};
