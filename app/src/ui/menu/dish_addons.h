#pragma once
// The dish card's add-ons section and the add-on price display both add-on editors share.
//
// The section shows which add-on groups a saved dish offers and in which order, which add-ons
// are offered on the dish's sizes and at what price per size. Every change goes to the server at
// once; afterwards the menu and the dish's group links are loaded again, so what it shows is
// what the server holds.

#include "state/menu/addon_group_records.h"
#include "state/menu/addon_records.h"
#include "state/menu/dish_records.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_data.h"
#include "ui/menu/menu_pick.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class MenuTexts;
class QMenu;

// An add-on price as the editors show it: none gives "", 150.00 gives "150", 150.50 "150,50".
QString addonPriceText(const std::optional<QString>& price);

class DishAddons : public DishBlock {
    Q_OBJECT
public:
    struct Params {
        MenuData data;
        Dish product;
        // The menu screen's full reload of the snapshot; the new one arrives through takeInputs.
        std::function<void()> onReload{};
        std::function<void(const MenuPick&)> onOpen{};
    };
    DishAddons(BusinessController& controller, Params params, QWidget* parent = nullptr);
    ~DishAddons() override;

    // The reloaded snapshot, and the dish's map in it.
    void takeInputs(const MenuData& data);

    // The pure rules, open to tests.
    static QString _rule(const AddonGroup& group, const MenuTexts& texts);
    // The dish's sizes that take add-ons: all but bundles.
    static QList<DishSize> _variants(const Dish& product);
    // The add-on's complete size rows after offering it on the sizes (on) or withdrawing it.
    static QList<AddonSizeRow> _offerRows(const Addon& addon, const QList<DishSize>& sizes, bool on);
    // The add-on's size rows with the size's own price replaced (none: the add-on's price applies).
    static QList<AddonSizeRow> _priceRows(const Addon& addon, const QString& sizeId,
                                          const std::optional<QString>& price);
    // A new add-on's price as sent: "0" for an empty text or "0"; none when it is no price.
    static std::optional<QString> _newAddonPrice(const QString& typed);
    // A size price as sent: null for an empty text, "0", or the decimal; none when it is no price.
    static std::optional<std::optional<QString>> _sizePrice(const QString& typed);
    static int _priceWidth(double textScale);
    static bool _inLine(int count, int width, double textScale);

    bool busy() const { return _busy; }
    const std::optional<QList<AddonGroupLink>>& links() const { return _links; }
    QList<AddonGroup> attachedGroups() const;
    QList<AddonGroup> attachableGroups() const;

protected:
    QWidget* build() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QString _productId() const;
    bool canEdit() const;
    // The snapshot's groups and their active add-ons, read once per snapshot.
    void _read();
    QList<Addon> _active(const QString& groupId) const;
    bool _offered(const Addon& addon) const;
    // What the width decides: the price columns in line, the add-on form in one row.
    std::pair<bool, bool> shapeAt(int width) const;

    QWidget* _groupPanel(const AddonGroup& group, int index, int count, bool inLine);
    QWidget* _addonRow(const Addon& addon, bool inLine);
    QWidget* _groupForm();
    QWidget* _addonForm(const QString& groupId, bool oneRow);
    void _toggleMenu(QWidget* anchor);
    void _moveMenu(QWidget* anchor, int index, int count);

    QCoro::Task<void> _loadLinks();
    // Runs an action under guard, then reloads; true when the action succeeded.
    // A change's part of its flow: the action, the menu reloaded, the links loaded again.
    QCoro::Task<bool> _run(TabroCallTicket& ticket, std::function<QCoro::Task<void>()> action);
    // A change that is only the action, as a flow.
    QCoro::Task<void> _change(std::function<QCoro::Task<void>()> action);
    void start(QCoro::Task<void>&& task, const QString& what);
    QCoro::Task<void> _attach(QString groupId);
    QCoro::Task<void> _detach(AddonGroup group);
    QCoro::Task<void> _reorder(QStringList ids, int from, int to);
    QCoro::Task<void> _createGroup();
    QCoro::Task<void> _createAddon(QString groupId);
    QCoro::Task<void> _offer(Addon addon, bool on);
    QCoro::Task<void> _setPrice(Addon addon, QString sizeId, QString typed);

    Params _params;
    QList<AddonGroup> _groups;
    QHash<QString, qsizetype> _groupAt;
    QHash<QString, QList<Addon>> _activeAddons;
    std::optional<QList<AddonGroupLink>> _links;
    bool _busy = false;
    bool _groupFormOpen = false;
    QString _groupName;
    bool _groupRequired = false;
    QString _groupKey;
    std::optional<QString> _addonFormGroup;
    QString _addonName;
    QString _addonPrice;
    QString _addonKey;
    QHash<QString, QString> _priceTexts;
    std::pair<bool, bool> _shape{true, true};
    QPointer<QMenu> _menu;
};
