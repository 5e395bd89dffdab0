#pragma once
// The CRM tasks: one employee asked to contact one guest by a date. The list in the server's
// order, each open or running task with what the user may do to it: start, complete with a
// result, take over a colleague's branch task, cancel with a reason. Users without a CRM right
// see only their own tasks.

#include "ui/app_screen.h"
#include "widgets/painted_list.h"

#include <QCoro/QCoroTask>
#include "state/guests/crm_task_records.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroSwitchRow;

// What the user may do to the task, in the order the row offers it: "start", "complete", "take",
// "cancel". None for a task that is done or cancelled.
QStringList crmTaskActions(const CrmTask& task, const BusinessController& controller);
// Only the user's own tasks at the start: for a user who holds no CRM right at all.
bool crmTasksOnlyMineAtStart(const BusinessController& controller);

struct CrmTaskAction {
    QString code;
    QString key; // the code, "Task-" and the task's id ("startTask-t1")
    QString label;
    bool filled = false;
    bool icon = false; // the cancel icon; its label is the tooltip
};

// A task as a painted row, its texts made once per load and language.
struct CrmTaskRow {
    QString key; // "crmTask-" and the id
    QString id;
    bool overdue = false;
    QString title;
    QStringList lines;
    std::vector<CrmTaskAction> actions;
    QString measure{};
};

class CrmTaskRows : public TabroKeyedRows<CrmTaskRow, std::vector<CrmTaskRow>> {
    Q_OBJECT
public:
    // onAction: the task's id and the action's code.
    explicit CrmTaskRows(std::function<void(const QString& id, const QString& action)> onAction,
                         QWidget* parent = nullptr);
    // Actions under the texts (a narrow window) or at the row's end.
    void setStacked(bool stacked);
    bool stacked() const { return _stacked; }
    // Where an action's control stands ("completeTask-t1"); empty: none.
    QRect actionRect(const QString& key) const;
    QStringList actionKeys(const QString& rowKey) const;

protected:
    bool event(QEvent* event) override;
    int measureRow(int row, int width) const override;
    QString measureKey(int row) const override;
    void paintRow(QPainter& painter, int row, const QRect& box, const TabroRowState& state) override;
    QString spokenRow(int row) const override;
    int cellUnder(int row, const QPoint& at) const override;
    bool pressable(int row, int cell) const override;
    void pressRow(int row, int cell) override;

private:
    struct Placed {
        int height = 0;
        QRect text;
        std::vector<QRect> actions;
    };
    Placed _place(const CrmTaskRow& row, const QRect& box) const;
    std::function<void(const QString&, const QString&)> _onAction;
    bool _stacked = false;
};

class CrmTasksTab : public AppScreen {
    Q_OBJECT
public:
    explicit CrmTasksTab(BusinessController& controller, QWidget* parent = nullptr);

    QCoro::Task<void> _load();
    void _take(const CrmTask& task);
    void _complete(const CrmTask& task);
    void _cancel(const CrmTask& task);
    void _start(const CrmTask& task);

    const std::optional<QList<CrmTask>>& tasks() const { return _tasks; }
    bool onlyMine() const { return _onlyMine; }
    bool loading() const;
    CrmTaskRows* rows() const { return _rows; }

Q_SIGNALS:
    // A list was stored and drawn.
    void loaded();
    // An action ended; ok when the server took it.
    void acted(bool ok);

protected:
    void retranslate() override;
    void widthChanged(WidthClass now) override;

private:
    // Runs one change and reloads when the server took it; a reason asked first when given.
    using Change = std::function<QCoro::Task<void>(const QString& reason)>;
    struct Ask {
        QString title;
        std::optional<QString> hint;
    };
    void _act(const QString& id, std::optional<Ask> ask, Change change);
    void _onAction(const QString& id, const QString& action);
    void _redraw();
    void _drawSwitch();
    void _follow();
    std::optional<CrmTask> _task(const QString& id) const;

    std::optional<QList<CrmTask>> _tasks;
    bool _onlyMine = false;
    TabroSwitchRow* _mine = nullptr;
    QScrollArea* _list = nullptr;
    QVBoxLayout* _column = nullptr;
    QPointer<QWidget> _pageLoading;
    QLabel* _noTasks = nullptr;
    CrmTaskRows* _rows = nullptr;
};
