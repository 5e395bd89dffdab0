#pragma once
// The "branch" page of the branch section: the card of the current branch under the page's
// title row, or the new-branch page while one was asked for (by the network settings' branch
// list, or by the title row's button).

#include "ui/app_screen.h"

class BranchScreen;
class QStackedWidget;
class TabroButton;

class BranchSection : public AppScreen {
    Q_OBJECT
public:
    explicit BranchSection(BusinessController& controller, QWidget* parent = nullptr);
    bool showsNewBranch() const { return _newBranch; }
    BranchScreen* card() const { return _card; }

protected:
    void apply() override;

private:
    void _showNewBranch(bool shown);

    bool _newBranch = false;
    QStackedWidget* _stack;
    QWidget* _cardPage;
    BranchScreen* _card;
    TabroButton* _newBranchButton;
    QWidget* _newBranchPage = nullptr;
};
