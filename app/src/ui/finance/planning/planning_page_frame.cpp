/*
 * Draws a planning page in two parts under one column: a bar at index 0 and, below it, content
 * that is either a loading card or a scrolled body. The owner calls draw() whenever its state
 * changes, and the callbacks in _params read that state while they run, so the state must be set
 * before the call. Old widgets go through dropLater before their replacements take their place.
 */
#include "ui/finance/planning/planning_page_frame.h"

#include "ui/common/detail_sheet.h"
#include "ui/common/form_helpers.h"
#include "ui/common/page.h"
#include "ui/common/page_loading.h"
#include "ui/finance/finance_common.h"

#include <QLabel>

#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

QLabel* wordedLabel(QWidget* owner, TextOf text, double pixelSize, int weight, ThemeInk ink, const QString& key) {
    return boundTexts(owner).text(themedLabel(QString(), pixelSize, weight, std::move(ink), key), std::move(text));
}

QWidget* wordedSectionTitle(QWidget* owner, TextOf text) {
    QWidget* title = sectionTitle(QString());
    boundTexts(owner).text(title->findChild<QLabel*>(), std::move(text));
    return title;
}

PlanningPageFrame::PlanningPageFrame(QWidget* page, Params params)
    : _page(page), _params(std::move(params)), _root(new QVBoxLayout(page)) {
    _root->setContentsMargins(pagePadding(page));
    _root->setSpacing(12);
}

void PlanningPageFrame::_drawBar(const QStringList& barKey) {
    if (_params.keptChoices) {
        const QString key = barKey.join(u'|');
        // The bar is kept only while its select is still alive and the joined key is unchanged;
        // otherwise it is built again below.
        if (_barHolder && _select && _drawnBar == key) {
            _select->setParams(_params.keptChoices());
            return;
        }
        _drawnBar = key;
    }
    dropLater(_barHolder);
    _barHolder = _params.bar();
    _root->insertWidget(0, _barHolder);
}

void PlanningPageFrame::draw(bool answered, const QStringList& barKey) {
    _root->setContentsMargins(pagePadding(_page));
    _drawBar(barKey);
    // The body is the scroll area itself once an answer is in.
    int scrolled = 0;
    // Read before the old content is dropped. A loading card is not a scroll area, so the first
    // body starts at 0.
    if (auto* before = qobject_cast<QScrollArea*>(_content); before && _params.keepScroll)
        scrolled = before->verticalScrollBar()->value();
    dropLater(_content);
    if (!answered) {
        _content = new PageLoading(_page);
        _content->setObjectName(_params.loadingKey);
        _root->addWidget(_content, 1);
        return;
    }
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(12);
    _params.body(column);
    column->addStretch(1);
    QScrollArea* scroll = detailScroll(body, _params.listKey);
    _content = scroll;
    _root->addWidget(_content, 1);
    // The new scroll bar has no range until the layout has run, and a value set now would be cut
    // to 0.
    if (scrolled > 0)
        QTimer::singleShot(0, scroll,
                           [scroll, scrolled] { scroll->verticalScrollBar()->setValue(scrolled); });
}
