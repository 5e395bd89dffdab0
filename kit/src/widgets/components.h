#pragma once
// The kit's recurring blocks: cards, badges, notices, step progress, the network logo, list
// rows, chips, skeletons, radio tiles and the faded horizontal strip.

#include "widgets/controls.h"

#include <QImage>

class QScrollArea;

struct TabroCardParams {
    QWidget* child = nullptr;
    QMargins padding = QMargins(16, 16, 16, 16);
    std::function<void()> onTap{};
};

class TabroCard : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroCard(TabroCardParams params, QWidget* parent = nullptr);
    void setOnTap(std::function<void()> onTap) {
        TabroPressable::setOnTap(std::move(onTap));
        setEnabled(true);
    }

protected:
    void paintSurface(QPainter& painter) override;
};

class StatusBadge : public TabroControl {
    Q_OBJECT
public:
    StatusBadge(TabroStatus tone, const QString& label, TabroIcon icon = {},
                QWidget* parent = nullptr);
    QLabel* label() const { return _label; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    TabroStatus _tone;
    QLabel* _label;
    QLabel* _icon = nullptr;
    TabroIcon _glyph;
};

struct TabroNoticeParams {
    TabroStatus tone = TabroStatus::info;
    QString title{};
    std::optional<QString> text{};
    TabroIcon icon{};
    QWidget* trailing = nullptr;
    QString key{};
};

class TabroNotice : public TabroControl {
    Q_OBJECT
public:
    explicit TabroNotice(TabroNoticeParams params, QWidget* parent = nullptr);
    // New texts in place: a text shows (an empty one hides its line), none leaves it as it is.
    void setTexts(const QString& title, const std::optional<QString>& text = std::nullopt);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;

private:
    TabroNoticeParams _params;
    QLabel* _icon = nullptr;
    QLabel* _title;
    QLabel* _text = nullptr;
};

class TabroStepProgress : public TabroControl {
    Q_OBJECT
public:
    TabroStepProgress(int step, int total, QWidget* parent = nullptr);
    void setStep(int step, int total);
    static double fractionOf(int step, int total);
    double fraction() const { return fractionOf(_step, _total); }
    double drawnFraction() const { return _drawn; }
    QSize sizeHint() const override { return {240, 6}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslate() override;

private:
    int _step;
    int _total;
    double _drawn;
    class QVariantAnimation* _animation;
};

class NetworkLogo : public TabroControl {
    Q_OBJECT
public:
    NetworkLogo(const QByteArray& bytes, const QString& name, int height = 32, QWidget* parent = nullptr);
    void setLogo(const QByteArray& bytes, const QString& name);
    bool showsImage() const { return !_image.isNull(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage _image;
    QString _name;
    int _height;
};

struct TabroListRowParams {
    QString title{};
    std::optional<QString> subtitle{};
    std::optional<TabroStatus> tone{};
    std::optional<QString> value{};
    QWidget* trailing = nullptr;
    std::function<void()> onTap{};
    bool last = false;
    // One of a navigation group's rows (TabroNavGroup): their inset, title weight and chevron,
    // and the group's rules instead of its own.
    bool inNavGroup = false;
};

class TabroListRow : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroListRow(TabroListRowParams params, QWidget* parent = nullptr);
    // The words in a new language; a row made without a subtitle or a value keeps none.
    void setTexts(const QString& title, const std::optional<QString>& subtitle = std::nullopt,
                  const std::optional<QString>& value = std::nullopt);
    bool hasRightColumn() const { return _right != nullptr; }
    bool showsChevron() const { return bool(_params.onTap); }
    // Marked last: no divider under it.
    bool isLast() const { return _params.last; }

protected:
    void paintSurface(QPainter& painter) override;
    void restyle() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    TabroListRowParams _params;
    QLabel* _title;
    QLabel* _subtitle = nullptr;
    QLabel* _value = nullptr;
    QWidget* _right = nullptr;
};

class TabroChip : public TabroControl {
    Q_OBJECT
public:
    TabroChip(const QString& text, TabroStatus tone, QWidget* parent = nullptr);
    QString text() const { return _text; }
    TabroStatus tone() const { return _tone; }
    // A new text in place (a language change): the chip is measured and painted again.
    void setText(const QString& text);
    QSize sizeHint() const override;
    static void paintChip(QPainter& painter, const QRectF& box, const QString& text,
                          const StatusColors& tone);
    static QSize chipSize(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _text;
    TabroStatus _tone;
};

class TabroSkeleton : public TabroControl {
    Q_OBJECT
public:
    TabroSkeleton(int width, int height, double radius = 8, QWidget* parent = nullptr);
    QSize sizeHint() const override { return _size; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void retranslate() override;

private:
    QSize _size;
    double _radius;
};

struct TabroRadioTileParams {
    QString title{};
    std::optional<QString> note{};
    std::optional<std::pair<QString, TabroStatus>> chip{};
    bool selected = false;
    std::function<void()> onTap{};
};

class TabroRadioTile : public TabroPressable {
    Q_OBJECT
public:
    explicit TabroRadioTile(TabroRadioTileParams params, QWidget* parent = nullptr);
    void setParams(TabroRadioTileParams params);
    QPoint titleOrigin() const;
    QSize sizeHint() const override;
    // A long note wraps: the tile grows to hold it.
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintSurface(QPainter& painter) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    int inset() const { return _params.selected ? 2 + 11 : 1 + 12; }
    int _textWidth(int width) const;
    int _noteHeight(int textWidth) const;
    TabroRadioTileParams _params;
};

// A horizontal strip whose edges fade where more content lies beyond them.
class TabroScrollFade : public TabroControl {
    Q_OBJECT
public:
    TabroScrollFade(QWidget* child, int fade = 32, QWidget* parent = nullptr);
    bool fadeStart() const { return _fadeStart; }
    bool fadeEnd() const { return _fadeEnd; }
    QScrollArea* scrollArea() const { return _scroll; }
    // The fade share of the width at each edge, at most a half.
    static double fadeShare(int fade, int width);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void measure();
    QScrollArea* _scroll;
    QWidget* _mask;
    int _fade;
    bool _fadeStart = false;
    bool _fadeEnd = false;
    friend class ScrollFadeMask;
};
