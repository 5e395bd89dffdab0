#pragma once
// The online orders of branches: the panel of one branch with its running pause or extra time
// and the buttons that start and end them, the dialog that picks how long, and the banner of
// every running pause and extra time in the network.

#include "state/control/control_records.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class ControlTexts;
class QVBoxLayout;
class TabroButton;

// The panel of one branch. It loads its record when it starts and afterwards changes only by its
// own start and end; while one of them runs its buttons send nothing.
class OnlinePausePanel : public AppScreen {
    Q_OBJECT
public:
    OnlinePausePanel(BusinessController& controller, QString restaurantId, QWidget* parent = nullptr);
    const std::optional<OnlinePauseState>& record() const { return _record; }
    // Opens the dialog for the kind ("PAUSE" or "EXTRA") and starts what was chosen.
    void start(const QString& kind);
    void end(const QString& kind);

    // The line of one aggregator channel under a running pause.
    static QString channelLine(const ControlTexts& t, const PauseChannel& channel);

Q_SIGNALS:
    void recordChanged();

protected:
    void apply() override;

private:
    void _load();
    void _redraw();
    void _take(const OnlinePauseState& record);
    QString _restaurantId;
    std::optional<OnlinePauseState> _record;
    QVBoxLayout* _root;
    QWidget* _shown = nullptr;
    QList<TabroButton*> _buttons;
    QList<std::function<void()>> _actions;
};

// What the user picks the length of a pause or the minutes of an extra time from. The chosen
// option goes to done; cancelling gives none.
class OnlinePauseDialog : public TabroControl {
    Q_OBJECT
public:
    OnlinePauseDialog(OnlinePauseState record, QString kind, std::function<void(std::optional<QString>)> done,
                      QWidget* parent = nullptr);
    // Opens the dialog over the context and gives the chosen option, none when cancelled.
    static QCoro::Task<std::optional<QString>> ask(QWidget* context, OnlinePauseState record, QString kind);

    // The options offered: for a pause while one is on, only those that end later than it.
    static QList<PauseOption> offered(const OnlinePauseState& record, const QString& kind);
    static QString optionLabel(const ControlTexts& t, const QString& kind, const PauseOption& option);
    const std::optional<QString>& chosen() const { return _chosen; }
    void choose(const QString& option);

private:
    void _redraw();
    std::optional<PauseOption> _chosenOption() const;
    OnlinePauseState _record;
    QString _kind;
    std::function<void(std::optional<QString>)> _done;
    std::optional<QString> _chosen;
    QVBoxLayout* _root;
    QWidget* _shown = nullptr;
};

// The banner over the control board: one row for every running pause and extra time in the
// network, each with the button that ends it; nothing when none runs.
class OnlinePauseBanner : public AppScreen {
    Q_OBJECT
public:
    explicit OnlinePauseBanner(BusinessController& controller, QWidget* parent = nullptr);
    const QList<OnlinePauseState>& items() const { return _items; }
    void end(const QString& restaurantId, const QString& kind);

Q_SIGNALS:
    void itemsChanged();

protected:
    void apply() override;

private:
    void _load();
    void _redraw();
    QList<OnlinePauseState> _items;
    QVBoxLayout* _root;
    QWidget* _shown = nullptr;
    QList<TabroButton*> _buttons;
    QList<std::function<void()>> _actions;
};
