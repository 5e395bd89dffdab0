#pragma once
// The last block of the branch card: where the kitchen ticket of the branch's stations is set
// up, with the way there (the receipts page turned to this branch); and that page on its own
// for a user who does not see the network settings.

#include "ui/app_screen.h"

class KitchenTicketBlock : public AppScreen {
    Q_OBJECT
public:
    explicit KitchenTicketBlock(BusinessController& controller, QWidget* parent = nullptr);

protected:

private:
    void _open();

};

// The receipts page over the window: it closes on a back request only when the leave guard
// lets the user go.
class ReceiptsPage : public AppScreen {
    Q_OBJECT
public:
    explicit ReceiptsPage(BusinessController& controller, QWidget* parent = nullptr);
    // Asks the leave guard, then closes.
    void back();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// Pushes the receipts page over the context's window; it ends when the page closes.
void openReceiptsPage(QWidget* context, BusinessController& controller);
