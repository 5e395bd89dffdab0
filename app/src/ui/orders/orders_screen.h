#pragma once
// The orders of the current branch for the view's period: a search, three status groups with
// their counts, channel and payment filters, the rows read from the server page by page, and a
// footer; the chosen order's card beside the list on a wide window, in its place on a narrow
// one. The list refreshes itself quietly and after a refund or correction in the card.

#include "state/finance/payment_type_records.h"
#include "state/orders/orders_api.h"
#include "ui/app_screen.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <QCoro/QCoroTask>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <optional>

class DeliveryTexts;
class OrderCard;
class OrderRows;
class QAction;
class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TabroMasterDetail;
class TabroSegmented;
class TabroSelect;
class TabroSpinner;

// The wait of the search field after a keystroke: restarted by each one, it fires once. Tests
// hand the screen one that fires when they say.
class OrdersSearchWait {
public:
    virtual ~OrdersSearchWait() = default;
    virtual void restart() = 0;
    virtual void cancel() = 0;
    virtual bool pending() const = 0;
    std::function<void()> fire;
};

class OrdersScreen : public AppScreen {
    Q_OBJECT
public:
    OrdersScreen(BusinessController& controller, std::chrono::milliseconds refreshPeriod,
                 QWidget* parent = nullptr);
    ~OrdersScreen() override;

    static constexpr int kPageSize = 50;
    static constexpr int kSearchWaitMs = 300;
    // How close to the list's end a scroll reads the next page.
    static constexpr int kMoreWithin = 400;

    // Reads the first page again; the newest read wins.
    void _load();
    // Reads the next page, when there is one and nothing is read now.
    void _more();
    // The page request of the current filters; counts exactly for the first page.
    OrdersPageQuery _page(std::optional<QString> cursor = std::nullopt, int limit = kPageSize) const;
    // The list half, built once.
    QWidget* _list() const { return _listHalf; }
    // Reads the first page again quietly with as many orders as are listed (50 to 200) and
    // puts it over the list, keeping the orders read further on; a failure says nothing.
    QCoro::Task<void> _refresh();
    // The list's width beside the card for the page's width.
    static int masterWidth(int width);
    // Shows the order's card (a fresh one), or none.
    void select(const std::optional<QString>& id);
    OrderCard* card() const;
    TabroMasterDetail* masterDetail() const { return _masterDetail; }

    // "all", "active" or "cancelled".
    void setGroup(const QString& group);
    void setSource(std::optional<QString> source);
    void setPaymentTypeId(std::optional<QString> id);
    void setSearchWait(std::unique_ptr<OrdersSearchWait> wait);

    const QList<Order>& items() const { return _items; }
    const QHash<QString, qint64>& counts() const { return _counts; }
    const std::optional<QString>& nextCursor() const { return _nextCursor; }
    const QString& q() const { return _q; }
    const std::optional<QString>& selectedId() const { return _selectedId; }
    bool loading() const;
    bool loadingMore() const;
    std::exception_ptr error() const;
    std::chrono::milliseconds refreshPeriod() const { return _refreshPeriod; }
    // The three segment counts: all, active, cancelled.
    qint64 total() const;
    qint64 activeSum() const;
    qint64 cancelledCount() const;
    // The footer's total for the chosen group.
    qint64 shownTotal() const;

Q_SIGNALS:
    // A first page was read and shown, or its read failed.
    void pageLoaded();

protected:
    void retranslate() override;
    void apply() override;
    void showFailure(const QString& key) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _loadPaymentTypes();
    void _searchChanged(const QString& text);
    void _searchDue();
    void _searchNow();
    void _reread();
    void _maybeMore();
    void _open(const QString& id);
    void _autoPick();
    void _viewChanged();
    void _fitMaster();
    void _rebuildRows();
    void _appendRows(const QList<Order>& orders);
    void _setFilters();
    bool _oneDay() const;

    std::chrono::milliseconds _refreshPeriod;
    QString _q;
    QString _group = QStringLiteral("all");
    std::optional<QString> _source;
    std::optional<QString> _paymentTypeId;
    QList<PaymentType> _paymentTypes;
    QList<Order> _items;
    QSet<QString> _ids;
    QHash<QString, qint64> _counts;
    std::optional<QString> _nextCursor;
    std::optional<QString> _selectedId;
    bool _autoSelect = true;
    std::unique_ptr<OrdersSearchWait> _wait;
    QTimer* _poll = nullptr;

    // Made in the constructor; none before (a style change may come first).
    QWidget* _listHalf = nullptr;
    TabroMasterDetail* _masterDetail = nullptr;
    QWidget* _placeholder = nullptr;
    QLineEdit* _search = nullptr;
    QAction* _clear = nullptr;
    TabroSegmented* _groups = nullptr;
    TabroSelect* _channel = nullptr;
    TabroSelect* _payment = nullptr;
    QWidget* _states = nullptr;
    QScrollArea* _scroll = nullptr;
    QVBoxLayout* _bodyBox = nullptr;
    QWidget* _errorHolder = nullptr;
    TabroSpinner* _progress = nullptr;
    QWidget* _emptyHolder = nullptr;
    OrderRows* _rows = nullptr;
    TabroSpinner* _moreProgress = nullptr;
    QLabel* _footer = nullptr;
    // What the error and empty blocks say now: they are made again when it changes.
    bool _wasLoading = false;
};
