#pragma once
// The dispatch board of the current branch: it loads the board and the returned orders when it
// opens and quietly every poll period for as long as it exists, shows the first failure in place
// of the board, and shows in its place the board (four columns when wide, four tabs when
// narrow), the metrics view or the card of a delivery or of a returned order. Polls update the
// cards in place. Actions run through _run, which reloads the board after them.

#include "state/delivery/dispatch_records.h"
#include "ui/app_screen.h"
#include "ui/delivery/delivery_card.h"
#include "ui/delivery/dispatch_card.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <chrono>
#include <exception>
#include <functional>
#include <optional>

class DispatchBoardView;
class DeliveryCard;
class DispatchToolbar;
class QTimer;
class QVBoxLayout;

class DispatchScreen : public AppScreen {
    Q_OBJECT
public:
    DispatchScreen(BusinessController& controller, std::chrono::milliseconds period,
                   QWidget* parent = nullptr);

    // The board's clock: the time of the last load comes from here.
    std::function<QDateTime()> dispatchNow = [] { return QDateTime::currentDateTime(); };

    // The screen columns and the server columns each gathers, in board order.
    static const QList<QPair<QString, QStringList>>& columns();
    // The phone's tabs in their order.
    static const QStringList& tabs();

    const std::optional<Board>& board() const { return _board; }
    const QList<ReturnedOrder>& returned() const { return _returned; }
    // The failure of the load while there is no board yet.
    std::exception_ptr loadError() const { return _loadError; }
    const std::optional<QDateTime>& loadedAt() const { return _loadedAt; }
    // Ticks while the screen exists; a test may stop it and tick it by hand.
    QTimer* pollTimer() const { return _pollTimer; }
    DeliveryCard* card() const { return _card; }
    bool metricsOpen() const { return _metricsOpen; }
    const QString& tab() const { return _tab; }
    // The form of the board made last (none yet: not wide).
    bool wide() const;

    // The cards of an ordinary screen column, in board order; problem cards stand in none.
    QList<BoardCard> inColumn(const QString& code) const;
    QList<BoardCard> problemCards() const;
    // Problem cards and returned orders without a decision.
    int problemsCount() const;
    BoardRights boardRights() const;
    CardActions cardActions(const BoardCard& card) const;

    // Loads the board, then the returned orders. A quiet load (the timer's) shows no failure
    // while a board is on screen, and does not start while another load runs; of loads that
    // overlap, the one started last gives the data.
    QCoro::Task<void> _load(bool quiet = false);
    // Runs the action under the page frame, then reloads, whether it succeeded or not.
    // With a confirmation, shown once the action went through.
    QCoro::Task<void> _run(std::function<QCoro::Task<void>()> action, std::optional<QString> done = std::nullopt);
    // Sells a returned order to a member of staff who can sign in, at half price.
    QCoro::Task<void> _sellToStaff(ReturnedOrder order);
    // Asks why, then writes the returned order off; the board reloads after it either way.
    QCoro::Task<void> _writeOff(ReturnedOrder order);
    // Sends the returned order out again; past the window the server wants a reason, asked for
    // with its own words. A refusal leaves the board; anything else reloads it.
    QCoro::Task<void> _redeliver(ReturnedOrder order);
    // One action on a board card as it was when the action started.
    QCoro::Task<void> _cardAction(BoardCard card, QString code);
    // A courier on shift, free or busy; none when dismissed.
    QCoro::Task<std::optional<QString>> _pickCourier(QString title);
    // Reports the courier's broken-down vehicle.
    QCoro::Task<void> _problem(Courier courier);
    // The toolbar's flows: the server distributes now and the dialog tells what it did; the
    // settings sheet and the save of what changed in it.
    QCoro::Task<void> _autoAssign();
    QCoro::Task<void> _settings(DispatchSettings settings);
    // The board courier's name, or the word for a courier the board does not hold.
    QString _courierName(const QString& userId) const;

    // Cards opened from the board, from the returned orders and from the metrics view.
    void openDelivery(const QString& deliveryId);
    void openReturned(const QString& orderId);
    void closeCard();
    void openMetrics();
    void closeMetrics();
    // The back action: closes the card, else the metrics view; false when there is neither.
    bool back();
    void chooseTab(const QString& code);
    // The narrow list pulled down at its top.
    void pullToRefresh();

Q_SIGNALS:
    // The board or the returned orders changed.
    void boardChanged();

protected:
    void retranslate() override;
    void showEvent(QShowEvent* event) override;
    void widthChanged(WidthClass now) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool _wantsWide() const;
    void _show();
    void _makeBoardView();
    void _updateBoardView();
    QString _subtitle() const;
    DispatchToolbar* _toolbar(QWidget* parent);
    QWidget* _metricsView();
    std::optional<BoardCard> _openCard() const;
    std::optional<ReturnedOrder> _openOrder() const;
    DeliveryCardParams _cardParams();
    BoardCardAction _onCardAction();

    std::chrono::milliseconds _period;
    std::optional<Board> _board;
    // The answer _board was read from.
    QJsonValue _boardAnswer;
    QList<ReturnedOrder> _returned;
    std::exception_ptr _loadError;
    std::optional<QDateTime> _loadedAt;
    std::optional<QString> _openDeliveryId;
    std::optional<QString> _openReturnedId;
    bool _metricsOpen = false;
    QString _tab;
    QTimer* _pollTimer = nullptr;
    QVBoxLayout* _box = nullptr;
    // Whatever stands in place of the board: the spinner, the failure, the metrics or a card.
    QPointer<QWidget> _shown;
    QPointer<DeliveryCard> _card;
    // Kept while a card opened from it stands in front, so back returns to the same figures.
    QPointer<QWidget> _metrics;

    // The board view, kept while other views stand in front of it and updated in place.
    QPointer<DispatchBoardView> _boardView;
};
