#pragma once
// A finance name the server finds like the one being typed (an item of GET
// /finance-names-similar). Only its name is shown; a name of another type reads as "".

#include "state/common/record_info.h"

#include <QJsonObject>
#include <QString>

struct SimilarFinanceName {
    QString name;

    RECORD_FIELDS(SimilarFinanceName)
    bool operator==(const SimilarFinanceName&) const = default;
};
