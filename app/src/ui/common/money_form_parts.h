#pragma once
// The pieces the money forms are made of: a caption over a field, a text field that reports
// each keystroke to its form, notes and plain lines.

#include "state/finance/money_account_records.h"
#include "state/finance/money_transaction_records.h"
#include "ui/common/form_dialog.h"
#include "ui/common/pick_field.h"

#include <QColor>
#include <QString>

#include <optional>

class FinanceTexts;
class QLabel;
class QLineEdit;
class Strings;

// The caption above the field.
QWidget* captioned(const QString& caption, QWidget* field);
// The same, following the language.
QWidget* captioned(std::function<QString(const Strings&)> caption, QWidget* field);
// A pick field under its label as a caption (the drop-down shows only its value); the caption
// follows the language when the params give labelOf.
QWidget* labeledPick(PickFieldParams params);
// A field that keeps its text in `into`; with `edit`, each keystroke goes through the form
// (which clears its messages and asks its validity again).
QLineEdit* moneyField(const QString& key, const QString& text, QString* into, const FormEdit* edit = nullptr,
                      int maxLength = 500);
// Small muted text that wraps.
QLabel* moneyNote(const QString& text);
// The same, following the language.
QLabel* moneyNote(std::function<QString(const Strings&)> text);
// A line in the error colour, keyed.
QLabel* moneyErrorLine(const QString& text, const QString& key);
// Plain text in the size, weight and colour.
QLabel* moneyLine(const QString& text, double size, int weight, const QColor& color);
// An account as its pick fields show it: the name and its balance in tenge.
QString accountWithBalance(const MoneyAccount& account, const FinanceTexts& texts);
// Pick entries of accounts by their names, or by name and balance in the words of the language
// shown.
QList<PickEntry> accountNames(const QList<MoneyAccount>& accounts);
QList<PickEntry> accountBalances(const QList<MoneyAccount>& accounts);
// Pick entries of categories by their names.
QList<PickEntry> categoryNames(const QList<MoneyCategory>& categories);
