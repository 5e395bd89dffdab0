/*
 * Guards the save: a busy or read-only page drops the request without a word, and a form that
 * fails its check shows the problem instead of going out.
 */
#include "ui/banners/banner_form_editor.h"

#include "api/api_exception.h"
#include "ui/common/message_area.h"

using namespace Qt::StringLiterals;

void BannerFormEditor::save() {
    if (busy() || readOnly() || refuse(check()))
        return;
    calls().run(u"change"_s, [this](TabroCallTicket& ticket) -> QCoro::Task<void> {
        auto saveCall = _save(ticket, false);
        co_await ticket.step(saveCall);
    });
}

bool BannerFormEditor::refuse(const std::optional<QString>& problem) {
    if (!problem)
        return false;
    // The page's error display takes an exception, so the text is wrapped in one.
    showError(this, std::make_exception_ptr(UserTextException(*problem)));
    return true;
}

#include "moc_banner_form_editor.cpp"
