/*
 * Sends the two GET requests of ControlApi and returns each answer as a plain JSON object. The
 * static coroutines borrow the controller, so it must outlive them.
 */
#include "state/control_api.h"

#include "state/answers.h"

#include <QUrlQuery>

QCoro::Task<QJsonObject> ControlApi::_decisions(BusinessController& c, int rows) {
    const ApiQuery query{{QStringLiteral("rows"), QString::number(rows)}};
    auto decisionsCall = c.api().get(QStringLiteral("/me/decisions"), query);
    const QJsonValue answer = co_await std::move(decisionsCall);
    co_return answerObject(answer);
}

QCoro::Task<QJsonObject> ControlApi::_corePath(BusinessController& c, QString path) {
    // The query goes apart, so it is encoded as every query is.
    const qsizetype mark = path.indexOf(u'?');
    std::optional<ApiQuery> query;
    if (mark >= 0) {
        ApiQuery items;
        const QUrlQuery given(path.mid(mark + 1));
        // Items are decoded because the request encodes them again: "a%20b" is passed on as "a b".
        for (const auto& [key, value] : given.queryItems(QUrl::FullyDecoded))
            items.append({key, value});
        query = items;
        // Cut only after the query has been read from the same string.
        path.truncate(mark);
    }
    auto pathCall = c.api().get(path, query);
    const QJsonValue answer = co_await std::move(pathCall);
    co_return answerObject(answer);
}
