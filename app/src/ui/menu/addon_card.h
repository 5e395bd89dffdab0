#pragma once
// The add-on card: names, article and price saved with the card, for a new add-on also its
// kind, the item it replaces and its group; the dishes and sizes that offer it with a price per
// size; the stock items written off per add-on; its stops per branch and the sale switch.
// One save sends the create, the PATCH, the sizes and the stock rows in that order, each with
// the map the step before returned.

#include "state/menu/dish_records.h"
#include "ui/menu/addon_draft.h"
#include "ui/menu/menu_card_parts.h"

#include <QHash>
#include <QStringList>

#include <functional>

class CardHeader;
class CardSection;
class ItemPicker;
class NumField;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroSelect;

// The dishes section of the add-on card: the dishes that may offer the add-on under a search,
// the count of the ticked ones and a price per ticked size. Ticks and prices go into the card's
// draft; the card redraws it.
class AddonDishesSection {
public:
    struct Hooks {
        std::function<void()> searched;
        std::function<void()> changed;
    };

    // Makes the section in the card; the card adds it.
    CardSection* build(QWidget* card, Hooks hooks);
    CardSection* section() const { return _section; }
    QLineEdit* search() const { return _search; }
    // The list is drawn again at the next redraw.
    void forget() { _shape.clear(); }
    // Draws the list again when what it shows changed: the dishes, the ticks, the search, the
    // general price the fields hint and whether it is edited.
    void redraw(QWidget* card, AddonDraft& draft, QString& badSize, const QList<Dish>& all,
                const QHash<QString, QString>& categoryNames, const QString& general, bool edit);
    // The sizes of a dish an add-on may go with.
    static QList<DishSize> sizesOf(const Dish& dish);

private:
    // Ticks all sizes of the dish, or none once one was ticked.
    void tick(AddonDraft& draft, const Dish& dish);

    Hooks _hooks;
    QString _query;
    CardSection* _section = nullptr;
    QHBoxLayout* _countHolder = nullptr;
    QWidget* _count = nullptr;
    QLineEdit* _search = nullptr;
    QVBoxLayout* _body = nullptr;
    QWidget* _list = nullptr;
    QString _shape;
};

class AddonCard : public MenuRecordCard<Addon> {
    Q_OBJECT
public:
    AddonCard(BusinessController& controller, MenuData data, std::optional<Addon> modifier,
              std::optional<QString> groupId, MenuCardCalls calls, const QString& cardKey,
              QWidget* parent = nullptr);

    void takeInputs(const MenuData& data) override;

    QString _deltasKey() const;
    QList<AddonSizeRow> _variantItems() const;
    bool _deltasEditable() const;
    // The dishes that may carry an add-on, by category order.
    const QList<Dish>& candidates() const;
    const BranchStops& stops() const { return _stops; }
    // The current branch's stop records; the snapshot's when that branch did not load.
    QList<MenuStop> _stopsHere() const;

protected:
    std::optional<Addon> recordIn(const MenuData& data, const QString& id) const override;
    void fill() override;
    bool fieldsDiffer() const override;
    void redraw() override;
    void savePressed() override;
    void shownWanted(bool active) override;
    void widthChanged(WidthClass now) override;

private:
    QString id() const;
    // The stored add-on read as a record; none for a new one.
    std::optional<Addon> storedAddon() const;
    bool sizesDiffer(const Addon& stored) const;
    QString nameOf(const QString& itemId) const;
    QString unitOf(const QString& itemId) const;
    QString unitCodeOf(const QString& itemId) const;
    QString _sizeName(const QString& sizeId) const;
    // What the card reads of the snapshot's dishes and categories, once per snapshot.
    struct DishesRead {
        MenuData from;
        QList<Dish> candidates;
        QHash<QString, QString> categoryNames;
        QHash<QString, QString> sizeNames;
    };
    const DishesRead& dishesRead() const;
    bool wide() const;
    void headerTexts(const Strings& strings);

    void redrawChoices();
    void redrawSwitch();
    void redrawDeltas(bool edit);
    void redrawStops();

    QCoro::Task<void> _save();
    QCoro::Task<void> _loadStops();
    QCoro::Task<void> _loadCost();
    QCoro::Task<void> _stop();
    QCoro::Task<void> _lift(QString branchId, QList<MenuStop> records);
    QCoro::Task<void> afterStops(TabroCallTicket& ticket, bool done, QString said);

    AddonDraft _draft;
    std::optional<QString> _cost{};
    BranchStops _stops;
    QString _savedDeltasKey;
    std::optional<QString> _nameError{};
    std::optional<QString> _priceError{};
    std::optional<QString> _replacesError{};
    QString _badSize;
    mutable std::optional<DishesRead> _dishesRead;

    CardHeader* _header;
    QWidget* _switchHolder;
    QString _switchShape;
    MenuTextField* _nameField;
    MenuTextField* _nameKkField;
    MenuTextField* _articleField;
    MenuTextField* _priceInput;
    QWidget* _fields;
    QWidget* _choices;
    QString _choicesShape;
    TabroSelect* _kindSelect = nullptr;
    TabroSelect* _replacesSelect = nullptr;
    TabroSelect* _groupSelect = nullptr;

    CardSection* _deltasSection;
    QVBoxLayout* _deltasBody;
    QWidget* _deltaRowsBox = nullptr;
    QString _deltasShape;
    bool _deltasWide = false;
    QHash<QString, NumField*> _netFields;
    ItemPicker* _picker;

    AddonDishesSection _dishes;

    QWidget* _stopsHolder;
    QWidget* _stopsSection = nullptr;
    bool _stopsStale = true;
};
