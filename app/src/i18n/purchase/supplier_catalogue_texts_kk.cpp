/*
 * Gives the Kazakh supplier form texts, which callers reach through the base reference that
 * SupplierCatalogueTexts::of returns for "kk".
 */
#include "i18n/purchase/supplier_catalogue_texts_kk.h"

QString SupplierCatalogueTextsKk::contactPerson() const {
    return QStringLiteral("Байланыс адамы");
}
QString SupplierCatalogueTextsKk::supplierLeadTime() const {
    return QStringLiteral("Неше күнде әкеледі");
}
QString SupplierCatalogueTextsKk::missingName() const {
    return QStringLiteral("Атауын жазыңыз");
}
QString SupplierCatalogueTextsKk::createSupplierAction() const {
    return QStringLiteral("Жеткізушіні жасау");
}
