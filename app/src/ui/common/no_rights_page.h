#pragma once
// The page of a place the user may not open, or that no list of the program names (a stale
// link, a saved tab, an old search result): it says so and asks nothing of the server.

#include "widgets/kit_control.h"

class TabroEmpty;

class NoRightsPage : public TabroControl {
    Q_OBJECT
public:
    explicit NoRightsPage(QWidget* parent = nullptr);
    QString title() const;

private:
    TabroEmpty* _state = nullptr;
};
