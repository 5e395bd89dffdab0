#include "i18n/control_texts.h"

QString ControlTexts::approveReport(int approved, int failed) const {
    return QStringLiteral("Утверждено ") + textsCount(approved) + QStringLiteral(", не прошло ") +
           textsCount(failed);
}

QString ControlTexts::approveFailed(const QString& name, const QString& reason) const {
    return u'«' + name + QStringLiteral("»: ") + reason;
}

QString ControlTexts::approveSelected() const {
    return QStringLiteral("Утвердить выбранные");
}
QString ControlTexts::approveAllDrafts() const {
    return QStringLiteral("Утвердить все черновики");
}
