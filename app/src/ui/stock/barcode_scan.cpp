/*
 * Tells a scanner's burst from a person's typing by the time from the first character to the
 * check, and finds items by barcode. scanned() can judge only what changed() was told, so every
 * edit must reach it.
 */
#include "ui/stock/barcode_scan.h"

#include <QLocale>

namespace {
constexpr qint64 kMsPerChar = 40;
constexpr qint64 kMsSlack = 100;
constexpr qsizetype kShortest = 4;
} // namespace

ScanWatch::ScanWatch(Clock clock) : _clock(std::move(clock)) {}

QDateTime ScanWatch::now() const {
    return _clock ? _clock() : QDateTime::currentDateTimeUtc();
}

void ScanWatch::changed(const QString& text) {
    if (text.isEmpty())
        _start.reset();
    else if (_length == 0)
        _start = now();
    _length = text.size();
}

bool ScanWatch::scanned(const QString& text) const {
    const QString code = text.trimmed();
    if (!_start || code.size() < kShortest || code.contains(u' '))
        return false;
    // The clock is read here, at the submit: 13 characters may take 13 * 40 + 100 = 620 ms.
    return _start->msecsTo(now()) <= kMsPerChar * code.size() + kMsSlack;
}

QString itemBarcode(const InventoryItem& item) {
    return item.barcode.value_or(QString());
}

std::optional<InventoryItem> itemByBarcode(const QList<InventoryItem>& items, const QString& text) {
    const QString code = text.trimmed().toLower();
    // Without this, items with no barcode would match.
    if (code.isEmpty())
        return std::nullopt;
    for (const InventoryItem& item : items) {
        if (itemBarcode(item).trimmed().toLower() == code)
            return item;
    }
    return std::nullopt;
}
