/*
 * Holds the Kazakh wording that StaffTextsKk returns instead of the Russian.
 */
#include "i18n/staff_texts_kk.h"

QString StaffTextsKk::copyPassword() const {
    return QStringLiteral("Көшіру");
}
QString StaffTextsKk::passwordCopied() const {
    return QStringLiteral("Құпиясөз көшірілді");
}
