#pragma once
// The dish card's photo row: whether the site shows a photo, and for one who may edit the menu
// the upload (checked for its type and size first) and the removal (asked first). Both send at
// once, one at a time.

#include "ui/common/photo_checks.h"
#include "ui/menu/dish_card_part.h"

#include <QCoro/QCoroTask>
#include <QWidget>

#include <functional>
#include <optional>

class TabroFileDialogs;

using DishPhotoFile = PickedPhoto;
// The picker the card asks for a photo; tests put their own in its place. The default reads
// the picked file through the file-dialog seam, at most dishPhotoCap bytes and one more.
using DishPhotoPicker =
    std::function<QCoro::Task<std::optional<DishPhotoFile>>(QWidget* context, TabroFileDialogs& dialogs)>;
DishPhotoPicker& pickDishPhoto();

class DishPhotoRow : public QWidget {
    Q_OBJECT
public:
    struct Params {
        DishCardLink link;
        // While a photo is sent and once it went: the card draws again.
        std::function<void()> onBusy;
    };
    DishPhotoRow(Params params, QWidget* parent);

    // Drawn again; none for a new dish.
    void redraw(bool existing);

private:
    QWidget* build();
    QCoro::Task<void> upload();
    QCoro::Task<void> remove();

    Params _p;
    bool _busy = false;
};
