#pragma once
// The texts of the amounts a record holds (exact decimal texts of the server).

#include <QString>

#include <optional>

class FinanceTexts;

// In whole tenge, or as it is with its kopecks; "нет" for none or a text that reads as no amount.
QString wholeAmountOf(const std::optional<QString>& value, const FinanceTexts& texts);
QString exactAmountOf(const std::optional<QString>& value, const FinanceTexts& texts);
