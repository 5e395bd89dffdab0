#pragma once
// The bars over the report pages: the period with its picker, the refresh button and the
// branch or whole-network switch, then the page's own controls, in a row that wraps.

#include "async/screen_calls.h"
#include "widgets/kit_control.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class FitSegmentedButton;
class TabroButton;

struct PeriodBarParams {
    QDateTime from;
    QDateTime to;
    std::function<void(const QDateTime& from, const QDateTime& to)> onPeriod{};
    std::function<void()> onRefresh{};
    bool network = false;
    std::function<void(bool network)> onNetwork{};
    // None: "Филиал".
    std::optional<QString> branchLabel{};
    std::vector<QWidget*> extra{};
    // The page's clock, which the picker's last day is counted from; none: the system's.
    std::function<QDateTime()> now{};
};

struct ScopeBarParams {
    bool network = false;
    std::function<void(bool network)> onNetwork{};
    std::function<void()> onRefresh{};
    std::optional<QString> branchLabel{};
    std::vector<QWidget*> extra{};
};

class PeriodBar : public TabroControl {
    Q_OBJECT
public:
    // The earliest day the picker offers.
    static QDate earliestDay() { return QDate(2026, 1, 1); }

    explicit PeriodBar(PeriodBarParams params, QWidget* parent = nullptr);
    // The span the picker offers as of now: from the earliest day to 400 days after now.
    static QPair<QDate, QDate> pickable(const QDateTime& now);

protected:
    void retranslate() override;

private:
    void pick();
    PeriodBarParams _params;
    TabroButton* _period;
    QWidget* _refresh;
    FitSegmentedButton* _scope;
    TabroScreenCalls _calls;
};

class ScopeBar : public TabroControl {
    Q_OBJECT
public:
    explicit ScopeBar(ScopeBarParams params, QWidget* parent = nullptr);

protected:
    void retranslate() override;

private:
    std::optional<QString> _branchLabel;
    FitSegmentedButton* _scope;
    QWidget* _refresh;
};

// The kit's segmented control: the branch label ("false") and "Вся сеть" ("true"), keyed "scope".
QWidget* scopeSwitch(const std::optional<QString>& branchLabel, bool network,
                     std::function<void(bool)> onChanged);
// The same words and choice set again on a switch scopeSwitch made (a new language, another
// branch): the switch and its focus stay.
void setScopeSwitch(QWidget* scope, const std::optional<QString>& branchLabel, bool network,
                    std::function<void(bool)> onChanged);
