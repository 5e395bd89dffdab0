#pragma once
// The guest list and the segment rules as the CRM screens read them, once from the answer.

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// One guest of the list.
struct CustomerListEntry {
    QString id;
    QString name;
    std::optional<QString> phone;
    // The lifecycle segment's code and the flags' codes, as they came.
    QString lifecycle;
    QStringList flags;
    qint64 ordersCount = 0;
    std::optional<QString> revenue;
    std::optional<QString> lastOrderAt;
    QString mainRestaurantName;

    bool operator==(const CustomerListEntry&) const = default;
    static CustomerListEntry fromJson(const QJsonObject& json);
};

// A page of the list: at most the asked number of guests, of `total` that match.
struct CustomerList {
    QList<CustomerListEntry> items;
    std::optional<qint64> total;
    // When the figures were last worked out.
    std::optional<QString> metricsAsOf;

    bool operator==(const CustomerList&) const = default;
    static CustomerList fromJson(const QJsonObject& json);
};
