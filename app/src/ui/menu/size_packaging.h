#pragma once
// The packaging of one saved size: per order type, which stock item goes with the dish and how
// many. Loaded from the server, edited here and saved as a whole list with the loaded version.

#include "state/menu/dish_records.h"
#include "state/menu/menu_stock_item_records.h"
#include "ui/menu/dish_block.h"
#include "ui/menu/menu_data.h"

#include <QCoro/QCoroTask>

#include <optional>

struct PackLine {
    QString orderType;
    std::optional<QString> itemId;
    QString quantity;
};

class SizePackaging : public DishBlock {
    Q_OBJECT
public:
    struct Params {
        DishSize size;
        MenuData data;
        bool canEdit = false;
    };
    SizePackaging(BusinessController& controller, Params params, QWidget* parent = nullptr);

    // The quantity as sent ("0,5" -> "0.5"): a plain decimal above zero, or none.
    static std::optional<QString> quantityOf(const QString& typed);
    // The stock items a line may take: packaging and consumables not switched off.
    QList<MenuStockItem> _items() const;
    const std::optional<QList<PackLine>>& lines() const { return _lines; }
    bool dirty() const { return _dirty; }
    // A newer map of the size (its version for a save without a packaging version).
    void setSize(const DishSize& size) { _params.size = size; }

protected:
    QWidget* build() override;

private:
    QString _id() const;
    template <typename Edit> void _change(Edit edit);
    QCoro::Task<void> _load();
    QCoro::Task<void> _save();

    Params _params;
    std::optional<QList<PackLine>> _lines;
    std::optional<qint64> _version;
    bool _dirty = false;
    bool _saving = false;
};
