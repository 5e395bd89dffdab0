#pragma once
// The guest import's own texts beyond the CRM group: the file refused as too large and the
// uploads that could not be read. Kept apart from CrmTexts so the catalogue root is not
// rebuilt for them; reached by the catalogue's language.

#include <QString>

class Strings;

class GuestImportTexts {
public:
    virtual ~GuestImportTexts() = default;
    virtual QString guestFileTooLarge() const;
    virtual QString uploadsFailed() const;
    // The group in the catalogue's language.
    static const GuestImportTexts& of(const Strings& strings);
};
