#include "i18n/menu/menu_words_texts.h"

const QRegularExpression& addonWords() {
    // Russian entries are stems, so every case form matches; "add-?on" takes both spellings.
    static const QRegularExpression pattern(
        QStringLiteral("модификатор|добавк|допы|топпинг|қоспа|modifier|topping|add-?on"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern;
}
