#pragma once
// The frame of a tab whose content scrolls as one page: the column inside a frameless scroll
// area that fills the tab, and the loading view that gives way to the first answer.

#include <QMargins>
#include <QPointer>
#include <QString>

class PageLoading;
class QVBoxLayout;
class QWidget;

// The tab's column, in a scroll area with that object name filling the tab.
QVBoxLayout* scrollingColumn(QWidget* tab, const QString& key, const QMargins& margins, int spacing);
// The loading view leaves once the data it waited for is shown.
void endLoading(QPointer<PageLoading>& loading);
