#pragma once
// The words for why a row of an imported opening-balance table was not taken.

#include "state/stock/opening_balance.h"

#include <QString>

class StockTexts;

QString csvProblemText(const CsvProblem& problem, const StockTexts& texts);
