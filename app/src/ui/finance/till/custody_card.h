#pragma once
// The custody card of one cashier on one cash account: the cash held and its facts, the
// correction form (a new ledger entry with a reason, never an edited balance) and the ledger
// entries newest first, each with the balance after it; an entry of a till shift opens that
// shift's acceptance card.

#include "state/common/money.h"
#include "state/finance/till_custody_records.h"
#include "state/finance/till_shift_records.h"
#include "ui/app_screen.h"
#include "ui/common/guard.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CardBody;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QVBoxLayout;
class SaveBar;
class TabroButton;
class TabroSegmented;

// A money text with its sign always written: "+" before the tenge text from zero up, else the
// minus sign U+2212 before the tenge text of its size.
QString custodySigned(const QString& amount);

// The entries of a custody card: from 620 px x the text scale a table under a head row (when,
// what, sum, balance, who), narrower a block an entry; a chevron at the right of an entry that
// opens its shift. Only the entries in view are painted.
class CustodyEntryRows : public TabroPaintedList {
    Q_OBJECT
public:
    static constexpr int tableFrom = 620;
    static constexpr std::array<int, 5> shares{3, 5, 3, 3, 3};
    static constexpr int chevron = 20;

    struct Heads {
        QString when;
        QString what;
        QString sum;
        QString balance;
        QString who;
    };
    struct Row {
        // "custodyEntry-<id>".
        QString key;
        QString when;
        QString kind;
        QString amount;
        QString balance;
        QString who;
        // Under the kind: the handover's heading (bold when there is a handover), then its lines,
        // the reason and the comment.
        bool handover = false;
        QStringList lines{};
        // The handover whose history the row's text button opens; none: no button.
        std::optional<QString> historyId{};
        QString historyLabel{};
        bool opens = false;
        // What a reader hears for an entry that opens its shift.
        QString openLabel{};
        std::function<void()> onTap{};
        std::function<void()> onHistory{};
    };

    explicit CustodyEntryRows(Heads heads, QWidget* parent = nullptr);
    void setHeads(Heads heads);
    void setRows(std::vector<Row> rows);
    // Rows made only when first shown or measured: a long ledger's texts, keys too, are not all
    // made before its first frame.
    void setRows(int count, std::function<Row(int index)> make);
    // Every row, made now where not made yet.
    const std::vector<Row>& rows() const;
    bool table() const;
    QSize sizeHint() const override;
    int indexOf(const QString& key) const;
    QRect rowRect(const QString& key) const;
    // Where the history button of the handover stands in this widget; empty for none.
    QRect historyRect(const QString& handoverId) const;
    using TabroPaintedList::rowRect;

protected:
    // Row 0 is the head row, of no height below the table's width.
    int rowCount() const override { return int(_rows.size()) + 1; }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool headingRow(int row) const override { return row == 0; }
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    struct Box;
    Box _layOut(const Row& row, const QRect& box, bool table) const;
    const Row& _row(int index) const;
    Heads _heads;
    std::function<Row(int)> _make;
    // A slot a row, filled when the row is first asked for: an empty slot costs a pointer.
    mutable std::vector<std::unique_ptr<Row>> _rows;
    mutable std::vector<Row> _all;
};

struct CustodyCardParams {
    // The cashier and account as the custody list gives them.
    TillCustodyRow row;
    // After a saved correction, and after a shift opened from an entry was closed; awaited.
    PageRefresh onChanged{};
};

class KeptNotice;

class CustodyCard : public AppScreen {
    Q_OBJECT
public:
    // The first day a correction may be booked on.
    static const QDate firstDay;

    CustodyCard(BusinessController& controller, CustodyCardParams params, QWidget* parent = nullptr);
    ~CustodyCard() override;

    const TillCustodyRow& row() const { return _params.row; }
    QCoro::Task<void> load();
    const std::optional<QList<TillCustodyEntry>>& entries() const { return _entries; }
    bool failed() const { return _failed; }
    const QHash<QString, TillHandover>& handovers() const { return _handovers; }
    const QList<TillAccount>& accounts() const { return _accounts; }
    bool fixing() const { return _fixing; }
    bool less() const { return _less; }
    bool saving() const { return _saving; }
    QDate date() const { return _date; }
    const std::optional<QString>& formError() const { return _formError; }
    const QMap<QString, QString>& fieldErrors() const { return _fieldErrors; }
    // The typed change, signed; none while the amount is no amount above zero.
    std::optional<Money> delta() const;
    CustodyEntryRows* entryRows() const { return _entryRows; }

    // The user's actions.
    void openForm();
    void setLess(bool less);
    void setDate(const QDate& day);
    QCoro::Task<void> pickDate();
    void save();
    void closeForm();
    QCoro::Task<void> openShift(const TillCustodyEntry& entry);

    // Today by the finance clock.
    static QDate today();

Q_SIGNALS:
    // A load of the entries ended, however.
    void entriesLoaded();

protected:
    void retranslate() override;
    void apply() override;

private:
    void _buildForm();
    // Sends the form's correction (or the unanswered ones again) and shows how it ended.
    void _send(std::function<QCoro::Task<void>()> send);
    void _buildEntries();
    void _rebuild();
    QWidget* _head();
    void _edited();
    void _refreshEntries();
    void _keepScrollBar();
    std::optional<QString> _zone() const;

    CustodyCardParams _params;
    // The listed row, read once.
    TillCustodyRow _listed;
    std::optional<QList<TillCustodyEntry>> _entries;
    bool _failed = false;
    QHash<QString, TillHandover> _handovers;
    QList<TillAccount> _accounts;
    bool _fixing = false;
    bool _less = false;
    QDate _date;
    QMap<QString, QString> _fieldErrors;
    std::optional<QString> _formError;
    bool _saving = false;
    // An unanswered correction of this till and person, offered again.
    KeptNotice* _kept = nullptr;

    QVBoxLayout* _root;
    QPointer<CardBody> _body;
    // The form's inputs live as long as the card; the sections around them are made again.
    QWidget* _form = nullptr;
    TabroSegmented* _sign = nullptr;
    QLineEdit* _amount = nullptr;
    QLabel* _amountHint = nullptr;
    QLabel* _amountError = nullptr;
    TabroButton* _dateField = nullptr;
    QLabel* _dateError = nullptr;
    QPlainTextEdit* _reason = nullptr;
    QLabel* _reasonError = nullptr;
    QPlainTextEdit* _comment = nullptr;
    QLabel* _commentError = nullptr;
    SaveBar* _saveBar = nullptr;
    QWidget* _entriesBody = nullptr;
    QLabel* _entriesLine = nullptr;
    TabroButton* _retry = nullptr;
    QProgressBar* _entriesLoading = nullptr;
    CustodyEntryRows* _entryRows = nullptr;
};
