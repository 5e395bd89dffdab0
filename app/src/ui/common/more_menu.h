#pragma once
// The finance pages' menu of further actions: a bordered face with the label and an arrow;
// the chosen item's value goes to the callback.

#include "async/screen_calls.h"
#include "theme/tabro_pressable.h"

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

class MoreMenu : public TabroPressable {
    Q_OBJECT
public:
    explicit MoreMenu(MoreMenuParams params, QWidget* parent = nullptr);
    // New words (a change of language): the menu stays, with the focus it has.
    void setParams(MoreMenuParams params);
    const MoreMenuParams& params() const { return _params; }
    QSize sizeHint() const override;

protected:
    void paintSurface(QPainter& p) override;

private:
    void open();
    MoreMenuParams _params;
    TabroScreenCalls _calls;
};
