#pragma once
// The two halves of a list with its detail that the pages of cases and chats share: the list's
// card and the detail's host with its loading frame, and the page that holds them.

#include "theme/tabro_icon.h"
#include "widgets/kit_control.h"

#include <QPointer>
#include <QString>

#include <functional>

class CardPlaceholder;
class PageLoading;
class QLabel;
class QLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TabroCard;
class TabroLabelStyles;
class TabroMasterDetail;

// A card with the head above a divider and, below, a stack of the page loading frame (0), the
// muted empty text (1) and the rows in their scroll area (2). Named key + "Pane", "Empty",
// "Scroll".
struct MasterListPane {
    TabroCard* card = nullptr;
    QStackedWidget* stack = nullptr;
    PageLoading* loading = nullptr;
    QLabel* empty = nullptr;
    QScrollArea* scroll = nullptr;
};
MasterListPane makeMasterListPane(QLayout* head, QWidget* rows, TabroLabelStyles& styles, const QString& key);

// The detail's place: a loading card (0) while the record is read, then the frame (1) whose
// column takes the record's card.
struct DetailHost {
    QStackedWidget* host = nullptr;
    TabroCard* frame = nullptr;
    QVBoxLayout* column = nullptr;
};
DetailHost makeDetailHost(const QString& hostKey, const QString& loadingKey);

// The list pane and the detail's host in a master-detail frame, 360 px for the list, with the
// placeholder that asks to pick an item. The host is deleted with the page even while it is out
// of the frame (no item open).
class MasterListPage {
public:
    struct Params {
        // Over the list's divider.
        QLayout* head = nullptr;
        QWidget* rows = nullptr;
        // The pane's names (see makeMasterListPane), key + "Placeholder" and key + "Layout".
        QString key;
        // The host's names: itemKey + "Host", its loading card itemKey + "Loading".
        QString itemKey;
        TabroIcon pickIcon;
        QString pickTitle;
        QString pickText;
        // Over a narrow detail.
        QString caption;
        // The narrow detail's back button.
        std::function<void()> onClose;
    };
    MasterListPage() = default;
    ~MasterListPage();
    MasterListPage(const MasterListPage&) = delete;
    MasterListPage& operator=(const MasterListPage&) = delete;

    // The frame is made the screen's child.
    void build(QWidget* screen, TabroLabelStyles& styles, Params params);
    void retranslate(const QWidget* screen, const QString& caption, const QString& pickTitle,
                     const QString& pickText);

    // The list pane shows its loading frame, the empty text or the rows.
    void showLoading();
    void showEmpty(const QString& text);
    void showRows();
    // The frame holds the host (under caption) while an item is open, else nothing.
    void holdDetail(bool open, const QString& caption);
    // The host shows its loading card, or its frame with the card in it; putCard puts a fresh
    // card there first.
    void showCardLoading();
    void showCard();
    void putCard(QWidget* card);

    MasterListPane pane;
    DetailHost detail;
    QPointer<CardPlaceholder> placeholder;
    TabroMasterDetail* frame = nullptr;
};

// Drops the card held in a detail's frame, as tabroDropLater does.
template <typename Card> void dropHeldCard(QPointer<Card>& card) {
    if (!card)
        return;
    tabroDropLater(card.data());
    card = nullptr;
}
