#pragma once
// The stock section's document pages.

#include <QHash>
#include <QString>

// The document type each page lists ("receipts" -> "RECEIPT").
const QHash<QString, QString>& stockPageKinds();
