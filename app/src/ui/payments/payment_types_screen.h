#pragma once
// The payment types step of onboarding: the network's payment types as cards, and for a user
// who may change the network's settings the dialog that creates a type or edits one. Types are
// never deleted, only switched off; every change is stored on the server at once.

#include "ui/app_screen.h"

#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_type_records.h"
#include "state/finance/till_shift_records.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <optional>

class PageLoading;
class QLabel;
class QVBoxLayout;
class TabroButton;

class PaymentTypesTab : public AppScreen {
    Q_OBJECT
public:
    explicit PaymentTypesTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    // An existing type, or none for a new one.
    QCoro::Task<void> _edit(std::optional<PaymentType> type);

    // None until the first load.
    const std::optional<QList<PaymentType>>& types() const { return _types; }
    const QList<MoneyCategory>& categories() const { return _categories; }
    const QList<TillAccount>& accounts() const { return _accounts; }
    // The accounts that may receive a kind's payments.
    QList<TillAccount> accountsFor(const QString& kind) const;

protected:
    void apply() override;

private:
    bool _manages() const;
    void _rebuild();

    std::optional<QList<PaymentType>> _types;
    QList<MoneyCategory> _categories;
    QList<TillAccount> _accounts;
    TabroButton* _newType;
    PageLoading* _loading;
    QLabel* _empty;
    QWidget* _cards;
    QVBoxLayout* _column;
};
