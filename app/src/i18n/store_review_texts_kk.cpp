/*
 * Supplies the Kazakh store review text through the base virtual.
 */
#include "i18n/store_review_texts_kk.h"

QString StoreReviewTextsKk::tab() const {
    return QStringLiteral("Дүкендерді тексеру");
}
