#pragma once
// The network's control thresholds: fifteen numbers in five groups at which the control rules
// raise a problem, changed together with a mandatory reason and one save.

#include "state/control/control_records.h"
#include "ui/app_screen.h"

#include <QHash>
#include <QList>

#include <optional>

class QLabel;
class QLineEdit;
class QScrollArea;
class QStackedWidget;
class TabroButton;

// One threshold: its group, wire key, unit code, whether it is whole (else up to two decimals),
// the least value it takes (0 or 1) and the largest, when it has one.
struct Threshold {
    QString group;
    QString key;
    QString unit;
    bool whole = false;
    int minimum = 0;
    std::optional<int> maximum;
};
// In display order, group by group.
const QList<Threshold>& controlThresholds();
// The groups in display order.
const QStringList& controlThresholdGroups();

// A threshold as its field shows it: trailing zeros after a point dropped, a decimal comma; ""
// for none.
QString thresholdText(const std::optional<QString>& value);

class ControlThresholdsTab : public AppScreen {
    Q_OBJECT
public:
    explicit ControlThresholdsTab(BusinessController& controller, QWidget* parent = nullptr);

    const std::optional<ControlSettings>& settings() const { return _settings; }
    // The error shown under the threshold's field for what it holds; none when valid.
    std::optional<QString> _error(const Threshold& threshold) const;
    // The changed thresholds as they are sent.
    QList<ThresholdChange> _changes() const;
    bool _valid() const;
    bool saving() const;
    void _save();

Q_SIGNALS:
    void loaded();
    // A save ended, whatever its outcome.
    void settled();

protected:
    void retranslate() override;
    void apply() override;

private:
    void _load();
    void _fill(const ControlSettings& record);
    void _build();

    std::optional<ControlSettings> _settings;
    // The fields live as long as the page, whatever form stands around them.
    QHash<QString, QLineEdit*> _fields;
    QHash<QString, QLabel*> _errors;
    QLineEdit* _reason = nullptr;
    QStackedWidget* _stack = nullptr;
    QScrollArea* _scroll = nullptr;
    TabroButton* _saveButton = nullptr;
};
