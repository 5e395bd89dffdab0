#pragma once
// The card of one stock item at one warehouse, beside the items list; the same card makes a new
// item. It reports unsaved edits to its host, which alone installs the leave guard. Items are
// saved through the menu catalogue's item calls; the minimum level and activity through the
// stock calls, the minimum under its own right and version.

#include "state/stock/inventory_item_records.h"
#include "state/stock/item_usage_records.h"
#include "state/stock/stock_balance_records.h"
#include "state/stock/stock_movement_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"

#include <QList>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class CardHeader;
class QLabel;
class QLineEdit;
class SaveBar;
class TabroButton;
class TabroNotice;
class TabroSegmented;
class TabroSelect;
class TabroSwitchRow;
class RemoveButton;

struct ItemCardParams {
    Warehouse warehouse{};
    // None: a new item.
    std::optional<InventoryItem> item{};
    // Prefilled into a new item (a scanned code no item had).
    std::optional<QString> barcode{};
    std::optional<StockBalance> balance{};
    // A blind count runs: the balance stays hidden.
    bool counting = false;
    // In the item's base unit.
    std::optional<QString> minQty{};
    qint64 minVersion = 0;
    QSet<QString> groups{};
    std::optional<QString> folderId{};
    std::function<void(bool)> onDirty{};
    std::function<QCoro::Task<void>(QString)> onSaved{};
    std::function<QCoro::Task<void>(QString)> onAdopt{};
    std::function<QCoro::Task<void>()> onReload{};
};

// A caption, the input, a help line and an error line.
struct CardField {
    QWidget* box = nullptr;
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QLabel* help = nullptr;
    QLabel* error = nullptr;
};

class ItemCard : public AppScreen {
    Q_OBJECT
public:
    ItemCard(BusinessController& controller, ItemCardParams params, QWidget* parent = nullptr);
    // The host's newer data for the same card (after a reload); typed input stays while dirty.
    void setParams(ItemCardParams params);
    const ItemCardParams& params() const { return _params; }
    bool dirty() const { return _dirty; }
    bool saving() const { return _saving; }
    // The key every create attempt of this card carries.
    const QString& createKey() const { return _key; }
    // What one save did, kept past the card.
    struct SaveProgress;

protected:
    void apply() override;

private:
    // The words and switches that follow what the card holds: the typed name, the kind and unit.
    void _showState();
    void _take();
    void _changed();
    bool _minChanged() const;
    void _revert();
    QCoro::Task<void> _save();
    QCoro::Task<void> _setActive(bool active);
    QCoro::Task<void> _loadGroups();
    void _chooseKind(const QString& kind);
    void _setSaveError(std::optional<QString> error);
    bool _mayEdit() const;
    bool _mayMin() const;
    QString _warehouseId() const;
    // The item the card works on: the host's, else the one this card created.
    std::optional<InventoryItem> _item() const;
    // The record of _item(); none for a new item not yet created.
    const InventoryItem* _record() const;
    QString _baseUnit() const;
    void _applyGroups();
    QCoro::Task<void> _loadDetails();
    void _buildDetails();
    QCoro::Task<void> _addPackage();
    QCoro::Task<void> _openUsage();
    QCoro::Task<void> _openMovements();

    ItemCardParams _params;
    bool _startedNew;
    QString _key;
    QString _kind = QStringLiteral("RAW");
    QString _unit = QStringLiteral("g");
    QString _group = QStringLiteral("GROCERY");
    bool _groupByHand = false;
    bool _trackLot = false;
    bool _trackExpiry = false;
    bool _dirty = false;
    bool _saving = false;
    bool _packageAdded = false;
    std::optional<QString> _packageUnit;
    std::optional<QString> _nameError, _shelfError, _minError, _packageError, _saveError;
    // The item this card created.
    std::optional<InventoryItem> _created;
    QList<StockCategory> _serverGroups;
    QString _groupsLang;

    CardHeader* _header;
    TabroNotice* _unusedNotice;
    TabroButton* _returnButton;
    QLabel* _readOnly;
    CardField _name, _nameKk, _barcode, _shelf, _min, _packageQty;
    QWidget* _newChoices;
    TabroSegmented* _kindChoice;
    TabroSegmented* _unitChoice;
    QWidget* _fixed;
    QLabel* _fixedKind;
    QLabel* _fixedUnit;
    TabroSelect* _groupSelect;
    TabroSwitchRow* _expiry;
    TabroSwitchRow* _lot;
    QWidget* _packages;
    TabroSelect* _packageSelect;
    TabroButton* _addPackageButton;
    bool _adding = false;
    // The item's packages, lots, last movements and usage; none until loaded.
    std::optional<QList<ItemConversion>> _conversions;
    QList<StockLot> _lots;
    std::optional<QList<StockMovement>> _movements;
    std::optional<ItemUsage> _usage;
    QWidget* _packageLines;
    QWidget* _details;
    class QVBoxLayout* _detailsBox;
    RemoveButton* _remove;
    SaveBar* _saveBar;
};
