#pragma once
// The dish card's stops: read branch by branch, the section of the branches where a size is
// stopped, and the stop and lift flows the section and the card's header start. Each flow
// runs under the card's calls and asks and tells through the card.

#include "state/menu/branch_stop_records.h"
#include "ui/menu/dish_card_part.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class TabroCallTicket;

class DishStops : public QWidget {
    Q_OBJECT
public:
    // What the stops read of their card each time, and what they ask of it.
    struct Params {
        DishCardLink link;
        const std::optional<Dish>* record = nullptr;
        // The stops loaded: the card draws them.
        std::function<void()> onLoaded;
    };
    DishStops(Params params, QWidget* parent);

    // Some branch has a stop of the dish.
    bool any() const;
    int stoppedIn() const;
    // The stops of the current branch: as loaded, else the snapshot's stops set by hand.
    QList<MenuStop> here() const;
    bool stoppedHere() const;
    // The place the stop button names.
    QString where() const;
    // The branches of the place, ticked first in the stop dialog.
    QStringList whereBranches() const;

    // The section drawn again; none for a new dish or no stops.
    void redraw(bool existing);
    QCoro::Task<void> load();
    QCoro::Task<void> lift(QString restaurantId, QList<MenuStop> records);
    QCoro::Task<void> stop();

private:
    // The success message when given, then the menu and the stops loaded again: a part of the
    // stop or lift flow.
    QCoro::Task<void> afterStops(TabroCallTicket& ticket, std::optional<QString> said);
    QWidget* makeSection();

    Params _p;
    BranchStops _stops;
};
