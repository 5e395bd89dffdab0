#pragma once
// The daily reconciliation of a branch's money accounts (or of the company's own in the whole
// network scope): the recent days as chips, the shown day account by account with the balance
// by the books ("Система") against the counted or stated one ("Факт"), the history of days paged
// from the server, and the variance investigation of a line with its explanation. The server
// computes every balance, total, variance and status; this page shows them as sent, sends what
// the user enters and asks again after every change.

#include "i18n/finance/finance_texts.h"
#include "state/finance/finance_api.h"
#include "state/finance/reconciliation_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QList>
#include <QPointer>
#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QHBoxLayout;
class QScrollArea;
class QVBoxLayout;
class TabroRoute;
class TabroTable;
struct TabroTableRow;

// One account line of the shown day as its painted row shows it.
struct ReconciliationLine {
    QString key; // "recLine-" and the account's id
    QString name;
    QStringList notes;
    QString system;
    QString figures; // a card's line of the system's figure and the difference
    QString fact; // the actual as a text on a closed day; none where it is a button
    QString difference;
    bool problem = false;
    QString status;
    TabroStatus tone = TabroStatus::neutral;
    bool selected = false;
    // The actual's button ("actual-"), where the day is open, then the line's actions
    // ("investigate-", "explain-"), each in the look of a small secondary button.
    std::optional<TabroCellPart> actual;
    std::vector<TabroCellPart> actions;
};

// The day's lines under a row of captions, in the columns of a table: texts wrap in their
// column, the actions wrap under each other where their column is narrow. Or, where the page is
// narrow, one card a line: the name and status, the figures and notes under them, the actual
// and the actions side by side at the bottom.
class ReconciliationLines : public TabroPaintedList {
    Q_OBJECT
public:
    ReconciliationLines(QStringList captions, std::vector<ReconciliationLine> lines, bool cards,
                        QWidget* parent = nullptr);
    const std::vector<ReconciliationLine>& lines() const { return _lines; }
    const ReconciliationLine* line(const QString& key) const;
    bool cards() const { return _cards; }
    // The same lines in other words (a new language): the list, its scroll and focus stay.
    void setLines(QStringList captions, std::vector<ReconciliationLine> lines);

protected:
    int rowCount() const override { return int(_lines.size()) + _first(); }
    bool headingRow(int row) const override { return _first() > row; }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    bool pressable(int, int) const override { return false; }
    void pressRow(int, int) override {}
    std::vector<TabroPlacedPart> rowParts(int row, const QRect& box) const override;

private:
    struct Laid;
    // The row of the first line: the captions stand above it in a table.
    int _first() const { return _cards ? 0 : 1; }
    Laid _lay(int row, const QRect& box) const;
    Laid _layCard(int row, const QRect& box) const;
    void _paintCard(QPainter& painter, int row, const QRect& box, const TabroRowState& state) const;
    QStringList _captions;
    std::vector<ReconciliationLine> _lines;
    bool _cards;
};

// The shown day's account lines as the painted list takes them: the figures and notes, the
// status, the actual's button on an open day, and the buttons that find or explain a variance.
class ReconciliationDayLines {
public:
    // Each press takes the line's record it was made with.
    struct Actions {
        std::function<void(const ReconciliationAccountLine&)> actual;
        std::function<void(const ReconciliationAccountLine&)> investigate;
        std::function<void(const ReconciliationAccountLine&)> explain;
    };
    // explains: the user may explain a variance of the day; selected: the line whose
    // investigation is held; cards: one card a line, else the table's columns.
    static QWidget* make(const QList<ReconciliationAccountLine>& lines, bool closed, bool explains,
                         const std::optional<QString>& selected, bool cards, const Actions& actions);
    // What the line says beside its figures: its explanation and the comment to its actual.
    static QStringList notes(const ReconciliationAccountLine& line, const FinanceTexts& f);
};

class ReconciliationScreen : public AppScreen {
    Q_OBJECT
public:
    static constexpr int kStartCount = 10;
    static constexpr int kPageStep = 20;
    static constexpr int kChipCount = 7;
    static constexpr int kFindingsWidth = 340;

    explicit ReconciliationScreen(BusinessController& controller, QWidget* parent = nullptr);

    bool network() const { return _network; }
    const std::optional<QList<Reconciliation>>& reconciliations() const { return _list; }
    const std::optional<Reconciliation>& shown() const { return _shown; }
    bool issuesOnly() const { return _issuesOnly; }
    int shownCount() const { return _shownCount; }
    bool morePossible() const { return _morePossible; }
    bool loadingMore() const { return _loadingMore; }
    const std::optional<QList<MoneyAccountSummary>>& accountSummaries() const { return _accounts; }
    const std::optional<QString>& selectedLineId() const { return _selectedLine; }
    const std::optional<VarianceInvestigation>& investigation() const { return _investigation; }
    // Any call of the page under way.
    bool busy() const { return calls().busy(); }
    // The wide layout: the page scope allows it (or there is none) and the window is 1000 or wider.
    bool wide() const;

