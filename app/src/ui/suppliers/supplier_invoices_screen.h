#pragma once
// The supplier documents and opening-debt lines still to pay (and, on request, the paid ones)
// and the advances suppliers hold, with the server's totals. Documents of one supplier are
// chosen here and paid or put on a payment order; an advance is closed with an expense.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_ledger.h"
#include "widgets/table.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QStringList>

#include <optional>

class QLabel;
class QVBoxLayout;
class SupplierCards;
class TabroButton;
class Strings;
struct SupplierCard;

class SupplierInvoicesScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    explicit SupplierInvoicesScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<SupplierInvoices>& invoices() const { return _answer; }
    const std::optional<SupplierRef>& supplier() const { return _supplier; }
    bool showPaid() const { return _showPaid; }
    // The chosen ids, in the order they were ticked.
    const QStringList& selection() const { return _selection; }
    bool loading() const;

    // Not an advance, and something left to pay.
    static bool selectable(const SupplierInvoice& row);
    // The loaded rows whose ids are chosen, in list order.
    QList<SupplierInvoice> chosen() const;

    void chooseSupplier();
    void allSuppliers();
    void togglePaid();
    void setTicked(const QString& id, bool ticked);
    void clearSelection();
    void pay();
    void order();
    void exportExcel();
    void openOperations(const SupplierInvoice& row);
    void menu(const SupplierInvoice& row, const QPoint& globalPos);

    static QList<QVariantList> excelRows(const SupplierInvoices& invoices);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    using SettleDialog = QCoro::Task<bool> (*)(QWidget*, BusinessController&, QList<SupplierOpenItem>, QString,
                                               QString);
    // Pays or orders the chosen rows of one supplier; a done dialog empties the selection.
    void _settle(SettleDialog dialog, bool reload);
    void _showBar();
    // The supplier's id and name when every chosen row is of one supplier; else says so.
    std::optional<SupplierRef> _oneSupplier();
    QString _documentDetail(const SupplierInvoice& row) const;
    QWidget* _totals();
    QWidget* _selectionCard();
    // The selection card's line shown anew, or the card hidden when nothing is chosen.
    void _showSelection();
    QString _selectedLine() const;
    TabroTable::Params _tableParams(const Strings& strings);
    QWidget* _table();
    QWidget* _cards();
    SupplierCard _card(const SupplierInvoice& row);

    std::optional<SupplierInvoices> _answer;
    std::optional<SupplierRef> _supplier;
    bool _showPaid = false;
    QStringList _selection;
    // What a tick changes in place, instead of drawing the whole list again.
    QPointer<QWidget> _selectionHolder;
    QPointer<QLabel> _selectedText;
    QPointer<TabroTable> _invoicesTable;
    QPointer<SupplierCards> _invoicesCards;
    QHash<QString, int> _rowOf;
    TabroButton* _supplierButton;
    TabroButton* _allButton;
    TabroButton* _paidButton;
    TabroButton* _excelButton;
};
