#include "ui/common/error_message.h"

#include "api/api_exception.h"
#include "api/server_address.h"
#include "i18n/strings.h"
#include "store/store_failure.h"

QString errorMessage(std::exception_ptr error, const Strings& strings) {
    try {
        std::rethrow_exception(error);
    } catch (const ApiException& e) {
        return e.userMessage(strings);
    } catch (const UserTextException& e) {
        return e.text;
    } catch (const ServerAddressException& e) {
        switch (e.problem) {
        case ServerAddressProblem::empty:
            return strings.serverAddressEmpty();
        case ServerAddressProblem::malformed:
            return strings.serverAddressMalformed();
        case ServerAddressProblem::cleartext:
            return strings.serverAddressCleartext();
        }
        return strings.serverAddressMalformed();
    } catch (const FormatException&) {
        return strings.unclearAnswer();
    } catch (const OfflineException&) {
        return strings.offline();
    } catch (const StoreBusy&) {
        return strings.storeBusy();
    } catch (const StoreFailure&) {
        return strings.storeFailed();
    } catch (...) {
        return strings.unknownError();
    }
}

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
