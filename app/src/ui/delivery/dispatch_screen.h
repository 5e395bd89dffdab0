#pragma once
// The dispatch board of the current branch: it loads the board and the returned orders when it
// opens and quietly every poll period, shows the first failure in place of the board, and opens
// the card of a delivery or of a returned order in place of the board. Actions run through
// _run, which reloads the board after them; a returned order is sold to staff through
// _sellToStaff.

#include "state/dispatch_models.h"
#include "ui/delivery/delivery_card.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class DeliveryCard;
class QTimer;
class QVBoxLayout;

class DispatchScreen : public AppScreen {
    Q_OBJECT
public:
    DispatchScreen(BusinessController& controller, std::chrono::milliseconds period, QWidget* parent = nullptr);

    // The board's clock: the time of the last load comes from here.
    std::function<QDateTime()> dispatchNow = [] { return QDateTime::currentDateTime(); };

    const std::optional<Board>& board() const { return _board; }
    const QList<ReturnedOrder>& returned() const { return _returned; }
    // The failure of the load while there is no board yet.
    std::exception_ptr loadError() const { return _loadError; }
    const std::optional<QDateTime>& loadedAt() const { return _loadedAt; }
    QTimer* pollTimer() const { return _pollTimer; }
    DeliveryCard* card() const { return _card; }

    // Loads the board, then the returned orders. A quiet load (the timer's) shows no failure
    // while a board is on screen, and does not start while another load runs; of loads that
    // overlap, the one started last gives the data.
    QCoro::Task<void> _load(bool quiet = false);
    // Runs the action under the page frame, then reloads, whether it succeeded or not.
    QCoro::Task<void> _run(std::function<QCoro::Task<void>()> action);
    // Sells a returned order to a member of staff who can sign in, at half price.
    QCoro::Task<void> _sellToStaff(ReturnedOrder order);

    // Cards opened from the board rows, from the returned orders and from the metrics view.
    void openDelivery(const QString& deliveryId);
    void openReturned(const QString& orderId);
    void closeCard();

Q_SIGNALS:
    // The board or the returned orders changed.
    void boardChanged();

protected:
    void retranslate() override;
    void restyle() override;

private:
    void _show();
    QWidget* _boardView();
    std::optional<BoardCard> _openCard() const;
    std::optional<ReturnedOrder> _openOrder() const;
    DeliveryCardParams _cardParams();

    std::chrono::milliseconds _period;
    std::optional<Board> _board;
    QList<ReturnedOrder> _returned;
    std::exception_ptr _loadError;
    std::optional<QDateTime> _loadedAt;
    std::optional<QString> _openDeliveryId;
    std::optional<QString> _openReturnedId;
    QTimer* _pollTimer = nullptr;
    QVBoxLayout* _box = nullptr;
    QPointer<QWidget> _shown;
    QPointer<DeliveryCard> _card;
};
