#pragma once
// Giving money of one order back to the guest: the whole refundable rest, a typed sum from one
// payment, or what was paid for chosen items. Every change plans the refund again and shows its
// sum or its problem; a reason is required; the plan's parts go to the server once.
//
// A refund that may be booked although it did not come back as one (the server reports it as
// already recorded, or its answer could not be read) closes the dialog without a result and
// without the offer to retry: the opener reloads the order and says so. A refund sent without
// an answer stays the order's refund in flight: the dialog, also opened again, offers only that
// refund, locked as it was sent, until the server answers it.

#include "api/operation_keys.h"
#include "state/orders/refund_plan.h"
#include "state/orders/refunds_in_flight.h"
#include "ui/app_screen.h"
#include "ui/common/booked_dialog.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class DeliveryTexts;
class QCheckBox;
class QLabel;
class QLineEdit;
class TabroButton;
class TabroRadioTile;
class TabroRoute;
class TabroSegmented;

// The words for why no refund could be planned.
QString refundPlanProblem(const RefundPlanException& problem, const DeliveryTexts& texts);

// What the dialog leaves for its opener besides the route's value: a refund that may be booked.
using RefundDialogEnd = BookedDialogEnd;

class RefundDialog : public AppScreen {
    Q_OBJECT
public:
    // Closes the route with the server's answer (the updated order) after a refund.
    RefundDialog(BusinessController& controller, Order order, TabroRoute* route,
                 std::shared_ptr<RefundDialogEnd> end = nullptr, QWidget* parent = nullptr);
    ~RefundDialog() override;

    // Opens the dialog over the context's window, its content 520 wide.
    static TabroRoute* show(QWidget* context, BusinessController& controller, Order order,
                            std::shared_ptr<RefundDialogEnd> end = nullptr);

    // Either the parts or the problem, never both.
    struct Plan {
        QList<RefundPart> parts;
        std::optional<QString> problem;
    };
    Plan _plan() const;
    // The payments that may still give money back, in server order.
    QList<OrderPayment> _payments() const;
    void _submit(QList<RefundPart> parts);

    RefundScope scope() const { return _scope; }
    void setScope(RefundScope scope);
    const std::optional<QString>& payment() const { return _payment; }
    const QString& channel() const { return _channel; }
    const QSet<QString>& chosen() const { return _chosen; }
    bool busy() const { return _busy; }
    const std::optional<QString>& error() const { return _error; }
    const QHash<RefundPart, QString>& refundIds() const { return _refundIds; }
    // The order's refund in flight, the only one the dialog sends while it stands.
    const std::optional<PendingRefund>& pending() const { return _pending; }

protected:
    // The scopes and what apply() words follow the order and the choice.
    void retranslate() override;
    void restyle() override;
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build();
    // The payments, or none when one of their money texts cannot be read (the plan says so).
    QList<OrderPayment> _readablePayments() const;
    void _press();
    void _send(QList<RefundRecord> records);
    // Takes the order's refund in flight, if any, with its fields as they were sent.
    void _takePending();

    Order _order;
    BookedDialogRoute _booked;

    RefundScope _scope = RefundScope::whole;
    QSet<QString> _chosen;
    QString _channel = QStringLiteral("SAME_METHOD");
    std::optional<QString> _payment;
    std::optional<QString> _error;
    bool _busy = false;
    QHash<RefundPart, QString> _refundIds;
    std::optional<PendingRefund> _pending;

    TabroLabelStyles _styles;
    TabroSegmented* _scopes = nullptr;
    QWidget* _amountGroup = nullptr;
    QLineEdit* _amount = nullptr;
    QWidget* _itemsGroup = nullptr;
    struct ItemRow {
        QString id;
        OrderItem item;
        QCheckBox* box;
        QLabel* subtitle;
    };
    std::vector<ItemRow> _itemRows;
    QWidget* _paymentsGroup = nullptr;
    // The payments that may give back, as the dialog opened.
    std::vector<std::pair<OrderPayment, TabroRadioTile*>> _paymentRows;
    TabroRadioTile* _sameMethod = nullptr;
    TabroRadioTile* _kaspiTransfer = nullptr;
    QLineEdit* _reference = nullptr;
    QLineEdit* _reason = nullptr;
    QLabel* _total = nullptr;
    QLabel* _errorLine = nullptr;
    BookedDialogParts _parts;
};

// Opens the dialog for the order the context shows and gives the updated order after a refund;
// none when it closed without one. When the refund may be booked without an answer to show,
// refresh (the context's reload of the order) runs and the recorded message shows, with the
// action that frees the operation's name; a failure of refresh is passed on after the message.
QCoro::Task<std::optional<Order>> openRefundDialog(QWidget* context, BusinessController& controller, Order order,
                                                   PageRefresh refresh);
