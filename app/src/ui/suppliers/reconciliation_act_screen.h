#pragma once
// The act of reconciliation with one supplier for a period: the balance at the start, every
// operation with the running balance, the turnover, the balance at the end and who owes whom.
// The server makes the act; the page chooses the supplier and the days, prints and exports it.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_ledger.h"

#include <QCoro/QCoroTask>
#include <QDate>

#include <optional>

class QVBoxLayout;
class TabroButton;
class TitledBar;

class ReconciliationActScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    // ownBar: a page of its own, with its own title bar. Without a supplier nothing loads until
    // one is chosen.
    ReconciliationActScreen(BusinessController& controller, bool ownBar,
                            std::optional<SupplierRef> supplier = std::nullopt,
                            std::optional<QDate> from = std::nullopt, std::optional<QDate> to = std::nullopt,
                            QWidget* parent = nullptr);

    const std::optional<SupplierRef>& supplier() const { return _supplier; }
    const std::optional<SupplierLedger>& act() const { return _act; }
    bool loading() const;

    // The result sentence of an act.
    static QString resultText(const SupplierLedger& act, const SupplierTexts& t);

    void chooseSupplier();
    void pickFrom() { pickPeriodDay(true); }
    void pickTo() { pickPeriodDay(false); }
    void exportExcel();
    void print();

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    void _showBar();
    QWidget* _actView();

    std::optional<SupplierRef> _supplier;
    std::optional<SupplierLedger> _act;
    TitledBar* _bar = nullptr;
    TabroButton* _supplierButton;
    TabroButton* _excelButton;
    TabroButton* _printButton;
};
