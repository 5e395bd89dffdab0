#pragma once
// The data import's own texts beyond the control group: the file refused as too large and the
// template that could not be written. Kept apart from ControlTexts so the catalogue root is not
// rebuilt for them; reached by the catalogue's language.

#include <QString>

class Strings;

class ImportTexts {
public:
    virtual ~ImportTexts() = default;
    virtual QString importFileTooLarge() const;
    virtual QString templateNotSaved(const QString& fileName) const;
    // The group in the catalogue's language.
    static const ImportTexts& of(const Strings& strings);
};
