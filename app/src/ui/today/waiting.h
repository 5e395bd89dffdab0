#pragma once
// The decisions waiting for the user, as the server answers /me/decisions: one ordered list of
// items across the eleven kinds, each saying which place it opens, how it reads and what settles
// it from the list, with the counts per place, the total and whether some kinds failed to read.
// The approval kinds are the approvals inbox's own items.

#include <QCoro/QCoroTask>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class BusinessController;
class Strings;
struct Approval;
struct Decisions;

// A text in the language of the catalogue given when shown.
using WaitingText = std::function<QString(const Strings& strings)>;

struct WaitingFocus {
    QString id;
    QString kind;
};

struct WaitingItem {
    QString place;
    // With place, what makes the item one of its kind.
    QString id;
    WaitingText title;
    WaitingText subtitle;
    std::optional<WaitingText> actionLabel{};
    // Settles the decision; it ends without a failure once the decision is recorded.
    std::function<QCoro::Task<void>()> action{};
    // The action's entry in the table of rights: the button is offered only when it passes.
    QString right{};
    std::optional<WaitingFocus> focus{};
    // The approvals inbox's item behind an item of an approval kind.
    std::shared_ptr<const Approval> approval{};
};

struct Waiting {
    QList<WaitingItem> items;
    // Place to count, in the order the places were first counted.
    QList<QPair<QString, int>> counts;
    int total = 0;
    bool failed = false;

    int countOf(const QString& place) const;
};

Waiting waitingOf(BusinessController& controller, const Decisions& answer);
