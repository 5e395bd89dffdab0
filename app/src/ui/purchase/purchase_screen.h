#pragma once
// The purchasing section: the need list the kitchens' requests make, the purchase orders and
// one order's page with its steps; an open order takes the place of the tabs.

#include "state/purchase/purchase_api.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class PageLoading;
class QBoxLayout;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class SectionTabs;
class TabroButton;
class TabroChip;
class TabroMetricCard;
class TabroPanel;
class TabroRowList;
class TabroSegmented;
class TabroStrings;
class TabroTable;
enum class TabroStatus;

// The clock of the need list's "updated at"; the local time unless a test gives another.
std::function<QDateTime()>& purchaseNow();

// A quantity in its unit's words; grams and millilitres of a thousand and more read as
// kilograms and litres, the point moved as text.
QString qtyText(const TabroStrings& t, const QString& value, const QString& unit);

namespace Purchasing {
// Day.month hours:minutes in the chosen branch's time; "" for an unreadable value.
QString _dm(const QVariant& value);
// The wide layout: the page scope allows it and the page's own width is of the wide class.
bool _wideOf(const QWidget* context);
} // namespace Purchasing

TabroStatus orderStatusColor(const QString& code);

class NeedTab : public AppScreen {
    Q_OBJECT
public:
    NeedTab(BusinessController& controller, std::function<void(const QString&)> openOrder, QWidget* parent = nullptr);

    struct Group {
        QString title;
        std::optional<QString> hint;
        QList<int> rows; // into the stored rows
    };
    TabroTable* table() const { return _table; }
    // What the filters leave, for the list and the tests.
    QList<int> visibleRows() const;
    QList<Group> groups() const;
    QList<int> rowsToOrder() const;
    int suppliersToOrder() const;
    const QSet<QString>& selection() const { return _selection; }
    bool changedByHand() const { return _changedByHand; }
    const std::optional<QList<NeedRow>>& rows() const { return _rows; }
    // The awaited orders are asked after the rows show.
    bool ordersPending() const { return _ordersPending; }
    void setMarked(const QString& key, bool on);

    void _load();

protected:
    void apply() override;
    void retranslate() override;
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    void _makeOrders(QList<int> rows);
    void _showMade(const OrdersMade& made);
    void _layOut();
    void _fillGroups();
    QString _stockText(const NeedRow& row) const;
    int suppliersOf(const QList<int>& rows) const;

    std::function<void(const QString&)> _openOrder;
    std::optional<QList<NeedRow>> _rows;
    // By row: its key; and the four counters over all rows.
    std::vector<QString> _keys;
    struct Counts {
        int lines = 0, onWay = 0, choose = 0, none = 0;
    } _counts;
    QList<PurchaseOrder> _openOrders;
    bool _ordersFailed = false;
    bool _awaitedChanged = true;
    bool _ordersPending = false;
    std::optional<QDateTime> _loadedAt;
    std::optional<QString> _branch;
    QString _search;
    TabroRowSearch _searchTexts;
    QSet<QString> _selection;
    bool _changedByHand = false;
    bool _busy = false;
    std::optional<bool> _shownWide;

    QStackedWidget* _stack;
    PageLoading* _loading;
    QScrollArea* _scroll;
    QWidget* _page;
    QVBoxLayout* _pageColumn;
    QLabel* _subtitle;
    QWidget* _filterLine;
    QBoxLayout* _filterLayout;
    TabroSegmented* _branches;
    QLineEdit* _searchField;
    QBoxLayout* _body;
    QWidget* _listCard;
    QVBoxLayout* _groupsColumn;
    QLabel* _noRequests;
    QWidget* _side;
    QVBoxLayout* _sideColumn;
    TabroPanel* _summary;
    QVBoxLayout* _summaryColumn;
    QLabel* _summaryTitle;
    TabroButton* _makeButton;
    QWidget* _counters;
    std::vector<TabroMetricCard*> _tiles;
    TabroPanel* _awaited;
    TabroRowList* _awaitedList;
    QLabel* _awaitedEmpty;
    TabroButton* _awaitedMore;
    TabroTable* _table;
};

class OrdersTab : public AppScreen {
    Q_OBJECT
public:
    OrdersTab(BusinessController& controller, std::function<void(const QString&)> openOrder, QWidget* parent = nullptr);
    const std::optional<QList<PurchaseOrder>>& orders() const { return _orders; }
    void _load();

protected:
    void apply() override;
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    std::function<void(const QString&)> _openOrder;
    std::optional<QList<PurchaseOrder>> _orders;
    std::optional<bool> _shownWide;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _page;
    TabroPanel* _tablePanel;
    TabroTable* _table;
    QWidget* _card;
    TabroRowList* _list;
    QLabel* _empty;
    QLabel* _emptyNarrow;
};

class PurchaseOrderView : public AppScreen {
    Q_OBJECT
public:
    PurchaseOrderView(BusinessController& controller, QString orderId, std::function<void()> close,
                      QWidget* parent = nullptr);

    const std::optional<PurchaseOrder>& order() const { return _order; }
    const QList<GoodsReceipt>& receipts() const { return _receipts; }
    bool busy() const { return _busy; }
    bool receiptsFailed() const { return _receiptsFailed; }

    // Which buttons the order offers, in their order: "cancelOrder", the step's key, "receiveOrder".
    struct Offer {
        std::optional<QString> step; // "approveOrder", "sendOrder", "confirmOrder", "closeShort"
        bool receive = false;
        bool cancel = false;
    };
    static Offer offerOf(const PurchaseOrder& order, const QList<GoodsReceipt>& receipts, bool receiptsKnown,
                         bool send, bool create, bool draftReceipt);
    // The last of the six steps reached; -1 when none.
    static int reachedStep(const PurchaseOrder& order);

    void _load();

protected:
    void apply() override;
    void widthChanged(WidthClass now) override;

private:
    void _act(const QString& key, std::function<QCoro::Task<void>(PurchaseApi)> action, QString done);
    void _send();
    void _cancel();
    void _closeShort();
    void _receive();
    void _openReceipt(GoodsReceipt receipt);
    void _pushReceipt(const QString& receiptId);
    // Tells the other screens that show this order that it changed here.
    void _told();
    void _build();

    QString _id;
    std::function<void()> _close;
    std::optional<PurchaseOrder> _order;
    SupplierMessage _message;
    QList<GoodsReceipt> _receipts;
    bool _receiptsFailed = false;
    bool _busy = false;
    std::optional<bool> _shownWide;

    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _content = nullptr;
    QScrollArea* _scroll;
    QWidget* _strip = nullptr;
    std::vector<std::pair<TabroButton*, std::function<void()>>> _actions;
};

class PurchaseScreen : public AppScreen {
    Q_OBJECT
public:
    explicit PurchaseScreen(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<QString>& openOrder() const { return _open; }
    void open(const QString& orderId);
    void closeOrder();

private:
    void _show();
    QStringList _labels() const;
    std::optional<QString> _open;
    QVBoxLayout* _layout;
    QPointer<QWidget> _shown;
};
