#pragma once
// A frame that keeps a page's content at most a given width, aligned to the top start.

#include <QWidget>

class PageWidth : public QWidget {
    Q_OBJECT
public:
    PageWidth(QWidget* content, int maxWidth, QWidget* parent = nullptr);
};
