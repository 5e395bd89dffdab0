#pragma once
// The card of one delivery, opened from the dispatch board for a board card or a returned
// order: it reads the delivery, shows its header and sections, and one column of what can be
// done now (hand the delivery over, a board action, take a delivered order back on the way, or
// decide a returned order). The board hands it its data and callbacks; each call the card waits
// for resumes only while the card is shown.

#include "state/delivery/dispatch_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class DeliveryTexts;
class QLabel;
class TabroButton;
class TextOf;
class QScrollArea;

struct DeliveryCardParams {
    // Absent when the card is opened for a returned order.
    std::optional<QString> deliveryId{};
    std::optional<BoardCard> boardCard{};
    std::optional<ReturnedOrder> returnedOrder{};
    QList<Courier> boardCouriers{};
    std::optional<BoardBatch> cardBatch{};
    // (code, caption) of the board's actions for the board card; empty without one.
    QList<QPair<QString, QString>> boardActions{};
    std::function<QCoro::Task<void>(QString code)> onAction{};
    std::function<QCoro::Task<void>(ReturnedOrder order)> onRedeliver{};
    std::function<QCoro::Task<void>(ReturnedOrder order)> onWriteOff{};
    std::function<QCoro::Task<void>(ReturnedOrder order)> onSellToStaff{};
    // The board's full load, not quiet.
    std::function<QCoro::Task<void>()> onReload{};
    std::function<void()> onBack{};
};

// One decision a returned order's card offers.
struct ReturnOption {
    QString code;
    QString label;
    QString note;
    QString button;
    bool enabled = false;
};
// The three decisions in their order; without the right to settle returns only the first can be
// taken. The fee is the zone's in whole tenge, none when absent or zero.
QList<ReturnOption> returnOptions(bool settle, const std::optional<QString>& fee, const DeliveryTexts& texts);

// How an automatically built batch came about, from the server's explanation: the lines that
// apply joined by "; ", or the empty text.
QString batchWhy(const BatchExplanation& explanation, const DeliveryTexts& texts);

class DeliveryCard : public AppScreen {
    Q_OBJECT
public:
    DeliveryCard(BusinessController& controller, DeliveryCardParams params, QWidget* parent = nullptr);

    // The board's fresh data for the same delivery; the card's own state stays.
    void setParams(DeliveryCardParams params);
    const DeliveryCardParams& params() const { return _params; }

    const std::optional<Delivery>& loadedDelivery() const { return _loadedDelivery; }
    bool isLoading() const { return _isLoading; }
    // The failed load's words in the current language, or none.
    std::optional<QString> loadError() const;
    const std::optional<QString>& chosenCourier() const { return _chosenCourier; }
    // The return option the user picked; kept across reloads while the card is open.
    const QString& chosenReturn() const { return _chosenReturn; }
    // The option the panel marks: the chosen one when it can be taken, else the first.
    QString selectedReturn() const;
    // What tapping an option does: keeps the code and redraws.
    void chooseReturn(const QString& code);
    // Whether the three columns stand side by side.
    bool wide() const { return _shownWide; }

    void _load();
    // The board's full load, then the card's.
    void _refresh();

protected:
    // The page is made from what was loaded, the width and the rights; its words follow the
    // language and its colours the theme by themselves, and apply() sets its busy buttons in place.
    void apply() override;
    void widthChanged(WidthClass now) override;
    bool event(QEvent* event) override;

private:
    bool _wantsWide() const;
    void _render();
    QWidget* _header(QWidget* parent);
    QLabel* _subtitle(QWidget* parent);
    QWidget* _actionColumn(QWidget* parent);
    QWidget* _actionsPanel(QWidget* parent);
    QWidget* _handover(QWidget* parent);
    QWidget* _backOnTheWay(QWidget* parent);
    QWidget* _batch(QWidget* parent);
    QWidget* _markReturned(QWidget* parent);
    QWidget* _decide(QWidget* parent);
    QWidget* _panel(QWidget* body, const TextOf& title, const QString& key, QWidget* parent);
    // Pressable while no call of the key runs (and with a press at all).
    TabroButton* _busyButton(TabroButton* button, const QString& key, std::function<void()> press);
    QList<bool> _rights() const;
    QString _giverName() const;
    QList<Courier> _candidates() const;
    // Who holds the delivery and cannot finish it.
    QString _giver() const;
    QString _deliveryStatus() const;
    qint64 _number() const;

    void _runAction(QString code);
    void _takeBack();
    void _handOver();
    void _markReturnedNow();
    void _decideNow();
    QCoro::Task<void> _refreshAwaited();

    DeliveryCardParams _params;
    std::optional<Delivery> _loadedDelivery;
    bool _isLoading = true;
    // The words of a failed load: the server's own, or the card's.
    using LoadFailure = std::function<QString(const DeliveryTexts&)>;
    LoadFailure _loadFailure;
    std::optional<QString> _chosenCourier;
    QString _chosenReturn = QStringLiteral("redeliver");
    bool _shownWide = false;
    QScrollArea* _scroll = nullptr;
    struct BusyButton {
        QPointer<TabroButton> button;
        QString key;
        std::function<void()> press;
    };
    std::vector<BusyButton> _busyButtons;
    QList<bool> _madeUnder;
};
