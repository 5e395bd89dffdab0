#include "i18n/accountant.h"

QString AccountantTexts::similarNames(const QString& names) const {
    return QStringLiteral("Похожие названия уже есть: ") + names +
           QStringLiteral(". Проверьте, что это не то же самое");
}
