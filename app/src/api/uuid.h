#pragma once
#include <QDateTime>
#include <QString>

#include <optional>

// A new time-ordered identifier (UUID version 7), lower-case 8-4-4-4-12 text.
QString uuidV7(std::optional<QDateTime> now = std::nullopt);
