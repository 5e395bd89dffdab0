#pragma once
// The new-branch page of the branch section. Until its form is built it names itself and its
// back button reports it done, without a new branch.

#include "ui/app_screen.h"

#include <functional>
#include <optional>

class NewBranchPage : public AppScreen {
    Q_OBJECT
public:
    // done: the new branch's id, or none when the user went back.
    using Done = std::function<void(std::optional<QString> branchId)>;
    NewBranchPage(BusinessController& controller, Done done, QWidget* parent = nullptr);

private:
    Done _done;
};
