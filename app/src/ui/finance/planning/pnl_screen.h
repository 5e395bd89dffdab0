#pragma once
// The profit and loss page of the money section: for a period and the current branch or the
// whole network, the notes on missing data, five key figures and either the statement (with a
// column per branch for the whole network) or the dish cost table. A drillable line opens the
// operations behind it, beside the table on a wide page and in a bottom sheet otherwise. Every
// figure is the server's; the page only chooses, formats and lays them out.

#include "state/finance/pnl_records.h"
#include "ui/app_screen.h"
#include "ui/common/detail_sheet.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class FinanceTexts;
class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class TabroButton;
class TabroNotice;
class TabroRowList;

// The operations of one drill-down answer: 100 rows at first, "drillMore" adds 100, and the
// notice that the server cut the list once every received row shows. A new answer is a new
// list; the shown count lives in `shown`, which the answer's holder keeps, so redrawing the
// page around the list does not fold it up again.
struct DrillOperationsParams {
    QList<PnlOperation> items;
    int count = 0;
    bool truncated = false;
    std::shared_ptr<int> shown{};
};

class DrillOperations : public TabroControl {
    Q_OBJECT
public:
    static constexpr int kPage = 100;
    explicit DrillOperations(DrillOperationsParams params, QWidget* parent = nullptr);
    int shown() const { return *_params.shown; }
    void showMore();

private:
    void _build();
    void _fillRows(const FinanceTexts& t);
    // The operations not shown yet.
    int _rest() const;
    DrillOperationsParams _params;
    QLabel* _count;
    TabroRowList* _rows;
    TabroButton* _more;
    TabroNotice* _capped = nullptr;
    QVBoxLayout* _column;
};

// The drill-down of the selected line: running until `done`, then its answer (none after a
// failure). Each request is a new one, with a fresh shown count for its operations.
struct PnlDrill {
    bool done = false;
    std::optional<PnlDrillAnswer> answer{};
    std::shared_ptr<int> shown = std::make_shared<int>(DrillOperations::kPage);
};

class PnlScreen : public AppScreen {
    Q_OBJECT
public:
    static constexpr WidthClass kWideFrom = WidthClass::wide;
    static constexpr int kPanelWidth = 360;

    explicit PnlScreen(BusinessController& controller, QWidget* parent = nullptr);
    ~PnlScreen() override;

    // The statement, then the branch figures (whole network only), then the dish breakdown
    // (dish view only), one after another; the newest load wins. A successful load asks the
    // selected line's operations again, unless it only follows a switch of view.
    QCoro::Task<void> _load(bool refetch = true);
    // A picked range, as picked.
    void _pickPeriod(const QDateTime& from, const QDateTime& to);
    void _setNetwork(bool network);
    void _setDishes(bool dishes);
    // Selects a drillable line and asks its operations; on a narrow page also opens the sheet.
    void _open(const PnlLine& line);
    // Asks the selected line's operations anew; quiet, the panel keeps what it shows until other
    // operations come (a re-read of the same page).
    void _fetch(bool quiet = false);
    void _closeDrill();
    bool _wide() const;

    // The whole-tenge amount of the first line with the code; "нет" without one.
    static QString _amountOf(const PnlStatement& statement, const QString& code, const FinanceTexts& texts);
    // Branch column titles: a first word that every name shares (and goes on after) is dropped.
    static QStringList _short(const QStringList& names);

    const QDateTime& from() const { return _from; }
    const QDateTime& to() const { return _to; }
    bool network() const { return _network; }
    bool dishes() const { return _dishes; }
    const std::optional<PnlStatement>& statement() const { return _statement; }
    const std::optional<PnlBranchFigures>& branchFigures() const { return _branches; }
    const std::optional<PnlDishes>& breakdown() const { return _breakdown; }
    const std::optional<PnlLine>& selected() const { return _selected; }
    const std::optional<PnlDrill>& drill() const { return _drill; }

Q_SIGNALS:
    // A load stored its answers.
    void loaded();
    // The selected line's drill-down answered (or failed).
    void drilled();

protected:
    void widthChanged(WidthClass now) override;

private:
    void _redraw();
    // The side panel alone, for a drill-down's answer.
    void _redrawPanel();
    void _redrawSheet();
    QWidget* _bar();
    QWidget* _numbers(bool wide);
    QWidget* _table(bool wide);
    QWidget* _dishTable(bool wide);
    QWidget* _missing(bool wide);
    QWidget* _companyNote();
    QWidget* _drillPanel(bool bare);
    QString _branchLabel() const;

    QDateTime _from;
    QDateTime _to;
    bool _network = false;
    bool _dishes = false;
    std::optional<PnlStatement> _statement;
    std::optional<PnlBranchFigures> _branches;
    std::optional<PnlDishes> _breakdown;
    std::optional<PnlLine> _selected;
    std::optional<PnlDrill> _drill;

    QVBoxLayout* _root;
    QWidget* _barHolder = nullptr;
    QString _barKey;
    QWidget* _content = nullptr;
    QHBoxLayout* _panelRow = nullptr;
    QWidget* _panel = nullptr;
    bool _laidWide = false;
    DetailSheet _sheet{QStringLiteral("drillSheet")};
};
