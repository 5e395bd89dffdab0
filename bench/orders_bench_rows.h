#pragma once
// The sample orders of the orders benchmarks, the plain list's text of one and its read: order
// i is the i-th of one branch, newer the higher its i.
#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QString>
#include <QTimeZone>
#include <QUrl>

inline QJsonObject benchOrder(int i) {
    static const char* const statuses[] = {"NEW",       "COOKING",   "ON_THE_WAY", "DELIVERED",
                                           "COMPLETED", "CANCELLED", "RETURNED"};
    static const char* const sources[] = {"POS", "OPERATOR", "WEB", "APP", "AGGREGATOR", "KIOSK"};
    static const char* const types[] = {"DELIVERY", "PICKUP", "DINE_IN"};
    QJsonObject o{{"id", QStringLiteral("o%1").arg(i)},
                  {"number", 100000 + i},
                  {"createdAt",
                   QDateTime(QDate(2025, 3, 1), QTime(0, 0), Qt::UTC).addSecs(i * 37).toString(Qt::ISODate)},
                  {"restaurantId", "r1"},
                  {"status", statuses[i % 7]},
                  {"source", sources[i % 6]},
                  {"orderType", types[i % 3]},
                  {"total", QStringLiteral("%1.%2").arg(500 + (i * 37) % 20000).arg(i % 2 ? "50" : "00")},
                  {"training", i % 500 == 0}};
    if (i % 3 != 0) {
        o.insert("customerName", QStringLiteral("Гость %1").arg(i % 997));
        o.insert("customerPhone", QStringLiteral("7701%1").arg(i % 10000000, 7, 10, QLatin1Char('0')));
    }
    return o;
}

// What the plain QListView shows of an order: the same texts the painted row is made of.
inline QString benchPlainText(const QJsonValue& value) {
    const QJsonObject o = value.toObject();
    return u"№ "_qs + QString::number(o.value(u"number").toInteger()) + u" · "_qs +
           o.value(u"createdAt").toString().mid(11, 5) + u'\n' + o.value(u"source").toString() + u" · "_qs +
           o.value(u"orderType").toString() + u" · "_qs + o.value(u"customerName").toString() + u'\t' +
           o.value(u"total").toString() + u' ' + o.value(u"status").toString();
}

// The plain list's read: the items of the answer at the address, over a bare network manager.
inline QJsonArray benchReadItems(QNetworkAccessManager& net, const QString& address) {
    QNetworkReply* reply = net.get(QNetworkRequest(QUrl(address)));
    while (!reply->isFinished())
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    const QJsonArray items = QJsonDocument::fromJson(reply->readAll()).object().value(u"items").toArray();
    reply->deleteLater();
    return items;
}
