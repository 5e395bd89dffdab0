#pragma once
// Moving the payments of a closed order onto other payment types when the cashier chose the
// wrong one: the order's total stays, the chosen payments are replaced by new lines of the same
// sum, and the original payments stay in the history. Everything is whole tiyn. The dialog names
// its operation once, so every press in one dialog sends the same idempotency key.
//
// A correction that may be booked although it did not come back as one (the server reports it
// as already recorded, or its answer holds no number) closes the dialog without a result and
// without the offer to retry: the opener reloads the order and says so.

#include "state/common/money.h"
#include "state/finance/payment_type_records.h"
#include "state/orders/order_records.h"
#include "ui/app_screen.h"
#include "ui/common/booked_dialog.h"
#include "ui/common/guard.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;
class TabroButton;
class TabroNotice;
class TabroRoute;

// What the dialog leaves for its opener besides the route's value: a correction that may be booked.
using PaymentCorrectionEnd = BookedDialogEnd;

// Sums of tiyn by payment type id; the empty id holds what has no type.
using PaymentSplit = QMap<QString, Tiyn>;

// A typed line amount: tiynInput's reading, and none for more than twelve whole digits of tenge
// too (no payment of an order is that large, and sums of such stay far inside 128 bits).
std::optional<qint64> correctionAmount(const QString& typed);
// The payment types a cashier picks by hand: active, of kind CASH or CARD and of method CASH,
// CARD, KASPI or HALYK, in the server's order.
QList<PaymentType> correctionTypes(const QList<PaymentType>& types);

class PaymentCorrectionDialog : public AppScreen {
    Q_OBJECT
public:
    static constexpr int contentWidth = 560;
    static constexpr int mostLines = 10;

    // Closes the route with the server's answer (an object with a number) after a correction.
    PaymentCorrectionDialog(BusinessController& controller, Order order, TabroRoute* route,
                            std::shared_ptr<PaymentCorrectionEnd> end = nullptr, QWidget* parent = nullptr);
    ~PaymentCorrectionDialog() override;

    // Opens the dialog over the context's window.
    static TabroRoute* show(QWidget* context, BusinessController& controller, Order order,
                            std::shared_ptr<PaymentCorrectionEnd> end = nullptr);

    const QList<OrderPayment>& payments() const { return _payments; }
    const QSet<QString>& chosen() const { return _chosen; }
    const QString& operationName() const { return _operation; }
    // None until loaded; then the offered types.
    const std::optional<QList<PaymentType>>& paymentTypes() const { return _types; }
    bool typesFailed() const { return _typesFailed; }
    bool sending() const { return _sending; }
    const std::optional<QString>& error() const { return _error; }
    int lineCount() const { return int(_lines.size()); }

    Tiyn before() const;
    // None as soon as one line has no amount of at least one tiyn.
    std::optional<Tiyn> after() const;
    PaymentSplit chosenSplit() const;
    PaymentSplit linesSplit() const;
    // The first reason the correction cannot be sent yet, or none.
    std::optional<QString> _missing() const;

    void _loadTypes();
    void _addLine();
    void _removeLine(int index);
    void _send();

protected:
    void retranslate() override;
    void restyle() override;
    void apply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Line;
    void _build();
    QString _paymentText(const OrderPayment& payment) const;
    bool _reasonShort() const;

    Order _order;
    BookedDialogRoute _booked;

    QList<OrderPayment> _payments;
    QSet<QString> _chosen;
    QString _operation;
    std::optional<QList<PaymentType>> _types;
    bool _typesFailed = false;
    bool _sending = false;
    std::optional<QString> _error;

    TabroLabelStyles _styles;
    std::vector<std::pair<QString, QCheckBox*>> _boxes;
    QProgressBar* _typesLoading = nullptr;
    TabroNotice* _typesFailedBox = nullptr;
    TabroNotice* _noTypesBox = nullptr;
    QWidget* _linesBox = nullptr;
    QVBoxLayout* _linesColumn = nullptr;
    std::vector<std::unique_ptr<Line>> _lines;
    TabroButton* _addButton = nullptr;
    QLineEdit* _reason = nullptr;
    QWidget* _sum = nullptr;
    QLabel* _totals = nullptr;
    QLabel* _sumState = nullptr;
    QLabel* _errorLine = nullptr;
    BookedDialogParts _parts;
};

// Opens the dialog for the order the context shows and gives what the server answered to a
// correction; none when it closed without one. When the correction may be booked without an
// answer to show, refresh (the context's reload of the order) runs and the recorded message
// shows, with the action that frees the operation's name.
QCoro::Task<std::optional<PaymentCorrectionDone>>
openPaymentCorrection(QWidget* context, BusinessController& controller, Order order, PageRefresh refresh);
