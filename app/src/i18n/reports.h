/*
 * Declares a class whose virtual methods each return one text of the report kit, so the object a
 * caller holds decides the language and the call stays the same. Fixed texts take no argument and
 * are declared by expanding the first macro list inside the class. Texts with parameters are
 * declared by hand and named again in the second list, so adding one touches both places. Amounts,
 * dates and quantities arrive as ready strings; the numbers and flags that are passed raw are an
 * order count and whether an order was delivered.
 */
#pragma once
// Texts of the reports and the report kit: failures and empty states, the channel picker, the
// spreadsheet and print messages. Fixed texts in REPORTS_TEXTS_FIXED.

#include "i18n/text_group.h"

#include <QString>

// The fixed texts: their declarations, the Kazakh overrides and the tests' walk all expand
// from this one list, so a text without its Kazakh form does not link.
#define REPORTS_TEXTS_FIXED(X)                                                                               \
    X(reportFailed)                                                                                          \
    X(allChannels)                                                                                           \
    X(colChannel)                                                                                            \
    X(notesSold)                                                                                             \
    X(downloadExcel)                                                                                         \
    X(emptyPeriod)                                                                                           \
    X(none)                                                                                                  \
    X(goals)                                                                                                 \
    X(showMore)                                                                                              \
    X(allOrders)                                                                                             \
    X(ordersFailed)                                                                                          \
    X(receiptsFailed)                                                                                        \
    X(receiptsNewest)                                                                                        \
    X(noReceipts)                                                                                            \
    X(orderNotOpened)                                                                                        \
    X(receiptChannel)                                                                                        \
    X(receiptType)                                                                                           \
    X(receiptTime)                                                                                           \
    X(receiptShift)                                                                                          \
    X(receiptCashier)                                                                                        \
    X(receiptGuest)                                                                                          \
    X(receiptDelivery)                                                                                       \
    X(factPayment)                                                                                           \
    X(colDiscounts)                                                                                          \
    X(total)                                                                                                 \
    X(whereCounted)                                                                                          \
    X(revenueInPnl)                                                                                          \
    X(orderMoney)                                                                                            \
    X(writeOffByRecipes)

// Texts with parameters; the Kazakh header checks that each one is its own.
#define REPORTS_TEXTS_WITH_PARAMS(X)                                                                         \
    X(channel)                                                                                               \
    X(fileSaved)                                                                                             \
    X(pivotPrintSaved)                                                                                       \
    X(pivotPrinted)                                                                                          \
    X(ordersWord)                                                                                            \
    X(ordersTotal)                                                                                           \
    X(orderNo)                                                                                               \
    X(orderNoStaffSale)                                                                                      \
    X(wholeOrder)                                                                                            \
    X(costOf)                                                                                                \
    X(shownOf)                                                                                               \
    X(receiptLine)                                                                                           \
    X(unit)                                                                                                  \
    X(acceptedAt)                                                                                            \
    X(promisedBy)                                                                                            \
    X(completedAt)                                                                                           \
    X(changeFrom)                                                                                            \
    X(lineCode)                                                                                              \
    X(lineDiscount)                                                                                          \
    X(costAndPackaging)

// None of the virtual methods is pure, so a derived language that leaves one out still compiles
// and shows the base text. That is why the names are also kept in lists that other code can expand
// and check. The class has no data members: an object stands for a language and nothing else.
class ReportsTexts {
public:
    // Deleting a derived language group through a pointer to this base needs a virtual destructor;
    // without it the behaviour would be undefined.
    virtual ~ReportsTexts() = default;

// Turns one list entry into one declaration: X(goals) becomes virtual QString goals() const; with
// the semicolon supplied here, because the list puts nothing between its entries.
#define REPORTS_TEXTS_DECLARE(name) virtual QString name() const;
    // Taking a name out of the list removes its declaration, so its definition and its callers
    // stop compiling. The helper macro is undefined right after use, which leaves its name free
    // for another header with the same pattern.
    REPORTS_TEXTS_FIXED(REPORTS_TEXTS_DECLARE)
#undef REPORTS_TEXTS_DECLARE

    // A sales channel's label; no code reads as the picker's own label.
    virtual QString channel(const QString& code) const;
    // Pass the bare name: the text puts its own quotation marks around it.
    virtual QString fileSaved(const QString& file) const;
    // The name closes the text, with no quotation marks and no full stop after it.
    virtual QString pivotPrintSaved(const QString& file) const;
    // The date is only appended, so its format is settled by the caller.
    virtual QString pivotPrinted(const QString& date) const;
    // Gives the noun without the number. A caller that shows both joins them itself, the way
    // ordersTotal does.
    virtual QString ordersWord(qint64 count) const;
    // The count comes twice: countText is what the reader sees, count picks the form of the noun.
    // Both must stand for the same number: "21" with 21 starts the line with 21 заказ, but "21"
    // with 5 would give 21 заказов.
    virtual QString ordersTotal(const QString& countText, qint64 count, const QString& revenue,
                                const QString& cost) const;
    // The number is a string, so leading zeros survive: "0042" reads Заказ № 0042.
    virtual QString orderNo(const QString& number) const;
    // Starts like orderNo and adds that the returned order was sold to an employee, so use one or
    // the other for a title, not both.
    virtual QString orderNoStaffSale(const QString& number) const;
    // Begins in lower case, as a part of a longer line and not as its head.
    virtual QString wholeOrder(const QString& amount) const;
    // Also a lower-case part; the currency sign, if wanted, has to be in the amount already.
    virtual QString costOf(const QString& amount) const;
    // The two strings are not compared. A caller that wants no such line when everything is shown
    // has to decide that before the call.
    virtual QString shownOf(const QString& shown, const QString& total) const;
    // Five strings in a row, so the compiler does not notice two that are swapped. Item "Мука",
    // quantity "10", unit "кг", price "250" and branch "Центр" read Мука: 10 кг по 250 · Центр.
    // The unit is the label from unit(), not the code.
    virtual QString receiptLine(const QString& item, const QString& quantity, const QString& unit,
                                const QString& price, const QString& branch) const;
    // A unit of measure's label; an unlisted code reads as it is.
    virtual QString unit(const QString& code) const;
    // Takes the time as text, so the time zone and the format are the caller's choice.
    virtual QString acceptedAt(const QString& time) const;
    virtual QString promisedBy(const QString& time) const;
    // The flag stands before the time; the two types do not convert into each other, so a swapped
    // call does not compile.
    virtual QString completedAt(bool delivered, const QString& time) const;
    virtual QString changeFrom(const QString& amount) const;
    virtual QString lineCode(const QString& code) const;
    virtual QString lineDiscount(const QString& amount) const;
    // Cost first, packaging second: both are strings, and a swap would pass the compiler.
    virtual QString costAndPackaging(const QString& cost, const QString& packaging) const;
    // These read the same in both languages.
    QString paymentAt(const QString& a, const QString& b, const QString& c) const;
    // Not virtual, unlike the texts above: a derived class could hide it but not override it, and
    // a call through this base type would still come here.
    QString numberOf(const QString& number) const;
};
