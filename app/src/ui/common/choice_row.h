#pragma once
// A row to pick in a list (contents, places): a label with an optional leading icon, indented
// by depth, on the brand's soft colour with a check when selected.

#include <QAbstractButton>
#include <QIcon>

class ChoiceRow : public QAbstractButton {
    Q_OBJECT
public:
    struct Params {
        QString label;
        QString key;
        bool selected = false;
        int indent = 12;
        QIcon icon{};
        bool check = false; // a check mark at the end when selected
        double fontSize = 15;
        int minHeight = 44;
    };
    ChoiceRow(Params params, std::function<void()> onTap, QWidget* parent = nullptr);
    bool selected() const { return _params.selected; }
    void setSelected(bool selected);
    // The label (and the key made of it) in new words: a language change keeps the row.
    void setLabel(const QString& label, const QString& key);
    // The label as drawn at the row's width: ending in an ellipsis when it is longer.
    QString shownText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QFont labelFont() const;
    void retip();
    double textLeft() const;
    double textRight() const;
    Params _params;
    bool _hover = false;
};
