#include "api/api_paths.h"

#include "api/api_exception.h"

#include <QUrl>

QString pathSegment(const QString& segment) {
    // An empty segment, "." or ".." would land on another path (the URL parser folds dot
    // segments even when they are percent-encoded); no id is ever written like that.
    if (segment.isEmpty() || segment == QStringLiteral(".") || segment == QStringLiteral(".."))
        throw FormatException(QStringLiteral("an id that cannot be a path segment"));
    return QString::fromLatin1(QUrl::toPercentEncoding(segment));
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
        if (!text.isEmpty())
            text += u'&';
        text += QString::fromLatin1(QUrl::toPercentEncoding(key)) + u'=' +
                QString::fromLatin1(QUrl::toPercentEncoding(value));
    }
    return text;
}
