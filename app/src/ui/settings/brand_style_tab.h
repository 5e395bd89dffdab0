#pragma once
// The network's brand colour and logo, which every staff app of the network uses: six preset
// colours or a typed code, a contrast check of white text on it with a darker proposal, a
// preview in the resulting palette, and saving, resetting and the logo's upload and removal.
// Each save re-themes this program at once.

#include "theme/network_theme.h"
#include "ui/app_screen.h"

#include <QColor>
#include <QPointer>

#include <vector>

#include <optional>

class PageLoading;
class QBoxLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QVBoxLayout;
class TabroButton;

class BrandStyleTab : public AppScreen {
    Q_OBJECT
public:
    explicit BrandStyleTab(BusinessController& controller, QWidget* parent = nullptr);

    // A contrast ratio as the tab writes it: cut down (not rounded) to two decimals, a comma.
    static QString ratioText(double ratio);
    // A logo larger than this is neither read nor sent.
    static constexpr qint64 logoLimit = 1024 * 1024;

    const std::optional<NetworkTheme>& networkTheme() const { return _theme; }
    std::optional<QColor> picked() const;
    bool readable() const;
    bool changed() const;
    bool busy() const { return _busy; }
    QLineEdit* colorField() const { return _color; }

protected:
    void firstShow() override;
    void widthChanged(WidthClass now) override;
    void apply() override;

private:
    void _load();
    void _run(std::function<QCoro::Task<std::optional<NetworkTheme>>()> operation, QString message);
    void _pickLogo();
    void _took(const std::optional<NetworkTheme>& theme);
    void _refresh();
    bool _hasLogo() const;
    void _markLogo(const TabroTheme& theme);
    void _showContrast(const std::optional<QColor>& color);
    void _showColorError();
    BrandPalette _working() const;

    std::optional<NetworkTheme> _theme;
    bool _busy = false;
    bool _sideBySide = false;
    // The colour the contrast rows were drawn for ("" for none).
    QString _contrastOf;
    QStackedWidget* _stack;
    PageLoading* _loading;
    QWidget* _page;
    QLineEdit* _color;
    TabroButton* _reset;
    TabroButton* _save;
    QBoxLayout* _cards;
    QWidget* _styleCard;
    QLabel* _logo;
    TabroButton* _upload;
    QHBoxLayout* _logoButtons;
    QPointer<TabroButton> _remove;
    std::vector<class BrandSwatch*> _swatches;
    QWidget* _contrast;
    QLabel* _colorError;
    QWidget* _previewCard;
    class BrandPreview* _preview;
};
