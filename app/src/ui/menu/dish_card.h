#pragma once
// The dish card, read-only for now: the dish's name and, when the summary is known, where it
// sells, with the channel switches the screen gave it.

#include "ui/menu/menu_card.h"

class DishWhereSold;

class DishCard : public MenuCardFrame {
    Q_OBJECT
public:
    DishCard(QString key, QString title, QString subtitle, MenuCardCalls calls, DishWhereSold* whereSold,
             QWidget* parent = nullptr);
    DishWhereSold* whereSold() const { return _whereSold; }

private:
    DishWhereSold* _whereSold;
};
