#pragma once
// The frame the zone dialogs share: the title over the content, and under it "Отмена" (a text
// button) beside the dialog's one action button. "Отмена" and the close button dismiss the route.

#include "widgets/controls.h"

class QString;
class TabroRoute;

// Lays the frame out on the body; gives the action button, made without an action.
TabroButton* frameZoneDialog(QWidget* body, TabroRoute* route, const QString& title, QWidget* content,
                             const QString& cancelKey, TabroButtonParams action);
