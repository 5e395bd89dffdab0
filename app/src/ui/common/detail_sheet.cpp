/*
 * Holds one bottom sheet for a detail and swaps its content in place, beside a few helpers for
 * laying the detail out. The guarded body pointer is the only record of an open sheet: it turns
 * null once the body is destroyed, and open then works again. Call open before fill, which
 * otherwise deletes its content.
 */
#include "ui/common/detail_sheet.h"

#include "theme/tabro_theme.h"
#include "ui/app_screen.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "widgets/overlay.h"
#include "widgets/controls.h"

#include <QFrame>
#include <QPalette>
#include <QScrollArea>
#include <QVBoxLayout>

DetailSheet::DetailSheet(QString key) : _key(std::move(key)) {}

DetailSheet::~DetailSheet() {
    if (_body)
        if (TabroRoute* route = TabroRoute::of(_body))
            route->dismiss();
}

void DetailSheet::open(QWidget* context) {
    if (_body)
        return;
    // The builder captures a copy of the key, not this object.
    const QString key = _key;
    TabroRoute* route = TabroRoute::open(
        context, {.kind = TabroRoute::Kind::bottomSheet, .maxHeightShare = 0.85, .dragHandle = true},
        [key](TabroRoute*) -> QWidget* {
            auto* body = new QWidget;
            body->setObjectName(key);
            auto* column = new QVBoxLayout(body);
            column->setContentsMargins(16, 8, 16, 16);
            return body;
        });
    _body = route->body();
}

void DetailSheet::fill(QWidget* content) {
    if (!_body) {
        delete content;
        return;
    }
    QLayout* column = _body->layout();
    // Emptied before the null check, so null content leaves the sheet open but blank.
    tabroEmptyLayout(column);
    if (content)
        column->addWidget(content);
}

bool wideFrom(const QWidget* page, WidthClass from) {
    const PageScope* scope = PageScope::maybeOf(page);
    // A scope that is not wide gives false whatever the page's width.
    return (!scope || scope->data().wide) && AppScreen::widthClassFor(page) >= from;
}

QWidget* detailDivider() {
    return new TabroDivider;
}

QScrollArea* detailScroll(QWidget* body, const QString& key) {
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(body);
    return scroll;
}
