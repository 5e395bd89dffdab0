#pragma once
// Texts of the finance section: the section's frame and page titles, the payment types, cash
// operation types, management categories and daily expenses pages, the words many finance
// pages share, the code maps of accounts and money movements, and the period and bound texts.
// Fixed texts in FINANCE_TEXTS_FIXED.

#include "i18n/text_group.h"
#include "i18n/text_map.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariant>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link. The button word "delete"
// is delete_, the name itself being taken by the language.
#define FINANCE_TEXTS_FIXED(X)                                                                               \
    X(allBranches)                                                                                           \
    X(approvalRequired)                                                                                      \
    X(approvalRequiredNote)                                                                                  \
    X(branch)                                                                                                \
    X(branchSafe)                                                                                            \
    X(cashTypeDescription)                                                                                   \
    X(cashTypeDescriptionHint)                                                                               \
    X(cashTypesNote)                                                                                         \
    X(cashTypeTitle)                                                                                         \
    X(catActions)                                                                                            \
    X(catAdd)                                                                                                \
    X(catAdded)                                                                                              \
    X(catAddInside)                                                                                          \
    X(catDefault)                                                                                            \
    X(catDeleted)                                                                                            \
    X(catDeleteText)                                                                                         \
    X(catEmpty)                                                                                              \
    X(catNote)                                                                                               \
    X(catOff)                                                                                                \
    X(catRename)                                                                                             \
    X(catShowOff)                                                                                            \
    X(catTurnedOff)                                                                                          \
    X(catTurnedOn)                                                                                           \
    X(commentRequired)                                                                                       \
    X(company)                                                                                               \
    X(ctRevenueOut)                                                                                          \
    X(direction)                                                                                             \
    X(jrOrderHistory)                                                                                        \
    X(jrTitle)                                                                                               \
    X(limit)                                                                                                 \
    X(noCashTypes)                                                                                           \
    X(noDailyExpenses)                                                                                       \
    X(noLimit)                                                                                               \
    X(pgAccounts)                                                                                            \
    X(pgCategories)                                                                                          \
    X(pgPaymentTypes)                                                                                        \
    X(pgPettyCash)                                                                                           \
    X(pgPivot)                                                                                               \
    X(pgSales)                                                                                               \
    X(pgTillShifts)                                                                                          \
    X(pgTillShiftTable)                                                                                      \
    X(pgTransfers)                                                                                           \
    X(photoRequired)                                                                                         \
    X(photoRequiredNote)                                                                                     \
    X(ptAccountHint)                                                                                         \
    X(ptApprovalHint)                                                                                        \
    X(ptBranchesHint)                                                                                        \
    X(ptBranchesRequired)                                                                                    \
    X(ptCashAccount)                                                                                         \
    X(ptCategoryHint)                                                                                        \
    X(ptCreate)                                                                                              \
    X(ptDefaultAccount)                                                                                      \
    X(ptKindHint)                                                                                            \
    X(ptLimitHint)                                                                                           \
    X(ptNameHint)                                                                                            \
    X(ptNotFound)                                                                                            \
    X(ptNotSaved)                                                                                            \
    X(ptPickText)                                                                                            \
    X(ptPickTitle)                                                                                           \
    X(ptReadOnly)                                                                                            \
    X(ptReceiptHint)                                                                                         \
    X(ptSearch)                                                                                              \
    X(ptSomeBranches)                                                                                        \
    X(ptTill)                                                                                                \
    X(ptTillManual)                                                                                          \
    X(ptTillManualHint)                                                                                      \
    X(ptTillManualShort)                                                                                     \
    X(ptWhereHint)                                                                                           \
    X(ptWhereTitle)                                                                                          \
    X(rcButton)                                                                                              \
    X(showOnTillOff)                                                                                         \
    X(tabBudget)                                                                                             \
    X(tabCashflow)                                                                                           \
    X(tabCashJournal)                                                                                        \
    X(tabCashTypes)                                                                                          \
    X(tabClosing)                                                                                            \
    X(tabCustody)                                                                                            \
    X(tabDailyExpenses)                                                                                      \
    X(tabHome)                                                                                               \
    X(tabPayments)                                                                                           \
    X(tabPnl)                                                                                                \
    X(tabReconciliation)                                                                                     \
    X(tabTillReports)                                                                                        \
    X(target)                                                                                                \
    X(targetAccount)                                                                                         \
    X(targetCategory)                                                                                        \
    X(targetSafe)                                                                                            \
    X(tillAfter)                                                                                             \
    X(tsConsumption)                                                                                         \
    X(typeBranches)                                                                                          \
    X(typeCreated)                                                                                           \
    X(typeSaved)                                                                                             \
    X(whoOrFromWhom)                                                                                         \
    X(whoPosted)                                                                                             \
    X(withApproval)                                                                                          \
    X(withComment)                                                                                           \
    X(withPhoto)                                                                                             \
    X(yesterday)                                                                                             \
    X(groupTill)                                                                                             \
    X(groupMoney)                                                                                            \
    X(groupReports)                                                                                          \
    X(groupClosing)                                                                                          \
    X(groupReferences)                                                                                       \
    X(operations)                                                                                            \
    X(newType)                                                                                               \
    X(ptWholeNetwork)                                                                                        \
    X(delete_)                                                                                               \
    X(onTill)                                                                                                \
    X(switchedOff)                                                                                           \
    X(emptyYet)                                                                                              \
    X(no)                                                                                                    \
    X(supplier)                                                                                              \
    X(showOnTill)                                                                                            \
    X(paymentTypes)                                                                                          \
    X(ptWithApproval)                                                                                        \
    X(switchOff)                                                                                             \
    X(switchOn)                                                                                              \
    X(saved)                                                                                                 \
    X(catKind)                                                                                               \
    X(today)                                                                                                 \
    X(ptApprovalRequired)                                                                                    \
    X(none)                                                                                                  \
    X(category)                                                                                              \
    X(status)                                                                                                \
    X(comment)                                                                                               \
    X(amount)                                                                                                \
    X(reason)                                                                                                \
    X(when)                                                                                                  \
    X(where)                                                                                                 \
    X(account)                                                                                               \
    X(refresh)                                                                                               \
    X(wholeNetwork)                                                                                          \
    X(save)                                                                                                  \
    X(name)                                                                                                  \
    X(create)                                                                                                \
    X(expense)                                                                                               \
    X(day)                                                                                                   \
    X(tillShift)                                                                                             \
    X(employee)                                                                                              \
    X(approve)                                                                                               \
    X(discrepancy)                                                                                           \
    X(type)                                                                                                  \
    X(date)                                                                                                  \
    X(cancel)                                                                                                \
    X(post)                                                                                                  \
    X(close)                                                                                                 \
    X(more)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define FINANCE_TEXTS_WITH_PARAMS(X)                                                                         \
    X(accountClosed)                                                                                         \
    X(accountNamed)                                                                                          \
    X(fromAccountNamed)                                                                                      \
    X(toAccountNamed)                                                                                        \
    X(categoryOf)                                                                                            \
    X(categoryOff)                                                                                           \
    X(catInside)                                                                                             \
    X(catDeleteTitle)                                                                                        \
    X(branchesCount)                                                                                         \
    X(limitOf)                                                                                               \
    X(ptInBranches)                                                                                          \
    X(notLess)                                                                                               \
    X(notMore)                                                                                               \
    X(periodText)                                                                                            \
    X(_span)                                                                                                 \
    X(ctHead)                                                                                                \
    X(categoryKinds)                                                                                         \
    X(counterpartyKinds)                                                                                     \
    X(directions)                                                                                            \
    X(typeEffects)                                                                                           \
    X(accountTypes)                                                                                          \
    X(reconciliationStatuses)                                                                                \
    X(sourceTypes)                                                                                           \
    X(transactionTypes)                                                                                      \
    X(transactionStatuses)

