/*
 * Builds the widgets that the integrations tabs have in common: a scrolling page, a thin loading
 * bar and a filtered list. filteredList stacks the list's parts in a column, hands it to
 * scrollingTab and returns plain pointers to the parts, which the widget tree owns. The chip row
 * comes back empty; showChips fills it on the first call and after that rewrites the chips in
 * place.
 */
#include "ui/integrations/tab_page.h"

#include "ui/common/page.h"
#include "ui/common/page_width.h"
#include "ui/integrations/card_list.h"
#include "widgets/controls.h"

#include <QBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QShortcut>

namespace integrations {

QVBoxLayout* columnOf(QWidget* w, int spacing) {
    auto* column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QProgressBar* loadingLine(const QString& key) {
    auto* bar = new QProgressBar;
    bar->setObjectName(key);
    // A minimum and maximum that are both 0 make Qt run the bar as busy, without a percentage.
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(3);
    return bar;
}

// The page must already have its layout, since the padding is set on it. The tab must have none
// yet, since columnOf gives it one.
void scrollingTab(QWidget* tab, QWidget* page, const QString& key, std::function<void()> refresh) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(page);
    columnOf(tab, 0)->addWidget(scroll);
    page->layout()->setContentsMargins(pagePadding(tab));
    auto* shortcut = new QShortcut(QKeySequence::Refresh, tab);
    // F5 counts while the focus is in this tab or its children, so two tabs in one window do not
    // compete for the key.
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tab, std::move(refresh));
}

FilteredList filteredList(QWidget* tab, const FilteredListKeys& keys, std::function<void()> refresh) {
    auto* content = new QWidget;
    auto* column = columnOf(content);
    auto* chips = new QWidget;
    FilteredList parts{};
    parts.chips = new QHBoxLayout(chips);
    parts.chips->setContentsMargins(0, 0, 0, 0);
    parts.chips->setSpacing(8);
    column->addWidget(chips);
    parts.caption = tabroMakeLabel(content, QString());
    parts.caption->setObjectName(keys.caption);
    column->addWidget(parts.caption);
    parts.progress = loadingLine(keys.progress);
    column->addWidget(parts.progress);
    parts.none = tabroMakeLabel(content, QString());
    parts.none->setObjectName(keys.none);
    column->addWidget(parts.none);
    parts.list = new IntegrationCardList(content);
    parts.list->setObjectName(keys.list);
    column->addWidget(parts.list);
    column->addStretch(1);
    auto* page = new QWidget;
    columnOf(page, 0)->addWidget(new PageWidth(content, 960));
    scrollingTab(tab, page, keys.page, std::move(refresh));
    return parts;
}

void showChips(QHBoxLayout* row, const StatusChips& chips, const std::optional<QString>& filter,
               const std::function<void(const std::optional<QString>&)>& choose) {
    std::vector<std::pair<std::optional<QString>, QString>> all{{std::nullopt, chips.allLabel}};
    for (const auto& [status, label] : chips.statuses)
        all.emplace_back(status, label);
    // The chips are made once, with the stretch after them: a new filter or language only
    // words and selects them again, so the focus stays on the chip it was on.
    if (row->count() != int(all.size()) + 1) {
        // Reached for a new row or when the number of statuses changed: with 3 statuses a filled
        // row has 5 items, the all chip, 3 more and the stretch.
        tabroEmptyLayout(row);
        for (size_t at = 0; at < all.size(); ++at)
            row->addWidget(new TabroFilterChip({}));
        row->addStretch(1);
    }
    for (size_t at = 0; at < all.size(); ++at) {
        const std::optional<QString> status = all[at].first;
        // The unchecked cast relies on the row holding nothing but filter chips before its
        // stretch.
        auto* chip = static_cast<TabroFilterChip*>(row->itemAt(int(at))->widget());
        // An empty filter equals the empty status of the first entry, so the all chip is selected
        // then.
        chip->setParams({.label = all[at].second,
                         .selected = filter == status,
                         .onChanged = [choose, status](bool) { choose(status); },
                         .key = chips.keyPrefix + status.value_or(chips.allKey)});
    }
}

} // namespace integrations
