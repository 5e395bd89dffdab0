#pragma once
// Moving a branch to another time zone. Each choice asks the server what stands in the way and
// what moves (only the latest choice's answer counts); the change goes with a reason, exactly
// once under a name made when the dialog opens, so a press after a lost answer sends the same key.

#include "state/settings/branch_timezone_records.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class ApiException;
class BranchDialogEnd;
class BranchesTexts;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class TabroButton;
class TabroDialogFrame;
class TabroRoute;
class TabroSelect;
class TabroSpinner;

// The zones a branch may work in, in the order offered.
const QStringList& branchZones();

// The lines of a refusal because the branch's day is still open, from its details.
QStringList busyBlockers(const TimezoneBusy& busy, const BranchesTexts& texts);

class TimezoneDialog : public AppScreen {
    Q_OBJECT
public:
    struct Given {
        QString branchId;
        QString name;
        QString zone;
    };
    TimezoneDialog(BusinessController& controller, Given given, TabroRoute* route,
                   std::shared_ptr<BranchDialogEnd> end, QWidget* parent = nullptr);

    static TabroRoute* show(QWidget* context, BusinessController& controller, Given given,
                            std::shared_ptr<BranchDialogEnd> end);

    // "restaurant-timezone:" + branch + ":" + the key made at opening.
    QString operationName() const;
    const std::optional<QString>& chosen() const { return _chosen; }
    bool checking() const { return _checking; }
    bool sending() const { return _sending; }
    const std::optional<TimezoneCheck>& answer() const { return _answer; }
    // Why the confirm button cannot change the zone yet, or none.
    std::optional<QString> missing() const;
    void choose(const QString& zone);

protected:
    // The texts the state words: the zones, the buttons, a refusal's lines.
    void retranslate() override;
    void apply() override;

private:
    void _check(const QString& zone, bool refused);
    void _change();
    void _refused(std::exception_ptr failure);
    QStringList _blockers() const;
    void _showCallouts(const BranchesTexts& b);

    Given _given;
    QPointer<TabroRoute> _route;
    std::shared_ptr<BranchDialogEnd> _end;
    QString _operationKey;
    std::optional<QString> _chosen;
    std::optional<TimezoneCheck> _answer;
    bool _checking = false;
    bool _sending = false;
    std::optional<QString> _error;
    // What a refusal named as busy; its lines are worded in the current language.
    std::optional<TimezoneBusy> _refusalDetails;
    std::optional<QStringList> _shownBlockers;
    std::optional<TimezoneCheck> _shownAnswer;

    TabroDialogFrame* _frame = nullptr;
    TabroSelect* _zones = nullptr;
    TabroSpinner* _spinner = nullptr;
    QVBoxLayout* _callouts = nullptr;
    QWidget* _reasonGroup = nullptr;
    QLineEdit* _reason = nullptr;
    QLabel* _errorLine = nullptr;
    TabroButton* _back = nullptr;
    TabroButton* _confirm = nullptr;
};
