/*
 * Supplies the Russian default for the store review settings text.
 */
#include "i18n/store_review_texts.h"

QString StoreReviewTexts::tab() const {
    return QStringLiteral("Проверка магазинов");
}
