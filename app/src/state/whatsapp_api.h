#pragma once
// Guest chats: who answers them.

#include "state/business_controller.h"
#include "state/rights.h"

class WhatsappApi {
public:
    static bool canSeeChats(const BusinessController& c) {
        return c.permissions().contains(QStringLiteral("guest.chat.reply"));
    }
};
