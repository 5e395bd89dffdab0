#pragma once
// The acceptance card of one closed till shift: its facts, the cash handovers, the cash, the
// payment types with their confirmation (to the default account, another one, or split over
// several), the cash-outs and cash-ins checked on steps of their own, the comment, and the
// footer that tells what is laid out and accepts the shift.

#include "state/common/money.h"
#include "state/finance/finance_api.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "ui/finance/till/cash_accept_block.h"
#include "ui/finance/till/till_cash_ops_step.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardBody;
class FinanceTexts;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;
class TabroButton;

// The receipts of one payment type: a table from 520 px (time, operation, cashier, payer,
// amount), else two lines a receipt with the amount at the right.
class TillReceiptRows : public TabroPaintedList {
    Q_OBJECT
public:
    static constexpr int tableFrom = 520;
    struct Heads {
        QString time;
        QString operation;
        QString cashier;
        QString payer;
        QString amount;
    };
    struct Row {
        // "receipt-<id>".
        QString key;
        QString time;
        QString title;
        QString cashier;
        QString payer;
        QString amount;
    };
    explicit TillReceiptRows(Heads heads, QWidget* parent = nullptr);
    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return _rows; }
    bool table() const { return width() >= tableFrom; }

protected:
    // Row 0 is the table's head, of no height below the table's width.
    int rowCount() const override { return int(_rows.size()) + 1; }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return row == 0; }
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}

private:
    Heads _heads;
    std::vector<Row> _rows;
};

// What the card derives from the record and the rights on every build.
struct TillCardFlags {
    bool reviewable = false;
    bool fullAcceptor = false;
    bool mayWorkTypes = false;
    bool cashWithShift = false;
    bool cashWaiting = false;
    int unconfirmed = 0;
    Money net;
    Money laid;
    Money difference;
    bool stepped = false;
    bool mayAccept = false;
};

// allows: whether the table of rights offers the user an action ("till/acceptFull");
// splitLaid: the laid amount of a type split over accounts (none: not split); accepting: the
// acceptance is on its way.
TillCardFlags tillCardFlags(const TillShift& record, const std::function<bool(const QString&)>& allows,
                            const std::function<std::optional<Money>(const QString& typeId)>& splitLaid = {},
                            bool accepting = false);

// The account kinds a payment type's money may be directed to.
bool tillMovableKind(const QString& type);

struct TillReportCardParams {
    QString sessionId;
    // The money accounts offered as targets of the payment types.
    QList<TillAccount> accounts{};
    // The name of a branch by its id.
    std::function<QString(const QString&)> branchName{};
    // After the card changed the shift; awaited where the card waits for it.
    PageRefresh onChanged{};
};

class TillReportCard : public AppScreen {
    Q_OBJECT
public:
    static constexpr int maxSplitLines = 10;

    TillReportCard(BusinessController& controller, TillReportCardParams params, QWidget* parent = nullptr);
    ~TillReportCard() override;

    QCoro::Task<void> load();
    const std::optional<TillShift>& report() const { return _report; }
    const std::optional<QString>& loadError() const { return _loadError; }
    TillCardFlags flags() const;
    int step() const { return _step; }
    bool hideChecked() const { return _hideChecked; }
    bool accepting() const;
    const std::optional<QString>& acceptError() const { return _acceptError; }
    // The step now shown (steps 1 and 2), or null.
    TillCashOpsStep* opsStep() const { return _ops; }
    CashAcceptBlock* cashBlock() const { return _cash; }

    // The per-type working state, for the tests' look at keys and lines.
    struct SplitLine {
        std::optional<QString> account;
        QPointer<QLineEdit> amount;
    };
    struct TypeDraft {
        std::optional<QString> accountId;
        std::optional<QString> account;
        bool split = false;
        std::vector<SplitLine> lines;
        QString confirmKey;
        bool selected = false;
        bool receiptsOpen = false;
        std::optional<QList<TillOperation>> receipts;
        bool receiptsFailed = false;
        std::optional<QString> error;
        bool confirming = false;
    };
    const TypeDraft* draft(const QString& typeId) const;
    // The allocations a confirmation of the type sends now: none when a line is not acceptable.
    std::optional<QList<TillAllocation>> allocations(const QString& typeId);

