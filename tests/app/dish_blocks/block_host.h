#pragma once
// What the dish block tests ask of a hosted block beyond CardHost: a choice made as the user
// makes it, whether a text is on show, and the red message line.

#include "../menu_cards/card_host.h"

#include <QComboBox>
#include <QLabel>

inline void choose(QComboBox* combo, int index) {
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

inline bool says(const CardHost& h, const QString& text) {
    for (QLabel* l : h.window.findChildren<QLabel*>())
        if (l->text() == text && l->isVisible())
            return true;
    return false;
}

inline QString errorShown(const CardHost& h) {
    auto* error = h.find<QLabel>("errorText");
    return error ? error->text() : QString();
}
