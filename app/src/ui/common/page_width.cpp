#include "ui/common/page_width.h"

#include <QBoxLayout>

PageWidth::PageWidth(QWidget* content, int maxWidth, QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    content->setMaximumWidth(maxWidth);
    row->addWidget(content, 1, Qt::AlignTop | Qt::AlignLeft);
    row->addStretch(0);
}

#include "moc_page_width.cpp"
