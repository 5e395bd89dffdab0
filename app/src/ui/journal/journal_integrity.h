#pragma once
// The journal's integrity tab: the result of the last check of the journal's chain, a check on
// demand and the way to the broken record.

#include "state/control/journal_records.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <exception>
#include <optional>

class QLabel;
class QVBoxLayout;
class TabroButton;

class Integrity : public AppScreen {
    Q_OBJECT
public:
    explicit Integrity(BusinessController& controller, QWidget* parent = nullptr);
    const std::optional<JournalIntegrity>& status() const { return _status; }
    bool checking() const { return _checking; }
    void _load();
    void _check();
    // A "since" value as a day, or as sent when it is no date.
    static QString _date(const QString& since);

protected:
    void restyle() override;

private:
    // What the result's place shows: a failed read, the loading, or a status.
    struct Shown {
        std::exception_ptr error;
        std::optional<JournalIntegrity> status;
        bool operator==(const Shown&) const = default;
    };
    void _show();
    QWidget* _result(const JournalIntegrity& status);

    std::optional<JournalIntegrity> _status;
    std::exception_ptr _error;
    bool _checking = false;
    TabroLabelStyles _styles;
    QVBoxLayout* _resultBox;
    std::optional<Shown> _shown;
    TabroButton* _checkButton;
    QLabel* _since;
};
