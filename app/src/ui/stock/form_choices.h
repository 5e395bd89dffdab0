#pragma once
// Choices inside form dialogs whose controls keep no value of their own: a choice list drawn
// again on every choice, and a drop-down that shows each pick it hands on.

#include "ui/menu/menu_rows.h"
#include "widgets/controls.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class RedrawnChoice : public QWidget {
    Q_OBJECT
public:
    RedrawnChoice(std::function<ChoiceList::Params()> make, QString key, QWidget* parent = nullptr);
    void redraw();

private:
    std::function<ChoiceList::Params()> _make;
    QPointer<ChoiceList> _shown;
};

// The select under the key; after each pick it shows the picked value. Given, words sets the
// options' and label's texts again when the language changes (the value stays).
TabroSelect* followingSelect(TabroSelectParams params, const QString& key,
                             std::function<void(TabroSelectParams&)> words = {});
