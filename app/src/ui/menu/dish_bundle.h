#pragma once
// What a bundle size holds: named slots, each with a quantity and the sizes of other dishes that
// fill it (one always goes in; of several the guest picks, one is the default), each option with
// its surcharge. Loaded, edited here and saved as a whole with the loaded version.

#include "state/menu/bundle_composition_records.h"
#include "state/menu/dish_records.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_data.h"

#include <QCoro/QCoroTask>
#include <functional>
#include <optional>

struct BundleOption {
    QString sizeId;
    QString delta;
    bool isDefault = false;
};

struct BundleSlot {
    std::optional<QString> code;
    QString name;
    int quantity = 1;
    QString quantityText = QStringLiteral("1");
    QList<BundleOption> options;
};

class BundleComposition : public DishBlock {
    Q_OBJECT
public:
    struct Params {
        DishSize size;
        MenuData data;
        bool canEdit = false;
        std::function<QCoro::Task<void>()> onReload{};
    };
    BundleComposition(BusinessController& controller, Params params, QWidget* parent = nullptr);

    // "150.00" -> "150"; "150.50" stays.
    static QString _plainDelta(const QString& delta);
    // The slots as sent, with the codes they get; a message instead when a slot stops the save.
    struct Built {
        QList<CompositionSlot> slots;
        std::optional<QString> error;
        int badSlot = -1;
    };
    static Built buildSlots(const QList<BundleSlot>& slots, const MenuTexts& texts);
    // Every size of another dish that may fill a slot, as (id, name).
    const QList<std::pair<QString, QString>>& _components() const { return _componentList; }
    QString _nameOf(const QString& sizeId) const;
    const std::optional<QList<BundleSlot>>& slots() const { return _slots; }
    bool dirty() const { return _dirty; }

protected:
    QWidget* build() override;

private:
    QString _id() const;
    template <typename Edit> void _change(Edit edit, bool redraw);
    QCoro::Task<void> _load();
    QCoro::Task<void> _save();
    QWidget* _slot(int index, const BundleSlot& slot);

    Params _params;
    QList<std::pair<QString, QString>> _componentList;
    std::optional<QList<BundleSlot>> _slots;
    std::optional<qint64> _version;
    bool _dirty = false;
    bool _saving = false;
    int _badQuantity = -1;
};
