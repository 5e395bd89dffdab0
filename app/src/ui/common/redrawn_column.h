#pragma once
// The scrolling form column of a page that draws it anew whenever its data changes: the new
// column takes the old one's place, where the page was scrolled, and a focused part that goes
// does not hand the focus on to one further down (the scroll area would jump to it).

class QScrollArea;
class QStackedWidget;
class QWidget;

class RedrawnColumn {
public:
    // The scroll area joins the stack at the first draw.
    explicit RedrawnColumn(QStackedWidget* stack) : _stack(stack) {}
    // Before the parts go: where the page is scrolled, and the focus taken off them.
    void begin();
    // The new column, at most maxWidth wide within the page margins, shown where the old one was.
    void finish(QWidget* column, int maxWidth = 720);
    // The focus leaves the column for the scroll area (a focused button about to turn disabled).
    void releaseFocus();
    // None before the first draw.
    QScrollArea* scroll() const { return _scroll; }

private:
    QStackedWidget* _stack;
    QScrollArea* _scroll = nullptr;
    int _scrolled = 0;
};
