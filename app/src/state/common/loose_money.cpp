#include "state/common/loose_money.h"

#include "state/common/loose_fields.h"

#include <QRegularExpression>

std::optional<QString> looseMoney(const QJsonValue& value) {
    // Plain digits with an optional sign and point: the money reader takes other texts as zero
    // or refuses them ("1.2.3") in the middle of a sum.
    static const QRegularExpression decimal(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    std::optional<QString> text = looseOptText(value);
    if (text && !decimal.match(*text).hasMatch())
        return std::nullopt;
    return text;
}
