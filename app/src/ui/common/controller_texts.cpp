/*
 * Looks up the catalogue for the language a controller holds, and gives its stock queue three text
 * callbacks that repeat this lookup whenever they run.
 */
#include "ui/common/controller_texts.h"

#include "api/api_exception.h"
#include "i18n/common/strings.h"
#include "i18n/tabro_language.h"
#include "state/common/business_controller.h"
#include "state/stock/stock_queue.h"

const Strings& stringsOf(const BusinessController& c) {
    return stringsFor(c.language().value());
}

void giveStockQueueTexts(BusinessController& c) {
    BusinessController* controller = &c;
    // The queue is the controller's child: it never outlives the pointer it keeps.
    c.setStockQueueTexts([controller](StockQueue& queue) {
        // The language is read inside the callback, so a switch made after this setup still
        // reaches the next refusal.
        queue.refusalText = [controller](std::exception_ptr error) {
            return errorMessage(error, stringsOf(*controller));
        };
        queue.noDocumentText = [controller] { return stringsOf(*controller).stock().notSentNoDocument(); };
        queue.unclearText = [controller] { return stringsOf(*controller).unclearAnswer(); };
    });
}
