#pragma once
// The possible mistakes in payments to suppliers that the server found for a period: double
// payments, payments to the wrong supplier, small remainders and advances. The page changes
// nothing: a finding leads to its supplier's operations for the same days.

#include "ui/app_screen.h"
#include "ui/suppliers/supplier_ledger.h"

#include <QDate>
#include <QPointer>

#include <optional>

class QLabel;
class SupplierCards;
class QVBoxLayout;
class TabroButton;

class PaymentCheckScreen : public SupplierPeriodPage {
    Q_OBJECT
public:
    explicit PaymentCheckScreen(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<PaymentCheck>& check() const { return _answer; }
    bool loading() const;

    // The kind's pill: its label and tone; a kind the catalogue does not know shows its code.
    static std::pair<QString, TabroStatus> kindPill(const QString& kind, const SupplierTexts& t);

    void pickFrom() { pickPeriodDay(true); }
    void pickTo() { pickPeriodDay(false); }
    void open(const PaymentCheckFinding& finding);

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void showAnew() override;
    void redraw() override;
    void load() override;

private:
    void _showBar();

    std::optional<PaymentCheck> _answer;
    QPointer<SupplierCards> _list;
    QPointer<QLabel> _empty;
    QLabel* _note;
    QLabel* _settings;
};
