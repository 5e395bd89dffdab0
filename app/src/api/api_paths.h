#pragma once
// Request paths and queries are built here and nowhere else: ids and keys from the server or
// the user become exactly one path segment, and a query value can never turn into another
// parameter or a space.

#include <QList>
#include <QPair>
#include <QString>

#include <initializer_list>

using ApiQuery = QList<QPair<QString, QString>>;

// "/" followed by the segments, each percent-encoded as one segment: apiPath({"stock-documents", id,
// "post"}).
QString apiPath(std::initializer_list<QString> segments);
// One segment, encoded; FormatException for an empty one, one with a lone surrogate, and one the
// HTTP client would not send as it is ("." and "..", and ".x" between other segments).
QString pathSegment(const QString& segment);
// "a=1&b=%2B7" with every character outside the unreserved set encoded, "+" included;
// FormatException for a key or value with a lone surrogate.
QString apiQuery(const ApiQuery& query);