class FinanceTexts {
public:
    virtual ~FinanceTexts() = default;

#define FINANCE_TEXTS_DECLARE(name) virtual QString name() const;
    FINANCE_TEXTS_FIXED(FINANCE_TEXTS_DECLARE)
#undef FINANCE_TEXTS_DECLARE

    virtual QString accountClosed(const QString& name) const;
    virtual QString accountNamed(const QString& name) const;
    virtual QString fromAccountNamed(const QString& name) const;
    virtual QString toAccountNamed(const QString& name) const;
    virtual QString categoryOf(const QString& name) const;
    virtual QString categoryOff(const QString& name) const;
    virtual QString catInside(const QString& parent) const;
    virtual QString catDeleteTitle(const QString& name) const;
    virtual QString branchesCount(int count) const;
    virtual QString limitOf(const QString& amount) const;
    // More than two branches are counted; two or fewer are named.
    virtual QString ptInBranches(const QStringList& names) const;
    // Why a typed number falls outside its range.
    virtual QString notLess(qint64 n) const;
    virtual QString notMore(qint64 n) const;
    // The period between two days; the year shows only when the two days' years differ.
    virtual QString periodText(const QDate& from, const QDate& to) const;
    // A duration in minutes: a number through the kit's duration, a text followed by "мин".
    virtual QString _span(const QVariant& value) const;
    // Column headings of the cash operation types table.
    virtual QStringList ctHead() const;
    // Code maps; a code outside a map has no label.
    virtual const TextMap& categoryKinds() const;
    virtual const TextMap& counterpartyKinds() const;
    virtual const TextMap& directions() const;
    virtual const TextMap& typeEffects() const;
    virtual const TextMap& accountTypes() const;
    virtual const TextMap& reconciliationStatuses() const;
    virtual const TextMap& sourceTypes() const;
    virtual const TextMap& transactionTypes() const;
    virtual const TextMap& transactionStatuses() const;
};
