#include "ui/common/page_width.h"

#include <QBoxLayout>

PageWidth::PageWidth(QWidget* content, int maxWidth, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    // No alignment to the left: one holds the content at its hint's width. It fills up to the
    // limit and the stretch after it takes the rest.
    row->addWidget(content, 1, Qt::AlignTop);
    row->addStretch(0);
}

#include "moc_page_width.cpp"
