#pragma once
// The full report of one till shift: who ran it and where it stands, the cash counts at opening
// and closing, hints of a mixed-up payment, the shortage deduction and what to do about a
// shortage, sales by payment type and by menu category, the cash in the till, corrections and
// cash-ins and cash-outs, the cash acceptance and the final acceptance. Every amount row opens
// the operations behind it. Shown beside the shift list, in a shift window or as a page of its
// own.

#include "api/api_paths.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>
#include <QString>

#include <optional>

class CashAcceptBlock;
class JournalHistorySection;
class FinanceTexts;
class QScrollArea;
class QVBoxLayout;
class SayWindowTitle;
class TabroChip;

// "−150 ₸", "+150 ₸", "0 ₸" of a server amount text: a leading "-" becomes the minus sign, an
// amount with any digit 1 to 9 gets a "+", zero and none stand unsigned.
QString tillSignedMoney(const std::optional<QString>& value);
// Present and holding a digit 1 to 9.
bool tillNonZero(const std::optional<QString>& value);
// The chip of the shift's money not yet laid out to accounts; none without "undistributed".
TabroChip* laidOutBadge(const QWidget* context, const TillShift& shift, const QString& key);

struct TillSessionParams {
    QString sessionId;
    // Shown in the header and as the window's second title line; empty: the branch of the record.
    QString branchName{};
    // Inside another page: no bar, no window title, no back handling.
    bool embedded = false;
    // After the page changed the shift; awaited.
    PageRefresh onChanged{};
};

class TillSessionPage : public AppScreen {
    Q_OBJECT
public:
    TillSessionPage(BusinessController& controller, TillSessionParams params, QWidget* parent = nullptr);
    ~TillSessionPage() override;

    QCoro::Task<void> load();
    const std::optional<TillShift>& shift() const { return _shift; }
    // The page changed the shift: its result when it is left by the back action.
    bool changed() const { return _changed; }
    // The row list: two columns or one.
    bool wideLayout() const { return _wide; }
    const TillSessionParams& params() const { return _params; }

Q_SIGNALS:
    void loaded();

protected:
    // Every part takes the words of a new language itself, the window's title too (_sayTitle).
    // On a wide page the counts and the cash stand left of the report.
    void widthChanged(WidthClass now) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void _show();
    void _sayTitle();
    void _leave();
    QString _branchName() const;
    QWidget* _header(const FinanceTexts& t);
    QList<QWidget*> _counts(const FinanceTexts& t);
    QList<QWidget*> _report();
    QList<QWidget*> _acceptBlock();
    void _operations(const QString& title, ApiQuery filter);
    void _openReceipts();
    void _cancelDeduction();
    void _decideShortage();
    void _tell();
    // Tells the other pages and windows that show the shift.
    void _raise();
    // The shift again after a change elsewhere; a failure keeps the report shown.
    void _reread();
    // quiet: a failure keeps what is shown and says nothing.
    QCoro::Task<void> _read(bool quiet);
    QCoro::Task<void> _afterChange(TabroCallTicket& ticket);
    QCoro::Task<void> _reloadAndTell();

    TillSessionParams _params;
    std::optional<TillShift> _shift;
    bool _changed = false;
    bool _wide = false;
    QVBoxLayout* _root;
    QWidget* _spinner;
    QScrollArea* _scroll = nullptr;
    SayWindowTitle* _windowTitle = nullptr;
    // Kept across rebuilds while the status stays, so a typed recount survives a reload.
    QPointer<CashAcceptBlock> _cash;
    QPointer<JournalHistorySection> _history;
    QString _cashKey;
};

// The operations behind one row of the report, and one of them in detail: its order receipt, or
// the facts of an operation without an order.
class TillOperationsSheet : public AppScreen {
    Q_OBJECT
public:
    // zone: of the shift's branch, for the operations' times.
    TillOperationsSheet(BusinessController& controller, QString sessionId, QString title, ApiQuery filter,
                        std::optional<QString> zone = std::nullopt, QWidget* parent = nullptr);
    const std::optional<QList<TillOperation>>& operations() const { return _operations; }
    const std::optional<QString>& error() const { return _error; }
    void select(std::optional<TillOperation> operation);

Q_SIGNALS:
    void loaded();

protected:
    // Each part of the sheet takes its new words itself (see _show).

private:
    void _load();
    void _show();

    QString _sessionId;
    QString _title;
    ApiQuery _filter;
    std::optional<QString> _zone;
    std::optional<QList<TillOperation>> _operations;
    std::optional<QString> _error;
    std::optional<TillOperation> _selected;
    QVBoxLayout* _column;
    QWidget* _body = nullptr;
};
