// The calls of several groups that the shell's search asks for.
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/answers.h"
#include "state/business_controller.h"
#include "state/record_calls.h"
#include "state/search_records.h"
#include "state/supplier_debts_api.h"

template <typename Record> QCoro::Task<QList<Record>> SupplierDebtsApi::findSuppliers(QString q) const {
    return answerRecords<Record>(_findSuppliers(_c, std::move(q)));
}

// The template's body is in this source, so a caller elsewhere can link only the record types
// instantiated here; a new one needs its own line.
template QCoro::Task<QList<SupplierRecord>> SupplierDebtsApi::findSuppliers<SupplierRecord>(QString q) const;
template QCoro::Task<QList<SearchSupplier>> SupplierDebtsApi::findSuppliers<SearchSupplier>(QString q) const;

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_findSuppliers(BusinessController& c, QString q) {
    // c is used for the request alone, not after the wait; q is held by value, so it does not
    // depend on the caller's text while the call runs.
    auto suppliersCall = c.api().get(QStringLiteral("/suppliers"), ApiQuery{{QStringLiteral("q"), q}});
    const QJsonValue answer = co_await std::move(suppliersCall);
    co_return answerItems(answer);
}
