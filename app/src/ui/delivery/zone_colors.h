#pragma once
// The colours of delivery zones: the ten offered for a zone, and the colour a zone's text paints.

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>

// In the order they are offered; the first is a new zone's.
const QStringList& zoneColorCodes();

// "#" and six hexadecimal digits paint that opaque colour; none, or any other text, the kit's grey.
QColor zoneColor(const std::optional<QString>& text);
