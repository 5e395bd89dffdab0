#pragma once
// The inventory page of one warehouse: its counts, active ones first, a new count made through
// its three steps, and one count opened in place of the list.

#include "state/stock/inventory_item_records.h"
#include "state/stock/inventory_session_records.h"
#include "state/stock/warehouse_records.h"
#include "ui/app_screen.h"
#include "ui/common/branch_clock.h"
#include "ui/stock/doc_template.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class DocList;
class DocPlace;
class InventorySessionScreen;
class QLabel;

// One new-count dialog: what is chosen, and what the server made so far, so that pressing
// "start" again goes on from the step that failed instead of making a second count.
struct NewCountDraft {
    QList<InventoryItem> items;
    QString kind = QStringLiteral("FULL");
    QString itemType = QStringLiteral("RAW");
    bool blind = true;
    QString comment;
    QString operationId;
    std::optional<InventorySession> created;
    std::optional<InventorySession> prepared;
    std::optional<InventorySession> started;
};

class InventoryTab : public AppScreen {
    Q_OBJECT
public:
    InventoryTab(BusinessController& controller, Warehouse warehouse, QWidget* picker = nullptr,
                 QWidget* parent = nullptr);
    ~InventoryTab() override;

    static bool isActive(const QString& status);

    QCoro::Task<void> _load();
    DocRow _row(const InventorySession& count);
    void _open(const QString& countId, bool history = false);
    void _back();
    QCoro::Task<void> _new();
    QCoro::Task<void> _newCount(TabroCallTicket& ticket);

    const std::optional<QList<InventorySession>>& counts() const { return _counts; }
    DocList* list() const { return _list; }
    DocPlace* place() const { return _place; }
    InventorySessionScreen* session() const;
    const std::optional<QString>& openId() const { return _openId; }

protected:
    void retranslate() override;

private:
    void _refreshList();
    const BranchClock& _clockNow();
    // The body of the dialog's submit: the steps not done yet.
    static QCoro::Task<void> _startCount(BusinessController* c, QString warehouseId,
                                         std::shared_ptr<NewCountDraft> draft, QString noItemsText);

    Warehouse _warehouse;
    QPointer<QWidget> _picker;
    std::optional<QList<InventorySession>> _counts;
    std::optional<BranchClock> _clock;
    std::optional<QString> _openId;
    bool _history = false;
    DocList* _list = nullptr;
    DocPlace* _place = nullptr;
    QLabel* _openNote = nullptr;
    QLabel* _whoRunsNote = nullptr;
};
