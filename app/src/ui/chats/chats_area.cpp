// The guest chats' part of the shell: the page of the section "messages", which opens the chat
// that another screen asked for.

#include "state/common/business_controller.h"
#include "ui/chats/chats_screen.h"
#include "ui/common/area_registry.h"

namespace {

[[maybe_unused]] const bool chatsSection =
    AreaRegistry::addSection(QStringLiteral("messages"), [](BusinessController& c) -> QWidget* {
        return new ChatsScreen(c, c.takeFocus(QStringLiteral("guest_chat")));
    });

} // namespace
