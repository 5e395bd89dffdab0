#pragma once
// The frame the zone dialogs share: the title over the content, and under it "Отмена" (a text
// button) beside the dialog's one action button. "Отмена" and the close button dismiss the route.

#include "widgets/controls.h"

#include <QString>

#include <functional>
#include <utility>

class Strings;
class TabroRoute;

// The dialog's title and action label in one language; read when made and on each change of it.
using ZoneDialogTexts = std::function<std::pair<QString, QString>(const Strings&)>;

// Lays the frame out on the body; gives the action button, made without an action.
TabroButton* frameZoneDialog(QWidget* body, TabroRoute* route, const ZoneDialogTexts& texts, QWidget* content,
                             const QString& cancelKey, TabroButtonParams action);
