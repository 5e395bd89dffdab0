#pragma once
// What every kit control shares: it restyles when the theme changes and re-texts when the
// language changes, keeping its own state; plus label styling.

#include "theme/tabro_icon.h"
#include "theme/tabro_theme.h"

#include <QIcon>
#include <QLabel>
#include <QWidget>

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <utility>
#include <vector>

class QLayout;
class QPainter;

class TabroControl : public QWidget {
    Q_OBJECT
public:
    explicit TabroControl(QWidget* parent = nullptr);

protected:
    virtual void restyle() { update(); }
    virtual void retranslate() {}
    void changeEvent(QEvent* event) override;
    const TabroTheme& theme() const { return TabroTheme::of(this); }
};

// Sends a language change to every window, so kit controls re-read their kit texts.
void tabroAnnounceLanguage();
// The same for one widget and everything in it.
void tabroRetranslate(QWidget* widget);

// The text scale the user asked for; 1 on desktop unless changed.
class TabroTextScale {
public:
    static double factor();
    static void setFactor(double factor);
};

QString tabroCss(const QColor& color);
QColor tabroAlpha(QColor color, double alpha);
// Styles a label with the kit font at a size and weight, in a colour; plain text only.
void tabroStyleLabel(QLabel* label, double pixelSize, int weight, const QColor& color);
QLabel* tabroMakeLabel(QWidget* parent, const QString& text, bool wrap = true);
// A wrapping plain-text label in the kit font, styled as above, named by key when one is given.
QLabel* tabroPlainLabel(const QString& text, double pixelSize, int weight, const QColor& color,
                        const QString& key = {});

// The text styles of a control's labels, kept so that a theme change re-colours them in place.
class TabroLabelStyles {
public:
    enum class Tone { text, muted, problem };
    // Makes a plain-text label in the style at once (before anything shows it).
    QLabel* make(QWidget* parent, double pixelSize, int weight, Tone tone, const QString& name = {});
    void restyle(const TabroTheme& theme) const;

private:
    struct Style {
        QLabel* label;
        double pixelSize;
        int weight;
        Tone tone;
    };
    void apply(const Style& style, const TabroTheme& theme) const;
    std::vector<Style> _styles;
};

// The label tabroMakeLabel makes. One layout pass asks a wrapped label for its height at the
// same few widths many times, and each answer lays the whole text out again; this one keeps
// the heights it gave until anything they depend on changes.
//
// It also spaces its lines: with a line height (a share of the font's pixel size, 1.35 or 1.4
// as texts under titles ask) its plain text is laid out and painted in lines that far apart.
class TabroTextLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // 0: the font's own spacing (QLabel's painting).
    void setLineHeight(double share);
    double lineHeight() const { return _lineHeight; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool _spaced() const { return _lineHeight > 0 && textFormat() == Qt::PlainText; }
    // The text laid in lines of the width (below 0: unwrapped): their widest and their height;
    // painted into the box when a painter is given.
    QSizeF _lay(double width, class QPainter* painter = nullptr, const QRectF& box = {}) const;
    double _lineHeight = 0;

    struct Inputs {
        QString text;
        QFont font;
        QMargins margins;
        int frame = 0;
        int margin = 0;
        int indent = 0;
        Qt::Alignment alignment;
        bool wrap = false;
        Qt::TextFormat format = Qt::AutoText;
        bool operator==(const Inputs&) const = default;
    };
    Inputs inputs() const;

    static constexpr int kUnmeasured = std::numeric_limits<int>::min();
    mutable std::optional<Inputs> _measured;
    mutable std::array<std::pair<int, int>, 4> _heights{};
    mutable size_t _next = 0;
};

// Line height on a label of tabroMakeLabel (a TabroTextLabel); other labels are left as they are.
void tabroSetLineHeight(QLabel* label, double share);

// Takes a widget out of its window at once and deletes it later: a rebuild may run inside a
// click of a button that the old content holds.
void tabroDropLater(QWidget* widget);
// Empties a layout for new content: its widgets dropped as tabroDropLater drops them, the
// layouts in it emptied and deleted, its spacers deleted; the layout itself stays.
void tabroEmptyLayout(QLayout* layout);
