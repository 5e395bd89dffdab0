#pragma once
// The frame every dialog of the equipment screen shares: a kit dialog with a title, a content
// column and a footer of buttons; the close mark dismisses it.

#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TabroButton;
class TabroRoute;

inline constexpr int kEquipmentDialogWidth = 420;

// Opens a dialog whose body the builder makes (it closes the route with a value).
TabroRoute* openEquipmentDialog(QWidget* context, const std::function<QWidget*(TabroRoute* route)>& build);
// The body: the frame with the title, the content and the footer's buttons, right-aligned.
QWidget* equipmentDialogBody(TabroRoute* route, const QString& key, const QString& title, QWidget* content,
                             const std::vector<QWidget*>& buttons);
// The kit's text button, as its dialogs use for cancelling; without an action it is disabled.
TabroButton* dialogTextButton(const QString& label, const QString& key, std::function<void()> action);
