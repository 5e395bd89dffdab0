#pragma once
// The form in which a table cell is compared with an item's code or name or a unit word.

#include <QString>

inline QString foldCsvKey(const QString& value) {
    // simplified() folds every run of white space, no-break spaces included, into one blank.
    return value.toLower().replace(u'ё', u'е').simplified();
}
