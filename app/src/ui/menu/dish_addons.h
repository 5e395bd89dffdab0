#pragma once
// The dish card's add-ons section and the add-on price display both add-on editors share.

#include <QJsonValue>
#include <QString>

// An add-on price as the editors show it: none gives "", 150.00 gives "150", 150.50 "150,50".
QString addonPriceText(const QJsonValue& value);
