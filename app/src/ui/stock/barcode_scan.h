#pragma once
// Barcodes from a keyboard-wedge scanner: it types a whole code within a few milliseconds and
// ends it with Enter, so a burst that fast is a scan and slower typing is a person.

#include "state/stock/inventory_item_records.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ScanWatch {
public:
    using Clock = std::function<QDateTime()>;
    // Without a clock, the current time.
    explicit ScanWatch(Clock clock = {});

    // The field's new text, on every change: the burst starts with the first character typed
    // into an empty field and ends when the field is emptied.
    void changed(const QString& text);
    // The submitted text was typed as one burst: 4 or more characters, no space, within
    // 40 ms a character plus 100 ms.
    bool scanned(const QString& text) const;

private:
    QDateTime now() const;
    Clock _clock;
    std::optional<QDateTime> _start{};
    qsizetype _length = 0;
};

// The first item whose barcode, trimmed and lower-cased, equals the text so treated; none for
// an empty text.
std::optional<InventoryItem> itemByBarcode(const QList<InventoryItem>& items, const QString& text);
// An item's barcode as text; empty when it has none.
QString itemBarcode(const InventoryItem& item);
