#pragma once
// The layout parts the banner editor and the info page editor share: the page frame with its
// bottom bar of actions, titled sections, width-limited fields, picture slots and their grid,
// check tiles, and the decoration and counter of text fields. None keeps data or asks the server;
// each is made from its parameters.

#include "theme/tabro_pressable.h"
#include "widgets/kit_control.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QBoxLayout;
class QLabel;
class QScrollArea;
class QVBoxLayout;
class TabroButton;
class TabroButtonRow;
class TabroRoute;

namespace bannerform {
// The digits with a no-break space before each group of three from the end: 1 234, 1 000 000.
// Not the money helpers' grouping, which uses plain blanks.
QString groupDigits(qint64 n);
// (w − 880) / 2 above 928, else 16.
int sideMargin(int width);
} // namespace bannerform

// The bottom bar of a form: its actions in a row, as one over a split pair, or stacked.
class BannerActionBar : public TabroControl {
    Q_OBJECT
public:
    enum class Layout { row, split, stacked };
    explicit BannerActionBar(std::vector<QWidget*> actions, QWidget* parent = nullptr);
    Layout layoutNow() const { return _layout; }
    // Which layout the bar takes now: a row unless its page is narrow; on a narrow page the split
    // pair when halves of the bar's own width hold the actions, else stacked.
    Layout layoutWanted() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _arrange(Layout layout);
    std::vector<QWidget*> _actions;
    Layout _layout = Layout::stacked;
    bool _arranged = false;
    QVBoxLayout* _box = nullptr;
    TabroButtonRow* _row = nullptr;
};

struct BannerFormScaffoldParams {
    QWidget* appBar = nullptr;
    QString listKey;
    std::vector<QWidget*> body{};
    bool loading = false;
    std::vector<QWidget*> actions{}; // in reading order
};

