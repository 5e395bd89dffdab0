#pragma once
// A list screen with a detail card: side by side on wide windows; on narrow ones the list
// fills the screen and a chosen item replaces it by the detail with a back button. The screen
// owns the selection and hands in the detail (or none) and a callback that clears the choice.

#include "widgets/kit_widget.h"

#include <QFont>
#include <QMargins>
#include <QPointer>

#include <functional>
#include <optional>

class QPainter;

class QLabel;
class TabroRoundButton;
struct TabroRowState;

// The bar that marks a chosen row: 4 px in the action colour over the left edge of its target,
// 6 px from top and bottom. It follows the target's size.
class TabroSelectedMark : public TabroControl {
    Q_OBJECT
public:
    // Puts a mark over the target when selected; answers it, or nullptr when not selected.
    static TabroSelectedMark* attach(QWidget* target, bool selected);
    // The mark's bar beside a row of the given height, for lists that paint their rows.
    static void paintBeside(QPainter& painter, const QRectF& row, const TabroTheme& theme);

protected:
    explicit TabroSelectedMark(QWidget* target);
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
};

class TabroMasterDetail : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QWidget* master = nullptr;
        QWidget* detail = nullptr;
        std::function<void()> onClose;
        QString backLabel;
        // Ours from here on: a narrow frame or a shown detail takes it out of the tree, and
        // then only we delete it.
        QWidget* placeholder = nullptr;
        QString detailCaption;
        int masterWidth = 320;
        int breakpoint = 1000;
        int gap = 16;
        QMargins insets;
    };
    explicit TabroMasterDetail(Params params, QWidget* parent = nullptr);
    ~TabroMasterDetail() override;

    // The screen's new choice: the detail of the chosen item, or nullptr; the old detail is
    // the caller's to keep or delete (it is taken out of the layout).
    void setDetail(QWidget* detail, const QString& detailCaption = {});
    QWidget* detail() const { return _params.detail; }
    // The list's width beside the detail (a page that sizes its list by its own width).
    void setMasterWidth(int width);
    // The texts again, after a change of language.
    void setBackLabel(const QString& label);
    void setDetailCaption(const QString& caption);

    // True when the width is at least 1000 logical pixels times the text scale.
    static bool sideBySide(const QWidget* context, double width, int breakpoint = 1000);
    bool isSideBySide() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void restyle() override;

private:
    void relayout(bool animate);
    bool interceptBack();
    Params _params;
    // The placeholder while it lives, whoever deletes it.
    QPointer<QWidget> _placeholder;
    QWidget* _listPane;
    QWidget* _detailPane;
    QWidget* _page;
    QWidget* _backRow;
    TabroRoundButton* _back;
    QLabel* _caption;
    int _mode = -1;
};

class TabroMasterSection : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString note;
        QWidget* trailing = nullptr;
        std::function<void()> onTap;
        bool selected = false;
    };
    explicit TabroMasterSection(Params params, QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params _params;
};

// The standard row painted lists draw in one: the master row's title over its subtitle, a
// trailing amount over a chip in a tone at the right, the selected mark and the hover and focus
// tint; a tint in a tone fills a row that asks for attention.
struct TabroStandardRow {
    QString title;
    QString subtitle{};
    QString chip{}; // empty: none
    TabroStatus chipTone = TabroStatus::neutral;
    QString amount{}; // empty: none
    std::optional<TabroStatus> amountTone{}; // none: the text colour
    int amountSize = 14;       // the amount's pixel size, in weight 600
    bool amountStruck = false; // a cancelled amount, struck through
    bool selected = false;
    std::optional<TabroStatus> tint{};
    // The trailing column's width where a list lines its amounts up (or measured them once);
    // none: as wide as the amount or the chip.
    std::optional<int> trailing{};

    // What the height depends on besides the width, for measureKey.
    QString measureKey() const;
    int height(int width) const;
    void paint(QPainter& painter, const QRect& box, const TabroTheme& theme, const TabroRowState& state) const;
    QString spoken() const;

private:
    QFont amountFont() const;
    int trailingWidth() const;
};

class TabroMasterRow : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString subtitle;
        QWidget* trailing = nullptr;
        bool selected = false;
        std::function<void()> onTap;
    };
    explicit TabroMasterRow(Params params, QWidget* parent = nullptr);
    // The texts again (a new language): the row keeps its place, selection and tap.
    void setTexts(const QString& title, const QString& subtitle);
    // The row's look without the widget, for lists that paint many rows in one: its height at a
    // width with that much room kept for the trailing part, and its texts on their background.
    static int rowHeight(int width, const QString& title, const QString& subtitle, int trailingWidth);
    static void paintRow(QPainter& painter, const QRect& box, const TabroTheme& theme, const QString& title,
                         const QString& subtitle, bool selected, int trailingWidth);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int trailingWidth() const;
    Params _params;
};
