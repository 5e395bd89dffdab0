#pragma once
// Words that mark add-ons in a menu category or dish name ("Добавки к пицце", "Қоспалар",
// "Add-ons"), matched anywhere in the name; the menu screen guesses add-on categories by it.

#include <QRegularExpression>

const QRegularExpression& addonWords();
