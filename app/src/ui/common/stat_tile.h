#pragma once
// A statistic tile of the finance dashboards: name with its hint, a large value, an optional
// note; pressable when it has a tap callback.

#include "theme/tabro_pressable.h"

#include <QColor>
#include <QString>

#include <functional>
#include <optional>

class HintIcon;
class QLabel;

struct StatTileParams {
    QString name;
    QString value;
    QString hint;
    std::function<void()> onTap{};
    std::optional<QColor> accent{};
    std::optional<QString> note{};
    std::optional<int> width{};
    // Names the hint's mark ("hint-" and the key), the same in every language.
    QString key{};
};

class StatTile : public TabroPressable {
    Q_OBJECT
public:
    static constexpr int kMinWidth = 180;

    explicit StatTile(StatTileParams params, QWidget* parent = nullptr);
    // The words in a new language: name, value, hint and note (a tile made without a note keeps
    // none); the tile, its tap and accent stay.
    void setTexts(const StatTileParams& texts);
    // A new accent in place (the same in the new theme's colours, or a count that came to need it).
    void setAccent(std::optional<QColor> accent);
    QLabel* valueLabel() const { return _value; }

protected:
    void paintSurface(QPainter& p) override;
    void resizeEvent(QResizeEvent* event) override;
    void restyle() override;

private:
    void fitValue();
    StatTileParams _params;
    QLabel* _name;
    QLabel* _value;
    QLabel* _note = nullptr;
    HintIcon* _hint;
};
