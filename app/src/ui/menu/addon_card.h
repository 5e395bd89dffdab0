#pragma once
// The add-on card: names, article and price saved with the card, for a new add-on also its
// kind, the item it replaces and its group; the dishes and sizes that offer it with a price per
// size; the stock items written off per add-on; its stops per branch and the sale switch.
// One save sends the create, the PATCH, the sizes and the stock rows in that order, each with
// the map the step before returned.

#include "state/dish_record.h"
#include "ui/menu/addon_draft.h"
#include "ui/menu/menu_card_parts.h"

#include <QHash>
#include <QJsonArray>
#include <QStringList>

class CardHeader;
class CardSection;
class ItemPicker;
class NumField;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroSelect;

class AddonCard : public MenuEditCard {
    Q_OBJECT
public:
    AddonCard(BusinessController& controller, MenuData data, std::optional<QJsonObject> modifier,
              std::optional<QString> groupId, MenuCardCalls calls, const QString& cardKey,
              QWidget* parent = nullptr);

    void takeInputs(const MenuData& data) override;

    QString _deltasKey() const;
    QList<QJsonObject> _variantItems() const;
    bool _deltasEditable() const;
    // The dishes that may carry an add-on, by category order.
    const QList<Dish>& candidates() const;
    const BranchStops& stops() const { return _stops; }
    // The current branch's stop records; the snapshot's when that branch did not load.
    QList<MenuStop> _stopsHere() const;

protected:
    std::optional<QJsonObject> recordIn(const MenuData& data, const QString& id) const override;
    void fill() override;
    bool fieldsDiffer() const override;
    void redraw() override;
    void savePressed() override;
    void retranslate() override;
    void shownWanted(bool active) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString id() const;
    // The stored add-on read as a record; none for a new one.
    std::optional<Addon> storedAddon() const;
    bool sizesDiffer(const Addon& stored) const;
    QString nameOf(const QString& itemId) const;
    QString unitOf(const QString& itemId) const;
    QString _sizeName(const QString& sizeId) const;
    static QList<DishSize> sizesOf(const Dish& dish);
    // What the card reads of the snapshot's dishes and categories, once per snapshot.
    struct DishesRead {
        MenuData from;
        QList<Dish> candidates;
        QHash<QString, QString> categoryNames;
        QHash<QString, QString> sizeNames;
    };
    const DishesRead& dishesRead() const;
    bool wide() const;

    void redrawChoices();
    void redrawSwitch();
    void redrawDeltas(bool edit);
    void redrawDishes(bool edit);
    void redrawStops();
    void tick(const Dish& dish);

    QCoro::Task<void> _save();
    QCoro::Task<void> _loadStops();
    QCoro::Task<void> _loadCost();
    QCoro::Task<void> _stop();
    QCoro::Task<void> _lift(QString branchId, QList<MenuStop> records);
    QCoro::Task<void> afterStops(TabroCallTicket& ticket, bool done, QString said);

    AddonDraft _draft;
    std::optional<QString> _cost{};
    QString _dishQuery;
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

    CardSection* _dishesSection;
    QHBoxLayout* _countHolder;
    QWidget* _count = nullptr;
    QLineEdit* _dishSearch;
    QVBoxLayout* _dishesBody;
    QWidget* _dishList = nullptr;
    QString _dishesShape;

    QWidget* _stopsHolder;
    QWidget* _stopsSection = nullptr;
    bool _stopsStale = true;
};
