#pragma once
// Pieces the entry screens share: the label above an input, the problem box with its retry,
// and whether the machine has a hardware keyboard.

#include "widgets/kit_control.h"

#include <functional>
#include <optional>

class QLabel;
class TabroButton;

// Desktop systems always have one.
bool tabroHasHardKeyboard();

class TabroFieldLabel : public TabroControl {
    Q_OBJECT
public:
    explicit TabroFieldLabel(const QString& text, QWidget* parent = nullptr);
    QLabel* label() const { return _label; }

protected:
    void restyle() override;

private:
    QLabel* _label;
};

// A rounded box in the problem tone with the message and, when given, a retry button.
class TabroEntryProblem : public TabroControl {
    Q_OBJECT
public:
    TabroEntryProblem(const QString& message, std::function<void()> onRetry = {}, QWidget* parent = nullptr);
    QLabel* message() const { return _message; }
    TabroButton* retryButton() const { return _retry; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    QLabel* _message;
    TabroButton* _retry = nullptr;
    std::function<void()> _onRetry;
};
