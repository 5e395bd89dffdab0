#pragma once
// The switches for the theme and the language: one segment per choice, the current one checked.
// (A row of segment buttons until the kit's segmented control takes their place.)

#include <QWidget>

#include <functional>

class QButtonGroup;
class QBoxLayout;
class TabroLanguage;
class TabroThemeChoice;

// Segments in a row, stacked in a column when the labels do not fit side by side.
class TabroSegmentRow : public QWidget {
    Q_OBJECT
public:
    struct Segment {
        QString key;    // object name, e.g. "theme.light"
        QString label;
    };
    TabroSegmentRow(QString key, std::function<void(int)> onPick, QWidget* parent = nullptr);
    void setSegments(const QList<Segment>& segments, int selected, bool expand);
    int selected() const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void arrange();
    std::function<void(int)> _onPick;
    QButtonGroup* _group;
    QBoxLayout* _layout;
    bool _expand = true;
};

class TabroThemeSwitch : public TabroSegmentRow {
    Q_OBJECT
public:
    explicit TabroThemeSwitch(TabroThemeChoice& choice, QWidget* parent = nullptr);
    void retranslate();

private:
    TabroThemeChoice& _choice;
};

class TabroLanguageSwitch : public TabroSegmentRow {
    Q_OBJECT
public:
    // Wide: the account panel (segments share the width); narrow: the sign-in screens.
    TabroLanguageSwitch(TabroLanguage& language, bool wide, QWidget* parent = nullptr);
    void retranslate();

private:
    TabroLanguage& _language;
    bool _wide;
};
