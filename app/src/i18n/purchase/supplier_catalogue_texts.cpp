/*
 * Holds the Russian supplier form texts and picks the language: of() returns one of two shared
 * objects.
 */
#include "i18n/purchase/supplier_catalogue_texts.h"

#include "i18n/common/strings.h"
#include "i18n/purchase/supplier_catalogue_texts_kk.h"

QString SupplierCatalogueTexts::contactPerson() const {
    return QStringLiteral("Контактное лицо");
}
QString SupplierCatalogueTexts::supplierLeadTime() const {
    return QStringLiteral("Привозит за, дней");
}
QString SupplierCatalogueTexts::missingName() const {
    return QStringLiteral("Напишите название");
}
QString SupplierCatalogueTexts::createSupplierAction() const {
    return QStringLiteral("Создать поставщика");
}

const SupplierCatalogueTexts& SupplierCatalogueTexts::of(const Strings& strings) {
    // Both objects are built on the first call and live until exit, so the returned reference
    // stays valid.
    static const SupplierCatalogueTexts ru;
    static const SupplierCatalogueTextsKk kk;
    // Any code other than "kk" gets Russian.
    if (strings.langCode() == u"kk")
        return kk;
    return ru;
}
