#pragma once
// An account's bank statements: the list of uploaded statement files with their period and how
// many of their lines are still to sort out, the upload of a new file, and the head block the
// statement page shows too. Also the bank statements unit's window that other money pages open:
// the postings of one transaction and of those related to it.

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

#include "state/finance/bank_statement_records.h"
#include "state/finance/money_account_records.h"
#include "state/finance/posting_records.h"
#include "ui/app_screen.h"
#include "ui/common/windows/floating_windows.h"

class BusinessController;
class PageLoading;
class QLabel;
class QVBoxLayout;
class QWidget;
class TabroButton;
class TabroPill;

// A statement file as picked: its whole content and its name.
struct PickedStatementFile {
    QByteArray bytes;
    QString name;
};
// The largest statement file sent: a bank's file of a year is a few megabytes, and a larger one
// would be held three times over in memory on its way out as Base64 in JSON.
inline constexpr qint64 statementFileCap = 20LL * 1024 * 1024;

using StatementFilePicker =
    std::function<QCoro::Task<std::optional<PickedStatementFile>>(QWidget* context, BusinessController& c)>;
// The picker the upload dialog asks; none from it: the user cancelled. Replaceable as a whole.
extern StatementFilePicker pickStatementFile;
// The default picker: the file-dialog seam for one txt, csv, xlsx, xls or ods file, read up to
// the cap and one byte more, so that a larger file is told as too big without being read whole.
QCoro::Task<std::optional<PickedStatementFile>> pickStatementFileFromDisk(QWidget* context, BusinessController& c);

// The upload form: the active formats (the built-in one as ""), the file, and the upload; the
// created statement, or none when nothing was sent (formats failed to load, or cancelled).
QCoro::Task<std::optional<BankStatement>> uploadStatementDialog(QWidget* context, BusinessController& c,
                                                                MoneyAccount account);

// A statement's period, line counts (a pill), format and file, and who uploaded it when.
class StatementHead : public TabroControl {
    Q_OBJECT
public:
    explicit StatementHead(BankStatement statement, QWidget* parent = nullptr);
    QLabel* period() const { return _period; }
    TabroPill* counts() const { return _counts; }
    QLabel* file() const { return _file; }
    QLabel* loadedBy() const { return _loadedBy; }

private:
    BankStatement _statement;
    QLabel* _period;
    TabroPill* _counts = nullptr;
    QLabel* _file;
    QLabel* _loadedBy;
};

class StatementsScreen : public AppScreen {
    Q_OBJECT
public:
    StatementsScreen(BusinessController& controller, MoneyAccount account, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _upload();
    // Opens the statement (shown at once when it is given) and reloads the list once it closes.
    QCoro::Task<void> _open(QString id, std::optional<BankStatement> statement = std::nullopt);
    QString _id() const;
    const std::optional<QList<BankStatement>>& statements() const { return _statements; }

protected:
    void restyle() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void _redraw();

    MoneyAccount _account;
    std::optional<QList<BankStatement>> _statements;
    QVBoxLayout* _column;
    QLabel* _name;
    TabroButton* _uploadButton;
    QWidget* _list = nullptr;
};

// A floating window of kind "POSTINGS" (never restored) with one block per posting, in the
// given order; completes when it closes.
QCoro::Task<void> showPostingsDialog(QWidget* context, QList<Posting> postings);
// What the window is: kind "POSTINGS", the reference {"ids"}, a title in the current language.
WindowSpec postingsWindow(QList<Posting> postings);
// The window's body.
QWidget* postingsPage(QWidget* window, const QList<Posting>& postings);
