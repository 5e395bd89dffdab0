#pragma once
// The new supplier form's own texts where they differ from the menu group's supplier fields.
// Kept apart from MenuTexts so the catalogue root is not rebuilt for them; reached by the
// catalogue's language.

#include <QString>

class Strings;

class SupplierCatalogueTexts {
public:
    virtual ~SupplierCatalogueTexts() = default;
    virtual QString contactPerson() const;
    virtual QString supplierLeadTime() const;
    virtual QString missingName() const;
    virtual QString createSupplierAction() const;
    // The group in the catalogue's language.
    static const SupplierCatalogueTexts& of(const Strings& strings);
};
