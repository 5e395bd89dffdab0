#pragma once
// What a user does with the lines of an account register besides looking at them: the line's
// menu (open, second side, category change, selection, postings, repeat, edit, reverse,
// delete), its check box and the selection bar. The steps are the register screen's
// (AccountRegisterScreen::_menu and what follows it); here is the selection bar.

#include <QWidget>

#include <functional>

class QLabel;
class TabroButton;

// The bar over the lines while some are selected: their count, the category change of them
// all, and the clearing of the selection.
class RegisterSelectionBar : public QWidget {
    Q_OBJECT
public:
    RegisterSelectionBar(std::function<void()> onClassify, std::function<void()> onClear, QWidget* parent);
    // The texts for that many selected, in the current language and theme.
    void setCount(int count);

private:
    QLabel* _count;
    TabroButton* _classify;
    TabroButton* _clear;
};
