#include "ui/menu/dish_card.h"

#include "ui/menu/menu_rows.h"

#include <QVBoxLayout>

DishCard::DishCard(QString key, QString title, QString subtitle, MenuCardCalls calls,
                   DishWhereSold* whereSold, QWidget* parent)
    : MenuCardFrame(std::move(key), std::move(title), std::move(subtitle), std::move(calls), parent),
      _whereSold(whereSold) {
    if (_whereSold)
        body()->addWidget(_whereSold);
}