    // The list, the accounts quietly, then the day to show.
    QCoro::Task<void> _load();
    void _show(const QString& id);
    void _open();
    void _refresh();
    void _close();
    void _more();
    void _actual(const ReconciliationAccountLine& line);
    void _investigate(const ReconciliationAccountLine& line);
    void _explain(const ReconciliationAccountLine& line);
    void setNetwork(bool network);
    void setIssuesOnly(bool on);

    // The tone and label of a line: not entered, matching (zero in tiyn), explained, else a variance.
    static std::pair<TabroStatus, QString> _lineStatus(const ReconciliationAccountLine& line,
                                                           const FinanceTexts& texts);
    // "Не хватает …" for a negative amount, else "Лишние …".
    static QString _shortText(const QString& amount, const FinanceTexts& texts);
    // "5 марта" of a business date; an empty text for one that is no date.
    QString _day(const QString& businessDate) const;

Q_SIGNALS:
    // The page was rebuilt from its state.
    void rebuilt();

protected:
    void restyle() override;
    void apply() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    const FinanceTexts& _s() const;
    QCoro::Task<void> _loading(TabroCallTicket& ticket);
    // A change of the shown day by the call: the answer shown, the message when given, the list again.
    using DayCall = std::function<QCoro::Task<Reconciliation>(FinanceApi finance, QString id)>;
    void _dayChange(const QString& key, DayCall call, const QString& done);
    // A change call's answer: shown at once, over any read of a day still under way.
    void _takeAnswer(const Reconciliation& record);
    void _setShown(const Reconciliation& record);
    void _rebuild();
    // The history panel brought up to date: kept, with its rows set or appended in place, while
    // its shape holds; made anew otherwise.
    void _refreshHistory();
    QWidget* _updatedHistory();
    // What decides the history panel's widgets (not its rows).
    QString _historyShape(bool wide) const;
    std::vector<TabroTableRow> _historyRows(const QList<Reconciliation>& shownList) const;
    // The same days as the narrow page's rows.
    std::vector<TabroRowValues> _historyLines(const QList<Reconciliation>& shownList) const;
    // "Показать ещё" under the rows, where more can be shown.
    void _placeMore();
    // What decides the shape of the page at the current size.
    QString _shape() const;
    // What the page reads of the central state.
    QString _centralInputs() const;
    bool _closed() const;
    // The line of the shown day whose investigation is held.
    std::optional<ReconciliationAccountLine> _selectedLineRecord() const;

    // In one row on wide layouts, wrapping on narrow ones.
    QWidget* _headerControls(bool wide);
    // oneLineHint: beside the controls, asking for the room of one line.
    QWidget* _recentChips(bool oneLineHint);
    // The width inside the page's own padding.
    int _bodyWidth() const;
    QWidget* _accountCards(bool wide);
    QWidget* _phoneBanner(const Reconciliation& record);
    QWidget* _recPanel(const Reconciliation& record, bool closed, bool table);
    bool _linesAsTable(bool findings) const;
    // The day's lines, painted: in the table's columns, or one card a line.
    QWidget* _linesOf(const QList<ReconciliationAccountLine>& lines, bool closed, bool cards);
    QWidget* _history(bool wide);
    void _takeHistoryTable(QWidget* panel);
    QWidget* _findings(const ReconciliationAccountLine& line, const VarianceInvestigation& investigation, bool bare,
                       TabroRoute* sheet);

    bool _network = false;
    std::optional<QList<Reconciliation>> _list;
    std::optional<Reconciliation> _shown;
    bool _issuesOnly = false;
    int _shownCount = kStartCount;
    bool _morePossible = false;
    bool _loadingMore = false;
    std::optional<QList<MoneyAccountSummary>> _accounts;
    std::optional<QString> _selectedLine;
    std::optional<VarianceInvestigation> _investigation;

    // What the page was last made from: a read that brings the same again (a re-read in a new
    // language) keeps its widgets, whose words follow the language by themselves.
    struct Made {
        std::optional<QList<Reconciliation>> list;
        std::optional<Reconciliation> shown;
        std::optional<QList<MoneyAccountSummary>> accounts;
        std::optional<QString> selectedLine;
        std::optional<VarianceInvestigation> investigation;
        bool network = false;
        bool issuesOnly = false;
        QString shape;
        QString inputs;
        bool operator==(const Made&) const = default;
    };
    std::optional<Made> _made;
    QString _builtShape;
    QPointer<QWidget> _historyPanel;
    QPointer<TabroTable> _historyTable;
    QPointer<TabroRowList> _historyList;
    QVBoxLayout* _historyBox = nullptr;
    QPointer<QWidget> _historyMore;
    QString _historyBuilt;
    QString _builtInputs;
    QWidget* _top;
    QVBoxLayout* _topBox;
    QScrollArea* _scroll;
    QVBoxLayout* _contentBox;
    QScrollArea* _side;
    QVBoxLayout* _sideBox;
};
