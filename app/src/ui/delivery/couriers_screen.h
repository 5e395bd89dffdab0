#pragma once
// The couriers page of the current branch: the settlements that wait for confirmation, then the
// couriers with status, shift, vehicle, deliveries in hand and cash on hand. It loads when it
// opens and quietly every poll period; a quiet poll does not start while a load the user asked
// for runs, and of loads that overlap the newest gives the lists, so an action's own reload is
// never undone by an older poll. A dispatcher ("delivery.assign") changes a courier's status and vehicle,
// accepts the cash a courier brings, and confirms or rejects a settlement; every action ends
// with a load. Any user opens a courier's reconciliation in a window of its own.

#include "state/delivery/dispatch_records.h"
#include "ui/app_screen.h"
#include "ui/common/windows/floating_windows.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

class BusinessController;
class PageLoading;
class QLabel;
class QTimer;
class QVBoxLayout;
class TabroCardColumn;
class TabroTheme;
struct TabroCardValues;

class CouriersScreen : public AppScreen {
    Q_OBJECT
public:
    CouriersScreen(BusinessController& controller, std::chrono::milliseconds period, QWidget* parent = nullptr);

    // None before the first load that succeeded.
    const std::optional<QList<Courier>>& couriers() const { return _couriers; }
    const QList<CourierSettlement>& settlements() const { return _settlements; }
    QTimer* pollTimer() const { return _pollTimer; }

    // Both lists, replaced together (records equal to those shown change nothing). A quiet load
    // shows nothing and drops its failure; it does not start while a load the user asked for
    // runs (unless the first load's failure stands on the page); of quiet loads that overlap,
    // the newest wins.
    QCoro::Task<void> _load(bool quiet = false);
    QCoro::Task<void> _status(Courier courier);
    QCoro::Task<void> _vehicle(Courier courier);
    QCoro::Task<void> _acceptCash(Courier courier);
    QCoro::Task<void> _confirm(CourierSettlement settlement);
    QCoro::Task<void> _reject(CourierSettlement settlement);
    // The status dot's colour in the theme.
    static QColor _color(const QString& status, const TabroTheme& theme);

Q_SIGNALS:
    void listsChanged();

protected:
    void retranslate() override;
    void restyle() override;

private:
    // Gives the lists the records of the last load: the parts stay, their cards are replaced;
    // a part is made when it first has something to show and dropped when it has nothing.
    void _showLists();
    TabroCardColumn* _cardColumn(const QString& key, bool actionsInColumns);
    std::vector<TabroCardValues> _settlementCards();
    std::vector<TabroCardValues> _courierCards();
    TabroCardValues _settlementCard(const CourierSettlement& settlement);
    TabroCardValues _courierCard(const Courier& courier);
    QString _subtitle(const Courier& courier) const;
    // The action under the page frame, then a load, whether it succeeded or not.
    // With a confirmation, shown once the action went through.
    QCoro::Task<void> _after(QString key, std::function<QCoro::Task<void>()> action, bool withRefresh = false,
                             std::optional<QString> done = std::nullopt);

    std::chrono::milliseconds _period;
    std::optional<QList<Courier>> _couriers;
    QList<CourierSettlement> _settlements;
    QTimer* _pollTimer = nullptr;
    PageLoading* _pageLoading = nullptr;
    QVBoxLayout* _column = nullptr;
    QWidget* _lists = nullptr;
    QWidget* _settlementsPart = nullptr;
    TabroCardColumn* _settlementsColumn = nullptr;
    TabroCardColumn* _couriersColumn = nullptr;
    QLabel* _noCouriers = nullptr;
};

// The reconciliation's window: kind "COURIER_RECONCILIATION", reference {userId}.
WindowSpec courierReconciliationWindow(BusinessController& controller, QString userId, QString name);
void openCourierReconciliation(QWidget* context, BusinessController& controller, const Courier& courier);
