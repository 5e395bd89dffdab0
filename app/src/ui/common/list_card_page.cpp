/*
 * Builds the parts of a page that shows a list and a card, and keeps their texts in step with the
 * language. makeListCardPage joins the list's column and a placeholder in one frame;
 * setCaptionedDetail then puts a card there and renews its caption on a change of language or page
 * scope, and dropShownCard takes the card out again. Columns come either from makeListCardColumn,
 * with its own scroll area, or from the caller, who can wrap the rows with listScroll.
 */
#include "ui/common/list_card_page.h"

#include "i18n/tabro_strings.h"
#include "ui/common/card_parts.h"
#include "ui/common/page.h"
#include "widgets/controls.h"
#include "widgets/kit_control.h"
#include "widgets/master_detail.h"

#include <QAction>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

using namespace Qt::StringLiterals;

QAction* addRefreshKey(QWidget* screen, std::function<void()> refresh) {
    auto* reload = new QAction(screen);
    reload->setShortcut(QKeySequence::Refresh);
    // With the default window-wide context, two such screens in one window would make the key
    // ambiguous, and Qt would trigger neither action.
    reload->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    QObject::connect(reload, &QAction::triggered, screen, std::move(refresh));
    screen->addAction(reload);
    return reload;
}

QScrollArea* listScroll(QWidget* content, const QString& key) {
    // Made without a parent: the caller has to put it in a layout or give it one.
    auto* scroll = new QScrollArea;
    scroll->setObjectName(key);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(content);
    // Both calls have to follow setWidget, which turns the content's background filling on; before
    // it, the second would be undone and the page behind would not show through.
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

ListCardColumn makeListCardColumn(QWidget* screen, const QString& listKey,
                                  const std::function<void(QWidget* master, QVBoxLayout* column)>& head) {
    ListCardColumn made;
    made.master = new QWidget(screen);
    auto* column = new QVBoxLayout(made.master);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    made.intro = new QLabel(made.master);
    made.intro->setWordWrap(true);
    made.intro->setTextFormat(Qt::PlainText);
    column->addWidget(made.intro);
    // Runs at once, between the intro and the divider, so what it appends to the column lands
    // there.
    head(made.master, column);
    column->addWidget(new TabroDivider(Qt::Horizontal, made.master));

    made.list = new QScrollArea(made.master);
    made.list->setObjectName(listKey);
    made.list->setWidgetResizable(true);
    made.list->setFrameShape(QFrame::NoFrame);
    made.listBody = new QWidget;
    made.listBox = new QVBoxLayout(made.listBody);
    made.listBox->setContentsMargins(0, 0, 0, 0);
    made.listBox->setSpacing(0);
    // add counts on this stretch being the last item; anything appended behind it would break the
    // order of the rows.
    made.listBox->addStretch(1);
    // The scroll area takes ownership of listBody here. Qt wants the widget's layout set before
    // this call, or the widget may not show.
    made.list->setWidget(made.listBody);
    column->addWidget(made.list, 1);
    return made;
}

void ListCardColumn::add(QWidget* widget, Qt::Alignment alignment) const {
    // With two rows and the stretch, count is 3 and the new widget goes in at 2: after the rows,
    // before the stretch.
    listBox->insertWidget(listBox->count() - 1, widget, 0, alignment);
}

QLabel* mutedListLine(const QString& key, QWidget* parent) {
    auto* label = new QLabel(parent);
    label->setObjectName(key);
    label->setWordWrap(true);
    // Keeps characters such as < in a text from being read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setContentsMargins(16, 24, 16, 24);
    return label;
}

ListCardPage makeListCardPage(QWidget* screen, ListCardPageParams params) {
    // Made with a text line even without a text, so the bound texts below always have both.
    auto* placeholder = new CardPlaceholder(params.pickIcon, QString(), QString());
    auto* frame =
        new TabroMasterDetail(TabroMasterDetail::Params{.master = params.master,
                                                        .onClose = std::move(params.onClose),
                                                        .backLabel = TabroStrings::of(screen).back(),
                                                        .placeholder = placeholder,
                                                        .masterWidth = params.masterWidth,
                                                        .insets = params.insets});
    // Either text may be left unset and then shows as an empty string. The back label is renewed
    // here too, as the one given to the frame above is fixed in the language of that moment.
    boundTexts(screen).bind(frame, [frame, placeholder, title = std::move(params.pickTitle),
                                    text = std::move(params.pickText)](const Strings& s) {
        placeholder->setTexts(title ? title(s) : QString(), text ? text(s) : QString());
        frame->setBackLabel(s.common().back());
    });
    return {.frame = frame, .placeholder = placeholder};
}

QString cardCaption(const QWidget* screen, const QString& listName) {
    // A page titled Stock with a list named Items gives "Stock · Items"; without a scope or a
    // title it is just "Items".
    if (const PageScope* scope = PageScope::maybeOf(screen); scope && !scope->data().title.isEmpty())
        return scope->data().title + u" · "_s + listName;
    return listName;
}

void setCaptionedDetail(TabroMasterDetail* frame, QWidget* screen, QWidget* card, TextOf listName) {
    frame->setDetail(card, cardCaption(screen, listName(Strings::of(screen))));
    // Goes with the card; a card replaced but not yet deleted no longer speaks for the frame.
    auto* follower = new QObject(card);
    // Takes listName over by move, so this has to stay below the setDetail call that still uses
    // it. The lambda is copied into both the binding and the connection.
    const auto recaption = [frame, screen, card, listName = std::move(listName)] {
        if (frame->detail() == card)
            frame->setDetailCaption(cardCaption(screen, listName(Strings::of(screen))));
    };
    boundTexts(screen).bind(follower, [recaption](const Strings&) { recaption(); });
    // The shell names its section anew after the page took the change of language.
    if (PageScope* scope = PageScope::maybeOf(screen))
        QObject::connect(scope, &PageScope::changed, follower, recaption);
}

void dropShownCard(TabroMasterDetail* frame, QWidget* card) {
    // The frame lets go of the card before the card is set for deletion. Deletion waits because
    // the event being handled may come from a button inside that card.
    frame->setDetail(nullptr);
    tabroDropLater(card);
}
