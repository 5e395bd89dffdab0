#pragma once
// A new return of goods to their supplier as its editor sends it: the goods receipt it returns
// from, each line's quantity (exact decimal text, in the receipt line's unit) and reason code,
// and the reason when one is typed.

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

struct SupplierReturnDraft {
    struct Line {
        QString receiptLineId;
        QString qty;
        QString reasonCode;
        bool operator==(const Line&) const = default;
    };
    // None goes as null.
    std::optional<QString> goodsReceiptId{};
    QList<Line> lines{};
    // Sent when it holds more than blanks.
    QString reason{};
    bool operator==(const SupplierReturnDraft&) const = default;
    QJsonObject toJson() const;
};
