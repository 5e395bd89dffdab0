/*
 * Builds the stacked parts of a loading list tab under one parent and later drops the loading part
 * through a pointer it empties.
 */
#include "ui/common/first_load.h"

#include "ui/common/page_loading.h"
#include "widgets/kit_control.h"

#include <QLabel>
#include <QVBoxLayout>

FirstLoadParts addFirstLoadParts(QWidget* page, QVBoxLayout* column, QWidget* rows, const QString& loadingKey,
                                 const QString& noneKey) {
    // The column must already be installed on a widget, since the loading frame and the label take
    // that widget as parent.
    QWidget* body = column->parentWidget();
    FirstLoadParts made;
    made.loading = new PageLoading(page, nullptr, body);
    made.loading->setObjectName(loadingKey);
    column->addWidget(made.loading);
    made.none = tabroMakeLabel(body, QString());
    made.none->setObjectName(noneKey);
    made.none->hide();
    column->addWidget(made.none);
    rows->hide();
    column->addWidget(rows);
    column->addStretch(1);
    return made;
}

void dropFirstLoading(QPointer<QWidget>& loading) {
    // Later answers find the pointer empty and change nothing.
    if (!loading)
        return;
    tabroDropLater(loading);
    loading = nullptr;
}
