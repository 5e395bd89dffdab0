#include "i18n/control_texts_kk.h"

QString ControlTextsKk::approveReport(int approved, int failed) const {
    return QStringLiteral("Бекітілді: ") + textsCount(approved) + QStringLiteral(", өтпеді: ") +
           textsCount(failed);
}

QString ControlTextsKk::approveSelected() const {
    return QStringLiteral("Таңдалғандарды бекіту");
}
QString ControlTextsKk::approveAllDrafts() const {
    return QStringLiteral("Барлық жобаларды бекіту");
}
