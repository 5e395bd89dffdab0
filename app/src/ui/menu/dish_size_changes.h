#pragma once
// The changes of a saved size that go at once, outside the card's save: its sale (a reason asked
// first) and its production (taking the dish's place when the size has none). A refusal by one
// of the three rules reads in the card's words.

#include "ui/menu/dish_card_part.h"

#include <QCoro/QCoroTask>
#include <QObject>

class DishSizeChanges : public QObject {
    Q_OBJECT
public:
    // The draft gives the dish's place as chosen.
    DishSizeChanges(DishCardLink link, const DishDraft* draft, QObject* parent);

    QCoro::Task<void> setOnSale(DishSize size, bool onSale);
    QCoro::Task<void> setProduced(DishSize size, bool produced);

private:
    DishCardLink _link;
    const DishDraft* _draft;
};
