#pragma once
// A call that names the current branch, made while none is chosen: it fails before anything
// is sent, and errorMessage gives the user's text for it.

#include <exception>

class NoBranchChosen : public std::exception {
public:
    const char* what() const noexcept override { return "no branch chosen"; }
};
