#pragma once
// A toolbar button of the supplier and money pages: a secondary kit button with an icon, a
// label and an action (none: disabled). Put in a WrapLayout, a row of them wraps when narrow.

#include "theme/tabro_icon.h"

#include <QString>

#include <functional>

class TabroButton;
class QWidget;

TabroButton* barButton(const TabroIcon& icon, const QString& label, std::function<void()> action, const QString& key,
                       QWidget* parent = nullptr);
