#pragma once
// The pivot report: the table of the current definition for the shared report filter, its
// setup panel, the saved views and ready-made tables, a silent auto-refresh and the export.
// The wide table is one painted grid (a fixed label column beside value blocks that scroll
// sideways), the narrow one a painted list of row cards: never a widget per cell.

#include "state/reports/pivot_records.h"
#include "state/reports/pivot_setup.h"
#include "state/reports/report_filter.h"
#include "ui/app_screen.h"
#include "ui/reports/pivot_export.h"
#include "ui/reports/report_loader.h"
#include "widgets/painted_list.h"

#include <QHash>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>
#include <vector>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;
class ReportBarButton;
class ReportsTexts;
class TabroScrollFade;

namespace pivot {

class SetupEditor;


// One line of a narrow row card.
struct PhoneCell {
    QString title;
    QStringList lines;
    std::function<void()> onTap;
    bool strong = false;
    bool last = false;
    QString key;
};

// What the wide grid paints, made once per answer and definition.
struct PivotGridModel {
    struct Block {
        int column = -1; // -1: the row totals
        QString title;
    };
    struct Cell {
        QString text;
        bool present = false; // false: empty and not pressable
        bool strong = false;  // semi-bold on the shaded background
    };
    QString header;
    QStringList measures;
    QStringList measureLabels;
    std::vector<Block> blocks;
    std::vector<QString> rowLabels; // the totals row's "Итого" last when shown
    bool totalsRow = false;
    // Per row, block after block, measure after measure.
    std::vector<std::vector<Cell>> cells;
    std::function<void(int row, int block)> onTap;

    int dataRows() const { return int(rowLabels.size()) - (totalsRow ? 1 : 0); }
    // The cell's key: pivotCell-, pivotRowTotal- or pivotColTotal-.
    QString keyOf(int row, int block, int measure) const;
};

class PivotGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int kLabelWidth = 240;
    static constexpr int kCellWidth = 124;
    static constexpr int kCellHeight = 52;
    static constexpr int kHeaderHeight = 80;
    static constexpr int kFade = 40;

    explicit PivotGrid(PivotGridModel model, QWidget* parent = nullptr);
    const PivotGridModel& model() const { return _model; }
    // The words of a model of the same shape (a change of language), in place.
    void setTexts(PivotGridModel model);
    // The painted cell of a key, for tests and assistive reading; none when there is none.
    struct Found {
        int row = -1;
        int block = -1;
        int measure = -1;
        const PivotGridModel::Cell* cell = nullptr;
    };
    std::optional<Found> find(const QString& key) const;
    // What the user's press of a cell does.
    bool press(const QString& key);
    TabroScrollFade* sideways() const { return _fade; }
    QWidget* values() const { return _values; }
    QWidget* labels() const { return _labels; }
    QStringList blockTitles() const;

private:
    PivotGridModel _model;
    QWidget* _labels;
    QWidget* _values;
    TabroScrollFade* _fade;
    mutable QHash<QString, Found> _byKey; // made on first find
};

// The narrow table: one card per row and the totals card, painted.
class PivotCards : public TabroPaintedList {
    Q_OBJECT
public:
    // A card line as kept: the column (-1: the row's total) and the values as written; its
    // texts and its tap are made when it is painted or pressed.
    struct Line {
        int column = -1;
        QStringList values;
        bool strong = false;
        bool last = false;
    };
    struct Card {
        int row = -1; // -1: the totals card
        QString title;
        std::vector<Line> lines;
        // The totals card: label on the left, value on the right.
        std::vector<std::pair<QString, QString>> totals;
    };
    struct Params {
        std::vector<Card> cards;
        QStringList columnTitles;
        QStringList measureLabels;
        QString totalTitle;
        std::function<void(std::optional<int> row, std::optional<int> column)> onTap;
    };
    explicit PivotCards(Params params, QWidget* parent = nullptr);
    // The cards anew, in place: the list and the page's scroll stay.
    void setParams(Params params);
    const std::vector<Card>& cards() const { return _p.cards; }
    static QString keyOf(const Card& card);
    const Card* card(const QString& key) const;
    PhoneCell phoneCell(const Card& card, const Line& line) const;
    std::vector<PhoneCell> phoneCells(const QString& cardKey) const;
    bool press(const QString& cardKey, const QString& lineKey);

protected:
    int rowCount() const override { return int(_p.cards.size()); }
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    int lineHeight() const;
    int titleHeight() const;
    Params _p;
    int _titleHeight;
    int _lineHeight;
};

} // namespace pivot

