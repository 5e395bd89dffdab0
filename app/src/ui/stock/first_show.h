#pragma once
// Runs a step once a page is first shown and its first frame is out. A section builds its page
// before it shows it, so a step that needs the page on screen (opening the item cards that a
// request from another section asked for) waits for the show, not for the next turn of the loop.

#include <functional>

class QWidget;

// The step runs once, and only while the page is still shown by then.
void afterFirstShow(QWidget* page, std::function<void()> step);
