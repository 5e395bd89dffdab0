/*
 * Builds the two halves of a list page and switches what each shows. MasterListPage::build makes
 * the list pane, the detail host and the frame around them, and has to run before the other
 * methods, which use those pointers unchecked. The pane's stack turns between loading, empty text
 * and rows, and the host's stack between its loading card and the record's card. holdDetail
 * decides separately whether the host is in the frame at all.
 */
#include "ui/common/master_list_parts.h"

#include "i18n/tabro_strings.h"
#include "ui/common/card_parts.h"
#include "ui/common/page_loading.h"
#include "widgets/components.h"
#include "widgets/kit_control.h"
#include "widgets/master_detail.h"
#include "widgets/screen_parts.h"

#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

MasterListPane makeMasterListPane(QLayout* head, QWidget* rows, TabroLabelStyles& styles, const QString& key) {
    MasterListPane made;
    auto* paneBody = new QWidget;
    auto* pane = new QVBoxLayout(paneBody);
    pane->setContentsMargins(0, 0, 0, 0);
    pane->setSpacing(0);
    pane->addLayout(head);
    pane->addWidget(new TabroDivider(Qt::Horizontal, paneBody));
    made.card = new TabroCard({.child = paneBody, .padding = QMargins()});
    made.card->setObjectName(key + u"Pane"_s);
    made.stack = new QStackedWidget(paneBody);
    made.loading = new PageLoading(made.card);
    // The first widget added to a QStackedWidget becomes the current one, so a new pane starts out
    // loading.
    made.stack->addWidget(made.loading);
    made.empty = styles.make(nullptr, 14, QFont::Normal, TabroLabelStyles::Tone::muted, key + u"Empty"_s);
    made.empty->setAlignment(Qt::AlignCenter);
    made.empty->setWordWrap(true);
    made.stack->addWidget(made.empty);
    made.scroll = new QScrollArea;
    made.scroll->setObjectName(key + u"Scroll"_s);
    made.scroll->setWidgetResizable(true);
    made.scroll->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget;
    auto* innerColumn = new QVBoxLayout(inner);
    innerColumn->setContentsMargins(4, 4, 4, 8);
    innerColumn->addWidget(rows);
    // Takes up the spare height, so a short list stays at the top instead of being spread over the
    // view.
    innerColumn->addStretch(1);
    made.scroll->setWidget(inner);
    made.scroll->viewport()->setAutoFillBackground(false);
    // Has to come after setWidget, which turns the background fill of its widget on; set earlier,
    // it would be undone and the card's surface would be covered.
    inner->setAutoFillBackground(false);
    made.stack->addWidget(made.scroll);
    pane->addWidget(made.stack, 1);
    return made;
}

DetailHost makeDetailHost(const QString& hostKey, const QString& loadingKey) {
    DetailHost made;
    made.host = new QStackedWidget;
    made.host->setObjectName(hostKey);
    auto* loadingCard = new TabroCard({.child = new PageLoading(made.host)});
    loadingCard->setObjectName(loadingKey);
    // Added first to hold index 0, which showCardLoading relies on.
    made.host->addWidget(loadingCard);
    auto* box = new QWidget;
    made.column = new QVBoxLayout(box);
    made.column->setContentsMargins(0, 0, 0, 0);
    made.frame = new TabroCard({.child = box, .padding = QMargins()});
    made.host->addWidget(made.frame);
    return made;
}

// While the host is out of the frame it has no parent, so nothing else would delete it; with a
// parent, Qt deletes it along with that parent. The pointer is read here, so this must run while
// the host still exists, as it does for a member of the screen, which is destroyed before the
// screen's child widgets.
MasterListPage::~MasterListPage() {
    if (detail.host && !detail.host->parentWidget())
        delete detail.host;
}

void MasterListPage::build(QWidget* screen, TabroLabelStyles& styles, Params params) {
    pane = makeMasterListPane(params.head, params.rows, styles, params.key);
    detail = makeDetailHost(params.itemKey + u"Host"_s, params.itemKey + u"Loading"_s);
    placeholder = new CardPlaceholder(params.pickIcon, params.pickTitle, params.pickText);
    placeholder->setObjectName(params.key + u"Placeholder"_s);
    frame = new TabroMasterDetail({.master = pane.card,
                                   .onClose = std::move(params.onClose),
                                   .backLabel = TabroStrings::of(screen).back(),
                                   .placeholder = placeholder,
                                   .detailCaption = params.caption,
                                   .masterWidth = 360},
                                  screen);
    frame->setObjectName(params.key + u"Layout"_s);
}

void MasterListPage::retranslate(const QWidget* screen, const QString& caption, const QString& pickTitle,
                                 const QString& pickText) {
    frame->setBackLabel(TabroStrings::of(screen).back());
    frame->setDetailCaption(caption);
    // A QPointer, so it reads null once the placeholder has been deleted.
    if (placeholder)
        placeholder->setTexts(pickTitle, pickText);
}

void MasterListPage::showLoading() {
    pane.stack->setCurrentWidget(pane.loading);
}

void MasterListPage::showEmpty(const QString& text) {
    pane.empty->setText(text);
    pane.stack->setCurrentWidget(pane.empty);
}

void MasterListPage::showRows() {
    pane.stack->setCurrentWidget(pane.scroll);
}

// Touches the frame only when something changes, so repeated calls are harmless to the open
// detail. If the host is already in, caption is ignored; retranslate is the way to change it.
void MasterListPage::holdDetail(bool open, const QString& caption) {
    if (!open) {
        if (frame->detail())
            frame->setDetail(nullptr);
    } else if (frame->detail() != detail.host) {
        frame->setDetail(detail.host, caption);
    }
}

void MasterListPage::showCardLoading() {
    detail.host->setCurrentIndex(0);
}

void MasterListPage::showCard() {
    detail.host->setCurrentWidget(detail.frame);
}

// The column is not emptied first: a card put earlier must already have been dropped, as
// dropHeldCard does, or both would stand in it.
void MasterListPage::putCard(QWidget* card) {
    detail.column->addWidget(card);
    showCard();
}
