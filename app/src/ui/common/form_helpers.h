#pragma once
// Small controls and measures that feature screens share: a segmented choice that stacks when
// it does not fit, a caption above a field, fields side by side on pages not narrow, an app bar
// whose title wraps, the intercom status of an address, the notice after a bulk approval, and a
// menu at a point.

#include "widgets/kit_control.h"
#include "widgets/workspace.h"

#include <QCoro/QCoroTask>
#include <QVariant>

#include <optional>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class Strings;
class TabroNotice;
struct RecipeApprovalReport;

// A text read from the catalogue: again whenever the language changes.
using CatalogueText = std::function<QString(const Strings&)>;

// The width of the text on one line in the style, at the context's text scale; not rounded.
double textWidth(const QWidget* context, const QString& text, const TabroTextStyle& style = {});
// The page holding the widget: the nearest screen or section page around it (a section's page
// beside the navigation, never the window), or none.
const QWidget* pageOf(const QWidget* widget);
// The width of that page, else the widget's own.
int pageWidthOf(const QWidget* widget);
// A tile's width: the width given on a page that is not narrow; else two a row when half of the
// page less its margins is at least 150 x the text scale, one a row otherwise.
double tileWidth(const QWidget* context, double width);
double tileWidthFor(double pageWidth, double textScale, double width);
// The fields side by side with equal widths, 12 apart, on a page that is not narrow; else
// stacked. The row follows its page's width class.
QWidget* fieldRow(const QWidget* context, const std::vector<QWidget*>& fields);
// Takes a widget out of the tree at once, so that nothing finds it any more, and deletes it once
// idle (it may be the sender of the event being handled); clears the pointer.
void dropLater(QWidget*& widget);

struct FitSegment {
    QVariant value;
    QString label;
    QIcon icon{};
    QString key{};
    // Given, the label is read from here (in place of label) and again on a language change.
    CatalogueText labelOf{};
};

// A segmented choice that lies in one row when every segment gets the widest one's width, and
// stacks otherwise (stretched to the width the parent allows).
class FitSegmentedButton : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<FitSegment> segments;
        QVariant selected;
        std::function<void(const QVariant&)> onChanged;
        bool showSelectedMark = false;
    };
    explicit FitSegmentedButton(Params params, QWidget* parent = nullptr);
    // The segments' labels in a new language, in their order; the choice stays.
    void setLabels(const QStringList& labels);
    // One segment's width for the widest label (icons included).
    static double segmentWidth(double widestLabel, bool showSelectedMark);
    static bool horizontalIn(double segment, size_t count, double available);
    bool horizontal() const { return _horizontal; }
    double widestLabel() const;
    // Asks for the room of one row, and stacks only when it is given less: judged on its own
    // width in a stacked form, it never went back to one row when room came.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void arrange(int width);
    Params _params;
    std::vector<QAbstractButton*> _buttons;
    bool _horizontal = true;
};

// The field's placeholder, set now and again on each language change.
void followPlaceholder(QLineEdit* field, CatalogueText text);

// The label above the field, in the small muted style, 4 px apart.
class LabeledField : public TabroControl {
    Q_OBJECT
public:
    LabeledField(QString label, QWidget* field, QWidget* parent = nullptr);
    // The label follows the language.
    LabeledField(CatalogueText label, QWidget* field, QWidget* parent = nullptr);
    void setLabel(const QString& label);

private:
    QLabel* _label;
};

// The intercom line of a delivery address; "BROKEN" stands out with a warning mark.
class IntercomStatusLine : public TabroControl {
    Q_OBJECT
public:
    explicit IntercomStatusLine(QString code, QWidget* parent = nullptr);
    QLabel* text() const { return _text; }

protected:
    void restyle() override;

private:
    QString _code;
    QLabel* _icon;
    QLabel* _text;
};

// A page's app bar whose title wraps, never cut. Inside a floating window: no title, 44 high
// with actions, else 0 (the window shows the title).
class TitledBar : public TabroControl {
    Q_OBJECT
public:
    TitledBar(QString title, std::vector<QWidget*> actions = {}, QWidget* leading = nullptr,
              QString titleKey = {}, QWidget* parent = nullptr);
    QLabel* title() const { return _title; }
    int barHeight() const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void apply();
    QLabel* _title;
    std::vector<QWidget*> _actions;
    QWidget* _leading;
};

// Whether the date-range picker stands framed (a window of 600 and wider) or takes the window.
bool periodPickerFramed(const QWidget* context);

// The notice after a bulk approval: how many passed and failed, and why each failed one did not.
TabroNotice* approveReportNotice(const QWidget* context, const RecipeApprovalReport& report);

struct MenuEntry {
    QVariant value;
    QString label;
    QString key{};
};
// A popup menu at the global position on the window's overlay; the chosen value or none.
QCoro::Task<std::optional<QVariant>> showMenuAt(QWidget* context, QPoint globalPosition,
                                                std::vector<MenuEntry> entries);
