#include "ui/common/list_card_page.h"

#include "i18n/tabro_strings.h"
#include "ui/common/card_parts.h"
#include "ui/common/page.h"
#include "widgets/kit_control.h"
#include "widgets/master_detail.h"

#include <QAction>
#include <QScrollArea>
#include <QWidget>

using namespace Qt::StringLiterals;

QAction* addRefreshKey(QWidget* screen, std::function<void()> refresh) {
    auto* reload = new QAction(screen);
    reload->setShortcut(QKeySequence::Refresh);
    reload->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(reload, &QAction::triggered, screen, std::move(refresh));
    screen->addAction(reload);
    return reload;
}

QScrollArea* listScroll(QWidget* content, const QString& key) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

ListCardPage makeListCardPage(QWidget* screen, ListCardPageParams params) {
    auto* placeholder = new CardPlaceholder(params.pickIcon, params.pickTitle, params.pickText);
    auto* frame =
        new TabroMasterDetail(TabroMasterDetail::Params{.master = params.master,
                                                        .onClose = std::move(params.onClose),
                                                        .backLabel = TabroStrings::of(screen).back(),
                                                        .placeholder = placeholder,
                                                        .masterWidth = params.masterWidth,
                                                        .insets = params.insets});
    return {.frame = frame, .placeholder = placeholder};
}

QString cardCaption(const QWidget* screen, const QString& listName) {
    if (const PageScope* scope = PageScope::maybeOf(screen); scope && !scope->data().title.isEmpty())
        return scope->data().title + u" · "_s + listName;
    return listName;
}

void dropShownCard(TabroMasterDetail* frame, QWidget* card) {
    frame->setDetail(nullptr);
    tabroDropLater(card);
}
