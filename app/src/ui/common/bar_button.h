#pragma once
// A toolbar button of the supplier and money pages: a secondary kit button with an icon, a
// label and an action (none: disabled). Put in a WrapLayout, a row of them wraps when narrow.

#include "theme/tabro_icon.h"

#include <QString>

#include <functional>

class TabroButton;
class QWidget;

TabroButton* barButton(const QString& key, const QString& label, const TabroIcon& icon, std::function<void()> action,
                       QWidget* parent = nullptr);
