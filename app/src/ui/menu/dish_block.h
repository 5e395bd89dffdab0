#pragma once
// What the dish card's self-loading blocks share: a thin bar until the first load succeeded,
// which also takes the failures of the block's guarded calls meanwhile, shows them with a retry
// and repeats the failed load from there; then the block's content, drawn again on each change.
// The content binds its texts as it is made (texts()) and its colours to the theme's inks, so a
// new language or theme words and colours it in place.

#include "ui/app_screen.h"
#include "ui/common/bound_texts.h"
#include "ui/common/theme_inks.h"

#include <QString>

#include <functional>

class PageLoading;
class QColor;
class QLabel;

class DishBlock : public AppScreen {
    Q_OBJECT
public:
    // loadingView: what shows until the first load (a thin bar when none).
    DishBlock(BusinessController& controller, const QString& key, QWidget* parent = nullptr,
              QWidget* loadingView = nullptr);

protected:
    // Replaces the loading view or the previous content.
    void showContent(QWidget* content);
    bool loaded() const { return _loaded; }
    // The block's content made again from its state.
    virtual QWidget* build() = 0;
    void rebuild() { showContent(build()); }
    // The block's one set of bound texts, which the content's parts bind to as they are made.
    BoundTexts& texts() { return boundTexts(this); }

private:
    PageLoading* _loading;
    QWidget* _content = nullptr;
    bool _loaded = false;
};

namespace dish_block {
QWidget* column(QWidget* parent = nullptr, int spacing = 6);
QWidget* row(QWidget* parent = nullptr, int spacing = 8);
QLabel* label(QWidget* parent, const QString& text, double size, int weight, const QColor& color,
              const QString& name = {});
// A label whose text comes from the catalogue, worded again by the set on a change of language.
QLabel* label(BoundTexts& texts, QWidget* parent, TextOf text, double size, int weight, const QColor& color,
              const QString& name = {});
// The same in an ink of the theme in force, which colours the label again on every change of theme.
QLabel* label(QWidget* parent, const QString& text, double size, int weight, ThemeInk ink, const QString& name = {});
QLabel* label(BoundTexts& texts, QWidget* parent, TextOf text, double size, int weight, ThemeInk ink,
              const QString& name = {});
// An editing block's last row: its add button at the left and, while there is something to
// save, its save button at the right (without an action while saving).
struct BlockActions {
    TextOf addText;
    QString addKey;
    std::function<void()> onAdd;
    bool dirty = false;
    bool saving = false;
    TextOf saveText;
    QString saveKey;
    std::function<void()> onSave;
};
QWidget* actionsRow(BoundTexts& texts, QWidget* parent, const BlockActions& actions);
// Drops what the holder's layout holds (later: a click may come from it) and puts content in.
void replaceContent(QWidget* holder, QWidget* content);
} // namespace dish_block
