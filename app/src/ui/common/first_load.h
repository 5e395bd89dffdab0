#pragma once
// The column of a tab that lists what its load brings: the page loading frame until the first
// answer (it takes the load's failure with its retry), a muted line for an empty answer and the
// rows, both hidden until drawn, above a closing stretch.

#include <QPointer>
#include <QString>

class PageLoading;
class QLabel;
class QVBoxLayout;
class QWidget;

struct FirstLoadParts {
    PageLoading* loading = nullptr;
    QLabel* none = nullptr;
};
FirstLoadParts addFirstLoadParts(QWidget* page, QVBoxLayout* column, QWidget* rows, const QString& loadingKey,
                                 const QString& noneKey);

// The first answer came: the loading frame goes for good.
void dropFirstLoading(QPointer<QWidget>& loading);
