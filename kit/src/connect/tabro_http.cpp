#include "connect/tabro_http.h"

std::optional<QByteArray> TabroHttpAnswer::header(const QByteArray& name) const {
    for (const auto& pair : headers)
        if (pair.first == name.toLower())
            return pair.second;
    return std::nullopt;
}

QCoro::Task<TabroHttpAnswer> tabroFetch(QNetworkAccessManager*, TabroHttpRequest) { co_return TabroHttpAnswer{}; }
