#include "i18n/control_texts_kk.h"

QString ControlTextsKk::approveReport(int approved, int failed) const {
    return QStringLiteral("Бекітілді: ") + textsCount(approved) + QStringLiteral(", өтпеді: ") +
           textsCount(failed);
}
