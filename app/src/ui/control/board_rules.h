#pragma once
// What the control board shows, worked out from the dashboard answer and its side data: the
// query, the tile width, the title and banner lines, the children table's cells, the problem
// lines, the revenue chart's bars and the sales channels.

#include "state/common/branch_records.h"
#include "state/control/control_api.h"
#include "theme/tabro_theme.h"
#include "ui/control/control_common.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class ControlTexts;
class FinanceTexts;
class TabroStrings;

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

class BoardRules {
public:
    // The sales channels the board filters by, in the order offered.
    static const QStringList& channelCodes();
    static std::optional<DashboardKpi> kpiOf(const QList<DashboardKpi>& kpis, const QString& code);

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
    static QString _age(const ControlTexts& t, const TabroStrings& kit,
                        const std::optional<QDateTime>& detectedAt, const QDateTime& now);
    // The KPI codes of the children table's columns.
    static QStringList columnCodes(const QString& board, const QList<DashboardKpi>& kpis);
    static BoardCell kpiCell(const ControlTexts& t, const std::optional<DashboardKpi>& kpi);
    // The open problems of the answer that belong on a board of the city (all without a city).
    static QList<ProblemSummary> problemLines(const ProblemList& problems,
                                              const std::optional<QString>& cityId,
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
};
