/*
 * Kazakh wording of the two import errors; the 20 MB figure repeats the one in Russian.
 */
#include "i18n/guests/guest_import_texts_kk.h"

QString GuestImportTextsKk::guestFileTooLarge() const {
    return QStringLiteral("Файл 20 МБ-тан үлкен: мұндай файлды жүктеу мүмкін емес. Оны кішірек бөліктерге бөліңіз");
}
QString GuestImportTextsKk::uploadsFailed() const {
    return QStringLiteral("Жүктеулер тізімі алынбады");
}
