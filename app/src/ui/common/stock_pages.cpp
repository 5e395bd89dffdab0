/*
 * Holds one constant table that leads from a stock page's key to its document type.
 */
#include "ui/common/stock_pages.h"

const QHash<QString, QString>& stockPageKinds() {
    // Built on the first call and shared by reference after that, so callers may keep the
    // reference; value() on a key that is not listed gives an empty string.
    static const QHash<QString, QString> kinds{{QStringLiteral("receipts"), QStringLiteral("RECEIPT")},
                                               {QStringLiteral("writeOffs"), QStringLiteral("WRITE_OFF")},
                                               {QStringLiteral("processing"), QStringLiteral("PROCESSING")},
                                               {QStringLiteral("transfers"), QStringLiteral("TRANSFER")},
                                               {QStringLiteral("returns"), QStringLiteral("SUPPLIER_RETURN")},
                                               {QStringLiteral("inventory"), QStringLiteral("INVENTORY")},
                                               {QStringLiteral("cooking"), QStringLiteral("PRODUCTION")}};
    return kinds;
}
