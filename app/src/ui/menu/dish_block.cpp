#include "ui/menu/dish_block.h"

#include "ui/common/page_loading.h"
#include "ui/menu/menu_card_parts.h"
#include "widgets/components.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QVBoxLayout>

DishBlock::DishBlock(BusinessController& controller, const QString& key, QWidget* parent, QWidget* loadingView)
    : AppScreen(controller, parent) {
    setObjectName(key);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (!loadingView) {
        auto* bar = new QProgressBar;
        bar->setObjectName(QStringLiteral("blockLoading"));
        bar->setRange(0, 0);
        bar->setTextVisible(false);
        bar->setFixedHeight(3);
        loadingView = bar;
    }
    _loading = new PageLoading(this, loadingView, this);
    layout->addWidget(_loading);
}

void DishBlock::showContent(QWidget* content) {
    if (!_loaded) {
        _loaded = true;
        // Hidden, it takes no more failures: later ones show as messages.
        _loading->hide();
    }
    // The first keystroke in a clean block draws it again (its save button appears): the typing
    // goes on in the new field of the same name, with the caret where it was.
    QString focused;
    int caret = -1;
    if (QWidget* focus = QApplication::focusWidget(); focus && _content && _content->isAncestorOf(focus)) {
        focused = focus->objectName();
        if (auto* edit = qobject_cast<QLineEdit*>(focus))
            caret = edit->cursorPosition();
    }
    if (_content)
        tabroDropLater(_content);
    _content = content;
    if (_content) {
        layout()->addWidget(_content);
        _content->show();
        if (QWidget* again = focused.isEmpty() ? nullptr : _content->findChild<QWidget*>(focused)) {
            again->setFocus(Qt::OtherFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(again); edit && caret >= 0)
                edit->setCursorPosition(caret);
        }
    }
}

namespace dish_block {

QWidget* column(QWidget* parent, int spacing) {
    auto* w = new QWidget(parent);
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return w;
}

QWidget* row(QWidget* parent, int spacing) {
    auto* w = new QWidget(parent);
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return w;
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
              const QString& name) {
    QLabel* l = tabroMakeLabel(parent, text);
    tabroStyleLabel(l, size, weight, color);
    if (!name.isEmpty())
        l->setObjectName(name);
    return l;
}

QLabel* label(BoundTexts& texts, QWidget* parent, TextOf text, double size, int weight, const QColor& color,
              const QString& name) {
    return texts.text(label(parent, QString(), size, weight, color, name), std::move(text));
}

QLabel* label(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink, const QString& name) {
    QLabel* l = tabroMakeLabel(parent, text);
    if (!name.isEmpty())
        l->setObjectName(name);
    return followTheme(l, size, weight, std::move(ink));
}

QLabel* label(BoundTexts& texts, QWidget* parent, TextOf text, double size, int weight, ThemeInk ink,
              const QString& name) {
    return texts.text(label(parent, QString(), size, weight, std::move(ink), name), std::move(text));
}

QWidget* actionsRow(BoundTexts& texts, QWidget* parent, const BlockActions& a) {
    auto* actions = row(parent, 8);
    auto* layout = static_cast<QHBoxLayout*>(actions->layout());
    layout->addWidget(texts.text(new TabroButton({.action = a.onAdd,
                                                  .glyph = TabroIcon::named(u"add"),
                                                  .kind = TabroButtonKind::secondary,
                                                  .compact = true,
                                                  .key = a.addKey}),
                                 a.addText));
    layout->addStretch(1);
    if (a.dirty)
        layout->addWidget(texts.text(
            new TabroButton(
                {.action = a.saving ? std::function<void()>() : a.onSave, .compact = true, .key = a.saveKey}),
            a.saveText));
    return actions;
}

void replaceContent(QWidget* holder, QWidget* content) {
    QLayout* layout = holder->layout();
    tabroEmptyLayout(layout);
    if (content) {
        layout->addWidget(content);
        content->show();
    }
}

} // namespace dish_block

#include "moc_dish_block.cpp"