// The auto-refresh clock: arm(ms, tick) starts ticking every ms, arm(0, {}) stops it.
using PivotClock = std::function<void(int ms, std::function<void()> tick)>;

class PivotReport : public AppScreen {
    Q_OBJECT
public:
    explicit PivotReport(BusinessController& controller, QWidget* parent = nullptr);
    ~PivotReport() override;

    // The seven ready-made tables, in the order of the menu.
    static const QList<std::pair<QString, PivotSetupPtr>>& presets();

    const PivotSetupPtr& setup() const { return _setup; }
    const QList<PivotView>& views() const { return _views; }
    const std::optional<PivotView>& view() const { return _view; }
    int autoMinutes() const { return _autoMinutes; }
    bool refreshing() const { return _refreshing; }
    ReportLoaderOf<PivotAnswer>* loader() const { return _loader; }
    // Replaces the clock of the auto-refresh (tests tick by hand); stops a running one.
    void setAutoClock(PivotClock clock);

    pivot::PivotGrid* grid() const { return _grid; }
    pivot::PivotCards* cards() const { return _cards; }

    QCoro::Task<PivotAnswer> fetch(ReportFilter filter);
    void _apply(PivotSetupPtr setup);
    static QString _value(const QString& measure, const std::optional<QString>& value, const ReportsTexts& texts);
    void _cell(const std::optional<int>& row, const std::optional<int>& column);
    static QString _colLabel(const PivotLine& column, const ReportsTexts& texts);
    static QString _sortText(const PivotSetup& setup, const ReportsTexts& texts);
    void _openSetup();

    bool _canSaveInView() const;
    void _openPresets(QWidget* anchor);
    void _openViews(QWidget* anchor);
    // A chosen view (the menu's choice) and a delete of one.
    void _openView(const PivotView& view);
    void _deleteView(QString id);
    void _saveViewAs();
    void _save(QString name, bool shared);
    void _loadViews();
    void _pickAuto(QWidget* anchor);
    void _setAuto(int minutes);
    void _refresh();
    void _export(QWidget* anchor);
    void _exportAs(const QString& kind);
    PivotTable _table() const;

protected:
    void widthChanged(WidthClass now) override;
    void retranslate() override;
    void restyle() override;

private:
    void _build();
    void _rebuildSetup();
    void _refreshSetup();
    void _rebuildViewButtons();
    void _rebuildResult();
    // The result's words and colours again, on the widgets it has.
    void _rewordResult();
    QWidget* _viewButtons();
    QWidget* _summary();
    void _wordSummary(QWidget* box);
    QWidget* _result();
    QWidget* _wideTable(const PivotAnswer& l);
    pivot::PivotGridModel _wideModel(const PivotAnswer& l);
    QWidget* _narrowTable(const PivotAnswer& l);
    pivot::PivotCards::Params _cardsParams(const PivotAnswer& l);
    QString _basisNote(const PivotAnswer& answer) const;
    void _applyExportButton();

    PivotSetupPtr _setup;
    // The loader's answer read once each time it changes; the table, a tap and the export use it.
    std::optional<PivotAnswer> _answer;
    QList<PivotView> _views;
    std::optional<PivotView> _view;
    int _autoMinutes = 0;
    bool _refreshing = false;
    PivotClock _clock;
    bool _wide = true;

    ReportLoaderOf<PivotAnswer>* _loader = nullptr;
    ReportBarButton* _exportButton = nullptr;
    QVBoxLayout* _setupSlot = nullptr;
    QWidget* _setupPanel = nullptr;
    pivot::SetupEditor* _editor = nullptr;
    QWidget* _summaryShown = nullptr;
    QVBoxLayout* _buttonsSlot = nullptr;
    QWidget* _buttonsShown = nullptr;
    QVBoxLayout* _resultSlot = nullptr;
    QWidget* _resultWidget = nullptr;
    pivot::PivotGrid* _grid = nullptr;
    pivot::PivotCards* _cards = nullptr;
    class QTimer* _timer = nullptr;
};

// The tab's page.
QWidget* pivotReportPage(BusinessController& controller);
