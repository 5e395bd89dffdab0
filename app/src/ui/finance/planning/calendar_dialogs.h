#pragma once
// Dialogs of the payment calendar that stand on their own: paying an obligation, closing an
// expected receipt with the transaction the money came by, planning an obligation by hand, and
// the what-if scenario with its answer window. Each builds its dialog from the records it is given and
// answers whether it was saved; the page runs it in its flow and loads again.

#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/reconciliation_records.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QString>

#include <memory>
#include <optional>

class BusinessController;
class FinanceTexts;
class QWidget;

// Paying an obligation from one of the accounts, in full or in part, with its document.
class CalendarPayDialog {
public:
    // refresh: the page's load, when the server says the payment was recorded already.
    CalendarPayDialog(BusinessController& controller, PaymentObligation obligation,
                      QList<MoneyAccountSummary> accounts, PageRefresh refresh);
    QCoro::Task<bool> open(QWidget* context) const;

private:
    BusinessController* _controller;
    PaymentObligation _obligation;
    QList<MoneyAccountSummary> _accounts;
    PageRefresh _refresh;
};

// Closing an expected receipt with one of the posted transactions offered.
class CalendarReceivedDialog {
public:
    // The most candidates the dialog offers.
    static constexpr int kCandidates = 15;

    // The posted transactions a receipt may be closed with: those with a receiving account and
    // not a reversal, nearest to the amount first (in tiyn), on a tie the later first; at most 15.
    static QList<MoneyTransaction> candidates(const QList<MoneyTransaction>& transactions,
                                              const std::optional<QString>& amount);

    CalendarReceivedDialog(BusinessController& controller, ExpectedReceipt receipt,
                           QList<MoneyTransaction> candidates, QList<MoneyAccountSummary> accounts,
                           PageRefresh refresh);
    QCoro::Task<bool> open(QWidget* context) const;

private:
    BusinessController* _controller;
    ExpectedReceipt _receipt;
    QList<MoneyTransaction> _candidates;
    QList<MoneyAccountSummary> _accounts;
    PageRefresh _refresh;
};

// A new payment obligation planned by hand: its kind, title, counterparty, category, amount, due
// day and priority.
class CalendarObligationDialog {
public:
    // categories: the page's; those of revenue and cost of goods are not offered. branch: where
    // the obligation is planned; none: the whole network.
    CalendarObligationDialog(BusinessController& controller, QList<MoneyCategory> categories,
                             std::optional<QString> branch, QDate today);
    QCoro::Task<bool> open(QWidget* context) const;

private:
    BusinessController* _controller;
    QList<MoneyCategory> _categories;
    std::optional<QString> _branch;
    QDate _today;
};

// What the what-if dialog's four fields hold, as typed.
struct WhatIfInput {
    QString delay;
    QString move;
    QString percent;
    QString extra;
};

// The what-if scenario: the dialog that asks the server's forecast under it, then the window of
// the answer. Nothing is saved.
class CalendarWhatIf {
public:
    // The scenario as sent (without the branch), or none while the input cannot be sent.
    static std::optional<WhatIfScenario> scenario(const WhatIfInput& input,
                                                  const QList<ExpectedReceipt>& receipts,
                                                  const QList<PaymentObligation>& obligations,
                                                  const QDate& today, const FinanceTexts& texts);
    // The answer's window: the gap, the horizons as a table.
    static QCoro::Task<void> result(QWidget* context, const CashForecast& answer);

    // The receipts and obligations as the page holds them when the dialog opens.
    CalendarWhatIf(BusinessController& controller, QList<ExpectedReceipt> receipts,
                   QList<PaymentObligation> obligations, bool network, QDate today);
    QCoro::Task<bool> open(QWidget* context) const;
    // The server's forecast once the dialog was sent.
    std::optional<CashForecast> answer() const;

private:
    BusinessController* _controller;
    QList<ExpectedReceipt> _receipts;
    QList<PaymentObligation> _obligations;
    bool _network;
    QDate _today;
    std::shared_ptr<std::optional<CashForecast>> _answer;
};
