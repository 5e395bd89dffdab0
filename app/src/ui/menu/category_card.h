#pragma once
// The menu category card: names and order number saved with the card; hiding, returning,
// stops of the whole category and the order of its dishes and of all categories sent at once.

#include "state/menu/dish_records.h"
#include "state/menu/menu_category_records.h"
#include "ui/menu/menu_card_parts.h"

class FieldGrid;
class OrderSection;
class QLabel;
class RemoveButton;
class TabroButton;
class TabroNotice;

class CategoryCard : public MenuRecordCard<MenuCategory> {
    Q_OBJECT
public:
    CategoryCard(BusinessController& controller, MenuData data, std::optional<MenuCategory> category,
                 MenuCardCalls calls, const QString& cardKey, QWidget* parent = nullptr);

    // The stop figures of a category in the current branch: sizes on sale, how many of those
    // are stopped, and the channels of every stop record (a missing one as "*").
    struct StopState {
        int total = 0;
        int stopped = 0;
        QStringList channels;
    };
    static StopState stopState(const MenuData& data, const QString& categoryId);

protected:
    std::optional<MenuCategory> recordIn(const MenuData& data, const QString& id) const override;
    void fill() override;
    bool fieldsDiffer() const override;
    void redraw() override;
    void savePressed() override;
    void retranslate() override;
    void shownWanted(bool active) override;

private:
    // The card's category as a record; none on a new card.
    std::optional<MenuCategory> category() const;
    QString id() const;
    QList<Dish> dishes() const;
    int defaultOrder() const;
    QCoro::Task<void> saveCategory();
    QCoro::Task<void> stopCategory();
    QCoro::Task<void> liftCategory();

    MenuTextField* _name;
    MenuTextField* _nameKk;
    MenuTextField* _order;
    QWidget* _fields;
    OrderSection* _dishOrder;
    OrderSection* _categoryOrder;
    QWidget* _stop;
    QWidget* _schedule = nullptr;
    QLabel* _stopLine = nullptr;
    TabroButton* _stopAll;
    TabroButton* _lift;
    std::optional<QString> _nameError{};
    std::optional<QString> _orderError{};
};
