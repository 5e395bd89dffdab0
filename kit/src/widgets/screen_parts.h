#pragma once
// Small stateless building blocks of screens: the segmented choice, the screen header, the
// round icon button, pills, choice tiles, callouts, notes, the sheet body and settings rows.

#include "widgets/kit_widget.h"

#include <QIcon>
#include <QMargins>
#include <QVariant>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

struct TabroSegment {
    QVariant value;
    QString label;
    QString key;
};

class TabroSegmentItem;

class TabroSegmented : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<TabroSegment> segments;
        QVariant selected;
        std::function<void(const QVariant&)> onChanged;
        std::optional<int> height; // none: the touch target of 44
        bool compact = false;
        bool expand = false;
        bool strongTrack = false;
        bool wrap = false;
        double inset = 4;
        std::optional<double> segmentPadding;
    };
    enum class Arrangement { row, wrap, column };

    explicit TabroSegmented(Params params, QWidget* parent = nullptr);
    void setParams(Params params);
    const Params& params() const { return _params; }

    double padding() const { return _params.segmentPadding.value_or(_params.compact ? 6 : 8); }
    int segmentHeight() const;
    // Whether the labels (one-line widths in the selected style) fit in one row of the width;
    // an infinite width always fits.
    static bool fits(const std::vector<double>& labelWidths, double padding, double inset, bool expand,
                     double width);
    std::vector<double> labelWidths() const;
    Arrangement arrangement() const { return _arrangement; }
    QWidget* track() const { return _track; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void relayout();
    // Places the segments for the width; answers the height they need.
    int place(int width, bool apply) const;
    Params _params;
    Arrangement _arrangement = Arrangement::row;
    QWidget* _track;
    std::vector<TabroSegmentItem*> _items;
    friend class TabroSegmentItem;
};

class TabroScreenHeader : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString caption;
        QString title;
        QWidget* actions = nullptr;
        QMargins insets;
    };
    explicit TabroScreenHeader(Params params, QWidget* parent = nullptr);
    // The title size for an available width: 26, shrunk to stay on one line down to 20, then
    // 20 with wrapping unless the widest word needs less.
    static double titleSize(const QString& title, double width, double textScale);
    double currentTitleSize() const { return _size; }
    // Another title in place (a new language), sized again to its words.
    void setTitle(const QString& title);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    void refit();
    Params _params;
    QLabel* _caption;
    QLabel* _title;
    double _size = 26;
};

class TabroRoundButton : public TabroPressable {
    Q_OBJECT
public:
    enum class Glyph { none, close, back };
    TabroRoundButton(QIcon icon, QString tooltip, std::function<void()> onPressed, bool raised = false,
                     QWidget* parent = nullptr);
    // With a drawn glyph instead of an icon.
    TabroRoundButton(Glyph glyph, QString tooltip, std::function<void()> onPressed, bool raised = false,
                     QWidget* parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QIcon _icon;
    Glyph _glyph = Glyph::none;
    bool _raised;
};

class TabroPill : public TabroControl {
    Q_OBJECT
public:
    TabroPill(QString label, std::optional<TabroStatus> tone = std::nullopt, QWidget* parent = nullptr);
    void setLabel(QString label);
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return {32, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _label;
    std::optional<TabroStatus> _tone;
};

class TabroChoiceTile : public TabroPressable {
    Q_OBJECT
public:
    TabroChoiceTile(QString title, bool selected, std::function<void()> onTap, QWidget* parent = nullptr);
    // The title in other words (a new language): the tile, its choice and focus stay.
    void setTitle(const QString& title);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _title;
    bool _selected;
};

class TabroCallout : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        TabroStatus tone = TabroStatus::info;
        QString caption;
        QWidget* headline = nullptr;
        std::vector<QWidget*> lines;
    };
    explicit TabroCallout(Params params, QWidget* parent = nullptr);
    // A plain line of text in the callout's style.
    static QLabel* textLine(const QString& text);
    // For a new language: a callout made with a caption takes the new words.
    void setCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    Params _params;
    QLabel* _caption = nullptr;
};

class TabroNote : public TabroControl {
    Q_OBJECT
public:
    TabroNote(QString text, bool filled = false, QWidget* parent = nullptr);
    void setText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    QLabel* _text;
    bool _filled;
};

// The body of a sheet or side panel: a title with a close button, the children, a footer.
class TabroSheet : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString title;
        std::vector<QWidget*> children;
        QWidget* footer = nullptr;
        QString closeKey;
        // Asks the route to close; a route that refuses stays open.
        std::function<void()> onClose;
    };
    explicit TabroSheet(Params params, QWidget* parent = nullptr);
    // The title again in a new language.
    void setTitle(const QString& title);

protected:
    void retranslate() override;
    void restyle() override;

private:
    Params _params;
    QLabel* _title;
    TabroRoundButton* _close;
};

class TabroNavRow : public TabroPressable {
    Q_OBJECT
public:
    TabroNavRow(QString label, std::function<void()> onTap, bool danger = false, QIcon icon = {},
                QWidget* parent = nullptr);
    QSize sizeHint() const override { return {240, 56}; }
    // The label in other words (another language), in place.
    void setLabel(const QString& label);

protected:
    void paintEvent(QPaintEvent* event) override;
    // An icon drawn in the colours of another theme.
    void setIcon(QIcon icon);

private:
    QString _label;
    bool _danger;
    QIcon _icon;
};

class TabroNavGroup : public TabroControl {
    Q_OBJECT
public:
    explicit TabroNavGroup(std::vector<QWidget*> rows, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    std::vector<QWidget*> _rows;
};
