#pragma once
// The working list of a warehouse's stock items with the item card beside it: search by name or
// barcode (a scanner typing into the search field opens the item), filters by kind, running low
// and out of stock, items out of use under a filter of their own, and new items, also straight
// from a scanned code that matched nothing.

#include "ui/app_screen.h"
#include "ui/common/leave_guard.h"
#include "ui/stock/barcode_scan.h"
#include "ui/stock/item_card.h"
#include "widgets/kit_control.h"
#include "widgets/row_shape.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroMasterDetail;
class TabroSelect;

struct ItemsTabParams {
    // Its id addresses every call; it goes on to the card.
    Warehouse warehouse{};
    // Where a new item is made.
    std::optional<QString> folderId{};
    ScanWatch::Clock clock{};
};

// What the list knows of the warehouse, as one value so the rules below stay pure.
struct ItemsData {
    QList<InventoryItem> items;
    QHash<QString, StockBalance> balances;
    QSet<QString> counting;
    QHash<QString, QString> minQty;
    QHash<QString, qint64> minVersion;
};

enum class ItemMark { fine, low, out, unused, counting };

struct ItemsView {
    // Trimmed and lower-cased.
    QString query;
    // Empty: all kinds; a kind code; or "UNUSED".
    QString kind;
    bool low = false;
    bool out = false;
};

ItemMark itemMark(const ItemsData& data, const InventoryItem& item);
bool itemShown(const ItemsData& data, const ItemsView& view, const InventoryItem& item);
// The shown items ordered by their lower-cased display names.
QList<InventoryItem> shownItems(const ItemsData& data, const ItemsView& view, const QString& langCode);
QString itemDisplayName(const InventoryItem& item, const QString& langCode);

// The listed items as one painted widget in the look of the kit's master rows: a list of ten
// thousand items is one widget, and only the rows in view are laid out and drawn. A click, or
// Enter or Space on the current row (moved with the arrow keys), taps a row.
class ItemRows : public TabroShapeList {
    Q_OBJECT
public:
    struct Row {
        QString id;
        QString title;
        QString subtitle;
        // The mark's chip; none when empty.
        QString mark;
        TabroStatus tone = TabroStatus::neutral;
        bool selected = false;
    };
    explicit ItemRows(std::function<void(const QString&)> onTap, QWidget* parent = nullptr);
    void setRows(QList<Row> rows);
    const QList<Row>& rows() const { return _rows; }
    // The row with the id, or nullptr.
    const Row* row(const QString& id) const;
    // Its place in this widget; empty when not listed.
    QRect rowRect(const QString& id) const;
    using TabroPaintedList::rowRect;

protected:
    int rowCount() const override { return int(_rows.size()); }
    TabroRowShape makeShape(int row) const override;

private:
    std::function<void(const QString&)> _onTap;
    QList<Row> _rows;
};

class ItemsTab : public AppScreen {
    Q_OBJECT
public:
    ItemsTab(BusinessController& controller, ItemsTabParams params, QWidget* parent = nullptr);
    ~ItemsTab() override;

    // Runs the load; the card's reload and the list's refresh come here.
    QCoro::Task<void> load();
    // Another item, none (back to the list) or, fresh, a new one; asks first about unsaved edits.
    QCoro::Task<void> select(std::optional<QString> id, bool fresh = false) {
        return _select(std::move(id), fresh);
    }
    ItemCard* card() const { return _card; }
    QString cardKey() const;
    bool loaded() const { return _loaded; }

protected:
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QCoro::Task<void> _select(std::optional<QString> id, bool fresh = false);
    QCoro::Task<void> _createWithCode(QString code);
    QCoro::Task<void> _saved(QString id);
    QCoro::Task<void> _adopt(QString id);
    QCoro::Task<bool> _mayLeave(TabroCallTicket& ticket);
    void _setDirty(bool dirty);
    void _submitted();
    void _textChanged(const QString& text);
    void _clearSearch();
    void _rebuildRows();
    // The new item's row and the loading or empty line, made anew.
    void _placeExtras(bool newRow, int line);
    void _placeCard();
    void _autoPick();
    ItemsView _view() const;
    std::optional<InventoryItem> _loadedItem(const QString& id) const;

    ItemsTabParams _params;
    ItemsData _data;
    // Where each loaded item stands in the data, by id.
    QHash<QString, qsizetype> _itemAt;
    bool _loaded = false;
    std::optional<QString> _selected;
    bool _creating = false;
    bool _picked = false;
    bool _dirty = false;
    std::optional<QString> _fixedKey;
    QString _query;
    std::optional<QString> _notFound;
    std::optional<QString> _pendingBarcode;
    QString _kind;
    bool _low = false;
    bool _out = false;
    ScanWatch _scan;
    LeaveCheck _leaveCheck;

    QWidget* _master;
    QLineEdit* _search;
    QWidget* _notice = nullptr;
    // The code and the rights the notice was made for.
    QString _noticeFor;
    QVBoxLayout* _noticeBox;
    TabroButton* _newItem;
    QWidget* _filters;
    TabroSelect* _kindSelect;
    QPushButton* _lowChip;
    QPushButton* _outChip;
    QScrollArea* _list;
    QVBoxLayout* _listBox;
    ItemRows* _rows;
    // The new item's row and the loading or empty line above and below the painted rows.
    QList<QPointer<QWidget>> _listExtras;
    // What the extras were made for.
    bool _extrasMade = false;
    bool _extrasNew = false;
    int _extrasLine = 0;
    TabroMasterDetail* _body;
    QPointer<ItemCard> _card;
    QString _cardShownKey;
};

// The items of the chosen branch's first warehouse, as a page of the stock section: loads the
// branch's warehouses, then shows the tab for the first one in use.
class ItemsPage : public AppScreen {
    Q_OBJECT
public:
    explicit ItemsPage(BusinessController& controller, QWidget* parent = nullptr);

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    QVBoxLayout* _layout;
};
