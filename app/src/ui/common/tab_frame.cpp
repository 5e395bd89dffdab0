/*
 * Builds the nested layouts of a scrolling tab and takes its loading view away.
 */
#include "ui/common/tab_frame.h"

#include "ui/common/page_loading.h"
#include "widgets/kit_control.h"

#include <QScrollArea>
#include <QVBoxLayout>

QVBoxLayout* scrollingColumn(QWidget* tab, const QString& key, const QMargins& margins, int spacing) {
    // The tab must have no layout yet, as a widget holds only one.
    auto* root = new QVBoxLayout(tab);
    root->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(tab);
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(margins);
    column->setSpacing(spacing);
    scroll->setWidget(body);
    root->addWidget(scroll, 1);
    return column;
}

void endLoading(QPointer<PageLoading>& loading) {
    // The pointer is cleared below, so a second call, or one after the view was destroyed, does
    // nothing.
    if (loading) {
        tabroDropLater(loading);
        loading = nullptr;
    }
}
