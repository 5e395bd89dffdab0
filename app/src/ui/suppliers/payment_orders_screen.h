#pragma once
// The payment orders to suppliers: every order as the server lists it, printed on a tap; open
// orders are ticked for the bank client's file, recorded as paid or cancelled from their menu.

#include "state/common/lazy_records.h"
#include "state/purchase/supplier_payment_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QVBoxLayout;
class TabroButton;
class TabroCallTicket;
class TabroRowList;
class TabroTable;
struct TabroRowValues;
struct TabroTableRow;
struct SaveFile;

// Saves the bank file; the place it went to, none when the user cancelled; throws on failure.
// By default the platform's save dialog, as the report kit saves its pages.
std::function<QCoro::Task<std::optional<QString>>(SaveFile)>& bankFileSaver();

class PaymentOrdersScreen : public AppScreen {
    Q_OBJECT
public:
    explicit PaymentOrdersScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<LazyRecords<PaymentOrder>>& orders() const { return _orders; }
    // The ticked open orders, in the order they were ticked.
    const QStringList& selection() const { return _selection; }
    bool wide() const { return _wide; }
    bool loading() const;

    QCoro::Task<void> load() { return _load(); }
    QCoro::Task<void> paid(PaymentOrder order) { return _paid(std::move(order)); }
    QCoro::Task<void> cancel(PaymentOrder order) { return _cancel(std::move(order)); }
    QCoro::Task<void> exportFile() { return _export(); }
    void tick(const QString& id, bool on);
    // The order's menu at a point of the screen.
    void menu(const PaymentOrder& order, const QPoint& globalPos);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _paid(PaymentOrder order);
    QCoro::Task<void> _cancel(PaymentOrder order);
    QCoro::Task<void> _export();
    // Saves the bank file; a cancel or failure leaves a message that offers the same file again.
    QCoro::Task<void> _saveBankFile(TabroCallTicket& ticket, SaveFile file);
    void _saveAgain(SaveFile file);
    void _redraw();
    void _showSelection();
    TabroTableRow _tableRow(int index);
    TabroRowValues _cardRow(int index);
    // The ticked rows drawn again, each alone, once the press that ticked is over.
    void _drawTicks();
    QWidget* _table();
    QWidget* _cards();

    std::optional<LazyRecords<PaymentOrder>> _orders;
    QStringList _selection;
    // What the body on show was drawn for.
    bool _wide = false;
    TabroButton* _exportButton = nullptr;
    QVBoxLayout* _column = nullptr;
    QPointer<TabroTable> _ordersTable;
    QPointer<TabroRowList> _ordersCards;
    // Each order's row, by id.
    QHash<QString, int> _rowOf;
    QStringList _ticked;
};
