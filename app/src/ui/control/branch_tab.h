#pragma once
// One branch at a glance: its live card (what happens there now), the online orders panel for
// users who may pause them, and the branch's KPI tiles for the view period.

#include "state/control/dashboard_records.h"
#include "ui/app_screen.h"
#include "ui/common/windows/floating_windows.h"
#include "widgets/kit_control.h"

#include "widgets/kit_control.h"
#include <QCoro/QCoroTask>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class ControlTexts;
class KpiTile;
class TabroStrings;
class OnlinePausePanel;
class QScrollArea;
class QVBoxLayout;

// The live card of a branch, made from the live card answer; a problem's window is opened by
// openWindowFor (the view, which loads again once it is closed), or plainly when none is given.
class LiveCard : public TabroControl {
    Q_OBJECT
public:
    LiveCard(LiveBranch answer, BusinessController& controller,
             std::function<void(WindowSpec)> openWindowFor, QWidget* parent = nullptr);

    // One fact of the card: its key, label, value, hint and whether it is marked red.
    struct Fact {
        QString key;
        QString label;
        QString value;
        QString hint;
        bool red = false;
    };
    static QList<Fact> facts(const ControlTexts& t, const TabroStrings& kit, const LiveBranch& answer);
    // A fact's width for the width the card offers the facts.
    static int factWidth(int offered);
    // The colour of a severity letter: white or near-black, whichever reads better on the badge.
    static QColor badgeBackground(const TabroTheme& theme, const QString& severity);
    static QColor letterColour(const QColor& background);

    void openProblem(const LiveProblem& problem);
    // The card of a newer answer: the same card, its content made again only when the answer differs.
    void setAnswer(const LiveBranch& answer);

protected:
    void restyle() override;

private:
    void _build(QVBoxLayout* root);
    LiveBranch _answer;
    BusinessController& _controller;
    std::function<void(WindowSpec)> _openWindowFor;
    TabroLabelStyles _styles;
    QList<QPointer<QWidget>> _badges;
};

// The branch view. Loads run when it opens, on a change of the view's place or period, a change
// of language, a refresh and the close of a problem window opened from it; only the newest load
// shows its answers, and a failed reload keeps what is shown.
class BranchView : public AppScreen {
    Q_OBJECT
public:
    BranchView(BusinessController& controller, QString branchId, QWidget* parent = nullptr);
    const QString& branchId() const { return _branchId; }
    const std::optional<LiveBranch>& live() const { return _live; }
    const std::optional<ControlDashboard>& dashboard() const { return _dashboard; }
    LiveCard* liveCard() const { return _liveCard; }
    OnlinePausePanel* pausePanel() const { return _pausePanel; }
    bool loading() const;
    // Loads again, as the refresh gesture does.
    void refresh();

    // The period line of the dashboard answer: the period, " · " and the comparison.
    static QString periodLine(const ControlTexts& t, const ControlDashboard& dashboard);

Q_SIGNALS:
    void loaded();

private:
    // The answer comes again in the new language (ReloadOnLanguage) and is drawn with it.
    void _load();
    // A problem's window from the live card; the view loads again once it is closed.
    void _openProblemWindow(WindowSpec window);
    int _windowsOpened = 0;
    void _rebuild();
    QString _branchId;
    std::optional<LiveBranch> _live;
    std::optional<ControlDashboard> _dashboard;
    QScrollArea* _scroll;
    QVBoxLayout* _column;
    QWidget* _livePlace = nullptr;
    LiveCard* _liveCard = nullptr;
    OnlinePausePanel* _pausePanel = nullptr;
    QWidget* _kpis = nullptr;
    QList<QPointer<KpiTile>> _tiles;
};

// The branch view on a page of its own over the main window, as the control board opens one; ends
// when the page is closed.
QCoro::Task<void> openBranchView(QWidget* context, BusinessController& controller, QString branchId);
