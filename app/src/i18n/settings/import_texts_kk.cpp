/*
 * Kazakh wording of the two import failures; the 20 MB figure is repeated from the Russian text,
 * so change both together.
 */
#include "i18n/settings/import_texts_kk.h"

QString ImportTextsKk::importFileTooLarge() const {
    return QStringLiteral(
        "Файл 20 МБ-тан үлкен: мұндай файлды жүктеу мүмкін емес. Оны кішірек бөліктерге бөліңіз");
}
QString ImportTextsKk::templateNotSaved(const QString& fileName) const {
    return QStringLiteral("Үлгі сақталмады: «") + fileName +
           QStringLiteral("» файлы жазылмады. Басқа қалтаны таңдаңыз");
}
