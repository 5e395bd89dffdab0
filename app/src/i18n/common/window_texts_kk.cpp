/*
 * Supplies the Kazakh texts of the floating document windows by overriding the methods of
 * WindowTexts one for one. Callers reach them through the base interface, so each text has to keep
 * the meaning and the punctuation role of its Russian counterpart, such as the closing colon of
 * the strip captions.
 */
#include "i18n/common/window_texts_kk.h"

QString WindowTextsKk::pinHint() const {
    return QStringLiteral("Бекіту: терезе барлық бөлімдердің үстінде қалады");
}
QString WindowTextsKk::unpinHint() const {
    return QStringLiteral("Бекітілген. Босату: терезе қайтадан қойындыға тиесілі болады");
}
QString WindowTextsKk::maximize() const {
    return QStringLiteral("Кеңейту");
}
QString WindowTextsKk::restore() const {
    return QStringLiteral("Қайтару");
}
QString WindowTextsKk::width() const {
    return QStringLiteral("Парақ пен терезе ені");
}
QString WindowTextsKk::stripPinned() const {
    return QStringLiteral("Бекітілген:");
}
QString WindowTextsKk::stripTab() const {
    return QStringLiteral("Қойынды терезелері:");
}
QString WindowTextsKk::minimized() const {
    return QStringLiteral("жиылған");
}
QString WindowTextsKk::fullTitle() const {
    return QStringLiteral("Үш терезе бекітіліп қойған");
}
QString WindowTextsKk::replace() const {
    return QStringLiteral("Ауыстыру");
}
QString WindowTextsKk::editHint() const {
    return QStringLiteral("Enter: сақтау · Esc: болдырмау");
}
QString WindowTextsKk::saving() const {
    return QStringLiteral("Сақтап жатырмыз");
}
QString WindowTextsKk::minimize() const {
    return QStringLiteral("Жию");
}
QString WindowTextsKk::close() const {
    return QStringLiteral("Жабу");
}
QString WindowTextsKk::back() const {
    return QStringLiteral("Артқа");
}
QString WindowTextsKk::cancel() const {
    return QStringLiteral("Болдырмау");
}

// The argument order is that of the Russian text, but the sentence opens with the window's name,
// so the pieces around the names can't be shared between languages. Case endings sit on the words
// after the names, which lets any title go in unchanged: «Мәзір» терезесін ең ескісінің («Қойма»)
// орнына.
QString WindowTextsKk::fullText(const QString& window, const QString& oldest) const {
    return QStringLiteral("«") + window + QStringLiteral("» терезесін ең ескісінің («") + oldest +
           QStringLiteral("») орнына бекіту керек пе? Ол өз қойындысының қарапайым терезесі болады.");
}
