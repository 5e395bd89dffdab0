#pragma once
// The load-failure panel of a page.

#include "widgets/kit_control.h"

#include <exception>
#include <functional>

class TabroLoadError;

// The kit's load-error panel worded by loadFailure, keyed "loadError" with its retry
// "loadRetry"; inside a scrolling list it stands in a box 320 high.
class LoadFailed : public TabroControl {
    Q_OBJECT
public:
    LoadFailed(std::exception_ptr failure, std::function<void()> onRetry, QWidget* parent = nullptr);
    TabroLoadError* panel() const { return _panel; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::exception_ptr _failure;
    std::function<void()> _onRetry;
    TabroLoadError* _panel = nullptr;
};
