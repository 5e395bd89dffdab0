#include "i18n/accountant_kk.h"

QString AccountantTextsKk::similarNames(const QString& names) const {
    return QStringLiteral("Ұқсас атаулар бар: ") + names + QStringLiteral(". Бұл сол емес екенін тексеріңіз");
}