class BannerFormScaffold : public TabroControl {
    Q_OBJECT
public:
    explicit BannerFormScaffold(BannerFormScaffoldParams params, QWidget* parent = nullptr);
    QScrollArea* list() const { return _list; }
    BannerActionBar* bar() const { return _bar; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* _list = nullptr;
    QVBoxLayout* _column = nullptr;
    BannerActionBar* _bar = nullptr;
};

// A titled card with an optional note over its body, 16 of space below it.
class BannerSection : public TabroControl {
    Q_OBJECT
public:
    BannerSection(QString title, std::optional<QString> note, QWidget* body, QWidget* parent = nullptr);
    // New words for a section that outlives a change of language; a note it was made without stays away.
    void setTexts(const QString& title, const std::optional<QString>& note);

private:
    QLabel* _title;
    QLabel* _note = nullptr;
};

// One field no wider than its largest width, at the left of its section.
class BannerField : public QWidget {
    Q_OBJECT
public:
    BannerField(QWidget* field, int maxWidth, QWidget* parent = nullptr);
};

struct BannerPictureTileParams {
    QString slot;
    QString title;
    QString shortLine;
    QString hint;
    double aspect = 3;
    std::optional<QString> address{};
    std::optional<QString> fileLine{}; // none: no picture
    std::function<void()> onUpload{};
    std::function<void()> onRemove{};
    bool readOnly = false;
    // The picture can be removed, though not while onRemove is none: its button is made and
    // shown only with an action.
    bool removable = false;
};

// The picture of a slot in a frame of its ratio: cropped to fill, the border colour when it
// cannot be loaded, a picture icon without one.
class BannerSlotPicture : public TabroControl {
    Q_OBJECT
public:
    BannerSlotPicture(double aspect, std::optional<QString> address, QWidget* parent = nullptr);
    QRectF frame() const;
    bool loaded() const { return _image.has_value(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double _aspect;
    std::optional<QString> _address;
    std::optional<QImage> _image;
};

class BannerPictureTile : public TabroControl {
    Q_OBJECT
public:
    explicit BannerPictureTile(BannerPictureTileParams params, QWidget* parent = nullptr);
    // New words for a tile that outlives a change of language; the buttons re-word themselves.
    void setTexts(const QString& title, const QString& shortLine, const QString& hint,
                  const std::optional<QString>& fileLine);
    // Other actions in place (none while busy): the upload rests, the remove button hides.
    void setActions(std::function<void()> onUpload, std::function<void()> onRemove);

protected:
    void paintEvent(QPaintEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void _inkFile(const TabroTheme& th);
    BannerPictureTileParams _params;
    QLabel* _title;
    QLabel* _short;
    QLabel* _file;
    class TabroButton* _upload = nullptr;
    class TabroButton* _remove = nullptr;
};

// Groups of picture tiles: in one row each unless the page is narrow, else one under another.
class BannerPictureGrid : public QWidget {
    Q_OBJECT
public:
    using Group = std::pair<QString, std::vector<BannerPictureTile*>>;
    explicit BannerPictureGrid(std::vector<Group> groups, QWidget* parent = nullptr);
    bool inRows() const { return _inRows; }
    // The groups' titles in other words (a new language), in the groups' order.
    void setTitles(const QStringList& titles);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    std::vector<QBoxLayout*> _rows;
    std::vector<QLabel*> _titles;
    bool _inRows = false;
};

struct BannerCheckTileParams {
    QString title;
    std::optional<QString> subtitle{};
    std::optional<bool> value{}; // none: some but not all
    std::function<void()> onTap{};
    bool emphasis = false;
};

// The multi-choice twin of the kit's choice tile: a check box, a dash when mixed.
class BannerCheckTile : public TabroPressable {
    Q_OBJECT
public:
    explicit BannerCheckTile(BannerCheckTileParams params, QWidget* parent = nullptr);
    const BannerCheckTileParams& params() const { return _params; }
    // The title in other words (a new language): the tile and its check stay.
    void setTitle(const QString& title);
    // Another state of the check (a tap, here or on its city): the tile and its focus stay.
    void setValue(std::optional<bool> value);

protected:
    void paintSurface(QPainter& painter) override;

private:
    BannerCheckTileParams _params;
    QLabel* _title;
    QLabel* _subtitle = nullptr;
};

// The decoration of a text field of the forms.
struct BannerTextStyle {
    double size = 15;
    int weight = 400;
    QColor color;
    double lineHeight = 1.0;
};
struct BannerInputDecoration {
    QString label;
    BannerTextStyle labelStyle;
    BannerTextStyle floatingLabelStyle;
    std::optional<QString> helper;
    BannerTextStyle helperStyle;
    bool alignLabelWithHint = false;
};
BannerInputDecoration bannerInput(const QWidget* context, const QString& label,
                                  std::optional<QString> helper = std::nullopt, bool multiline = false);

// The counter under a field with a largest length: what it shows and what a reader hears.
struct BannerCounter {
    QString shown;
    QString spoken;
    BannerTextStyle style;
};
std::optional<BannerCounter> bannerCounter(const QWidget* context, int currentLength, bool isFocused,
                                           std::optional<int> maxLength);
// The counter as a label (none without a largest length).
QLabel* bannerCounterLabel(const QWidget* context, int currentLength, bool isFocused, std::optional<int> maxLength,
                           QWidget* parent = nullptr);

// A text field (a line or a multi-line one, named) with its label above it and, under it, its
// helper line and its counter "<edit's name>Counter"; no wider than `width`. Label and helper are
// asked for again when the language changes, so the field and what is typed in it stay.
QWidget* bannerCountedField(QWidget* context, QWidget* edit, std::function<QString()> label,
                            std::function<std::optional<QString>()> helper, int most, int width);

// The bottom row of a question: cancel ("<prefix>Cancel") answers no, the confirm button
// ("<prefix>Ok") yes, red when what it confirms takes something away.
QWidget* bannerConfirmFooter(TabroRoute* route, const QString& keyPrefix, const QString& label, bool danger);
// The bottom row of a dialog that only shows: its close button.
QWidget* bannerCloseFooter(TabroRoute* route, const QString& key);
