#include "state/common/loose_money.h"

#include "state/common/loose_fields.h"
#include "state/common/money.h"

#include <QRegularExpression>

std::optional<QString> looseMoney(const QJsonValue& value) {
    // Plain digits with an optional sign and point: the money reader takes other texts as zero
    // or refuses them ("1.2.3") in the middle of a sum. An amount longer than Money holds
    // ("1e36" as a number) is none too, so no sum or sign taken from it can throw later.
    static const QRegularExpression decimal(
        QRegularExpression::anchoredPattern(QStringLiteral("-?[0-9]+(\\.[0-9]+)?")));
    std::optional<QString> text = looseOptText(value);
    if (text && (!decimal.match(*text).hasMatch() || !tryTiynOf(*text)))
        return std::nullopt;
    return text;
}
