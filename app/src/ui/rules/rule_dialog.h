#pragma once
// One network rule at a level: the value in force and where it comes from, the changes
// scheduled for later days (each can be cancelled), an editor for a new value, the day from
// which a money rule's new value applies, and the rule's history. It sends nothing but the
// history request: it closes with the change, which the rules screen sends.

#include "state/settings/network_rules_api.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QCoro/QCoroTask>
#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QLineEdit;
class QProgressBar;
class QVBoxLayout;
class TabroButton;
class TabroNotice;
class TabroRadioTile;
class TabroRoute;
class TabroSwitchRow;

// What the dialog closes with: a new value (none: back to the default) from a day (none: from
// today), or the id of a scheduled change to cancel.
struct RuleChange {
    RuleValue value;
    std::optional<QString> day;
    std::optional<QString> cancelScheduled;
};
Q_DECLARE_METATYPE(RuleChange)

using RuleHistoryLoader = std::function<QCoro::Task<QList<RuleHistoryEntry>>()>;

struct RuleDialogParams {
    NetworkRule rule;
    QString level;
    QString levelCaption;
    QDate screenDay;
    RuleHistoryLoader history;
};

class RuleDialog : public AppScreen {
    Q_OBJECT
public:
    RuleDialog(BusinessController& controller, RuleDialogParams params, TabroRoute* route,
               QWidget* parent = nullptr);

    // Opens the dialog 600 wide over the context's window.
    static TabroRoute* show(QWidget* context, BusinessController& controller, RuleDialogParams params);

    const RuleValue& chosen() const { return _chosen; }
    const std::optional<QDate>& chosenDay() const { return _day; }
    bool historyShown() const { return _historyShown; }
    const std::optional<QList<RuleHistoryEntry>>& history() const { return _history; }
    // The notes under the two day tiles of a money rule.
    const QString& fromTodayNote() const { return _todayNote; }
    const QString& fromDayNote() const { return _dayNote; }
    // The value Save would send (none: nothing to save).
    RuleValue toSave() const;

protected:
    void retranslate() override;
    void apply() override;

private:
    QWidget* _makeEditor();
    QWidget* _makeDayChoice();
    void _choose(const QJsonValue& value);
    void _pickDay();
    void _cancelScheduled(const ScheduledRuleChange& change);
    void _toggleHistory();
    void _fillHistory();
    std::optional<QString> _typedError() const;
    QString _dayText(const QDate& day) const;

    RuleDialogParams _p;
    TabroRoute* _route;
    RuleValue _chosen;
    QString _number;
    QString _text;
    std::optional<QDate> _day;
    std::optional<QList<RuleHistoryEntry>> _history;
    bool _historyShown = false;
    QString _todayNote;
    QString _dayNote;

    QLabel* _eyebrowNote = nullptr;
    TabroSwitchRow* _switch = nullptr;
    QLineEdit* _field = nullptr;
    QLabel* _unit = nullptr;
    QLabel* _counter = nullptr;
    struct Tile {
        QJsonValue value;
        TabroRadioTile* tile;
    };
    std::vector<Tile> _tiles;
    TabroRadioTile* _fromToday = nullptr;
    TabroRadioTile* _fromDay = nullptr;
    QLabel* _error = nullptr;
    TabroButton* _historyToggle = nullptr;
    QProgressBar* _historyLoading = nullptr;
    QLabel* _neverChanged = nullptr;
    QWidget* _historyList = nullptr;
    QVBoxLayout* _historyLines = nullptr;
    TabroButton* _save = nullptr;
};
