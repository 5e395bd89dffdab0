/*
 * Overrides all the virtual supplier form texts in Kazakh, so none falls back to Russian.
 */
#pragma once
#include "i18n/purchase/supplier_catalogue_texts.h"

class SupplierCatalogueTextsKk : public SupplierCatalogueTexts {
public:
    QString contactPerson() const override;
    QString supplierLeadTime() const override;
    QString missingName() const override;
    QString createSupplierAction() const override;
};
