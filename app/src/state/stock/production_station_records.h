#pragma once
// The network's production stations (GET /production-stations) as the stations page shows them,
// and what the server says when one is switched. Read once; a member of another type reads as
// absent.

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

struct ProductionStation {
    // Texts only; "" else.
    QString id;
    QString code;
    QString name;
    // Texts only; none else (an empty text is kept: it is what the station prints).
    std::optional<QString> nameKk;
    std::optional<QString> description;
    // Only a JSON false switches it off.
    bool active = true;

    RECORD_FIELDS(ProductionStation)
    bool operator==(const ProductionStation&) const = default;
};

// A production station's texts as typed; an empty Kazakh name means the Russian one is printed.
struct StationFields {
    QString name;
    QString nameKk{};
    QString description{};

    // A new station: its code, the name, and the other texts only when filled.
    QJsonObject createBody(const QString& code) const;
    // A change: all three texts always, so clearing one clears it on the server; never the code.
    QJsonObject changeBody() const;
};

// The answer to switching a station: the server's word on orders still in work on it, "" for none.
struct StationSwitch {
    QString ordersInWork;

    RECORD_FIELDS(StationSwitch)
    bool operator==(const StationSwitch&) const = default;
};
