#pragma once
// The dialog of one goods receipt line: what was brought and accepted, what was rejected and
// why, why more than ordered was accepted, the unit price (the last receipt's as a hint), the
// batch and the expiry date. A save sends every line of the receipt and gives the receipt the
// server answered.

#include "state/purchase/goods_receipt_records.h"
#include "state/stock/inventory_item_records.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BusinessController;

// The typed values of the dialog and the rules they must pass.
struct ReceiptLineForm {
    GoodsReceiptLine line;
    std::optional<QString> hint;  // the last receipt's price in the line's unit
    bool reasonsRequired = true;

    QString received;
    QString overReason;
    QString rejected;
    QString rejectReason;
    QString price;
    QString lot;
    std::optional<QDate> expiry;

    // The inputs as the line starts them.
    static ReceiptLineForm of(GoodsReceiptLine line, std::optional<QString> hint, bool reasonsRequired);

    bool over() const;
    bool rejectedSome() const;
    std::optional<QString> priceOf() const;
    bool reasonOk(const QString& text) const;
    // The first broken rule disables saving.
    bool valid() const;
    // What the edited line's input takes (null: the key goes).
    ReceiptLineChanges changes() const;
};

// The days the expiry picker offers from that day: 1 January of the year before to 1 January
// five years on.
QPair<QDate, QDate> receiptExpiryBounds(const QDate& today);

struct ReceiptLineDialogParams {
    BusinessController* business = nullptr;
    // The receipt the save is built from; a refusal for a stale version replaces it with the
    // reloaded one, so that the next save carries the new version.
    std::shared_ptr<GoodsReceiptRecord> receipt;
    GoodsReceiptLine line;
    std::optional<ItemLastReceipt> lastReceipt;
    PageRefresh refresh;
    // Run after a refusal for a stale version: the screen loads the receipt again and puts it
    // into receipt above.
    PageRefresh reload;
};

// The saved receipt, or none when the dialog was left or the save was not made.
QCoro::Task<std::optional<GoodsReceiptRecord>> receiptLineDialog(QWidget* context, ReceiptLineDialogParams params);
