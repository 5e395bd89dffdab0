/*
 * Holds the Russian import texts and picks the language group for a catalogue.
 */
#include "i18n/settings/import_texts.h"

#include "i18n/common/strings.h"
#include "i18n/settings/import_texts_kk.h"

QString ImportTexts::importFileTooLarge() const {
    return QStringLiteral("Файл больше 20 МБ: такой файл не загрузить. Разделите его на части поменьше");
}
QString ImportTexts::templateNotSaved(const QString& fileName) const {
    return QStringLiteral("Шаблон не сохранён: файл «") + fileName +
           QStringLiteral("» не записан. Выберите другую папку");
}

// Any language code other than "kk" gets Russian. Both groups are static, so the returned
// reference stays valid after the call.
const ImportTexts& ImportTexts::of(const Strings& strings) {
    static const ImportTexts ru;
    static const ImportTextsKk kk;
    if (strings.langCode() == u"kk")
        return kk;
    return ru;
}
