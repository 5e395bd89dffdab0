#pragma once
// One supplier's ledger for a period: the debt at the start, every operation that changed it
// with the running balance, the period's totals and the debt at the end. A row opens the
// document behind it; the ledger prints and goes to a spreadsheet.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_cards.h"
#include "ui/suppliers/supplier_ledger.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QPoint>

#include <optional>

class QLabel;
class SupplierTexts;
class QVBoxLayout;
class TabroButton;
class TitledBar;

class SupplierOperationsScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    // Without days: from the first of this month to today, in the chosen branch's calendar.
    SupplierOperationsScreen(BusinessController& controller, QString supplierId, QString name,
                             QWidget* parent = nullptr);
    SupplierOperationsScreen(BusinessController& controller, QString supplierId, QString name,
                             std::optional<QDate> from, std::optional<QDate> to, QWidget* parent = nullptr);

    const QString& supplierId() const { return _supplierId; }
    const std::optional<SupplierLedger>& operations() const { return _answer; }
    bool loading() const;

    void pickFrom() { pickPeriodDay(true); }
    void pickTo() { pickPeriodDay(false); }
    void exportExcel();
    void print();
    void openAct();
    // What a row does: opens the record behind it, or its menu at a point of the screen.
    void open(const SupplierLedgerEntry& entry);
    void menu(const SupplierLedgerEntry& entry, const QPoint& globalPos);

    // The spreadsheet's rows of a ledger, after the captions.
    static QList<QVariantList> excelRows(const SupplierLedger& ledger, const SupplierTexts& t);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    void _transaction(SupplierLedgerEntry entry);
    void _showBar();
    QString _detail(const SupplierLedgerEntry& entry) const;
    QWidget* _table();
    QWidget* _cards();
    std::vector<SupplierCard> _cardList(const SupplierLedger& ledger, const SupplierTexts& t);

    QString _supplierId;
    QString _name;
    std::optional<SupplierLedger> _answer;
    TitledBar* _bar;
    TabroButton* _excelButton;
    TabroButton* _printButton;
    TabroButton* _actButton = nullptr;
    QLabel* _merged;
};
