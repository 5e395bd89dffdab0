#pragma once
// The two halves of a list with its detail that the pages of cases and chats share: the list's
// card and the detail's host with its loading frame.

#include <QString>

class PageLoading;
class QLabel;
class QLayout;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;
class TabroCard;
class TabroLabelStyles;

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
