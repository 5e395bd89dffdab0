#pragma once
// The control board of the network or a city: the board kind and channel filters, the title
// line, the KPI tiles, the problem banner, the children, problems and customers panels, the
// revenue chart and sales channels, the running pauses and the analytics hints. Only the newest
// load shows its answer and its side data; a failed reload keeps the answer shown.

#include "state/control_api.h"
#include "state/models.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/control/control_common.h"

#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ControlTexts;
class FinanceTexts;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroSegmented;
class TabroSelect;
class TabroStrings;

// The side data of the board, each none until loaded or after its request failed.
struct BoardExtra {
    // The current and the comparison series rows (empty without a comparison).
    std::optional<std::pair<QList<RevenueRow>, QList<RevenueRow>>> chart{};
    std::optional<QList<RevenueRow>> channels{};
    std::optional<ProblemList> problems{};
};

// One bar of the revenue chart, before its press is bound.
struct BoardBar {
    QString label;
    double value = 0;
    std::optional<double> comparison{};
    QString key;
    QString spoken;
    // What the press opens: the drill-down's name, its days and note.
    QString drillName;
    QString from;
    QString to;
    std::optional<QString> note{};
};

// One sales channel line.
struct BoardChannel {
    QString key;
    QString label;
    double share = 0;
    QString detail;
    QString amount;
};

// The text of one KPI record in a table cell and how it shows.
struct BoardCell {
    QString text;
    std::optional<TabroStatus> tone{};
    bool chip = false;
    bool bold = false;
};

class BoardTab : public AppScreen {
    Q_OBJECT
public:
    explicit BoardTab(BusinessController& controller, QWidget* parent = nullptr);

    const QString& board() const { return _board; }
    const std::optional<QString>& channel() const { return _channel; }
    const std::optional<QString>& cityId() const { return _cityId; }
    const std::optional<ControlDashboard>& answer() const { return _answer; }
    const BoardExtra& extra() const { return _extra; }
    bool loading() const;
    bool failed() const { return bool(_error); }
    bool wide() const;
    // The filters' choices: each stores the value, rebuilds and loads.
    void chooseBoard(const QString& board);
    void chooseChannel(const std::optional<QString>& channel);
    void load();

    // The dashboard query of the board kind, channel and city for the control period.
    static DashboardQuery query(const std::optional<QString>& cityId, const std::optional<QString>& channel,
                                const ControlPeriodWords& words);
    using TextMeasure = std::function<double(const QString& word)>;
    // The common tile width for the board's width less its margins, the text scale, the layout
    // and the widest word of the KPI names as the measure gives it.
    static double tileWidth(double width, double scale, bool wide, const QList<DashboardKpi>& kpis,
                            const TextMeasure& measure);
    static QString titleLine(const ControlTexts& t, const ControlDashboard& answer, bool loading);
    // The banner's text and tone; none when there are no open problems.
    static std::optional<std::pair<QString, TabroStatus>> banner(const ControlTexts& t,
                                                                 const ProblemCounts& problems);
    // The age of a problem at the moment.
    static QString _age(const ControlTexts& t, const TabroStrings& kit, const std::optional<QDateTime>& detectedAt,
                        const QDateTime& now);
    // The KPI codes of the children table's columns.
    static QStringList columnCodes(const QString& board, const QList<DashboardKpi>& kpis);
    static BoardCell kpiCell(const ControlTexts& t, const std::optional<DashboardKpi>& kpi);
    // The open problems of the answer that belong on a board of the city (all without a city).
    static QList<ProblemSummary> problemLines(const ProblemList& problems, const std::optional<QString>& cityId,
                                              const QList<Branch>& branches);

    // The revenue chart's bars for the answer's period, the heading aside.
    static std::vector<BoardBar> chartBars(const ControlTexts& t, const TabroStrings& kit,
                                           const ControlDashboard& answer, const QList<RevenueRow>& current,
                                           const QList<RevenueRow>& comparison);
    static QString axisLabel(const ControlTexts& t, double value);
    static QString chartSpoken(const QString& heading, const std::vector<BoardBar>& bars);
    static std::vector<BoardChannel> channelLines(const ControlTexts& t, const FinanceTexts& f,
                                                  const QList<RevenueRow>& rows);
    // The revenue drill-down's relative address.
    static QString _drillPath(const QString& from, const QString& to, const std::optional<QString>& cityId,
                              const std::optional<QString>& channel);

Q_SIGNALS:
    // The board shows a new answer or new side data, or a load ended.
    void shown();

protected:
    // The answer comes again in the new language (ReloadOnLanguage) and is drawn with it; the
    // filters take their words in place.
    void retranslate() override {
        if (_boards)
            _applyFilters();
    }
    void restyle() override { _rebuild(); }
    void resizeEvent(QResizeEvent* event) override;

private:
    void _follow();
    void _rebuild();
    void _openProblems();
    void _openChild(const DashboardChild& child);
    void _drill(const QString& name, const QString& from, const QString& to,
                const std::optional<QString>& channel, const std::optional<QString>& note);
    QWidget* _filters();
    void _applyFilters();
    void _syncToNetwork();
    QWidget* _body();
    QWidget* _tiles(double width);
    QWidget* _problemBanner();
    QWidget* _children();
    QWidget* _problemsPanel();
    QWidget* _customers();
    QWidget* _chart();
    QWidget* _channelsPanel();

    QString _board = QStringLiteral("OWNER");
    std::optional<QString> _channel;
    std::optional<QString> _cityId;
    std::optional<ControlDashboard> _answer;
    std::exception_ptr _error;
    BoardExtra _extra;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QWidget* _shown = nullptr;
    QWidget* _pauseBanner = nullptr;
    QWidget* _hints = nullptr;
    bool _wasWide = false;
    TabroSegmented* _boards = nullptr;
    TabroButton* _toNetwork = nullptr;
    TabroSelect* _channelSelect = nullptr;
};
