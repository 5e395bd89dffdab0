#pragma once
// Instants in the server's own shape, "2024-03-01T10:00:00Z" (milliseconds and an offset
// allowed), read without Qt's general parser: long lists hold thousands of them.

#include <QDateTime>
#include <QStringView>

#include <optional>

// Milliseconds since the epoch in UTC; none for any other text (which then goes to that parser).
std::optional<qint64> serverInstantMsecs(QStringView text);
// The same as a UTC date-time.
std::optional<QDateTime> serverInstant(QStringView text);
