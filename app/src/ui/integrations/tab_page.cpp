#include "ui/integrations/tab_page.h"

#include "ui/common/page.h"

#include <QBoxLayout>
#include <QKeySequence>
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
    bar->setRange(0, 0);
    bar->setTextVisible(false);
    bar->setFixedHeight(3);
    return bar;
}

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
    shortcut->setContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(shortcut, &QShortcut::activated, tab, std::move(refresh));
}

} // namespace integrations
