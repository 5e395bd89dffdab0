// Ids and query texts in requests: a path segment is refused, or what the HTTP client puts on the
// wire (after its own path clean-up) decodes back to the id in its place; a query decodes back to
// its keys and values, "+" included.
#include "fuzz_checks.h"

#include "api/api_exception.h"
#include "api/api_paths.h"

#include <QUrl>

namespace {
const QString base = QStringLiteral("http://127.0.0.1:3000/api/v1");

// The request target as Qt's HTTP client writes it.
QString wireTarget(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded | QUrl::NormalizePathSegments | QUrl::RemoveScheme |
                        QUrl::RemoveAuthority);
}

// The bytes a server decodes from the wire (no text decoding, which would drop a leading BOM).
QByteArray decoded(const QString& wire) {
    return QByteArray::fromPercentEncoding(wire.toLatin1());
}

void pathHolds(const QString& first, const QString& id) {
    QString path;
    try {
        path = apiPath({first, id, QStringLiteral("post")});
    } catch (const FormatException&) {
        return;
    }
    const QString shown = fuzzShown(first) + " " + fuzzShown(id) + " -> " + path;
    const QString target = wireTarget(QUrl(base + path));
    const QStringList parts = target.split(u'?').first().split(u'/');
    fuzzCheck(parts.size() == 6, "every id is one segment on the wire", shown + " -> " + target);
    fuzzCheck(decoded(parts[3]) == first.toUtf8() && decoded(parts[4]) == id.toUtf8() &&
                  parts[5] == QStringLiteral("post"),
              "the segments on the wire decode back to the ids", shown + " -> " + target);
    fuzzCheck(!target.contains(u'?') && !target.contains(u'#'), "no id starts a query or fragment", shown);
}

void queryHolds(const ApiQuery& query) {
    if (query.isEmpty())
        return;
    QString text;
    try {
        text = apiQuery(query);
    } catch (const FormatException&) {
        return;
    }
    QUrl url(base + QStringLiteral("/items"));
    url.setQuery(text);
    const QString target = wireTarget(url);
    const qsizetype mark = target.indexOf(u'?');
    fuzzCheck(target.left(mark) == QStringLiteral("/api/v1/items"), "a query leaves the path alone", target);
    const QStringList pairs = mark < 0 ? QStringList() : target.mid(mark + 1).split(u'&');
    QString shown;
    for (const auto& [key, value] : query)
        shown += fuzzShown(key) + "=" + fuzzShown(value) + " ";
    fuzzCheck(pairs.size() == query.size(), "every pair stays one pair on the wire", shown + "-> " + target);
    for (qsizetype i = 0; i < pairs.size(); ++i) {
        const QStringList sides = pairs[i].split(u'=');
        fuzzCheck(sides.size() == 2 && decoded(sides[0]) == query[i].first.toUtf8() &&
                      decoded(sides[1]) == query[i].second.toUtf8(),
                  "a query decodes back to its keys and values", shown + "-> " + target);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString first = fuzzText(input, 16);
    const QString id = fuzzText(input, 32);
    pathHolds(first.isEmpty() ? QStringLiteral("stock-documents") : first, id);
    ApiQuery query;
    for (int i = input.ConsumeIntegralInRange(0, 3); i > 0; --i) {
        const QString key = fuzzText(input, 16);
        query.append({key, fuzzText(input, 32)});
    }
    queryHolds(query);
    return 0;
}
