#include "ui/delivery/zone_colors.h"

#include <QRegularExpression>

namespace {
// The toolkit's standard grey.
constexpr QRgb kNoColor = 0xFF9E9E9E;
} // namespace

const QStringList& zoneColorCodes() {
    static const QStringList codes{
        QStringLiteral("#56DB40"), QStringLiteral("#1E98FF"), QStringLiteral("#B51EFF"), QStringLiteral("#F371D1"),
        QStringLiteral("#ED4543"), QStringLiteral("#FF931E"), QStringLiteral("#FFD21E"), QStringLiteral("#177BC9"),
        QStringLiteral("#1BAD03"), QStringLiteral("#595959"),
    };
    return codes;
}

QColor zoneColor(const std::optional<QString>& text) {
    static const QRegularExpression form(QRegularExpression::anchoredPattern(QStringLiteral("#[0-9A-Fa-f]{6}")));
    if (!text || !form.match(*text).hasMatch())
        return QColor::fromRgba(kNoColor);
    // Six digits added to an opaque black: the colour they spell, never another alpha.
    return QColor::fromRgba(0xFF000000u + text->mid(1).toUInt(nullptr, 16));
}
