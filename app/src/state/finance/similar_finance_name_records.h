#pragma once
// A finance name the server finds like the one being typed (an item of GET
// /finance-names-similar). Only its name is shown; a name of another type reads as "".

#include <QJsonObject>
#include <QString>

struct SimilarFinanceName {
    QString name;

    static SimilarFinanceName fromJson(const QJsonObject& json);
    bool operator==(const SimilarFinanceName&) const = default;
};
