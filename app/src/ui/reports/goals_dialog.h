#pragma once
// The network goals dialog, opened from the reports' goals button with the analytics settings:
// twenty numbers the reports compare their figures with, shown to everyone and changed, with an
// optional reason, by those the server lets manage them.

#include "async/screen_calls.h"
#include "state/common/keyed_numbers.h"
#include "state/reports/analytics_settings_records.h"
#include "widgets/kit_control.h"

#include <QHash>
#include <QPointer>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <optional>
#include <variant>

class BusinessController;
class QLabel;
class QLineEdit;
class QWidget;
class TabroButton;
class TabroDialogFrame;
class TabroFieldGroup;
class TabroRoute;

// True when the dialog closed after a successful save.
using GoalsDialogOpener =
    std::function<QCoro::Task<bool>(QWidget* context, BusinessController& c, AnalyticsSettings settings)>;

// The goals dialog's opener; tests may put another in.
GoalsDialogOpener& goalsDialogOpener();

// One goal: its wire key, whether it takes decimals, and whether it is a sum grouped while typed.
struct Goal {
    QString key;
    bool decimal = false;
    bool sum = false;
};
const QList<Goal>& goalList();

// Groups the part before the first comma by three with no-break spaces; the rest unchanged.
QString _groupedSum(const QString& text);

// Regroups a sum field on every edit, keeping the cursor behind the same character.
class SumFormatter : public QObject {
    Q_OBJECT
public:
    explicit SumFormatter(QLineEdit* field);

private:
    void _edited(const QString& text);
    QLineEdit* _field;
};

class GoalsDialog : public TabroControl {
    Q_OBJECT
public:
    // True after a successful save; false when closed with its button or dismissed.
    static QCoro::Task<bool> open(QWidget* context, BusinessController& controller,
                                  AnalyticsSettings settings);

    GoalsDialog(TabroRoute* route, BusinessController& controller, AnalyticsSettings settings, bool wide);

    bool _canManage() const;
    // The body to send, or the label of the first goal that is no number of its kind.
    // The goals typed, or the label of the first that is no number.
    std::variant<QList<KeyedNumber>, QString> _body() const;
    void _save();
    bool saving() const { return _saving; }
    QLineEdit* field(const QString& key) const { return _fields.value(key); }

protected:
    void restyle() override;

private:
    void _refresh();
    QPointer<TabroRoute> _route;
    BusinessController& _controller;
    AnalyticsSettings _settings;
    QHash<QString, QLineEdit*> _fields;
    QLineEdit* _reason = nullptr;
    TabroButton* _saveButton = nullptr;
    QList<QLabel*> _muted;
    bool _saving = false;
    TabroScreenCalls _calls;
};
