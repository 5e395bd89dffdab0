#pragma once
// What a user does with the lines of an account register besides looking at them: the line's
// menu (open, second side, category change, selection, postings, repeat, edit, reverse,
// delete), its check box and the selection bar. The steps are the register screen's
// (AccountRegisterScreen::_menu and what follows it); here is the selection bar's parts.

class QLabel;
class QWidget;
class TabroButton;

struct SelectionBarParts {
    QWidget* bar = nullptr;
    QLabel* count = nullptr;
    TabroButton* classify = nullptr;
    TabroButton* clear = nullptr;
};
