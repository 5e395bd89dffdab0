#pragma once
// Where a closed till shift stands with its cash and, for a user who may accept it, the recount:
// the counted amount, a comment and the shortage choice, checked before they are sent. The
// acceptance card keeps a count of its own when the cash goes with the whole shift; the block
// then shows the same form without its own accept button.

#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"

#include <QHash>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FinanceTexts;
class Money;
class QBoxLayout;
class QCheckBox;
class QLabel;
class TabroButton;

// A comment field kept to mostChars characters, growing from fewestLines to mostLines lines high.
void tillCommentField(QPlainTextEdit* field, int mostChars, int fewestLines, int mostLines);

// "−200 ₸", "+150,50 ₸", "0 ₸": an amount with its sign, none for zero.
QString signedTenge(const Money& amount);

// The working form of one cash count. It owns its two text controls: whoever made the count
// frees it, whatever shows its controls meanwhile.
class CashCount {
public:
    explicit CashCount(const TillShift& shift);
    ~CashCount();
    CashCount(const CashCount&) = delete;
    CashCount& operator=(const CashCount&) = delete;

    QLineEdit* amount() const { return _amount; }
    QPlainTextEdit* comment() const { return _comment; }
    QString amountText() const;
    QString commentText() const;

    // The message that keeps the form from being sent, or none.
    std::optional<QString> check(const TillShift& shift, const FinanceTexts& texts) const;
    // Closed by someone else than who opened it, with a shortage: only then may it be deducted.
    static bool otherShortage(const TillShift& shift);
    // Frees the text controls (also when a block still shows them).
    void dispose();

    bool deduct = false;
    std::optional<QString> error;
    // Server messages of "countedAmount" and "comment".
    QHash<QString, QString> fieldMessages;

private:
    QPointer<QLineEdit> _amount;
    QPointer<QPlainTextEdit> _comment;
};

struct CashAcceptParams {
    TillShift shift;
    // The server's answer after the cash was accepted: the holder takes it as its record.
    std::function<void(const TillShift& shift)> onAccepted{};
    bool primary = true;
    // The cashier's own closing count and reason above the rest.
    bool showCashierCount = false;
    // The holder's count: the cash goes with the shift's final acceptance, and no accept button.
    CashCount* count = nullptr;
    std::function<void()> onEdited{};
    // Reloads the holder's record after the server reported the acceptance as already recorded.
    PageRefresh refresh{};
};

class CashAcceptBlock : public AppScreen {
    Q_OBJECT
public:
    CashAcceptBlock(BusinessController& controller, CashAcceptParams params, QWidget* parent = nullptr);
    ~CashAcceptBlock() override;

    // A newer record of the same shift.
    void setShift(TillShift shift);
    CashCount& count() const { return *_count; }
    bool busy() const;

protected:
    // The shift's lines are worded in apply(), from the shift and what is typed; the fixed
    // words are bound.
    void retranslate() override { apply(); }
    void apply() override;
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _accept();
    void _edited();
    bool _waiting() const;
    QCoro::Task<void> _recorded(TabroCallTicket& ticket, std::exception_ptr failure);

    CashAcceptParams _params;
    std::unique_ptr<CashCount> _own;
    CashCount* _count;

    QLabel* _cashierCount;
    QLabel* _closingReason;
    QLabel* _acceptedBy;
    QLabel* _acceptedLine;
    QLabel* _acceptedComment;
    QLabel* _noCash;
    QLabel* _waitingLine;
    QWidget* _form;
    QLabel* _withShift;
    QBoxLayout* _fields;
    QLabel* _recountLabel;
    QLabel* _recountHint;
    QLabel* _recountError;
    QLabel* _commentLabel;
    QLabel* _commentHint;
    QLabel* _commentError;
    QLabel* _difference;
    QLabel* _otherNote;
    QWidget* _deductRow;
    QCheckBox* _deductBox;
    QLabel* _deductText;
    QLabel* _error;
    TabroButton* _acceptButton;
};
