/*
 * Shows the equipment screen's dialogs and assembles their bodies: a fixed-width content widget, a
 * footer row of buttons and a frame with a close mark around both. The same width constant sizes
 * the route and the content, so the two stay in step.
 */
#include "ui/devices/equipment_dialog.h"

#include "widgets/controls.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

TabroRoute* openEquipmentDialog(QWidget* context, const std::function<QWidget*(TabroRoute* route)>& build) {
    // The route is opened 468 wide, 48 more than the 420 that equipmentDialogBody fixes for the
    // content.
    return showTabroDialog(context, build, kEquipmentDialogWidth + 48);
}

QWidget* equipmentDialogBody(TabroRoute* route, const QString& key, const QString& title, QWidget* content,
                             const std::vector<QWidget*>& buttons) {
    auto* body = new QWidget;
    body->setObjectName(key);
    content->setFixedWidth(kEquipmentDialogWidth);
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    // The stretch goes in before the buttons and takes the spare width; added after them, it would
    // push them to the left.
    row->addStretch(1);
    for (QWidget* button : buttons)
        row->addWidget(button);
    // The pointer turns null once the route is destroyed, so a late press on the close mark does
    // nothing.
    const QPointer<TabroRoute> open(route);
    auto* frame = new TabroDialogFrame({.title = title,
                                        .content = content,
                                        .footer = footer,
                                        .onClose =
                                            [open] {
                                                if (open)
                                                    open->dismiss();
                                            }},
                                       body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    return body;
}

TabroButton* dialogTextButton(const QString& label, const QString& key, std::function<void()> action) {
    return new TabroButton(
        {.label = label, .action = std::move(action), .kind = TabroButtonKind::text, .compact = true, .key = key});
}
