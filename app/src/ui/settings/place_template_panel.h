#pragma once
// The types of place the server offers: each a set of module switches and network rules. The
// panel marks the one the network has, shows what applying the highlighted one would change,
// what the owner set by hand and keeps, and where cities or branches keep values of their own.

#include "state/common/onboarding_api.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>

#include <functional>
#include <optional>

class PageLoading;
class QStackedWidget;
class QVBoxLayout;

class PlaceTemplatePanel : public AppScreen {
    Q_OBJECT
public:
    // applied: runs after a template was applied and the rights were read again.
    explicit PlaceTemplatePanel(BusinessController& controller,
                                std::function<QCoro::Task<void>()> applied = {}, QWidget* parent = nullptr);

    const std::optional<QList<PlaceTemplate>>& templates() const { return _templates; }
    const std::optional<QString>& selected() const { return _selected; }
    bool busy() const { return _busy; }

protected:
    void firstShow() override;
    void widthChanged(WidthClass now) override;

private:
    void _load();
    void _apply();
    void _rebuild();
    const PlaceTemplate* _highlighted() const;

    // What the page was drawn from: the same again keeps it.
    struct Drawn {
        QList<PlaceTemplate> templates;
        std::optional<QString> selected;
        bool busy = false;
        bool narrow = false;
        bool operator==(const Drawn&) const = default;
    };

    std::function<QCoro::Task<void>()> _applied;
    std::optional<Drawn> _drawn;
    std::optional<QList<PlaceTemplate>> _templates;
    std::optional<QString> _selected;
    bool _busy = false;
    bool _narrow = false;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _holder;
    QWidget* _content = nullptr;
};
