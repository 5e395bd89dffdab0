#pragma once
// The labels view of the production page: the network's label templates, each opening the
// template editor; a saved editor reloads the list. It keeps nothing but the list it loaded.

#include "state/stock/production_records.h"
#include "theme/tabro_theme.h"
#include "ui/app_screen.h"

#include <QCoro/QCoroTask>
#include <QList>
#include <QPointer>

#include <optional>

class QLabel;
class QVBoxLayout;
class StockTexts;

struct LabelChip {
    QString text;
    TabroStatus tone;
};

class LabelTemplatesView : public AppScreen {
    Q_OBJECT
public:
    explicit LabelTemplatesView(BusinessController& c, QWidget* parent = nullptr);

    const std::optional<QList<LabelTemplate>>& templates() const { return _templates; }
    // The row's chip for a template: its text, and none when it gets no chip.
    static std::optional<LabelChip> chip(const StockTexts& t, const LabelTemplate& labelTemplate);
    static QString subtitle(const StockTexts& t, const LabelTemplate& labelTemplate);

protected:
    void firstShow() override;

private:
    QCoro::Task<void> _load();
    QCoro::Task<void> _open(std::optional<LabelTemplate> labelTemplate);
    void _redraw();

    std::optional<QList<LabelTemplate>> _templates;
    QVBoxLayout* _layout;
    QWidget* _content = nullptr;
};

// The production page makes the view under its first name.
using LabelsView = LabelTemplatesView;
