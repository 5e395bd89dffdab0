#include "api/api_paths.h"

#include "api/api_exception.h"

#include <QUrl>

namespace {
// Whether the HTTP client sends the segment as it is. Qt reads "%2E" back as ".", and its path
// clean-up then folds more than "." and "..": between other segments it drops any two-character
// segment that starts with "." (".x", "._", ".é"), so "/a/.x/post" would go out as "/a//post".
// No encoding of ".x" survives that, so such an id is refused rather than sent to another path.
bool reachesTheWire(const QString& encoded) {
    const QUrl url(QStringLiteral("http://h/a/") + encoded + QStringLiteral("/b"));
    return url.toString(QUrl::FullyEncoded | QUrl::NormalizePathSegments) == url.toString(QUrl::FullyEncoded);
}
} // namespace

QString pathSegment(const QString& segment) {
    // A lone surrogate has no UTF-8 form and would go out as another character.
    if (segment.isEmpty() || !segment.isValidUtf16())
        throw FormatException(QStringLiteral("an id that cannot be a path segment"));
    const QString encoded = QString::fromLatin1(QUrl::toPercentEncoding(segment));
    if (!reachesTheWire(encoded))
        throw FormatException(QStringLiteral("an id that cannot be a path segment"));
    return encoded;
}

QString apiPath(std::initializer_list<QString> segments) {
    QString path;
    for (const QString& segment : segments)
        path += u'/' + pathSegment(segment);
    return path;
}

QString apiQuery(const ApiQuery& query) {
    QString text;
    for (const auto& [key, value] : query) {
        // As in a path: a lone surrogate would reach the server as another character.
        if (!key.isValidUtf16() || !value.isValidUtf16())
            throw FormatException(QStringLiteral("a query text with a broken character"));
        if (!text.isEmpty())
            text += u'&';
        text += QString::fromLatin1(QUrl::toPercentEncoding(key)) + u'=' +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return text;
}
