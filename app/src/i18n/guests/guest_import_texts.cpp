/*
 * Gives the Russian texts of the import errors and hands out the Russian or the Kazakh group by
 * the catalogue's language code.
 */
#include "i18n/guests/guest_import_texts.h"

#include "i18n/common/strings.h"
#include "i18n/guests/guest_import_texts_kk.h"

QString GuestImportTexts::guestFileTooLarge() const {
    return QStringLiteral("Файл больше 20 МБ: такой файл не загрузить. Разделите его на части поменьше");
}
QString GuestImportTexts::uploadsFailed() const {
    return QStringLiteral("Список загрузок не получен");
}

const GuestImportTexts& GuestImportTexts::of(const Strings& strings) {
    static const GuestImportTexts ru;
    static const GuestImportTextsKk kk;
    // Exact match: any code other than kk gets the Russian group.
    if (strings.langCode() == u"kk")
        return kk;
    return ru;
}
