#pragma once
// The orders the aggregators sent: a status filter, and one card per order with where it stands,
// its sums, guest and positions, and the actions its status and the user's rights allow.

#include "state/settings/integrations_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class IntegrationCardList;
class QHBoxLayout;
class QLabel;
class QProgressBar;
struct IntegrationCard;

class ExternalOrdersTab : public AppScreen {
    Q_OBJECT
public:
    explicit ExternalOrdersTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<ExternalOrders>& orders() const { return _orders; }
    const std::optional<QString>& filter() const { return _filter; }
    IntegrationCardList* list() const { return _list; }

    void _load();
    // The user's rights over the orders, read once per list shown rather than per card.
    struct Rights {
        bool accept = false;
        bool cancel = false;
        bool manage = false;
        bool operator==(const Rights&) const = default;
    };
    Rights _rights() const;
    IntegrationCard _card(const ExternalOrder& order, const Rights& rights) const;
    void _act(const QString& orderId, std::function<QCoro::Task<void>()> action, QString message);
    void _reject(const ExternalOrder& order);
    void setFilter(const std::optional<QString>& status);

protected:
    void apply() override;
    void retranslate() override;
    void firstShow() override;

private:
    void _showChips();
    void _showOrders();

    std::optional<ExternalOrders> _orders;
    std::optional<QString> _filter;
    // What the cards were last laid out from: a call's start or end changes only their presses.
    ExternalOrders _shown;
    Rights _shownRights;
    bool _shownFresh = false;

    QHBoxLayout* _chips;
    QProgressBar* _progress;
    QLabel* _none;
    IntegrationCardList* _list;
};
