/*
 * Lays the shared frame out on a given body, wires cancel and close to the same dismissal of the
 * route, and rewords the title and both labels when the language changes.
 */
#include "ui/delivery/zone_dialog_frame.h"

#include "i18n/common/strings.h"
#include "i18n/tabro_strings.h"
#include "ui/common/retext.h"
#include "widgets/overlay.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QVBoxLayout>

TabroButton* frameZoneDialog(QWidget* body, TabroRoute* route, const ZoneDialogTexts& texts, QWidget* content,
                             const QString& cancelKey, TabroButtonParams action) {
    const auto [title, label] = texts(Strings::of(route));
    // Held weakly: a dismissal that comes after the route is gone does nothing.
    const QPointer<TabroRoute> open(route);
    const auto dismiss = [open] {
        if (open)
            open->dismiss();
    };
    auto* footer = new QWidget;
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    auto* cancel = new TabroButton({.label = TabroStrings::of(route).cancel(),
                                    .action = dismiss,
                                    .kind = TabroButtonKind::text,
                                    .compact = true,
                                    .key = cancelKey},
                                   footer);
    cancel->setObjectName(cancelKey);
    row->addWidget(cancel);
    // The caller's label and compactness are overwritten; the rest of its parameters pass through.
    action.compact = true;
    action.label = label;
    auto* button = new TabroButton(std::move(action), footer);
    row->addWidget(button);
    auto* frame = new TabroDialogFrame(
        {.title = title, .content = content, .footer = footer, .onClose = dismiss}, body);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(frame);
    // The texts are captured by copy, as the caller's reference need not outlive this call. The
    // strings are looked up through the frame because the route is not held here.
    retextOnLanguage(body, [texts, frame, button, cancel] {
        const auto [newTitle, newLabel] = texts(Strings::of(frame));
        frame->titleLabel()->setText(newTitle);
        button->setLabel(newLabel);
        cancel->setLabel(TabroStrings::of(frame).cancel());
    });
    return button;
}
