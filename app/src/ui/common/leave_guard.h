#pragma once
// One slot for the current page's check whether the user may leave now. A card with unsaved
// edits stores its check; the shell awaits allow() before it opens another section or page,
// closes a tab or changes the place, and does nothing on false.

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

using LeaveCheckFn = std::function<QCoro::Task<bool>()>;
using LeaveCheck = std::shared_ptr<const LeaveCheckFn>;

class LeaveGuard {
public:
    // Stores the check; the slot holds the last one stored.
    static void set(LeaveCheck check);
    // True at once when the slot is empty, else the stored check's answer.
    static QCoro::Task<bool> allow();
    // Empties the slot only when it holds exactly this check.
    static void clear(const LeaveCheck& check);
    static LeaveCheck current();
};

// A card's own leave check: while dirty() holds, leaving asks confirmDiscard; stored when the
// card starts editing (arm) and cleared when it is saved or goes away. Sections find it to
// know that a page keeps the back action for itself.
class CardLeaveGuard : public QObject {
    Q_OBJECT
public:
    CardLeaveGuard(QWidget* card, std::function<bool()> dirty);
    ~CardLeaveGuard() override;
    void arm();
    void disarm();
    // The card has edits the user would lose.
    bool refuses() const { return _dirty && _dirty(); }
    // Asks the user whether the edits may go.
    QCoro::Task<bool> ask() const;

private:
    QPointer<QWidget> _card;
    std::function<bool()> _dirty;
    LeaveCheck _check;
};

// True when the page holds a leave check that does not let the user go (walked depth first).
bool holdsBack(const QWidget* page);
// Asks the first card of the page that holds back whether its edits may go; true when none
// holds back or the user let them go.
QCoro::Task<bool> askToLeave(QWidget* page);
