#pragma once
// Display blocks for dashboards and reports: the bar chart with its rounded axis maximum and
// legend, the share bar, the metric card and the titled panel with its note line.

#include "widgets/kit_widget.h"

#include <QMargins>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QHBoxLayout;
class QLabel;

struct TabroBarGroup {
    QString label;
    double value = 0;
    std::optional<double> second;
    std::function<void()> onTap;
    QString key;
    QString semanticLabel;
};

class TabroBarChart : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        std::vector<TabroBarGroup> groups;
        std::function<QString(double)> format;
        QString label;
        int height = 200;
    };
    explicit TabroBarChart(Params params, QWidget* parent = nullptr);
    // New words and figures (a language change): with as many groups, the slots, and a focused
    // one, stay.
    void setParams(Params params);

    // The axis maximum: the first of 1, 2, 2.5, 5, 10 times the power of ten below x that
    // holds x; 1 for 0 and below.
    static double niceMax(double x);
    // Parts of the slot width of the main and the second bar for a number of groups.
    static std::pair<double, double> barShares(int groups);
    double top() const;
    std::vector<double> ticks() const;
    // Where the main and second bar of a group stand (empty rect when there is no second).
    std::pair<QRectF, QRectF> barRects(int group) const;
    QSize sizeHint() const override { return {480, _params.height}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Geometry {
        double axisWidth = 0, plotHeight = 0, labelBand = 0;
    };
    Geometry geometry() const;
    QString tickText(double v) const;
    Params _params;
    std::vector<QWidget*> _slots;
};

class TabroLegend : public TabroControl {
    Q_OBJECT
public:
    TabroLegend(QString main, QString second, QWidget* parent = nullptr);
    // The words in a new language.
    void setTexts(QString main, QString second);
    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString _main, _second;
};

class TabroShareBar : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QString note;
        QString value;
        double share = 0;
        std::function<void()> onTap;
    };
    explicit TabroShareBar(Params params, QWidget* parent = nullptr);
    // The words in a new language; the share and the tap stay.
    void setTexts(QString title, QString note, QString value);
    double filled() const;  // the share clamped to 0..1
    QSize sizeHint() const override { return {320, 44}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Params _params;
};

class TabroMetricCard : public TabroPressable {
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString value;
        QString note;
        std::optional<TabroStatus> noteTone;
        std::optional<TabroStatus> tone;
        std::function<void()> onTap;
        QString tapHint;  // empty: the kit's "open to operations" text
        QString openKey;
        QString valueKey;
        QWidget* hint = nullptr;
    };
    explicit TabroMetricCard(Params params, QWidget* parent = nullptr);
    // The card's words in a new language; the card, its tones, icons and tap stay.
    struct Texts {
        QString label;
        QString value;
        QString note;
        QString tapHint{};
    };
    void setTexts(Texts texts);
    // A new tone in place (a count that came to need attention); the card and its texts stay.
    void setTone(std::optional<TabroStatus> tone);
    // True when the icons stand in the label's row, false when they moved under the note.
    bool iconsBesideLabel() const { return _beside; }
    QColor valueColor() const;
    QColor borderColor() const;
    int borderWidth() const { return _params.tone ? 2 : 1; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;
    void retranslate() override;

private:
    void placeIcons();
    Params _params;
    QLabel* _label;
    QWidget* _value;
    QLabel* _note;
    QWidget* _icons;
    QWidget* _open = nullptr;
    QHBoxLayout* _labelRow;
    QHBoxLayout* _iconRow;
    int _iconCount = 0;
    bool _beside = true;
};

class TabroPanel : public TabroControl {
    Q_OBJECT
public:
    struct Params {
        QString title;
        QWidget* trailing = nullptr;
        QWidget* child = nullptr;
        QMargins padding{16, 16, 16, 16};
    };
    explicit TabroPanel(Params params, QWidget* parent = nullptr);
    // The title again, after a change of language; a panel made without one keeps none.
    void setTitle(const QString& title);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    Params _params;
    QLabel* _title = nullptr;
    QBoxLayout* _header = nullptr;
};

class TabroPanelNote : public TabroControl {
    Q_OBJECT
public:
    explicit TabroPanelNote(QString text, QWidget* parent = nullptr);
    void setText(const QString& text);

protected:
    void restyle() override;

private:
    QLabel* _text;
};