    // Newer accounts of the opener: a rebuild only when they differ.
    void setAccounts(const QList<TillAccount>& accounts);

    // The user's actions.
    void setStep(int step);
    void setHideChecked(bool on);
    void accept();
    void confirm(const QString& typeId);
    void checkSelected();
    void checkAll();
    void applyBulk();
    void setBulkAccount(std::optional<QString> accountId);
    void setSelected(const QString& typeId, bool on);
    void setAccount(const QString& typeId, std::optional<QString> accountId);
    void toggleSplit(const QString& typeId);
    void addLine(const QString& typeId);
    void removeLine(const QString& typeId, int index);
    void setLineAccount(const QString& typeId, int index, std::optional<QString> accountId);
    void toggleReceipts(const QString& typeId);
    void fullReport();
    void reloadInLanguage();

Q_SIGNALS:
    void loaded();

protected:
    void retranslate() override;
    void restyle() override;
    void showEvent(QShowEvent* event) override;

private:
    QList<TillTypeLine> _types() const;
    // The type line with that id, none when the report has none.
    std::optional<TillTypeLine> _type(const QString& typeId) const;
    TypeDraft& _draft(const TillTypeLine& type);
    std::optional<Money> _splitLaid(const QString& typeId) const;
    Money _laid(const TillTypeLine& type) const;
    QList<TillAccount> _movable() const;
    CashCount& _count();

    void _show();
    void _detachKept();
    void _refreshTotals();
    QWidget* _cashSection(const FinanceTexts& t, const TillCardFlags& f);
    QWidget* _commentSection(const FinanceTexts& t, const TillCardFlags& f);
    QWidget* _footer(const FinanceTexts& t, const TillCardFlags& f);

    QCoro::Task<bool> _confirm(TabroCallTicket& ticket, QString typeId, bool announce);
    QCoro::Task<void> _loadReceipts(TabroCallTicket& ticket, QString typeId);
    QCoro::Task<void> _changed(TabroCallTicket& ticket);
    QCoro::Task<void> _reloadAndTell();
    // The shift again after a change elsewhere; a failure keeps the card shown.
    void _reread();
    // quiet: a failure keeps what is shown and says nothing.
    QCoro::Task<void> _read(bool quiet);
    void _tellChanged();

    TillReportCardParams _params;
    std::optional<TillShift> _report;
    std::optional<QString> _loadError;
    QHash<QString, std::shared_ptr<TypeDraft>> _drafts;
    QPlainTextEdit* _comment;
    std::optional<QString> _acceptError;
    std::optional<QString> _bulkAccount;
    int _step = 0;
    bool _hideChecked = false;
    // A language came while the card was hidden: it is drawn in it when shown.
    bool _wordsStale = false;
    std::unique_ptr<CashCount> _cashCount;

    QVBoxLayout* _root;
    QWidget* _spinner;
    QPointer<QWidget> _placeholder;
    QPointer<CardBody> _body;
    // Kept while their keys stay: the cash block by status and cash with the shift, the cash
    // step by step and shift.
    QPointer<CashAcceptBlock> _cash;
    QString _cashKey;
    QPointer<TillCashOpsStep> _ops;
    QString _opsKey;
    // The parts a typed amount or comment changes, of the last build.
    QPointer<QLabel> _allocated;
    QPointer<QLabel> _difference;
    QPointer<QLabel> _acceptErrorLine;
    QPointer<TabroButton> _acceptButton;
    QHash<QString, QPointer<QLabel>> _splitLeft;
};
