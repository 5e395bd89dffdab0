#pragma once
// The page of a list with the chosen item's card beside it (wide) or in its place (narrow): the
// list's scroll area, the frame with the placeholder that asks to pick an item, and the refresh
// key that stands for pull-to-refresh on a desktop.

#include "theme/tabro_icon.h"
#include "ui/common/bound_texts.h"

#include <QMargins>
#include <QPointer>
#include <QString>

#include <functional>

class CardPlaceholder;
class QAction;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class QWidget;
class TabroMasterDetail;

// F5 runs refresh while the focus is within the screen, so two pages side by side each keep
// their own.
QAction* addRefreshKey(QWidget* screen, std::function<void()> refresh);

// The list's scroll area over content: no frame, the page behind it shows through.
QScrollArea* listScroll(QWidget* content, const QString& key);

// The list's column: the muted intro, the page's own controls that head() adds to the column
// (a search, the button that makes a new item), a divider, and the list's scroll area, whose
// widgets add() puts above its closing stretch.
struct ListCardColumn {
    QWidget* master = nullptr;
    QLabel* intro = nullptr;
    QScrollArea* list = nullptr;
    QWidget* listBody = nullptr;
    QVBoxLayout* listBox = nullptr;
    void add(QWidget* widget, Qt::Alignment alignment = {}) const;
};
ListCardColumn makeListCardColumn(QWidget* screen, const QString& listKey,
                                  const std::function<void(QWidget* master, QVBoxLayout* column)>& head);
// A centred muted line of the list (no items, none found).
QLabel* mutedListLine(const QString& key, QWidget* parent);

struct ListCardPageParams {
    // The list's column; the frame holds it.
    QWidget* master = nullptr;
    TabroIcon pickIcon;
    // The placeholder's texts, which follow the language.
    TextOf pickTitle;
    TextOf pickText;
    int masterWidth = 320;
    // Round the two panes, for a page that lays them out to its edges.
    QMargins insets{};
    // The back button of a narrow card: the screen clears its choice.
    std::function<void()> onClose;
};
struct ListCardPage {
    TabroMasterDetail* frame = nullptr;
    // Owned by the frame.
    CardPlaceholder* placeholder = nullptr;
};
// The frame of the list and its card, its back button labelled in the screen's language.
ListCardPage makeListCardPage(QWidget* screen, ListCardPageParams params);

// The caption over a narrow card: the page's title, if it has one, then the list's name.
QString cardCaption(const QWidget* screen, const QString& listName);
// The card in the frame under that caption, which follows the language and the page's title as
// the card stays.
void setCaptionedDetail(TabroMasterDetail* frame, QWidget* screen, QWidget* card, TextOf listName);

// Takes the shown card out of the frame; it is deleted once the event that replaced it is done.
void dropShownCard(TabroMasterDetail* frame, QWidget* card);
template <typename Card> void dropCard(TabroMasterDetail* frame, QPointer<Card>& card) {
    if (!card)
        return;
    dropShownCard(frame, card.data());
    card = nullptr;
}
