#pragma once
// The facts of a problem as its card shows them: the head with its times, the tasks, the related
// objects and the history.

#include "state/control/problem_records.h"

#include <functional>

class BusinessController;
class QWidget;

struct ProblemFactsHooks {
    bool allHistory = false;
    // None: the card has no close button.
    std::function<void()> close{};
    std::function<void()> showAllHistory{};
    std::function<void(const ProblemRef& ref)> open{};
};

class ProblemFacts {
public:
    ProblemFacts(QWidget* card, BusinessController& controller, ProblemFactsHooks hooks);

    // The parts read the record given whenever they are worded again (a new language, a
    // re-read of the same shape, a tick): it is the card's own, kept in one place for their life.
    // The head; its times laid out in the given width.
    QWidget* head(const Problem& p, int width) const;
    // None where the problem has nothing to show there.
    QWidget* tasks(const Problem& p) const;
    QWidget* related(const Problem& p) const;
    QWidget* history(const Problem& p) const;

private:
    QWidget* times(const Problem& p, int width) const;

    QWidget* _card;
    BusinessController& _c;
    ProblemFactsHooks _hooks;
};
