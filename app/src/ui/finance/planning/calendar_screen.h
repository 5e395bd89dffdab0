#pragma once
// The payment calendar of the money section: the cash of one branch or of the whole network now
// and at the server's horizons, the first day money runs short, the overdue entries, the planned
// payments and receipts by day, week or month, the payment obligations and the expected
// receipts. Obligations are approved, moved, cancelled and paid here, expected receipts closed;
// new obligations and receipts are planned and a what-if scenario is asked. The figures are the
// server's.

#include "async/screen_calls.h"
#include "state/finance/money_transaction_records.h"
#include "state/finance/payment_calendar_records.h"
#include "state/finance/reconciliation_records.h"
#include "ui/app_screen.h"
#include "ui/common/form_dialog.h"
#include "ui/finance/planning/calendar_dialogs.h"
#include "ui/finance/planning/planning_page_frame.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class FinanceTexts;
class QLabel;
class QVBoxLayout;
class TabroStrings;

// The page's day picker: from 1 January 2026 to 730 days after today, opening on the initial day
// moved into that span; none when the user went back.
QCoro::Task<std::optional<QDate>> calendarDay(QWidget* context, const QDate& today, const QDate& initial);

struct CalendarDayRowParams {
    QString key;
    std::shared_ptr<QDate> day;
    QDate today;
    // Read again when the language changes.
    std::function<QString(const QDate&)> text;
    FormEdit edit;
};

// A dialog's date row, "Срок: 12.03.2026" with a calendar mark; a press opens the page's picker
// and a picked day goes through the form.
class CalendarDayRow : public TabroControl {
    Q_OBJECT
public:
    explicit CalendarDayRow(CalendarDayRowParams params, QWidget* parent = nullptr);
    void pick();

private:
    CalendarDayRowParams _params;
    TabroScreenCalls _calls;
};

class CalendarScreen : public AppScreen {
    Q_OBJECT
public:
    // The most candidates the receipt dialog offers.
    static constexpr int kCandidates = CalendarReceivedDialog::kCandidates;

    explicit CalendarScreen(BusinessController& controller, QWidget* parent = nullptr);

    // Forecast, calendar, obligations, receipts, accounts and categories, one after the other in
    // one guarded call; all six replace the shown ones together. The newest load wins.
    QCoro::Task<void> _load();
    void _setNetwork(bool network);
    void _setAccount(const std::optional<QString>& accountId);
    void _setCategory(const std::optional<QString>& categoryId);
    void _setGroupBy(const QString& groupBy);

    // A server action through guard; once it answered, the page loads again. Nothing of its own
    // is shown.
    using Action = std::function<QCoro::Task<void>(BusinessController& c)>;
    void _act(Action action);
    void _approve(const PaymentObligation& obligation);
    void _reschedule(const PaymentObligation& obligation);
    void _cancelObligation(const PaymentObligation& obligation);
    void _cancelReceipt(const ExpectedReceipt& receipt);
    void _pay(const PaymentObligation& obligation);
    void _received(const ExpectedReceipt& receipt);
    void _newObligation();
    void _fromSource();
    void _newReceipt();
    void _whatIf();

    // The picker of the page's days (calendarDay) over the page.
    QCoro::Task<std::optional<QDate>> _date(QDate initial);
    QDate today() const;

    // A calendar row's label: a month "2026-03" as the budget page names it, a week's Monday
    // "с 02.03.2026", a day 02.03.2026.
    static QString _bucket(const QString& period, const QString& groupBy, const FinanceTexts& texts,
                           const TabroStrings& kit);
    // A bucket item: "+ title amount" for a receipt, "− title amount" otherwise.
    static QString _item(const CalendarItem& item, const FinanceTexts& texts);
    // The receipt dialog's candidates (CalendarReceivedDialog).
    static QList<MoneyTransaction> _candidates(const QList<MoneyTransaction>& transactions,
                                               const std::optional<QString>& amount) {
        return CalendarReceivedDialog::candidates(transactions, amount);
    }

    bool network() const { return _network; }
    const QString& groupBy() const { return _groupBy; }
    const std::optional<QString>& accountId() const { return _accountId; }
    const std::optional<QString>& categoryId() const { return _categoryId; }
    const std::optional<CashForecast>& forecast() const { return _forecast; }
    const std::optional<PaymentCalendar>& calendar() const { return _calendar; }
    const QList<PaymentObligation>& obligations() const { return _obligations; }
    const QList<ExpectedReceipt>& receipts() const { return _receipts; }
    const QList<MoneyAccountSummary>& accounts() const { return _accounts; }
    const QList<MoneyCategory>& categories() const { return _categories; }

Q_SIGNALS:
    void loaded();

private:
    bool _acts() const;
    // A changed scope, filter or grouping: drawn at once, then loaded.
    void _changed();
    // Asks the reason under "Отменить «title»", then runs the action made with it.
    void _cancelWithReason(const QString& title, std::function<Action(QString reason)> action);
    std::optional<QString> _branchId() const;
    // Filter options: an id and its name each.
    using Options = QList<std::pair<QString, QString>>;
    Options _accountOptions() const;
    Options _categoryOptions() const;
    void _redraw();
    void _body(QVBoxLayout* column);
    QWidget* _bar();
    QWidget* _filter(std::function<QString(const FinanceTexts&)> hint, const Options& options,
                     const QString& key, std::function<void(const std::optional<QString>&)> onChanged,
                     const std::optional<QString>& selected);
    std::vector<std::pair<struct StatTileParams, QString>> _tileTexts(const CashForecast& forecast) const;
    QWidget* _tiles();
    QWidget* _overdue();
    QWidget* _calendarTable();
    QWidget* _obligationsTable();
    QWidget* _receiptsTable();
    QWidget* _obligationActions(const PaymentObligation& obligation);
    QWidget* _receiptActions(const ExpectedReceipt& receipt);
    // After a dialog: on a save the message, when there is one, and the load; else nothing.
    QCoro::Task<void> _afterSave(bool saved, std::optional<QString> message);

    bool _network = false;
    QString _groupBy = QStringLiteral("day");
    std::optional<QString> _accountId;
    std::optional<QString> _categoryId;
    std::optional<CashForecast> _forecast;
    std::optional<PaymentCalendar> _calendar;
    QList<PaymentObligation> _obligations;
    QList<ExpectedReceipt> _receipts;
    QList<MoneyAccountSummary> _accounts;
    QList<MoneyCategory> _categories;

    PlanningPageFrame _frame;
};
