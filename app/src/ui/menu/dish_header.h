#pragma once
// The dish card's header: the picture, the name with what the dish is (category, Kazakh name,
// station), the fold of the main fields, the menu switch and the stop or lift button, and the
// notices (hidden, no station, stopped by itself, no rights).

#include "ui/menu/dish_card_part.h"

#include <QPointer>
#include <QWidget>

class DishStops;
class MenuPhoto;

class DishHeader : public QWidget {
    Q_OBJECT
public:
    struct Params {
        DishCardLink link;
        const DishDraft* draft = nullptr;
        DishStops* stops = nullptr;
        // The main fields open or fold.
        std::function<void()> onFold;
        // The dish back in the menu or out of it.
        std::function<void(bool active)> onShown;
    };
    DishHeader(Params params, QWidget* parent);

    // Drawn again with the name and Kazakh name as typed, and whether the main fields are open.
    void redraw(const QString& name, const QString& nameKk, bool mainOpen);

private:
    QWidget* makeTexts(const QString& name, const QString& nameKk);
    // The picture made again only when its address changed.
    void takePicture();
    // The fold, the menu switch and the stop or lift button; none for a new dish.
    QWidget* makeActions(bool mainOpen);
    QWidget* makeNotices();

    Params _p;
    // The picture stays while its address does: it loads once.
    QPointer<MenuPhoto> _photo;
    QString _photoAddress;
};
