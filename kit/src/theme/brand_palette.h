#pragma once
// Five colours derived from one brand colour that keep text readable in both themes.

#include <QColor>
#include <QJsonObject>

#include <optional>

class BrandPalette {
public:
    QColor color;
    QColor soft;
    QColor onSoft;
    QColor darkAccent;
    QColor darkSoft;

    static BrandPalette compute(const QColor& brand);
    // The kit's own palette (of #15803D), computed once.
    static const BrandPalette& tabro();
    QJsonObject toJson() const;
    static std::optional<BrandPalette> fromJson(const QJsonValue& value);

    bool operator==(const BrandPalette& other) const;
};

size_t qHash(const BrandPalette& palette, size_t seed = 0);
