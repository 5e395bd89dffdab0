#pragma once
// The control board of the network or a city: the board kind and channel filters, the title
// line, the KPI tiles, the problem banner, the children, problems and customers panels, the
// revenue chart and sales channels, the running pauses and the analytics hints. Only the newest
// load shows its answer and its side data; a failed reload keeps the answer shown.

#include "state/common/branch_records.h"
#include "state/control/control_api.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/control/board_rules.h"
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
    bool operator==(const BoardExtra&) const = default;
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

Q_SIGNALS:
    // The board shows a new answer or new side data, or a load ended.
    void shown();

protected:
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
    QList<ProblemSummary> _problemLines() const;

    // The shape the body was made for: which parts, in which order, in which tones. Its words
    // and figures are bound to the answer shown, so an answer of the same shape keeps it.
    struct Made {
        std::optional<ControlDashboard> answer;
        BoardExtra extra;
        std::optional<TabroStatus> banner;
        std::exception_ptr error;
        int width = 0;
        QString board;
        bool opens = false;
        bool operator==(const Made&) const = default;
    };
    std::optional<Made> _made;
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
