// The calls of several groups that the shell's search asks for.
#include "api/api_paths.h"
#include "api/core_api.h"
#include "state/common/answers.h"
#include "state/common/business_controller.h"
#include "state/common/record_answers.h"
#include "state/common/search_records.h"
#include "state/purchase/supplier_debts_api.h"

// _findSuppliers sends the one request and returns plain objects; Record decides how answerRecords
// reads them, so both record types share the same query.
template <typename Record> QCoro::Task<QList<Record>> SupplierDebtsApi::findSuppliers(QString q) const {
    return answerRecords<Record>(_findSuppliers(_c, std::move(q)));
}

// The template's body stands in this source file, so a record type used elsewhere links only if it
// is instantiated here.
template QCoro::Task<QList<SupplierRecord>> SupplierDebtsApi::findSuppliers<SupplierRecord>(QString q) const;
template QCoro::Task<QList<SearchSupplier>> SupplierDebtsApi::findSuppliers<SearchSupplier>(QString q) const;

QCoro::Task<QList<QJsonObject>> SupplierDebtsApi::_findSuppliers(BusinessController& c, QString q) {
    auto suppliersCall = c.api().get(QStringLiteral("/suppliers"), ApiQuery{{QStringLiteral("q"), q}});
    const QJsonValue answer = co_await std::move(suppliersCall);
    co_return answerItems(answer);
}
