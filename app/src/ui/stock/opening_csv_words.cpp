/*
 * Turns the reason a table row was refused into a sentence in the user's language, with the
 * offending cell quoted where that reason's text takes one.
 */
#include "ui/stock/opening_csv_words.h"

#include "i18n/stock/stock_texts.h"

#include <QStringList>

using namespace Qt::StringLiterals;

QString csvProblemText(const CsvProblem& problem, const StockTexts& texts) {
    using Kind = CsvProblem::Kind;
    switch (problem.kind) {
    case Kind::openQuote:
        return texts.csvOpenQuote();
    case Kind::decimalComma:
        return texts.csvDecimalComma();
    case Kind::moreColumns:
        return texts.csvMoreColumns();
    case Kind::fourColumns:
        return texts.csvFourColumns();
    case Kind::noItem:
        return texts.csvNoItem(problem.cell);
    case Kind::several:
        return texts.csvSeveral(problem.cell);
    case Kind::tracked:
        return texts.csvTracked();
    case Kind::badQty:
        return texts.csvBadQty(problem.cell);
    case Kind::badUnit: {
        // Codes are put into words one by one and then joined; an empty list gives an empty
        // string.
        QStringList named;
        for (const QString& code : problem.units)
            named.append(texts.unit(code));
        return texts.csvBadUnit(problem.cell, named.join(u", "_s));
    }
    case Kind::badPrice:
        return texts.csvBadPrice(problem.cell);
    case Kind::repeat:
        return texts.csvRepeat();
    }
    // Reached only for a value with no case above; with no default, compilers can warn when a new
    // kind is left out.
    return texts.csvFourColumns();
}
