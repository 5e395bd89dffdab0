#include "ui/common/error_message.h"

#include "i18n/strings.h"

QString loadFailure(std::exception_ptr error, const Strings& strings) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        if (e.statusCode == 403)
            return strings.noRights();
    } catch (...) {
    }
    return errorMessage(error, strings);
}
