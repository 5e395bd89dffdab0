#pragma once
// The ready-made promotions the server lists, as cards: enabling one opens the builder filled
// from it, switching off archives the promotions made from it, and its numbers can be set for
// the whole network. The server keeps the templates and what was made from them.

#include "state/guests/loyalty_api.h"
#include "ui/app_screen.h"
#include "widgets/kit_control.h"

#include <QList>

#include <functional>
#include <optional>
#include <vector>

class PageLoading;
class QGridLayout;
class QLabel;

// How many card columns a view of that width class takes.
int readyColumns(WidthClass width);

class ReadyPromotions : public AppScreen {
    Q_OBJECT
public:
    // onChange: the promotions' own list reloads after a change made here.
    ReadyPromotions(BusinessController& c, std::function<void()> onChange, QWidget* parent = nullptr);

    const std::optional<QList<PromotionTemplate>>& templates() const { return _templates; }
    int columns() const { return _columns; }

    void _load();
    void _enable(const PromotionTemplate& ready);
    void _disable(const PromotionTemplate& ready);
    void _numbers(const PromotionTemplate& ready);

Q_SIGNALS:
    void loaded();

protected:
    void restyle() override;
    void widthChanged(WidthClass now) override;

private:
    QCoro::Task<void> _reload(TabroCallTicket& ticket);
    void _draw();
    void _place();

    std::function<void()> _onChange;
    std::optional<QList<PromotionTemplate>> _templates;
    int _columns = 0;
    PageLoading* _loading = nullptr;
    QWidget* _content = nullptr;
    QLabel* _note = nullptr;
    QGridLayout* _grid = nullptr;
    std::vector<QWidget*> _cards;
    // The cards' labels, re-coloured by a new theme.
    TabroLabelStyles _cardStyles;
};
