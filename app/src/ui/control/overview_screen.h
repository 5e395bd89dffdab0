#pragma once
// The overview section: the control board for the whole network or a city, the branch view for
// one branch, following the place and period of the view bar.

#include "ui/app_screen.h"

class BranchView;
class QVBoxLayout;
class TabroButton;

class OverviewScreen : public AppScreen {
    Q_OBJECT
public:
    explicit OverviewScreen(BusinessController& controller, QWidget* parent = nullptr);
    // What the body shows now: the branch view of the place's branch, or the board.
    QWidget* body() const { return _body; }
    BranchView* branchView() const;
    TabroButton* indicatorsButton() const { return _indicators; }

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;

private:
    void _follow();
    void _offerIndicators();
    QVBoxLayout* _root;
    QWidget* _bodyHolder;
    QWidget* _body = nullptr;
    TabroButton* _indicators;
};
