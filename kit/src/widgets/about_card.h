#pragma once
// A card of label and value rows about the signed-in user, ending with the app's version.

#include "widgets/kit_control.h"

#include <optional>
#include <vector>

struct TabroAboutRow {
    QString label;
    std::optional<QString> value;
    bool operator==(const TabroAboutRow&) const = default;
};

class TabroAboutCard : public TabroControl {
    Q_OBJECT
public:
    explicit TabroAboutCard(std::vector<TabroAboutRow> rows, QWidget* parent = nullptr);
    // The rows in other words (another language), laid out again only when they differ.
    void setRows(std::vector<TabroAboutRow> rows);
    // Label beside value from this width (times the text scale), else above it.
    static bool besideAt(int width, double textScale) { return width >= 340 * textScale; }
    bool beside() const { return _beside; }
    // The rows shown: blank values left out, values trimmed, the version last when known.
    std::vector<std::pair<QString, QString>> shownRows() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void restyle() override { rebuild(); }
    void retranslate() override { rebuild(); }

private:
    void rebuild();
    std::vector<TabroAboutRow> _rows;
    QWidget* _content = nullptr;
    bool _beside = true;
};
