#pragma once
// The message a page shows at the bottom of its window, as screen tests read it.

#include "ui/common/message_area.h"

#include <QWidget>

#include <optional>

// The message on show in the area the context's page or window holds, or none.
inline std::optional<PageMessage> messageOn(QWidget* context) {
    const MessageArea* area = context ? MessageArea::of(context) : nullptr;
    return area ? area->shown() : std::nullopt;
}
// Its text, or empty.
inline QString messageText(QWidget* context) {
    const std::optional<PageMessage> message = messageOn(context);
    return message ? message->text : QString();
}
