#pragma once
// The dish card: the dish's texts, category, production place, "new" mark and sizes edited
// here and sent by one save chain (product, then each size, its recipe draft, its price);
// photo, showing, stops, sale and production of a size sent at once. Prices, costs and the
// menu checks load with the card; the stops are read branch by branch.

#include "ui/menu/dish_card_part.h"
#include "ui/menu/dish_photo.h"
#include "ui/menu/menu_card_parts.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class DishAddons;
class DishHeader;
class DishMainFields;
class DishSizeChanges;
class DishSizes;
class DishRecipe;
class DishStops;
class DishWhereSold;

// What the screen tells a dish card beyond the record.
struct DishCardOptions {
    std::optional<QString> categoryId{};
    std::optional<QString> focusVariantId{};
    std::optional<QString> focusVersionId{};
    DishWhereSold* whereSold = nullptr;
};

class DishCard : public MenuRecordCard<Dish> {
    Q_OBJECT
public:
    using Options = DishCardOptions;
    DishCard(BusinessController& controller, MenuData data, std::optional<Dish> product, MenuCardCalls calls,
             const QString& cardKey, Options options = {}, QWidget* parent = nullptr);
    ~DishCard() override;

    void takeInputs(const MenuData& data) override;
    DishWhereSold* whereSold() const { return _options.whereSold; }
    const MenuCardCalls& cardCalls() const { return _calls; }

    QStringList whereBranches() const;

protected:
    std::optional<Dish> recordIn(const MenuData& data, const QString& id) const override;
    void fill() override;
    bool fieldsDiffer() const override;
    void redraw() override;
    void savePressed() override;
    void shownWanted(bool active) override;
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    // What the form is filled from beside the product.
    DishDraft::Source source() const;
    // The form as typed: the draft with the text fields' texts.
    DishDraft typed() const;
    QString productId() const;
    // What the card's parts read of it and ask of it.
    DishCardLink link();
    // The product read again from the record (after every change of it).
    void takeDish();
    // Draws the figures' tiles again; whether a size is saved.
    bool _drawFigures();

    // Actions.
    QCoro::Task<void> _save();
    QCoro::Task<void> _loadDetails();
    QCoro::Task<void> _loadAggregators();
    void run(QCoro::Task<void>&& task, const QString& what);

    Options _options;
    // The record as read, beside it.
    std::optional<Dish> _dish;
    DishDraft _draft;
    QHash<QString, QList<DishPrice>> _prices;
    QHash<QString, std::optional<QString>> _costs;
    std::optional<MenuCostChecks> _checks;
    bool _showMain = false;
    bool _hasAggregators = false;

    DishHeader* _header;
    QWidget* _figuresHolder;
    QWidget* _checksHolder;
    QWidget* _whereHolder;
    DishMainFields* _fields;
    DishPhotoRow* _photo;
    DishSizes* _sizes;
    DishSizeChanges* _sizeChanges;
    QWidget* _aggregatorsHolder;
    DishRecipe* _recipe;
    QWidget* _addonsHolder;
    QPointer<DishAddons> _addons;
    DishStops* _stops;
    QWidget* _scheduleHolder;
    QWidget* _removeHolder;
};
