#pragma once
// The finance pages' menu of further actions: a bordered face with the label and an arrow;
// the chosen item's value goes to the callback.

#include "widgets/kit_widget.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <utility>
#include <vector>

class QLabel;

struct MoreMenuParams {
    QString label;
    std::vector<std::pair<QVariant, QString>> items;
    std::function<void(const QVariant&)> onSelected{};
};

class MoreMenu : public TabroTapArea {
    Q_OBJECT
public:
    explicit MoreMenu(MoreMenuParams params, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void open();
    MoreMenuParams _params;
};
