#pragma once
// Calls that need a branch and find none fit: they fail before anything is sent, and
// errorMessage gives the user's text for each.

#include <exception>
#include <stdexcept>

// A call that names the current branch, made while none is chosen: a fault of the caller, told
// to the user as "choose a branch".
class NoBranchChosen : public std::logic_error {
public:
    NoBranchChosen() : std::logic_error("no branch chosen") {}
};

// A city map call for a branch the server gave no city.
class BranchWithoutCity : public std::exception {
public:
    const char* what() const noexcept override { return "the branch has no city"; }
};

// Signed in, but the user's reach holds no branch.
class NoBranchesInReach : public std::exception {
public:
    const char* what() const noexcept override { return "no branches in the user's reach"; }
};
