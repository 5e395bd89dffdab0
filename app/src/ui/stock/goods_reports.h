#pragma once
// The network's write-off reasons: listed, added, renamed, tied to a WRITE_OFF management
// category and switched off. Reasons are never deleted.

#include "state/finance/money_transaction_records.h"
#include "state/stock/inventory_item_records.h"
#include "state/stock/write_off_reason_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class QVBoxLayout;

class WriteOffReasonsPage : public AppScreen {
    Q_OBJECT
public:
    explicit WriteOffReasonsPage(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // The editor of a reason, or of a new one without.
    QCoro::Task<void> _edit(std::optional<WriteOffReason> reason = std::nullopt);

    const std::optional<QList<WriteOffReason>>& reasons() const { return _reasons; }
    const QList<MoneyCategory>& categories() const { return _categories; }

private:
    // Its parts word themselves on a language change.
    void _rebuild();

    std::optional<QList<WriteOffReason>> _reasons;
    QList<MoneyCategory> _categories;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
};

// Where an item is used and which items are used nowhere: the active items found by name lead
// to their usage page, and so does each item the server reports as unused.
class UsageReportPage : public AppScreen {
    Q_OBJECT
public:
    explicit UsageReportPage(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    QCoro::Task<void> _excel();
    // The matches of the search: at most the first 30 active items by name.
    QList<InventoryItem> matches() const;
    const std::optional<QList<InventoryItem>>& activeItems() const { return _items; }
    const QList<InventoryItem>& unused() const { return _unused; }

private:
    // Its parts word themselves on a language change; the search keeps what was typed.
    void _rebuild();
    void _rebuildMatches();
    QCoro::Task<void> _open(QString id, QString name);

    std::optional<QList<InventoryItem>> _items;
    QList<InventoryItem> _unused;
    QString _query;
    QVBoxLayout* _layout;
    QWidget* _body = nullptr;
    // Kept across rebuilds of the body: what is typed in it and its focus stay.
    QPointer<QWidget> _search;
    QVBoxLayout* _matchesSlot = nullptr;
    QWidget* _matches = nullptr;
};
