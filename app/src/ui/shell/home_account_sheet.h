#pragma once
// The account sheet: who is signed in with their roles and branch, the language and the theme,
// and the account's actions. A new language re-words it in place, a new theme re-colours it.

#include <QPointer>
#include <QScrollArea>

#include <functional>

class BusinessController;
class TabroRoute;

// What the sheet's rows do that belongs to the screen; each closes the sheet first.
struct HomeAccountActions {
    // Arranging the sections: the editor strip in the wide layout, its sheet on the phone.
    std::function<void()> setUpMenu;
    std::function<void()> changePassword;
    // Once the open page lets the user leave.
    std::function<void()> logout;
};

// Who is signed in heads the sheet and stays there while the rest scrolls under it; in a side
// panel the head holds the close button, so that nothing scrolls beneath it.
class HomeAccountSheet : public QScrollArea {
public:
    // Without the screen (gone meanwhile) the sheet stays empty.
    HomeAccountSheet(BusinessController& controller, QWidget* screen, bool wide, TabroRoute* route,
                     HomeAccountActions actions);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* head();
    QWidget* body();
    // The head across the top, the scrolling rows below it.
    void placeHead();

    BusinessController& _c;
    QPointer<QWidget> _screen;
    bool _wide;
    TabroRoute* _route;
    HomeAccountActions _actions;
    QWidget* _head = nullptr;
};
