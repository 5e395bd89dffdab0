#pragma once
// The network's statement formats: how the server reads a bank's spreadsheet or CSV file
// (which column holds what, the header rows, the delimiter, encoding, date form and decimal
// comma). The built-in 1C client-bank format has no id and is never edited here.

#include "state/finance/statement_format_records.h"
#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"

#include <QCoro/QCoroTask>
#include <QString>

#include <optional>

class AccountantTexts;
class QLabel;
class QWidget;
class QVBoxLayout;
class TabroButton;
class TabroSpinner;
struct StatementFormat;

// A column number as typed: a whole number from 1 to 100, else none.
// The bar of the statement pages: their title and a back button that closes the page.
QWidget* statementPageBar(QWidget* screen, TextOf title);

std::optional<int> statementColumnNumber(const QString& text);
// Header rows as typed: any whole number (a negative one too), else none.
std::optional<int> statementHeaderRows(const QString& text);
// A format's columns in short: the date column, then the amount, income and expense columns given.
QString statementColumns(const AccountantTexts& texts, const StatementFormatTable& table);

// What the format dialog holds, as typed.
struct StatementFormatForm {
    std::optional<QString> id;
    QString name;
    QString encoding = QStringLiteral("UTF-8");
    QString delimiter = QStringLiteral(";");
    QString skipRows = QStringLiteral("1");
    QString dateFormat = QStringLiteral("DD.MM.YYYY");
    bool decimalComma = true;
    QString dateColumn = QStringLiteral("1");
    bool oneAmount = false;
    QString amountColumn;
    QString inColumn;
    QString outColumn;
    QString purposeColumn;
    QString counterpartyColumn;
    QString taxIdColumn;
    QString docNoColumn;
    bool active = true;
};

// The starting values for a format, or for a new one.
StatementFormatForm statementFormatForm(const std::optional<StatementFormatRecord>& format);
bool statementFormatSavable(const StatementFormatForm& form);
// What is sent: every setting, the columns not in use as null.
StatementFormat statementFormatOf(const StatementFormatForm& form);

// Creates or edits a format; true when it was saved.
QCoro::Task<bool> statementFormatDialog(QWidget* context, BusinessController& c,
                                        std::optional<StatementFormatRecord> format);

class StatementFormatsScreen : public AppScreen {
    Q_OBJECT
public:
    explicit StatementFormatsScreen(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    QCoro::Task<void> _edit(std::optional<StatementFormatRecord> format);
    const std::optional<StatementFormats>& answer() const { return _answer; }

protected:
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _redraw();

    std::optional<StatementFormats> _answer;
    QVBoxLayout* _column;
    TabroLabelStyles _styles;
    TabroButton* _newButton;
    QLabel* _hint;
    QWidget* _list = nullptr;
};
